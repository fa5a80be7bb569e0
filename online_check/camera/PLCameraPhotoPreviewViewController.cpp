#include "online_check/camera/PLCameraPhotoPreviewViewController.h"

#include "foundation/media/PLImage.h"
#include "foundation/session/PLSingleton.h"
#include "platform/os/ClassRegistry.h"
#include "platform/os/FileSystem.h"
#include "platform/os/Log.h"
#include "platform/ui/NavigationController.h"
#include "ui/style/PLExtensions.h"

os::RegisterClass<PLCameraPhotoPreviewViewController> PLCameraPhotoPreviewRegistration(
    "PLCameraPhotoPreviewViewController");

// ---- building the view ----

void PLCameraPhotoPreviewViewController::viewDidLoad() {
  ui::ViewController::viewDidLoad();
  auto root = view();
  root->setBackgroundColor(ui::Color::black());
  imageView_ = std::make_shared<ui::ImageView>(root->bounds());
  imageView_->setContentMode(ui::ContentMode::ScaleAspectFit);
  imageView_->setImage(image);
  root->addSubview(imageView_);
  buttons_ = PLCameraPreviewButtons::addTo(*root);
  std::weak_ptr<PLCameraPhotoPreviewViewController> weak =
      weakSelf<PLCameraPhotoPreviewViewController>();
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

void PLCameraPhotoPreviewViewController::viewDidLayoutSubviews() {
  ui::ViewController::viewDidLayoutSubviews();
  imageView_->setFrame(view()->bounds());
  buttons_.layoutIn(*view());
}

// ---- reactions ----

void PLCameraPhotoPreviewViewController::backPressed() {
  if (auto nav = navigationController()) nav->popViewController(false);
}

void PLCameraPhotoPreviewViewController::okPressed() {
  // Keeps this screen while the camera's stack goes.
  auto keep = weakSelf<PLCameraPhotoPreviewViewController>().lock();
  if (auto nav = navigationController()) nav->dismiss(true);
  const std::string folder = PLSingleton::shareInstance().plMaterialPath();
  const std::string name = PLString::pl_uuidWithoutHyphens() + ".jpg";
  const std::string target = os::fs::join(folder, name);
  if (!image) return;
  const os::Data data = PLImage::jpegData(*image, 1.0);
  if (data.empty()) return;
  if (os::fs::exists(target)) return;
  if (!os::fs::writeFileDurably(
          target, std::string_view(reinterpret_cast<const char*>(data.data()), data.size()))) {
    os::logError("error saving file: %s", target.c_str());
    return;
  }
  os::logDebug("file saved");
  if (captureBlock) captureBlock(name, CaptureType::photo);
}
