#pragma once
// The body of the report request: which stage's document of which system goes to which e-mail
// address. Every field is text; unset ones do not travel.
#include <optional>
#include <string>

#include "foundation/net/PLRequestRootModel.h"

class PLUIfileModel final : public PLModel<PLUIfileModel, PLRequestRootModel> {
 public:
  std::optional<std::string> batch_info_id;  // the current batch's id
  std::optional<std::string> sys_id;
  std::optional<std::string> step;       // the stage, "1" upwards
  std::optional<std::string> file_type;  // the kind of report, "1" upwards
  std::optional<std::string> mail;       // receives the report

  static Fields fields() {
    return {PL_FIELD(batch_info_id), PL_FIELD(sys_id), PL_FIELD(step), PL_FIELD(file_type),
            PL_FIELD(mail)};
  }
};
