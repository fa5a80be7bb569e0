/*
 * Shows one review record as stacked texts, a photo grid and a closing band, and measures its own
 * height. setModel fills the texts and setActivePaths fills the grid and records its height; both
 * feed a single routine, place, which computes every frame. heightForWidth runs that routine to
 * measure and layoutSubviews runs it to apply, so the content has to be set before the height is
 * asked for.
 */
#include "inspection/acceptance/batches/PLUIHistoricalTableViewCell.h"

#include <cmath>

#include "foundation/media/PLColor.h"
#include "foundation/text/PLStringDate.h"
#include "platform/os/Format.h"
#include "ui/style/PLConstants.h"

namespace {

constexpr double kSide = 15;

// "<heading>  <value>" in the semibold face, the value in grey.
ui::AttributedString line(const char* heading, const std::string& value) {
  ui::TextAttributes all;
  all.font = PLFontNamed("PingFangSC-Semibold", 14);
  all.foregroundColor = PLColorFromHex(std::string("#333333"));
  ui::AttributedString text(os::format("%@  ", heading), all);
  // A copy of the heading's attributes, so the two parts share a font and differ in colour alone.
  ui::TextAttributes grey = all;
  grey.foregroundColor = PLColorFromHex(std::string("#999999"));
  text.append(value, grey);
  return text;
}

// Height the label needs at this width, with a limit of 1e6 standing for no limit. Rounding up
// keeps a fractional height such as 19.6 from cutting the last line: it becomes 20.
double heightOf(const ui::Label& label, double width) {
  return std::ceil(label.sizeThatFits(ui::Size{width, 1e6}).height);
}

}  // namespace

std::string PLUIHistoricalTableViewCell::resultText(std::int64_t checkStatus) {
  switch (checkStatus) {
    case 0:
      return "待完成";
    case 1:
      return "未完成";
    case 2:
      return "已完成";
    // An unknown status yields an empty text, so the result line shows its heading alone.
    default:
      return "";
  }
}

PLUIHistoricalTableViewCell::PLUIHistoricalTableViewCell()
    : ui::TableViewCell(ui::TableViewCellStyle::Default, kIdentifier) {
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  checkResultLab_ = std::make_shared<ui::Label>();
  checkTimeLab_ = std::make_shared<ui::Label>();
  checkEngineerLab_ = std::make_shared<ui::Label>();
  explainLab_ = std::make_shared<ui::Label>();
  explainLab_->setFont(PLFontNamed("PingFangSC-Regular", 14));
  explainLab_->setTextColor(PLColorFromHex(std::string("#999999")));
  // Zero lifts the line limit, so the remark wraps over as many lines as it needs and place
  // measures them all.
  explainLab_->setNumberOfLines(0);
  explainLab_->setLineBreakMode(ui::LineBreakMode::CharWrap);
  // A starting frame only; the first layout pass replaces it with the real width.
  probelmImageView_ = PLhandleImageView::initWithFrame(ui::Rect(0, 0, 375, gridHeight_));
  band_ = std::make_shared<ui::View>();
  band_->setBackgroundColor(PLColorFromHex(std::string("#f5f5f5")));
  for (const auto& v :
       std::vector<std::shared_ptr<ui::View>>{checkResultLab_, checkTimeLab_, checkEngineerLab_,
                                              probelmImageView_, explainLab_, band_})
    contentView().addSubview(v);
}

void PLUIHistoricalTableViewCell::setModel(const std::shared_ptr<PLCkaOrderCheckLogModel>& model) {
  model_ = model;
  if (!model) return;
  checkResultLab_->setAttributedText(line("本次复核结果", resultText(model->check_status)));
  checkTimeLab_->setAttributedText(
      line("实地复核时间",
           PLString::dateStrWith(os::format("%ld", static_cast<long>(model->created_time)), 1)));
  // A record without an engineer's name keeps the heading with nothing after it; a missing remark
  // likewise becomes an empty text.
  checkEngineerLab_->setAttributedText(line("复核工程师", model->enginner_name.value_or("")));
  explainLab_->setText(model->remark.value_or(""));
  setNeedsLayout();
}

void PLUIHistoricalTableViewCell::setActivePaths(std::vector<std::string> paths) {
  activePaths_ = std::move(paths);
  // The grid keeps the callback and may call it after the cell is gone, so it holds the cell
  // weakly; a strong pointer would form a cycle through the grid that the cell owns.
  std::weak_ptr<PLUIHistoricalTableViewCell> weak = weakSelf<PLUIHistoricalTableViewCell>();
  // The screen is locked here, so one set later through setVC reaches the grid only with the next
  // call of this method.
  probelmImageView_->canfigSelfViewController(VC_.lock(), false, false, std::string("实地复核图片"),
                                              15, false, activePaths_, [weak](double height) {
                                                auto cell = weak.lock();
                                                // An unchanged height is ignored, which avoids a
                                                // needless layout pass.
                                                if (!cell || cell->gridHeight_ == height) return;
                                                cell->gridHeight_ = height;
                                                cell->setNeedsLayout();
                                              });
  // The grid's height follows the number of photos, known before any image arrives.
  gridHeight_ = std::max(50.0, probelmImageView_->getSelfHeight());
  setNeedsLayout();
}

// Walks down the cell with y and returns the total height; frames are set only when apply is true.
// With three heading lines of 20, a grid of 50 and a remark of 40, the grid starts at 100, the
// remark at 150, the band at 205, and the result is 225. Measuring and applying share these sums,
// so a changed gap affects both alike.
double PLUIHistoricalTableViewCell::place(double width, bool apply) {
  // Below a width of 30 the margins would leave a negative text width, so it stops at zero.
  const double textWidth = std::max(0.0, width - 2 * kSide);
  double y = 10;
  const double result = heightOf(*checkResultLab_, textWidth);
  const ui::Rect resultFrame(kSide, y, textWidth, result);
  y += result + 15;
  const double time = heightOf(*checkTimeLab_, textWidth);
  const ui::Rect timeFrame(kSide, y, textWidth, time);
  y += time + 15;
  const double engineer = heightOf(*checkEngineerLab_, textWidth);
  const ui::Rect engineerFrame(kSide, y, textWidth, engineer);
  y += engineer;
  // The grid and the band span the full width, while the texts keep the side margin.
  const ui::Rect gridFrame(0, y, width, gridHeight_);
  y += gridHeight_;
  const double remark = heightOf(*explainLab_, textWidth);
  const ui::Rect remarkFrame(kSide, y, textWidth, remark);
  y += remark + 15;
  const ui::Rect bandFrame(0, y, width, 20);
  y += 20;
  if (apply) {
    checkResultLab_->setFrame(resultFrame);
    checkTimeLab_->setFrame(timeFrame);
    checkEngineerLab_->setFrame(engineerFrame);
    probelmImageView_->setFrame(gridFrame);
    explainLab_->setFrame(remarkFrame);
    band_->setFrame(bandFrame);
  }
  return y;
}

double PLUIHistoricalTableViewCell::heightForWidth(double width) {
  // Measures without moving any view, so it can be called for a width the cell does not have yet.
  return place(width, false);
}

void PLUIHistoricalTableViewCell::layoutSubviews() {
  ui::TableViewCell::layoutSubviews();
  // The frames fill the row exactly when this width equals the one the height was measured for.
  place(contentView().bounds().width(), true);
}
