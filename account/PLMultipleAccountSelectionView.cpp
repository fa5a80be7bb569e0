/*
 * Shows a card in the middle of the screen from which the user picks one of several accounts. The
 * factory builds the card and its table, and show puts a dimming shade and then the card into the
 * key window. A tapped row reports its index and the cancel button reports -1 through the one
 * stored block, after which the card is dismissed. A tap on the shade dismisses the card without
 * calling the block.
 */
#include "account/PLMultipleAccountSelectionView.h"

#include <algorithm>

#include "account/PLAccountSelectionTableViewCell.h"
#include "foundation/media/PLColor.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/GestureRecognizer.h"
#include "platform/ui/Label.h"
#include "platform/ui/Nib.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Window.h"
#include "ui/style/PLConstants.h"

namespace {

constexpr double kWidth = 300;
constexpr double kRowHeight = 44;
// Longer lists keep the height of five rows and scroll.
constexpr std::size_t kMostVisibleRows = 5;

}  // namespace

// Building happens in initAccounts, not in the constructor, because the weak references it hands
// out need a shared_ptr that already owns the view.
std::shared_ptr<PLMultipleAccountSelectionView>
PLMultipleAccountSelectionView::multipleAccountSelectionViewWithAccounts(
    std::vector<std::shared_ptr<PLUserModel>> accounts) {
  OS_ASSERT_MAIN_THREAD();
  auto view = std::make_shared<PLMultipleAccountSelectionView>();
  view->initAccounts(std::move(accounts));
  return view;
}

PLMultipleAccountSelectionView::PLMultipleAccountSelectionView() = default;

void PLMultipleAccountSelectionView::initAccounts(
    std::vector<std::shared_ptr<PLUserModel>> accounts) {
  accountsArray_ = std::move(accounts);
  const double rows = static_cast<double>(std::min(accountsArray_.size(), kMostVisibleRows));
  // The 105 covers the title (60), two lines (0.5 each), the table's extra point and 43 for the
  // cancel button. With three accounts the card is 237 high: the table runs from 60.5 to 193.5 and
  // the button starts at 194. With eight accounts, rows is 5 and the height 325.
  const double height = rows * kRowHeight + 105;
  const ui::Rect screen = ui::Screen::main().bounds();
  setFrame(ui::Rect((screen.width() - kWidth) / 2, (screen.height() - height) / 2, kWidth, height));
  layer().setCornerRadius(12);
  // Needed for the rounded corners to cut the subviews, and to trim the cancel button, which is 52
  // high where only 43 remain.
  setClipsToBounds(true);

  backgroundView_ = std::make_shared<ui::View>(ui::Rect(0, 0, kWidth, height));
  backgroundView_->setBackgroundColor(ui::Color::whiteColor());
  addSubview(backgroundView_);

  auto title = std::make_shared<ui::Label>(ui::Rect(0, 0, kWidth, 60));
  title->setText("请选择登录账号");
  title->setFont(PLRegularFont(16));
  title->setTextColor(PLColorFromHex("#333333"));
  title->setTextAlignment(ui::TextAlignment::Center);
  addSubview(title);

  // Draws a separator at y and returns the position just below it, so the next piece can be
  // stacked there.
  auto line = [&](double y) {
    auto v = std::make_shared<ui::View>(ui::Rect(0, y, kWidth, 0.5));
    v->setBackgroundColor(PLColorFromHex("#F0F0F0"));
    addSubview(v);
    return y + 0.5;
  };
  double y = line(60);

  const double tableHeight = rows * kRowHeight + 1;
  tableView_ = std::make_shared<ui::TableView>(ui::Rect(0, y, kWidth, tableHeight),
                                               ui::TableViewStyle::Plain);
  tableView_->setBackgroundColor(ui::Color::clear());
  tableView_->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
  tableView_->setRowHeight(kRowHeight);
  tableView_->setScrollEnabled(accountsArray_.size() > kMostVisibleRows);
  tableView_->registerNib(ui::Nib::nibWithName(PLAccountSelectionTableViewCell::kIdentifier),
                          PLAccountSelectionTableViewCell::kIdentifier);
  // Weak, because this view owns the table; a strong reference back would keep both alive for
  // good.
  tableView_->setDataSource(weakSelf<PLMultipleAccountSelectionView>());
  tableView_->setDelegate(weakSelf<PLMultipleAccountSelectionView>());
  addSubview(tableView_);
  y = line(y + tableHeight);

  auto cancel = std::make_shared<ui::Button>(ui::ButtonType::Custom);
  cancel->setFrame(ui::Rect(0, y, kWidth, 52));  // runs past the card's clipped bottom edge
  cancel->setTitle(std::string("取消"));
  cancel->setTitleColor(PLColorFromHex(PLMainGreenHex));
  cancel->titleLabel().setFont(PLRegularFont(14));
  cancel->addAction([this](ui::Control&) { cancelClick(); }, ui::TouchUpInside);
  addSubview(cancel);
}

