#include "missions/list/choosers/PLMissionChoosePropertyHandle.h"

#include <utility>

#include "foundation/session/PLHistorySearchFileManager.h"
#include "foundation/session/PLSingleton.h"
#include "missions/list/records/PLMissionChoosePropertyRequest.h"
#include "platform/os/DispatchQueue.h"
#include "platform/os/Format.h"
#include "platform/os/MainQueue.h"

namespace {

bool hasGoverningOrAreaRole() {
  auto user = PLSingleton::shareInstance().user();
  const std::string permission = user ? user->permission() : "";
  for (const char* role : {"AP03", "AP04", "AP05"}) {
    if (permission.find(role) != std::string::npos) return true;
  }
  return false;
}

}  // namespace

PLMissionChoosePropertyHandle::PLMissionChoosePropertyHandle()
    : cacheQueue_(os::DispatchQueue::serial("PLMissionChoosePropertyHandle.cache")) {}

PLMissionChoosePropertyHandle::~PLMissionChoosePropertyHandle() = default;

// ---- lists ----

PLMissionChoosePropertyHandle::Groups PLMissionChoosePropertyHandle::groupCompanies(
    const Rows& companies) {
  Groups groups;
  Rows current;
  for (const auto& company : companies) {
    if (!current.empty() && current.front()->extra != company->extra) {
      groups.push_back(std::move(current));
      current.clear();
    }
    current.push_back(company);
  }
  groups.push_back(std::move(current));
  return groups;
}

PLMissionChoosePropertyHandle::Rows PLMissionChoosePropertyHandle::rowsOf(const os::Value& list) {
  return PLMissionPropertyInfoModel::fromArray(list);
}

PLMissionChoosePropertyHandle::Rows PLMissionChoosePropertyHandle::levelRowsOf(
    const os::Value& reply, bool stages) {
  Rows rows;
  if (!reply.is_array()) return rows;
  for (const auto& element : reply) {
    auto row = PLMissionPropertyInfoModel::model();
    const auto& key = os::member(element, "key");
    const auto& name = os::member(element, "name");
    if (!key.is_null()) (stages ? row->stageId : row->buildingId) = os::integerValue(key);
    if (!name.is_null()) (stages ? row->stageName : row->buildingName) = os::stringValue(name);
    rows.push_back(std::move(row));
  }
  return rows;
}

void PLMissionChoosePropertyHandle::configProjectInfoData(const os::Value& dictionary) {
  if (!dictionary.is_object()) return;
  if (dictionary.contains("companyList")) {
    companyList_ = groupCompanies(rowsOf(dictionary["companyList"]));
  }
  const std::pair<const char*, Rows*> lists[] = {
      {"projectList", &projectList_}, {"stageList", &stageList_}, {"buildingList", &buildingList_},
      {"unitList", &unitList_},       {"floorList", &floorList_},
  };
  for (const auto& [key, list] : lists) {
    if (dictionary.contains(key)) *list = rowsOf(dictionary[key]);
  }
}

// ---- cache ----

std::string PLMissionChoosePropertyHandle::accountId() {
  auto user = PLSingleton::shareInstance().user();
  return user ? user->accountId.value_or("") : "";
}

os::Value PLMissionChoosePropertyHandle::readCache(const std::string& account) {
  auto stored =
      PLHistorySearchFileManager::readHistorySearchDataWithSearchType(kCacheHistory, account);
  if (stored && !stored->empty() && (*stored)[0].is_object()) return (*stored)[0];
  return os::Value::object();
}

void PLMissionChoosePropertyHandle::writeCache(const os::Value& dictionary,
                                               const std::string& account) {
  PLHistorySearchFileManager::writeHistorySearchData(os::Value::array({dictionary}), kCacheHistory,
                                                     account);
}

void PLMissionChoosePropertyHandle::updateCache(os::Value changes) {
  cacheQueue_->async([changes = std::move(changes), account = accountId()] {
    auto cache = readCache(account);
    for (auto it = changes.begin(); it != changes.end(); ++it) cache[it.key()] = it.value();
    writeCache(cache, account);
  });
}

