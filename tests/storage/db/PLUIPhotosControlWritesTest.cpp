// The check-acceptance photo store's writes over a batch file and the user's Files folder: a
// problem or a review with its photos, and an engineer's signature, are stored whole or not at
// all, whether the save is stopped at any step or a file cannot be written.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>

#include "foundation/session/PLSingleton.h"
#include "storage/db/PLUIPhotosControl.h"
#include "storage/db/cka/PLBatchControl.h"
#include "tests/storage/db/DBTestFixture.h"
#include "tests/support/platform/TestImages.h"
#include "tests/support/storage/KillProbe.h"

namespace {

// Keys are relative to the Files folder. This one is also the batch's place inside each copy of
// that folder.
constexpr const char* kBatchKey = "outer/cka/db/7/b.db";
constexpr const char* kPhotoFolder = "outer/cka/problem";
constexpr const char* kSignFolder = "outer/cka/sign";
// Same key as the sign_path of row 5 in the batch file, so the signature is expected under the
// name the row already has.
constexpr const char* kSignKey = "outer/cka/sign/s5.png";

// Builds a batch with one problem, one review, a stored photo for each and one unsigned engineer
// row, and offers the saves to test as data. Each Case pairs a save with a function that sums up
// its rows as text, so the tests can tell the state before from the state after, and from anything
// in between.
class CheckPhotoWritesTest : public DBTest {
 protected:
  void SetUp() override {
    DBTest::SetUp();
    auto user = PLUserModel::model();
    user->accountId = "7";
    PLSingleton::shareInstance().setUser(user);
    fresh();
  }

  // The batch file and the stored photos as every case starts from them.
  void fresh() {
    // Has to come first: a folder set to fail by the previous case would otherwise make the writes
    // below fail too.
    os::fs::clearFailingWrites();
    // Removing the whole folder also drops the batch file, and with it any trigger a previous case
    // created there.
    ASSERT_TRUE(os::fs::removeItem(PLCurrentUserFilesPath()));
    const std::string path = file(kBatchKey);
    os::fs::createDirectories(os::fs::parent(path));
    makeFile(
        path,
        "CREATE TABLE cka_order (id INTEGER, unid TEXT, remark TEXT, status TEXT,"
        " upflag INTEGER, is_deleted INTEGER);"
        "CREATE TABLE cka_order_imgs (id INTEGER PRIMARY KEY, unid TEXT, order_unid TEXT,"
        " file_path TEXT, local_path TEXT, upflag INTEGER, is_deleted INTEGER,"
        " created_time INTEGER, batch_info_id INTEGER, last_modified_time INTEGER);"
        "CREATE TABLE cka_order_check_log (id INTEGER, unid TEXT, order_unid TEXT,"
        " remark TEXT, check_status INTEGER, upflag INTEGER, is_deleted INTEGER);"
        "CREATE TABLE cka_order_checklog_img (id INTEGER, unid TEXT, checklog_unid TEXT,"
        " img_url TEXT, local_path TEXT, upflag INTEGER, is_deleted INTEGER,"
        " created_time INTEGER, batch_info_id INTEGER, last_modified_time INTEGER);"
        "CREATE TABLE cka_batch_engineer_sys (id INTEGER, sign_path TEXT,"
        " local_sign_path TEXT, upflag INTEGER, sign_time INTEGER,"
        " sign_by_account_id INTEGER);"
        "INSERT INTO cka_order (unid, remark, status, upflag, is_deleted)"
        " VALUES ('P', 'old', '0', 4, 0);"
        "INSERT INTO cka_order_imgs (unid, order_unid, file_path, upflag, is_deleted)"
        " VALUES ('a', 'P', 'outer/cka/problem/a.png', 4, 0);"
        "INSERT INTO cka_order_check_log (unid, order_unid, remark, upflag, is_deleted)"
        " VALUES ('L', 'P', 'old', 4, 0);"
        "INSERT INTO cka_order_checklog_img (unid, checklog_unid, img_url, upflag, is_deleted)"
        " VALUES ('r', 'L', 'outer/cka/problem/r.png', 4, 0);"
        "INSERT INTO cka_batch_engineer_sys (id, sign_path) VALUES (5, 'outer/cka/sign/s5.png');");
    // Only the two photos get files. The signature named by row 5 does not exist until it is
    // saved.
    for (const char* key : {"outer/cka/problem/a.png", "outer/cka/problem/r.png"})
      ASSERT_TRUE(os::fs::writeFileAtomically(file(key), "stored photo"));
    auto batch = PLUIBaseInfoModel::model();
    batch->ID = 7;
    // Stored with a leading slash, while kBatchKey has none; both must lead to the same file.
    batch->db_file = std::string("/") + kBatchKey;
    PLSingleton::shareInstance().setCurrentUIInfoModel(batch);
  }

