#include "inspection/house/PLHouseProblemsFiltersView.h"

#include <algorithm>

#include "foundation/media/PLColor.h"
#include "foundation/text/PLStringLayout.h"
#include "inspection/house/PLHouseProblemsFiltersViewCell.h"
#include "inspection/house/PLHouseProblemsFiltersViewHeader.h"
#include "platform/os/MainQueue.h"
#include "platform/os/Utf16.h"
#include "platform/ui/Nib.h"
#include "ui/style/PLConstants.h"

namespace {

constexpr const char* kFiltersAll = "全部";
constexpr int64_t kStateSection = 0;
constexpr int64_t kPositionSection = 1;
constexpr int64_t kPartSection = 2;

// The footer is registered for completeness; the layout gives footers no size.
class PLHouseProblemsFiltersFooter : public ui::CollectionReusableView {
 public:
  PLHouseProblemsFiltersFooter() { setBackgroundColor(PLColorFromHex("#f5f5f5")); }
};

}  // namespace

std::shared_ptr<PLHouseProblemsFiltersView> PLHouseProblemsFiltersView::initWithFrame(
    const ui::Rect& frame, std::shared_ptr<ui::CollectionViewLayout> layout) {
  auto view = std::make_shared<PLHouseProblemsFiltersView>(frame, std::move(layout));
  view->setDataSource(view->weakSelf<PLHouseProblemsFiltersView>());
  view->setDelegate(view->weakSelf<PLHouseProblemsFiltersView>());
  return view;
}

PLHouseProblemsFiltersView::PLHouseProblemsFiltersView(
    const ui::Rect& frame, std::shared_ptr<ui::CollectionViewLayout> layout)
    : ui::CollectionView(frame, std::move(layout)) {
  headerArray = {"状态", "部位", "部品"};
  registerNib(ui::Nib::nibWithName(PLHouseProblemsFiltersViewCell::kNib), kCellIdentifier);
  registerSupplementaryNib(ui::Nib::nibWithName(PLHouseProblemsFiltersViewHeader::kNib),
                           ui::kCollectionElementKindSectionHeader, kHeaderIdentifier);
  registerSupplementaryClass<PLHouseProblemsFiltersFooter>(ui::kCollectionElementKindSectionFooter,
                                                           kFooterIdentifier);
  setToFirst();
}

// ---- choices ----

void PLHouseProblemsFiltersView::setTouchFlitersResult(ResultBlock block) {
  OS_ASSERT_MAIN_THREAD();
  touchFlitersResult_ = std::move(block);
  reloadData();
}

void PLHouseProblemsFiltersView::setToFirst() {
  states = {0};
  position = 0;
  posPositions = {0};
  oldStates = states;
  oldPosition = position;
  oldPosPositions = posPositions;
}

void PLHouseProblemsFiltersView::reset() {
  OS_ASSERT_MAIN_THREAD();
  states = {0};
  position = 0;
  posPositions = {0};
  reloadData();
}

void PLHouseProblemsFiltersView::confirm() {
  OS_ASSERT_MAIN_THREAD();
  if (!touchFlitersResult_) return;
  std::vector<std::string> chosenStates;
  for (auto i : states)
    if (i < statusArray.size()) chosenStates.push_back(statusArray[i]);
  std::shared_ptr<PLPositionModel> chosenPosition =
      position < positionArray.size() ? positionArray[position] : nullptr;
  PosProductions chosenParts;
  for (auto i : posPositions)
    if (i < posPositionArray.size()) chosenParts.push_back(posPositionArray[i]);
  oldStates = states;
  oldPosition = position;
  oldPosPositions = posPositions;
  touchFlitersResult_(chosenStates, chosenPosition, chosenParts);
}

