#pragma once
// The request facade of online rectification, recheck, dispatch, problem transfer and
// settlement-quote approval: each operation builds one request of its type, sends it the way the
// type says, checks the kind of the answer's result and hands it on. No state, nothing shown (the
// calling screens toast and show the indicator). A request lives until its blocks have run; the
// facade may go as soon as the call returns. Blocks run on the main queue.
//
// Result rules: a "dictionary" operation passes an object result unchanged; the worker list an
// array; revert, dispatch and the building tree any result; the quote save a text ("" for any
// other result); the approval list the decoded rows (see fetchProblemOnlineGetOrderDeliverPage...).
// A result of another kind calls the failure block once with kUnreadableAnswer, so that no screen
// waits for its indicator's time-out. The failure block may be empty; request failures reach it
// with the request layer's text.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/net/PLObject.h"
#include "platform/os/Value.h"
#include "quotes/PLHomeApproveCommonModel.h"
#include "quotes/PLHomeQuoteApprovelRequestModel.h"
#include "rectification/PLOnlineCommonRequestModel.h"

class PLOnlineHandle final : public PLObject {
 public:
  using Body = std::shared_ptr<PLOnlineCommonRequestModel>;
  using Success = std::function<void(const os::Value& result)>;
  using Failure = std::function<void(const std::optional<std::string>& message)>;
  using Rows = std::vector<std::shared_ptr<PLHomeApproveCommonModel>>;
  // The rows (nullopt when "dataList" is missing or not an array) and the whole result.
  using RowsSuccess =
      std::function<void(const std::optional<Rows>& rows, const os::Value& response)>;
  using TextSuccess = std::function<void(const std::string& result)>;

  // The request layer's own text for an answer it cannot read.
  static constexpr const char* kUnreadableAnswer = "数据解析异常！";

  // ---- the result rules, on their own ----

  enum class ResultKind { Dictionary, Array, Any };
  // The result the success block gets, or nullopt when it is of another kind (null never fits).
  static std::optional<os::Value> acceptedResult(ResultKind kind, const os::Value& result);
  struct ApprovalPage {
    std::optional<Rows> rows;
    os::Value response;
  };
  // The approval list's rows: nullopt when the result is not an object.
  static std::optional<ApprovalPage> approvalPage(const os::Value& result);
  // The quote save's text: the result when it is a text, else "".
  static std::string savedText(const os::Value& result);

  // ---- batches and problems ----

  // Batch type 0 lists the house-inspection batches, any other the data batches. Dictionary.
  void fetchProblemOnlineGetBatchInfoDataByModel(const Body& body, std::int64_t batchType,
                                                 Success success, Failure failure);
  // Type 0: the problems of a batch in one state. Dictionary.
  void fetchProblemOnlineGetOrderInfoDataByModel(const Body& body, Success success,
                                                 Failure failure);
  // Type 1, as form parameters: a problem's detail. Dictionary.
  void fetchProblemOnlineOrderDetailInfoDataByModel(const Body& body, Success success,
                                                    Failure failure);
  // Type 2: rectify the listed problems, or all of the filter. Dictionary.
  void fetchProblemOnlineRectificationBatchInfoDataByModel(const Body& body, Success success,
                                                           Failure failure);
  // Type 3: recheck the listed problems, or all of the filter. Dictionary.
  void fetchProblemOnlineRecheckMoreInfoDataByModel(const Body& body, Success success,
                                                    Failure failure);
  // Type 4: the problems waiting for recheck. Dictionary.
  void fetchProblemOnlineGetRecheckOrderListInfoDataByModel(const Body& body, Success success,
                                                            Failure failure);
  // Type 5: a new recheck list. Dictionary.
  void fetchProblemOnlineCreateRecheckListInfoDataByModel(const Body& body, Success success,
                                                          Failure failure);
  // Type 6: the recheck lists of a batch. Dictionary.
  void fetchProblemOnlineGetRecheckListInfoDataByModel(const Body& body, Success success,
                                                       Failure failure);
  // Type 7: the problems of a recheck list. Dictionary.
  void fetchProblemOnlineGetOrderListByMenuIdInfoDataByModel(const Body& body, Success success,
                                                             Failure failure);
  // Type 8: the problems of a builder. Dictionary.
  void fetchProblemOnlineGetBuilderOrderListInfoDataByModel(const Body& body, Success success,
                                                            Failure failure);
  // Type 9: the recheck engineers by building, or of the whole batch. Dictionary.
  void fetchProblemOnlineGetRecheckEngineerInfoDataByModel(const Body& body, Success success,
                                                           Failure failure);
  // Type 10: a share link of problems. Dictionary.
  void fetchProblemOnlineGetShareUrlInfoDataByModel(const Body& body, Success success,
                                                    Failure failure);
  // Type 11, as form parameters: a problem's history. Dictionary.
  void fetchProblemOnlineGetOrderHistoryInfoDataByModel(const Body& body, Success success,
                                                        Failure failure);
  // A filter list: sift type 1 the buildings (type 12), 2 the parts (type 14), any other the
  // builders (type 13). Dictionary.
  void fetchProblemOnlineQuerySiftDataListByBatchIdWithModel(const Body& body,
                                                             std::int64_t siftType, Success success,
                                                             Failure failure);
  // Type 15: the inspection report of a batch. Dictionary.
  void fetchProblemOnlineQueryHiReportInfoDataByModel(const Body& body, Success success,
                                                      Failure failure);
  // Type 16: apply to transfer a problem (orderId, handoverId, approverId). Dictionary.
  void fetchProblemOnlineOrderDeliverAddByModel(const Body& body, Success success, Failure failure);
  // Type 24, GET: the contractor's repair workers. Array.
  void fetchProblemOnlineGetOrderWorkerByModel(const Body& body, Success success, Failure failure);
  // Type 25, GET: give a problem back to its builder. Any result.
  void fetchProblemOnlineOrderRevertByModel(const Body& body, Success success, Failure failure);
  // Type 26: dispatch problems to a repair worker. Any result.
  void fetchProblemOnlineDispatchOrderByModel(const Body& body, Success success, Failure failure);
  // Type 27, GET: the building tree of a batch. Any result.
  void fetchBuildingUnitFloorsByModel(const Body& body, Success success, Failure failure);

  // ---- the approval centre ----

  // List kind 0 the transfers (type 17, POST), 1 the quotes waiting for approval (19, GET), any
  // other the approved quotes (20, GET). The rows of "dataList" and the whole result.
  static void fetchProblemOnlineGetOrderDeliverPageByModel(const Body& body,
                                                           std::int64_t requestType,
                                                           RowsSuccess success, Failure failure);
  // Type 0 the quote to approve (21), any other the quote to view (22); GET. Dictionary.
  static void fetchApproveQuoteDetailByModel(const Body& body, std::int64_t type, Success success,
                                             Failure failure);
  // Type 23: the approver's decision. Text.
  static void fetchSaveApproveQuoteDetailByModel(
      const std::shared_ptr<PLHomeQuoteApprovelRequestModel>& body, TextSuccess success,
      Failure failure);
  // Type 18: pass or refuse a transfer. Dictionary.
  static void fetchProblemOnlineGetOrderDeliverApprovByModel(const Body& body, Success success,
                                                             Failure failure);
};