  static std::string file(const std::string& key) {
    return os::fs::join(PLCurrentUserFilesPath(), key);
  }
  static std::vector<std::string> files() {
    return os::fs::listRecursive(PLCurrentUserFilesPath());
  }
  static ui::ImagePtr picture() { return testPicture(6, 4, false); }

  // Every row the writes touch, as text.
  static std::string dump(const std::string& batchPath) {
    // Uses a connection of its own, so it shows what has been committed and not what a writer
    // still holds open.
    PLDatabase db(batchPath);
    EXPECT_TRUE(db.open());
    std::string out;
    for (const char* table : {"cka_order", "cka_order_imgs", "cka_order_check_log",
                              "cka_order_checklog_img", "cka_batch_engineer_sys"})
      out += os::toJSON(os::Value(rows(db, std::string("SELECT * FROM ") + table))) + "\n";
    return out;
  }

  // The files the live rows of a batch copy name: problem photos not deleted, review photos, and
  // signatures of signed rows.
  static std::vector<std::string> namedFiles(PLDatabase& db) {
    std::vector<std::string> keys;
    // IS NOT 1 also keeps rows whose is_deleted is NULL, which "<> 1" would drop. Signatures count
    // only with upflag 2, since row 5 has no local_sign_path before that.
    for (const char* sql :
         {"SELECT file_path AS k FROM cka_order_imgs WHERE is_deleted IS NOT 1",
          "SELECT img_url AS k FROM cka_order_checklog_img WHERE is_deleted IS NOT 1",
          "SELECT local_sign_path AS k FROM cka_batch_engineer_sys WHERE upflag = 2"})
      for (const auto& row : rows(db, sql)) keys.push_back(os::stringOr(row["k"]));
    return keys;
  }

  // A save through the store as the screens make it, with the text that tells its stored states
  // apart.
  struct Case {
    const char* name;
    const char* key;  // how a failure names the cases it fails
    // Answers what the store reported, true for stored.
    std::function<bool()> save;
    std::function<std::string(PLDatabase&)> state;
    // The text state gives on a fresh batch and, in the next field, after a complete save. The two
    // must differ, or a stopped save could not be judged.
    std::string before;
    std::string after;
  };

  // Gives the first value of the first row as JSON text, so strings keep their quotes and NULL
  // becomes null. "-" means that no row was found, which keeps a missing row apart from a NULL
  // value.
  static std::string scalar(PLDatabase& db, const std::string& sql) {
    const auto found = rows(db, sql);
    return found.empty() ? "-" : os::toJSON(found.front().begin().value());
  }
  // On a fresh batch this reads "old" a:0 new:0. Replacing the photos gives "new" a:1 new:2, where
  // a:1 means the old photo row is kept but marked deleted.
  static std::string problemState(PLDatabase& db) {
    return scalar(db, "SELECT remark FROM cka_order WHERE unid = 'P'") +
           " a:" + scalar(db, "SELECT is_deleted FROM cka_order_imgs WHERE unid = 'a'") + " new:" +
           scalar(db, "SELECT count(*) FROM cka_order_imgs WHERE unid <> 'a' AND is_deleted = 0");
  }
  // Counts the rows of photo r instead of reading is_deleted, because a replaced review photo is
  // removed from the table: r goes from 1 to 0. The problem's status is included since the same
  // save changes it.
  static std::string reviewState(PLDatabase& db) {
    return scalar(db, "SELECT remark FROM cka_order_check_log WHERE unid = 'L'") + " " +
           scalar(db, "SELECT status FROM cka_order WHERE unid = 'P'") +
           " r:" + scalar(db, "SELECT count(*) FROM cka_order_checklog_img WHERE unid = 'r'") +
           " new:" + scalar(db, "SELECT count(*) FROM cka_order_checklog_img WHERE unid <> 'r'");
  }
  // In SQL, joining with NULL gives NULL, so the unsigned row reads null. Once signed it reads "2
  // outer/cka/sign/s5.png".
  static std::string signatureState(PLDatabase& db) {
    return scalar(db, "SELECT upflag || ' ' || local_sign_path FROM cka_batch_engineer_sys");
  }

