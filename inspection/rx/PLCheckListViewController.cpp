#include "inspection/rx/PLCheckListViewController.h"

#include <algorithm>
#include <set>
#include <utility>

#include "foundation/media/PLColor.h"
#include "foundation/session/PLSingleton.h"
#include "foundation/session/PLUserModel.h"
#include "foundation/text/PLString.h"
#include "foundation/text/PLStringDate.h"
#include "inspection/rx/PLAddCheckProblemViewController.h"
#include "inspection/rx/PLCheckListTableViewCell.h"
#include "inspection/rx/PLInspectionItemsViewController.h"
#include "inspection/rx/PLPinYinItemModel.h"
#include "inspection/rx/PLPinYinMajorModel.h"
#include "inspection/rx/PLPinYinStandardModel.h"
#include "inspection/rx/PLRXProblemFilter.h"
#include "platform/os/DispatchQueue.h"
#include "platform/os/Format.h"
#include "platform/os/MainQueue.h"
#include "platform/os/NotificationCenter.h"
#include "platform/os/Utf16.h"
#include "platform/os/Value.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Application.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Screen.h"
#include "storage/db/rx/PLRXBaseInfoModel.h"
#include "ui/base/PLNoContentInfromationView.h"
#include "ui/base/PLToast.h"
#include "ui/style/PLConstants.h"

namespace {

constexpr double kCheckListBarHeight = 40;
constexpr double kCheckListNavigationBar = 44;
// The area check's tabs and their margins above the page.
constexpr double kCheckListContainerTop = 80;
constexpr const char* kCheckListRecordTable = "rx_cka_batch_check_record";
constexpr const char* kCheckListRoomTable = "rx_cka_batch_room";

using CheckListStandard = PLRXCkaBatchPresetRoomStandardRelation;

std::string checkListText(const std::optional<std::string>& text) {
  return text.value_or("");
}

// Pinyin order by the name, then shorter names first (stable).
template <typename Order>
PLRXBatchControl::Standards checkListOrdered(const PLRXBatchControl::Standards& rows,
                                             std::optional<std::string> CheckListStandard::*name) {
  auto sorted = Order::PinYingData(rows);
  std::stable_sort(sorted.begin(), sorted.end(), [&](const auto& a, const auto& b) {
    return os::utf16Length(checkListText((*a).*name)) < os::utf16Length(checkListText((*b).*name));
  });
  return sorted;
}

// The id an item node goes by and its standards name as parent.
std::string checkListItemID(const CheckListStandard& s) {
  return checkListText(s.major_name) + "\x1f" + checkListText(s.item_name) + "\x1f" +
         checkListText(s.equipment_code);
}

std::string checkListCodeSuffix(const std::optional<std::string>& code) {
  const std::string c = checkListText(code);
  return c.empty() ? std::string() : os::format("(%@)", c.c_str());
}

bool checkListPending(const CheckListStandard& s) {
  return checkListText(s.check_status).empty();
}

}  // namespace

// ---- the build ----

