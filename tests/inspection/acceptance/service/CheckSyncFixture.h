#pragma once
// The sync tasks of check-acceptance and of the second line with their real request handles,
// against the fake back-end and the fake object-storage server. One parameter picks the kind;
// the kind knows its paths, its batch database, the rows a batch has changed and the server's
// answers to them. Batches are numbered: the changed rows of batch n carry keys derived from n,
// so the rows of two batches never meet in one answer or one request.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "inspection/acceptance/service/PLUIHandle.h"
#include "inspection/rx/PLRXHandle.h"
#include "platform/os/FileSystem.h"
#include "platform/os/Format.h"
#include "storage/db/cka/PLUIBaseInfoModel.h"
#include "storage/db/rx/PLRXBaseInfoModel.h"
#include "storage/sync/PLRefreshTask.h"
#include "storage/sync/PLUploadTask.h"
#include "tests/storage/sync/SyncTaskFixture.h"
#include "tests/support/platform/TestImages.h"

struct CheckKind {
  const char* name;
  bool checkAcceptance;  // otherwise the second line
  const char* updatePath;
  const char* insertPath;
};

inline const CheckKind kCheckAcceptanceKind{
    "CheckAcceptance", true, "yqxcka/cka/app/orders/download", "yqxcka/cka/app/orders/upload"};
inline const CheckKind kSecondLineKind{"SecondLine", false, "yqxcka/rx/app/getRxCkaUpdateData",
                                       "yqxcka/rx/app/upload"};

// The server's text for a problem it refuses.
inline constexpr const char* kRefusalText = "该批次已关闭";

inline std::string PrintToString(const CheckKind* kind) {
  return kind->name;
}

class CheckSyncTest : public SyncTaskTest, public ::testing::WithParamInterface<const CheckKind*> {
 protected:
  using Row = std::shared_ptr<PLDBBaseModel>;

  const CheckKind& kind() const { return *GetParam(); }
  bool ui() const { return kind().checkAcceptance; }

  // ---- the batch ----

  // The object key of batch n's database.
  std::string keyOf(int n) const {
    return os::format(ui() ? "new/cka/db/%d.db" : "new/rx/rx_cka_batchId/7/%d.db", n);
  }
  // The list row of batch n: the batch id n (check-acceptance) or the batch building n with
  // batch 7 of project 3 in building 5 (second line).
  Row listRow(int n, std::int64_t flag) const {
    if (ui()) {
      auto row = PLUIBaseInfoModel::model();
      row->batchID = std::to_string(n);
      row->ID = n;
      row->db_file = "/" + keyOf(n);
      row->setUpFlag(flag);
      return row;
    }
    auto row = PLRXBaseInfoModel::model();
    row->batchBuildingId = std::to_string(n);
    row->dbUrl = keyOf(n);
    row->batchId = 7;
    row->projectId = 3;
    row->building = 5;
    row->setUpFlag(flag);
    return row;
  }
  std::optional<std::string> localPath(const Row& row) const {
    return ui() ? std::static_pointer_cast<PLUIBaseInfoModel>(row)->path()
                : std::static_pointer_cast<PLRXBaseInfoModel>(row)->path();
  }

  std::string schema() const {
    const char* columns = " upflag INTEGER, last_modified_time INTEGER, is_deleted INTEGER);";
    if (ui()) {
      return std::string("CREATE TABLE cka_batch_info (id INTEGER, name TEXT,") + columns +
             "CREATE TABLE cka_order (id INTEGER, unid TEXT, problem_desc TEXT,"
             " batch_info_id INTEGER," +
             columns +
             "CREATE TABLE cka_order_imgs (id INTEGER, unid TEXT, order_unid TEXT,"
             " file_path TEXT," +
             columns +
             "CREATE TABLE cka_order_checklog (id INTEGER, unid TEXT, order_unid TEXT,"
             " remark TEXT," +
             columns +
             "CREATE TABLE cka_order_checklog_img (id INTEGER, unid TEXT, checklog_unid TEXT,"
             " img_url TEXT," +
             columns;
    }
    return std::string(
               "CREATE TABLE rx_cka_batch_check_order (id INTEGER, unid TEXT,"
               " remark TEXT,") +
           columns +
           "CREATE TABLE rx_cka_batch_check_record (id INTEGER, unid TEXT, check_status TEXT," +
           columns +
           "CREATE TABLE rx_cka_batch_check_img (id INTEGER, unid TEXT, relation_unid TEXT,"
           " img_url TEXT," +
           columns;
  }

  // The object keys of batch n's two photos.
  std::vector<std::string> photosOf(int n) const {
    if (ui()) {
      return {os::format("outer/cka/problem/p%d.png", n),
              os::format("outer/cka/problem/i%d.png", n)};
    }
    return {os::format("rx/img/%d-i1.png", n), os::format("rx/img/%d-i2.png", n)};
  }

