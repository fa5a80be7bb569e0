#pragma once
// The service of the mission detail screen: loads one mission's detail and its action lists into
// one aggregate (dataModel()) and sends the mission actions the screen offers. Success blocks
// take nothing (the screen reads dataModel()), failure blocks the request layer's text; either
// may be empty. Failures change nothing in the aggregate.
//
// Main thread only; answers arrive there. A new load of the detail, or of one action list,
// supersedes the unanswered load of the same kind: its answer changes nothing and reaches neither
// block. The detail and list loads hold the handle weakly (a handle released before the answer
// does nothing with it); the quote-list load holds it until its answer. Create with make_shared.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/net/PLObject.h"
#include "foundation/net/PLRequest.h"
#include "foundation/net/PLRequestRootModel.h"
#include "missions/detail/records/PLMissionDetailDataModel.h"
#include "platform/os/Value.h"

class PLMissionDetailHandle final : public PLObject {
 public:
  using Done = std::function<void()>;
  using Failure = PLRequest::Failure;
  using Rows = PLMissionDetailDataModel::Rows;

  PLMissionDetailHandle() = default;
  PLMissionDetailHandle(const PLMissionDetailHandle&) = delete;
  PLMissionDetailHandle& operator=(const PLMissionDetailHandle&) = delete;

  // Made on first read: an empty detail and room, empty lists.
  const std::shared_ptr<PLMissionDetailDataModel>& dataModel();
  const std::optional<std::string>& taskID() const { return taskID_; }
  void setTaskID(std::optional<std::string> id) { taskID_ = std::move(id); }

  // The detail (kind 0), then dealInfoModel().
  void fetchDataWithID(const std::string& missionId, Done success, Failure failure);
  // One action list by kind (3 contact records, 4 dispatches, 5 plans), GET with the mission's id
  // as a number; a reply without the list stores an empty one.
  void getList(const std::string& missionId, std::int64_t kind, Done success, Failure failure);
  // The postponed mission goes on being handled (kind 2).
  void upDataOrderGoOnDoing(const std::string& missionId, Done success, Failure failure);
  // An acceptance check: kind 7 for the first acceptor, else 6; the remark travels only when given.
  void acceptPeopleOperate(const std::string& type, const std::optional<std::string>& remark,
                           std::int64_t orderId, bool firstAcceptPeople, Done success,
                           Failure failure);
  void orderAcceptOrReceiveById(const std::string& missionId, std::int64_t acceptOrReceiveType,
                                Done success, Failure failure);
  void orderRevokeCompleted(const std::string& missionId, Done success, Failure failure);
  void orderUpdateIsSupportFeeById(const std::string& missionId, std::int64_t isSupportFee,
                                   Done success, Failure failure);
  // The mission's quotes, stored as offerArray.
  void fetchMissionOrderOfferList(std::shared_ptr<PLRequestRootModel> body, Done success,
                                  Failure failure);

  // Builds the aggregate from the detail's result: each key present replaces its part.
  void dealInfoModel(const os::Value& result);
  // Stores the action list of a list reply of that kind (3, 4, 5).
  void dealListResult(std::int64_t kind, const os::Value& result);
  // One row per record, in order; a record of an unknown class gives an empty row.
  static Rows modelChangeToFrameModel(const std::vector<std::shared_ptr<PLRootModel>>& records);
  // "yyyy-MM-dd HH:mm:ss" in the device's zone of a stamp of milliseconds (11 or more characters)
  // or seconds; "" for nil, "" or "(null)".
  static std::string stringFromAcceptTimeStamp(const std::optional<std::string>& stamp);

 private:
  // Starts a load of `key`, superseding the unanswered one; answers whether `ticket` still stands.
  std::uint64_t startLoad(std::int64_t key);
  bool stands(std::int64_t key, std::uint64_t ticket) const;
  void sendAction(std::int64_t kind, std::shared_ptr<PLRequestRootModel> body, Done success,
                  Failure failure);

  std::shared_ptr<PLMissionDetailDataModel> dataModel_;
  std::optional<std::string> taskID_;
  std::map<std::int64_t, std::uint64_t> loads_;
};
