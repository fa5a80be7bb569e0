/*
 * Checks the image picker that fronts the camera and the album, and the sheet that offers the
 * choice between them. A scene installs one simulated camera and a user whose setting decides
 * whether a shot goes through the editor, then requests an image for a plain screen on a
 * navigation stack. Results arrive through a recording callback, either directly or after the
 * editor saves, with a flag telling the two apart. Permissions, available sources and photos have
 * to be set before the request is made. The sheet has a smaller scene of its own that records the
 * reported choices.
 */
#include "ui/photos/PLImagePicker.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/session/PLSingleton.h"
#include "foundation/session/PLUserModel.h"
#include "platform/device/Capture.h"
#include "platform/device/PhotoLibrary.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Screen.h"
#include "tests/ui/widgets/WidgetScene.h"
#include "ui/capture/PLEditImageViewController.h"
#include "ui/photos/PLCameraOrAlbumStylePopView.h"
#include "ui/photos/PLChoosePhorosCollectionViewCell.h"
#include "ui/photos/PLChoosePhotosFromAlbumController.h"

namespace {

using os::PhotoLibrary;

// The images are optional, so a call without a list can be told from one with an empty list. The
// flag is true when the result came through the editor.
struct Answer {
  std::optional<std::vector<ui::ImagePtr>> images;
  bool edited;
};

struct PickerScene {
  explicit PickerScene(bool cameraEdit = false) {
    auto device = std::make_shared<os::CaptureDevice>(os::CaptureDevicePosition::Back);
    device->scene = ui::Image::filled(ui::Color::greenColor(), {300, 400}, 1);
    // Replaces the whole device list, so the one back camera with its green picture is all there
    // is to open.
    os::CaptureDevice::all() = {device};
    auto user = std::make_shared<PLUserModel>();
    user->isCameraEdit = cameraEdit;
    // The user is shared through the singleton, so it is set anew for each scene and before any
    // request reads it.
    PLSingleton::shareInstance().setUser(user);
    h.setRoot(nav);
  }
  // The destructor body runs before the members are destroyed, so animations still under way can
  // finish while the controllers and the harness exist.
  ~PickerScene() { h.advance(0.5); }
  // The callback points back into this scene, so it must not be called after the scene is gone. It
  // also checks on each call that the middle argument is null.
  PLImagePicker::ResultCallback recorder() {
    return [this](const std::optional<std::vector<ui::ImagePtr>>& images, const os::Value& other,
                  bool edited) {
      EXPECT_TRUE(other.is_null());
      answers.push_back({images, edited});
    };
  }
  void camera() {
    picker->choseImageFromCameraForController(screen, true, recorder());
    h.pump();
  }
  PLWaterMarkCameraVC* shownCamera() { return h.visibleControllerAs<PLWaterMarkCameraVC>(); }
  void shoot() {
    auto* cam = shownCamera();
    ASSERT_NE(cam, nullptr);
    h.tap(cam->shutterButton());
    h.advance(0.5);
  }
  // Null unless the album picker is on top of the stack, so it also tells whether the picker
  // opened.
  PLChoosePhotosFromAlbumController* album() {
    return dynamic_cast<PLChoosePhotosFromAlbumController*>(nav->topViewController());
  }
  void albumRequest(bool canAddFlags, int64_t held = 0) {
    picker->choseImageFromPhotoForController(screen, canAddFlags, held, recorder());
    h.advance(0.5);
  }
  void tapPhoto(int64_t row) {
    auto* a = album();
    ASSERT_NE(a, nullptr);
    h.tapItem(a->collectionView(), {0, row});
    // Tapping a photo ends in one of two ways, depending on the edit setting: an answer, or the
    // editor on top. Waiting for the answer alone would time out when the editor opens.
    ASSERT_TRUE(os::MainQueue::runUntil([&] { return !answers.empty() || editor(); }, 30));
    h.advance(0.5);
  }
  PLEditImageViewController* editor() {
    return dynamic_cast<PLEditImageViewController*>(nav->topViewController());
  }

