#pragma once
// The signature pad as a customer or approver uses it.
#include "tests/support/platform/ScreenHarness.h"

// Signs on the pad shown now, as a finger would: one stroke dragged across the pad, then "完成".
// Fails the test when no pad is shown.
void signOnPad(ScreenHarness& h);
