#pragma once
// The service behind the property chooser: fetches each level's list (company, project, stage,
// building, unit and floor; rooms are handed back as they came), keeps the current lists, and
// keeps a per-user cache of the raw lists (history type 10003) so that the chooser can show the
// last known lists at once and users without a governing role take a project's stages from it.
//
// Main thread only; blocks run there. The lists change only on the main thread, just before the
// success block of the reply that brought them. Cache reads and writes run on one serial queue in
// call order, each update reading the stored dictionary, replacing the keys it got and writing it
// back whole, so overlapping updates all land. A new request of one kind (projects, stages,
// buildings, units and floors, rooms, companies) supersedes that kind's unanswered one: the old
// answer changes nothing and reaches neither block. Requests hold the handle weakly. Create with
// make_shared; one handle belongs to one chooser screen.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/net/PLObject.h"
#include "foundation/net/PLRequest.h"
#include "missions/list/records/PLMissionEditRequestModel.h"
#include "missions/list/records/PLMissionGetBuildingBlockRequestModel.h"
#include "missions/list/records/PLMissionPropertyInfoModel.h"
#include "platform/os/Value.h"

namespace os {
class DispatchQueue;
}

class PLMissionChoosePropertyHandle final : public PLObject {
 public:
  using Rows = std::vector<std::shared_ptr<PLMissionPropertyInfoModel>>;
  using Groups = std::vector<Rows>;
  using Done = std::function<void()>;
  using Failure = PLRequest::Failure;
  using Result = std::function<void(const os::Value& result)>;
  using CompanyResult = std::function<void(const Groups& companyList)>;

  static constexpr std::int64_t kCacheHistory = 10003;
  static constexpr const char* kCompanyListPath = "/app/home/getAppCompanyList";
  // requestType of missionGetHouseBuildingWithStageId: stages, or buildings.
  static constexpr std::int64_t kStageRequest = 1;
  static constexpr std::int64_t kBuildingRequest = 2;

  PLMissionChoosePropertyHandle();
  ~PLMissionChoosePropertyHandle() override;
  PLMissionChoosePropertyHandle(const PLMissionChoosePropertyHandle&) = delete;
  PLMissionChoosePropertyHandle& operator=(const PLMissionChoosePropertyHandle&) = delete;

  const Groups& companyList() const { return companyList_; }
  const Rows& projectList() const { return projectList_; }
  const Rows& stageList() const { return stageList_; }
  const Rows& buildingList() const { return buildingList_; }
  const Rows& unitList() const { return unitList_; }
  const Rows& floorList() const { return floorList_; }

  // Projects and stages (a dictionary reply fills the lists present and updates the cache).
  void missionChoosePropertyHandelWithRequestModel(
      std::shared_ptr<PLMissionEditRequestModel> requestModel, Done success, Failure faild);
  // The rooms of a unit's floor: the reply as it came; nothing kept.
  void missionQureyRoomListByBuildingIdAndUnit(std::shared_ptr<PLMissionEditRequestModel> model,
                                               Result result, Failure faild);
  // Stages (kStageRequest) or buildings. A user without "AP03", "AP04" or "AP05" gets a project's
  // stages from the cache, with no request, before this returns.
  void missionGetHouseBuildingWithStageId(
      std::shared_ptr<PLMissionGetBuildingBlockRequestModel> model, std::int64_t requestType,
      Done successResult, Failure faild);
  // Units and floors of a building; a reply without one of the lists empties it.
  void missionGetHouseUnitFloorWithBuildingId(
      std::shared_ptr<PLMissionGetBuildingBlockRequestModel> model, Done successResult,
      Failure faild);
  void getCompanyNetworkInformationSuccess(CompanyResult success, Failure faild);
  // Fills the lists from the cache when it holds entries; the block tells whether it did.
  void readHistoryProjectInfoData(std::function<void(bool)> result);
  // Replaces each list whose key the dictionary holds.
  void configProjectInfoData(const os::Value& dictionary);
  // Writes the dictionary as the whole cache, after every cache work asked before.
  void saveProjectInfoWith(const os::Value& dictionary);

  // Runs of consecutive companies whose `extra` equals the run's first; no rows give one empty
  // group.
  static Groups groupCompanies(const Rows& companies);

 private:
  enum class Load { Projects, Stages, Buildings, UnitFloor, Rooms, Companies };

  using Reply = std::function<void(PLMissionChoosePropertyHandle& self, const os::Value& reply)>;

  // Sends the GET as the newest request of `load`; an answer that still stands goes to `onReply`,
  // a failure that still stands to `faild`.
  void send(const std::shared_ptr<PLRequest>& request, Load load, Reply onReply, Failure faild);
  // Replaces the members of `changes` in the stored dictionary, on the cache queue.
  void updateCache(os::Value changes);
  // The stored dictionary; an empty object when none. Cache queue only.
  static os::Value readCache(const std::string& account);
  static void writeCache(const os::Value& dictionary, const std::string& account);
  static std::string accountId();
  static Rows rowsOf(const os::Value& list);
  // The building-list reply's rows: "key" into the stage or building id, "name" into its name.
  static Rows levelRowsOf(const os::Value& reply, bool stages);

  Groups companyList_;
  Rows projectList_;
  Rows stageList_;
  Rows buildingList_;
  Rows unitList_;
  Rows floorList_;
  std::map<Load, std::uint64_t> loads_;
  std::uint64_t nextTicket_ = 0;
  std::shared_ptr<os::DispatchQueue> cacheQueue_;
};
