// View animations: the changes are made at once; completions run after delay + duration on the
// clock; each changed property is recorded on the view's layer for the animation's duration.
// While such a record of an animation that does not allow user interaction stays on the layer,
// the view takes no new touch (InteractionHold.h).
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "platform/os/MainQueue.h"
#include "platform/os/Process.h"
#include "platform/ui/AnimationCapture.h"
#include "platform/ui/InteractionHold.h"
#include "platform/ui/View.h"

namespace ui {

namespace {

// One entry per animated run() in progress, stacked so that nested animations record into the
// innermost one. The set of view and key pairs lets each property be recorded once per block.
struct Block {
  double duration;
  double delay;
  bool allowsInteraction;
  std::set<std::pair<const View*, std::string>> recorded;
};

// A layer record of an animation that keeps touches from its view while it lasts.
struct TouchlessAnimation {
  std::weak_ptr<View*> view;
  std::weak_ptr<Animation> animation;
  std::string key;
};

struct AnimationState {
  std::vector<Block> blocks;
  bool enabled = true;
  // Not owned. A capture clears this pointer in close(), which its destructor also calls.
  AnimationCapture* capture = nullptr;
  std::vector<TouchlessAnimation> touchless;
};

AnimationState& state() {
  static AnimationState s;
  // The static initialiser registers the reset hook once, on first use. The hook empties the state
  // in place, so references to it stay valid.
  static const bool registered = [] {
    os::onEveryProcessReset([] {
      s.blocks.clear();
      s.enabled = true;
      s.capture = nullptr;
      s.touchless.clear();
    });
    return true;
  }();
  (void)registered;
  return s;
}

AnimationValue currentValue(const View& v, const std::string& key) {
  if (key == "position") return v.center();
  if (key == "bounds") return v.bounds();
  if (key == "opacity") return v.alpha();
  if (key == "transform") return v.transform();
  if (key == "backgroundColor") return v.backgroundColor();
  return {};
}

void finish(double delay, double duration, unsigned options, std::function<void(bool)> completion) {
  if (!completion) return;
  // While a capture is current it takes the completion with its timing and nothing is queued. This
  // comes before the repeat check, so a repeating animation's completion is held too.
  if (AnimationCapture* capture = state().capture) {
    capture->hold({duration, delay, std::move(completion)});
    return;
  }
  if (options & AnimationRepeat) return;  // a repeating animation never completes
  os::MainQueue::after(std::max(0.0, delay + duration), [completion = std::move(completion)] { completion(true); });
}

void run(double duration, double delay, unsigned options, const std::function<void()>& animations,
         std::function<void(bool)> completion) {
  auto& s = state();
  // Kept in a local so that the pop below matches the push even if the changes switch animations
  // on or off. A call with zero duration pushes nothing, so inside another animation its changes
  // are recorded with the outer block's timing.
  bool animated = s.enabled && duration > 0;
  if (animated)
    s.blocks.push_back({duration, delay, (options & AnimationAllowUserInteraction) != 0, {}});
  if (animations) animations();
  if (animated) s.blocks.pop_back();
  finish(delay, animated ? duration : 0, options, std::move(completion));
}

}  // namespace

// Must run before the property is written, because the start value is read from the live view. The
// capture is told first, so it also remembers views changed outside any animation block.
void View::willChangeAnimatable(const char* key) {
  auto& s = state();
  if (s.capture) s.capture->remember(*this);
  if (s.blocks.empty()) return;
  Block& block = s.blocks.back();
  // Only the first change in a block counts: opacity going 1, 0.5, 0 leaves one animation that
  // starts from 1.
  if (!block.recorded.insert({this, key}).second) return;
  auto anim = BasicAnimation::make(key);
  anim->duration = block.duration;
  anim->beginOffset = block.delay;
  anim->fromValue = currentValue(*this, key);
  layer_->addAnimation(anim, key);
  if (!block.allowsInteraction) s.touchless.push_back({handle_, anim, key});
}

// Prunes stale records of all views while looking for this one. Only the view itself is matched,
// not its ancestors.
bool isAnimatingWithoutInteraction(const View& view) {
  auto& list = state().touchless;
  bool found = false;
  // Records whose view or animation has gone, or whose animation has left its layer, are done.
  list.erase(std::remove_if(list.begin(), list.end(),
                            [&](const TouchlessAnimation& t) {
                              auto handle = t.view.lock();
                              auto anim = t.animation.lock();
                              if (!handle || !*handle || !anim ||
                                  (*handle)->layer().animationForKey(t.key) != anim)
                                return true;
                              if (*handle == &view) found = true;
                              return false;
                            }),
             list.end());
  return found;
}

namespace {
struct IgnoredTouches {
  int holds = 0;
};
}  // namespace

std::shared_ptr<void> ignoreInteractionEvents() {
  OS_ASSERT_MAIN_THREAD();
  // The hold keeps the count it raised: one dropped after a process reset leaves the new one be.
  auto ignored = os::Singleton<IgnoredTouches>::shared();
  ++ignored->holds;
  // The pointer is null, so the handle tests false even while it holds. The deleter still runs
  // when the last copy goes, and that lowers the count.
  return std::shared_ptr<void>(nullptr, [ignored](void*) { --ignored->holds; });
}

bool isIgnoringInteractionEvents() {
  return os::Singleton<IgnoredTouches>::exists() && os::Singleton<IgnoredTouches>::get().holds > 0;
}

void View::animate(double duration, std::function<void()> animations, std::function<void(bool)> completion) {
  run(duration, 0, AnimationNone, animations, std::move(completion));
}

void View::animate(double duration, double delay, unsigned options, std::function<void()> animations,
                   std::function<void(bool)> completion) {
  run(duration, delay, options, animations, std::move(completion));
}

// Damping and velocity are ignored; the timing is that of a plain animation.
void View::animateWithSpring(double duration, double delay, double, double, unsigned options,
                             std::function<void()> animations, std::function<void(bool)> completion) {
  run(duration, delay, options, animations, std::move(completion));
}

void View::transition(View& view, double duration, unsigned options, std::function<void()> animations,
                      std::function<void(bool)> completion) {
  if (state().enabled && duration > 0) {
    auto t = std::make_shared<TransitionAnimation>();
    t->duration = duration;
    // Cross dissolve is 5 << 20, bits 20 and 22, and flip from left is bit 20 alone. A bare
    // non-zero test would take a flip for a fade, so the whole pattern is compared. Anything else
    // becomes a flip.
    t->type = (options & AnimationTransitionCrossDissolve) == AnimationTransitionCrossDissolve ? "fade" : "flip";
    view.layer().addAnimation(t, "transition");
  }
  run(duration, 0, options, animations, std::move(completion));
}

// Both steps are needed: willChangeAnimatable looks only at the block stack, and nested animate
// calls look only at the enabled flag. Both are restored afterwards, so a setAnimationsEnabled
// call made inside does not last.
void View::performWithoutAnimation(const std::function<void()>& changes) {
  auto& s = state();
  bool was = s.enabled;
  s.enabled = false;
  auto blocks = std::move(s.blocks);
  s.blocks.clear();
  changes();
  s.blocks = std::move(blocks);
  s.enabled = was;
}

void View::setAnimationsEnabled(bool enabled) { state().enabled = enabled; }
bool View::areAnimationsEnabled() { return state().enabled; }
bool View::inAnimationBlock() { return !state().blocks.empty(); }

// ---- AnimationCapture ----

AnimationCapture::AnimationCapture() {
  // Only one capture is current at a time. The earlier one stops recording but keeps its saved
  // values and held completions, and does not become current again.
  if (state().capture) state().capture->close();
  state().capture = this;
}

AnimationCapture::~AnimationCapture() { close(); }

AnimationCapture* AnimationCapture::current() { return state().capture; }

void AnimationCapture::close() {
  if (!open_) return;
  open_ = false;
  // After a process reset a newer capture may be current while this one still counts as open, so
  // only its own registration is cleared.
  if (state().capture == this) state().capture = nullptr;
}

// Saves all five properties at a view's first change, whichever one is changing; later calls for
// the same view keep those first values.
void AnimationCapture::remember(View& view) {
  for (const auto& s : saved_)
    if (s.handle == view.handle()) return;
  saved_.push_back({view.handle(), view.bounds(), view.center(), view.transform(), view.alpha(), view.backgroundColor()});
}

void AnimationCapture::revert() {
  // Closing first keeps the setters below from adding to saved_ while it is being walked. Held
  // completions are left for takeHeld().
  close();
  for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
    View* v = *it->handle;
    if (!v) continue;
    View::performWithoutAnimation([&] {
      v->setTransform(it->transform);
      v->setBounds(it->bounds);
      v->setCenter(it->position);
      v->setAlpha(it->alpha);
      v->setBackgroundColor(it->background);
    });
  }
  saved_.clear();
}

std::vector<AnimationCapture::Held> AnimationCapture::takeHeld() {
  auto out = std::move(held_);
  held_.clear();
  return out;
}

// Completions held with delay 0.1 and duration 0.3, and with delay 0 and duration 0.35, give 0.4.
// With nothing held, or after takeHeld(), the answer is 0.
double AnimationCapture::longestDuration() const {
  double longest = 0;
  for (const auto& h : held_) longest = std::max(longest, h.delay + h.duration);
  return longest;
}

}  // namespace ui
