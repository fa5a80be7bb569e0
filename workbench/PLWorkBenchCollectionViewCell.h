#pragma once
// One function item of the workbench grid: its icon (a local image by name, else the remote icon
// through the loader's cache), its two-line caption and a red count badge shown while the item's
// count reads as a number above 0. Main thread only.
#include <memory>

#include "platform/device/RemoteImageLoader.h"
#include "platform/ui/CollectionView.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layer.h"
#include "workbench/home/PLAppFuncListModel.h"

class PLWorkBenchCollectionViewCell : public ui::CollectionViewCell {
 public:
  PLWorkBenchCollectionViewCell();
  explicit PLWorkBenchCollectionViewCell(const ui::Rect& frame);

  void setModel(const PLAppFuncListModel& model);

  ui::ImageView& headImageV() const { return *headImageV_; }
  ui::Label& nameLabel() const { return *nameLabel_; }
  ui::Label& contentLab() const { return *contentLab_; }
  ui::View& iconView() const { return *iconView_; }
  ui::GradientLayer& bgCalayerView() const { return *bgCalayerView_; }

  void prepareForReuse() override;
  void layoutSubviews() override;
  // The caption's place depends on where the cell stands on the card: a move lays it out again.
  void setFrame(const ui::Rect& frame) override;

 private:
  void build();

  std::shared_ptr<ui::ImageView> headImageV_;
  std::shared_ptr<ui::Label> nameLabel_;
  std::shared_ptr<ui::Label> contentLab_;
  std::shared_ptr<ui::GradientLayer> bgCalayerView_;
  std::shared_ptr<ui::View> iconView_;
  // The icon load of the item shown; a reused cell drops the load of its earlier item.
  std::shared_ptr<os::RemoteImageLoader::Operation> iconLoad_;
};
