#pragma once
// Frame accessors and a horizontal gradient for views. Setters keep the other components.
// Main thread only.
#include "platform/ui/Color.h"
#include "platform/ui/View.h"

namespace PLView {

double x(const ui::View& view);
void setX(ui::View& view, double x);
double y(const ui::View& view);
void setY(ui::View& view, double y);
double width(const ui::View& view);
void setWidth(ui::View& view, double width);
double height(const ui::View& view);
void setHeight(ui::View& view, double height);
double centerX(const ui::View& view);
void setCenterX(ui::View& view, double centerX);
double centerY(const ui::View& view);
void setCenterY(ui::View& view, double centerY);
ui::Size size(const ui::View& view);
void setSize(ui::View& view, ui::Size size);
ui::Point origin(const ui::View& view);
void setOrigin(ui::View& view, ui::Point origin);
// The bottom and right edges; their setters change nothing.
double height_Y(const ui::View& view);
void setHeight_Y(ui::View& view, double value);
double width_X(const ui::View& view);
void setWidth_X(ui::View& view, double value);

// A gradient layer from `start` (left) to `end` (right), framed to the view as it is now, with
// corners of half its height. Each call adds one more layer, as the lowest sublayer.
std::shared_ptr<ui::GradientLayer> makeGradientLayer(const ui::View& view, ui::Color start,
                                                     ui::Color end);
void createChangeColorWithStartColor(ui::View& view, ui::Color start, ui::Color end);
// Frames every gradient sublayer of the view to its bounds, with corners of half its height: for
// gradients made before the view's frame was laid out, called from the owner's layout.
void fitGradientLayers(ui::View& view);

}  // namespace PLView