  static std::vector<Case> cases() {
    const auto problemSave = [](std::vector<std::string> kept) {
      // Copies kept, because the returned function runs after problemSave has ended.
      return [kept] {
        auto records = PLBatchControl::modelControl();
        auto problem = PLCkaOrderModel::model();
        problem->unid = "P";
        problem->remark = "new";
        problem->status = "0";
        problem->setUpFlag(2);
        PLUIPhotosControl::Images images{picture(), picture()};
        // The images include the kept photo, placed first to go with its key in kept. Three images
        // and one kept key must therefore give two new rows, not three.
        if (!kept.empty()) images.insert(images.begin(), picture());
        // The problem row is written inside the callback with the db the store hands over, so that
        // it is stored or dropped together with the photo rows.
        return PLUIPhotosControl::modelControl()->unid("P", images, kept, [&](PLDBManager& db) {
          return records->saveObjByProblemDBModel(*problem, "cka_order", db);
        });
      };
    };
    return {
        {"a problem's photos replaced", "problem", problemSave({}), problemState,
         R"("old" a:0 new:0)", R"("new" a:1 new:2)"},
        {"a problem's photos added to a kept one", "problem",
         problemSave({"outer/cka/problem/a.png"}), problemState, R"("old" a:0 new:0)",
         R"("new" a:0 new:2)"},
        {"a review with its photos and the problem's status", "review",
         [] {
           auto records = PLBatchControl::modelControl();
           auto log = PLCkaOrderCheckLogModel::model();
           log->unid = "L";
           log->order_unid = "P";
           log->remark = "new";
           log->setUpFlag(2);
           auto problem = PLCkaOrderModel::model();
           problem->unid = "P";
           problem->remark = "old";
           problem->status = "2";
           return PLUIPhotosControl::modelControl()->unid(
               "L", "cka_order_checklog_img", {picture(), picture()}, {}, [&](PLDBManager& db) {
                 // The problem's status is updated only if the review row was saved. A false from
                 // either one has to undo the whole save, photos included.
                 return records->saveObjByOrderCheckLogDBModel(*log, "cka_order_check_log", db) &&
                        records->updateCkaOrder(*problem, db);
               });
         },
         reviewState, R"("old" "0" r:1 new:0)", R"("new" "2" r:0 new:2)"},
        {"an engineer's signature", "signature",
         [] {
           auto row = PLCkaBatchEngineerSysModel::model();
           row->ID = 5;
           row->sign_path = kSignKey;
           // This save reports through a pointer, where null means that nothing was stored.
           return PLUIPhotosControl::modelControl()->engineerSysModel(row, picture()) != nullptr;
         },
         signatureState, "null", R"("2 outer/cka/sign/s5.png")"},
    };
  }
};

TEST_F(CheckPhotoWritesTest, StoppedAtAnyStepASaveIsWholeOrNotThereAndNoRowNamesAMissingFile) {
  const std::string batchCopy = kBatchKey;
  // Written by fresh() before the probe starts, so the probe cannot have seen them become durable,
  // and the check below leaves them out.
  const std::set<std::string> storedFiles = {"outer/cka/problem/a.png", "outer/cka/problem/r.png"};
  int round = 0;
  for (const auto& c : cases()) {
    fresh();
    const std::string copies = os::fs::join(sandboxRoot(), "stops/" + std::to_string(round++));
    {
      // The probe lives in a block of its own so that it has ended before the final state is read
      // and before fresh() removes the watched folder.
      KillProbe probe(PLCurrentUserFilesPath(), copies);
      ASSERT_TRUE(c.save()) << c.name;
      // Adds one last stop after the save has returned, the only one that must show the finished
      // state.
      probe.stop("returned");
      const auto stops = probe.stops();
      // More than two stops prove that the save was also caught while it was under way, not just
      // at its ends.
      ASSERT_GT(stops.size(), 2u) << c.name;
      for (const auto& stop : stops) {
        const std::string where = std::string(c.name) + ", stopped before/after: " + stop.step;
        // Opens the copy as a restarted program would, so SQLite first recovers from any journal
        // lying beside it.
        PLDatabase db(os::fs::join(stop.folder, batchCopy));
        ASSERT_TRUE(db.open()) << where;
        EXPECT_EQ(scalar(db, "PRAGMA integrity_check"), R"("ok")") << where;
        const std::string state = c.state(db);
        // Comparing addresses picks out the last stop, which works because the loop goes by
        // reference.
        if (&stop == &stops.back()) {
          EXPECT_EQ(state, c.after) << where;
        } else {
          // Either state is fine at an earlier stop, but no mixture: "new" a:1 new:1 would mean
          // that the text was committed with one of its two photos.
          EXPECT_TRUE(state == c.before || state == c.after) << where << ": " << state;
        }
        // The names are read from the copied batch and looked up in that same copy, so a row
        // committed before its file was in place is caught at that stop.
        for (const auto& key : namedFiles(db)) {
          EXPECT_TRUE(os::fs::exists(os::fs::join(stop.folder, key))) << where << ": " << key;
          // A power cut must not take a file a committed row names.
          if (!storedFiles.count(key)) EXPECT_TRUE(stop.durable.count(key)) << where << ": " << key;
        }
      }
    }
    // What the save reported stays: every file its rows name is there, and nothing else is left.
    PLDatabase db(file(kBatchKey));
    ASSERT_TRUE(db.open());
    const auto named = namedFiles(db);
    for (const auto& key : named) EXPECT_TRUE(os::fs::exists(file(key))) << c.name << ": " << key;
    // A file written under a temporary name must have been renamed or removed by the time the save
    // returns.
    for (const auto& name : files())
      EXPECT_EQ(name.find(".tmp"), std::string::npos) << c.name << ": " << name;
  }
}

TEST_F(CheckPhotoWritesTest, AFileOrRowThatCannotBeWrittenStoresNothingAndAnswersNo) {
  struct Failure {
    const char* name;
    std::function<void()> arrange;
    // Holds values of Case::key, so "problem" covers both the replacing save and the one that
    // keeps a photo.
    std::set<std::string> fails;  // the cases it makes fail; the others still store
  };
  // Gives a function that puts a trigger into the batch file itself, so it also works on the
  // connection the store opens. RAISE(ABORT) makes the chosen kind of write to that table fail.
  const auto refuse = [](const char* event, const char* table) {
    return [event, table] {
      PLDatabase db(file(kBatchKey));
      ASSERT_TRUE(db.open());
      ASSERT_TRUE(db.executeStatements(std::string("CREATE TRIGGER refuse BEFORE ") + event +
                                       " ON " + table +
                                       " BEGIN SELECT RAISE(ABORT, 'refused'); END;"));
    };
  };
  // Refusing updates of cka_order breaks the review as well, since that save also sets the
  // problem's status, which comes after the review row in the callback.
  const Failure failures[] = {
      {"the photo folder cannot be written",
       [] { os::fs::failWritesOf(file(kPhotoFolder)); },
       {"problem", "review"}},
      {"the signature folder cannot be written",
       [] { os::fs::failWritesOf(file(kSignFolder)); },
       {"signature"}},
      {"a problem photo row is refused", refuse("INSERT", "cka_order_imgs"), {"problem"}},
      {"a review photo row is refused", refuse("INSERT", "cka_order_checklog_img"), {"review"}},
      {"the problem row is refused", refuse("UPDATE", "cka_order"), {"problem", "review"}},
      {"the signed row is refused", refuse("UPDATE", "cka_batch_engineer_sys"), {"signature"}},
  };
  // Six failures against four cases: the 24 runs also show that a failure leaves the saves it does
  // not concern working.
  for (const auto& failure : failures) {
    for (const auto& c : cases()) {
      fresh();
      failure.arrange();
      const std::string where = std::string(failure.name) + " / " + c.name;
      // Taken after arrange(), so that only changes made by the save itself can differ.
      const std::string before = dump(file(kBatchKey));
      const auto filesBefore = files();
      const bool fails = failure.fails.count(c.key) > 0;
      EXPECT_EQ(c.save(), !fails) << where;
      if (!fails) continue;
      // Equal rows are not enough: the file list must match too, or photos written before the
      // failing step would stay behind with no row naming them.
      EXPECT_EQ(dump(file(kBatchKey)), before) << where;
      EXPECT_EQ(files(), filesBefore) << where;
    }
  }
}

// The signed row object is left as it was when the signature cannot be stored, so that a second
// attempt starts from what the screen showed.
TEST_F(CheckPhotoWritesTest, AFailedSignatureLeavesTheRowObjectUnsigned) {
  os::fs::failWritesOf(file(kSignFolder));
  auto row = PLCkaBatchEngineerSysModel::model();
  row->ID = 5;
  row->sign_path = kSignKey;
  // Snapshot of all the fields the row exports, so a path, flag or time set before the write
  // failed would show up as a difference.
  const os::Value before = row->toDictionary();
  EXPECT_EQ(PLUIPhotosControl::modelControl()->engineerSysModel(row, picture()), nullptr);
  EXPECT_EQ(row->toDictionary(), before);
  // The failed write must not leave a partial picture under the final name either.
  EXPECT_FALSE(os::fs::exists(file(kSignKey)));
}

}  // namespace
