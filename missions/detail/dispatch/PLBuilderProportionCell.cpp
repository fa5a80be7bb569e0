#include "missions/detail/dispatch/PLBuilderProportionCell.h"

#include <algorithm>
#include <cctype>

#include "foundation/media/PLColor.h"
#include "foundation/text/PLString.h"
#include "platform/os/Format.h"
#include "platform/os/MainQueue.h"
#include "platform/os/Utf16.h"
#include "platform/ui/BezierPath.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/GestureRecognizer.h"
#include "platform/ui/Layer.h"
#include "platform/ui/Nib.h"
#include "ui/base/PLLocalizedText.h"
#include "ui/style/PLConstants.h"

namespace {

ui::RegisterNib<PLBuilderProportionCell> PLBuilderProportionCellNib("PLBuilderProportionCell");

constexpr double kSignSide = 30;
constexpr double kFieldWidth = 60;
// Far above any share, far below overflow.
constexpr std::int64_t kDigitsCap = 1'000'000'000;

std::shared_ptr<ui::Label> makeSign(const char* text, long tag) {
  auto sign = std::make_shared<ui::Label>();
  sign->setText(text);
  sign->setTag(tag);
  sign->setFont(PLRegularFont(18));
  sign->setTextColor(PLColorFromHex("#333333"));
  sign->setTextAlignment(ui::TextAlignment::Center);
  sign->setUserInteractionEnabled(true);
  return sign;
}

// A thin grey border around a sign, rounded on its outer side.
void drawBorder(ui::Label& sign, unsigned corners) {
  auto border = ui::ShapeLayer::make();
  border->path =
      ui::BezierPath::roundedRect(ui::Rect(0, 0, kSignSide, kSignSide), corners, ui::Size{3, 3});
  border->lineWidth = 0.5;
  border->strokeColor = PLColorFromHex("#E6E6E6");
  border->fillColor = ui::Color::clear();
  border->lineCap = ui::LineCap::Square;
  sign.layer().addSublayer(border);
}

}  // namespace

std::int64_t PLProportionDigits(const std::string& text) {
  std::int64_t n = 0;
  for (char c : text) {
    if (c < '0' || c > '9') continue;
    n = std::min(n * 10 + (c - '0'), kDigitsCap);
  }
  return n;
}

std::int64_t PLProportionLeadingNumber(const std::string& text) {
  std::size_t i = 0;
  while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  std::int64_t n = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
    n = std::min(n * 10 + (text[i] - '0'), kDigitsCap);
  return negative ? -n : n;
}

PLBuilderProportionCell::PLBuilderProportionCell()
    : ui::TableViewCell(ui::TableViewCellStyle::Default, "PLBuilderProportionCell") {
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  orgName_ = std::make_shared<ui::Label>();
  orgName_->setFont(PLRegularFont(14));
  orgName_->setTextColor(PLColorFromHex("#333333"));
  orgName_->setNumberOfLines(0);
  minusSign_ = makeSign("-", kMinusTag);
  plusSign_ = makeSign("+", kPlusTag);
  ratioTF_ = std::make_shared<PLTintTextField>();
  ratioTF_->setTextAlignment(ui::TextAlignment::Center);
  ratioTF_->setKeyboardType(ui::KeyboardType::NumberPad);
  ratioTF_->setText("0%");
  for (const auto& view :
       std::initializer_list<std::shared_ptr<ui::View>>{orgName_, minusSign_, ratioTF_, plusSign_})
    contentView().addSubview(view);
  plusSign_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.right().equalTo(contentView()).offset(-PLCommonMargin);
    make.centerY().equalTo(contentView());
    make.size().equalTo(ui::Size{kSignSide, kSignSide});
  });
  ratioTF_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.right().equalTo(plusSign_->leftAnchor());
    make.centerY().equalTo(contentView());
    make.size().equalTo(ui::Size{kFieldWidth, kSignSide});
  });
  minusSign_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.right().equalTo(ratioTF_->leftAnchor());
    make.centerY().equalTo(contentView());
    make.size().equalTo(ui::Size{kSignSide, kSignSide});
  });
  orgName_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().equalTo(contentView()).offset(PLCommonMargin);
    make.centerY().equalTo(contentView());
    make.right().equalTo(minusSign_->leftAnchor()).offset(-10);
  });
}

