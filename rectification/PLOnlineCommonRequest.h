#pragma once
// The online rectification requests: a request type from 0 to 27 picks the path and how the call
// travels. Types 2, 3 and 9 have a "listed" and an "all" path: the body's problemIds (2, 3) or
// buildingIds (9) decides, once, when the request is made; a later change of the body keeps the
// path. A type outside the table, or a request made without a body, has no path and fails
// without being sent. One start per request.
#include <cstdint>
#include <memory>

#include "foundation/net/PLRequest.h"

class PLOnlineCommonRequest final : public PLRequest {
 public:
  enum Type : std::int64_t {
    QueryRectificationProblem = 0,
    OrderDetail = 1,
    RectificationBatch = 2,
    RecheckMore = 3,
    RecheckOrderList = 4,
    CreateRecheckList = 5,
    RecheckList = 6,
    OrderListByMenuId = 7,
    BuilderOrderList = 8,
    RecheckEngineers = 9,
    ShareUrl = 10,
    OrderHistory = 11,
    BuildingSift = 12,
    BuilderSift = 13,
    PartSift = 14,
    HiReport = 15,
    OrderDeliverAdd = 16,
    OrderDeliverPage = 17,
    OrderDeliverApproval = 18,
    QuotesApproving = 19,
    QuotesApproved = 20,
    QuoteDetail = 21,
    QuoteView = 22,
    QuoteSave = 23,
    OrderWorkers = 24,
    OrderRevert = 25,
    DispatchOrder = 26,
    BuildingUnitFloors = 27,
  };

  PLOnlineCommonRequest(std::shared_ptr<PLRequestRootModel> body, std::int64_t type);
  // Sends the way the type's row says: POST with a JSON body (form parameters for types 1 and
  // 11), or GET with the fields in the query.
  void fetchProblemOnlineGetOrdersInfoData(Success success, Failure failure);
  // A GET with the body's fields in the query.
  void getProblemOnlineGetOrdersInfoData(Success success, Failure failure);

 private:
  using Verb = PLRequestVerb;
  using Style = PLBodyStyle;
  // For 2, 3 and 9 the listed row comes first and the "all" row right after it.
  static constexpr PLRequestKind kKinds[] = {
      {QueryRectificationProblem, "/app/hi/adjust/queryRectificationProblem", Verb::Post,
       Style::Json},
      {OrderDetail, "/app/hi/adjust/getHiOrderDetail", Verb::Post, Style::Form},
      {RectificationBatch, "/app/hi/adjust/hiOrderRectificationBatch", Verb::Post, Style::Json},
      {RectificationBatch, "/app/hi/adjust/updateAllOrder", Verb::Post, Style::Json},
      {RecheckMore, "/app/hi/adjust/recheckMore", Verb::Post, Style::Json},
      {RecheckMore, "/app/hi/adjust/recheckAll", Verb::Post, Style::Json},
      {RecheckOrderList, "/app/hi/adjust/getRecheckOrderList", Verb::Post, Style::Json},
      {CreateRecheckList, "/app/hi/adjust/createRecheckList", Verb::Post, Style::Json},
      {RecheckList, "/app/hi/adjust/getRecheckList", Verb::Post, Style::Json},
      {OrderListByMenuId, "/app/hi/adjust/getOrderListByMenuId", Verb::Post, Style::Json},
      {BuilderOrderList, "/app/hi/adjust/getBuilderOrderList", Verb::Post, Style::Json},
      {RecheckEngineers, "/app/hi/adjust/getRecheckEngByBuildingId", Verb::Post, Style::Json},
      {RecheckEngineers, "/app/hi/adjust/getRecheckEngByBatchId", Verb::Post, Style::Json},
      {ShareUrl, "/app/hi/adjust/getShareUrl", Verb::Post, Style::Json},
      {OrderHistory, "/app/hi/adjust/getOrderHistory", Verb::Post, Style::Form},
      {BuildingSift, "/app/hi/adjust/queryBuildingListByBatchId", Verb::Post, Style::Json},
      {BuilderSift, "/app/hi/adjust/queryBuilderListByBatchId", Verb::Post, Style::Json},
      {PartSift, "/app/hi/adjust/queryPosProductionListByBatchId", Verb::Post, Style::Json},
      {HiReport, "/app/hi/adjust/queryHiReport", Verb::Post, Style::Json},
      {OrderDeliverAdd, "/app/hi/orderDeliver/add", Verb::Post, Style::Json},
      {OrderDeliverPage, "/app/hi/orderDeliver/getOrderDeliverPage", Verb::Post, Style::Json},
      {OrderDeliverApproval, "/app/hi/orderDeliver/approval", Verb::Post, Style::Json},
      {QuotesApproving, "/app/fee/quote/approve/order/approving", Verb::Get},
      {QuotesApproved, "/app/fee/quote/approve/order/approved", Verb::Get},
      {QuoteDetail, "/app/fee/quote/approve/detail", Verb::Get},
      {QuoteView, "/app/fee/quote/approve/view", Verb::Get},
      {QuoteSave, "/app/fee/quote/approve/save", Verb::Post, Style::Json},
      {OrderWorkers, "/api/hi/hiOrder/queryContractorRepairEngineerId", Verb::Get},
      {OrderRevert, "/api/hi/hiOrder/hiOrderRevert", Verb::Get},
      {DispatchOrder, "/api/hi/hiOrder/batchDispatchOrder", Verb::Post, Style::Json},
      {BuildingUnitFloors, "/api/hi/hiOrder/queryBuildingUnitFloors", Verb::Get},
  };
};
