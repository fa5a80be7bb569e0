// The building control's writes over a batch file and the user's Files folder: problems with
// their photos, records, room passes and the room state that follows them, all or nothing.
#include <gtest/gtest.h>

#include <set>

#include "foundation/session/PLSingleton.h"
#include "platform/os/Clock.h"
#include "storage/db/PLPhotosControl.h"
#include "storage/db/house/PLBuildingControl.h"
#include "tests/storage/db/HouseBatchFixture.h"
#include "tests/support/platform/TestImages.h"

namespace {

constexpr std::int64_t kRoomId = 5;
constexpr const char* kPhotoFolder = "new/houseInspection/problem";

// Holds one room, number 5, in a batch file inside the signed-in user's folder. Seeded rows carry
// upflag 4 and a write leaves 2, so the flag tells whether a row was touched. Tests add the
// problems, photos and records they need and then take a new control through open, which reads the
// room afresh.
class BuildingWritesTest : public HouseBatchTest {
 protected:
  void SetUp() override {
    HouseBatchTest::SetUp();
    // The user's Files folder moves with the signed-in account: bring the batch file along.
    auto user = PLUserModel::model();
    user->accountId = "7";
    // The user has to be set before the new path is formed, because PLCurrentUserFilesPath follows
    // the account. The parent folder must exist before the move, and batchPath_ is updated since
    // the old path no longer holds the file.
    PLSingleton::shareInstance().setUser(user);
    const std::string moved = os::fs::join(PLCurrentUserFilesPath(), kBatchKey);
    os::fs::createDirectories(os::fs::parent(moved));
    ASSERT_TRUE(os::fs::moveItem(batchPath_, moved));
    batchPath_ = moved;
    insert("hi_inspection_room", {{"id", kRoomId},
                                  {"batch_id", 1},
                                  {"unit_no", "1"},
                                  {"floor_no", "1"},
                                  {"room_num", "101"},
                                  {"status_code", "YZ10"},
                                  {"upflag", 4},
                                  {"is_deleted", 0}});
  }

  // A control over the batch that is current now, counting its calls of shouldUpdateToServer.
  std::shared_ptr<PLBuildingControl> open() {
    auto control = PLBuildingControl::modelControl();
    // The block captures the fixture and counts successful writes; a refused write must not reach
    // it.
    control->setShouldUpdateToServer([this](bool changed) {
      EXPECT_TRUE(changed);
      ++updates_;
    });
    return control;
  }
  // Returns the control's own object, not a copy, so a test can watch a write change it. The
  // control must stay alive while the reference is used, and its list must not be empty.
  static PLRealRoomModel& roomOf(const PLBuildingControl& control) {
    return *control.allList().front();
  }

  void addProblem(const char* unid, const char* status, std::uint64_t finished = 0) {
    // Upflag 4 is set on purpose, since a later 2 then shows that the control wrote the row.
    insert("hi_order", {{"unid", unid},
                        {"inspection_room_id", kRoomId},
                        {"status", status},
                        {"finished_time", finished},
                        {"upflag", 4},
                        {"is_deleted", 0}});
  }
  void addPhoto(const char* unid, const char* problem, std::int64_t type, const char* url) {
    insert("hi_order_img", {{"unid", unid},
                            {"order_unid", problem},
                            {"img_type", type},
                            {"img_url", url},
                            {"upflag", 4},
                            {"is_deleted", 0}});
  }
  std::shared_ptr<PLProblemlogModel> problem(const std::string& unid) {
    // A missing row gives null, so callers that expect one assert the pointer or create the row
    // first.
    const auto found = select("SELECT * FROM hi_order WHERE unid = ?", {unid});
    return found.empty() ? nullptr : PLProblemlogModel::fromDictionary(found.front());
  }
  // The live photo rows of a problem: unid, type and url in row order.
  std::vector<std::string> livePhotos(const std::string& problemUnid) {
    // Row order is insertion order, which lets a test compare the whole list. In SQL a null
    // is_deleted fails the comparison with 1, so such a row would not be listed; addPhoto stores 0
    // for that reason to be irrelevant.
    std::vector<std::string> out;
    for (const auto& row :
         select("SELECT unid, img_type, img_url FROM hi_order_img WHERE order_unid = ? AND "
                "is_deleted <> 1 ORDER BY rowid",
                {problemUnid}))
      out.push_back(os::stringOr(row["unid"]) + " " + os::toJSON(row["img_type"]) + " " +
                    os::stringOr(row["img_url"]));
    return out;
  }
  std::int64_t upflag(const std::string& table, const std::string& unid) {
    const auto found = select("SELECT upflag FROM " + table + " WHERE unid = ?", {unid});
    // -1 stands for a missing row and cannot be confused with the flags 2 and 4 used here.
    return found.empty() ? -1 : os::integerValue(found.front()["upflag"]);
  }
  os::Value storedRoom() {
    // Takes the first row without a check, so the room must still be in the table.
    return select("SELECT status_code, upflag FROM hi_inspection_room WHERE id = ?", {kRoomId})
        .front();
  }
  // Every row the writes touch, as text.
  std::string dump() {
    // Whole rows are turned into text, so a change in any column shows when two dumps are
    // compared. A new table that the control writes has to be added to this list, or its changes
    // go unnoticed by the failure test.
    std::string out;
    for (const char* table : {"hi_inspection_room", "hi_order", "hi_order_img",
                              "hi_reception_record", "hi_delivery_record", "hi_unaccepted_record"})
      out += os::toJSON(os::Value(select(std::string("SELECT * FROM ") + table))) + "\n";
    return out;
  }
  static std::vector<std::string> files() {
    return os::fs::listRecursive(PLCurrentUserFilesPath());
  }
  static std::string file(const std::string& key) {
    return os::fs::join(PLCurrentUserFilesPath(), key);
  }
  static ui::ImagePtr picture() { return testPicture(6, 4, false); }

