/*
 * Two entry points store the screen, the flag and the result block, then open the camera or the
 * album on that screen. The answers come back through cameraAnswered and albumAnswered, which
 * either pass the images to the stored block or push the editor and give it that block. The screen
 * is held weakly and locked again at each step, so a request whose screen has gone ends without an
 * answer. There is one set of request fields, so a new request overwrites the one before it.
 */
#include "ui/photos/PLImagePicker.h"

#include "foundation/media/PLImageScale.h"
#include "foundation/session/PLSingleton.h"
#include "foundation/session/PLUserModel.h"
#include "platform/device/Capture.h"
#include "platform/device/PhotoLibrary.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Application.h"
#include "platform/ui/NavigationController.h"
#include "ui/base/PLSettingsAlert.h"
#include "ui/capture/PLEditImageViewController.h"
#include "ui/photos/PLChoosePhotosFromAlbumController.h"

std::shared_ptr<PLImagePicker> PLImagePicker::make() {
  auto picker = std::make_shared<PLImagePicker>();
  // The camera holds its delegate weakly and calls back through this block: hold the picker
  // weakly too, so that neither keeps the other alive.
  std::weak_ptr<PLImagePicker> weak = picker;
  picker->markCameraController = [weak](PLWaterMarkCameraVC&, const ui::ImagePtr& image) {
    if (auto self = weak.lock()) self->cameraAnswered(image);
  };
  return picker;
}

PLImagePicker::PLImagePicker() = default;

void PLImagePicker::choseImageFromCameraForController(
    const std::shared_ptr<ui::ViewController>& controller, bool canAddFlags,
    ResultCallback resultCallback) {
  OS_ASSERT_MAIN_THREAD();
  viewController_ = controller;
  canAddFlags_ = canAddFlags;
  resultCallback_ = std::move(resultCallback);
  choseImageFromCamera();
}

void PLImagePicker::choseImageFromCamera() {
  // NotDetermined goes on like Authorized; only a refusal or a restriction stops here with the
  // alert.
  switch (os::CameraAuthorization::shared().status()) {
    case os::CameraAuthorizationStatus::Restricted:
    case os::CameraAuthorizationStatus::Denied:
      showNoCameraPermissionAlert();
      return;
    case os::CameraAuthorizationStatus::NotDetermined:
    case os::CameraAuthorizationStatus::Authorized:
      break;
  }
  // On a device without a camera the request ends here and the result block is not called.
  if (!os::isSourceTypeAvailable(os::ImageSourceType::Camera)) return;
  auto screen = viewController_.lock();
  if (!screen) return;
  auto camera = std::make_shared<PLWaterMarkCameraVC>();
  camera->setDelegate(weakSelf<PLImagePicker>());
  camera->setHouseInformationStr(houseInformationStr_);
  camera->setRemarkStr(remarkStr_);
  camera->setModalPresentationStyle(ui::ModalPresentationStyle::FullScreen);
  screen->present(camera, false);
}

void PLImagePicker::showNoCameraPermissionAlert() {
  auto screen = viewController_.lock();
  // The alert needs a navigation controller to appear on; a screen outside one gets no alert and
  // no answer.
  auto* nav = screen ? screen->navigationController() : nullptr;
  if (!nav) return;
  PLPresentSettingsAlert(*nav, "此应用程序没有权限访问您的相机\n在“设置-隐私-相机”中开启即可查看");
}

void PLImagePicker::cameraAnswered(const ui::ImagePtr& image) {
  OS_ASSERT_MAIN_THREAD();
  if (!image) return;
  // The receiver gets the image decoded from the compressed bytes, not the camera's original.
  // Decoding comes before the editor branch, so bytes that give no image never reach the editor
  // either.
  os::Data jpeg = PLImageScale::compressOriginalImage(*image, kMaxImageBytes);
  auto rebuilt = ui::Image::fromData(jpeg);
  if (!rebuilt) return;
  auto user = PLSingleton::shareInstance().user();
  if (user && user->isCameraEdit) {
    // The block is passed by value, so the editor gets its own copy and resultCallback_ stays set
    // in the picker.
    pushToEditViewControllerImage(std::move(jpeg), resultCallback_);
    return;
  }
  answer(std::vector<ui::ImagePtr>{rebuilt}, false);
}

