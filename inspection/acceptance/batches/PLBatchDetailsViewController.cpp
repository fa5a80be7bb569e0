/*
 * Shows the session's current batch: its details in the table header and one table row per system
 * to be accepted. loadData is the hub; it reads the batch, its people and its systems from the
 * local store, settles the user's identity, lets signing build the row data, and ends in setupUI,
 * which rebuilds header, buttons and layout. Notifications, picked dates and a started second
 * check all come back through it. Picked dates are held apart from the stored row until btnClick
 * saves them and asks the task list on the navigation stack to sync the batch. The code runs on
 * the main thread.
 */
#include "inspection/acceptance/batches/PLBatchDetailsViewController.h"

#include "foundation/media/PLColor.h"
#include "foundation/session/PLSingleton.h"
#include "foundation/text/PLStringDate.h"
#include "inspection/acceptance/PLTaskViewController.h"
#include "inspection/acceptance/batches/PLShareSignatureViewController.h"
#include "inspection/acceptance/batches/PLSysDetailsViewController.h"
#include "inspection/acceptance/problems/PLAddProblemViewController.h"
#include "inspection/acceptance/problems/PLUIBaseTableViewController.h"
#include "inspection/acceptance/service/PLUIHandle.h"
#include "inspection/acceptance/service/PLUIManagerModel.h"
#include "inspection/acceptance/service/PLUISignModel.h"
#include "platform/os/Format.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/AttributedString.h"
#include "platform/ui/GestureRecognizer.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/Screen.h"
#include "storage/db/cka/PLUIBaseInfoModel.h"
#include "ui/base/PLLoading.h"
#include "ui/base/PLToast.h"
#include "ui/pickers/PLSelectTimeDatePickerView.h"
#include "ui/style/PLConstants.h"
#include "ui/widgets/PLLabelFactory.h"

namespace {

constexpr const char* kSignRefreshNotification = "com.UISignRefreshBatch.notification.pelor";
constexpr const char* kBatchStatusNotification = "com.UIBatchStatus.notification.pelor";
constexpr const char* kGreen = "#00BA91";
constexpr double kBottomBarHeight = 80;
// Indexes into batchList_ and infoArray_, counted from 0. Moving, adding or removing an entry in
// those two lists means changing these as well, or taps and edit marks land on the wrong row.
constexpr std::int64_t kQRCodeRow = 1;
constexpr std::int64_t kFirstDateRow = 5;
constexpr std::int64_t kSecondDateRow = 6;
constexpr std::int64_t kLocationRow = 7;

std::string dotted(std::uint64_t milliseconds) {
  return PLString::timeWithTimeIntervalString(std::to_string(milliseconds), "yyyy.MM.dd");
}

// Drops the recognizer argument, so callers pass a plain action. Actions given to it here hold the
// screen weakly, because the views that own the recognizers are in turn owned by the screen.
std::shared_ptr<ui::TapGestureRecognizer> tapOn(std::function<void()> action) {
  return std::make_shared<ui::TapGestureRecognizer>(
      [action = std::move(action)](ui::GestureRecognizer&) { action(); });
}

}  // namespace

PLBatchDetailsViewController::PLBatchDetailsViewController() = default;
PLBatchDetailsViewController::~PLBatchDetailsViewController() = default;

// ---- state ----

std::shared_ptr<ui::TableView> PLBatchDetailsViewController::tableView() {
  OS_ASSERT_MAIN_THREAD();
  if (tableView_) return tableView_;
  tableView_ = std::make_shared<ui::TableView>(ui::Rect(), ui::TableViewStyle::Grouped);
  tableView_->setBackgroundColor(PLColorFromHex(std::string("#f5f5f5")));
  tableView_->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
  tableView_->setRowHeight(120);
  // cellForRowAtIndexPath casts dequeued cells statically, without a check, so this identifier has
  // to stay bound to PLBatchTableViewCell.
  tableView_->registerClass(PLBatchTableViewCell::kIdentifier,
                            [] { return std::make_shared<PLBatchTableViewCell>(); });
  tableView_->setDataSource(weakSelf<PLBatchDetailsViewController>());
  tableView_->setDelegate(weakSelf<PLBatchDetailsViewController>());
  return tableView_;
}

