/*
 * Shows the signed-in user's head image and swaps it for a newly picked photo. The change button
 * opens a sheet whose answer starts the camera or the album, and both report to picked(), which
 * holds the photos in photosArray_. That array decides what the back button does: empty means a
 * plain pop, otherwise the first photo is uploaded, its key is saved as the avatar and only then
 * does the screen close. Every callback holds the controller weakly, so an answer that arrives
 * after the screen has gone touches none of its views.
 */
#include "account/PLPersonalHeaderImageChangeViewController.h"

#include "account/PLFeedbackRequestModel.h"
#include "account/PLPersonalHandel.h"
#include "account/PLPersonalInformationViewController.h"
#include "foundation/media/PLImage.h"
#include "foundation/session/PLSingleton.h"
#include "foundation/storage_client/PLMissionOSSHandle.h"
#include "foundation/text/PLString.h"
#include "platform/os/MainQueue.h"
#include "platform/os/NotificationCenter.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Storyboard.h"
#include "ui/base/PLLoading.h"
#include "ui/base/PLToast.h"
#include "ui/photos/PLCameraOrAlbumStylePopView.h"
#include "ui/style/PLConstants.h"

namespace {

ui::RegisterScene<PLPersonalHeaderImageChangeViewController>
    PLPersonalHeaderImageChangeViewControllerScene("Personal",
                                                   "PLPersonalHeaderImageChangeViewController");

constexpr double kBackSide = 44;
constexpr double kChangeHeight = 44;

}  // namespace

PLPersonalHeaderImageChangeViewController::PLPersonalHeaderImageChangeViewController() = default;
PLPersonalHeaderImageChangeViewController::~PLPersonalHeaderImageChangeViewController() = default;

// ---- Building the view ----

void PLPersonalHeaderImageChangeViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  PLRootViewController::viewDidLoad();
  auto root = view();
  root->setBackgroundColor(ui::Color::black());
  userHeaderImageView_ = std::make_shared<ui::ImageView>();
  userHeaderImageView_->setContentMode(ui::ContentMode::ScaleAspectFit);
  root->addSubview(userHeaderImageView_);

  // The controller owns the buttons and the buttons own their actions, so a strong capture here
  // would keep all of them alive for good.
  std::weak_ptr<PLPersonalHeaderImageChangeViewController> weak =
      weakSelf<PLPersonalHeaderImageChangeViewController>();
  backButton_ = ui::Button::make();
  // The icon is recoloured white to show on the black background. If the image is not found, the
  // button still works but has no picture.
  if (auto back = ui::Image::named("icon_blackback"))
    backButton_->setImage(PLImage::imageWithColor(*back, ui::Color::whiteColor()));
  backButton_->addAction(
      [weak](ui::Control&) {
        if (auto self = weak.lock()) self->backViewController();
      },
      ui::TouchUpInside);
  root->addSubview(backButton_);

  changeButton_ = ui::Button::make();
  changeButton_->setTitle(std::string("更换头像"));
  changeButton_->setTitleColor(ui::Color::whiteColor());
  changeButton_->titleLabel().setFont(PLRegularFont(16));
  // Half of the 44-point height, so a radius of 22 gives fully round ends.
  changeButton_->layer().setCornerRadius(kChangeHeight / 2);
  changeButton_->layer().setBorderWidth(1);
  changeButton_->layer().setBorderColor(ui::Color::whiteColor());
  changeButton_->addAction(
      [weak](ui::Control&) {
        if (auto self = weak.lock()) self->nativeCheckImagePhoto();
      },
      ui::TouchUpInside);
  root->addSubview(changeButton_);

  // From here on a non-empty array means a photo was picked on this screen, which is what
  // backViewController() tests.
  photosArray_.clear();
  showCurrentHeadImage();
}

