// The head-image screen reached from the workbench header, against the fake back-end and object
// storage: picking, leaving with and without a picture, what a failed upload or save leaves, and
// the new image reaching the workbench.
#include "account/PLPersonalHeaderImageChangeViewController.h"

#include <gtest/gtest.h>

#include <regex>

#include "platform/device/Capture.h"
#include "platform/device/PhotoLibrary.h"
#include "platform/os/NotificationCenter.h"
#include "platform/ui/NavigationController.h"
#include "tests/account/PersonalFixture.h"
#include "ui/capture/PLWaterMarkCameraVC.h"
#include "ui/photos/PLChoosePhotosFromAlbumController.h"
#include "workbench/PLWorkBenchViewController.h"

namespace {

constexpr const char* kSave = "uaa/app/base/auth/saveAppUser";
constexpr const char* kCredential = "uaa/app/base/auth/getOssAccessToken";
constexpr const char* kPlaceholder = "pl_user_header_engineer";

class HeadImage : public PersonalFixture {
 protected:
  void SetUp() override {
    PersonalFixture::SetUp();
    camera_ = std::make_shared<os::CaptureDevice>(os::CaptureDevicePosition::Back);
    camera_->scene = ui::Image::filled(ui::Color::greenColor(), {300, 400}, 1);
    os::CaptureDevice::all() = {camera_};
    os::CameraAuthorization::shared().setStatus(os::CameraAuthorizationStatus::Authorized);
    addImage(kPlaceholder);
    grantObjectStorage(storage);
    const os::Value empty{{"success", 1}, {"result", os::Value::array()}};
    h->backend.reply("yqxbase/app/func/getAppFuncListByEnterpriseId", empty);
    h->backend.reply("cs/order/app/getWaitingApprovalOfferNum", R"({"success":1,"result":0})");
    h->backend.reply("yqxcka/cka/app/project-manager", empty);
    signIn(os::Value{{"accountId", "A1"},
                     {"name", "张三"},
                     {"permission", "AP01"},
                     {"companyName", "甲物业"},
                     {"companyCode", "A"}});
    observers_.observe(PLPersonalHeaderImageChangeViewController::kHeadImgChangeNotification,
                       [this](const os::Notification&) { ++changes; });
  }

  // The workbench's round head image.
  ui::ImageView* workbenchHead() {
    return h->find<ui::ImageView>([](const ui::ImageView& v) {
      return v.bounds().size == ui::Size{40, 40} && v.layer().cornerRadius() == 20;
    });
  }
  // Opens the workbench and taps its head image.
  PLPersonalHeaderImageChangeViewController& open() {
    bench = std::make_shared<PLWorkBenchViewController>();
    nav = std::make_shared<ui::NavigationController>(bench);
    h->setRoot(nav);
    settle();
    auto* head = workbenchHead();
    EXPECT_NE(head, nullptr);
    if (head) h->tap(head);
    h->advance(0.6);
    screen = std::dynamic_pointer_cast<PLPersonalHeaderImageChangeViewController>(
        nav->viewControllers().back());
    EXPECT_NE(screen, nullptr);
    return *screen;
  }
  void pickFromCamera(ui::Color scene) {
    camera_->scene = ui::Image::filled(scene, {300, 400}, 1);
    h->tap(&screen->changeButton());
    h->advance(0.6);
    h->tap(h->button("相机"));
    h->advance(0.6);
    auto* shooter = h->visibleControllerAs<PLWaterMarkCameraVC>();
    ASSERT_NE(shooter, nullptr);
    h->tap(shooter->shutterButton());
    h->advance(0.6);
  }
  void pickFromAlbum(ui::Color colour) {
    os::PhotoLibrary::seedAsset(ui::Image::filled(colour, {40, 40})->pngData());
    h->tap(&screen->changeButton());
    h->advance(0.6);
    h->tap(h->button("从相册中选择"));
    h->advance(0.6);
    auto* album = dynamic_cast<PLChoosePhotosFromAlbumController*>(nav->topViewController());
    ASSERT_NE(album, nullptr);
    h->tapItem(album->collectionView(), {0, 0});
    ASSERT_TRUE(
        os::MainQueue::runUntil([&] { return nav->topViewController() == screen.get(); }, 10));
    h->advance(0.6);
  }
  void leave() {
    h->tap(&screen->backButton());
    h->pump();
  }
  std::vector<std::string> storedKeys() {
    std::vector<std::string> keys;
    for (const auto& r : storage.requests("PUT")) keys.push_back(r.key);
    return keys;
  }
  bool onScreen() { return nav->topViewController() == screen.get(); }

