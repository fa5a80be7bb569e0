#pragma once
// A point-line chart of one series: a polyline over a tinted area, dashed grid lines with axis
// captions "0" to "100", a caption under every point, the value above every point, and a gold
// callout with a ring marker on the highest value (on each, when several are equal). Built with
// its captions; drawn once when given its values; never animates by itself. The scale follows
// the data (at least 100) unless `yPointShowType` fixes it at 100. Values and captions pair by
// position; a value without a caption sits at x 0. Main thread only.
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Label.h"
#include "platform/ui/Layer.h"
#include "platform/ui/View.h"
#include "workbench/report_forms/PLPointCircularView.h"

class PLPointLineChartView : public ui::View {
 public:
  PLPointLineChartView(const ui::Rect& frame, std::vector<std::string> captions);

  const std::vector<std::string>& contentsXArrary() const { return contentsXArrary_; }
  // Replaces the caption labels.
  void setContentsXArrary(std::vector<std::string> captions);
  const std::vector<float>& contentsYArrary() const { return contentsYArrary_; }
  // Stores the values and draws them.
  void setContentsYArrary(std::vector<float> values);
  bool yPointShowType() const { return yPointShowType_; }
  // YES shows the axis captions (and fixes the scale at 100 when drawing); NO hides them.
  void setYPointShowType(bool show);
  ui::Color lineColor() const { return lineColor_; }
  // The polyline takes the colour at once; dots and texts drawn later take it too.
  void setLineColor(ui::Color color);
  ui::Color lineBottomBGColor() const { return lineBottomBGColor_; }
  // Only stored: the area keeps the tint it was built with.
  void setLineBottomBGColor(ui::Color color) { lineBottomBGColor_ = color; }
  ui::Color maxHeightColor() const { return maxHeightColor_; }
  void setMaxHeightColor(ui::Color color) { maxHeightColor_ = color; }

  double lineHeightMax = 100;
  double lineCharWidth = 2;
  double lineSpacing = 74;
  double animationDuration = 1;

  const std::vector<std::shared_ptr<ui::ShapeLayer>>& rowLineLayer() const { return rowLineLayer_; }
  ui::Layer& bgLayer() const { return *bgLayer_; }
  ui::ShapeLayer& bgMaskLayer() const { return *bgMaskLayer_; }
  ui::ShapeLayer& lineLayer() const { return *lineLayer_; }
  // The marker of the (last) highest value drawn; null before.
  PLPointCircularView* circluPoint() const { return circluPoint_.get(); }

  // The callout outline for the label's (or layer's) bounds.
  ui::BezierPath getTextMaskPath(const ui::View& label) const;
  ui::BezierPath getTextMaskPath(const ui::Layer& label) const;
  // Takes away every text and gradient layer and the marker, and clears both paths.
  void layerItemsRemove();
  // Grows the area from the first caption's centre to the last one's and draws the layer's
  // stroke from 0 to 1 over the duration. Nothing in the chart calls it.
  void animaitonWithLayer(ui::Layer& layer, double duration);

  // Extends every grid line to the chart's current width.
  void layoutSubviews() override;

 private:
  void resetBottomPointText();
  void viewItemsAddSubPinBarView();
  double pointX(size_t index) const;

  double createdHeight_;
  std::vector<std::string> contentsXArrary_;
  std::vector<float> contentsYArrary_;
  bool yPointShowType_ = false;
  ui::Color lineColor_;
  ui::Color lineBottomBGColor_;
  ui::Color maxHeightColor_;
  std::vector<std::shared_ptr<ui::ShapeLayer>> rowLineLayer_;
  std::vector<std::shared_ptr<ui::Label>> axisCaptions_;
  std::vector<std::shared_ptr<ui::Label>> captions_;
  std::shared_ptr<ui::Layer> bgLayer_;
  std::shared_ptr<ui::ShapeLayer> bgMaskLayer_;
  std::shared_ptr<ui::ShapeLayer> lineLayer_;
  std::shared_ptr<PLPointCircularView> circluPoint_;
};
