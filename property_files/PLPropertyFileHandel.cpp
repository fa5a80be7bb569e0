#include "property_files/PLPropertyFileHandel.h"

#include "missions/list/records/PLMissionRoomTexts.h"
#include "platform/os/DispatchQueue.h"
#include "platform/os/MainQueue.h"
#include "platform/os/TextNumber.h"
#include "property_files/PLPropertyFileRequest.h"

namespace {

template <class Record>
std::vector<std::shared_ptr<Record>> recordsOf(const os::Value& list) {
  std::vector<std::shared_ptr<Record>> out;
  if (!list.is_array()) return out;
  for (const auto& item : list)
    if (item.is_object()) out.push_back(Record::fromDictionary(item));
  return out;
}

}  // namespace

// ---- order lists ----

PLPropertyFileHandel::Orders PLPropertyFileHandel::ordersOfResult(const os::Value& result,
                                                                  Orders earlier) {
  Orders rows = std::move(earlier);
  const os::Value& list = os::member(result, "resultList");
  if (!list.is_array()) return rows;
  for (const auto& dictionary : list) {
    if (!dictionary.is_object()) continue;
    auto row = PLMissionListModel::fromDictionary(dictionary);
    // Without rooms the reply's own texts stay.
    if (row->roomList && !row->roomList->empty()) PLFillMissionRoomTexts(*row, dictionary);
    rows.push_back(std::move(row));
  }
  return rows;
}

void PLPropertyFileHandel::sendOrders(const std::shared_ptr<PLPropertyFileReportRequestModel>& body,
                                      std::int64_t type, Orders PLPropertyFileHandel::*target,
                                      Done success, Failure failed) {
  OS_ASSERT_MAIN_THREAD();
  const bool appends = body && body->pageNo > 1;
  auto request = std::make_shared<PLPropertyFileRequest>(body, type);
  std::weak_ptr<PLPropertyFileHandel> weak = self<PLPropertyFileHandel>();
  request->send(
      [weak, target, appends, success](const os::Value& result) {
        auto service = weak.lock();
        if (!service) return;
        if (!result.is_object()) {
          if (success) success();
          return;
        }
        Orders earlier = appends ? (*service).*target : Orders();
        os::DispatchQueue::global()->async(
            [weak, target, success, result, earlier = std::move(earlier)]() mutable {
              Orders rows = ordersOfResult(result, std::move(earlier));
              os::MainQueue::async([weak, target, success, rows = std::move(rows)]() mutable {
                auto service = weak.lock();
                if (!service) return;
                (*service).*target = std::move(rows);
                if (success) success();
              });
            });
      },
      [failed](const std::optional<std::string>& message) {
        if (failed) failed(message);
      });
}

void PLPropertyFileHandel::propertyFileRoomAllReport(
    const std::shared_ptr<PLPropertyFileReportRequestModel>& body, Done resultSuccess,
    Failure failed) {
  sendOrders(body, PLPropertyFileRequest::RoomOrders, &PLPropertyFileHandel::searchOrders_,
             std::move(resultSuccess), std::move(failed));
}

void PLPropertyFileHandel::propertyFileOwnerAllReport(
    const std::shared_ptr<PLPropertyFileReportRequestModel>& body, Done resultSuccess,
    Failure failed) {
  sendOrders(body, PLPropertyFileRequest::OwnerOrders, &PLPropertyFileHandel::ownerOrders_,
             std::move(resultSuccess), std::move(failed));
}

void PLPropertyFileHandel::propertyFileRepairAndComplaintsReportWithRequestModel(
    const std::shared_ptr<PLPropertyFileReportRequestModel>& body, std::uint64_t showState,
    Done resultSuccess, Failure failed) {
  sendOrders(
      body, showState != 0 ? PLPropertyFileRequest::VisitOrders : PLPropertyFileRequest::RoomOrders,
      &PLPropertyFileHandel::searchOrders_, std::move(resultSuccess), std::move(failed));
}

// ---- rooms ----

