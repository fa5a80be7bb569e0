#pragma once
// Where the drop-down panels of the filters go: on the key window's first subview (the window
// itself when it has none), from a point's y in window coordinates down to the bottom of that
// view's safe area, between its safe-area sides. Main thread only.
#include <memory>

#include "platform/ui/View.h"

void PLAttachDropDown(const std::shared_ptr<ui::View>& panel, ui::Point windowPoint);
