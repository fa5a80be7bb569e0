/*
 * Runs the signing flow of one system of a batch: its state, problem counts, signature rows and
 * the buttons that start, confirm or cancel signing. loadData reads the batch database into the
 * parallel lists `dataArray_` and `ownerDataArray_`, and setupUI builds the views from them
 * shortly after. Each successful request writes the new `check_status` first and then posts the
 * refresh notification, which this screen observes itself and answers with another loadData. Query
 * results are used right after the query call, so the code depends on callbacks that run before
 * the query returns.
 */
#include "inspection/acceptance/batches/PLSysDetailsViewController.h"

#include <algorithm>

#include "foundation/media/PLColor.h"
#include "foundation/session/PLSingleton.h"
#include "inspection/acceptance/batches/PLShareSignatureViewController.h"
#include "inspection/acceptance/batches/PLSignCodeViewController.h"
#include "inspection/acceptance/batches/PLSysDetailTableViewCell.h"
#include "inspection/acceptance/batches/PLUIdownloadTableViewController.h"
#include "inspection/acceptance/problems/PLProblemListViewController.h"
#include "inspection/acceptance/service/PLUIHandle.h"
#include "inspection/acceptance/service/PLUISignModel.h"
#include "platform/os/ClassRegistry.h"
#include "platform/os/Format.h"
#include "platform/os/MainQueue.h"
#include "platform/os/TextNumber.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/GestureRecognizer.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/Screen.h"
#include "ui/base/PLToast.h"
#include "ui/style/PLConstants.h"
#include "ui/widgets/PLLabelFactory.h"

namespace {

// Registers the class under its name, so that it can be created through os::ClassRegistry, the way
// bodyViewClick creates the problem list.
os::RegisterClass<PLSysDetailsViewController> PLSysDetailsViewControllerRegistration(
    "PLSysDetailsViewController");

constexpr const char* kSignRefreshNotification = "com.UISignRefreshBatch.notification.pelor";
constexpr const char* kProblemListNotification = "com.UIProblemList.notification.pelor";
constexpr const char* kBatchStatusNotification = "com.UIBatchStatus.notification.pelor";
constexpr const char* kGreen = "#00BA91";
constexpr double kBarHeight = 80;
constexpr double kHeadRowHeight = 45;
constexpr double kSummaryHeight = 120;

void toastMessage(const std::optional<std::string>& message) {
  PLToast::shareInstance().showMessage(message.value_or(""));
}

// Signing may not be asked for before it was started or after it ended.
bool outsideSigning(std::int64_t checkStatus) {
  // 10 and 11, which loadData sets once the property side has signed, are not in this list, so
  // such a system still counts as being in signing.
  return checkStatus == 0 || checkStatus == 3 || checkStatus == 6 || checkStatus == 9;
}

// A signature that exists just as a local file counts too. loadData uses this to keep a signed row
// from being replaced by an unsigned one.
bool hasSignature(const PLCkaBatchEngineerSysModel& row) {
  return !row.sign_path.value_or("").empty() || !row.local_sign_path.value_or("").empty();
}

// remove_if moves the kept characters to the front and erase cuts off the rest. Working byte by
// byte is fine for UTF-8 Chinese text, since the bytes of a multi-byte character never equal a
// blank or line break.
std::string withoutBlanks(std::string text) {
  text.erase(std::remove_if(text.begin(), text.end(),
                            [](char c) { return c == ' ' || c == '\r' || c == '\n'; }),
             text.end());
  return text;
}

std::string orNone(const std::string& text) {
  return text.empty() ? "无" : withoutBlanks(text);
}

std::shared_ptr<ui::Label> label(const char* font, double size, const char* hex) {
  auto l = std::make_shared<ui::Label>();
  l->setFont(PLFontNamed(font, size));
  l->setTextColor(PLColorFromHex(std::string(hex)));
  return l;
}

// Stands in the list for a side without engineers. It keeps `dataArray_` as long as
// `ownerDataArray_`, and its name tells which side is meant.
std::shared_ptr<PLCkaBatchEngineerSysModel> placeholder(const char* name) {
  auto row = PLCkaBatchEngineerSysModel::model();
  row->engineer_name = std::string(name);
  return row;
}

}  // namespace

PLSysDetailsViewController::PLSysDetailsViewController() = default;
PLSysDetailsViewController::~PLSysDetailsViewController() = default;

// ---- state ----

std::shared_ptr<ui::TableView> PLSysDetailsViewController::tableView() {
  // Creates the table on first use. The data source and delegate are passed as weak references,
  // because this screen owns the table and a strong one would form a cycle.
  OS_ASSERT_MAIN_THREAD();
  if (tableView_) return tableView_;
  tableView_ = std::make_shared<ui::TableView>(ui::Rect(), ui::TableViewStyle::Grouped);
  tableView_->setBackgroundColor(PLColorFromHex(std::string("#f5f5f5")));
  tableView_->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
  tableView_->setEstimatedRowHeight(0);
  tableView_->setEstimatedSectionHeaderHeight(0);
  tableView_->setEstimatedSectionFooterHeight(0);
  tableView_->registerClass(PLSysDetailTableViewCell::kIdentifier,
                            [] { return std::make_shared<PLSysDetailTableViewCell>(); });
  tableView_->setDataSource(weakSelf<PLSysDetailsViewController>());
  tableView_->setDelegate(weakSelf<PLSysDetailsViewController>());
  return tableView_;
}

