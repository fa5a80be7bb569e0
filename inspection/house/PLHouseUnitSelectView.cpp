/*
 * Shows a table of units with a shade below it, both inside one view that is attached to the main
 * window on opening and detached on closing. Creation has two steps: the object is first owned by
 * a shared pointer, then setUp builds the views and hands out weak references to it. Opening
 * stores the current row and reloads, which is what moves the check mark. Each way a user closes
 * it, by a row or by the shade, removes the view first and calls the block afterwards, so the
 * block finds the list already closed.
 */
#include "inspection/house/PLHouseUnitSelectView.h"

#include "foundation/media/PLColor.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Application.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/Screen.h"
#include "platform/ui/TableViewCell.h"
#include "platform/ui/Window.h"
#include "ui/style/PLConstants.h"

namespace {

constexpr const char* kCellIdentifier = "UITableViewCell";
// Tags by which a reused cell's title and check mark are found again, as the cell is a plain one
// without fields for them.
constexpr long kTitleTag = 100;
constexpr long kMarkTag = 101;
// Three and a half rows: a longer list shows that it scrolls.
constexpr double kScrollingHeight = 168;

void activate(const ui::ConstraintPtr& constraint) {
  constraint->setActive(true);
}

}  // namespace

PLHouseUnitSelectView::PLHouseUnitSelectView() : ui::View(ui::Screen::main().bounds()) {}

// The units and the block must be in place before setUp, which takes the table's height from the
// number of units.
std::shared_ptr<PLHouseUnitSelectView> PLHouseUnitSelectView::initWithUnits(
    std::vector<std::string> units, SelectBlock selectBlock) {
  OS_ASSERT_MAIN_THREAD();
  auto view = std::make_shared<PLHouseUnitSelectView>();
  view->unitArray_ = std::move(units);
  view->selectBlock_ = std::move(selectBlock);
  view->setUp();
  return view;
}

void PLHouseUnitSelectView::setUp() {
  setBackgroundColor(ui::Color::clear());
  std::weak_ptr<PLHouseUnitSelectView> weak = weakSelf<PLHouseUnitSelectView>();

  bgButton_ = std::make_shared<ui::Button>(ui::ButtonType::Custom);
  bgButton_->setBackgroundColor(PLColorFromHex(std::string("#000000")).withAlpha(0.1));
  // The button belongs to this view, so a strong reference in its action would keep both alive for
  // good.
  bgButton_->addAction(
      [weak](ui::Control&) {
        if (auto self = weak.lock()) self->shadowViewClick();
      },
      ui::TouchUpInside);

  tableView_ = std::make_shared<ui::TableView>(ui::Rect(), ui::TableViewStyle::Plain);
  tableView_->setSeparatorColor(PLColorFromHex(std::string("#F0F0F0")));
  tableView_->setSeparatorInset(ui::EdgeInsets{});
  tableView_->setLayoutMargins(ui::EdgeInsets{});
  // An empty footer keeps a plain table from drawing separators for empty rows below the last
  // unit.
  tableView_->setTableFooterView(std::make_shared<ui::View>());
  tableView_->setDataSource(weak);
  tableView_->setDelegate(weak);
  const size_t count = unitArray_.size();
  // Up to three units fit in full, so there is nothing to scroll.
  tableView_->setScrollEnabled(count > 3);

  addSubview(tableView_);
  addSubview(bgButton_);
  // Three units give 3 * 48 = 144 points; four or more give the fixed 168. No units give a height
  // of 0, and the shade then fills the view.
  const double height = count > 3 ? kScrollingHeight : kRowHeight * static_cast<double>(count);
  for (auto* v :
       {static_cast<ui::View*>(tableView_.get()), static_cast<ui::View*>(bgButton_.get())})
    v->setTranslatesAutoresizingMaskIntoConstraints(false);
  activate(tableView_->leftAnchor().equalTo(leftAnchor()));
  activate(tableView_->rightAnchor().equalTo(rightAnchor()));
  activate(tableView_->topAnchor().equalTo(topAnchor()));
  activate(tableView_->heightAnchor().equalToConstant(height));
  activate(bgButton_->leftAnchor().equalTo(leftAnchor()));
  activate(bgButton_->rightAnchor().equalTo(rightAnchor()));
  // The shade starts where the table ends. It is added after the table and would take the rows'
  // touches if it overlapped them.
  activate(bgButton_->topAnchor().equalTo(topAnchor(), height));
  activate(bgButton_->bottomAnchor().equalTo(bottomAnchor()));
}