void PLPersonalHeaderImageChangeViewController::viewDidLayoutSubviews() {
  PLRootViewController::viewDidLayoutSubviews();
  // Layout can run before viewDidLoad has made the views. The image view stands for the two
  // buttons as well, since all three are made there.
  if (!userHeaderImageView_) return;
  const ui::Rect b = view()->bounds();
  const ui::EdgeInsets safe = view()->safeAreaInsets();
  // A square as wide as the screen, centred vertically: in a view of 390 by 844 it starts at y =
  // (844 - 390) / 2 = 227.
  userHeaderImageView_->setFrame(ui::Rect(0, (b.height() - b.width()) / 2, b.width(), b.width()));
  backButton_->setFrame(ui::Rect(5, safe.top, kBackSide, kBackSide));
  // The button ends 30 points above the bottom safe area: with a height of 844 and an inset of 34,
  // its top is at 844 - 34 - 30 - 44 = 736.
  changeButton_->setFrame(
      ui::Rect(30, b.height() - safe.bottom - 30 - kChangeHeight, b.width() - 60, kChangeHeight));
}

void PLPersonalHeaderImageChangeViewController::showCurrentHeadImage() {
  auto user = PLSingleton::shareInstance().user();
  if (!user) return;
  // Without a key of their own, users get the role placeholder, whose name the personal
  // information screen stores in headerImgNamePlace when it appears.
  if (PLString::isNilOrEmpty(user->headImg)) {
    userHeaderImageView_->setImage(ui::Image::named(user->headerImgNamePlace.value_or("")));
    return;
  }
  PLShowFetchedHeadImage(userHeaderImageView_, *user->headImg);  // empty until it arrives
}

// One picker serves both camera and album and lives as long as the controller, so options set on
// it carry over to the next use.
PLImagePicker& PLPersonalHeaderImageChangeViewController::imagePicker() {
  OS_ASSERT_MAIN_THREAD();
  if (!imagePicker_) imagePicker_ = PLImagePicker::make();
  return *imagePicker_;
}

// ---- Reactions ----

void PLPersonalHeaderImageChangeViewController::viewWillAppear(bool animated) {
  OS_ASSERT_MAIN_THREAD();
  PLRootViewController::viewWillAppear(animated);
  view()->setBackgroundColor(ui::Color::black());
  // The bar is hidden on each appearance and shown again in viewWillDisappear. The two must stay
  // paired, or the next screen would inherit the hidden bar.
  if (auto* nav = navigationController()) nav->setNavigationBarHidden(true, false);
}

void PLPersonalHeaderImageChangeViewController::viewWillDisappear(bool animated) {
  OS_ASSERT_MAIN_THREAD();
  PLRootViewController::viewWillDisappear(animated);
  if (auto* nav = navigationController()) nav->setNavigationBarHidden(false, animated);
}

void PLPersonalHeaderImageChangeViewController::nativeCheckImagePhoto() {
  OS_ASSERT_MAIN_THREAD();
  navigateToNewImage();
}

void PLPersonalHeaderImageChangeViewController::navigateToNewImage() {
  OS_ASSERT_MAIN_THREAD();
  std::weak_ptr<PLPersonalHeaderImageChangeViewController> weak =
      weakSelf<PLPersonalHeaderImageChangeViewController>();
  // The sheet answers with true for the camera and false for the album.
  PLCameraOrAlbumStylePopView::initWithFrame(view()->bounds(), [weak](bool camera) {
    auto self = weak.lock();
    if (!self) return;
    if (camera)
      self->cameraImage();
    else
      self->albumUpImage();
  })->show();
}

void PLPersonalHeaderImageChangeViewController::cameraImage() {
  OS_ASSERT_MAIN_THREAD();
  std::weak_ptr<PLPersonalHeaderImageChangeViewController> weak =
      weakSelf<PLPersonalHeaderImageChangeViewController>();
  imagePicker().setNotToEditImage(true);
  imagePicker().choseImageFromCameraForController(
      self<ui::ViewController>(), true,
      [weak](const std::optional<std::vector<ui::ImagePtr>>& images, const os::Value&, bool) {
        if (auto self = weak.lock()) self->picked(images);
      });
}

void PLPersonalHeaderImageChangeViewController::albumUpImage() {
  OS_ASSERT_MAIN_THREAD();
  std::weak_ptr<PLPersonalHeaderImageChangeViewController> weak =
      weakSelf<PLPersonalHeaderImageChangeViewController>();
  imagePicker().setNotToEditImage(true);
  imagePicker().choseImageFromPhotoForController(
      self<ui::ViewController>(), true, static_cast<int64_t>(photosArray_.size()),
      [weak](const std::optional<std::vector<ui::ImagePtr>>& images, const os::Value&, bool) {
        if (auto self = weak.lock()) self->picked(images);
      });
}

