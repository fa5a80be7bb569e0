/*
 * Computes the frames of all headers, items and footers in one preparation and answers later
 * queries for elements and content size from the stored result. The shared state is the list of
 * column bottoms per section: each placed item advances one bottom, and a section starts at the
 * greatest bottom of the section before it. Sections must therefore be prepared in ascending order
 * and items in index order. Delegate answers are gathered per section first, with defaults for a
 * missing delegate or answer, and only item and footer heights are asked for later.
 */
#include "ui/widgets/PLWaterFlowLayout.h"

#include <algorithm>

#include "platform/os/MainQueue.h"
#include "platform/ui/CollectionView.h"
#include "platform/ui/Screen.h"

namespace {

constexpr int64_t kDefaultColumns = 3;
constexpr double kDefaultMargin = 10;
// The order is top, left, bottom, right: 10 above and below the items, nothing at the sides.
constexpr ui::EdgeInsets kDefaultInsets{10, 0, 10, 0};

// Dereferencing max_element of an empty range would be undefined, hence the answer 0 for no
// columns.
double greatest(const std::vector<float>& columns) {
  return columns.empty() ? 0 : *std::max_element(columns.begin(), columns.end());
}

}  // namespace

void PLWaterFlowLayout::prepareLayout() {
  OS_ASSERT_MAIN_THREAD();
  ui::CollectionViewLayout::prepareLayout();
  // Both lists are emptied before the check for a view, so a detached layout reports no elements
  // and a zero size instead of old frames.
  columnHeightArray_.clear();
  attrsArray_.clear();
  ui::CollectionView* view = collectionView();
  if (!view) return;
  preparedWidth_ = view->bounds().width();
  const int64_t sections = view->numberOfSections();
  const double screenWidth = ui::Screen::main().bounds().size.width;
  // One delegate reference for the whole pass: the per-item work is then the height question
  // and the item's record.
  const auto owner = delegate_.lock();
  std::vector<int64_t> itemCounts;
  // A negative count cast to size_t would become a huge reservation, so it is raised to 0 first.
  itemCounts.reserve(static_cast<size_t>(std::max<int64_t>(0, sections)));
  size_t elements = 0;
  for (int64_t s = 0; s < sections; ++s) {
    itemCounts.push_back(view->numberOfItemsInSection(s));
    // The extra 2 leave room for a header and a footer: sections of 5 and 3 items reserve 12
    // places. It is an upper bound, as a section without them adds fewer.
    elements += static_cast<size_t>(std::max<int64_t>(0, itemCounts.back())) + 2;
  }
  attrsArray_.reserve(elements);
  columnHeightArray_.reserve(static_cast<size_t>(std::max<int64_t>(0, sections)));
  for (int64_t s = 0; s < sections; ++s) {
    // Must run before this section's columns are appended, because the start is read from the
    // section before.
    const SectionMetrics metrics = sectionMetrics(s, owner.get());
    // A header of height 0 gets no attributes at all. One that exists spans the screen width from
    // x 0, whatever the section's insets.
    if (metrics.header > 0) {
      auto attrs = ui::CollectionViewLayoutAttributes::forSupplementaryView(
          ui::kCollectionElementKindSectionHeader, ui::IndexPath::forItem(0, s));
      attrs->frame = ui::Rect(0, metrics.start, screenWidth, metrics.header);
      attrsArray_.push_back(std::move(attrs));
    }
    // All columns begin at the same height, so a section without items still takes up its header
    // and insets.
    columnHeightArray_.emplace_back(static_cast<size_t>(metrics.columns),
                                    static_cast<float>(metrics.sectionTop));
    const int64_t items = itemCounts[static_cast<size_t>(s)];
    for (int64_t i = 0; i < items; ++i)
      attrsArray_.push_back(placeItem(ui::IndexPath::forItem(i, s), metrics, owner.get()));
    auto& bottoms = columnHeightArray_.back();
    // The bottom inset is added before the footer is placed, so it separates the items from the
    // footer.
    if (metrics.insets.bottom > 0)
      for (float& b : bottoms) b = static_cast<float>(b + metrics.insets.bottom);
    const double footer = footerHeightInSection(s);
    if (footer > 0) {
      auto attrs = ui::CollectionViewLayoutAttributes::forSupplementaryView(
          ui::kCollectionElementKindSectionFooter, ui::IndexPath::forItem(0, s));
      attrs->frame = ui::Rect(0, greatest(bottoms), screenWidth, footer);
      attrsArray_.push_back(std::move(attrs));
      // Moving every column by the footer's height makes the next section start below it: bottoms
      // of 100, 80 and 90 with a footer of 30 become 130, 110 and 120, and the next section starts
      // at 130.
      for (float& b : bottoms) b = static_cast<float>(b + footer);
    }
  }
}

