#include "storage/merge/PLHouseHandle.h"

#include <algorithm>

#include "foundation/session/PLSingleton.h"
#include "platform/os/ClassRegistry.h"
#include "platform/os/FileSystem.h"
#include "platform/os/Format.h"
#include "platform/os/PropertyList.h"
#include "storage/merge/PLHouseRequests.h"

namespace {

const os::RegisterClass<PLHouseHandle> PLHouseHandleRegistration(PLBatchListService::kClassName);

// The signed-in user's pending-record file of a kind; the account id becomes a file name by the
// rule of the user folders.
std::string pendingRecordPath(std::int64_t kind) {
  auto user = PLSingleton::shareInstance().user();
  const std::string account = user && user->accountId ? *user->accountId : "";
  return os::fs::join(PLDocumentsPath(),
                      os::format("record/%@/%@.text", kind ? "reception" : "delivery",
                                 PLAccountFolderName(account)));
}

}  // namespace

void PLHouseHandle::fetchHouseHiBatchInfoDataByModel(std::shared_ptr<PLHouseRequestModel> body,
                                                     Success success, Failure failure) {
  auto request = std::make_shared<PLHouseGetHiBatchRequest>(std::move(body));
  request->fetchHouseHiBatchInfoData(whenDictionary(std::move(success)), std::move(failure));
}

void PLHouseHandle::fetchBatchListWithType(std::int64_t type, Success success, Failure failure) {
  auto body = PLHouseRequestModel::model();
  body->recordType = os::format("%ld", type);
  fetchHouseHiBatchInfoDataByModel(std::move(body), std::move(success), std::move(failure));
}

void PLHouseHandle::fetchHouseHiManageDataInsertByModel(std::shared_ptr<PLHouseRequestModel> body,
                                                        Success success, Failure failure) {
  fetchManageDataInsertByModel(std::move(body), std::move(success), std::move(failure));
}

void PLHouseHandle::fetchHouseHiManageDataUpdateByModel(std::shared_ptr<PLBuildingmodifyModel> body,
                                                        Success success, Failure failure) {
  fetchManageDataUpdateByModel(std::move(body), std::move(success), std::move(failure));
}

void PLHouseHandle::fetchManageDataUpdateByModel(std::shared_ptr<PLRequestRootModel> body,
                                                 Success success, Failure failure) {
  auto request = std::make_shared<PLHouseHiDataUpdateRequest>(std::move(body));
  request->fetchRequest(whenDictionary(std::move(success)), std::move(failure));
}

void PLHouseHandle::fetchManageDataInsertByModel(std::shared_ptr<PLRequestRootModel> body,
                                                 Success success, Failure failure) {
  auto request = std::make_shared<PLHouseHiDataInsertRequest>(std::move(body));
  request->uploadRequest(whenDictionary(std::move(success)), std::move(failure));
}

void PLHouseHandle::fetchHouseProblemOrderDeleteCostCheck(std::shared_ptr<PLRequestRootModel> body,
                                                          Success success, Failure failure) {
  auto request = std::make_shared<PLHouseProblemDelCostCheckRequest>(std::move(body));
  request->fetchRequest(
      [success = std::move(success)](const os::Value& result) {
        if (success) success(result.is_array() ? result : os::Value());
      },
      std::move(failure));
}

void PLHouseHandle::fetchHouseRecordOnlineDeliveryOrReceptionByType(std::int64_t kind,
                                                                    const Records& records,
                                                                    std::function<void()> success,
                                                                    Failure failure) {
  auto request = std::make_shared<PLHouseRecordOnlineRequest>(
      PLRequest::Records(records.begin(), records.end()),
      kind ? PLHouseRecordReceptionKind : PLHouseRecordDeliveryKind);
  request->sendRecords(
      [success = std::move(success)](const os::Value&) {
        if (success) success();
      },
      std::move(failure));
}

void PLHouseHandle::updateRecordOnlineDeliveryWithReceptionStatusWithType(
    std::int64_t kind, std::shared_ptr<PLCheckHouseHomeDeliveryRequestModel> record) {
  const std::string path = pendingRecordPath(kind);
  Records waiting;
  if (auto stored = os::plist::readFile(path))
    waiting = PLCheckHouseHomeDeliveryRequestModel::fromArray(*stored);
  if (record) {
    for (auto it = waiting.begin(); it != waiting.end(); ++it) {
      if ((*it)->id == record->id && (*it)->action == record->action) {
        waiting.erase(it);
        break;
      }
    }
    waiting.push_back(record);
  }
  if (waiting.empty()) return;

  os::Value list = os::Value::array();
  for (const auto& r : waiting) list.push_back(r->toDictionary());
  os::fs::createDirectories(os::fs::parent(path));
  os::plist::writeFile(path, list);
  // A success settles only the records this send carried: a later call may have added to the file
  // while this send was on its way, and what it added waits for its own answer.
  fetchHouseRecordOnlineDeliveryOrReceptionByType(
      kind, waiting,
      [path, sent = std::move(list)] {
        os::Value left = os::Value::array();
        if (auto stored = os::plist::readFile(path)) {
          for (const auto& r : PLCheckHouseHomeDeliveryRequestModel::fromArray(*stored)) {
            os::Value entry = r->toDictionary();
            if (std::find(sent.begin(), sent.end(), entry) == sent.end())
              left.push_back(std::move(entry));
          }
        }
        if (left.empty())
          os::fs::removeItem(path);
        else
          os::plist::writeFile(path, left);
      },
      [](const std::optional<std::string>&) {});
}
