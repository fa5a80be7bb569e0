/*
 * Shows the floors of a building as a grid under one of two state headers. The subviews are made
 * on first use; setupUIWithIndex picks the header, wires its callbacks and stacks the grid and the
 * empty notice. Floors enter through setDataSource, and the data source, layout and selection
 * methods read them back by section and item. Replacing the floors does not redraw by itself: the
 * owner has to call reloadData on the collection view afterwards. Taps leave through the weakly
 * held delegate.
 */
#include "inspection/rx/PLRXBuildingContentView.h"

#include <algorithm>

#include "foundation/media/PLColor.h"
#include "foundation/text/PLStringLayout.h"
#include "inspection/rx/PLRXHouseCollectionViewCell.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/Nib.h"
#include "ui/style/PLConstants.h"

namespace {
constexpr const char* kRXPublicFacilities = "公共设施";
}  // namespace

// Making the cell does not show it: setupUIWithIndex adds it as a subview, so texts can be set on
// a header that is not on screen.
const std::shared_ptr<PLBuildingRoomStateCell>& PLRXBuildingContentView::stateCell() {
  if (!stateCell_) {
    stateCell_ = ui::Nib::loadFirst<PLBuildingRoomStateCell>("PLBuildingRoomStateCell");
    stateCell_->setFrame(ui::Rect(0, 0, PLScreenWidth(), kHeaderHeight));
  }
  return stateCell_;
}

const std::shared_ptr<PLBuildingRoomOtherStateCell>& PLRXBuildingContentView::otherStateCell() {
  if (!otherStateCell_) {
    otherStateCell_ =
        ui::Nib::loadFirst<PLBuildingRoomOtherStateCell>("PLBuildingRoomOtherStateCell");
    const double width = PLScreenWidth();
    otherStateCell_->setFrame(ui::Rect(0, 0, width, kHeaderHeight));
    // Five equal filters share the width less 2 points, so a 377-point screen gives 75 each.
    otherStateCell_->setStateViewWidth((width - 2) / 5);
  }
  return otherStateCell_;
}

const std::shared_ptr<PLWaterFlowLayout>& PLRXBuildingContentView::layout() {
  if (!layout_) {
    layout_ = std::make_shared<PLWaterFlowLayout>();
    // Passed weakly because this view owns the layout; a strong pointer back would keep both
    // alive.
    layout_->setDelegate(weakSelf<PLRXBuildingContentView>());
  }
  return layout_;
}

const std::shared_ptr<ui::CollectionView>& PLRXBuildingContentView::collectionView() {
  if (!collectionView_) {
    collectionView_ = std::make_shared<ui::CollectionView>(ui::Rect(), layout());
    collectionView_->setBackgroundColor(ui::Color::whiteColor());
    collectionView_->setAlwaysBounceVertical(true);
    // cellForItemAtIndexPath casts to this class without a check, so the registration and that
    // cast have to change together.
    collectionView_->registerClass<PLRXHouseCollectionViewCell>(
        PLRXHouseCollectionViewCell::kIdentifier);
    collectionView_->registerSupplementaryClass<ui::CollectionReusableView>(
        ui::kCollectionElementKindSectionHeader, kHeaderIdentifier);
    auto weak = weakSelf<PLRXBuildingContentView>();
    collectionView_->setDataSource(weak);
    collectionView_->setDelegate(weak);
  }
  return collectionView_;
}

const std::shared_ptr<ui::View>& PLRXBuildingContentView::noDataView() {
  if (!noDataView_) {
    noDataView_ = std::make_shared<ui::View>();
    noDataView_->setBackgroundColor(ui::Color::whiteColor());
    noDataView_->setHidden(true);
    auto image = std::make_shared<ui::ImageView>(ui::Image::named("no_content"));
    // layoutSubviews finds the image by tag 1 and the label by tag 2, as no field holds them.
    image->setTag(1);
    noDataView_->addSubview(image);
    auto label = std::make_shared<ui::Label>();
    label->setTag(2);
    label->setText("暂无数据");
    label->setFont(PLFontNamed("PingFangSC-Regular", 14));
    label->setTextColor(PLRGBColor(153, 153, 153));
    label->setTextAlignment(ui::TextAlignment::Center);
    noDataView_->addSubview(label);
    addSubview(noDataView_);
  }
  return noDataView_;
}

