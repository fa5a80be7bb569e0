/*
 * Loads the review records of the problem in model_ and shows them in a table. viewDidLoad calls
 * loadData, which fills logList_ and photoPaths_, reloads the table and lets setupUI place it. The
 * data source methods then answer from those two members alone and run no query. The model has to
 * be set before the view loads, since viewDidLoad is the one place here that starts a load.
 * Without a model or a batch control the list stays empty and the empty-state view appears.
 */
#include "inspection/acceptance/batches/PLUIHistoricalViewController.h"

#include <map>

#include "foundation/media/PLColor.h"
#include "foundation/session/PLSingleton.h"
#include "inspection/acceptance/batches/PLUIHistoricalTableViewCell.h"
#include "platform/os/ClassRegistry.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/Screen.h"
#include "storage/db/PLUIPhotosControl.h"
#include "ui/style/PLConstants.h"

namespace {

os::RegisterClass<PLUIHistoricalViewController> PLUIHistoricalViewControllerRegistration(
    "PLUIHistoricalViewController");

}  // namespace

PLUIHistoricalViewController::PLUIHistoricalViewController() = default;
PLUIHistoricalViewController::~PLUIHistoricalViewController() = default;

std::shared_ptr<ui::TableView> PLUIHistoricalViewController::tableView() {
  OS_ASSERT_MAIN_THREAD();
  // Built on the first call and kept, so loadData, setupUI and outside callers all work on the
  // same table.
  if (tableView_) return tableView_;
  tableView_ = std::make_shared<ui::TableView>(ui::Rect(), ui::TableViewStyle::Grouped);
  tableView_->setBackgroundColor(PLColorFromHex(std::string("#f5f5f5")));
  tableView_->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
  // Rows take their height from their content; 44 is just the estimate used until a row is
  // measured.
  tableView_->setRowHeight(ui::kTableViewAutomaticDimension);
  tableView_->setEstimatedRowHeight(44);
  tableView_->registerClass(PLUIHistoricalTableViewCell::kIdentifier,
                            [] { return std::make_shared<PLUIHistoricalTableViewCell>(); });
  // The controller owns the table, so the table gets weak references back; strong ones would keep
  // both alive for good.
  tableView_->setDataSource(weakSelf<PLUIHistoricalViewController>());
  tableView_->setDelegate(weakSelf<PLUIHistoricalViewController>());
  return tableView_;
}

std::shared_ptr<ui::View> PLUIHistoricalViewController::noDataView() {
  OS_ASSERT_MAIN_THREAD();
  if (noDataView_) return noDataView_;
  // The size is taken on the first call and kept, so the view has to have its width by then.
  const double width = view()->bounds().width();
  const double height = ui::Screen::main().bounds().height() - 120;
  noDataView_ = std::make_shared<ui::View>(ui::Rect(0, 0, width, height));
  noDataView_->setBackgroundColor(ui::Color::whiteColor());
  // Centres the picture 50 points above the middle. With a screen height of 800, height is 680 and
  // imageTop 340 - 50 - 57.5 = 232.5; the label then starts at 347.5, right under the picture.
  const double imageTop = height / 2 - 50 - 115.0 / 2;
  auto image = std::make_shared<ui::ImageView>(ui::Image::named("暂无问题工单"));
  image->setFrame(ui::Rect((width - 200) / 2, imageTop, 200, 115));
  noDataView_->addSubview(image);
  auto label = std::make_shared<ui::Label>();
  label->setFont(PLFontNamed("PingFangSC-Regular", 14));
  label->setTextColor(ui::Color::rgba255(153, 153, 153));
  label->setTextAlignment(ui::TextAlignment::Center);
  label->setText("暂无记录");
  label->setFrame(ui::Rect(16, imageTop + 115, width - 32, 20));
  noDataView_->addSubview(label);
  return noDataView_;
}

void PLUIHistoricalViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewDidLoad();
  setTitle("历史复核记录");
  loadData();
}

void PLUIHistoricalViewController::loadData() {
  OS_ASSERT_MAIN_THREAD();
  batchinfoControl_ = PLSingleton::shareInstance().batchControl();
  // Emptied first, so a second load does not append the same records again.
  logList_.clear();
  if (batchinfoControl_ && model_) {
    // The code after this call reads logList_ at once, so it relies on the callback having run
    // before the query returns. The capture by reference rests on the same order.
    batchinfoControl_->queryCkaOrderCheckLog(model_->unid.value_or(""), [&](const auto& rows) {
      // Records saved on the device and not yet synchronised lead, the last read on top.
      for (const auto& r : rows) {
        // Rows A, B, C, D with times 5, 0, 7, 0 end up as D, B, A, C: each zero goes to the front,
        // the others keep their reading order.
        if (r->last_modified_time != 0)
          logList_.push_back(r);
        else
          logList_.insert(logList_.begin(), r);
      }
    });
  }
  // The photos of every record in one query, handed to the rows as they show.
  std::vector<std::string> unids;
  // A record without unid is asked for as "", the same fallback cellForRowAtIndexPath uses for its
  // lookup; the two must stay alike.
  for (const auto& r : logList_) unids.push_back(r->unid.value_or(""));
  photoPaths_ = PLUIPhotosControl::modelControl()->queryImagePathsWithProblemCheckLogUnids(unids);
  // Reloads only once both the records and their photo paths are in place, because each cell needs
  // both.
  tableView()->reloadData();
  setupUI();
}

void PLUIHistoricalViewController::setupUI() {
  auto table = tableView();
  table->setFrame(plView()->bounds());
  table->setAutoresizingMask(ui::FlexibleWidth | ui::FlexibleHeight);
  // loadData can run again, so the table is added only while it has no parent.
  if (!table->superview()) plView()->addSubview(table);
}

int64_t PLUIHistoricalViewController::numberOfSectionsInTableView(ui::TableView& tableView) {
  // Without records the empty-state view stands at the head of the table.
  tableView.setTableHeaderView(logList_.empty() ? noDataView() : nullptr);
  return 1;
}

int64_t PLUIHistoricalViewController::numberOfRowsInSection(ui::TableView&, int64_t) {
  return static_cast<int64_t>(logList_.size());
}

std::shared_ptr<ui::TableViewCell> PLUIHistoricalViewController::cellForRowAtIndexPath(
    ui::TableView& tableView, const ui::IndexPath& indexPath) {
  auto cell = std::static_pointer_cast<PLUIHistoricalTableViewCell>(
      tableView.dequeueReusableCellWithIdentifier(PLUIHistoricalTableViewCell::kIdentifier,
                                                  indexPath));
  const auto& record = logList_.at(static_cast<size_t>(indexPath.row));
  cell->setModel(record);
  const auto paths = photoPaths_.find(record->unid.value_or(""));
  // A record without photos gets an explicit empty list, so a reused cell is not left with the
  // paths of its former row.
  cell->setActivePaths(paths == photoPaths_.end() ? std::vector<std::string>{} : paths->second);
  return cell;
}

std::optional<double> PLUIHistoricalViewController::heightForHeaderInSection(ui::TableView&,
                                                                             int64_t) {
  return 1;
}
