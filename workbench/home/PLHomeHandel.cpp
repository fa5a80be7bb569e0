#include "workbench/home/PLHomeHandel.h"

#include <algorithm>

#include "foundation/net/PLHTTPManager.h"
#include "foundation/net/PLRequest.h"
#include "foundation/session/PLHistorySearchFileManager.h"
#include "foundation/session/PLSingleton.h"
#include "platform/os/DispatchQueue.h"
#include "platform/os/Format.h"
#include "platform/os/MainQueue.h"
#include "workbench/home/PLHomeRequestModel.h"

namespace {

constexpr const char* kEngineerHomePath = "/app/home/getOtherData";
constexpr const char* kSatisfactionPath = "/pc/report/engineer/satisfaction/all";
constexpr const char* kCompanyT0Path = "/config/trial";
constexpr const char* kFunctionListPath = "/yqxbase/app/func/getAppFuncListByEnterpriseId";
constexpr const char* kWaitingOffersPath = "/cs/order/app/getWaitingApprovalOfferNum";

constexpr const char* kLevelKeys[] = {"companyModel",  "projectModel", "stageModel",
                                      "buildingModel", "unitModel",    "floorModel"};

std::string signedInAccount() {
  auto user = PLSingleton::shareInstance().user();
  return user ? user->accountId.value_or("") : "";
}

// Where one cached answer lives: its history type, whether it is stored as an array (else a
// dictionary), and the account it belongs to, fixed when the request starts so that an answer
// never lands in the files of a user who signed in meanwhile.
struct CacheSlot {
  int64_t type;
  bool isArray;
  std::string account;

  std::optional<os::Value> read() const {
    return isArray
               ? PLHistorySearchFileManager::readHistorySearchDataWithSearchType(type, account)
               : PLHistorySearchFileManager::readHistoryDictionaryDataWithSearchType(type, account);
  }
  bool fits(const os::Value& result) const {
    return isArray ? result.is_array() : result.is_object();
  }
  void write(const os::Value& result) const {
    if (isArray)
      PLHistorySearchFileManager::writeHistorySearchData(result, type, account);
    else
      PLHistorySearchFileManager::writeHistoryDictionaryData(result, type, account);
  }
};

using Record = std::shared_ptr<PLRootModel>;
using MapRecord = Record (*)(const os::Value& result);
// Main thread: the record mapped from a fitting answer (nullptr otherwise), and the answer.
using Deliver = std::function<void(const Record& record, const os::Value& result)>;

template <typename T>
Record mapRecord(const os::Value& result) {
  return T::fromDictionary(result);
}

// Sends the request; a fitting answer is stored and mapped on the global queue, then handed
// over on the main thread. A failure is reported only when no stored copy was handed over.
// `current`, when given, tells (from any thread) whether the answer is still wanted: one that is
// not is neither stored nor mapped.
void sendCached(const std::shared_ptr<PLRequest>& request, bool viaGet, CacheSlot slot,
                bool handedStoredCopy, MapRecord map, Deliver deliver,
                PLHomeHandel::Failure failure, std::function<bool()> current = nullptr) {
  auto success = [slot = std::move(slot), map, deliver = std::move(deliver),
                  current = std::move(current)](const os::Value& result) {
    os::DispatchQueue::global()->async([slot, map, deliver, current, result]() mutable {
      Record record;
      if (slot.fits(result) && (!current || current())) {
        slot.write(result);
        if (map) record = map(result);
      }
      // The blocks are moved to the main queue, so what they hold (a screen) is let go there,
      // never on this worker.
      os::MainQueue::async([deliver = std::move(deliver), current = std::move(current),
                            record = std::move(record),
                            result = std::move(result)] { deliver(record, result); });
    });
  };
  auto failed = [handedStoredCopy,
                 failure = std::move(failure)](const std::optional<std::string>& message) {
    if (!handedStoredCopy && failure) failure(message);
  };
  if (viaGet)
    request->getRequest(std::move(success), std::move(failed));
  else
    request->startRequest(std::move(success), std::move(failed));
}

std::shared_ptr<PLRequest> requestTo(const std::string& path) {
  auto request = std::make_shared<PLRequest>();
  request->setUrl(path);
  return request;
}

std::optional<int64_t> propertyHistoryType(int64_t historyType) {
  switch (historyType) {
    case 0:
      return 10008;
    case 1:
      return 10007;
    case 2:
      return 10006;
    default:
      return std::nullopt;
  }
}

std::optional<std::vector<std::shared_ptr<PLHomeSatisfactionModel>>> sortedIndexes(
    const os::Value& result, const char* key) {
  const auto list = result.find(key);
  if (list == result.end() || !list->is_array()) return std::nullopt;
  std::vector<std::shared_ptr<PLHomeSatisfactionModel>> indexes;
  for (const auto& element : *list)
    if (element.is_object()) indexes.push_back(PLHomeSatisfactionModel::fromDictionary(element));
  std::stable_sort(indexes.begin(), indexes.end(),
                   [](const auto& a, const auto& b) { return a->number < b->number; });
  return indexes;
}

}  // namespace

