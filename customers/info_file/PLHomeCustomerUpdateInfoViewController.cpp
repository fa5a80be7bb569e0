/*
 * Shows a list of customer profile updates as foldable sections, one per entry of tagArray_. On
 * load the entries give the section titles and fold flags, then each entry's change list is sorted
 * into seven groups of titled rows. An unfolded section has a single table row, whose cell
 * receives all seven groups at once. Tapping a header flips that section's flag and reloads the
 * section. Titles, flags and groups are parallel lists indexed by section, so they must keep the
 * length and order of tagArray_.
 */
#include "customers/info_file/PLHomeCustomerUpdateInfoViewController.h"

#include <algorithm>
#include <array>

#include "customers/portrait/PLCustomerVisitChangeDataModel.h"
#include "customers/portrait/PLHomeUserPortraitUpdateHeaderView.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Image.h"
#include "platform/ui/Storyboard.h"

namespace {

ui::RegisterScene<PLHomeCustomerUpdateInfoViewController>
    PLHomeCustomerUpdateInfoViewControllerScene("CustomerInfoFile",
                                                "PLHomeCustomerUpdateInfoViewController");

constexpr const char* kUpdateInfoCellID = "cell";
constexpr const char* kUpdateInfoHeaderID = "header";
// Every group index in kUpdateInfoRows must stay below this, because groupsOf indexes its vector
// with it unchecked.
constexpr size_t kUpdateInfoGroupCount = 7;
// The row that gathers the three marks, in the first group.
constexpr std::int64_t kUpdateInfoMarksPosition = 8;

// Maps one tag to its place on the screen. The position orders rows inside a group and need not be
// contiguous: in the first group 4 is left free and 8 belongs to the marks row.
struct UpdateInfoRow {
  std::int64_t tagId;
  size_t group;  // 0-based
  std::int64_t position;
  const char* title;
};

// Which group, place and title each shown tag takes. Street (176), marital status (166) and star
// sign (114) are not shown.
constexpr std::array<UpdateInfoRow, 38> kUpdateInfoRows = {{
    {172, 0, 0, "现居住国"},     {173, 0, 1, "现居住省"},     {174, 0, 2, "现居住市"},
    {175, 0, 3, "现居住区"},     {177, 0, 5, "现居住小区"},   {164, 0, 6, "民族"},
    {199, 0, 7, "学历"},         {201, 1, 0, "职业"},         {202, 1, 1, "从事行业"},
    {203, 1, 2, "企业类型"},     {206, 1, 3, "工作单位名称"}, {207, 1, 4, "工作地所在国"},
    {235, 1, 5, "工作地所在省"}, {236, 1, 6, "工作地所在市"}, {237, 1, 7, "工作地所在区"},
    {238, 1, 8, "工作详细地址"}, {204, 2, 0, "名下佩洛住宅"}, {209, 2, 1, "名下佩洛车位"},
    {210, 2, 2, "名下佩洛商铺"}, {212, 2, 3, "名下车辆"},     {214, 2, 4, "名下车辆档次"},
    {186, 3, 0, "家庭结构"},     {185, 3, 1, "配偶职业"},     {187, 3, 2, "家有老人情况"},
    {188, 3, 3, "老人身体情况"}, {189, 3, 4, "家有保姆情况"}, {215, 3, 5, "子女数"},
    {216, 3, 6, "子女教育阶段"}, {217, 3, 7, "是否有宠物"},   {220, 3, 8, "宠物类型"},
    {221, 4, 0, "家庭决策者"},   {222, 4, 1, "家庭月收入"},   {223, 4, 2, "家庭年收入"},
    {168, 5, 0, "性格特征"},     {224, 6, 0, "兴趣爱好"},     {231, 6, 1, "娱乐休闲"},
    {225, 6, 2, "运动偏好"},     {228, 6, 3, "教育培训"},
}};

// A tag that shows as one letter instead of a row of its own. The letter appears only when the
// change carries exactly this value; any other value for the tag shows nothing, since these ids
// are absent from kUpdateInfoRows.
struct UpdateInfoMark {
  std::int64_t tagId;
  const char* value;
  const char* letter;
};

constexpr std::array<UpdateInfoMark, 3> kUpdateInfoMarks = {{
    {197, "同行", "同"},
    {198, "关系户", "关"},
    {234, "意见领袖", "领"},
}};

// Linear search, with null meaning that the tag is not shown. The declared array size must match
// the rows written: a spare slot would be zero-filled, so tag 0 would match it and yield a null
// title.
const UpdateInfoRow* updateInfoRowOf(std::int64_t tagId) {
  for (const auto& row : kUpdateInfoRows)
    if (row.tagId == tagId) return &row;
  return nullptr;
}

// Reuses the change model as a display row: tagId carries the position from here on, not the
// server's tag, which is what lets groupsOf sort by it.
PLCustomerVisitChangeDataModel updateInfoDisplayRow(std::int64_t position, std::string title,
                                                    std::string value) {
  PLCustomerVisitChangeDataModel row;
  row.tagId = position;
  row.tagName = std::move(title);
  row.tagValue = std::move(value);
  return row;
}

}  // namespace

