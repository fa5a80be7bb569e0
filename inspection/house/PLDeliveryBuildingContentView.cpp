/*
 * Builds one page of a building screen: a state filter cell on top and a grid of room tiles below
 * it, grouped by floor. setupUIWithIndex chooses the filter cell and attaches it with the grid,
 * then layoutSubviews places the grid and the placeholder. The collection view pulls sections,
 * tiles and headers from dataSource_, which has to stay in step with what the grid has loaded.
 * Taps on state buttons, the unit switch and rooms go out through the weakly held delegate, and
 * the page changes no data itself.
 */
#include "inspection/house/PLDeliveryBuildingContentView.h"

#include <cmath>

#include "foundation/media/PLColor.h"
#include "foundation/text/PLString.h"
#include "inspection/house/PLHouseBuildingCollectionViewCell.h"
#include "platform/os/Format.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Nib.h"
#include "ui/style/PLConstants.h"

namespace {
// Height of the filter cell and also the y where the grid and the placeholder start, so the two
// areas meet without a gap.
constexpr double kFilterHeight = PLRoomStateFilterCell::kHeight;
constexpr double kTileHeight = 32;
// Used for the section inset and again in the spacing formula; both must use the same value for
// four tiles to fit a row.
constexpr double kSideInset = 11.5;
}  // namespace

PLDeliveryBuildingContentView::PLDeliveryBuildingContentView() = default;

const std::shared_ptr<PLBuildingRoomStateCell>& PLDeliveryBuildingContentView::stateCell() {
  if (!stateCell_) {
    stateCell_ = ui::Nib::loadFirst<PLBuildingRoomStateCell>("PLBuildingRoomStateCell");
    stateCell_->setFrame(ui::Rect(0, 0, PLScreenWidth(), kFilterHeight));
  }
  return stateCell_;
}

const std::shared_ptr<PLBuildingRoomOtherStateCell>&
PLDeliveryBuildingContentView::otherStateCell() {
  if (!otherStateCell_) {
    otherStateCell_ =
        ui::Nib::loadFirst<PLBuildingRoomOtherStateCell>("PLBuildingRoomOtherStateCell");
    const double width = PLScreenWidth();
    otherStateCell_->setFrame(ui::Rect(0, 0, width, kFilterHeight));
    // The column width is fixed here once, when the cell is first made, so setType must come
    // before anything that creates this cell, setBatchBuildingLabelText included. On a 375-point
    // screen type 2 gives (375 - 2) / 5 = 74.6 points, any other type (375 - 1.5) / 4 = 93.375.
    otherStateCell_->setStateViewWidth(type_ == 2 ? (width - 2) / 5 : (width - 1.5) / 4);
  }
  return otherStateCell_;
}

const std::shared_ptr<ui::CollectionView>& PLDeliveryBuildingContentView::collectionView() {
  if (!collectionView_) {
    auto layout = std::make_shared<ui::CollectionViewFlowLayout>();
    layout->scrollDirection = ui::CollectionViewScrollDirection::Vertical;
    layout->itemSize = ui::Size{cellWidth_, kTileHeight};
    // Starts with an empty frame; layoutSubviews gives it its real size.
    collectionView_ = std::make_shared<ui::CollectionView>(ui::Rect(), layout);
    collectionView_->setBackgroundColor(PLColorFromHex("#FFFFFF"));
    collectionView_->setAlwaysBounceVertical(true);
    collectionView_->registerNib(ui::Nib::nibWithName(kCellIdentifier), kCellIdentifier);
    collectionView_->registerSupplementaryClass<ui::CollectionReusableView>(
        ui::kCollectionElementKindSectionHeader, kHeaderIdentifier);
    // The page owns the collection view, so the view gets only a weak reference back; a strong one
    // would keep both alive forever.
    auto weak = weakSelf<PLDeliveryBuildingContentView>();
    collectionView_->setDataSource(weak);
    collectionView_->setDelegate(weak);
  }
  return collectionView_;
}

const std::shared_ptr<ui::View>& PLDeliveryBuildingContentView::noDataView() {
  if (!noDataView_) {
    noDataView_ = std::make_shared<ui::View>();
    noDataView_->setBackgroundColor(PLColorFromHex("#FFFFFF"));
    noDataView_->setHidden(true);
    auto image = std::make_shared<ui::ImageView>(ui::Image::named("no_content"));
    // Tags 1 and 2 are how layoutSubviews finds the image and the label again, as no member keeps
    // them.
    image->setTag(1);
    noDataView_->addSubview(image);
    auto label = std::make_shared<ui::Label>();
    label->setTag(2);
    label->setText("暂无数据");
    label->setFont(PLRegularFont(14));
    label->setTextColor(PLRGBColor(153, 153, 153));
    label->setTextAlignment(ui::TextAlignment::Center);
    noDataView_->addSubview(label);
    addSubview(noDataView_);
  }
  return noDataView_;
}