std::shared_ptr<PLHomeResultModel> PLHomeHandel::homeModel() const {
  OS_ASSERT_MAIN_THREAD();
  return homeModel_;
}

std::shared_ptr<PLHomeOtherModel> PLHomeHandel::homeOtherModel() const {
  OS_ASSERT_MAIN_THREAD();
  return homeOtherModel_;
}

void PLHomeHandel::homeRequest(std::shared_ptr<PLHomeAdministratorRequestModel> body, Done result,
                               Failure failt) {
  OS_ASSERT_MAIN_THREAD();
  CacheSlot slot{kAdministratorHomeHistory, false, signedInAccount()};
  const auto stored = slot.read();
  // The stored figures wait in homeModel for the caller's next look; no block for them.
  if (stored) homeModel_ = PLHomeResultModel::fromDictionary(*stored);
  auto self = this->self<PLHomeHandel>();
  // A later load (another scope, say) supersedes this one: its answer, late or not, is dropped.
  const uint64_t load = ++administratorLoads_;
  sendCached(
      std::make_shared<PLHomeRequestModel>(std::move(body)), false, std::move(slot),
      stored.has_value(), &mapRecord<PLHomeResultModel>,
      [self, load, result = std::move(result)](const Record& record, const os::Value&) {
        if (load != self->administratorLoads_) return;
        if (record) self->homeModel_ = std::static_pointer_cast<PLHomeResultModel>(record);
        if (result) result();
      },
      [self, load, failt = std::move(failt)](const std::optional<std::string>& message) {
        if (load == self->administratorLoads_ && failt) failt(message);
      },
      [self, load] { return load == self->administratorLoads_; });
}

void PLHomeHandel::homeOtherRequest(const os::Value&, Done result, Failure failt) {
  OS_ASSERT_MAIN_THREAD();
  CacheSlot slot{kEngineerHomeHistory, false, signedInAccount()};
  const auto stored = slot.read();
  if (stored) {
    homeOtherModel_ = PLHomeOtherModel::fromDictionary(*stored);
    if (result) result();
  }
  auto self = this->self<PLHomeHandel>();
  // A later load supersedes this one: its answer, late or not, is dropped.
  const uint64_t load = ++engineerLoads_;
  sendCached(
      requestTo(kEngineerHomePath), false, std::move(slot), stored.has_value(),
      &mapRecord<PLHomeOtherModel>,
      [self, load, result = std::move(result)](const Record& record, const os::Value&) {
        if (load != self->engineerLoads_) return;
        if (record) self->homeOtherModel_ = std::static_pointer_cast<PLHomeOtherModel>(record);
        if (result) result();
      },
      [self, load, failt = std::move(failt)](const std::optional<std::string>& message) {
        if (load == self->engineerLoads_ && failt) failt(message);
      },
      [self, load] { return load == self->engineerLoads_; });
}

void PLHomeHandel::homeToGetCompanyT0(const os::Value&, Result result, Failure failt) {
  OS_ASSERT_MAIN_THREAD();
  CacheSlot slot{kCompanyT0History, false, signedInAccount()};
  const auto stored = slot.read();
  if (stored && result) result(*stored);
  sendCached(
      requestTo(kCompanyT0Path), false, std::move(slot), stored.has_value(), nullptr,
      [result = std::move(result)](const Record&, const os::Value& value) {
        if (result) result(value);
      },
      std::move(failt));
}

