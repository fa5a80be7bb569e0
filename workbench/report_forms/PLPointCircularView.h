#pragma once
// The ring marker of a chart's highest value: a white (alpha 0.8) disc with a 1.5-wide ring and a
// 6 x 6 dot in the middle, both in the tint (#FFBE46 at creation). Main thread only.
#include <memory>

#include "platform/ui/Layer.h"
#include "platform/ui/View.h"

class PLPointCircularView : public ui::View {
 public:
  explicit PLPointCircularView(const ui::Rect& frame = ui::Rect());

  ui::Color tinColor() const { return tinColor_; }
  // Recolours the ring and the dot.
  void setTinColor(ui::Color color);
  ui::Layer& circularLayer() const { return *circularLayer_; }

 private:
  ui::Color tinColor_;
  std::shared_ptr<ui::Layer> circularLayer_;
};
