/*
 * Shows a grid of option buttons and keeps the chosen texts. setMarginsRL filters the options,
 * works out the height and reports it to the owner, since the grid itself does not scroll; the
 * nested Source answers the collection view from the grid's fields. A tap goes through chooseItem,
 * which updates currentArray_, tells the change block and reloads, so cells take their state from
 * that list. Options are told apart by text, which means equal texts are highlighted together.
 */
#include "ui/widgets/PLMissionButtonsCollectionView.h"

#include <algorithm>
#include <cmath>

#include "foundation/media/PLColor.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Nib.h"
#include "platform/ui/Screen.h"
#include "ui/base/PLLocalizedText.h"
#include "ui/style/PLConstants.h"
#include "ui/widgets/PLMissionFilterCollectionCell.h"

namespace {

bool contains(const std::vector<std::string>& list, const std::string& item) {
  return std::find(list.begin(), list.end(), item) != list.end();
}

// Widths are worked out from the main screen, not from the grid's own bounds, so the results suit
// a grid that spans the screen.
double screenWidth() {
  return ui::Screen::main().bounds().width();
}

}  // namespace

// The grid's data source and delegate; held by the grid, so it never outlives it.
class PLMissionButtonsCollectionView::Source final : public ui::CollectionViewDataSource,
                                                     public ui::CollectionViewDelegate {
 public:
  explicit Source(PLMissionButtonsCollectionView& grid) : grid_(grid) {}

  int64_t numberOfItemsInSection(ui::CollectionView&, int64_t) override {
    return static_cast<int64_t>(grid_.dataArray_.size());
  }

  std::shared_ptr<ui::CollectionViewCell> cellForItemAtIndexPath(
      ui::CollectionView& collectionView, const ui::IndexPath& indexPath) override {
    auto cell = std::dynamic_pointer_cast<PLMissionFilterCollectionCell>(
        collectionView.dequeueReusableCellWithReuseIdentifier(kCellIdentifier, indexPath));
    const std::string& item = grid_.dataArray_.at(static_cast<size_t>(indexPath.row));
    // The looks below are set for both outcomes, since a reused cell may still carry the state of
    // its last item.
    const bool chosen = contains(grid_.currentArray_, item);
    cell->contentButton().setTitle(item);
    cell->contentButton().setSelected(chosen);
    cell->contentButton().layer().setBorderColor(
        PLColorFromHex(chosen ? PLMainGreenHex : "#F0F0F0"));
    cell->backView().setHidden(!chosen);
    return cell;
  }

  void didSelectItemAtIndexPath(ui::CollectionView&, const ui::IndexPath& indexPath) override {
    if (indexPath.row < 0 || static_cast<size_t>(indexPath.row) >= grid_.dataArray_.size()) return;
    // A copy: the change block may configure the grid again.
    grid_.chooseItem(std::string(grid_.dataArray_[static_cast<size_t>(indexPath.row)]));
  }

  std::optional<ui::Size> sizeForItemAtIndexPath(ui::CollectionView&, ui::CollectionViewLayout&,
                                                 const ui::IndexPath&) override {
    return ui::Size{grid_.itemWidth_, grid_.itemHeight_};
  }
  std::optional<double> minimumLineSpacingForSectionAtIndex(ui::CollectionView&,
                                                            ui::CollectionViewLayout&,
                                                            int64_t) override {
    return grid_.vMarginH_;
  }
  std::optional<double> minimumInteritemSpacingForSectionAtIndex(ui::CollectionView&,
                                                                 ui::CollectionViewLayout&,
                                                                 int64_t) override {
    return grid_.interitemSpacing();
  }

 private:
  PLMissionButtonsCollectionView& grid_;
};

// Source only stores the reference at this point, and defaultLayout touches no members, as it runs
// before the base class is constructed.
PLMissionButtonsCollectionView::PLMissionButtonsCollectionView(
    const ui::Rect& frame, std::shared_ptr<ui::CollectionViewLayout> layout)
    : ui::CollectionView(frame, layout ? std::move(layout) : defaultLayout()),
      source_(std::make_shared<Source>(*this)) {
  setScrollEnabled(false);
  setAlwaysBounceVertical(true);
  setBackgroundColor(PLColorFromHex(PLWhiteHex));
  registerNib(ui::Nib::nibWithName(kCellIdentifier), kCellIdentifier);
  setDelegate(source_);
  setDataSource(source_);
}

