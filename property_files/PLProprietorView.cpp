/*
 * Lays out owner lines by hand from measured text widths, each element placed from the right edge
 * of the one before. The text on screen is masked, while the real phone travels in the button's
 * parameter dictionary and is read back from there on a tap. configUIWithDataArray may be called
 * again at any time and rebuilds everything.
 */
#include "property_files/PLProprietorView.h"

#include "foundation/media/PLButton.h"
#include "foundation/media/PLColor.h"
#include "foundation/text/PLString.h"
#include "foundation/text/PLStringLayout.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Application.h"
#include "platform/ui/Label.h"
#include "ui/base/PLLocalizedText.h"
#include "ui/base/PLToast.h"

namespace {

ui::Font lineFont() {
  return ui::Font::named("PingFangSC-Regular", 14);
}

std::shared_ptr<ui::Button> lineButton(const ui::Rect& frame, const std::string& title) {
  auto button = std::make_shared<ui::Button>(ui::ButtonType::Custom, frame);
  button->setBackgroundColor(PLColorFromHex("#FFFFFF"));
  button->setTitleColor(PLColorFromHex("#00BA91"));
  button->titleLabel().setFont(lineFont());
  button->titleLabel().setNumberOfLines(1);
  button->setContentHorizontalAlignment(ui::ContentHorizontalAlignment::Left);
  button->setTitle(title);
  return button;
}

}  // namespace

PLProprietorView::PLProprietorView() = default;
PLProprietorView::PLProprietorView(const ui::Rect& frame) : ui::View(frame) {}

void PLProprietorView::configUIWithDataArray(const std::vector<Owner>& dataArray,
                                             ResultBlock selectPhone) {
  OS_ASSERT_MAIN_THREAD();
  resultBlock_ = std::move(selectPhone);
  // A reload replaces the lines of the last one.
  while (!subviews().empty()) subviews().back()->removeFromSuperview();
  phoneButtons_.clear();

  for (size_t i = 0; i < dataArray.size(); ++i) {
    const Owner& owner = dataArray[i];
    // Lines start at 0, 26, 52 and so on. With a name 60 points wide, the separator stands at x 65
    // and the phone button runs from 70.5 to 160.5.
    const double y = kLineSpacing * static_cast<double>(i);

    const std::string name = PLString::nameOrPhoneEncryption(owner.name.value_or(""));
    const double nameWidth = PLString::calculateWidthWithText(name, lineFont(), kLineHeight);
    auto nameLabel = std::make_shared<ui::Label>(ui::Rect(0, y, nameWidth, kLineHeight));
    nameLabel->setTextAlignment(ui::TextAlignment::Left);
    nameLabel->setFont(lineFont());
    nameLabel->setTextColor(PLColorFromHex("#999999"));
    nameLabel->setText(name);
    addSubview(nameLabel);

    auto separator =
        std::make_shared<ui::View>(ui::Rect(nameLabel->frame().maxX() + 5, y + 3, 0.5, 14));
    separator->setBackgroundColor(PLColorFromHex("#E6E6E6"));
    addSubview(separator);

    const bool hasPhone = !PLString::isNilOrEmpty(owner.phone);
    const std::string shown =
        hasPhone ? PLString::nameOrPhoneEncryption(*owner.phone) : std::string("无");
    auto phone = lineButton(ui::Rect(separator->frame().maxX() + 5, y, 90, kLineHeight), shown);
    os::Value parameters = os::Value::object();
    // The test differs from hasPhone: an empty phone shows "无" but is still stored as an empty
    // phoneNum, while an absent one leaves the key out.
    if (owner.phone) parameters["phoneNum"] = *owner.phone;
    PLButton::setParamDic(phone, parameters);
    // The view owns the button and the button owns this action, so a strong capture would keep the
    // view alive for good. The cast holds because the action is added to a ui::Button.
    std::weak_ptr<PLProprietorView> weak = self<PLProprietorView>();
    phone->addAction(
        [weak](ui::Control& sender) {
          if (auto view = weak.lock()) view->phoneTapped(static_cast<ui::Button&>(sender));
        },
        ui::TouchUpInside);
    addSubview(phone);
    phoneButtons_.push_back(phone);

    if (hasPhone) {
      // Copying is not offered: the button stays hidden.
      auto copy = lineButton(ui::Rect(phone->frame().maxX(), y, 40, kLineHeight), "复制");
      copy->setHidden(true);
      copy->addAction(
          [shown](ui::Control&) {
            ui::Pasteboard::general().setString(shown);
            PLToast::shareInstance().showMessage(PLLocalizedText("pl_common_replicatingSuccess"));
          },
          ui::TouchUpInside);
      addSubview(copy);
    }
  }
}

void PLProprietorView::phoneTapped(const ui::Button& button) {
  OS_ASSERT_MAIN_THREAD();
  if (!resultBlock_) return;
  // The block is copied before the call because it may call configUIWithDataArray, which would
  // replace resultBlock_ while it is still running.
  auto block = resultBlock_;
  block(os::stringValue(os::member(PLButton::paramDic(button), "phoneNum")));
}
