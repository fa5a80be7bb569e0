#pragma once
// The data report of the administrator home: projects under re-management and under the two- and
// five-year warranties in three equal columns, with an area chooser (tag 101) whose name the
// manager home fills and a more button (tag 102). From the interface file of its name; taps on the
// chooser and the button go to the delegate with their tag. Main thread only.
#include <functional>
#include <memory>

#include "platform/ui/Button.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableViewCell.h"
#include "workbench/home/PLHomeDataReportModel.h"

class PLHomdeDataReportDelegate {
 public:
  virtual ~PLHomdeDataReportDelegate() = default;
  // Optional: an unset slot is skipped.
  std::function<void(long tag)> homeDataReportViewClickWithTag;
};

class PLHomeDataReportCell : public ui::TableViewCell {
 public:
  static constexpr const char* kNibName = "PLHomeDataReportCell";
  static constexpr long kAreaTag = 101;
  static constexpr long kMoreTag = 102;

  PLHomeDataReportCell();
  ~PLHomeDataReportCell() override;
  void awakeFromNib() override;

  void setDelegate(std::weak_ptr<PLHomdeDataReportDelegate> delegate) {
    delegate_ = std::move(delegate);
  }
  ui::Label& projectValueLb() const { return *projectValueLb_; }
  ui::Label& twoValueLb() const { return *twoValueLb_; }
  ui::Label& fiveValueLb() const { return *fiveValueLb_; }
  ui::View& areaView() const { return *areaView_; }
  ui::Label& cityNameLab() const { return *cityNameLab_; }
  ui::Button& moreButton() const { return *moreButton_; }
  ui::View& shadowView() const { return *shadowView_; }
  ui::LayoutConstraint& leftLineLeading() const { return *leftLineLeading_; }
  ui::LayoutConstraint& rightLineTrailing() const { return *rightLineTrailing_; }
  ui::LayoutConstraint& areaLabelLeading() const { return *areaLabelLeading_; }
  ui::LayoutConstraint& twoYearLabelLeading() const { return *twoYearLabelLeading_; }
  ui::LayoutConstraint& fiveYearLabelLeading() const { return *fiveYearLabelLeading_; }

  const std::shared_ptr<PLHomeDataReportModel>& dataReportModel() const { return dataReportModel_; }
  // nullptr changes nothing.
  void setDataReportModel(std::shared_ptr<PLHomeDataReportModel> model);

  // The area chooser or the more button was tapped.
  void viewTapEvent(const ui::View& tapped);
  void chechDataReportMoreInformation(const ui::Control& sender);

 private:
  void report(long tag);

  std::weak_ptr<PLHomdeDataReportDelegate> delegate_;
  std::shared_ptr<ui::View> shadowView_;
  std::shared_ptr<ui::Label> projectValueLb_;
  std::shared_ptr<ui::Label> twoValueLb_;
  std::shared_ptr<ui::Label> fiveValueLb_;
  std::shared_ptr<ui::View> areaView_;
  std::shared_ptr<ui::Label> cityNameLab_;
  std::shared_ptr<ui::Button> moreButton_;
  ui::ConstraintPtr leftLineLeading_;
  ui::ConstraintPtr rightLineTrailing_;
  ui::ConstraintPtr areaLabelLeading_;
  ui::ConstraintPtr twoYearLabelLeading_;
  ui::ConstraintPtr fiveYearLabelLeading_;
  std::shared_ptr<PLHomeDataReportModel> dataReportModel_;
};

// A report figure as the cards show it: the number's text, "" when it is missing.
std::string PLHomeReportFigureText(const std::optional<double>& figure);
