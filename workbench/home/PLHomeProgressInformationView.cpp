/*
 * Draws two matching halves, each a title and percentage beside a ring, with hairlines above and
 * between them. The constructor creates all the views and layoutSubviews places them from the
 * current bounds. The setters store their value and pass it to the ring on their side; the
 * percentage labels are separate and are written through their accessors.
 */
#include "workbench/home/PLHomeProgressInformationView.h"

#include "platform/os/MainQueue.h"
#include "ui/base/PLLocalizedText.h"
#include "ui/style/PLConstants.h"

namespace {

constexpr double kRing = 50;

ui::Color lineColour() {
  return ui::Color::rgba255(240, 240, 240);
}

std::shared_ptr<ui::Label> titleLabel(const std::string& key) {
  auto label = std::make_shared<ui::Label>();
  label->setFont(PLFontNamed("PingFangSC-Regular", 12));
  label->setTextColor(ui::Color::rgba255(153, 153, 153));
  label->setText(PLLocalizedText(key));
  return label;
}

std::shared_ptr<ui::Label> percentLabel() {
  auto label = std::make_shared<ui::Label>();
  label->setFont(PLFontNamed("BebasNeue-Regular", 22));
  label->setTextColor(ui::Color::rgba255(51, 51, 51));
  label->setText("0%");
  return label;
}

// Needs a non-empty list, which the callers ensure by rejecting fewer than two colours. Colours
// between the first and last are not passed to the ring.
void applyColours(PLHomePieChartView& chart, const std::vector<ui::Color>& colours) {
  chart.setStartStrokeColor(colours.front());
  chart.setEndStrokeColor(colours.back());
}

}  // namespace

PLHomeProgressInformationView::PLHomeProgressInformationView(const ui::Rect& frame)
    : ui::View(frame) {
  leftTitleNameLab_ = titleLabel("pl_group_share");
  rightTitleNameLab_ = titleLabel("pl_close_rate");
  leftProgressLab_ = percentLabel();
  rightProgressLab_ = percentLabel();
  leftChart_ = std::make_shared<PLHomePieChartView>(ui::Rect(0, 0, kRing, kRing), 0);
  rightChart_ = std::make_shared<PLHomePieChartView>(ui::Rect(0, 0, kRing, kRing), 0);
  topLine_ = std::make_shared<ui::View>();
  divider_ = std::make_shared<ui::View>();
  topLine_->setBackgroundColor(lineColour());
  divider_->setBackgroundColor(lineColour());
  for (const std::shared_ptr<ui::View>& v : std::initializer_list<std::shared_ptr<ui::View>>{
           leftTitleNameLab_, leftProgressLab_, leftChart_, rightTitleNameLab_, rightProgressLab_,
           rightChart_, topLine_, divider_})
    addSubview(v);
  setNeedsLayout();
}

PLHomeProgressInformationView::~PLHomeProgressInformationView() = default;

void PLHomeProgressInformationView::layoutSubviews() {
  ui::View::layoutSubviews();
  const ui::Rect b = bounds();
  const double half = b.width() / 2;
  topLine_->setFrame({0, 0, b.width(), 0.5});
  // Shifting by half its thickness centres the divider on the midline. The clamp keeps its height
  // from going negative when the view is under 30 points tall.
  divider_->setFrame({half - 0.25, 15, 0.5, std::max(0.0, b.height() - 30)});
  // Each half: title and percentage on the left, the ring on the right, centred on the half.
  const double middle = b.height() / 2;
  for (int side = 0; side < 2; ++side) {
    // The 80 taken off the text width is the 15-point margins on both sides plus the 50-point
    // ring. At a width of 345 each half is 172.5, so the left text runs from 15 to 107.5, just
    // where the ring begins.
    const double x = side * half;
    (side ? rightTitleNameLab_ : leftTitleNameLab_)->setFrame({x + 15, middle - 22, half - 80, 17});
    (side ? rightProgressLab_ : leftProgressLab_)->setFrame({x + 15, middle, half - 80, 26});
    (side ? rightChart_ : leftChart_)
        ->setFrame({x + half - 15 - kRing, middle - kRing / 2, kRing, kRing});
  }
}

// Moves the ring only; the caller sets the matching text through leftProgressLab().
void PLHomeProgressInformationView::setLeftProgress(double percent) {
  OS_ASSERT_MAIN_THREAD();
  leftProgress_ = percent;
  leftChart_->setGreenRatio(percent);
}

void PLHomeProgressInformationView::setRightProgress(double percent) {
  OS_ASSERT_MAIN_THREAD();
  rightProgress_ = percent;
  rightChart_->setGreenRatio(percent);
}

// A list that is too short returns before the store, so the getter and the ring keep the previous
// colours.
void PLHomeProgressInformationView::setLeftProgressColors(std::vector<ui::Color> colors) {
  OS_ASSERT_MAIN_THREAD();
  if (colors.size() < 2) return;
  leftProgressColors_ = std::move(colors);
  applyColours(*leftChart_, leftProgressColors_);
}

void PLHomeProgressInformationView::setRightProgressColors(std::vector<ui::Color> colors) {
  OS_ASSERT_MAIN_THREAD();
  if (colors.size() < 2) return;
  rightProgressColors_ = std::move(colors);
  applyColours(*rightChart_, rightProgressColors_);
}

// The divider and the left half keep their places, so the right half is left blank instead of
// being given to the left.
void PLHomeProgressInformationView::setRightHidden(bool hidden) {
  OS_ASSERT_MAIN_THREAD();
  rightHidden_ = hidden;
  rightChart_->setHidden(hidden);
  rightProgressLab_->setHidden(hidden);
  rightTitleNameLab_->setHidden(hidden);
}