std::shared_ptr<PLUIHandle> PLBatchDetailsViewController::handle() {
  OS_ASSERT_MAIN_THREAD();
  if (!handle_) handle_ = std::make_shared<PLUIHandle>();
  return handle_;
}

// Gives 0 when the session has no current batch. The id is read anew on each call, so a reload
// follows the session's current batch, not the one that was current when the screen opened.
std::int64_t PLBatchDetailsViewController::batchID() const {
  const auto current = PLSingleton::shareInstance().currentUIInfoModel();
  return current ? current->ID : 0;
}

// Turns a picked day into the milliseconds in which the model keeps its dates: a parsed value of
// 86400 seconds gives 86400000. A day that can't be parsed gives 0, the same value that chooseDate
// reads as an unset date.
std::uint64_t PLBatchDetailsViewController::getDateTimeTOMilliSeconds(const std::string& day) {
  const auto seconds = PLString::parseSeconds(day, "yyyy-MM-dd");
  if (!seconds) return 0;
  return static_cast<std::uint64_t>(*seconds * 1000);
}

// ---- building the view ----

void PLBatchDetailsViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewDidLoad();
  initBarButtonWithTitle("批次详情");
  // Has to be set before loadData, which reads through it and skips the store without it.
  batchinfoControl_ = PLSingleton::shareInstance().batchControl();
  loadData();
  std::weak_ptr<PLBatchDetailsViewController> weak = weakSelf<PLBatchDetailsViewController>();
  // Either notification triggers a full reload. The screen is captured weakly since observers_
  // belongs to it; a strong capture would keep the two alive through each other.
  for (const char* name : {kSignRefreshNotification, kBatchStatusNotification})
    observers_.observe(name, [weak](const os::Notification&) {
      if (auto self = weak.lock()) self->loadData();
    });
}

