#pragma once
// A dispatch in the dispatch list. A dispatch with a builder engineer shows the responsible and
// repairing companies and the engineer; one without shows the mission's leader and the person
// who dispatched it in those rows and drops the engineer row. The void stamp shows for every
// status but "1". Made from the interface file of its name. Main thread only.
#include <memory>

#include "missions/detail/records/PLMissionActionSendOrderRepairModel.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableViewCell.h"

class PLMissonSendOrderRepairCell final : public ui::TableViewCell {
 public:
  PLMissonSendOrderRepairCell();
  ~PLMissonSendOrderRepairCell() override;

  const std::shared_ptr<PLMissionActionSendOrderRepairModel>& model() const { return model_; }
  void setModel(std::shared_ptr<PLMissionActionSendOrderRepairModel> model);

  ui::Label& createTime() const { return *createTime_; }
  ui::Label& builderCompany() const { return *builderCompany_; }
  ui::Label& repairCompany() const { return *repairCompany_; }
  ui::Label& builderCompanyTitle() const { return *builderCompanyTitle_; }
  ui::Label& repairCompanyTitle() const { return *repairCompanyTitle_; }
  ui::Label& builderEngineer() const { return *builderEngineer_; }
  ui::Label& builderEngineerTitle() const { return *builderEngineerTitle_; }
  ui::Label& finishTime() const { return *finishTime_; }
  ui::Label& content() const { return *content_; }
  ui::Label& contentTitle() const { return *contentTitle_; }
  ui::ImageView& invalidImage() const { return *invalidImage_; }
  ui::View& shaowBgView() const { return *shaowBgView_; }
  ui::LayoutConstraint& buliderNameTop() const { return *buliderNameTop_; }

 private:
  std::shared_ptr<PLMissionActionSendOrderRepairModel> model_;
  std::shared_ptr<ui::View> shaowBgView_;
  std::shared_ptr<ui::Label> createTime_, builderCompany_, repairCompany_, builderCompanyTitle_,
      repairCompanyTitle_, builderEngineer_, builderEngineerTitle_, finishTime_, content_,
      contentTitle_;
  std::shared_ptr<ui::ImageView> invalidImage_;
  ui::ConstraintPtr buliderNameTop_;
};
