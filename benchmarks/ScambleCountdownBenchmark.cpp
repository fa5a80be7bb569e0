// One second of the grab pool's countdown over a long list: while every order is at or above
// its cap the tick only decrements (no redraw); below the cap it asks for one reload, however
// many orders moved.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "order_centre/PLHomeScambleCenterViewController.h"

namespace {

PLHomeScambleCenterViewController::Orders poolOf(std::int64_t count, std::int64_t cap) {
  PLHomeScambleCenterViewController::Orders orders;
  for (std::int64_t i = 0; i < count; ++i) {
    auto order = PLOrderCenterListResultModel::model();
    order->orderId = i + 1;
    order->orderRemainTime = 1000000000;  // never expires while measured
    order->singleTime = cap;
    orders.push_back(order);
  }
  return orders;
}

void BM_ScambleTickAboveCap(benchmark::State& state) {
  auto orders = poolOf(state.range(0), 60);
  for (auto _ : state) {
    auto step = PLHomeScambleCenterViewController::countDownOrders(orders);
    benchmark::DoNotOptimize(step.redraw);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ScambleTickAboveCap)->Arg(20)->Arg(1000)->Arg(20000);

void BM_ScambleTickBelowCap(benchmark::State& state) {
  auto orders = poolOf(state.range(0), 2000000000);
  for (auto _ : state) {
    auto step = PLHomeScambleCenterViewController::countDownOrders(orders);
    benchmark::DoNotOptimize(step.redraw);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ScambleTickBelowCap)->Arg(20)->Arg(1000)->Arg(20000);

}  // namespace
