/*
 * Pages two order lists sideways and matches each answer to the request that asked for it. create
 * builds the tables and routes their taps and pulls to the owner's hooks; the owner then calls
 * startRequest, sends through the ticket's service and returns the ticket to didLoad or didFail.
 * The arrays are all indexed by page, and latest_ decides whether an answer still counts.
 * Scrolling drives the menu's line and its selected button, while a menu tap drives the scrolling.
 */
#include "property_files/PLPropertyOrderPagesView.h"

#include <cmath>

#include "foundation/media/PLColor.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Image.h"
#include "platform/ui/RefreshFooter.h"
#include "platform/ui/RefreshHeader.h"
#include "ui/base/PLLoading.h"
#include "ui/base/PLLocalizedText.h"
#include "ui/base/PLToast.h"

namespace {
constexpr double kPlaceholderWidth = 200;
constexpr double kPlaceholderHeight = 150;
}  // namespace

// The way to get a usable view: the constructor leaves tables_ empty, and layoutSubviews uses both
// tables without a test. The tables belong to the view, so their callbacks hold it weakly; a
// strong pointer would form a cycle and keep the view alive for ever.
std::shared_ptr<PLPropertyOrderPagesView> PLPropertyOrderPagesView::create(bool showCheckbox,
                                                                           Hooks hooks) {
  OS_ASSERT_MAIN_THREAD();
  auto view = std::make_shared<PLPropertyOrderPagesView>();
  view->hooks_ = std::move(hooks);
  view->setDelegate(view);
  view->addObserver(view.get());
  std::weak_ptr<PLPropertyOrderPagesView> weak = view;
  for (size_t page = 0; page < kPages; ++page) {
    auto table = PLMissionListTableView::create(ui::Rect(), ui::TableViewStyle::Plain, true);
    table->setViewType(4);
    table->setBShowCheckbox(showCheckbox);
    table->setCellDidClick(
        [weak](const std::shared_ptr<PLMissionListModel>& row, PLMissionListTableView&) {
          auto pages = weak.lock();
          if (pages && pages->hooks_.rowTapped) pages->hooks_.rowTapped(row);
        });
    table->setUpRefresh([weak, page] {
      auto pages = weak.lock();
      if (pages && pages->hooks_.refresh) pages->hooks_.refresh(page);
    });
    table->setDownRefresh([weak, page] {
      auto pages = weak.lock();
      if (pages && pages->hooks_.loadMore) pages->hooks_.loadMore(page);
    });
    view->contentView_->addSubview(table);
    view->tables_[page] = std::move(table);
  }
  return view;
}

PLPropertyOrderPagesView::PLPropertyOrderPagesView() {
  setPagingEnabled(true);
  setShowsHorizontalScrollIndicator(false);
  setShowsVerticalScrollIndicator(false);
  contentView_ = std::make_shared<ui::View>();
  addSubview(contentView_);
}

PLPropertyOrderPagesView::~PLPropertyOrderPagesView() {
  // The view was registered as its own observer by raw pointer, so it has to be taken off before
  // it is gone.
  removeObserver(this);
}

void PLPropertyOrderPagesView::layoutSubviews() {
  ui::ScrollView::layoutSubviews();
  const double w = bounds().width();
  const double h = bounds().height();
  contentView_->setFrame({0, 0, w * kPages, h});
  for (size_t page = 0; page < kPages; ++page) {
    tables_[page]->setFrame({w * static_cast<double>(page), 0, w, h});
    // Centres the placeholder within its own page. At width 375 and height 600 the second page's
    // placeholder gets x 375 + 87.5 = 462.5 and y 225.
    if (placeholders_[page])
      placeholders_[page]->setFrame({w * static_cast<double>(page) + (w - kPlaceholderWidth) / 2,
                                     (h - kPlaceholderHeight) / 2, kPlaceholderWidth,
                                     kPlaceholderHeight});
  }
  // A scroll view is laid out again while it scrolls, so the content size is set only when it
  // really changes.
  if (contentSize().width != w * kPages || contentSize().height != h)
    setContentSize({w * kPages, h});
}

// ---- pages ----

std::shared_ptr<PLNoContentInfromationView> PLPropertyOrderPagesView::placeholder(size_t page) {
  OS_ASSERT_MAIN_THREAD();
  auto& view = placeholders_.at(page);
  if (!view) {
    view = std::make_shared<PLNoContentInfromationView>();
    view->noContentImgView()->setImage(ui::Image::named("no_messageMark"));
    view->noContentRemark()->setText(
        PLLocalizedText("pl_home_house_information_network_no_content_tip"));
  }
  return view;
}

// A placeholder that was made but taken down again still exists, so its parent is checked as well.
bool PLPropertyOrderPagesView::placeholderShown(size_t page) const {
  const auto& view = placeholders_.at(page);
  return view && view->superview() == contentView_.get();
}

