#include "ui/widgets/PLPopViewButtons.h"

#include "foundation/media/PLButton.h"
#include "foundation/media/PLColor.h"
#include "platform/ui/Constraint.h"
#include "ui/style/PLConstants.h"

namespace {

std::shared_ptr<ui::Button> makeButton(const char* titleColor, const std::string& title,
                                       const std::function<void(ui::Button&)>& click) {
  auto button = PLButton::createButtonByBackgroundColor(
      PLColorFromHex(PLWhiteHex), PLColorFromHex(titleColor), PLRegularFont(16), 1,
      ui::TextAlignment::Center, 0, std::nullopt, std::nullopt, title);
  ui::Button* raw = button.get();
  button->addAction([click, raw](ui::Control&) { click(*raw); }, ui::TouchUpInside);
  return button;
}

}  // namespace

PLPopViewButtons PLPopViewButtons::add(ui::View& box, const std::string& confirmTitle,
                                       const std::function<void(ui::Button&)>& click) {
  PLPopViewButtons row;
  row.horizontalLine = std::make_shared<ui::View>();
  row.horizontalLine->setBackgroundColor(PLColorFromHex("#F0F0F0"));
  box.addSubview(row.horizontalLine);
  row.horizontalLine->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().right().equalTo(box);
    make.height().equalTo(0.5);
    make.bottom().equalTo(box).offset(-48);
  });

  row.verticalLine = std::make_shared<ui::View>();
  row.verticalLine->setBackgroundColor(PLColorFromHex("#F0F0F0"));
  box.addSubview(row.verticalLine);
  row.verticalLine->makeConstraints([&](ui::ConstraintMaker& make) {
    make.width().equalTo(0.5);
    make.centerX().equalTo(*row.horizontalLine);
    make.top().equalTo(row.horizontalLine->bottomAnchor());
    make.bottom().equalTo(box);
  });

  row.cancelBtn = makeButton(PLBlackHex, "取消", click);
  box.addSubview(row.cancelBtn);
  row.cancelBtn->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().equalTo(box);
    make.right().equalTo(row.verticalLine->leftAnchor());
    make.top().equalTo(row.horizontalLine->bottomAnchor());
    make.height().equalTo(*row.verticalLine);
  });

  row.confirmBtn = makeButton(PLMainGreenHex, confirmTitle, click);
  box.addSubview(row.confirmBtn);
  row.placeConfirm(box, false);
  return row;
}

void PLPopViewButtons::placeConfirm(ui::View& box, bool fullWidth) const {
  confirmBtn->remakeConstraints([&](ui::ConstraintMaker& make) {
    if (fullWidth)
      make.left().equalTo(box);
    else
      make.left().equalTo(verticalLine->rightAnchor());
    make.right().equalTo(box);
    make.top().equalTo(horizontalLine->bottomAnchor());
    make.height().equalTo(*verticalLine);
  });
}
