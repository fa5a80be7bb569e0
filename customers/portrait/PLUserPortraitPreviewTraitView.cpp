/*
 * Shows the traits as one section of chips and sets the height at once from measured text widths.
 * reloadTraits drives it: it filters the texts, reloads the collection, fills itemSizeWidthCache_
 * and has traitsHeight turn those widths into the height constraint. Chip sizes are offered twice,
 * by the nested source, which measures anew, and by the block as the layout's delegate, which
 * reads the cache; after a reload both give text width plus 16. The setters only store, so
 * reloadTraits must follow setListDatas.
 */
#include "customers/portrait/PLUserPortraitPreviewTraitView.h"

#include <algorithm>

#include "customers/portrait/PLUserPortraitListTagCollectionViewCell.h"
#include "customers/portrait/PLUserPortraitPreviewHeaderCollectionReusableView.h"
#include "platform/ui/TextLayout.h"
#include "ui/style/PLConstants.h"

namespace {
constexpr double kTraitChipMargins = 16;
constexpr double kTraitChipHeight = 22;
// The chip's 22 plus the gap of 6: what each row after the first adds.
constexpr double kTraitLine = 28;
constexpr double kTraitGap = 6;
constexpr double kTraitHeader = 43;
constexpr double kTraitBottomInset = 26;
constexpr double kTraitSideInset = 15;
}  // namespace

class PLUserPortraitPreviewTraitView::Source final : public ui::CollectionViewDataSource,
                                                     public ui::CollectionViewDelegate {
 public:
  explicit Source(PLUserPortraitPreviewTraitView& owner) : owner_(owner) {}

  int64_t numberOfItemsInSection(ui::CollectionView&, int64_t) override {
    return static_cast<int64_t>(owner_.listDatas_.size());
  }
  std::shared_ptr<ui::CollectionViewCell> cellForItemAtIndexPath(ui::CollectionView& cv,
                                                                 const ui::IndexPath& p) override {
    auto cell = std::dynamic_pointer_cast<PLUserPortraitListTagCollectionViewCell>(
        cv.dequeueReusableCellWithReuseIdentifier("cell", p));
    cell->showTag(textAt(p), PLThemeGreenColor());
    return cell;
  }
  std::shared_ptr<ui::CollectionReusableView> viewForSupplementaryElementOfKind(
      ui::CollectionView& cv, const std::string& kind, const ui::IndexPath& p) override {
    // No title is written, because the header already starts with the one this block shows.
    return cv.dequeueReusableSupplementaryViewOfKind(kind, "header", p);
  }
  std::optional<ui::Size> sizeForItemAtIndexPath(ui::CollectionView&, ui::CollectionViewLayout&,
                                                 const ui::IndexPath& p) override {
    // Measured from the text, not read from the cache, which is still empty when reloadTraits
    // reloads the collection.
    return ui::Size{chipTextWidth(textAt(p)) + kTraitChipMargins, kTraitChipHeight};
  }

 private:
  std::string textAt(const ui::IndexPath& p) const {
    // An item outside the list gives an empty text; the test comes before the cast, which would
    // wrap a negative item.
    if (p.item() < 0 || p.item() >= static_cast<int64_t>(owner_.listDatas_.size())) return {};
    return owner_.listDatas_[static_cast<size_t>(p.item())];
  }
  PLUserPortraitPreviewTraitView& owner_;
};

PLUserPortraitPreviewTraitView::PLUserPortraitPreviewTraitView(const ui::Rect& frame)
    : ui::View(frame) {
  setBackgroundColor(ui::Color::whiteColor());
  layout_ = std::make_shared<PLHomeUserCustomerFlowLayout>();
  layout_->minimumInteritemSpacing = kTraitGap;
  layout_->minimumLineSpacing = kTraitGap;
  // The header is as wide as the collection on a full-width page: the screen less both side
  // insets.
  layout_->headerReferenceSize = {PLScreenWidth() - 30, kTraitHeader};
  layout_->setDelegate(this);

  source_ = std::make_shared<Source>(*this);
  itemView_ = std::make_shared<ui::CollectionView>(ui::Rect(), layout_);
  itemView_->setBackgroundColor(ui::Color::whiteColor());
  itemView_->setDataSource(source_);
  itemView_->setDelegate(source_);
  itemView_->setScrollEnabled(false);
  itemView_->registerSupplementaryClass<PLUserPortraitPreviewHeaderCollectionReusableView>(
      ui::kCollectionElementKindSectionHeader, "header");
  itemView_->registerClass<PLUserPortraitListTagCollectionViewCell>("cell");
  addSubview(itemView_);
  itemView_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().equalTo(*this);
    make.left().equalTo(*this).offset(kTraitSideInset);
    make.right().equalTo(*this).offset(-kTraitSideInset);
    // The collection has no height until the first reloadTraits sets one.
    heightConstraint_ = make.height().equalTo(0).constraints().front();
  });

  auto separator = std::make_shared<ui::View>();
  separator->setBackgroundColor(PLLightGrayBackgroundColor());
  addSubview(separator);
  separator->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().right().bottom().equalTo(*this);
    // Lies inside the 26 points kept below the collection, which leaves 16 white points between
    // the chips and the grey.
    make.height().equalTo(10);
  });
}

