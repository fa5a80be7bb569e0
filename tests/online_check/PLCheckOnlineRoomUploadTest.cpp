// Saving and uploading a room as a person does it with "暂存" and "上传", over a real batch
// database, the fake back-end and the fake object storage: the checks before a save, the rows and
// flags a save leaves, the network warnings, the files sent behind the progress card, the list
// posted and what its answer marks, and the failures that keep the room open.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "online_check/PLCheckOnlineRoomViewController.h"
#include "platform/device/Reachability.h"
#include "platform/device/ReachabilityMonitor.h"
#include "platform/os/FileSystem.h"
#include "platform/os/MainQueue.h"
#include "platform/os/NotificationCenter.h"
#include "platform/ui/Device.h"
#include "storage/db/PLDatabase.h"
#include "tests/online_check/RoomCheckScene.h"
#include "tests/support/foundation/StorageCredential.h"
#include "tests/support/platform/FakeObjectStorage.h"
#include "tests/support/platform/Quiet.h"
#include "tests/support/storage/KillProbe.h"
#include "ui/style/PLConstants.h"
#include "ui/widgets/PLTipsLabelPopView.h"

namespace {

using Texts = std::vector<std::string>;
// The path of the list post. The scenes use it to set the answer, to hold the request and to find
// what was sent.
constexpr const char* kInsert = "app/hi/hiManage/hiDataInsert";

// The object storage outlives the harness, which ends first.
struct StorageFirst {
  FakeObjectStorage storage;
};

// Bases are built from left to right and destroyed in reverse, so naming StorageFirst first is
// what keeps the storage alive until the harness has ended.
struct UploadScene : StorageFirst, RoomCheckScene {
  explicit UploadScene(std::int64_t recordType = 3) : RoomCheckScene(recordType) {
    // The room row has to exist before the UPDATE below, which would otherwise change nothing.
    rooms({{7, nullptr, "1", "101", "0"}});
    // The room starts with flag 4 and status 0. A later 2 in the flag therefore comes from a save,
    // and a 1 in the status from an accepted upload.
    execute(
        "UPDATE hi_inspection_room SET upflag = 4, online_inspection_materials_status = 0"
        " WHERE id = 7");
    grantObjectStorage(h.backend, storage);
    os::ReachabilityMonitor::shared().startMonitoring();
    // The two callbacks are only recorded. Tests compare the whole vectors, so a callback that is
    // missing or comes twice shows up as well.
    control->setShouldUpdateToServer([this](bool on) { toServer.push_back(on); });
    control->setShouldUpdateFromServer([this](bool on) { fromServer.push_back(on); });
    observers.observe(PLRoomStatusChangeNotification,
                      [this](const os::Notification&) { ++notifications; });
  }
  // A material of the room: stored rows are in step with the server (flag 4, file in object
  // storage) unless `pending`, which gives it a file still to send (flag 2, status -1).
  void row(const std::string& unid, const std::string& tag, bool pending, int type = 0,
           std::int64_t room = 7, int deleted = 0, const std::string& remark = "") {
    // The file name follows from the unid and the type: a photo "a" is a.jpg, stored under the key
    // new/onlineInspection/a.jpg, and a video "v0" is v0.mp4.
    const std::string file = unid + (type == 0 ? ".jpg" : ".mp4");
    // Only a pending row gets real bytes on disk, because only its file has to be read for
    // sending.
    if (pending)
      os::fs::writeFileAtomically(os::fs::join(PLSingleton::shareInstance().plMaterialPath(), file),
                                  "bytes of " + unid);
    execute(os::format(
        "INSERT INTO hi_online_inspect_room_materials (unid, inspectionRoomId, classTag,"
        " materialsType, approvalStatus, upflag, isDeleted, localUrl, materialsUrl, remark)"
        " VALUES ('%s', %lld, '%s', %d, %d, %d, %d, '%s', '%s', '%s')",
        unid.c_str(), static_cast<long long>(room), tag.c_str(), type, pending ? -1 : 0,
        pending ? 2 : 4, deleted, file.c_str(),
        pending ? "" : ("new/onlineInspection/" + file).c_str(), remark.c_str()));
  }
  // One column of a material row, as text.
  std::string column(const std::string& unid, const std::string& name) {
    return scalar("SELECT " + name + " FROM hi_online_inspect_room_materials WHERE unid = '" +
                  unid + "'");
  }
  std::string roomColumn(const std::string& name) {
    return scalar("SELECT " + name + " FROM hi_inspection_room WHERE id = 7");
  }
  std::string scalar(const std::string& sql) {
    PLDatabase db(path);
    EXPECT_TRUE(db.open());
    auto rows = db.queryRows(sql);
    if (!rows || rows->empty()) return "<none>";
    const os::Value row = rows->front();
    return row.empty() ? "<none>" : os::stringValue(row.begin().value()).value_or("<null>");
  }
  // Wraps the result in the envelope of a successful answer. Failed answers are set as raw JSON by
  // the test that needs one.
  void answerInsert(const os::Value& result) {
    h.backend.reply(kInsert, os::Value{{"success", 1}, {"result", result}});
  }
  // The answer that names the rows the server took. Rows listed here are the ones the screen then
  // moves to flag 4.
  static os::Value accepting(const Texts& unids) {
    os::Value list = os::Value::array();
    for (const auto& u : unids) list.push_back(os::Value{{"unid", u}});
    return os::Value{{"hi_online_inspect_room_materials", list}};
  }
  // The unids of the last list posted, in order.
  Texts posted() {
    // Stays empty when nothing was posted. The body is kept in a named variable because the loop
    // walks a list inside it.
    Texts out;
    auto last = h.backend.lastRequest(kInsert);
    if (!last) return out;
    const os::Value body = last->json();
    for (const auto& m : body["hi_online_inspect_room_materials_list"])
      out.push_back(os::stringValue(m["unid"]).value_or(""));
    return out;
  }
  void upload() { h.tap(h.button("上传")); }
  // Waits until the screen has left, after an accepted post.
  void waitUntilFinished() {
    // The room's status notification marks the accepted post. The second after it lets the screen
    // leave, and the last wait lets remaining work end before the rows are read. A failed upload
    // sends no such notification, so its tests wait on something else.
    ASSERT_TRUE(os::MainQueue::runUntil([&] { return notifications > 0; }, 20));
    h.advance(1);
    ASSERT_TRUE(waitUntilQuiet(h.backend));
  }
  bool cardShown() {
    // Asks for visibility, not existence: the card object can still be read after it has gone, as
    // the progress test does with its title.
    auto& pop = screen->uploadingPopView();
    return h.isVisible(pop.get());
  }

