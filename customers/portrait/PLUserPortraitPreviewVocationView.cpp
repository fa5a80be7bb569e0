/*
 * Supplies nine fixed row titles and externally set values to the table block it derives from, and
 * sizes the table by its titles before each layout.
 */
#include "customers/portrait/PLUserPortraitPreviewVocationView.h"

#include "customers/portrait/PLUserPortraitPreviewLineTableViewCell.h"
#include "customers/portrait/PLUserPortraitPreviewTowRowTableViewCell.h"

PLUserPortraitPreviewVocationView::PLUserPortraitPreviewVocationView(const ui::Rect& frame)
    : PLUserPortraitPreviewTableBlock(frame, 384),
      rowNames_{{"职业", "从事行业", "企业类型", "工作单位名称", "工作地所在国", "工作地所在省",
                 "工作地所在市", "工作地所在区", "工作详细地址"}} {
  listTableView().registerClass<PLUserPortraitPreviewTowRowTableViewCell>("twoRow");
  listTableView().registerClass<PLUserPortraitPreviewLineTableViewCell>("cell");
}

std::string PLUserPortraitPreviewVocationView::valueAt(const ui::IndexPath& path) const {
  // There may be fewer values than titles: with three values, rows 3 to 8 get "".
  if (path.row < 0 || path.row >= static_cast<int64_t>(viewModels_.size())) return {};
  return viewModels_[static_cast<size_t>(path.row)];
}

void PLUserPortraitPreviewVocationView::layoutSubviews() {
  // The table follows its rows rather than the height it was made with.
  setTableHeight(kRowHeight * static_cast<double>(rowNames_.front().size()));
  // Runs last so that the base layout already works with the new height.
  PLUserPortraitPreviewTableBlock::layoutSubviews();
}