PLHomeCustomerUpdateInfoViewController::PLHomeCustomerUpdateInfoViewController() = default;
PLHomeCustomerUpdateInfoViewController::~PLHomeCustomerUpdateInfoViewController() = default;

PLHomeCustomerUpdateInfoViewController::Groups PLHomeCustomerUpdateInfoViewController::groupsOf(
    const PLCustomerVisitUpdateModel& entry) {
  // All seven groups exist even when empty, so a group's index keeps its meaning for the cell.
  Groups groups(kUpdateInfoGroupCount);
  std::vector<std::string> letters;
  // An entry without a change list shows as one with an empty list.
  if (entry.changeData.is_array()) {
    for (const auto& item : entry.changeData) {
      if (!item.is_object()) continue;
      const auto change = PLCustomerVisitChangeDataModel::fromDictionary(item);
      // A change with no value or an empty one adds neither a row nor a letter.
      if (!change->tagValue || change->tagValue->empty()) continue;
      for (const auto& mark : kUpdateInfoMarks)
        if (change->tagId == mark.tagId && *change->tagValue == mark.value)
          letters.emplace_back(mark.letter);
      // For example, tag 202 goes to groups[1] with position 1 and the title 从事行业. A tag that
      // occurs twice gives two rows.
      if (const auto* row = updateInfoRowOf(change->tagId))
        groups[row->group].push_back(
            updateInfoDisplayRow(row->position, row->title, *change->tagValue));
    }
  }
  // Letters follow the order of the change list, not of the marks table: 234 with 意见领袖 followed by
  // 197 with 同行 gives "领,同". Without letters the row is left out.
  if (!letters.empty()) {
    std::string joined;
    for (const auto& letter : letters) joined += (joined.empty() ? "" : ",") + letter;
    groups[0].push_back(updateInfoDisplayRow(kUpdateInfoMarksPosition, "点亮标签", joined));
  }
  // Highest position first, so the marks row (8) precedes 学历 (7) in the first group. The stable
  // sort keeps repeated tags in the order they arrived.
  for (auto& group : groups)
    std::stable_sort(group.begin(), group.end(),
                     [](const auto& a, const auto& b) { return a.tagId > b.tagId; });
  return groups;
}

// tagArray_ has to be filled beforehand, as the titles and flags are taken from it here. When it
// is empty the no-content view is shown and no list is created, so listView_ stays null.
void PLHomeCustomerUpdateInfoViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewDidLoad();
  initBarButtonWithTitle("更新详情");
  if (tagArray_.empty()) {
    setHiddenNoContentView(false);
    return;
  }
  listDatas_.clear();
  // A null entry or one without a name still adds an empty title, keeping later sections aligned.
  for (const auto& entry : tagArray_)
    listDatas_.push_back(entry && entry->objName ? *entry->objName : std::string());
  // True means unfolded, so every section starts open.
  furlHeaders_.assign(tagArray_.size(), true);
  setupListView();
  buildUpdateSections();
}

void PLHomeCustomerUpdateInfoViewController::setupListView() {
  listView_ = std::make_shared<ui::TableView>(ui::Rect(), ui::TableViewStyle::Plain);
  listView_->setEstimatedRowHeight(80);
  listView_->setRowHeight(ui::kTableViewAutomaticDimension);
  listView_->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
  listView_->setSectionFooterHeight(0);
  listView_->setEstimatedSectionFooterHeight(0);
  listView_->setSectionHeaderHeight(48);
  listView_->setTableFooterView(std::make_shared<ui::View>());
  listView_->registerClass(kUpdateInfoCellID, [] {
    return std::make_shared<PLHomeUserProtraitUpdateTableViewCell>(ui::TableViewCellStyle::Default,
                                                                   kUpdateInfoCellID);
  });
  listView_->registerHeaderFooterClass(kUpdateInfoHeaderID, [] {
    return std::make_shared<PLHomeUserPortraitUpdateHeaderView>(kUpdateInfoHeaderID);
  });
  listView_->setDataSource(self<PLHomeCustomerUpdateInfoViewController>());
  listView_->setDelegate(self<PLHomeCustomerUpdateInfoViewController>());
  plView()->addSubview(listView_);
}

