/*
 * Turns each named operation into one request and checks the shape of the answer before the
 * caller's success block sees it. Most operations go through sendPassing, which joins a request
 * type with a way of sending and an expected result kind. The batch list has its own request class
 * but shares that accept step, while the approval page and the quote save bring accept steps of
 * their own. Either block may be left empty, and the methods keep nothing between calls.
 */
#include "rectification/PLOnlineHandle.h"

#include <utility>

#include "rectification/PLOnlineCommonRequest.h"
#include "rectification/PLOnlineGetBactchReuest.h"

namespace {

using Type = PLOnlineCommonRequest::Type;
using Kind = PLOnlineHandle::ResultKind;
using Failure = PLOnlineHandle::Failure;

// How an operation sends its request: by the type's row (POST, or GET for the query types), or
// always as a GET.
enum class Way { ByRow, Get };

// Wraps the caller's block so that the request can call it without a check; an empty block turns a
// failure into a no-op.
PLRequest::Failure passFailure(Failure failure) {
  return [failure = std::move(failure)](const std::optional<std::string>& message) {
    if (failure) failure(message);
  };
}

// Used when the request itself succeeded but its result has the wrong shape. The caller gets the
// fixed text kUnreadableAnswer through the same block as for a failed request.
void unreadable(const Failure& failure) {
  if (failure) failure(std::string(PLOnlineHandle::kUnreadableAnswer));
}

// Sends one request of `type`; `accept` turns the result into the caller's success or reports
// it as unreadable.
template <typename Accept>
void send(std::shared_ptr<PLRequestRootModel> body, std::int64_t type, Way way, Accept accept,
          Failure failure) {
  auto request = std::make_shared<PLOnlineCommonRequest>(std::move(body), type);
  // The failure block is copied here and again for passFailure, because a result can still be
  // turned down after the request has succeeded. The accept step is called through a const
  // capture, so it must be callable as const.
  PLRequest::Success success = [accept = std::move(accept), failure](const os::Value& result) {
    accept(result, failure);
  };
  // Way::Get goes through getRequest whatever the type's row says; ByRow leaves the verb and the
  // body style to the row.
  if (way == Way::Get)
    request->getProblemOnlineGetOrdersInfoData(std::move(success), passFailure(failure));
  else
    request->fetchProblemOnlineGetOrdersInfoData(std::move(success), passFailure(failure));
}

// The accept step of the operations whose success block gets the result as it came.
auto passing(Kind kind, PLOnlineHandle::Success success) {
  // Calls at most one of the two blocks for a result: failure when the kind does not match,
  // success otherwise.
  return [kind, success = std::move(success)](const os::Value& result, const Failure& failure) {
    auto accepted = PLOnlineHandle::acceptedResult(kind, result);
    if (!accepted) return unreadable(failure);
    if (success) success(*accepted);
  };
}

// The shared route of the plain operations: the success block moves into the accept step, while
// the failure block goes to send, which needs it on both paths.
void sendPassing(const PLOnlineHandle::Body& body, std::int64_t type, Way way, Kind kind,
                 PLOnlineHandle::Success success, Failure failure) {
  send(body, type, way, passing(kind, std::move(success)), std::move(failure));
}

}  // namespace

// Checks only the outer shape, never the fields: {} passes as Dictionary and [] as Array, while an
// array given for Dictionary yields nullopt. An accepted result comes back unchanged.
std::optional<os::Value> PLOnlineHandle::acceptedResult(ResultKind kind, const os::Value& result) {
  switch (kind) {
    case ResultKind::Dictionary:
      if (!result.is_object()) return std::nullopt;
      break;
    case ResultKind::Array:
      if (!result.is_array()) return std::nullopt;
      break;
    case ResultKind::Any:
      // Only null is turned down here; false, 0 and an empty string count as answers.
      if (result.is_null()) return std::nullopt;
      break;
  }
  return result;
}

// Nullopt means that the whole answer is unreadable. A dictionary whose dataList is not an array
// still makes a page, with rows unset and the full response kept, so callers must check rows
// before using them.
std::optional<PLOnlineHandle::ApprovalPage> PLOnlineHandle::approvalPage(const os::Value& result) {
  if (!result.is_object()) return std::nullopt;
  ApprovalPage page{std::nullopt, result};
  const os::Value& rows = os::member(result, "dataList");
  if (rows.is_array()) page.rows = PLHomeApproveCommonModel::fromArray(rows);
  return page;
}

// A text is passed on as it is; any other result, such as a number or a dictionary, becomes an
// empty string.
std::string PLOnlineHandle::savedText(const os::Value& result) {
  return result.is_string() ? result.get<std::string>() : std::string();
}

