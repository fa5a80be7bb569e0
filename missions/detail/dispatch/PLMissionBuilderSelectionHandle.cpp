#include "missions/detail/dispatch/PLMissionBuilderSelectionHandle.h"

#include <algorithm>
#include <cstdlib>

#include "foundation/session/PLSingleton.h"
#include "foundation/text/PLString.h"
#include "missions/detail/dispatch/PLMissionBuilderCompanyControl.h"
#include "missions/detail/records/PLMissionDetailRequestModel.h"
#include "missions/detail/service/PLMissionDetailRequest.h"
#include "platform/os/DispatchQueue.h"
#include "platform/os/MainQueue.h"
#include "platform/os/Process.h"
#include "platform/os/UserDefaults.h"
#include "ui/base/PLToast.h"

namespace {

// The one queue that writes the builder table, so that downloads and choice counts never
// interleave their transactions.
struct WriteQueue {
  std::shared_ptr<os::DispatchQueue> queue =
      os::DispatchQueue::serial("PLMissionBuilderCompanyQueue");
};

std::shared_ptr<os::DispatchQueue> writeQueue() {
  return os::Singleton<WriteQueue>::get().queue;
}

// The signed-in account and company, read once per operation so that a switch in between
// cannot mix two companies' rows.
struct Owner {
  std::string accountId;
  std::string companyCode;
};

Owner currentOwner() {
  auto user = PLSingleton::shareInstance().user();
  if (!user) return {};
  return {user->accountId.value_or(""), user->companyCode().value_or("")};
}

std::optional<std::string> accountValue(const std::string& key, const std::string& accountId) {
  const os::Value stored = os::UserDefaults::standard().objectForKey(key);
  if (!stored.is_object()) return std::nullopt;
  auto it = stored.find(accountId);
  if (it == stored.end()) return std::nullopt;
  return os::stringValue(*it);
}

void saveAccountValue(const std::string& key, const std::string& accountId,
                      const std::string& value) {
  auto& defaults = os::UserDefaults::standard();
  os::Value stored = defaults.objectForKey(key);
  if (!stored.is_object()) stored = os::Value::object();
  stored[accountId] = value;
  defaults.setObject(key, stored);
  defaults.synchronize();
}

bool isZeroTime(const std::string& time) {
  return std::strtod(time.c_str(), nullptr) == 0;
}

}  // namespace

std::optional<std::string> PLMissionBuilderSelectionHandle::getUserDefaultsForKey(
    const std::string& key) {
  return accountValue(key, currentOwner().accountId);
}

void PLMissionBuilderSelectionHandle::saveUserDefaultsForKey(const std::string& key,
                                                             const std::string& value) {
  saveAccountValue(key, currentOwner().accountId, value);
}

void PLMissionBuilderSelectionHandle::resetZero() {
  saveUserDefaultsForKey(kUptimeKey, "0");
  saveUserDefaultsForKey(kTotalKey, "false");
}

void PLMissionBuilderSelectionHandle::readHistorysuccess(const Done& success) {
  OS_ASSERT_MAIN_THREAD();
  if (getUserDefaultsForKey(kTotalKey) == "true") {
    queryResponsiblesInfoByStart(0, serchKey_.value_or(""), kPageSize, nullptr);
  } else {
    resetZero();
  }
  if (success) success();
}

void PLMissionBuilderSelectionHandle::queryResponsiblesInfoByStart(std::int64_t start,
                                                                   const std::string& key,
                                                                   std::int64_t count,
                                                                   const Page& rz) {
  OS_ASSERT_MAIN_THREAD();
  serchKey_ = key;
  const Owner owner = currentOwner();
  Records page;
  PLMissionBuilderCompanyControl::modelControl()->queryMissionDetailInfo(
      PLMissionBuilderCompanyControl::builders(owner.accountId, owner.companyCode, key),
      std::max<std::int64_t>(count, 0), std::max<std::int64_t>(start, 0),
      [&](const Records& rows, const std::optional<std::string>&) { page = rows; });
  if (start == 0) {
    dataArray_ = page;
  } else {
    dataArray_.insert(dataArray_.end(), page.begin(), page.end());
  }
  if (rz) rz(page);
}

