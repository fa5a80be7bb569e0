#pragma once
// One bar of the dashboards' bar charts: the slice's name under a bar whose height is its share
// of the axis top (200 points at the top), a ring marker on the bar's top and a value bubble
// above it ("35.2%(12人)"). The cell never shows or hides the marker and the bubble itself: the
// chart does, for every cell it hands out. Main thread only.
#include <memory>
#include <string>

#include "analytics/PLHomeCirclePieModel.h"
#include "analytics/PLHomePocketChartLineView.h"
#include "analytics/PLPocketZChartTipView.h"
#include "platform/ui/CollectionView.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/Label.h"
#include "workbench/report_forms/PLPointCircularView.h"

class PLHomePocketZChartCollectionViewCell : public ui::CollectionViewCell {
 public:
  PLHomePocketZChartCollectionViewCell() : PLHomePocketZChartCollectionViewCell(ui::Rect()) {}
  explicit PLHomePocketZChartCollectionViewCell(const ui::Rect& frame);

  ui::Label& botomContentLab() const { return *botomContentLab_; }
  PLPointCircularView& pointView() const { return *pointView_; }
  PLPocketZChartTipView& itemPointView() const { return *itemPointView_; }
  PLHomePocketChartLineView& cellChartView() const { return *cellChartView_; }

  const std::shared_ptr<PLHomeCirclePieModel>& cellModel() const { return cellModel_; }
  // Stores the slice and shows it.
  void setCellModel(std::shared_ptr<PLHomeCirclePieModel> model);
  // Name, bubble text and bar height of the slice.
  void configure(const PLHomeCirclePieModel& model);
  // What a chart hands out for its bar: the slice, with marker and bubble only on the marked bar
  // and only while the slice has owners.
  void showSlice(std::shared_ptr<PLHomeCirclePieModel> slice, bool marked);

 private:
  std::shared_ptr<ui::Label> botomContentLab_;
  std::shared_ptr<PLPointCircularView> pointView_;
  std::shared_ptr<PLPocketZChartTipView> itemPointView_;
  std::shared_ptr<PLHomePocketChartLineView> cellChartView_;
  std::shared_ptr<PLHomeCirclePieModel> cellModel_;
  ui::ConstraintPtr barHeight_;
};

// The caption under a bar chart, `gap` below `above`, centred in `chart`, with the flag at its
// left.
void PLPocketZAddBarChartCaption(ui::View& chart, ui::View& above, const std::string& text,
                                 double gap);
