#pragma once
// One worker in the rating table: name, phone and company over one line per evaluation
// dimension, its name beside a bar of five whole stars. A changed bar writes the number of stars
// into the worker's rating record of that dimension ("0" to "5") and reports the record. Showing
// the same records again keeps the bars as the user set them. From the interface file of its
// name (reuse identifier: the class name). Main thread only.
#include <functional>
#include <memory>
#include <vector>

#include "missions/process/PLMissionMaintenanceWokersModel.h"
#include "missions/process/PLMissionWorkerLatitudeModel.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableViewCell.h"
#include "ui/widgets/PLCWStarRateView.h"

class PLMissionProcessReportJudgeCell : public ui::TableViewCell, public CWStarRateViewDelegate {
 public:
  using Ratings = std::vector<std::shared_ptr<PLMissionWorkerLatitudeModel>>;
  using RateChanged = std::function<void(const std::shared_ptr<PLMissionWorkerLatitudeModel>&)>;

  static constexpr const char* kIdentifier = "PLMissionProcessReportJudgeCell";
  // The details above the stars, and one line of stars.
  static constexpr double kDetailsHeight = 65;
  static constexpr double kLineHeight = 46;
  static constexpr double kLinesTop = 17;

  PLMissionProcessReportJudgeCell();
  ~PLMissionProcessReportJudgeCell() override;

  const std::shared_ptr<PLMissionMaintenanceWokersModel>& model() const { return model_; }
  // Shows the worker's details and ratings.
  void setModel(std::shared_ptr<PLMissionMaintenanceWokersModel> model);
  const Ratings& evaluateInfos() const { return evaluateInfos_; }
  void setEvaluateInfos(Ratings ratings);
  void setDidChangeStarRate(RateChanged block) { didChangeStarRate_ = std::move(block); }

  ui::Label& engineerName() const { return *engineerName_; }
  ui::Label& phoneLable() const { return *phoneLable_; }
  ui::Label& companyLable() const { return *companyLable_; }
  // The container of the lines; nullptr until there are ratings to show.
  const std::shared_ptr<ui::View>& starsView() const { return starsView_; }

  void starRateViewScorePercentDidChange(PLCWStarRateView& view, double newScorePercent) override;

  void layoutSubviews() override;

 private:
  std::shared_ptr<ui::View> buildStarsView();

  std::shared_ptr<PLMissionMaintenanceWokersModel> model_;
  Ratings evaluateInfos_;
  std::shared_ptr<ui::View> starsView_;
  RateChanged didChangeStarRate_;
  std::shared_ptr<ui::Label> engineerName_;
  std::shared_ptr<ui::Label> phoneLable_;
  std::shared_ptr<ui::Label> companyLable_;
};
