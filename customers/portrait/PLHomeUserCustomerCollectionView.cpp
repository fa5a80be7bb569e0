/*
 * Shows groups of tags as chips in an inner collection under a title strip, and works out its own
 * height from the text widths. Source answers the collection from listDatas_ and headerDatas_,
 * which reloadTags replaces together before it reloads, sets the height constraint and invalidates
 * the intrinsic size. The type given at construction decides the title, the top offset and whether
 * groups have headers and footers. Source and the height estimate measure chips with the same
 * chipSize, so both work from equal widths.
 */
#include "customers/portrait/PLHomeUserCustomerCollectionView.h"

#include "customers/portrait/PLHomeBottomLineCollectionReusableView.h"
#include "customers/portrait/PLUserPortraitListTagCollectionViewCell.h"
#include "customers/portrait/PLUserPortraitPreviewHeaderCollectionReusableView.h"
#include "platform/ui/TextLayout.h"
#include "ui/style/PLConstants.h"

namespace {

// A chip's margins around its text, the chip's height and the gap the estimate leaves.
constexpr double kChipMargins = 16;
constexpr double kChipHeight = 22;
// One chip and the gap below it, 22 + 6; change it together with kChipHeight or kGap.
constexpr double kRowHeight = 28;
constexpr double kGap = 6;
// A titled group's header and footer.
constexpr double kGroupHeight = 63;
// The collection's margin at the sides and the bottom.
constexpr double kMargin = 15;

}  // namespace

// The inner collection's data source and delegate, answering from the view's groups.
class PLHomeUserCustomerCollectionView::Source final : public ui::CollectionViewDataSource,
                                                       public ui::CollectionViewDelegate {
 public:
  // The view owns this source through source_, so the way back is a plain reference; an owning one
  // would keep both alive.
  explicit Source(PLHomeUserCustomerCollectionView& owner) : owner_(owner) {}

  int64_t numberOfSectionsInCollectionView(ui::CollectionView&) override {
    return static_cast<int64_t>(owner_.listDatas_.size());
  }
  int64_t numberOfItemsInSection(ui::CollectionView&, int64_t section) override {
    if (section < 0 || section >= static_cast<int64_t>(owner_.listDatas_.size())) return 0;
    return static_cast<int64_t>(owner_.listDatas_[static_cast<size_t>(section)].size());
  }
  std::shared_ptr<ui::CollectionViewCell> cellForItemAtIndexPath(ui::CollectionView& cv,
                                                                 const ui::IndexPath& p) override {
    auto cell = std::dynamic_pointer_cast<PLUserPortraitListTagCollectionViewCell>(
        cv.dequeueReusableCellWithReuseIdentifier("subCell", p));
    // Relies on "subCell" being registered with exactly this cell class; another class under that
    // identifier would make the cast null.
    cell->showTag(owner_.tagAt(p), PLThemeGreenColor());
    return cell;
  }
  std::shared_ptr<ui::CollectionReusableView> viewForSupplementaryElementOfKind(
      ui::CollectionView& cv, const std::string& kind, const ui::IndexPath& p) override {
    // Both identifiers are registered only for the header type, the one whose header and footer
    // sizes are not zero.
    if (kind != ui::kCollectionElementKindSectionHeader)
      return cv.dequeueReusableSupplementaryViewOfKind(kind, "footer", p);
    auto header = cv.dequeueReusableSupplementaryViewOfKind(kind, "header", p);
    auto* titled = dynamic_cast<PLUserPortraitPreviewHeaderCollectionReusableView*>(header.get());
    // Titles pair with groups by position: headerDatas_[1] names listDatas_[1].
    if (titled && p.section >= 0 && p.section < static_cast<int64_t>(owner_.headerDatas_.size()))
      titled->cellHeaderLab().setText(owner_.headerDatas_[static_cast<size_t>(p.section)]);
    return header;
  }
  std::optional<ui::Size> sizeForItemAtIndexPath(ui::CollectionView&, ui::CollectionViewLayout&,
                                                 const ui::IndexPath& p) override {
    return chipSize(owner_.tagAt(p));
  }

 private:
  PLHomeUserCustomerCollectionView& owner_;
};

