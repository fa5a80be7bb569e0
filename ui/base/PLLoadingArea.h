#pragma once
// An in-place loading indicator (PLLoadingView) that a view puts over an area of its own and finds
// again by its tag. Main thread only.
#include <cstdint>
#include <string>

#include "platform/ui/View.h"

namespace PLLoadingArea {

// Adds a playing indicator with the tag over `frame` of the owner; nothing when the owner already
// holds a view with that tag.
void add(ui::View& owner, long tag, const ui::Rect& frame, const std::string& text,
         std::int64_t style);
// Stops the owner's indicator of that tag and removes it; nothing when there is none.
void remove(ui::View& owner, long tag);

}  // namespace PLLoadingArea
