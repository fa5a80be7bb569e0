#pragma once
// One function item of the workbench. The workbench routes by `funcName`; setting it (the mapper
// included) gives three check-acceptance items their general names for every enterprise but the
// one that owns the original names ("10009"), read from the signed-in user. Any thread.
#include <cstdint>
#include <optional>
#include <string>

#include "foundation/net/PLRootModel.h"

class PLAppFuncListModel final : public PLModel<PLAppFuncListModel> {
 public:
  std::optional<std::string> funcIcon;    // address of a remote icon
  std::optional<std::string> funcName;    // caption and routing key
  std::optional<std::string> moduleName;  // the section
  std::optional<std::string> image;       // name of a local image
  int64_t seq = 0;                        // order within the section
  std::optional<std::string> numberTip;   // badge text
  bool isShow = false;

  // Stores the name, renamed as above.
  void setFuncName(std::optional<std::string> name);

  static Fields fields() {
    return {
        PL_FIELD(funcIcon),   PL_FIELD(funcName, &PLAppFuncListModel::funcNameDidChange),
        PL_FIELD(moduleName), PL_FIELD(image),
        PL_FIELD(seq),        PL_FIELD(numberTip),
        PL_FIELD(isShow),
    };
  }

 private:
  void funcNameDidChange();
};
