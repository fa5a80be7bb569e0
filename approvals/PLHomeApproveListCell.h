#pragma once
// A card of the approval lists: a kind title, the subject, who asked and when, an approve button
// on the right, and a decision mark for decided rows. Made from the interface file of its name
// (first object); reuse identifier: the class name. The owner fills the labels and sets
// approveBlock each time it fills the card, so a reused card acts for its current row. Main
// thread only.
#include <functional>
#include <memory>

#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewCell.h"
#include "quotes/PLHomeApproveCommonModel.h"

class PLHomeApproveListCell : public ui::TableViewCell {
 public:
  static constexpr const char* kNibName = "PLHomeApproveListCell";

  PLHomeApproveListCell();
  // Defined with the interface file's registration, so that code using the class links both.
  ~PLHomeApproveListCell() override;

  // A card from the table's reuse queue, else a new one from the interface file; `fresh` tells
  // which, so the owner can set up what stays for the card's life.
  static std::shared_ptr<PLHomeApproveListCell> dequeueCard(ui::TableView& table, bool& fresh);
  // The plain grey row between cards.
  static std::shared_ptr<ui::TableViewCell> dequeueGap(ui::TableView& table);

  // The kind title and the row's texts ("无" for an empty one): a problem transfer's subject,
  // applicant and time, or a settlement quote's cause, quoter and time.
  void fillTransfer(const PLHomeApproveCommonModel& record);
  void fillQuote(const PLHomeApproveCommonModel& record);

  // The button's shadow and gradient, once loaded.
  void awakeFromNib() override;
  void layoutSubviews() override;

  ui::Label* titleLabel() const { return titleLabel_.get(); }
  ui::Label* problemSubjectLabel() const { return problemSubjectLabel_.get(); }
  ui::Label* customerNameLabel() const { return customerNameLabel_.get(); }
  ui::Label* timeLabel() const { return timeLabel_.get(); }
  ui::Button* approveButton() const { return approveButton_.get(); }
  ui::ImageView* markImageView() const { return markImageView_.get(); }
  ui::ImageView* markOnImageView() const { return markOnImageView_.get(); }

  const std::function<void()>& approveBlock() const { return approveBlock_; }
  void setApproveBlock(std::function<void()> block) { approveBlock_ = std::move(block); }
  // The approve button's action: runs approveBlock when it is set.
  virtual void approveButtonClick(ui::Control& sender);

 private:
  std::shared_ptr<ui::Label> titleLabel_;
  std::shared_ptr<ui::Label> problemSubjectLabel_;
  std::shared_ptr<ui::Label> customerNameLabel_;
  std::shared_ptr<ui::Label> timeLabel_;
  std::shared_ptr<ui::Button> approveButton_;
  std::shared_ptr<ui::ImageView> markImageView_;
  std::shared_ptr<ui::ImageView> markOnImageView_;
  std::function<void()> approveBlock_;
};
