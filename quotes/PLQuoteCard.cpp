/*
 * Stacks the card's lines by hanging each new one from the bottom of last_, which every add call
 * then moves on to its own lowest view. The order of calls is therefore the order on screen, and
 * finish comes after the last of them. Typing in an amount field goes through AmountRule, which
 * also passes the end of editing to the card's one handler. The card's view measures the finished
 * stack to give its row a height.
 */
#include "quotes/PLQuoteCard.h"

#include <algorithm>

#include "foundation/media/PLColor.h"
#include "missions/process/PLDecimalInputRule.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/Image.h"
#include "ui/style/PLConstants.h"

// Delegate of one amount field. It holds a plain reference to its card, so the card must stay at
// the same address and outlive any editing of the field.
class PLQuoteCard::AmountRule : public ui::TextFieldDelegate {
 public:
  explicit AmountRule(PLQuoteCard& card) : card_(card) {}
  bool shouldChangeCharactersInRange(ui::TextField& field, os::Range range,
                                     const std::string& replacement) override {
    const auto verdict = PLJudgeAmountInput(field.text(), range, replacement);
    if (verdict.zeroFirst) {
      // A lone point becomes "0.".
      field.setText("0" + replacement);
      // The text has just been set by hand, so the field is told not to apply the typed character
      // as well.
      return false;
    }
    return verdict.accept;
  }
  void textFieldDidEndEditing(ui::TextField& field) override {
    // The handler is looked up at this moment, so it may be set or replaced after the fields were
    // added.
    if (card_.endEditing_) card_.endEditing_(field);
  }

 private:
  // The card belongs to the row that owns the fields and this rule.
  PLQuoteCard& card_;
};

// The card tells a self-sizing row how tall its stacked lines make it: laid out alone at the
// width, its lowest shown line plus the bottom margin.
class PLQuoteCard::CardView final : public ui::View {
 public:
  // Measures by laying the real subviews out at the asked width, reading their frames and then
  // putting the old frame back. If the lowest shown view ends at 180, the result is 195.
  ui::Size intrinsicContentSizeForWidth(double width) const override {
    auto& self = const_cast<CardView&>(*this);
    const ui::Rect saved = frame();
    // The trial height is far more than the lines need, so that the card's present height cannot
    // squeeze them while they are measured.
    self.setFrame(ui::Rect(saved.origin, {width, kTall}));
    self.layoutSubviews();
    double bottom = 0;
    // Hidden views and blocks folded to zero height add nothing to the card.
    for (const auto& sub : subviews())
      if (!sub->isHidden() && sub->frame().height() > 0)
        bottom = std::max(bottom, sub->frame().maxY());
    self.setFrame(saved);
    // The subviews still hold their trial positions here; a second layout returns them to the
    // restored size.
    self.layoutSubviews();
    return {width, bottom + kBottomMargin};
  }

 private:
  static constexpr double kTall = 4000;
  static constexpr double kBottomMargin = 15;
};

PLQuoteCard::PLQuoteCard(ui::View& content) {
  OS_ASSERT_MAIN_THREAD();
  card_ = std::make_shared<CardView>();
  card_->setBackgroundColor(ui::Color::whiteColor());
  card_->layer().setCornerRadius(6);
  card_->layer().setBorderWidth(1);
  card_->layer().setBorderColor(PLColorFromHex("#F0F0F0"));
  card_->layer().setShadowColor(ui::Color::black());
  card_->layer().setShadowOffset({0, 0});
  card_->layer().setShadowOpacity(0.1);
  card_->layer().setShadowRadius(2);
  content.addSubview(card_);
  card_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().equalTo(content).offset(20);
    make.right().equalTo(content).offset(-20);
    make.top().equalTo(content).offset(2);
    make.bottom().equalTo(content).offset(-10);
  });

  delete_ = std::make_shared<ui::Button>();
  delete_->setImage(ui::Image::named("path_delete"));
  card_->addSubview(delete_);
  delete_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().equalTo(*card_).offset(10);
    make.right().equalTo(*card_).offset(-20);
    make.width().height().equalTo(20);
  });

  title_ = std::make_shared<ui::Label>();
  title_->setFont(PLSemiboldFont(16));
  title_->setTextColor(PLColorFromHex("#333333"));
  title_->setNumberOfLines(0);
  card_->addSubview(title_);
  title_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().equalTo(*card_).offset(10);
    make.left().equalTo(*card_).offset(15);
    // The delete button covers the strip from 40 to 20 points off the right edge, so a long title
    // wraps 10 points before it.
    make.right().equalTo(*card_).offset(-50);
  });
  // The title starts the chain, so the first added line has something to hang from.
  last_ = title_;
}

