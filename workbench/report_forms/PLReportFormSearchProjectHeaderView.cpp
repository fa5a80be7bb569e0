/*
 * Shows the chosen projects as chips by acting as both data source and delegate of its own
 * collection view. Setting the projects stores them and reloads; sizes and cells then take the
 * name from the same helper, so the measured text is the one shown. A tap on a chip's close button
 * travels through the cell's block to the block set on this view. The view itself removes nothing:
 * its owner has to set the shortened list.
 */
#include "workbench/report_forms/PLReportFormSearchProjectHeaderView.h"

#include "foundation/media/PLColor.h"
#include "foundation/text/PLStringLayout.h"
#include "platform/os/MainQueue.h"
#include "ui/style/PLConstants.h"
#include "workbench/report_forms/PLReportFormSearchProjectCollectionViewCell.h"

namespace {

constexpr double kChipHeight = 27;
constexpr double kChipTextHeight = 17;
// Room beside the name for the margins, the line and the close button.
constexpr double kChipExtraWidth = 52;
constexpr double kSideInset = 14;
constexpr double kChipSpacing = 15;

}  // namespace

PLReportFormSearchProjectHeaderView::PLReportFormSearchProjectHeaderView(const ui::Rect& frame)
    : ui::View(frame) {
  setBackgroundColor(PLColorFromHex(PLWhiteHex));
}

ui::CollectionView& PLReportFormSearchProjectHeaderView::collectionView() {
  OS_ASSERT_MAIN_THREAD();
  // Layout and data changes both come through here, so whichever happens first creates the
  // collection and later calls reuse it.
  if (collectionView_) return *collectionView_;
  auto layout = std::make_shared<ui::CollectionViewFlowLayout>();
  layout->scrollDirection = ui::CollectionViewScrollDirection::Horizontal;
  layout->sectionInset = {0, kSideInset, 0, kSideInset};
  layout->minimumLineSpacing = kChipSpacing;
  layout->minimumInteritemSpacing = kChipSpacing;
  collectionView_ = std::make_shared<ui::CollectionView>(bounds(), layout);
  collectionView_->setBackgroundColor(PLColorFromHex(PLWhiteHex));
  collectionView_->setShowsHorizontalScrollIndicator(false);
  collectionView_->registerClass<PLReportFormSearchProjectCollectionViewCell>(
      PLReportFormSearchProjectCollectionViewCell::kReuseIdentifier);
  collectionView_->setDataSource(self<PLReportFormSearchProjectHeaderView>());
  collectionView_->setDelegate(self<PLReportFormSearchProjectHeaderView>());
  addSubview(collectionView_);
  return *collectionView_;
}

void PLReportFormSearchProjectHeaderView::layoutSubviews() {
  ui::View::layoutSubviews();
  auto& chips = collectionView();
  if (!(chips.frame() == bounds())) chips.setFrame(bounds());
}

void PLReportFormSearchProjectHeaderView::setDataHeaderArrary(os::Value projects) {
  OS_ASSERT_MAIN_THREAD();
  // Anything but an array becomes an empty one, so the count and the index lookups below can rely
  // on an array.
  dataHeaderArrary_ = projects.is_array() ? std::move(projects) : os::Value::array();
  // The reload also renews the indexes: with chip 1 of 0 to 2 gone, the old chip 2 must report 1.
  collectionView().reloadData();
}

std::string PLReportFormSearchProjectHeaderView::nameAt(int64_t index) const {
  const os::Value& project = dataHeaderArrary_.at(static_cast<size_t>(index));
  auto name = project.is_object() ? project.find("name") : project.end();
  return name != project.end() && name->is_string() ? name->get<std::string>() : "";
}

int64_t PLReportFormSearchProjectHeaderView::numberOfItemsInSection(ui::CollectionView&, int64_t) {
  return static_cast<int64_t>(dataHeaderArrary_.size());
}

std::shared_ptr<ui::CollectionViewCell> PLReportFormSearchProjectHeaderView::cellForItemAtIndexPath(
    ui::CollectionView& collectionView, const ui::IndexPath& indexPath) {
  auto cell = std::static_pointer_cast<PLReportFormSearchProjectCollectionViewCell>(
      collectionView.dequeueReusableCellWithReuseIdentifier(
          PLReportFormSearchProjectCollectionViewCell::kReuseIdentifier, indexPath));
  cell->setCellTitleName(nameAt(indexPath.item()));
  cell->setIndexPathItem(indexPath.item());
  // The chips live inside this view's collection, so a strong pointer in a chip's block would form
  // a cycle that keeps both alive.
  std::weak_ptr<PLReportFormSearchProjectHeaderView> weak =
      self<PLReportFormSearchProjectHeaderView>();
  cell->setDidCloseItemIndex([weak](int64_t index) {
    auto header = weak.lock();
    if (header && header->didSelectIndexItem_) header->didSelectIndexItem_(index);
  });
  return cell;
}

std::optional<ui::Size> PLReportFormSearchProjectHeaderView::sizeForItemAtIndexPath(
    ui::CollectionView&, ui::CollectionViewLayout&, const ui::IndexPath& indexPath) {
  const double width = PLString::calculateWidthWithText(
      nameAt(indexPath.item()), PLFontNamed("PingFangSC-Regular", 12), kChipTextHeight);
  // A name 48 wide gives a chip of 100; the cell's own margins use 50, which leaves the label 2
  // more than was measured.
  return ui::Size{width + kChipExtraWidth, kChipHeight};
}