// Rebuilds everything shown from the store and can be called at any time after viewDidLoad. The
// order matters: the row comes first, then the identity and the texts, then the people, then the
// systems that are judged against those people, and the interface last.
void PLBatchDetailsViewController::loadData() {
  OS_ASSERT_MAIN_THREAD();
  // These two and engineerMarks_ run in parallel: signing appends one entry to each per system,
  // and the table reads all three by the same row index. Clear and fill them together.
  dataArray_.clear();
  propertyDataArray_.clear();
  engineerMarks_.clear();
  tagNum_ = 10;
  propertyNum_ = 0;
  estateNum_ = 0;

  // The stored row, so that a refresh merged meanwhile is not written back stale by a save.
  model_.reset();
  if (batchinfoControl_) {
    // The callback has to run before the query returns, as the lines below use model_ at once and
    // the lambda captures by reference. The same holds for the other queries in this method.
    batchinfoControl_->queryCkaBatchInfo(batchID(), [&](const auto& rows) {
      if (!rows.empty()) model_ = rows.front();
    });
  }
  // The row just read lacks dates picked but not yet saved, so they are laid over it again.
  // Without this, a notification arriving during editing would undo the user's choice on screen.
  if (model_) {
    if (editedFirstDate_) model_->first_check_date = *editedFirstDate_;
    if (editedSecondDate_) model_->second_date = *editedSecondDate_;
  }

  // The identity is settled afresh for this batch: another project's role never carries over.
  auto user = PLSingleton::shareInstance().user();
  std::string identity;
  if (user && model_) {
    // Entries of other projects are skipped, and if several match, the last one decides. Type "0"
    // gives UI01, another type gives UI02, and no match leaves the identity empty, which offers
    // neither editing nor the start button.
    for (const auto& entry : user->permissionArray) {
      if (entry && entry->project_id == model_->project_id)
        identity = entry->type == "0" ? "UI01" : "UI02";
    }
  }

  // With no stored row an empty model stands in, so the texts below need no null checks. Status
  // and dates test model_ itself and stay blank in that case.
  const auto shown = model_ ? model_ : PLCkaBatchInfoModel::model();
  const PLCkaBatchInfoModel& m = *shown;
  batchList_ = {"批次名称", "批次二维码", "批次类型", "所属项目", "交付日期",
                "初验日期", "复验日期",   "查验地点", "备注信息"};
  // Same count and order as batchList_: nine entries, paired by index in headerView. The first and
  // last are also measured there for their row heights.
  infoArray_ = {
      m.name.value_or(""),
      "分享  ",
      model_ ? PLCkaBatchInfoModel::problemStatus(m.status) : std::string(),
      m.project_name.value_or(""),
      model_ ? dotted(m.delivery_date) : std::string(),
      model_ ? dotted(m.first_check_date) : std::string(),
      model_ ? dotted(m.second_date) : std::string(),
      "查看详情  ",
      PLCkaBatchInfoModel::contain_barn_remark(m.contain_barn) +
          PLCkaBatchInfoModel::contain_water_pump_room_remark(m.contain_water_pump_room) +
          PLCkaBatchInfoModel::contain_fire_pump_room_remark(m.contain_fire_pump_room) +
          PLCkaBatchInfoModel::contain_height_water_box_remark(m.contain_height_water_box) +
          PLCkaBatchInfoModel::contain_substation_remark(m.contain_substation)};

  const std::string account = user ? user->accountId.value_or("") : "";
  if (batchinfoControl_ && model_) {
    // Being listed as a manager of this batch overrides the project role: a user found as UI01
    // above becomes UI02 here.
    batchinfoControl_->queryCkaBatchManager(m.ID, [&](const auto& managers) {
      for (const auto& manager : managers)
        if (!account.empty() && manager->account_id == account) identity = "UI02";
    });
    // Both maps must be complete before queryCkaBatchSys runs, because signing only looks things
    // up in them. Assignments are keyed by system and step.
    assignments_.clear();
    engineers_.clear();
    batchinfoControl_->queryCkaBatchEngineerSysOfBatch(m.ID, [&](const auto& rows) {
      for (const auto& a : rows) assignments_[{a->sys_id, a->step}].push_back(a);
    });
    // This query takes no batch id. The engineers are grouped by account, and signing looks up
    // just the accounts assigned within this batch.
    batchinfoControl_->queryCkaBatchEngineers([&](const auto& rows) {
      for (const auto& e : rows) engineers_[e->account_id.value_or("")].push_back(e);
    });
    batchinfoControl_->queryCkaBatchSys(m.ID, [&](const auto& systems) {
      for (const auto& system : systems) signing(system);
    });
  }
  // Written before setupUI, which takes the identity from the user object to decide on the edit
  // button and the bottom bar.
  if (user) user->identity = identity;

  setupUI();
  tableView()->reloadData();
}