void PLDeliveryBuildingContentView::setupUIWithIndex(
    int64_t index, const std::vector<std::string>& haveStatusTitles,
    const std::vector<std::string>& notStatusTitles) {
  OS_ASSERT_MAIN_THREAD();
  // Set before collectionView() is first called below, because the layout's item size is taken
  // from it. A 320-point screen gets 65-point tiles, a 375-point one gets 72.
  cellWidth_ = PLScreenWidth() < 375 ? 65 : 72;
  auto weak = weakSelf<PLDeliveryBuildingContentView>();
  // The cell keeps this block and the page keeps the cell, so the page is captured weakly to avoid
  // a cycle. The index is captured by value and reaches the delegate as the type of the page that
  // was tapped.
  auto onState = [weak, index](int64_t tag) {
    auto self = weak.lock();
    if (!self) return;
    if (auto delegate = self->delegate_.lock()) delegate->haveClickStateButtonWithTag(tag, index);
  };
  auto onUnit = [weak](bool state) {
    auto self = weak.lock();
    if (!self) return;
    if (auto delegate = self->delegate_.lock()) delegate->unitButtonClickWithState(state);
  };
  if (index == 1 || index == 2) {
    auto& cell = stateCell();
    addSubview(cell);
    cell->setLabelTextWithArray(haveStatusTitles, onState);
    cell->setUnitSelectBlock(onUnit);
    // A plain pointer without ownership; it stays valid because the shared pointer member behind
    // it keeps the cell.
    shownCell_ = cell.get();
  } else {
    auto& cell = otherStateCell();
    addSubview(cell);
    cell->setLabelTextWithArray(notStatusTitles, onState);
    cell->setUnitSelectBlock(onUnit);
    shownCell_ = cell.get();
  }
  addSubview(collectionView());
  setNeedsLayout();
}

void PLDeliveryBuildingContentView::layoutSubviews() {
  ui::View::layoutSubviews();
  const double width = PLScreenWidth();
  // Clamped at zero so that a page shorter than the filter cell, such as one not yet sized, gives
  // no negative height.
  const double below = std::max(0.0, bounds().size.height - kFilterHeight);
  if (collectionView_) collectionView_->setFrame(ui::Rect(0, kFilterHeight, width, below));
  if (noDataView_) {
    noDataView_->setFrame(ui::Rect(0, kFilterHeight, bounds().size.width, below));
    const double midX = bounds().size.width / 2;
    const double midY = below / 2;
    // Positions are relative to the placeholder, with the pair centred 50 points above its middle.
    // With 500 points below the filter, midY is 250: the image spans 142.5 to 257.5 and the label
    // starts at 267.5, 10 points under it.
    if (auto* image = noDataView_->viewWithTag(1))
      image->setFrame(ui::Rect(midX - 100, midY - 50 - 57.5, 200, 115));
    if (auto* label = noDataView_->viewWithTag(2))
      label->setFrame(ui::Rect(16, midY - 50 + 57.5 + 10, bounds().size.width - 32, 20));
  }
}

// Goes through the accessors, so both cells are created here if needed and the name is right
// whichever one is shown.
void PLDeliveryBuildingContentView::setBatchBuildingLabelText(
    const std::optional<std::string>& text) {
  OS_ASSERT_MAIN_THREAD();
  const std::string name = PLStringOrDefault(text, "无");
  stateCell()->propertyLabel().setText(name);
  otherStateCell()->propertyLabel().setText(name);
}

// The type argument picks the cell, not type_. It has to match the index given to
// setupUIWithIndex, or the titles land on the cell that is not on show.
void PLDeliveryBuildingContentView::setStateLabelTextWithTextArray(
    const std::vector<std::string>& titles, int64_t type) {
  OS_ASSERT_MAIN_THREAD();
  if (type == 1 || type == 2) {
    stateCell()->setStateLabelTextWithTextArray(titles);
  } else {
    otherStateCell()->setStateLabelTextWithTextArray(titles);
  }
}

void PLDeliveryBuildingContentView::configUnitComponentState(
    bool state, int64_t type, const std::optional<std::string>& unitText, std::size_t unitCount) {
  OS_ASSERT_MAIN_THREAD();
  if (type == 1 || type == 2) {
    stateCell()->configUnitComponentWithState(state, unitText, unitCount);
  } else {
    otherStateCell()->configUnitComponentWithState(state, unitText, unitCount);
  }
}

void PLDeliveryBuildingContentView::resetUnitView() {
  OS_ASSERT_MAIN_THREAD();
  if (stateCell_) stateCell_->setSelectState(false);
  if (otherStateCell_) otherStateCell_->setSelectState(false);
}

int64_t PLDeliveryBuildingContentView::numberOfSectionsInCollectionView(
    ui::CollectionView& collectionView) {
  (void)collectionView;
  // Each section query also refreshes the placeholder. Only the number of groups counts: one group
  // without rooms still hides the placeholder and shows a header.
  noDataView()->setHidden(!dataSource_.empty());
  return static_cast<int64_t>(dataSource_.size());
}