void PLOnlineHandle::fetchProblemOnlineGetBatchInfoDataByModel(const Body& body,
                                                               std::int64_t batchType,
                                                               Success success, Failure failure) {
  // Built by hand because send makes only PLOnlineCommonRequest objects. The accept step is tied
  // to the caller's failure block below, just as send does it.
  auto request = std::make_shared<PLOnlineGetBactchReuest>(body, batchType);
  auto accept = passing(ResultKind::Dictionary, std::move(success));
  request->fetchProblemOnlineGetBatchsInfoData(
      [accept = std::move(accept), failure](const os::Value& result) { accept(result, failure); },
      passFailure(failure));
}

void PLOnlineHandle::fetchProblemOnlineGetOrderInfoDataByModel(const Body& body, Success success,
                                                               Failure failure) {
  sendPassing(body, Type::QueryRectificationProblem, Way::ByRow, ResultKind::Dictionary,
              std::move(success), std::move(failure));
}

// The type's row sends this body as form parameters, not as JSON.
void PLOnlineHandle::fetchProblemOnlineOrderDetailInfoDataByModel(const Body& body, Success success,
                                                                  Failure failure) {
  sendPassing(body, Type::OrderDetail, Way::ByRow, ResultKind::Dictionary, std::move(success),
              std::move(failure));
}

// The body picks the path: with problemIds filled the listed problems are sent to
// hiOrderRectificationBatch, while nil or empty problemIds lead to updateAllOrder. Fill the body
// before this call, as the path is fixed when the request is made.
void PLOnlineHandle::fetchProblemOnlineRectificationBatchInfoDataByModel(const Body& body,
                                                                         Success success,
                                                                         Failure failure) {
  sendPassing(body, Type::RectificationBatch, Way::ByRow, ResultKind::Dictionary,
              std::move(success), std::move(failure));
}

// Follows the same problemIds rule as the rectification batch: filled goes to recheckMore, nil or
// empty to recheckAll.
void PLOnlineHandle::fetchProblemOnlineRecheckMoreInfoDataByModel(const Body& body, Success success,
                                                                  Failure failure) {
  sendPassing(body, Type::RecheckMore, Way::ByRow, ResultKind::Dictionary, std::move(success),
              std::move(failure));
}

void PLOnlineHandle::fetchProblemOnlineGetRecheckOrderListInfoDataByModel(const Body& body,
                                                                          Success success,
                                                                          Failure failure) {
  sendPassing(body, Type::RecheckOrderList, Way::ByRow, ResultKind::Dictionary, std::move(success),
              std::move(failure));
}

void PLOnlineHandle::fetchProblemOnlineCreateRecheckListInfoDataByModel(const Body& body,
                                                                        Success success,
                                                                        Failure failure) {
  sendPassing(body, Type::CreateRecheckList, Way::ByRow, ResultKind::Dictionary, std::move(success),
              std::move(failure));
}

// Uses type 6 and getRecheckList, not to be confused with type 4 and getRecheckOrderList of the
// similarly named operation above.
void PLOnlineHandle::fetchProblemOnlineGetRecheckListInfoDataByModel(const Body& body,
                                                                     Success success,
                                                                     Failure failure) {
  sendPassing(body, Type::RecheckList, Way::ByRow, ResultKind::Dictionary, std::move(success),
              std::move(failure));
}

void PLOnlineHandle::fetchProblemOnlineGetOrderListByMenuIdInfoDataByModel(const Body& body,
                                                                           Success success,
                                                                           Failure failure) {
  sendPassing(body, Type::OrderListByMenuId, Way::ByRow, ResultKind::Dictionary, std::move(success),
              std::move(failure));
}

void PLOnlineHandle::fetchProblemOnlineGetBuilderOrderListInfoDataByModel(const Body& body,
                                                                          Success success,
                                                                          Failure failure) {
  sendPassing(body, Type::BuilderOrderList, Way::ByRow, ResultKind::Dictionary, std::move(success),
              std::move(failure));
}

// Here buildingIds decides: filled asks by building, nil or empty asks by batch.
void PLOnlineHandle::fetchProblemOnlineGetRecheckEngineerInfoDataByModel(const Body& body,
                                                                         Success success,
                                                                         Failure failure) {
  sendPassing(body, Type::RecheckEngineers, Way::ByRow, ResultKind::Dictionary, std::move(success),
              std::move(failure));
}

void PLOnlineHandle::fetchProblemOnlineGetShareUrlInfoDataByModel(const Body& body, Success success,
                                                                  Failure failure) {
  sendPassing(body, Type::ShareUrl, Way::ByRow, ResultKind::Dictionary, std::move(success),
              std::move(failure));
}

// Sent as form parameters, like the order detail.
void PLOnlineHandle::fetchProblemOnlineGetOrderHistoryInfoDataByModel(const Body& body,
                                                                      Success success,
                                                                      Failure failure) {
  sendPassing(body, Type::OrderHistory, Way::ByRow, ResultKind::Dictionary, std::move(success),
              std::move(failure));
}