// Works out the signature marks of one system and appends its row data. It needs model_ to be set
// and both lookup maps filled. The two counters are reset per system, so nothing leaks from one
// row to the next. Status changes made here stay in memory; this method writes nothing to the
// store.
void PLBatchDetailsViewController::signing(const std::shared_ptr<PLCkaBatchSysModel>& system) {
  propertyNum_ = 0;
  estateNum_ = 1;
  bool unsignedEstate = false;
  std::vector<std::string> estatePaths;
  // A system with status 9 is judged by the signatures of step 2; otherwise stepNum picks the step
  // from the system's and the batch's status.
  const std::int64_t step = system->check_status == 9
                                ? 2
                                : PLCkaBatchSysModel::stepNum(system->check_status, model_->status);
  // A shared empty list lets the lookup return a reference for a missing key, without inserting an
  // entry into the map as operator[] would.
  static const std::vector<std::shared_ptr<PLCkaBatchEngineerSysModel>> kNone;
  auto assignmentsOf = [&](std::int64_t ofStep) -> const auto& {
    auto it = assignments_.find({system->sys_id, ofStep});
    return it == assignments_.end() ? kNone : it->second;
  };
  for (const auto& assignment : assignmentsOf(step)) {
    const std::string path = assignment->sign_path.value_or("");
    auto found = engineers_.find(std::to_string(assignment->account_id));
    // An assignment whose account has no engineer row counts for neither side, and so does an
    // engineer row without an owner value below.
    if (found == engineers_.end()) continue;
    for (const auto& engineer : found->second) {
      if (!engineer->engineer_owner) continue;
      if (*engineer->engineer_owner == "0") {
        // Owner "0" is the estate side, where each path is collected, empty ones included, because
        // one missing signature is enough to hold the system back. On the other side a single
        // signed path sets the property mark.
        estatePaths.push_back(path);
        if (path.empty() && estateNum_ == 1) {
          unsignedEstate = true;
          estateNum_ = 0;
        }
      } else if (!path.empty() && propertyNum_ == 0) {
        propertyNum_ = 1;
      }
    }
  }
  // No estate engineer at all does not count as all signed. Paths {"a", ""} leave status 2 as it
  // is and give signEstate 0; paths {"a", "b"} raise status 2 to 10, or 5 to 11, and give
  // signEstate 1.
  bool allSigned = !estatePaths.empty();
  for (const auto& p : estatePaths)
    if (p.empty()) allSigned = false;
  if (allSigned) {
    if (system->check_status == 2) system->check_status = 10;
    if (system->check_status == 5) system->check_status = 11;
  }
  auto marks = PLUIPropertyModel::model();
  marks->signProperty = propertyNum_;
  // 0 means that an estate signature is missing. 1 means that no missing one was found, which is
  // also the result when the step has no estate engineer.
  marks->signEstate = estateNum_ == 0 && unsignedEstate ? 0 : 1;
  propertyDataArray_.push_back(marks);
  dataArray_.push_back(system);

  // Whether the user is assigned to the system's step (without the closing stage's own step).
  bool engineer = false;
  const auto user = PLSingleton::shareInstance().user();
  const std::string account = user ? user->accountId.value_or("") : "";
  // Computed after the status may have been raised to 10 or 11, so the assignment test uses the
  // step of the status the cell will show.
  const std::int64_t cellStep = PLCkaBatchSysModel::stepNum(system->check_status, model_->status);
  for (const auto& a : assignmentsOf(cellStep))
    if (!account.empty() && std::to_string(a->account_id) == account) engineer = true;
  engineerMarks_.push_back(engineer);
}

