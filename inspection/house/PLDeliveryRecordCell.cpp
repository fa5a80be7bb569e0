#include "inspection/house/PLDeliveryRecordCell.h"

#include <algorithm>

#include "foundation/media/PLColor.h"
#include "foundation/session/PLSingleton.h"
#include "foundation/text/PLString.h"
#include "foundation/text/PLStringDate.h"
#include "platform/os/Format.h"
#include "platform/ui/Nib.h"
#include "ui/style/PLConstants.h"

namespace {
ui::RegisterNib<PLDeliveryRecordCell> PLDeliveryRecordCellNib(PLDeliveryRecordCell::kIdentifier);

std::shared_ptr<ui::Label> deliveryRecordLabel(const char* color, const std::string& text = "") {
  auto label = std::make_shared<ui::Label>();
  label->setFont(PLRegularFont(14));
  label->setTextColor(PLColorFromHex(color));
  label->setText(text);
  return label;
}

std::string deliveryRecordStamp(std::uint64_t stamp, const char* pattern) {
  return PLString::timeWithTimeIntervalString(os::format("%ld", static_cast<long>(stamp)), pattern);
}
}  // namespace

PLDeliveryRecordCell::PLDeliveryRecordCell()
    : ui::TableViewCell(ui::TableViewCellStyle::Default, kIdentifier) {
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  titleProperty_ = deliveryRecordLabel("#999999", "房产信息");
  titleNameLb_ = deliveryRecordLabel("#999999", "客户姓名");
  titlePhoneLb_ = deliveryRecordLabel("#999999", "联系电话");
  titleTimeLabel_ = deliveryRecordLabel("#999999", "交付日期");
  titleAmmeter_ = deliveryRecordLabel("#999999", "电表底数");
  titleWater_ = deliveryRecordLabel("#999999", "水表底数");
  titleGas_ = deliveryRecordLabel("#999999", "气表底数");
  titleKey_ = deliveryRecordLabel("#999999", "钥匙留底");
  titleSign_ = deliveryRecordLabel("#999999", "客户签字");
  titleRemark_ = deliveryRecordLabel("#999999", "补充说明");
  propertyLabel_ = deliveryRecordLabel("#333333");
  nameLabel_ = deliveryRecordLabel("#333333");
  phoneLabel_ = deliveryRecordLabel("#333333");
  timeLabel_ = deliveryRecordLabel("#333333");
  amaterLabel_ = deliveryRecordLabel("#333333");
  waterLabel_ = deliveryRecordLabel("#333333");
  gasLabel_ = deliveryRecordLabel("#333333");
  keyLabel_ = deliveryRecordLabel("#333333");
  signLabel_ = deliveryRecordLabel("#333333", "未签字");
  remarkLabel_ = deliveryRecordLabel("#333333");
  remarkLabel_->setNumberOfLines(0);
  signImageVIew_ = std::make_shared<ui::ImageView>();
  signImageVIew_->setContentMode(ui::ContentMode::ScaleAspectFit);
  for (const auto& v : {titleProperty_, titleNameLb_, titlePhoneLb_, titleTimeLabel_, titleAmmeter_,
                        titleWater_,    titleGas_,    titleKey_,     titleSign_,      titleRemark_,
                        propertyLabel_, nameLabel_,   phoneLabel_,   timeLabel_,      amaterLabel_,
                        waterLabel_,    gasLabel_,    keyLabel_,     signLabel_,      remarkLabel_})
    contentView().addSubview(v);
  contentView().addSubview(signImageVIew_);
}