PLCheckListViewController::Lists PLCheckListViewController::buildLists(
    const std::shared_ptr<PLRXBatchControl>& control, const Place& place,
    const std::optional<std::string>& assignment,
    const std::function<void(int stage, const Standards&)>& stageDone) {
  Lists lists;
  if (!control) return lists;
  Standards majors;
  const auto takeMajors = [&](const Standards& rows) { majors = rows; };
  if (assignment)
    control->queryCkaBatchPresetRoomStandardByMajor(*assignment, place.batch_id,
                                                    place.space_point_type, takeMajors);
  else
    control->queryCkaBatchPresetRoomStandardBytype("major_name", place.batch_id,
                                                   place.space_point_type, takeMajors);
  lists.majors = checkListOrdered<PLPinYinMajorModel>(majors, &CheckListStandard::major_name);
  if (stageDone) stageDone(0, lists.majors);

  // Every level below the disciplines comes from one read of each table, grouped in memory.
  const auto room =
      control->queryRoomStandards(place.batch_id, place.space_point_type, place.room_id);
  for (const auto& major : lists.majors) {
    const Standards items = room.itemsOfMajor(checkListText(major->major_name));
    for (auto& item : checkListOrdered<PLPinYinItemModel>(items, &CheckListStandard::item_name))
      lists.items.push_back(std::move(item));
  }
  if (stageDone) stageDone(1, lists.items);

  for (const auto& major : lists.majors) {
    const std::string majorName = checkListText(major->major_name);
    for (const auto& item : lists.items) {
      if (checkListText(item->major_name) != majorName) continue;
      const std::string itemName = checkListText(item->item_name);
      const std::string code = checkListText(item->equipment_code);
      for (auto& standard :
           PLPinYinStandardModel::PinYingData(room.standardsOfItem(majorName, itemName))) {
        const auto first =
            room.firstRecord(majorName, itemName, checkListText(standard->standard_name), code);
        if (first) {
          const std::string recordCode = checkListText(first->equipment_code);
          if (recordCode.empty() || recordCode == code)
            standard->check_status = first->check_status;
        }
        standard->equipment_code = item->equipment_code;
        lists.standards.push_back(std::move(standard));
      }
    }
  }
  return lists;
}

PLCheckListViewController::PLCheckListViewController() = default;

PLCheckListViewController::~PLCheckListViewController() {
  if (tableView_) {
    tableView_->setDataSource({});
    tableView_->setDelegate({});
  }
}

// ---- building the view ----

void PLCheckListViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewDidLoad();
  setupUI();
}

void PLCheckListViewController::viewWillAppear(bool animated) {
  PLRootBackViewController::viewWillAppear(animated);
  loadData();
}

void PLCheckListViewController::viewWillDisappear(bool animated) {
  PLRootBackViewController::viewWillDisappear(animated);
  if (menu_) menu_->close();
}

void PLCheckListViewController::setupUI() {
  OS_ASSERT_MAIN_THREAD();
  const auto& screen = ui::Screen::main();
  const double width = screen.bounds().width();
  const double status = ui::Application::shared().statusBarFrame().height();
  const double above = status + kCheckListNavigationBar + titleHeight_;
  auto content = plView();

  menu_ = PLRXProblemFilter::makeMenu(width, above + kCheckListContainerTop,
                                      {"卡片视图", "专业", "检查项", "检查结果"});
  menu_->setOptions(kViewColumn, {"卡片视图", "列表视图"});
  menu_->setOptions(kResultColumn, {PLRXProblemFilter::kAny, "待查验", "不适用", "不合格", "合格"});
  std::weak_ptr<PLCheckListViewController> weak = weakSelf<PLCheckListViewController>();
  menu_->setWillOpen([weak](int64_t column) {
    if (auto self = weak.lock()) self->menuWillOpen(column);
  });
  menu_->setDidSelect([weak](int64_t column, int64_t row) {
    if (auto self = weak.lock()) self->didSelect(column, row);
  });

  const double bottom = screen.safeAreaInsets().bottom;
  tableView_ = std::make_shared<ui::TableView>(
      ui::Rect(0, kCheckListBarHeight, width,
               std::max(0.0, screen.bounds().height() - above - 100 - bottom)),
      ui::TableViewStyle::Plain);
  tableView_->setBackgroundColor(PLColorFromHex(std::string("#f5f5f5")));
  tableView_->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
  tableView_->setRowHeight(ui::kTableViewAutomaticDimension);
  tableView_->setEstimatedRowHeight(44);
  tableView_->registerClass(PLCheckListTableViewCell::kIdentifier,
                            [] { return std::make_shared<PLCheckListTableViewCell>(); });
  tableView_->setDataSource(weakSelf<PLCheckListViewController>());
  tableView_->setDelegate(weakSelf<PLCheckListViewController>());
  content->addSubview(tableView_);

  const ui::Rect treeFrame(0, kCheckListBarHeight, width,
                           std::max(0.0, screen.bounds().height() - above - 80 - bottom));
  mutableTable_ = PLMultiLevelTableView::make(
      treeFrame, {}, std::string(), true,
      [weak](const std::shared_ptr<PLNodeModel>& node, const ui::IndexPath&) {
        if (auto self = weak.lock()) self->openNode(node);
      });
  mutableTable_->setHidden(true);
  content->addSubview(mutableTable_);
  noDataView_ = PLRXProblemFilter::makeNoDataView(ui::Rect(0, 0, width, treeFrame.height()));
  content->addSubview(menu_);

  auto info = PLSingleton::shareInstance().currentRXInfoModel();
  if (info && info->allowOneClickQualified == 1) {
    allQualifiedBtn_ = ui::Button::make();
    allQualifiedBtn_->setTitle(std::string("一键合格"));
    allQualifiedBtn_->titleLabel().setFont(PLFontNamed("PingFangSC-Regular", 15));
    allQualifiedBtn_->setTitleColor(ui::Color::whiteColor());
    allQualifiedBtn_->setBackgroundColor(PLColorFromHex(std::string(PLMainGreenHex)));
    allQualifiedBtn_->layer().setCornerRadius(10);
    allQualifiedBtn_->setHidden(true);
    allQualifiedBtn_->addAction(
        [weak](ui::Control&) {
          if (auto self = weak.lock()) self->allQualified();
        },
        ui::TouchUpInside);
    content->addSubview(allQualifiedBtn_);
  }
}