void PLHomeCustomerUpdateInfoViewController::viewDidLayoutSubviews() {
  PLRootBackViewController::viewDidLayoutSubviews();
  // The list is created with an empty rectangle and gets its size here.
  if (listView_) listView_->setFrame(plView()->bounds());
}

void PLHomeCustomerUpdateInfoViewController::buildUpdateSections() {
  usersInfoData_.clear();
  // A null entry gets seven empty groups rather than being skipped, for the same alignment.
  for (const auto& entry : tagArray_)
    usersInfoData_.push_back(entry ? groupsOf(*entry) : Groups(kUpdateInfoGroupCount));
  if (listView_) listView_->reloadData();
}

// The section comes from the button's tag, set in viewForHeaderInSection. The flag must flip
// before the reload, which asks for the row count and header again.
void PLHomeCustomerUpdateInfoViewController::headerViewFurlWithItem(ui::Control& sender) {
  const auto section = static_cast<size_t>(sender.tag());
  if (section >= furlHeaders_.size()) return;
  furlHeaders_[section] = !furlHeaders_[section];
  listView_->reloadSections({static_cast<int64_t>(section)}, ui::TableViewRowAnimation::Automatic);
}

int64_t PLHomeCustomerUpdateInfoViewController::numberOfSectionsInTableView(ui::TableView&) {
  return static_cast<int64_t>(listDatas_.size());
}

int64_t PLHomeCustomerUpdateInfoViewController::numberOfRowsInSection(ui::TableView&,
                                                                      int64_t section) {
  // A negative section would become a huge unsigned number and fail the bounds check, giving 0
  // rows.
  const auto at = static_cast<size_t>(section);
  return at < furlHeaders_.size() && furlHeaders_[at] ? 1 : 0;
}

std::shared_ptr<ui::TableViewCell> PLHomeCustomerUpdateInfoViewController::cellForRowAtIndexPath(
    ui::TableView& tableView, const ui::IndexPath& indexPath) {
  auto cell = tableView.dequeueReusableCellWithIdentifier(kUpdateInfoCellID, indexPath);
  auto row = std::dynamic_pointer_cast<PLHomeUserProtraitUpdateTableViewCell>(cell);
  const auto section = static_cast<size_t>(indexPath.section);
  // Set on each request, since a reused cell may still hold another section's groups.
  if (row && section < usersInfoData_.size()) row->setChangeGroups(usersInfoData_[section]);
  return cell;
}

std::shared_ptr<ui::View> PLHomeCustomerUpdateInfoViewController::viewForHeaderInSection(
    ui::TableView& tableView, int64_t section) {
  auto header = std::dynamic_pointer_cast<PLHomeUserPortraitUpdateHeaderView>(
      tableView.dequeueReusableHeaderFooterViewWithIdentifier(kUpdateInfoHeaderID));
  if (!header) return nullptr;
  const auto at = static_cast<size_t>(section);
  auto& button = header->headerButton();
  // Rewritten at each showing because a reused header may last have served another section.
  button.setTag(static_cast<long>(section));
  // Headers are reused: one action per header, never one per showing.
  button.removeTarget(this, ui::TouchUpInside);
  // The controller owns the list, which holds the headers; a strong capture in the button's action
  // would close a cycle and keep the screen alive.
  std::weak_ptr<PLHomeCustomerUpdateInfoViewController> weak =
      self<PLHomeCustomerUpdateInfoViewController>();
  button.addTarget(
      this,
      [weak](ui::Control& sender) {
        if (auto screen = weak.lock()) screen->headerViewFurlWithItem(sender);
      },
      ui::TouchUpInside);
  header->headerNameLab().setText(at < listDatas_.size() ? listDatas_[at] : std::string());
  const bool unfolded = at < furlHeaders_.size() && furlHeaders_[at];
  header->arrowImgView().setImage(
      ui::Image::named(unfolded ? "mission_trangle_9x6.5_gn" : "mission_trangle_9x6.5"));
  return header;
}