  // The test framework builds a new fixture for each test, so the count starts at 0 there, but it
  // adds up over the cases inside one test.
  int updates_ = 0;
};

TEST_F(BuildingWritesTest, ANewProblemStartsByTheBatchOrPassedWhenRepairedOnTheSpot) {
  struct Case {
    std::int64_t isOnline;
    std::int64_t onsite;
    const char* status;
  };
  // isOnline picks between ZT10 and ZT20 for an open problem. A repair on the spot overrides it,
  // which is why both of the last cases give ZT40.
  const Case cases[] = {{0, 0, "ZT10"}, {1, 0, "ZT20"}, {0, 1, "ZT40"}, {1, 1, "ZT40"}};
  for (const auto& c : cases) {
    PLSingleton::shareInstance().currentInfoModel()->isOnline = c.isOnline;
    // No block set: the write succeeds all the same.
    auto control = PLBuildingControl::modelControl();
    auto created = PLRealRoomModel::model()->createAProblemlogModel();
    created->is_onsite_finished = c.onsite;
    ASSERT_TRUE(control->insertProblemlog(*created, {}, roomOf(*control))) << c.status;
    ASSERT_TRUE(created->unid);
    EXPECT_EQ(created->unid->size(), 32u);
    const auto stored = problem(*created->unid);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->status, c.status);
    EXPECT_EQ(upflag("hi_order", *created->unid), 2);
    EXPECT_GT(stored->accepted_time, 0u);
    // A problem repaired on the spot is finished at once: its finishing times equal the acceptance
    // time. The recheck time may be later, hence the looser comparison. The engineer number 7 is
    // the account id set in SetUp, stored as a number.
    if (c.onsite) {
      EXPECT_EQ(stored->finished_time, stored->accepted_time);
      EXPECT_EQ(stored->fixed_finished_time, stored->accepted_time);
      EXPECT_GE(stored->recheck_time, stored->accepted_time);
      EXPECT_EQ(stored->fixed_engineer_id, 7);
      EXPECT_EQ(stored->recheck_engineer_id, 7);
    } else {
      EXPECT_EQ(stored->finished_time, 0u);
    }
    // Moves the clock on so that the next case gets a later time.
    os::Clock::advance(1);
  }
}

