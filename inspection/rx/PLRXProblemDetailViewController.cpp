/*
 * Shows one stored problem in a grouped table and lets the user edit or delete it. Each showing
 * runs viewWillAppear, loadData and setupUI in that order: the batch control is fetched, the check
 * record looked up, then the header, footer, values and photos are built anew from the model. The
 * table's callbacks only read what these steps left in the members. deleteProblem uses the record
 * found by loadData, so it depends on a load having run before.
 */
#include "inspection/rx/PLRXProblemDetailViewController.h"

#include "platform/os/ClassRegistry.h"

#include <algorithm>

#include "foundation/media/PLColor.h"
#include "foundation/session/PLSingleton.h"
#include "foundation/text/PLString.h"
#include "foundation/text/PLStringDate.h"
#include "foundation/text/PLStringLayout.h"
#include "inspection/rx/PLAddCheckProblemViewController.h"
#include "inspection/rx/PLCheckProblemTableViewCell.h"
#include "inspection/rx/PLProDetailViewTableCell.h"
#include "platform/os/Format.h"
#include "platform/os/Value.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/Screen.h"
#include "ui/style/PLConstants.h"
#include "ui/widgets/PLLabelFactory.h"

namespace {

constexpr const char* kRxDetailOrderTable = "rx_cka_batch_check_order";
constexpr const char* kRxDetailRecordTable = "rx_cka_batch_check_record";
constexpr const char* kRxDetailNone = "暂无";

std::string rxDetailText(const std::optional<std::string>& value) {
  return value.value_or("");
}

}  // namespace

namespace {

os::RegisterClass<PLRXProblemDetailViewController> PLRXProblemDetailViewControllerRegistration(
    "PLRXProblemDetailViewController");

}  // namespace

PLRXProblemDetailViewController::PLRXProblemDetailViewController() = default;
PLRXProblemDetailViewController::~PLRXProblemDetailViewController() = default;

std::string PLRXProblemDetailViewController::statusText(
    const std::optional<std::string>& order_status) {
  // Read as a number, unlike the cards, which take only the exact codes.
  const auto code = os::integerValue(os::Value(order_status.value_or("")));
  // Numbers outside 1 to 7 get no text. A valid one is turned back into plain digits for the
  // cards' lookup, so 3 asks for "3".
  if (code < 1 || code > 7) return "";
  return PLCheckProblemTableViewCell::statusOf(std::to_string(code)).text;
}

void PLRXProblemDetailViewController::open(ui::NavigationController* nav,
                                           std::shared_ptr<PLRXCkaBatchCheckOrder> problem,
                                           std::shared_ptr<PLRXCkaBatchRoom> room) {
  // Without a navigation controller or a problem nothing opens. The room may be null: the detail
  // still shows, but no check record is looked up, and deleting touches the problem alone.
  if (!nav || !problem) return;
  auto detail = std::make_shared<PLRXProblemDetailViewController>();
  // Both models are set before the push, because viewWillAppear already loads from them.
  detail->setModel(std::move(problem));
  detail->setRoomModel(std::move(room));
  nav->pushViewController(detail, true);
}

// ---- state ----

std::shared_ptr<ui::TableView> PLRXProblemDetailViewController::tableView() {
  OS_ASSERT_MAIN_THREAD();
  // Built on first use and kept, so later showings reuse the same table with its registered cell
  // class.
  if (tableView_) return tableView_;
  tableView_ = std::make_shared<ui::TableView>(ui::Rect(), ui::TableViewStyle::Grouped);
  tableView_->setBackgroundColor(PLColorFromHex(std::string("#f5f5f5")));
  tableView_->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
  tableView_->setRowHeight(ui::kTableViewAutomaticDimension);
  tableView_->setEstimatedRowHeight(44);
  tableView_->registerClass(PLProDetailViewTableCell::kIdentifier,
                            [] { return std::make_shared<PLProDetailViewTableCell>(); });
  // The screen owns the table, so it hands over weak references to itself; strong ones could keep
  // both alive.
  tableView_->setDataSource(weakSelf<PLRXProblemDetailViewController>());
  tableView_->setDelegate(weakSelf<PLRXProblemDetailViewController>());
  return tableView_;
}

