// The reception screen as a person uses it: the recorded reception read-only with its signature
// (stored, refused or not downloadable), a signature drawn while the stored one still loads, the
// two prompts, what recording stores and queues, the upload offer by network, and a failed write.
#include "inspection/house/PLReceptionHouseViewController.h"

#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "foundation/session/PLSingleton.h"
#include "foundation/text/PLStringDate.h"
#include "inspection/house/PLCheckHouseHomeViewController.h"
#include "platform/os/Clock.h"
#include "platform/os/FileSystem.h"
#include "platform/ui/Storyboard.h"
#include "platform/ui/TextLayout.h"
#include "tests/inspection/house/RecordScene.h"
#include "tests/support/foundation/StorageCredential.h"
#include "tests/support/platform/FakeObjectStorage.h"
#include "tests/support/platform/TestImages.h"

namespace {

// This request comes before a download from object storage. Tests count it to see whether a
// download was started, and hold back its answer to delay one.
constexpr const char* kReceptionTestToken = "uaa/app/base/auth/getOssAccessToken";

// Starts with record 31 not yet received: status 1, no time and no signature. Tests change that
// row before opening the room, and 31 is the number that appears in the notices "doing:31" and
// "finish:31".
struct ReceptionScene : RecordScene {
  ReceptionScene() {
    execute(
        "INSERT INTO hi_reception_record (id, batch_id, room_id, inspection_room_id, status,"
        " reception_time, signed_file_url, is_deleted) VALUES (31, 1, 2002, 2, 1, 0, '', 0)");
  }
  // The room detail of a site-opening batch, its room number confirmed.
  void openToReceive() {
    // Opened this way, the room first asks for its number to be confirmed, and the record button
    // is used only after 确定. The tests that just read a record call openRoom(1, 0) and skip the
    // prompt.
    openRoom(1, 1);
    h.advance(1);
    h.tap(h.button("确定"));
    h.advance(1);
  }
  // The reference is to a screen owned by the navigation stack, so use it only while the screen is
  // still there.
  PLReceptionHouseViewController& tapRecordButton() {
    h.tap(detail->lookRecordBtn());
    h.advance(1);
    auto* screen = top<PLReceptionHouseViewController>();
    EXPECT_NE(screen, nullptr);
    return *screen;
  }
  // The title depends on the prompt: 继续提交 when the signature is missing, 确定 when there is one. The
  // bottom button exists only for a reception not yet recorded.
  void submitAndConfirm(const char* button) {
    h.tap(top<PLReceptionHouseViewController>()->bottomBtnIfMade());
    h.advance(1);
    h.tap(h.button(button));
    h.advance(1);
  }
};

TEST(PLReceptionHouseViewController, ARecordedReceptionIsShownReadOnly) {
  struct Case {
    const char* key;
    bool stored;  // the file is under the user's Files folder
    const char* image;
  };
  // Three ways a signature can end: the file is on disk, the file is missing and gives the
  // placeholder, or the key leads out of the user's folder and gives the placeholder without a
  // request.
  for (const auto& c : std::vector<Case>{{"new/houseInspection/sign/a.png", true, ""},
                                         {"new/houseInspection/sign/b.png", false, "占位图"},
                                         {"../../outside.png", false, "占位图"}}) {
    ReceptionScene s;
    s.execute(std::string("UPDATE hi_reception_record SET status = 2,"
                          " reception_time = 1700000000000, signed_file_url = '") +
              c.key + "'");
    ui::ImagePtr picture;
    if (c.stored) {
      // The key is a path relative to the user's Files folder; joining the two the same way lets
      // the screen find the file without a download.
      const auto file = os::fs::join(PLCurrentUserFilesPath(), c.key);
      os::fs::createDirectories(os::fs::parent(file));
      picture = testPicture(40, 20, false);
      const os::Data png = picture->pngData();
      ASSERT_TRUE(os::fs::writeFileAtomically(
          file, std::string_view(reinterpret_cast<const char*>(png.data()), png.size())));
    }
    s.openRoom(1, 0);
    EXPECT_EQ(s.detail->lookRecordBtn()->currentTitle(), "查看接待记录");
    auto& screen = s.tapRecordButton();
    // The picture arrives asynchronously. The result of the wait is not checked here, since the
    // assertion on the image below fails with the key if ten seconds were not enough.
    os::MainQueue::runUntil([&] { return screen.contentCell()->signImgView().image() != nullptr; },
                            10);
    auto& cell = *screen.contentCell();
    ASSERT_NE(cell.signImgView().image(), nullptr) << c.key;
    if (c.stored) {
      // The picture read from disk is a new object, so its width is compared and not its pointer.
      EXPECT_EQ(cell.signImgView().image()->size().width, picture->size().width);
    } else {
      EXPECT_EQ(cell.signImgView().image()->name(), c.image) << c.key;
    }
    // rfind with position 0 can match only at the start, so this picks the keys that begin with
    // "..".
    if (std::string(c.key).rfind("..", 0) == 0)
      EXPECT_TRUE(s.h.backend.requests(kReceptionTestToken).empty())
          << "a refused key is never asked";
    EXPECT_EQ(screen.bottomBtnIfMade(), nullptr);
    EXPECT_FALSE(cell.signBtn().isUserInteractionEnabled());
    EXPECT_TRUE(cell.arrowImgView().isHidden());
    // The record stores milliseconds and the formatter takes seconds: 1700000000000 in the row
    // must show as the day of 1700000000.
    EXPECT_EQ(cell.timeLabel().text(), PLString::formatSeconds(1700000000, "yyyy-MM-dd"));
    EXPECT_EQ(cell.nameLabel().text(), "张三");
    EXPECT_EQ(cell.phoneLabel().text(), "无");
  }
}

TEST(PLReceptionHouseViewController,
     AReceptionWithoutTimeShowsTodayAndAMissingCustomerHidesItsRows) {
  ReceptionScene s;
  s.execute("UPDATE hi_inspection_room SET customer_name = ''");
  s.openRoom(1, 0);
  auto& cell = *s.tapRecordButton().contentCell();
  // reception_time is 0 here and counts as no time, so 1970 must not appear. The expected day is
  // taken from os::Clock.
  EXPECT_EQ(cell.timeLabel().text(), PLString::formatSeconds(os::Clock::now(), "yyyy-MM-dd"));
  for (auto* v : {&cell.nameLabel(), &cell.titleNameLb(), &cell.titlePhoneLb(), &cell.phoneLabel()})
    EXPECT_TRUE(v->isHidden());
  // With the customer's row hidden, the time row moves up into its place and leaves no gap.
  EXPECT_EQ(cell.titleTimeLb().frame().minY(), cell.titleNameLb().frame().minY());
}

TEST(PLReceptionHouseViewController, WithoutSignatureItAsksAndContinuingKeepsTheKey) {
  ReceptionScene s;
  // On 3G no upload is offered after recording, so the screen closes by itself and the test meets
  // only the signature prompt.
  s.network("3G");
  s.execute("UPDATE hi_reception_record SET signed_file_url = 'old/key.png'");
  s.openToReceive();
  s.tapRecordButton();
  s.h.tap(s.top<PLReceptionHouseViewController>()->bottomBtnIfMade());
  s.h.advance(1);
  EXPECT_TRUE(s.shows("签名未填，是否继续提交？"));
  s.h.tap(s.h.button("回去填写"));
  s.h.advance(1);
  // Going back to sign writes nothing: the record keeps status 1.
  EXPECT_EQ(s.value("SELECT status FROM hi_reception_record"), "1");
  s.submitAndConfirm("继续提交");
  // The status becomes 2, but submitting without a drawing must leave the stored key alone;
  // writing an empty one would lose the link to the earlier signature.
  EXPECT_EQ(s.value("SELECT status || '|' || signed_file_url FROM hi_reception_record"),
            "2|old/key.png");
  // On 3G straight back to the room detail, which now offers the record.
  EXPECT_EQ(s.nav->topViewController(), s.detail.get());
  EXPECT_EQ(s.detail->lookRecordBtn()->currentTitle(), "查看接待记录");
  EXPECT_EQ(s.posted, std::vector<std::string>{RecordScene::kRoomState});
  // The notices go out after the screen has closed, so wait for a request that holds both. If none
  // comes, the comparison below shows what was sent.
  os::MainQueue::runUntil([&] { return s.lastNotices(RecordScene::kReceptionNotices).size() == 2; },
                          10);
  EXPECT_EQ(s.lastNotices(RecordScene::kReceptionNotices),
            (std::vector<std::string>{"doing:31", "finish:31"}));

  // The record opens read-only and tells nobody.
  auto& again = s.tapRecordButton();
  EXPECT_EQ(again.type, 0);
  EXPECT_EQ(again.delegate.lock(), nullptr);
  EXPECT_EQ(again.bottomBtnIfMade(), nullptr);
}

TEST(PLReceptionHouseViewController, ASignatureIsStoredUnderANewKeyThenTheUploadIsOffered) {
  ReceptionScene s;
  s.network("wifi");
  s.openToReceive();
  auto& screen = s.tapRecordButton();
  s.h.tap(&screen.contentCell()->signBtn());
  s.sign();
  ASSERT_NE(screen.contentCell()->signImgView().image(), nullptr);
  s.h.tap(screen.bottomBtnIfMade());
  s.h.advance(1);
  EXPECT_TRUE(s.shows("是否提交接待信息？"));
  s.h.tap(s.h.button("确定"));
  s.h.advance(1);
  const std::string key = s.value("SELECT signed_file_url FROM hi_reception_record");
  // A new key is the fixed folder, 32 uppercase hexadecimal digits and .png.
  EXPECT_TRUE(std::regex_match(key, std::regex("new/houseInspection/sign/[0-9A-F]{32}\\.png")))
      << key;
  // The database holds only the key; the picture has to lie at that path under the Files folder,
  // where the read-only screen looks for it.
  EXPECT_TRUE(os::fs::exists(os::fs::join(PLCurrentUserFilesPath(), key)));
  EXPECT_TRUE(s.shows("当前网络条件好，是否立即上传数据？"));
  // The screen stays until the offer is answered. Declining it still leads back to the room
  // detail, with the reception already recorded.
  EXPECT_EQ(s.top<PLReceptionHouseViewController>(), &screen);
  s.h.tap(s.h.button("取消"));
  s.h.advance(1);
  EXPECT_EQ(s.nav->topViewController(), s.detail.get());
}

// The stored signature loads from object storage; the customer signs before it arrives. Whether
// the late load fails (the placeholder) or brings the old signature, the drawing stays and is
// what the submit stores.
TEST(PLReceptionHouseViewController, ASignatureDrawnBeforeTheStoredOneArrivesWins) {
  for (const bool downloads : {false, true}) {
    SCOPED_TRACE(downloads ? "the old signature arrives" : "the load fails");
    // Declared before the scene so that it is destroyed after it: requests the scene still makes
    // while ending find the storage alive.
    FakeObjectStorage storage;
    ReceptionScene s;
    s.network("3G");
    s.execute("UPDATE hi_reception_record SET signed_file_url = 'old/sign.png'");
    grantObjectStorage(s.h.backend, storage);
    const auto old = testPicture(40, 20, false);
    const os::Data png = old->pngData();
    // The length is passed on the next line because PNG data contains zero bytes, at which a plain
    // C string would end.
    storage.putObject("old/sign.png",
                      std::string(reinterpret_cast<const char*>(png.data()), png.size()));
    FakeBackend::Reply answer;
    answer.body = downloads ? objectStorageGrant(storage).dump()
                            : std::string(R"({"success":0,"error":"稍后再试"})");
    // Holding the token answer keeps the download from starting, which gives the test time to sign
    // while the load is still open.
    const auto held = s.h.backend.holdOnce(kReceptionTestToken, answer);
    s.openToReceive();
    auto& screen = s.tapRecordButton();
    // Signing starts only once the request has arrived. Otherwise the order of load and drawing
    // would be left to chance.
    ASSERT_TRUE(os::MainQueue::runUntil(
        [&] { return s.h.backend.requests(kReceptionTestToken).size() == 1; }, 10));

    s.h.tap(&screen.contentCell()->signBtn());
    s.sign();
    const ui::ImagePtr drawn = screen.contentCell()->signImgView().image();
    ASSERT_NE(drawn, nullptr);
    // The two pictures must differ in width, or the size check on the stored file could not tell
    // the drawing from the old signature.
    ASSERT_NE(drawn->pixelWidth(), old->pixelWidth());
    s.h.backend.release(held);
    ASSERT_TRUE(waitUntilQuiet(s.h.backend));
    s.h.advance(1);
    // One GET proves that the old signature was really fetched, none that the load stopped at the
    // token. Without this count the test could pass although nothing had arrived late.
    EXPECT_EQ(storage.requests("GET").size(), downloads ? 1u : 0u);
    // Compares pointers: the very image drawn must still be shown, not one that looks like it.
    EXPECT_EQ(screen.contentCell()->signImgView().image(), drawn);

    s.h.tap(screen.bottomBtnIfMade());
    s.h.advance(1);
    EXPECT_TRUE(s.shows("是否提交接待信息？"));
    s.h.tap(s.h.button("确定"));
    s.h.advance(1);
    const std::string key = s.value("SELECT signed_file_url FROM hi_reception_record");
    EXPECT_TRUE(std::regex_match(key, std::regex("new/houseInspection/sign/[0-9A-F]{32}\\.png")))
        << key;
    const auto stored = ui::Image::fromFile(os::fs::join(PLCurrentUserFilesPath(), key));
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->pixelWidth(), drawn->pixelWidth());
    EXPECT_EQ(stored->pixelHeight(), drawn->pixelHeight());
    // The online notices of the recording are answered before the scene ends.
    EXPECT_TRUE(waitUntilQuiet(s.h.backend));
  }
}