TEST_F(BuildingWritesTest, ANewProblemStoresItsPhotoFilesBeforeItsRowsAndTheRoomsState) {
  auto control = open();
  auto& room = roomOf(*control);
  auto created = room.createAProblemlogModel();
  // Three pictures made the same way still have to give three rows and three files, because each
  // photo is named by its own unid and not by its content.
  ASSERT_TRUE(control->insertProblemlog(*created, {picture(), picture(), picture()}, room));

  const auto photos = select("SELECT * FROM hi_order_img ORDER BY rowid");
  ASSERT_EQ(photos.size(), 3u);
  std::set<std::string> unids;
  for (const auto& photo : photos) {
    const std::string unid = os::stringOr(photo["unid"]);
    unids.insert(unid);
    EXPECT_EQ(os::stringOr(photo["order_unid"]), *created->unid);
    EXPECT_EQ(os::integerValue(photo["img_type"]), 10);
    EXPECT_EQ(os::integerValue(photo["upflag"]), 2);
    const std::string key = std::string(kPhotoFolder) + "/" + unid + ".png";
    // The url is a key relative to the user's Files folder, and photo_url repeats it. Storing a
    // full path would break when the folder moves with the account.
    EXPECT_EQ(os::stringOr(photo["img_url"]), key);
    EXPECT_EQ(os::stringOr(photo["photo_url"]), key);
    // Present when the call returns.
    EXPECT_TRUE(ui::Image::fromFile(file(key))) << key;
  }
  EXPECT_EQ(unids.size(), 3u);
  // Photos draw their own unids and never borrow the problem's.
  EXPECT_EQ(unids.count(*created->unid), 0u);
  // Exactly three entries also means that no temporary file is left in the folder.
  EXPECT_EQ(os::fs::listDirectory(file(kPhotoFolder)).size(), 3u);

  // Simulated acceptance with an open problem: the room waits for rectification.
  EXPECT_EQ(room.status_code, "YZ20");
  EXPECT_EQ(room.upFlag(), 2);
  EXPECT_EQ(storedRoom(), *os::parseJSON(R"({"status_code":"YZ20","upflag":2})"));
  // One call for the whole write, although it touched a problem, three photos and the room.
  EXPECT_EQ(updates_, 1);
}

TEST_F(BuildingWritesTest, EditingAPassedProblemWithoutImagesDropsOnlyItsRecheckPhotos) {
  // For a passed problem the photos in play are those of type 30. With no images and no kept paths
  // B and C go, while A of type 10 stays.
  addProblem("P", "ZT40");
  addPhoto("A", "P", 10, "a");
  addPhoto("B", "P", 30, "b");
  addPhoto("C", "P", 30, "c");
  auto control = open();
  auto edited = problem("P");
  edited->remark = "门缝";
  ASSERT_TRUE(control->updateProblemlog(*edited, {}, roomOf(*control)));
  EXPECT_EQ(livePhotos("P"), (std::vector<std::string>{"A 10 a"}));
  // Marked, not removed, and not sent again.
  EXPECT_EQ(os::toJSON(os::Value(select("SELECT upflag FROM hi_order_img WHERE is_deleted = 1"))),
            R"([{"upflag":4},{"upflag":4}])");
  EXPECT_EQ(problem("P")->remark, "门缝");
  EXPECT_EQ(upflag("hi_order", "P"), 2);
  EXPECT_EQ(updates_, 1);
}

TEST_F(BuildingWritesTest, AnEditKeepsTheStoredPhotosStillShownAndAddsOnlyTheNewImages) {
  addProblem("P", "ZT20");
  addPhoto("A", "P", 10, "new/houseInspection/problem/A.png");
  addPhoto("B", "P", 10, "new/houseInspection/problem/B.png");
  addPhoto("R", "P", 30, "new/houseInspection/problem/R.png");
  auto control = open();
  auto edited = problem("P");
  // The last argument lists the stored photos still on show. For an open problem the edit works on
  // type 10: B is listed and stays, A is not and is dropped, and the new picture is added. R is of
  // type 30 and is left alone even though it is not listed.
  ASSERT_TRUE(control->updateProblemlog(*edited, {picture()}, roomOf(*control),
                                        {"new/houseInspection/problem/B.png"}));
  const auto paths = control->queryImagePathsWithProblemUnid("P", 10);
  ASSERT_EQ(paths.size(), 2u);
  EXPECT_EQ(paths[0], "new/houseInspection/problem/B.png");
  EXPECT_NE(paths[1], paths[0]);
  EXPECT_TRUE(ui::Image::fromFile(file(paths[1])));
  // The seeded photos are rows without files, so the single file is the new picture; the kept
  // photo was not written again.
  EXPECT_EQ(os::fs::listDirectory(file(kPhotoFolder)).size(), 1u);
  // The other type is not the edit's.
  EXPECT_EQ(control->queryImagePathsWithProblemUnid("P", 30),
            (std::vector<std::string>{"new/houseInspection/problem/R.png"}));
}

