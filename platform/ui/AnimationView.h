#pragma once
// A vector-animation view: plays an animation described by a JSON file (width "w", height "h",
// frame rate "fr", in and out frames "ip" and "op", name "nm"; the shapes are not drawn). It has a
// content mode, looping, a speed, play and stop, and answers whether it is playing. A looping
// animation plays until stopped; one that does not loop stops by itself after its duration divided
// by its speed, on the clock (virtual in tests). A view whose file is missing or malformed has no
// animation: play does nothing. Main thread only.
#include <memory>
#include <string>

#include "platform/ui/View.h"

namespace ui {

class AnimationView : public View {
 public:
  AnimationView();
  // Loads the animation of the JSON file at `path`.
  explicit AnimationView(const std::string& path);
  // The application resource of that name; the name includes its extension (".json").
  static std::shared_ptr<AnimationView> named(const std::string& resourceName);

  bool hasAnimation() const { return loaded_; }
  const std::string& animationName() const { return name_; }
  // Seconds from the in frame to the out frame at speed 1.
  double animationDuration() const { return duration_; }

  bool loopAnimation() const { return loop_; }
  void setLoopAnimation(bool loop) { loop_ = loop; }
  double animationSpeed() const { return speed_; }
  void setAnimationSpeed(double speed) { speed_ = speed; }

  void play();
  void stop();
  bool isAnimationPlaying() const { return playing_; }

  // The animation's own size ("w" x "h").
  Size intrinsicContentSize() const override;

 private:
  bool loaded_ = false;
  std::string name_;
  Size size_{kNoIntrinsicMetric, kNoIntrinsicMetric};
  double duration_ = 0;
  bool loop_ = false;
  double speed_ = 1;
  bool playing_ = false;
  unsigned playCount_ = 0;  // tells a finished play from a later one
};

using AnimationViewPtr = std::shared_ptr<AnimationView>;

}  // namespace ui
