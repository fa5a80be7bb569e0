// The room grid of a large building: 4 units of 40 floors with 25 rooms each (4,000 rooms) and a
// floor order on every room, grouped per floor in that order and sorted by room number. The
// rooms are read once; a grid costs one floor-order query plus the in-memory grouping. The
// baseline sorts the same rooms in place by floor number, then room number, with the same room
// number comparison.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

#include "Baseline.h"
#include "foundation/session/PLSingleton.h"
#include "platform/os/FileSystem.h"
#include "platform/os/Format.h"
#include "platform/os/Sandbox.h"
#include "storage/db/PLBatchListArray.h"
#include "storage/db/house/PLBaseInfoModel.h"
#include "storage/db/house/PLBuildingControl.h"

namespace {

constexpr int kUnits = 4;
constexpr int kFloors = 40;
constexpr int kRoomsPerFloor = 25;

std::shared_ptr<PLBuildingControl> makeBuilding() {
  os::Sandbox::useTemporaryRoot();
  const std::string folder = os::fs::join(os::Sandbox::documents(), "bench");
  os::fs::createDirectories(folder);
  const std::string path = os::fs::join(folder, "building.db");
  os::fs::removeItem(path);
  auto db = std::make_shared<PLDBManager>(path);
  db->open();
  db->executeStatements(
      "CREATE TABLE hi_inspection_room (id INTEGER, batch_id INTEGER, unit_no TEXT,"
      " floor_no TEXT, room_num TEXT, status_code TEXT, floor_sort INTEGER, is_deleted INTEGER)");
  db->beginTransaction();
  int id = 0;
  // Rooms go in out of order, as a server file may hold them.
  for (int room = kRoomsPerFloor; room >= 1; --room) {
    for (int floor = 1; floor <= kFloors; ++floor) {
      for (int unit = 1; unit <= kUnits; ++unit) {
        db->executeUpdate(
            "INSERT INTO hi_inspection_room VALUES (?, 1, ?, ?, ?, ?, ?, 0)",
            {++id, std::to_string(unit), std::to_string(floor),
             os::format("%d-%d%02d", unit, floor, room), (id % 3) ? "YZ10" : "YZ20", floor});
      }
    }
  }
  db->commit();

  auto batch = PLBaseInfoModel::model();
  batch->batchId = 1;
  PLSingleton::shareInstance().setCurrentInfoModel(batch);
  auto building = std::make_shared<PLBuildingControl>();
  building->setupDB();  // binds the batch row, which names no file of its own here
  building->setDbm(db);
  building->queryInit();
  if (building->allList().size() != kUnits * kFloors * kRoomsPerFloor) std::abort();
  return building;
}

PLBuildingControl& building() {
  static const auto control = makeBuilding();
  return *control;
}

long long floorNumber(const std::string& floor) {
  return std::strtoll(floor.c_str(), nullptr, 10);
}

void BM_BuildingGrid(benchmark::State& state) {
  auto& control = building();
  for (auto _ : state) {
    const auto grid = control.sortArrayByFloorWithUnit(std::nullopt, {}, true);
    benchmark::DoNotOptimize(grid.size());
  }
  state.counters["rooms/s"] = benchmark::Counter(static_cast<double>(control.allList().size()),
                                                 benchmark::Counter::kIsIterationInvariantRate);
}

void BM_PlainRoomSort(benchmark::State& state) {
  const auto& rooms = building().allList();
  for (auto _ : state) {
    auto sorted = rooms;
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) {
      const long long floorA = floorNumber(a->floor_no);
      const long long floorB = floorNumber(b->floor_no);
      if (floorA != floorB) return floorA < floorB;
      return PLArray::compareBuildingNames(a->room_num.value_or(""), b->room_num.value_or("")) < 0;
    });
    benchmark::DoNotOptimize(sorted.data());
  }
  state.counters["rooms/s"] = benchmark::Counter(static_cast<double>(rooms.size()),
                                                 benchmark::Counter::kIsIterationInvariantRate);
}

[[maybe_unused]] const bool kCompared =
    plbench::compareWithBaseline("BM_BuildingGrid", "BM_PlainRoomSort", 2.0);

}  // namespace

BENCHMARK(BM_PlainRoomSort)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(plbench::kPairRepetitions);
BENCHMARK(BM_BuildingGrid)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(plbench::kPairRepetitions);
