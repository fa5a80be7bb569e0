#pragma once
// The section header of the titled tag collections: one semibold title, "性格特征" until its user
// writes the section's title. Main thread only.
#include <memory>

#include "platform/ui/CollectionView.h"
#include "platform/ui/Label.h"

class PLUserPortraitPreviewHeaderCollectionReusableView : public ui::CollectionReusableView {
 public:
  explicit PLUserPortraitPreviewHeaderCollectionReusableView(const ui::Rect& frame = ui::Rect());

  ui::Label& cellHeaderLab() const { return *cellHeaderLab_; }

 private:
  std::shared_ptr<ui::Label> cellHeaderLab_;
};