  std::vector<bool> toServer, fromServer;
  int notifications = 0;
  // Declared after the counter that its callback changes, so it is destroyed before it.
  os::ObserverBag observers;
};

// ---- saving ----

TEST(PLCheckOnlineRoomSave, TheChecksBeforeASaveWriteNothing) {
  // With 31 photos, 7 videos and a meter photo the message counts 31, not 32, so the meter's photo
  // is outside the limit of 30. Photos are checked before videos, whose limit is 6.
  struct Case {
    const char* name;
    int photos, videos;
    const char* toast;
  } cases[] = {
      {"meters only", 0, 0, "请先拍摄素材"},
      {"31 photos and 7 videos", 31, 7, "最多可上传照片30张，当前31张，请删除部分素材"},
      {"7 videos", 3, 7, "最多可上传视频6条，当前7条，请删除部分素材"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    UploadScene s;
    for (int i = 0; i < c.photos; ++i) s.row("p" + std::to_string(i), "客厅", false);
    for (int i = 0; i < c.videos; ++i) s.row("v" + std::to_string(i), "厨房", false, 1);
    // The meter has both its photo and its reading, so the meter check cannot be what stops the
    // save. On its own it does not count as a material of the room either.
    s.row("e", "电表", false, 0, 7, 0, "12");
    s.open();
    for (const char* button : {"暂存", "上传"}) {
      s.h.tap(s.h.button(button));
      EXPECT_EQ(s.h.toast(), c.toast);
      // Lets the first message disappear, so the check after the second button cannot pass on the
      // old one.
      s.h.advance(3);
    }
    EXPECT_EQ(s.roomColumn("upflag"), "4") << "nothing written";
    // row() leaves this column unset, so a value in it would betray a write.
    EXPECT_EQ(s.column("e", "lastModifiedTime"), "<null>");
    EXPECT_TRUE(s.toServer.empty());
    EXPECT_TRUE(s.h.backend.requests(kInsert).empty());
  }
}

TEST(PLCheckOnlineRoomSave, ASaveWritesNewChangedAndDeletedRowsAndMarksTheBatch) {
  UploadScene s;
  s.row("a", "客厅", false);
  s.row("b", "客厅", false);
  s.open();
  // A new photo, and one taken and deleted before any save.
  for (int i = 0; i < 2; ++i) {
    s.screen->showCaptureMenu("厨房", false);
    s.h.advance(1);
    s.tapMenu("拍照");
    s.h.advance(1);
    s.takePhoto();
  }
  // The names are noted now because after the deletion they are the only way to find the two
  // photos in the table.
  const std::string keptFile = *s.screen->materials("厨房")[0]->localUrl;
  const std::string droppedFile = *s.screen->materials("厨房")[1]->localUrl;
  for (const std::string& position : {std::string("厨房"), std::string("客厅")}) {
    // Opens the second new photo under 厨房 and the stored row a under 客厅, so one deletion meets a
    // material without a row and the other one with a row.
    s.screen->openPositionItem(position, position == "厨房" ? 1 : 0);
    s.h.advance(1);
    s.h.tap(s.screen->galleryHeader()->deleteBtn());
    s.h.advance(1);
    s.h.tap(&s.h.find<PLTipsLabelPopView>()->confirmBtn());
    s.h.advance(1);
  }
  s.h.tap(s.h.button("暂存"));
  EXPECT_EQ(s.h.toast(), "暂存成功，请稍后上传");
  EXPECT_FALSE(s.screen->isSaveNeeded);
  EXPECT_EQ(s.toServer, (std::vector<bool>{true}));
  // The new photo: a 32-digit unid, flag 2, status -1.
  const std::string unid = s.scalar(
      "SELECT unid FROM hi_online_inspect_room_materials WHERE localUrl = '" + keptFile + "'");
  // A captured photo gets its unid from the app, since the server has not seen it yet.
  EXPECT_TRUE(std::regex_match(unid, std::regex("[0-9A-F]{32}"))) << unid;
  EXPECT_EQ(s.column(unid, "upflag"), "2");
  EXPECT_EQ(s.column(unid, "approvalStatus"), "-1");
  EXPECT_EQ(s.scalar("SELECT COUNT(*) FROM hi_online_inspect_room_materials WHERE localUrl = '" +
                     droppedFile + "'"),
            "0")
      << "taken and deleted before a save: never stored";
  // A stored row is only marked as deleted and keeps its place with flag 2, because the upload
  // still has to tell the server about the deletion.
  EXPECT_EQ(s.column("a", "isDeleted"), "1");
  EXPECT_EQ(s.column("a", "upflag"), "2");
  EXPECT_EQ(s.column("b", "upflag"), "4") << "an unchanged row keeps its flag";
  EXPECT_NE(s.column("b", "lastModifiedTime"), "0");
  EXPECT_EQ(s.roomColumn("upflag"), "2");
}

// Three ways lead to a save: the save button, the upload button and the menu shown on leaving. All
// of them are tried while the table refuses the write.
TEST(PLCheckOnlineRoomSave, ARefusedWriteIsReportedAndKeepsTheRoomOpenUntilASaveLands) {
  struct Case {
    const char* name;
    const char* fault;   // what happens to the material table under the open screen
    const char* repair;  // and how it comes back
  } cases[] = {
      {"the table refuses writes",
       "CREATE TRIGGER refuse BEFORE INSERT ON hi_online_inspect_room_materials"
       " BEGIN SELECT RAISE(ABORT, 'disk I/O error'); END",
       "DROP TRIGGER refuse"},
      {"the table is gone",
       "ALTER TABLE hi_online_inspect_room_materials RENAME TO moved_materials",
       "ALTER TABLE moved_materials RENAME TO hi_online_inspect_room_materials"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    UploadScene s;
    // A row with a file still to send, so an upload that went on after the failed save would show
    // up at the object storage.
    s.row("a", "客厅", true);
    s.open();
    s.screen->showCaptureMenu("厨房", false);
    s.h.advance(1);
    s.tapMenu("拍照");
    s.h.advance(1);
    s.takePhoto();
    const std::string file = *s.screen->materials("厨房")[0]->localUrl;
    // Counts by file name, as the new photo has no known unid. It needs the table under its own
    // name, so it is called only after the repair.
    const auto newRows = [&] {
      return s.scalar("SELECT COUNT(*) FROM hi_online_inspect_room_materials WHERE localUrl = '" +
                      file + "'");
    };
    // The fault comes after the capture, so the screen holds a photo that exists nowhere in the
    // table.
    s.execute(c.fault);
    // Opening may have made requests of its own, so the later checks compare against these counts
    // and not against zero.
    const auto requestsBefore = s.h.backend.requests().size();
    const auto storageBefore = s.storage.requests().size();

    s.h.tap(s.h.button("暂存"));
    EXPECT_EQ(s.h.toast(), "保存失败") << "never \"暂存成功，请稍后上传\"";
    EXPECT_TRUE(s.screen->isSaveNeeded);
    // The room row and the material rows do not stand or fall together here: the room is marked
    // with flag 2 and the callback runs although the materials failed.
    EXPECT_EQ(s.toServer, (std::vector<bool>{true})) << "the room row did land";
    EXPECT_EQ(s.roomColumn("upflag"), "2");
    s.h.advance(3);

    // An upload saves first, so the refused write has to end it before the network is used and
    // before the progress card appears.
    s.upload();
    EXPECT_EQ(s.h.toast(), "保存失败");
    s.h.advance(3);
    EXPECT_EQ(s.h.toast(), "") << "nothing after the failure";
    EXPECT_EQ(s.h.backend.requests().size(), requestsBefore);
    EXPECT_EQ(s.storage.requests().size(), storageBefore);
    EXPECT_FALSE(s.cardShown());

    // Leaving with unsaved captures asks first. Choosing to save must not close the screen when
    // the save fails, or the photo would be lost.
    s.screen->popWhereFrom();
    s.h.advance(1);
    s.tapMenu("暂存");
    s.h.advance(1);
    EXPECT_EQ(s.h.toast(), "保存失败");
    EXPECT_TRUE(s.onScreen());
    s.h.advance(3);

    // Once the table takes writes again the same captures are saved, and the screen may go.
    s.execute(c.repair);
    // The refused saves left nothing behind, not even a part of the new row.
    EXPECT_EQ(newRows(), "0");
    s.screen->popWhereFrom();
    s.h.advance(1);
    s.tapMenu("暂存");
    s.h.advance(1);
    EXPECT_EQ(s.h.toast(), "暂存成功，请稍后上传");
    EXPECT_FALSE(s.onScreen());
    // Several attempts at the same capture end in one row, not one for each attempt.
    EXPECT_EQ(newRows(), "1");
    EXPECT_EQ(s.h.backend.requests().size(), requestsBefore);
  }
}

// ---- uploading ----

TEST(PLCheckOnlineRoomUpload, TheNetworkDecidesWhetherTheUploadGoesOn) {
  // Without a network the upload stops at the warning. On cellular the warning is shown and the
  // upload goes on, and on Wi-Fi it goes on silently.
  struct Case {
    const char* name;
    std::optional<unsigned> flags;
    const char* warning;  // nullptr: none
    bool posts;
  } cases[] = {
      {"no network", 0u, "网络异常，请检查网络！", false},
      {"cellular", os::ReachabilityReachable | os::ReachabilityIsWWAN,
       "当前为非Wi-Fi环境，请注意流量消耗", true},
      {"Wi-Fi", os::ReachabilityReachable, nullptr, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    UploadScene s;
    s.row("a", "客厅", false);
    // Flag 2 with status 0 means that the file is in object storage but the list is not accepted
    // yet, so the upload goes straight to the post.
    s.execute("UPDATE hi_online_inspect_room_materials SET upflag = 2");
    os::Reachability::shared().setFlags(c.flags);
    // Holding the answer keeps the upload unfinished, so the message of a finished upload cannot
    // replace the one being checked.
    const auto held = s.h.backend.holdOnce(kInsert, FakeBackend::Reply{});
    s.open();
    s.upload();
    if (c.warning) {
      EXPECT_EQ(s.h.toast(), c.warning);
    } else {
      EXPECT_EQ(s.h.toast(), "") << "the upload's own save shows nothing";
    }
    EXPECT_EQ(s.roomColumn("upflag"), "2") << "saved in every case";
    if (c.posts) {
      // One held request proves that the post went out.
      ASSERT_TRUE(os::MainQueue::runUntil([&] { return s.h.backend.holding() == 1; }));
    } else {
      // Time is given for a request to appear, so that finding none means something.
      s.h.advance(1);
      EXPECT_TRUE(waitUntilQuiet(s.h.backend));
      EXPECT_TRUE(s.h.backend.requests(kInsert).empty());
      EXPECT_TRUE(s.onScreen());
    }
    s.h.backend.release(held);
    EXPECT_TRUE(waitUntilQuiet(s.h.backend));
  }
}

TEST(PLCheckOnlineRoomUpload, StoredFilesPostAtOnceAndTheAcceptedRowsFinishTheRoom) {
  UploadScene s;
  s.row("a", "客厅", false);
  s.row("b", "客厅", false);
  s.row("gone", "客厅", false, 0, 7, 1);  // deleted earlier, not yet sent
  s.row("other", "客厅", false, 0, 8);    // another room, in step
  // a and b reached object storage before; the server has not accepted them yet.
  s.execute("UPDATE hi_online_inspect_room_materials SET upflag = 2 WHERE inspectionRoomId = 7");
  // The answer accepts the deleted row as well, which has to be marked like the others.
  s.answerInsert(UploadScene::accepting({"a", "b", "gone"}));
  // The device is shared between tests, so only the increase by one is checked.
  const int haptics = ui::Device::current().feedbackCount;
  s.open();
  s.upload();
  EXPECT_FALSE(s.cardShown()) << "nothing to send to object storage";
  s.waitUntilFinished();
  // The order in the list is not part of what is tested, so it is sorted before comparing.
  Texts sent = s.posted();
  std::sort(sent.begin(), sent.end());
  EXPECT_EQ(sent, (Texts{"a", "b", "gone"})) << "the room's flag-2 rows, deleted ones too";
  const os::Value body = s.h.backend.lastRequest(kInsert)->json();
  EXPECT_EQ(body["isRemoteInspection"], 1);
  EXPECT_EQ(s.h.toast(), "上传成功");
  for (const char* unid : {"a", "b", "gone"}) EXPECT_EQ(s.column(unid, "upflag"), "4") << unid;
  // After acceptance the room has status 1 and its flag is back from 2 to 4.
  EXPECT_EQ(s.roomColumn("online_inspection_materials_status"), "1");
  EXPECT_EQ(s.roomColumn("upflag"), "4");
  EXPECT_EQ(s.notifications, 1);
  EXPECT_EQ(ui::Device::current().feedbackCount, haptics + 1);
  EXPECT_EQ(ui::Device::current().lastFeedback, "impact.medium");
  EXPECT_FALSE(s.onScreen()) << "the screen has left";
  // The save reports pending data once. Only after the upload, with no flag 2 left in any room,
  // does the batch report that it can take updates from the server.
  EXPECT_EQ(s.toServer, (std::vector<bool>{true}));
  EXPECT_EQ(s.fromServer, (std::vector<bool>{true})) << "nothing of the batch pends";
}

TEST(PLCheckOnlineRoomUpload, TheBatchWaitsForTheServerOnlyWhenNothingOfItPends) {
  struct Case {
    const char* name;
    int deleted;
    bool otherPends;
  } cases[] = {
      {"nothing else pends", 0, false},
      {"another room's row pends", 0, true},
      {"another room's deletion pends", 1, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    UploadScene s;
    s.row("a", "客厅", true);
    // The row belongs to room 8, so this room's upload neither sends nor marks it. It still
    // decides whether the batch as a whole is done.
    s.row("x", "客厅", false, 0, 8, c.deleted);
    if (c.otherPends)
      s.execute("UPDATE hi_online_inspect_room_materials SET upflag = 2 WHERE unid = 'x'");
    s.answerInsert(UploadScene::accepting({"a"}));
    s.open();
    s.upload();
    s.waitUntilFinished();
    // A pending row elsewhere, deleted or not, keeps the batch from reporting; without one it
    // reports.
    EXPECT_EQ(s.fromServer.empty(), c.otherPends);
  }
}

TEST(PLCheckOnlineRoomUpload, FiveFilesShowTheirProgressAndAllReachObjectStorage) {
  UploadScene s;
  for (int i = 1; i <= 5; ++i) s.row("f" + std::to_string(i), "客厅", true);
  s.answerInsert(UploadScene::accepting({"f1", "f2", "f3", "f4", "f5"}));
  s.open();
  // Collects each different text seen while the queue runs. Texts in between may be passed over,
  // so only the final 5/5 is required, and all the others just have to fit the pattern.
  std::set<std::string> seen;
  s.upload();
  EXPECT_TRUE(s.cardShown());
  ASSERT_TRUE(os::MainQueue::runUntil(
      [&] {
        if (auto text = s.screen->uploadingPopView()->progressText()) seen.insert(*text);
        return s.notifications > 0;
      },
      20));
  s.h.advance(1);
  ASSERT_TRUE(waitUntilQuiet(s.h.backend));
  EXPECT_TRUE(seen.count("正在上传(5/5)个素材"));
  for (const auto& text : seen)
    EXPECT_TRUE(std::regex_match(text, std::regex("正在上传\\([1-5]/5\\)个素材"))) << text;
  EXPECT_EQ(s.screen->uploadingPopView()->title(), "上传中请勿离开");
  EXPECT_EQ(s.screen->uploadingPopView()->message(), "取消会终止上传进度");
  for (int i = 1; i <= 5; ++i) {
    const std::string unid = "f" + std::to_string(i);
    EXPECT_TRUE(s.storage.object("new/onlineInspection/" + unid + ".jpg")) << unid;
    // The two columns change at different steps: the status becomes 0 when the file has arrived,
    // the flag becomes 4 when the server accepts the posted row.
    EXPECT_EQ(s.column(unid, "approvalStatus"), "0");
    EXPECT_EQ(s.column(unid, "upflag"), "4");
  }
  EXPECT_EQ(s.posted().size(), 5u);
  EXPECT_FALSE(s.cardShown());
  EXPECT_FALSE(s.onScreen());
}

TEST(PLCheckOnlineRoomUpload, AnAnswerWithoutTheListStillFinishesTheRoom) {
  UploadScene s;
  s.row("a", "客厅", true);
  // A successful answer whose result is empty. The room is finished on the success alone, while
  // rows are marked only when the answer names them.
  s.answerInsert(os::Value::object());
  s.open();
  s.upload();
  s.waitUntilFinished();
  EXPECT_EQ(s.column("a", "upflag"), "2") << "no row marked";
  EXPECT_EQ(s.roomColumn("online_inspection_materials_status"), "1");
  EXPECT_EQ(s.roomColumn("upflag"), "4");
  EXPECT_FALSE(s.onScreen());
  EXPECT_TRUE(s.fromServer.empty()) << "a row still pends";
}

TEST(PLCheckOnlineRoomUpload, AFailedFileKeepsTheRoomOpenAndTheNextUploadSendsIt) {
  UploadScene s;
  s.row("a", "客厅", true);
  s.row("b", "客厅", true);
  s.answerInsert(UploadScene::accepting({"a", "b"}));
  // One put is answered with 500. File a stays behind with status -1 while b still arrives, so a
  // failure does not stop the other files.
  s.storage.failPut(1, 500);
  s.open();
  s.upload();
  // No notification comes in this case, so the test waits for b's status in the table instead.
  ASSERT_TRUE(os::MainQueue::runUntil([&] { return s.column("b", "approvalStatus") == "0"; }, 20));
  ASSERT_TRUE(waitUntilQuiet(s.h.backend));
  EXPECT_NE(s.h.toast(), "");
  EXPECT_NE(s.h.toast(), "上传成功");
  EXPECT_TRUE(s.h.backend.requests(kInsert).empty()) << "no post while a file is missing";
  EXPECT_EQ(s.column("a", "approvalStatus"), "-1");
  EXPECT_EQ(s.roomColumn("online_inspection_materials_status"), "0");
  EXPECT_TRUE(s.onScreen());
  EXPECT_TRUE(s.cardShown()) << "the card stays until cancelled";
  // The card has to be dismissed by hand before the upload button is used again.
  s.h.tap(&s.screen->uploadingPopView()->cancelButton());
  EXPECT_EQ(s.h.toast(), "上传已取消，请稍后重新上传");
  s.h.advance(1);
  EXPECT_FALSE(s.cardShown());

  s.upload();
  s.waitUntilFinished();
  EXPECT_TRUE(s.storage.object("new/onlineInspection/a.jpg"));
  // Both rows are in the list, although b's file arrived in the first attempt: its row kept flag
  // 2, as nothing had been posted.
  Texts sent = s.posted();
  std::sort(sent.begin(), sent.end());
  EXPECT_EQ(sent, (Texts{"a", "b"}));
  EXPECT_EQ(s.roomColumn("online_inspection_materials_status"), "1");
}

TEST(PLCheckOnlineRoomUpload, AChangedReadingIsPostedAnUnchangedOneIsNot) {
  for (bool change : {true, false}) {
    SCOPED_TRACE(change);
    UploadScene s;
    s.row("a", "客厅", false);
    s.row("e", "电表", false, 0, 7, 0, "100");
    s.answerInsert(UploadScene::accepting({"e"}));
    s.open();
    if (change) {
      // Three deletions empty the field of "100" before the new reading is typed.
      s.h.deleteBackward(s.screen->electricField().get(), 3);
      s.h.type(s.screen->electricField().get(), "250");
    }
    s.upload();
    if (!change) {
      // Both rows still have flag 4, so there is nothing to send and the room stays open. The rest
      // of the test needs a post and is skipped.
      EXPECT_EQ(s.h.toast(), "暂无需要上传的素材");
      EXPECT_EQ(s.column("e", "remark"), "100");
      EXPECT_TRUE(s.onScreen());
      continue;
    }
    s.waitUntilFinished();
    // Only the meter's row is posted, with the new reading in remark; the unchanged photo a stays
    // out of the list.
    EXPECT_EQ(s.posted(), (Texts{"e"}));
    const os::Value body = s.h.backend.lastRequest(kInsert)->json();
    EXPECT_EQ(body["hi_online_inspect_room_materials_list"][0]["remark"], "250");
    EXPECT_EQ(s.column("e", "upflag"), "4");
  }
}

TEST(PLCheckOnlineRoomUpload, AFailedPostKeepsRowsAndRoomAsTheyWere) {
  UploadScene s;
  s.row("a", "客厅", true);
  // The answer carries an error text, and the screen has to show that text as it is.
  s.h.backend.reply(kInsert, R"({"success":0,"error":"服务繁忙"})");
  s.open();
  s.upload();
  ASSERT_TRUE(os::MainQueue::runUntil([&] { return s.h.toast() == "服务繁忙"; }, 20));
  ASSERT_TRUE(waitUntilQuiet(s.h.backend));
  // Flag 2 with status 0 keeps both facts: the file need not be sent again, but the row still has
  // to be posted.
  EXPECT_EQ(s.column("a", "upflag"), "2");
  EXPECT_EQ(s.column("a", "approvalStatus"), "0") << "the file itself arrived";
  EXPECT_EQ(s.roomColumn("online_inspection_materials_status"), "0");
  EXPECT_TRUE(s.onScreen());
  EXPECT_EQ(s.notifications, 0);
}

// Stopped at any step once the server has the list, the room is either finished (in review,
// nothing left to send) or still has its materials to send, so that the next upload finishes it;
// never accepted materials in a room that does not go to review.
TEST(PLCheckOnlineRoomUpload, StoppedAnywhereTheAcceptedMaterialsAndTheRoomGoTogether) {
  UploadScene s;
  s.row("a", "客厅", false);
  s.row("b", "客厅", false);
  s.execute("UPDATE hi_online_inspect_room_materials SET upflag = 2 WHERE inspectionRoomId = 7");
  s.answerInsert(UploadScene::accepting({"a", "b"}));
  const std::string folder = os::fs::parent(s.path);
  // The probe is set up before the screen opens, so it covers the save as well as the upload. Its
  // copies go to a folder beside the database's own, not inside it.
  KillProbe probe(folder, os::fs::join(os::fs::parent(folder), "stops"));
  s.open();
  s.upload();
  s.waitUntilFinished();
  ASSERT_EQ(s.roomColumn("online_inspection_materials_status"), "1");
  const auto stops = probe.stops();
  // Without any recorded stop the loop below would check nothing and the test would pass emptily.
  ASSERT_FALSE(stops.empty());
  for (const auto& stop : stops) {
    // Each stop has its own folder with a database of the same file name, opened here as the app
    // would find it after being stopped there.
    PLDatabase db(os::fs::join(stop.folder, os::fs::lastComponent(s.path)));
    ASSERT_TRUE(db.open()) << stop.step;
    const auto state = db.queryRows(
        "SELECT (SELECT count(*) FROM hi_online_inspect_room_materials WHERE inspectionRoomId = 7"
        " AND upflag = 2) AS toSend, online_inspection_materials_status AS status"
        " FROM hi_inspection_room WHERE id = 7");
    ASSERT_TRUE(state && state->size() == 1) << stop.step;
    const auto toSend = os::integerValue(state->front()["toSend"]);
    const auto status = os::integerValue(state->front()["status"]);
    // Together the two checks allow just two states: rows to send with status 0, or none with
    // status 1. The run starts at 2 rows and status 0 and ends at 0 rows and status 1. No rows
    // with status 0 would fail this check, and 2 rows with status 1 the next.
    EXPECT_TRUE(toSend > 0 || status == 1) << stop.step << ": nothing to send, status " << status;
    EXPECT_TRUE(toSend == 0 || status == 0) << stop.step << ": in review with " << toSend;
  }
}

}  // namespace
