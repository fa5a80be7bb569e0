#pragma once
// An order of the grab pool with its rooms. After the pool request's conversion both times are
// whole seconds; the pool decrements `orderRemainTime` once a second.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/net/PLRootModel.h"

class PLOrderCenterListResultRoomListModel final
    : public PLModel<PLOrderCenterListResultRoomListModel> {
 public:
  std::optional<std::string> buildingId;
  std::optional<std::string> roomName;

  static Fields fields() { return {PL_FIELD(buildingId), PL_FIELD(roomName)}; }
};

class PLOrderCenterListResultModel final : public PLModel<PLOrderCenterListResultModel> {
 public:
  std::optional<std::int64_t> orderId;
  std::optional<std::string> orderTitle;
  std::optional<std::string> projectId;
  std::int64_t singleTime = 0;            // the cap a row shows: milliseconds on the wire
  std::int64_t orderRemainTime = 0;       // seconds left to grab
  double appraisalMoney = 0;              // hundredths of a yuan
  std::int64_t expectVisitTimeStamp = 0;  // seconds or milliseconds since 1970; 0: none
  std::optional<std::vector<PLOrderCenterListResultRoomListModel>> roomList;

  static Fields fields() {
    return {
        PL_FIELD(orderId),
        PL_FIELD(orderTitle),
        PL_FIELD(projectId),
        PL_FIELD(singleTime),
        PL_FIELD(orderRemainTime),
        PL_FIELD(appraisalMoney),
        PL_FIELD(expectVisitTimeStamp),
        PL_FIELD(roomList),
    };
  }
};
