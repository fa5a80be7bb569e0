#pragma once
// The body of every mission process submission and look-up (contact records, dispatch, plans,
// progress reports, worker and category queries). Each submission fills the fields its kind
// needs; a field never set travels not at all, and the paging fields never travel in the body.
//
// A progress report's state is edited as its text ("实施中") and travels as its code ("JZ12");
// progressStatusCode() and progressStatusText() are the two directions of the one table.
#include <cstdint>
#include <optional>
#include <string>

#include "foundation/net/PLRequestRootModel.h"
#include "platform/os/Value.h"

class PLMissionProcessRequestModel final
    : public PLModel<PLMissionProcessRequestModel, PLRequestRootModel> {
 public:
  std::optional<std::string> orderId;
  std::optional<std::string> adviseDescrible;  // contact record: its title
  std::optional<std::string> overTimeRemark;   // contact record: its content
  std::optional<std::string> projectId;
  std::optional<std::string> stageId;
  std::optional<std::string> imgUrl;             // object keys joined by ","
  std::optional<std::string> maintainBeforeUrl;  // object keys joined by ","
  std::optional<std::string> proofImgUrl;        // object keys joined by ","
  std::optional<std::string> signatureUrl;
  std::optional<std::string> signatureUrlRp;
  std::optional<std::string> voiceUrl;
  std::optional<std::string> progressStatus;  // the state text while edited, its code when sent
  std::optional<std::string> closeReason;
  std::optional<std::string> progressDescrible;
  std::optional<std::string> businessLink;
  std::optional<std::string> positionId;
  std::optional<std::string> posProductionId;
  std::optional<std::string> problemId;
  std::optional<std::string> isCstSigned;  // "1" signed, "0" not
  std::optional<std::string> approverEmail;
  std::optional<std::string> approverName;
  std::optional<std::string> acceptPeople;
  std::optional<std::string> firstAcceptPeople;
  std::optional<std::string> timeOutRemark;
  std::optional<std::string> pgplCode;
  std::optional<std::string> pgplName;
  std::optional<std::string> jcplCode;
  std::optional<std::string> jcplName;
  std::optional<std::string> xyvendorCode;
  std::optional<std::string> xyvendorName;
  std::optional<std::string> responsibilityPartyId;
  std::optional<std::string> maintenanceId;  // worker ids joined by ","
  std::optional<std::string> companyId;
  std::optional<std::string> evaluateBy;
  std::optional<std::string> templateId;
  os::Value evaluateList;  // one list per worker of {"subjectId", "dimensionId", "scoreValue"}
  std::optional<std::string> builderId;
  std::optional<std::string> maintenancePartyId;
  std::optional<std::string> workId;
  std::optional<std::string> builderEngineerId;
  std::optional<std::string> builderEngineerName;
  std::optional<std::string> timeLimit;
  std::optional<std::int64_t> finishedTime;
  std::optional<std::string> builderName;
  std::optional<std::string> maintenanceName;
  std::optional<std::string> workNames;
  std::optional<std::string> handleTimeStamp;
  std::optional<std::string> isICPSupplier;
  std::optional<std::string> isProprietor;
  std::optional<std::string> couldUpdateCustomerInfo;
  std::optional<std::string> content;
  std::optional<std::string> days;              // plan: total hours, "%0.1f"
  std::optional<std::string> confirmStagesStr;  // plan: its lines as JSON text
  std::optional<std::string> checkType;         // plan: "0" standard, "1" customised
  std::optional<std::int64_t> type;             // dispatch: 0 from the form, 1 with a letter
  std::optional<std::string> repairEngineerId;
  std::optional<std::string> tag;  // dispatch: "0" within the warranty period, "1" outside it

  static Fields fields() {
    return {
        PL_FIELD(orderId),
        PL_FIELD(adviseDescrible),
        PL_FIELD(overTimeRemark),
        PL_FIELD(projectId),
        PL_FIELD(stageId),
        PL_FIELD(imgUrl),
        PL_FIELD(maintainBeforeUrl),
        PL_FIELD(proofImgUrl),
        PL_FIELD(signatureUrl),
        PL_FIELD(signatureUrlRp),
        PL_FIELD(voiceUrl),
        PL_FIELD(progressStatus),
        PL_FIELD(closeReason),
        PL_FIELD(progressDescrible),
        PL_FIELD(businessLink),
        PL_FIELD(positionId),
        PL_FIELD(posProductionId),
        PL_FIELD(problemId),
        PL_FIELD(isCstSigned),
        PL_FIELD(approverEmail),
        PL_FIELD(approverName),
        PL_FIELD(acceptPeople),
        PL_FIELD(firstAcceptPeople),
        PL_FIELD(timeOutRemark),
        PL_FIELD(pgplCode),
        PL_FIELD(pgplName),
        PL_FIELD(jcplCode),
        PL_FIELD(jcplName),
        PL_FIELD(xyvendorCode),
        PL_FIELD(xyvendorName),
        PL_FIELD(responsibilityPartyId),
        PL_FIELD(maintenanceId),
        PL_FIELD(companyId),
        PL_FIELD(evaluateBy),
        PL_FIELD(templateId),
        PL_FIELD(evaluateList),
        PL_FIELD(builderId),
        PL_FIELD(maintenancePartyId),
        PL_FIELD(workId),
        PL_FIELD(builderEngineerId),
        PL_FIELD(builderEngineerName),
        PL_FIELD(timeLimit),
        PL_FIELD(finishedTime),
        PL_FIELD(builderName),
        PL_FIELD(maintenanceName),
        PL_FIELD(workNames),
        PL_FIELD(handleTimeStamp),
        PL_FIELD(isICPSupplier),
        PL_FIELD(isProprietor),
        PL_FIELD(couldUpdateCustomerInfo),
        PL_FIELD(content),
        PL_FIELD(days),
        PL_FIELD(confirmStagesStr),
        PL_FIELD(checkType),
        PL_FIELD(type),
        PL_FIELD(repairEngineerId),
        PL_FIELD(tag),
    };
  }

  // The code a state text travels as; a text the table does not know travels unchanged.
  static std::string progressStatusCode(const std::string& text);
  // The state text of a code read back; any code the table does not know, and none, read as an
  // abnormal close.
  static std::string progressStatusText(const std::optional<std::string>& code);
};