double PLRXProblemDetailViewController::sectionHeaderHeight() const {
  // No photos leave 20 for the time line alone, one to four photos take 120, and five or more take
  // 240. The result follows activePaths_, which must be set before anything asks for the height.
  if (activePaths_.size() > 4) return 240;
  return activePaths_.empty() ? 20 : 120;
}

// ---- building the view ----

void PLRXProblemDetailViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewDidLoad();
  setTitle("问题详情");
}

void PLRXProblemDetailViewController::viewWillAppear(bool animated) {
  PLRootBackViewController::viewWillAppear(animated);
  // Fetched at each showing and before loadData, which queries through it; the singleton may hold
  // another control by then, or none.
  buildingControl_ = PLSingleton::shareInstance().RXBatchControl();
  loadData();
}

void PLRXProblemDetailViewController::setupUI() {
  OS_ASSERT_MAIN_THREAD();
  // setupUI runs at each showing, so the button is made only the first time, and the table below
  // is added only while it has no superview.
  if (!menuButton_) {
    // The screen owns the button and the button owns its action; a strong capture would keep the
    // screen alive for good.
    std::weak_ptr<PLRXProblemDetailViewController> weak =
        weakSelf<PLRXProblemDetailViewController>();
    menuButton_ = std::make_shared<ui::Button>(ui::ButtonType::Custom, ui::Rect(0, 0, 40, 40));
    if (auto image = ui::Image::named("path"))
      menuButton_->setImage(image->withRenderingMode(ui::ImageRenderingMode::AlwaysTemplate));
    menuButton_->setTintColor(ui::Color::whiteColor());
    menuButton_->addAction(
        [weak](ui::Control&) {
          if (auto self = weak.lock()) self->mueViewShow();
        },
        ui::TouchUpInside);
    navigationItem().setRightBarButtonItem(std::make_shared<ui::BarButtonItem>(menuButton_));
  }
  auto table = tableView();
  table->setFrame(plView()->bounds());
  table->setAutoresizingMask(ui::FlexibleWidth | ui::FlexibleHeight);
  if (!table->superview()) plView()->addSubview(table);
  // Without a model the table stays in place, but header, footer, values and photos are not built.
  if (!model_) return;

  buildHeaderAndFooter();
  buildInfo();
  // Read before the photo view is made, since its frame height comes from sectionHeaderHeight,
  // which counts these paths. Without a control the list is empty and the header shrinks to the
  // time line.
  activePaths_ = buildingControl_
                     ? buildingControl_->queryImagePathsWithProblemUnid(rxDetailText(model_->unid))
                     : std::vector<std::string>{};
  const double width = ui::Screen::main().bounds().width();
  probelmImageView_ =
      PLhandleImageView::initWithFrame(ui::Rect(0, 0, width, sectionHeaderHeight()));
  probelmImageView_->canfigSelfViewController(self<ui::ViewController>(), false, false,
                                              std::nullopt, 15, false, activePaths_, [](double) {});
  // The cached header still holds the earlier photo view and time. It has to go before the reload,
  // or viewForHeaderInSection would return it again.
  sectionHeader_.reset();
  table->reloadData();
}

