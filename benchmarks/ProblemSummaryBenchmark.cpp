// The problem summary of a system with many problems: opening it (every option list, the flags
// and all problems read and the first screen of rows laid out) and choosing a degree filter,
// against a plain query of the same rows straight from SQLite. A load reads the problems in one
// query, each row made a record as it is stepped; a choice without days filters the rows the load
// read; cells are made for the rows on screen only.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <memory>
#include <string>

#include "Baseline.h"
#include "foundation/session/PLSingleton.h"
#include "inspection/acceptance/problems/PLProblemListViewController.h"
#include "platform/os/FileSystem.h"
#include "platform/os/Format.h"
#include "platform/os/Sandbox.h"
#include "storage/db/PLDatabase.h"
#include "storage/db/cka/PLBatchControl.h"
#include "storage/db/cka/PLUIBaseInfoModel.h"

namespace {

constexpr int kProblems = 5000;
constexpr std::int64_t kSystem = 100;

// A batch database with one system's problems, current in the session with a control on it.
const std::string& batchPath() {
  static const std::string path = [] {
    os::Sandbox::useTemporaryRoot();
    PLSingleton::shareInstance().saveUserInfo({{"accountId", "501"}});
    auto batch = PLUIBaseInfoModel::model();
    batch->ID = 9;
    batch->batchID = std::string("9");
    batch->db_file = std::string("bench/cka/db/9.db");
    PLSingleton::shareInstance().setCurrentUIInfoModel(batch);
    const std::string file = batch->path().value_or("");
    os::fs::createDirectories(os::fs::parent(file));
    PLDatabase db(file);
    db.open();
    db.executeStatements(
        "CREATE TABLE cka_batch_info (id INTEGER, status TEXT, contain_barn TEXT, upflag INTEGER,"
        " is_deleted INTEGER);"
        "INSERT INTO cka_batch_info VALUES (9, 'CBZT03', '1', 0, 0);"
        "CREATE TABLE cka_batch_sys (id INTEGER, batch_id INTEGER, sys_id INTEGER,"
        " check_status INTEGER, upflag INTEGER, is_deleted INTEGER);"
        "INSERT INTO cka_batch_sys VALUES (1, 9, 100, 0, 0, 0);"
        "CREATE TABLE cka_batch_engineer_sys (id INTEGER, batch_info_id INTEGER, sys_id INTEGER,"
        " step INTEGER, account_id INTEGER, upflag INTEGER, is_deleted INTEGER);"
        "INSERT INTO cka_batch_engineer_sys VALUES (1, 9, 100, 1, 501, 0, 0);"
        "CREATE TABLE cka_batch_engineer (id INTEGER, batch_info_id INTEGER, account_id TEXT,"
        " name TEXT, engineer_owner TEXT, is_deleted INTEGER);"
        "INSERT INTO cka_batch_engineer VALUES (1, 9, '501', '张工', '0', 0);"
        "CREATE TABLE cka_batch_building (id INTEGER, batch_id INTEGER, stage_name TEXT,"
        " building_name TEXT, is_deleted INTEGER);"
        "INSERT INTO cka_batch_building VALUES (1, 9, '一期', '1栋', 0);"
        "CREATE TABLE cka_check_project (id INTEGER, check_sys_id TEXT, name TEXT, status TEXT,"
        " is_deleted INTEGER);"
        "INSERT INTO cka_check_project VALUES (1, '100', '管道', '1', 0);"
        "CREATE TABLE cka_order (id INTEGER, unid TEXT, sys_id INTEGER, sys_name TEXT,"
        " cha_project_name TEXT, building_name TEXT, problem_desc TEXT, remark TEXT,"
        " engineer_account_id TEXT, engineer_name TEXT, status TEXT, standard_type TEXT,"
        " standard_des TEXT, address_detail TEXT, created_time INTEGER, batch_info_id INTEGER,"
        " step INTEGER, input_step INTEGER, newflag INTEGER, upflag INTEGER,"
        " last_modified_time INTEGER, is_deleted INTEGER);");
    db.beginTransaction();
    static const char* const kTypes[] = {"A", "B", "C"};
    for (int i = 0; i < kProblems; ++i) {
      db.executeUpdate(
          "INSERT INTO cka_order VALUES (?, ?, 100, '给排水', '管道', '一期-1栋', ?, '备注',"
          " '501', '张工', ?, ?, '管道应通畅', '3单元', ?, 9, 1, 1, 0, 0, 0, 0)",
          {i + 1, os::format("U%d", i), os::format("问题%d", i), std::to_string(i % 3),
           std::string(kTypes[i % 3]), static_cast<std::int64_t>(1709262000000LL + i)});
    }
    db.commit();
    db.close();
    PLSingleton::shareInstance().setBatchControl(PLBatchControl::modelControl());
    return file;
  }();
  return path;
}

void BM_ProblemSummaryLoadAndFilter(benchmark::State& state) {
  batchPath();
  for (auto _ : state) {
    auto list = std::make_shared<PLProblemListViewController>();
    list->setSys_id(kSystem);
    list->setStep(1);
    list->view()->setFrame(ui::Rect(0, 0, 375, 812));
    list->view()->layoutIfNeeded();
    list->didSelect(1, 2);  // "B类问题"
    list->view()->layoutIfNeeded();
    benchmark::DoNotOptimize(list->problemList().size());
  }
}
BENCHMARK(BM_ProblemSummaryLoadAndFilter)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(plbench::kPairRepetitions);

// The rows of a load and of a choice that reads them again, twice, stepped through with every
// column read.
void BM_PlainProblemQuery(benchmark::State& state) {
  const std::string& path = batchPath();
  sqlite3* db = nullptr;
  sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  for (auto _ : state) {
    for (int pass = 0; pass < 2; ++pass) {
      sqlite3_stmt* statement = nullptr;
      sqlite3_prepare_v2(db,
                         "SELECT * FROM cka_order WHERE sys_id = ? AND is_deleted != 1 ORDER BY"
                         " status, created_time DESC",
                         -1, &statement, nullptr);
      sqlite3_bind_int64(statement, 1, kSystem);
      std::size_t bytes = 0;
      while (sqlite3_step(statement) == SQLITE_ROW)
        for (int c = 0; c < sqlite3_column_count(statement); ++c)
          bytes += static_cast<std::size_t>(sqlite3_column_bytes(statement, c));
      sqlite3_finalize(statement);
      benchmark::DoNotOptimize(bytes);
    }
  }
  sqlite3_close(db);
}
BENCHMARK(BM_PlainProblemQuery)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(plbench::kPairRepetitions);

// One read of the problems made records, the option lists' and flags' small queries and the first
// screen, against two plain reads: reading the problems again for the choice puts it far above.
[[maybe_unused]] const bool kCompared =
    plbench::compareWithBaseline("BM_ProblemSummaryLoadAndFilter", "BM_PlainProblemQuery", 3.0);

}  // namespace