  FakeObjectStorage storage;
  std::shared_ptr<os::CaptureDevice> camera_;
  std::shared_ptr<PLWorkBenchViewController> bench;
  std::shared_ptr<ui::NavigationController> nav;
  std::shared_ptr<PLPersonalHeaderImageChangeViewController> screen;
  os::ObserverBag observers_;
  int changes = 0;
};

TEST_F(HeadImage, WithoutAPickLeavingSendsNothing) {
  open();
  // A user without a head image sees the role placeholder, full-screen without a bar.
  auto shownImage = screen->userHeaderImageView().image();
  ASSERT_NE(shownImage, nullptr);
  EXPECT_EQ(shownImage->name(), kPlaceholder);
  EXPECT_TRUE(nav->isNavigationBarHidden());
  EXPECT_EQ(screen->preferredStatusBarStyle(), ui::StatusBarStyle::LightContent);
  leave();
  h->advance(0.6);
  EXPECT_EQ(nav->topViewController(), bench.get());
  settle();
  EXPECT_TRUE(h->backend.requests(kSave).empty());
  EXPECT_TRUE(h->backend.requests(kCredential).empty());
  EXPECT_TRUE(storage.requests("PUT").empty());
  EXPECT_EQ(changes, 0);
}

TEST_F(HeadImage, AStoredHeadImageShowsWhenItCanBeFetchedAndNothingOtherwise) {
  const os::Data png = ui::Image::filled(ui::Color::blueColor(), {4, 4}, 1)->pngData();
  storage.putObject("new/engineer/head/mine.png", std::string(png.begin(), png.end()));
  for (const char* key : {"new/engineer/head/mine.png", "new/engineer/head/gone.png"}) {
    SCOPED_TRACE(key);
    signIn(os::Value{{"accountId", "A1"}, {"permission", "AP01"}, {"headImg", key}});
    open();
    settle();
    auto shownImage = screen->userHeaderImageView().image();
    if (std::string(key).find("mine") != std::string::npos) {
      ASSERT_NE(shownImage, nullptr);
      EXPECT_EQ(shownImage->name(), "");
      EXPECT_GT(shownImage->pixelAt(1, 1).blue(), 0.7);
    } else {
      EXPECT_EQ(shownImage, nullptr);
    }
  }
}

TEST_F(HeadImage, ASecondPickReplacesTheFirstAndOnlyItGoesUp) {
  h->backend.reply(kSave, R"({"success":1,"result":true})");
  open();
  pickFromCamera(ui::Color::redColor());
  ASSERT_EQ(screen->photosArray().size(), 1u);
  auto first = screen->photosArray().front();
  pickFromAlbum(ui::Color::blueColor());
  ASSERT_EQ(screen->photosArray().size(), 1u);
  auto second = screen->photosArray().front();
  EXPECT_NE(second, first);
  EXPECT_EQ(screen->userHeaderImageView().image(), second);
  EXPECT_GT(second->pixelAt(second->pixelWidth() / 2, second->pixelHeight() / 2).blue(), 0.7);

  leave();
  ASSERT_TRUE(os::MainQueue::runUntil([&] { return !h->backend.requests(kSave).empty(); }, 10));
  const auto keys = storedKeys();
  ASSERT_EQ(keys.size(), 1u);
  EXPECT_TRUE(std::regex_match(keys[0], std::regex("new/engineer/head/[0-9A-F]{32}\\.png")));
  auto object = storage.object(keys[0]);
  ASSERT_TRUE(object);
  auto stored = ui::Image::fromData(os::Data(object->bytes.begin(), object->bytes.end()));
  ASSERT_NE(stored, nullptr);
  EXPECT_GT(stored->pixelAt(stored->pixelWidth() / 2, stored->pixelHeight() / 2).blue(), 0.7);
  // The save carries the key alone.
  EXPECT_EQ(h->backend.lastRequest(kSave)->json(), (os::Value{{"avatar", keys[0]}}));
  settle();
}

TEST_F(HeadImage, AFailedUploadSavesNothingAndKeepsThePictureForAnotherTry) {
  h->backend.reply(kSave, R"({"success":1,"result":true})");
  open();
  pickFromCamera(ui::Color::redColor());
  auto picture = screen->photosArray().front();
  storage.failPut(1, 500);
  leave();
  ASSERT_TRUE(os::MainQueue::runUntil([&] { return !h->toast().empty(); }, 10));
  EXPECT_EQ(h->toast(), "图片上传失败");
  settle();
  EXPECT_TRUE(h->backend.requests(kSave).empty());
  EXPECT_TRUE(onScreen());
  ASSERT_EQ(screen->photosArray().size(), 1u);
  EXPECT_EQ(screen->photosArray().front(), picture);

  // Leaving again sends the same picture.
  h->advance(3);
  leave();
  ASSERT_TRUE(os::MainQueue::runUntil([&] { return !h->backend.requests(kSave).empty(); }, 10));
  settle();
  EXPECT_EQ(h->toast(), "更新成功");
}

TEST_F(HeadImage, ASavedKeyLivesInMemoryAndReachesTheWorkbench) {
  h->backend.reply(kSave, R"({"success":1,"result":true})");
  open();
  pickFromCamera(ui::Color::redColor());
  leave();
  ASSERT_TRUE(os::MainQueue::runUntil([&] { return !h->backend.requests(kSave).empty(); }, 10));
  settle();
  const auto keys = storedKeys();
  ASSERT_EQ(keys.size(), 1u);
  EXPECT_EQ(h->toast(), "更新成功");
  EXPECT_EQ(nav->topViewController(), bench.get());
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(user()->headImg, keys[0]);
  EXPECT_FALSE(storedUserInfo().contains("headImg"));
  // The workbench header fetches and shows the new picture in place of the placeholder.
  ASSERT_TRUE(os::MainQueue::runUntil(
      [&] {
        auto* head = workbenchHead();
        return head && head->image() && head->image()->name().empty();
      },
      10));
  auto shownImage = workbenchHead()->image();
  EXPECT_GT(shownImage->pixelAt(shownImage->pixelWidth() - 2, 2).red(), 0.7);
}

TEST_F(HeadImage, AFailedSaveReturnsWithTheReasonAndChangesNothing) {
  h->backend.reply(kSave, R"({"success":0,"error":"头像保存失败"})");
  open();
  pickFromCamera(ui::Color::redColor());
  leave();
  ASSERT_TRUE(os::MainQueue::runUntil([&] { return !h->backend.requests(kSave).empty(); }, 10));
  settle();
  EXPECT_EQ(nav->topViewController(), bench.get());
  EXPECT_EQ(h->toast(), "头像保存失败");
  EXPECT_FALSE(user()->headImg.has_value());
  EXPECT_EQ(changes, 0);
  auto* head = workbenchHead();
  ASSERT_NE(head, nullptr);
  ASSERT_NE(head->image(), nullptr);
  EXPECT_EQ(head->image()->name(), kPlaceholder);
}

}  // namespace