std::shared_ptr<PLUIHandle> PLSysDetailsViewController::handle() {
  OS_ASSERT_MAIN_THREAD();
  if (!handle_) handle_ = std::make_shared<PLUIHandle>();
  return handle_;
}

// Derived afresh from the current `check_status` on each call, so it can change as soon as the
// status does. The request methods therefore keep the step they sent and use that in their
// callbacks.
std::int64_t PLSysDetailsViewController::signingStep() const {
  if (!model) return 0;
  return PLCkaBatchSysModel::stepNum(model->check_status,
                                     infoModel ? infoModel->status : std::nullopt);
}

// Looks an account's engineer records up in `engineers_` and queries the database on the first
// request. An empty result is remembered as well, so an account without records is not queried
// again until loadData clears the cache. Use the returned reference before asking for another
// account, since a new entry may move the stored ones.
const std::vector<std::shared_ptr<PLCkaBatchEngineerModel>>&
PLSysDetailsViewController::engineersOf(std::int64_t accountID) {
  for (const auto& entry : engineers_)
    if (entry.first == accountID) return entry.second;
  engineers_.emplace_back(accountID, std::vector<std::shared_ptr<PLCkaBatchEngineerModel>>());
  auto& records = engineers_.back().second;
  if (batchinfoControl_)
    batchinfoControl_->queryCkaBatchEngineer(accountID, [&](const auto& rows) { records = rows; });
  return records;
}

// True when the batch has at least one row for this system, the current step and the signed-in
// account. Without a user, database or model the answer is false, so no signing right is granted
// by default.
bool PLSysDetailsViewController::userIsEngineer() {
  const auto user = PLSingleton::shareInstance().user();
  if (!user || !batchinfoControl_ || !model) return false;
  const auto account = os::textIntegerValue(user->accountId.value_or(""));
  bool found = false;
  batchinfoControl_->queryCkaBatchEngineerSysByAccountID(
      model->batch_id, model->sys_id, signingStep(), account,
      [&](const auto& rows) { found = !rows.empty(); });
  return found;
}

std::string PLSysDetailsViewController::remark() const {
  const std::string title = model ? model->sys_name.value_or("") + "查验" : "";
  const auto& info = infoModel ? *infoModel : *PLCkaBatchInfoModel::model();
  // The first matching word in the system name decides which remark is shown, so a name holding
  // two of these words takes the earlier branch. A name with none of them gives "无".
  if (title.find("供配电") != std::string::npos)
    return orNone(PLCkaBatchInfoModel::contain_substation_remark(info.contain_substation));
  if (title.find("给排水") != std::string::npos)
    return orNone(
        PLCkaBatchInfoModel::contain_water_pump_room_remark(info.contain_water_pump_room));
  if (title.find("消防") != std::string::npos)
    return orNone(os::format(
        "%@,%@",
        PLCkaBatchInfoModel::contain_fire_pump_room_remark(info.contain_fire_pump_room).c_str(),
        PLCkaBatchInfoModel::contain_height_water_box_remark(info.contain_height_water_box)
            .c_str()));
  return "无";
}

// ---- building the view ----

void PLSysDetailsViewController::viewDidLoad() {
  // The order matters: the model and the database control must be in place before loadData, which
  // reads both.
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewDidLoad();
  view()->setBackgroundColor(ui::Color::whiteColor());
  if (!model) model = PLCkaBatchSysModel::model();
  initBarButtonWithTitle(os::format("%@查验", model->sys_name.value_or("").c_str()));
  batchinfoControl_ = PLBatchControl::modelControl();
  batchSysList_ = {"当前查验状态", "查验部位", "查验工程师", "备注信息"};

  releaseButton_ = std::make_shared<ui::Button>(ui::ButtonType::Custom, ui::Rect(0, 0, 40, 40));
  // As a template image the icon is drawn in the tint colour set below instead of its own colours.
  releaseButton_->setImage(
      ui::Image::named("house_mission")->withRenderingMode(ui::ImageRenderingMode::AlwaysTemplate));
  releaseButton_->setTintColor(ui::Color::whiteColor());
  std::weak_ptr<PLSysDetailsViewController> weak = weakSelf<PLSysDetailsViewController>();
  releaseButton_->addAction(
      [weak](ui::Control&) {
        if (auto self = weak.lock()) self->downloadShow();
      },
      ui::TouchUpInside);
  navigationItem().setRightBarButtonItem(std::make_shared<ui::BarButtonItem>(releaseButton_));

  loadData();
  // Reloads after signing or problem changes. The work is queued on the main queue, so loadData
  // does not run inside the poster's call. loadData itself posts a third name that is not observed
  // here, which keeps it from triggering itself.
  for (const char* name : {kSignRefreshNotification, kProblemListNotification})
    observers_.observe(name, [weak](const os::Notification&) {
      os::MainQueue::async([weak] {
        if (auto self = weak.lock()) self->loadData();
      });
    });
}

