/*
 * Lists the problems of one sys_id_ in the open batch and narrows them by the choices of a
 * drop-down menu. loadData() clears the choices, reads the menu options, the user's rights and the
 * rows, and ends in setupUI(), which rebuilds the menu and the bottom bar. A menu choice goes
 * through didSelect() to filtered() and show(), using the rows kept by the last full read where it
 * can. Two notifications drive refreshes: one runs the full loadData(), the other updateData(),
 * which leaves the menu as it is. Tapping a row, adding and searching push other screens that
 * receive the state gathered here.
 */
#include "inspection/acceptance/problems/PLProblemListViewController.h"

#include <algorithm>

#include "foundation/media/PLColor.h"
#include "foundation/session/PLSingleton.h"
#include "inspection/acceptance/PLTaskViewController.h"
#include "inspection/acceptance/problems/PLAddProblemViewController.h"
#include "inspection/acceptance/problems/PLProDetailViewController.h"
#include "inspection/acceptance/problems/PLProblemTableViewCell.h"
#include "inspection/acceptance/problems/PLUISearchProblemByIDViewController.h"
#include "platform/os/ClassRegistry.h"
#include "platform/os/Format.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Application.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/Nib.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Window.h"
#include "ui/base/PLLoading.h"
#include "ui/style/PLConstants.h"

namespace {

os::RegisterClass<PLProblemListViewController> PLProblemListViewControllerRegistration(
    "PLProblemListViewController");

// This is row 0 of the menu's option lists. Sections 0 to 3 turn that row into "no filter" when it
// is chosen, while the engineer and building sections store the word itself and chosen() ignores
// it later.
constexpr const char* kAny = "不限";
constexpr double kMenuHeight = 40;
constexpr double kBarHeight = 82;
const ui::Color kGreyTitle = ui::Color(0.4, 0.4, 0.4, 1);

// Runs the block on the main thread: the sync manager may post from its own.
void onMain(std::function<void()> block) {
  // On the main thread the block runs before onMain() returns; from another thread it is queued
  // and may run after the screen is gone. The callers therefore lock their weak pointer inside the
  // block.
  if (os::MainQueue::isMainThread())
    block();
  else
    os::MainQueue::async(std::move(block));
}

// Returns 0 when no batch is open, and the queries then run with that number.
std::int64_t currentBatchID() {
  auto batch = PLSingleton::shareInstance().currentUIInfoModel();
  return batch ? batch->ID : 0;
}

bool chosen(const std::optional<std::string>& choice) {
  return choice.has_value() && *choice != kAny;
}

}  // namespace

PLProblemListViewController::PLProblemListViewController() = default;

// The menu exists only after the first setupUI(), so a controller destroyed before its view loads
// has nothing to close.
PLProblemListViewController::~PLProblemListViewController() {
  if (menu_) {
    menu_->close();
    menu_->removeFromSuperview();
  }
}

// ---- state ----

std::shared_ptr<ui::TableView> PLProblemListViewController::tableView() {
  OS_ASSERT_MAIN_THREAD();
  // The table is created on first use because show() fills it during loadData(), before setupUI()
  // puts it into the view. Later loads keep the same table.
  if (tableView_) return tableView_;
  tableView_ = std::make_shared<ui::TableView>(ui::Rect(), ui::TableViewStyle::Plain);
  tableView_->setBackgroundColor(PLColorFromHex(std::string("#f5f5f5")));
  tableView_->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
  tableView_->setRowHeight(ui::kTableViewAutomaticDimension);
  tableView_->setEstimatedRowHeight(44);
  tableView_->setEstimatedSectionHeaderHeight(0);
  tableView_->setEstimatedSectionFooterHeight(0);
  tableView_->registerClass(PLProblemTableViewCell::kIdentifier,
                            [] { return std::make_shared<PLProblemTableViewCell>(); });
  tableView_->setDataSource(weakSelf<PLProblemListViewController>());
  tableView_->setDelegate(weakSelf<PLProblemListViewController>());
  return tableView_;
}

