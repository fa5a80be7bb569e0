#pragma once
// The order-centre requests, picked by type: 0 the pool page, 1 the grab of an order, 2 the grab
// ranking, 3 the engineer's projects, 4 and 5 the accumulated and the monthly statistics. A type
// outside the table sends nothing and calls neither block. A success maps the answer into
// `dataArray` (type 1 maps nothing) before the success block runs; a failure passes the request
// layer's text and leaves `dataArray` as it was. Shows nothing itself.
//
// Make a new service for every request and own it by shared_ptr: a started request keeps it
// alive until its blocks have run. Main thread only; blocks run there.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/net/PLObject.h"
#include "foundation/net/PLRequest.h"
#include "foundation/net/PLRequestRootModel.h"

class PLHomeOrderCenterHander final : public PLObject {
 public:
  enum RequestType : std::int64_t {
    kScrambleList = 0,
    kGrabTheOrder = 1,
    kScrambleRanking = 2,
    kEngineerProjects = 3,
    kCumulativeSummary = 4,
    kMonthSummary = 5,
  };

  void homeOrderCenterGrabTheOrder(std::shared_ptr<PLRequestRootModel> body,
                                   std::int64_t requestType, std::function<void()> success,
                                   PLRequest::Failure faild);

  const PLRequest::Records& dataArray() const { return dataArray_; }
  // dataArray as records of the class the request type maps to.
  template <typename T>
  std::vector<std::shared_ptr<T>> dataArrayOf() const {
    std::vector<std::shared_ptr<T>> out;
    out.reserve(dataArray_.size());
    for (const auto& record : dataArray_) {
      if (auto typed = std::dynamic_pointer_cast<T>(record)) out.push_back(std::move(typed));
    }
    return out;
  }

  // The records a successful answer of `requestType` gives. The pool page: the orders under
  // "resultList", their cap turned from milliseconds into whole seconds, those with less than 1 s
  // left dropped. Types 2 to 5: the result array's elements. An answer of another shape gives none.
  static PLRequest::Records recordsFromResult(std::int64_t requestType, const os::Value& result);

 private:
  PLRequest::Records dataArray_;
};
