/*
 * Reads and changes single parts of a view's geometry, and puts a horizontal two-colour gradient
 * with rounded ends behind a view's content. The frame setters share one helper that reads the
 * frame, alters it and sets it back, while the centre setters go through the view's center. A
 * gradient layer gets its size once, when it is made, so fitGradientLayers has to be called after
 * the view changes size.
 */
#include "foundation/media/PLView.h"

#include "platform/os/MainQueue.h"
#include "platform/ui/Layer.h"

namespace PLView {

namespace {
template <typename Change>
void changeFrame(ui::View& view, Change change) {
  // Checked here once for all setters that go through this helper.
  OS_ASSERT_MAIN_THREAD();
  ui::Rect frame = view.frame();
  change(frame);
  // The whole frame is set in one call, so parts the change did not touch keep their values: setX
  // keeps the size, and setWidth keeps the origin and moves the right edge.
  view.setFrame(frame);
}
}  // namespace

double x(const ui::View& view) {
  return view.frame().origin.x;
}
void setX(ui::View& view, double value) {
  changeFrame(view, [&](ui::Rect& f) { f.origin.x = value; });
}
double y(const ui::View& view) {
  return view.frame().origin.y;
}
void setY(ui::View& view, double value) {
  changeFrame(view, [&](ui::Rect& f) { f.origin.y = value; });
}
double width(const ui::View& view) {
  return view.frame().size.width;
}
void setWidth(ui::View& view, double value) {
  changeFrame(view, [&](ui::Rect& f) { f.size.width = value; });
}
double height(const ui::View& view) {
  return view.frame().size.height;
}
void setHeight(ui::View& view, double value) {
  changeFrame(view, [&](ui::Rect& f) { f.size.height = value; });
}
double centerX(const ui::View& view) {
  return view.center().x;
}
void setCenterX(ui::View& view, double value) {
  view.setCenter({value, view.center().y});
}
double centerY(const ui::View& view) {
  return view.center().y;
}
void setCenterY(ui::View& view, double value) {
  view.setCenter({view.center().x, value});
}
ui::Size size(const ui::View& view) {
  return view.frame().size;
}
void setSize(ui::View& view, ui::Size value) {
  changeFrame(view, [&](ui::Rect& f) { f.size = value; });
}
ui::Point origin(const ui::View& view) {
  return view.frame().origin;
}
void setOrigin(ui::View& view, ui::Point value) {
  changeFrame(view, [&](ui::Rect& f) { f.origin = value; });
}
double height_Y(const ui::View& view) {
  // The bottom edge in the superview's coordinates: y 20 and height 50 give 70.
  return view.frame().origin.y + view.frame().size.height;
}
void setHeight_Y(ui::View&, double) {}
double width_X(const ui::View& view) {
  return view.frame().origin.x + view.frame().size.width;
}
void setWidth_X(ui::View&, double) {}

std::shared_ptr<ui::GradientLayer> makeGradientLayer(const ui::View& view, ui::Color start,
                                                     ui::Color end) {
  OS_ASSERT_MAIN_THREAD();
  auto layer = ui::GradientLayer::make();
  layer->colors = {start, end};
  layer->locations = {0, 1};
  // From the left edge to the right one in unit coordinates, so the direction does not depend on
  // the size.
  layer->startPoint = {0, 0};
  layer->endPoint = {1, 0};
  const ui::Size s = view.frame().size;
  layer->setFrame(ui::Rect({0, 0}, s));
  // Half the height makes the short ends semicircles: a height of 44 gives a radius of 22.
  layer->setCornerRadius(s.height / 2);
  return layer;
}

void createChangeColorWithStartColor(ui::View& view, ui::Color start, ui::Color end) {
  OS_ASSERT_MAIN_THREAD();
  // Index 0 puts the gradient beneath the sublayers already there, so it does not cover them.
  view.layer().insertSublayer(makeGradientLayer(view, start, end), 0);
}

void fitGradientLayers(ui::View& view) {
  OS_ASSERT_MAIN_THREAD();
  const ui::Size s = view.bounds().size;
  for (const auto& sub : view.layer().sublayers()) {
    // Only direct sublayers are looked at, and any gradient layer among them is resized, whoever
    // added it.
    if (!dynamic_cast<ui::GradientLayer*>(sub.get())) continue;
    sub->setFrame(ui::Rect({0, 0}, s));
    // The radius follows the new height, or the ends would no longer be round.
    sub->setCornerRadius(s.height / 2);
  }
}

}  // namespace PLView
