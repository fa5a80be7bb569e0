// The local chooser's search over a large contact list: 20,000 contacts handed to the chooser,
// then a phone-number search typed character by character and cleared again, with the shown
// rows laid out after each change. Rows are measured once per list shown and cells are made for
// the rows on screen only, so a change costs the filter plus one screen of rows.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "missions/detail/PLSelectionWithOutNetViewController.h"

namespace {

constexpr int kContacts = 20000;

PLSelectionWithOutNetViewController::Records makeContacts() {
  PLSelectionWithOutNetViewController::Records rows;
  rows.reserve(kContacts);
  for (int i = 0; i < kContacts; ++i) {
    auto row = std::make_shared<PLNameSfidListModel>();
    row->name = "联系人" + std::to_string(i);
    row->email = "contact" + std::to_string(i) + "@example.com";
    row->mobile = "139" + std::to_string(10000000 + i * 37);
    rows.push_back(std::move(row));
  }
  return rows;
}

void BM_LocalChooserContactSearch(benchmark::State& state) {
  const auto rows = makeContacts();
  auto screen = std::make_shared<PLSelectionWithOutNetViewController>();
  screen->setBasicInfo(rows, PLSelectionWithOutNetViewController::Records{}, true,
                       PLMuiltpleSelectCompanyTableView::CopyTo, nullptr);
  screen->view()->setFrame(ui::Rect(0, 0, 375, 812));
  screen->view()->layoutIfNeeded();
  const std::string typed = "1391";
  for (auto _ : state) {
    for (size_t n = 1; n <= typed.size(); ++n) {
      screen->searchStringChanged(typed.substr(0, n));
      screen->view()->layoutIfNeeded();
    }
    screen->searchStringChanged("");
    screen->view()->layoutIfNeeded();
    benchmark::DoNotOptimize(screen->tableView()->rightArray().size());
  }
}
BENCHMARK(BM_LocalChooserContactSearch)->Unit(benchmark::kMillisecond);

}  // namespace
