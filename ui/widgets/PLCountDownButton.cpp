/*
 * Drives a button's title from a repeating one-second timer: countDownFromTime stores the seconds
 * and the block, buttonAction starts the timer, and timered writes the number left until it
 * reaches zero and enables the button again. isBtnClick_ tells a tap from the call made at set-up,
 * so the count can start there without running the block.
 */
#include "ui/widgets/PLCountDownButton.h"

#include "foundation/media/PLColor.h"
#include "platform/os/MainQueue.h"
#include "platform/os/Utf16.h"
#include "platform/ui/Font.h"

namespace {
constexpr const char* kBlueHex = "#1D9CF5";
constexpr const char* kGreyHex = "#DCDCDC";
}  // namespace

PLCountDownButton::PLCountDownButton(const ui::Rect& frame) : ui::Button(ui::ButtonType::Custom) {
  setFrame(frame);
}

PLCountDownButton::~PLCountDownButton() {
  stopTimer();
}

void PLCountDownButton::countDownFromTime(long seconds, std::function<void()> block) {
  OS_ASSERT_MAIN_THREAD();
  titleLabel().setFont(ui::Font::named("PingFangSC-Regular", 12));
  setBackgroundColor(PLColorFromHex("#FFFFFF"));
  setTitleColor(PLColorFromHex(kBlueHex));
  startTime_ = seconds;
  block_ = std::move(block);
  if (!actionAdded_) {
    actionAdded_ = true;
    addAction([this](ui::Control&) { buttonAction(); }, ui::TouchUpInside);
  }
  if (isLoginCode_) {
    setTitle(std::string("获取验证码"));
    isBtnClick_ = true;
    return;
  }
  isBtnClick_ = false;
  buttonAction();
}

void PLCountDownButton::buttonAction() {
  OS_ASSERT_MAIN_THREAD();
  if (block_ && isBtnClick_) block_();
  // The block has already run by now, so a tap with a number of another length still reaches the
  // owner but starts no count.
  if (isLoginCode_ && os::utf16Length(phoneNumber_) != 11) return;
  isBtnClick_ = true;
  stopTimer();
  timer_ = os::Timer::scheduled(
      1, true, [this](os::Timer&) { timered(); }, os::RunLoopMode::Default);
  // Fired at once so that the title does not wait a second: 60 shows "60s" now and leaves 59 for
  // the next tick.
  timer_->fire();
}

void PLCountDownButton::timered() {
  if (startTime_ <= 0) {
    stopTimer();
    setTitle(std::string("重新发送"));
    setTitleColor(PLColorFromHex(kBlueHex));
    setEnabled(true);
    // The next tap counts from 60, whatever number this count began with.
    startTime_ = 60;
    return;
  }
  setTitle(std::to_string(startTime_) + "s");
  setTitleColor(PLColorFromHex(kGreyHex));
  setEnabled(false);
  --startTime_;
}

void PLCountDownButton::cancelTimer(const std::string& title) {
  OS_ASSERT_MAIN_THREAD();
  stopTimer();
  setTitle(title);
  setTitleColor(PLColorFromHex(kBlueHex));
  setEnabled(true);
}

void PLCountDownButton::stopTimer() {
  if (!timer_) return;
  timer_->invalidate();
  timer_.reset();
}
