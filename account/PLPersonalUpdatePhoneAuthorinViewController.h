#pragma once
// The second step of a phone number change: the user types the code sent to the new number; the
// server checks it, the number is saved, written into the user record in memory, announced with
// PLUpdatePhoneNumberNotification, and the basic information screen comes back on top. A
// one-second count-down of 60 holds back "重新发送"; only one count-down timer runs at a time, and
// it holds the screen weakly. Main thread only.
#include <cstdint>
#include <memory>
#include <string>

#include "account/PLContactEditorLayout.h"
#include "platform/os/Timer.h"
#include "platform/ui/Button.h"
#include "ui/text/PLTintText.h"

class PLPersonalUpdatePhoneAuthorinViewController : public PLContactEditorViewController {
 public:
  static constexpr std::int64_t kCountDownSeconds = 60;

  PLPersonalUpdatePhoneAuthorinViewController();
  ~PLPersonalUpdatePhoneAuthorinViewController() override;

  const std::string& phoneNumberString() const { return phoneNumberString_; }
  void setPhoneNumberString(std::string number) { phoneNumberString_ = std::move(number); }
  const std::shared_ptr<os::Timer>& timer() const { return timer_; }
  std::int64_t timeCount() const { return timeCount_; }

  PLTintTextField& inputEmailText() const { return *inputEmailText_; }
  // The resend button.
  ui::Button& clearButton() const { return *clearButton_; }

  void viewDidLoad() override;

  void timeCountDown();
  void didSendCodeNumber();
  void goCheckAuthourn();
  void savePhoneNumber();
  // Stops the count-down and pops; a loading indicator still up is left alone.
  void popWhereFrom() override;

 private:
  void startTimer();
  void stopTimer();

  std::shared_ptr<PLTintTextField> inputEmailText_;
  std::shared_ptr<ui::Button> clearButton_;
  std::string phoneNumberString_;
  std::shared_ptr<os::Timer> timer_;
  std::int64_t timeCount_ = kCountDownSeconds;
};
