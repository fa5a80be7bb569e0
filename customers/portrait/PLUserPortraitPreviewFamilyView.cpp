/*
 * Supplies nine household titles and three on decisions and income to the shared table block, with
 * a 10-point grey band between the two sections.
 */
#include "customers/portrait/PLUserPortraitPreviewFamilyView.h"

PLUserPortraitPreviewFamilyView::PLUserPortraitPreviewFamilyView(const ui::Rect& frame)
    : PLUserPortraitPreviewTableBlock(frame, 681),
      rowNames_{{"家庭结构", "配偶职业", "家有老人情况", "老人身体状况", "家庭保姆情况", "子女数",
                 "子女教育阶段", "是否养宠物", "宠物类型"},
                {"家庭决策者", "家庭月收入", "家庭年收入"}} {}

std::string PLUserPortraitPreviewFamilyView::valueAt(const ui::IndexPath& path) const {
  // Section and row are both checked, so a short or unset list gives an empty text: with only
  // section 0 filled, "家庭月收入" at section 1, row 1 stays empty.
  if (path.section < 0 || path.section >= static_cast<int64_t>(viewModel_.size())) return {};
  const auto& section = viewModel_[static_cast<size_t>(path.section)];
  if (path.row < 0 || path.row >= static_cast<int64_t>(section.size())) return {};
  return section[static_cast<size_t>(path.row)];
}

double PLUserPortraitPreviewFamilyView::headerHeight(int64_t section) const {
  // Has to match the height of the band that headerView returns.
  return section == 1 ? 10 : 0;
}

std::shared_ptr<ui::View> PLUserPortraitPreviewFamilyView::headerView(int64_t section) const {
  return section == 1 ? greyHeader(10) : nullptr;
}
