#pragma once
// A progress report in the report list. Which rows show, the time caption and the description's
// spacing follow the report's progress state; a missing text reads as the none text. The details
// button runs reportBlock. Made from the interface file of its name. Main thread only.
#include <functional>
#include <memory>

#include "missions/detail/records/PLMissionActionReportModel.h"
#include "platform/ui/Button.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableViewCell.h"

class PLMissionReportCell final : public ui::TableViewCell {
 public:
  PLMissionReportCell();
  ~PLMissionReportCell() override;

  const std::shared_ptr<PLMissionActionReportModel>& model() const { return model_; }
  void setModel(std::shared_ptr<PLMissionActionReportModel> model);

  ui::View& shadowBgView() const { return *shadowBgView_; }
  ui::Label& createTimeTitle() const { return *createTimeTitle_; }
  ui::Label& createTimeLabel() const { return *createTimeLabel_; }
  ui::Label& stateLable() const { return *stateLable_; }
  ui::Label& signTitleLabel() const { return *signTitleLabel_; }
  ui::Label& signStyle() const { return *signStyle_; }
  ui::Label& describeTitleLabel() const { return *describeTitleLabel_; }
  ui::Label& describeLabel() const { return *describeLabel_; }
  ui::Label& acceptanceTitleLabel() const { return *acceptanceTitleLabel_; }
  ui::Label& acceptanceLabel() const { return *acceptanceLabel_; }
  ui::Label& createdByNameTitleLabel() const { return *createdByNameTitleLabel_; }
  ui::Label& createdByNameLabel() const { return *createdByNameLabel_; }
  ui::LayoutConstraint& describeTop() const { return *describeTop_; }
  ui::Button& detailsBtn() const { return *detailsBtn_; }
  ui::LayoutConstraint& detailBtnHeight() const { return *detailBtnHeight_; }

  void setReportBlock(std::function<void()> block) { reportBlock_ = std::move(block); }
  void seeMoreDetail();

 private:
  std::shared_ptr<PLMissionActionReportModel> model_;
  std::shared_ptr<ui::View> shadowBgView_;
  std::shared_ptr<ui::Label> createTimeTitle_;
  std::shared_ptr<ui::Label> createTimeLabel_;
  std::shared_ptr<ui::Label> stateLable_;
  std::shared_ptr<ui::Label> signTitleLabel_;
  std::shared_ptr<ui::Label> signStyle_;
  std::shared_ptr<ui::Label> describeTitleLabel_;
  std::shared_ptr<ui::Label> describeLabel_;
  std::shared_ptr<ui::Label> acceptanceTitleLabel_;
  std::shared_ptr<ui::Label> acceptanceLabel_;
  std::shared_ptr<ui::Label> createdByNameTitleLabel_;
  std::shared_ptr<ui::Label> createdByNameLabel_;
  ui::ConstraintPtr describeTop_;
  std::shared_ptr<ui::Button> detailsBtn_;
  ui::ConstraintPtr detailBtnHeight_;
  std::function<void()> reportBlock_;
};
