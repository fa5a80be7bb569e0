/*
 * Checks that a survey template has a list of reasons for each rating that needs one, and turns
 * the list of a single rating into models.
 */
#include "account/PLPersonalSatisfactionTemplateModel.h"

namespace {

constexpr std::int64_t kLowestRating = 1;
constexpr std::int64_t kHighestRatingWithReasons = 4;

}  // namespace

bool PLPersonalSatisfactionTemplateModel::isCompleteTemplate(const os::Value& result) {
  if (!result.is_object()) return false;
  // Stops at the first key without an array. Empty arrays count as present.
  for (std::int64_t rating = kLowestRating; rating <= kHighestRatingWithReasons; ++rating)
    if (!os::member(result, std::to_string(rating)).is_array()) return false;
  return true;
}

std::vector<std::shared_ptr<PLPersonalSatisfactionTemplateModel>>
PLPersonalSatisfactionTemplateModel::reasonsOfRating(const os::Value& result, std::int64_t rating) {
  if (rating < kLowestRating || rating > kHighestRatingWithReasons || !result.is_object())
    return {};
  return fromArray(os::member(result, std::to_string(rating)));
}