void PLPersonalHeaderImageChangeViewController::picked(
    const std::optional<std::vector<ui::ImagePtr>>& images) {
  // A pick without pictures changes nothing, so an earlier photo remains both on screen and ready
  // for upload. The check also makes front() below valid.
  if (!images || images->empty()) return;
  // A later pick replaces the earlier one.
  photosArray_ = *images;
  userHeaderImageView_->setImage(photosArray_.front());
}

// With a photo held, this does not close the screen itself. The pop comes from
// updateUserHeaderImage() once the save request has answered, whether it succeeded or failed.
void PLPersonalHeaderImageChangeViewController::backViewController() {
  OS_ASSERT_MAIN_THREAD();
  if (photosArray_.empty()) {
    if (auto* nav = navigationController()) nav->popViewController(true);
    return;
  }
  uploadUserHeaderImage();
}

// ---- Requests ----

void PLPersonalHeaderImageChangeViewController::uploadUserHeaderImage() {
  OS_ASSERT_MAIN_THREAD();
  // This method is public and can be called without backViewController(), so it checks again
  // before front() is used.
  if (photosArray_.empty()) return;
  PLLoading::showLoadingHUD(std::string(), 0);
  std::weak_ptr<PLPersonalHeaderImageChangeViewController> weak =
      weakSelf<PLPersonalHeaderImageChangeViewController>();
  auto handle = std::make_shared<PLMissionOSSHandle>();
  // The block keeps the handle: the new key is read from it once the upload reports back.
  handle->uploadMissionImageToOSS({photosArray_.front()}, kImagePath, true,
                                  [weak, handle](bool succeeded) {
                                    // The loading display is dismissed before the controller is
                                    // looked up, so it goes away even when the screen no longer
                                    // exists.
                                    PLLoading::dismissLoadingHUD();
                                    // On failure the upload service has shown why; the
                                    // picture stays for another try.
                                    if (!succeeded) return;
                                    const auto& keys = handle->ossSignArray();
                                    auto self = weak.lock();
                                    // The key list is optional and may be empty even after a
                                    // reported success. Without a key no save request is sent and
                                    // the screen stays open.
                                    if (self && keys && !keys->empty())
                                      self->updateUserHeaderImage(keys->front());
                                  });
}

void PLPersonalHeaderImageChangeViewController::updateUserHeaderImage(const std::string& key) {
  OS_ASSERT_MAIN_THREAD();
  auto body = std::make_shared<PLFeedbackRequestModel>();
  body->avatar = key;
  PLLoading::showLoadingHUD(std::string(), 0);
  std::weak_ptr<PLPersonalHeaderImageChangeViewController> weak =
      weakSelf<PLPersonalHeaderImageChangeViewController>();
  // Shared by both outcomes of the save. The navigation controller is looked up when the answer
  // arrives, since the screen may have left the stack by then.
  auto back = [weak] {
    auto self = weak.lock();
    if (self && self->navigationController()) self->navigationController()->popViewController(true);
  };
  auto request = std::make_shared<PLPersonalHandel>(body);
  request->personalSeetingRequestWithHandelType(
      PLPersonalHandel::SaveAppUser,
      [key, back] {
        PLLoading::dismissLoadingHUD();
        PLToast::shareInstance().showMessage("更新成功");
        // Memory only: the stored user info keeps the old key until the next sign-in.
        if (auto user = PLSingleton::shareInstance().user()) user->headImg = key;
        // The new key is written to the user before the pop and the notification, because the
        // screen that reappears reads headImg again in viewWillAppear, and so may the observers.
        back();
        os::NotificationCenter::defaultCenter().post(kHeadImgChangeNotification, os::Value());
      },
      [back](const std::optional<std::string>& message) {
        PLLoading::dismissLoadingHUD();
        // Unlike a failed upload, a failed save closes the screen, and the picked photo goes with
        // the controller.
        back();
        PLToast::shareInstance().showMessage(message.value_or(""));
      });
}
