// House-inspection batch-list replies as the batch list takes them: "buildingList" mapped, rows
// not active dropped, highest batch first, flags carried over from the rows on screen (running
// flags resolved), and grouped by batch. Nothing without a "buildingList"; every kept row active;
// every flag one a list row can open or download with; every row in exactly one group of its batch.
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>

#include "FuzzCheck.h"
#include "inspection/house/PLCheckHouseHomeViewController.h"
#include "platform/os/Value.h"
#include "storage/db/PLBatchListArray.h"

namespace {

// The rows on screen: batch 1, buildings 1 to 5, one of each flag a stored row may hold.
PLCheckHouseHomeViewController::Rows shownRows() {
  PLCheckHouseHomeViewController::Rows rows;
  const std::int64_t flags[] = {0x200, 0x202, 4, 1, 2};
  std::int64_t building = 0;
  for (auto flag : flags) {
    auto row = PLBaseInfoModel::model();
    row->batchId = 1;
    row->building = ++building;
    row->batchBuildingId = std::to_string(building);
    row->setUpFlag(flag);
    rows.push_back(row);
  }
  return rows;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto result = os::parseJSON(fuzz::bytes(data, size));
  if (!result) return 0;
  const auto rows = PLCheckHouseHomeViewController::serverRowsOf(*result);
  FUZZ_CHECK(rows.has_value() == (result->is_object() && result->contains("buildingList")),
             "rows exactly when the result lists buildings");
  if (!rows) return 0;
  for (std::size_t i = 0; i < rows->size(); ++i) {
    FUZZ_CHECK((*rows)[i] && (*rows)[i]->status == "1", "only active rows");
    if (i > 0) FUZZ_CHECK((*rows)[i - 1]->batchId >= (*rows)[i]->batchId, "highest batch first");
  }
  PLArray::upItemsFlagFromItems(*rows, shownRows());
  for (const auto& row : *rows) {
    const auto flag = row->upFlag();
    FUZZ_CHECK(flag == 1 || flag == 2 || flag == 4, "a flag to download, upload or update");
  }
  const auto groups = PLArray::filterWithDataArray(*rows, *rows);
  std::size_t total = 0;
  std::set<std::int64_t> batches;
  for (const auto& group : groups) {
    FUZZ_CHECK(!group.empty(), "no empty group");
    FUZZ_CHECK(batches.insert(group.front()->batchId).second, "one group per batch");
    for (const auto& row : group) FUZZ_CHECK(row->batchId == group.front()->batchId, "one batch");
    total += group.size();
  }
  FUZZ_CHECK(total == rows->size(), "every row in a group");
  return 0;
}
