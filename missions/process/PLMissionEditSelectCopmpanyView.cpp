/*
 * Shows a list of companies with check marks, pull-to-refresh, a footer for loading more and an
 * optional next button. The owner supplies rows and chosen ids through setRightArray and
 * setSelectedArray; the view reports back through stored blocks for refreshing, loading more, the
 * next button and a single choice. Rows and cached heights share one index, and the footer depends
 * on how many rows are held. Instances should come from initWithNextButton, since the constructor
 * alone wires no data source, delegate or actions.
 */
#include "missions/process/PLMissionEditSelectCopmpanyView.h"

#include <algorithm>

#include "foundation/media/PLColor.h"
#include "foundation/text/PLString.h"
#include "foundation/text/PLStringLayout.h"
#include "platform/os/Format.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Image.h"
#include "platform/ui/Nib.h"
#include "platform/ui/RefreshFooter.h"
#include "ui/base/PLLoading.h"
#include "ui/base/PLLocalizedText.h"
#include "ui/base/PLToast.h"
#include "ui/style/PLConstants.h"
#include "ui/widgets/PLBatchRecheckChooseFloorCell.h"
#include "ui/widgets/PLRefreshHeader.h"

namespace {

constexpr const char* kRowCell = "PLBatchRecheckChooseFloorCell";
constexpr double kRowHeight = 48;
constexpr double kOneLineHeight = 20;
// The name's width is the screen's less the check mark and the margins.
constexpr double kLabelInset = 67;

}  // namespace

std::shared_ptr<PLMissionEditSelectCopmpanyView>
PLMissionEditSelectCopmpanyView::initWithNextButton(bool needNext) {
  // Wiring happens after make_shared because the data source, the delegate and the weak pointer
  // all need an object already owned by a shared_ptr, which it is not yet inside the constructor.
  auto view = std::make_shared<PLMissionEditSelectCopmpanyView>(needNext);
  view->tableView_->setDataSource(view);
  view->tableView_->setDelegate(view);
  auto weak = view->weakSelf<PLMissionEditSelectCopmpanyView>();
  // The stored actions hold the view weakly: the view owns the table and the button, which own
  // these actions, so a strong capture would be a cycle. Locking also keeps the view alive while
  // the owner's block runs.
  view->tableView_->setMj_header(ui::RefreshComponent::make<PLRefreshHeader>([weak] {
    if (auto self = weak.lock()) run(self->downBlock_);
  }));
  view->nextButton_->addAction(
      [weak](ui::Control&) {
        if (auto self = weak.lock()) run(self->clickBlock_);
      },
      ui::TouchUpInside);
  return view;
}

PLMissionEditSelectCopmpanyView::PLMissionEditSelectCopmpanyView(bool needNext)
    : needNext_(needNext) {
  setBackgroundColor(PLColorFromHex(PLWhiteHex));
  tableView_ = std::make_shared<ui::TableView>(ui::Rect(), ui::TableViewStyle::Plain);
  tableView_->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
  tableView_->setBackgroundColor(PLColorFromHex(PLWhiteHex));
  tableView_->setEstimatedRowHeight(kRowHeight);
  tableView_->setTableFooterView(std::make_shared<ui::View>(ui::Rect()));
  // Registered under the same identifier that cellForRowAtIndexPath dequeues; its static cast
  // relies on this cell class.
  tableView_->registerNib(ui::Nib::nibWithName(kRowCell), kRowCell);
  addSubview(tableView_);

  nextButton_ = ui::Button::make(ui::ButtonType::Custom);
  nextButton_->setImage(ui::Image::named("mission_progress_next_gn"), ui::StateNormal);
  nextButton_->titleLabel().setFont(PLFontNamed("PingFangSC-Regular", 16));
  nextButton_->setTitleColor(PLColorFromHex(PLMainGreenHex), ui::StateNormal);
  nextButton_->setBackgroundColor(PLColorFromHex(PLWhiteHex));
  nextButton_->setHidden(!needNext_);
  addSubview(nextButton_);
  updateNextButton();
}

PLMissionEditSelectCopmpanyView::~PLMissionEditSelectCopmpanyView() = default;

void PLMissionEditSelectCopmpanyView::run(const Block& block) {
  // Calling an empty std::function throws, so a block the owner has not set simply does nothing.
  if (!block) return;
  auto copy = block;  // the block may replace itself
  copy();
}