int64_t PLDeliveryBuildingContentView::numberOfItemsInSection(ui::CollectionView& collectionView,
                                                              int64_t section) {
  (void)collectionView;
  if (section < 0 || static_cast<std::size_t>(section) >= dataSource_.size()) return 0;
  return static_cast<int64_t>(dataSource_[static_cast<std::size_t>(section)].size());
}

std::shared_ptr<ui::CollectionViewCell> PLDeliveryBuildingContentView::cellForItemAtIndexPath(
    ui::CollectionView& collectionView, const ui::IndexPath& indexPath) {
  auto cell = std::dynamic_pointer_cast<PLHouseBuildingCollectionViewCell>(
      collectionView.dequeueReusableCellWithReuseIdentifier(kCellIdentifier, indexPath));
  const auto& room = dataSource_[static_cast<std::size_t>(indexPath.section)]
                                [static_cast<std::size_t>(indexPath.item())];
  // A colour callback, when set, takes precedence over the room's status code for every tile.
  if (roomColors_) {
    const auto [start, end] = roomColors_(*room);
    cell->configWithRoom(room->room_num, start, end);
  } else {
    cell->configWithRoom(room->room_num, room->status_code);
  }
  return cell;
}

std::shared_ptr<ui::CollectionReusableView>
PLDeliveryBuildingContentView::viewForSupplementaryElementOfKind(ui::CollectionView& collectionView,
                                                                 const std::string& kind,
                                                                 const ui::IndexPath& indexPath) {
  // Headers are reused, so labels from an earlier use are removed first; otherwise floor texts
  // would pile up on each other.
  auto header =
      collectionView.dequeueReusableSupplementaryViewOfKind(kind, kHeaderIdentifier, indexPath);
  while (!header->subviews().empty()) header->subviews().back()->removeFromSuperview();
  const double width = PLScreenWidth();
  auto label = std::make_shared<ui::Label>(ui::Rect(11, 8, width - 22, 16.5));
  label->setTextAlignment(ui::TextAlignment::Left);
  label->setFont(PLRegularFont(12));
  label->setTextColor(PLColorFromHex("#666666"));
  // The first room speaks for its whole group, which relies on the groups being split by floor
  // beforehand. An empty group has no room to ask and shows the fallback text.
  const auto& group = dataSource_[static_cast<std::size_t>(indexPath.section)];
  const std::optional<std::string> floor =
      group.empty() ? std::nullopt : std::optional<std::string>(group.front()->floor_no);
  label->setText("楼层：" + PLStringOrDefault(floor, "无"));
  header->addSubview(label);
  return header;
}

void PLDeliveryBuildingContentView::didSelectItemAtIndexPath(ui::CollectionView& collectionView,
                                                             const ui::IndexPath& indexPath) {
  (void)collectionView;
  const auto& room = dataSource_[static_cast<std::size_t>(indexPath.section)]
                                [static_cast<std::size_t>(indexPath.item())];
  if (auto delegate = delegate_.lock()) delegate->haveSelectBuildingCollectionViewCellWith(room);
}

std::optional<ui::Size> PLDeliveryBuildingContentView::sizeForItemAtIndexPath(
    ui::CollectionView& collectionView, ui::CollectionViewLayout& layout,
    const ui::IndexPath& indexPath) {
  (void)collectionView, (void)layout, (void)indexPath;
  // Answers with the current cellWidth_, so a grid created before setupUIWithIndex, while the
  // width was still 0, is not tied to that early value.
  return ui::Size{cellWidth_, kTileHeight};
}

std::optional<ui::EdgeInsets> PLDeliveryBuildingContentView::insetForSectionAtIndex(
    ui::CollectionView& collectionView, ui::CollectionViewLayout& layout, int64_t section) {
  (void)collectionView, (void)layout, (void)section;
  return ui::EdgeInsets{4, kSideInset, 4, kSideInset};
}

std::optional<double> PLDeliveryBuildingContentView::minimumLineSpacingForSectionAtIndex(
    ui::CollectionView& collectionView, ui::CollectionViewLayout& layout, int64_t section) {
  (void)collectionView, (void)layout, (void)section;
  return 8;
}

std::optional<double> PLDeliveryBuildingContentView::minimumInteritemSpacingForSectionAtIndex(
    ui::CollectionView& collectionView, ui::CollectionViewLayout& layout, int64_t section) {
  (void)collectionView, (void)layout, (void)section;
  // Shares out what four tiles and both insets leave over three gaps. At 375 points: (375 - 23 -
  // 288) / 3 = 21.33, floored to 21, so a row takes 288 + 63 = 351 of the 352 points available.
  // Rounding up would push the fourth tile onto the next line.
  return std::floor((PLScreenWidth() - 2 * kSideInset - 4 * cellWidth_) / 3);
}

std::optional<ui::Size> PLDeliveryBuildingContentView::referenceSizeForHeaderInSection(
    ui::CollectionView& collectionView, ui::CollectionViewLayout& layout, int64_t section) {
  (void)collectionView, (void)layout, (void)section;
  // The height is the header label's top offset plus its height, 8 + 16.5, so the two must change
  // together.
  return ui::Size{PLScreenWidth(), 24.5};
}
