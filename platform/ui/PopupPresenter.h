#pragma once
// Shows a content view over a dimmed mask, centred or at the bottom (or top), sliding or fading
// in over a duration, with or without a spring. A tap on the mask dismisses it when allowed; a
// dismissal can leave in the opposite direction. The presenter keeps itself alive while shown
// (until the process resets).
// Main thread only.
#include <functional>
#include <memory>

#include "platform/os/Object.h"
#include "platform/ui/View.h"

namespace ui {

enum class PopupLayout { Center, Bottom, Top };
// Shrink: grows from a tenth of its size about its centre, and shrinks back when dismissed.
enum class PopupSlideStyle { Fade, FromBottom, FromTop, FromLeft, FromRight, Shrink };

class PopupPresenter : public os::Object {
 public:
  explicit PopupPresenter(std::shared_ptr<View> content);
  static std::shared_ptr<PopupPresenter> make(std::shared_ptr<View> content) {
    return std::make_shared<PopupPresenter>(std::move(content));
  }

  PopupLayout layout = PopupLayout::Center;
  PopupSlideStyle slideStyle = PopupSlideStyle::Fade;
  bool dismissOnMaskTouched = true;
  bool dismissOppositeDirection = false;
  Color maskColor = Color(0, 0, 0, 0.5);
  double offsetSpacing = 0;  // moves the content from its place (down for centre and top, up for bottom)

  std::function<void()> willPresent;
  std::function<void()> didPresent;
  std::function<void()> willDismiss;
  std::function<void()> didDismiss;
  std::function<void()> maskTouched;

  // Shows over `in` (the key window when null); `duration` 0 shows at once.
  void show(View* in = nullptr, double duration = 0.25, bool spring = false);
  void dismiss(double duration = 0.25);
  bool isPresenting() const { return presenting_; }
  View& maskView() const { return *mask_; }
  View& contentView() const { return *content_; }
  // The view holding mask and content while shown.
  View& container() const { return *container_; }

 private:
  Rect finalFrame() const;
  Rect offscreenFrame(bool leaving) const;
  std::shared_ptr<View> content_;
  std::shared_ptr<View> mask_;
  std::shared_ptr<View> container_;
  std::shared_ptr<PopupPresenter> keepAlive_;
  bool presenting_ = false;
};

}  // namespace ui