void PLSysDetailsViewController::loadData() {
  // Rebuilds the screen's data from the database. The lists and counters are reset first because
  // the code below appends and increments, so a repeated load would otherwise double the rows. The
  // step is read before the status may be advanced further down, and the views are updated later
  // by setupUI.
  OS_ASSERT_MAIN_THREAD();
  dataArray_.clear();
  ownerDataArray_.clear();
  engineers_.clear();
  propertyNum_ = 0;
  estateNum_ = 0;
  if (!model) return;
  const auto user = PLSingleton::shareInstance().user();
  const std::string account = user ? user->accountId.value_or("") : "";
  const std::int64_t step = signingStep();

  std::int64_t positions = 0;
  std::vector<std::shared_ptr<PLCkaBatchEngineerSysModel>> stepRows;
  if (batchinfoControl_) {
    batchinfoControl_->queryCkaCheckProject(model->sys_id, [&](const auto& rows) {
      positions = static_cast<std::int64_t>(rows.size());
    });
    batchinfoControl_->queryCkaBatchEngineerSysGetID(model->batch_id, model->sys_id, step,
                                                     [&](const auto& rows) { stepRows = rows; });
  }
  std::string names;
  // Collects the names of engineers with owner "0" from the rows of the current step, not from the
  // re-check rows chosen below. Each name adds a comma and the last one is cut, so "A,B," becomes
  // "A,B".
  for (const auto& row : stepRows)
    for (const auto& engineer : engineersOf(row->account_id))
      if (engineer->engineer_owner == "0") names += engineer->name.value_or("") + ",";
  if (!names.empty()) names.pop_back();

  // A finished system lists the signatures of its re-check.
  const std::int64_t listStep = model->check_status == 9 ? 2 : step;
  std::vector<std::shared_ptr<PLCkaBatchEngineerSysModel>> listRows = stepRows;
  if (listStep != step && batchinfoControl_)
    batchinfoControl_->queryCkaBatchEngineerSysGetID(model->batch_id, model->sys_id, listStep,
                                                     [&](const auto& rows) { listRows = rows; });
  // Starts as a blank row and ends as the single row that stands for all developer engineers
  // together.
  auto pick = PLCkaBatchEngineerSysModel::model();
  std::vector<std::string> estatePaths;
  // An engineer with owner "0" gets a list row of his own and is counted in `estateNum_`. Any
  // other non-empty owner is counted in `propertyNum_` and merely competes for `pick`.
  for (const auto& row : listRows) {
    bool estate = false;
    for (const auto& engineer : engineersOf(row->account_id)) {
      const std::string owner = engineer->engineer_owner.value_or("");
      if (owner.empty()) continue;
      if (owner == "0") {
        ++estateNum_;
        ownerDataArray_.push_back("0");
        dataArray_.push_back(row);
        estate = true;
        continue;
      }
      ++propertyNum_;
      const bool signedRow = !row->sign_path.value_or("").empty();
      // Three rules in order: a signed row replaces a pick without a signature, a nameless pick
      // takes the current row, and the user's own row wins unless that would swap a signature for
      // an unsigned row. With named rows A unsigned, B signed and C the user's own unsigned, the
      // pick goes A, B and stays B. If B were unsigned too, it would end as C.
      if (signedRow && !hasSignature(*pick)) pick = row;
      if (pick->engineer_name.value_or("").empty()) pick = row;
      if (!account.empty() && os::format("%ld", row->account_id) == account) {
        if (!hasSignature(*pick) || signedRow) pick = row;
      }
    }
    // One entry per row with an owner "0" engineer, empty while unsigned. The check for all
    // signatures below relies on these empty entries.
    if (estate) estatePaths.push_back(row->sign_path.value_or(""));
  }
  // The developer side always adds exactly one entry, after the "0" rows: the picked row or a
  // placeholder. Both lists grow together, because the table reads them with the same index.
  if (propertyNum_ > 0) {
    ownerDataArray_.push_back("1");
    dataArray_.push_back(pick);
  } else {
    ownerDataArray_.push_back("地产");
    dataArray_.push_back(placeholder("地产项目组"));
  }
  // canSign looks for these placeholder markers and refuses to start signing while one is present.
  if (estateNum_ == 0) {
    ownerDataArray_.push_back("物业");
    dataArray_.push_back(placeholder("物业项目组"));
  }

  std::int64_t all[3] = {0, 0, 0};
  std::int64_t open[3] = {0, 0, 0};
  if (batchinfoControl_) {
    batchinfoControl_->queryCkaOrder(model->sys_id, [&](const auto& orders) {
      for (const auto& order : orders) {
        const std::string type = order->standard_type.value_or("");
        // Orders of another type are left out of both totals. Those with a status number up to 1
        // also count as open: two A orders with status "1" and "2" give 2 in the total and 1 in
        // the open count.
        const int index = type == "A" ? 0 : type == "B" ? 1 : type == "C" ? 2 : -1;
        if (index < 0) continue;
        ++all[index];
        if (os::textIntegerValue(order->status.value_or("")) <= 1) ++open[index];
      }
    });
  }
  questionTotal_ = os::format("A类%ld个,B类%ld个,C类%ld个", all[0], all[1], all[2]);
  outputTotal_ = os::format("A类%ld个,B类%ld个,C类%ld个", open[0], open[1], open[2]);

  // Every property-side signature present: the system waits for its confirmation.
  const bool allSigned =
      !estatePaths.empty() &&
      std::none_of(estatePaths.begin(), estatePaths.end(), [](const auto& p) { return p.empty(); });
  // Needs at least one property-side row, since none_of is true for an empty list and would report
  // a system without such rows as signed. States 2 and 5 move to 10 and 11 in memory alone, which
  // makes fillBar offer the confirm button. State 8 needs no confirmation here, so it goes
  // straight to 9 and is written to the database.
  if (allSigned) {
    if (model->check_status == 2) model->check_status = 10;
    if (model->check_status == 5) model->check_status = 11;
    if (model->check_status == 8) {
      model->check_status = 9;
      if (batchinfoControl_) batchinfoControl_->updatCkaBatchSysModel(*model);
    }
  }
  // Posted on each load, after any status change above, so that observers reading the model find
  // the new value.
  os::NotificationCenter::defaultCenter().post(kBatchStatusNotification);

  // Built after the status change so that the title matches it. The four entries pair by index
  // with `batchSysList_`, and headerView reads entries 2 and 3 without a bounds check.
  sysInfoList_ = {PLCkaBatchSysModel::stepTitle(model->check_status,
                                                infoModel ? infoModel->status : std::nullopt),
                  os::format("%ld个", positions), names.empty() ? std::string("无") : names,
                  remark()};

  std::weak_ptr<PLSysDetailsViewController> weak = weakSelf<PLSysDetailsViewController>();
  // The weak reference lets the screen go away during the delay without setupUI running on it.
  os::MainQueue::after(0.1, [weak] {
    if (auto self = weak.lock()) self->setupUI();
  });
}

