#pragma once
// Layer animations as records. Nothing moves on screen: a layer keeps its model values, the
// animation sits under its key until its active duration has passed on the clock (virtual in
// tests), then it is removed (unless told to stay) and its stop callback runs with finished =
// true; removing it earlier reports finished = false. Infinite repeats never stop by themselves.
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/ui/BezierPath.h"
#include "platform/ui/Color.h"
#include "platform/ui/Geometry.h"

namespace ui {

using AnimationValue =
    std::variant<std::monostate, double, Point, Size, Rect, Color, AffineTransform, BezierPath,
                 std::vector<Color>, std::vector<double>>;

inline constexpr double kRepeatForever = std::numeric_limits<double>::infinity();

class Animation {
 public:
  virtual ~Animation() = default;
  std::string keyPath;
  double duration = 0.25;
  double beginOffset = 0;  // seconds after it is added
  double repeatCount = 0;  // 0 and 1 both run once; kRepeatForever never ends
  bool autoreverses = false;
  bool removedOnCompletion = true;
  std::string fillMode = "removed";  // "removed", "forwards", "backwards", "both"
  std::string timingFunction =
      "default";  // "linear", "easeIn", "easeOut", "easeInEaseOut", "default"
  double speed = 1;
  std::function<void()> didStart;
  std::function<void(bool finished)> didStop;
  // Seconds from start to end; infinity for endless repeats.
  double activeDuration() const;
};

class BasicAnimation : public Animation {
 public:
  static std::shared_ptr<BasicAnimation> make(std::string keyPath) {
    auto a = std::make_shared<BasicAnimation>();
    a->keyPath = std::move(keyPath);
    return a;
  }
  AnimationValue fromValue;
  AnimationValue toValue;
  AnimationValue byValue;
};

class SpringAnimation : public BasicAnimation {
 public:
  static std::shared_ptr<SpringAnimation> make(std::string keyPath) {
    auto a = std::make_shared<SpringAnimation>();
    a->keyPath = std::move(keyPath);
    return a;
  }
  double mass = 1;
  double stiffness = 100;
  double damping = 10;
  double initialVelocity = 0;  // in distances per second, towards the target when positive
  // Seconds until the spring, released at the from-value with the initial velocity, stays within
  // a thousandth of the distance from its target; infinity without damping.
  double settlingDuration() const;
};

class KeyframeAnimation : public Animation {
 public:
  static std::shared_ptr<KeyframeAnimation> make(std::string keyPath) {
    auto a = std::make_shared<KeyframeAnimation>();
    a->keyPath = std::move(keyPath);
    return a;
  }
  std::vector<AnimationValue> values;
  std::vector<double> keyTimes;
  std::optional<BezierPath> path;
  std::string calculationMode = "linear";
};

class AnimationGroup : public Animation {
 public:
  std::vector<std::shared_ptr<Animation>> animations;
};

class TransitionAnimation : public Animation {
 public:
  std::string type = "fade";  // "fade", "moveIn", "push", "reveal"
  std::string subtype;        // "fromLeft", "fromRight", "fromTop", "fromBottom"
};

}  // namespace ui
