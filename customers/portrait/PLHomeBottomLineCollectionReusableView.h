#pragma once
// The section footer of the titled tag collections: a hairline along its bottom edge. Main
// thread only.
#include "platform/ui/CollectionView.h"

class PLHomeBottomLineCollectionReusableView : public ui::CollectionReusableView {
 public:
  explicit PLHomeBottomLineCollectionReusableView(const ui::Rect& frame = ui::Rect());
};
