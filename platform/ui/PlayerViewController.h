#pragma once
// Shows a player's picture over black, with the playback controls (a play/pause button) unless
// they are turned off. A headless host draws no frames. Main thread only.
#include <memory>

#include "platform/device/AudioPlayer.h"
#include "platform/ui/Button.h"
#include "platform/ui/ViewController.h"

namespace ui {

class PlayerViewController : public ViewController {
 public:
  const std::shared_ptr<os::QueuePlayer>& player() const { return player_; }
  void setPlayer(std::shared_ptr<os::QueuePlayer> player) { player_ = std::move(player); }
  bool showsPlaybackControls() const { return showsControls_; }
  void setShowsPlaybackControls(bool on);
  // The controls' play/pause button (nullptr before the view loads).
  Button* playPauseButton() const { return playPause_.get(); }

  void viewDidLoad() override;
  void viewDidLayoutSubviews() override;

 private:
  void togglePlayback();

  std::shared_ptr<os::QueuePlayer> player_;
  bool showsControls_ = true;
  std::shared_ptr<Button> playPause_;
};

}  // namespace ui
