#pragma once
// Touches held back while things move, as on a phone. While a screen slides in or out (a push,
// a pop, a presentation or dismissal), or a pop-up comes in or goes, the application ignores new
// touches: a touch that begins then reaches no view and no gesture recogniser (a touch already
// down, such as the finger driving a swipe back, goes on). A view animated without
// AnimationAllowUserInteraction takes no new touch itself until its animation has ended: the
// hit test passes over it and its subviews. Main thread only; reset with the process.
#include <memory>

namespace ui {

class View;

// The application ignores new touches until every hold it handed out has been dropped.
std::shared_ptr<void> ignoreInteractionEvents();
bool isIgnoringInteractionEvents();

// Whether an animation of the view that does not allow user interaction is still running.
bool isAnimatingWithoutInteraction(const View& view);

}  // namespace ui