PLWaterFlowLayout::SectionMetrics PLWaterFlowLayout::sectionMetrics(
    int64_t section, PLWaterFlowLayoutDelegate* owner) {
  SectionMetrics m;
  m.start = sectionStart(section);
  m.header = owner ? owner->heightForHeaderInSection(*this, section).value_or(0) : 0;
  m.insets =
      owner ? owner->edgeInsetsInSection(*this, section).value_or(kDefaultInsets) : kDefaultInsets;
  // A count below one would leave nowhere to put an item.
  m.columns = std::max<int64_t>(
      1, owner ? owner->columnCountInSection(*this, section).value_or(kDefaultColumns)
               : kDefaultColumns);
  m.columnMargin = owner ? owner->columnMarginInSection(*this, section).value_or(kDefaultMargin)
                         : kDefaultMargin;
  m.rowMargin =
      owner ? owner->rowMarginInSection(*this, section).value_or(kDefaultMargin) : kDefaultMargin;
  m.sectionTop = m.start + m.header + m.insets.top;
  const double frameWidth = collectionView() ? collectionView()->frame().size.width : 0;
  const auto n = static_cast<double>(m.columns);
  // n columns have n - 1 gaps between them. With a width of 320, no side insets, 3 columns and
  // gaps of 10, each item is (320 - 20) / 3 = 100 wide.
  m.itemWidth = (frameWidth - m.insets.left - m.insets.right - m.columnMargin * (n - 1)) / n;
  return m;
}

// Reads and advances the section's column bottoms, so the result depends on the items placed
// before. The section's entry in columnHeightArray_ must already exist.
ui::LayoutAttributesPtr PLWaterFlowLayout::placeItem(const ui::IndexPath& indexPath,
                                                     const SectionMetrics& metrics,
                                                     PLWaterFlowLayoutDelegate* owner) {
  auto& bottoms = columnHeightArray_[static_cast<size_t>(indexPath.section)];
  const double cm = metrics.columnMargin;
  const double width = metrics.itemWidth;

  size_t column = 0;
  // The strict comparison gives a tie to the leftmost column: bottoms of 60, 40 and 40 choose
  // column 1.
  for (size_t c = 1; c < bottoms.size(); ++c)
    if (bottoms[c] < bottoms[column]) column = c;
  const double height = owner ? owner->waterfallFlowLayout(*this, indexPath, width) : 0;
  const double bottom = bottoms[column];
  // A column still at the section top takes its first item without a row gap. With a top of 10 and
  // a gap of 10, an item 50 high ends at 60 and the next one starts at 70.
  const double top = bottom == metrics.sectionTop ? bottom : bottom + metrics.rowMargin;

  auto attrs = ui::CollectionViewLayoutAttributes::forCell(indexPath);
  // With items 100 wide, gaps of 10 and no left inset, the columns start at 0, 110 and 220.
  attrs->frame = ui::Rect(metrics.insets.left + (width + cm) * static_cast<double>(column), top,
                          width, height);
  bottoms[column] = static_cast<float>(top + height);
  return attrs;
}

