// The party selection's pages over a large local builder table, against the same pages over a
// small one in the same run: the first page, two more pages of fifty and a search typed
// character by character, each shown in the company list and laid out. Every page is one local
// query of at most fifty rows, read in page order from an index until the page is full, and the
// list makes cells for the rows on screen only: a page whose rows come early costs the same on
// both tables (a name that few builders carry still reads the account's whole index).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "Baseline.h"
#include "foundation/session/PLSingleton.h"
#include "foundation/session/PLUserModel.h"
#include "missions/detail/dispatch/PLMissionBuilderCompanyControl.h"
#include "missions/detail/dispatch/PLMissionBuilderSelectionHandle.h"
#include "missions/process/PLMissionEditSelectCopmpanyView.h"
#include "platform/os/Sandbox.h"

namespace {

constexpr int kSmall = 500;
constexpr int kLarge = 20000;

// A table holding `count` builders of the signed-in account and company (a larger count adds to
// the rows of a smaller one).
void fillTable(int count) {
  static int filled = -1;
  if (filled == count) return;
  if (filled < 0) {
    os::Sandbox::useTemporaryRoot();
    auto user = PLUserModel::model();
    user->accountId = "A1";
    user->setCompanyCode("C1");
    PLSingleton::shareInstance().setUser(user);
  }
  filled = count;
  os::Value download = os::Value::array();
  for (int i = 0; i < count; ++i)
    download.push_back({{"id", "B" + std::to_string(i)},
                        {"name", "建设工程有限公司" + std::to_string(i)},
                        {"updateTime", "1700000000000"}});
  PLMissionBuilderCompanyControl::modelControl()->storeDownload(download, true, "A1", "C1");
}

void BM_PartySelectionPages(benchmark::State& state) {
  fillTable(static_cast<int>(state.range(0)));
  auto list = PLMissionEditSelectCopmpanyView::initWithNextButton(false);
  list->setFrame(ui::Rect(0, 0, 375, 732));
  PLMissionBuilderSelectionHandle handle;
  const std::string typed[] = {"公", "公司", "公司1", "公司12"};
  auto show = [&] {
    list->setRightArray(handle.dataArray());
    list->layoutIfNeeded();
  };
  for (auto _ : state) {
    handle.queryResponsiblesInfoByStart(0, "", 50, nullptr);
    show();
    for (int page = 0; page < 2; ++page) {
      handle.queryResponsiblesInfoByStart(static_cast<std::int64_t>(handle.dataArray().size()), "",
                                          50, nullptr);
      show();
    }
    for (const auto& text : typed) {
      handle.queryResponsiblesInfoByStart(0, text, 50, nullptr);
      show();
    }
    benchmark::DoNotOptimize(list->rightArray().size());
  }
}
// Repeated: the ratio of two single runs moved by a third from one run to the next.
BENCHMARK(BM_PartySelectionPages)
    ->Arg(kSmall)
    ->Arg(kLarge)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(plbench::kPairRepetitions);

[[maybe_unused]] const bool kCompared =
    plbench::compareWithBaseline("BM_PartySelectionPages/" + std::to_string(kLarge),
                                 "BM_PartySelectionPages/" + std::to_string(kSmall), 2.0);

}  // namespace
