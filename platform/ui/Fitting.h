#pragma once
// How much room a view's subviews need along one axis when the other is fixed: their constraints
// are resolved at two extents; a subview that stretches with the container must get its natural
// extent, one that hangs from the far edge must stay inside, any other must fit from the near
// edge. Self-sizing table rows and collection cells measure their content with it. Main thread
// only.
#include "platform/ui/View.h"

namespace ui {

// The width (horizontal) or height the container needs while its other extent is `across`; 0
// when nothing asks for room. The container's frame is put back and marked for layout.
double fittingExtent(View& container, bool horizontal, double across);

}  // namespace ui
