#pragma once
// The panel of the reception screen: room, customer, phone, date and the signature area. From the
// interface file of its name; used as a plain panel, never in a table. Main thread only.
#include <memory>

#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableViewCell.h"

class PLReceptionSignImageDelegate {
 public:
  virtual ~PLReceptionSignImageDelegate() = default;
  virtual void customerHasClickSignImage() = 0;
};

class PLReceptionHouseContentCell : public ui::TableViewCell {
 public:
  static constexpr const char* kIdentifier = "PLReceptionHouseContentCell";
  PLReceptionHouseContentCell();
  void awakeFromNib() override;

  std::weak_ptr<PLReceptionSignImageDelegate> delegate;

  ui::Label& titleNameLb() const { return *titleNameLb_; }
  ui::Label& titlePhoneLb() const { return *titlePhoneLb_; }
  ui::Label& titleTimeLb() const { return *titleTimeLb_; }
  ui::Label& nameLabel() const { return *nameLabel_; }
  ui::Label& phoneLabel() const { return *phoneLabel_; }
  ui::Label& timeLabel() const { return *timeLabel_; }
  ui::Label& propertyLabel() const { return *propertyLabel_; }
  ui::ImageView& signImgView() const { return *signImgView_; }
  ui::ImageView& arrowImgView() const { return *arrowImgView_; }
  ui::Button& signBtn() const { return *signBtn_; }
  double nameLabelLeading() const { return nameLabelLeading_; }
  double phoneLabelLeading() const { return phoneLabelLeading_; }
  double phoneTitleLabelLeading() const { return phoneTitleLabelLeading_; }
  double timeLabelWidth() const { return timeLabelWidth_; }
  // The time row takes the place of the hidden name row.
  void moveTimeRowUp();

  void customerSignClick();
  void layoutSubviews() override;

 private:
  std::shared_ptr<ui::Label> titlePropertyLb_, titleNameLb_, titlePhoneLb_, titleTimeLb_,
      titleSignLb_, nameLabel_, phoneLabel_, timeLabel_, propertyLabel_;
  std::shared_ptr<ui::ImageView> signImgView_;
  std::shared_ptr<ui::ImageView> arrowImgView_;
  std::shared_ptr<ui::Button> signBtn_;
  double nameLabelLeading_ = 15;
  double phoneLabelLeading_ = 15;
  double phoneTitleLabelLeading_ = 20;
  double timeLabelWidth_ = 100;
  bool timeRowUp_ = false;
};
