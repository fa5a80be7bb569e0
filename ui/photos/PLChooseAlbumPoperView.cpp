/*
 * Shows albums as a list at the top of the view, with a dimmed area filling the rest. Setup stores
 * the albums and the block, creates the subviews on its first call and reuses them afterwards;
 * layout then sizes both parts from the album count. A tapped row and a tap on the dim both go
 * through report, which calls the block and leaves the view itself in place.
 */
#include "ui/photos/PLChooseAlbumPoperView.h"

#include <algorithm>

#include "foundation/media/PLColor.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/GestureRecognizer.h"
#include "platform/ui/Nib.h"
#include "platform/ui/Screen.h"
#include "ui/photos/PLAlbumImageCell.h"

std::shared_ptr<PLChooseAlbumPoperView> PLChooseAlbumPoperView::make(const ui::Rect& frame) {
  OS_ASSERT_MAIN_THREAD();
  return std::make_shared<PLChooseAlbumPoperView>(frame);
}

PLChooseAlbumPoperView::PLChooseAlbumPoperView(const ui::Rect& frame) : ui::View(frame) {
  setBackgroundColor(ui::Color::clear());
}

// May be called again to replace the albums and the block. The view must already be owned by a
// shared_ptr, because the table and the tap take weak references to it.
void PLChooseAlbumPoperView::setupUIWithAlbumNameArray(
    const std::vector<os::PhotoCollection>& albums, Result result) {
  OS_ASSERT_MAIN_THREAD();
  albumNameArray_ = albums;
  result_ = std::move(result);
  if (!tableView_) {
    tableView_ = std::make_shared<ui::TableView>(ui::Rect(), ui::TableViewStyle::Plain);
    tableView_->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
    tableView_->setBackgroundColor(PLColorFromHex("#FFFFFF"));
    tableView_->setRowHeight(kRowHeight);
    tableView_->registerNib(ui::Nib::nibWithName(PLAlbumImageCell::kIdentifier),
                            PLAlbumImageCell::kIdentifier);
    tableView_->setDataSource(weakSelf<PLChooseAlbumPoperView>());
    tableView_->setDelegate(weakSelf<PLChooseAlbumPoperView>());
    addSubview(tableView_);
    shadowView_ = std::make_shared<ui::View>();
    shadowView_->setBackgroundColor(ui::Color(0, 0, 0, 0.65));
    std::weak_ptr<PLChooseAlbumPoperView> weak = weakSelf<PLChooseAlbumPoperView>();
    shadowView_->addGestureRecognizer(
        std::make_shared<ui::TapGestureRecognizer>([weak](ui::GestureRecognizer&) {
          // Row 0 is also the first album's row, so the missing album is what marks a dismissal.
          if (auto self = weak.lock()) self->report(0, std::nullopt);
        }));
    addSubview(shadowView_);
  }
  tableView_->reloadData();
  // The table's height depends on the number of albums, so new data needs a new layout as well as
  // a reload.
  setNeedsLayout();
}

void PLChooseAlbumPoperView::layoutSubviews() {
  ui::View::layoutSubviews();
  // Layout can run before setup has created the subviews.
  if (!tableView_) return;
  // Beyond kMostRowsShown the table stops growing and scrolls instead. With no albums its height
  // is 0 and the dim covers the whole height.
  const auto rows = std::min<int64_t>(static_cast<int64_t>(albumNameArray_.size()), kMostRowsShown);
  const double tableHeight = kRowHeight * static_cast<double>(rows);
  const double width = ui::Screen::main().bounds().width();
  tableView_->setFrame(ui::Rect(0, 0, width, tableHeight));
  // Clamped at 0 for a view shorter than its table, which would otherwise give a negative height.
  shadowView_->setFrame(
      ui::Rect(0, tableHeight, width, std::max(0.0, bounds().height() - tableHeight)));
}

int64_t PLChooseAlbumPoperView::numberOfRowsInSection(ui::TableView&, int64_t) {
  return static_cast<int64_t>(albumNameArray_.size());
}

std::shared_ptr<ui::TableViewCell> PLChooseAlbumPoperView::cellForRowAtIndexPath(
    ui::TableView& tableView, const ui::IndexPath& indexPath) {
  auto cell = std::dynamic_pointer_cast<PLAlbumImageCell>(
      tableView.dequeueReusableCellWithIdentifier(PLAlbumImageCell::kIdentifier, indexPath));
  if (!cell) cell = std::make_shared<PLAlbumImageCell>();
  const auto row = static_cast<size_t>(indexPath.row);
  // A negative row turns into a huge value in the cast to size_t, so this one comparison rejects
  // both ends; the cell is then returned unfilled.
  if (row >= albumNameArray_.size()) return cell;
  const auto& album = albumNameArray_[row];
  cell->albumNameLb().setText(album.name);
  cell->numLabel().setText(std::to_string(album.count));
  // The side is asked for in pixels: 56 points on a screen of scale 3 make 168.
  cell->imgView().setImage(os::PhotoLibrary::make()->posterImage(
      album.id, PLAlbumImageCell::kPosterSide * ui::Screen::main().scale()));
  return cell;
}

void PLChooseAlbumPoperView::didSelectRowAtIndexPath(ui::TableView& tableView,
                                                     const ui::IndexPath& indexPath) {
  tableView.deselectRowAtIndexPath(indexPath, true);
  const auto row = static_cast<size_t>(indexPath.row);
  if (row >= albumNameArray_.size()) return;
  report(indexPath.row, albumNameArray_[row]);
}

void PLChooseAlbumPoperView::report(int64_t row, const std::optional<os::PhotoCollection>& album) {
  // The owner may let the list go from its block.
  auto keep = self<PLChooseAlbumPoperView>();
  if (result_) {
    // Calls a copy, because the block may run setup again and replace result_ while it is still
    // executing.
    auto result = result_;
    result(row, album);
  }
}
