#pragma once
// One row of the check-acceptance choices: an entry of the option list, a row of the problem form,
// a problem-share row of the early-intervention board and a choice of the report download. An
// entry carries the id of what it stands for; a form row carries its title, value and height,
// and a chosen or derived row also the ids, code and type of the option behind it.
#include <cstdint>
#include <optional>
#include <string>

#include "foundation/net/PLRootModel.h"

class PLUIBaseModel final : public PLModel<PLUIBaseModel> {
 public:
  // The option's id (system, building, stage, check project, problem or standard); -1 marks the
  // standard entry "其他" and a derived value that was not found; 0 when unset.
  std::int64_t baseTitleID = 0;
  // The form row's title, or the list kind an entry was chosen from.
  std::optional<std::string> baseTitle;
  // On problems listed over every acceptance position: the standard from which the position is
  // derived; 0 otherwise.
  std::int64_t lastTitleID = 0;
  // The text shown: the option's name or the row's value.
  std::optional<std::string> baseDetail;
  // The standard behind a problem or standard entry; -1 on the standard entry "其他".
  std::int64_t requestID = 0;
  std::optional<std::string> baseImg;
  std::int64_t baseDetailNum = 0;
  std::int64_t totalNum = 0;
  float cellHeight = 0;
  std::optional<std::string> code;
  // A problem's type; "标准依据" on the choosable standard row and on standard entries.
  std::optional<std::string> type;

  static Fields fields() {
    return {PL_FIELD(baseTitleID),   PL_FIELD(baseTitle), PL_FIELD(lastTitleID),
            PL_FIELD(baseDetail),    PL_FIELD(requestID), PL_FIELD(baseImg),
            PL_FIELD(baseDetailNum), PL_FIELD(totalNum),  PL_FIELD(cellHeight),
            PL_FIELD(code),          PL_FIELD(type)};
  }
};