std::vector<ui::LayoutAttributesPtr> PLWaterFlowLayout::layoutAttributesForElementsInRect(
    const ui::Rect&) {
  return attrsArray_;
}

ui::LayoutAttributesPtr PLWaterFlowLayout::layoutAttributesForItemAtIndexPath(
    const ui::IndexPath& indexPath) {
  OS_ASSERT_MAIN_THREAD();
  const int64_t s = indexPath.section;
  // Sections that the last preparation did not cover have no column bottoms to place against.
  if (s < 0 || static_cast<size_t>(s) >= columnHeightArray_.size()) return nullptr;
  const auto owner = delegate_.lock();
  return placeItem(indexPath, sectionMetrics(s, owner.get()), owner.get());
}

ui::LayoutAttributesPtr PLWaterFlowLayout::layoutAttributesForSupplementaryViewOfKind(
    const std::string& kind, const ui::IndexPath& indexPath) {
  if (kind != ui::kCollectionElementKindSectionHeader &&
      kind != ui::kCollectionElementKindSectionFooter)
    return nullptr;
  // Searches the stored attributes, so a header or footer whose height was 0 is not found and
  // gives nullptr.
  for (const auto& attrs : attrsArray_)
    if (attrs->representedElementKind() == kind && attrs->indexPath.section == indexPath.section)
      return attrs;
  return nullptr;
}

ui::Size PLWaterFlowLayout::collectionViewContentSize() {
  // The last section is enough for the height, because each section starts from the greatest
  // bottom of the one before.
  if (columnHeightArray_.empty()) return {0, 0};
  return {0, greatest(columnHeightArray_.back())};
}

bool PLWaterFlowLayout::shouldInvalidateLayoutForBoundsChange(const ui::Rect& newBounds) {
  // The width starts out as -1, so before the first preparation any real width counts as a change.
  return newBounds.width() != preparedWidth_;
}

double PLWaterFlowLayout::sectionStart(int64_t section) const {
  // A section equal to the array's size is allowed: during preparation the section being measured
  // has no entry yet, and only the one before it is read.
  if (section <= 0 || static_cast<size_t>(section) > columnHeightArray_.size()) return 0;
  return greatest(columnHeightArray_[static_cast<size_t>(section - 1)]);
}

double PLWaterFlowLayout::headerHeightInSection(int64_t section) {
  auto owner = delegate_.lock();
  return owner ? owner->heightForHeaderInSection(*this, section).value_or(0) : 0;
}

// The preparation asks for this after placing the section's items. A missing delegate or answer
// gives 0, which means no footer.
double PLWaterFlowLayout::footerHeightInSection(int64_t section) {
  auto owner = delegate_.lock();
  return owner ? owner->heightForFooterInSection(*this, section).value_or(0) : 0;
}

// Passes on the delegate's number as given; sectionMetrics is where a count below 1 is raised to
// 1.
int64_t PLWaterFlowLayout::columnCountInSection(int64_t section) {
  auto owner = delegate_.lock();
  return owner ? owner->columnCountInSection(*this, section).value_or(kDefaultColumns)
               : kDefaultColumns;
}

double PLWaterFlowLayout::columnMarginInSection(int64_t section) {
  auto owner = delegate_.lock();
  return owner ? owner->columnMarginInSection(*this, section).value_or(kDefaultMargin)
               : kDefaultMargin;
}

double PLWaterFlowLayout::rowMarginInSection(int64_t section) {
  auto owner = delegate_.lock();
  return owner ? owner->rowMarginInSection(*this, section).value_or(kDefaultMargin)
               : kDefaultMargin;
}

ui::EdgeInsets PLWaterFlowLayout::edgeInsetsInSection(int64_t section) {
  auto owner = delegate_.lock();
  return owner ? owner->edgeInsetsInSection(*this, section).value_or(kDefaultInsets)
               : kDefaultInsets;
}
