/*
 * Declares a table cell whose value labels are open to the code that fills it, while the captions
 * stay private because their text is fixed.
 */
#pragma once
// One earlier not-received record: engineer, reason, remark and time. From the interface file of
// its name; reuse identifier the class name. Main thread only.
#include <memory>

#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewCell.h"

class PLNotReceiveRecordCell : public ui::TableViewCell {
 public:
  static constexpr const char* kIdentifier = "PLNotReceiveRecordCell";
  PLNotReceiveRecordCell();
  void awakeFromNib() override;

  // Returns a reused cell when the table offers one, which may still hold the texts of its former
  // record, so each value has to be set again.
  static std::shared_ptr<PLNotReceiveRecordCell> dequeueOrLoad(ui::TableView& tableView);

  ui::Label& nameLabel() const { return *nameLabel_; }
  ui::Label& reasonLabel() const { return *reasonLabel_; }
  ui::Label& remarkLabel() const { return *remarkLabel_; }
  ui::Label& timeLabel() const { return *timeLabel_; }
  ui::ImageView& imgView() const { return *imgView_; }
  double nameLabelLeading() const { return nameLabelLeading_; }
  double reasonLabelLeading() const { return reasonLabelLeading_; }

  void layoutSubviews() override;

 private:
  std::shared_ptr<ui::Label> nameTitle_;
  std::shared_ptr<ui::Label> reasonTitle_;
  std::shared_ptr<ui::Label> remarkTitle_;
  std::shared_ptr<ui::Label> nameLabel_;
  std::shared_ptr<ui::Label> reasonLabel_;
  std::shared_ptr<ui::Label> remarkLabel_;
  std::shared_ptr<ui::Label> timeLabel_;
  std::shared_ptr<ui::ImageView> imgView_;
  // Points between a caption and its value. The 10 holds until awakeFromNib sets 5 or 10 by screen
  // width; the second gap also serves the remark.
  double nameLabelLeading_ = 10;
  double reasonLabelLeading_ = 10;
};