// Builds the details block from scratch on every call, so texts, row heights and edit marks always
// match the current data. infoArray_ has to be filled first, since its front and back are read
// without a check.
std::shared_ptr<ui::View> PLBatchDetailsViewController::headerView() {
  const double width = ui::Screen::main().bounds().width();
  const ui::Font valueFont = PLFontNamed("PingFangSC-Regular", 16);
  const ui::Font smallFont = PLFontNamed("PingFangSC-Regular", 14);
  // Text height at the small font plus 10 points above and below, matching the value label's frame
  // further down.
  const double first =
      PLLabelFactory::getHeightByWidth(width - 150, infoArray_.front(), smallFont) + 20;
  const double last =
      PLLabelFactory::getHeightByWidth(width - 150, infoArray_.back(), smallFont) + 20;
  // The 280 covers the seven middle rows at 40 each. A change in the number of rows or their
  // height has to be repeated here, or the header and its rows no longer agree.
  auto header = std::make_shared<ui::View>(ui::Rect(0, 0, width, first + last + 280));
  header->setBackgroundColor(ui::Color::whiteColor());
  const bool editing = editBtn_ && editBtn_->isSelected();
  std::weak_ptr<PLBatchDetailsViewController> weak = weakSelf<PLBatchDetailsViewController>();

  double y = 0;
  for (size_t i = 0; i < batchList_.size(); ++i) {
    const auto row = static_cast<std::int64_t>(i);
    const double height = i == 0 ? first : i + 1 == batchList_.size() ? last : 40;
    auto rowView = std::make_shared<ui::View>(ui::Rect(0, y, width, height));
    auto title = std::make_shared<ui::Label>();
    title->setFont(valueFont);
    title->setTextColor(PLColorFromHex(std::string("#666666")));
    title->setText(batchList_[i]);
    const double titleWidth = title->sizeThatFits(ui::Size{width, 22}).width;
    title->setFrame(ui::Rect(20, 10, titleWidth, 22));
    rowView->addSubview(title);

    const bool link = row == kQRCodeRow || row == kLocationRow;
    // Link rows leave room for the arrow: the value ends 36 points from the right edge, while the
    // 12 point icon starts at 32.
    const double right = link ? 20 + 16 : 20;
    const double valueX = 20 + titleWidth + 20;
    auto value = std::make_shared<ui::Label>();
    value->setNumberOfLines(0);
    value->setTextAlignment(ui::TextAlignment::Right);
    value->setFont(i + 1 == batchList_.size() ? smallFont : valueFont);
    value->setTextColor(PLColorFromHex(std::string(link ? kGreen : "#333333")));
    const bool dateRow = row == kFirstDateRow || row == kSecondDateRow;
    if (dateRow && editing) {
      ui::AttributedString text(infoArray_[i] + " 修改", {});
      ui::TextAttributes green;
      green.foregroundColor = PLColorFromHex(std::string(kGreen));
      // Counted from the end, so only the appended word turns green whatever the length of the
      // date before it.
      text.addAttributes(green, os::Range{text.length() - 2, 2});
      value->setAttributedText(text);
      // While editing, the first check date gets tag 10 and the second 11. labelTouchUpInside and
      // chooseDate tell the two apart by that number alone.
      value->setTag(tagNum_++);
      value->setUserInteractionEnabled(true);
      const long tag = value->tag();
      value->addGestureRecognizer(tapOn([weak, tag] {
        if (auto self = weak.lock()) self->labelTouchUpInside(tag);
      }));
    } else {
      value->setText(infoArray_[i]);
    }
    // On a narrow screen a long title could push the remaining width below zero; it is then held
    // at 0.
    value->setFrame(ui::Rect(valueX, 10, std::max(0.0, width - right - valueX), height - 20));
    rowView->addSubview(value);
    if (link) {
      auto next = std::make_shared<ui::ImageView>(ui::Image::named("icon_next"));
      next->setFrame(ui::Rect(width - 20 - 12, 10 + 5, 12, 12));
      rowView->addSubview(next);
      rowView->addGestureRecognizer(tapOn([weak, row] {
        if (auto self = weak.lock()) self->infoListViewClick(row);
      }));
    }
    header->addSubview(rowView);
    y += height;
  }
  return header;
}

