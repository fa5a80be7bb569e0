/*
 * Lays a table of part names over a dark shade on the first view of the key window and reports the
 * chosen row. The opener makes the view with its items, sets pointY and the delegate, and then
 * calls showToPoint, which builds the table, keeps the callback and only after that makes the
 * shade. Choosing a row runs the callback and then closes the list the same way as a tap on the
 * shade.
 */
#include "rectification/PLOnlineChoosePartsPopView.h"

#include <algorithm>

#include "foundation/media/PLColor.h"
#include "foundation/text/PLString.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Application.h"
#include "platform/ui/GestureRecognizer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Window.h"
#include "ui/widgets/PLBatchListTableViewCell.h"

namespace {

constexpr size_t kVisibleRows = 6;

// Grows with the items up to kVisibleRows: 3 items give 144 points, 9 items give 6 * 48 = 288, and
// none give 0.
double listHeight(size_t count) {
  return PLOnlineChoosePartsPopView::kRowHeight *
         static_cast<double>(std::min(count, kVisibleRows));
}

double screenWidth() {
  return ui::Screen::main().bounds().width();
}

}  // namespace

std::shared_ptr<PLOnlineChoosePartsPopView> PLOnlineChoosePartsPopView::popoverDistributeListView(
    const Items& items) {
  return initWithDistributeListContents(items);
}

std::shared_ptr<PLOnlineChoosePartsPopView>
PLOnlineChoosePartsPopView::initWithDistributeListContents(const Items& items) {
  OS_ASSERT_MAIN_THREAD();
  auto view = std::make_shared<PLOnlineChoosePartsPopView>();
  view->distributeLists_ = items;
  view->setFrame(ui::Rect(0, 0, screenWidth(), listHeight(items.size())));
  return view;
}

void PLOnlineChoosePartsPopView::showToPoint(ui::Point point, int64_t lastIndex,
                                             FilterBlock block) {
  OS_ASSERT_MAIN_THREAD();
  setBackgroundColor(PLColorFromHex("#FFFFFF"));
  // Without items no table is built and the frame keeps the zero height from creation, so only the
  // shade shows.
  if (!distributeLists_.empty()) {
    makeDistributeListView(distributeLists_, lastIndex);
    setFrame(ui::Rect(point.x, point.y, screenWidth(), listHeight(distributeLists_.size())));
  }
  filterBlock_ = std::move(block);
  auto* window = ui::Application::shared().keyWindow();
  // With no window or no view in it nothing appears, though the table and the callback are already
  // in place.
  if (!window || window->subviews().empty()) return;
  ui::View& host = *window->subviews().front();
  // Has to follow setFrame, since the shade's top is worked out from the list's height. The shade
  // is added before the list so that it lies underneath.
  shadeView();
  host.addSubview(shadeView_);
  host.addSubview(self<PLOnlineChoosePartsPopView>());
}

void PLOnlineChoosePartsPopView::makeDistributeListView(const Items& items, int64_t lastIndex) {
  OS_ASSERT_MAIN_THREAD();
  selectIndex_ = lastIndex;
  // A second call replaces the table instead of stacking another one on top.
  if (posTableView_) posTableView_->removeFromSuperview();
  posTableView_ = std::make_shared<ui::TableView>(
      ui::Rect(0, 0, screenWidth(), listHeight(items.size())), ui::TableViewStyle::Plain);
  posTableView_->setDelegate(self<PLOnlineChoosePartsPopView>());
  posTableView_->setDataSource(self<PLOnlineChoosePartsPopView>());
  posTableView_->setBackgroundColor(PLColorFromHex("#FFFFFF"));
  posTableView_->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
  addSubview(posTableView_);
}

ui::View& PLOnlineChoosePartsPopView::shadeView() {
  if (!shadeView_) {
    const ui::Rect screen = ui::Screen::main().bounds();
    // With pointY 100 and 3 items the shade starts at 100 + 144 = 244; with pointY 0 it covers the
    // whole screen. The frame is computed once, so pointY must be set before the first use.
    const double top = pointY_ == 0 ? 0 : pointY_ + frame().height();
    shadeView_ = std::make_shared<ui::View>(
        ui::Rect(0, top, screen.width(), std::max(0.0, screen.height() - top)));
    shadeView_->setBackgroundColor(ui::Color(0, 0, 0, 0.7));
    // The view owns the shade and the shade its recognizer, so a strong capture here would be a
    // cycle that keeps all of them alive.
    std::weak_ptr<PLOnlineChoosePartsPopView> weak = weakSelf<PLOnlineChoosePartsPopView>();
    shadeView_->addGestureRecognizer(
        std::make_shared<ui::TapGestureRecognizer>([weak](ui::GestureRecognizer&) {
          if (auto view = weak.lock()) view->tapGesture();
        }));
  }
  return *shadeView_;
}

void PLOnlineChoosePartsPopView::tapGesture() {
  OS_ASSERT_MAIN_THREAD();
  // The superview holds the last reference: keep it until the end of this call.
  auto keep = self<PLOnlineChoosePartsPopView>();
  if (auto delegate = delegate_.lock()) delegate->didTapShadowView();
  remove();
}

void PLOnlineChoosePartsPopView::remove() {
  OS_ASSERT_MAIN_THREAD();
  auto keep = self<PLOnlineChoosePartsPopView>();
  if (shadeView_) shadeView_->removeFromSuperview();
  removeFromSuperview();
}

int64_t PLOnlineChoosePartsPopView::numberOfRowsInSection(ui::TableView&, int64_t) {
  return static_cast<int64_t>(distributeLists_.size());
}

std::shared_ptr<ui::TableViewCell> PLOnlineChoosePartsPopView::cellForRowAtIndexPath(
    ui::TableView& tableView, const ui::IndexPath& indexPath) {
  auto cell = PLBatchListTableViewCell::dequeueOrLoad(tableView);
  cell->setBackgroundColor(PLColorFromHex("#FFFFFF"));
  cell->setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  const auto row = static_cast<size_t>(indexPath.row);
  // A row past the end or a null entry falls back to the "无" label below instead of being
  // dereferenced.
  const auto& item = row < distributeLists_.size() ? distributeLists_[row] : nullptr;
  cell->batchLabel().setText(
      PLStringOrDefault(item ? item->posProductionName : std::nullopt, "无"));
  // A lastIndex of 12 checks row 2; 0 checks no row, because the lowest offset row is 10.
  const bool chosen = indexPath.row + kIndexBase == selectIndex_;
  cell->imgView().setImage(ui::Image::named("online_batchlist_select"));
  cell->imgView().setHidden(!chosen);
  cell->batchLabel().setTextColor(PLColorFromHex(chosen ? "#00BA91" : "#000000"));
  return cell;
}

std::optional<double> PLOnlineChoosePartsPopView::heightForRowAtIndexPath(ui::TableView&,
                                                                          const ui::IndexPath&) {
  return kRowHeight;
}

void PLOnlineChoosePartsPopView::didSelectRowAtIndexPath(ui::TableView&,
                                                         const ui::IndexPath& indexPath) {
  auto keep = self<PLOnlineChoosePartsPopView>();
  // Runs before the closing, so the opener has the choice by the time the delegate hears of it.
  if (filterBlock_) filterBlock_(indexPath.row + kIndexBase);
  tapGesture();
}
