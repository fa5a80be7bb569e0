// The room check as a person uses it: the positions and their materials, the counters, the reject
// reason, the room-number confirmation, leaving with unsaved captures, and the capture road from
// a position's grid through the in-app camera back to the room's materials.
#include "online_check/PLCheckOnlineRoomViewController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "online_check/camera/PLCameraViewController.h"
#include "platform/device/Capture.h"
#include "platform/device/MovieFile.h"
#include "platform/device/PhotoLibrary.h"
#include "platform/os/Bundle.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/PhotoPickerViewController.h"
#include "platform/ui/Storyboard.h"
#include "tests/online_check/RoomCheckScene.h"

namespace {

using Texts = std::vector<std::string>;

using RoomScene = RoomCheckScene;

TEST(PLCheckOnlineRoomViewController, DefaultPositionsFollowTheProductType) {
  struct Case {
    std::optional<std::string> productType;
    Texts positions;
  } cases[] = {
      {"商业", {"房间整体", "入户空间", "户内空间", "化妆间"}},
      {"车位", {"车位"}},
      {"住宅", {"房间整体", "客厅", "厨房", "卧室", "卫生间"}},
      {std::nullopt, {"房间整体", "客厅", "厨房", "卧室", "卫生间"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.productType.value_or("none"));
    RoomScene s;
    s.room->product_type = c.productType;
    s.open();
    EXPECT_EQ(s.screen->positions(), c.positions);
    const bool parking = c.productType == std::optional<std::string>("车位");
    EXPECT_EQ(s.h.isVisible(s.screen->morePositionView().get()), !parking);
    s.screen->selectPostions();
    s.h.advance(1);
    EXPECT_EQ(s.h.visibleController() == s.screen.get(), parking)
        << "the chooser opens except for a parking space";
  }
}

TEST(PLCheckOnlineRoomViewController, StoredMaterialsAddTheirPositionsAfterTheDefaultsOnce) {
  RoomScene s;
  s.material("a", "客厅");
  s.material("b", "阳台");
  s.material("c", "书房", 1);
  s.material("d", "阳台");
  s.material("e", "电表");
  s.material("f", "水表");
  s.open();
  EXPECT_EQ(s.screen->positions(),
            (Texts{"房间整体", "客厅", "厨房", "卧室", "卫生间", "阳台", "书房"}));
  EXPECT_EQ(s.tagsOf("阳台"), (Texts{"b", "d"}));
  ASSERT_NE(s.screen->electricMaterial(), nullptr);
  EXPECT_EQ(s.screen->electricMaterial()->unid, "e");
  ASSERT_NE(s.screen->waterMaterial(), nullptr);
  EXPECT_EQ(s.screen->gasMaterial(), nullptr);
  EXPECT_EQ(s.screen->materialsList().size(), 4u) << "meters are kept apart";
}

TEST(PLCheckOnlineRoomViewController, CountersShowWhatMayStillBeAdded) {
  struct Case {
    int photos, videos;
    const char* pic;
    const char* video;
  } cases[] = {
      {0, 0, "剩余可上传图片数：30张", "剩余可上传视频数：6条"},
      {3, 2, "剩余可上传图片数：27张", "剩余可上传视频数：4条"},
      {30, 6, "剩余可上传图片数：0张", "剩余可上传视频数：0条"},
      {31, 7, "剩余可上传图片数：0张", "剩余可上传视频数：0条"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.photos);
    RoomScene s;
    for (int i = 0; i < c.photos; ++i) s.material("p" + std::to_string(i), "客厅");
    for (int i = 0; i < c.videos; ++i) s.material("v" + std::to_string(i), "厨房", 1);
    s.material("m", "电表");  // meters do not count
    s.open();
    EXPECT_EQ(s.screen->picCounterLabel()->text(), c.pic);
    EXPECT_EQ(s.screen->videoCounterLabel()->text(), c.video);
  }
}

TEST(PLCheckOnlineRoomViewController, ATabHasADotExactlyWhenOneOfItsMaterialsIsToBeRedone) {
  RoomScene s;
  s.material("a", "客厅", 0, 2);
  s.material("b", "厨房", 0, 0);
  s.material("c", "卧室", 1, -1);
  s.material("d", "电表", 0, 2);
  s.open();
  EXPECT_EQ(s.screen->segmentedView()->dotStates(),
            (std::vector<bool>{false, true, false, false, false}));
}

TEST(PLCheckOnlineRoomViewController, TheRejectReasonShowsOnlyForARejectedRoomWithARemark) {
  struct Case {
    std::int64_t status;
    std::optional<std::string> remark;
    bool shown;
  } cases[] = {
      {3, "厨房照片不清晰", true},
      {3, std::nullopt, false},
      {0, "厨房照片不清晰", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.status);
    RoomScene s;
    s.room->online_inspection_materials_status = c.status;
    s.room->online_inspection_materials_remark = c.remark;
    s.open();
    EXPECT_EQ(s.screen->rejectContanerView()->frame().height() > 0, c.shown);
    if (c.shown) EXPECT_TRUE(s.h.isVisible(s.screen->rejectReasonLabel().get()));
  }
}

TEST(PLCheckOnlineRoomViewController, OnlyDeliveryBatchesKeepTheMeterArea) {
  for (std::int64_t recordType : {1, 2, 3}) {
    SCOPED_TRACE(recordType);
    RoomScene s(recordType);
    s.open();
    EXPECT_EQ(s.screen->instrumentContainer()->frame().height() > 0, recordType == 3);
    EXPECT_EQ(s.h.isVisible(s.screen->electricImageView().get()), recordType == 3);
  }
}

TEST(PLCheckOnlineRoomViewController, CancellingTheRoomNumberLeavesAtOnce) {
  for (bool cancel : {true, false}) {
    SCOPED_TRACE(cancel);
    RoomScene s;
    s.open(false);
    EXPECT_TRUE(s.h.label("房间号：1-101"));
    EXPECT_TRUE(s.h.label("请再次确认房间号，开始拍摄"));
    s.h.tap(s.h.button(
        cancel ? "取消"
               : os::Bundle::main().localizedString("pl_home_house_information_sift_sure")));
    s.h.advance(1);
    EXPECT_EQ(s.onScreen(), !cancel);
  }
}

TEST(PLCheckOnlineRoomViewController, AFailedQueryToastsAndKeepsTheDefaults) {
  RoomScene s;
  s.execute("DROP TABLE hi_online_inspect_room_materials");
  s.open(false);
  EXPECT_EQ(s.h.toast(), "获取素材列表失败");
  EXPECT_EQ(s.screen->positions(), (Texts{"房间整体", "客厅", "厨房", "卧室", "卫生间"}));
  EXPECT_TRUE(s.screen->materialsList().empty());
}

TEST(PLCheckOnlineRoomViewController, ACameraItemOpensTheMenuAndAMaterialThePreview) {
  RoomScene s;
  s.material("a", "客厅");
  s.material("b", "客厅");
  s.material("c", "厨房");
  s.open();
  s.screen->openPositionItem("客厅", 2);  // the camera item
  s.h.advance(1);
  EXPECT_EQ(s.h.alertActions(), (Texts{"拍照", "拍视频", "从手机相册选择", "取消"}));
  s.tapMenu("取消");
  s.screen->openPositionItem("客厅", 1);
  ASSERT_TRUE(s.screen->currentPreviewMaterials);
  Texts shown;
  for (const auto& m : *s.screen->currentPreviewMaterials) shown.push_back(*m->unid);
  EXPECT_EQ(shown, (Texts{"a", "b"}));
  EXPECT_EQ(s.screen->currentPreviewIndex, 1);
  s.h.advance(1);
  s.h.tap(s.screen->galleryHeader()->backBtn());  // the gallery goes
  s.h.advance(1);
  s.screen->openPositionItem("卧室", 0);  // no materials: any tap opens the menu
  s.h.advance(1);
  EXPECT_FALSE(s.h.alertActions().empty());
}

TEST(PLCheckOnlineRoomViewController, WithNoPhotoLeftOnlyVideosOpenTheCamera) {
  RoomScene s;
  for (int i = 0; i < 30; ++i) s.material("p" + std::to_string(i), "客厅");
  s.open();
  s.screen->showCaptureMenu("厨房", false);
  s.h.advance(1);
  s.tapMenu("拍照");
  EXPECT_EQ(s.h.toast(), "当前剩余可上传图片数为0，请删除部分素材后再试");
  EXPECT_EQ(s.camera(), nullptr);
  s.screen->showCaptureMenu("厨房", false);
  s.h.advance(1);
  s.tapMenu("拍视频");
  s.h.advance(1);
  ASSERT_NE(s.camera(), nullptr);
  EXPECT_EQ(s.camera()->captureType, CaptureType::video);
}

TEST(PLCheckOnlineRoomViewController, AMetersMenuHasNoVideoAndIgnoresTheCount) {
  RoomScene s;
  for (int i = 0; i < 30; ++i) s.material("p" + std::to_string(i), "客厅");
  s.open();
  s.screen->showCaptureMenu("电表", true);
  s.h.advance(1);
  EXPECT_EQ(s.h.alertActions(), (Texts{"拍照", "从手机相册选择", "取消"}));
  s.tapMenu("拍照");
  s.h.advance(1);
  s.takePhoto();
  ASSERT_NE(s.screen->electricMaterial(), nullptr);
  EXPECT_EQ(s.screen->electricMaterial()->approvalStatus, -1);
  EXPECT_EQ(s.screen->materialsList().size(), 30u);
}

TEST(PLCheckOnlineRoomViewController, TwoPhotosAppearInTheOrderTakenAndTheCounterDropsByTwo) {
  RoomScene s;
  s.material("a", "客厅");
  s.open();
  std::vector<std::string> files;
  for (int i = 0; i < 2; ++i) {
    s.screen->openPositionItem("客厅", static_cast<std::int64_t>(s.tagsOf("客厅").size()));
    s.h.advance(1);
    s.tapMenu("拍照");
    s.h.advance(1);
    s.takePhoto();
  }
  auto list = s.screen->materials("客厅");
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0]->unid, "a");
  for (std::size_t i = 1; i < 3; ++i) {
    EXPECT_EQ(list[i]->approvalStatus, -1);
    EXPECT_EQ(list[i]->upFlag(), 2);
    EXPECT_EQ(list[i]->inspectionRoomId, 7);
    EXPECT_EQ(list[i]->roomId, 70);
    EXPECT_EQ(list[i]->materialsType, 0);
    EXPECT_FALSE(list[i]->unid);
  }
  EXPECT_NE(list[1]->localUrl, list[2]->localUrl);
  EXPECT_EQ(s.screen->picCounterLabel()->text(), "剩余可上传图片数：27张");
  EXPECT_TRUE(s.screen->isSaveNeeded);
}

