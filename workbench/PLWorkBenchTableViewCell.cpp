/*
 * Shows one section's items in a collection view that sits on a rounded card inside a table row.
 * setModel stores the items and reloads the grid, Grid reads them from dataArr_ and sends taps to
 * the delegate, and heightForWidth measures the result for the table. The items therefore have to
 * be set before the height is asked for.
 */
#include "workbench/PLWorkBenchTableViewCell.h"

#include "platform/os/MainQueue.h"
#include "platform/ui/CollectionViewLayout.h"
#include "platform/ui/Screen.h"
#include "workbench/PLWorkBenchCollectionViewCell.h"

namespace {
constexpr const char* kItemIdentifier = "PLWorkBenchCollectionViewCell";
constexpr double kCardInset = 8;
}  // namespace

// The grid's data source and delegate. The cell owns it, so it may point back at the cell.
class PLWorkBenchTableViewCell::Grid final : public ui::CollectionViewDataSource,
                                             public ui::CollectionViewDelegate {
 public:
  explicit Grid(PLWorkBenchTableViewCell& cell) : cell_(cell) {}

  int64_t numberOfItemsInSection(ui::CollectionView&, int64_t) override {
    return static_cast<int64_t>(cell_.dataArr_.size());
  }
  std::shared_ptr<ui::CollectionViewCell> cellForItemAtIndexPath(
      ui::CollectionView& collectionView, const ui::IndexPath& indexPath) override {
    auto item = std::static_pointer_cast<PLWorkBenchCollectionViewCell>(
        collectionView.dequeueReusableCellWithReuseIdentifier(kItemIdentifier, indexPath));
    const auto n = static_cast<size_t>(indexPath.item());
    if (n < cell_.dataArr_.size() && cell_.dataArr_[n]) item->setModel(*cell_.dataArr_[n]);
    return item;
  }
  void didSelectItemAtIndexPath(ui::CollectionView&, const ui::IndexPath& indexPath) override {
    const auto n = static_cast<size_t>(indexPath.item());
    if (n >= cell_.dataArr_.size()) return;
    // The entry is passed on as it is, null included; the workbench page's getSelectModel takes
    // null as an item without a name.
    if (auto delegate = cell_.delegate_.lock()) delegate->getSelectModel(cell_.dataArr_[n]);
  }

 private:
  PLWorkBenchTableViewCell& cell_;
};

PLWorkBenchTableViewCell::PLWorkBenchTableViewCell()
    : PLWorkBenchTableViewCell(ui::TableViewCellStyle::Default) {}

PLWorkBenchTableViewCell::PLWorkBenchTableViewCell(ui::TableViewCellStyle style,
                                                   const std::string& reuseIdentifier)
    : ui::TableViewCell(style, reuseIdentifier) {
  creatView();
}

// Grid holds the cell by plain reference, so a collection view that someone else still keeps must
// no longer reach it once the cell is gone.
PLWorkBenchTableViewCell::~PLWorkBenchTableViewCell() {
  if (collectionView_) {
    collectionView_->setDataSource({});
    collectionView_->setDelegate({});
  }
}

void PLWorkBenchTableViewCell::creatView() {
  OS_ASSERT_MAIN_THREAD();
  contentView().setBackgroundColor(ui::Color::groupTableViewBackgroundColor());
  // The two getters create the views on their first call; the lines below use the members directly
  // and would find null without them.
  bgView();
  collectionView();
  contentView().addSubview(bgView_);
  bgView_->addSubview(collectionView_);
}

ui::View& PLWorkBenchTableViewCell::bgView() {
  if (!bgView_) {
    bgView_ = std::make_shared<ui::View>();
    bgView_->setBackgroundColor(ui::Color::whiteColor());
    bgView_->layer().setCornerRadius(8);
    bgView_->setClipsToBounds(true);
  }
  return *bgView_;
}

ui::CollectionView& PLWorkBenchTableViewCell::collectionView() {
  if (!collectionView_) {
    auto layout = std::make_shared<ui::CollectionViewFlowLayout>();
    // Four items and three gaps take the screen width less 40. At 384 that is 4 x 80 + 24 = 344,
    // which fits both the card as laid out in a full-width row (368) and the width used for
    // measuring (352); a fifth item (432) fits neither. Both widths thus give the same number of
    // rows.
    layout->itemSize = {(ui::Screen::main().bounds().width() - 64) / 4, 100};
    layout->minimumLineSpacing = 0;
    layout->minimumInteritemSpacing = 8;
    collectionView_ = std::make_shared<ui::CollectionView>(ui::Rect(), layout);
    collectionView_->setBackgroundColor(ui::Color::clear());
    collectionView_->setShowsVerticalScrollIndicator(false);
    collectionView_->setShowsHorizontalScrollIndicator(false);
    collectionView_->setScrollEnabled(false);
    grid_ = std::make_shared<Grid>(*this);
    collectionView_->setDataSource(grid_);
    collectionView_->setDelegate(grid_);
    collectionView_->registerClass<PLWorkBenchCollectionViewCell>(kItemIdentifier);
  }
  return *collectionView_;
}

void PLWorkBenchTableViewCell::layoutSubviews() {
  ui::TableViewCell::layoutSubviews();
  const ui::Rect content = contentView().bounds();
  bgView().setFrame(ui::Rect(kCardInset, kCardInset, content.width() - 2 * kCardInset,
                             content.height() - 2 * kCardInset));
  // Bounds, not frame: the grid is a child of the card, so it starts at 0, 0 and not at the card's
  // inset.
  collectionView().setFrame(bgView().bounds());
}

void PLWorkBenchTableViewCell::setModel(std::vector<std::shared_ptr<PLAppFuncListModel>> model) {
  OS_ASSERT_MAIN_THREAD();
  dataArr_ = std::move(model);
  collectionView().reloadData();
  // Laid out now, so that the content size already belongs to the new items when the row is
  // measured.
  collectionView().layoutIfNeeded();
  bgView().layoutIfNeeded();
}

// Lays the grid out at a provisional height of 44 and reads the content height its layout arrives
// at: six items make two rows of 100, plus the two insets of 8, so 216. The frames set here are
// only for measuring; layoutSubviews sets them again.
double PLWorkBenchTableViewCell::heightForWidth(double width) {
  OS_ASSERT_MAIN_THREAD();
  bgView().setFrame(ui::Rect(0, 0, width, 44));
  bgView().layoutIfNeeded();
  collectionView().setFrame(ui::Rect(0, 0, width - 32, 44));
  collectionView().layoutIfNeeded();
  return collectionView().collectionViewLayout().collectionViewContentSize().height +
         2 * kCardInset;
}