void PLCheckListViewController::viewDidLayoutSubviews() {
  PLRootBackViewController::viewDidLayoutSubviews();
  if (!allQualifiedBtn_) return;
  // Centred, a quarter of the screen wide, 40 above the page's bottom.
  const double width = ui::Screen::main().bounds().width() / 4;
  const ui::Rect page = plView()->bounds();
  allQualifiedBtn_->setFrame(
      ui::Rect((page.width() - width) / 2, page.height() - 40 - 40, width, 40));
}

// ---- reactions ----

void PLCheckListViewController::loadData() {
  OS_ASSERT_MAIN_THREAD();
  buildingControl_ = PLSingleton::shareInstance().RXBatchControl();
  Place place;
  if (roomModel_) {
    place.batch_id = checkListText(roomModel_->batch_id);
    place.room_id = checkListText(roomModel_->room_id);
    place.name = checkListText(roomModel_->name);
    place.space_point_type = checkListText(roomModel_->space_point_type);
  }
  std::optional<std::string> assignment;
  if (buildingControl_)
    buildingControl_->queryCkaBatchEngineerMajorInfo(place.batch_id, [&](const auto& rows) {
      if (!rows.empty() && rows.front()) assignment = checkListText(rows.front()->major_names);
    });
  const uint64_t number = ++buildNumber_;
  std::weak_ptr<PLCheckListViewController> weak = weakSelf<PLCheckListViewController>();
  auto control = buildingControl_;
  os::DispatchQueue::global()->async([weak, control, place, assignment, number] {
    auto lists = buildLists(control, place, assignment, [&](int stage, const Standards& list) {
      os::MainQueue::async([weak, control, number, stage, list] {
        auto self = weak.lock();
        if (!self || !control || self->buildNumber_ != number) return;
        if (stage == 0)
          control->setAllMajorList(list);
        else
          control->setAllItemList(list);
      });
    });
    os::MainQueue::async([weak, number, lists = std::move(lists)]() mutable {
      if (auto self = weak.lock()) self->publish(number, std::move(lists));
    });
  });
}