TEST(PLCheckOnlineRoomViewController, AReshotStoredMaterialKeepsItsUnidAndIsSentAgain) {
  RoomScene s;
  s.material("a", "客厅", 0, 2);
  s.execute(
      "UPDATE hi_online_inspect_room_materials SET materialsUrl = 'new/onlineInspection/a.jpg'");
  s.open();
  auto stored = s.screen->materials("客厅").front();
  s.screen->openCamera(CaptureType::photo, "客厅", stored);
  s.h.advance(1);
  s.takePhoto();
  auto again = s.screen->materials("客厅");
  ASSERT_EQ(again.size(), 1u);
  EXPECT_EQ(again[0]->unid, "a");
  EXPECT_EQ(again[0]->materialsUrl, "");
  EXPECT_NE(again[0]->localUrl, "a.jpg");
  EXPECT_EQ(again[0]->approvalStatus, -1);
  EXPECT_EQ(again[0]->upFlag(), 2);
  EXPECT_EQ(s.screen->segmentedView()->dotStates()[1], false);
}

TEST(PLCheckOnlineRoomViewController, BackWithUnsavedCapturesOffersToKeepThem) {
  RoomScene s;
  s.open();
  s.screen->popWhereFrom();
  s.h.advance(1);
  EXPECT_FALSE(s.onScreen()) << "nothing to keep";

  RoomScene t;
  t.open();
  t.screen->addCapturedMaterial("F.jpg", CaptureType::photo, "客厅");
  t.screen->isSaveNeeded = true;
  t.screen->popWhereFrom();
  t.h.advance(1);
  EXPECT_EQ(t.h.alertTitle(), "继续当前操作已拍摄素材将不会保存，是否暂存？");
  EXPECT_EQ(t.h.alertActions(), (Texts{"暂存", "不保存"}));
  t.tapMenu("不保存");
  t.h.advance(1);
  EXPECT_FALSE(t.onScreen());
}