std::shared_ptr<ui::View> PLProblemListViewController::noDataView() {
  OS_ASSERT_MAIN_THREAD();
  // Built once, with the view's width at that moment, and then reused as the table's footer
  // whenever the list is empty.
  if (noDataView_) return noDataView_;
  const ui::Rect screen = ui::Screen::main().bounds();
  const double width = view()->bounds().width();
  const double height = screen.height() - 120;
  noDataView_ = std::make_shared<ui::View>(ui::Rect(0, 0, width, height));
  noDataView_->setBackgroundColor(ui::Color::whiteColor());
  // Centres the 115 point image 50 points above the middle: a screen 812 high gives height 692 and
  // imageTop 346 - 50 - 57.5 = 238.5. The label follows directly at 353.5.
  const double imageTop = height / 2 - 50 - 115.0 / 2;
  auto image = std::make_shared<ui::ImageView>(ui::Image::named("no_batch"));
  image->setFrame(ui::Rect((width - 200) / 2, imageTop, 200, 115));
  noDataView_->addSubview(image);
  auto label = std::make_shared<ui::Label>();
  label->setFont(PLFontNamed("PingFangSC-Regular", 14));
  label->setTextColor(ui::Color::rgba255(153, 153, 153));
  label->setTextAlignment(ui::TextAlignment::Center);
  label->setText("暂无问题");
  label->setFrame(ui::Rect((width - 200) / 2 + 16, imageTop + 115, 200 - 32, 20));
  noDataView_->addSubview(label);
  return noDataView_;
}

// ---- building the view ----

void PLProblemListViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewDidLoad();
  setTitle("问题汇总");
  // Has to be set before loadData(), which skips most of its queries without it.
  batchinfoControl_ = PLSingleton::shareInstance().batchControl();
  std::weak_ptr<PLProblemListViewController> weak = weakSelf<PLProblemListViewController>();
  // This notification starts over: the menu choices are dropped, and options, rights and rows are
  // read again. The next one only refreshes the rows and keeps the choices.
  observers_.observe(kProblemListNotification, [weak](const os::Notification&) {
    onMain([weak] {
      if (auto self = weak.lock()) self->loadData();
    });
  });
  observers_.observe(kChangeProblemListNotification, [weak](const os::Notification&) {
    onMain([weak] {
      if (auto self = weak.lock()) self->updateData();
    });
  });

  searchButton_ = std::make_shared<ui::Button>(ui::ButtonType::Custom, ui::Rect(0, 0, 40, 40));
  // Template rendering makes the image take the white tint set below instead of its own colours.
  if (auto image = ui::Image::named("mission_search"))
    searchButton_->setImage(image->withRenderingMode(ui::ImageRenderingMode::AlwaysTemplate));
  searchButton_->setTintColor(ui::Color::whiteColor());
  searchButton_->addAction(
      [weak](ui::Control&) {
        if (auto self = weak.lock()) self->searchVC();
      },
      ui::TouchUpInside);
  navigationItem().setRightBarButtonItem(std::make_shared<ui::BarButtonItem>(searchButton_));

  loadData();
}

void PLProblemListViewController::viewWillDisappear(bool animated) {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewWillDisappear(animated);
  if (menu_) menu_->close();
}