void PLMissionBuilderSelectionHandle::queryResponsibleBySFIDS(const std::vector<std::string>& ids,
                                                              const Chosen& rz) {
  OS_ASSERT_MAIN_THREAD();
  if (ids.empty()) {
    if (rz) rz(std::nullopt);
    return;
  }
  const Owner owner = currentOwner();
  Records chosen;
  PLMissionBuilderCompanyControl::modelControl()->queryMissionDetailInfo(
      PLMissionBuilderCompanyControl::builders(owner.accountId, owner.companyCode, ids),
      [&](const Records& rows, const std::optional<std::string>&) { chosen = rows; });
  // Copies: the records handed over are edited by the shares editor while these are saved.
  std::vector<PLMissionCompanysDBModel> counted;
  for (const auto& record : chosen) {
    counted.push_back(*record);
    counted.back().mark += 1;
  }
  if (rz) rz(chosen);
  if (counted.empty()) return;
  writeQueue()->async([counted = std::move(counted)] {
    auto control = PLMissionBuilderCompanyControl::modelControl();
    for (const auto& record : counted) control->saveObjByCompanysDBModel(record);
    if (control->dbm()) control->dbm()->close();
  });
}

void PLMissionBuilderSelectionHandle::fetchDataSuccess(Done success, Failure failure) {
  OS_ASSERT_MAIN_THREAD();
  const std::string stored = getUserDefaultsForKey(kUptimeKey).value_or("0");
  auto body = PLMissionDetailRequestModel::model();
  body->lastModifiedTime = !isZeroTime(stored) && !dataArray_.empty() ? stored : "0";
  auto request =
      std::make_shared<PLMissionDetailRequest>(body, PLMissionDetailRequest::BuilderByTime);
  std::weak_ptr<PLMissionBuilderSelectionHandle> weak = weakSelf<PLMissionBuilderSelectionHandle>();
  request->fetchResponNoticeLetterListRequest(
      [weak, stored, success, failure](const os::Value& result) {
        auto self = weak.lock();
        if (!self) return;
        const os::Value array = result.is_array() ? result : os::Value::array();
        std::string now = stored;
        if (!array.empty() && array.front().is_object()) {
          auto it = array.front().find("updateTime");
          if (it != array.front().end()) now = os::stringValue(*it).value_or(stored);
        }
        self->configData(array, stored, now, success, failure);
      },
      [failure](const std::optional<std::string>& message) {
        if (failure) failure(message);
        PLSingleton::shareInstance().setCompanyVC(nullptr);
        PLToast::shareInstance().showMessage(message.value_or(""));
      });
}

void PLMissionBuilderSelectionHandle::configData(const os::Value& array,
                                                 const std::string& lastTime,
                                                 const std::string& nowTime, Done success,
                                                 Failure failure) {
  OS_ASSERT_MAIN_THREAD();
  std::weak_ptr<PLMissionBuilderSelectionHandle> weak = weakSelf<PLMissionBuilderSelectionHandle>();
  auto finish = [weak, success, failure](bool stored) {
    if (auto self = weak.lock()) {
      self->fetchResponsibleAfterHandleDataSuccess(nullptr);
    }
    PLSingleton::shareInstance().setCompanyVC(nullptr);
    if (stored) {
      if (success) success();
    } else if (failure) {
      failure(std::nullopt);
    }
  };
  if (!array.is_array() || array.empty()) {
    finish(true);
    return;
  }
  const bool full = isZeroTime(lastTime);
  const Owner owner = currentOwner();
  writeQueue()->async([array, full, owner, nowTime, finish] {
    const bool stored = PLMissionBuilderCompanyControl::modelControl()->storeDownload(
        array, full, owner.accountId, owner.companyCode);
    if (stored) {
      saveAccountValue(kUptimeKey, owner.accountId, nowTime);
      if (full) saveAccountValue(kTotalKey, owner.accountId, "true");
    }
    os::MainQueue::async([finish, stored] { finish(stored); });
  });
}

void PLMissionBuilderSelectionHandle::fetchResponsibleAfterHandleDataSuccess(const Done& success) {
  OS_ASSERT_MAIN_THREAD();
  const auto shown = static_cast<std::int64_t>(dataArray_.size());
  queryResponsiblesInfoByStart(0, serchKey_.value_or(""), shown > kPageSize ? shown : kPageSize,
                               nullptr);
  if (success) success();
}
