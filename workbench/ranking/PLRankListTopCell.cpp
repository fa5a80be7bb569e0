/*
 * Lays out the whole cell in the constructor as a chain of constraints: the banner hangs from the
 * content view, the head image from the banner's bottom, and the name, score and likes from that
 * image. Only the banner's height depends on the screen, so it starts as a constant and is
 * corrected in awakeFromNib. The place badge comes from RankRowStyle, and its handle is kept so
 * that setMyLevelString can redraw it later. The texts and images are filled in from outside
 * through the accessors, and a tap on the likes ends in lookMyPraiseClick.
 */
#include "workbench/ranking/PLRankListTopCell.h"

#include "foundation/media/PLColor.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Image.h"
#include "platform/ui/Nib.h"
#include "platform/ui/Screen.h"
#include "ui/style/PLConstants.h"
#include "workbench/ranking/RankRowStyle.h"

namespace {
// A namespace-scope object, so the registration happens during static initialisation, before any
// cell is asked for by this name.
ui::RegisterNib<PLRankListTopCell> PLRankListTopCellNib("PLRankListTopCell");
using RankRowStyle::label;
}  // namespace

PLRankListTopCell::PLRankListTopCell()
    : ui::TableViewCell(ui::TableViewCellStyle::Default, "PLRankListTopCell") {
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  ui::View& content = contentView();
  const ui::Color white = ui::Color::whiteColor();

  // The champion's banner.
  championBackView_ = std::make_shared<ui::ImageView>();
  championBackView_->setBackgroundColor(PLThemeGreenColor());
  championBackView_->layer().setCornerRadius(8);
  championBackView_->setClipsToBounds(true);
  content.addSubview(championBackView_);
  // Left, right and top only; the height is a separate constraint below, kept in a member so that
  // its constant can change.
  championBackView_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().equalTo(content).offset(15);
    make.right().equalTo(content).offset(-15);
    make.top().equalTo(content).offset(10);
  });
  // 170 is the height for a banner 345 points wide, which is a 375-point screen less the margins;
  // awakeFromNib replaces it for the actual screen.
  championBackViewHeight_ = championBackView_->heightAnchor().equalToConstant(170);
  championBackViewHeight_->setActive(true);

  championLabel_ = label(PLSemiboldFont(16), white);
  championLabel_->setTextAlignment(ui::TextAlignment::Center);
  championBackView_->addSubview(championLabel_);
  championLabel_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().right().equalTo(*championBackView_);
    make.top().equalTo(*championBackView_).offset(15);
    make.height().equalTo(22);
  });

  championIcon_ = std::make_shared<ui::ImageView>();
  // Half of the 56-point side, which with clipping makes the image a circle.
  championIcon_->layer().setCornerRadius(28);
  championIcon_->setClipsToBounds(true);
  championBackView_->addSubview(championIcon_);
  championIcon_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.centerX().equalTo(*championBackView_);
    make.top().equalTo(championLabel_->bottomAnchor()).offset(12);
    make.size().equalTo(ui::Size{56, 56});
  });

  championName_ = label(PLRegularFont(14), white);
  championName_->setTextAlignment(ui::TextAlignment::Center);
  championBackView_->addSubview(championName_);
  // The banner's contents have fixed sizes and end at 15 + 22 + 12 + 56 + 8 + 20 = 133 points. The
  // scaled banner has to stay higher than that: a 320-point screen gives about 142.9.
  championName_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().right().equalTo(*championBackView_);
    make.top().equalTo(championIcon_->bottomAnchor()).offset(8);
    make.height().equalTo(20);
  });

  // The signed-in engineer's line.
  myIconView_ = std::make_shared<ui::View>();
  myIconView_->setBackgroundColor(white);
  // A circle of 48 points with the 44-point image inset by 2, so a white ring shows around it; the
  // radii 24 and 22 are half of each side. Only the inner image is clipped, since clipping this
  // view would also cut off a shadow drawn outside its bounds.
  myIconView_->layer().setCornerRadius(24);
  content.addSubview(myIconView_);
  myIconView_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().equalTo(content).offset(15);
    make.top().equalTo(championBackView_->bottomAnchor()).offset(20);
    make.size().equalTo(ui::Size{48, 48});
  });
  myIconImgView_ = std::make_shared<ui::ImageView>();
  myIconImgView_->layer().setCornerRadius(22);
  myIconImgView_->setClipsToBounds(true);
  myIconView_->addSubview(myIconImgView_);
  myIconImgView_->makeConstraints(
      [&](ui::ConstraintMaker& make) { make.edges().equalTo(*myIconView_).inset(2); });

  // The label and the width constraint are also held in members for the accessors; they are the
  // same objects as in badge_, so showPlace changes what those return.
  badge_ = RankRowStyle::addBadge(content, *myIconView_, PLThemeGreenColor());
  myLevelLb_ = badge_.label;
  myLevelViewWidth_ = badge_.width;

  myNameLb_ = label(PLSemiboldFont(15), PLColorFromHex("#333333"));
  content.addSubview(myNameLb_);
  myNameLb_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().equalTo(myIconView_->rightAnchor()).offset(12);
    make.top().equalTo(myIconView_->topAnchor()).offset(2);
    // Leaves room for the likes, which take 15 + 18 + 4 + 60 = 97 points from the right edge. On a
    // 375-point cell the name ends at 265 and the likes begin at 278.
    make.right().equalTo(content).offset(-110);
    make.height().equalTo(21);
  });
  myScoreLb_ = label(PLRegularFont(12), PLColorFromHex("#999999"));
  content.addSubview(myScoreLb_);
  myScoreLb_->makeConstraints([&](ui::ConstraintMaker& make) {
    // Takes both edges from the name, so a change to the name's margins moves the score with it.
    make.left().right().equalTo(*myNameLb_);
    make.top().equalTo(myNameLb_->bottomAnchor()).offset(4);
    make.height().equalTo(17);
  });

  myPraiseImgView_ = std::make_shared<ui::ImageView>(ui::Image::named("ranklist_heart_select"));
  content.addSubview(myPraiseImgView_);
  myPraiseImgView_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.right().equalTo(content).offset(-15);
    make.centerY().equalTo(*myIconView_);
    make.size().equalTo(ui::Size{18, 18});
  });
  myPraiseLb_ = label(PLRegularFont(12), PLColorFromHex("#999999"));
  myPraiseLb_->setTextAlignment(ui::TextAlignment::Right);
  content.addSubview(myPraiseLb_);
  myPraiseLb_->makeConstraints([&](ui::ConstraintMaker& make) {
    // Placed from the heart leftwards and right-aligned, so the number stays next to the heart
    // whatever its length.
    make.right().equalTo(myPraiseImgView_->leftAnchor()).offset(-4);
    make.centerY().equalTo(*myIconView_);
    make.size().equalTo(ui::Size{60, 17});
  });

  // The own likes, label and heart, are one tap area.
  lookPraiseButton_ =
      RankRowStyle::addLikesTapArea(content, *myPraiseLb_, *myIconView_,
                                    [this](ui::Control& sender) { lookMyPraiseClick(sender); });
}

void PLRankListTopCell::awakeFromNib() {
  OS_ASSERT_MAIN_THREAD();
  ui::TableViewCell::awakeFromNib();
  // 30 is the two 15-point side margins. A 375-point screen gives 345 * 170 / 345 = 170, a
  // 430-point one about 197.1. The width is the screen's, not the cell's, so the result does not
  // depend on the cell having been laid out.
  championBackViewHeight_->setConstant((ui::Screen::main().bounds().width() - 30) * 170 / 345);
  RankRowStyle::applyIconShadow(*myIconView_);
}

void PLRankListTopCell::setMyLevelString(const std::string& text) {
  OS_ASSERT_MAIN_THREAD();
  myLevelString_ = text;
  RankRowStyle::showPlace(badge_, text);
}

void PLRankListTopCell::lookMyPraiseClick(ui::Control& sender) {
  OS_ASSERT_MAIN_THREAD();
  (void)sender;
  // Looked up at each tap, so the block can be set or replaced after the cell is built; without
  // one the tap does nothing.
  if (lookPraiseBlock_) lookPraiseBlock_();
}

PLRankListTopCell::~PLRankListTopCell() = default;