void PLHomeHandel::GetAppFuncListByEnterpriseId(const std::optional<std::string>& enterpriseId,
                                                Result result, Failure failt) {
  OS_ASSERT_MAIN_THREAD();
  CacheSlot slot{kFunctionListHistory, true, signedInAccount()};
  const auto stored = slot.read();
  if (stored && result) result(*stored);
  // The id is escaped as query text, so an odd id cannot add parameters of its own.
  const std::string query =
      PLHTTPManager::queryString(os::Value{{"enterpriseId", enterpriseId.value_or("")}});
  sendCached(
      requestTo(os::format("%@?%@", kFunctionListPath, query.c_str())), true, std::move(slot),
      stored.has_value(), nullptr,
      [result = std::move(result)](const Record&, const os::Value& value) {
        if (result) result(value);
      },
      std::move(failt));
}

void PLHomeHandel::GetWaitingApprovalOfferNum(const os::Value&, Result result, Failure failt) {
  OS_ASSERT_MAIN_THREAD();
  requestTo(kWaitingOffersPath)
      ->getRequest(
          [result = std::move(result)](const os::Value& value) {
            if (result) result(value);
          },
          [failt = std::move(failt)](const std::optional<std::string>& message) {
            if (failt) failt(message);
          });
}

void PLHomeHandel::homeDegreeOfSatisfaction(std::shared_ptr<PLRequestRootModel> body,
                                            SatisfactionResult result, Failure faild) {
  OS_ASSERT_MAIN_THREAD();
  auto request = std::make_shared<PLRequest>(std::move(body));
  request->setUrl(std::string(kSatisfactionPath));
  request->setIsNeedBodyToSendParas(true);
  request->startRequest(
      [result = std::move(result)](const os::Value& value) {
        if (result) result(satisfactionListsFromResult(value));
      },
      [faild = std::move(faild)](const std::optional<std::string>& message) {
        if (faild) faild(message);
      });
}

std::optional<PLHomeHandel::SatisfactionLists> PLHomeHandel::satisfactionListsFromResult(
    const os::Value& result) {
  if (!result.is_object()) return std::nullopt;
  SatisfactionLists lists;
  if (auto account = sortedIndexes(result, "accountSatisfactionIndexList"))
    lists["account"] = std::move(*account);
  if (auto company = sortedIndexes(result, "companySatisfactionIndexList"))
    lists["company"] = std::move(*company);
  return lists;
}

bool PLHomeHandel::writePropertyFileHouseInformationHistory(const PropertyChoice& choice,
                                                            int64_t historyType) {
  const auto type = propertyHistoryType(historyType);
  if (!type) return false;
  os::Value stored = os::Value::object();
  for (const char* key : kLevelKeys) {
    const auto level = choice.find(key);
    if (level != choice.end() && level->second) stored[key] = level->second->toDictionary();
  }
  return PLHistorySearchFileManager::writeHistoryDictionaryData(stored, *type, signedInAccount());
}

std::optional<PLHomeHandel::PropertyChoice> PLHomeHandel::readPropertyFileHouseInformationHistory(
    int64_t historyType) {
  const auto type = propertyHistoryType(historyType);
  if (!type) return std::nullopt;
  const auto stored =
      PLHistorySearchFileManager::readHistoryDictionaryDataWithSearchType(*type, signedInAccount());
  return stored ? configProjectInfoData(*stored) : PropertyChoice{};
}

PLHomeHandel::PropertyChoice PLHomeHandel::configProjectInfoData(const os::Value& dictionary) {
  PropertyChoice choice;
  if (!dictionary.is_object()) return choice;
  for (const char* key : kLevelKeys) {
    const auto level = dictionary.find(key);
    if (level != dictionary.end() && level->is_object())
      choice[key] = PLMissionPropertyInfoModel::fromDictionary(*level);
  }
  return choice;
}
