#pragma once
// What a demo answer works out as it is sent (see DemoServers.h for the fixture format):
//
//   "rowsBy": {"rows": "result/orderList",
//              "match": {"batchId": "batchId", "roomNums": "roomNo", ...},
//              "counts": {"result/notCorrectedProblemNum": {"status": "1"}, ...}}
//     keeps of the rows at "rows" those that agree with what the request asks: for each request
//     member of "match" that the request sends (not empty), the row member it names must equal
//     one of its comma-separated values; a row member path ("roomList/roomId") that crosses a
//     list agrees when the member of any of its elements does. Each path of "counts" gets the
//     number of rows that agree with the request with those members set as given instead (a tab's
//     count beside its rows). A request member sent as a JSON list ["a", "b"] reads as "a,b". With
//     "page": {"number": "pageNo", "size": "pageSize"}, a request naming both gets only that
//     page of the rows that agree (rows left out of a list move the later ones up).
//   "fromKept": {"orderIds": {"as": "visits", "by": "visitCustId",
//                             "shownAs": "DEMO-VISIT-N${keptId}", "member": "orderIds"}}
//     (beside "match") a member of "match" taken from a kept request (DemoKept.h) rather than
//     from the request: the "member" of the request kept under "as" whose id, written as
//     "shownAs", is the request's "by" (a visit's orders as they were chosen when it was made).
//     Such a member is always compared: naming no kept request, or one that chose none, it
//     matches no row.
//   "${ageOn:yyyy-MM-dd}" in a text: the whole years from that birthday to the day of the
//     answer, counted on the birthday itself.
#include <functional>
#include <optional>
#include <string>

#include "platform/os/Value.h"

namespace DemoAnswers {

// A request member as text (JSON body member, form field or query parameter); nullopt when the
// request does not send it.
using Asked = std::function<std::optional<std::string>(const std::string& member)>;

void keepAskedRows(os::Value& body, const os::Value& rowsBy, const Asked& asked);

// Fills the "${ageOn:...}" texts of the body for `today` ("yyyy-MM-dd").
void fillAges(os::Value& body, const std::string& today);

}  // namespace DemoAnswers
