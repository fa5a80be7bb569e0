/*
 * Shows four periods as tabs above a pager with one page each. The constructor builds the tabs and
 * an empty pager, awakeFromNib adds the pages, and layoutSubviews gives everything its place.
 * Tabs, pages and records share one index, 0 to 3, which the tags carry as an offset from kWeekTag
 * or kFirstPageTag. The records must arrive after awakeFromNib, because the setter finds the pages
 * by tag. A tap changes selectedMenu_, and the page, bar and colours follow it.
 */
#include "workbench/ranking/PLHomeTimeTargetCell.h"

#include <algorithm>

#include "foundation/media/PLColor.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Nib.h"
#include "ui/style/PLConstants.h"
#include "workbench/ranking/PLHomeTimeYearMonthWeakView.h"

namespace {

ui::RegisterNib<PLHomeTimeTargetCell> PLHomeTimeTargetCellNib(PLHomeTimeTargetCell::kNibName);

// The label lists in the constructor and in tabLabel, and the titles below, hold this many entries
// in the same order; change them together.
constexpr int64_t kPeriods = 4;
constexpr const char* kTabTitles[kPeriods] = {"周", "月", "季", "年"};
constexpr const char* kSelectedHex = "#000000";
constexpr const char* kOtherHex = "#B4B4B4";
// The tabs take the top of the cell; the pager the rest.
constexpr double kTabsHeight = 60;
constexpr double kTabLabelHeight = 44;
constexpr double kIndexTop = 48;
constexpr double kIndexSize[] = {20, 3};
constexpr double kPagerContentHeight = 224;
constexpr double kTabAnimation = 0.2;

}  // namespace

PLHomeTimeTargetCell::PLHomeTimeTargetCell()
    : ui::TableViewCell(ui::TableViewCellStyle::Default, kNibName) {
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  ui::View& content = contentView();
  // Pointers to the fields let the loop fill the named labels by index.
  std::shared_ptr<ui::Label>* labels[] = {&weekLabel_, &monthLabel_, &seasonLabel_, &yearLabel_};
  for (int64_t i = 0; i < kPeriods; ++i) {
    auto label = std::make_shared<ui::Label>();
    label->setText(kTabTitles[i]);
    label->setFont(PLRegularFont(15));
    label->setTextAlignment(ui::TextAlignment::Center);
    label->setTextColor(PLColorFromHex(i == 0 ? kSelectedHex : kOtherHex));
    content.addSubview(label);
    *labels[i] = label;

    // Lies over its label and takes the tap, while the label shows the text. btnClick gets the
    // index back from the tag.
    auto button = ui::Button::make();
    button->setTag(kWeekTag + i);
    button->addAction([this](ui::Control& sender) { btnClick(sender); }, ui::TouchUpInside);
    content.addSubview(button);
    tabButtons_.push_back(button);
  }
  indexView_ = std::make_shared<ui::View>();
  indexView_->setBackgroundColor(PLColorFromHex(PLMainGreenHex));
  indexView_->layer().setCornerRadius(1.5);
  content.addSubview(indexView_);

  scrollView_ = std::make_shared<ui::ScrollView>();
  content.addSubview(scrollView_);
  pagesView_ = std::make_shared<ui::View>();
  scrollView_->addSubview(pagesView_);
}

PLHomeTimeTargetCell::~PLHomeTimeTargetCell() = default;

void PLHomeTimeTargetCell::awakeFromNib() {
  ui::TableViewCell::awakeFromNib();
  // With swiping off, pages change through the tabs alone, so selectedMenu_ stays in step with the
  // page on show.
  scrollView_->setScrollEnabled(false);
  scrollView_->setDelegate(self<PLHomeTimeTargetCell>());
  selectedMenu_ = 0;
  scrollView_->setContentSize({kPeriods * PLScreenWidth(), kPagerContentHeight});
  for (int64_t i = 0; i < kPeriods; ++i) {
    auto page = std::make_shared<PLHomeTimeYearMonthWeakView>();
    page->setTag(kFirstPageTag + i);
    pagesView_->addSubview(page);
  }
  setNeedsLayout();
}

