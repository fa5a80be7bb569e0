/*
 * Fills a self-sizing table row with a grid of tiles and reports the height that grid needs.
 * setDataAry stores the tiles and asks for a layout; layoutSubviews gives the grid its width, and
 * measure then reads the content height and passes it to the delegate. The delegate and the index
 * path must be set before that layout, because the report goes out during it.
 */
#include "inspection/acceptance/board/PLUIHomeHeadCell.h"

#include <cmath>

#include "inspection/acceptance/board/PLUIHomeHeadCollectionViewCell.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/CollectionViewLayout.h"
#include "ui/style/PLConstants.h"

namespace {
constexpr const char* kTileIdentifier = "PLUIHomeHeadCollectionViewCell";
}  // namespace

class PLUIHomeHeadCell::Grid final : public ui::CollectionViewDataSource,
                                     public ui::CollectionViewDelegate {
 public:
  // The cell owns this helper, so it refers back by plain reference; a shared pointer would form a
  // cycle.
  explicit Grid(PLUIHomeHeadCell& cell) : cell_(cell) {}

  int64_t numberOfItemsInSection(ui::CollectionView&, int64_t) override {
    // A row without tiles still shows one, blank.
    return cell_.dataAry_.empty() ? 1 : static_cast<int64_t>(cell_.dataAry_.size());
  }
  std::shared_ptr<ui::CollectionViewCell> cellForItemAtIndexPath(
      ui::CollectionView& collectionView, const ui::IndexPath& indexPath) override {
    auto tile = std::static_pointer_cast<PLUIHomeHeadCollectionViewCell>(
        collectionView.dequeueReusableCellWithReuseIdentifier(kTileIdentifier, indexPath));
    tile->setModel(tileAt(indexPath.item()));
    return tile;
  }
  void didSelectItemAtIndexPath(ui::CollectionView&, const ui::IndexPath& indexPath) override {
    if (auto delegate = cell_.delegate_.lock())
      delegate->didSelectItemAtIndexPath(indexPath, tileAt(indexPath.item()));
  }

 private:
  // Returns nullptr outside the stored tiles. The single item of an empty row gets this, and
  // setModel then draws it blank.
  std::shared_ptr<PLUIHeadModel> tileAt(int64_t item) const {
    if (item < 0 || item >= static_cast<int64_t>(cell_.dataAry_.size())) return nullptr;
    return cell_.dataAry_[static_cast<size_t>(item)];
  }
  PLUIHomeHeadCell& cell_;
};

PLUIHomeHeadCell::PLUIHomeHeadCell() : PLUIHomeHeadCell(ui::TableViewCellStyle::Default, "") {}

PLUIHomeHeadCell::PLUIHomeHeadCell(ui::TableViewCellStyle style, const std::string& reuseIdentifier)
    : ui::TableViewCell(style, reuseIdentifier) {
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  auto layout = std::make_shared<ui::CollectionViewFlowLayout>();
  layout->scrollDirection = ui::CollectionViewScrollDirection::Vertical;
  // The 30 covers both side insets and a gap of 10 between the tiles: on a screen 390 wide each
  // tile is (390 - 30) / 2 = 180, and 10 + 180 + 10 + 180 + 10 = 390.
  layout->itemSize = {(PLScreenWidth() - 30) / 2, 90};
  layout->sectionInset = {10, 10, 10, 10};
  collectionView_ = std::make_shared<ui::CollectionView>(ui::Rect(), layout);
  collectionView_->setBackgroundColor(ui::Color::whiteColor());
  collectionView_->setScrollEnabled(false);
  grid_ = std::make_shared<Grid>(*this);
  collectionView_->setDataSource(grid_);
  collectionView_->setDelegate(grid_);
  collectionView_->registerClass<PLUIHomeHeadCollectionViewCell>(kTileIdentifier);
  contentView().addSubview(collectionView_);
}

PLUIHomeHeadCell::~PLUIHomeHeadCell() {
  // The grid view is shared and may outlive the cell; detaching keeps it from reaching a destroyed
  // cell through the helper.
  collectionView_->setDataSource({});
  collectionView_->setDelegate({});
}

void PLUIHomeHeadCell::setDataAry(std::vector<std::shared_ptr<PLUIHeadModel>> dataAry) {
  OS_ASSERT_MAIN_THREAD();
  dataAry_ = std::move(dataAry);
  heightED_ = 0;
  collectionView_->reloadData();
  setNeedsLayout();
}

void PLUIHomeHeadCell::layoutSubviews() {
  ui::TableViewCell::layoutSubviews();
  const double width = contentView().bounds().width();
  collectionView_->setFrame({0, 0, width, heightED_});
  measure();
}

void PLUIHomeHeadCell::measure() {
  collectionView_->layoutIfNeeded();
  const double height = collectionView_->contentSize().height;
  // An unchanged height ends here, so repeated layouts report nothing. With 0 stored and a content
  // height of 210 the row reports 210 once; the next pass finds a difference of 0.
  if (std::abs(height - heightED_) < 0.001) return;
  heightED_ = height;
  ui::Rect grid = collectionView_->frame();
  grid.size.height = height;
  collectionView_->setFrame(grid);
  if (auto delegate = delegate_.lock())
    delegate->updateTableViewCellHeight(*this, height, indexPath_);
}