// ---- set-up ----

void PLMissionEditSelectCopmpanyView::setMuiltpleSelectAble(bool multiple) {
  OS_ASSERT_MAIN_THREAD();
  muiltpleSelectAble_ = multiple;
  // The button needs both the choice made at creation and multiple mode. Its visibility changes
  // the table's height, hence the new layout pass.
  nextButton_->setHidden(!needNext_ || !multiple);
  setNeedsLayout();
}

void PLMissionEditSelectCopmpanyView::setRightArray(Records rows) {
  OS_ASSERT_MAIN_THREAD();
  rightArray_ = std::move(rows);
  // Heights are cached by index, so new rows must drop all the old values and bring the cache to
  // the same size; otherwise a row could take the height of an earlier name.
  heights_.assign(rightArray_.size(), std::nullopt);
  resetMJFooter(static_cast<std::int64_t>(rightArray_.size()), mjfooterNum_);
  tableView_->reloadData();
}

void PLMissionEditSelectCopmpanyView::setSelectedArray(std::vector<std::string> ids) {
  OS_ASSERT_MAIN_THREAD();
  selectedArray_ = std::move(ids);
  updateNextButton();
  tableView_->reloadData();
}

void PLMissionEditSelectCopmpanyView::updateNextButton() {
  const bool chosen = !selectedArray_.empty();
  // Two chosen ids give "下一步(2)"; with none the title has no count and the button is disabled.
  nextButton_->setTitle(chosen ? os::format("下一步(%lu)", selectedArray_.size()) : "下一步",
                        ui::StateNormal);
  nextButton_->setEnabled(chosen);
}

// ---- refreshing ----

void PLMissionEditSelectCopmpanyView::stopRefreshMJ() {
  OS_ASSERT_MAIN_THREAD();
  // Header and footer are tested separately because either may be absent; resetMJFooter removes
  // the footer for a short list.
  if (auto* header = tableView_->mj_header(); header && header->isRefreshing())
    header->endRefreshing();
  if (auto* footer = tableView_->mj_footer(); footer && footer->isRefreshing())
    footer->endRefreshing();
}

void PLMissionEditSelectCopmpanyView::resetMJFooter(std::int64_t loaded, std::int64_t pageSize) {
  OS_ASSERT_MAIN_THREAD();
  // Fewer rows than one page means there is nothing more to load: with a page size of 20, 13 rows
  // remove the footer and 20 keep it.
  if (loaded < pageSize) {
    tableView_->setMj_footer(nullptr);
    return;
  }
  // An existing footer is reused and only brought to rest, so that a finished load does not leave
  // it spinning.
  if (auto* footer = tableView_->mj_footer()) {
    if (footer->isRefreshing()) footer->endRefreshing();
    return;
  }
  auto weak = weakSelf<PLMissionEditSelectCopmpanyView>();
  tableView_->setMj_footer(ui::RefreshComponent::make<ui::RefreshBackStateFooter>([weak] {
    if (auto self = weak.lock()) run(self->moreBlock_);
  }));
}

void PLMissionEditSelectCopmpanyView::addLoadingAnimationView() {
  OS_ASSERT_MAIN_THREAD();
  // Only one overlay exists at a time; a second call while it is shown changes nothing.
  if (loadingView_) return;
  auto loading = std::make_shared<PLLoadingView>(bounds());
  loading->setAutoresizingMask(ui::FlexibleWidth | ui::FlexibleHeight);
  addSubview(loading);
  loading->showLoadingHUD(PLLocalizedText("pl_common_showLoadingHUD_getingData"), 1);
  loadingView_ = loading;
}

void PLMissionEditSelectCopmpanyView::removeLoadingAnimationView() {
  OS_ASSERT_MAIN_THREAD();
  if (!loadingView_) return;
  // Moving empties the member first, so showsLoadingAnimation already answers false while the
  // overlay is being taken down. The local pointer keeps the overlay alive until it has left the
  // view.
  auto loading = std::move(loadingView_);
  if (auto* indicator = dynamic_cast<PLLoadingView*>(loading.get())) indicator->dismissLoadingHUD();
  loading->removeFromSuperview();
}