std::shared_ptr<ui::Label> PLQuoteCard::smallLabel(const std::string& text) {
  auto label = std::make_shared<ui::Label>();
  label->setFont(PLRegularFont(12));
  label->setTextColor(PLColorFromHex("#666666"));
  label->setText(text);
  return label;
}

// Caption and value share a top edge, and the next line hangs from the value, since that is the
// label that may wrap. On a card 335 wide the value runs from 147.5 to 320.
PLQuoteCard::Line PLQuoteCard::addLine(const std::string& caption, double gap) {
  OS_ASSERT_MAIN_THREAD();
  Line line{smallLabel(caption), smallLabel("")};
  line.value->setNumberOfLines(0);
  card_->addSubview(line.caption);
  card_->addSubview(line.value);
  line.caption->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().equalTo(*card_).offset(15);
    make.top().equalTo(last_->bottomAnchor()).offset(gap);
  });
  line.value->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().equalTo(card_->centerXAnchor()).offset(-20);
    make.right().equalTo(*card_).offset(-15);
    make.top().equalTo(*line.caption);
  });
  last_ = line.value;
  return line;
}

std::shared_ptr<ui::View> PLQuoteCard::addSeparator(double gap) {
  OS_ASSERT_MAIN_THREAD();
  auto separator = std::make_shared<ui::View>();
  separator->setBackgroundColor(PLColorFromHex("#F0F0F0"));
  card_->addSubview(separator);
  separator->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().equalTo(*card_).offset(10);
    make.right().equalTo(*card_).offset(-10);
    make.top().equalTo(last_->bottomAnchor()).offset(gap);
    make.height().equalTo(0.5);
  });
  last_ = separator;
  return separator;
}

PLQuoteCard::AmountField PLQuoteCard::addAmountField(const std::string& caption, double gap) {
  OS_ASSERT_MAIN_THREAD();
  AmountField out{smallLabel(caption), std::make_shared<ui::TextField>(), nullptr};
  out.field->setPlaceholder("请填写");
  out.field->setKeyboardType(ui::KeyboardType::DecimalPad);
  out.field->setFont(PLRegularFont(12));
  out.field->setTextColor(PLColorFromHex("#666666"));
  out.edit = std::make_shared<ui::Button>();
  out.edit->setFrame({0, 0, 30, 30});
  out.edit->setTitle("编辑");
  out.edit->titleLabel().setFont(PLRegularFont(13));
  out.edit->setTitleColor(PLColorFromHex("#00BA91"));
  auto rule = std::make_shared<AmountRule>(*this);
  // The card keeps the rule for its own lifetime, so the field's delegate does not depend on this
  // local pointer.
  rules_.push_back(rule);
  out.field->setDelegate(rule);
  // The field holds the button as its right view and the button holds this action; a strong
  // capture would close that circle and keep both alive.
  std::weak_ptr<ui::TextField> weakField = out.field;
  out.edit->addAction(
      [weakField](ui::Control&) {
        if (auto field = weakField.lock()) field->becomeFirstResponder();
      },
      ui::TouchUpInside);
  out.field->setRightView(out.edit);
  out.field->setRightViewMode(ui::TextFieldViewMode::Always);
  card_->addSubview(out.caption);
  card_->addSubview(out.field);
  out.field->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().equalTo(card_->centerXAnchor()).offset(-20);
    make.top().equalTo(last_->bottomAnchor()).offset(gap);
    make.width().equalTo(100);
    make.height().equalTo(30);
  });
  // The caption is centred on the field, so only the field takes part in the vertical chain.
  out.caption->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().equalTo(*card_).offset(15);
    make.centerY().equalTo(*out.field);
  });
  last_ = out.field;
  return out;
}

// The block starts directly under the previous line, without a gap. Clipping keeps its views from
// drawing over the lines below when its height is smaller than they need.
void PLQuoteCard::addBlock(const std::shared_ptr<ui::View>& block, double height) {
  OS_ASSERT_MAIN_THREAD();
  block->setClipsToBounds(true);
  card_->addSubview(block);
  block->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().right().equalTo(*card_);
    make.top().equalTo(last_->bottomAnchor());
    make.height().equalTo(height);
  });
  last_ = block;
}

// Changes the height constraint that addBlock made, so the block must have been added that way.
// Lines below move along because they hang from its bottom.
void PLQuoteCard::setBlockHeight(ui::View& block, double height) {
  block.updateConstraints([&](ui::ConstraintMaker& make) { make.height().equalTo(height); });
}

void PLQuoteCard::finish() {
  OS_ASSERT_MAIN_THREAD();
  // The limit is an upper bound, not an equality: during measuring the card is 4000 tall, and an
  // equal bottom would pull the last line down with it. The 15 points match the margin the
  // measurement adds.
  last_->makeConstraints(
      [&](ui::ConstraintMaker& make) { make.bottom().lessThanOrEqualTo(*card_).offset(-15); });
}
