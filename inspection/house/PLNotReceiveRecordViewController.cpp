/*
 * Lists the entries of historyArray in one table that fills the content view, and derives each
 * row's height from its remark. The opener fills historyArray with non-null entries, viewDidLoad
 * builds the table, and the table then calls back for count, heights and cells. Heights are
 * measured once and kept in heightArray_, so they fit only while historyArray keeps its order and
 * remarks.
 */
#include "inspection/house/PLNotReceiveRecordViewController.h"

#include <cstdlib>

#include "foundation/media/PLColor.h"
#include "foundation/text/PLString.h"
#include "foundation/text/PLStringDate.h"
#include "foundation/text/PLStringLayout.h"
#include "inspection/house/PLNotReceiveRecordCell.h"
#include "platform/os/Format.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Constraint.h"
#include "ui/style/PLConstants.h"

std::string PLNotReceiveRecordViewController::reasonLabel(const std::optional<std::string>& code) {
  // An absent code becomes an empty string, matches no branch and ends at the default.
  const std::string value = code.value_or("");
  if (value == "BSY10") return "设计缺陷";
  if (value == "BSY20") return "工程质量瑕疵";
  if (value == "BSY30") return "与销售承诺不符";
  if (value == "BSY40") return "其他";
  return PLStringOrDefault(code, "无");
}

void PLNotReceiveRecordViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewDidLoad();
  setupUI();
}

void PLNotReceiveRecordViewController::setupUI() {
  initBarButtonWithTitle("暂不收楼记录");
  tableView_ = std::make_shared<ui::TableView>(ui::Rect(), ui::TableViewStyle::Plain);
  tableView_->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
  tableView_->setBackgroundColor(PLColorFromHex("#FFFFFF"));
  // The screen owns the table, so the table gets weak references back; strong ones would keep both
  // alive for good.
  tableView_->setDataSource(weakSelf<PLNotReceiveRecordViewController>());
  tableView_->setDelegate(weakSelf<PLNotReceiveRecordViewController>());
  auto content = plView();
  content->addSubview(tableView_);
  tableView_->makeConstraints([&](ui::ConstraintMaker& make) { make.edges().equalTo(*content); });
}

int64_t PLNotReceiveRecordViewController::numberOfRowsInSection(ui::TableView&, int64_t) {
  return static_cast<int64_t>(historyArray.size());
}

std::optional<double> PLNotReceiveRecordViewController::heightForRowAtIndexPath(
    ui::TableView&, const ui::IndexPath& indexPath) {
  const auto row = static_cast<std::size_t>(indexPath.row);
  if (row < heightArray_.size()) return std::atof(heightArray_[row].c_str());
  if (row >= historyArray.size()) return 0.0;
  // A 320-wide screen measures the remark in 320 - 91 = 229, a 375-wide one in 375 - 96 = 279. A
  // text 40 high then gives 40 + 109 = 149, stored as "149.000000" and read back with atof on
  // later calls.
  const double width = PLScreenWidth() - (PLScreenWidth() < 375 ? 91 : 96);
  const double height =
      PLString::textHeightWithFont(PLStringOrDefault(historyArray[row]->remark, "无"),
                                   PLFontNamed("PingFangSC-Regular", 14), width) +
      109;
  // Rows are asked in order, so the next entry is this row's.
  heightArray_.push_back(os::format("%f", height));
  return height;
}

std::shared_ptr<ui::TableViewCell> PLNotReceiveRecordViewController::cellForRowAtIndexPath(
    ui::TableView& tableView, const ui::IndexPath& indexPath) {
  auto cell = PLNotReceiveRecordCell::dequeueOrLoad(tableView);
  // A negative row turns into a huge unsigned value, so the bounds check below catches it too.
  const auto row = static_cast<std::size_t>(indexPath.row);
  if (row >= historyArray.size()) return cell;
  const auto& record = *historyArray[row];
  cell->nameLabel().setText(PLStringOrDefault(record.inspection_engineer_name, "无"));
  cell->reasonLabel().setText(reasonLabel(record.pending_accept_reason_id));
  cell->remarkLabel().setText(PLStringOrDefault(record.remark, "无"));
  cell->timeLabel().setText(PLString::timeWithTimeIntervalString(
      os::format("%ld", static_cast<long>(record.reported_time)), "yyyy-MM-dd HH:mm:ss"));
  return cell;
}
