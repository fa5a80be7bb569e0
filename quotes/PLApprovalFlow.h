#pragma once
// A project's quote approval flow: the nodes as the server sends them and which of them serve a
// quote amount. A node serves T when T > amountMin and T <= amountMax, compared exactly; the text
// "0" in a bound removes that bound, while an empty or missing bound reads as the number 0 (and
// "0.00" is the number 0, not the removal). A bound whose number is out of range serves nothing.
#include <memory>
#include <vector>

#include "foundation/text/PLDecimal.h"
#include "platform/os/Value.h"
#include "quotes/PLApproveRecordModel.h"

namespace PLApprovalFlow {

using Nodes = std::vector<std::shared_ptr<PLApproveRecordModel>>;

// The nodes of a flow reply in its order; anything but an array gives none, and non-objects are
// skipped.
Nodes nodesFromReply(const os::Value& reply);

bool serves(const PLApproveRecordModel& node, const PLDecimal& amount);

// Takes the node into a quote: a lone approver becomes the chosen one (replacing an earlier
// choice) and the node's place in the quote's flow becomes its configured place.
void take(PLApproveRecordModel& node);

}  // namespace PLApprovalFlow
