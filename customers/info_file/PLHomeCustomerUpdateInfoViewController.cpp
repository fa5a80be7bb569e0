#include "customers/info_file/PLHomeCustomerUpdateInfoViewController.h"

#include "customers/portrait/PLCustomerVisitChangeDataModel.h"
#include "foundation/media/PLColor.h"
#include "foundation/text/PLString.h"
#include "foundation/text/PLStringDate.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/TableViewCell.h"
#include "ui/style/PLConstants.h"

namespace {

constexpr const char* kCellID = "PLHomeCustomerUpdateInfoCell";
constexpr double kRowHeight = 64;

std::string orNone(const std::optional<std::string>& text) {
  return PLString::isNilOrEmpty(text) ? std::string("无") : *text;
}

}  // namespace

PLHomeCustomerUpdateInfoViewController::PLHomeCustomerUpdateInfoViewController() = default;
PLHomeCustomerUpdateInfoViewController::~PLHomeCustomerUpdateInfoViewController() = default;

void PLHomeCustomerUpdateInfoViewController::setTagArray(Entries entries) {
  OS_ASSERT_MAIN_THREAD();
  tagArray_ = std::move(entries);
  if (tableView_) tableView_->reloadData();
}

void PLHomeCustomerUpdateInfoViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewDidLoad();
  tableView_ = std::make_shared<ui::TableView>();
  tableView_->setRowHeight(kRowHeight);
  tableView_->setBackgroundColor(PLColorFromHex(PLWhiteHex));
  tableView_->registerClass(kCellID, [] {
    return std::make_shared<ui::TableViewCell>(ui::TableViewCellStyle::Subtitle, kCellID);
  });
  tableView_->setDataSource(self<PLHomeCustomerUpdateInfoViewController>());
  plView()->addSubview(tableView_);
}

void PLHomeCustomerUpdateInfoViewController::viewDidLayoutSubviews() {
  PLRootBackViewController::viewDidLayoutSubviews();
  if (tableView_) tableView_->setFrame(plView()->bounds());
}

int64_t PLHomeCustomerUpdateInfoViewController::numberOfRowsInSection(ui::TableView&, int64_t) {
  return static_cast<int64_t>(tagArray_.size());
}

std::shared_ptr<ui::TableViewCell> PLHomeCustomerUpdateInfoViewController::cellForRowAtIndexPath(
    ui::TableView& tableView, const ui::IndexPath& indexPath) {
  auto cell = tableView.dequeueReusableCellWithIdentifier(kCellID, indexPath);
  const auto row = static_cast<size_t>(indexPath.row);
  if (!cell || row >= tagArray_.size() || !tagArray_[row]) return cell;
  const auto& entry = *tagArray_[row];
  std::string tags;
  if (entry.changeData.is_array()) {
    for (const auto& item : entry.changeData) {
      if (!item.is_object()) continue;
      const auto tag = PLCustomerVisitChangeDataModel::fromDictionary(item);
      if (!tags.empty()) tags += "、";
      tags += orNone(tag->tagName);
      if (!PLString::isNilOrEmpty(tag->tagValue)) tags += "：" + *tag->tagValue;
    }
  }
  cell->textLabel()->setText(orNone(entry.objName) + "  " +
                             PLString::formateTimeInterval(entry.operTime, "yyyy-MM-dd HH:mm:ss"));
  cell->detailTextLabel()->setText(tags.empty() ? std::string("无") : tags);
  return cell;
}