PLPropertyFileHandel::Rooms PLPropertyFileHandel::roomsOfResult(const os::Value& result) {
  return recordsOf<PLPropertyFileSearchKeywordModel>(os::member(result, "bodyList"));
}

PLPropertyFileHandel::RoomDetail PLPropertyFileHandel::roomDetailOfResult(const os::Value& result) {
  RoomDetail detail;
  detail.qrList = recordsOf<PLPropertyDetailQrListModel>(os::member(result, "qrInfo"));
  detail.owners = recordsOf<PLPropertyDetailOwnerListModel>(os::member(result, "ownerList"));
  detail.togetherLive =
      recordsOf<PLPropertyDetailOwnerListModel>(os::member(result, "togetherList"));
  const os::Value& room = os::member(result, "room");
  if (room.is_object()) detail.room = PLPropertyDetailRoomModel::fromDictionary(room);
  return detail;
}

void PLPropertyFileHandel::sendRooms(const std::shared_ptr<PLPropertyFileRequestModel>& body,
                                     std::int64_t type, bool takeTitle, Done success,
                                     Failure failed) {
  OS_ASSERT_MAIN_THREAD();
  auto request = std::make_shared<PLPropertyFileRequest>(body, type);
  std::weak_ptr<PLPropertyFileHandel> weak = self<PLPropertyFileHandel>();
  const std::uint64_t ticket = ++roomsTicket_;
  request->send(
      [weak, takeTitle, success, ticket](const os::Value& result) {
        auto service = weak.lock();
        if (!service || ticket != service->roomsTicket_) return;
        if (result.is_object()) {
          service->searchRooms_ = roomsOfResult(result);
          if (takeTitle && !service->searchRooms_.empty()) {
            service->searchResultTitle_ =
                os::stringValue(os::member(os::member(result, "title"), "title"));
          }
        }
        if (success) success();
      },
      [weak, failed, ticket](const std::optional<std::string>& message) {
        auto service = weak.lock();
        if (!service || ticket != service->roomsTicket_) return;
        if (failed) failed(message);
      });
}

void PLPropertyFileHandel::propertyFileSearchKeywords(
    const std::shared_ptr<PLPropertyFileRequestModel>& body, Done resultBlock, Failure failed) {
  sendRooms(body, PLPropertyFileRequest::SearchKeywords, false, std::move(resultBlock),
            std::move(failed));
}

void PLPropertyFileHandel::propertyFileConditionalQuery(
    const std::shared_ptr<PLPropertyFileRequestModel>& body, Done resultSuccess, Failure failed) {
  const bool households = body && body->searchType && os::textIntegerValue(*body->searchType) == 1;
  sendRooms(
      body,
      households ? PLPropertyFileRequest::OneHousehold : PLPropertyFileRequest::SelectiveRoomDetail,
      true, std::move(resultSuccess), std::move(failed));
}

// ---- room detail ----

void PLPropertyFileHandel::propertyFileRoomDetailInformation(
    const std::shared_ptr<PLPropertyFileRequestModel>& body, Done resultSuccess, Failure failed) {
  OS_ASSERT_MAIN_THREAD();
  auto request = std::make_shared<PLPropertyFileRequest>(body, PLPropertyFileRequest::RoomDetail);
  std::weak_ptr<PLPropertyFileHandel> weak = self<PLPropertyFileHandel>();
  request->send(
      [weak, success = std::move(resultSuccess)](const os::Value& result) {
        auto service = weak.lock();
        if (!service) return;
        if (result.is_object()) {
          auto detail = roomDetailOfResult(result);
          service->qrListArrary_ = std::move(detail.qrList);
          service->owners_ = std::move(detail.owners);
          service->togetherLiveListArrary_ = std::move(detail.togetherLive);
          service->roomDetailModel_ = std::move(detail.room);
        }
        if (success) success();
      },
      [failed = std::move(failed)](const std::optional<std::string>& message) {
        if (failed) failed(message);
      });
}