TEST(PLReceptionHouseViewController, UploadingAtOnceGoesThroughTheBatchList) {
  ReceptionScene s;
  s.network("4G");
  // The server refuses the notices, so they wait for the batch list to send them again.
  s.h.backend.reply(RecordScene::kReceptionNotices, R"({"success":0,"error":"稍后再试"})");
  auto list = std::dynamic_pointer_cast<PLCheckHouseHomeViewController>(
      ui::Storyboard::storyboardWithName("Main")->instantiateViewControllerWithIdentifier(
          "PLCheckHouseHomeViewController"));
  ASSERT_NE(list, nullptr);
  // The list becomes the root of the stack, so it lies under the room detail when the upload is
  // chosen.
  s.nav->setViewControllers({list}, false);
  // The list asks for its batches under its loading cover: that ends before the room opens over it.
  s.h.pump();
  ASSERT_TRUE(waitUntilQuiet(s.h.backend));
  s.openToReceive();
  s.tapRecordButton();
  s.submitAndConfirm("继续提交");
  ASSERT_TRUE(waitUntilQuiet(s.h.backend));
  // Counted after the recording's own notices have been answered, so the one further request below
  // can come only from the tap on 确定.
  const auto sentBefore = s.h.backend.requests(RecordScene::kReceptionNotices).size();
  s.h.tap(s.h.button("确定"));
  s.h.advance(1);
  EXPECT_EQ(s.nav->topViewController(), s.detail.get());
  ASSERT_TRUE(waitUntilQuiet(s.h.backend));
  EXPECT_EQ(s.h.backend.requests(RecordScene::kReceptionNotices).size(), sentBefore + 1);
  // The refused notices were kept, so that single request carries both, in the order in which they
  // arose.
  EXPECT_EQ(s.lastNotices(RecordScene::kReceptionNotices),
            (std::vector<std::string>{"doing:31", "finish:31"}));
}