// Runs on each setupUI(), since the options may have changed with the data. The old menu is closed
// and detached first, so that two menus never lie on top of each other. The menu leaves 30 points
// at the right for the ">>" label.
void PLProblemListViewController::buildMenu() {
  const double screenWidth = ui::Screen::main().bounds().width();
  if (menu_) {
    menu_->close();
    menu_->removeFromSuperview();
  }
  if (moreLabel_) moreLabel_->removeFromSuperview();
  menu_ = std::make_shared<ui::DropDownMenu>(ui::Rect(0, 0, screenWidth - 30, kMenuHeight));
  menu_->setBackgroundColor(ui::Color::whiteColor());
  menu_->cornerRadius = 0;
  menu_->maxWidthRatio = 0.8;
  menu_->selectedTextColor = PLColorFromHex(std::string(PLMainGreenHex));
  menu_->titleFont = PLFontNamed("PingFangSC-Regular", 14);
  menu_->optionFont = PLFontNamed("PingFangSC-Regular", 14);
  menu_->optionHeight = 40;
  menu_->showsCheckMark = false;
  menu_->closesOnSelect = true;
  menu_->visibleTitles = 6;
  menu_->titleLines = 2;
  menu_->resetImage = "home_reset";
  menu_->confirmImage = "online_confirmwhite";
  menu_->resetTitleColor = PLColorFromHex(std::string(PLMainGreenHex));

  auto section = [](const char* title, std::vector<std::string> options) {
    ui::DropDownMenuSection s;
    s.title = title;
    s.arrowImage = "pathdownUI";
    s.selectedArrowImage = "selectPathdownUI";
    s.options = std::move(options);
    return s;
  };
  // The order is a contract with didSelect(), whose switch uses the position in this list, and
  // with kDateSection, which must be the index of "录入日期". The fixed options must also keep their
  // order, because didSelect() maps their row numbers to stored values.
  std::vector<ui::DropDownMenuSection> sections = {
      section("查验部位", projectList_),
      section("问题类型", {kAny, "A类问题", "B类问题", "C类问题"}),
      section("复核状态", {kAny, "未复核", "未完成", "已完成"}),
      section("录入阶段", {kAny, "初验", "复验", "备忘确认"}),
      section("录入人员", engineerList_),
      section("楼栋", builderList_),
      section("录入日期", {})};

  cell_ = ui::Nib::firstOf<PLTimeIntervalConfirmCell>(
      ui::Nib::loadNibNamed("PLTimeIntervalConfirmCell"));
  // If the nib yields no cell, the date section simply has no header view; the other date methods
  // test cell_ for the same reason.
  if (cell_) {
    cell_->setFrame(ui::Rect(0, 0, screenWidth, 100));
    cell_->leftLabel().setText(startTime_.value_or(PLTimeIntervalConfirmCell::kStartPlaceholder));
    cell_->rightLabel().setText(endTime_.value_or(PLTimeIntervalConfirmCell::kEndPlaceholder));
    cell_->nameLabel().setText("录入日期");
    // The block does nothing because confirmDates() reads the chosen days from the two labels.
    cell_->setTimeBlock([](const std::string&, int64_t) {});
    cell_->setHidden(false);
  }
  std::weak_ptr<PLProblemListViewController> weak = weakSelf<PLProblemListViewController>();
  auto& dates = sections[kDateSection];
  dates.headerView = cell_;
  dates.hasFooter = true;
  dates.didReset = [weak] {
    if (auto self = weak.lock()) self->resetDates();
  };
  dates.didConfirm = [weak] {
    if (auto self = weak.lock()) self->confirmDates();
  };
  menu_->setSections(std::move(sections));
  // One bound is enough to mark the date section as active, since a range may be open at either
  // end.
  menu_->setTitleColor(kDateSection, startTime_ || endTime_
                                         ? PLColorFromHex(std::string(PLMainGreenHex))
                                         : kGreyTitle);
  menu_->setDidSelect([weak](int64_t section, int64_t row) {
    if (auto self = weak.lock()) self->didSelect(section, row);
  });
  plView()->addSubview(menu_);

  moreLabel_ = std::make_shared<ui::Label>();
  moreLabel_->setFrame(ui::Rect(screenWidth - 30, 0, 30, kMenuHeight));
  moreLabel_->setBackgroundColor(ui::Color::whiteColor());
  moreLabel_->setText(">>");
  moreLabel_->setTextColor(kGreyTitle);
  plView()->addSubview(moreLabel_);
}