PLUserPortraitPreviewTraitView::~PLUserPortraitPreviewTraitView() {
  // The layout may outlive the block inside a collection still held elsewhere.
  layout_->setDelegate(nullptr);
}

// Returns the text's bare width, not rounded and without margins; callers add the 16.
double PLUserPortraitPreviewTraitView::chipTextWidth(const std::string& text) {
  ui::TextAttributes attributes;
  attributes.font = PLFont(PLFontNameType::regular, 10);
  return ui::boundingRect(text, {300, kTraitChipHeight}, ui::UsesFontLeading, attributes).width();
}

void PLUserPortraitPreviewTraitView::reloadTraits() {
  // Widths are appended below, so those of the last reload must go first or they would be counted
  // as further chips.
  itemSizeWidthCache_.clear();
  // Done before the reload, so that the collection's item count and the cache's entries match one
  // to one.
  listDatas_.erase(std::remove(listDatas_.begin(), listDatas_.end(), std::string()),
                   listDatas_.end());
  itemView_->reloadData();
  // Measured here, once per chip in item order, so that the height below counts exactly the
  // chips shown.
  for (const auto& trait : listDatas_)
    itemSizeWidthCache_.push_back(chipTextWidth(trait) + kTraitChipMargins);
  // Must come after the loop, since traitsHeight reads the cache it fills. The header's 43 is
  // added here because traitsHeight counts only chips.
  heightConstraint_->setConstant(traitsHeight(listDatas_) + kTraitHeader);
  invalidateIntrinsicContentSize();
}

// Rows are counted from the cached widths; the traits passed in decide only whether there is a
// first row. At a width of 345, four chips of 100 start at 0, 106, 212 and 318. The fourth would
// end at 418, so it opens a second row: 28 + 22 = 50, which makes the collection 93.
double PLUserPortraitPreviewTraitView::traitsHeight(const std::vector<std::string>& traits) const {
  // Before the block is laid out the collection takes the page's width less its side insets.
  double width = itemView_->bounds().width();
  if (width <= 0) width = PLScreenWidth() - 2 * kTraitSideInset;
  double x = 0;
  double extra = 0;
  for (double d : itemSizeWidthCache_) {
    // The gap is added to x only after this test, so a chip that ends exactly at the edge still
    // fits.
    if (x + d > width) {
      extra += kTraitLine;
      x = d;
    } else {
      x += d;
    }
    x += kTraitGap;
  }
  // After a reload with no traits the cache is empty too, so this gives 0 and only the header
  // remains.
  return traits.empty() ? extra : extra + kTraitChipHeight;
}

ui::Size PLUserPortraitPreviewTraitView::sizeForItem(const ui::IndexPath& indexPath) {
  if (itemSizeWidthCache_.empty()) return {0, kTraitChipHeight};
  // A negative item is treated as item 0; one past the cached widths gets a width of 0.
  const auto i = static_cast<size_t>(std::max<int64_t>(indexPath.item(), 0));
  return {i < itemSizeWidthCache_.size() ? itemSizeWidthCache_[i] : 0, kTraitChipHeight};
}

double PLUserPortraitPreviewTraitView::itemViewHeight() const {
  return heightConstraint_->constant();
}

ui::Size PLUserPortraitPreviewTraitView::intrinsicContentSize() const {
  // A collection of 93 makes a block of 119.
  return {ui::kNoIntrinsicMetric, itemViewHeight() + kTraitBottomInset};
}