void PLRXBuildingContentView::setupUIWithIndex(int64_t index,
                                               const std::vector<std::string>& haveStatusTitles,
                                               const std::vector<std::string>& notStatusTitles) {
  OS_ASSERT_MAIN_THREAD();
  auto weak = weakSelf<PLRXBuildingContentView>();
  // `index` is captured here and comes back to the delegate as its `type`. Both callbacks look up
  // the delegate at tap time, so one set after this call is still reached.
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
  } else {
    auto& cell = otherStateCell();
    addSubview(cell);
    cell->setLabelTextWithArray(notStatusTitles, onState);
    cell->setUnitSelectBlock(onUnit);
  }
  addSubview(collectionView());
  // Called for its side effect: when first made here, the notice lands above the grid, and its
  // white background covers the grid while it is shown.
  noDataView();
  setNeedsLayout();
}

void PLRXBuildingContentView::layoutSubviews() {
  ui::View::layoutSubviews();
  const double width = PLScreenWidth();
  // A view shorter than the header gives 0 rather than a negative height.
  const double below = std::max(0.0, bounds().height() - kHeaderHeight);
  if (collectionView_) collectionView_->setFrame(ui::Rect(0, kHeaderHeight, width, below));
  if (noDataView_) {
    noDataView_->setFrame(ui::Rect(0, kHeaderHeight, bounds().width(), below));
    const double midX = bounds().width() / 2;
    // The image's centre sits 50 points above the middle: with `below` at 504 its top is 252 - 50
    // - 57.5 = 144.5, and the text starts at 259.5.
    const double imageTop = below / 2 - 50 - 115.0 / 2;
    if (auto* image = noDataView_->viewWithTag(1))
      image->setFrame(ui::Rect(midX - 100, imageTop, 200, 115));
    if (auto* label = noDataView_->viewWithTag(2))
      label->setFrame(ui::Rect(midX - 100 + 16, imageTop + 115, 200 - 32, 20));
  }
}

void PLRXBuildingContentView::setBatchBuildingLabelText(const std::optional<std::string>& text) {
  OS_ASSERT_MAIN_THREAD();
  const std::string name = text && !text->empty() ? *text : "无";
  // Both accessors create their header when absent, so the name is there whichever one
  // setupUIWithIndex shows.
  stateCell()->propertyLabel().setText(name);
  otherStateCell()->propertyLabel().setText(name);
}

void PLRXBuildingContentView::setStateLabelTextWithTextArray(const std::vector<std::string>& titles,
                                                             int64_t type) {
  OS_ASSERT_MAIN_THREAD();
  if (type == 1 || type == 2)
    stateCell()->setStateLabelTextWithTextArray(titles);
  else
    otherStateCell()->setStateLabelTextWithTextArray(titles);
}

void PLRXBuildingContentView::configUnitComponentState(bool state, int64_t type,
                                                       const std::optional<std::string>& unitText,
                                                       std::size_t unitCount) {
  OS_ASSERT_MAIN_THREAD();
  if (type == 1 || type == 2)
    stateCell()->configUnitComponentWithState(state, unitText, unitCount);
  else
    otherStateCell()->configUnitComponentWithState(state, unitText, unitCount);
}

void PLRXBuildingContentView::resetUnitView() {
  OS_ASSERT_MAIN_THREAD();
  // Tests the fields rather than calling the accessors, so an absent header is not built just to
  // be closed.
  if (stateCell_) stateCell_->setSelectState(false);
  if (otherStateCell_) otherStateCell_->setSelectState(false);
}

// Measures at a fixed 100, not at the column width the layout passes. For texts 20 and 17 high the
// tile is 20 + 17 + 10 = 47; with no house number it is 17 + 15 = 32.
double PLRXBuildingContentView::itemHeight(const PLRXCkaBatchRoom& room) {
  const double kind = PLString::calculateHeightWithText(room.space_point_type.value_or(""),
                                                        PLFontNamed("PingFangSC-Regular", 12), 100);
  const std::string house = room.contract_house_id.value_or("");
  if (house.empty()) return kind + 15;
  return PLString::calculateHeightWithText(house, PLFontNamed("PingFangSC-Regular", 14), 100) +
         kind + 10;
}

