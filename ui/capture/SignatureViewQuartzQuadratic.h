#pragma once
// The drawing pad of a handwritten signature: one finger draws smoothed strokes (quadratic curves
// through the midpoints of the sampled touch points), a long press anywhere erases. `image` hands
// the signature back cut to its strokes and stretched to a 2 : 1 box. Main thread only.
#include <memory>

#include "platform/ui/BezierPath.h"
#include "platform/ui/GestureRecognizer.h"
#include "platform/ui/Image.h"
#include "platform/ui/View.h"

class SignatureViewQuartzQuadratic : public ui::View {
 public:
  SignatureViewQuartzQuadratic();
  explicit SignatureViewQuartzQuadratic(const ui::Rect& frame);
  ~SignatureViewQuartzQuadratic() override;

  // The signature on a transparent background, one pixel per point; nullptr while the pad is
  // empty. Taking it turns the pad's background clear for good.
  ui::ImagePtr image();
  void erase();

  const ui::BezierPath& path() const { return path_; }
  ui::Point previousPoint() const { return previousPoint_; }

  void draw(ui::GraphicsContext& ctx, const ui::Rect& rect) const override;

 private:
  void setUp();
  void pan(ui::PanGestureRecognizer& recognizer);
  // The box of every point of the path, control points included (the stroke width left out).
  ui::Rect pathPointsBounds() const;

  ui::BezierPath path_;
  ui::Point previousPoint_;
};