TEST_F(BuildingWritesTest, ProblemActionsSetTheStateAndTheRoomFollows) {
  struct Case {
    const char* name;
    std::function<bool(PLBuildingControl&, PLProblemlogModel&, PLRealRoomModel&)> act;
    const char* status;
    const char* room;
  };
  // The room follows from the problems that remain. A passed or closed problem leaves it at YZ40,
  // while a voided one counts as if it had not been found and puts the room back to YZ10.
  const Case cases[] = {
      {"pass", [](auto& c, auto& p, auto& r) { return c.passProblemlog(p, r); }, "ZT40", "YZ40"},
      {"pass with photos",
       [](auto& c, auto& p, auto& r) {
         // The bytes are not a picture, so they have to be written as they are, without decoding.
         return c.passDoneProblemlog(p, {os::Data{1, 2, 3}}, r);
       },
       "ZT40", "YZ40"},
      {"void", [](auto& c, auto& p, auto& r) { return c.nullifyProblemlog(p, "重复", r); }, "ZT50",
       "YZ10"},
      {"close", [](auto& c, auto& p, auto& r) { return c.closeProblemlog(p, "业主拒绝", r); },
       "ZT60", "YZ40"},
  };
  for (const auto& c : cases) {
    // Only the problem is reset between the cases; the room keeps the state of the case before.
    // The void case therefore starts at YZ40 and has to bring the room back to YZ10.
    execute("DELETE FROM hi_order");
    addProblem("P", "ZT20");
    auto control = open();
    auto changed = problem("P");
    ASSERT_TRUE(c.act(*control, *changed, roomOf(*control))) << c.name;
    EXPECT_EQ(problem("P")->status, c.status) << c.name;
    EXPECT_EQ(upflag("hi_order", "P"), 2) << c.name;
    EXPECT_EQ(os::stringOr(storedRoom()["status_code"]), c.room) << c.name;
  }
  // Each of the four actions reports once.
  EXPECT_EQ(updates_, 4);
  // Completion photos are files named by their digest, without photo rows.
  EXPECT_TRUE(
      os::fs::exists(file(std::string(kPhotoFolder) + "/IM_5289df737df57326fcdd22597afb1fac.png")));
  EXPECT_TRUE(select("SELECT * FROM hi_order_img").empty());
  // P now holds the result of the last case, closing, so the reason and the engineer come from
  // there.
  EXPECT_EQ(problem("P")->abnormal_closed_reason, "业主拒绝");
  EXPECT_EQ(problem("P")->abnormal_closed_engineer_id, 7);
}

TEST_F(BuildingWritesTest, ClosingKeepsAFinishedTimeAlreadySet) {
  // The problem already has a finished time of 1000, and the clock moves on so that the closing
  // time is sure to differ from it.
  addProblem("P", "ZT30", 1000);
  os::Clock::advance(60);
  auto control = open();
  auto closed = problem("P");
  ASSERT_TRUE(control->closeProblemlog(*closed, "无法整改", roomOf(*control)));
  const auto stored = problem("P");
  EXPECT_EQ(stored->finished_time, 1000u);
  EXPECT_GT(stored->abnormal_closed_time, 1000u);
  // The repair time was never set, so closing fills it with its own time; the finished time of
  // 1000 is kept.
  EXPECT_EQ(stored->fixed_finished_time, stored->abnormal_closed_time);
}

TEST_F(BuildingWritesTest, ADeliveryTakesTheStateOfTheCompanyAndTheStoredVisitTime) {
  struct Case {
    bool t0;
    const char* status;
  };
  // The second argument of openBatch selects the state: JT40 when it is true, JT30 otherwise.
  for (const auto& c : {Case{true, "JT40"}, Case{false, "JT30"}}) {
    execute("DELETE FROM hi_delivery_record");
    // The visit time exists only in the stored row. The model passed to the update does not carry
    // it, so a plain overwrite of the columns would lose 12345.
    insert("hi_delivery_record", {{"id", 11},
                                  {"inspection_room_id", kRoomId},
                                  {"status_code", "JT10"},
                                  {"visit_time", 12345},
                                  {"is_deleted", 0}});
    openBatch(3, c.t0);
    auto control = open();
    auto& room = roomOf(*control);
    auto delivery = PLDeliveryModel::model();
    delivery->ID = 11;
    delivery->inspection_room_id = kRoomId;
    delivery->signed_file_url = "new/houseInspection/sign/d11.png";
    ASSERT_TRUE(control->updateDelivery(*delivery, picture(), room)) << c.status;
    const auto stored = select("SELECT status_code, visit_time, upflag FROM hi_delivery_record");
    EXPECT_EQ(os::stringOr(stored.front()["status_code"]), c.status);
    EXPECT_EQ(os::integerValue(stored.front()["visit_time"]), 12345);
    EXPECT_EQ(os::integerValue(stored.front()["upflag"]), 2);
    // The mark on the room object and the stored state YZ80 both follow from the one call.
    EXPECT_TRUE(room.hadDelivered);
    EXPECT_EQ(os::stringOr(storedRoom()["status_code"]), "YZ80");
    EXPECT_TRUE(ui::Image::fromFile(file("new/houseInspection/sign/d11.png")));
  }
}