void PLImagePicker::choseImageFromPhotoForController(
    const std::shared_ptr<ui::ViewController>& controller, bool canAddFlags, int64_t number,
    ResultCallback resultCallback) {
  OS_ASSERT_MAIN_THREAD();
  viewController_ = controller;
  canAddFlags_ = canAddFlags;
  resultCallback_ = std::move(resultCallback);
  selectPhotosWithNumber(number, canAddFlags);
}

void PLImagePicker::selectPhotosWithNumber(int64_t number, bool canAddFlags) {
  if (!os::isSourceTypeAvailable(os::ImageSourceType::PhotoLibrary)) return;
  auto screen = viewController_.lock();
  auto* nav = screen ? screen->navigationController() : nullptr;
  if (!nav) return;
  std::weak_ptr<PLImagePicker> weak = weakSelf<PLImagePicker>();
  auto album = PLChoosePhotosFromAlbumController::initWithSelectResult(
      [weak](const std::vector<ui::ImagePtr>& images) {
        if (auto self = weak.lock()) self->albumAnswered(images);
      });
  album->setHaveSelectNum(number);
  // The album's type is the flag inverted: 0 when canAddFlags is true, 1 when it is false.
  album->setType(canAddFlags ? 0 : 1);
  album->setImgCount(imgCount_);
  album->setNeedCutImg(needCutImg_);
  nav->pushViewController(album, true);
}

void PLImagePicker::albumAnswered(const std::vector<ui::ImagePtr>& images) {
  OS_ASSERT_MAIN_THREAD();
  auto screen = viewController_.lock();
  auto* nav = screen ? screen->navigationController() : nullptr;
  // Only the first image goes to the editor; the others are dropped. An empty list, a null first
  // image or notToEditImage_ leads to the plain answer below.
  if (canAddFlags_ && !images.empty() && !notToEditImage_ && images.front()) {
    if (nav) {
      // Album pickers are taken out of the stack before the editor is pushed, so going back from
      // the editor skips them. For example, [home, form, album] becomes [home, form] and then
      // [home, form, editor].
      std::vector<std::shared_ptr<ui::ViewController>> kept;
      for (const auto& c : nav->viewControllers())
        if (!std::dynamic_pointer_cast<PLChoosePhotosFromAlbumController>(c)) kept.push_back(c);
      nav->setViewControllers(std::move(kept), false);
    }
    pushToEditViewControllerImage(images.front()->pngData(), resultCallback_);
    return;
  }
  answer(images, false);
  // The album is popped here only when notToEditImage_ is set, and after the block has had its
  // images.
  if (notToEditImage_ && nav) nav->popViewController(true);
}

void PLImagePicker::pushToEditViewControllerImage(os::Data image, ResultCallback resultImage) {
  OS_ASSERT_MAIN_THREAD();
  auto screen = viewController_.lock();
  auto* nav = screen ? screen->navigationController() : nullptr;
  // Without a navigation controller the editor is not opened and `resultImage` is released
  // uncalled.
  if (!nav) return;
  auto editor = std::make_shared<PLEditImageViewController>();
  editor->setOriginnalImage(std::move(image));
  editor->setResultImage(std::move(resultImage));
  nav->pushViewController(editor, false);
}

// Both callers in this class pass false for `edited`, because an edited image goes from the editor
// directly to the block and does not come through here.
void PLImagePicker::answer(const std::optional<std::vector<ui::ImagePtr>>& images, bool edited) {
  // A copy: the receiver may start the next request, which replaces the block.
  auto callback = resultCallback_;
  if (callback) callback(images, os::Value(), edited);
}
