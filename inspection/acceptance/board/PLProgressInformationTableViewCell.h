#pragma once
// A two-column figure row: on each side a grey title, a value below it and a 50-point ring, the
// two sides parted by a thin rule down the middle under a thin top rule. The titles read "group
// share" and "close rate" until their owner sets them. Main thread only.
#include <memory>
#include <vector>

#include "platform/ui/Color.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewCell.h"
#include "workbench/ranking/PLHomePieChartView.h"

class PLProgressInformationTableViewCell : public ui::TableViewCell {
 public:
  static constexpr const char* kReuseIdentifier = "PLProgressInformationTableViewCell";

  PLProgressInformationTableViewCell();
  ~PLProgressInformationTableViewCell() override;

  // A reused cell of the table, or a new one without selection style.
  static std::shared_ptr<PLProgressInformationTableViewCell> cellWithTableView(
      ui::TableView& tableView);

  ui::Label& leftTitleNameLab() const { return *leftTitleNameLab_; }
  ui::Label& leftProgressLab() const { return *leftProgressLab_; }
  PLHomePieChartView& leftChartView() const { return *leftChartView_; }
  ui::Label& rightTitleNameLab() const { return *rightTitleNameLab_; }
  ui::Label& rightProgressLab() const { return *rightProgressLab_; }
  PLHomePieChartView& rightChartView() const { return *rightChartView_; }

  // Percentages, handed on to the side's ring.
  double leftProgress() const { return leftProgress_; }
  void setLeftProgress(double percent);
  double rightProgress() const { return rightProgress_; }
  void setRightProgress(double percent);
  // Two or more colours: the first starts the ring's gradient, the last ends it; a shorter list
  // changes nothing.
  const std::vector<ui::Color>& leftProgressColors() const { return leftProgressColors_; }
  void setLeftProgressColors(std::vector<ui::Color> colors);
  const std::vector<ui::Color>& rightProgressColors() const { return rightProgressColors_; }
  void setRightProgressColors(std::vector<ui::Color> colors);
  bool rightHidden() const { return rightHidden_; }
  // Hides (or shows again) the right title, value and ring.
  void setRightHidden(bool hidden);

  void layoutSubviews() override;

 private:
  std::shared_ptr<ui::Label> leftTitleNameLab_;
  std::shared_ptr<ui::Label> leftProgressLab_;
  std::shared_ptr<PLHomePieChartView> leftChartView_;
  std::shared_ptr<ui::Label> rightTitleNameLab_;
  std::shared_ptr<ui::Label> rightProgressLab_;
  std::shared_ptr<PLHomePieChartView> rightChartView_;
  std::shared_ptr<ui::View> topLine_;
  std::shared_ptr<ui::View> middleLine_;
  double leftProgress_ = 0;
  double rightProgress_ = 0;
  std::vector<ui::Color> leftProgressColors_;
  std::vector<ui::Color> rightProgressColors_;
  bool rightHidden_ = false;
};
