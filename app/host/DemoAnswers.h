#pragma once
// What a demo answer works out as it is sent (see DemoServers.h for the fixture format):
//
//   "rowsBy": {"rows": "result/orderList",
//              "match": {"batchId": "batchId", "roomNums": "roomNo", ...},
//              "counts": {"result/notCorrectedProblemNum": {"status": "1"}, ...}}
//     keeps of the rows at "rows" those that agree with what the request asks: for each request
//     member of "match" that the request sends (not empty), the row member it names must equal
//     one of its comma-separated values. Each path of "counts" gets the number of rows that agree
//     with the request with those members set as given instead (a tab's count beside its rows).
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
