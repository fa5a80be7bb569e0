#pragma once
// The bar the keyboard-avoidance manager puts over the keyboard: previous and next on the left
// (each enabled while there is an input to move to), the focused input's placeholder in the
// middle, done (完成) on the right. The bar only lays itself out; the manager fills it and acts on
// its buttons; it asks the manager to look at the inputs again before each touch, so that the
// arrows stand as the screen is then. Main thread only.
#include <functional>
#include <memory>
#include <string>

#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/View.h"

namespace ui {

class KeyboardToolbar final : public View {
 public:
  static constexpr double kHeight = 44;

  KeyboardToolbar();

  Button& previousButton() const { return *previous_; }
  Button& nextButton() const { return *next_; }
  Button& doneButton() const { return *done_; }
  Label& titleLabel() const { return *title_; }

  void layoutSubviews() override;
  View* hitTest(Point p, const Event* event = nullptr) override;
  // Runs as a touch looks for its view in the bar.
  void setBeforeTouch(std::function<void()> f) { beforeTouch_ = std::move(f); }

 private:
  std::function<void()> beforeTouch_;
  std::shared_ptr<Button> previous_;
  std::shared_ptr<Button> next_;
  std::shared_ptr<Button> done_;
  std::shared_ptr<Label> title_;
};

}  // namespace ui