  // Batch n's changed rows: two problems and a review (check-acceptance; ids 10n+1, 10n+2,
  // 10n+3) or two problems, a check record and two photo rows (second line; unids "n-o1",
  // "n-o2", "n-r1", "n-i1", "n-i2"). With `photos`, the first problem and the review (or the
  // two photo rows) name a photo each, and the files lie in the user's Files folder.
  std::string changes(int n, bool photos) const {
    const std::vector<std::string> keys = photos ? photosOf(n) : std::vector<std::string>{};
    std::string sql;
    if (ui()) {
      sql = os::format(
          "INSERT INTO cka_order VALUES (%d, 'o%d', 'a', %d, 2, 100, 0), (%d, 'o%d', 'b', %d, 2, "
          "100, 0);"
          "INSERT INTO cka_order_checklog VALUES (%d, 'c%d', 'o%d', 'ok', 2, 100, 0);",
          10 * n + 1, 10 * n + 1, n, 10 * n + 2, 10 * n + 2, n, 10 * n + 3, 10 * n + 3, 10 * n + 1);
      if (photos) {
        sql += os::format(
            "INSERT INTO cka_order_imgs VALUES (0, 'p%d', 'o%d', '%s', 2, 100, 0);"
            "INSERT INTO cka_order_checklog_img VALUES (0, 'i%d', 'c%d', '%s', 2, 100, 0);",
            n, 10 * n + 1, keys[0].c_str(), n, 10 * n + 3, keys[1].c_str());
      }
    } else {
      sql = os::format(
          "INSERT INTO rx_cka_batch_check_order VALUES (0, '%d-o1', 'a', 2, 100, 0),"
          " (0, '%d-o2', 'b', 2, 100, 0);"
          "INSERT INTO rx_cka_batch_check_record VALUES (0, '%d-r1', 'ok', 2, 100, 0);",
          n, n, n);
      if (photos) {
        sql += os::format(
            "INSERT INTO rx_cka_batch_check_img VALUES (0, '%d-i1', '%d-o1', '%s', 2, 100, 0),"
            " (0, '%d-i2', '%d-r1', '%s', 2, 100, 0);",
            n, n, keys[0].c_str(), n, n, keys[1].c_str());
      }
    }
    const os::Data png = testPicture(4, 4, false)->pngData();
    for (const auto& key : keys) {
      const std::string file = os::fs::join(filesFolder(), key);
      os::fs::createDirectories(os::fs::parent(file));
      os::fs::writeFileAtomically(file, std::string(png.begin(), png.end()));
    }
    return sql;
  }
  // Batch n as downloaded, with its changes; the path of its database.
  std::string localBatch(int n, bool photos, const std::string& extra = "") {
    const std::string path = os::fs::join(filesFolder(), keyOf(n));
    os::fs::removeItem(path);
    return makeBatch(keyOf(n), schema() + changes(n, photos) + extra);
  }

  // The keys of the rows that batch n sends (problems, reviews or check records, photo rows of
  // the second line); the photo rows of check-acceptance travel with their problem or review.
  std::set<std::string> rowsOf(int n, bool photos = true) const {
    if (ui()) {
      return {os::format("o%d", 10 * n + 1), os::format("o%d", 10 * n + 2),
              os::format("c%d", 10 * n + 3)};
    }
    std::set<std::string> rows{os::format("%d-o1", n), os::format("%d-o2", n),
                               os::format("%d-r1", n)};
    if (photos) rows.insert({os::format("%d-i1", n), os::format("%d-i2", n)});
    return rows;
  }
  // The rows of batch n that still wait for upload in its database.
  std::set<std::string> pendingOf(const std::string& path) const {
    std::set<std::string> keys;
    PLDatabase db(path);
    EXPECT_TRUE(db.open());
    const std::string sql =
        ui() ? "SELECT 'o' || id AS k FROM cka_order WHERE upflag = 2 UNION ALL"
               " SELECT 'c' || id FROM cka_order_checklog WHERE upflag = 2"
             : "SELECT unid AS k FROM rx_cka_batch_check_order WHERE upflag = 2 UNION ALL"
               " SELECT unid FROM rx_cka_batch_check_record WHERE upflag = 2 UNION ALL"
               " SELECT unid FROM rx_cka_batch_check_img WHERE upflag = 2";
    for (const auto& row : db.queryRows(sql).value_or(std::vector<os::Value>{})) {
      keys.insert(os::stringValue(os::member(row, "k")).value_or(""));
    }
    return keys;
  }
  // The row keys that one upload request carried.
  std::set<std::string> sentIn(const FakeBackend::Request& request) const {
    std::set<std::string> keys;
    const os::Value body = request.json();
    auto collect = [&](const char* list, const char* prefix, const char* key) {
      const os::Value& rows = os::member(body, list);
      if (!rows.is_array()) return;
      for (const auto& row : rows) {
        keys.insert(prefix + os::stringValue(os::member(row, key)).value_or(""));
      }
    };
    if (ui()) {
      collect("cka_order", "o", "id");
      collect("cka_order_checklog", "c", "id");
    } else {
      collect("rx_cka_batch_check_order_list", "", "unid");
      collect("rx_cka_batch_check_record_list", "", "unid");
      collect("rx_cka_batch_check_img_list", "", "unid");
    }
    return keys;
  }

