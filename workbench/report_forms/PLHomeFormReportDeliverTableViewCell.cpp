/*
 * Shows one measure of a report as a titled chart inside a sideways scroll area. The three content
 * methods pair a row of a constant table with the model's list at the same index and pass both to
 * configure, which clears the old content and adds a new chart or the placeholder. It only records
 * the chart's width and height; layoutSubviews later turns them into frames and the scrollable
 * size. The chart, its size and the placeholder are therefore state shared between those two
 * steps, and a change of content has to request a layout pass.
 */
#include "workbench/report_forms/PLHomeFormReportDeliverTableViewCell.h"

#include <algorithm>

#include "foundation/media/PLColor.h"
#include "platform/os/MainQueue.h"
#include "platform/os/TextNumber.h"
#include "platform/ui/Screen.h"
#include "ui/style/PLConstants.h"
#include "workbench/report_forms/PLPinkLineView.h"
#include "workbench/report_forms/PLPointLineChartView.h"

namespace {

using Row = PLHomeFormReportDeliverTableViewCell::Row;

// The title label's top plus its height, 48.5 in all. The scroll area starts here, so this must
// change together with the label's frame in the constructor.
constexpr double kHeaderBottom = 25.5 + 23;

// Only position links a title to its data: the rows of each table follow the order of the lists
// array in the matching content method.
constexpr Row kDelivery[] = {
    {"flag_gn_16_16", "交付户数（户）", true, 209, nullptr, false},
    {"house_haveRepair", "户均缺陷（条）", false, 210, "3CA1F4", true},
    {"house_sendOrder", "实际交付率（%）", false, 210, "7561F3", false},
};
constexpr Row kRepair[] = {
    {"flag_gn_16_16", "维修件数（件）", true, 209, nullptr, false},
    {"house_haveRepair", "关闭率（%）", false, 209, nullptr, false},
    {"house_sendOrder", "平均处理时长（小时）", true, 209, nullptr, false},
    {"flag_gn_16_16", "激活单数（件）", true, 209, nullptr, false},
};
constexpr Row kComplaint[] = {
    {"flag_gn_16_16", "投诉件数（件）", true, 209, nullptr, false},
    {"house_haveRepair", "关闭率（%）", false, 209, nullptr, false},
};

// Gives null for an index outside the table. Callers test that before using the same index on
// their lists array, which has no check of its own.
template <size_t N>
const Row* rowAt(const Row (&rows)[N], int64_t index) {
  return index >= 0 && index < static_cast<int64_t>(N) ? &rows[index] : nullptr;
}

// Chart widths start from the screen and not from the cell, so configure does not depend on the
// cell having been laid out already.
double screenWidth() {
  return ui::Screen::main().bounds().width();
}

}  // namespace

PLHomeFormReportDeliverTableViewCell::PLHomeFormReportDeliverTableViewCell(
    ui::TableViewCellStyle style, const std::string& reuseIdentifier)
    : ui::TableViewCell(style, reuseIdentifier) {
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  contentView().setBackgroundColor(ui::Color::whiteColor());
  auto strip = std::make_shared<ui::View>(ui::Rect(0, 0, screenWidth(), 10));
  strip->setBackgroundColor(PLColorFromHex("F5F5F5"));
  contentView().addSubview(strip);
  leftCircleView_ = std::make_shared<ui::ImageView>(ui::Rect(15, 29, 16, 16));
  contentView().addSubview(leftCircleView_);
  headerLab_ = std::make_shared<ui::Label>(ui::Rect(31, 25.5, 200, 23));
  headerLab_->setFont(PLSemiboldFont(16));
  contentView().addSubview(headerLab_);
  bgScrollView_ = std::make_shared<ui::ScrollView>();
  bgScrollView_->setShowsHorizontalScrollIndicator(false);
  bgScrollView_->setShowsVerticalScrollIndicator(false);
  bgScrollView_->setBounces(false);
  bgScrollView_->setContentInsetAdjustmentBehavior(
      ui::ScrollViewContentInsetAdjustmentBehavior::Never);
  contentView().addSubview(bgScrollView_);
  bgContentView_ = std::make_shared<ui::View>();
  bgScrollView_->addSubview(bgContentView_);
}

PLHomeFormReportDeliverTableViewCell::~PLHomeFormReportDeliverTableViewCell() = default;

// The member keeps the placeholder alive after it leaves the content, so later empty lists reuse
// the same view.
PLNoContentInfromationView& PLHomeFormReportDeliverTableViewCell::noContentView() {
  if (!noContentView_) {
    noContentView_ = std::make_shared<PLNoContentInfromationView>(ui::Rect(0, 0, 200, 150));
    noContentView_->noContentImgView()->setImage(ui::Image::named("no_messageMark"));
    noContentView_->noContentRemark()->setText("暂无数据，稍后再试");
  }
  return *noContentView_;
}

