#pragma once
// One feedback of the user as the back-end lists it. For now only the text; the records screen
// adds the rest of the fields.
#include <optional>
#include <string>

#include "foundation/net/PLRootModel.h"

class PLFeedbackListModel : public PLModel<PLFeedbackListModel> {
 public:
  std::optional<std::string> content;  // the feedback text

  static Fields fields() {
    return {
        PL_FIELD(content),
    };
  }
};
