#pragma once
// The navigation-bar look of the root screens: white, without the shadow line of the platform,
// at the scroll edge and everywhere else alike.
#include "platform/ui/NavigationBar.h"

void PLApplyRootBarAppearance(ui::NavigationBar& bar);