void PLHouseProblemsFiltersView::restoreConfirmed() {
  OS_ASSERT_MAIN_THREAD();
  const bool positionChanged = position != oldPosition;
  states = oldStates;
  position = oldPosition;
  // Another position may have been tapped since: list the restored position's parts again, so
  // the part indexes point into the right list.
  if (positionChanged && position < positionArray.size())
    findPosProductionArrayWithPostionModel(positionArray[position]);
  posPositions = oldPosPositions;
  reloadData();
}

void PLHouseProblemsFiltersView::judgePositionData() {
  OS_ASSERT_MAIN_THREAD();
  if (positionArray.size() == 1 && positionArray.front() &&
      positionArray.front()->name.value_or("") != kFiltersAll)
    findPosProductionArrayWithPostionModel(positionArray.front());
}

void PLHouseProblemsFiltersView::findPosProductionArrayWithPostionModel(
    const std::shared_ptr<PLPositionModel>& model) {
  OS_ASSERT_MAIN_THREAD();
  posPositions = {0};
  auto all = PLPosProductionModel::model();
  all->name = kFiltersAll;
  PosProductions parts{all};
  if (model && model->name.value_or("") != kFiltersAll && knowledgeControl) {
    for (auto& part : knowledgeControl->findPosProductionArrayWithPositonID(model->ID))
      parts.push_back(part);
  }
  posPositionArray = std::move(parts);
  reloadData();
}

void PLHouseProblemsFiltersView::setCollectionViewCellStateWithIndexPath(
    const ui::IndexPath& indexPath, bool selectState) {
  OS_ASSERT_MAIN_THREAD();
  auto* cell = dynamic_cast<PLHouseProblemsFiltersViewCell*>(
      ui::CollectionView::cellForItemAtIndexPath(indexPath));
  if (cell) cell->setChosen(selectState);
}

void PLHouseProblemsFiltersView::toggleMulti(std::vector<std::size_t>& list, int64_t section,
                                             std::size_t item) {
  const auto path = [section](std::size_t i) {
    return ui::IndexPath::forItem(static_cast<int64_t>(i), section);
  };
  if (item == 0) {
    if (list.size() == 1 && list.front() == 0) return;
    for (auto i : list) setCollectionViewCellStateWithIndexPath(path(i), false);
    list = {0};
    setCollectionViewCellStateWithIndexPath(path(0), true);
    return;
  }
  if (auto all = std::find(list.begin(), list.end(), 0); all != list.end()) {
    list.erase(all);
    setCollectionViewCellStateWithIndexPath(path(0), false);
  }
  if (auto found = std::find(list.begin(), list.end(), item); found != list.end()) {
    list.erase(found);
    setCollectionViewCellStateWithIndexPath(path(item), false);
    if (list.empty()) {
      list = {0};
      setCollectionViewCellStateWithIndexPath(path(0), true);
    }
  } else {
    list.push_back(item);
    setCollectionViewCellStateWithIndexPath(path(item), true);
  }
}

double PLHouseProblemsFiltersView::itemWidthForText(const std::string& text) {
  // Up to four characters fit the standard width.
  if (os::utf16Length(text) <= 4) return 80;
  const double measured = PLString::calculateWidthWithText(text, PLRegularFont(12), 32) + 30;
  return std::clamp(measured, 80.0, 260.0);
}

std::string PLHouseProblemsFiltersView::itemText(const ui::IndexPath& indexPath) const {
  const auto item = static_cast<std::size_t>(indexPath.item());
  switch (indexPath.section) {
    case kStateSection:
      return item < statusArray.size() ? statusArray[item] : "";
    case kPositionSection:
      return item < positionArray.size() && positionArray[item]
                 ? positionArray[item]->name.value_or("")
                 : "";
    default:
      return item < posPositionArray.size() && posPositionArray[item]
                 ? posPositionArray[item]->name.value_or("")
                 : "";
  }
}

bool PLHouseProblemsFiltersView::isChosen(const ui::IndexPath& indexPath) const {
  const auto item = static_cast<std::size_t>(indexPath.item());
  if (indexPath.section == kPositionSection) return item == position;
  const auto& list = indexPath.section == kStateSection ? states : posPositions;
  return std::find(list.begin(), list.end(), item) != list.end();
}

