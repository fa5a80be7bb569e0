#pragma once
// One entry of the module registry: a native module or component class and the name page scripts
// reach it by ("alia"; an entry without one is not registered). Every field is text; the others
// are descriptive and not interpreted.
#include <optional>
#include <string>

#include "foundation/net/PLRootModel.h"

class PLModule : public PLModel<PLModule> {
 public:
  std::optional<std::string> name;
  std::optional<std::string> chinese_name;
  std::optional<std::string> version_no;
  std::optional<std::string> alia;
  std::optional<std::string> desc;
  std::optional<std::string> device_type;
  std::optional<std::string> support_version;

  static Fields fields() {
    return {PL_FIELD(name),           PL_FIELD(chinese_name),        PL_FIELD(version_no),
            PL_FIELD(alia),           PL_FIELD(desc, "description"), PL_FIELD(device_type),
            PL_FIELD(support_version)};
  }
};
