#pragma once
// A share widget of the home period views: two halves side by side, each with a title, a
// percentage and a 50-point ring. The titles read "group share" and "close rate" and the
// percentages "0%" until set. Main thread only.
#include <memory>
#include <vector>

#include "platform/ui/Color.h"
#include "platform/ui/Label.h"
#include "platform/ui/View.h"
#include "workbench/ranking/PLHomePieChartView.h"

class PLHomeProgressInformationView : public ui::View {
 public:
  explicit PLHomeProgressInformationView(const ui::Rect& frame);
  ~PLHomeProgressInformationView() override;
  void layoutSubviews() override;

  ui::Label& leftTitleNameLab() const { return *leftTitleNameLab_; }
  ui::Label& rightTitleNameLab() const { return *rightTitleNameLab_; }
  ui::Label& leftProgressLab() const { return *leftProgressLab_; }
  ui::Label& rightProgressLab() const { return *rightProgressLab_; }
  PLHomePieChartView& leftChart() const { return *leftChart_; }
  PLHomePieChartView& rightChart() const { return *rightChart_; }

  // Percent; passed on to the half's ring.
  double leftProgress() const { return leftProgress_; }
  void setLeftProgress(double percent);
  double rightProgress() const { return rightProgress_; }
  void setRightProgress(double percent);
  // Two or more colours: the first starts the ring's gradient and the last ends it. A shorter
  // list changes nothing.
  const std::vector<ui::Color>& leftProgressColors() const { return leftProgressColors_; }
  void setLeftProgressColors(std::vector<ui::Color> colors);
  const std::vector<ui::Color>& rightProgressColors() const { return rightProgressColors_; }
  void setRightProgressColors(std::vector<ui::Color> colors);
  bool rightHidden() const { return rightHidden_; }
  // Hides (or shows again) the right ring, percentage and title.
  void setRightHidden(bool hidden);

 private:
  std::shared_ptr<ui::Label> leftTitleNameLab_;
  std::shared_ptr<ui::Label> rightTitleNameLab_;
  std::shared_ptr<ui::Label> leftProgressLab_;
  std::shared_ptr<ui::Label> rightProgressLab_;
  std::shared_ptr<PLHomePieChartView> leftChart_;
  std::shared_ptr<PLHomePieChartView> rightChart_;
  std::shared_ptr<ui::View> topLine_;
  std::shared_ptr<ui::View> divider_;
  double leftProgress_ = 0;
  double rightProgress_ = 0;
  std::vector<ui::Color> leftProgressColors_;
  std::vector<ui::Color> rightProgressColors_;
  bool rightHidden_ = false;
};