void PLHomeFormReportDeliverTableViewCell::cellContentData(
    const PLPLReportFormChartComeAcrossModel& model, int64_t index) {
  // Needs one entry for each row of kDelivery: index 1 pairs the defects title with defectsList.
  // An index of 3 finds no row and passes an absent list.
  const List* lists[] = {&model.deliveryNumberList, &model.defectsList,
                         &model.actualDeliveryRateList};
  const Row* row = rowAt(kDelivery, index);
  configure(row, row ? *lists[index] : List());
}

void PLHomeFormReportDeliverTableViewCell::repairContentData(
    const PLReportFormChartRepairModel& model, int64_t index) {
  const List* lists[] = {&model.maintenanceList, &model.exitRateList,
                         &model.averageProcessingTimeList, &model.activateTheSingularList};
  const Row* row = rowAt(kRepair, index);
  configure(row, row ? *lists[index] : List());
}

void PLHomeFormReportDeliverTableViewCell::complaintContentData(
    const PLReportFormChartComplainModel& model, int64_t index) {
  const List* lists[] = {&model.complainList, &model.exitRateList};
  const Row* row = rowAt(kComplaint, index);
  configure(row, row ? *lists[index] : List());
}

void PLHomeFormReportDeliverTableViewCell::configure(const Row* row, const List& list) {
  OS_ASSERT_MAIN_THREAD();
  // Walks a copy, because removeFromSuperview changes the list of subviews. This takes out the
  // earlier chart or the placeholder, whichever was shown.
  for (const auto& view : std::vector<std::shared_ptr<ui::View>>(bgContentView_->subviews()))
    view->removeFromSuperview();
  chart_.reset();
  chartWidth_ = 0;
  // With an unknown index the content stays empty, while the icon and title keep their previous
  // values.
  if (!row) return;
  leftCircleView_->setImage(ui::Image::named(row->icon));
  headerLab_->setText(row->title);
  if (!list || list->empty()) {
    addNoContentSubView();
    return;
  }
  // Captions and values stay paired by position: an absent name is the empty caption, an
  // absent quantity 0.
  std::vector<std::string> captions;
  std::vector<float> values;
  for (const auto& entry : *list) {
    captions.push_back(entry.name.value_or(""));
    values.push_back(static_cast<float>(entry.quantity ? os::textDoubleValue(*entry.quantity) : 0));
  }
  const double n = static_cast<double>(list->size());
  const double fullWidth = screenWidth() - 30;
  if (row->columns) {
    auto chart = std::make_shared<PLPinkLineView>(ui::Rect(15, 30, fullWidth, 209), captions);
    // The chart has to exist before its width is known, since spacing and column width are its own
    // members. Up to four entries fill the screen width less 30; if spacing and column width came
    // to 60, six entries would take 360.
    chartWidth_ = list->size() <= 4 ? fullWidth : n * (chart->lineSpacing + chart->lineWidth);
    chart->setContentsYArrary(std::move(values));
    chart_ = chart;
  } else {
    auto chart = std::make_shared<PLPointLineChartView>(ui::Rect(15, 30, fullWidth, 210), captions);
    if (row->lineColour) chart->setLineColor(PLColorFromHex(row->lineColour));
    if (row->hideAxisCaptions) chart->setYPointShowType(false);
    chartWidth_ = list->size() <= 4 ? fullWidth : n * (chart->lineSpacing + chart->lineCharWidth);
    chart->setContentsYArrary(std::move(values));
    chart_ = chart;
  }
  chartHeight_ = row->chartHeight;
  bgContentView_->addSubview(chart_);
  setNeedsLayout();
}

void PLHomeFormReportDeliverTableViewCell::addNoContentSubView() {
  OS_ASSERT_MAIN_THREAD();
  bgContentView_->addSubview(noContentView().self<PLNoContentInfromationView>());
  setNeedsLayout();
}

void PLHomeFormReportDeliverTableViewCell::layoutSubviews() {
  ui::TableViewCell::layoutSubviews();
  const ui::Rect content = contentView().bounds();
  // A content height of 300 leaves 251.5 for scrolling; below 48.5 the height is held at 0 instead
  // of going negative.
  const ui::Rect scroll(0, kHeaderBottom, content.width(),
                        std::max(0.0, content.height() - kHeaderBottom));
  if (!(bgScrollView_->frame() == scroll)) bgScrollView_->setFrame(scroll);
  // The content is as high as the scroll area and as wide as the chart and its margins, so a
  // chart of more than four entries scrolls sideways.
  const double width = chart_ ? chartWidth_ + 30 : scroll.width();
  const ui::Rect inner(0, 0, width, scroll.height());
  if (!(bgContentView_->frame() == inner)) bgContentView_->setFrame(inner);
  // The scroll range follows the inner frame: a chart 360 wide gives a content width of 390, which
  // scrolls in a row 375 wide.
  bgScrollView_->setContentSize(inner.size);
  if (chart_) chart_->setFrame(ui::Rect(15, 30, chartWidth_, chartHeight_));
  // The placeholder outlives its removal from the content, so its superview tells whether it is on
  // show now.
  if (noContentView_ && noContentView_->superview() == bgContentView_.get())
    noContentView_->setFrame(ui::Rect(0, 0, scroll.width(), scroll.height()));
}