// The index must be 0 to 3. The loops keep to that, and btnClick lets no other value into
// selectedMenu_.
ui::Label& PLHomeTimeTargetCell::tabLabel(int64_t index) const {
  const std::shared_ptr<ui::Label>* labels[] = {&weekLabel_, &monthLabel_, &seasonLabel_,
                                                &yearLabel_};
  return **labels[index];
}

void PLHomeTimeTargetCell::layoutSubviews() {
  ui::TableViewCell::layoutSubviews();
  const ui::Rect area = contentView().bounds();
  const double tabWidth = area.width() / kPeriods;
  for (int64_t i = 0; i < kPeriods; ++i) {
    const ui::Rect tab(tabWidth * static_cast<double>(i), 0, tabWidth, kTabLabelHeight);
    tabLabel(i).setFrame(tab);
    tabButtons_[static_cast<size_t>(i)]->setFrame(tab);
  }
  // Reads the selected label's frame, so it has to follow the loop. In a 360-point row tab 1 runs
  // from 90 to 180, its centre is 135, and the 20-point bar starts at 125.
  placeIndexView();

  const ui::Rect pager(0, kTabsHeight, area.width(), std::max(0.0, area.height() - kTabsHeight));
  // Set only when it differs, so a layout pass that changes nothing leaves the scroll view alone.
  if (!(scrollView_->frame() == pager)) scrollView_->setFrame(pager);
  // Each page is as wide as the cell's content, side by side; the content view ends with the last.
  const double pageWidth = area.width();
  const double pageHeight = pager.height();
  pagesView_->setFrame({0, 0, pageWidth * kPeriods, pageHeight});
  for (int64_t i = 0; i < kPeriods; ++i) {
    if (auto* page = pagesView_->viewWithTag(kFirstPageTag + i))
      page->setFrame({pageWidth * static_cast<double>(i), 0, pageWidth, pageHeight});
  }
}

void PLHomeTimeTargetCell::placeIndexView() {
  const ui::Rect label = tabLabel(selectedMenu_).frame();
  indexView_->setFrame({label.midX() - kIndexSize[0] / 2, kIndexTop, kIndexSize[0], kIndexSize[1]});
}

void PLHomeTimeTargetCell::setWeekMonthYearArrary(
    std::vector<std::shared_ptr<PLHomeOperationalIndicatorModel>> models) {
  OS_ASSERT_MAIN_THREAD();
  // A list of three or fewer is ignored, and the pages keep what they showed. Records after the
  // fourth are stored but get no page.
  if (models.size() <= 3) return;
  weekMonthYearArrary_ = std::move(models);
  for (int64_t i = 0; i < kPeriods; ++i) {
    if (auto* page =
            dynamic_cast<PLHomeTimeYearMonthWeakView*>(pagesView_->viewWithTag(kFirstPageTag + i)))
      page->setHomeOperationModel(weekMonthYearArrary_[static_cast<size_t>(i)]);
  }
}

void PLHomeTimeTargetCell::btnClick(const ui::Control& sender) {
  OS_ASSERT_MAIN_THREAD();
  const long tag = sender.tag();
  // Drops tags outside the four tabs and a tap on the tab already chosen, which would only repeat
  // the animation.
  if (tag < kWeekTag || tag >= kWeekTag + kPeriods || tag == selectedMenu_ + kWeekTag) return;
  selectedMenu_ = tag - kWeekTag;
  // selectedMenu_ is set before this, as the block takes the page offset, the bar's place and the
  // label colours from it.
  ui::View::animate(kTabAnimation, [this] {
    scrollView_->setContentOffset({PLScreenWidth() * static_cast<double>(selectedMenu_), 0}, true);
    placeIndexView();
    for (int64_t i = 0; i < kPeriods; ++i)
      tabLabel(i).setTextColor(PLColorFromHex(i == selectedMenu_ ? kSelectedHex : kOtherHex));
  });
}
