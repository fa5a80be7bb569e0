// The house-inspection refresh merge against the plainest way to store the same rows: prepared
// statements per table, in one transaction. Both start from the same batch file (half of the
// reply's rows already stored, so half are updates) and write the same 50,000 rows, on a file whose
// keys are indexed (id primary key, unid unique) and on one whose schema declares no key.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "benchmarks/Baseline.h"
#include "platform/os/DispatchQueue.h"
#include "platform/os/FileSystem.h"
#include "platform/os/MainQueue.h"
#include "platform/os/Sandbox.h"
#include "storage/db/house/PLBaseInfoModel.h"
#include "storage/merge/PLBuildingDataRefreshControl.h"

namespace {

constexpr int kRows = 50000;
constexpr const char* kBatchKey = "bench/hi/db/1/1.db";

struct Column {
  std::string name;
  bool text;
};

struct Table {
  const char* name;
  const char* key;  // "id" or "unid"
  int rows;
  // The row record's columns as "T:name" (text) or "I:name" (integer), besides the row base's.
  const char* columns;
  std::vector<Column> all;  // parsed, with id, upflag, last_modified_time and is_deleted
};

std::vector<Table> makeTables() {
  std::vector<Table> tables = {
      {"hi_inspection_room",
       "id",
       5000,
       "I:batch_id I:building_id I:room_id I:house_layout_id T:room_num T:room_name T:floor_no "
       "T:unit_no T:customer_name T:customer_phone T:status_code T:product_type "
       "I:online_inspection_materials_status T:online_inspection_materials_remark I:floor_sort",
       {}},
      {"hi_order",
       "unid",
       25000,
       "T:unid I:batch_id T:company_id I:project_id I:stage_id I:room_id I:inspection_room_id "
       "T:position_id I:pos_production_id I:problem_id I:responsibility_party_id "
       "I:maintenance_party_id I:engineer_id T:status T:order_title T:order_remark T:remark "
       "I:accepted_time I:assignment_time I:cancelled_time I:cancelled_engineer_id "
       "T:cancelled_reason I:finished_time I:fixed_finished_time I:fixed_engineer_id "
       "T:fixed_remark I:recheck_time I:recheck_engineer_id T:recheck_remark "
       "I:abnormal_closed_engineer_id I:abnormal_closed_time T:abnormal_closed_reason "
       "I:is_givein_acception I:is_onsite_finished I:is_compensation_need T:coordinate_x "
       "T:coordinate_y",
       {}},
      {"hi_order_img", "unid", 10000, "T:unid T:order_unid I:img_type T:img_url T:photo_url", {}},
      {"hi_reception_record",
       "id",
       5000,
       "I:batch_id I:room_id I:inspection_room_id I:status I:reception_time T:engineer_id "
       "T:photo_url T:signed_file_url",
       {}},
      {"hi_delivery_record",
       "id",
       5000,
       "I:inspection_room_id I:room_id I:batch_id I:house_type T:company_id T:cst_reaction_code "
       "T:engineer_id T:engineer_phone T:status_code T:situation_code "
       "T:delivery_situation_description I:visit_time I:delivery_time I:express_sign_time "
       "I:advicenote_mail_time I:first_contact_recheck_time T:room_receiver T:img_url "
       "T:signed_file_url T:description T:remark T:gas_meter_degree T:gas_meter_num "
       "T:watermeter_degree T:watermeter_num T:ammeter_degree T:ammeter_num I:is_key_left "
       "T:key_info",
       {}},
  };
  for (auto& t : tables) {
    t.all = {
        {"id", false}, {"upflag", false}, {"last_modified_time", false}, {"is_deleted", false}};
    std::istringstream words(t.columns);
    for (std::string word; words >> word;) t.all.push_back({word.substr(2), word[0] == 'T'});
  }
  return tables;
}

// Row i of a table as the server sends it: every column, with a key of its own.
os::Value serverRow(const Table& t, int i, const std::string& version) {
  os::Value row = os::Value::object();
  for (const auto& c : t.all) {
    if (c.name == "id") {
      row[c.name] = i + 1;
    } else if (c.name == "unid") {
      row[c.name] = std::string(t.name) + "-" + std::to_string(i);
    } else if (c.text) {
      row[c.name] = c.name + " " + version + " " + std::to_string(i);
    } else {
      row[c.name] = static_cast<std::int64_t>(1700000000000LL + i);
    }
  }
  return row;
}

std::string createTable(const Table& t, bool indexed) {
  std::string sql = std::string("CREATE TABLE ") + t.name + " (";
  for (std::size_t i = 0; i < t.all.size(); ++i) {
    const auto& c = t.all[i];
    if (i) sql += ", ";
    sql += c.name + (c.text ? " TEXT" : " INTEGER");
    if (indexed && c.name == t.key) sql += c.name == "id" ? " PRIMARY KEY" : " UNIQUE";
  }
  return sql + ");";
}

// The reply, and batch files that already hold the even rows (in an older version): one with
// its keys indexed, one without (a file whose schema declares no key).
struct Fixture {
  std::vector<Table> tables = makeTables();
  os::Value reply = os::Value::object();
  std::string indexedTemplate;
  std::string plainTemplate;
  std::string workPath;

