#pragma once
// The panel of a recorded delivery: room, customer, meter readings, keys, date, signature and
// remark. From the interface file of its name, used as a plain panel. Main thread only.
#include <memory>

#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableViewCell.h"
#include "storage/db/house/PLRealRoomModel.h"
#include "storage/db/house/PLReceptioninfoModel.h"

class PLDeliveryRecordCell : public ui::TableViewCell {
 public:
  static constexpr const char* kIdentifier = "PLDeliveryRecordCell";
  PLDeliveryRecordCell();

  void configContenWithRealRoomModel(const PLRealRoomModel* room, const PLDeliveryModel* delivery);
  void configSignImage(const ui::ImagePtr& image);

  ui::Label& propertyLabel() const { return *propertyLabel_; }
  ui::Label& nameLabel() const { return *nameLabel_; }
  ui::Label& phoneLabel() const { return *phoneLabel_; }
  ui::Label& amaterLabel() const { return *amaterLabel_; }
  ui::Label& gasLabel() const { return *gasLabel_; }
  ui::Label& waterLabel() const { return *waterLabel_; }
  ui::Label& keyLabel() const { return *keyLabel_; }
  ui::Label& timeLabel() const { return *timeLabel_; }
  ui::ImageView& signImageVIew() const { return *signImageVIew_; }
  ui::Label& signLabel() const { return *signLabel_; }
  ui::Label& remarkLabel() const { return *remarkLabel_; }
  ui::Label& titleTimeLabel() const { return *titleTimeLabel_; }
  ui::Label& titleNameLb() const { return *titleNameLb_; }
  ui::Label& titlePhoneLb() const { return *titlePhoneLb_; }
  double remarkTop() const { return remarkTop_; }
  double linviewTop() const { return linviewTop_; }

  void layoutSubviews() override;

 private:
  std::shared_ptr<ui::Label> propertyLabel_, nameLabel_, phoneLabel_, amaterLabel_, gasLabel_,
      waterLabel_, keyLabel_, timeLabel_, signLabel_, remarkLabel_, titleTimeLabel_, titleNameLb_,
      titlePhoneLb_, titleProperty_, titleAmmeter_, titleGas_, titleWater_, titleKey_, titleSign_,
      titleRemark_;
  std::shared_ptr<ui::ImageView> signImageVIew_;
  double remarkTop_ = -3;
  double linviewTop_ = 0;
};
