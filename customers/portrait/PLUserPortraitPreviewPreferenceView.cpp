/*
 * Feeds wrapped chips to a collection view, one section per inner list, and works out the
 * collection's height by its own line count instead of asking the layout for it. The nested source
 * reads the lists and titles straight from the block. The setters only store, so reloadPreferences
 * must follow them: it reloads the collection at once, then has the height measured on another
 * queue. The result ends up as the constant of the height constraint, from which the intrinsic
 * size is derived.
 */
#include "customers/portrait/PLUserPortraitPreviewPreferenceView.h"

#include <cmath>

#include "customers/portrait/PLUserPortraitListTagCollectionViewCell.h"
#include "customers/portrait/PLUserPortraitPreviewHeaderCollectionReusableView.h"
#include "platform/os/DispatchQueue.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/TextLayout.h"
#include "ui/style/PLConstants.h"

namespace {
constexpr double kPreferenceChipHeight = 22;
// One wrapped line: the chip's 22 plus the layout's line spacing of 6. A change to either has to
// be made here too.
constexpr double kPreferenceLine = 28;
constexpr double kPreferenceHeader = 43;
constexpr double kPreferenceBottomInset = 26;
constexpr double kPreferenceSideInset = 15;
}  // namespace

class PLUserPortraitPreviewPreferenceView::Source final : public ui::CollectionViewDataSource,
                                                          public ui::CollectionViewDelegate {
 public:
  explicit Source(PLUserPortraitPreviewPreferenceView& owner) : owner_(owner) {}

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
        cv.dequeueReusableCellWithReuseIdentifier("cellItem", p));
    cell->showTag(textAt(p), PLThemeGreenColor());
    return cell;
  }
  std::shared_ptr<ui::CollectionReusableView> viewForSupplementaryElementOfKind(
      ui::CollectionView& cv, const std::string& kind, const ui::IndexPath& p) override {
    auto header = cv.dequeueReusableSupplementaryViewOfKind(kind, "header", p);
    auto* titled = dynamic_cast<PLUserPortraitPreviewHeaderCollectionReusableView*>(header.get());
    const auto& titles = owner_.listHeaderDatas_;
    // Lists and titles are set separately, so a section may have no title; its label is then left
    // as it is.
    if (titled && p.section >= 0 && p.section < static_cast<int64_t>(titles.size()))
      titled->cellHeaderLab().setText(titles[static_cast<size_t>(p.section)]);
    return header;
  }
  std::optional<ui::Size> sizeForItemAtIndexPath(ui::CollectionView&, ui::CollectionViewLayout&,
                                                 const ui::IndexPath& p) override {
    // Uses the same chipWidth as preferencesHeight, so the chips shown and the chips counted have
    // equal widths.
    return ui::Size{chipWidth(textAt(p)), kPreferenceChipHeight};
  }

 private:
  std::string textAt(const ui::IndexPath& p) const {
    const auto& lists = owner_.listDatas_;
    // The bounds are checked before the casts to size_t, which would turn a negative index into a
    // huge one. A position outside the lists gives an empty text.
    if (p.section < 0 || p.section >= static_cast<int64_t>(lists.size())) return {};
    const auto& list = lists[static_cast<size_t>(p.section)];
    if (p.item() < 0 || p.item() >= static_cast<int64_t>(list.size())) return {};
    return list[static_cast<size_t>(p.item())];
  }
  PLUserPortraitPreviewPreferenceView& owner_;
};

PLUserPortraitPreviewPreferenceView::PLUserPortraitPreviewPreferenceView(const ui::Rect& frame)
    : ui::View(frame) {
  setBackgroundColor(ui::Color::whiteColor());
  layout_ = std::make_shared<PLHomeUserCustomerFlowLayout>();
  layout_->minimumInteritemSpacing = 6;
  layout_->minimumLineSpacing = 6;
  // The 30 is the two side insets of 15, the same width that preferencesHeight wraps at.
  layout_->headerReferenceSize = {PLScreenWidth() - 30, kPreferenceHeader};

  source_ = std::make_shared<Source>(*this);
  itemView_ = std::make_shared<ui::CollectionView>(ui::Rect(), layout_);
  itemView_->setBackgroundColor(ui::Color::whiteColor());
  itemView_->setDataSource(source_);
  itemView_->setDelegate(source_);
  itemView_->setScrollEnabled(false);
  itemView_->registerSupplementaryClass<PLUserPortraitPreviewHeaderCollectionReusableView>(
      ui::kCollectionElementKindSectionHeader, "header");
  itemView_->registerClass<PLUserPortraitListTagCollectionViewCell>("cellItem");
  addSubview(itemView_);
  itemView_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().equalTo(*this);
    make.left().equalTo(*this).offset(kPreferenceSideInset);
    make.right().equalTo(*this).offset(-kPreferenceSideInset);
    // The 80 stands only until the first computed height arrives; the constraint is kept so that
    // applyHeight can change its constant.
    heightConstraint_ = make.height().equalTo(80).constraints().front();
  });
}