std::shared_ptr<ui::View> PLSysDetailsViewController::headerView() {
  const double width = ui::Screen::main().bounds().width();
  const ui::Font valueFont = PLFontNamed("PingFangSC-Regular", 16);
  const ui::Font measureFont = PLFontNamed("PingFangSC-Regular", 14);
  // The first two rows have a fixed height. The engineer names and the remark can wrap, so their
  // rows take the measured text height plus 20 for the margins, which the value label subtracts
  // again.
  double heights[4] = {kHeadRowHeight, kHeadRowHeight, 0, 0};
  for (size_t i = 2; i < 4; ++i)
    heights[i] = PLLabelFactory::getHeightByWidth(width - 150, sysInfoList_[i], measureFont) + 20;
  const double rows = heights[0] + heights[1] + heights[2] + heights[3];
  // The table takes the header's height from this frame, so it must include the gap of 10 and the
  // summary block.
  auto header = std::make_shared<ui::View>(ui::Rect(0, 0, width, rows + 10 + kSummaryHeight));
  header->setBackgroundColor(ui::Color::whiteColor());

  double y = 0;
  for (size_t i = 0; i < batchSysList_.size() && i < sysInfoList_.size(); ++i) {
    auto title = label("PingFangSC-Regular", 16, "#666666");
    title->setText(batchSysList_[i]);
    title->setFrame(ui::Rect(20, y + 10, 100, 25));
    header->addSubview(title);
    auto value = label("PingFangSC-Regular", 16, i == 0 ? "#FF873D" : "#333333");
    value->setFont(valueFont);
    value->setNumberOfLines(0);
    value->setTextAlignment(ui::TextAlignment::Right);
    value->setText(sysInfoList_[i]);
    // The width must equal the one used for measuring. On a screen 375 wide the label is 225 wide
    // and ends at 355, leaving a right margin of 20.
    value->setFrame(ui::Rect(130, y + 10, width - 150, heights[i] - 20));
    header->addSubview(value);
    y += heights[i];
  }
  auto gap = std::make_shared<ui::View>(ui::Rect(0, y, width, 10));
  gap->setBackgroundColor(PLColorFromHex(std::string("#f5f5f5")));
  header->addSubview(gap);
  y += 10;

  auto body = std::make_shared<ui::View>(ui::Rect(0, y, width, kSummaryHeight));
  body->setBackgroundColor(ui::Color::whiteColor());
  auto heading = label("Helvetica-Bold", 16, "#333333");
  heading->setText("问题汇总");
  heading->setFrame(ui::Rect(20, 10, 120, 25));
  body->addSubview(heading);
  auto more = label("PingFangSC-Regular", 14, kGreen);
  more->setText("查看详情  ");
  more->setTextAlignment(ui::TextAlignment::Right);
  more->setFrame(ui::Rect(width - 20 - 12 - 100, 10, 100, 25));
  body->addSubview(more);
  auto next = std::make_shared<ui::ImageView>(ui::Image::named("icon_next"));
  next->setFrame(ui::Rect(width - 20 - 12, 16, 12, 12));
  body->addSubview(next);
  const std::pair<const char*, const std::string*> lines[] = {{"总计", &questionTotal_},
                                                              {"待销项", &outputTotal_}};
  // The two lines start at 45 and 75 and end at 100, inside the summary height of 120. A third
  // line would need a larger kSummaryHeight.
  double lineY = 45;
  for (const auto& [name, text] : lines) {
    auto caption = label("Helvetica-Bold", 15, "#333333");
    caption->setText(name);
    caption->setFrame(ui::Rect(20, lineY, 80, 25));
    body->addSubview(caption);
    auto count = label("PingFangSC-Regular", 15, "#666666");
    count->setTextAlignment(ui::TextAlignment::Right);
    count->setText(*text);
    count->setFrame(ui::Rect(100, lineY, width - 120, 25));
    body->addSubview(count);
    lineY += 30;
  }
  auto rule = std::make_shared<ui::View>(ui::Rect(0, kSummaryHeight - 1, width, 1));
  rule->setBackgroundColor(PLColorFromHex(std::string("#f5f5f5")));
  body->addSubview(rule);
  std::weak_ptr<PLSysDetailsViewController> weak = weakSelf<PLSysDetailsViewController>();
  // The whole summary block opens the problem list, not just the "查看详情" label.
  body->addGestureRecognizer(
      std::make_shared<ui::TapGestureRecognizer>([weak](ui::GestureRecognizer&) {
        if (auto self = weak.lock()) self->bodyViewClick();
      }));
  header->addSubview(body);
  return header;
}