PLMissionButtonsCollectionView::~PLMissionButtonsCollectionView() = default;

std::shared_ptr<ui::CollectionViewLayout> PLMissionButtonsCollectionView::defaultLayout() {
  auto layout = std::make_shared<ui::CollectionViewFlowLayout>();
  const double width = screenWidth();
  layout->scrollDirection = ui::CollectionViewScrollDirection::Vertical;
  layout->headerReferenceSize = {width, 0.1};
  layout->footerReferenceSize = {width, 0.1};
  // interitemSpacing counts lrMargin_ on each side, not these insets; keep the two in step when
  // this layout is used.
  layout->sectionInset = {10, 15, 15, 15};
  return layout;
}

double PLMissionButtonsCollectionView::interitemSpacing() const {
  // A single column has no gaps, and the divisor below would be 0. Otherwise the leftover width is
  // shared out: on a 375-point screen with margins of 15 and three 105-point items, 30 is left for
  // two gaps of 15.
  if (columnNumber_ < 2) return 0;
  const double left =
      screenWidth() - 2 * lrMargin_ - static_cast<double>(columnNumber_) * itemWidth_;
  return std::floor(left / static_cast<double>(columnNumber_ - 1));
}

void PLMissionButtonsCollectionView::setMarginsRL(double lrMargin, double itemHeight,
                                                  double itemWidth, double vMarginH,
                                                  int64_t columnNumber, double lastMaxHeight,
                                                  const Texts& dataArray, const Texts& choosedArray,
                                                  HeightBlock lastTrueHeightBack) {
  OS_ASSERT_MAIN_THREAD();
  lrMargin_ = lrMargin;
  itemHeight_ = itemHeight;
  itemWidth_ = itemWidth;
  vMarginH_ = vMarginH;
  columnNumber_ = columnNumber;
  frameMaxHeight_ = lastMaxHeight;

  dataArray_.clear();
  for (const auto& item : dataArray)
    if (!contains(shouldNotShowItems_, item)) dataArray_.push_back(item);

  const auto count = static_cast<int64_t>(dataArray_.size());
  // At least one column, to avoid dividing by zero; the row count rounds up. Seven items in 3
  // columns make 3 rows, and with vMarginH 10 and itemHeight 30 the height is 50 + 120 - 10 = 160.
  const int64_t columns = std::max<int64_t>(columnNumber, 1);
  const auto rows = static_cast<double>((count + columns - 1) / columns);
  const double height = 2 * (vMarginH + 15) + rows * (vMarginH + itemHeight) - vMarginH;
  // The block gets the capped height (120 if lastMaxHeight is 120), the content size the full one.
  // currentArray_ still holds the earlier choice at this moment.
  if (lastTrueHeightBack) lastTrueHeightBack(std::min(height, lastMaxHeight));
  setContentSize({screenWidth(), height});

  // An empty list means keep the present choice, not clear it.
  if (!choosedArray.empty()) currentArray_ = choosedArray;
  reloadSelf();
}

void PLMissionButtonsCollectionView::reloadSelf() {
  OS_ASSERT_MAIN_THREAD();
  // The stand-in's layers take new values at once: nothing animates a reload.
  reloadData();
}

void PLMissionButtonsCollectionView::chooseItem(const std::string& item) {
  OS_ASSERT_MAIN_THREAD();
  // A barred option changes nothing and needs no reload; only its own block hears of it.
  if (contains(cannotChoosedItems_, item)) {
    if (cannotItemClickBlock_) cannotItemClickBlock_(item);
    return;
  }
  if (isSimple_) {
    if (currentArray_.empty())
      currentArray_.push_back(item);
    else
      currentArray_.front() = item;
  } else {
    // The unlimited entry and the other options exclude each other, and the list never ends up
    // empty. From {unlimited}, tapping A gives {A}, B gives {A, B}, A again gives {B}, and B again
    // falls back to {unlimited}.
    const std::string unlimited = PLLocalizedText("pl_common_Unlimited");
    if (item == unlimited) {
      currentArray_ = {unlimited};
    } else {
      std::erase(currentArray_, unlimited);
      if (contains(currentArray_, item))
        std::erase(currentArray_, item);
      else
        currentArray_.push_back(item);
      if (currentArray_.empty()) currentArray_.push_back(unlimited);
    }
  }
  // The reload comes last, so it draws whatever the block leaves in the grid.
  if (changeBlock_) changeBlock_(currentArray_, item);
  reloadSelf();
}
