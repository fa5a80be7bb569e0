#pragma once
// The property file's service. A screen owns one (an order screen one per list page), calls an
// operation with a body and reads the mapped reply from the properties in its success block.
// The failure block gets the request layer's text unchanged. A reply whose result is not an
// object changes nothing and still calls the success block.
//
// A room list request (keyword search or conditional query) supersedes the one still unanswered:
// that one's answer then changes nothing and reaches neither block, so the rooms and title always
// come from the latest request. Room lists and the room detail are mapped on the main queue. Order
// lists are mapped on the global queue from a copy of the rows already loaded (a page above 1
// appends to them); the target property is replaced on the main queue just before the success
// block, so no thread reads a list another writes. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/net/PLObject.h"
#include "foundation/net/PLRequest.h"
#include "missions/list/records/PLMissionListModel.h"
#include "platform/os/Value.h"
#include "property_files/PLPropertyDetailOwnerListModel.h"
#include "property_files/PLPropertyDetailQrListModel.h"
#include "property_files/PLPropertyDetailRoomModel.h"
#include "property_files/PLPropertyFileReportRequestModel.h"
#include "property_files/PLPropertyFileRequestModel.h"
#include "property_files/PLPropertyFileSearchKeywordModel.h"

class PLPropertyFileHandel final : public PLObject {
 public:
  using Done = std::function<void()>;
  using Failure = PLRequest::Failure;
  using Orders = std::vector<std::shared_ptr<PLMissionListModel>>;
  using Rooms = std::vector<std::shared_ptr<PLPropertyFileSearchKeywordModel>>;
  using Owners = std::vector<std::shared_ptr<PLPropertyDetailOwnerListModel>>;

  PLPropertyFileHandel() = default;
  PLPropertyFileHandel(const PLPropertyFileHandel&) = delete;
  PLPropertyFileHandel& operator=(const PLPropertyFileHandel&) = delete;

  // Type 1: "bodyList" replaces searchDataArrary (rooms).
  void propertyFileSearchKeywords(const std::shared_ptr<PLPropertyFileRequestModel>& body,
                                  Done resultBlock, Failure failed);
  // Type 2 when the body's searchType reads as the integer 1, else type 3: "bodyList" replaces
  // searchDataArrary; with at least one room, result → "title" → "title" becomes the title.
  void propertyFileConditionalQuery(const std::shared_ptr<PLPropertyFileRequestModel>& body,
                                    Done resultSuccess, Failure failed);
  // Type 4: the QR codes, owners, co-residents and room, replaced together.
  void propertyFileRoomDetailInformation(const std::shared_ptr<PLPropertyFileRequestModel>& body,
                                         Done resultSuccess, Failure failed);
  // Type 5: orders into searchDataArrary.
  void propertyFileRoomAllReport(const std::shared_ptr<PLPropertyFileReportRequestModel>& body,
                                 Done resultSuccess, Failure failed);
  // Type 6: orders into ownerListArrary.
  void propertyFileOwnerAllReport(const std::shared_ptr<PLPropertyFileReportRequestModel>& body,
                                  Done resultSuccess, Failure failed);
  // Type 7 when showState is not 0, else 5: orders into searchDataArrary.
  void propertyFileRepairAndComplaintsReportWithRequestModel(
      const std::shared_ptr<PLPropertyFileReportRequestModel>& body, std::uint64_t showState,
      Done resultSuccess, Failure failed);

  // The mappings of the replies' results (objects), any thread. The order rows of
  // "resultList", each with the room and requester texts of its rooms, after `earlier`:
  static Orders ordersOfResult(const os::Value& result, Orders earlier);
  // The rooms of "bodyList":
  static Rooms roomsOfResult(const os::Value& result);
  // The room detail's four parts:
  struct RoomDetail {
    std::vector<std::shared_ptr<PLPropertyDetailQrListModel>> qrList;
    Owners owners;
    Owners togetherLive;
    std::shared_ptr<PLPropertyDetailRoomModel> room;
  };
  static RoomDetail roomDetailOfResult(const os::Value& result);

  // Filled when a conditional query finds at least one room.
  const std::optional<std::string>& searchResultTitle() const { return searchResultTitle_; }
  // Rooms of the searches, or orders of the room report and of the repair-and-complaint report;
  // which, the caller knows.
  const Rooms& searchRooms() const { return searchRooms_; }
  const Orders& searchDataArrary() const { return searchOrders_; }
  // Owners of the room detail.
  const Owners& ownerListArrary() const { return owners_; }
  // Orders of the owner report.
  const Orders& ownerOrders() const { return ownerOrders_; }
  const std::vector<std::shared_ptr<PLPropertyDetailQrListModel>>& qrListArrary() const {
    return qrListArrary_;
  }
  const Owners& togetherLiveListArrary() const { return togetherLiveListArrary_; }
  const std::shared_ptr<PLPropertyDetailRoomModel>& roomDetailModel() const {
    return roomDetailModel_;
  }

 private:
  void sendRooms(const std::shared_ptr<PLPropertyFileRequestModel>& body, std::int64_t type,
                 bool takeTitle, Done success, Failure failed);
  void sendOrders(const std::shared_ptr<PLPropertyFileReportRequestModel>& body, std::int64_t type,
                  Orders PLPropertyFileHandel::*target, Done success, Failure failed);

  // The number of the latest room list request; only its answer is taken.
  std::uint64_t roomsTicket_ = 0;
  std::optional<std::string> searchResultTitle_;
  Rooms searchRooms_;
  Orders searchOrders_;
  Owners owners_;
  Orders ownerOrders_;
  std::vector<std::shared_ptr<PLPropertyDetailQrListModel>> qrListArrary_;
  Owners togetherLiveListArrary_;
  std::shared_ptr<PLPropertyDetailRoomModel> roomDetailModel_;
};
