#include "online_check/PLCheckOnlinePositionSelectViewController.h"

#include <algorithm>

#include "foundation/media/PLColor.h"
#include "online_check/PositionCell.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/CollectionViewLayout.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/Label.h"
#include "ui/base/PLToast.h"
#include "ui/style/PLConstants.h"

namespace {
constexpr const char* kPositionCellId = "Cell";
constexpr double kPositionChipHeight = 32;
constexpr double kPositionSheetShare = 0.8;
}  // namespace

// ---- state ----

void PLCheckOnlinePositionSelectViewController::setSelectedPositions(std::optional<Names> names) {
  selectedPositions_ = std::move(names);
  reloadGrid();
}

void PLCheckOnlinePositionSelectViewController::setAllPositions(std::optional<Names> names) {
  allPositions_ = std::move(names);
  reloadGrid();
}

const std::shared_ptr<PLQueryInfoControl>&
PLCheckOnlinePositionSelectViewController::infoControl() {
  if (!infoControl_) infoControl_ = PLQueryInfoControl::modelControl();
  return infoControl_;
}

double PLCheckOnlinePositionSelectViewController::sheetHeight() const {
  return kPositionSheetShare * PLScreenHeight();
}

bool PLCheckOnlinePositionSelectViewController::isChosen(const std::string& name) const {
  return selectedPositions_ && std::find(selectedPositions_->begin(), selectedPositions_->end(),
                                         name) != selectedPositions_->end();
}

void PLCheckOnlinePositionSelectViewController::reloadGrid() {
  if (collectionView_) collectionView_->reloadData();
}

// ---- building the view ----

void PLCheckOnlinePositionSelectViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  ui::BottomSheetViewController::viewDidLoad();
  allPositions_ = selectedPositions_;
  setupSubviews();
  loadAllPositions();
}

void PLCheckOnlinePositionSelectViewController::loadAllPositions() {
  OS_ASSERT_MAIN_THREAD();
  std::optional<Names> names;
  infoControl()->queryAllPositionsWithResult([&](const PLQueryInfoControl::Positions& rows) {
    names.emplace();
    // A record without a name names no position.
    for (const auto& row : rows)
      if (row && row->name) names->push_back(*row->name);
  });
  if (!names) return;
  Names list = selectedPositions_.value_or(Names{});
  for (const auto& name : *names)
    if (!isChosen(name)) list.push_back(name);
  std::erase(list, stickyPosition);
  list.insert(list.begin(), stickyPosition);
  setAllPositions(std::move(list));
}

void PLCheckOnlinePositionSelectViewController::setupSubviews() {
  auto root = view();
  root->setBackgroundColor(PLColorFromHex(std::string(PLWhiteHex)));

  auto title = std::make_shared<ui::Label>();
  title->setText("选择部位");
  title->setFont(PLFont(PLFontNameType::semibold, 16));
  root->addSubview(title);
  title->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().equalTo(*root).offset(15);
    make.top().equalTo(*root).offset(25);
  });

  auto layout = std::make_shared<ui::CollectionViewFlowLayout>();
  layout->scrollDirection = ui::CollectionViewScrollDirection::Vertical;
  layout->minimumLineSpacing = cellSpacing;
  layout->minimumInteritemSpacing = cellSpacing;
  collectionView_ = std::make_shared<ui::CollectionView>(ui::Rect(), layout);
  collectionView_->setBackgroundColor(ui::Color::whiteColor());
  collectionView_->registerClass<PositionCell>(kPositionCellId);
  auto self =
      std::static_pointer_cast<PLCheckOnlinePositionSelectViewController>(shared_from_this());
  collectionView_->setDataSource(std::shared_ptr<ui::CollectionViewDataSource>(
      self, static_cast<ui::CollectionViewDataSource*>(this)));
  collectionView_->setDelegate(std::shared_ptr<ui::CollectionViewDelegate>(
      self, static_cast<ui::CollectionViewDelegate*>(this)));
  root->addSubview(collectionView_);

  auto ok = std::make_shared<ui::Button>(ui::ButtonType::Custom);
  ok->setBackgroundColor(ui::Color::whiteColor());
  ok->setTitle(std::string("确定"));
  ok->setTitleColor(PLColorFromHex(std::string(PLMainGreenHex)));
  ok->titleLabel().setFont(PLFont(PLFontNameType::regular, 16));
  auto weak = weakSelf<PLCheckOnlinePositionSelectViewController>();
  ok->addAction(
      [weak](ui::Control&) {
        if (auto chooser = weak.lock()) chooser->okPressed();
      },
      ui::TouchUpInside);
  ok->layer().setShadowColor(PLColorFromHex(std::string(PLGray999Hex)));
  ok->layer().setShadowOffset(ui::Size{0, -10});
  ok->layer().setShadowOpacity(0.04);
  root->addSubview(ok);

  collectionView_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().equalTo(title->leftAnchor());
    make.top().equalTo(title->bottomAnchor()).offset(15);
    make.right().equalTo(*root).offset(-15);
    // The grid takes the height the button leaves it.
    make.bottom().equalTo(ok->topAnchor()).offset(-8);
  });
  ok->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().right().equalTo(*root);
    make.bottom().equalTo(root->safeAreaLayoutGuide());
    make.height().equalTo(56);
  });
}