std::shared_ptr<ui::View> PLSysDetailsViewController::footerView() {
  const double width = ui::Screen::main().bounds().width();
  auto foot = std::make_shared<ui::View>(ui::Rect(0, 0, width, 70));
  auto note = label("PingFangSC-Regular", 12, "#666666");
  note->setNumberOfLines(0);
  note->setText(
      "物业地产双方对所录入的查验问题无异议后可发起签字，双方签字完毕后，后台将生成《工程接管验收问"
      "题整改跟踪记录表》，请谨慎操作");
  note->setFrame(ui::Rect(20, 0, width - 40, 70));
  foot->addSubview(note);
  return foot;
}

void PLSysDetailsViewController::setupUI() {
  // Runs after every loadData. The header and footer are rebuilt each time because their texts and
  // heights depend on the data, while the bar and its buttons are created once. fillBar must come
  // before layoutContent, which sizes the buttons by their number and the table by the bar's
  // visibility.
  OS_ASSERT_MAIN_THREAD();
  if (!model) return;
  auto content = plView();
  auto table = tableView();
  if (!table->superview()) content->addSubview(table);
  // Hidden in states 0, 1, 2 and 10, so the button appears from state 3 on, once the first step
  // has been confirmed.
  releaseButton_->setHidden(model->check_status <= 2 || model->check_status == 10);
  table->setTableHeaderView(headerView());
  table->setTableFooterView(footerView());

  if (!bottomView_) {
    bottomView_ = std::make_shared<ui::View>();
    bottomView_->setBackgroundColor(ui::Color::whiteColor());
    content->addSubview(bottomView_);
    std::weak_ptr<PLSysDetailsViewController> weak = weakSelf<PLSysDetailsViewController>();
    // Takes a member function pointer, so the three buttons share one setup. The closure holds the
    // screen weakly because the screen owns the buttons.
    auto make = [weak](const char* title, void (PLSysDetailsViewController::*action)()) {
      auto button = std::make_shared<ui::Button>();
      button->setTitle(std::string(title));
      button->titleLabel().setFont(PLFontNamed("PingFangSC-Regular", 16));
      button->layer().setCornerRadius(8);
      button->addAction(
          [weak, action](ui::Control&) {
            if (auto self = weak.lock()) ((*self).*action)();
          },
          ui::TouchUpInside);
      return button;
    };
    refuseButton_ = make("撤销签字", &PLSysDetailsViewController::refuseClick);
    sureButton_ = make("确认签字", &PLSysDetailsViewController::sureClick);
    startButton_ = make("发起签字邀约", &PLSysDetailsViewController::startClick);
  }
  fillBar();
  layoutContent();
  table->reloadData();
}

// Sets the green look every time, because fillBar recolours the cancel button when it stands
// beside the confirm button and the same object is reused later.
void PLSysDetailsViewController::addButton(const std::shared_ptr<ui::Button>& button) {
  button->setTitleColor(ui::Color::whiteColor());
  button->setBackgroundColor(PLColorFromHex(std::string(kGreen)));
  buttonArray_.push_back(button);
  bottomView_->addSubview(button);
}

void PLSysDetailsViewController::fillBar() {
  // Takes out the buttons of the previous state first, otherwise a reload would stack them on top
  // of each other.
  for (const auto& button : buttonArray_) button->removeFromSuperview();
  buttonArray_.clear();
  const auto user = PLSingleton::shareInstance().user();
  const bool lead = user && user->identity.value_or("") == "UI01";
  // States 1, 2, 4, 5, 7 and 8 can be cancelled, and 10 and 11 can also be confirmed. States 0 and
  // 6 can be started, as can 3 once the batch status is "CBZT02". Others, such as 9, leave the bar
  // empty.
  switch (model->check_status) {
    case 1:
    case 2:
    case 4:
    case 5:
    case 7:
    case 8:
      addButton(refuseButton_);
      break;
    case 10:
    case 11:
      addButton(refuseButton_);
      addButton(sureButton_);
      refuseButton_->setTitleColor(PLColorFromHex(std::string(kGreen)));
      refuseButton_->setBackgroundColor(PLColorFromHex(std::string("#f5f5f5")));
      break;
    case 0:
    case 6:
      if (lead) addButton(startButton_);
      break;
    case 3:
      if (lead && infoModel && infoModel->status == "CBZT02") addButton(startButton_);
      break;
    default:
      break;
  }
  // The bar shows for identity "UI01" alone. Buttons may have been added for other users, but they
  // stay hidden with it.
  bottomView_->setHidden(!(lead && !buttonArray_.empty()));
}

void PLSysDetailsViewController::viewDidLayoutSubviews() {
  PLRootBackViewController::viewDidLayoutSubviews();
  layoutContent();
}

void PLSysDetailsViewController::layoutContent() {
  // A layout pass can arrive before the first setupUI, when the table and the bar do not exist
  // yet.
  if (!tableView_ || !bottomView_) return;
  const ui::Rect bounds = plView()->bounds();
  bottomView_->setFrame(ui::Rect(0, bounds.height() - kBarHeight, bounds.width(), kBarHeight));
  if (buttonArray_.size() == 1) {
    buttonArray_[0]->setFrame(ui::Rect(25, 15, bounds.width() - 50, kBarHeight - 30));
  } else if (buttonArray_.size() == 2) {
    // With a width of 375 each button is 157.5 wide: the first spans 20 to 177.5 and the second
    // 197.5 to 355, with a gap of 20 between them.
    const double w = (bounds.width() - 60) / 2;
    buttonArray_[0]->setFrame(ui::Rect(20, 15, w, kBarHeight - 30));
    buttonArray_[1]->setFrame(ui::Rect(bounds.width() / 2 + 10, 15, w, kBarHeight - 30));
  }
  const bool bar = !bottomView_->isHidden();
  tableView_->setFrame(
      ui::Rect(0, 0, bounds.width(), std::max(0.0, bar ? bounds.height() - 60 : bounds.height())));
}

