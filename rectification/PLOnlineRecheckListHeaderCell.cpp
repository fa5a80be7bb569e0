/*
 * Builds the green header row of the recheck list in code: four white labels run down the content
 * view, each hung below the one before it. The class is also registered under its interface name
 * during static initialisation, before any screen asks for it.
 */
#include "rectification/PLOnlineRecheckListHeaderCell.h"

#include "foundation/media/PLColor.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/Nib.h"
#include "ui/style/PLConstants.h"

namespace {
ui::RegisterNib<PLOnlineRecheckListHeaderCell> PLOnlineRecheckListHeaderCellNib(
    "PLOnlineRecheckListHeaderCell");
}  // namespace

PLOnlineRecheckListHeaderCell::PLOnlineRecheckListHeaderCell()
    : ui::TableViewCell(ui::TableViewCellStyle::Default, "PLOnlineRecheckListHeaderCell") {
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  auto& content = contentView();
  content.setBackgroundColor(PLColorFromHex(PLMainGreenHex));
  ui::View* above = nullptr;
  for (auto* slot : {&batchTitleLable_, &floorsLabel_, &companyLabel_, &timeLabel_}) {
    auto label = std::make_shared<ui::Label>();
    // above is still null for the first label alone, so batchTitleLable_ gets 14 points and an
    // inset of 12 from the top; the other three get 12 points and a gap of 6.
    label->setFont(PLFontNamed("PingFangSC-Regular", above ? 12 : 14));
    label->setTextColor(PLColorFromHex(PLWhiteHex));
    label->setNumberOfLines(0);
    content.addSubview(label);
    label->makeConstraints([&](ui::ConstraintMaker& make) {
      make.left().equalTo(content).offset(15);
      make.right().equalTo(content).offset(-15);
      if (above)
        make.top().equalTo(above->bottomAnchor()).offset(6);
      else
        make.top().equalTo(content).offset(12);
    });
    // Taken before the move empties label; the pointer stays good because the member slot then
    // owns the label.
    above = label.get();
    *slot = std::move(label);
  }
}

PLOnlineRecheckListHeaderCell::~PLOnlineRecheckListHeaderCell() = default;