  ApplicationResources resources;
  Harness h;
  // Declared before the navigation controller because that one is built around it, and members are
  // initialised in this order.
  std::shared_ptr<ui::ViewController> screen = std::make_shared<ui::ViewController>();
  std::shared_ptr<ui::NavigationController> nav =
      std::make_shared<ui::NavigationController>(screen);
  std::shared_ptr<PLImagePicker> picker = PLImagePicker::make();
  std::vector<Answer> answers;
};

TEST(PLImagePicker, ADeniedCameraShowsTheAlertAndNeverAnswers) {
  for (auto status :
       {os::CameraAuthorizationStatus::Denied, os::CameraAuthorizationStatus::Restricted}) {
    PickerScene s;
    os::CameraAuthorization::shared().setStatus(status);
    s.camera();
    EXPECT_EQ(s.shownCamera(), nullptr);
    EXPECT_EQ(s.h.alertTitle(), std::nullopt);
    EXPECT_EQ(s.h.alertMessage(),
              "此应用程序没有权限访问您的相机\n在“设置-隐私-相机”中开启即可查看");
    EXPECT_EQ(s.h.alertActions(), (std::vector<std::string>{"取消", "前往"}));
    s.h.tapAlert("前往");
    EXPECT_EQ(s.h.openedURLs(), std::vector<std::string>{"app-settings:"});
    EXPECT_TRUE(s.answers.empty());
  }
}

TEST(PLImagePicker, TheCameraAnswersAtOnceOrAfterTheEditorSaves) {
  struct Case {
    os::CameraAuthorizationStatus status;
    bool cameraEdit;
  };
  // An undetermined permission must also end with the camera open, just like one already granted.
  // The last case differs in the user's edit setting alone.
  const Case cases[] = {
      {os::CameraAuthorizationStatus::Authorized, false},
      {os::CameraAuthorizationStatus::NotDetermined, false},
      {os::CameraAuthorizationStatus::Authorized, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cameraEdit ? "edit" : "direct");
    PickerScene s(c.cameraEdit);
    os::CameraAuthorization::shared().setStatus(c.status);
    s.picker->setHouseInformationStr("1栋101");
    s.camera();
    auto* camera = s.shownCamera();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->modalPresentationStyle(), ui::ModalPresentationStyle::FullScreen);
    EXPECT_EQ(camera->houseInformationStr(), "1栋101");
    s.shoot();
    if (!c.cameraEdit) {
      ASSERT_EQ(s.answers.size(), 1u);
      ASSERT_TRUE(s.answers[0].images);
      ASSERT_EQ(s.answers[0].images->size(), 1u);
      EXPECT_NE(s.answers[0].images->front(), nullptr);
      EXPECT_FALSE(s.answers[0].edited);
      EXPECT_EQ(s.editor(), nullptr);
      continue;
    }
    // The photo waits in the editor; only its save answers.
    EXPECT_TRUE(s.answers.empty());
    ASSERT_NE(s.editor(), nullptr);
    EXPECT_FALSE(s.editor()->originnalImage().empty());
    // The navigation bar stays hidden under the editor, so its save button takes the tap.
    auto* save = s.h.button("保存");
    ASSERT_NE(save, nullptr);
    s.h.tap(save);
    s.h.advance(0.5);
    ASSERT_EQ(s.answers.size(), 1u);
    EXPECT_TRUE(s.answers[0].edited);
    ASSERT_TRUE(s.answers[0].images);
    EXPECT_EQ(s.answers[0].images->size(), 1u);
  }
}

TEST(PLImagePicker, WithoutACameraOrPhotoLibraryNothingOpens) {
  {
    PickerScene s;
    // With permission granted, the missing camera is the one thing left that can stop the request.
    // It ends silently, without the permission alert.
    os::CameraAuthorization::shared().setStatus(os::CameraAuthorizationStatus::Authorized);
    os::setSourceTypeAvailable(os::ImageSourceType::Camera, false);
    s.camera();
    EXPECT_EQ(s.shownCamera(), nullptr);
    EXPECT_EQ(s.h.alertMessage(), std::nullopt);
  }
  {
    PickerScene s;
    os::setSourceTypeAvailable(os::ImageSourceType::PhotoLibrary, false);
    s.albumRequest(false);
    EXPECT_EQ(s.nav->viewControllers().size(), 1u);
  }
}

TEST(PLImagePicker, TheAlbumRequestOpensThePickerInTheAskedMode) {
  struct Case {
    bool canAddFlags;
    uint64_t type;
  };
  // The flag maps to the picker's type: false opens the multiple pick, type 1, and true the single
  // pick, type 0.
  for (const Case c : {Case{false, 1}, Case{true, 0}}) {
    PickerScene s;
    PhotoLibrary::seedAsset(ui::Image::filled(ui::Color::redColor(), {40, 40})->pngData());
    s.picker->setImgCount(5);
    s.picker->setNeedCutImg(true);
    s.albumRequest(c.canAddFlags, 3);
    auto* album = s.album();
    ASSERT_NE(album, nullptr);
    EXPECT_EQ(album->type(), c.type);
    // The held count comes with the request, while the limit and the cutting option were set on
    // the image picker beforehand. All three have to reach the album picker.
    EXPECT_EQ(album->haveSelectNum(), 3);
    EXPECT_EQ(album->imgCount(), 5);
    EXPECT_TRUE(album->needCutImg());
  }
}

