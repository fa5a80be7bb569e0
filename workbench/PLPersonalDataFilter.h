#pragma once
// The mission type and status filter of the personal-data lists: the body carries the filter in
// force in orderType and orderStatus, and the panel's working choice in the two code fields only
// while the panel is open.
#include <vector>

#include "foundation/text/PLString.h"
#include "missions/list/service/PLHaveDoneListRequestModel.h"

// The panel starts from the filter in force.
inline void PLPersonalDataFilterOpen(PLHaveDoneListRequestModel& body) {
  body.orderStatusCodeStr = body.orderStatus;
  body.orderTypeCodeStr = body.orderType;
}

// The panel's confirmed choice becomes the filter in force.
inline void PLPersonalDataFilterConfirm(PLHaveDoneListRequestModel& body) {
  body.orderStatus = body.orderStatusCodeStr;
  body.orderStatusCodeStr.reset();
  body.orderType = body.orderTypeCodeStr;
  body.orderTypeCodeStr.reset();
}

// The trigger bar's markers: [a type is chosen, a status is chosen].
inline std::vector<bool> PLPersonalDataFilterMarkers(const PLHaveDoneListRequestModel& body) {
  return {!PLString::isNilOrEmpty(body.orderType), !PLString::isNilOrEmpty(body.orderStatus)};
}
