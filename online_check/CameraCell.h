#pragma once
// The last item of a position's grid: a bordered box with the camera picture in its middle.
// Created by its grid only. Main thread only.
#include "platform/ui/CollectionView.h"

class CameraCell : public ui::CollectionViewCell {
 public:
  explicit CameraCell(const ui::Rect& frame = ui::Rect());
};
