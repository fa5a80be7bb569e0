#include "online_check/camera/PLCameraVideoPreviewViewController.h"

#include "foundation/session/PLSingleton.h"
#include "platform/device/AssetExportSession.h"
#include "platform/os/ClassRegistry.h"
#include "platform/os/FileSystem.h"
#include "platform/os/Log.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/NavigationController.h"
#include "ui/base/PLToast.h"
#include "ui/style/PLExtensions.h"

os::RegisterClass<PLCameraVideoPreviewViewController> PLCameraVideoPreviewRegistration(
    "PLCameraVideoPreviewViewController");

// ---- building the view ----

void PLCameraVideoPreviewViewController::viewDidLoad() {
  ui::ViewController::viewDidLoad();
  if (!videoURL) return;
  auto root = view();
  player_ = os::QueuePlayer::playerWithMovieFile(*videoURL);
  playerController_ = std::make_shared<ui::PlayerViewController>();
  playerController_->setShowsPlaybackControls(false);
  playerController_->setPlayer(player_);
  addChildViewController(playerController_);
  playerController_->view()->setFrame(root->bounds());
  root->addSubview(playerController_->view());
  playerController_->didMoveToParentViewController(this);

  std::weak_ptr<PLCameraVideoPreviewViewController> weak =
      weakSelf<PLCameraVideoPreviewViewController>();
  observers_.observe(
      os::kPlayerItemDidPlayToEndTimeNotification,
      [weak](const os::Notification&) {
        if (auto self = weak.lock()) self->playerItemDidReachEnd();
      },
      player_->currentItem().get());

  buttons_ = PLCameraPreviewButtons::addTo(*root);
  buttons_.back->addAction(
      [weak](ui::Control&) {
        if (auto self = weak.lock()) self->backPressed();
      },
      ui::TouchUpInside);
  buttons_.confirm->addAction(
      [weak](ui::Control&) {
        if (auto self = weak.lock()) self->okPressed();
      },
      ui::TouchUpInside);
}

void PLCameraVideoPreviewViewController::viewDidLayoutSubviews() {
  ui::ViewController::viewDidLayoutSubviews();
  if (playerController_) playerController_->view()->setFrame(view()->bounds());
  if (buttons_.back) buttons_.layoutIn(*view());
}

void PLCameraVideoPreviewViewController::viewDidAppear(bool animated) {
  ui::ViewController::viewDidAppear(animated);
  if (player_) player_->play();
}

// ---- reactions ----

void PLCameraVideoPreviewViewController::playerItemDidReachEnd() {
  if (!player_) return;
  player_->seekTo(0);
  player_->play();
}

void PLCameraVideoPreviewViewController::backPressed() {
  if (auto nav = navigationController()) nav->popViewController(false);
}

void PLCameraVideoPreviewViewController::okPressed() {
  auto self = weakSelf<PLCameraVideoPreviewViewController>().lock();
  const std::string name = PLString::pl_uuidWithoutHyphens() + ".mp4";
  const std::string target = os::fs::join(PLSingleton::shareInstance().plMaterialPath(), name);
  // A movie no export session can be made for counts as a failed export: nothing is handed back.
  auto session = videoURL
                     ? os::AssetExportSession::make(*videoURL, os::kAssetExportPresetHighestQuality)
                     : nullptr;
  if (session) {
    session->outputURL = target;
    session->outputFileType = os::kFileTypeMPEG4;
    session->shouldOptimizeForNetworkUse = true;
    // The completion holds this screen and its callback until it has run.
    std::weak_ptr<os::AssetExportSession> exporting = session;
    session->exportAsynchronously([self, exporting, name, target] {
      os::logDebug("NewPath：%s", target.c_str());
      auto session = exporting.lock();
      if (!session || session->status() != os::AssetExportSessionStatus::Completed) return;
      os::MainQueue::async([self, name] {
        if (self->captureBlock) self->captureBlock(name, CaptureType::video);
      });
    });
  } else {
    os::logWarning("video export: no export session for %s", videoURL.value_or("").c_str());
  }
  PLToast::shareInstance().showMessage("视频处理中，请稍候");
  if (auto nav = navigationController()) nav->dismiss(true);
}