void PLMissionChoosePropertyHandle::saveProjectInfoWith(const os::Value& dictionary) {
  cacheQueue_->async([dictionary, account = accountId()] { writeCache(dictionary, account); });
}

void PLMissionChoosePropertyHandle::readHistoryProjectInfoData(std::function<void(bool)> result) {
  OS_ASSERT_MAIN_THREAD();
  auto weak = weakSelf<PLMissionChoosePropertyHandle>();
  cacheQueue_->async([weak, result = std::move(result), account = accountId()] {
    auto cache = readCache(account);
    os::MainQueue::async([weak, result, cache = std::move(cache)] {
      auto self = weak.lock();
      if (!self) return;
      const bool has = !cache.empty();
      if (has) self->configProjectInfoData(cache);
      if (result) result(has);
    });
  });
}

// ---- loads ----

std::uint64_t PLMissionChoosePropertyHandle::startLoad(Load load) {
  loads_[load] = ++nextTicket_;
  return nextTicket_;
}

bool PLMissionChoosePropertyHandle::stands(Load load, std::uint64_t ticket) const {
  auto it = loads_.find(load);
  return it != loads_.end() && it->second == ticket;
}

void PLMissionChoosePropertyHandle::missionChoosePropertyHandelWithRequestModel(
    std::shared_ptr<PLMissionEditRequestModel> requestModel, Done success, Failure faild) {
  OS_ASSERT_MAIN_THREAD();
  auto request = std::make_shared<PLMissionChoosePropertyRequest>(0, std::move(requestModel));
  const auto ticket = startLoad(Load::Projects);
  auto weak = weakSelf<PLMissionChoosePropertyHandle>();
  request->getRequest(
      [weak, ticket, success](const os::Value& result) {
        auto self = weak.lock();
        if (!self || !self->stands(Load::Projects, ticket)) return;
        if (result.is_object()) {
          self->configProjectInfoData(result);
          os::Value changes = os::Value::object();
          for (const char* key : {"projectList", "stageList", "buildingList"}) {
            if (result.contains(key)) changes[key] = result[key];
          }
          self->updateCache(std::move(changes));
        }
        if (success) success();
      },
      [weak, ticket, faild](const std::optional<std::string>& message) {
        auto self = weak.lock();
        if (!self || !self->stands(Load::Projects, ticket)) return;
        if (faild) faild(message);
      });
}

void PLMissionChoosePropertyHandle::missionQureyRoomListByBuildingIdAndUnit(
    std::shared_ptr<PLMissionEditRequestModel> model, Result result, Failure faild) {
  OS_ASSERT_MAIN_THREAD();
  auto request = std::make_shared<PLMissionChoosePropertyRequest>(1, std::move(model));
  const auto ticket = startLoad(Load::Rooms);
  auto weak = weakSelf<PLMissionChoosePropertyHandle>();
  request->getRequest(
      [weak, ticket, result](const os::Value& reply) {
        auto self = weak.lock();
        if (!self || !self->stands(Load::Rooms, ticket)) return;
        if (result) result(reply);
      },
      [weak, ticket, faild](const std::optional<std::string>& message) {
        auto self = weak.lock();
        if (!self || !self->stands(Load::Rooms, ticket)) return;
        if (faild) faild(message);
      });
}

void PLMissionChoosePropertyHandle::missionGetHouseBuildingWithStageId(
    std::shared_ptr<PLMissionGetBuildingBlockRequestModel> model, std::int64_t requestType,
    Done successResult, Failure faild) {
  OS_ASSERT_MAIN_THREAD();
  const bool stages = requestType == kStageRequest;
  if (hasGoverningOrAreaRole() || !stages) {
    // Other users' building lists are kept as buildings whatever the type asked.
    sendLevelRequest(std::move(model), stages, std::move(successResult), std::move(faild));
    return;
  }
  // The stages of a project come from the cached project-and-stage data; the read waits for the
  // cache work asked before it.
  startLoad(Load::Stages);
  os::Value cached;
  cacheQueue_->sync([&] { cached = os::member(readCache(accountId()), "stageList"); });
  const std::string project = model ? model->stageIds.value_or("") : "";
  Rows matching;
  for (auto& row : rowsOf(cached)) {
    if (os::format("%ld", row->projectId) == project) matching.push_back(std::move(row));
  }
  stageList_ = std::move(matching);
  if (successResult) successResult();
}