void PLCheckListViewController::publish(uint64_t number, Lists lists) {
  OS_ASSERT_MAIN_THREAD();
  // A newer build has started: this one's rows are out of date.
  if (number != buildNumber_) return;
  published_ = number;
  dataMajorArray_ = std::move(lists.majors);
  dataIteamArray_ = std::move(lists.items);
  dataArray_ = std::move(lists.standards);
  if (allQualifiedBtn_) allQualifiedBtn_->setHidden(dataArray_.empty());
  reloadData();
  changeRommStatus();
  if (std::exchange(passFailed_, false)) PLToast::shareInstance().showMessage("保存失败");
}

bool PLCheckListViewController::passes(const CheckListStandard& s) const {
  const bool named = !checkListText(s.standard_name).empty();
  const bool major = majorName_ ? checkListText(s.major_name) == *majorName_ : named;
  const bool item = itemName_ ? checkListText(s.item_name) == *itemName_ : named;
  const bool code = equipment_code_ ? checkListText(s.equipment_code) == *equipment_code_ : named;
  bool result = named;
  if (checkResult_)
    result = checkResult_->empty() ? checkListPending(s)
                                   : checkListText(s.check_status) == *checkResult_;
  return major && item && code && result;
}

void PLCheckListViewController::reloadData() {
  OS_ASSERT_MAIN_THREAD();
  screenDataArray_.clear();
  for (const auto& s : dataArray_)
    if (s && passes(*s)) screenDataArray_.push_back(s);
  PLToast::shareInstance().showMessage(
      os::format("共%ld条数据", static_cast<long>(screenDataArray_.size())));
  if (mutableTable_) mutableTable_->setNodes(returnData());
  updateEmptyState();
  if (tableView_) {
    tableView_->setTableFooterView(screenDataArray_.empty() ? noDataView_ : nullptr);
    tableView_->reloadData();
  }
}

PLCheckListViewController::Nodes PLCheckListViewController::returnData() const {
  Nodes majors, items, standards;
  for (const auto& m : dataMajorArray_) {
    const std::string major = checkListText(m->major_name);
    if (majorName_ ? major != *majorName_ : major.empty()) continue;
    // Distinct item and equipment pairs among the shown standards of the discipline.
    std::set<std::pair<std::string, std::string>> pairs;
    for (const auto& s : screenDataArray_)
      if (checkListText(s->major_name) == major)
        pairs.emplace(checkListText(s->item_name), checkListText(s->equipment_code));
    majors.push_back(PLNodeModel::nodeWithParentID(
        "", os::format("%@(%ld)", major.c_str(), static_cast<long>(pairs.size())), major, true));
    for (const auto& e : dataIteamArray_) {
      if (checkListText(e->major_name) != major) continue;
      const std::string item = checkListText(e->item_name);
      if (itemName_ ? item != *itemName_ : item.empty()) continue;
      const std::string id = checkListItemID(*e);
      const long count = static_cast<long>(
          std::count_if(screenDataArray_.begin(), screenDataArray_.end(),
                        [&](const auto& s) { return checkListItemID(*s) == id; }));
      if (count == 0) continue;
      items.push_back(PLNodeModel::nodeWithParentID(
          major,
          os::format("%@%@(%ld)", item.c_str(), checkListCodeSuffix(e->equipment_code).c_str(),
                     count),
          id, true));
    }
  }
  for (const auto& s : screenDataArray_) {
    auto node = PLNodeModel::nodeWithParentID(checkListItemID(*s), checkListText(s->standard_name),
                                              checkListText(s->standard_name), 3, true);
    node->check_status = checkListText(s->check_status);
    node->otherID = checkListText(s->equipment_code);
    standards.push_back(std::move(node));
  }
  Nodes nodes = std::move(majors);
  for (auto* run : {&items, &standards})
    for (auto& node : *run) nodes.push_back(std::move(node));
  return nodes;
}

