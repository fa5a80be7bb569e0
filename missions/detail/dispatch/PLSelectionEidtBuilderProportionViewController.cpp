/*
 * Lists builders with their shares of responsibility and lets the user edit them towards a total
 * of 100. The limit of a row is what the other rows leave of 100; it is computed from the records
 * when the cell is filled and again when the cell calls back, so that it follows edits elsewhere.
 * Finishing runs the same sum over every record, refuses a total below 100, and otherwise hands
 * the records to the caller's block and goes back two screens. `setData` has to come before the
 * table first loads, because it does not reload it.
 */
#include "missions/detail/dispatch/PLSelectionEidtBuilderProportionViewController.h"

#include <algorithm>

#include "foundation/media/PLButton.h"
#include "foundation/media/PLColor.h"
#include "foundation/text/PLString.h"
#include "foundation/text/PLStringLayout.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/Image.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Nib.h"
#include "platform/ui/Screen.h"
#include "ui/base/PLLocalizedText.h"
#include "ui/base/PLToast.h"
#include "ui/style/PLConstants.h"

namespace {
constexpr const char* kCellName = "PLBuilderProportionCell";
constexpr double kButtonHeight = 56;
}  // namespace

// ---- state ----

void PLSelectionEidtBuilderProportionViewController::setData(Records records, Complete complete) {
  OS_ASSERT_MAIN_THREAD();
  dataArray_ = std::move(records);
  completeBlock_ = std::move(complete);
}

// Sums the shares of the other rows and returns the rest, never below 0. With shares read as 30,
// 20 and 40, row 0 may go up to 40, since the others take 60. An index that fits no row, such as
// -1, leaves none out and gives what is still missing from the whole: here 10. Empty records are
// skipped.
std::int64_t PLSelectionEidtBuilderProportionViewController::returnRightMaxRatioToFix100(
    std::int64_t index) const {
  std::int64_t sum = 0;
  for (std::size_t i = 0; i < dataArray_.size(); ++i) {
    if (static_cast<std::int64_t>(i) == index || !dataArray_[i]) continue;
    sum += PLProportionLeadingNumber(dataArray_[i]->orgRatio.value_or(""));
  }
  return sum < 100 ? 100 - sum : 0;
}

// ---- building the view ----

void PLSelectionEidtBuilderProportionViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewDidLoad();
  // The bar may have been hidden by an earlier screen of the same navigation controller; this
  // screen needs it for its title.
  if (auto* nav = navigationController()) nav->setNavigationBarHidden(false, false);
  initBarButtonWithTitle("编辑责任占比");
  auto content = plView();

  completeButton_ = ui::Button::make(ui::ButtonType::Custom);
  completeButton_->setImage(ui::Image::named("online_confirmgreen"), ui::StateNormal);
  completeButton_->setTitle("完成", ui::StateNormal);
  completeButton_->titleLabel().setFont(PLRegularFont(16));
  completeButton_->setTitleColor(PLColorFromHex("#00BA91"), ui::StateNormal);
  completeButton_->setBackgroundColor(PLColorFromHex("#FFFFFF"));
  std::weak_ptr<PLSelectionEidtBuilderProportionViewController> weak =
      self<PLSelectionEidtBuilderProportionViewController>();
  // The screen owns the button and the button owns this action, so the screen is captured weakly
  // to avoid a cycle.
  completeButton_->addAction(
      [weak](ui::Control&) {
        if (auto screen = weak.lock()) screen->finishClicked();
      },
      ui::TouchUpInside);

  tableView_ = std::make_shared<ui::TableView>();
  tableView_->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
  // Dragging the list puts the keyboard away, so that rows hidden behind it can be reached.
  tableView_->setKeyboardDismissMode(ui::ScrollViewKeyboardDismissMode::OnDrag);
  tableView_->setDataSource(self<PLSelectionEidtBuilderProportionViewController>());
  tableView_->setDelegate(self<PLSelectionEidtBuilderProportionViewController>());

  content->addSubview(tableView_);
  content->addSubview(completeButton_);
  completeButton_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().right().bottom().equalTo(*content);
    make.height().equalTo(kButtonHeight);
  });
  // The table ends where the button begins, so its last row is not covered by the button. Both
  // views are already in `content` here, which constraints between them require.
  tableView_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().left().right().equalTo(*content);
    make.bottom().equalTo(completeButton_->topAnchor());
  });
  // Resolves the constraints at once, so the button already has its real size when its image and
  // title are arranged on the next line.
  content->layoutIfNeeded();
  PLButton::layoutButtonWithEdgeInsetsStyle(*completeButton_, 1, 4);
  content->bringSubviewToFront(completeButton_.get());
}

