#pragma once
// A column chart of one series: green gradient columns with round tops over the dashed grid, a
// caption under every column and the value above it; the highest column (each, when several are
// equal) turns gold with a callout and a ring marker. The scale follows the data, at least 100.
// Built with its captions; drawn once when given its values. Values and captions pair by
// position. Main thread only.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/Layer.h"
#include "platform/ui/View.h"
#include "workbench/report_forms/PLPointCircularView.h"

class PLPinkLineView : public ui::View {
 public:
  PLPinkLineView(const ui::Rect& frame, std::vector<std::string> captions);

  const std::vector<std::string>& contentsXArrary() const { return contentsXArrary_; }
  // Replaces every caption label.
  void setContentsXArrary(std::vector<std::string> captions);
  const std::vector<float>& contentsYArrary() const { return contentsYArrary_; }
  // Stores the values and draws them.
  void setContentsYArrary(std::vector<float> values);

  double lineHeightMax = 100;
  double lineWidth = 14;
  double lineSpacing = 74;
  double animationDuration = 1;
  ui::Color normalStartColor;
  ui::Color normalEndColor;
  ui::Color maxStartColor;
  ui::Color maxEndColor;
  std::optional<std::string> yPointType;

  // The marker of the (last) highest column drawn; null before.
  PLPointCircularView* circluPoint() const { return circluPoint_.get(); }
  // The columns drawn, in value order.
  const std::vector<std::shared_ptr<ui::GradientLayer>>& columns() const { return columns_; }

  ui::BezierPath getTextMaskPath(const ui::View& label) const;
  ui::BezierPath getTextMaskPath(const ui::Layer& label) const;
  // Takes away every text and gradient layer (columns included) and the marker.
  void layerItemsRemove();
  // Draws the layer's stroke from 0 to 1 over the duration. Nothing in the chart calls it.
  void animaitonWithLayer(ui::Layer& layer, double duration);

 private:
  void resetXItemsSubText();
  void viewItemsAddSubPinBarView();

  double createdHeight_;
  std::vector<std::string> contentsXArrary_;
  std::vector<float> contentsYArrary_;
  std::vector<std::shared_ptr<ui::GradientLayer>> columns_;
  std::shared_ptr<PLPointCircularView> circluPoint_;
};
