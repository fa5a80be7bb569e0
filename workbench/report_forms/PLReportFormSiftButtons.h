#pragma once
// The reset and confirm buttons at the foot of the report filter screens: half the screen wide
// each, 56 high, reset green on white and confirm white on green.
#include <memory>
#include <string>

#include "ui/widgets/PLShadowButton.h"

namespace PLReportFormSiftButtons {

inline constexpr double kHeight = 56;

// The confirm title of the filter screens.
std::string confirmText();
std::shared_ptr<PLShadowButton> reset(long tag);
std::shared_ptr<PLShadowButton> confirm(const std::string& title, long tag);

}  // namespace PLReportFormSiftButtons
