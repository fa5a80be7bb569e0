/*
 * Loads the property chooser's lists over the network, keeps them in memory and mirrors them in a
 * per-account history cache. A request goes through one sender that drops replies overtaken by a
 * newer load of the same kind; a reply that stands updates the in-memory lists first, then queues
 * a cache write, then calls the caller back. Cache work runs on one serial queue, so reads and
 * merges happen in the order they were asked. Users without a governing or area role get a
 * project's stages from that cache instead of the network, so the project load has to have filled
 * it first.
 */
#include "missions/list/choosers/PLMissionChoosePropertyHandle.h"

#include <utility>

#include "foundation/session/PLHistorySearchFileManager.h"
#include "foundation/session/PLSingleton.h"
#include "missions/list/records/PLMissionChoosePropertyRequest.h"
#include "platform/os/DispatchQueue.h"
#include "platform/os/Format.h"
#include "platform/os/MainQueue.h"

namespace {

// Looks for a role code at any position in the permission text, so "AP01,AP04" gives true. With no
// user the text is empty and the answer is false.
bool hasGoverningOrAreaRole() {
  auto user = PLSingleton::shareInstance().user();
  const std::string permission = user ? user->permission() : "";
  for (const char* role : {"AP03", "AP04", "AP05"}) {
    if (permission.find(role) != std::string::npos) return true;
  }
  return false;
}

// The members of `keys` that the reply holds.
os::Value presentLists(const os::Value& reply, std::initializer_list<const char*> keys) {
  // An absent key is left out rather than set to null, because the cache merge overwrites whatever
  // key it is given; leaving it out keeps the older cached list.
  os::Value lists = os::Value::object();
  for (const char* key : keys) {
    if (reply.contains(key)) lists[key] = reply[key];
  }
  return lists;
}

}  // namespace

PLMissionChoosePropertyHandle::PLMissionChoosePropertyHandle()
    : cacheQueue_(os::DispatchQueue::serial("PLMissionChoosePropertyHandle.cache")) {}

PLMissionChoosePropertyHandle::~PLMissionChoosePropertyHandle() = default;

// ---- lists ----

PLMissionChoosePropertyHandle::Groups PLMissionChoosePropertyHandle::groupCompanies(
    const Rows& companies) {
  // Only neighbours with an equal extra share a group, so the input order matters: extras A, A, B,
  // A give three groups of 2, 1 and 1. The groups become the table's sections.
  Groups groups;
  Rows current;
  for (const auto& company : companies) {
    // The empty check guards front() for the first company and keeps an empty group from being
    // pushed ahead of it.
    if (!current.empty() && current.front()->extra != company->extra) {
      groups.push_back(std::move(current));
      current.clear();
    }
    current.push_back(company);
  }
  // The last group is still open when the loop ends. With no companies this pushes one empty
  // group, so the result has size 1, not 0.
  groups.push_back(std::move(current));
  return groups;
}

PLMissionChoosePropertyHandle::Rows PLMissionChoosePropertyHandle::rowsOf(const os::Value& list) {
  return PLMissionPropertyInfoModel::fromArray(list);
}

PLMissionChoosePropertyHandle::Rows PLMissionChoosePropertyHandle::levelRowsOf(
    const os::Value& reply, bool stages) {
  // These replies carry generic key and name fields, which are mapped to the stage or building
  // fields by the flag. A reply that isn't an array gives no rows; an element with a null key or
  // name still gives a row, with that field left as the model made it.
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

// Replaces just the lists whose keys are present and leaves the others as they were. It serves
// both a fresh project reply and the cached dictionary, which may hold any subset of the keys.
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
  // The history store holds an array, and the cache is its first element. Anything else reads as
  // an empty object, so callers can merge into it directly and test empty() for "no history".
  if (stored && !stored->empty() && (*stored)[0].is_object()) return (*stored)[0];
  return os::Value::object();
}

