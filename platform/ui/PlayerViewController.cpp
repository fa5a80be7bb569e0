/*
 * Centres one button near the bottom of the view and lets its taps switch the player between
 * playing and paused. The visibility flag may be set before the view loads; viewDidLoad then
 * applies it.
 */
#include "platform/ui/PlayerViewController.h"

namespace ui {

namespace {
constexpr double kControlSide = 44;
}  // namespace

void PlayerViewController::setShowsPlaybackControls(bool on) {
  showsControls_ = on;
  if (playPause_) playPause_->setHidden(!on);
}

void PlayerViewController::viewDidLoad() {
  ViewController::viewDidLoad();
  view()->setBackgroundColor(Color::black());
  playPause_ = Button::make(ButtonType::System);
  playPause_->setTitle("▶︎");
  playPause_->setHidden(!showsControls_);
  // The controller owns the button, so a strong capture here would form a cycle that keeps both
  // alive.
  std::weak_ptr<PlayerViewController> weak = weakSelf<PlayerViewController>();
  playPause_->addAction(
      [weak](Control&) {
        if (auto self = weak.lock()) self->togglePlayback();
      },
      TouchUpInside);
  view()->addSubview(playPause_);
}

void PlayerViewController::viewDidLayoutSubviews() {
  ViewController::viewDidLayoutSubviews();
  const Rect b = view()->bounds();
  playPause_->setFrame({(b.size.width - kControlSide) / 2, b.size.height - 2 * kControlSide,
                        kControlSide, kControlSide});
}

void PlayerViewController::togglePlayback() {
  if (!player_) return;
  if (player_->rate() > 0)
    player_->pause();
  else
    player_->play();
}

}  // namespace ui
