/*
 * Turns each check-acceptance call into a request object of its own and passes the caller's
 * callbacks to it. Most calls are plain pass-throughs. The board figures and the project managers
 * go through fetchStored, which hands over the answer kept on disk before asking the server, so
 * their success callback can run twice. The page addresses are answered on the global queue
 * instead of the main one. A few helpers take typed values out of raw answers and return an empty
 * result when the shape does not fit.
 */
#include "inspection/acceptance/service/PLUIHandle.h"

#include "foundation/session/PLHistorySearchFileManager.h"
#include "foundation/session/PLSingleton.h"
#include "foundation/text/PLString.h"
#include "inspection/acceptance/data/PLUICkaDataInsertRequest.h"
#include "inspection/acceptance/service/PLGetUIBatchRequest.h"
#include "inspection/acceptance/service/PLGetUIHomeRequest.h"
#include "inspection/acceptance/service/PLUICkaDataUpdateRequest.h"
#include "inspection/acceptance/service/PLUIHomeModel.h"
#include "inspection/acceptance/service/PLUIManagerModel.h"
#include "inspection/acceptance/service/PLUIManagerRequest.h"
#include "inspection/acceptance/service/PLUIReportRequest.h"
#include "inspection/acceptance/service/PLUISignModel.h"
#include "inspection/acceptance/service/PLUISignRequest.h"
#include "inspection/acceptance/service/PLUIfileModel.h"
#include "platform/os/ClassRegistry.h"
#include "platform/os/DispatchQueue.h"
#include "platform/os/Format.h"
#include "platform/os/MainQueue.h"

namespace {

// Registered under the key that PLBatchSyncHandle declares, not under its own class name.
const os::RegisterClass<PLUIHandle> PLUIHandleRegistration(PLBatchSyncHandle::kCheckAcceptance);

constexpr const char* kDashboardPath = "/uaa/app/dashboard";
constexpr const char* kQuickBiPath = "/uaa/app/getQuickBiUrl4App";

// A page address: a body-less GET whose answer goes to the global queue.
void fetchPageAddress(const char* path, const std::string& type, PLUIHandle::PageResult result,
                      PLUIHandle::Failure failt) {
  auto request = std::make_shared<PLRequest>();
  request->setUrl(os::format("%@?type=%@", path, type.c_str()));
  request->getRequest(
      [result = std::move(result)](const os::Value& address) {
        // The address is copied into the block, which outlives this callback. The result arrives
        // off the main thread, so a receiver that touches the screen has to switch back itself.
        os::DispatchQueue::global()->async([result, address] {
          if (result) result(address);
        });
      },
      [failt = std::move(failt)](const std::optional<std::string>& message) {
        // Unlike the result, a failure is reported directly on the thread the request calls back
        // on.
        if (failt) failt(message);
      });
}

// A stored answer's slot: its history type and the kind of answer it keeps.
struct StoredSlot {
  // Selects the history file; the flag below selects the matching pair of read and write calls.
  int64_t type;
  bool dictionary;  // otherwise an array
};

// An answer of the wrong shape is still handed to the caller but not written. An array for a
// dictionary slot, for example, leaves the stored file as it was.
bool keeps(const StoredSlot& slot, const os::Value& answer) {
  return slot.dictionary ? answer.is_object() : answer.is_array();
}

using Start = std::function<void(PLRequest::Success, PLRequest::Failure)>;

// The stored answer first, then the request's; see the header.
void fetchStored(const StoredSlot& slot, const Start& start, PLRequest::Success success,
                 PLRequest::Failure failure) {
  OS_ASSERT_MAIN_THREAD();
  // The account is fixed now, so an answer never lands in the files of a user who signed in
  // meanwhile.
  auto user = PLSingleton::shareInstance().user();
  // Empty when nobody is signed in or the user has no account id. The same value is used for the
  // read here and for the later write.
  const std::string account = user ? user->accountId.value_or("") : "";
  const auto stored =
      slot.dictionary
          ? PLHistorySearchFileManager::readHistoryDictionaryDataWithSearchType(slot.type, account)
          : PLHistorySearchFileManager::readHistorySearchDataWithSearchType(slot.type, account);
  // Runs before the request starts and before this function returns, so callers must be ready for
  // success inside their own call. They must also accept a second success with the server's
  // answer.
  if (stored && success) success(*stored);
  start(
      [slot, account, success](const os::Value& result) {
        // The file is written on the global queue to keep disk work off the main thread.
        os::DispatchQueue::global()->async([slot, account, success, result] {
          // A file that cannot be written is skipped: the answer is still handed over.
          if (keeps(slot, result)) {
            if (slot.dictionary)
              PLHistorySearchFileManager::writeHistoryDictionaryData(result, slot.type, account);
            else
              PLHistorySearchFileManager::writeHistorySearchData(result, slot.type, account);
          }
          // The worker waits here until success has returned, which is why capturing by reference
          // is allowed. The file has already been written by then, so a read from inside success
          // can find the new answer.
          os::MainQueue::sync([&] {
            if (success) success(result);
          });
        });
      },
      [handedStored = stored.has_value(),
       failure = std::move(failure)](const std::optional<std::string>& message) {
        // Once a stored answer was there to hand over, a failed refresh is silent and the caller
        // keeps the older figures. Only a caller with nothing stored learns of the failure.
        if (!handedStored && failure) failure(message);
      });
}

}  // namespace