// The bar is rebuilt rather than updated, because its buttons and their colours depend on
// isRetest_, check_status and isNotAllUpload_, which loadData() may have changed.
void PLProblemListViewController::buildBottomBar() {
  if (bottomBar_) bottomBar_->removeFromSuperview();
  barButtons_.clear();
  const double screenWidth = ui::Screen::main().bounds().width();
  bottomBar_ = std::make_shared<ui::View>();
  bottomBar_->setBackgroundColor(ui::Color::whiteColor());
  bottomBar_->setAutoresizingMask(ui::FlexibleWidth | ui::FlexibleTopMargin);
  std::weak_ptr<PLProblemListViewController> weak = weakSelf<PLProblemListViewController>();
  auto makeButton = [&](const char* title, double x, double width) {
    auto b = std::make_shared<ui::Button>(ui::ButtonType::Custom, ui::Rect(x, 13, width, 46));
    b->setTitle(std::string(title));
    b->titleLabel().setFont(PLFontNamed("PingFangSC-Regular", 16));
    b->layer().setCornerRadius(8);
    b->layer().setMasksToBounds(true);
    bottomBar_->addSubview(b);
    barButtons_.push_back(b);
    return b;
  };
  // The upload button is active only while there is something to upload; otherwise it stays
  // visible but disabled, in the given off colour.
  auto upload = [&](const std::shared_ptr<ui::Button>& b, const char* offColour) {
    b->setEnabled(isNotAllUpload_);
    b->setBackgroundColor(
        PLColorFromHex(std::string(isNotAllUpload_ ? PLMainGreenHex : offColour)));
    b->setTitleColor(isNotAllUpload_ ? ui::Color::whiteColor() : ui::Color::gray());
    b->addAction(
        [weak](ui::Control&) {
          if (auto self = weak.lock()) self->uploadBtnClick();
        },
        ui::TouchUpInside);
  };
  const std::int64_t s = model_ ? model_->check_status : 0;
  // A review at check_status 9 offers only the upload of its results, without adding problems.
  // Other states get two buttons of equal width: on a screen 375 wide half is 162.5, so they cover
  // 20 to 182.5 and 197.5 to 360.
  if (isRetest_ && s == 9) {
    upload(makeButton("上传复核结果", 25, screenWidth - 50), "#F0F0F0");
  } else {
    const double half = (screenWidth - 50) / 2;
    auto add = makeButton("新增问题", 20, half);
    add->setTitleColor(PLColorFromHex(std::string(PLMainGreenHex)));
    add->setBackgroundColor(PLColorFromHex(std::string("#F2F2F7")));
    add->addAction(
        [weak](ui::Control&) {
          if (auto self = weak.lock()) self->addClick();
        },
        ui::TouchUpInside);
    upload(makeButton("上传", screenWidth / 2 + 10, half), "#E6E6E6");
  }
  plView()->addSubview(bottomBar_);
}

// Expects loadData() to have set the options, model_, infoModel_ and the two engineer flags.
// canChangePro_ must be worked out before the bar and the layout, which both depend on it.
void PLProblemListViewController::setupUI() {
  OS_ASSERT_MAIN_THREAD();
  buildMenu();

  const std::int64_t s = model_ ? model_->check_status : 0;
  const std::string b = infoModel_ ? infoModel_->status.value_or("") : "";
  const auto user = PLSingleton::shareInstance().user();
  // Both conditions are needed: the permission text contains "AP09" and the user was found among
  // the assigned engineers.
  const bool e = user && user->permission().find("AP09") != std::string::npos && isThisEngineer_;
  // In these states the engineer may change problems as well as the reviewer; in others only
  // isRetest_ counts. For example, check_status 3 with batch status "CBZT02" accepts e, while 3
  // with another batch status does not.
  if (s == 0 || s == 6 || (s == 3 && b == "CBZT02"))
    canChangePro_ = e || isRetest_;
  else
    canChangePro_ = isRetest_;

  auto table = tableView();
  // The table survives reloads, so it is inserted only once, at index 0, where it lies behind the
  // menu and the bar.
  if (!table->superview()) plView()->insertSubview(table, 0);

  // The old bar goes even when no new one follows, because the right to change may have ended
  // since the last load.
  if (bottomBar_) {
    bottomBar_->removeFromSuperview();
    bottomBar_.reset();
    barButtons_.clear();
  }
  if (canChangePro_) buildBottomBar();
  layoutContent();
}