// ---- reactions ----

int64_t PLSelectionEidtBuilderProportionViewController::numberOfRowsInSection(ui::TableView&,
                                                                              int64_t) {
  return static_cast<int64_t>(dataArray_.size());
}

std::optional<double> PLSelectionEidtBuilderProportionViewController::heightForRowAtIndexPath(
    ui::TableView&, const ui::IndexPath& indexPath) {
  const auto index = static_cast<std::size_t>(indexPath.row);
  // A row past the end is measured like a record without a name, using the placeholder text,
  // instead of reading outside the list.
  const auto& record = index < dataArray_.size() ? dataArray_[index] : nullptr;
  const std::string name = record && !PLString::isNilOrEmpty(record->builderName)
                               ? *record->builderName
                               : PLLocalizedText("pl_common_None");
  const double height = PLString::calculateHeightWithText(
      name, PLRegularFont(14), ui::Screen::main().bounds().width() - 150);
  // The name's height decides the padding: up to 20 points it counts as a single line and gets 44,
  // above that 48. A height of 18 gives a row of 62, one of 34 gives 82.
  return height + (height > 20 ? 48 : 44);
}

std::shared_ptr<ui::TableViewCell>
PLSelectionEidtBuilderProportionViewController::cellForRowAtIndexPath(
    ui::TableView& tableView, const ui::IndexPath& indexPath) {
  auto cell = std::dynamic_pointer_cast<PLBuilderProportionCell>(
      tableView.dequeueReusableCellWithIdentifier(kCellName));
  if (!cell) cell = ui::Nib::loadFirst<PLBuilderProportionCell>(kCellName);
  const auto row = indexPath.row;
  // A row outside the list returns the cell without filling it, because the table needs a cell in
  // any case.
  if (row < 0 || static_cast<std::size_t>(row) >= dataArray_.size()) return cell;
  // Limited by what the other rows leave before the share is shown, so that stored shares
  // appear as stored and a reused cell carries no limit of the row it showed before.
  cell->maxNumber = returnRightMaxRatioToFix100(row);
  cell->setModel(dataArray_[static_cast<std::size_t>(row)]);
  const auto& field = cell->ratioField();
  // A reused cell brings the same field again, so it is looked up first; otherwise scrolling would
  // add duplicates without end. The list holds weak pointers and does not keep fields alive.
  const bool known = std::any_of(tfArray_.begin(), tfArray_.end(),
                                 [&](const auto& f) { return f.lock() == field; });
  if (!known) tfArray_.push_back(field);
  std::weak_ptr<PLSelectionEidtBuilderProportionViewController> weak =
      self<PLSelectionEidtBuilderProportionViewController>();
  std::weak_ptr<PLBuilderProportionCell> weakCell = cell;
  // Set anew whenever the cell is filled, so the captured row is the one the cell shows now. The
  // cell owns this block and is therefore captured weakly.
  cell->clickBlock = [weak, weakCell, row](bool editing) {
    auto screen = weak.lock();
    auto shown = weakCell.lock();
    if (!screen || !shown) return;
    // The limit set when the cell was filled goes stale once another row changes: if the other
    // shares drop from 60 to 50, this row's limit rises from 40 to 50.
    shown->maxNumber = screen->returnRightMaxRatioToFix100(row);
    if (!editing) screen->endEditingInEveryField();
  };
  return cell;
}

void PLSelectionEidtBuilderProportionViewController::endEditingInEveryField() {
  for (const auto& weakField : tfArray_) {
    // Fields whose cells have been released no longer lock and are passed over.
    if (auto field = weakField.lock()) field->resignFirstResponder();
  }
}

void PLSelectionEidtBuilderProportionViewController::finishClicked() {
  OS_ASSERT_MAIN_THREAD();
  // No row has index -1, so the sum covers every record. It reads the shares in the records, not
  // the text in the fields. While something is missing from 100, the user gets the message and
  // stays here.
  if (returnRightMaxRatioToFix100(-1) != 0) {
    PLToast::shareInstance().showMessage(kShortText);
    return;
  }
  // Runs before the pop, so the caller has the records before its screen shows again, and runs
  // even if there is no navigation controller.
  if (completeBlock_) completeBlock_(dataArray_);
  auto* nav = navigationController();
  if (!nav) return;
  const auto& stack = nav->viewControllers();
  // The last entry is this screen, so size - 3 lies two screens back: in a stack of four, index 1
  // is shown and the upper two go. With fewer than three entries that index would not exist, and
  // the root is shown instead.
  if (stack.size() >= 3)
    nav->popToViewController(stack[stack.size() - 3].get(), true);
  else
    nav->popToRootViewController(true);
}