PLBuilderProportionCell::~PLBuilderProportionCell() = default;

void PLBuilderProportionCell::awakeFromNib() {
  ui::TableViewCell::awakeFromNib();
  drawBorder(*minusSign_, ui::TopLeft | ui::BottomLeft);
  drawBorder(*plusSign_, ui::TopRight | ui::BottomRight);
  std::weak_ptr<PLBuilderProportionCell> weak = self<PLBuilderProportionCell>();
  for (const auto& sign : {minusSign_, plusSign_}) {
    const long tag = sign->tag();
    sign->addGestureRecognizer(
        std::make_shared<ui::TapGestureRecognizer>([weak, tag](ui::GestureRecognizer&) {
          if (auto cell = weak.lock()) cell->upAndDownNumber(tag);
        }));
  }
  ratioTF_->setDelegate(weak);
  observers_.observe(
      ui::kTextFieldTextDidChangeNotification, [this](const os::Notification&) { textChanged(); },
      dynamic_cast<const void*>(static_cast<const ui::View*>(ratioTF_.get())));
}

void PLBuilderProportionCell::setModel(std::shared_ptr<PLMissionCompanysDBModel> model) {
  OS_ASSERT_MAIN_THREAD();
  model_ = std::move(model);
  if (!model_) return;
  orgName_->setText(PLString::isNilOrEmpty(model_->builderName) ? PLLocalizedText("pl_common_None")
                                                                : *model_->builderName);
  changeRatio(PLProportionDigits(model_->orgRatio.value_or("")));
}

void PLBuilderProportionCell::changeRatio(std::int64_t n) {
  OS_ASSERT_MAIN_THREAD();
  const std::string text = os::format("%ld%%", std::min(maxNumber, n));
  ratioTF_->setText(text);
  if (model_) model_->orgRatio = text;
}

void PLBuilderProportionCell::upAndDownNumber(long tag) {
  OS_ASSERT_MAIN_THREAD();
  if (clickBlock) clickBlock(false);
  const std::int64_t share = PLProportionDigits(model_ ? model_->orgRatio.value_or("") : "");
  changeRatio(std::max<std::int64_t>(tag == kPlusTag ? share + 1 : share - 1, 0));
}

void PLBuilderProportionCell::cursorLocation(PLTintTextField& field, std::size_t index) {
  field.setSelectedRange(os::Range{std::min(index, os::utf16Length(field.text())), 0});
}

void PLBuilderProportionCell::cursorBeforePercent() {
  const std::size_t length = os::utf16Length(ratioTF_->text());
  cursorLocation(*ratioTF_, length > 0 ? length - 1 : 0);
}

void PLBuilderProportionCell::textChanged() {
  changeRatio(PLProportionDigits(ratioTF_->text()));
  cursorBeforePercent();
}

void PLBuilderProportionCell::textFieldDidBeginEditing(ui::TextField&) {
  if (clickBlock) clickBlock(true);
  cursorBeforePercent();
}

void PLBuilderProportionCell::textFieldDidEndEditing(ui::TextField&) {
  if (ratioTF_->text() == "%") changeRatio(0);
}

bool PLBuilderProportionCell::shouldChangeCharactersInRange(ui::TextField& textField, os::Range,
                                                            const std::string& replacement) {
  if (replacement == "\n") {
    textField.resignFirstResponder();
    return false;
  }
  return true;
}

bool PLBuilderProportionCell::textFieldShouldReturn(ui::TextField& textField) {
  textField.resignFirstResponder();
  return false;
}