void PLCheckListViewController::updateEmptyState() {
  const bool hide = !mutableTable_ || mutableTable_->isHidden() || !mutableTable_->nodes().empty();
  setHiddenNoContentView(hide);
  if (!hide) noContentView()->noContentImgView()->setImage(ui::Image::named("no_content"));
}

void PLCheckListViewController::changeRommStatus() {
  OS_ASSERT_MAIN_THREAD();
  const size_t total = dataArray_.size();
  const size_t done = static_cast<size_t>(std::count_if(
      dataArray_.begin(), dataArray_.end(), [](const auto& s) { return !checkListPending(*s); }));
  const char* status = (total == 0 || done == 0) ? "1" : (done == total ? "3" : "2");
  if (roomModel_) {
    roomModel_->check_status = std::string(status);
    if (buildingControl_) buildingControl_->saveObj(roomModel_, kCheckListRoomTable);
  }
  os::NotificationCenter::defaultCenter().post(PLRoomStatusChangeNotification);
}

void PLCheckListViewController::showTree(bool shown) {
  treeShown_ = shown;
  mutableTable_->setHidden(!shown);
  if (shown) {
    updateEmptyState();
  } else {
    setHiddenNoContentView(true);
  }
  tableView_->reloadData();
}

void PLCheckListViewController::menuWillOpen(int64_t column) {
  if (!menu_ || menu_->selectedRow(column) >= 0) return;
  if (column == kMajorColumn) {
    std::vector<std::string> options{PLRXProblemFilter::kAny};
    for (const auto& m : dataMajorArray_) options.push_back(checkListText(m->major_name));
    menu_->setOptions(column, std::move(options));
  } else if (column == kItemColumn) {
    itemEntries_.clear();
    const bool known =
        majorName_ && std::any_of(dataMajorArray_.begin(), dataMajorArray_.end(), [&](auto& m) {
          return checkListText(m->major_name) == *majorName_;
        });
    if (!known) {
      menu_->setOptions(column, {});
      PLToast::shareInstance().showMessage("请先选择专业");
      return;
    }
    std::vector<std::string> options{PLRXProblemFilter::kAny};
    for (const auto& e : dataIteamArray_) {
      if (checkListText(e->major_name) != *majorName_) continue;
      itemEntries_.emplace_back(checkListText(e->item_name), checkListText(e->equipment_code));
      options.push_back(checkListText(e->item_name) + checkListCodeSuffix(e->equipment_code));
    }
    menu_->setOptions(column, std::move(options));
  }
}

void PLCheckListViewController::didSelect(int64_t column, int64_t row) {
  OS_ASSERT_MAIN_THREAD();
  if (!menu_) return;
  const auto& options = menu_->sections()[static_cast<size_t>(column)].options;
  const bool any = row <= 0 || row >= static_cast<int64_t>(options.size());
  if (column == kViewColumn) {
    showTree(row == 1);
    return;
  }
  if (column == kMajorColumn) {
    majorName_ = any ? std::nullopt : std::optional(options[static_cast<size_t>(row)]);
    itemName_.reset();
    equipment_code_.reset();
    // The items are built again for the new discipline when next opened.
    menu_->deselect(kItemColumn);
  } else if (column == kItemColumn) {
    itemName_.reset();
    equipment_code_.reset();
    const auto entry = static_cast<size_t>(row - 1);
    if (!any && entry < itemEntries_.size()) {
      itemName_ = itemEntries_[entry].first;
      if (!itemEntries_[entry].second.empty()) equipment_code_ = itemEntries_[entry].second;
    }
  } else if (column == kResultColumn) {
    static const char* const kCodes[] = {"", "1", "3", "2"};
    checkResult_.reset();
    if (!any && row <= 4) checkResult_ = std::string(kCodes[row - 1]);
  }
  reloadData();
}

// ---- results ----