void PLProblemListViewController::viewDidLayoutSubviews() {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewDidLayoutSubviews();
  layoutContent();
}

// Called after each setupUI() and on every layout pass, so it accepts views that do not exist yet.
// With 700 points of content the table is 700 - 40 - 80 = 580 high with the bar and 660 without;
// max() keeps a view not yet laid out from giving a negative height.
void PLProblemListViewController::layoutContent() {
  const ui::Rect content = plView()->bounds();
  const double bottom = canChangePro_ ? 80 : 0;
  if (tableView_)
    tableView_->setFrame(ui::Rect(0, kMenuHeight, content.width(),
                                  std::max(0.0, content.height() - kMenuHeight - bottom)));
  if (bottomBar_)
    bottomBar_->setFrame(ui::Rect(0, content.height() - kBarHeight, content.width(), kBarHeight));
  // The open list starts just under the bar: the bars above it and the bar itself.
  if (menu_) {
    // Without a window the local menu height has to do. In a window where plView() starts at 88,
    // the list opens at 88 + 40 = 128.
    double top = kMenuHeight;
    if (auto window = ui::Application::shared().keyWindowPtr())
      top = plView()->convertRectTo(plView()->bounds(), window.get()).y() + kMenuHeight;
    menu_->listTop = top;
  }
}

// ---- reactions ----

void PLProblemListViewController::loadData() {
  OS_ASSERT_MAIN_THREAD();
  // The menu and the members behind it are cleared together, because the rows shown at the end of
  // this method are unfiltered.
  if (menu_) menu_->reset();
  cha_project_name_.reset();
  standard_type_.reset();
  status_.reset();
  engineerName_.reset();
  builderName_.reset();
  startTime_.reset();
  endTime_.reset();
  input_step_ = 0;

  // Ends the progress display that uploadBtnClick() starts.
  PLLoading::dismissLoadingHUD();
  isNotAllUpload_ = false;
  const std::int64_t batchID = currentBatchID();
  auto& control = batchinfoControl_;

  // The lists start afresh, so repeated loads do not add up. With "不限" in front, a menu row number
  // is directly the index into its list.
  projectList_ = {kAny};
  engineerList_ = {kAny};
  builderList_ = {kAny};
  if (control) {
    control->queryCkaCheckProject(sys_id_, [&](const auto& rows) {
      for (const auto& r : rows) projectList_.push_back(r->name.value_or(""));
    });
    control->queryCkaBatchEngineer(batchID, sys_id_, [&](const auto& rows) {
      for (const auto& r : rows) engineerList_.push_back(r->name.value_or(""));
    });
    control->queryCkaBatchBuilding(batchID, [&](const auto& rows) {
      // filtered() compares this joined text as a whole with a problem's building_name, so the two
      // must have the same form.
      for (const auto& r : rows)
        builderList_.push_back(os::format("%@-%@", r->stage_name.value_or("").c_str(),
                                          r->building_name.value_or("").c_str()));
    });
    control->queryCkaBatchInfo(batchID, [&](const auto& rows) {
      if (!rows.empty() && rows.front()->contain_barn == "1") builderList_.push_back("地库");
    });
  }
  // "其他" is added outside the control check and so closes the list even when no building could be
  // read.
  builderList_.push_back("其他");

  // model_ must be read before the batch info and the isRetest_ rule below, which both use it. An
  // empty result clears it.
  if (auto shared = PLSingleton::shareInstance().batchControl()) {
    shared->queryCkaBatchSysBySysID(
        sys_id_, [&](const auto& rows) { model_ = rows.empty() ? nullptr : rows.front(); });
  }
  if (control) {
    // One matching row is enough to enable the upload button; the count does not matter.
    control->queryCkaOrderByUpflagContainDeleted(sys_id_, [&](const auto& rows) {
      if (!rows.empty()) isNotAllUpload_ = true;
    });
    const auto user = PLSingleton::shareInstance().user();
    const std::string accountID = user ? user->accountId.value_or("") : "";
    std::vector<std::shared_ptr<PLCkaBatchEngineerSysModel>> assignments;
    // The assignments are copied out so that the engineer queries run after this query's callback,
    // not inside it.
    control->queryCkaBatchEngineerSysGetID(batchID, sys_id_, step_,
                                           [&](const auto& rows) { assignments = rows; });
    for (const auto& a : assignments) {
      // One match settles the question, so the remaining assignments are skipped, as they all are
      // when the flag was already set before this load.
      if (isThisEngineer_) break;
      control->queryCkaBatchEngineer(a->account_id, [&](const auto& rows) {
        for (const auto& engineer : rows) {
          // The account must match the logged-in user, and engineer_owner must be "0"; an assigned
          // engineer with another owner value does not count.
          if (engineer->engineer_owner == "0" && engineer->account_id.value_or("") == accountID) {
            isThisEngineer_ = true;
            break;
          }
        }
      });
    }
    control->queryCkaBatchInfo(model_ ? model_->batch_id : 0, [&](const auto& rows) {
      infoModel_ = rows.empty() ? nullptr : rows.front();
    });
  }
  const std::int64_t s = model_ ? model_->check_status : 0;
  const std::string b = infoModel_ ? infoModel_->status.value_or("") : "";
  // Review needs an assigned engineer and either check_status 9, whatever the batch status, or
  // check_status 3 in a batch with "CBZT02". It comes after the queries that supply all three
  // values.
  if (isThisEngineer_ && ((b == "CBZT02" && s == 3) || s == 9)) isRetest_ = true;

  if (control) {
    control->queryCkaOrder(sys_id_, [&](const auto& rows) {
      // The search screen gets this complete list, whereas problemList_ shrinks with the menu
      // choices.
      searchProblemList_ = rows;
      keepRead(rows);
      show(rows);
    });
  }
  // Comes last because the menu takes the option lists and the bar takes isNotAllUpload_ and the
  // rights computed above.
  setupUI();
}

