#pragma once
// "My data" on the home pages: customers and projects served, average handling time, the
// satisfaction and weekly close rates, and completed / received missions this month and in total,
// on a shadowed card. Filled from the engineer's own figures or from the chosen city's. From the
// interface file of its name; its figure buttons carry the tags 11, 12, 14, 15, 16 and 17 and
// report taps to the delegate. Main thread only.
#include <functional>
#include <memory>

#include "platform/ui/Button.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableViewCell.h"
#include "workbench/home/PLHomeOrderInfomationModel.h"
#include "workbench/home/PLHomeResultCityModel.h"

class myDataCellDelegate {
 public:
  virtual ~myDataCellDelegate() = default;
  // Optional: an unset slot is skipped.
  std::function<void(long tag)> dealClickEventWithTag;
};

class PLHomeMyDataCell : public ui::TableViewCell {
 public:
  static constexpr const char* kNibName = "PLHomeMyDataCell";

  PLHomeMyDataCell();
  ~PLHomeMyDataCell() override;
  void awakeFromNib() override;

  void setDelegate(std::weak_ptr<myDataCellDelegate> delegate) { delegate_ = std::move(delegate); }
  ui::Label& dataTitleLab() const { return *dataTitleLab_; }
  ui::Label& serviceCustomerLabel() const { return *serviceCustomerLabel_; }
  ui::Label& serviceProjectLabel() const { return *serviceProjectLabel_; }
  ui::Label& averageTimeLabel() const { return *averageTimeLabel_; }
  ui::Label& satisfiedRateLabel() const { return *satisfiedRateLabel_; }
  ui::Label& weekCloseLabel() const { return *weekCloseLabel_; }
  ui::Label& monthCompleteLabel() const { return *monthCompleteLabel_; }
  ui::Label& totalCompleteLabel() const { return *totalCompleteLabel_; }
  ui::LayoutConstraint& satisfiedLeading() const { return *satisfiedLeading_; }
  ui::LayoutConstraint& closeRateLeading() const { return *closeRateLeading_; }
  ui::View& shadowView() const { return *shadowView_; }

  const std::shared_ptr<PLHomeOrderInfomationModel>& informationModel() const {
    return informationModel_;
  }
  // nullptr changes nothing.
  void setInformationModel(std::shared_ptr<PLHomeOrderInfomationModel> model);
  const std::shared_ptr<PLHomeResultCityModel>& cityModel() const { return cityModel_; }
  // nullptr changes nothing.
  void setCityModel(std::shared_ptr<PLHomeResultCityModel> model);

  void buttonClick(const ui::Control& sender);

 private:
  std::weak_ptr<myDataCellDelegate> delegate_;
  std::shared_ptr<ui::View> shadowView_;
  std::shared_ptr<ui::Label> dataTitleLab_;
  std::shared_ptr<ui::Label> serviceCustomerLabel_;
  std::shared_ptr<ui::Label> serviceProjectLabel_;
  std::shared_ptr<ui::Label> averageTimeLabel_;
  std::shared_ptr<ui::Label> satisfiedRateLabel_;
  std::shared_ptr<ui::Label> weekCloseLabel_;
  std::shared_ptr<ui::Label> monthCompleteLabel_;
  std::shared_ptr<ui::Label> totalCompleteLabel_;
  ui::ConstraintPtr satisfiedLeading_;
  ui::ConstraintPtr closeRateLeading_;
  std::shared_ptr<PLHomeOrderInfomationModel> informationModel_;
  std::shared_ptr<PLHomeResultCityModel> cityModel_;
};
