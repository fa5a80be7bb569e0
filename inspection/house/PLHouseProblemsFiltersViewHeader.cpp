#include "inspection/house/PLHouseProblemsFiltersViewHeader.h"

#include "foundation/media/PLColor.h"
#include "platform/ui/Nib.h"
#include "ui/style/PLConstants.h"

namespace {
ui::RegisterNib<PLHouseProblemsFiltersViewHeader> PLHouseProblemsFiltersViewHeaderNib(
    PLHouseProblemsFiltersViewHeader::kNib);
}  // namespace

PLHouseProblemsFiltersViewHeader::PLHouseProblemsFiltersViewHeader() {
  nameLab_ = std::make_shared<ui::Label>();
  nameLab_->setFont(PLSemiboldFont(14));
  nameLab_->setTextColor(PLColorFromHex("#333333"));
  addSubview(nameLab_);
}

void PLHouseProblemsFiltersViewHeader::layoutSubviews() {
  ui::CollectionReusableView::layoutSubviews();
  nameLab_->setFrame(ui::Rect(15, 20, bounds().size.width - 30, 21));
}