PLUserPortraitPreviewPreferenceView::~PLUserPortraitPreviewPreferenceView() = default;

// A text 40.2 wide is raised to 41 and gives a chip of 57.
double PLUserPortraitPreviewPreferenceView::chipWidth(const std::string& text) {
  ui::TextAttributes attributes;
  attributes.font = PLFont(PLFontNameType::regular, 10);
  const double w =
      ui::boundingRect(text, {300, kPreferenceChipHeight}, ui::UsesFontLeading, attributes).width();
  return std::ceil(w) + 16;
}

// Walks each list as the chips would wrap, counting 28 per line. On a screen 375 wide the limit is
// 345: with one titled list of four chips of 100, x reaches 300, the fourth would make 400 and
// closes a line (28), and the end of the list closes another (56). The title's 43 and the final 28
// make 127.
double PLUserPortraitPreviewPreferenceView::preferencesHeight(
    const std::vector<std::vector<std::string>>& lists, size_t titles) {
  const double width = PLScreenWidth() - 30;
  double b = 0;
  for (const auto& list : lists) {
    double x = 0;
    for (const auto& text : list) {
      const double u = x + chipWidth(text);
      // The chip that does not fit opens the next line, which starts at 0 without it.
      if (width < u) {
        b += kPreferenceLine;
        x = 0;
      } else {
        x = u;
      }
    }
    // Counts the line still open when the list ends, so an empty list takes 28 as well.
    b += kPreferenceLine;
  }
  // The last 28 is added once whatever the input: no lists and no titles still give 28.
  return b + kPreferenceHeader * static_cast<double>(titles) + kPreferenceLine;
}

void PLUserPortraitPreviewPreferenceView::reloadPreferences() {
  itemView_->reloadData();
  // Numbered before the work is queued, so each computation carries the number of the reload that
  // started it.
  const std::uint64_t round = ++round_;
  auto self = this->self<PLUserPortraitPreviewPreferenceView>();
  // The lists go in by copy because the block's own may be replaced on the main thread while the
  // measuring runs. Off the main thread only these copies and static functions are used.
  os::DispatchQueue::global()->async(
      [self, round, lists = listDatas_, titles = listHeaderDatas_.size()] {
        const double height = preferencesHeight(lists, titles);
        os::MainQueue::async([self, height, round] { self->applyHeight(height, round); });
      });
}

void PLUserPortraitPreviewPreferenceView::applyHeight(double height, std::uint64_t round) {
  // With reloads 1 and 2 under way, a late result of 1 finds round_ at 2 and is dropped. Both the
  // count and this check run on the main thread, so round_ needs no lock.
  if (round != round_) return;
  heightConstraint_->setConstant(height);
  // The intrinsic height is read from the constraint, so it has to be announced as changed after
  // the new constant is in place.
  invalidateIntrinsicContentSize();
}

// Positions outside the lists get a width of 0 at the normal chip height instead of failing.
ui::Size PLUserPortraitPreviewPreferenceView::sizeForItem(const ui::IndexPath& indexPath) {
  if (listDatas_.empty()) return {0, kPreferenceChipHeight};
  const auto s = static_cast<size_t>(indexPath.section);
  const auto i = static_cast<size_t>(indexPath.item());
  // The casts above may have wrapped a negative index, but neither result is used for access until
  // these tests pass.
  if (indexPath.section < 0 || s >= listDatas_.size() || indexPath.item() < 0 ||
      i >= listDatas_[s].size())
    return {0, kPreferenceChipHeight};
  return {chipWidth(listDatas_[s][i]), kPreferenceChipHeight};
}

double PLUserPortraitPreviewPreferenceView::itemViewHeight() const {
  return heightConstraint_->constant();
}

ui::Size PLUserPortraitPreviewPreferenceView::intrinsicContentSize() const {
  // A collection of 127 makes a block of 153; the extra 26 stays free below the chips.
  return {ui::kNoIntrinsicMetric, itemViewHeight() + kPreferenceBottomInset};
}
