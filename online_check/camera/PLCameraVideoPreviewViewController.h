#pragma once
// Plays the camera's recorded movie full screen in a loop, without playback controls. Back
// returns to the camera; "确认" closes the camera at once and exports the movie as a new MPEG-4
// material file, handing its name back when the export has completed (nothing when it fails).
// Pushed by the camera only. Main thread only.
#include <memory>
#include <optional>
#include <string>

#include "online_check/camera/CaptureType.h"
#include "online_check/camera/PLCameraPreviewButtons.h"
#include "platform/device/AudioPlayer.h"
#include "platform/os/NotificationCenter.h"
#include "platform/ui/PlayerViewController.h"
#include "platform/ui/ViewController.h"

class PLCameraVideoPreviewViewController : public ui::ViewController {
 public:
  PLCaptureBlock captureBlock;  // empty: the file is still written
  std::optional<std::string> videoURL;
  const std::shared_ptr<os::QueuePlayer>& player() const { return player_; }
  const std::shared_ptr<ui::PlayerViewController>& playerController() const {
    return playerController_;
  }

  void backPressed();
  void okPressed();
  void playerItemDidReachEnd();

  void viewDidLoad() override;
  void viewDidLayoutSubviews() override;
  void viewDidAppear(bool animated) override;

 private:
  std::shared_ptr<os::QueuePlayer> player_;
  std::shared_ptr<ui::PlayerViewController> playerController_;
  PLCameraPreviewButtons buttons_;
  os::ObserverBag observers_;
};
