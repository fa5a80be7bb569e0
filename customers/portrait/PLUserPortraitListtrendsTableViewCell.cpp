/*
 * Shows a list of orders as a horizontal strip of cards fed by the nested Source. setItems stores
 * the list and reloads, the collection then asks Source for the count and the cards, and a tap
 * goes back through selectIndexItem_. Source reads itemsDatas_ straight from the row, so a change
 * to the list needs a reload to reach the screen.
 */
#include "customers/portrait/PLUserPortraitListtrendsTableViewCell.h"

#include "customers/portrait/PLUserPortraitListrendsCollectionViewCell.h"
#include "platform/ui/Constraint.h"

// Holds the row by plain reference, because the row owns this object through source_ and a shared
// pointer back would keep both alive for ever. It must not be used after the row is gone.
class PLUserPortraitListtrendsTableViewCell::Source final : public ui::CollectionViewDataSource,
                                                            public ui::CollectionViewDelegate {
 public:
  explicit Source(PLUserPortraitListtrendsTableViewCell& owner) : owner_(owner) {}

  int64_t numberOfItemsInSection(ui::CollectionView&, int64_t) override {
    return static_cast<int64_t>(owner_.itemsDatas_.size());
  }
  std::shared_ptr<ui::CollectionViewCell> cellForItemAtIndexPath(ui::CollectionView& cv,
                                                                 const ui::IndexPath& p) override {
    auto cell = std::dynamic_pointer_cast<PLUserPortraitListrendsCollectionViewCell>(
        cv.dequeueReusableCellWithReuseIdentifier("cell", p));
    // A position past the list returns the dequeued card with its texts untouched instead of
    // reading out of range.
    if (p.item() >= 0 && p.item() < static_cast<int64_t>(owner_.itemsDatas_.size())) {
      const auto& item = owner_.itemsDatas_[static_cast<size_t>(p.item())];
      cell->cellNameLab().setText(item.taskName);
      cell->cellCodeNumberLab().setText("单据编号：" + item.taskNo);
      cell->cellTimeLab().setText("最近一次：" + item.latestDate);
    }
    return cell;
  }
  void didSelectItemAtIndexPath(ui::CollectionView&, const ui::IndexPath& p) override {
    // Reports the zero-based position, so the first card gives 0; without a callback the tap does
    // nothing.
    if (owner_.selectIndexItem_) owner_.selectIndexItem_(p.item());
  }

 private:
  PLUserPortraitListtrendsTableViewCell& owner_;
};

PLUserPortraitListtrendsTableViewCell::PLUserPortraitListtrendsTableViewCell(
    ui::TableViewCellStyle style, std::string reuseIdentifier)
    : ui::TableViewCell(style, std::move(reuseIdentifier)) {
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  auto layout = std::make_shared<ui::CollectionViewFlowLayout>();
  // The card's own margins make the gaps between neighbours, so both spacings are 0.
  layout->itemSize = {239, 117};
  layout->minimumInteritemSpacing = 0;
  layout->minimumLineSpacing = 0;
  layout->scrollDirection = ui::CollectionViewScrollDirection::Horizontal;
  layout->sectionInset = {0, 15, 0, 0};

  source_ = std::make_shared<Source>(*this);
  itemCollectionView_ = std::make_shared<ui::CollectionView>(ui::Rect(), layout);
  itemCollectionView_->setBackgroundColor(ui::Color::whiteColor());
  itemCollectionView_->setShowsHorizontalScrollIndicator(false);
  itemCollectionView_->setDataSource(source_);
  itemCollectionView_->setDelegate(source_);
  // Source dequeues under "cell" and casts to this class, so the identifier and the class have to
  // change in both places.
  itemCollectionView_->registerClass<PLUserPortraitListrendsCollectionViewCell>("cell");
  contentView().addSubview(itemCollectionView_);
  itemCollectionView_->makeConstraints(
      [&](ui::ConstraintMaker& make) { make.edges().equalTo(contentView()); });

  noContentView_ = std::make_shared<PLNoContentInfromationView>();
  noContentView_->setHidden(true);
  noContentView_->noContentRemark()->setText("暂无相关动态");
  contentView().addSubview(noContentView_);
  noContentView_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.center().equalTo(contentView());
    make.size().equalTo(ui::Size{200, 150});
  });
}

PLUserPortraitListtrendsTableViewCell::~PLUserPortraitListtrendsTableViewCell() = default;

void PLUserPortraitListtrendsTableViewCell::setItems(
    const std::vector<PLHomePhotoCuseModel>& items) {
  // The row is reused from person to person: the placeholder shows alone, over no earlier cards.
  noContentView_->setHidden(!items.empty());
  // An empty list is stored too, so the reload clears the strip under the placeholder.
  itemsDatas_ = items;
  itemCollectionView_->reloadData();
}
