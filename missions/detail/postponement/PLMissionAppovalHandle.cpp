#include "missions/detail/postponement/PLMissionAppovalHandle.h"

#include "missions/detail/postponement/PLMissionAppovalRequest.h"

void PLMissionAppovalHandle::fetchApprovalMenbyModel(
    const std::shared_ptr<PLUnhandleApprovalRequestModel>& body, std::int64_t type,
    std::function<void(const People&)> success, Failure failure) {
  auto request = std::make_shared<PLMissionAppovalRequest>(body, type);
  request->fetchInfoRequest(
      [success = std::move(success)](const os::Value& result) {
        People people;
        if (result.is_object()) {
          auto list = result.find("approverList");
          if (list != result.end() && list->is_array()) {
            for (const auto& item : *list)
              people.push_back(PLMissionPropertyInfoModel::fromDictionary(item));
          }
        }
        if (success) success(people);
      },
      [failure = std::move(failure)](const std::optional<std::string>& message) {
        if (failure) failure(message);
      });
}
