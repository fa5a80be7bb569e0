/*
 * Builds a row with a name and an hours field, filters each edit and tidies the text when editing
 * ends. The delegate passes a proposed edit to timeShouldChange, which refuses it, lets the field
 * apply it, or writes the text itself. didEndEditing then puts the committed form into the field
 * and hands the same string to the owner's block, so the two agree.
 */
#include "missions/process/PLMissionPlanTechnologyCell.h"

#include <charconv>
#include <cstdlib>

#include "foundation/media/PLColor.h"
#include "missions/process/PLDecimalInputRule.h"
#include "platform/os/MainQueue.h"
#include "platform/os/Utf16.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/Nib.h"
#include "ui/base/PLToast.h"
#include "ui/style/PLConstants.h"

namespace {
ui::RegisterNib<PLMissionPlanTechnologyCell> PLMissionPlanTechnologyCellNib(
    PLMissionPlanTechnologyCell::kIdentifier);
}

class PLMissionPlanTechnologyCell::FieldDelegate : public ui::TextFieldDelegate {
 public:
  explicit FieldDelegate(PLMissionPlanTechnologyCell& cell) : cell_(cell) {}
  bool shouldChangeCharactersInRange(ui::TextField&, os::Range range,
                                     const std::string& replacement) override {
    return cell_.timeShouldChange(range, replacement);
  }
  void textFieldDidEndEditing(ui::TextField&) override { cell_.didEndEditing(); }

 private:
  // The cell owns its field and this delegate.
  PLMissionPlanTechnologyCell& cell_;
};

PLMissionPlanTechnologyCell::PLMissionPlanTechnologyCell()
    : ui::TableViewCell(ui::TableViewCellStyle::Default, kIdentifier) {
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  auto& content = contentView();
  nameLabel_ = std::make_shared<ui::Label>();
  nameLabel_->setFont(PLRegularFont(14));
  nameLabel_->setTextColor(PLColorFromHex("#333333"));
  nameLabel_->setNumberOfLines(0);
  content.addSubview(nameLabel_);
  timeTextField_ = std::make_shared<PLTintTextField>();
  timeTextField_->setKeyboardType(ui::KeyboardType::DecimalPad);
  timeTextField_->setTextAlignment(ui::TextAlignment::Center);
  timeTextField_->layer().setBorderColor(PLColorFromHex("E6E6E6"));
  timeTextField_->layer().setBorderWidth(1);
  timeTextField_->layer().setCornerRadius(6);
  // The member keeps the delegate alive as long as the cell it refers to.
  fieldDelegate_ = std::make_shared<FieldDelegate>(*this);
  timeTextField_->setDelegate(fieldDelegate_);
  content.addSubview(timeTextField_);
  timeTextField_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.right().equalTo(content).offset(-15);
    make.centerY().equalTo(content);
    make.width().equalTo(80);
    make.height().equalTo(36);
  });
  nameLabel_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().equalTo(content).offset(15);
    // The field takes 80 points and ends 15 from the edge, so it starts 95 from it; stopping the
    // name at 110 leaves a gap of 15.
    make.right().equalTo(content).offset(-110);
    make.top().equalTo(content).offset(10);
    make.bottom().equalTo(content).offset(-10);
  });
}

PLMissionPlanTechnologyCell::~PLMissionPlanTechnologyCell() = default;

bool PLMissionPlanTechnologyCell::timeShouldChange(os::Range range,
                                                   const std::string& replacement) {
  OS_ASSERT_MAIN_THREAD();
  // The return key closes the keyboard, and the line break stays out of the text.
  if (replacement == "\n") {
    timeTextField_->resignFirstResponder();
    return false;
  }
  const std::string text = timeTextField_->text();
  // The length before the edit counts: at "123.5" both typing and overtyping a selection are
  // refused, while a deletion, having an empty replacement, passes.
  if (os::utf16Length(text) >= kMaxLength && !replacement.empty()) return false;
  const auto verdict = PLJudgeDecimalInput(text, range, replacement, 1, PLDecimalPlaces::ByResult);
  if (!verdict.message.empty()) PLToast::shareInstance().showMessage(verdict.message);
  if (verdict.zeroFirst) {
    // A replacement of "." makes the field read "0.". Returning false then keeps the field from
    // inserting the "." a second time.
    timeTextField_->setText("0" + replacement);
    return false;
  }
  return verdict.accept;
}

std::string PLMissionPlanTechnologyCell::committedHours(const std::string& text) {
  // strtof gives 0 when it finds no number, so "", "." and "0.0" all take the empty branch below.
  const float value = std::strtof(text.c_str(), nullptr);
  if (value == 0.0f) return "";
  char buffer[32];
  // Without a precision, to_chars writes the fewest digits that read back as the same float:
  // "2.50" gives "2.5". It adds no terminator, so result.ptr marks the end.
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

void PLMissionPlanTechnologyCell::didEndEditing() {
  const std::string hours = committedHours(timeTextField_->text());
  timeTextField_->setText(hours);
  if (endEditing_) endEditing_(hours);
}
