/*
 * Drops a list of owners over the key window and reports one choice through the block.
 * initWithFrame builds the list and the dimmed button once; each show() then resizes the list to
 * the current owners, reloads it and attaches the view to the window. A row tap and a tap on the
 * dimmed area both call the block first and then hide(). show() and hide() share the counter
 * shows_, which tells a late fade-out whether the view has been shown again.
 */
#include "customers/info_file/form/PLUpDateCIFSelectCustomerView.h"

#include "foundation/text/PLString.h"
#include "missions/list/filters/PLMissionRightMarkCell.h"
#include "platform/os/Log.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Application.h"
#include "platform/ui/Nib.h"
#include "platform/ui/Window.h"

std::shared_ptr<PLUpDateCIFSelectCustomerView> PLUpDateCIFSelectCustomerView::initWithFrame(
    const ui::Rect& frame) {
  auto chooser = std::make_shared<PLUpDateCIFSelectCustomerView>();
  chooser->setFrame(frame);
  // Runs after make_shared because weakSelf needs an object that a shared pointer already owns.
  // The plain constructor alone leaves the list, the button and listHeight_ null, and show()
  // dereferences them.
  chooser->setupSubviews();
  return chooser;
}

PLUpDateCIFSelectCustomerView::PLUpDateCIFSelectCustomerView() = default;

PLUpDateCIFSelectCustomerView::~PLUpDateCIFSelectCustomerView() {
  os::logLine(os::LogLevel::Debug, "弹框离去了");
}

void PLUpDateCIFSelectCustomerView::setupSubviews() {
  tableView_ = std::make_shared<ui::TableView>(ui::Rect(), ui::TableViewStyle::Plain);
  tableView_->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
  tableView_->setBackgroundColor(ui::Color::whiteColor());
  tableView_->setRowHeight(kRowHeight);
  tableView_->setSectionHeaderHeight(0.1);
  tableView_->setEstimatedRowHeight(0);
  tableView_->setEstimatedSectionHeaderHeight(0);
  tableView_->setEstimatedSectionFooterHeight(0);
  tableView_->registerNib(ui::Nib::nibWithName(cellID_), cellID_);
  tableView_->setDataSource(weakSelf<PLUpDateCIFSelectCustomerView>());
  tableView_->setDelegate(weakSelf<PLUpDateCIFSelectCustomerView>());
  addSubview(tableView_);
  tableView_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().left().right().equalTo(*this);
    // Kept so that show() can change the height by its constant alone.
    listHeight_ = make.height().equalTo(0).constraints().front();
  });

  backView_ = ui::Button::make(ui::ButtonType::Custom);
  backView_->setBackgroundColor(ui::Color::black());
  backView_->setAlpha(0);
  const std::weak_ptr<PLUpDateCIFSelectCustomerView> weak =
      weakSelf<PLUpDateCIFSelectCustomerView>();
  // The view owns the button and the button owns this action, so a strong capture would form a
  // cycle and the view would never be freed.
  backView_->addAction(
      [weak](ui::Control&) {
        if (auto chooser = weak.lock()) chooser->backViewClick();
      },
      ui::TouchUpInside);
  addSubview(backView_);
  backView_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().equalTo(tableView_->bottomAnchor());
    make.left().right().bottom().equalTo(*this);
  });
}

void PLUpDateCIFSelectCustomerView::show() {
  OS_ASSERT_MAIN_THREAD();
  ui::Window* window = ui::Application::shared().keyWindow();
  if (!window) return;
  ++shows_;
  // One fixed height per owner: three owners give 3 * 56 = 168 points, none gives 0.
  listHeight_->setConstant(kRowHeight * static_cast<double>(datas_.size()));
  tableView_->reloadData();
  window->addSubview(self<ui::View>());
  const ui::EdgeInsets safe = window->safeAreaInsets();
  const ui::Rect area = window->bounds();
  // With a 390 x 844 window and safe insets of 47 at the top and 34 at the bottom, the frame
  // starts at y = 91 and is 844 - 47 - 44 - 34 = 719 high. The max keeps a very low window from
  // giving a negative height.
  setFrame(ui::Rect(safe.left, safe.top + kTopOffset, area.width() - safe.left - safe.right,
                    std::max(0.0, area.height() - safe.top - kTopOffset - safe.bottom)));
  // Remade, not added, because the same instance is shown repeatedly and would otherwise pile up
  // constraints from earlier shows.
  remakeConstraints([&](ui::ConstraintMaker& make) {
    make.top().equalTo(window->safeAreaLayoutGuide().top()).offset(kTopOffset);
    make.left().right().bottom().equalTo(window->safeAreaLayoutGuide());
  });
  // Settles the layout before the animation block, so that only the alpha values animate.
  layoutIfNeeded();
  ui::View::animate(
      kFadeSeconds, 0, ui::AnimationCurveLinear,
      [this] {
        backView_->setAlpha(kDimmedAlpha);
        tableView_->setAlpha(1);
      },
      nullptr);
}

void PLUpDateCIFSelectCustomerView::backViewClick() {
  OS_ASSERT_MAIN_THREAD();
  if (customerBlock_) customerBlock_(selectedCustomer_, selectedInt_);
  hide();
}

void PLUpDateCIFSelectCustomerView::hide() {
  OS_ASSERT_MAIN_THREAD();
  // Held by the completion, so the view outlives the fade even if its owner lets go of it.
  auto keep = self<PLUpDateCIFSelectCustomerView>();
  const uint64_t showing = shows_;
  ui::View::animate(
      kFadeSeconds,
      [this] {
        backView_->setAlpha(0);
        tableView_->setAlpha(0);
      },
      [keep, showing](bool) {
        // If the first show is hidden and a second show comes during the fade, the captured 1 no
        // longer equals 2 and the view stays in the window.
        if (keep->shows_ == showing) keep->removeFromSuperview();
      });
}

int64_t PLUpDateCIFSelectCustomerView::numberOfRowsInSection(ui::TableView&, int64_t) {
  return static_cast<int64_t>(datas_.size());
}

std::shared_ptr<ui::TableViewCell> PLUpDateCIFSelectCustomerView::cellForRowAtIndexPath(
    ui::TableView& tableView, const ui::IndexPath& indexPath) {
  auto cell = tableView.dequeueReusableCellWithIdentifier(cellID_, indexPath);
  auto row = std::dynamic_pointer_cast<PLMissionRightMarkCell>(cell);
  const auto at = static_cast<size_t>(indexPath.row);
  if (!row || indexPath.row < 0 || at >= datas_.size()) return cell;
  const Owner& owner = datas_[at];
  row->nameLabel().setText(PLStringOrDefault(owner.ownerName, "无"));
  // Two owners without an id count as the same.
  row->rightMark().setHidden(owner.customerId != selectedCustomer_.customerId);
  return cell;
}

void PLUpDateCIFSelectCustomerView::didSelectRowAtIndexPath(ui::TableView& tableView,
                                                            const ui::IndexPath& indexPath) {
  const auto at = static_cast<size_t>(indexPath.row);
  if (indexPath.row < 0 || at >= datas_.size()) return;
  auto keep = self<PLUpDateCIFSelectCustomerView>();
  // A copy, so the owner handed to the block stays valid even if the block replaces datas_.
  selectedCustomer_ = datas_[at];
  selectedInt_ = indexPath.row;
  tableView.reloadData();
  if (customerBlock_) customerBlock_(selectedCustomer_, selectedInt_);
  hide();
}
