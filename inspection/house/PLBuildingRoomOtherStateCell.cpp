/*
 * Colours the chosen state of the five-state cell from one fixed table, the same for background
 * and text, and asks for a new layout when the column width is set.
 */
#include "inspection/house/PLBuildingRoomOtherStateCell.h"

#include "platform/ui/Nib.h"

namespace {
ui::RegisterNib<PLBuildingRoomOtherStateCell> PLBuildingRoomOtherStateCellNib(
    "PLBuildingRoomOtherStateCell");

constexpr const char* kFiveStateColors[] = {"#000000", "#F9A32B", "#FC5959", "#47A7F3", "#81CD42"};

std::optional<std::string> fiveStateColor(int64_t tag) {
  // Tags 10 to 14 map to entries 0 to 4, so tag 12 gives #FC5959; a tag outside that range has no
  // colour.
  if (tag < 10 || tag > 14) return std::nullopt;
  return kFiveStateColors[tag - 10];
}
}  // namespace

PLBuildingRoomOtherStateCell::PLBuildingRoomOtherStateCell() : PLRoomStateFilterCell(5) {
  setLastTag(10);
}

void PLBuildingRoomOtherStateCell::setStateViewWidth(double width) {
  stateViewWidth_ = width;
  setNeedsLayout();
}

std::optional<std::string> PLBuildingRoomOtherStateCell::selectedBackgroundColor(
    int64_t tag) const {
  return fiveStateColor(tag);
}

std::optional<std::string> PLBuildingRoomOtherStateCell::selectedTextColor(int64_t tag) const {
  return fiveStateColor(tag);
}
