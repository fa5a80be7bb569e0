#pragma once
// A repair plan in the plan list: its stages as title and hours pairs with the last stage's
// creation time, or, for a plan without stages, its date and description. The "more" button
// runs planBlock. Made from the interface file of its name. Main thread only.
#include <functional>
#include <memory>

#include "foundation/device/PLBranchTextTableView.h"
#include "missions/detail/records/PLMissionActionPlanModel.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableViewCell.h"

class PLMissionPlanCell final : public ui::TableViewCell {
 public:
  PLMissionPlanCell();
  ~PLMissionPlanCell() override;

  const std::shared_ptr<PLMissionActionPlanModel>& model() const { return model_; }
  void setModel(std::shared_ptr<PLMissionActionPlanModel> model);

  ui::View& shadowBgView() const { return *shadowBgView_; }
  ui::Label& createTimeLabel() const { return *createTimeLabel_; }
  PLBranchTextTableView& planDetail() const { return *planDetail_; }
  ui::Label& detailLabel() const { return *detailLabel_; }
  ui::Button& moreButton() const { return *moreButton_; }

  void setPlanBlock(std::function<void()> block) { planBlock_ = std::move(block); }
  void showMoreDetail();

 private:
  std::shared_ptr<PLMissionActionPlanModel> model_;
  std::shared_ptr<ui::View> shadowBgView_;
  std::shared_ptr<ui::Label> createTimeLabel_;
  std::shared_ptr<PLBranchTextTableView> planDetail_;
  std::shared_ptr<ui::Label> detailLabel_;
  std::shared_ptr<ui::Button> moreButton_;
  std::function<void()> planBlock_;
};
