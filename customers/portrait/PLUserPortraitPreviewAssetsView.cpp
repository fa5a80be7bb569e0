/*
 * Supplies one section of five titles and their values to the shared table block; a row without a
 * value reads as an empty text.
 */
#include "customers/portrait/PLUserPortraitPreviewAssetsView.h"

PLUserPortraitPreviewAssetsView::PLUserPortraitPreviewAssetsView(const ui::Rect& frame)
    : PLUserPortraitPreviewTableBlock(frame, 280),
      rowNames_{{"名下佩洛住宅", "名下佩洛车位", "名下佩洛商铺", "名下车辆", "名下车辆档次"}} {}

std::string PLUserPortraitPreviewAssetsView::valueAt(const ui::IndexPath& path) const {
  if (path.row < 0 || path.row >= static_cast<int64_t>(viewModel_.size())) return {};
  return viewModel_[static_cast<size_t>(path.row)];
}
