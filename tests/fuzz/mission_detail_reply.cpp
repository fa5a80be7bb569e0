// Mission detail replies: the aggregate the detail service builds from a detail result of any
// shape, the action lists of the list replies, and the detail records read and written back.
#include <string>

#include <nlohmann/json.hpp>

#include "FuzzCheck.h"
#include "RecordRoundTrip.h"
#include "missions/detail/records/PLMissionActionSendOrderBuilderModel.h"
#include "missions/detail/records/PLMissionActionSendOrderRepairModel.h"
#include "missions/detail/records/PLRoomDetailMapModel.h"
#include "missions/detail/service/PLMissionDetailHandle.h"
#include "platform/os/Value.h"

namespace {

void checkRows(const PLMissionDetailHandle::Rows& rows) {
  for (const auto& row : rows) FUZZ_CHECK(row->cellHeight() >= 0, "a row is never negative");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto input = os::parseJSON(fuzz::bytes(data, size));
  if (!input) return 0;
  auto handle = std::make_shared<PLMissionDetailHandle>();
  handle->dealInfoModel(*input);
  auto& aggregate = *handle->dataModel();
  FUZZ_CHECK(aggregate.detailModel && aggregate.roomDetailMap, "the aggregate keeps its parts");
  // The rooms as read (a public area's phone is added later, from the mission itself).
  const auto detail = PLMissionDetailInfoModel::fromDictionary(os::member(*input, "InfoMap"));
  if (detail->roomList) {
    const size_t rooms = detail->roomList->size();
    FUZZ_CHECK(detail->phoneArray && detail->phoneArray->size() == rooms &&
                   detail->nameArray->size() == rooms && detail->roomArray->size() == rooms,
               "one phone, name and room name per room");
    FUZZ_CHECK(detail->roomIDS->size() == detail->ownerList->size(), "one room id per owner");
  }
  checkRows(aggregate.reportArray);
  checkRows(aggregate.builderArray);
  for (std::int64_t kind : {3, 4, 5}) handle->dealListResult(kind, *input);
  checkRows(aggregate.contactArray);
  checkRows(aggregate.repairArray);
  checkRows(aggregate.planArray);
  (void)PLMissionDetailHandle::stringFromAcceptTimeStamp(os::stringValue(*input));

  fuzz::roundTrip<PLRoomDetailMapModel>(*input);
  fuzz::roundTrip<PLMissionActionSendOrderRepairModel>(*input);
  fuzz::roundTrip<PLMissionActionSendOrderBuilderModel>(*input);
  fuzz::roundTrip<PLMissionActionReportModel>(*input);
  fuzz::roundTrip<PLMissionActionPlanModel>(*input);
  return 0;
}