// Reads the rows again and passes them through filtered(), so the choices tested there stay in
// force. The menu, its options and the bottom bar are not rebuilt.
void PLProblemListViewController::updateData() {
  OS_ASSERT_MAIN_THREAD();
  if (!batchinfoControl_) return;
  batchinfoControl_->queryCkaOrder(sys_id_, [&](const auto& rows) {
    keepRead(rows);
    show(filtered(rows));
  });
}

// Stores the complete rows with the database handle they came from. didSelect() uses them only
// while the control still has that handle, so rows of another database are not shown.
void PLProblemListViewController::keepRead(const Problems& rows) {
  read_ = rows;
  readFrom_ = batchinfoControl_ ? batchinfoControl_->dbm() : nullptr;
}

// A row must pass every active test, and an unset choice passes all rows. With standard_type_ "B"
// and input_step_ 2, a "B" row of step 1 is dropped. The order of the rows is kept.
PLProblemListViewController::Problems PLProblemListViewController::filtered(
    const Problems& rows) const {
  Problems kept;
  for (const auto& r : rows) {
    if (cha_project_name_ && r->cha_project_name != cha_project_name_) continue;
    if (standard_type_ && r->standard_type != standard_type_) continue;
    if (status_ && r->status != status_) continue;
    if (input_step_ != 0 && r->input_step != input_step_) continue;
    if (chosen(engineerName_) && r->engineer_name != engineerName_) continue;
    if (chosen(builderName_) && r->building_name != builderName_) continue;
    kept.push_back(r);
  }
  return kept;
}