void PLRXProblemDetailViewController::buildHeaderAndFooter() {
  // Needs a model; setupUI returns before this call when there is none.
  const auto& m = *model_;
  const double width = ui::Screen::main().bounds().width();
  const ui::Font font = PLFontNamed("PingFangSC-Regular", 16);
  const std::string text = rxDetailText(m.problem_description);
  // Measured at the label's own width, the screen less 20 on each side. The header adds 10 above
  // and below, so a text 44 high gives a header of 64.
  const double textHeight = PLString::calculateHeightWithText(text, font, width - 40);
  auto header = std::make_shared<ui::View>(ui::Rect(0, 0, width, textHeight + 20));
  header->setBackgroundColor(ui::Color::whiteColor());
  auto title = std::make_shared<ui::Label>(ui::Rect(20, 10, width - 40, textHeight));
  title->setFont(font);
  title->setTextColor(PLColorFromHex(std::string("#333333")));
  title->setNumberOfLines(0);
  title->setLineBreakMode(ui::LineBreakMode::CharWrap);
  title->setText(text);
  header->addSubview(title);
  tableView()->setTableHeaderView(header);

  const ui::Font small = PLFontNamed("PingFangSC-Regular", 12);
  const std::string standard = PLStringOrDefault(m.standard_name, std::string(kRxDetailNone));
  // The footer holds the heading from 0 to 40 and the text from 50 on. A standard 30 high ends at
  // 80 in a footer of 90, which leaves 10 below it.
  const double standardHeight = PLLabelFactory::getHeightByWidth(width - 40, standard, small);
  auto footer = std::make_shared<ui::View>(ui::Rect(0, 0, width, standardHeight + 60));
  footer->setBackgroundColor(PLColorFromHex(std::string("#f5f5f5")));
  auto heading = std::make_shared<ui::Label>(ui::Rect(20, 0, width - 40, 40));
  heading->setFont(PLFontNamed("Helvetica-Bold", 16));
  heading->setTextColor(PLColorFromHex(std::string("#333333")));
  heading->setText("检查标准");
  footer->addSubview(heading);
  auto body = std::make_shared<ui::Label>(ui::Rect(20, 50, width - 40, standardHeight));
  body->setFont(small);
  body->setTextColor(PLColorFromHex(std::string("#333333")));
  body->setNumberOfLines(0);
  body->setText(standard);
  footer->addSubview(body);
  tableView()->setTableFooterView(footer);
}

void PLRXProblemDetailViewController::buildInfo() {
  const auto& m = *model_;
  auto orNone = [](const std::optional<std::string>& v) {
    return PLStringOrDefault(v, std::string(kRxDetailNone));
  };
  const std::string item = PLCheckProblemTableViewCell::itemText(m);
  // The order must match the labels in problemList_, since a row joins the two by index: entry 1
  // is the status under "问题状态". A missing room name stays blank, while a missing number, engineer
  // or remark shows "暂无".
  infoArray_ = {orNone(m.order_no),
                statusText(m.order_status),
                orNone(m.engineer_name),
                orNone(m.problem_category),
                rxDetailText(m.room_name),
                orNone(m.major_name),
                item.empty() ? std::string(kRxDetailNone) : item,
                orNone(m.remark)};
}

// ---- reactions ----

void PLRXProblemDetailViewController::loadData() {
  OS_ASSERT_MAIN_THREAD();
  // These labels set the number of rows. When one is added or moved, buildInfo has to change in
  // the same way.
  problemList_ = {"问题编号", "问题状态", "录入人员", "问题风险程度",
                  "具体位置", "专业",     "检查项",   "整改建议"};
  // Cleared first, so that a record from an earlier showing is not left for deleteProblem when the
  // lookup below is skipped.
  recordModel_.reset();
  if (model_ && roomModel_ && buildingControl_) {
    const auto& m = *model_;
    const auto& r = *roomModel_;
    // Batch, room, major, item, standard and equipment code together pick the check record;
    // missing parts are passed as empty strings. The first row is taken, and no rows leave the
    // record null.
    buildingControl_->queryCkaCheckRecord(
        rxDetailText(r.batch_id), rxDetailText(r.room_id), rxDetailText(r.name),
        rxDetailText(m.major_name), rxDetailText(m.item_name), rxDetailText(m.standard_name),
        rxDetailText(m.equipment_code),
        [&](const auto& rows) { recordModel_ = rows.empty() ? nullptr : rows.front(); });
  }
  setupUI();
}