std::shared_ptr<PLRXCkaBatchCheckRecord> PLCheckListViewController::newRecord(
    const CheckListStandard& s, const std::string& status) const {
  auto record = PLRXCkaBatchCheckRecord::model();
  if (roomModel_) {
    record->batch_id = roomModel_->batch_id;
    record->room_id = roomModel_->room_id;
    record->room_name = roomModel_->name;
  }
  record->unid = PLString::generateUuidStringNeedRemovePartition(true);
  record->major_name = s.major_name;
  record->item_name = s.item_name;
  record->standard_name = s.standard_name;
  record->check_way = s.check_way;
  record->problem_category = s.problem_category;
  record->check_scope_require = s.check_scope_require;
  record->equipment_code = s.equipment_code;
  if (auto user = PLSingleton::shareInstance().user()) {
    record->engineer_id = user->accountId;
    record->engineer_name = user->name;
    record->company_id = user->companyCode();
  }
  record->check_status = status;
  record->created_time = static_cast<std::uint64_t>(
      os::integerValue(os::Value(PLString::currentDateTransformToTimeSp())));
  record->setUpFlag(2);
  return record;
}

void PLCheckListViewController::btnClick(ui::Button* sender) {
  OS_ASSERT_MAIN_THREAD();
  if (!sender || !tableView_) return;
  // The card that holds the button gives the row.
  const ui::View* view = sender;
  while (view && !dynamic_cast<const PLCheckListTableViewCell*>(view)) view = view->superview();
  if (!view) return;
  const auto indexPath =
      tableView_->indexPathForCell(static_cast<const PLCheckListTableViewCell*>(view));
  if (!indexPath || indexPath->row < 0 ||
      static_cast<size_t>(indexPath->row) >= screenDataArray_.size())
    return;
  const auto row = static_cast<size_t>(indexPath->row);
  const long tag = sender->tag();
  if (tag == 0) {
    openForm(screenDataArray_[row], "2");
  } else if (tag == 1) {
    openForm(screenDataArray_[row], "3");
  } else if (tag == 2) {
    confirmNotApplicable(row);
  }
}

void PLCheckListViewController::confirmNotApplicable(size_t row) {
  auto standard = screenDataArray_[row];
  auto alert =
      ui::AlertController::make(std::string("注意"), std::string("您确认当前此条检查标准不适用吗?"),
                                ui::AlertControllerStyle::Alert);
  std::weak_ptr<PLCheckListViewController> weak = weakSelf<PLCheckListViewController>();
  alert->addAction(ui::AlertAction::make("取消", ui::AlertActionStyle::Cancel));
  alert->addAction(ui::AlertAction::make("确认", ui::AlertActionStyle::Destructive,
                                         [weak, standard](ui::AlertAction&) {
                                           if (auto self = weak.lock())
                                             self->writeNotApplicable(standard);
                                         }));
  present(alert, true);
}

void PLCheckListViewController::writeNotApplicable(
    const std::shared_ptr<CheckListStandard>& standard) {
  OS_ASSERT_MAIN_THREAD();
  if (!buildingControl_ || !standard) return;
  // A failed write leaves the standard pending.
  if (!buildingControl_->saveObjByUnid(newRecord(*standard, "1"), kCheckListRecordTable)) {
    PLToast::shareInstance().showMessage("保存失败");
    return;
  }
  standard->check_status = "1";
  if (auto hook = buildingControl_->shouldUpdateToServer()) hook(true);
  const auto at = std::find(screenDataArray_.begin(), screenDataArray_.end(), standard);
  if (at != screenDataArray_.end() && tableView_ && !treeShown_)
    tableView_->reloadRowsAtIndexPaths(
        {ui::IndexPath::forRow(static_cast<int64_t>(at - screenDataArray_.begin()), 0)},
        ui::TableViewRowAnimation::None);
  changeRommStatus();
  reloadData();
}

