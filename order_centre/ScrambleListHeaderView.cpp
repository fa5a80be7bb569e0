#include "order_centre/ScrambleListHeaderView.h"

#include "platform/ui/Constraint.h"
#include "ui/style/PLConstants.h"

namespace {
// Gives both the image's side and its corner radius, 49 / 2 = 24.5, so the head stays a circle if
// the size changes.
constexpr double kCardHeadSize = 49;

std::shared_ptr<ui::Label> cardLabel(const ui::Font& font) {
  auto label = std::make_shared<ui::Label>();
  label->setFont(font);
  label->setTextColor(ui::Color::whiteColor());
  label->setTextAlignment(ui::TextAlignment::Center);
  return label;
}
}  // namespace

ScrambleListHeaderView::ScrambleListHeaderView(const ui::Rect& frame) : ui::View(frame) {
  buildLayout();
}

void ScrambleListHeaderView::buildLayout() {
  bgLayer_ = ui::GradientLayer::make();
  bgLayer_->colors = {PLRGBColor(36, 226, 206), PLThemeGreenColor()};
  bgLayer_->startPoint = {0, 0};
  bgLayer_->endPoint = {0, 1};
  bgLayer_->setFrame(bounds());
  // Index 0 puts the gradient beneath the layers of the subviews added below.
  layer().insertSublayer(bgLayer_, 0);

  headerUserImageView_ =
      std::make_shared<ui::ImageView>(ui::Image::named("pl_user_header_builder"));
  headerUserImageView_->layer().setBorderColor(ui::Color::whiteColor());
  headerUserImageView_->layer().setBorderWidth(2);
  headerUserImageView_->layer().setCornerRadius(kCardHeadSize / 2);
  headerUserImageView_->setClipsToBounds(true);
  addSubview(headerUserImageView_);
  headerUserImageView_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.centerX().equalTo(*this);
    make.top().equalTo(*this).offset(13);
    make.size().equalTo(ui::Size{kCardHeadSize, kCardHeadSize});
  });

  headerUserNameLab_ = cardLabel(PLSemiboldFont(18));
  addSubview(headerUserNameLab_);
  headerUserNameLab_->makeConstraints([&](ui::ConstraintMaker& make) {
    // The name starts 13 + 49 + 4 = 66 points down, and the rank label follows directly under it.
    make.top().equalTo(headerUserImageView_->bottomAnchor()).offset(4);
    make.centerX().equalTo(*headerUserImageView_);
  });

  headerUserRankLab_ = cardLabel(PLSemiboldFont(14));
  addSubview(headerUserRankLab_);
  headerUserRankLab_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().equalTo(headerUserNameLab_->bottomAnchor());
    make.centerX().equalTo(*headerUserNameLab_);
  });

  headerUserReminderLab_ = cardLabel(PLRegularFont(12));
  addSubview(headerUserReminderLab_);
  headerUserReminderLab_->makeConstraints([&](ui::ConstraintMaker& make) {
    // Nothing ties the reminder to the rank label above, so the card's height alone keeps the two
    // apart.
    make.bottom().equalTo(*this).offset(-12);
    make.centerX().equalTo(*this);
  });
}

void ScrambleListHeaderView::layoutSubviews() {
  ui::View::layoutSubviews();
  // Writes the frame only when the size has really changed, as layout can run many times.
  if (!(bgLayer_->frame() == bounds())) bgLayer_->setFrame(bounds());
}