// Brings the interface in line with the loaded data and the edit mode. It runs repeatedly, so the
// table, edit button and bottom bar are added once and then reused, while the header is replaced
// each time.
void PLBatchDetailsViewController::setupUI() {
  OS_ASSERT_MAIN_THREAD();
  PLLoading::dismissLoadingHUD();
  auto content = plView();
  auto table = tableView();
  if (!table->superview()) content->addSubview(table);

  auto user = PLSingleton::shareInstance().user();
  const std::string identity = user ? user->identity.value_or("") : "";
  std::weak_ptr<PLBatchDetailsViewController> weak = weakSelf<PLBatchDetailsViewController>();
  // The button's selected state is the edit mode itself, with no separate flag. Creating it just
  // once keeps that mode across reloads.
  if (identity == "UI01" && !editBtn_) {
    editBtn_ = std::make_shared<ui::Button>(ui::ButtonType::Custom, ui::Rect(0, 0, 40, 40));
    editBtn_->setTitleColor(PLColorFromHex(std::string(kGreen)));
    editBtn_->setTitleColor(PLColorFromHex(std::string(kGreen)), ui::StateSelected);
    editBtn_->setTitle(std::string("编辑"));
    editBtn_->setTitle(std::string("保存"), ui::StateSelected);
    editBtn_->addAction(
        [weak](ui::Control&) {
          if (auto self = weak.lock()) self->btnClick();
        },
        ui::TouchUpInside);
    navigationItem().setRightBarButtonItem(std::make_shared<ui::BarButtonItem>(editBtn_));
  }

  if (!bottomBar_) {
    bottomBar_ = std::make_shared<ui::View>();
    bottomBar_->setBackgroundColor(ui::Color::whiteColor());
    startBtn_ = std::make_shared<ui::Button>();
    startBtn_->setTitle(std::string("开启复验"));
    startBtn_->setTitleColor(ui::Color::whiteColor());
    startBtn_->titleLabel().setFont(PLFontNamed("PingFangSC-Regular", 16));
    startBtn_->setBackgroundColor(PLColorFromHex(std::string(kGreen)));
    startBtn_->layer().setCornerRadius(8);
    startBtn_->addAction(
        [weak](ui::Control&) {
          if (auto self = weak.lock()) self->startClick();
        },
        ui::TouchUpInside);
    bottomBar_->addSubview(startBtn_);
    content->addSubview(bottomBar_);
  }
  // The second check can be started by UI01 alone, and only while the batch has status CBZT04.
  // This is set before layoutContent, which reads the bar's visibility to size the table.
  const bool start = identity == "UI01" && model_ && model_->status == "CBZT04";
  bottomBar_->setHidden(!start);
  startBtn_->setHidden(!start);
  layoutContent();

  // Numbering has to restart before each header is built. Otherwise the next one would hand out 12
  // and 13, and both rows would be treated as the second date.
  tagNum_ = 10;
  table->setTableHeaderView(headerView());
  table->reloadData();
}

void PLBatchDetailsViewController::viewDidLayoutSubviews() {
  PLRootBackViewController::viewDidLayoutSubviews();
  layoutContent();
}

void PLBatchDetailsViewController::layoutContent() {
  // A layout pass can come before setupUI has created these views; setupUI then calls this method
  // itself.
  if (!tableView_ || !bottomBar_) return;
  const ui::Rect bounds = plView()->bounds();
  bottomBar_->setFrame(
      ui::Rect(0, bounds.height() - kBottomBarHeight, bounds.width(), kBottomBarHeight));
  startBtn_->setFrame(ui::Rect(25, 15, bounds.width() - 50, kBottomBarHeight - 30));
  const bool bar = !bottomBar_->isHidden();
  // With the bar visible the table ends above it: a content height of 700 leaves 620. With the bar
  // hidden the table takes the full 700.
  tableView_->setFrame(
      ui::Rect(0, 0, bounds.width(),
               std::max(0.0, bar ? bounds.height() - kBottomBarHeight : bounds.height())));
}

// ---- reactions ----

void PLBatchDetailsViewController::btnClick() {
  OS_ASSERT_MAIN_THREAD();
  if (!editBtn_) return;
  if (!editBtn_->isSelected()) {
    editBtn_->setSelected(true);
    setupUI();
    return;
  }
  if (model_ && batchinfoControl_) {
    model_->setUpFlag(2);
    batchinfoControl_->updateCkaBatchInfo(*model_);
    // The picked dates are part of the stored row now. Left set, they would keep covering newer
    // values on later reloads.
    editedFirstDate_.reset();
    editedSecondDate_.reset();
  }
  if (auto* nav = navigationController()) {
    const auto current = PLSingleton::shareInstance().currentUIInfoModel();
    for (const auto& screen : nav->viewControllers()) {
      // The task list is found by its type among the screens on the stack. It is asked after the
      // row has been stored, so the sync starts from the saved dates. If no such list is on the
      // stack, the change stays local.
      if (auto list = std::dynamic_pointer_cast<PLTaskViewController>(screen))
        list->touchTask(current);
    }
  }
  PLLoading::showLoadingHUD(std::string("保存中..."), 0);
  // Cleared before setupUI, which reads this state to draw the dates as plain text again.
  editBtn_->setSelected(false);
  setupUI();
}