TEST(PLCheckOnlineRoomViewController, ACameraResultAfterTheScreenIsGoneIsDropped) {
  RoomScene s;
  s.open();
  s.screen->openCamera(CaptureType::photo, "客厅", nullptr);
  s.h.advance(1);
  auto* camera = s.camera();
  ASSERT_NE(camera, nullptr);
  auto block = camera->captureBlock;
  std::weak_ptr<PLCheckOnlineRoomViewController> weak = s.screen;
  camera->dismiss(false);
  s.nav->popViewController(false);
  s.h.setRoot(std::make_shared<ui::ViewController>());  // the navigation keeps the last popped
  s.h.advance(1);
  s.nav.reset();
  s.screen.reset();
  s.h.pump();
  ASSERT_TRUE(weak.expired());
  block("LATE.jpg", CaptureType::photo);  // must not reach the gone screen
  SUCCEED();
}

// ---- picking from the photo library ----

struct PickScene : RoomScene {
  PickScene() {
    os::PhotoLibrary::setAuthorizationStatus(os::PhotoAuthorization::Authorized);
    picture1 = os::PhotoLibrary::seedAsset(
        ui::Image::filled(ui::Color::redColor(), {20, 10})->jpegData(0.9));
    picture2 = os::PhotoLibrary::seedAsset(
        ui::Image::filled(ui::Color::blueColor(), {20, 10})->jpegData(0.9));
    os::MovieFile movie;
    movie.duration = 12;
    const std::string bytes = movie.data();
    video = os::PhotoLibrary::seedVideoAsset(os::Data(bytes.begin(), bytes.end()));
  }
  void stored(int photos, int videos) {
    for (int i = 0; i < photos; ++i) material("p" + std::to_string(i), "客厅");
    for (int i = 0; i < videos; ++i) material("v" + std::to_string(i), "客厅", 1);
  }
  ui::PhotoPickerViewController* pick(const std::string& tag, bool meterOnly = false) {
    screen->showCaptureMenu(tag, meterOnly);
    h.advance(1);
    tapMenu("从手机相册选择");
    h.advance(1);
    return h.visibleControllerAs<ui::PhotoPickerViewController>();
  }
  void choose(ui::PhotoPickerViewController* picker, const std::string& id) {
    h.tap(picker->cellForAsset(id));
  }
  std::string picture1, picture2, video;
};

