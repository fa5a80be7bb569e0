/*
 * Shows one entry's groups in a stack of three parts: a non-scrolling table on top and two chip
 * collections below. setChangeGroups is the entry point: it stores the groups, reloads the table,
 * computes the table's height by hand and then fills or collapses each collection. The table asks
 * its questions through Source, which passes them back to the row, where they are answered from
 * listDatas_. The computed height and the table's own answers share the same two height constants
 * and must stay in step.
 */
#include "customers/portrait/PLHomeUserProtraitUpdateTableViewCell.h"

#include "customers/portrait/PLHomeCustomerVisitListSubHeaderView.h"
#include "customers/portrait/PLHomeUserUpdateInforDefaultTableViewCell.h"
#include "customers/portrait/PLUserPortraitPreviewTowRowTableViewCell.h"
#include "platform/os/MainQueue.h"

namespace {

constexpr const char* kUpdateHeaderID = "header";
constexpr const char* kUpdateInfoCellID = "infoCell";
constexpr const char* kUpdateTagCellID = "tagCell";
// The groups shown in the inner table; the last two are the collections'.
constexpr size_t kUpdateTableGroups = 5;

// Split at every ",", without trimming; no texts for an absent value.
std::vector<std::string> updateTagsOf(const std::optional<std::string>& value) {
  // Empty pieces are kept: "a,,b" gives "a", "" and "b", and an empty but present value gives one
  // empty text, unlike an absent one.
  std::vector<std::string> parts;
  if (!value) return parts;
  size_t start = 0;
  for (;;) {
    const auto at = value->find(',', start);
    parts.push_back(value->substr(start, at == std::string::npos ? std::string::npos : at - start));
    if (at == std::string::npos) return parts;
    // After a trailing comma the start equals the length, which substr still accepts, so the last
    // piece is "".
    start = at + 1;
  }
}

}  // namespace

// Forwards the inner table's questions to the row. It holds the row by plain reference and the row
// owns it through source_, so it must not be kept beyond the row's life.
class PLHomeUserProtraitUpdateTableViewCell::Source final : public ui::TableViewDataSource,
                                                            public ui::TableViewDelegate {
 public:
  explicit Source(PLHomeUserProtraitUpdateTableViewCell& row) : row_(row) {}
  int64_t numberOfSectionsInTableView(ui::TableView& t) override {
    return row_.numberOfSectionsInTableView(t);
  }
  int64_t numberOfRowsInSection(ui::TableView& t, int64_t s) override {
    return row_.numberOfRowsInSection(t, s);
  }
  std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& t,
                                                           const ui::IndexPath& p) override {
    return row_.cellForRowAtIndexPath(t, p);
  }
  std::optional<double> heightForRowAtIndexPath(ui::TableView& t, const ui::IndexPath& p) override {
    return row_.heightForRowAtIndexPath(t, p);
  }
  std::optional<double> heightForHeaderInSection(ui::TableView& t, int64_t s) override {
    return row_.heightForHeaderInSection(t, s);
  }
  // Zero, because the height summed in setChangeGroups counts lines and group headers only.
  std::optional<double> heightForFooterInSection(ui::TableView&, int64_t) override { return 0.0; }
  std::shared_ptr<ui::View> viewForHeaderInSection(ui::TableView& t, int64_t s) override {
    return row_.viewForHeaderInSection(t, s);
  }

 private:
  PLHomeUserProtraitUpdateTableViewCell& row_;
};

