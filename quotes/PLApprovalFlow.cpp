/*
 * Turns a server reply into flow nodes, tests an amount against one node's bounds, and settles the
 * approver and place of a node that joins a quote.
 */
#include "quotes/PLApprovalFlow.h"

#include "quotes/PLQuoteLinePricing.h"

namespace PLApprovalFlow {

Nodes nodesFromReply(const os::Value& reply) {
  Nodes nodes;
  if (!reply.is_array()) return nodes;
  for (const auto& entry : reply)
    if (entry.is_object()) nodes.push_back(PLApproveRecordModel::fromDictionary(entry));
  return nodes;
}

bool serves(const PLApproveRecordModel& node, const PLDecimal& amount) {
  if (node.amountMin != "0") {
    // With bounds "1000" and "5000", an amount of 1000 fails this strict test, while 5000 still
    // passes the upper one.
    const auto low = PLQuoteLine::amount(node.amountMin);
    if (!low || !(amount > *low)) return false;
  }
  if (node.amountMax != "0") {
    const auto high = PLQuoteLine::amount(node.amountMax);
    if (!high || !(amount <= *high)) return false;
  }
  return true;
}

void take(PLApproveRecordModel& node) {
  if (node.approvePeopleNameList && node.approvePeopleNameList->size() == 1 &&
      node.approvePeopleNameList->front())
    node.approvePeople = node.approvePeopleNameList->front()->accountId;
  node.approveOrder = node.orderBy;
}

}  // namespace PLApprovalFlow