void PLDeliveryRecordCell::configContenWithRealRoomModel(const PLRealRoomModel* room,
                                                         const PLDeliveryModel* delivery) {
  auto text = [](const std::optional<std::string>& value) {
    return PLStringOrDefault(value, "无");
  };
  propertyLabel_->setText(text(room ? room->room_name : std::nullopt));
  nameLabel_->setText(text(room ? room->customer_name : std::nullopt));
  phoneLabel_->setText(text(room ? room->customer_phone : std::nullopt));
  amaterLabel_->setText(PLStringOrDefault(delivery ? delivery->ammeter_degree : "", "无"));
  gasLabel_->setText(PLStringOrDefault(delivery ? delivery->gas_meter_degree : "", "无"));
  waterLabel_->setText(PLStringOrDefault(delivery ? delivery->watermeter_degree : "", "无"));
  keyLabel_->setText(text(delivery ? delivery->key_info : std::nullopt));
  const std::uint64_t deliveryTime = delivery ? delivery->delivery_time : 0;
  if (PLSingleton::shareInstance().isT0Company() && deliveryTime == 0) {
    timeLabel_->setText(PLStringOrDefault(
        deliveryRecordStamp(delivery ? delivery->visit_time : 0, "yyyy-MM-dd HH:mm:ss"), "无"));
    titleTimeLabel_->setText("到访日期");
  } else {
    timeLabel_->setText(PLStringOrDefault(deliveryRecordStamp(deliveryTime, "yyyy-MM-dd"), "无"));
  }
  remarkLabel_->setText(text(delivery ? delivery->Description : std::nullopt));
  const bool signedRecord = delivery && !PLString::isNilOrEmpty(delivery->signed_file_url);
  signLabel_->setHidden(signedRecord);
  remarkTop_ = signedRecord ? -102 : -3;
  if (nameLabel_->text() == "无") {
    for (const auto& v : {titlePhoneLb_, phoneLabel_, titleNameLb_, nameLabel_}) v->setHidden(true);
    linviewTop_ = -60;
  }
  setNeedsLayout();
}

void PLDeliveryRecordCell::configSignImage(const ui::ImagePtr& image) {
  signImageVIew_->setImage(image);
}

void PLDeliveryRecordCell::layoutSubviews() {
  ui::TableViewCell::layoutSubviews();
  // The screen sizes the panel from the remark measured within the width less 96, plus 480, or
  // plus 380 without a signature: the rows above the remark fit in that, and the remark's value
  // column is that measuring width, so its lines all show.
  const double w = contentView().bounds().size.width;
  constexpr double left = 15, titleWidth = 56, gap = 10, rowHeight = 20, rowGap = 16;
  const double valueX = left + titleWidth + gap;
  const double valueWidth = w - valueX - left;
  double y = 15;
  auto row = [&](ui::Label& title, ui::Label& value) {
    title.setFrame(ui::Rect(left, y, titleWidth, rowHeight));
    value.setFrame(ui::Rect(valueX, y, valueWidth, rowHeight));
    y += rowHeight + rowGap;
  };
  row(*titleProperty_, *propertyLabel_);
  if (!nameLabel_->isHidden()) {
    row(*titleNameLb_, *nameLabel_);
    row(*titlePhoneLb_, *phoneLabel_);
  }
  row(*titleTimeLabel_, *timeLabel_);
  y += 10;
  row(*titleAmmeter_, *amaterLabel_);
  row(*titleWater_, *waterLabel_);
  row(*titleGas_, *gasLabel_);
  row(*titleKey_, *keyLabel_);
  // A signature takes the 100 points the signed panel has more.
  const double signHeight = signLabel_->isHidden() ? rowHeight + 100 : rowHeight;
  titleSign_->setFrame(ui::Rect(left, y, titleWidth, rowHeight));
  signLabel_->setFrame(ui::Rect(valueX, y, valueWidth, rowHeight));
  signImageVIew_->setFrame(ui::Rect(valueX, y, 160, signHeight));
  y += signHeight + rowGap;
  titleRemark_->setFrame(ui::Rect(left, y, titleWidth, rowHeight));
  const double remark =
      remarkLabel_->sizeThatFits({valueWidth, contentView().bounds().size.height}).height;
  remarkLabel_->setFrame(ui::Rect(valueX, y, valueWidth, std::max(rowHeight, remark)));
}