void PLMissionChoosePropertyHandle::sendLevelRequest(
    std::shared_ptr<PLMissionGetBuildingBlockRequestModel> model, bool stages, Done success,
    Failure faild) {
  auto request = std::make_shared<PLMissionChoosePropertyRequest>(std::move(model));
  request->setUrl(std::string(PLMissionChoosePropertyRequest::kBuildingListPath));
  const Load load = stages ? Load::Stages : Load::Buildings;
  const auto ticket = startLoad(load);
  auto weak = weakSelf<PLMissionChoosePropertyHandle>();
  request->getRequest(
      [weak, ticket, load, stages, success](const os::Value& reply) {
        auto self = weak.lock();
        if (!self || !self->stands(load, ticket)) return;
        if (reply.is_array()) {
          (stages ? self->stageList_ : self->buildingList_) = levelRowsOf(reply, stages);
          self->updateCache(os::Value{{stages ? "stageList" : "buildingList", reply}});
        }
        if (success) success();
      },
      [weak, ticket, load, faild](const std::optional<std::string>& message) {
        auto self = weak.lock();
        if (!self || !self->stands(load, ticket)) return;
        if (faild) faild(message);
      });
}

void PLMissionChoosePropertyHandle::missionGetHouseUnitFloorWithBuildingId(
    std::shared_ptr<PLMissionGetBuildingBlockRequestModel> model, Done successResult,
    Failure faild) {
  OS_ASSERT_MAIN_THREAD();
  auto request = std::make_shared<PLMissionChoosePropertyRequest>(std::move(model));
  request->setUrl(std::string(PLMissionChoosePropertyRequest::kUnitFloorPath));
  const auto ticket = startLoad(Load::UnitFloor);
  auto weak = weakSelf<PLMissionChoosePropertyHandle>();
  request->getRequest(
      [weak, ticket, successResult](const os::Value& reply) {
        auto self = weak.lock();
        if (!self || !self->stands(Load::UnitFloor, ticket)) return;
        if (reply.is_object()) {
          self->unitList_ = rowsOf(os::member(reply, "unitList"));
          self->floorList_ = rowsOf(os::member(reply, "floorList"));
          os::Value changes = os::Value::object();
          for (const char* key : {"unitList", "floorList"}) {
            if (reply.contains(key)) changes[key] = reply[key];
          }
          self->updateCache(std::move(changes));
        }
        if (successResult) successResult();
      },
      [weak, ticket, faild](const std::optional<std::string>& message) {
        auto self = weak.lock();
        if (!self || !self->stands(Load::UnitFloor, ticket)) return;
        if (faild) faild(message);
      });
}

void PLMissionChoosePropertyHandle::getCompanyNetworkInformationSuccess(CompanyResult success,
                                                                        Failure faild) {
  OS_ASSERT_MAIN_THREAD();
  auto request = std::make_shared<PLRequest>();
  request->setUrl(std::string(kCompanyListPath));
  const auto ticket = startLoad(Load::Companies);
  auto weak = weakSelf<PLMissionChoosePropertyHandle>();
  request->getRequest(
      [weak, ticket, success](const os::Value& reply) {
        auto self = weak.lock();
        if (!self || !self->stands(Load::Companies, ticket)) return;
        self->companyList_ = groupCompanies(rowsOf(reply));
        self->updateCache(os::Value{{"companyList", reply}});
        if (success) success(self->companyList_);
      },
      [weak, ticket, faild](const std::optional<std::string>& message) {
        auto self = weak.lock();
        if (!self || !self->stands(Load::Companies, ticket)) return;
        if (faild) faild(message);
      });
}