void PLOnlineHandle::fetchProblemOnlineQuerySiftDataListByBatchIdWithModel(const Body& body,
                                                                           std::int64_t siftType,
                                                                           Success success,
                                                                           Failure failure) {
  // The sift numbers do not run in the order of the request types: 1 gives type 12, 2 gives 14,
  // and 3 or any other number gives 13. An offset added to siftType would therefore swap parts and
  // builders.
  const std::int64_t type = siftType == 1   ? Type::BuildingSift
                            : siftType == 2 ? Type::PartSift
                                            : Type::BuilderSift;
  sendPassing(body, type, Way::ByRow, ResultKind::Dictionary, std::move(success),
              std::move(failure));
}

void PLOnlineHandle::fetchProblemOnlineQueryHiReportInfoDataByModel(const Body& body,
                                                                    Success success,
                                                                    Failure failure) {
  sendPassing(body, Type::HiReport, Way::ByRow, ResultKind::Dictionary, std::move(success),
              std::move(failure));
}

void PLOnlineHandle::fetchProblemOnlineOrderDeliverAddByModel(const Body& body, Success success,
                                                              Failure failure) {
  sendPassing(body, Type::OrderDeliverAdd, Way::ByRow, ResultKind::Dictionary, std::move(success),
              std::move(failure));
}

// The one operation here that expects an array at the top level. An empty array is a success with
// no workers; a dictionary goes to the failure block.
void PLOnlineHandle::fetchProblemOnlineGetOrderWorkerByModel(const Body& body, Success success,
                                                             Failure failure) {
  sendPassing(body, Type::OrderWorkers, Way::Get, ResultKind::Array, std::move(success),
              std::move(failure));
}

// Any non-null result counts as success, so the caller's block must not assume a dictionary. A
// null result is reported as unreadable.
void PLOnlineHandle::fetchProblemOnlineOrderRevertByModel(const Body& body, Success success,
                                                          Failure failure) {
  sendPassing(body, Type::OrderRevert, Way::Get, ResultKind::Any, std::move(success),
              std::move(failure));
}

// Goes by its row as a POST with a JSON body, unlike the revert above, but accepts the same loose
// range of results.
void PLOnlineHandle::fetchProblemOnlineDispatchOrderByModel(const Body& body, Success success,
                                                            Failure failure) {
  sendPassing(body, Type::DispatchOrder, Way::ByRow, ResultKind::Any, std::move(success),
              std::move(failure));
}

// The result's shape is not checked beyond null, so the caller has to test it before reading
// floors from it.
void PLOnlineHandle::fetchBuildingUnitFloorsByModel(const Body& body, Success success,
                                                    Failure failure) {
  sendPassing(body, Type::BuildingUnitFloors, Way::Get, ResultKind::Any, std::move(success),
              std::move(failure));
}

// One entry for three lists that share a result shape. The success block gets the parsed rows,
// which may be unset, together with the full response for the other fields.
void PLOnlineHandle::fetchProblemOnlineGetOrderDeliverPageByModel(const Body& body,
                                                                  std::int64_t requestType,
                                                                  RowsSuccess success,
                                                                  Failure failure) {
  // 0 gives type 17, 1 gives type 19, and any other number gives type 20.
  const std::int64_t type = requestType == 0   ? Type::OrderDeliverPage
                            : requestType == 1 ? Type::QuotesApproving
                                               : Type::QuotesApproved;
  // The transfer page is a POST with a JSON body, so it must go by its row; the two quote lists
  // are plain queries.
  send(
      body, type, type == Type::OrderDeliverPage ? Way::ByRow : Way::Get,
      [success = std::move(success)](const os::Value& result, const Failure& failure) {
        auto page = approvalPage(result);
        if (!page) return unreadable(failure);
        if (success) success(page->rows, page->response);
      },
      std::move(failure));
}

// Type 0 reads the detail path and any other value the view path; both need a dictionary as the
// answer.
void PLOnlineHandle::fetchApproveQuoteDetailByModel(const Body& body, std::int64_t type,
                                                    Success success, Failure failure) {
  sendPassing(body, type == 0 ? Type::QuoteDetail : Type::QuoteView, Way::Get,
              ResultKind::Dictionary, std::move(success), std::move(failure));
}

void PLOnlineHandle::fetchSaveApproveQuoteDetailByModel(
    const std::shared_ptr<PLHomeQuoteApprovelRequestModel>& body, TextSuccess success,
    Failure failure) {
  send(
      body, Type::QuoteSave, Way::ByRow,
      [success = std::move(success)](const os::Value& result, const Failure&) {
        // No result is turned down at this point: null or a dictionary still counts as saved and
        // arrives as an empty text. The failure block therefore runs only when the request itself
        // fails.
        if (success) success(savedText(result));
      },
      std::move(failure));
}

// Answers a transfer application, the list of which comes from the page operation with requestType
// 0. Quotes are saved through fetchSaveApproveQuoteDetailByModel instead.
void PLOnlineHandle::fetchProblemOnlineGetOrderDeliverApprovByModel(const Body& body,
                                                                    Success success,
                                                                    Failure failure) {
  sendPassing(body, Type::OrderDeliverApproval, Way::ByRow, ResultKind::Dictionary,
              std::move(success), std::move(failure));
}
