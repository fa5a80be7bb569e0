#pragma once
// The property file's requests, every one a POST of its body as JSON; the request type fixes the
// path. A type outside the table leaves the path unset, and such a request fails unsent.
#include <cstdint>
#include <memory>

#include "foundation/net/PLRequest.h"

class PLPropertyFileRequest final : public PLRequest {
 public:
  enum Kind : std::int64_t {
    SearchKeywords = 1,
    OneHousehold = 2,
    SelectiveRoomDetail = 3,
    RoomDetail = 4,
    RoomOrders = 5,
    OwnerOrders = 6,
    VisitOrders = 7,
  };

  // initWithBodyModel:withRequestType:
  PLPropertyFileRequest(std::shared_ptr<PLRequestRootModel> body, std::int64_t requestType);
  void send(Success success, Failure failure);

 private:
  static constexpr PLRequestKind kKinds[] = {
      {SearchKeywords, "/app/home/getRoomByKeyword", PLRequestVerb::Post, PLBodyStyle::Json},
      {OneHousehold, "/app/home/oneHousehold", PLRequestVerb::Post, PLBodyStyle::Json},
      {SelectiveRoomDetail, "/app/home/selectiveRoomDetail", PLRequestVerb::Post,
       PLBodyStyle::Json},
      {RoomDetail, "/app/home/getRoomDetail", PLRequestVerb::Post, PLBodyStyle::Json},
      {RoomOrders, "/cs/task/getRoomOrder", PLRequestVerb::Post, PLBodyStyle::Json},
      {OwnerOrders, "/cs/task/getOwnerOrder", PLRequestVerb::Post, PLBodyStyle::Json},
      {VisitOrders, "/app/task/getVisitOrder", PLRequestVerb::Post, PLBodyStyle::Json},
  };
};