void PLBatchDetailsViewController::startClick() {
  OS_ASSERT_MAIN_THREAD();
  if (!model_) return;
  auto body = PLUISignModel::model();
  body->batch_info_id = model_->ID;
  body->requestStep = 5;
  // No ticket means no request. Both callbacks give the ticket back, so the action becomes
  // available again after failure as well as success.
  auto ticket = busy_.begin();
  if (!ticket) return;
  std::weak_ptr<PLBatchDetailsViewController> weak = weakSelf<PLBatchDetailsViewController>();
  handle()->fetchNextStep(
      body,
      [weak, ticket](const os::Value&) {
        // Given back before the check on the screen, so it is released even when the screen has
        // gone in the meantime.
        ticket->done();
        auto self = weak.lock();
        if (!self || !self->model_) return;
        self->model_->status = std::string("CBZT02");
        // Stored before loadData, which throws model_ away and reads the row again; a status set
        // only in memory would be lost.
        if (self->batchinfoControl_) self->batchinfoControl_->updateCkaBatchInfo(*self->model_);
        PLToast::shareInstance().showMessage("开启复验成功");
        self->startBtn_->setHidden(true);
        self->loadData();
        if (self->editBtn_) {
          // Selecting the button first makes btnClick take its saving branch, which stores the row
          // and has the task list sync the new status. Dates picked but not yet saved go along
          // with it.
          self->editBtn_->setSelected(true);
          self->btnClick();
        }
      },
      [ticket](const std::optional<std::string>& message) {
        ticket->done();
        PLToast::shareInstance().showMessage(message.value_or(""));
      });
}

void PLBatchDetailsViewController::labelTouchUpInside(long tag) {
  OS_ASSERT_MAIN_THREAD();
  if (!model_) return;
  const bool first = tag == 10;
  auto picker =
      PLSelectTimeDatePickerView::create(ui::Rect(0, ui::Screen::main().bounds().height() - 280,
                                                  ui::Screen::main().bounds().width(), 280),
                                         "选择时间", 3);
  // An unset delivery date bounds nothing.
  if (model_->delivery_date != 0) {
    // The model keeps milliseconds and the picker is given seconds: 1700000000000 becomes
    // 1700000000.
    picker->setCompareDate(static_cast<double>(model_->delivery_date / 1000));
    picker->setShouldTimeBiggerThanNow(true);
    picker->setDateCompMode(1);
  }
  picker->setNoticeTitle(
      std::string(first ? "初验日期不能大于交付日期！" : "复验日期不能大于交付日期！"));
  std::weak_ptr<PLBatchDetailsViewController> weak = weakSelf<PLBatchDetailsViewController>();
  picker->setDidSelectDate([weak, tag](const std::string& day) {
    if (auto self = weak.lock()) self->chooseDate(tag, getDateTimeTOMilliSeconds(day));
  });
  picker->show();
  picker_ = picker;
}

// Accepts a date only if the first check does not fall after the second; equal dates pass. With a
// second date of 2000, a first date of 2000 is taken and 2001 is refused with a message. The
// delivery date is not compared here; it was handed to the picker.
void PLBatchDetailsViewController::chooseDate(long tag, std::uint64_t chosen) {
  if (!model_) return;
  // An unset date bounds nothing.
  if (tag == 10) {
    if (model_->second_date != 0 && chosen > model_->second_date) {
      PLToast::shareInstance().showMessage("初验日期不能大于复验日期");
    } else {
      model_->first_check_date = chosen;
      // Kept apart from the model as well, because the loadData call below replaces model_ with
      // the stored row and would drop the choice.
      editedFirstDate_ = chosen;
    }
  } else {
    if (model_->first_check_date != 0 && chosen < model_->first_check_date) {
      PLToast::shareInstance().showMessage("复验日期不能小于初验日期");
    } else {
      model_->second_date = chosen;
      editedSecondDate_ = chosen;
    }
  }
  loadData();
}