void PLRXProblemDetailViewController::mueViewShow() {
  OS_ASSERT_MAIN_THREAD();
  auto sheet =
      ui::AlertController::make(std::string("请选择操作"), std::string("删除数据将不可恢复"),
                                ui::AlertControllerStyle::ActionSheet);
  // The handlers hold the screen weakly and do nothing once it is gone. The sheet's delete entry
  // only opens a second question; the row is written after "确定" there.
  std::weak_ptr<PLRXProblemDetailViewController> weak = weakSelf<PLRXProblemDetailViewController>();
  sheet->addAction(ui::AlertAction::make("取消", ui::AlertActionStyle::Cancel));
  sheet->addAction(
      ui::AlertAction::make("删除", ui::AlertActionStyle::Destructive, [weak](ui::AlertAction&) {
        auto self = weak.lock();
        if (!self) return;
        auto confirm =
            ui::AlertController::make(std::string("提示"), std::string("是否确认删除该问题"),
                                      ui::AlertControllerStyle::Alert);
        confirm->addAction(ui::AlertAction::make("取消", ui::AlertActionStyle::Cancel));
        confirm->addAction(ui::AlertAction::make("确定", ui::AlertActionStyle::Destructive,
                                                 [weak](ui::AlertAction&) {
                                                   if (auto screen = weak.lock())
                                                     screen->deleteProblem();
                                                 }));
        self->present(confirm, true);
      }));
  sheet->addAction(
      ui::AlertAction::make("编辑", ui::AlertActionStyle::Default, [weak](ui::AlertAction&) {
        if (auto self = weak.lock()) self->editProblem();
      }));
  present(sheet, true);
}

void PLRXProblemDetailViewController::editProblem() {
  OS_ASSERT_MAIN_THREAD();
  if (!model_) return;
  const auto& m = *model_;
  // The form takes a standard, so one is put together from the fields the problem carries. Its
  // check_status is the fixed "3", not a value read from the database.
  auto standard = PLRXCkaBatchPresetRoomStandardRelation::model();
  standard->major_name = m.major_name;
  standard->item_name = m.item_name;
  standard->standard_name = m.standard_name;
  standard->check_way = m.check_way;
  standard->problem_category = m.problem_category;
  standard->check_scope_require = m.check_scope_require;
  standard->equipment_code = m.equipment_code;
  standard->check_status = "3";
  auto form = std::make_shared<PLAddCheckProblemViewController>();
  // The form gets the same problem and room objects as this screen, not copies.
  form->setCheckOrderModel(model_);
  form->setRoomModel(roomModel_);
  form->setStandardModel(standard);
  if (auto* nav = navigationController()) nav->pushViewController(form, true);
}

bool PLRXProblemDetailViewController::deleteProblem() {
  OS_ASSERT_MAIN_THREAD();
  // Fetched again, so the write goes to the control that is current now and not to the one kept
  // since the last showing.
  buildingControl_ = PLSingleton::shareInstance().RXBatchControl();
  if (!model_ || !buildingControl_) return false;
  // The shown problem changes only once the row did.
  auto marked = std::make_shared<PLRXCkaBatchCheckOrder>(*model_);
  // Both marks go on the copy and are written in one update: the row stays in the table, flagged
  // as deleted and with up flag 2.
  marked->setUpFlag(2);
  marked->is_deleted = 1;
  // On failure model_ is untouched and the screen stays open. On success the values are copied
  // into the existing object, so a list that shares the pointer sees the deletion too.
  if (!buildingControl_->updateCkaModel(marked, kRxDetailOrderTable)) return false;
  *model_ = *marked;

  const auto& m = *model_;
  // Starts as true, so without a room, or if the callback is not called, the check record is kept.
  bool left = true;
  if (roomModel_) {
    const auto& r = *roomModel_;
    // Asked only after the problem's own row was written, so that the answer reflects the
    // deletion. Uses the same seven keys as the record lookup in loadData. The callback sets a
    // local by reference, so it must run before the query returns.
    buildingControl_->queryCkaCheckOrder(
        rxDetailText(r.batch_id), rxDetailText(r.room_id), rxDetailText(r.name),
        rxDetailText(m.major_name), rxDetailText(m.item_name), rxDetailText(m.standard_name),
        rxDetailText(m.equipment_code), [&](const auto& rows) { left = !rows.empty(); });
  }
  // Runs when no problem of the standard is left and loadData had found a record. With two
  // problems, deleting the first keeps the record and deleting the second marks it. As above, the
  // change is made on a copy and taken over only after the write succeeded.
  if (!left && recordModel_) {
    auto record = std::make_shared<PLRXCkaBatchCheckRecord>(*recordModel_);
    record->setUpFlag(2);
    record->is_deleted = 1;
    if (buildingControl_->updateCkaModel(record, kRxDetailRecordTable)) *recordModel_ = *record;
  }
  if (auto* nav = navigationController()) nav->popViewController(true);
  // True tells that the problem's row was written; the outcome of the record's update is not part
  // of it.
  return true;
}