TEST(PLImagePicker, ASinglePickAnswersOrGoesToTheEditor) {
  // Without the edit step the tapped photo is the answer and the caller's screen is back.
  {
    PickerScene s;
    PhotoLibrary::seedAsset(ui::Image::filled(ui::Color::redColor(), {40, 40})->pngData());
    PhotoLibrary::seedAsset(ui::Image::filled(ui::Color::blueColor(), {50, 30})->pngData());
    s.picker->setNotToEditImage(true);
    s.albumRequest(true);
    s.tapPhoto(0);  // newest first: the blue one
    ASSERT_EQ(s.answers.size(), 1u);
    ASSERT_TRUE(s.answers[0].images);
    ASSERT_EQ(s.answers[0].images->size(), 1u);
    EXPECT_EQ(s.answers[0].images->front()->pixelWidth(), 50);
    EXPECT_FALSE(s.answers[0].edited);
    EXPECT_EQ(s.nav->viewControllers().size(), 1u);
    EXPECT_EQ(s.nav->topViewController(), s.screen.get());
  }
  // With it the album picker leaves the stack and the editor shows the picked photo.
  {
    PickerScene s;
    PhotoLibrary::seedAsset(ui::Image::filled(ui::Color::blueColor(), {50, 30})->pngData());
    s.albumRequest(true);
    s.tapPhoto(0);
    EXPECT_TRUE(s.answers.empty());
    auto* editor = s.editor();
    ASSERT_NE(editor, nullptr);
    // Two controllers, the caller's screen and the editor, show that the album picker was taken
    // out and not just covered. Going back from the editor therefore leads to the caller.
    ASSERT_EQ(s.nav->viewControllers().size(), 2u);
    EXPECT_EQ(s.nav->viewControllers()[0].get(), s.screen.get());
    // The editor holds encoded data, so it is decoded to compare the size with the picked photo's
    // 50 x 30.
    auto shown = ui::Image::fromData(editor->originnalImage());
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->pixelWidth(), 50);
    EXPECT_EQ(shown->pixelHeight(), 30);
    s.h.tap(s.h.button("保存"));
    s.h.advance(0.5);
    ASSERT_EQ(s.answers.size(), 1u);
    EXPECT_TRUE(s.answers[0].edited);
  }
}

// Shows the sheet and records each reported choice: true for the camera, false for the album.
struct SheetScene : WidgetScene {
  void open() {
    // The frame passed in is small on purpose of the check below: the shown sheet has to cover the
    // whole screen whatever it was given.
    sheet = PLCameraOrAlbumStylePopView::initWithFrame(
        ui::Rect(0, 0, 100, 100), [this](bool camera) { choices.push_back(camera); });
    sheet->show();
    h.advance(0.6);
  }
  bool onWindow() const { return sheet->window() != nullptr; }
  std::shared_ptr<PLCameraOrAlbumStylePopView> sheet;
  std::vector<bool> choices;
};

TEST(PLCameraOrAlbumStylePopView, AChoiceReportsTheSourceAndCancellingReportsNothing) {
  struct Case {
    const char* tapped;  // a button's title, or "" for the dim
    std::vector<bool> reported;
  };
  const Case cases[] = {
      {"相机", {true}},
      {"从相册中选择", {false}},
      {"取消", {}},
      {"", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tapped);
    SheetScene s;
    s.open();
    ASSERT_TRUE(s.onWindow());
    EXPECT_EQ(s.sheet->alpha(), 1);
    EXPECT_TRUE(s.shows("相机"));
    EXPECT_TRUE(s.shows("从相册中选择"));
    // The dim has no title to look up, so it is tapped at a point near its top left corner, far
    // from the buttons at the bottom.
    if (std::string(c.tapped).empty())
      s.h.tapAt(&s.sheet->dimView(), {20, 20});
    else
      s.h.tap(s.h.button(c.tapped));
    // Compared before any time passes: the choice is reported with the tap, and the sheet leaves
    // the window afterwards.
    EXPECT_EQ(s.choices, c.reported);
    s.h.advance(0.6);
    EXPECT_FALSE(s.onWindow());
    EXPECT_FALSE(s.shows("相机"));
  }
}

TEST(PLCameraOrAlbumStylePopView, TheButtonsSitAtTheBottomOfTheScreen) {
  SheetScene s;
  s.open();
  const ui::Size screen = ui::Screen::main().bounds().size;
  const double W = screen.width, H = screen.height;
  EXPECT_EQ(s.sheet->frame(), (ui::Rect{0, 0, W, H}));
  // The container holds two buttons of 56, so 112 in all, and ends at H - 96. The cancel button
  // starts 20 below that, at H - 76, and ends 20 above the bottom of the screen.
  EXPECT_EQ(s.sheet->containerView().frame(), (ui::Rect{15, H - 208, W - 30, 112}));
  EXPECT_EQ(s.sheet->cameraButton().frame(), (ui::Rect{0, 0, W - 30, 56}));
  EXPECT_EQ(s.sheet->albumButton().frame(), (ui::Rect{0, 56, W - 30, 56}));
  EXPECT_EQ(s.sheet->cancelButton().frame(), (ui::Rect{15, H - 76, W - 30, 56}));
}

}  // namespace
