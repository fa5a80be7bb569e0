#include "inspection/acceptance/service/PLUIHandle.h"

#include "foundation/session/PLHistorySearchFileManager.h"
#include "foundation/session/PLSingleton.h"
#include "inspection/acceptance/data/PLUICkaDataInsertRequest.h"
#include "inspection/acceptance/service/PLUICkaDataUpdateRequest.h"
#include "inspection/acceptance/service/PLUIManagerModel.h"
#include "inspection/acceptance/service/PLUIManagerRequest.h"
#include "platform/os/ClassRegistry.h"
#include "platform/os/DispatchQueue.h"
#include "platform/os/Format.h"
#include "platform/os/MainQueue.h"

namespace {

const os::RegisterClass<PLUIHandle> registration(PLBatchSyncHandle::kCheckAcceptance);

constexpr const char* kDashboardPath = "/uaa/app/dashboard";
constexpr const char* kQuickBiPath = "/uaa/app/getQuickBiUrl4App";

// A page address: a body-less GET whose answer goes to the global queue.
void fetchPageAddress(const char* path, const std::string& type, PLUIHandle::PageResult result,
                      PLUIHandle::Failure failt) {
  auto request = std::make_shared<PLRequest>();
  request->setUrl(os::format("%@?type=%@", path, type.c_str()));
  request->getRequest(
      [result = std::move(result)](const os::Value& address) {
        os::DispatchQueue::global()->async([result, address] {
          if (result) result(address);
        });
      },
      [failt = std::move(failt)](const std::optional<std::string>& message) {
        if (failt) failt(message);
      });
}

}  // namespace

void PLUIHandle::fetchProjectManager(std::shared_ptr<PLUIManagerModel> body, Success success,
                                     Failure failure) {
  OS_ASSERT_MAIN_THREAD();
  // The account is fixed now, so an answer never lands in the files of a user who signed in
  // meanwhile.
  auto user = PLSingleton::shareInstance().user();
  const std::string account = user ? user->accountId.value_or("") : "";
  const auto stored = PLHistorySearchFileManager::readHistorySearchDataWithSearchType(
      kProjectManagerHistory, account);
  if (stored && success) success(*stored);
  auto request = std::make_shared<PLUIManagerRequest>(std::move(body));
  request->fetchProjectManager(
      [account, success](const os::Value& result) {
        os::DispatchQueue::global()->async([account, success, result] {
          if (result.is_array())
            PLHistorySearchFileManager::writeHistorySearchData(result, kProjectManagerHistory,
                                                               account);
          os::MainQueue::sync([&] {
            if (success) success(result);
          });
        });
      },
      [handedStored = stored.has_value(),
       failure = std::move(failure)](const std::optional<std::string>& message) {
        if (!handedStored && failure) failure(message);
      });
}

void PLUIHandle::homeToGetDashboard(const std::string& type, PageResult result, Failure failt) {
  OS_ASSERT_MAIN_THREAD();
  fetchPageAddress(kDashboardPath, type, std::move(result), std::move(failt));
}

void PLUIHandle::homeToGetQuickBiUrl4App(const std::string& type, PageResult result,
                                         Failure failt) {
  OS_ASSERT_MAIN_THREAD();
  fetchPageAddress(kQuickBiPath, type, std::move(result), std::move(failt));
}

void PLUIHandle::fetchUIManageDataUpdateByModel(std::shared_ptr<PLUImodifyModel> body,
                                                Success success, Failure failure) {
  fetchManageDataUpdateByModel(std::move(body), std::move(success), std::move(failure));
}

void PLUIHandle::fetchUIManageDataInsertByModel(std::shared_ptr<PLUIRequestModel> body,
                                                Success success, Failure failure) {
  fetchManageDataInsertByModel(std::move(body), std::move(success), std::move(failure));
}

void PLUIHandle::fetchManageDataUpdateByModel(std::shared_ptr<PLRequestRootModel> body,
                                              Success success, Failure failure) {
  auto request = std::make_shared<PLUICkaDataUpdateRequest>(std::move(body));
  request->fetchUIRequest(whenDictionary(std::move(success)), std::move(failure));
}

void PLUIHandle::fetchManageDataInsertByModel(std::shared_ptr<PLRequestRootModel> body,
                                              Success success, Failure failure) {
  auto request = std::make_shared<PLUICkaDataInsertRequest>(std::move(body));
  request->uploadUIRequest(whenDictionary(std::move(success)), std::move(failure));
}
