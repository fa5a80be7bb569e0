#pragma once
// One order of a room as the room report describes it. The order screens list the replies as
// mission rows instead; this record keeps the reply's own shape for its other readers.
#include <cstdint>
#include <optional>
#include <string>

#include "foundation/net/PLRootModel.h"

class PLPropertyFileReportRoomAllReportModel final
    : public PLModel<PLPropertyFileReportRoomAllReportModel> {
 public:
  std::optional<std::string> phoneNum;
  std::optional<std::int64_t> handleDate;
  std::optional<std::string> handleDateStr;
  std::optional<std::string> roomName;
  std::optional<std::string> servReqMen;
  std::optional<std::string> orderStatus;
  std::optional<std::string> orderTitle;
  std::optional<std::string> orderTpe;
  std::optional<std::int64_t> problemId;

  static Fields fields() {
    return {PL_FIELD(phoneNum),   PL_FIELD(handleDate), PL_FIELD(handleDateStr),
            PL_FIELD(roomName),   PL_FIELD(servReqMen), PL_FIELD(orderStatus),
            PL_FIELD(orderTitle), PL_FIELD(orderTpe),   PL_FIELD(problemId)};
  }
};