// problemList_ must be replaced before reloadData(), because the table's callbacks read it. The
// empty view is set or removed on each call, so it cannot stay below a filled list.
void PLProblemListViewController::show(Problems rows) {
  problemList_ = std::move(rows);
  auto table = tableView();
  table->setTableFooterView(problemList_.empty() ? noDataView() : nullptr);
  table->reloadData();
}

// Stores the choice of one section and then shows the rows that fit all sections together. Rows
// outside a section's options clear its filter.
void PLProblemListViewController::didSelect(std::int64_t section, std::int64_t row) {
  OS_ASSERT_MAIN_THREAD();
  auto option = [&](const std::vector<std::string>& list) -> std::optional<std::string> {
    if (row < 0 || row >= static_cast<std::int64_t>(list.size())) return std::nullopt;
    return list[static_cast<size_t>(row)];
  };
  // Indexed by menu row: row 2 of the type section gives "B", row 3 of the state section gives
  // "2". Entry 0 is never read, because the cases below require row > 0.
  static const char* const kTypes[] = {nullptr, "A", "B", "C"};
  static const char* const kStates[] = {nullptr, "0", "1", "2"};
  switch (section) {
    case 0:
      cha_project_name_ = row > 0 ? option(projectList_) : std::nullopt;
      break;
    case 1:
      standard_type_ = row > 0 && row < 4 ? std::optional<std::string>(kTypes[row]) : std::nullopt;
      break;
    case 2:
      status_ = row > 0 && row < 4 ? std::optional<std::string>(kStates[row]) : std::nullopt;
      break;
    case 3:
      // The row number itself is the stored step, so row 1 (初验) keeps the problems with input_step
      // 1, and 0 means no filter.
      input_step_ = std::max<std::int64_t>(row, 0);
      break;
    case 4:
      engineerName_ = option(engineerList_);
      break;
    case 5:
      builderName_ = option(builderList_);
      break;
    // The date section ends here: its bounds are already set by confirmDates(), and only the new
    // query below is wanted.
    default:
      break;
  }
  if (!batchinfoControl_) return;
  // Every change to the problems posts one of the two notifications, whose reads are kept: a
  // choice without days filters those rows again. Days are compared by the query itself.
  if (!startTime_ && !endTime_ && read_ && batchinfoControl_->dbm() &&
      batchinfoControl_->dbm() == readFrom_) {
    show(filtered(*read_));
    return;
  }
  // These rows are not passed to keepRead(), since they may cover only the chosen days; read_ must
  // stay the complete list for later choices without days.
  batchinfoControl_->queryCkaOrder(sys_id_, startTime_, endTime_,
                                   [&](const auto& rows) { show(filtered(rows)); });
}

// Clears the labels and the bounds together, because confirmDates() would otherwise take the old
// days from the labels again. It does not query by itself.
void PLProblemListViewController::resetDates() {
  if (cell_) {
    cell_->leftLabel().setText(PLTimeIntervalConfirmCell::kStartPlaceholder);
    cell_->rightLabel().setText(PLTimeIntervalConfirmCell::kEndPlaceholder);
  }
  startTime_.reset();
  endTime_.reset();
}

void PLProblemListViewController::confirmDates() {
  auto bound = [](const ui::Label& label) -> std::optional<std::string> {
    // A label that contains "日期" is taken as still showing its placeholder and gives no bound, so
    // a range with only a start or only an end is possible.
    if (label.text().find("日期") != std::string::npos) return std::nullopt;
    return label.text();
  };
  if (cell_) {
    startTime_ = bound(cell_->leftLabel());
    endTime_ = bound(cell_->rightLabel());
  }
  if (menu_)
    menu_->setTitleColor(kDateSection, startTime_ || endTime_
                                           ? PLColorFromHex(std::string(PLMainGreenHex))
                                           : kGreyTitle);
  // The row -1 carries no choice; the call only shows the list again with the new bounds.
  didSelect(kDateSection, -1);
}

