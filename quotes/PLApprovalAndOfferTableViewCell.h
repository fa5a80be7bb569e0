#pragma once
// One quote approval of the approval lists: the repair, the room, who quoted with their phone,
// the amount and the quote time, and a badge of the approval's state ("去审批" while pending,
// "同意" or "不同意" once decided). The row itself takes the tap. Reuse identifier: the class
// name. Main thread only.
#include <memory>
#include <string>

#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layer.h"
#include "platform/ui/TableViewCell.h"
#include "quotes/PLOrderOfferApproveRecordModel.h"

class PLApprovalAndOfferTableViewCell : public ui::TableViewCell {
 public:
  static constexpr const char* kIdentifier = "PLApprovalAndOfferTableViewCell";

  explicit PLApprovalAndOfferTableViewCell(
      ui::TableViewCellStyle style = ui::TableViewCellStyle::Default,
      const std::string& reuseIdentifier = kIdentifier);

  const std::shared_ptr<PLOrderOfferApproveRecordModel>& model() const { return model_; }
  void setModel(std::shared_ptr<PLOrderOfferApproveRecordModel> model);

  ui::Label& titleLab() const { return *titleLab_; }
  ui::Label& nameLab() const { return *nameLab_; }
  ui::Label& timeLb() const { return *timeLb_; }
  ui::Label& peopleLb() const { return *peopleLb_; }
  ui::Label& moneyLb() const { return *moneyLb_; }
  ui::Button& statusBtn() const { return *statusBtn_; }

 private:
  std::shared_ptr<ui::Label> titleLab_;
  std::shared_ptr<ui::Label> nameLab_;
  std::shared_ptr<ui::Label> timeLb_;
  std::shared_ptr<ui::Label> peopleLb_;
  std::shared_ptr<ui::Label> moneyLb_;
  std::shared_ptr<ui::Button> statusBtn_;
  std::shared_ptr<ui::GradientLayer> gradient_;
  std::shared_ptr<PLOrderOfferApproveRecordModel> model_;
};