TEST_F(BuildingWritesTest, AReceptionIsStoredWithItsSignatureOrWithout) {
  insert("hi_reception_record", {{"id", 21}, {"inspection_room_id", kRoomId}, {"status", 1}});
  openBatch(1);
  PLSingleton::shareInstance().currentInfoModel()->operateType = 1;
  auto control = open();
  auto& room = roomOf(*control);
  auto reception = PLReceptioninfoModel::model();
  reception->ID = 21;
  reception->signed_file_url = "new/houseInspection/sign/r21.png";
  // No signature image: nothing written, saved all the same.
  ASSERT_TRUE(control->updateReception(*reception, nullptr, room));
  EXPECT_FALSE(os::fs::exists(file("new/houseInspection/sign/r21.png")));
  const auto stored = select("SELECT status, engineer_id, upflag FROM hi_reception_record");
  EXPECT_EQ(os::integerValue(stored.front()["status"]), 2);
  EXPECT_EQ(os::stringOr(stored.front()["engineer_id"]), "7");
  EXPECT_TRUE(room.hadRecepted);
  EXPECT_EQ(os::stringOr(storedRoom()["status_code"]), "YZ80");
  // The same record can be saved again, this time with its image, and the file then appears under
  // the name given before. The second save is reported like the first.
  ASSERT_TRUE(control->updateReception(*reception, picture(), room));
  EXPECT_TRUE(ui::Image::fromFile(file("new/houseInspection/sign/r21.png")));
  EXPECT_EQ(updates_, 2);
}

TEST_F(BuildingWritesTest, PassingARoomStoresTheFinalStateOfTheBatchKind) {
  struct Case {
    std::int64_t recordType;
    const char* state;
  };
  // The order gives YZ80, YZ40, YZ80, so each turn has to change the stored state and cannot
  // succeed on what the turn before left behind.
  for (const auto& c : {Case{1, "YZ80"}, Case{2, "YZ40"}, Case{3, "YZ80"}}) {
    openBatch(c.recordType);
    auto control = open();
    auto& room = roomOf(*control);
    ASSERT_TRUE(control->passRealRoom(room));
    EXPECT_EQ(room.status_code, c.state);
    // Comparing the two columns together checks the state and the flag 2 in one step.
    EXPECT_EQ(storedRoom(),
              *os::parseJSON(os::format(R"({"status_code":"%@","upflag":2})", c.state)));
  }
  EXPECT_EQ(updates_, 3);
}

TEST_F(BuildingWritesTest, NotReceivedRowsLeaveTheRoomAlone) {
  auto control = open();
  auto& room = roomOf(*control);
  // The flag is remembered so that the test can show the object untouched as well as the stored
  // row.
  const std::int64_t flagBefore = room.upFlag();
  auto reason = room.createAnUnacceptedReasonModel();
  reason->pending_accept_reason_id = "BSY10";
  ASSERT_TRUE(control->insertUnacceptedReason(*reason, room));
  reason->remark = "业主出差";
  // The same model is passed again, so the update must find its row by the unid. A second insert
  // would show in the row count below.
  ASSERT_TRUE(control->updateUnacceptedReason(*reason, room));
  const auto stored = select("SELECT unid, remark, upflag FROM hi_unaccepted_record");
  ASSERT_EQ(stored.size(), 1u);
  EXPECT_EQ(os::stringOr(stored.front()["unid"]), reason->unid.value_or("-"));
  EXPECT_EQ(os::stringOr(stored.front()["remark"]), "业主出差");
  EXPECT_EQ(os::integerValue(stored.front()["upflag"]), 2);
  EXPECT_EQ(room.status_code, "YZ10");
  EXPECT_EQ(room.upFlag(), flagBefore);
  EXPECT_EQ(storedRoom(), *os::parseJSON(R"({"status_code":"YZ10","upflag":4})"));
  // Both writes are reported although the room did not change.
  EXPECT_EQ(updates_, 2);
}