void PLPropertyOrderPagesView::showPlaceholder(size_t page) {
  auto view = placeholder(page);
  contentView_->addSubview(view);
  // Placeholders get their frame only in layoutSubviews, so a layout is forced at once; a new one
  // would otherwise have no size yet.
  setNeedsLayout();
  layoutIfNeeded();
}

void PLPropertyOrderPagesView::hidePlaceholder(size_t page) {
  if (placeholders_.at(page)) placeholders_[page]->removeFromSuperview();
}

void PLPropertyOrderPagesView::menuTapped(std::int64_t item) {
  OS_ASSERT_MAIN_THREAD();
  // Menu items count from 1 and pages from 0: item 2 at width 375 scrolls to offset 375 and
  // selects page 1. Other items are ignored.
  if (item < 1 || item > static_cast<std::int64_t>(kPages)) return;
  setContentOffset({bounds().width() * static_cast<double>(item - 1), 0}, true);
  selectedMenu_ = item - 1;
}

void PLPropertyOrderPagesView::scrollViewDidScroll(ui::ScrollView&) {
  const double w = bounds().width();
  // The offset is divided by the width of both pages, so the ratio is 0 at the first list and 0.5
  // at the second.
  if (menu_ && w > 0) menu_->makeBottomLineMovingWithScrollViewRatio(contentOffset().x / (2 * w));
}

// Settles the selection after a swipe. An offset of 375 at width 375 gives page 1; anything less
// rounds down to page 0.
void PLPropertyOrderPagesView::scrollViewDidEndDecelerating(ui::ScrollView&) {
  const double w = bounds().width();
  if (w <= 0) return;
  selectedMenu_ = static_cast<std::int64_t>(std::floor(contentOffset().x / w));
  if (menu_) menu_->makeButtonsSelectedChangingWithResultScrollViewPage(selectedMenu_);
}

void PLPropertyOrderPagesView::scrollViewContentOffsetDidChange(ui::ScrollView&) {
  if (hooks_.offsetChanged) hooks_.offsetChanged();
}

// ---- requests ----

void PLPropertyOrderPagesView::prepareFirstPage(size_t page) {
  if (auto* footer = tables_.at(page)->mj_footer()) footer->setHidden(false);
}

PLPropertyOrderPagesView::Ticket PLPropertyOrderPagesView::startRequest(size_t page,
                                                                        bool firstPage) {
  OS_ASSERT_MAIN_THREAD();
  auto& handel = handels_.at(page);
  // A load-more reuses the list's service, which holds the rows loaded so far; a first page must
  // not, or its rows would join the old ones.
  if (firstPage || !handel) handel = std::make_shared<PLPropertyFileHandel>();
  // Numbers start at 1 and grow for each list separately. If a refresh takes number 3 while
  // load-more 2 is still out, the answer to 2 no longer matches latest_ and is dropped.
  return Ticket{page, ++latest_[page], handel};
}

bool PLPropertyOrderPagesView::isLatest(const Ticket& ticket) const {
  return ticket.page < kPages && latest_[ticket.page] == ticket.number;
}

void PLPropertyOrderPagesView::endRefreshing(size_t page) {
  auto& table = *tables_.at(page);
  if (auto* header = table.mj_header()) header->endRefreshing();
  if (auto* footer = table.mj_footer()) footer->endRefreshing();
}

void PLPropertyOrderPagesView::didLoad(const Ticket& ticket,
                                       const PLPropertyFileHandel::Orders& rows) {
  OS_ASSERT_MAIN_THREAD();
  // Tested before anything else, so a late answer cannot stop the loading signs of the newer
  // request.
  if (!isLatest(ticket)) return;
  const size_t page = ticket.page;
  PLLoading::dismissLoadingHUD();
  endRefreshing(page);
  auto& table = *tables_[page];
  table.setDataArray(rows);
  // The rows are those of all pages together, so they are measured against the pages asked for: on
  // page 2, 40 rows reach 2 * 20, while 35 do not and mean the list has ended.
  table.resetMjBottom(static_cast<std::int64_t>(rows.size()) >= pageNumbers_[page] * kPageSize);
  if (rows.empty())
    showPlaceholder(page);
  else
    hidePlaceholder(page);
}

void PLPropertyOrderPagesView::didFail(const Ticket& ticket,
                                       const std::optional<std::string>& message,
                                       std::function<void()> retry) {
  OS_ASSERT_MAIN_THREAD();
  if (!isLatest(ticket)) return;
  const size_t page = ticket.page;
  // Undoes the step made before the request: a failed page 3 goes back to 2, so the next load-more
  // asks for 3 again. A failed first page leaves 0, and the next load-more then asks for page 1.
  --pageNumbers_[page];
  endRefreshing(page);
  PLLoading::dismissLoadingHUD();
  PLToast::shareInstance().showMessage(message.value_or(""));
  // The retry belongs to the latest failure and replaces the one set before.
  placeholder(page)->setClicked(std::move(retry));
  showPlaceholder(page);
}
