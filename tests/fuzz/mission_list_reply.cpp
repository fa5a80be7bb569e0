// Mission list replies: the rows the list service and the home order service map from a page
// (rooms joined, codes, accept or handling time), and the mission records read from any shape and
// written back.
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "FuzzCheck.h"
#include "RecordRoundTrip.h"
#include "missions/list/records/PLMissionImageUrlModel.h"
#include "missions/list/records/PLMissionListFilterResultModel.h"
#include "missions/list/records/PLMissionPropertyInfoModel.h"
#include "missions/list/service/PLMissionListHandle.h"
#include "platform/os/Value.h"
#include "workbench/PLHomeOrderActiveOutTimeHandel.h"

namespace {

// Each input is parsed as JSON, and bytes that do not parse end the run before any check. The
// parsed value then goes through two row mappers, once as the root and once as a named member, so
// both a bare array and an enclosing object can reach them. The two row checks count the objects
// of the list themselves and hold the mapper to that number before looking at single rows. The
// same root is finally read as five record types, whatever its shape.
void checkRows(const PLMissionListHandle& handle, const os::Value& list) {
  const auto rows = handle.dealListInfo(list);
  // A list that is no array leaves the count at 0, so the mapper must then give no rows. In [{},
  // 1, {}] the number is skipped and two rows are expected.
  size_t objects = 0;
  if (list.is_array())
    for (const auto& element : list) objects += element.is_object() ? 1 : 0;
  FUZZ_CHECK(rows.size() == objects, "one row per object of the list");

  // Static, so the set is built once per process and not again for each input.
  static const std::set<std::string> types = {"RL11", "RL12", "RL13", "RL15"};
  for (const auto& row : rows) {
    FUZZ_CHECK(row->roomFullName && row->servicerFullName && row->roomNum && row->acceptDate,
               "every row has its display texts");
    // A row may lack a type; only a type that is present has to be one of the four codes.
    if (row->orderType) FUZZ_CHECK(types.count(*row->orderType) == 1, "a type is always a code");
    if (PLString::isNilOrEmpty(row->acceptTimeStamp))
      FUZZ_CHECK(row->acceptDate->empty(), "no stamp, no time");
    // An absent room list counts as 0, so the count text is required from two rooms on: with three
    // rooms roomFullName must contain "3个房间".
    const size_t rooms = row->roomList ? row->roomList->size() : 0;
    if (rooms > 1)
      FUZZ_CHECK(row->roomFullName->find(std::to_string(rooms) + "个房间") != std::string::npos,
                 "several rooms are counted");
  }
}

// The home figures' rows: one per object, every display text set, "无" without a handling time.
void checkHomeRows(const os::Value& list) {
  const auto rows = PLHomeOrderActiveOutTimeHandel::dealListInfo(list);
  size_t objects = 0;
  if (list.is_array())
    for (const auto& element : list) objects += element.is_object() ? 1 : 0;
  FUZZ_CHECK(rows.size() == objects, "one home row per object of the list");
  for (const auto& row : rows) {
    FUZZ_CHECK(row->roomFullName && row->roomNum && row->acceptDate, "home rows have their texts");
    if (PLString::isNilOrEmpty(row->orderHandleTime))
      FUZZ_CHECK(*row->acceptDate == "无", "no handling time reads 无");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto input = os::parseJSON(fuzz::bytes(data, size));
  if (!input) return 0;
  const PLMissionListHandle handle;
  checkRows(handle, *input);
  checkRows(handle, os::member(*input, "resultList"));
  (void)handle.stringFromAcceptTimeStamp(*input);
  checkHomeRows(*input);
  checkHomeRows(os::member(*input, "maxList"));

  fuzz::roundTrip<PLMissionListModel>(*input);
  fuzz::roundTrip<PLMissionListFilterResultModel>(*input);
  fuzz::roundTrip<PLMissionPropertyInfoModel>(*input);
  fuzz::roundTrip<PLNameSfidListModel>(*input);
  fuzz::roundTrip<PLMissionImageUrlModel>(*input);
  return 0;
}
