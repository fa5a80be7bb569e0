#pragma once
// Customer satisfaction ("客户满意度"): the signed-in engineer's satisfaction scores against the
// average of the engineer's company, indicator by indicator, as a radar (company in grey, the
// engineer in green over it) and nine rows with both values in whole percent and a mark saying
// whether the engineer is above, level with or below the company. Loaded once when the view loads;
// after a failure a tap on the empty state loads again. Created by class name
// ("PLPersonnalDataTCSSMissionViewController"). Main thread only.
#include <memory>
#include <vector>

#include "platform/ui/Constraint.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "ui/base/PLRootBackViewController.h"
#include "workbench/PLPersonnalDataTCSSRadarChartView.h"
#include "workbench/home/PLHomeSatisfactionModel.h"

class PLPersonnalDataTCSSMissionViewController final : public PLRootBackViewController {
 public:
  using Indexes = std::vector<std::shared_ptr<PLHomeSatisfactionModel>>;
  // One indicator's row: the company's value, the engineer's value and the mark between them.
  struct IndicatorRow {
    std::shared_ptr<ui::Label> company;
    std::shared_ptr<ui::Label> me;
    std::shared_ptr<ui::ImageView> image;
  };
  static constexpr size_t kIndicators = 9;

  PLPersonnalDataTCSSMissionViewController();
  ~PLPersonnalDataTCSSMissionViewController() override;

  const Indexes& companyArrary() const { return companyArrary_; }
  const Indexes& accountArrary() const { return accountArrary_; }
  ui::ScrollView* chartRootView() const { return chartRootView_.get(); }
  PLPersonnalDataTCSSRadarChartView* chartView() const { return chartView_.get(); }
  ui::Label* companyName() const { return companyName_.get(); }
  const ui::ConstraintPtr& chartViewWidth() const { return chartViewWidth_; }
  const ui::ConstraintPtr& completionCleanRight() const { return completionCleanRight_; }
  const ui::ConstraintPtr& planExplainLeft() const { return planExplainLeft_; }
  // In row order: total impression, honesty, value for money, repair as a whole, convenience,
  // quick response, explanation of the repair, protection, cleaning after completion.
  const std::vector<IndicatorRow>& rows() const { return rows_; }

  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;

  void handleData();
  void refreshingDataView();
  void giveLabelsAndImageView();

 private:
  void buildLayout();
  void showEmptyState(bool retry);

  Indexes companyArrary_;
  Indexes accountArrary_;
  std::shared_ptr<ui::ScrollView> chartRootView_;
  std::shared_ptr<PLPersonnalDataTCSSRadarChartView> chartView_;
  std::shared_ptr<ui::Label> companyName_;
  ui::ConstraintPtr chartViewWidth_;
  ui::ConstraintPtr completionCleanRight_;
  ui::ConstraintPtr planExplainLeft_;
  std::vector<IndicatorRow> rows_;
};