// The row is stored before the reload because cellForRowAtIndexPath compares against it. Without a
// main window the call ends there and nothing opens. An open list is detached first, so a repeated
// call attaches it anew.
void PLHouseUnitSelectView::showWithSelectIndex(int64_t row) {
  OS_ASSERT_MAIN_THREAD();
  index_ = row;
  tableView_->reloadData();
  auto window = ui::Application::shared().mainWindow();
  if (!window) return;
  hide();
  window->addSubview(self<PLHouseUnitSelectView>());
  setTranslatesAutoresizingMaskIntoConstraints(false);
  // Below the navigation area, which is taller on devices with a home indicator.
  const double top = PLIsIPhoneXSeries() ? 124 : 104;
  activate(leftAnchor().equalTo(window->leftAnchor()));
  activate(rightAnchor().equalTo(window->rightAnchor()));
  activate(topAnchor().equalTo(window->topAnchor(), top));
  activate(bottomAnchor().equalTo(window->bottomAnchor()));
  // Lays out at once, so the frames are settled when the call returns.
  window->setNeedsLayout();
  window->layoutIfNeeded();
}

void PLHouseUnitSelectView::hide() {
  OS_ASSERT_MAIN_THREAD();
  if (superview()) removeFromSuperview();
}

void PLHouseUnitSelectView::shadowViewClick() {
  OS_ASSERT_MAIN_THREAD();
  hide();
  if (selectBlock_) selectBlock_(-1);
}

std::string PLHouseUnitSelectView::unitTitle(const std::string& unit) {
  return unit.find("单元") != std::string::npos ? unit : unit + "单元";
}

int64_t PLHouseUnitSelectView::numberOfRowsInSection(ui::TableView&, int64_t) {
  return static_cast<int64_t>(unitArray_.size());
}

std::optional<double> PLHouseUnitSelectView::heightForRowAtIndexPath(ui::TableView&,
                                                                     const ui::IndexPath&) {
  return kRowHeight;
}

// Fixed parts are built once for a new cell; text and check mark are set on every call, since a
// reused cell still shows its former row.
std::shared_ptr<ui::TableViewCell> PLHouseUnitSelectView::cellForRowAtIndexPath(
    ui::TableView& tableView, const ui::IndexPath& indexPath) {
  auto cell = tableView.dequeueReusableCellWithIdentifier(kCellIdentifier);
  if (!cell) {
    cell = std::make_shared<ui::TableViewCell>(ui::TableViewCellStyle::Default, kCellIdentifier);
    cell->setSelectionStyle(ui::TableViewCellSelectionStyle::None);
    cell->setSeparatorInset(ui::EdgeInsets{});
    cell->setLayoutMargins(ui::EdgeInsets{});
    cell->setBackgroundColor(PLColorFromHex(std::string("#FFFFFF")));
    auto title = std::make_shared<ui::Label>(ui::Rect(14, 0, 100, kRowHeight));
    title->setTag(kTitleTag);
    title->setFont(PLFontNamed("PingFangSC-Regular", 14));
    title->setTextColor(PLColorFromHex(std::string("#000000")));
    title->setTextAlignment(ui::TextAlignment::Left);
    cell->contentView().addSubview(title);
    const double width = ui::Screen::main().bounds().width();
    auto mark = std::make_shared<ui::ImageView>(ui::Image::named("mission_rightMark_green"));
    // Leaves 15 points at the right: on a screen 375 wide the mark starts at 336. With 12 above
    // and below, its 24 points fill the 48 of the row.
    mark->setFrame(ui::Rect(width - 24 - 15, 12, 24, 24));
    mark->setTag(kMarkTag);
    cell->contentView().addSubview(mark);
  }
  const auto row = static_cast<size_t>(indexPath.row);
  if (auto* title = dynamic_cast<ui::Label*>(cell->contentView().viewWithTag(kTitleTag)))
    title->setText(row < unitArray_.size() ? unitTitle(unitArray_[row]) : "");
  // An index_ that matches no row, such as -1, leaves every mark hidden.
  if (auto* mark = cell->contentView().viewWithTag(kMarkTag))
    mark->setHidden(indexPath.row != index_);
  return cell;
}

// index_ stays as it was; the new mark appears when the caller passes the row to
// showWithSelectIndex.
void PLHouseUnitSelectView::didSelectRowAtIndexPath(ui::TableView& tableView,
                                                    const ui::IndexPath& indexPath) {
  tableView.deselectRowAtIndexPath(indexPath, false);
  // The block may release the chooser: keep it until the call returns.
  auto keep = shared_from_this();
  removeFromSuperview();
  if (selectBlock_) selectBlock_(indexPath.row);
}