TEST(PLReceptionHouseViewController, AFailedWriteToastsAndQueuesNothing) {
  ReceptionScene s;
  s.openToReceive();
  auto& screen = s.tapRecordButton();
  // The table goes only after the screen has opened: loading the record succeeds and just the
  // write fails.
  s.execute("DROP TABLE hi_reception_record");
  s.submitAndConfirm("继续提交");
  EXPECT_EQ(s.h.toast(), "接待记录更新失败");
  EXPECT_TRUE(s.posted.empty());
  // The screen stays open after the failure, and no room change is reported to others.
  EXPECT_EQ(s.top<PLReceptionHouseViewController>(), &screen);
  // The opening's notice is on its way from a worker: read what arrived once it has.
  ASSERT_TRUE(waitUntilQuiet(s.h.backend));
  // Only the opening's notice is there; "finish:31" would tell the server of a reception that was
  // never stored.
  EXPECT_EQ(s.lastNotices(RecordScene::kReceptionNotices), (std::vector<std::string>{"doing:31"}));
}

}  // namespace

namespace {

// The customer's name and number are drawn whole on their row, side by side, for numbers of
// eleven digits and for a landline with its area code.
TEST(PLReceptionHouseViewController, TheCustomersNameAndNumberShowWhole) {
  // The second number is the longer one, 13 characters with its hyphen against 11.
  for (const char* phone : {"13800000000", "0755-88881234"}) {
    SCOPED_TRACE(phone);
    ReceptionScene s;
    s.execute(std::string("UPDATE hi_inspection_room SET customer_name = '欧阳晓明',"
                          " customer_phone = '") +
              phone + "'");
    s.openRoom(1, 0);
    auto& cell = *s.tapRecordButton().contentCell();
    // Frames are read below, so the layout has to be up to date first.
    cell.layoutIfNeeded();
    // Listed from left to right, because the last check in the loop needs each label to end before
    // the next begins.
    const ui::Label* row[] = {&cell.titleNameLb(), &cell.nameLabel(), &cell.titlePhoneLb(),
                              &cell.phoneLabel()};
    for (size_t i = 0; i < std::size(row); ++i) {
      const ui::Label& label = *row[i];
      EXPECT_TRUE(s.h.isVisible(&label)) << label.text();
      // A shortened text would differ from the label's own. The width check below also catches a
      // text that is merely drawn past its frame.
      EXPECT_EQ(label.displayedText(), label.text());
      EXPECT_LE(ui::textWidth(label.text(), label.font()), label.frame().width()) << label.text();
      EXPECT_LE(label.frame().maxX(), cell.contentView().bounds().width()) << label.text();
      if (i > 0) EXPECT_LE(row[i - 1]->frame().maxX(), label.frame().minX()) << label.text();
    }
  }
}

}  // namespace
