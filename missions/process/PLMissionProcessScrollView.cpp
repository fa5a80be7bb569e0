#include "missions/process/PLMissionProcessScrollView.h"

#include <algorithm>
#include <cmath>

#include "platform/os/MainQueue.h"
#include "platform/ui/Color.h"

PLMissionProcessScrollView::PLMissionProcessScrollView() {
  setPagingEnabled(true);
  setShowsHorizontalScrollIndicator(false);
  setBackgroundColor(ui::Color::whiteColor());
}

PLMissionProcessScrollView::~PLMissionProcessScrollView() = default;

void PLMissionProcessScrollView::buildPages() {
  OS_ASSERT_MAIN_THREAD();
  if (pages_[0]) return;
  for (int i = 0; i < kPageCount; ++i) {
    pages_[i] = std::make_shared<ui::View>();
    pages_[i]->setBackgroundColor(ui::Color::whiteColor());
    strips_[i] = std::make_shared<PLMissionButtonsCollectionView>();
    pages_[i]->addSubview(strips_[i]);
    addSubview(pages_[i]);
  }
  auto contact = std::make_shared<PLMissionProcessContactView>();
  pages_[ContactPage]->addSubview(contact);
  forms_[ContactPage] = contact;
  contactView_ = contact;
  auto sender = std::make_shared<PLMissionProcessSenderOrderView>();
  pages_[SenderOrderPage]->addSubview(sender);
  forms_[SenderOrderPage] = sender;
  senderOrderView_ = sender;
  auto plan = std::make_shared<PLMissionProcessPlanView>();
  pages_[PlanPage]->addSubview(plan);
  forms_[PlanPage] = plan;
  planView_ = plan;
  auto report = std::make_shared<PLMissionProcessReportView>();
  pages_[ReportPage]->addSubview(report);
  forms_[ReportPage] = report;
  reportView_ = report;
  setNeedsLayout();
}

void PLMissionProcessScrollView::setStripHeight(Page page, double height) {
  stripHeights_[page] = std::min(height, kStripMaxHeight);
  setNeedsLayout();
}

void PLMissionProcessScrollView::setBasicUI(const std::string& sendOrderType) {
  OS_ASSERT_MAIN_THREAD();
  if (auto contact = contactView_.lock()) contact->setBasicUI();
  if (auto sender = senderOrderView_.lock()) sender->setBasicUI(sendOrderType);
  if (auto plan = planView_.lock()) plan->setBasicUI();
}

void PLMissionProcessScrollView::plAllFirstResponserResign() {
  OS_ASSERT_MAIN_THREAD();
  endEditing(true);
}

void PLMissionProcessScrollView::showPage(Page page) {
  page_ = page;
  setContentOffset(ui::Point{static_cast<double>(page) * bounds().width(), 0});
}

PLMissionProcessScrollView::Page PLMissionProcessScrollView::currentPage() const {
  const double width = bounds().width();
  if (width <= 0) return page_;
  const int index = static_cast<int>(std::lround(contentOffset().x / width));
  return static_cast<Page>(std::clamp(index, 0, kPageCount - 1));
}

void PLMissionProcessScrollView::takePageBeforeWidth(double width) {
  if (width == bounds().width() || laidOutWidth_ <= 0 || pageTaken_) return;
  page_ = currentPage();
  pageTaken_ = true;
}

void PLMissionProcessScrollView::setFrame(const ui::Rect& frame) {
  takePageBeforeWidth(frame.width());
  ui::ScrollView::setFrame(frame);
}

void PLMissionProcessScrollView::setBounds(const ui::Rect& bounds) {
  takePageBeforeWidth(bounds.width());
  ui::ScrollView::setBounds(bounds);
}

void PLMissionProcessScrollView::layoutSubviews() {
  ui::ScrollView::layoutSubviews();
  const double width = bounds().width();
  const double height = bounds().height();
  if (!pages_[0]) return;
  // A new width keeps the page shown.
  if (width != laidOutWidth_) {
    if (laidOutWidth_ > 0 && !pageTaken_)
      page_ = static_cast<Page>(std::clamp(
          static_cast<int>(std::lround(contentOffset().x / laidOutWidth_)), 0, kPageCount - 1));
    laidOutWidth_ = width;
    setContentOffset(ui::Point{static_cast<double>(page_) * width, 0});
  }
  pageTaken_ = false;
  for (int i = 0; i < kPageCount; ++i) {
    pages_[i]->setFrame({static_cast<double>(i) * width, 0, width, height});
    strips_[i]->setFrame({0, 0, width, stripHeights_[i]});
    if (forms_[i])
      forms_[i]->setFrame({0, stripHeights_[i], width, std::max(0.0, height - stripHeights_[i])});
  }
  setContentSize({width * kPageCount, height});
}
