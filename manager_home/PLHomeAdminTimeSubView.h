#pragma once
// One page of the manager home's service figures: a title, the period's total with its unit "件"
// and the two share rings below a hairline. The row fills the texts; the tile keeps none of its
// own. Main thread only.
#include <memory>
#include <string>

#include "platform/ui/Label.h"
#include "platform/ui/View.h"
#include "workbench/home/PLHomeProgressInformationView.h"

class PLHomeAdminTimeSubView : public ui::View {
 public:
  explicit PLHomeAdminTimeSubView(const ui::Rect& frame = ui::Rect());
  ~PLHomeAdminTimeSubView() override;

  ui::Label& titleNameLab() const { return *titleNameLab_; }
  ui::Label& countNumbeLab() const { return *countNumbeLab_; }
  ui::Label& unitLab() const { return *unitLab_; }
  // Set when the tile is built; a tile without it shows only its count.
  const std::shared_ptr<PLHomeProgressInformationView>& circleView() const { return circleView_; }
  void setCircleView(std::shared_ptr<PLHomeProgressInformationView> circleView);

  void layoutSubviews() override;

 private:
  std::shared_ptr<ui::Label> titleNameLab_;
  std::shared_ptr<ui::Label> unitLab_;
  std::shared_ptr<ui::Label> countNumbeLab_;
  std::shared_ptr<ui::View> separator_;
  std::shared_ptr<PLHomeProgressInformationView> circleView_;
};

// A rate of the home figures as the ring takes it: the text's number when the whole text is a
// plain decimal (optional sign, digits with an optional fraction, optional exponent), else 0. A
// leading blank, "inf", "nan", hexadecimal or a value too large to hold read as 0 too.
double PLHomeAdminRateValue(const std::string& text);
