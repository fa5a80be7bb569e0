#pragma once
// Every request about maintenance notification letters. A kind number picks the path under
// "/app/fee/maintenanceNotification/", the method (POST with the body as JSON, or GET with the
// body's set fields as the query) and what the answer leaves in the service's properties. The
// success block gets no value: callers read the properties in it. A failure stores nothing and
// hands the request layer's text to `failed`; so does a kind outside the table, which sends
// nothing. A screen makes one service and keeps it for its life; several kinds may be in flight at
// once, each writing only its own property. Main thread only; blocks run on the main queue.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "foundation/net/PLObject.h"
#include "foundation/net/PLRequest.h"
#include "foundation/net/PLRequestRootModel.h"
#include "missions/list/records/PLNameSfidListModel.h"
#include "missions/process/PLMissionPNewLetterRequestModel.h"

class PLMissionMainteanceInformationHandel final : public PLObject {
 public:
  enum Kind : std::uint64_t {
    UpdateEmailMes = 1,        // stores nothing
    Add = 2,                   // "id" and "mnCode" into prewiwEmailModel
    View = 3,                  // previewUrlStr and hasSign
    GetBaseMes = 4,            // editModel
    GetEmailMes = 5,           // prewiwEmailModel
    InitEmailMes = 6,          // prewiwEmailModel
    ReSendWxNotification = 8,  // stores nothing
    UpsertCopier = 9,          // copier
  };
  using Success = std::function<void()>;
  using Letter = std::shared_ptr<PLMissionPNewLetterRequestModel>;

  // The text `failed` gets when a base-information answer holds no letter.
  static constexpr const char* kNoLetterText = "服务器数据异常!";

  // Sends the kind's request and returns at once.
  void missionMaintenancesInformaiton(std::shared_ptr<PLRequestRootModel> body,
                                      std::uint64_t handelType, Success success,
                                      PLRequest::Failure failed);

  // Web address of the letter's rendered preview (kind 3).
  const std::optional<std::string>& previewUrlStr() const { return previewUrlStr_; }
  // Whether the letter carries the company seal, as the server wrote it (kind 3).
  const std::optional<std::string>& hasSign() const { return hasSign_; }
  // The mail information being edited: replaced by kinds 5 and 6; kind 2 writes its id and
  // number into this very record, so a form that edits it sees them.
  const Letter& prewiwEmailModel() const { return prewiwEmailModel_; }
  void setPrewiwEmailModel(Letter letter) { prewiwEmailModel_ = std::move(letter); }
  // The base information of a stored letter (kind 4).
  const Letter& editModel() const { return editModel_; }
  // The copier the last kind 9 answer saved.
  const std::shared_ptr<PLNameSfidListModel>& copier() const { return copier_; }

 private:
  // Stores what the kind's answer leaves; false when the answer cannot serve the kind.
  bool store(std::uint64_t kind, const os::Value& result);

  std::optional<std::string> previewUrlStr_;
  std::optional<std::string> hasSign_;
  Letter prewiwEmailModel_;
  Letter editModel_;
  std::shared_ptr<PLNameSfidListModel> copier_;
};
