#pragma once
// The button that asks for a verification code: a tap runs the owner's action and counts the
// seconds down on the button (grey, disabled), then offers "重新发送" again. In the sign-in mode
// it waits for a tap and counts only for an 11-character phone number; otherwise it starts
// counting at set-up, the owner having sent a code already. The one-second timer runs in the
// run loop's default mode, so the count pauses while a list is dragged. Main thread only.
#include <functional>
#include <memory>
#include <string>

#include "platform/os/Timer.h"
#include "platform/ui/Button.h"

class PLCountDownButton : public ui::Button {
 public:
  PLCountDownButton() : PLCountDownButton(ui::Rect()) {}
  explicit PLCountDownButton(const ui::Rect& frame);
  ~PLCountDownButton() override;

  // Sets the button up and starts according to the mode; called once, after the mode.
  void countDownFromTime(long seconds, std::function<void()> block);
  // Stops a running count; shows the text in blue, enabled. The seconds left stay.
  void cancelTimer(const std::string& title);

  bool isLoginCode() const { return isLoginCode_; }
  void setIsLoginCode(bool on) { isLoginCode_ = on; }
  bool isBtnClick() const { return isBtnClick_; }
  const std::string& phoneNumber() const { return phoneNumber_; }
  void setPhoneNumber(const std::string& phone) { phoneNumber_ = phone; }
  long startTime() const { return startTime_; }

  void buttonAction();

 private:
  void timered();
  void stopTimer();

  bool isLoginCode_ = false;
  bool isBtnClick_ = false;
  std::string phoneNumber_;
  long startTime_ = 0;
  std::function<void()> block_;
  std::shared_ptr<os::Timer> timer_;
  bool actionAdded_ = false;
};