  Fixture() {
    os::Sandbox::useTemporaryRoot();
    const std::string files = os::fs::join(os::Sandbox::documents(), "test/Files");
    workPath = os::fs::join(files, kBatchKey);
    indexedTemplate = workPath + ".indexed";
    plainTemplate = workPath + ".plain";
    os::fs::createDirectories(os::fs::parent(workPath));
    for (const auto& t : tables) {
      os::Value rows = os::Value::array();
      for (int i = 0; i < t.rows; ++i) rows.push_back(serverRow(t, i, "new"));
      reply[t.name] = os::Value{{"result", std::move(rows)}};
    }
    makeTemplate(indexedTemplate, true);
    makeTemplate(plainTemplate, false);
  }

  void makeTemplate(const std::string& path, bool indexed) const {
    os::fs::removeItem(path);
    PLDatabase db(path);
    db.open();
    db.executeStatements("BEGIN");
    for (const auto& t : tables) {
      db.executeStatements(createTable(t, indexed));
      for (int i = 0; i < t.rows; i += 2) insert(db, t, serverRow(t, i, "old"));
    }
    db.executeStatements("COMMIT");
    db.setUserVersion(3);  // upgrades already applied
    db.close();
  }

  static void insert(PLDatabase& db, const Table& t, const os::Value& row) {
    std::string columns, marks;
    std::vector<os::Value> values;
    for (const auto& c : t.all) {
      columns += (values.empty() ? "" : ",") + c.name;
      marks += values.empty() ? "?" : ",?";
      values.push_back(row[c.name]);
    }
    db.executeUpdate(
        std::string("INSERT INTO ") + t.name + " (" + columns + ") VALUES (" + marks + ")", values);
  }

