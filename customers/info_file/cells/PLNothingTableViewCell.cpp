#include "customers/info_file/cells/PLNothingTableViewCell.h"

#include "foundation/media/PLColor.h"

PLNothingTableViewCell::PLNothingTableViewCell(ui::TableViewCellStyle style,
                                               std::string reuseIdentifier)
    : ui::TableViewCell(style, std::move(reuseIdentifier)) {
  setupUI();
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
}

PLNothingTableViewCell::~PLNothingTableViewCell() = default;

void PLNothingTableViewCell::setNothingHeight(double height) {
  nothingHeight_ = height;
  updateNothingHeight();
}

void PLNothingTableViewCell::setSelected(bool selected, bool animated) {
  ui::TableViewCell::setSelected(selected, animated);
}

void PLNothingTableViewCell::setupUI() {
  noneView_ = std::make_shared<ui::View>();
  noneView_->setBackgroundColor(PLColorFromHex("#F7F7F7"));
  contentView().addSubview(noneView_);
  noneView_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().left().right().equalTo(contentView());
    // Below the height, so the height decides what the row measures.
    make.bottom().equalTo(contentView()).priorityHigh();
    heightConstraint_ = make.height().equalTo(nothingHeight_).constraints().front();
  });
}

void PLNothingTableViewCell::updateNothingHeight() {
  if (heightConstraint_) heightConstraint_->setConstant(nothingHeight_);
}
