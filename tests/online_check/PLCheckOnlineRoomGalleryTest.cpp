// The room check's material gallery and meters as a person uses them: opening a position's
// materials or a meter's photo full screen, paging, deleting, retaking, closing with a swipe,
// what each page shows, the meter readings on opening and the check of the meters before a save.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "online_check/PLCheckOnlineRoomViewController.h"
#include "online_check/PLImageView.h"
#include "online_check/PLMaterialFileURL.h"
#include "platform/device/MovieFile.h"
#include "platform/device/RemoteImageLoader.h"
#include "platform/os/FileSystem.h"
#include "platform/os/MainQueue.h"
#include "tests/online_check/RoomCheckScene.h"
#include "ui/widgets/PLTipsLabelPopView.h"

namespace {

using Texts = std::vector<std::string>;

// Inherits the base constructors, so a test can pass a record type. Rows are inserted before
// open() is called, so the screen starts with them.
struct GalleryScene : RoomCheckScene {
  using RoomCheckScene::RoomCheckScene;
  // A stored material with its own file and key columns.
  void stored(const std::string& unid, const std::string& tag, int type,
              const std::string& localUrl, const std::string& key, const std::string& remark = "") {
    // The row belongs to room 7 and starts with status 0 and flag 4, the state of a material with
    // nothing to send. Tests that change a material look for a move away from these values.
    execute(os::format(
        "INSERT INTO hi_online_inspect_room_materials (unid, inspectionRoomId, classTag,"
        " materialsType, approvalStatus, upflag, isDeleted, localUrl, materialsUrl, remark)"
        " VALUES ('%s', 7, '%s', %d, 0, 4, 0, '%s', '%s', '%s')",
        unid.c_str(), tag.c_str(), type, localUrl.c_str(), key.c_str(), remark.c_str()));
  }
  // Null whenever another controller is on top, which is how the tests check that the gallery has
  // closed.
  ui::GalleryViewController* gallery() {
    return h.visibleControllerAs<ui::GalleryViewController>();
  }
  std::string headerText() { return screen->galleryHeader()->countLabel()->text(); }
  // Dragging 200 points to the left on a 375 point wide page goes on to the next item.
  void swipeLeft() { h.dragScrollView(gallery()->pagesView(), {-200, 0}); }
  // Deletes the shown item through the header and the confirmation.
  void deleteShown(bool confirm = true) {
    // The two pauses let the confirmation appear before it is searched for and let it, and on a
    // confirmed delete the gallery, go away before the caller looks. A failed ASSERT here returns
    // from this helper only; the calling test continues.
    h.tap(screen->galleryHeader()->deleteBtn());
    h.advance(1);
    auto* pop = h.find<PLTipsLabelPopView>();
    ASSERT_NE(pop, nullptr);
    EXPECT_EQ(pop->content(), "确定删除此素材吗？");
    EXPECT_EQ(pop->frame().size, (ui::Size{272, 140}));
    h.tap(confirm ? &pop->confirmBtn() : &pop->cancelBtn());
    h.advance(1);
  }
  std::string materialPath(const std::string& name) {
    return os::fs::join(PLSingleton::shareInstance().plMaterialPath(), name);
  }
};

TEST(PLCheckOnlineRoomGallery, TheHeaderCountsFromTheOpenedItemToTheLast) {
  GalleryScene s;
  // Eight materials under one position, so the indexes run from 0 to 7 while the header counts
  // from 1 to 8.
  for (int i = 0; i < 8; ++i) s.material("m" + std::to_string(i), "客厅");
  s.open();
  s.screen->openPositionItem("客厅", 2);
  s.h.advance(1);
  ASSERT_NE(s.gallery(), nullptr);
  EXPECT_EQ(s.headerText(), "3/8");
  EXPECT_EQ(s.screen->currentPreviewIndex, 2);
  EXPECT_TRUE(s.h.isVisible(s.screen->galleryHeader()->countLabel().get()));
  // Five swipes lead from index 2 to index 7. The header and currentPreviewIndex both have to
  // follow the paging, not just the item that was opened.
  for (int i = 0; i < 5; ++i) s.swipeLeft();
  EXPECT_EQ(s.headerText(), "8/8");
  EXPECT_EQ(s.screen->currentPreviewIndex, 7);
  // The settings: no close, delete or thumbnails buttons of the viewer; header 42 from the top,
  // "重新拍摄" 35 from the bottom, both centred.
  const auto& config = s.gallery()->configuration();
  // The viewer's own buttons are off because the screen's header brings its own back and delete
  // buttons, which the tests tap.
  EXPECT_FALSE(config.closeButton);
  EXPECT_FALSE(config.deleteButton);
  EXPECT_FALSE(config.thumbnailsButton);
  EXPECT_TRUE(config.statusBarHidden);
  EXPECT_TRUE(config.videoAutoPlay);
  EXPECT_EQ(config.videoControlsColor, PLColorFromHex(std::string("#00BA91")));
  EXPECT_EQ(s.screen->galleryHeader()->frame(), ui::Rect(0, 42, 375, 30));
  auto* retake = s.h.button("重新拍摄");
  ASSERT_NE(retake, nullptr);
  // The lower edge lies at 812 - 35 = 777 and the middle at 187.5 on the 375 by 812 screen.
  EXPECT_DOUBLE_EQ(retake->frame().maxY(), 812 - 35);
  EXPECT_DOUBLE_EQ(retake->frame().midX(), 375 / 2.0);
  s.h.tap(s.screen->galleryHeader()->backBtn());
  s.h.advance(1);
  EXPECT_EQ(s.gallery(), nullptr);
}

TEST(PLCheckOnlineRoomGallery, AConfirmedDeleteDropsEveryMaterialWithTheKeyOnce) {
  GalleryScene s;
  // Materials a and c share the file A.jpg and have no key, while b and d each have a file or key
  // of their own. Deleting a must therefore take c along and leave b and d.
  s.stored("a", "客厅", 0, "A.jpg", "");
  s.stored("b", "客厅", 0, "B.jpg", "");
  s.stored("c", "厨房", 0, "A.jpg", "");  // the same file under another position
  s.stored("d", "厨房", 1, "", "new/onlineInspection/D.mp4");
  s.open();
  s.screen->openPositionItem("客厅", 0);
  s.h.advance(1);
  // Cancelling has to leave the gallery open on the same item, because the second deleteShown()
  // starts from that header again.
  s.deleteShown(false);
  EXPECT_EQ(s.screen->materialsList().size(), 4u) << "cancelling changes nothing";
  EXPECT_NE(s.gallery(), nullptr);
  EXPECT_FALSE(s.screen->isSaveNeeded);
  s.deleteShown();
  EXPECT_EQ(s.gallery(), nullptr) << "the gallery closes";
  Texts left;
  for (const auto& m : s.screen->materialsList()) left.push_back(*m->unid);
  EXPECT_EQ(left, (Texts{"b", "d"}));
  // Two materials left the list, but only the one that was open is recorded as deleted.
  ASSERT_EQ(s.screen->deletedMaterials().size(), 1u);
  EXPECT_EQ(s.screen->deletedMaterials()[0]->unid, "a");
  // Of the 30 photos allowed only b is left, so 29 remain; d is a video and does not count here.
  EXPECT_EQ(s.screen->picCounterLabel()->text(), "剩余可上传图片数：29张");
  EXPECT_TRUE(s.screen->isSaveNeeded);
}

TEST(PLCheckOnlineRoomGallery, AMeterWithItsPhotoOpensAOnePageGalleryAndADeleteKeepsTheReading) {
  GalleryScene s;
  // The remark column holds a meter's reading, and the field on the screen is filled from it.
  s.stored("e", "电表", 0, "", "new/onlineInspection/E.jpg", "1234.5");
  s.material("a", "客厅");
  s.open();
  EXPECT_EQ(s.screen->electricField()->text(), "1234.5") << "the stored reading shows";
  s.h.tap(s.screen->electricImageView());
  s.h.advance(1);
  ASSERT_NE(s.gallery(), nullptr);
  // The room has another material, yet a meter's gallery holds just the meter's own photo.
  EXPECT_EQ(s.gallery()->itemCount(), 1);
  EXPECT_EQ(s.headerText(), "1/1");
  s.deleteShown();
  // The delete clears the material and the image view's model but not the text field, which leaves
  // a reading without a photo.
  EXPECT_EQ(s.screen->electricMaterial(), nullptr);
  EXPECT_FALSE(s.screen->electricImageView()->model());
  EXPECT_EQ(s.screen->electricField()->text(), "1234.5");
  EXPECT_EQ(s.screen->materialsList().size(), 1u) << "the other materials stay";
  // That half-filled meter is what now stops the save: the message asks for the electricity
  // meter's photo.
  s.h.tap(s.h.button("暂存"));
  EXPECT_EQ(s.h.toast(), "请补全电表素材");
}

TEST(PLCheckOnlineRoomGallery, AMeterWithoutPhotoOpensTheMeterMenu) {
  GalleryScene s;
  s.open();
  // With no photo to show, the same tap that would open the gallery offers the ways to add one
  // instead.
  s.h.tap(s.screen->gasImageView());
  s.h.advance(1);
  EXPECT_EQ(s.gallery(), nullptr);
  EXPECT_EQ(s.h.alertActions(), (Texts{"拍照", "从手机相册选择", "取消"}));
}

TEST(PLCheckOnlineRoomGallery, RetakingOpensTheCameraOfTheMaterialsKind) {
  struct Case {
    int type;
    CaptureType expected;
  } cases[] = {{1, CaptureType::video}, {0, CaptureType::photo}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    GalleryScene s;
    // The key has no file extension, so the kind of camera can only come from the type column.
    s.stored("v", "卧室", c.type, "", "new/onlineInspection/V");
    s.open();
    s.screen->openPositionItem("卧室", 0);
    s.h.advance(1);
    s.h.tap(s.h.button("重新拍摄"));
    s.h.advance(1);
    // The gallery must have closed by the time the camera is up; camera() then finds the visible
    // capture screen.
    EXPECT_EQ(s.gallery(), nullptr);
    ASSERT_NE(s.camera(), nullptr);
    EXPECT_EQ(s.camera()->captureType, c.expected);
    // Only the photo case goes on to take a picture. For a video the test ends with the camera's
    // capture type.
    if (c.type == 0) {
      s.takePhoto();
      auto list = s.screen->materials("卧室");
      ASSERT_EQ(list.size(), 1u);
      EXPECT_EQ(list[0]->unid, "v") << "the same material, a new file";
      // Clearing the key and setting status -1 turn the stored material into one whose file has
      // still to be sent, as the next upload would otherwise keep the old file.
      EXPECT_EQ(list[0]->materialsUrl, "");
      EXPECT_EQ(list[0]->approvalStatus, -1);
      EXPECT_TRUE(s.screen->isSaveNeeded);
    }
  }
}

TEST(PLCheckOnlineRoomGallery, RetakingAMetersPhotoReplacesItsFile) {
  GalleryScene s;
  // The row starts without a local file, so any local name found after the retake must come from
  // the new photo.
  s.stored("w", "水表", 0, "", "new/onlineInspection/W.jpg", "88");
  s.open();
  s.h.tap(s.screen->waterImageView());
  s.h.advance(1);
  s.h.tap(s.h.button("重新拍摄"));
  s.h.advance(1);
  s.takePhoto();
  ASSERT_NE(s.screen->waterMaterial(), nullptr);
  EXPECT_EQ(s.screen->waterMaterial()->unid, "w");
  // value_or makes an unset name count as an empty one, so both fail the check.
  EXPECT_NE(s.screen->waterMaterial()->localUrl.value_or(""), "");
  EXPECT_EQ(s.screen->waterMaterial()->materialsUrl, "");
  EXPECT_EQ(s.screen->waterMaterial()->approvalStatus, -1);
  // The flag goes from 4 to 2, which marks the row for the next upload, while the unid stays so
  // that the same record is updated.
  EXPECT_EQ(s.screen->waterMaterial()->upFlag(), 2);
}

TEST(PLCheckOnlineRoomGallery, ANewPhotoOfAMeterWithAMaterialIsSentAgain) {
  GalleryScene s;
  s.stored("e", "电表", 0, "", "new/onlineInspection/E.jpg", "5");
  s.open();
  // Takes the way through the capture menu instead of the gallery's retake button. The true says
  // that the tag is a meter; the calls for ordinary positions pass false.
  s.screen->showCaptureMenu("电表", true);
  s.h.advance(1);
  s.tapMenu("拍照");
  s.h.advance(1);
  s.takePhoto();
  ASSERT_NE(s.screen->electricMaterial(), nullptr);
  // The existing material is reused with its unid. It ends in the same state as after a retake: no
  // key, status -1, flag 2.
  EXPECT_EQ(s.screen->electricMaterial()->unid, "e");
  EXPECT_EQ(s.screen->electricMaterial()->materialsUrl, "");
  EXPECT_EQ(s.screen->electricMaterial()->approvalStatus, -1) << "its file goes out again";
  EXPECT_EQ(s.screen->electricMaterial()->upFlag(), 2);
  // The image view keeps a model of its own, so it has to be brought to the new file along with
  // the material.
  ASSERT_TRUE(s.screen->electricImageView()->model());
  EXPECT_EQ(s.screen->electricImageView()->model()->localUrl,
            s.screen->electricMaterial()->localUrl);
}

TEST(PLCheckOnlineRoomGallery, AVerticalSwipeClosesAndClearsThePreviewASidewaysOneDoesNot) {
  GalleryScene s;
  s.material("a", "客厅");
  s.material("b", "客厅");
  s.open();
  s.screen->openPositionItem("客厅", 0);
  s.h.advance(1);
  // A drag to the right on the first page has no page to go to. It must not be taken for the
  // closing swipe.
  s.h.dragScrollView(s.gallery()->pagesView(), {200, 0});  // before the first page
  EXPECT_NE(s.gallery(), nullptr);
  EXPECT_TRUE(s.screen->currentPreviewMaterials);
  // The finger moves 220 points down and only 5 to the side, so the swipe counts as vertical.
  s.h.drag({180, 300}, {185, 520}, 0.2);
  s.h.advance(1);
  EXPECT_EQ(s.gallery(), nullptr);
  // Closing by swipe must clear the same preview state the screen set on opening, and drop its
  // reference to the gallery.
  EXPECT_FALSE(s.screen->currentPreviewMaterials);
  EXPECT_EQ(s.screen->galleryViewController, nullptr);
}

TEST(PLCheckOnlineRoomGallery, EachPageShowsWhatTheMaterialHas) {
  auto placeholder = [](const ui::ImagePtr& image) { return image && image->name() == "占位图"; };
  // The one picture put into the loader's cache. A page that shows it got it from there and not
  // from a file.
  const auto cached = ui::Image::filled(ui::Color::blueColor(), {16, 9}, 1);
  struct Case {
    const char* name;
    int type;
    std::string local, key;
    // What exists before the gallery opens: the file on disk, a cached picture under the file's
    // address, a cached picture under the key, and a signed link for the key. When both of the
    // last two are set, the picture is cached under the link.
    bool writeFile, cacheFile, cacheKey, signedLink;
    // What the page shows.
    bool video, waiting, showsCached, showsPlaceholder;
    std::string url;  // "<file>" stands for the file's address
  } cases[] = {
      {"local video", 1, "L.mp4", "new/onlineInspection/L.mp4", true, false, false, false, true,
       false, false, false, "<file>"},
      {"stored video with a signed link", 1, "", "new/onlineInspection/S.mp4", false, false, true,
       true, true, false, true, false, "https://bucket.example/S.mp4?Signature=x"},
      {"video with neither", 1, "G.mp4", "new/onlineInspection/G.mp4", false, false, false, false,
       true, false, false, true, "<file>"},
      {"local picture", 0, "P.jpg", "", true, true, false, false, false, false, true, false, ""},
      {"local picture not cached", 0, "Q.jpg", "", true, false, false, false, false, false, false,
       true, ""},
      {"stored picture", 0, "gone.jpg", "new/onlineInspection/K.jpg", false, false, true, false,
       false, false, true, false, ""},
      {"stored picture not cached", 0, "", "new/onlineInspection/N.jpg", false, false, false, false,
       false, false, false, true, ""},
      {"picture with neither", 0, "", "", false, false, false, false, false, true, false, false,
       ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    GalleryScene s;
    // For a video that has neither a file on disk nor a signed link, this address is still the one
    // the page is expected to be given, with the placeholder as its picture.
    const std::string path = s.materialPath(c.local);
    if (c.writeFile) {
      os::fs::createDirectories(os::fs::parent(path));
      if (c.type == 1) {
        // A movie of three seconds with one red frame at its start, enough for the page to take a
        // picture from the file.
        os::MovieFile movie;
        movie.duration = 3;
        movie.frames.push_back(
            {0, ui::Image::filled(ui::Color::redColor(), {8, 8}, 1)->jpegData(0.9)});
        ASSERT_TRUE(movie.writeToFile(path));
      } else {
        // These bytes are no image, so a picture can reach the page only through the cache.
        // Without a cached one the page has to fall back to the placeholder.
        os::fs::writeFileAtomically(path, "picture");
      }
    }
    auto& images = os::RemoteImageLoader::shared();
    if (c.cacheFile) images.storeImage(cached, "file://" + path);
    if (c.signedLink) {
      // The link is filed under the material's key, and the picture under the link itself, since
      // the page looks up the link first and then the picture for it.
      PLOSSVideoURLCache().setObject(c.url, c.key);
      images.storeImage(cached, c.url);
    } else if (c.cacheKey) {
      images.storeImage(cached, c.key);
    }
    s.stored("x", "客厅", c.type, c.local, c.key);
    s.open();
    s.screen->openPositionItem("客厅", 0);
    s.h.advance(1);
    auto* g = s.gallery();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->isVideoPage(0), c.video);
    if (c.video) {
      EXPECT_EQ(g->videoURL(0), c.url == "<file>" ? "file://" + path : c.url);
      EXPECT_TRUE(g->isPlaying(0)) << "videos play at once";
    }
    // Pictures arrive through the main queue, so it has to run before the page is judged. The one
    // case that is expected to keep waiting is left out, as the wait could not succeed.
    if (!c.waiting) ASSERT_TRUE(os::MainQueue::runUntil([&] { return !g->isWaitingForImage(0); }));
    EXPECT_EQ(g->isWaitingForImage(0), c.waiting);
    if (c.showsCached) EXPECT_EQ(g->pageImage(0), cached);
    if (c.showsPlaceholder) EXPECT_TRUE(placeholder(g->pageImage(0)));
    if (std::string(c.name) == "local video") {
      ASSERT_NE(g->pageImage(0), nullptr);
      EXPECT_FALSE(placeholder(g->pageImage(0))) << "the movie's own frame";
    }
    // Both caches are shared by the whole process, so each case empties them to keep its links and
    // pictures from reaching the next one.
    images.clearMemory();
    PLOSSVideoURLCache().removeAllObjects();
  }
}

// ---- the meter check before a save ----

TEST(PLCheckOnlineRoomMeters, EveryMeterNeedsBothItsPhotoAndItsReadingOrNeither) {
  // A meter with only a photo or only a reading stops the save, and the message names the missing
  // half: 素材 for the photo, 读数 for the reading. With faults at two meters, electricity is reported
  // before gas.
  struct Case {
    const char* name;
    std::int64_t recordType;
    Texts photos;                                                  // meters with a stored photo
    std::vector<std::pair<InstrumentPostion, std::string>> typed;  // readings typed
    const char* toast;
  } cases[] = {
      {"an electricity reading without photo",
       3,
       {},
       {{InstrumentPostion::electric, "12"}},
       "请补全电表素材"},
      {"a water photo without reading", 3, {"水表"}, {}, "请补全水表读数"},
      {"gas reading and electricity photo: electricity first",
       3,
       {"电表"},
       {{InstrumentPostion::gas, "3"}},
       "请补全电表读数"},
      {"a meter with neither passes",
       3,
       {"水表"},
       {{InstrumentPostion::water, "7"}},
       "暂存成功，请稍后上传"},
      {"the collapsed meter area still checks", 1, {"气表"}, {}, "请补全气表读数"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    GalleryScene s(c.recordType);
    s.rooms({{7, nullptr, "1", "101", "0"}});
    // An ordinary material is needed too: a room with nothing but meter photos is stopped earlier,
    // with the message to take materials first.
    s.material("a", "客厅");
    for (const auto& tag : c.photos)
      s.stored("meter" + tag, tag, 0, "", "new/onlineInspection/" + tag);
    s.open();
    for (const auto& [meter, text] : c.typed) {
      auto field = s.screen->meterField(meter);
      // With record type 3 the reading goes in through the keyboard. Otherwise the meter area is
      // collapsed, so the text is set on the field directly.
      if (c.recordType == 3) {
        s.h.type(field.get(), text);
      } else {
        field->setText(text);
      }
    }
    s.h.tap(s.h.button("暂存"));
    EXPECT_EQ(s.h.toast(), c.toast);
  }
}

TEST(PLCheckOnlineRoomMeters, AStoredReadingIsWrittenBackUnchanged) {
  GalleryScene s;
  s.rooms({{7, nullptr, "1", "101", "0"}});
  s.material("a", "客厅");
  // The leading zeros show that a reading is kept as text all the way; taken as a number it would
  // come back as 42.
  s.stored("g", "气表", 0, "", "new/onlineInspection/G.jpg", "0042");
  s.open();
  EXPECT_EQ(s.screen->gasField()->text(), "0042");
  s.h.tap(s.h.button("暂存"));
  EXPECT_EQ(s.h.toast(), "暂存成功，请稍后上传");
  // Reads the row through a connection of its own, so it sees what the save stored and not what
  // the screen holds.
  PLDatabase db(s.path);
  ASSERT_TRUE(db.open());
  auto rows =
      db.queryRows("SELECT remark, upflag FROM hi_online_inspect_room_materials WHERE unid = 'g'");
  ASSERT_TRUE(rows && rows->size() == 1);
  EXPECT_EQ(os::stringValue((*rows)[0]["remark"]), "0042");
  EXPECT_EQ(os::integerValue((*rows)[0]["upflag"]), 4) << "an unchanged reading is not resent";
}

}  // namespace