  void freshCopy(bool indexed = true) const {
    os::fs::removeItem(workPath);
    os::fs::copyItem(indexed ? indexedTemplate : plainTemplate, workPath);
  }
};

Fixture& fixture() {
  static Fixture f;
  return f;
}

// Argument 1: the file's keys are indexed; 0: they are not.
void BM_HouseRefreshMerge(benchmark::State& state) {
  Fixture& f = fixture();
  for (auto _ : state) {
    state.PauseTiming();
    // The merge lets go of its reply on its worker after reporting; that release (hundreds of
    // thousands of values) must not run into the next merge or the next benchmark's time.
    os::DispatchQueue::global()->drain();
    f.freshCopy(state.range(0) != 0);
    auto building = PLBaseInfoModel::model();
    building->dbUrl = kBatchKey;
    auto control = PLBuildingDataRefreshControl::modelControl();
    control->setCheckModel(building);
    bool done = false;
    bool stored = false;
    os::Value reply = f.reply;  // as the request layer hands it over
    state.ResumeTiming();

    control->updateChangeInfo(std::move(reply), [&](bool ok) {
      stored = ok;
      done = true;
    });
    os::MainQueue::runUntil([&] { return done; }, 600);

    if (!stored) state.SkipWithError("the merge was not stored");
  }
  os::DispatchQueue::global()->drain();
  state.counters["rows/s"] =
      benchmark::Counter(kRows, benchmark::Counter::kIsIterationInvariantRate);
}

// The plainest way to store the reply's rows, one prepared statement per kind of write and table
// in one transaction. Argument 1: on the indexed file, one upsert by the key per row. 0: on the
// file without key indexes, where no upsert can find the stored row (nothing declares the key
// unique, and the file may hold a key twice): an index on the key is made for the lookups, each row
// is updated by its key and inserted when no row was, and the index is dropped at the end.
void BM_PlainPreparedUpsert(benchmark::State& state) {
  Fixture& f = fixture();
  const bool indexed = state.range(0) != 0;
  for (auto _ : state) {
    state.PauseTiming();
    f.freshCopy(indexed);
    sqlite3* db = nullptr;
    sqlite3_open(f.workPath.c_str(), &db);
    state.ResumeTiming();

    sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    for (const auto& t : f.tables) {
      const std::string keyIndex = std::string("plain_key_") + t.name;
      if (!indexed) {
        const std::string sql = "CREATE INDEX " + keyIndex + " ON " + t.name + " (" + t.key + ")";
        sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
      }
      std::string columns, marks, updates;
      for (const auto& c : t.all) {
        if (!columns.empty()) {
          columns += ',';
          marks += ',';
        }
        if (!updates.empty() && c.name != t.key) updates += ',';
        columns += c.name;
        marks += '?';
        if (c.name != t.key) updates += c.name + (indexed ? "=excluded." + c.name : "=?");
      }
      const std::string insertSql =
          std::string("INSERT INTO ") + t.name + " (" + columns + ") VALUES (" + marks + ")";
      const std::string upsertSql =
          insertSql + " ON CONFLICT(" + t.key + ") DO UPDATE SET " + updates;
      const std::string updateSql =
          std::string("UPDATE ") + t.name + " SET " + updates + " WHERE " + t.key + " = ?";
      sqlite3_stmt* write = nullptr;
      sqlite3_stmt* insert = nullptr;
      sqlite3_prepare_v2(db, (indexed ? upsertSql : updateSql).c_str(), -1, &write, nullptr);
      if (!indexed) sqlite3_prepare_v2(db, insertSql.c_str(), -1, &insert, nullptr);
      for (const auto& row : f.reply[t.name]["result"]) {
        int index = 1;
        for (const auto& c : t.all)
          if (indexed || c.name != t.key) PLDatabase::bindValue(write, index++, row[c.name]);
        if (!indexed) PLDatabase::bindValue(write, index, row[t.key]);
        if (sqlite3_step(write) != SQLITE_DONE) state.SkipWithError(sqlite3_errmsg(db));
        sqlite3_reset(write);
        if (indexed || sqlite3_changes(db) > 0) continue;
        index = 1;
        for (const auto& c : t.all) PLDatabase::bindValue(insert, index++, row[c.name]);
        if (sqlite3_step(insert) != SQLITE_DONE) state.SkipWithError(sqlite3_errmsg(db));
        sqlite3_reset(insert);
      }
      sqlite3_finalize(write);
      sqlite3_finalize(insert);
      if (!indexed) sqlite3_exec(db, ("DROP INDEX " + keyIndex).c_str(), nullptr, nullptr, nullptr);
    }
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);

    state.PauseTiming();
    sqlite3_close(db);
    state.ResumeTiming();
  }
  state.counters["rows/s"] =
      benchmark::Counter(kRows, benchmark::Counter::kIsIterationInvariantRate);
}

// Each file kind against the upsert on the same kind of file.
[[maybe_unused]] const bool kIndexedCompared =
    plbench::compareWithBaseline("BM_HouseRefreshMerge/1", "BM_PlainPreparedUpsert/1", 1.25);
[[maybe_unused]] const bool kPlainCompared =
    plbench::compareWithBaseline("BM_HouseRefreshMerge/0", "BM_PlainPreparedUpsert/0", 1.25);

}  // namespace

// The merge runs on the global queue, so CPU time is the whole process's, on both sides.
BENCHMARK(BM_HouseRefreshMerge)
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Repetitions(plbench::kPairRepetitions);
BENCHMARK(BM_PlainPreparedUpsert)
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Repetitions(plbench::kPairRepetitions);
