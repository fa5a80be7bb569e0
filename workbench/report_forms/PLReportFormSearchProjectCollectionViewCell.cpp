/*
 * Builds a chip's views once in the constructor, places them on each layout pass from the right
 * edge inwards, and passes a tap on the close button to the block that was set. The name and index
 * come from outside and have to be set again when a cell is reused for another project. A tap
 * reports the index held at that moment.
 */
#include "workbench/report_forms/PLReportFormSearchProjectCollectionViewCell.h"

#include <algorithm>

#include "foundation/media/PLColor.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Image.h"
#include "ui/style/PLConstants.h"

namespace {

constexpr double kCornerRadius = 13;
constexpr double kCloseSize = 20;
constexpr double kCloseRight = 3;
constexpr double kLineGap = 8;
constexpr double kLineInset = 6;
constexpr double kTitleLeft = 10;

}  // namespace

PLReportFormSearchProjectCollectionViewCell::PLReportFormSearchProjectCollectionViewCell() {
  gradientLayer_ = ui::GradientLayer::make();
  gradientLayer_->colors = {PLColorFromHex(PLTurquoiseHex), PLColorFromHex(PLMainGreenHex)};
  // With both points at half height the colours run straight from left to right.
  gradientLayer_->startPoint = {0, 0.5};
  gradientLayer_->endPoint = {1, 0.5};
  gradientLayer_->setCornerRadius(kCornerRadius);
  gradientLayer_->setShadowColor(ui::Color::rgba255(13, 204, 174));
  gradientLayer_->setShadowOpacity(0.15);
  gradientLayer_->setShadowOffset({0, 7.5});
  gradientLayer_->setShadowRadius(7.5);
  // Index 0 puts the capsule beneath the label, line and button that are added after it.
  contentView().layer().insertSublayer(gradientLayer_, 0);

  titleLabel_ = std::make_shared<ui::Label>();
  titleLabel_->setFont(PLFontNamed("PingFangSC-Regular", 12));
  titleLabel_->setTextColor(ui::Color::whiteColor());
  contentView().addSubview(titleLabel_);

  lineView_ = std::make_shared<ui::View>();
  lineView_->setBackgroundColor(ui::Color::whiteColor());
  contentView().addSubview(lineView_);

  closeButton_ = ui::Button::make();
  closeButton_->setImage(ui::Image::named("home_search_project_header_close"));
  // The cell owns the button, so the action never outlives it.
  closeButton_->addAction([this](ui::Control&) { closeClick(); }, ui::TouchUpInside);
  contentView().addSubview(closeButton_);
}

void PLReportFormSearchProjectCollectionViewCell::setCellTitleName(const std::string& name) {
  OS_ASSERT_MAIN_THREAD();
  cellTitleName_ = name;
  titleLabel_->setText(name);
}

void PLReportFormSearchProjectCollectionViewCell::layoutSubviews() {
  ui::CollectionViewCell::layoutSubviews();
  const ui::Rect area = contentView().bounds();
  // The capsule follows the chip's size, which changes with each name.
  gradientLayer_->setFrame(area);
  closeButton_->setFrame({area.width() - kCloseRight - kCloseSize, (area.height() - kCloseSize) / 2,
                          kCloseSize, kCloseSize});
  // In a chip 100 wide the button starts at 100 - 3 - 20 = 77 and the line at 77 - 8 - 1 = 68.
  const double lineX = closeButton_->frame().x() - kLineGap - 1;
  lineView_->setFrame({lineX, kLineInset, 1, std::max(0.0, area.height() - 2 * kLineInset)});
  // In the same chip 68 - 8 - 10 = 50 is left for the name; a chip too narrow gives the label
  // width 0 and not a negative one.
  titleLabel_->setFrame(
      {kTitleLeft, 0, std::max(0.0, lineX - kLineGap - kTitleLeft), area.height()});
}

void PLReportFormSearchProjectCollectionViewCell::closeClick() {
  OS_ASSERT_MAIN_THREAD();
  if (didCloseItemIndex_) didCloseItemIndex_(indexPathItem_);
}
