/*
 * Turns a kind number into one request, stores what the answer holds, and only then runs the
 * caller's block, so that block can read the properties. The table in LetterRequest picks path and
 * verb while store() picks the property for the same number, so a kind whose answer is to be kept
 * needs an entry in both. Kinds 5 and 6 write the same record, so the answer that arrives later
 * wins. Kind 2 writes into the record that is current when its answer arrives, not the one current
 * at sending.
 */
#include "missions/process/PLMissionMainteanceInformationHandel.h"

#include <limits>

#include "foundation/net/PLRootModel.h"
#include "platform/os/MainQueue.h"

namespace {

using Handel = PLMissionMainteanceInformationHandel;

class LetterRequest final : public PLRequest {
 public:
  LetterRequest(std::shared_ptr<PLRequestRootModel> body, std::int64_t kind)
      : PLRequest(std::move(body)) {
    setupKind(kKinds, kind);
  }
  void send(Success success, Failure failure) { sendKind(std::move(success), std::move(failure)); }

 private:
  static constexpr PLRequestKind kKinds[] = {
      {Handel::UpdateEmailMes, "/app/fee/maintenanceNotification/updateEmailMes",
       PLRequestVerb::Post, PLBodyStyle::Json},
      {Handel::Add, "/app/fee/maintenanceNotification/add", PLRequestVerb::Post, PLBodyStyle::Json},
      {Handel::View, "/app/fee/maintenanceNotification/view", PLRequestVerb::Get},
      {Handel::GetBaseMes, "/app/fee/maintenanceNotification/getBaseMes", PLRequestVerb::Get},
      {Handel::GetEmailMes, "/app/fee/maintenanceNotification/getEmailMes", PLRequestVerb::Get},
      {Handel::InitEmailMes, "/app/fee/maintenanceNotification/initEmailMes", PLRequestVerb::Get},
      {Handel::ReSendWxNotification, "/app/fee/maintenanceNotification/reSendWxNotification",
       PLRequestVerb::Post, PLBodyStyle::Json},
      {Handel::UpsertCopier, "/app/fee/maintenanceNotification/contacter/upsert",
       PLRequestVerb::Post, PLBodyStyle::Json},
  };
};

// The member's text (a number gives its decimal text); nullopt when it is absent or no text.
std::optional<std::string> textMember(const os::Value& object, const char* key) {
  // Callers check that the value is an object first. The end test must precede the read, since the
  // iterator is dereferenced there.
  auto it = object.find(key);
  std::string text;
  if (it == object.end() || !pl_mapping::readText(text, *it)) return std::nullopt;
  return text;
}

}  // namespace

void PLMissionMainteanceInformationHandel::missionMaintenancesInformaiton(
    std::shared_ptr<PLRequestRootModel> body, std::uint64_t handelType, Success success,
    PLRequest::Failure failed) {
  OS_ASSERT_MAIN_THREAD();
  // The table's kinds are signed. A number above the int64 maximum, such as 2^63, becomes -1,
  // which matches no entry; 4 stays 4.
  const auto kind =
      handelType > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())
          ? std::int64_t{-1}
          : static_cast<std::int64_t>(handelType);
  auto request = std::make_shared<LetterRequest>(std::move(body), kind);
  // Captured by the answer block so that the service is still there to store the answer.
  auto self = this->self<PLMissionMainteanceInformationHandel>();
  // `failed` is copied into the answer block, not moved, because the request takes it as well.
  request->send(
      [self, handelType, success = std::move(success), failed](const os::Value& result) {
        if (!self->store(handelType, result)) {
          if (failed) failed(std::string(kNoLetterText));
          return;
        }
        if (success) success();
      },
      failed);
}

bool PLMissionMainteanceInformationHandel::store(std::uint64_t kind, const os::Value& result) {
  const bool object = result.is_object();
  switch (kind) {
    // Without a record to write into, or with an answer that is no object, nothing changes and the
    // caller still gets success. Each key is copied only when present, so an answer with just "id"
    // keeps the old number.
    case Add:
      // The record the send form edits gets the letter's id and number in place.
      if (object && prewiwEmailModel_) {
        if (result.contains("id")) prewiwEmailModel_->setValueForKey("id", result.at("id"));
        if (result.contains("mnCode"))
          prewiwEmailModel_->setValueForKey("mnCode", result.at("mnCode"));
      }
      return true;
    // An object lacking a key resets that property to nullopt, while an answer that is no object
    // leaves both as they were.
    case View:
      if (object) {
        previewUrlStr_ = textMember(result, "viewUrl");
        hasSign_ = textMember(result, "hasSign");
      }
      return true;
    case GetBaseMes:
      // The process screen waits with its loading indicator for one block or the other.
      if (!object) return false;
      editModel_ = PLMissionPNewLetterRequestModel::fromDictionary(result);
      return true;
    // Unlike kind 4, an answer that is no object clears the record and still counts as success, so
    // callers must expect null here.
    case GetEmailMes:
    case InitEmailMes:
      prewiwEmailModel_ =
          object ? PLMissionPNewLetterRequestModel::fromDictionary(result) : nullptr;
      return true;
    case UpsertCopier:
      if (object) copier_ = PLNameSfidListModel::fromDictionary(result);
      return true;
    default:
      return true;
  }
}