void PLUIHandle::fetchOverviewData(std::shared_ptr<PLUIHomeModel> body, Success success,
                                   Failure failure) {
  // The slot is worked out before body is moved into the request on the next line; afterwards body
  // would be null and every call would look like interval 0.
  const StoredSlot slot{historyTypeOfInterval(body ? body->interval : 0), true};
  auto request = std::make_shared<PLGetUIHomeRequest>(std::move(body));
  fetchStored(
      slot,
      [request](Success s, Failure f) { request->fetchUIHomeData(std::move(s), std::move(f)); },
      std::move(success), std::move(failure));
}

void PLUIHandle::fetchProjectManager(std::shared_ptr<PLUIManagerModel> body, Success success,
                                     Failure failure) {
  // This slot keeps an array, so an answer that is an object is passed on without being stored.
  auto request = std::make_shared<PLUIManagerRequest>(std::move(body));
  fetchStored(
      {kProjectManagerHistory, false},
      [request](Success s, Failure f) { request->fetchProjectManager(std::move(s), std::move(f)); },
      std::move(success), std::move(failure));
}

// Splits on the same test as PLGetUIHomeRequest's choice of path, and the two must stay in step or
// an answer would be stored under the wrong type. Every non-zero interval shares one slot: 7 and
// 30 both give kDashboardHistory.
int64_t PLUIHandle::historyTypeOfInterval(int64_t interval) {
  return interval == 0 ? kOverviewHistory : kDashboardHistory;
}

// A null body is passed on, which leaves the request without a path, so the call ends in failure
// without being sent.
void PLUIHandle::fetchCkaBatchInfoDataByModel(std::shared_ptr<PLUIRequestModel> body,
                                              Success success, Failure failure) {
  auto request = std::make_shared<PLGetUIBatchRequest>(std::move(body));
  request->fetchUIBatchInfoData(std::move(success), std::move(failure));
}

// The signing calls from here to fetchSignEngineer follow one pattern: each makes a fresh
// PLUISignRequest and calls the method for its step. Nothing is stored, and the callbacks are
// passed on unchanged.
void PLUIHandle::fetchGetSmsCode(std::shared_ptr<PLUISignModel> body, Success success,
                                 Failure failure) {
  auto request = std::make_shared<PLUISignRequest>(std::move(body));
  request->fetchGetSmsCode(std::move(success), std::move(failure));
}

void PLUIHandle::fetchVerifyCode(std::shared_ptr<PLUISignModel> body, Success success,
                                 Failure failure) {
  auto request = std::make_shared<PLUISignRequest>(std::move(body));
  request->fetchVerifyCode(std::move(success), std::move(failure));
}

void PLUIHandle::fetchSignConfirm(std::shared_ptr<PLUISignModel> body, Success success,
                                  Failure failure) {
  auto request = std::make_shared<PLUISignRequest>(std::move(body));
  request->fetchSignConfirm(std::move(success), std::move(failure));
}

