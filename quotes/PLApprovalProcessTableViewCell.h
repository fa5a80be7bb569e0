#pragma once
// One node of a quote's approval flow as a step of a vertical time line. The editing form shows a
// node of the flow being assembled (PLApproveRecordModel) and invites choosing its approver; the
// detail form shows a node of a stored quote's record (PLApproveRecordManModel) with its decision,
// opinion and, once decided, the approver's signature, which a tap shows full screen (a tap before
// the signature arrived does nothing). Reuse identifier: the class name. Main thread only.
#include <memory>

#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableViewCell.h"
#include "quotes/PLApproveRecordManModel.h"
#include "quotes/PLApproveRecordModel.h"

class PLApprovalProcessTableViewCell : public ui::TableViewCell {
 public:
  static constexpr const char* kIdentifier = "PLApprovalProcessTableViewCell";

  explicit PLApprovalProcessTableViewCell(
      ui::TableViewCellStyle style = ui::TableViewCellStyle::Default,
      const std::string& reuseIdentifier = kIdentifier);

  // Chooses the form; set before the model.
  bool isDetailModel = false;
  void setModel(std::shared_ptr<PLApproveRecordModel> model);
  void setModel(std::shared_ptr<PLApproveRecordManModel> model);

  ui::Label& titleLab() const { return *titleLab_; }
  ui::Label& nameLab() const { return *nameLab_; }
  ui::Label& engineerLab() const { return *engineerLab_; }
  ui::Label& timeLb() const { return *timeLb_; }
  ui::Label& opinionLb() const { return *opinionLb_; }
  ui::Label& signLb() const { return *signLb_; }
  ui::ImageView& signImgView() const { return *signImgView_; }
  ui::ImageView& pointImgView() const { return *pointImgView_; }
  ui::ImageView& rightImgView() const { return *rightImgView_; }

  void imageClick();
  void layoutSubviews() override;
  double heightForWidth(double width) override;

 private:
  void reset();

  std::shared_ptr<ui::Label> titleLab_, nameLab_, engineerLab_, timeLb_, opinionLb_, signLb_;
  std::shared_ptr<ui::ImageView> signImgView_, pointImgView_, rightImgView_;
  std::shared_ptr<ui::View> verticalLineView_, band_;
  // The record whose signature the image view waits for; a late image of another is dropped.
  std::shared_ptr<PLApproveRecordManModel> signed_;
};
