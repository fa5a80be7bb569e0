/*
 * The constructor builds the row in code: a white card holding three stacked texts, with the
 * recheck button and the done badge sharing one spot at the bottom right. The list controller
 * fills the texts, sets menuId and delegate, and hides either the button or the badge. A tap runs
 * through btnClick to the delegate, while layoutSubviews keeps the button's gradient fitted to its
 * size.
 */
#include "rectification/PLCheckRelistTableViewCell.h"

#include "foundation/media/PLColor.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/Nib.h"
#include "ui/style/PLConstants.h"

namespace {
// The name must stay equal to kCheckRelistCell in the list controller, which loads the nib by that
// string.
ui::RegisterNib<PLCheckRelistTableViewCell> PLCheckRelistTableViewCellNib(
    "PLCheckRelistTableViewCell");

// Zero lines lets a long text wrap without limit. PLCheckRelistViewController::rowHeight measures
// with this same font and size, so change both together or the texts no longer fit their rows.
std::shared_ptr<ui::Label> relistCellLabel(const char* hex) {
  auto l = std::make_shared<ui::Label>();
  l->setFont(PLFontNamed("PingFangSC-Regular", 12));
  l->setTextColor(PLColorFromHex(hex));
  l->setNumberOfLines(0);
  return l;
}
}  // namespace

PLCheckRelistTableViewCell::PLCheckRelistTableViewCell()
    : ui::TableViewCell(ui::TableViewCellStyle::Default, "PLCheckRelistTableViewCell") {
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  setBackgroundColor(PLColorFromHex(PLGrayF5Hex));
  auto& content = contentView();
  content.setBackgroundColor(PLColorFromHex(PLGrayF5Hex));
  auto card = std::make_shared<ui::View>();
  card->setBackgroundColor(PLColorFromHex(PLWhiteHex));
  card->layer().setCornerRadius(4);
  content.addSubview(card);
  card->makeConstraints(
      [&](ui::ConstraintMaker& make) { make.edges().equalTo(content).inset(10); });
  // The texts are measured at the screen width - 50: the card's insets and the label margins.
  timeLabel_ = relistCellLabel("#999999");
  floorInfoLabel_ = relistCellLabel("#333333");
  companyLable_ = relistCellLabel("#333333");
  // Null for the first label, which therefore hangs 12 below the card's top; the second and third
  // hang 8 below the label before them. The order of the list is the order on screen.
  ui::View* above = nullptr;
  for (const auto& label : {timeLabel_, floorInfoLabel_, companyLable_}) {
    card->addSubview(label);
    label->makeConstraints([&](ui::ConstraintMaker& make) {
      make.left().equalTo(*card).offset(15);
      make.right().equalTo(*card).offset(-15);
      if (above)
        make.top().equalTo(above->bottomAnchor()).offset(8);
      else
        make.top().equalTo(*card).offset(12);
    });
    above = label.get();
  }
  toRecheckButton_ = ui::Button::make(ui::ButtonType::Custom);
  toRecheckButton_->setTitle("复验", ui::StateNormal);
  toRecheckButton_->setTitleColor(PLColorFromHex(PLWhiteHex), ui::StateNormal);
  toRecheckButton_->titleLabel().setFont(PLFontNamed("PingFangSC-Regular", 14));
  toRecheckButton_->setTag(kRecheckTag);
  toRecheckButton_->layer().setCornerRadius(14);
  // Clips the square-cornered gradient to the rounded shape; the radius of 14 is half the height
  // of 28, which gives fully round ends.
  toRecheckButton_->layer().setMasksToBounds(true);
  gradient_ = ui::GradientLayer::make();
  gradient_->colors = {PLColorFromHex(PLTurquoiseHex), PLColorFromHex(PLMainGreenHex)};
  gradient_->startPoint = ui::Point{0, 0.5};
  gradient_->endPoint = ui::Point{1, 0.5};
  // Index 0 puts the gradient beneath the button's other sublayers, so that it does not cover the
  // title.
  toRecheckButton_->layer().insertSublayer(gradient_, 0);
  card->addSubview(toRecheckButton_);
  toRecheckButton_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.right().equalTo(*card).offset(-15);
    make.bottom().equalTo(*card).offset(-10);
    make.size().equalTo(ui::Size{80, 28});
  });
  // The button lives and dies with the cell.
  toRecheckButton_->addAction(
      [this](ui::Control& control) {
        if (auto* button = dynamic_cast<ui::Button*>(&control)) btnClick(*button);
      },
      ui::TouchUpInside);
  // Tied to the button's edges instead of the card's, so the badge follows if the button is moved
  // or resized.
  haveDoneBgView_ = std::make_shared<ui::View>();
  haveDoneBgView_->setBackgroundColor(PLColorFromHex("#E5F8F4"));
  haveDoneBgView_->layer().setCornerRadius(14);
  card->addSubview(haveDoneBgView_);
  haveDoneBgView_->makeConstraints(
      [&](ui::ConstraintMaker& make) { make.edges().equalTo(*toRecheckButton_); });
  haveDoneButton_ = ui::Button::make(ui::ButtonType::Custom);
  haveDoneButton_->setTitle("已完成", ui::StateNormal);
  haveDoneButton_->setTitleColor(PLColorFromHex(PLMainGreenHex), ui::StateNormal);
  haveDoneButton_->titleLabel().setFont(PLFontNamed("PingFangSC-Regular", 14));
  // This button only shows its text and has no action.
  haveDoneButton_->setUserInteractionEnabled(false);
  card->addSubview(haveDoneButton_);
  haveDoneButton_->makeConstraints(
      [&](ui::ConstraintMaker& make) { make.edges().equalTo(*toRecheckButton_); });
}

PLCheckRelistTableViewCell::~PLCheckRelistTableViewCell() = default;

// menuId is read at the moment of the tap, so a reused cell reports the row it shows now. If the
// delegate is gone, the tap has no effect.
void PLCheckRelistTableViewCell::btnClick(ui::Button& sender) {
  if (sender.tag() != kRecheckTag) return;
  if (auto d = delegate.lock()) d->toRecheckClickWithMenuId(menuId);
}

void PLCheckRelistTableViewCell::layoutSubviews() {
  ui::TableViewCell::layoutSubviews();
  // The button is laid out inside the content view: size the gradient after it, not before.
  contentView().layoutIfNeeded();
  // Constraints do not size a sublayer, so its frame is set again on each layout pass.
  gradient_->setFrame(toRecheckButton_->bounds());
}
