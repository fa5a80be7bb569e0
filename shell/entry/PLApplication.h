#pragma once
// The application icon's badge, kept equal to the push service's: each operation sets the push
// service's badge, then the icon's, to the new number. Main thread.
namespace PLApplication {

void updateApplicationIconBadgeNumberByAddOne();
// One less, never below 0.
void updateApplicationIconBadgeNumberBySubtractOne();
void updateApplicationIconBadgeNumberToZero();

}  // namespace PLApplication
