/*
 * Builds a row of three labels and places them by measuring their current texts. Sizing and layout
 * share framesForWidth, so the height reported for a width matches the frames set later at that
 * width. The texts must therefore be in place before either runs.
 */
#include "inspection/rx/PLProDetailViewTableCell.h"

#include <algorithm>
#include <cmath>

#include "foundation/media/PLColor.h"
#include "ui/style/PLConstants.h"

namespace {

constexpr double kMargin = 10;
constexpr double kTitleLeft = 20;
constexpr double kTitleWidth = 100;

std::shared_ptr<ui::Label> label(const char* hex) {
  auto l = std::make_shared<ui::Label>();
  l->setFont(PLFontNamed("PingFangSC-Regular", 16));
  l->setTextColor(PLColorFromHex(std::string(hex)));
  return l;
}

}  // namespace

PLProDetailViewTableCell::PLProDetailViewTableCell()
    : ui::TableViewCell(ui::TableViewCellStyle::Default, kIdentifier) {
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  titleLab_ = label("#333333");
  titleLab_->setNumberOfLines(0);
  detailInfoLab_ = label(PLMainGreenHex);
  detailInfoLab_->setTextAlignment(ui::TextAlignment::Right);
  detailLab_ = label("#333333");
  detailLab_->setTextAlignment(ui::TextAlignment::Right);
  detailLab_->setNumberOfLines(0);
  contentView().addSubview(titleLab_);
  contentView().addSubview(detailInfoLab_);
  contentView().addSubview(detailLab_);
}

PLProDetailViewTableCell::Frames PLProDetailViewTableCell::framesForWidth(double width) const {
  Frames f;
  // 1e6 serves as an unbounded height, so wrapping alone decides; ceil keeps a fraction from
  // clipping the last line.
  const double title = std::ceil(titleLab_->sizeThatFits(ui::Size{kTitleWidth, 1e6}).height);
  f.title = ui::Rect(kTitleLeft, kMargin, kTitleWidth, title);
  const ui::Size info = detailInfoLab_->text().empty()
                            ? ui::Size{0, 0}
                            : detailInfoLab_->sizeThatFits(ui::Size{width, 1e6});
  f.info = ui::Rect(width - kMargin - info.width, kMargin, info.width, info.height);
  const double left = kTitleLeft + kTitleWidth + 20;
  // The value gets what title and hint leave over: at width 375 with a hint 40 wide, the hint
  // starts at 325, `left` is 140 and the value is 175 wide. Without the max, a very wide hint
  // would give a negative width.
  const double detailWidth = std::max(0.0, f.info.x() - kMargin - left);
  const double detail = std::ceil(detailLab_->sizeThatFits(ui::Size{detailWidth, 1e6}).height);
  f.detail = ui::Rect(left, kMargin, detailWidth, detail);
  return f;
}

double PLProDetailViewTableCell::heightForWidth(double width) {
  const Frames f = framesForWidth(width);
  // The hint's height is left out.
  return std::max(f.detail.maxY(), f.title.maxY()) + kMargin;
}

void PLProDetailViewTableCell::layoutSubviews() {
  ui::TableViewCell::layoutSubviews();
  const Frames f = framesForWidth(contentView().bounds().width());
  titleLab_->setFrame(f.title);
  detailInfoLab_->setFrame(f.info);
  detailLab_->setFrame(f.detail);
}
