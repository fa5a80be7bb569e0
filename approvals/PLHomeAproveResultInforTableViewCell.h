#pragma once
// One step of a settlement quote's approval trail: a state icon on the trail line, the approver's
// role and name, the opinion (or the step's status text) and the time. "Q" entries show name and
// time only; waiting steps ("0", "1") are greyed; other steps carry an icon by status. Every kind
// sets every item it shows, so a reused row keeps nothing of the step it showed before. Built in
// code only. Main thread only.
#include <memory>
#include <string>

#include "approvals/PLHomeApprovaResultModel.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableViewCell.h"

class PLHomeAproveResultInforTableViewCell : public ui::TableViewCell {
 public:
  static constexpr const char* kWaitingText = "等待处理";

  PLHomeAproveResultInforTableViewCell(ui::TableViewCellStyle style,
                                       const std::string& reuseIdentifier);
  ~PLHomeAproveResultInforTableViewCell() override;

  // The step and its index in the trail (the index changes nothing in the look).
  virtual void configure(const ApprovalResultListModel& model, std::int64_t row);

  ui::Label& cellNameLab() const { return *cellNameLab_; }
  ui::Label& cellContentLab() const { return *cellContentLab_; }
  ui::Label& cellTimeLab() const { return *cellTimeLab_; }
  ui::ImageView& cellContentImgView() const { return *cellContentImgView_; }
  ui::ImageView& cellImgView() const { return *cellImgView_; }
  ui::ImageView& cellIconView() const { return *cellIconView_; }
  ui::View& trailLine() const { return *trailLine_; }

 private:
  std::shared_ptr<ui::Label> cellNameLab_;
  std::shared_ptr<ui::Label> cellContentLab_;
  std::shared_ptr<ui::Label> cellTimeLab_;
  std::shared_ptr<ui::ImageView> cellContentImgView_;
  std::shared_ptr<ui::ImageView> cellImgView_;
  std::shared_ptr<ui::ImageView> cellIconView_;
  std::shared_ptr<ui::View> trailLine_;
  ui::ConstraintPtr contentImgWidth_;
  ui::ConstraintPtr timeImgWidth_;
  ui::ConstraintPtr timeLeft_;
};