  // ---- the server's answers ----

  // Accepts every row of the batches; with `only`, just the first problem of the first batch.
  os::Value acceptance(const std::vector<int>& batches, bool only = false) const {
    os::Value result = os::Value::object();
    auto accept = [&](const char* list, const os::Value& verdict) {
      if (!result.contains(list)) result[list] = os::Value::array();
      result[list].push_back(verdict);
    };
    for (int n : batches) {
      if (ui()) {
        accept("cka_order", {{"id", 10 * n + 1}, {"result_code", 1}});
        if (only) break;
        accept("cka_order", {{"id", 10 * n + 2}, {"result_code", 1}});
        accept("cka_order_checklog", {{"id", 10 * n + 3}, {"result_code", 1}});
        accept("cka_order_imgs", {{"unid", os::format("p%d", n)}, {"result_code", 1}});
        accept("cka_order_checklog_img", {{"unid", os::format("i%d", n)}, {"result_code", 1}});
      } else {
        accept("rx_cka_batch_check_order", {{"unid", os::format("%d-o1", n)}, {"resultCode", 1}});
        if (only) break;
        accept("rx_cka_batch_check_order", {{"unid", os::format("%d-o2", n)}, {"resultCode", 1}});
        accept("rx_cka_batch_check_record", {{"unid", os::format("%d-r1", n)}, {"resultCode", 1}});
        for (const char* image : {"i1", "i2"}) {
          accept("rx_cka_batch_check_img",
                 {{"unid", os::format("%d-%s", n, image)}, {"resultCode", 1}});
        }
      }
    }
    return {{"success", 1}, {"result", result}};
  }
  // Every row of batch n taken, and a problem the server refuses with its own text.
  os::Value refusal(int n) const {
    os::Value reply = acceptance({n});
    if (ui()) {
      reply["result"]["cka_order"].push_back(
          {{"id", 999}, {"result_code", 0}, {"result_msg", kRefusalText}});
    } else {
      reply["result"]["rx_cka_batch_check_order"].push_back(
          {{"id", 999}, {"resultCode", 0}, {"result_msg", kRefusalText}});
    }
    return reply;
  }

  // A refresh answer with one new problem "m1".
  os::Value changedOnServer() const {
    os::Value row = {{"id", 500}, {"unid", "m1"}, {"last_modified_time", 1900}};
    if (ui()) {
      row["problem_desc"] = "merged";
      return {{"success", 1}, {"result", {{"cka_order", os::Value::array({row})}}}};
    }
    row["remark"] = "merged";
    return {{"success", 1}, {"result", {{"rx_cka_batch_check_order", os::Value::array({row})}}}};
  }
  // Whether the problem of that answer is in the database.
  bool merged(const std::string& path) const {
    return scalar(path, ui() ? "SELECT problem_desc FROM cka_order WHERE unid = 'm1'"
                             : "SELECT remark FROM rx_cka_batch_check_order WHERE unid = 'm1'") ==
           "merged";
  }
  // A trigger that rolls back the merge that brings that problem.
  std::string mergeRefused() const {
    return os::format(
        "CREATE TRIGGER refuse BEFORE INSERT ON %s WHEN NEW.unid = 'm1'"
        " BEGIN SELECT RAISE(ROLLBACK, 'refused'); END;",
        ui() ? "cka_order" : "rx_cka_batch_check_order");
  }

  // ---- starting tasks of the kind ----

  void startRefresh(PLRefreshTask& task, const Row& row, PLSyncTaskResult result) const {
    if (ui()) {
      task.startUItask(std::static_pointer_cast<PLUIBaseInfoModel>(row), std::move(result));
    } else {
      task.startRXtask(std::static_pointer_cast<PLRXBaseInfoModel>(row), std::move(result));
    }
  }
  void startUpload(PLUploadTask& task, const Row& row, PLUploadTaskResult result) const {
    if (ui()) {
      task.startUITask(std::static_pointer_cast<PLUIBaseInfoModel>(row), std::move(result));
    } else {
      task.startRXTask(std::static_pointer_cast<PLRXBaseInfoModel>(row), std::move(result));
    }
  }
};
