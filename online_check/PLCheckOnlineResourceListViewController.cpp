/*
 * Serves a collection view from one optional list of materials plus one extra slot at the end. The
 * item count, the choice of cell and the scroll target all derive from materialCount(), so an
 * unset list behaves like an empty one and shows just the camera cell. setMaterials is the way in
 * for data: it stores the list, reloads, then scrolls after a delay. Taps leave through
 * itemSelectedBlock and change nothing here.
 */
#include "online_check/PLCheckOnlineResourceListViewController.h"

#include "foundation/media/PLColor.h"
#include "online_check/CameraCell.h"
#include "online_check/MaterialCell.h"
#include "platform/os/MainQueue.h"
#include "ui/style/PLConstants.h"

namespace {
constexpr const char* kResourceCameraCellId = "CellCamera";
constexpr const char* kResourceMaterialCellId = "CellMaterial";

std::shared_ptr<ui::CollectionViewFlowLayout> resourceListLayout() {
  auto layout = std::make_shared<ui::CollectionViewFlowLayout>();
  layout->minimumLineSpacing = 0;
  layout->minimumInteritemSpacing = 0;
  return layout;
}
}  // namespace

PLCheckOnlineResourceListViewController::PLCheckOnlineResourceListViewController(
    std::string position)
    : ui::CollectionViewController(resourceListLayout()), position_(std::move(position)) {}

// ---- state ----

int64_t PLCheckOnlineResourceListViewController::materialCount() const {
  return materials_ ? static_cast<int64_t>(materials_->size()) : 0;
}

void PLCheckOnlineResourceListViewController::setMaterials(std::optional<Materials> materials) {
  OS_ASSERT_MAIN_THREAD();
  materials_ = std::move(materials);
  auto grid = collectionView();
  grid->reloadData();
  // Weak, so the screen can go away during the delay; the block then does nothing.
  auto weak = weakSelf<PLCheckOnlineResourceListViewController>();
  os::MainQueue::after(kScrollDelay, [weak] {
    auto self = weak.lock();
    if (!self) return;
    // The count of the moment: a later assignment has its own scroll queued.
    self->collectionView()->scrollToItemAtIndexPath(
        ui::IndexPath::forItem(self->materialCount(), 0), ui::ScrollPositionBottom, false);
  });
}

// ---- building the view ----

void PLCheckOnlineResourceListViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  ui::CollectionViewController::viewDidLoad();
  auto grid = collectionView();
  grid->setBackgroundColor(PLColorFromHex(std::string(PLWhiteHex)));
  grid->registerClass<CameraCell>(kResourceCameraCellId);
  grid->registerClass<MaterialCell>(kResourceMaterialCellId);
}

int64_t PLCheckOnlineResourceListViewController::numberOfItemsInSection(
    ui::CollectionView& collectionView, int64_t section) {
  (void)collectionView;
  (void)section;
  // One more than the materials: 3 materials give 4 items with the camera at index 3, and an unset
  // list gives 1.
  return materialCount() + 1;
}

std::shared_ptr<ui::CollectionViewCell>
PLCheckOnlineResourceListViewController::cellForItemAtIndexPath(ui::CollectionView& collectionView,
                                                                const ui::IndexPath& indexPath) {
  const int64_t item = indexPath.item();
  if (item >= materialCount())
    return collectionView.dequeueReusableCellWithReuseIdentifier(kResourceCameraCellId, indexPath);
  auto cell =
      collectionView.dequeueReusableCellWithReuseIdentifier(kResourceMaterialCellId, indexPath);
  const auto& material = (*materials_)[static_cast<size_t>(item)];
  // A null entry is shown as a default model instead of being dereferenced or skipped, which keeps
  // item indexes in step with the list.
  if (auto* thumbnail = dynamic_cast<MaterialCell*>(cell.get()))
    thumbnail->configure(material ? *material : PLInspectMaterialModel{});
  return cell;
}

// ---- reactions ----

void PLCheckOnlineResourceListViewController::didSelectItemAtIndexPath(
    ui::CollectionView& collectionView, const ui::IndexPath& indexPath) {
  (void)collectionView;
  if (itemSelectedBlock) itemSelectedBlock(position_, indexPath.item());
}

std::optional<ui::Size> PLCheckOnlineResourceListViewController::sizeForItemAtIndexPath(
    ui::CollectionView& collectionView, ui::CollectionViewLayout& layout,
    const ui::IndexPath& indexPath) {
  (void)collectionView;
  (void)layout;
  (void)indexPath;
  // Four to a row works because resourceListLayout sets the spacing to 0: a width of 360 gives
  // sides of 90, and any gap would push the fourth cell down.
  const double side = view()->bounds().width() / 4;
  return ui::Size{side, side};
}