// ---- reactions ----

void PLCheckOnlinePositionSelectViewController::toggleSelection(int64_t row) {
  OS_ASSERT_MAIN_THREAD();
  if (!allPositions_ || row < 0 || row >= static_cast<int64_t>(allPositions_->size())) return;
  const std::string name = (*allPositions_)[static_cast<size_t>(row)];
  if (!isChosen(name)) {
    Names chosen = selectedPositions_.value_or(Names{});
    chosen.push_back(name);
    setSelectedPositions(std::move(chosen));
    return;
  }
  if (currentMaterials_) {
    const bool hasMaterials = std::any_of(currentMaterials_->begin(), currentMaterials_->end(),
                                          [&](const auto& m) { return m && m->classTag == name; });
    if (hasMaterials) {
      PLToast::shareInstance().showMessage("该部位下存在待上传素材，请删除后再试");
      return;
    }
  }
  if (selectedPositions_->size() == 1) {
    PLToast::shareInstance().showMessage("请至少选择一个部位");
    return;
  }
  Names chosen = *selectedPositions_;
  std::erase(chosen, name);
  setSelectedPositions(std::move(chosen));
}

void PLCheckOnlinePositionSelectViewController::okPressed() {
  confirmSelection();
}

void PLCheckOnlinePositionSelectViewController::confirmSelection() {
  OS_ASSERT_MAIN_THREAD();
  dismiss(true);
  Names list = selectedPositions_.value_or(Names{});
  const bool hasSticky = std::find(list.begin(), list.end(), stickyPosition) != list.end();
  if (!list.empty() && list.front() != stickyPosition && hasSticky) {
    std::erase(list, stickyPosition);
    list.insert(list.begin(), stickyPosition);
  }
  if (selectedResult) selectedResult(list);
}

// ---- the grid ----

int64_t PLCheckOnlinePositionSelectViewController::numberOfItemsInSection(
    ui::CollectionView& collectionView, int64_t section) {
  (void)collectionView;
  (void)section;
  return allPositions_ ? static_cast<int64_t>(allPositions_->size()) : 0;
}

std::shared_ptr<ui::CollectionViewCell>
PLCheckOnlinePositionSelectViewController::cellForItemAtIndexPath(
    ui::CollectionView& collectionView, const ui::IndexPath& indexPath) {
  auto cell = collectionView.dequeueReusableCellWithReuseIdentifier(kPositionCellId, indexPath);
  if (auto* chip = dynamic_cast<PositionCell*>(cell.get())) {
    const auto& name = (*allPositions_)[static_cast<size_t>(indexPath.item())];
    chip->titleLabel()->setText(name);
    chip->setSelected(isChosen(name));
  }
  return cell;
}

void PLCheckOnlinePositionSelectViewController::willDisplayCell(ui::CollectionView& collectionView,
                                                                ui::CollectionViewCell& cell,
                                                                const ui::IndexPath& indexPath) {
  (void)collectionView;
  // The grid's own selection would otherwise override the chosen look.
  if (allPositions_ && indexPath.item() < static_cast<int64_t>(allPositions_->size()))
    cell.setSelected(isChosen((*allPositions_)[static_cast<size_t>(indexPath.item())]));
}

void PLCheckOnlinePositionSelectViewController::didSelectItemAtIndexPath(
    ui::CollectionView& collectionView, const ui::IndexPath& indexPath) {
  (void)collectionView;
  toggleSelection(indexPath.item());
  showChosenOnVisibleChips();
}

void PLCheckOnlinePositionSelectViewController::showChosenOnVisibleChips() {
  if (!collectionView_ || !allPositions_) return;
  for (const auto& path : collectionView_->indexPathsForVisibleItems())
    if (auto* cell = collectionView_->cellForItemAtIndexPath(path);
        cell && path.item() < static_cast<int64_t>(allPositions_->size()))
      cell->setSelected(isChosen((*allPositions_)[static_cast<size_t>(path.item())]));
}

std::optional<ui::Size> PLCheckOnlinePositionSelectViewController::sizeForItemAtIndexPath(
    ui::CollectionView& collectionView, ui::CollectionViewLayout& layout,
    const ui::IndexPath& indexPath) {
  (void)layout;
  (void)indexPath;
  const double width =
      (collectionView.bounds().width() - cellSpacing * (columnCount - 1)) / columnCount;
  return ui::Size{width, kPositionChipHeight};
}
