#pragma once
// A maintenance notification letter: the body and the answer of every letter request. One record
// carries both halves of a letter, the base information (mission, project, builder, deadline, fee,
// contents) and the mail information (recipients, copy-to, subject, text, remarks); each request
// uses the fields its kind needs. JSON keys are the field names ("conent" is the mail text).
// Unset fields stay out of a request body, and the paging fields never travel.
//
// The two contact-row lists always hold rows of their own: their setters take dictionaries or
// rows and store fresh rows built from them, so a screen that puts rows back (a new copier among
// the old ones) never shares them with the list it came from.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/net/PLRequestRootModel.h"
#include "missions/list/records/PLNameSfidListModel.h"
#include "platform/os/Value.h"

class PLMissionPNewLetterRequestModel final
    : public PLModel<PLMissionPNewLetterRequestModel, PLRequestRootModel> {
 public:
  using Rows = std::vector<std::shared_ptr<PLNameSfidListModel>>;

  // ---- base information ----
  std::optional<std::string> acceptTimeStr;  // "yyyy-MM-dd HH:mm:ss"
  std::optional<std::int64_t> builderId;
  std::optional<std::string> companyId;     // the signed-in user's company code
  os::Value imageList;                      // the photos' object-storage paths, as given
  std::optional<std::string> limitTimeStr;  // the deadline of a letter not yet stored
  std::optional<std::string> predictFee;    // "" or "0" when there is none
  std::optional<std::int64_t> projectId;
  std::optional<std::string> maintenanceContent;
  std::optional<std::string> projectCorporation;
  std::optional<std::int64_t> showImage;
  std::optional<std::int64_t> stageId;
  std::optional<std::string> taskCode;
  std::optional<std::string> taskId;
  std::optional<std::string> pelorPartner;
  std::optional<std::string> roomName;  // the mission's rooms joined by ","
  std::optional<std::string> roomNo;
  std::optional<std::string> stageName;
  std::optional<std::string> builderName;
  // ---- mail information ----
  std::optional<std::string> emailCc;              // copy-to addresses joined by ","
  std::optional<std::string> emailRecipient;       // main recipients joined by ","
  std::optional<std::string> maintenanceLeaderId;  // decimal id of the leader's contact row
  std::optional<std::string> subject;
  std::optional<std::string> conent;
  std::optional<std::string> added;
  // ---- both halves: given by the server when the letter is added ----
  std::optional<std::string> id;
  std::optional<std::string> mnCode;
  // ---- mail information, as loaded ----
  std::optional<Rows> contacterApproverList;
  std::optional<std::string> ispWebUrl;
  std::optional<Rows> contacterCcList;      // the candidate copy-to persons
  os::Value contactList;                    // the candidate leaders: dictionaries of row fields
  std::optional<std::string> limitDateStr;  // the deadline of a stored letter
  std::optional<std::string> isMnOpen;      // "1": letters are enabled for the mission

  // Fresh rows from an array of row dictionaries (other elements skipped) or from rows; anything
  // but an array clears the list.
  void setContacterCcList(const os::Value& dictionaries);
  void setContacterCcList(const Rows& rows);
  void setContacterApproverList(const os::Value& dictionaries);
  void setContacterApproverList(const Rows& rows);

  static Fields fields() {
    return {
        PL_FIELD(acceptTimeStr),
        PL_FIELD(builderId),
        PL_FIELD(companyId),
        PL_FIELD(imageList),
        PL_FIELD(limitTimeStr),
        PL_FIELD(predictFee),
        PL_FIELD(projectId),
        PL_FIELD(maintenanceContent),
        PL_FIELD(projectCorporation),
        PL_FIELD(showImage),
        PL_FIELD(stageId),
        PL_FIELD(taskCode),
        PL_FIELD(taskId),
        PL_FIELD(pelorPartner),
        PL_FIELD(roomName),
        PL_FIELD(roomNo),
        PL_FIELD(stageName),
        PL_FIELD(builderName),
        PL_FIELD(emailCc),
        PL_FIELD(emailRecipient),
        PL_FIELD(maintenanceLeaderId),
        PL_FIELD(subject),
        PL_FIELD(conent),
        PL_FIELD(added),
        PL_FIELD(id),
        PL_FIELD(mnCode),
        PL_FIELD(contacterApproverList),
        PL_FIELD(ispWebUrl),
        PL_FIELD(contacterCcList),
        PL_FIELD(contactList),
        PL_FIELD(limitDateStr),
        PL_FIELD(isMnOpen),
    };
  }

 private:
  static std::optional<Rows> freshRows(const os::Value& dictionaries);
  static Rows freshRows(const Rows& rows);
};
