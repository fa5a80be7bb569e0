#pragma once
// The data-report card of the engineer home: three large figures (projects under re-management,
// under the two-year and under the five-year warranty) on a card with a soft shadow, and a more
// button that leads on to the report forms. From the interface file of its name (first object);
// the home page reuses it under "engineerCell". Main thread only.
#include <functional>
#include <memory>

#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableViewCell.h"
#include "workbench/home/PLHomeDataReportModel.h"

class PLEngineerFormReportTableViewCell : public ui::TableViewCell {
 public:
  static constexpr const char* kNibName = "PLEngineerFormReportTableViewCell";
  static constexpr const char* kReuseIdentifier = "engineerCell";

  PLEngineerFormReportTableViewCell();
  ~PLEngineerFormReportTableViewCell() override;
  void awakeFromNib() override;
  void layoutSubviews() override;

  ui::Label& cellTitleName() const { return *cellTitleName_; }
  ui::Label& cellLeftName() const { return *cellLeftName_; }
  ui::Label& cellCenterName() const { return *cellCenterName_; }
  ui::Label& cellRightName() const { return *cellRightName_; }
  ui::Label& projectValueLab() const { return *projectValueLab_; }
  ui::Label& towYearLab() const { return *towYearLab_; }
  ui::Label& fiveYearLab() const { return *fiveYearLab_; }
  ui::View& bgView() const { return *bgView_; }
  ui::Button& moreButton() const { return *moreButton_; }

  const std::shared_ptr<PLHomeDataReportModel>& reportModel() const { return reportModel_; }
  // Stores the record and shows its figures; a missing figure shows an empty label.
  void setReportModel(std::shared_ptr<PLHomeDataReportModel> model);
  void setDidSelectMoreInformation(std::function<void()> block) {
    didSelectMoreInformation_ = std::move(block);
  }

  // The more button's action: runs the block when one is set.
  void getMoreInformation(const ui::Control& sender);

 private:
  std::shared_ptr<ui::View> bgView_;
  std::shared_ptr<ui::Label> cellTitleName_;
  std::shared_ptr<ui::Label> cellLeftName_;
  std::shared_ptr<ui::Label> cellCenterName_;
  std::shared_ptr<ui::Label> cellRightName_;
  std::shared_ptr<ui::Label> projectValueLab_;
  std::shared_ptr<ui::Label> towYearLab_;
  std::shared_ptr<ui::Label> fiveYearLab_;
  std::shared_ptr<ui::Button> moreButton_;
  std::shared_ptr<PLHomeDataReportModel> reportModel_;
  std::function<void()> didSelectMoreInformation_;
};