// Only the QR code and location rows lead anywhere; another row number does nothing.
void PLBatchDetailsViewController::infoListViewClick(std::int64_t row) {
  OS_ASSERT_MAIN_THREAD();
  auto* nav = navigationController();
  if (!nav || !model_) return;
  if (row == kQRCodeRow) {
    auto share = std::make_shared<PLShareSignatureViewController>();
    share->model = model_;
    nav->pushViewController(share, true);
  } else if (row == kLocationRow) {
    auto list = std::make_shared<PLUIBaseTableViewController>();
    list->buildingID = model_->ID;
    list->statusTitle = "查验地点";
    nav->pushViewController(list, true);
  }
}

void PLBatchDetailsViewController::addBtnClick(std::int64_t row) {
  OS_ASSERT_MAIN_THREAD();
  auto* nav = navigationController();
  // The row number was put into the cell when it was filled, and the list may have been reloaded
  // since, so it is checked against the current size.
  if (!nav || !model_ || row < 0 || row >= static_cast<std::int64_t>(dataArray_.size())) return;
  const auto& system = dataArray_[static_cast<size_t>(row)];
  auto form = std::make_shared<PLAddProblemViewController>();
  form->setSysModel(system);
  form->setStep(PLCkaBatchSysModel::stepNum(system->check_status, model_->status));
  nav->pushViewController(form, true);
}

// ---- the list ----

int64_t PLBatchDetailsViewController::numberOfRowsInSection(ui::TableView&, int64_t) {
  return static_cast<int64_t>(dataArray_.size());
}

std::shared_ptr<ui::TableViewCell> PLBatchDetailsViewController::cellForRowAtIndexPath(
    ui::TableView& tableView, const ui::IndexPath& indexPath) {
  auto cell = std::static_pointer_cast<PLBatchTableViewCell>(
      tableView.dequeueReusableCellWithIdentifier(PLBatchTableViewCell::kIdentifier, indexPath));
  const auto i = static_cast<size_t>(indexPath.row);
  // The arrays are read without a bounds check, relying on signing having filled all of them to
  // the same length as the row count.
  cell->isThisEngineer = engineerMarks_[i];
  cell->status = model_ ? model_->status : std::nullopt;
  cell->signEstate = propertyDataArray_[i]->signEstate;
  cell->signProperty = propertyDataArray_[i]->signProperty;
  cell->addBtnNum = indexPath.row;
  cell->delegate = weakSelf<PLBatchDetailsViewController>();
  // Set last, so the marks, status and delegate are already in place for whatever the cell does
  // with its model.
  cell->setModel(dataArray_[i]);
  return cell;
}

void PLBatchDetailsViewController::didSelectRowAtIndexPath(ui::TableView&,
                                                           const ui::IndexPath& indexPath) {
  auto* nav = navigationController();
  const auto i = static_cast<size_t>(indexPath.row);
  if (!nav || i >= dataArray_.size()) return;
  auto detail = std::make_shared<PLSysDetailsViewController>();
  detail->model = dataArray_[i];
  detail->infoModel = model_;
  detail->proModel = propertyDataArray_[i];
  nav->pushViewController(detail, true);
}

std::shared_ptr<ui::View> PLBatchDetailsViewController::viewForHeaderInSection(ui::TableView&,
                                                                               int64_t) {
  auto header = std::make_shared<ui::View>(ui::Rect(0, 0, ui::Screen::main().bounds().width(), 50));
  auto label = std::make_shared<ui::Label>(ui::Rect(20, 0, header->bounds().width() - 40, 50));
  label->setFont(PLFontNamed("Helvetica-Bold", 16));
  label->setTextColor(PLColorFromHex(std::string("#333333")));
  label->setText("本批次需验收工程");
  header->addSubview(label);
  return header;
}

std::optional<double> PLBatchDetailsViewController::heightForHeaderInSection(ui::TableView&,
                                                                             int64_t) {
  // Equals the height of the view built in viewForHeaderInSection; change both together.
  return 50.0;
}