void PLCheckListViewController::allQualified() {
  OS_ASSERT_MAIN_THREAD();
  Standards pending;
  for (const auto& s : dataArray_)
    if (checkListPending(*s)) pending.push_back(s);
  if (pending.empty()) {
    PLToast::shareInstance().showMessage("暂无待检查的数据！");
    return;
  }
  auto alert = ui::AlertController::make(
      std::string("温馨提示"),
      os::format("空间下待检查的%lu条数据将会批量修改为合格，确认执行吗？",
                 static_cast<unsigned long>(pending.size())),
      ui::AlertControllerStyle::Alert);
  std::weak_ptr<PLCheckListViewController> weak = weakSelf<PLCheckListViewController>();
  alert->addAction(ui::AlertAction::make("取消", ui::AlertActionStyle::Cancel));
  alert->addAction(ui::AlertAction::make("确认", ui::AlertActionStyle::Destructive,
                                         [weak, pending](ui::AlertAction&) {
                                           if (auto self = weak.lock()) self->passPending(pending);
                                         }));
  present(alert, true);
}

void PLCheckListViewController::passPending(const Standards& pending) {
  OS_ASSERT_MAIN_THREAD();
  if (!buildingControl_) return;
  // Every standard is tried; those not written stay pending when the list is read again.
  bool saved = true;
  for (const auto& s : pending) {
    if (buildingControl_->saveObjByUnid(newRecord(*s, "2"), kCheckListRecordTable)) {
      if (auto hook = buildingControl_->shouldUpdateToServer()) hook(true);
    } else {
      saved = false;
    }
  }
  if (!saved) {
    PLToast::shareInstance().showMessage("保存失败");
    passFailed_ = true;
  }
  loadData();
}

// ---- opening a standard ----

void PLCheckListViewController::openStandard(const std::shared_ptr<CheckListStandard>& standard) {
  auto items = std::make_shared<PLInspectionItemsViewController>();
  items->setRoomModel(roomModel_);
  items->setStandardModel(standard);
  if (auto* nav = navigationController()) nav->pushViewController(items, true);
}

void PLCheckListViewController::openForm(const std::shared_ptr<CheckListStandard>& standard,
                                         const std::string& status) {
  // Memory only: coming back reloads the page from the database.
  standard->check_status = status;
  auto form = std::make_shared<PLAddCheckProblemViewController>();
  form->setRoomModel(roomModel_);
  form->setStandardModel(standard);
  if (auto* nav = navigationController()) nav->pushViewController(form, true);
}

void PLCheckListViewController::openNode(const std::shared_ptr<PLNodeModel>& node) {
  if (!node || !node->isLeaf() || node->level != 3) return;
  for (const auto& s : dataArray_) {
    if (checkListText(s->standard_name) != node->name) continue;
    if (!node->otherID.empty() && checkListText(s->equipment_code) != node->otherID) continue;
    openStandard(s);
    return;
  }
}

// ---- the card list ----

int64_t PLCheckListViewController::numberOfRowsInSection(ui::TableView&, int64_t) {
  return treeShown_ ? 0 : static_cast<int64_t>(screenDataArray_.size());
}

std::shared_ptr<ui::TableViewCell> PLCheckListViewController::cellForRowAtIndexPath(
    ui::TableView& tableView, const ui::IndexPath& indexPath) {
  auto cell = std::static_pointer_cast<PLCheckListTableViewCell>(
      tableView.dequeueReusableCellWithIdentifier(PLCheckListTableViewCell::kIdentifier,
                                                  indexPath));
  cell->setDelegate(weakSelf<PLCheckListViewController>());
  cell->setModel(screenDataArray_.at(static_cast<size_t>(indexPath.row)));
  return cell;
}

void PLCheckListViewController::didSelectRowAtIndexPath(ui::TableView& tableView,
                                                        const ui::IndexPath& indexPath) {
  tableView.deselectRowAtIndexPath(indexPath, false);
  const auto row = static_cast<size_t>(indexPath.row);
  if (row < screenDataArray_.size()) openStandard(screenDataArray_[row]);
}