// ---- reactions ----

std::shared_ptr<PLUISignModel> PLSysDetailsViewController::signModel(
    std::int64_t requestStep) const {
  // Builds the request body shared by the three signing requests. `requestStep` tells them apart:
  // 4 starts, 2 confirms and 3 cancels. The model is used unchecked, so callers test it first.
  auto body = PLUISignModel::model();
  body->batch_info_id = model->batch_id;
  body->sys_id = model->sys_id;
  body->step = signingStep();
  body->requestStep = requestStep;
  return body;
}

bool PLSysDetailsViewController::canSign() {
  OS_ASSERT_MAIN_THREAD();
  // Both checks run, so a problem that is not uploaded and a missing engineer can each show a
  // message. Either one makes the result false.
  bool ok = true;
  if (batchinfoControl_ && model) {
    batchinfoControl_->queryCkaOrderByUpflag(model->sys_id, [&](const auto& rows) {
      if (!rows.empty()) {
        PLToast::shareInstance().showMessage("有问题未上传，请先上传");
        ok = false;
      }
    });
  }
  for (const auto& marker : ownerDataArray_) {
    if (marker == "地产" || marker == "物业") {
      // The marker itself completes the message, for example "暂未配置物业工程师".
      PLToast::shareInstance().showMessage(os::format("暂未配置%@工程师", marker.c_str()));
      return false;
    }
  }
  return ok;
}

void PLSysDetailsViewController::startClick() {
  OS_ASSERT_MAIN_THREAD();
  if (!model || !canSign()) return;
  auto body = signModel(4);
  body->batch_sys_ID = model->ID;
  // Kept for the callback, because signingStep depends on the status that the callback is about to
  // change.
  const std::int64_t step = body->step;
  // Start, confirm and cancel draw their ticket from the same guard. Without a ticket nothing is
  // sent.
  auto ticket = busy_.begin();
  if (!ticket) return;
  std::weak_ptr<PLSysDetailsViewController> weak = weakSelf<PLSysDetailsViewController>();
  handle()->fetchStartSign(
      body,
      [weak, step, ticket](const os::Value&) {
        // Released before the check for the screen, so the ticket is finished even when the screen
        // is already gone.
        ticket->done();
        auto self = weak.lock();
        if (!self) return;
        // Starting opens the signing state of the step: step 1 gives 1, step 2 gives 4 and any
        // other step gives 7.
        self->model->check_status = step == 1 ? 1 : step == 2 ? 4 : 7;
        // Must precede the notification, since the reload it triggers works with the new status.
        if (self->batchinfoControl_) self->batchinfoControl_->updateBatchBySysID(*self->model);
        os::NotificationCenter::defaultCenter().post(kSignRefreshNotification);
        if (auto* nav = self->navigationController()) {
          auto share = std::make_shared<PLShareSignatureViewController>();
          share->model = self->infoModel;
          nav->pushViewController(share, true);
        }
      },
      PLBusyGuard::ending(ticket, toastMessage));
}

void PLSysDetailsViewController::sureClick() {
  // Nothing is sent until the user picks "继续", as a confirmed result cannot be withdrawn
  // afterwards.
  OS_ASSERT_MAIN_THREAD();
  auto alert = ui::AlertController::make(std::string(),
                                         std::string("确认签字结果之后将无法撤销，是否继续？"));
  std::weak_ptr<PLSysDetailsViewController> weak = weakSelf<PLSysDetailsViewController>();
  alert->addAction(ui::AlertAction::make("取消", ui::AlertActionStyle::Cancel));
  alert->addAction(
      ui::AlertAction::make("继续", ui::AlertActionStyle::Destructive, [weak](ui::AlertAction&) {
        if (auto self = weak.lock()) self->sendConfirm();
      }));
  present(alert, true);
}

