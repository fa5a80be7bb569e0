// Mission rows as the list cell shows them: any reply row, in every list kind, with and without
// the checkbox, gives index-aligned chips, never an empty line of text, and a badge only for a
// positive count.
#include <cstdint>
#include <memory>
#include <string>

#include "FuzzCheck.h"
#include "missions/list/records/PLMissionListModel.h"
#include "missions/list/views/PLMissionListCell.h"
#include "platform/os/Value.h"

// One model is built from the input and shown by one cell in kinds 0 to 5, and after each setModel
// the labels, chip arrays and badge are read back. Because the cell is reused, anything left over
// from the previous kind would show up in these checks.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto input = os::parseJSON(fuzz::bytes(data, size));
  if (!input) return 0;
  // A non-empty array stands for its first element, so [{"a":1}, 2] tests {"a":1}; an empty array
  // or any other value is used as it is. The reference points into input, which lives until the
  // end of the run.
  const os::Value& dictionary = input->is_array() && !input->empty() ? input->front() : *input;
  auto model = PLMissionListModel::fromDictionary(dictionary);
  auto cell = std::make_shared<PLMissionListCell>();
  for (std::int64_t kind = 0; kind <= 5; ++kind) {
    cell->setCellType(kind);
    // Kinds 1, 3 and 5 carry the checkbox and 0, 2 and 4 do not, so the reused cell switches it at
    // each step.
    cell->setBHasCheckbox(kind % 2 == 1);
    cell->setModel(model);
    const size_t chips = cell->textArray().size();
    FUZZ_CHECK(cell->imageArray().size() == chips && cell->textColorArray().size() == chips &&
                   cell->backgroundColorsArray().size() == chips,
               "the chip arrays stay index-aligned");
    FUZZ_CHECK(chips >= 1, "every kind shows its status or its own chip");
    FUZZ_CHECK(!cell->taskTitleLabel().text().empty(), "a title line is never empty");
    FUZZ_CHECK(!cell->housePropertyLabel().text().empty(), "a property line is never empty");
    FUZZ_CHECK(!cell->ownerNameLabel().text().empty(), "a requester line is never empty");
    FUZZ_CHECK(!cell->acceptLabel().text().empty(), "a time line is never empty");
    const bool badge = !cell->outTimeBackView().isHidden();
    // This holds in one direction only: a visible badge needs a positive count, while a positive
    // count with a hidden badge passes.
    FUZZ_CHECK(
        !badge || PLMissionListCell::isPositiveCount(PLMissionListCell::overdueCount(*model, kind)),
        "a badge only for a positive count");
    if (!badge)
      FUZZ_CHECK(cell->titleLabelRightMarginConst() == 15,
                 "without a badge the title keeps its margin");
    FUZZ_CHECK(!PLMissionListCell::titleText(*model, "无").empty(), "a measured title has text");
  }
  return 0;
}
