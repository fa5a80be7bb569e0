/*
 * Shows a short menu and its dimming shade as sibling views in the key window and takes both down
 * together. The titles and image names are copied at creation, while the table and the shade are
 * built on first use; showToPoint attaches them and stores the block. The table then asks back for
 * its rows by index into the two lists. A tapped row runs the block and then closes along the same
 * path as a tap on the shade.
 */
#include "ui/widgets/PLHouseAllUpDownPoperView.h"

#include "foundation/media/PLColor.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Application.h"
#include "platform/ui/Image.h"
#include "platform/ui/Nib.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Window.h"
#include "ui/widgets/PLHouseAllUpDownCell.h"

namespace {

constexpr const char* kCellIdentifier = "PLHouseAllUpDownCell";
// The grey line under the first row, found again when a row is configured.
constexpr long kRowLineTag = 474700;

}  // namespace

std::shared_ptr<PLHouseAllUpDownPoperView> PLHouseAllUpDownPoperView::popoverView(
    const std::vector<std::string>& contents, const std::vector<std::string>& imageArray) {
  OS_ASSERT_MAIN_THREAD();
  return std::make_shared<PLHouseAllUpDownPoperView>(ui::Rect(0, 0, kWidth, kHeight), contents,
                                                     imageArray);
}

PLHouseAllUpDownPoperView::PLHouseAllUpDownPoperView(const ui::Rect& frame,
                                                     const std::vector<std::string>& contents,
                                                     const std::vector<std::string>& imageArray)
    : ui::View(frame) {
  configDataWithContents(contents, imageArray);
}

void PLHouseAllUpDownPoperView::configDataWithContents(const std::vector<std::string>& contents,
                                                       const std::vector<std::string>& imageArray) {
  dataSources_ = contents;
  imageArray_ = imageArray;
}

std::shared_ptr<ui::TableView> PLHouseAllUpDownPoperView::tableView() {
  // Built once and kept, so repeated calls return the same table. Two 48-point rows fill the
  // 96-point height exactly, and scrolling is off.
  if (!tableView_) {
    tableView_ =
        std::make_shared<ui::TableView>(ui::Rect(0, 0, kWidth, kHeight), ui::TableViewStyle::Plain);
    tableView_->setRowHeight(kRowHeight);
    tableView_->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
    tableView_->setScrollEnabled(false);
    tableView_->layer().setCornerRadius(4);
    tableView_->setDataSource(self<PLHouseAllUpDownPoperView>());
    tableView_->setDelegate(self<PLHouseAllUpDownPoperView>());
  }
  return tableView_;
}

std::shared_ptr<ui::View> PLHouseAllUpDownPoperView::shadeView() {
  if (!shadeView_) {
    shadeView_ =
        std::make_shared<ui::View>(ui::Rect(ui::Point{}, ui::Screen::main().bounds().size));
    shadeView_->setBackgroundColor(ui::Color(0, 0, 0, 0.65));
    shadeView_->setUserInteractionEnabled(true);
    // The handler holds the menu weakly: the menu owns the recogniser, and a strong pointer here
    // would close a cycle that keeps both alive.
    std::weak_ptr<PLHouseAllUpDownPoperView> weak = self<PLHouseAllUpDownPoperView>();
    tapGesture_ = std::make_shared<ui::TapGestureRecognizer>([weak](ui::GestureRecognizer&) {
      if (auto menu = weak.lock()) menu->tapGesture();
    });
    shadeView_->addGestureRecognizer(tapGesture_);
  }
  return shadeView_;
}

void PLHouseAllUpDownPoperView::showToPoint(ui::Point point, PopIndexBlock block) {
  OS_ASSERT_MAIN_THREAD();
  setBackgroundColor(ui::Color::clear());
  addSubview(tableView());
  setFrame(ui::Rect(point.x, point.y, kWidth, kHeight));
  popIndexBlock_ = std::move(block);
  // Without a key window the call ends with nothing shown; the frame and the block have been set
  // by then.
  auto* window = ui::Application::shared().keyWindow();
  if (!window) return;
  // Over the window's first view (the root screen's), so the menu covers the whole screen; a
  // window without one takes the menu itself.
  ui::View* host = window->subviews().empty() ? window : window->subviews().front().get();
  // The shade goes in first: later subviews lie on top, so the menu is not dimmed and gets its own
  // taps.
  host->addSubview(shadeView());
  host->addSubview(self<PLHouseAllUpDownPoperView>());
}

void PLHouseAllUpDownPoperView::tapGesture() {
  OS_ASSERT_MAIN_THREAD();
  // The superview holds the last reference to the menu: keep it until the end of this call.
  auto keep = self<PLHouseAllUpDownPoperView>();
  // The shade is a sibling, not a child, so removing the menu alone would leave it behind. The
  // member is tested directly because shadeView() would build a shade just to remove it.
  if (shadeView_) shadeView_->removeFromSuperview();
  removeFromSuperview();
}

int64_t PLHouseAllUpDownPoperView::numberOfRowsInSection(ui::TableView&, int64_t) {
  return static_cast<int64_t>(dataSources_.size());
}

std::shared_ptr<ui::TableViewCell> PLHouseAllUpDownPoperView::cellForRowAtIndexPath(
    ui::TableView& tableView, const ui::IndexPath& indexPath) {
  auto cell = std::dynamic_pointer_cast<PLHouseAllUpDownCell>(
      tableView.dequeueReusableCellWithIdentifier(kCellIdentifier));
  // Three sources in turn: the reuse queue, the interface file, and a cell laid out in code. The
  // last is never null, so the lines below need no check.
  if (!cell) cell = ui::Nib::loadFirst<PLHouseAllUpDownCell>(kCellIdentifier);
  if (!cell) cell = std::make_shared<PLHouseAllUpDownCell>();
  size_t row = static_cast<size_t>(indexPath.row);
  // Every row is filled, not only new cells, so a reused cell never shows another row's text.
  cell->imgView().setImage(row < imageArray_.size() ? ui::Image::named(imageArray_[row]) : nullptr);
  cell->label().setText(row < dataSources_.size() ? dataSources_[row] : "");
  ui::View* line = cell->contentView().viewWithTag(kRowLineTag);
  // The line belongs to row 0 alone: half a point high at 47.5, it ends at the 48-point row's
  // lower edge. The tag stops a reused row 0 cell from getting a second line, and a cell that
  // moves to another row loses it.
  if (row == 0 && !line) {
    auto grey = std::make_shared<ui::View>(ui::Rect(0, 47.5, kWidth, 0.5));
    grey->setBackgroundColor(PLColorFromHex("#F0F0F0"));
    grey->setTag(kRowLineTag);
    cell->contentView().addSubview(grey);
  } else if (row != 0 && line) {
    line->removeFromSuperview();
  }
  return cell;
}

void PLHouseAllUpDownPoperView::didSelectRowAtIndexPath(ui::TableView& tableView,
                                                        const ui::IndexPath& indexPath) {
  tableView.deselectRowAtIndexPath(indexPath, true);
  // The block may drop the owner's reference or close the menu itself; this one keeps the members
  // valid until tapGesture has run.
  auto keep = self<PLHouseAllUpDownPoperView>();
  if (popIndexBlock_) popIndexBlock_(indexPath.row);
  tapGesture();
}

void PLHouseAllUpDownPoperView::willDisplayCell(ui::TableView&, ui::TableViewCell& cell,
                                                const ui::IndexPath&) {
  cell.setSeparatorInset({});
  cell.setLayoutMargins({});
}