void PLSysDetailsViewController::sendConfirm() {
  if (!model) return;
  auto body = signModel(2);
  // The callback must act on the step that was confirmed, whatever the model's status says by the
  // time the answer arrives.
  const std::int64_t step = body->step;
  auto ticket = busy_.begin();
  if (!ticket) return;
  std::weak_ptr<PLSysDetailsViewController> weak = weakSelf<PLSysDetailsViewController>();
  handle()->fetchSignConfirm(
      body,
      [weak, step, ticket](const os::Value&) {
        ticket->done();
        auto self = weak.lock();
        if (!self) return;
        auto& control = self->batchinfoControl_;
        auto& system = *self->model;
        // Steps 1 and 2 change the local status and may move the whole batch on. For any other
        // step the callback just posts the notification and leaves the screen.
        if (step == 1 && control) {
          system.check_status = 3;
          // Stored before the query below, so that the query sees this system with its new status.
          // An empty result moves the batch to "CBZT04".
          control->updateBatchBySysID(system);
          bool below = false;
          control->queryCkaBatchSysByCheckStatus(system.batch_id, 3,
                                                 [&](const auto& rows) { below = !rows.empty(); });
          if (!below && self->infoModel) {
            self->infoModel->status = std::string("CBZT04");
            control->updateCkaBatchInfo(*self->infoModel);
            control->updateBatchBySysID(system);
          }
        } else if (step == 2 && control) {
          system.check_status = 9;
          control->updateBatchBySysID(system);
          // The batch moves to "CBZT05" when every system lies between 6 and 9. With states 9, 7
          // and 6 it moves on, while a single 3, or a 10 or 11, holds it back. This system was
          // stored as 9 just before, so it does not block itself.
          bool memo = true;
          control->queryCkaBatchSys(system.batch_id, [&](const auto& rows) {
            for (const auto& row : rows)
              if (row->check_status < 6 || row->check_status > 9) memo = false;
          });
          if (memo && self->infoModel) {
            self->infoModel->status = std::string("CBZT05");
            control->updateCkaBatchInfo(*self->infoModel);
          }
        }
        os::NotificationCenter::defaultCenter().post(kSignRefreshNotification);
        if (auto* nav = self->navigationController()) nav->popViewController(true);
      },
      PLBusyGuard::ending(ticket, toastMessage));
}

void PLSysDetailsViewController::refuseClick() {
  // Cancelling also discards signatures already given, hence the question before sendCancel runs.
  OS_ASSERT_MAIN_THREAD();
  auto alert = ui::AlertController::make(
      std::string("注意"),
      std::string("撤销签字将终止当前工程的签字流程，并清除已有签字数据，是否继续？"));
  std::weak_ptr<PLSysDetailsViewController> weak = weakSelf<PLSysDetailsViewController>();
  alert->addAction(ui::AlertAction::make("取消", ui::AlertActionStyle::Cancel));
  alert->addAction(
      ui::AlertAction::make("继续", ui::AlertActionStyle::Destructive, [weak](ui::AlertAction&) {
        if (auto self = weak.lock()) self->sendCancel();
      }));
  present(alert, true);
}

void PLSysDetailsViewController::sendCancel() {
  if (!model) return;
  auto body = signModel(3);
  // The closed memo step is cancelled as the memo confirmation.
  if (body->step == 4) body->step = 3;
  // Read after the correction above, so the server request, the new status and the database update
  // all refer to the same step.
  const std::int64_t step = body->step;
  auto ticket = busy_.begin();
  if (!ticket) return;
  std::weak_ptr<PLSysDetailsViewController> weak = weakSelf<PLSysDetailsViewController>();
  handle()->fetchSignReject(
      body,
      [weak, step, body, ticket](const os::Value&) {
        ticket->done();
        auto self = weak.lock();
        if (!self) return;
        // Cancelling returns the system to the state before the step was started: step 1 gives 0,
        // step 2 gives 3 and step 3 gives 6. From these states fillBar can offer the start button
        // again.
        self->model->check_status = step == 1 ? 0 : step == 2 ? 3 : 6;
        if (auto& control = self->batchinfoControl_) {
          control->updateBatchBySysID(*self->model);
          // Uses the body that was sent instead of calling signingStep again, because the status
          // has changed on the line above and could yield a different step.
          control->updateBatchEngneerySys(body->batch_info_id, body->sys_id, body->step);
        }
        os::NotificationCenter::defaultCenter().post(kSignRefreshNotification);
        if (auto* nav = self->navigationController()) nav->popViewController(true);
      },
      PLBusyGuard::ending(ticket, toastMessage));
}

void PLSysDetailsViewController::bodyViewClick() {
  OS_ASSERT_MAIN_THREAD();
  auto* nav = navigationController();
  if (!nav || !model) return;
  // Created by its registered name. If no class is registered under it, the tap does nothing.
  auto list = os::ClassRegistry::shared().create<PLProblemListViewController>(
      "PLProblemListViewController");
  if (!list) return;
  // The system and step are set before the push, so the list has them by the time its view loads.
  list->setSys_id(model->sys_id);
  list->setStep(signingStep());
  nav->pushViewController(list, true);
}

void PLSysDetailsViewController::downloadShow() {
  OS_ASSERT_MAIN_THREAD();
  auto* nav = navigationController();
  if (!nav || !model) return;
  auto download = std::make_shared<PLUIdownloadTableViewController>();
  download->setTitle(std::string("请选择查验阶段"));
  download->sys_id = model->sys_id;
  download->checkStatus = model->check_status;
  nav->pushViewController(download, true);
}

// Opens the signing screen for one row, directly for most users. Identity "UI01" signs on an
// engineer's behalf and must first confirm that the engineer has uploaded all problems.
void PLSysDetailsViewController::sign(const std::shared_ptr<PLCkaBatchEngineerSysModel>& row) {
  auto* nav = navigationController();
  if (!nav) return;
  auto screen = std::make_shared<PLSignCodeViewController>();
  // Set before the push, because the signing screen expects its row from the opener. The push is
  // not animated, as that screen asks.
  screen->enSysmodel = row;
  const auto user = PLSingleton::shareInstance().user();
  if (!user || user->identity.value_or("") != "UI01") {
    nav->pushViewController(screen, false);
    return;
  }
  auto alert = ui::AlertController::make(
      std::string("注意"),
      std::string("请您确认该工程师已将所有问题上传，再进行代签字操作，是否继续"));
  std::weak_ptr<PLSysDetailsViewController> weak = weakSelf<PLSysDetailsViewController>();
  alert->addAction(ui::AlertAction::make("取消", ui::AlertActionStyle::Cancel));
  // The closure owns the signing screen, which nothing else holds until it is pushed. Choosing
  // "取消" lets it go together with the alert.
  alert->addAction(ui::AlertAction::make("继续", ui::AlertActionStyle::Destructive,
                                         [weak, screen](ui::AlertAction&) {
                                           auto self = weak.lock();
                                           if (!self) return;
                                           if (auto* n = self->navigationController())
                                             n->pushViewController(screen, false);
                                         }));
  present(alert, true);
}

