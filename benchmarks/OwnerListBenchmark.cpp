// The recommended-owner list reloaded with many rooms (no paging: an answer may hold thousands)
// and laid out: the table asks every row's height, which comes from the room's phone count, and
// configures the cells of the visible rows only. Measured against splitting the same name and
// phone texts once per room, the least any reload must do.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "analytics/PLPocketPropertyRecommendOneSuiteViewController.h"
#include "analytics/PLPocketZOwnerLines.h"
#include "analytics/PLPocketZPropertySuiteTableViewCell.h"
#include "benchmarks/Baseline.h"

namespace {

using Suite = PLPocketPropertyRecommendOneSuiteViewController;

Suite::Rows roomsOf(std::int64_t count) {
  Suite::Rows rooms;
  for (std::int64_t i = 0; i < count; ++i) {
    auto room = PLHomePocketZServerPropertyDetailModel::model();
    const std::string n = std::to_string(i);
    room->roomName = n + "栋" + n;
    const int owners = 1 + static_cast<int>(i % 4);
    std::string names;
    std::string phones;
    for (int o = 0; o < owners; ++o) {
      names += (o ? "," : "") + std::string("业主") + n + "-" + std::to_string(o);
      phones += (o ? "," : "") + std::string("1380000") + std::to_string(1000 + o);
    }
    room->custName = names;
    room->custPhone = phones;
    rooms.push_back(room);
  }
  return rooms;
}

void BM_OwnerListReload(benchmark::State& state) {
  const auto rooms = roomsOf(state.range(0));
  auto page = std::make_shared<Suite>();
  auto& table = *page->listTableView();
  table.setFrame({0, 0, 375, 667});
  // What the page's view set-up does, without its first request.
  table.registerClass<PLPocketZPropertySuiteTableViewCell>("cell");
  table.setDataSource(page);
  table.setDelegate(page);
  for (auto _ : state) {
    page->applyOwners(rooms);
    table.layoutIfNeeded();
    benchmark::DoNotOptimize(table.contentSize().height);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_OwnerListReload)->Arg(100)->Arg(20000)->Repetitions(plbench::kPairRepetitions);

void BM_OwnerListSplitOnly(benchmark::State& state) {
  const auto rooms = roomsOf(state.range(0));
  for (auto _ : state) {
    std::size_t pieces = 0;
    for (const auto& room : rooms)
      pieces +=
          PLPocketZSplitList(room->custName).size() + PLPocketZSplitList(room->custPhone).size();
    benchmark::DoNotOptimize(pieces);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_OwnerListSplitOnly)->Arg(100)->Arg(20000)->Repetitions(plbench::kPairRepetitions);

// The reload splits each room's phones once for its height and a screenful of rooms for their
// cells; it should stay within a small multiple of splitting every text once.
const bool kOwnerListPaired =
    plbench::compareWithBaseline("BM_OwnerListReload/20000", "BM_OwnerListSplitOnly/20000", 3.0);

}  // namespace
