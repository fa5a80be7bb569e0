// The second-line room grid of a large building: 4 units of 40 floors with 25 rooms each plus the
// public facilities (4,040 rooms of one type) in four check states. A unit's floors and the state
// counts come from one pass over the rooms already in memory, and a state filter from the floors
// of that pass. The baseline reads the same rows of the type with one plain query, the least a
// regrouping that went back to the database would cost.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "Baseline.h"
#include "foundation/session/PLSingleton.h"
#include "platform/os/FileSystem.h"
#include "platform/os/Format.h"
#include "platform/os/Sandbox.h"
#include "storage/db/PLDBManager.h"
#include "storage/db/rx/PLRXBaseInfoModel.h"
#include "storage/db/rx/PLRXBatchControl.h"

namespace {

constexpr int kRXUnits = 4;
constexpr int kRXFloors = 40;
constexpr int kRXRoomsPerFloor = 25;
constexpr int kRXPublicRooms = 40;

struct RXBuilding {
  std::shared_ptr<PLDBManager> db;
  std::shared_ptr<PLRXBatchControl> control;
};

RXBuilding makeRXBuilding() {
  os::Sandbox::useTemporaryRoot();
  const std::string folder = os::fs::join(os::Sandbox::documents(), "bench");
  os::fs::createDirectories(folder);
  const std::string path = os::fs::join(folder, "rx-building.db");
  os::fs::removeItem(path);
  auto db = std::make_shared<PLDBManager>(path);
  db->open();
  db->executeStatements(
      "CREATE TABLE rx_cka_batch_room (id INTEGER, batch_id TEXT, room_id TEXT, name TEXT,"
      " contract_house_id TEXT, space_point_type TEXT, sales_floor TEXT, unit_name TEXT,"
      " room_type INTEGER, check_status TEXT, company_id TEXT, floor_sort INTEGER,"
      " upflag INTEGER, last_modified_time INTEGER, is_deleted INTEGER)");
  db->beginTransaction();
  int id = 0;
  auto insert = [&](const std::string& unit, const std::string& floor, const std::string& house) {
    ++id;
    db->executeUpdate(
        "INSERT INTO rx_cka_batch_room VALUES (?, '1', ?, ?, ?, ?, ?, ?, 1, ?, '7', 0, 0, 0, 0)",
        {id, os::format("R%d", id), house, house, (id % 2) ? "卧室" : "客厅", floor, unit,
         std::to_string(id % 4)});
  };
  for (int room = kRXRoomsPerFloor; room >= 1; --room)
    for (int floor = 1; floor <= kRXFloors; ++floor)
      for (int unit = 1; unit <= kRXUnits; ++unit)
        insert(std::to_string(unit), std::to_string(floor),
               os::format("%d-%d%02d", unit, floor, room));
  for (int i = 0; i < kRXPublicRooms; ++i) insert("公共设施", "公共设施", "");
  db->commit();

  auto building = PLRXBaseInfoModel::model();
  building->batchId = 1;
  building->companyId = 7;
  PLSingleton::shareInstance().setCurrentRXInfoModel(building);
  auto control = std::make_shared<PLRXBatchControl>();
  control->setupDB();  // binds the batch row, which names no file of its own here
  control->setDbm(db);
  control->setRoom_type("1");
  if (!control->allList() ||
      control->allList()->size() != kRXUnits * kRXFloors * kRXRoomsPerFloor + kRXPublicRooms)
    std::abort();
  return {db, control};
}

RXBuilding& rxBuilding() {
  static RXBuilding building = makeRXBuilding();
  return building;
}

void BM_RXGroupAndCountUnit(benchmark::State& state) {
  auto& control = *rxBuilding().control;
  for (auto _ : state) {
    const auto floors = control.sortArrayByFloorWithUnit(std::string("2"), {}, true);
    const auto counts = control.roomNumArray();
    const auto toCheck = control.filterFloorArrayWithStatus("1");
    benchmark::DoNotOptimize(floors->size() + counts.size() + toCheck->size());
  }
  state.counters["rooms/s"] = benchmark::Counter(static_cast<double>(control.allList()->size()),
                                                 benchmark::Counter::kIsIterationInvariantRate);
}

void BM_RXPlainRoomQuery(benchmark::State& state) {
  auto& db = *rxBuilding().db;
  std::size_t rows = 0;
  for (auto _ : state) {
    const auto found = db.queryRows("SELECT * FROM rx_cka_batch_room WHERE room_type = 1");
    rows = found ? found->size() : 0;
    benchmark::DoNotOptimize(rows);
  }
  state.counters["rooms/s"] =
      benchmark::Counter(static_cast<double>(rows), benchmark::Counter::kIsIterationInvariantRate);
}

[[maybe_unused]] const bool kRXGridCompared =
    plbench::compareWithBaseline("BM_RXGroupAndCountUnit", "BM_RXPlainRoomQuery", 1.0);

}  // namespace

BENCHMARK(BM_RXPlainRoomQuery)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(plbench::kPairRepetitions);
BENCHMARK(BM_RXGroupAndCountUnit)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(plbench::kPairRepetitions);