void PLUIHandle::fetchSignReject(std::shared_ptr<PLUISignModel> body, Success success,
                                 Failure failure) {
  auto request = std::make_shared<PLUISignRequest>(std::move(body));
  request->fetchSignReject(std::move(success), std::move(failure));
}

void PLUIHandle::fetchStartSign(std::shared_ptr<PLUISignModel> body, Success success,
                                Failure failure) {
  auto request = std::make_shared<PLUISignRequest>(std::move(body));
  request->fetchStartSign(std::move(success), std::move(failure));
}

void PLUIHandle::fetchNextStep(std::shared_ptr<PLUISignModel> body, Success success,
                               Failure failure) {
  auto request = std::make_shared<PLUISignRequest>(std::move(body));
  request->fetchNextStep(std::move(success), std::move(failure));
}

void PLUIHandle::fetchSignEngineer(std::shared_ptr<PLUISignModel> body, Success success,
                                   Failure failure) {
  auto request = std::make_shared<PLUISignRequest>(std::move(body));
  request->fetchSignEngineer(std::move(success), std::move(failure));
}

void PLUIHandle::fetchUIReportByModel(std::shared_ptr<PLUIfileModel> body, Success success,
                                      Failure failure) {
  auto request = std::make_shared<PLUIReportRequest>(std::move(body));
  request->fetchUIReportByModel(std::move(success), std::move(failure));
}

std::optional<std::vector<std::shared_ptr<PLUIBaseInfoModel>>> PLUIHandle::batchRowsOf(
    const os::Value& result) {
  // No value means the answer was not a list, while an empty list gives an empty vector, so
  // callers can tell a bad answer from a user without batches.
  if (!result.is_array()) return std::nullopt;
  std::vector<std::shared_ptr<PLUIBaseInfoModel>> rows;
  for (const auto& item : result) {
    // Items that are not objects are skipped, so there can be fewer rows than items: [{}, 3, {}]
    // gives two.
    if (item.is_object()) rows.push_back(PLUIBaseInfoModel::fromDictionary(item));
  }
  return rows;
}

std::optional<std::string> PLUIHandle::smsTokenOf(const os::Value& result) {
  // A token may come as text or as a number and is returned as text. Null, booleans, arrays and
  // objects are rejected, and so is an empty text below.
  if (!result.is_string() && !result.is_number()) return std::nullopt;
  auto token = os::stringValue(result);
  if (!token || token->empty()) return std::nullopt;
  return token;
}

std::optional<std::string> PLUIHandle::reportAddressOf(const os::Value& result) {
  const os::Value& address = os::member(result, "downloadUrl");
  // The type test comes first, so get<std::string>() is reached only for a non-empty text.
  if (!address.is_string() || PLString::isNilOrEmpty(address)) return std::nullopt;
  return address.get<std::string>();
}

std::string PLUIHandle::reportNewsOf(const os::Value& result) {
  const os::Value& news = os::member(result, "asyncNews");
  // A missing or non-text value gives "", so callers cannot tell it from an empty message.
  return news.is_string() ? news.get<std::string>() : "";
}

// Must be called on the main thread, although the result comes back on the global queue.
void PLUIHandle::homeToGetDashboard(const std::string& type, PageResult result, Failure failt) {
  OS_ASSERT_MAIN_THREAD();
  fetchPageAddress(kDashboardPath, type, std::move(result), std::move(failt));
}

void PLUIHandle::homeToGetQuickBiUrl4App(const std::string& type, PageResult result,
                                         Failure failt) {
  OS_ASSERT_MAIN_THREAD();
  fetchPageAddress(kQuickBiPath, type, std::move(result), std::move(failt));
}

// Takes the specific model type and forwards it to the version below that accepts any
// PLRequestRootModel.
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
  // Only success is wrapped, by whenDictionary; failure goes to the request as it came.
  request->fetchUIRequest(whenDictionary(std::move(success)), std::move(failure));
}

// The upload counterpart of fetchManageDataUpdateByModel, with the same wrapping of success.
void PLUIHandle::fetchManageDataInsertByModel(std::shared_ptr<PLRequestRootModel> body,
                                              Success success, Failure failure) {
  auto request = std::make_shared<PLUICkaDataInsertRequest>(std::move(body));
  request->uploadUIRequest(whenDictionary(std::move(success)), std::move(failure));
}