PLHomeUserProtraitUpdateTableViewCell::PLHomeUserProtraitUpdateTableViewCell(
    ui::TableViewCellStyle style, std::string reuseIdentifier)
    : ui::TableViewCell(style, std::move(reuseIdentifier)), headerDatas_{"基础信息", "职业信息",
                                                                         "资产情况", "家庭信息",
                                                                         "家庭收入", "性格特征",
                                                                         "精神偏好"} {
  using CollectionType = PLHomeUserCustomerCollectionView::customerType;
  listView_ = std::make_shared<ui::TableView>(ui::Rect(), ui::TableViewStyle::Plain);
  naturreView_ =
      std::make_shared<PLHomeUserCustomerCollectionView>(CollectionType::normal, ui::Rect());
  spiritView_ =
      std::make_shared<PLHomeUserCustomerCollectionView>(CollectionType::header, ui::Rect());
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);

  source_ = std::make_shared<Source>(*this);
  listView_->setDataSource(source_);
  listView_->setDelegate(source_);
  // The table gets its full height from listHeight_, so scrolling is left to whatever holds this
  // row.
  listView_->setScrollEnabled(false);
  // Turns height estimates off, so the table works with the exact heights the row answers.
  listView_->setEstimatedRowHeight(0);
  listView_->setSectionFooterHeight(0);
  listView_->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
  listView_->registerHeaderFooterClass(kUpdateHeaderID, [] {
    return std::make_shared<PLHomeCustomerVisitListSubHeaderView>(kUpdateHeaderID);
  });
  listView_->registerClass(kUpdateInfoCellID, [] {
    return std::make_shared<PLHomeUserUpdateInforDefaultTableViewCell>(
        ui::TableViewCellStyle::Default, kUpdateInfoCellID);
  });
  listView_->registerClass(kUpdateTagCellID, [] {
    return std::make_shared<PLUserPortraitPreviewTowRowTableViewCell>(
        ui::TableViewCellStyle::Default, kUpdateTagCellID);
  });
  listView_->setTableFooterView(std::make_shared<ui::View>());

  ui::View& content = contentView();
  content.addSubview(listView_);
  content.addSubview(naturreView_);
  content.addSubview(spiritView_);
  // The three parts form an unbroken chain from the content's top to its bottom: table, traits,
  // preferences. That chain is what gives the row its height; dropping a link would leave the
  // height undetermined.
  listView_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().top().right().equalTo(content);
    listHeight_ = make.height().equalTo(0).constraints().front();
  });
  naturreView_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().right().equalTo(content);
    make.top().equalTo(listView_->bottomAnchor());
    // While inactive, the collection view's intrinsic height counts; activating it forces the part
    // to 0 without breaking the chain.
    naturreCollapse_ = make.height().equalTo(0).constraints().front();
  });
  spiritView_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().right().bottom().equalTo(content);
    make.top().equalTo(naturreView_->bottomAnchor());
    spiritCollapse_ = make.height().equalTo(0).constraints().front();
  });
  // A collapse holds only while its group is empty.
  naturreCollapse_->setActive(false);
  spiritCollapse_->setActive(false);
}

PLHomeUserProtraitUpdateTableViewCell::~PLHomeUserProtraitUpdateTableViewCell() = default;

void PLHomeUserProtraitUpdateTableViewCell::setChangeGroups(std::vector<Records> groups) {
  OS_ASSERT_MAIN_THREAD();
  // The collections measure their chips at their current width: give them the row's first.
  layoutIfNeeded();
  // Stored before the reload, since the table's answers read listDatas_.
  listDatas_ = std::move(groups);
  listView_->reloadData();
  const size_t n = listDatas_.size();
  // Guards the unsigned n - 2 and n - 1 below, which would wrap round to huge indices.
  if (n < 2) return;

  double height = 0;
  // Covers all groups but the last two. With sizes 3, 0, 2, 0 and 1 the sum is (168 + 32) + (112 +
  // 32) + (56 + 32) = 432; an empty group adds nothing, just as its header height is answered with
  // 0. Writing i + 2 < n avoids a subtraction.
  for (size_t i = 0; i + 2 < n; ++i) {
    if (listDatas_[i].empty()) continue;
    height += kLineHeight * static_cast<double>(listDatas_[i].size()) + kGroupHeaderHeight;
  }
  listHeight_->setConstant(height);

  const Records& traits = listDatas_[n - 2];
  naturreCollapse_->setActive(traits.empty());
  // The traits come from the first record alone, as a single group with an empty title. An absent
  // value gives that group no tags.
  if (!traits.empty())
    naturreView_->reloadTags({updateTagsOf(traits.front().tagValue)}, {std::string()});

  const Records& preferences = listDatas_[n - 1];
  spiritCollapse_->setActive(preferences.empty());
  if (!preferences.empty()) {
    // Tags and titles run in parallel, one of each per record. A record without a name still adds
    // an empty title, so that later titles stay with their own tags.
    std::vector<std::vector<std::string>> tags;
    std::vector<std::string> titles;
    for (const auto& record : preferences) {
      tags.push_back(updateTagsOf(record.tagValue));
      titles.push_back(record.tagName.value_or(""));
    }
    spiritView_->reloadTags(std::move(tags), std::move(titles));
  }
  setNeedsLayout();
}

