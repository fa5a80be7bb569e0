/*
 * Builds the row in code and ties it together with constraints: two head-image groups share one
 * box on the left, name and company fill the middle, and score, like count and heart are chained
 * in from the right edge. The owner fills the labels and images through the accessors, while the
 * place text goes through setLevelString so that the badge can adapt. Taps on the likes area
 * travel through givePraiseClick to the owner's block.
 */
#include "workbench/ranking/PLRankListCommonCell.h"

#include "foundation/media/PLColor.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Image.h"
#include "platform/ui/Nib.h"
#include "ui/style/PLConstants.h"
#include "workbench/ranking/RankRowStyle.h"

namespace {
// Registers the class under the interface file's name while the program's static objects are set
// up, before any list can ask for it.
ui::RegisterNib<PLRankListCommonCell> PLRankListCommonCellNib("PLRankListCommonCell");
using RankRowStyle::label;
}  // namespace

PLRankListCommonCell::PLRankListCommonCell()
    : ui::TableViewCell(ui::TableViewCellStyle::Default, "PLRankListCommonCell") {
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  ui::View& content = contentView();

  // Places 1 to 3: the head image inside a medal.
  rankingView_ = std::make_shared<ui::View>();
  // Here and below, a view is added to its parent before its constraints are made, since
  // constraints need a common ancestor.
  content.addSubview(rankingView_);
  rankingView_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().equalTo(content).offset(15);
    make.centerY().equalTo(content);
    make.size().equalTo(ui::Size{48, 48});
  });
  rankingBackImgView_ = std::make_shared<ui::ImageView>();
  rankingView_->addSubview(rankingBackImgView_);
  rankingBackImgView_->makeConstraints(
      [&](ui::ConstraintMaker& make) { make.edges().equalTo(*rankingView_); });
  rankingIcon_ = std::make_shared<ui::ImageView>();
  // Half of the 32-point side makes a circle; centred in the 48-point box, it leaves 8 points of
  // the medal visible all round.
  rankingIcon_->layer().setCornerRadius(16);
  rankingIcon_->setClipsToBounds(true);
  rankingView_->addSubview(rankingIcon_);
  rankingIcon_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.center().equalTo(*rankingView_);
    make.size().equalTo(ui::Size{32, 32});
  });

  // Other places: the head image over its place badge.
  commonView_ = std::make_shared<ui::View>();
  content.addSubview(commonView_);
  // Lies exactly over the medal group. The constructor hides neither, so whoever fills the cell
  // has to show one and hide the other.
  commonView_->makeConstraints(
      [&](ui::ConstraintMaker& make) { make.edges().equalTo(*rankingView_); });
  commonIconView_ = std::make_shared<ui::View>();
  commonIconView_->setBackgroundColor(ui::Color::whiteColor());
  commonIconView_->layer().setCornerRadius(20);
  commonView_->addSubview(commonIconView_);
  commonIconView_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.centerX().equalTo(*commonView_);
    make.top().equalTo(*commonView_);
    make.size().equalTo(ui::Size{40, 40});
  });
  commonIcon_ = std::make_shared<ui::ImageView>();
  // The inset of 2 on each side leaves 36 of the 40 points, so 18 is again half the side and a
  // white rim of 2 points remains around the picture.
  commonIcon_->layer().setCornerRadius(18);
  commonIcon_->setClipsToBounds(true);
  commonIconView_->addSubview(commonIcon_);
  commonIcon_->makeConstraints(
      [&](ui::ConstraintMaker& make) { make.edges().equalTo(*commonIconView_).inset(2); });
  badge_ = RankRowStyle::addBadge(*commonView_, *commonIconView_, PLColorFromHex("#CCCCCC"));
  // Same label and width constraint as the badge's, kept for the accessors.
  levelLabel_ = badge_.label;
  levelViewWidth_ = badge_.width;

  // The heart and the like count on the right, the score left of them.
  landImgView_ = std::make_shared<ui::ImageView>();
  content.addSubview(landImgView_);
  // The right-hand chain is built from the edge inwards, because each piece is anchored to the one
  // before. In a cell 375 wide the heart spans 342 to 360, the count 302 to 338 and the score 230
  // to 290.
  landImgView_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.right().equalTo(content).offset(-15);
    make.centerY().equalTo(content);
    make.size().equalTo(ui::Size{18, 18});
  });
  numLabel_ = label(PLRegularFont(12), PLColorFromHex("#999999"));
  numLabel_->setTextAlignment(ui::TextAlignment::Right);
  content.addSubview(numLabel_);
  numLabel_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.right().equalTo(landImgView_->leftAnchor()).offset(-4);
    make.centerY().equalTo(content);
    make.size().equalTo(ui::Size{36, 17});
  });
  scoreLabel_ = label(PLSemiboldFont(15), PLThemeGreenColor());
  scoreLabel_->setTextAlignment(ui::TextAlignment::Right);
  content.addSubview(scoreLabel_);
  scoreLabel_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.right().equalTo(numLabel_->leftAnchor()).offset(-12);
    make.centerY().equalTo(content);
    make.size().equalTo(ui::Size{60, 21});
  });

  nameLabel_ = label(PLSemiboldFont(15), PLColorFromHex("#333333"));
  content.addSubview(nameLabel_);
  // Takes the width left between the image box and the score, so the score must exist by now: at
  // 375 wide the name runs from 75 to 222.
  nameLabel_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().equalTo(rankingView_->rightAnchor()).offset(12);
    make.top().equalTo(content).offset(14);
    make.right().equalTo(scoreLabel_->leftAnchor()).offset(-8);
    make.height().equalTo(21);
  });
  companyLabel_ = label(PLRegularFont(12), PLColorFromHex("#999999"));
  content.addSubview(companyLabel_);
  // The two lines fill y 14 to 35 and 39 to 56, which is centred in a cell 70 high.
  companyLabel_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().right().equalTo(*nameLabel_);
    make.top().equalTo(nameLabel_->bottomAnchor()).offset(4);
    make.height().equalTo(17);
  });

  // The heart and its count are one tap area.
  givePraiseButton_ = RankRowStyle::addLikesTapArea(
      content, *numLabel_, content, [this](ui::Control& sender) { givePraiseClick(sender); });
}

void PLRankListCommonCell::awakeFromNib() {
  OS_ASSERT_MAIN_THREAD();
  ui::TableViewCell::awakeFromNib();
  // The constructor does not add this shadow; it appears once the cell is woken from its interface
  // file.
  RankRowStyle::applyIconShadow(*commonIconView_);
}

void PLRankListCommonCell::setLevelString(const std::string& text) {
  OS_ASSERT_MAIN_THREAD();
  // Keeps the text as given, with no check that it is a number; the badge gets the same text.
  levelString_ = text;
  RankRowStyle::showPlace(badge_, text);
}

void PLRankListCommonCell::givePraiseClick(ui::Control& sender) {
  OS_ASSERT_MAIN_THREAD();
  (void)sender;
  // Without a block the tap does nothing. The like count is not changed here, and the block stays
  // set until replaced, so a reused cell needs the block of its new entry.
  if (givePraiseBlock_) givePraiseBlock_();
}

PLRankListCommonCell::~PLRankListCommonCell() = default;
