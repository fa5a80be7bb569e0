/*
 * Places the parts of the card by fixed frames worked out from the given frame, then sends both
 * buttons through answer(), which passes true or false to a weakly held delegate. Nothing is laid
 * out again after construction, so the frame needs its final size when it is passed in.
 */
#include "account/PLPersonalSatisfiedPopView.h"

#include "foundation/media/PLButton.h"
#include "foundation/media/PLColor.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Image.h"
#include "ui/style/PLConstants.h"

namespace {

// In a frame 352.5 high the card spans 41 to 301 and the close button starts at 322.5, which
// leaves 21.5 points between them.
constexpr double kCardTop = 41;
constexpr double kCardHeight = 260;
constexpr double kStarHeight = 165;
constexpr double kCloseSide = 30;
// Measured inside the card: 41 + 147.5 = 188.5 in the outer view, 23.5 below the picture's end at
// 165.
constexpr double kInviteTop = 147.5;
constexpr double kButtonWidth = 240;
constexpr double kButtonHeight = 44;

}  // namespace

PLPersonalSatisfiedPopView::PLPersonalSatisfiedPopView(const ui::Rect& frame) : ui::View(frame) {
  const double width = frame.width();
  setBackgroundColor(ui::Color::clear());

  card_ = std::make_shared<ui::View>(ui::Rect(0, kCardTop, width, kCardHeight));
  card_->setBackgroundColor(ui::Color::whiteColor());
  card_->layer().setCornerRadius(4);
  card_->setClipsToBounds(true);
  addSubview(card_);

  starImage_ = std::make_shared<ui::ImageView>(ui::Image::named("popup_star"));
  starImage_->setFrame(ui::Rect(0, 0, width, kStarHeight));
  // Added to this view and not to the card, which clips its children and would cut off the 41
  // points above its edge.
  addSubview(starImage_);

  closeButton_ = std::make_shared<ui::Button>(ui::ButtonType::Custom);
  closeButton_->setImage(ui::Image::named("pl_home_ranking_alert_close"));
  closeButton_->setFrame(
      ui::Rect((width - kCloseSide) / 2, frame.height() - kCloseSide, kCloseSide, kCloseSide));
  addSubview(closeButton_);

  const ui::Font inviteFont = PLSemiboldFont(16);
  inviteLabel_ = std::make_shared<ui::Label>();
  inviteLabel_->setText("现场助手诚邀您参加产品满意度调研");
  inviteLabel_->setFont(inviteFont);
  inviteLabel_->setTextColor(ui::Color::black());
  inviteLabel_->setTextAlignment(ui::TextAlignment::Center);
  // Needs text and font to be set already, since the measured size centres the label and places
  // the button under it.
  inviteLabel_->sizeToFit();
  const ui::Size invite = inviteLabel_->frame().size;
  inviteLabel_->setFrame(
      ui::Rect((width - invite.width) / 2, kInviteTop, invite.width, invite.height));
  card_->addSubview(inviteLabel_);

  toButton_ = std::make_shared<ui::Button>(ui::ButtonType::Custom);
  toButton_->setFrame(ui::Rect((width - kButtonWidth) / 2, inviteLabel_->frame().maxY() + 24,
                               kButtonWidth, kButtonHeight));
  toButton_->setTitle(std::string("立即前往"));
  toButton_->titleLabel().setFont(PLRegularFont(16));
  toButton_->setTitleColor(ui::Color::whiteColor());
  // Half of kButtonHeight, which makes the ends fully round; change both together.
  toButton_->layer().setCornerRadius(22);
  toButton_->setClipsToBounds(true);
  PLButton::createChangeColorWithStartColor(*toButton_, PLColorFromHex(PLTurquoiseHex),
                                            PLColorFromHex(PLMainGreenHex), false);
  card_->addSubview(toButton_);

  // No shared_ptr owns the object during its constructor, so no weak pointer to it can be had
  // here.
  auto* self = this;
  toButton_->addAction([self](ui::Control&) { self->toButtonClick(); }, ui::TouchUpInside);
  closeButton_->addAction([self](ui::Control&) { self->closeButtonClick(); }, ui::TouchUpInside);
}

void PLPersonalSatisfiedPopView::toButtonClick() {
  OS_ASSERT_MAIN_THREAD();
  answer(true);
}

void PLPersonalSatisfiedPopView::closeButtonClick() {
  OS_ASSERT_MAIN_THREAD();
  answer(false);
}

void PLPersonalSatisfiedPopView::answer(bool toDetail) {
  // If the delegate is gone, the tap has no effect; the card does not remove itself.
  if (auto delegate = delegate_.lock()) delegate->popViewClickToDetail(toDetail);
}