// Starts the upload only after "继续", and not by itself: the open batch goes to the
// PLTaskViewController found in the navigation stack. The batch is looked up when the user
// confirms, not when the alert opens.
void PLProblemListViewController::uploadBtnClick() {
  OS_ASSERT_MAIN_THREAD();
  auto alert = ui::AlertController::make(std::string(), std::string(kUploadMessage),
                                         ui::AlertControllerStyle::Alert);
  alert->addAction(ui::AlertAction::make("取消", ui::AlertActionStyle::Cancel));
  std::weak_ptr<PLProblemListViewController> weak = weakSelf<PLProblemListViewController>();
  alert->addAction(
      ui::AlertAction::make("继续", ui::AlertActionStyle::Destructive, [weak](ui::AlertAction&) {
        auto self = weak.lock();
        if (!self) return;
        const auto current = PLSingleton::shareInstance().currentUIInfoModel();
        if (auto* nav = self->navigationController()) {
          for (const auto& screen : nav->viewControllers())
            if (auto list = std::dynamic_pointer_cast<PLTaskViewController>(screen))
              list->touchTask(current);
        }
        PLLoading::showLoadingHUD(std::string("上传中..."), 0);
      }));
  present(alert, true);
}

void PLProblemListViewController::searchVC() {
  OS_ASSERT_MAIN_THREAD();
  auto search = std::make_shared<PLUISearchProblemByIDViewController>();
  search->setIsThisEngineer(isThisEngineer_);
  // Hands over the rows of the last loadData(), so the search also covers problems the menu
  // currently hides.
  search->setDataArray(searchProblemList_);
  search->setSys_id(sys_id_);
  if (auto* nav = navigationController()) nav->pushViewController(search, true);
}

void PLProblemListViewController::addClick() {
  OS_ASSERT_MAIN_THREAD();
  // The form gets a freshly read row instead of model_. It stays null if the query finds nothing,
  // while without an open database the form receives an empty model.
  std::shared_ptr<PLCkaBatchSysModel> sys;
  if (batchinfoControl_ && batchinfoControl_->dbm()) {
    batchinfoControl_->queryCkaBatchSysBySysID(sys_id_, [&](const auto& rows) {
      if (!rows.empty()) sys = rows.front();
    });
  } else {
    sys = PLCkaBatchSysModel::model();
  }
  auto form = std::make_shared<PLAddProblemViewController>();
  form->setStep(step_);
  form->setSysModel(sys);
  if (auto* nav = navigationController()) nav->pushViewController(form, true);
}

// ---- the table ----

int64_t PLProblemListViewController::numberOfRowsInSection(ui::TableView&, int64_t) {
  return static_cast<int64_t>(problemList_.size());
}

std::shared_ptr<ui::TableViewCell> PLProblemListViewController::cellForRowAtIndexPath(
    ui::TableView& tableView, const ui::IndexPath& indexPath) {
  auto cell = std::static_pointer_cast<PLProblemTableViewCell>(
      tableView.dequeueReusableCellWithIdentifier(PLProblemTableViewCell::kIdentifier, indexPath));
  // The index is valid because show() replaces the list and reloads the table in one step; at()
  // throws if the two ever disagree.
  cell->setModel(problemList_.at(static_cast<size_t>(indexPath.row)));
  return cell;
}

void PLProblemListViewController::didSelectRowAtIndexPath(ui::TableView& tableView,
                                                          const ui::IndexPath& indexPath) {
  OS_ASSERT_MAIN_THREAD();
  tableView.deselectRowAtIndexPath(indexPath, false);
  if (indexPath.row < 0 || indexPath.row >= static_cast<int64_t>(problemList_.size())) return;
  auto detail = std::make_shared<PLProDetailViewController>();
  // The detail screen shares this problem object and loads when its view does, so everything it
  // needs is set before the push.
  detail->setModel(problemList_[static_cast<size_t>(indexPath.row)]);
  detail->setCanChangePro(canChangePro_);
  detail->setIsThisEngineer(isThisEngineer_);
  if (auto* nav = navigationController()) nav->pushViewController(detail, true);
}