TEST(PLCheckOnlineRoomViewController, ThePickersLimitsFollowWhatIsLeft) {
  struct Case {
    const char* name;
    int photos, videos;
    bool meter, shown, videosListed, picturesListed, single;
    std::int64_t selections;
  } cases[] = {
      {"0 videos and 5 photos left", 25, 6, false, true, false, true, false, 5},
      {"0 photos and 2 videos left", 30, 4, false, true, true, false, false, 2},
      {"nothing left", 30, 6, false, false, false, false, false, 0},
      {"a meter", 30, 6, true, true, false, true, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PickScene s;
    s.stored(c.photos, c.videos);
    s.open();
    auto* picker = s.pick(c.meter ? "电表" : "厨房", c.meter);
    if (!c.shown) {
      EXPECT_EQ(picker, nullptr);
      EXPECT_EQ(s.h.toast(), "当前剩余可上传图片与视频数为0，请删除部分素材后再试");
      continue;
    }
    ASSERT_NE(picker, nullptr);
    const auto& config = picker->configuration();
    EXPECT_EQ(config.allowPickingVideo, c.videosListed);
    EXPECT_EQ(config.allowPickingImage, c.picturesListed);
    EXPECT_EQ(config.singleSelection, c.single);
    EXPECT_EQ(config.maxSelectCount, c.selections);
    EXPECT_FALSE(config.allowTakePicture);
    EXPECT_FALSE(config.allowPickingLivePhoto);
    EXPECT_EQ(config.maxVideoDuration, 60.0);
    EXPECT_EQ(config.doneTitle, "确定");
    EXPECT_EQ(picker->cellForAsset(s.video) != nullptr, c.videosListed);
    EXPECT_EQ(picker->cellForAsset(s.picture1) != nullptr, c.picturesListed);
    EXPECT_EQ(s.screen->currentPosition, c.meter ? "电表" : "厨房");
  }
}

TEST(PLCheckOnlineRoomViewController, PickedPicturesAndVideosBecomeMaterialsOfThePosition) {
  PickScene s;
  s.open();
  auto* picker = s.pick("厨房");
  ASSERT_NE(picker, nullptr);
  s.choose(picker, s.picture1);
  s.choose(picker, s.picture2);
  s.choose(picker, s.video);
  s.h.tap(s.h.button("确定"));
  EXPECT_EQ(s.h.toast(), "素材文件处理中，请稍候");
  ASSERT_TRUE(os::MainQueue::runUntil([&] { return s.screen->materials("厨房").size() == 3; }));
  auto list = s.screen->materials("厨房");
  int photos = 0, videos = 0;
  std::vector<std::string> names;
  for (const auto& m : list) {
    const std::string name = m->localUrl.value_or("");
    names.push_back(name);
    ASSERT_EQ(name.size(), 36u) << name;
    EXPECT_EQ(name.substr(32), m->materialsType == 0 ? ".jpg" : ".mp4");
    (m->materialsType == 0 ? photos : videos) += 1;
    EXPECT_TRUE(os::fs::exists(os::fs::join(PLSingleton::shareInstance().plMaterialPath(), name)));
    EXPECT_EQ(m->approvalStatus, -1);
  }
  EXPECT_EQ(photos, 2);
  EXPECT_EQ(videos, 1);
  std::sort(names.begin(), names.end());
  EXPECT_EQ(std::unique(names.begin(), names.end()), names.end());
  EXPECT_TRUE(s.screen->isSaveNeeded);
  EXPECT_EQ(s.screen->picCounterLabel()->text(), "剩余可上传图片数：28张");
  s.h.advance(1);
  EXPECT_EQ(s.h.visibleController(), s.screen.get()) << "the picker has gone";
}

TEST(PLCheckOnlineRoomViewController, AnEmptyPickOnlyShowsTheProcessingToast) {
  PickScene s;
  s.open();
  auto* picker = s.pick("厨房");
  ASSERT_NE(picker, nullptr);
  s.h.tap(s.h.button("确定"));
  EXPECT_EQ(s.h.toast(), "素材文件处理中，请稍候");
  s.h.advance(1);
  EXPECT_TRUE(s.screen->materialsList().empty());
  EXPECT_FALSE(s.screen->isSaveNeeded);
}

TEST(PLCheckOnlineRoomViewController, TooManySelectionsAreRefusedWithAToast) {
  PickScene s;
  s.stored(29, 6);
  s.open();
  auto* picker = s.pick("厨房");
  ASSERT_NE(picker, nullptr);
  s.choose(picker, s.picture1);
  s.choose(picker, s.picture2);
  EXPECT_EQ(s.h.toast(), "当前剩余可上传图片与视频数为0，请删除部分素材后再试");
  EXPECT_EQ(picker->selectedAssets().size(), 1u);
}

TEST(PLCheckOnlineRoomViewController, DeniedLibraryAccessLeadsToTheSettingsOrClosesThePicker) {
  for (const char* action : {"前往", "取消"}) {
    SCOPED_TRACE(action);
    PickScene s;
    os::PhotoLibrary::setAuthorizationStatus(os::PhotoAuthorization::Denied);
    s.open();
    s.pick("厨房");
    ASSERT_EQ(s.h.alertTitle(), "未授权访问您的相册");
    EXPECT_EQ(s.h.alertMessage(), "在“设置-隐私-相册”中开启即可查看");
    s.h.tapAlert(action);
    s.h.advance(1);
    if (std::string(action) == "前往") {
      EXPECT_EQ(s.h.openedURLs(), std::vector<std::string>{"app-settings:"});
    } else {
      EXPECT_EQ(s.h.visibleControllerAs<ui::PhotoPickerViewController>(), nullptr);
      EXPECT_TRUE(s.h.openedURLs().empty());
    }
  }
}

}  // namespace
