#pragma once
// A row of the position, part and problem lists, read from the server's dictionaries by
// same-name keys. It lives below the features because the shared chooser cells of the widgets
// show it. `nextArray` holds the next level's rows once they are loaded for this row (a position
// keeps its parts, a part its problems); nil until then.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/net/PLRootModel.h"

class PLMissionProblemDescribleRoomModel final
    : public PLModel<PLMissionProblemDescribleRoomModel> {
 public:
  std::optional<std::string> title;  // the text shown
  std::optional<std::string> value;  // the row's id
  std::optional<std::string> key;
  std::optional<std::string> extra;
  std::optional<std::string> selected;
  std::optional<std::vector<std::shared_ptr<PLMissionProblemDescribleRoomModel>>> nextArray;

  static Fields fields() {
    return {
        PL_FIELD(title), PL_FIELD(value),    PL_FIELD(key),
        PL_FIELD(extra), PL_FIELD(selected), PL_FIELD(nextArray),
    };
  }
};