PLHomeUserCustomerCollectionView::PLHomeUserCustomerCollectionView(customerType type,
                                                                   const ui::Rect& frame)
    : ui::View(frame), itemType_(type) {
  flayout_ = std::make_shared<PLHomeUserCustomerFlowLayout>();
  headerView_ =
      std::make_shared<PLHomeCustomerVisitListSubHeaderView>(ui::Rect(0, 0, PLScreenWidth(), 32));
  setClipsToBounds(true);
  headerView_->headerLab().setText("性格特征");
  addSubview(headerView_);

  flayout_->setDelegate(this);
  flayout_->minimumInteritemSpacing = kGap;
  flayout_->minimumLineSpacing = kGap;
  flayout_->headerReferenceSize = {};
  flayout_->footerReferenceSize = {};

  source_ = std::make_shared<Source>(*this);
  itemView_ = std::make_shared<ui::CollectionView>(ui::Rect(), flayout_);
  itemView_->setBackgroundColor(ui::Color::whiteColor());
  itemView_->setDataSource(source_);
  itemView_->setDelegate(source_);

  if (type == customerType::header) {
    headerView_->headerLab().setText("精神偏好");
    // 43 here and 20 for the footer make up kGroupHeight, 63; the height estimate is off if only
    // one side changes.
    flayout_->headerReferenceSize = {PLScreenWidth(), 43};
    flayout_->footerReferenceSize = {PLScreenWidth(), 20};
    itemView_->registerSupplementaryClass<PLUserPortraitPreviewHeaderCollectionReusableView>(
        ui::kCollectionElementKindSectionHeader, "header");
    itemView_->registerSupplementaryClass<PLHomeBottomLineCollectionReusableView>(
        ui::kCollectionElementKindSectionFooter, "footer");
  }
  itemView_->registerClass<PLUserPortraitListTagCollectionViewCell>("subCell");
  addSubview(itemView_);
  itemView_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().equalTo(*this).offset(collectionTop());
    make.left().equalTo(*this).offset(kMargin);
    make.right().bottom().equalTo(*this).offset(-kMargin);
    // Kept so that reloadTags can change it; the collection has no height until then. Between the
    // top offset and the bottom margin, it also fixes the height of the whole view.
    heightConstraint_ = make.height().equalTo(0).constraints().front();
  });
}

PLHomeUserCustomerCollectionView::~PLHomeUserCustomerCollectionView() {
  // The layout may outlive the view inside a collection still held elsewhere.
  flayout_->setDelegate(nullptr);
}

double PLHomeUserCustomerCollectionView::collectionTop() const {
  // 47 is the 32 point title strip and a 15 point margin. With group headers the collection starts
  // right under the strip.
  return itemType_ == customerType::normal ? 47 : 32;
}

// Returns a reference, so a position out of range gets a static empty text that outlives the call.
// Other results point into listDatas_ and hold only until the next reloadTags.
const std::string& PLHomeUserCustomerCollectionView::tagAt(const ui::IndexPath& p) const {
  static const std::string none;
  if (p.section < 0 || p.section >= static_cast<int64_t>(listDatas_.size())) return none;
  const auto& group = listDatas_[static_cast<size_t>(p.section)];
  if (p.item() < 0 || p.item() >= static_cast<int64_t>(group.size())) return none;
  return group[static_cast<size_t>(p.item())];
}

ui::Size PLHomeUserCustomerCollectionView::chipSize(const std::string& text) {
  ui::TextAttributes attributes;
  attributes.font = PLFont(PLFontNameType::regular, 10);
  const ui::Rect r =
      ui::boundingRect(text, {PLScreenWidth(), kChipHeight}, ui::UsesFontLeading, attributes);
  // Only the measured width counts: a text 30 wide gives a chip of 46 by 22.
  return {r.width() + kChipMargins, kChipHeight};
}

ui::Size PLHomeUserCustomerCollectionView::sizeForItem(const ui::IndexPath& indexPath) {
  // Without this, an empty view would answer with the margins of an empty text, 16 wide, instead
  // of 0.
  if (listDatas_.empty()) return {0, kChipHeight};
  return chipSize(tagAt(indexPath));
}

void PLHomeUserCustomerCollectionView::reloadTags(std::vector<std::vector<std::string>> tags,
                                                  std::vector<std::string> headers) {
  widthCaches_.clear();
  headerDatas_ = std::move(headers);
  listDatas_ = std::move(tags);
  itemView_->reloadData();

  // Estimated from the text widths at the collection's current width, without asking the
  // layout: a row of 28 each time the next chip would not fit, and one for each group's last.
  const double width = itemView_->bounds().width();
  double height =
      itemType_ == customerType::header ? kGroupHeight * static_cast<double>(listDatas_.size()) : 0;
  for (const auto& group : listDatas_) {
    double x = 0;
    for (const auto& tag : group) {
      const double w = chipSize(tag).width;
      // At width 100, three chips of 40 start at 0 and 46, and the third, at 92, would end at 132:
      // one row of 28 is added and x starts again at 0.
      if (width < x + w) {
        height += kRowHeight;
        x = 0;
      }
      x += w + kGap;
    }
    // Closes the group's last row, so that example comes to 56. A group without tags also takes
    // 28.
    height += kRowHeight;
  }
  heightConstraint_->setConstant(height);
  // Comes after the new constant is set, because intrinsicContentSize reads the height back from
  // the constraint.
  invalidateIntrinsicContentSize();
}

double PLHomeUserCustomerCollectionView::collectionHeight() const {
  return heightConstraint_ ? heightConstraint_->constant() : 0;
}

ui::Size PLHomeUserCustomerCollectionView::intrinsicContentSize() const {
  // The width is left to the surroundings. A normal view with 56 points of chips asks for 47 + 56
  // + 15 = 118.
  return {ui::kNoIntrinsicMetric, collectionTop() + collectionHeight() + kMargin};
}
