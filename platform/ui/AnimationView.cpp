/*
 * Reads an animation's timing and size once, in the constructor, and from then on only models
 * whether it is playing. play schedules its own end on the main queue, and playCount_ ties that
 * end to the run that asked for it.
 */
#include "platform/ui/AnimationView.h"

#include "platform/os/Bundle.h"
#include "platform/os/FileSystem.h"
#include "platform/os/MainQueue.h"
#include "platform/os/Value.h"

namespace ui {

AnimationView::AnimationView() = default;

AnimationView::AnimationView(const std::string& path) {
  auto text = os::fs::readFile(path);
  if (!text) return;
  auto json = os::parseJSON(*text);
  if (!json || !json->is_object()) return;
  const double rate = os::doubleValue(os::member(*json, "fr"));
  const double frames =
      os::doubleValue(os::member(*json, "op")) - os::doubleValue(os::member(*json, "ip"));
  const double width = os::doubleValue(os::member(*json, "w"));
  const double height = os::doubleValue(os::member(*json, "h"));
  // Members are set only past this check, so a rejected file leaves every default.
  if (rate <= 0 || frames <= 0 || width <= 0 || height <= 0) return;
  loaded_ = true;
  duration_ = frames / rate;
  size_ = {width, height};
  name_ = os::stringValue(os::member(*json, "nm")).value_or("");
}

std::shared_ptr<AnimationView> AnimationView::named(const std::string& resourceName) {
  auto path = os::Bundle::main().pathForResource(resourceName, "");
  return path ? std::make_shared<AnimationView>(*path) : std::make_shared<AnimationView>();
}

void AnimationView::play() {
  if (!loaded_) return;
  playing_ = true;
  const unsigned play = ++playCount_;
  if (loop_ || speed_ <= 0) return;
  std::weak_ptr<os::Object> weak = weak_from_this();
  // At speed 2 a 3-second animation ends after 1.5 seconds. The weak pointer lets the view go
  // before then.
  os::MainQueue::after(duration_ / speed_, [weak, play] {
    auto self = std::static_pointer_cast<AnimationView>(weak.lock());
    if (self && self->playCount_ == play) self->playing_ = false;
  });
}

void AnimationView::stop() {
  playing_ = false;
  // Outdates any pending end, so it cannot cut short a later play.
  ++playCount_;
}

Size AnimationView::intrinsicContentSize() const {
  return size_;
}

}  // namespace ui