// Made on first use and then reused. The tap block holds the view weakly, since the view owns the
// shade and the shade owns the recognizer with its block.
std::shared_ptr<ui::View> PLMultipleAccountSelectionView::shadeView() {
  if (!shadeView_) {
    shadeView_ = std::make_shared<ui::View>(ui::Screen::main().bounds());
    shadeView_->setBackgroundColor(ui::Color(0, 0, 0, 0.3));
    auto self = weakSelf<PLMultipleAccountSelectionView>();
    shadeView_->addGestureRecognizer(
        std::make_shared<ui::TapGestureRecognizer>([self](ui::GestureRecognizer&) {
          if (auto view = self.lock()) view->dismiss();
        }));
  }
  return shadeView_;
}

// Stores the block, then does nothing more when there is no key window. Otherwise the card swells
// to 1.05 of its size in 0.1 seconds and shrinks back in another 0.1.
void PLMultipleAccountSelectionView::show(ButtonBlock block) {
  OS_ASSERT_MAIN_THREAD();
  buttonBlock_ = std::move(block);
  auto window = ui::Application::shared().keyWindowPtr();
  if (!window) return;
  // The shade goes in first so that the card lies above it and receives its own touches.
  window->addSubview(shadeView());
  window->addSubview(self<PLMultipleAccountSelectionView>());
  auto self = weakSelf<PLMultipleAccountSelectionView>();
  ui::View::animate(
      0.1,
      [self] {
        if (auto v = self.lock()) v->setTransform(ui::AffineTransform::scale(1.05, 1.05));
      },
      [self](bool) {
        ui::View::animate(0.1, [self] {
          if (auto v = self.lock()) v->setTransform(ui::AffineTransform());
        });
      });
}

void PLMultipleAccountSelectionView::dismiss() {
  OS_ASSERT_MAIN_THREAD();
  auto keep = self<PLMultipleAccountSelectionView>();  // the window may hold the last reference
  if (backgroundView_) backgroundView_->removeFromSuperview();
  if (shadeView_) shadeView_->removeFromSuperview();
  removeFromSuperview();
}

// The block runs before the card goes away. Its -1 can't be mistaken for a row, as rows count from
// 0, so the block must check for it before using the value as an index.
void PLMultipleAccountSelectionView::cancelClick() {
  OS_ASSERT_MAIN_THREAD();
  if (buttonBlock_) buttonBlock_(-1);
  dismiss();
}

// Counts all accounts, not just the five that fit; the table scrolls to the rest.
int64_t PLMultipleAccountSelectionView::numberOfRowsInSection(ui::TableView&, int64_t) {
  return static_cast<int64_t>(accountsArray_.size());
}

std::shared_ptr<ui::TableViewCell> PLMultipleAccountSelectionView::cellForRowAtIndexPath(
    ui::TableView& tableView, const ui::IndexPath& indexPath) {
  auto cell = std::dynamic_pointer_cast<PLAccountSelectionTableViewCell>(
      tableView.dequeueReusableCellWithIdentifier(PLAccountSelectionTableViewCell::kIdentifier,
                                                  indexPath));
  const auto row = static_cast<std::size_t>(indexPath.row);
  if (cell && row < accountsArray_.size() && accountsArray_[row]) {
    cell->cellNameLab().setText(accountsArray_[row]->loginName.value_or(""));
    cell->cellPhoneLab().setText(accountsArray_[row]->phone.value_or(""));
  }
  return cell;
}

void PLMultipleAccountSelectionView::didSelectRowAtIndexPath(ui::TableView&,
                                                             const ui::IndexPath& indexPath) {
  OS_ASSERT_MAIN_THREAD();
  // Without a block a tapped row has nobody to report to, and the card stays open.
  if (!buttonBlock_) return;
  // The local copy keeps the running block alive even if it replaces buttonBlock_, for example by
  // calling show again.
  auto block = buttonBlock_;
  // The index refers to the accounts in the order the factory received them, so the caller can
  // look it up in its own copy of that list.
  block(indexPath.row);
  dismiss();
}