// ---- data source and delegate ----

int64_t PLHouseProblemsFiltersView::numberOfSectionsInCollectionView(ui::CollectionView&) {
  return 3;
}

int64_t PLHouseProblemsFiltersView::numberOfItemsInSection(ui::CollectionView&, int64_t section) {
  switch (section) {
    case kStateSection:
      return static_cast<int64_t>(statusArray.size());
    case kPositionSection:
      return static_cast<int64_t>(positionArray.size());
    default:
      return static_cast<int64_t>(posPositionArray.size());
  }
}

std::shared_ptr<ui::CollectionViewCell> PLHouseProblemsFiltersView::cellForItemAtIndexPath(
    ui::CollectionView& collectionView, const ui::IndexPath& indexPath) {
  auto cell = std::static_pointer_cast<PLHouseProblemsFiltersViewCell>(
      collectionView.dequeueReusableCellWithReuseIdentifier(kCellIdentifier, indexPath));
  cell->configureButtonText(itemText(indexPath));
  cell->setChosen(isChosen(indexPath));
  return cell;
}

std::shared_ptr<ui::CollectionReusableView>
PLHouseProblemsFiltersView::viewForSupplementaryElementOfKind(ui::CollectionView& collectionView,
                                                              const std::string& kind,
                                                              const ui::IndexPath& indexPath) {
  if (kind != ui::kCollectionElementKindSectionHeader)
    return collectionView.dequeueReusableSupplementaryViewOfKind(kind, kFooterIdentifier,
                                                                 indexPath);
  auto header = std::static_pointer_cast<PLHouseProblemsFiltersViewHeader>(
      collectionView.dequeueReusableSupplementaryViewOfKind(kind, kHeaderIdentifier, indexPath));
  const auto section = static_cast<std::size_t>(indexPath.section);
  header->nameLab().setText(section < headerArray.size() ? headerArray[section] : "");
  return header;
}

void PLHouseProblemsFiltersView::didSelectItemAtIndexPath(ui::CollectionView& collectionView,
                                                          const ui::IndexPath& indexPath) {
  collectionView.deselectItemAtIndexPath(indexPath, false);
  const auto item = static_cast<std::size_t>(indexPath.item());
  switch (indexPath.section) {
    case kPositionSection: {
      if (item == position || item >= positionArray.size()) return;
      findPosProductionArrayWithPostionModel(positionArray[item]);
      setCollectionViewCellStateWithIndexPath(
          ui::IndexPath::forItem(static_cast<int64_t>(position), kPositionSection), false);
      setCollectionViewCellStateWithIndexPath(indexPath, true);
      position = item;
      return;
    }
    case kStateSection:
      toggleMulti(states, kStateSection, item);
      return;
    default:
      toggleMulti(posPositions, kPartSection, item);
      return;
  }
}

std::optional<ui::Size> PLHouseProblemsFiltersView::sizeForItemAtIndexPath(
    ui::CollectionView&, ui::CollectionViewLayout&, const ui::IndexPath& indexPath) {
  return ui::Size{itemWidthForText(itemText(indexPath)), 32};
}

std::optional<ui::Size> PLHouseProblemsFiltersView::referenceSizeForHeaderInSection(
    ui::CollectionView&, ui::CollectionViewLayout&, int64_t) {
  return ui::Size{300, 51};
}

std::optional<double> PLHouseProblemsFiltersView::minimumLineSpacingForSectionAtIndex(
    ui::CollectionView&, ui::CollectionViewLayout&, int64_t) {
  return 5.0;
}

std::optional<double> PLHouseProblemsFiltersView::minimumInteritemSpacingForSectionAtIndex(
    ui::CollectionView&, ui::CollectionViewLayout&, int64_t) {
  return 5.0;
}
