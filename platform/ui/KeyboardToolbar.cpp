#include "platform/ui/KeyboardToolbar.h"

#include "platform/ui/BezierPath.h"
#include "platform/ui/GraphicsContext.h"

namespace ui {

namespace {

// A button that draws a chevron pointing up (previous) or down (next), grey while disabled.
class ChevronButton final : public Button {
 public:
  explicit ChevronButton(bool up) : Button(ButtonType::System), up_(up) {}

  void setEnabled(bool enabled) override {
    Button::setEnabled(enabled);
    setNeedsDisplay();
  }

  void draw(GraphicsContext& ctx, const Rect& rect) const override {
    Button::draw(ctx, rect);
    const Rect b = bounds();
    const double half = 7, rise = 4;
    const double cx = b.midX(), cy = b.midY();
    const double tip = up_ ? cy - rise : cy + rise, ends = up_ ? cy + rise : cy - rise;
    BezierPath path;
    path.moveTo({cx - half, ends});
    path.lineTo({cx, tip});
    path.lineTo({cx + half, ends});
    path.lineCapStyle = LineCap::Round;
    path.lineWidth = 2;
    ctx.setStrokeColor(isEnabled() ? tintColor() : Color::white(0.75));
    ctx.strokePathWithOwnStyle(path);
  }

 private:
  bool up_;
};

}  // namespace

KeyboardToolbar::KeyboardToolbar() : View(Rect(0, 0, 375, kHeight)) {
  setBackgroundColor(Color::rgba255(247, 247, 247));
  previous_ = std::make_shared<ChevronButton>(true);
  next_ = std::make_shared<ChevronButton>(false);
  done_ = Button::make(ButtonType::System);
  done_->setTitle("完成");
  done_->titleLabel().setFont(Font::boldSystemFont(17));
  title_ = std::make_shared<Label>();
  title_->setFont(Font::systemFont(13));
  title_->setTextColor(Color::white(0.55));
  title_->setTextAlignment(TextAlignment::Center);
  for (auto& v : {std::static_pointer_cast<View>(previous_), std::static_pointer_cast<View>(next_),
                  std::static_pointer_cast<View>(title_), std::static_pointer_cast<View>(done_)})
    addSubview(v);
}

View* KeyboardToolbar::hitTest(Point p, const Event* event) {
  if (beforeTouch_ && pointInside(p, event)) {
    auto keep = weak_from_this().lock();
    auto f = beforeTouch_;
    f();
  }
  return View::hitTest(p, event);
}

void KeyboardToolbar::layoutSubviews() {
  View::layoutSubviews();
  const Rect b = bounds();
  previous_->setFrame(Rect(0, 0, 44, b.height()));
  next_->setFrame(Rect(44, 0, 44, b.height()));
  const double doneWidth = 64;
  done_->setFrame(Rect(b.width() - doneWidth, 0, doneWidth, b.height()));
  const double left = 88 + 8, right = b.width() - doneWidth - 8;
  title_->setFrame(Rect(left, 0, std::max(0.0, right - left), b.height()));
}

}  // namespace ui
