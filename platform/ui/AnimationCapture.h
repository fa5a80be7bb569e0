#pragma once
// Holds view animations back while an interactive transition is driven by a finger: while a
// capture is open, View::animate still makes its changes at once but remembers each view's old
// geometry, alpha and colour, and keeps the completions instead of scheduling them. The driver
// then either lets them run (finish) or puts the old values back first (cancel). One capture at
// a time; main thread only.
#include <functional>
#include <memory>
#include <vector>

#include "platform/ui/Color.h"
#include "platform/ui/Geometry.h"

namespace ui {

class View;

class AnimationCapture final {
 public:
  struct Held {
    double duration = 0;
    double delay = 0;
    std::function<void(bool)> completion;
  };

  AnimationCapture();  // opens the capture
  ~AnimationCapture();  // closes it if still open
  AnimationCapture(const AnimationCapture&) = delete;
  AnimationCapture& operator=(const AnimationCapture&) = delete;

  static AnimationCapture* current();
  void close();
  // Puts every changed view back to its value from before the capture.
  void revert();
  std::vector<Held> takeHeld();
  double longestDuration() const;

  // Called by views before an animatable property changes.
  void remember(View& view);
  void hold(Held held) { held_.push_back(std::move(held)); }

 private:
  struct Saved {
    std::shared_ptr<View*> handle;
    Rect bounds;
    Point position;
    AffineTransform transform;
    double alpha = 1;
    Color background;
  };
  std::vector<Saved> saved_;
  std::vector<Held> held_;
  bool open_ = true;
};

}  // namespace ui
