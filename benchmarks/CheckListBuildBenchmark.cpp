// The check list of a room with many standards: 10 disciplines of 10 items with 10 standards each
// (1,000 standards, a third of them with a record). The build reads the disciplines, then the
// items, the room's equipment, the standards and the room's records with one query each, groups
// them in memory and orders them by their names' transcriptions, which are made once per name;
// the baseline reads the same standards and records with one plain query each.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <memory>
#include <string>

#include "Baseline.h"
#include "foundation/session/PLSingleton.h"
#include "inspection/rx/PLCheckListViewController.h"
#include "platform/os/FileSystem.h"
#include "platform/os/Format.h"
#include "platform/os/Sandbox.h"
#include "storage/db/PLDatabase.h"
#include "storage/db/rx/PLRXBaseInfoModel.h"

namespace {

constexpr int kCheckMajors = 10;
constexpr int kCheckItems = 10;
constexpr int kCheckStandards = 10;

struct CheckListBench {
  std::string path;
  std::shared_ptr<PLRXBatchControl> control;
};

const CheckListBench& checkListBench() {
  static const CheckListBench bench = [] {
    os::Sandbox::useTemporaryRoot();
    PLSingleton::shareInstance().saveUserInfo({{"accountId", "501"}});
    auto building = PLRXBaseInfoModel::model();
    building->dbUrl = std::string("bench/rx/rx_cka_batchId/5/6.db");
    building->batchId = 5;
    building->companyId = 7;
    PLSingleton::shareInstance().setCurrentRXInfoModel(building);
    CheckListBench b;
    b.path = os::fs::join(PLCurrentUserFilesPath(), *building->dbUrl);
    os::fs::createDirectories(os::fs::parent(b.path));
    PLDatabase db(b.path);
    db.open();
    db.executeStatements(
        "CREATE TABLE rx_cka_batch_preset_room_standard_relation (id INTEGER, batch_id TEXT,"
        " company_id TEXT, preset_room_name TEXT, major_name TEXT, item_name TEXT,"
        " standard_name TEXT, check_way TEXT, problem_category TEXT, check_scope_require TEXT,"
        " check_status TEXT, is_equipment TEXT, upflag INTEGER, last_modified_time INTEGER,"
        " is_deleted INTEGER);"
        "CREATE TABLE rx_cka_batch_check_record (id INTEGER, batch_id TEXT, unid TEXT,"
        " room_id TEXT, room_name TEXT, major_name TEXT, item_name TEXT, standard_name TEXT,"
        " check_status TEXT, equipment_code TEXT, created_time INTEGER, upflag INTEGER,"
        " last_modified_time INTEGER, is_deleted INTEGER);"
        "CREATE TABLE rx_cka_batch_room_equipment_info (id INTEGER, batch_id INTEGER,"
        " room_id TEXT, name TEXT, code TEXT, company_id TEXT, last_modified_time INTEGER,"
        " is_deleted INTEGER);");
    db.beginTransaction();
    int id = 0;
    for (int m = 0; m < kCheckMajors; ++m)
      for (int i = 0; i < kCheckItems; ++i)
        for (int s = 0; s < kCheckStandards; ++s) {
          const std::string major = os::format("专业%d", m);
          const std::string item = os::format("检查项%d-%d", m, i);
          const std::string standard = os::format("标准%d-%d-%d", m, i, s);
          db.executeUpdate(
              "INSERT INTO rx_cka_batch_preset_room_standard_relation (id, batch_id, company_id,"
              " preset_room_name, major_name, item_name, standard_name, is_equipment, is_deleted)"
              " VALUES (?, '5', '7', '卧室', ?, ?, ?, '0', 0)",
              {++id, major, item, standard});
          if (id % 3 == 0)
            db.executeUpdate(
                "INSERT INTO rx_cka_batch_check_record (id, batch_id, unid, room_id, room_name,"
                " major_name, item_name, standard_name, check_status, is_deleted) VALUES (?, '5',"
                " ?, 'R1', '101室', ?, ?, ?, '2', 0)",
                {id, os::format("U%d", id), major, item, standard});
        }
    db.commit();
    db.close();
    b.control = PLRXBatchControl::modelControl();
    return b;
  }();
  return bench;
}

void BM_CheckListBuild(benchmark::State& state) {
  const auto& bench = checkListBench();
  const PLCheckListViewController::Place place{"5", "R1", "101室", "卧室"};
  for (auto _ : state) {
    auto lists = PLCheckListViewController::buildLists(bench.control, place, std::nullopt);
    benchmark::DoNotOptimize(lists.standards.size());
  }
}
BENCHMARK(BM_CheckListBuild)->Unit(benchmark::kMillisecond)->Repetitions(plbench::kPairRepetitions);

// The same standards and records, one query each, every column read.
void BM_PlainCheckListQuery(benchmark::State& state) {
  const auto& bench = checkListBench();
  sqlite3* db = nullptr;
  sqlite3_open_v2(bench.path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  const char* const queries[] = {
      "SELECT * FROM rx_cka_batch_preset_room_standard_relation WHERE batch_id = '5' AND"
      " preset_room_name = '卧室' AND is_deleted != 1 ORDER BY major_name, item_name",
      "SELECT * FROM rx_cka_batch_check_record WHERE batch_id = '5' AND room_id = 'R1' AND"
      " is_deleted != 1"};
  for (auto _ : state) {
    std::size_t bytes = 0;
    for (const char* sql : queries) {
      sqlite3_stmt* statement = nullptr;
      sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
      while (sqlite3_step(statement) == SQLITE_ROW)
        for (int c = 0; c < sqlite3_column_count(statement); ++c)
          bytes += static_cast<std::size_t>(sqlite3_column_bytes(statement, c));
      sqlite3_finalize(statement);
    }
    benchmark::DoNotOptimize(bytes);
  }
  sqlite3_close(db);
}
BENCHMARK(BM_PlainCheckListQuery)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(plbench::kPairRepetitions);

// Five reads (the disciplines and the items grouped, the equipment, the standards, the records),
// each row made a record, and copies per piece of equipment, against two plain reads: a
// transcription made again per name, or a query per standard, puts it far above.
[[maybe_unused]] const bool kCheckListCompared =
    plbench::compareWithBaseline("BM_CheckListBuild", "BM_PlainCheckListQuery", 5.0);

}  // namespace
