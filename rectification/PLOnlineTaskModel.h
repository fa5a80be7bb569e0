#pragma once
// The detail record of one online problem, as the detail screens read it. Every field reads the
// JSON key of its own name; a missing key leaves it empty. Time stamps are milliseconds since
// 1970. The photo lists arrive as objects carrying their object-storage key in "imgUrl"; the
// screens replace them by the keys alone (keepPhotoKeys).
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/net/PLRootModel.h"
#include "platform/os/Value.h"

class PLOnlineTaskModel final : public PLModel<PLOnlineTaskModel> {
 public:
  // Photos handed to a grid per group, whatever the server sends.
  static constexpr std::size_t kMaxPhotos = 8;

  std::optional<std::string> problemTitel;
  std::optional<std::string> roomInfo;
  std::optional<std::int64_t> reportedTime;
  std::optional<std::int64_t> fixedTime;
  std::optional<std::string> fixedPerson;
  os::Value beforeImg;
  os::Value afterImg;
  os::Value recheckImg;
  std::optional<std::string> beforeRemarks;
  std::optional<std::string> afterRemarks;
  std::optional<std::string> recheckRemarks;
  std::int64_t creatorId = 0;
  std::optional<std::string> creatorName;
  // Objects with "recheckPersonId" and "recheckPersonName".
  os::Value recheckPerson;
  // Transfer records, each read as a record of this class.
  os::Value deliverList;
  std::optional<std::string> applicantName;
  std::optional<std::string> applicantUnitName;
  std::optional<std::string> handoverUnitName;
  std::optional<std::string> approverName;
  std::optional<std::string> approverText;
  std::int64_t handoverId = 0;
  std::int64_t ID = 0;
  // The activation record of a re-opened problem (see PLProblemActivateModel).
  os::Value activateOrderInfo;
  std::optional<std::string> repairEngineerId;
  std::optional<std::string> repairEngineerName;

  static Fields fields() {
    return {
        PL_FIELD(problemTitel),       PL_FIELD(roomInfo),          PL_FIELD(reportedTime),
        PL_FIELD(fixedTime),          PL_FIELD(fixedPerson),       PL_FIELD(beforeImg),
        PL_FIELD(afterImg),           PL_FIELD(recheckImg),        PL_FIELD(beforeRemarks),
        PL_FIELD(afterRemarks),       PL_FIELD(recheckRemarks),    PL_FIELD(creatorId),
        PL_FIELD(creatorName),        PL_FIELD(recheckPerson),     PL_FIELD(deliverList),
        PL_FIELD(applicantName),      PL_FIELD(applicantUnitName), PL_FIELD(handoverUnitName),
        PL_FIELD(approverName),       PL_FIELD(approverText),      PL_FIELD(handoverId),
        PL_FIELD(ID, "id"),           PL_FIELD(activateOrderInfo), PL_FIELD(repairEngineerId),
        PL_FIELD(repairEngineerName),
    };
  }

  // The object-storage keys of a photo list, in order and at most `limit`: an object's "imgUrl"
  // text, or a text as it stands; other entries are skipped.
  static std::vector<std::string> photoKeys(const os::Value& photos,
                                            std::size_t limit = kMaxPhotos);
  // Replaces beforeImg, afterImg and recheckImg by their keys, at most kMaxPhotos each.
  void keepPhotoKeys();
  // The name of the first recheck person, nullopt when there is none or it carries no name.
  std::optional<std::string> firstRecheckPersonName() const;
};