// ---- the list ----

int64_t PLSysDetailsViewController::numberOfRowsInSection(ui::TableView&, int64_t) {
  return static_cast<int64_t>(dataArray_.size());
}

std::shared_ptr<ui::TableViewCell> PLSysDetailsViewController::cellForRowAtIndexPath(
    ui::TableView& tableView, const ui::IndexPath& indexPath) {
  auto cell = std::static_pointer_cast<PLSysDetailTableViewCell>(
      tableView.dequeueReusableCellWithIdentifier(PLSysDetailTableViewCell::kIdentifier,
                                                  indexPath));
  // Both lists are read without a bounds check, which holds because loadData fills them in pairs
  // and the row count comes from `dataArray_`.
  const auto i = static_cast<size_t>(indexPath.row);
  const std::int64_t status = model ? model->check_status : 0;
  cell->engineer_owner = ownerDataArray_[i];
  cell->signString = outsideSigning(status) ? "未签字" : "";
  // Cleared for every row, since a reused cell could carry the "1" of an earlier developer row.
  cell->engineer_DC.clear();
  if (ownerDataArray_[i] == "1") {
    const auto user = PLSingleton::shareInstance().user();
    // The permission is tested first, so the database is queried just for users who have "AP08".
    if (user && user->permission().find("AP08") != std::string::npos && userIsEngineer())
      cell->engineer_DC = "1";
  }
  // Comes last, because setting the model makes the cell read the marker, `signString` and
  // `engineer_DC`.
  cell->setModel(dataArray_[i]);
  return cell;
}

void PLSysDetailsViewController::didSelectRowAtIndexPath(ui::TableView&,
                                                         const ui::IndexPath& indexPath) {
  const auto i = static_cast<size_t>(indexPath.row);
  if (!model || i >= dataArray_.size()) return;
  const auto& row = dataArray_[i];
  const std::string& marker = ownerDataArray_[i];
  // A row that already has an uploaded signature cannot be signed again. Tapping its picture zooms
  // it instead.
  if (!row->sign_path.value_or("").empty()) return;
  const auto user = PLSingleton::shareInstance().user();
  const std::string identity = user ? user->identity.value_or("") : "";
  const std::string account = user ? user->accountId.value_or("") : "";
  // Decides which side may sign: 0 blocks the "0" rows until the developer has signed, 1 blocks
  // the other rows, and further values block neither. A missing `proModel` counts as 0.
  const std::int64_t signProperty = proModel ? proModel->signProperty : 0;
  const bool outside = outsideSigning(model->check_status);

  // Users with an identity follow their own rules and never reach the account and permission
  // checks below. Identities other than "UI02" may sign "0" rows for the engineers, while "UI02"
  // signs on the developer side.
  if (!identity.empty()) {
    if (outside) {
      PLToast::shareInstance().showMessage("需要负责人发起签字");
    } else if (marker == "0") {
      if (signProperty == 0)
        PLToast::shareInstance().showMessage("地产需要先签字");
      else if (identity != "UI02")
        sign(row);
    } else if (signProperty != 1 && identity == "UI02") {
      sign(row);
    }
    return;
  }
  // Without an identity a user can sign just his own "0" row. Tapping a colleague's row is ignored
  // without a message, and this test comes before the one on the signing state.
  if (marker == "0" && os::format("%ld", row->account_id) != account) return;
  if (outside) {
    PLToast::shareInstance().showMessage("需要负责人发起签字");
  } else if (marker == "0") {
    if (signProperty != 0)
      sign(row);
    else
      PLToast::shareInstance().showMessage("地产需要先签字");
  } else if (signProperty != 1 && userIsEngineer() && user &&
             user->permission().find("AP09") == std::string::npos) {
    sign(row);
  }
}

std::shared_ptr<ui::View> PLSysDetailsViewController::viewForHeaderInSection(ui::TableView&,
                                                                             int64_t) {
  auto header = std::make_shared<ui::View>(ui::Rect(0, 0, ui::Screen::main().bounds().width(), 50));
  header->setBackgroundColor(ui::Color::whiteColor());
  auto title = label("Helvetica-Bold", 16, "#333333");
  title->setText("签字情况");
  title->setFrame(ui::Rect(20, 0, header->bounds().width() - 40, 50));
  header->addSubview(title);
  return header;
}

std::optional<double> PLSysDetailsViewController::heightForHeaderInSection(ui::TableView&,
                                                                           int64_t) {
  return 50.0;
}

std::optional<double> PLSysDetailsViewController::heightForFooterInSection(ui::TableView&,
                                                                           int64_t) {
  return 0.01;
}

std::optional<double> PLSysDetailsViewController::heightForRowAtIndexPath(ui::TableView&,
                                                                          const ui::IndexPath&) {
  // The cell's layout fits this height: the name and hint end at 15 + 22 + 8 + 30 = 75, and the
  // picture of 65 is centred.
  return 88.0;
}