// ---- the table ----

int64_t PLRXProblemDetailViewController::numberOfRowsInSection(ui::TableView&, int64_t) {
  return static_cast<int64_t>(problemList_.size());
}

std::shared_ptr<ui::TableViewCell> PLRXProblemDetailViewController::cellForRowAtIndexPath(
    ui::TableView& tableView, const ui::IndexPath& indexPath) {
  // The cast relies on tableView() having registered this identifier with
  // PLProDetailViewTableCell.
  auto cell = std::static_pointer_cast<PLProDetailViewTableCell>(
      tableView.dequeueReusableCellWithIdentifier(PLProDetailViewTableCell::kIdentifier,
                                                  indexPath));
  const auto row = static_cast<size_t>(indexPath.row);
  cell->titleLab().setText(problemList_.at(row));
  // infoArray_ is empty until a model has been shown, while the eight labels are already there;
  // such rows get a blank value.
  cell->detailLab().setText(row < infoArray_.size() ? infoArray_[row] : "");
  // Row 1, the status, is orange. The colour is set for the other rows too, because a reused cell
  // may come from the status row.
  cell->detailLab().setTextColor(PLColorFromHex(std::string(row == 1 ? "#FF873D" : "#333333")));
  cell->detailInfoLab().setText("");
  cell->setAccessoryType(ui::TableViewCellAccessoryType::None);
  cell->setNeedsLayout();
  return cell;
}

std::optional<double> PLRXProblemDetailViewController::heightForHeaderInSection(ui::TableView&,
                                                                                int64_t) {
  return sectionHeaderHeight();
}

std::shared_ptr<ui::View> PLRXProblemDetailViewController::viewForHeaderInSection(ui::TableView&,
                                                                                  int64_t) {
  // Built once per reload and then reused; setupUI drops it when the data has been read again.
  if (sectionHeader_) return sectionHeader_;
  const double width = ui::Screen::main().bounds().width();
  const double height = sectionHeaderHeight();
  sectionHeader_ = std::make_shared<ui::View>(ui::Rect(0, 0, width, height));
  sectionHeader_->setBackgroundColor(ui::Color::whiteColor());
  // The photo view was framed by setupUI with the same height as this header. Without photos it is
  // left out.
  if (!activePaths_.empty() && probelmImageView_) sectionHeader_->addSubview(probelmImageView_);
  auto time = std::make_shared<ui::Label>();
  time->setFont(PLFontNamed("PingFangSC-Regular", 12));
  time->setTextColor(PLColorFromHex(std::string("#333333")));
  // The formatter takes the time as text, so the number is printed first; without a model it is 0.
  time->setText(PLString::timeWithTimeIntervalString(
      os::format("%ld", static_cast<long>(model_ ? model_->created_time : 0)),
      "yyyy-MM-dd HH:mm:ss"));
  // The line sits on the bottom edge, below or over the photo area: in a header of 120 a text 17
  // high starts at 103.
  const ui::Size size = time->sizeThatFits(ui::Size{width - 40, 20});
  time->setFrame(ui::Rect(20, height - size.height, width - 40, size.height));
  sectionHeader_->addSubview(time);
  return sectionHeader_;
}
