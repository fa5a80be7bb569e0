/*
 * Lays out and fills the two row types of the classification chooser. Each constructor creates the
 * subviews, layoutSubviews places them, and a model setter fills them from the shared model. The
 * setters read the tick state only when called, so after a tick changes they must run again for
 * the affected rows.
 */
#include "quotes/PLClassifyTableViewCells.h"

#include "foundation/media/PLColor.h"
#include "platform/os/Format.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Image.h"
#include "ui/style/PLConstants.h"

PLClassifyLeftTableViewCell::PLClassifyLeftTableViewCell(ui::TableViewCellStyle style,
                                                         const std::string& reuseIdentifier)
    : ui::TableViewCell(style, reuseIdentifier) {
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  lab_ = std::make_shared<ui::Label>();
  lab_->setNumberOfLines(0);
  lab_->setTextColor(PLColorFromHex("#333333"));
  lab_->setFont(PLRegularFont(14));
  contentView().addSubview(lab_);
  labNum_ = std::make_shared<ui::Label>();
  labNum_->setBackgroundColor(PLColorFromHex(PLMainGreenHex));
  labNum_->setTextColor(ui::Color::whiteColor());
  labNum_->setTextAlignment(ui::TextAlignment::Center);
  labNum_->setFont(PLRegularFont(12));
  // Half of the 16-point side set in layoutSubviews, which makes the badge a circle.
  labNum_->layer().setCornerRadius(8);
  labNum_->setClipsToBounds(true);
  labNum_->setHidden(true);
  contentView().addSubview(labNum_);
  // Applies the unselected font and background; it has to follow the creation of lab_, or
  // setSelected would return early.
  setSelected(false);
}

void PLClassifyLeftTableViewCell::layoutSubviews() {
  ui::TableViewCell::layoutSubviews();
  const auto bounds = contentView().bounds();
  // In a cell 100 wide the title spans 10 to 76 and the badge 80 to 96; at a height of 50 the
  // badge sits at y 17.
  lab_->setFrame({10, 0, bounds.width() - 34, bounds.height()});
  labNum_->setFrame({bounds.width() - 20, (bounds.height() - 16) / 2, 16, 16});
}

void PLClassifyLeftTableViewCell::setModel(std::shared_ptr<PLEngineeringModel> model) {
  OS_ASSERT_MAIN_THREAD();
  model_ = std::move(model);
  // A null model is stored, but the labels keep what they showed.
  if (!model_) return;
  lab_->setText(model_->title.value_or(""));
  std::int64_t ticked = 0;
  for (const auto& child : model_->children)
    if (child && child->isSelect) ++ticked;
  // Recounted from the children on every call, so an earlier numSelect is overwritten in the
  // shared model, not just in this row.
  model_->numSelect = ticked;
  labNum_->setHidden(ticked == 0);
  labNum_->setText(ticked > 0 ? os::format("%ld", static_cast<long>(ticked)) : "");
}

void PLClassifyLeftTableViewCell::setSelected(bool selected, bool animated) {
  ui::TableViewCell::setSelected(selected, animated);
  // lab_ is null until the constructor creates it; a call before that updates only the base class.
  if (!lab_) return;
  lab_->setFont(selected ? PLSemiboldFont(14) : PLRegularFont(14));
  contentView().setBackgroundColor(selected ? PLColorFromHex("#f5f5f5") : ui::Color::whiteColor());
}

PLClassifyRightTableViewCell::PLClassifyRightTableViewCell(ui::TableViewCellStyle style,
                                                           const std::string& reuseIdentifier)
    : ui::TableViewCell(style, reuseIdentifier) {
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  contentView().setBackgroundColor(PLColorFromHex("#f5f5f5"));
  lab_ = std::make_shared<ui::Label>();
  lab_->setNumberOfLines(0);
  lab_->setFont(PLRegularFont(14));
  contentView().addSubview(lab_);
  img_ = std::make_shared<ui::ImageView>();
  contentView().addSubview(img_);
}

void PLClassifyRightTableViewCell::layoutSubviews() {
  ui::TableViewCell::layoutSubviews();
  const auto bounds = contentView().bounds();
  // The box sits 140 points left of the screen's right edge; the column starts 100 points in.
  const double boxX = std::max(0.0, PLScreenWidth() - 100 - 140);
  // On a screen 375 wide the box starts at 135 and the title spans 15 to 125, leaving 10 points
  // between them. The clamps keep position and width from going negative on narrow screens.
  img_->setFrame({boxX, 15, 18, 18});
  lab_->setFrame({15, 0, std::max(0.0, boxX - 25), bounds.height()});
}

void PLClassifyRightTableViewCell::setSubModelData(std::shared_ptr<PLSubEngineeringModel> model) {
  OS_ASSERT_MAIN_THREAD();
  subModelData_ = std::move(model);
  if (!subModelData_) return;
  const bool ticked = subModelData_->isSelect;
  lab_->setText(subModelData_->title.value_or(""));
  lab_->setTextColor(PLColorFromHex(ticked ? PLMainGreenHex : "#333333"));
  img_->setImage(ui::Image::named(ticked ? "checkbox_green" : "checkbox_gray"));
}