bool PLMissionEditSelectCopmpanyView::showsLoadingAnimation() const {
  return loadingView_ != nullptr;
}

void PLMissionEditSelectCopmpanyView::layoutSubviews() {
  ui::View::layoutSubviews();
  const ui::Rect b = bounds();
  double bottom = b.height();
  if (!nextButton_->isHidden()) {
    bottom -= kNextHeight;
    nextButton_->setFrame({0, bottom, b.width(), kNextHeight});
  }
  // The table takes what the button leaves. The lower bound of 0 matters while the view is still
  // smaller than the button, for example before it has been given a size.
  tableView_->setFrame({0, 0, b.width(), std::max(0.0, bottom)});
  if (loadingView_) loadingView_->setFrame(b);
}

// ---- the list ----

bool PLMissionEditSelectCopmpanyView::isChosen(const PLMissionCompanysDBModel& row) const {
  const std::string id = row.builderId.value_or("");
  return std::find(selectedArray_.begin(), selectedArray_.end(), id) != selectedArray_.end();
}

int64_t PLMissionEditSelectCopmpanyView::numberOfRowsInSection(ui::TableView&, int64_t) {
  return static_cast<int64_t>(rightArray_.size());
}

std::shared_ptr<ui::TableViewCell> PLMissionEditSelectCopmpanyView::cellForRowAtIndexPath(
    ui::TableView& tableView, const ui::IndexPath& indexPath) {
  auto cell = std::static_pointer_cast<PLBatchRecheckChooseFloorCell>(
      tableView.dequeueReusableCellWithIdentifier(kRowCell, indexPath));
  const auto index = static_cast<size_t>(indexPath.row);
  // An index beyond the rows, or a null record, gives an empty cell without a mark instead of a
  // read out of range.
  const auto row = index < rightArray_.size() ? rightArray_[index] : nullptr;
  // Cells are reused, so text and marks are set on every pass; a state left unset would show up
  // from another row.
  cell->checkMarkButton().setHidden(true);
  cell->label().setNumberOfLines(0);
  cell->label().setText(row ? row->builderName.value_or("") : "");
  const bool chosen = row && isChosen(*row);
  cell->rightMarkButton().setHidden(!chosen);
  cell->rightMarkButton().setSelected(chosen);
  return cell;
}

std::optional<double> PLMissionEditSelectCopmpanyView::heightForRowAtIndexPath(
    ui::TableView&, const ui::IndexPath& indexPath) {
  const auto index = static_cast<size_t>(indexPath.row);
  if (index >= rightArray_.size() || !rightArray_[index]) return kRowHeight;
  auto& height = heights_[index];
  if (!height) {
    const double measured = PLString::calculateHeightWithText(
        rightArray_[index]->builderName.value_or(""), PLFontNamed("PingFangSC-Regular", 14),
        PLScreenWidth() - kLabelInset);
    // One line of up to 20 keeps the row at 48; a name measured at 40 gives 48 + 40 - 20 = 68. The
    // result stays cached until the next setRightArray.
    height = measured > kOneLineHeight ? kRowHeight + measured - kOneLineHeight : kRowHeight;
  }
  return *height;
}

void PLMissionEditSelectCopmpanyView::didSelectRowAtIndexPath(ui::TableView& tableView,
                                                              const ui::IndexPath& indexPath) {
  OS_ASSERT_MAIN_THREAD();
  tableView.deselectRowAtIndexPath(indexPath, false);
  const auto index = static_cast<size_t>(indexPath.row);
  // A negative row turns into a huge unsigned index and is stopped by the same test as one past
  // the end.
  if (index >= rightArray_.size() || !rightArray_[index]) return;
  const auto row = rightArray_[index];
  // Must precede the dereference of builderId below: a row without an id only shows a message and
  // leaves the selection as it was.
  if (PLString::isIDEmpty(row->builderId)) {
    PLToast::shareInstance().showMessage(kProblemRowText);
    return;
  }
  selectedArray_ = {*row->builderId};
  tableView_->reloadData();
  // In multiple mode the list stays open and the button carries the choice onward. Otherwise the
  // tap itself completes it, and the block runs last, when the selection is already stored.
  if (muiltpleSelectAble_) {
    updateNextButton();
    return;
  }
  run(unmSelectedBlock_);
}