TEST_F(BuildingWritesTest, CheckingARoomCorrectsOnlyTheObject) {
  auto control = open();
  auto& room = roomOf(*control);
  // True means that the room's state already fits its problems; with none stored, YZ10 does.
  EXPECT_TRUE(control->checkARoomModel(room));
  addProblem("P", "ZT20");
  // The problem was added directly to the table, so the check has to look there. It answers false
  // because it had to correct the object, while the stored room keeps YZ10 and nothing is
  // reported.
  EXPECT_FALSE(control->checkARoomModel(room));
  EXPECT_EQ(room.status_code, "YZ20");
  EXPECT_EQ(os::stringOr(storedRoom()["status_code"]), "YZ10");
  EXPECT_EQ(updates_, 0);
}

TEST_F(BuildingWritesTest, AFailedWriteLeavesFileFilesAndRoomAsTheyWere) {
  struct Case {
    const char* name;
    std::function<void()> arrange;
    std::function<bool(PLBuildingControl&, PLRealRoomModel&)> act;
  };
  // Whatever stands at the path is removed first, and the parent folders are made so that the
  // blocking file itself can be written.
  const auto blockFolder = [](const char* key) {
    // A file where the folder should be: nothing can be written below it.
    os::fs::removeItem(file(key));
    os::fs::createDirectories(os::fs::parent(file(key)));
    os::fs::writeFileAtomically(file(key), "x");
  };
  // Two pictures, so that a failure must also take back more than a single file.
  const auto newProblem = [](PLBuildingControl& c, PLRealRoomModel& r) {
    auto created = r.createAProblemlogModel();
    return c.insertProblemlog(*created, {picture(), picture()}, r);
  };
  const Case cases[] = {
      {"the room update aborts",
       [this] {
         // The trigger lets the problem and photo rows through and refuses the room's update, so
         // the unchanged dump shows that those rows were rolled back, and the file list that their
         // pictures are gone.
         execute(
             "CREATE TRIGGER refuse BEFORE UPDATE ON hi_inspection_room "
             "BEGIN SELECT RAISE(ABORT, 'refused'); END;");
       },
       newProblem},
      {"the reception row is missing", [] {},
       [](PLBuildingControl& c, PLRealRoomModel& r) {
         auto reception = PLReceptioninfoModel::model();
         // No record has this id, so the update finds no row to change. A signature file already
         // written for it may not stay behind.
         reception->ID = 999;
         reception->signed_file_url = "new/houseInspection/sign/r999.png";
         return c.updateReception(*reception, picture(), r);
       }},
      {"the photo folder cannot be written", [&] { blockFolder(kPhotoFolder); }, newProblem},
      {"the signature folder cannot be written",
       [&] {
         // The record is put in place so that the refusal can be traced to the folder and not to a
         // missing row as in the reception case.
         insert("hi_delivery_record", {{"id", 11}, {"inspection_room_id", kRoomId}});
         blockFolder("new/houseInspection/sign");
       },
       [](PLBuildingControl& c, PLRealRoomModel& r) {
         auto delivery = PLDeliveryModel::model();
         delivery->ID = 11;
         delivery->signed_file_url = "new/houseInspection/sign/d11.png";
         return c.updateDelivery(*delivery, picture(), r);
       }},
  };
  for (const auto& c : cases) {
    c.arrange();
    // The snapshots are taken after arrange, because the rows and blocking files it adds belong to
    // the starting state.
    const std::string before = dump();
    const auto filesBefore = files();
    auto control = open();
    auto& room = roomOf(*control);
    // The mark is set by hand, as a failed write that reset it to false would otherwise go
    // unnoticed. The copy on the next line is by value and does not follow later changes of the
    // room.
    room.hadRecepted = true;
    const PLRealRoomModel roomBefore = room;
    EXPECT_FALSE(c.act(*control, room)) << c.name;
    EXPECT_EQ(dump(), before) << c.name;
    EXPECT_EQ(files(), filesBefore) << c.name;
    EXPECT_EQ(room.toDictionary(), roomBefore.toDictionary()) << c.name;
    EXPECT_EQ(room.hadRecepted, true) << c.name;
    EXPECT_EQ(room.hadDelivered, false) << c.name;
    // The count runs on through the cases, so 0 here covers the earlier ones too.
    EXPECT_EQ(updates_, 0) << c.name;
    // The trigger must go before the next case, which would otherwise fail for the wrong reason.
    // Only the first case creates it, hence IF EXISTS.
    execute("DROP TRIGGER IF EXISTS refuse");
  }
}

}  // namespace