void PLMissionChoosePropertyHandle::writeCache(const os::Value& dictionary,
                                               const std::string& account) {
  PLHistorySearchFileManager::writeHistorySearchData(os::Value::array({dictionary}), kCacheHistory,
                                                     account);
}

void PLMissionChoosePropertyHandle::updateCache(os::Value changes) {
  // The account is taken when the work is queued, not when it runs, so a change of user in between
  // can't send the lists to another account. The block doesn't hold the handle, so the write goes
  // through even if the handle is gone. Read, merge and write form one block on the serial queue;
  // split up, two updates could lose each other's keys.
  cacheQueue_->async([changes = std::move(changes), account = accountId()] {
    auto cache = readCache(account);
    for (auto it = changes.begin(); it != changes.end(); ++it) cache[it.key()] = it.value();
    writeCache(cache, account);
  });
}

void PLMissionChoosePropertyHandle::saveProjectInfoWith(const os::Value& dictionary) {
  // Overwrites the whole cache, unlike the merge above: keys not in the dictionary are lost.
  cacheQueue_->async([dictionary, account = accountId()] { writeCache(dictionary, account); });
}

void PLMissionChoosePropertyHandle::readHistoryProjectInfoData(std::function<void(bool)> result) {
  OS_ASSERT_MAIN_THREAD();
  auto weak = weakSelf<PLMissionChoosePropertyHandle>();
  cacheQueue_->async([weak, result = std::move(result), account = accountId()] {
    auto cache = readCache(account);
    // The lists are used on the main thread, so the result is applied there. If the handle has
    // gone by then, the callback isn't called at all.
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

void PLMissionChoosePropertyHandle::send(const std::shared_ptr<PLRequest>& request, Load load,
                                         Reply onReply, Failure faild) {
  // Tickets come from one counter, and each kind of load remembers its latest. If stages are asked
  // with ticket 4 and again with 5, the reply to 4 no longer matches and is dropped, while a
  // building load with ticket 6 disturbs neither.
  const auto ticket = loads_[load] = ++nextTicket_;
  auto weak = weakSelf<PLMissionChoosePropertyHandle>();
  auto stands = [weak, load, ticket]() -> std::shared_ptr<PLMissionChoosePropertyHandle> {
    auto self = weak.lock();
    return self && self->loads_[load] == ticket ? self : nullptr;
  };
  request->getRequest(
      [stands, onReply = std::move(onReply)](const os::Value& reply) {
        if (auto self = stands()) onReply(*self, reply);
      },
      [stands, faild = std::move(faild)](const std::optional<std::string>& message) {
        // A superseded or orphaned request reports nothing, neither success nor failure, so
        // callers can't count on one callback per call.
        if (stands() && faild) faild(message);
      });
}

void PLMissionChoosePropertyHandle::missionChoosePropertyHandelWithRequestModel(
    std::shared_ptr<PLMissionEditRequestModel> requestModel, Done success, Failure faild) {
  OS_ASSERT_MAIN_THREAD();
  send(
      std::make_shared<PLMissionChoosePropertyRequest>(0, std::move(requestModel)), Load::Projects,
      [success](PLMissionChoosePropertyHandle& self, const os::Value& result) {
        // A reply of another shape leaves lists and cache untouched, yet success is still called.
        if (result.is_object()) {
          self.configProjectInfoData(result);
          self.updateCache(presentLists(result, {"projectList", "stageList", "buildingList"}));
        }
        if (success) success();
      },
      std::move(faild));
}

void PLMissionChoosePropertyHandle::missionQureyRoomListByBuildingIdAndUnit(
    std::shared_ptr<PLMissionEditRequestModel> model, Result result, Failure faild) {
  OS_ASSERT_MAIN_THREAD();
  // Rooms are neither stored nor cached here; the raw reply goes straight to the caller.
  send(
      std::make_shared<PLMissionChoosePropertyRequest>(1, std::move(model)), Load::Rooms,
      [result](PLMissionChoosePropertyHandle&, const os::Value& reply) {
        if (result) result(reply);
      },
      std::move(faild));
}

void PLMissionChoosePropertyHandle::missionGetHouseBuildingWithStageId(
    std::shared_ptr<PLMissionGetBuildingBlockRequestModel> model, std::int64_t requestType,
    Done successResult, Failure faild) {
  OS_ASSERT_MAIN_THREAD();
  const bool stages = requestType == kStageRequest;
  // The network serves building requests from any user, and stage requests from governing or area
  // roles. A stage request from anyone else falls through to the cache below.
  if (hasGoverningOrAreaRole() || !stages) {
    // Other users' building lists are kept as buildings whatever the type asked.
    auto request = std::make_shared<PLMissionChoosePropertyRequest>(std::move(model));
    request->setUrl(std::string(PLMissionChoosePropertyRequest::kBuildingListPath));
    send(
        request, stages ? Load::Stages : Load::Buildings,
        [stages, successResult](PLMissionChoosePropertyHandle& self, const os::Value& reply) {
          if (reply.is_array()) {
            (stages ? self.stageList_ : self.buildingList_) = levelRowsOf(reply, stages);
            self.updateCache(os::Value{{stages ? "stageList" : "buildingList", reply}});
          }
          if (successResult) successResult();
        },
        std::move(faild));
    return;
  }
  // The stages of a project come from the cached project-and-stage data; the read waits for the
  // cache work asked before it. It also supersedes an unanswered stage request.
  loads_[Load::Stages] = ++nextTicket_;
  os::Value cached;
  // Waiting here can't deadlock, because the queue's own blocks hand results to the main thread
  // without waiting for it.
  cacheQueue_->sync([&] { cached = os::member(readCache(accountId()), "stageList"); });
  // On this path the model's stageIds field carries the project id. Without a model the text is
  // empty and matches no row, since a formatted number is never empty.
  const std::string project = model ? model->stageIds.value_or("") : "";
  Rows matching;
  for (auto& row : rowsOf(cached)) {
    // Ids are compared as text: projectId 42 matches "42" but not "042".
    if (os::format("%ld", row->projectId) == project) matching.push_back(std::move(row));
  }
  stageList_ = std::move(matching);
  // On the cache path this runs before the method returns, and the failure callback is never used.
  if (successResult) successResult();
}

void PLMissionChoosePropertyHandle::missionGetHouseUnitFloorWithBuildingId(
    std::shared_ptr<PLMissionGetBuildingBlockRequestModel> model, Done successResult,
    Failure faild) {
  OS_ASSERT_MAIN_THREAD();
  auto request = std::make_shared<PLMissionChoosePropertyRequest>(std::move(model));
  request->setUrl(std::string(PLMissionChoosePropertyRequest::kUnitFloorPath));
  send(
      request, Load::UnitFloor,
      [successResult](PLMissionChoosePropertyHandle& self, const os::Value& reply) {
        // Units and floors arrive together and are replaced together in memory, so they belong to
        // the same building. In the cache, a key absent from the reply keeps its older value.
        if (reply.is_object()) {
          self.unitList_ = rowsOf(os::member(reply, "unitList"));
          self.floorList_ = rowsOf(os::member(reply, "floorList"));
          self.updateCache(presentLists(reply, {"unitList", "floorList"}));
        }
        if (successResult) successResult();
      },
      std::move(faild));
}

void PLMissionChoosePropertyHandle::getCompanyNetworkInformationSuccess(CompanyResult success,
                                                                        Failure faild) {
  OS_ASSERT_MAIN_THREAD();
  auto request = std::make_shared<PLRequest>();
  request->setUrl(std::string(kCompanyListPath));
  send(
      request, Load::Companies,
      [success](PLMissionChoosePropertyHandle& self, const os::Value& reply) {
        self.companyList_ = groupCompanies(rowsOf(reply));
        // The flat reply is cached, not the groups, since reading the cache back groups the
        // companies again.
        self.updateCache(os::Value{{"companyList", reply}});
        if (success) success(self.companyList_);
      },
      std::move(faild));
}