// The bounds check shared by the table's answers: null for a section that listDatas_ does not
// reach, as before the first setChangeGroups. The pointer goes into listDatas_ and is valid only
// until the groups are replaced.
const PLHomeUserProtraitUpdateTableViewCell::Records*
PLHomeUserProtraitUpdateTableViewCell::groupAt(int64_t section) const {
  if (section < 0 || static_cast<size_t>(section) >= listDatas_.size()) return nullptr;
  return &listDatas_[static_cast<size_t>(section)];
}

// Counted from the titles, not the data, so the number of sections is the same for every entry; a
// section without data has no rows.
int64_t PLHomeUserProtraitUpdateTableViewCell::numberOfSectionsInTableView(ui::TableView&) {
  return static_cast<int64_t>(headerDatas_.size());
}

int64_t PLHomeUserProtraitUpdateTableViewCell::numberOfRowsInSection(ui::TableView&,
                                                                     int64_t section) {
  const Records* group = groupAt(section);
  return group ? static_cast<int64_t>(group->size()) : 0;
}

std::shared_ptr<ui::TableViewCell> PLHomeUserProtraitUpdateTableViewCell::cellForRowAtIndexPath(
    ui::TableView& tableView, const ui::IndexPath& indexPath) {
  const Records* group = groupAt(indexPath.section);
  const auto row = static_cast<size_t>(indexPath.row);
  // A position outside the data gets a default record instead of an out-of-range access.
  const PLCustomerVisitChangeDataModel record =
      group && row < group->size() ? (*group)[row] : PLCustomerVisitChangeDataModel();
  // The id counts only in the first group; the same id in another group is shown as an ordinary
  // line of name and value.
  if (indexPath.section == 0 && record.tagId == kLitTagsId) {
    auto cell = std::dynamic_pointer_cast<PLUserPortraitPreviewTowRowTableViewCell>(
        tableView.dequeueReusableCellWithIdentifier(kUpdateTagCellID, indexPath));
    if (cell) cell->setTags(updateTagsOf(record.tagValue));
    return cell;
  }
  auto cell = std::dynamic_pointer_cast<PLHomeUserUpdateInforDefaultTableViewCell>(
      tableView.dequeueReusableCellWithIdentifier(kUpdateInfoCellID, indexPath));
  if (cell) {
    // Both texts are written every time, with "" for an absent one, because a reused cell still
    // carries those of its previous record.
    cell->cellNameLab().setText(record.tagName.value_or(""));
    cell->cellContLab().setText(record.tagValue.value_or(""));
  }
  return cell;
}

std::optional<double> PLHomeUserProtraitUpdateTableViewCell::heightForRowAtIndexPath(
    ui::TableView&, const ui::IndexPath&) {
  // The same for a plain line and a line of chips. setChangeGroups multiplies by this constant, so
  // a height that varied by row would need the sum there changed too.
  return kLineHeight;
}

std::optional<double> PLHomeUserProtraitUpdateTableViewCell::heightForHeaderInSection(
    ui::TableView&, int64_t section) {
  const Records* group = groupAt(section);
  // An empty or missing group hides its title this way, matching the groups skipped in the height
  // sum.
  return group && !group->empty() ? kGroupHeaderHeight : 0.0;
}

std::shared_ptr<ui::View> PLHomeUserProtraitUpdateTableViewCell::viewForHeaderInSection(
    ui::TableView& tableView, int64_t section) {
  auto header = std::dynamic_pointer_cast<PLHomeCustomerVisitListSubHeaderView>(
      tableView.dequeueReusableHeaderFooterViewWithIdentifier(kUpdateHeaderID));
  // Headers are reused, so the title is set on each request; the check keeps the section within
  // the titles.
  if (header && section >= 0 && static_cast<size_t>(section) < headerDatas_.size())
    header->headerLab().setText(headerDatas_[static_cast<size_t>(section)]);
  return header;
}
