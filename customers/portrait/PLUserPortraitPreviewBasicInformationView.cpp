/*
 * Feeds the shared table block with two sections of titles and values, and departs from the plain
 * row in two places: the lit-tags row gets its own cell, and the document row takes its title from
 * cardTypeString_. Any non-empty viewModels_ counts as having values, while valueAt answers a
 * missing position with an empty text, so incomplete lists are accepted.
 */
#include "customers/portrait/PLUserPortraitPreviewBasicInformationView.h"

#include "customers/portrait/PLUserPortraitPreviewBasicRowTableViewCell.h"
#include "customers/portrait/PLUserPortraitPreviewCategoryTableViewCell.h"
#include "customers/portrait/PLUserPortraitPreviewTowRowTableViewCell.h"
#include "platform/ui/Label.h"
#include "ui/style/PLConstants.h"

namespace {
// Zero-based position of "点亮标签", the eighth title of section 0; a title added or removed before it
// moves this number.
constexpr int64_t kPreviewBasicTagRow = 7;

// Cuts at each comma and keeps empty pieces: "A,,B" gives "A", "", "B", and a text without a comma
// comes back as the single piece.
std::vector<std::string> previewBasicSplit(const std::string& text) {
  std::vector<std::string> pieces;
  size_t start = 0;
  while (true) {
    const size_t end = text.find(',', start);
    pieces.push_back(
        text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return pieces;
}
}  // namespace

PLUserPortraitPreviewBasicInformationView::PLUserPortraitPreviewBasicInformationView(
    const ui::Rect& frame)
    : PLUserPortraitPreviewTableBlock(frame, 536),
      rowTitleNames_{{"现居住国", "现居住省", "现居住市", "现居住区", "现居住小区", "民族", "学历",
                      "点亮标签"},
                     {"身份证"}} {
  listTableView().registerClass<PLUserPortraitPreviewTowRowTableViewCell>("tagCell");
  listTableView().registerClass<PLUserPortraitPreviewCategoryTableViewCell>("categoryCell");
}

std::string PLUserPortraitPreviewBasicInformationView::valueAt(const ui::IndexPath& path) const {
  if (path.section < 0 || path.section >= static_cast<int64_t>(viewModels_.size())) return {};
  const auto& section = viewModels_[static_cast<size_t>(path.section)];
  if (path.row < 0 || path.row >= static_cast<int64_t>(section.size())) return {};
  return section[static_cast<size_t>(path.row)];
}

double PLUserPortraitPreviewBasicInformationView::headerHeight(int64_t section) const {
  // The height must stay equal to the one headerView gives greyHeader for the same section.
  return section == 1 ? 32 : 0;
}

std::shared_ptr<ui::View> PLUserPortraitPreviewBasicInformationView::headerView(
    int64_t section) const {
  if (section != 1) return nullptr;
  auto header = greyHeader(32);
  auto label = std::make_shared<ui::Label>(ui::Rect(15, 8, 200, 17));
  label->setText("证件信息");
  label->setFont(PLFont(PLFontNameType::regular, 12));
  label->setTextColor(PLRGBColor(102, 102, 102));
  header->addSubview(label);
  return header;
}

std::shared_ptr<ui::TableViewCell> PLUserPortraitPreviewBasicInformationView::cellAt(
    ui::TableView& table, const ui::IndexPath& path) {
  if (path.section == 0 && path.row == kPreviewBasicTagRow) {
    auto cell = std::dynamic_pointer_cast<PLUserPortraitPreviewTowRowTableViewCell>(
        table.dequeueReusableCellWithIdentifier("tagCell", path));
    if (hasValues()) cell->setTags(previewBasicSplit(valueAt(path)));
    return cell;
  }
  auto cell = basicCell(table, path);
  // Once values are set, the fixed title "身份证" is overwritten even by an empty cardTypeString_, so
  // the type has to be set along with the values.
  if (path.section == 1 && hasValues())
    if (auto* row = dynamic_cast<PLUserPortraitPreviewBasicRowTableViewCell*>(cell.get()))
      row->nameLab().setText(cardTypeString_);
  return cell;
}
