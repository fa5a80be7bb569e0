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
#include "platform/ui/TableViewCell.h"

class PLHomeApproveListCell : public ui::TableViewCell {
 public:
  static constexpr const char* kNibName = "PLHomeApproveListCell";

  PLHomeApproveListCell();
  // Defined with the interface file's registration, so that code using the class links both.
  ~PLHomeApproveListCell() override;

  // The button's shadow and gradient, once loaded.
  void awakeFromNib() override;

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
