#pragma once
// The session's open batches while a screens-menu entry shows one of the demo batches: the entry's
// screen, and the screens it opens on its stack, see the demo batch as the session's current one,
// and the session's own current batches (check-acceptance and second-line, with their controls)
// come back as soon as a screen of a stack outside the entry appears, or another entry opens. So
// an entry never leaves a batch the person had open pointing at the demo batch's database. Main
// thread only.
#include <functional>

namespace ui {
class ViewController;
}  // namespace ui

namespace DemoBatchScope {

// Keeps the session's current batches, runs `install` (which makes a demo batch current; false
// when it could not), and keeps `screen`'s scope while it lives: a screen of its stack at or
// above it that appears gets the demo batch again (keeping what the session has open then), any
// other stack's screen the session's own.
bool enter(ui::ViewController& screen, std::function<bool()> install);
// Puts the session's own batches back now, if an entry's scope holds them.
void leave();

}  // namespace DemoBatchScope
