#pragma once
// One reason of the satisfaction survey's template, and the reading of the template itself: an
// object whose keys are the ratings "1" to "4" written as text, each with an array of reasons.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/net/PLRootModel.h"
#include "platform/os/Value.h"

class PLPersonalSatisfactionTemplateModel : public PLModel<PLPersonalSatisfactionTemplateModel> {
 public:
  std::string labelId;
  std::optional<std::string> labelName;

  static Fields fields() {
    return {
        PL_FIELD(labelId),
        PL_FIELD(labelName),
    };
  }

  // Whether the survey can be offered from the template: an object holding an array under each
  // of the keys "1" to "4" (other keys are never read).
  static bool isCompleteTemplate(const os::Value& result);
  // The reasons of a rating, in the template's order: the object elements of the array under the
  // rating's key; none for ratings outside 1 to 4 or a template without that array.
  static std::vector<std::shared_ptr<PLPersonalSatisfactionTemplateModel>> reasonsOfRating(
      const os::Value& result, std::int64_t rating);
};