// Floor "3" becomes "楼层：3" and a missing floor "楼层：无"; the public facilities group keeps its name
// without the prefix.
std::string PLRXBuildingContentView::floorTitle(const PLRXCkaBatchRoom& room) {
  const std::string floor = room.sales_floor.value_or("");
  if (floor == kRXPublicFacilities) return floor;
  return "楼层：" + (floor.empty() ? std::string("无") : floor);
}

// Null for a section or item outside the floors. Otherwise the result points into dataSource_ and
// holds only until setDataSource replaces the floors. Callers dereference the room as well, so the
// floors handed in must not contain null rooms.
const std::shared_ptr<PLRXCkaBatchRoom>* PLRXBuildingContentView::roomAt(
    const ui::IndexPath& indexPath) const {
  if (indexPath.section < 0 || static_cast<std::size_t>(indexPath.section) >= dataSource_.size())
    return nullptr;
  const auto& floor = dataSource_[static_cast<std::size_t>(indexPath.section)];
  if (indexPath.item() < 0 || static_cast<std::size_t>(indexPath.item()) >= floor.size())
    return nullptr;
  return &floor[static_cast<std::size_t>(indexPath.item())];
}

int64_t PLRXBuildingContentView::numberOfSectionsInCollectionView(ui::CollectionView&) {
  // Counting sections also switches the notice, so it follows reloads. The test is on floors, not
  // rooms: a list with one empty floor counts as data.
  noDataView()->setHidden(!dataSource_.empty());
  return static_cast<int64_t>(dataSource_.size());
}

int64_t PLRXBuildingContentView::numberOfItemsInSection(ui::CollectionView&, int64_t section) {
  if (section < 0 || static_cast<std::size_t>(section) >= dataSource_.size()) return 0;
  return static_cast<int64_t>(dataSource_[static_cast<std::size_t>(section)].size());
}

std::shared_ptr<ui::CollectionViewCell> PLRXBuildingContentView::cellForItemAtIndexPath(
    ui::CollectionView& collectionView, const ui::IndexPath& indexPath) {
  auto cell = std::static_pointer_cast<PLRXHouseCollectionViewCell>(
      collectionView.dequeueReusableCellWithReuseIdentifier(
          PLRXHouseCollectionViewCell::kIdentifier, indexPath));
  if (const auto* room = roomAt(indexPath)) cell->configWithRoom(**room);
  return cell;
}

std::shared_ptr<ui::CollectionReusableView>
PLRXBuildingContentView::viewForSupplementaryElementOfKind(ui::CollectionView& collectionView,
                                                           const std::string& kind,
                                                           const ui::IndexPath& indexPath) {
  auto header =
      collectionView.dequeueReusableSupplementaryViewOfKind(kind, kHeaderIdentifier, indexPath);
  // A reused header drops the label of its earlier floor.
  while (!header->subviews().empty()) header->subviews().back()->removeFromSuperview();
  auto label = std::make_shared<ui::Label>(ui::Rect(11, 8, PLScreenWidth() - 22, 16.5));
  label->setTextAlignment(ui::TextAlignment::Left);
  label->setFont(PLFontNamed("PingFangSC-Regular", 12));
  label->setTextColor(PLColorFromHex(std::string("#666666")));
  const auto section = static_cast<std::size_t>(indexPath.section);
  // A floor without rooms leaves the label blank, since the title is read from the first room.
  if (section < dataSource_.size() && !dataSource_[section].empty())
    label->setText(floorTitle(*dataSource_[section].front()));
  header->addSubview(label);
  return header;
}

void PLRXBuildingContentView::didSelectItemAtIndexPath(ui::CollectionView&,
                                                       const ui::IndexPath& indexPath) {
  const auto* room = roomAt(indexPath);
  if (!room) return;
  if (auto delegate = delegate_.lock()) delegate->haveSelectBuildingCollectionViewCellWith(*room);
}

double PLRXBuildingContentView::waterfallFlowLayout(PLWaterFlowLayout&,
                                                    const ui::IndexPath& indexPath, double) {
  const auto* room = roomAt(indexPath);
  return room ? itemHeight(**room) : 0;
}
