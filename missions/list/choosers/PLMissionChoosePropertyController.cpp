/*
 * Narrows a property down level by level, with a step column at the left and one table showing the
 * current step's list. type_ is the current step; levelAt turns it into a level, and each level
 * has a list and a chosen row. A tapped row passes through operateDataArrayByIndex, which stores
 * it, drops choices that depended on a different one and prepares the next list; then the step
 * advances, or complete hands result to the delegate. Replies store their list and reload the
 * table. A result passed back in lastSelectDic restores the lists and choices.
 */
#include "missions/list/choosers/PLMissionChoosePropertyController.h"

#include <algorithm>
#include <utility>

#include "foundation/media/PLButton.h"
#include "foundation/media/PLColor.h"
#include "foundation/session/PLUtilities.h"
#include "foundation/text/PLString.h"
#include "foundation/text/PLStringSearch.h"
#include "missions/list/PLMissionUserRoles.h"
#include "missions/list/choosers/PLHomeProfileSelectCompanyHeaderView.h"
#include "missions/list/choosers/PLStepChooserParts.h"
#include "platform/os/Format.h"
#include "platform/os/Log.h"
#include "platform/os/MainQueue.h"
#include "platform/os/UserDefaults.h"
#include "platform/ui/Application.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/Image.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Window.h"
#include "property_files/PLPropertySearchResultsViewController.h"
#include "ui/base/PLLoading.h"
#include "ui/base/PLLocalizedText.h"
#include "ui/widgets/PLBatchListTableViewCell.h"
#include "workbench/home/PLHomeHandel.h"

namespace {

constexpr double kStepWidth = 93.5;
// Serves as the row's text and as the value setupUIData compares a restored stage name with, so
// both must keep using this one constant.
constexpr const char* kUnlimited = "不限";

// Per level, company to room.
struct LevelInfo {
  const char* key;  // "company" for "companyModel" and "companyArray"
  const char* stepTitle;
  const char* navigationTitle;
  const char* emptyImage;
  const char* emptyText;
  const char* white;
  const char* grey;
  const char* black;
};
// Indexed by Level, so the rows must stay in the order company, project, stage, building, unit,
// floor, room. The key also forms the names under which result stores a level and setupUIData
// looks it up, such as "stageModel" and "stageArray".
constexpr LevelInfo kLevels[] = {
    {"company", "公司", "选择公司", "no_project", "呀，暂无可选公司", "pl_mission_company_white",
     "pl_mission_company_black", "pl_mission_company_black"},
    {"project", "项目", "选择项目", "no_project", "呀，暂无可选项目", "mission_project_wt",
     "mission_project_grey", "mission_project_bk"},
    {"stage", "分期", "选择分期", "no_batch", "呀，暂无可选分期", "home_stage_white",
     "home_stage_grey", "home_stage_black"},
    {"building", "楼栋", "选择楼栋", "no_building", "呀，暂无可选楼栋", "online_buildingwhite",
     "online_buildinggrey", "online_buildingblack"},
    {"unit", "单元", "选择单元", "no_unit", "呀，暂无可选单元", "online_unitwhite",
     "online_unitgrey", "online_unitblack"},
    {"floor", "楼层", "选择楼层", "no_floor", "呀，暂无可选楼层", "online_floorwhite",
     "online_floorgrey", "online_floorblack"},
    {"room", "房号", "选择房间", "no_room", "呀，暂无可选房间", "mission_house_wt",
     "mission_house_gy", "mission_houseblack"},
};
constexpr int kLevelCount = 7;

using PLMissionUserRoles::userHas;

std::string text(const std::optional<std::string>& value) {
  return value.value_or("");
}

// A unit's name as shown: with "单元" added unless it has it ("单元" alone for none).
std::string unitTitle(const std::optional<std::string>& unitName) {
  const std::string name = text(unitName);
  return name.find("单元") != std::string::npos ? name : name + "单元";
}

// An empty string takes the fallback just as a missing one does, unlike text, which only replaces
// a missing value.
std::string orDefault(const std::optional<std::string>& value, const std::string& fallback) {
  return PLString::isNilOrEmpty(value) ? fallback : *value;
}

// Makes a new row on each call, because the stage lists write a project id into theirs; a shared
// row would carry that id into the other lists. The empty extra leaves its company section without
// a header.
std::shared_ptr<PLMissionPropertyInfoModel> unlimitedRow() {
  auto row = PLMissionPropertyInfoModel::model();
  row->companyName = kUnlimited;
  row->companyId = "0";
  row->extra = "";
  row->projectName = kUnlimited;
  row->stageName = kUnlimited;
  return row;
}

// Drops the groups without a company: an empty reply is no company at all.
PLMissionChoosePropertyHandle::Groups companyGroups(
    const PLMissionChoosePropertyHandle::Groups& groups) {
  // Dropping empty groups lets the rest of the screen treat "no groups" as "no companies", which
  // is how propertyTypeNumberOfProject decides on the empty notice.
  PLMissionChoosePropertyHandle::Groups out;
  for (const auto& group : groups)
    if (!group.empty()) out.push_back(group);
  return out;
}

// Moves the search bar's container to the x-origin over 0.3 s.
void slideSearchBar(ui::SearchController& searchController, double x) {
  auto* container = searchController.searchBarContainer();
  if (!container) return;
  // Starts from the current frame and changes x alone, so the container keeps its height, width
  // and vertical place.
  auto moved = container->frame();
  moved.origin.x = x;
  ui::View::animate(0.3, [container, moved] { container->setFrame(moved); });
}

// Strips spaces and tabs at both ends and leaves inner ones. For "  ab " first is 2 and last is 3,
// so two characters are kept; a text of blanks alone gives "", which the search takes as no
// filter.
std::string trimmedBlanks(const std::string& value) {
  const auto first = value.find_first_not_of(" \t");
  if (first == std::string::npos) return "";
  const auto last = value.find_last_not_of(" \t");
  return value.substr(first, last - first + 1);
}

}  // namespace

// ---- result ----

bool PLMissionChoosePropertyResult::empty() const {
  // A result built by the controller's result method is never empty, since that method always sets
  // reportRange. Empty therefore means that no earlier choice was passed in, and setupUIData then
  // restores nothing.
  return keys().empty();
}

// Lists what the result holds: a null model is skipped, while a list counts even when it has no
// rows. Sorting gives an order that does not depend on the order of the steps below.
std::vector<std::string> PLMissionChoosePropertyResult::keys() const {
  std::vector<std::string> out;
  for (const auto& [key, model] : models)
    if (model) out.push_back(key);
  for (const auto& entry : arrays) out.push_back(entry.first);
  if (companyArray) out.push_back("companyArray");
  if (reportRange) out.push_back("reportRange");
  if (lastIndex) out.push_back("lastIndex");
  std::sort(out.begin(), out.end());
  return out;
}

PLMissionChoosePropertyResult::Row PLMissionChoosePropertyResult::model(
    const std::string& key) const {
  auto it = models.find(key);
  return it == models.end() ? nullptr : it->second;
}

// Keeps "no such list" apart from "a list without rows": the first gives nullopt, the second an
// empty vector.
std::optional<PLMissionChoosePropertyResult::Rows> PLMissionChoosePropertyResult::array(
    const std::string& key) const {
  auto it = arrays.find(key);
  if (it == arrays.end()) return std::nullopt;
  return it->second;
}

// ---- state ----

const PLMissionChoosePropertyController::Rows& PLMissionChoosePropertyController::list(
    const std::optional<Rows>& rows) {
  // Static because the function returns a reference; a local empty list would be gone by the time
  // the caller reads it.
  static const Rows kNone;
  return rows ? *rows : kNone;
}

bool PLMissionChoosePropertyController::isGovernorRole() const {
  return userHas("AP03") || userHas("AP04");
}

bool PLMissionChoosePropertyController::isAreaRole() const {
  return userHas("AP05");
}

// Maps a step of the column to a level. With the governor roles step 0 is the company; for
// everybody else the column starts at the project, so step 2 is the stage for the former and the
// building for the latter. An index past the end stays at Room, which keeps lookups in kLevels
// within bounds.
PLMissionChoosePropertyController::Level PLMissionChoosePropertyController::levelAt(
    std::uint64_t index) const {
  const auto level = index + (isGovernorRole() ? 0 : 1);
  return static_cast<Level>(std::min<std::uint64_t>(level, Room));
}

// The inverse of levelAt: the stage is step 2 with a company step and step 1 without. Company has
// no step of its own in the shorter column and gives 0 there.
std::uint64_t PLMissionChoosePropertyController::indexOf(Level level) const {
  const int index = isGovernorRole() ? level : std::max(0, level - 1);
  return static_cast<std::uint64_t>(index);
}

// The level whose choice ends the selection. For viewType 0 or 2 it is the room, or the stage when
// reportRange is "1"; for other view types it is the floor whatever the range.
PLMissionChoosePropertyController::Level PLMissionChoosePropertyController::lastLevel() const {
  const bool toRoom = viewType == 0 || viewType == 2;
  if (toRoom && reportRange == "1") return Stage;
  return toRoom ? Room : Floor;
}

// Returns the slot itself, so callers can replace a level's list through it.
std::optional<PLMissionChoosePropertyController::Rows>& PLMissionChoosePropertyController::listOf(
    Level level) {
  std::optional<Rows>* lists[] = {nullptr,     &projectArray_, &stageArray_, &buildingArray_,
                                  &unitArray_, &floorArray_,   &roomArray_};
  // Companies are kept in groups in companyArray_ and have no flat list, so Company is sent to the
  // project slot rather than to the null entry. Callers handle Company before they come here.
  return *lists[level == Company ? Project : level];
}

PLMissionChoosePropertyController::Row& PLMissionChoosePropertyController::modelOf(Level level) {
  Row* models[] = {&companyModel_, &projectModel_, &stageModel_, &buildingModel_,
                   &unitModel_,    &floorModel_,   &roomModel_};
  return *models[level];
}

// Moves the screen to a step: the navigation title and the search header follow the level. It does
// not reload the table, so a caller changing the step must do that itself afterwards.
void PLMissionChoosePropertyController::setType(std::uint64_t type) {
  OS_ASSERT_MAIN_THREAD();
  type_ = type;
  // Before the table exists the step is only remembered; setupUI calls this again at its end to
  // apply it.
  if (!tableView_) return;
  const Level level = levelAt(type_);
  initBarButtonWithTitle(kLevels[level].navigationTitle);
  // The search bar is lent to the search while it runs: leave the header alone then.
  if (searchController_ && searchController_->isActive()) return;
  // Only projects can be searched. The header is replaced only when it differs, so choosing the
  // project step again leaves the bar in place.
  if (level == Project) {
    if (tableView_->tableHeaderView() != searchController()->searchBar().get())
      tableView_->setTableHeaderView(searchController()->searchBar());
  } else if (tableView_->tableHeaderView()) {
    tableView_->setTableHeaderView(nullptr);
  }
}

const std::shared_ptr<PLMissionChoosePropertyHandle>&
PLMissionChoosePropertyController::missionChooseHandle() {
  if (!missionChooseHandle_)
    missionChooseHandle_ = std::make_shared<PLMissionChoosePropertyHandle>();
  return missionChooseHandle_;
}

// Makes the search on first use, which is the first time the project step is shown. Its results
// table reports taps to this screen, so the table methods below compare the table they get with
// tableView_ to tell the two apart.
const std::shared_ptr<ui::SearchController>& PLMissionChoosePropertyController::searchController() {
  if (searchController_) return searchController_;
  resultsController_ = std::make_shared<PLPropertySearchResultsViewController>();
  resultsController_->setExtendedLayoutIncludesOpaqueBars(true);
  // Choosing a result arrives at this screen's own row handler.
  resultsController_->tableView()->setDelegate(self<PLMissionChoosePropertyController>());
  searchController_ = std::make_shared<ui::SearchController>(resultsController_);
  searchController_->setSearchResultsUpdater(self<PLMissionChoosePropertyController>());
  searchController_->setDelegate(self<PLMissionChoosePropertyController>());
  auto bar = searchController_->searchBar();
  bar->setAutocorrectionType(ui::TextAutocorrectionType::No);
  bar->setDelegate(self<PLMissionChoosePropertyController>());
  searchController_->setDimsBackgroundDuringPresentation(false);
  setDefinesPresentationContext(true);
  return searchController_;
}

// A white strip as wide as the screen and as high as the status bar, measured once when first
// needed and reused for later searches.
const std::shared_ptr<ui::View>& PLMissionChoosePropertyController::topBarView() {
  if (!topBarView_) {
    const double width = ui::Screen::main().bounds().width();
    const double height = ui::Application::shared().statusBarFrame().height();
    topBarView_ = std::make_shared<ui::View>(ui::Rect(0, 0, width, height));
    topBarView_->setBackgroundColor(ui::Color::whiteColor());
  }
  return topBarView_;
}

// ---- building the view ----

void PLMissionChoosePropertyController::viewDidLoad() {
  PLRootBackViewController::viewDidLoad();
  // The order matters: the lists are emptied first, the views are built next, and setupUIData then
  // needs both the step column and the table to restore an earlier choice.
  setupHouseData();
  setupUI();
  setupUIData();
  auto weak = weakSelf<PLMissionChoosePropertyController>();
  // Shows the cached lists first, if there are some, and asks the service in either case, so the
  // user can start choosing while fresh data is on its way. The screen is held weakly and may be
  // gone when the block runs.
  missionChooseHandle()->readHistoryProjectInfoData([weak](bool has) {
    auto self = weak.lock();
    if (!self) return;
    auto& handle = *self->missionChooseHandle();
    if (self->isGovernorRole()) {
      if (has) {
        // The unlimited row goes in as a group of its own at the front, which shifts the service's
        // groups by one section: its first group is then section 1.
        self->companyArray_ = companyGroups(handle.companyList());
        if (self->viewType == 2)
          self->companyArray_.insert(self->companyArray_.begin(), Rows{unlimitedRow()});
        self->reloadTable();
      }
      self->getNetworkCompanyInformation();
    } else {
      if (has) {
        Rows projects = handle.projectList();
        if (self->viewType == 2 && self->isAreaRole())
          projects.insert(projects.begin(), unlimitedRow());
        self->projectArray_ = std::move(projects);
        self->reloadTable();
      }
      // The indicator is shown only when there was no cached list. The same flag tells the failure
      // block whether cached projects have to be put back.
      self->configRoomDataWithAnimation(!has);
    }
  });
}

void PLMissionChoosePropertyController::viewWillAppear(bool animated) {
  PLRootBackViewController::viewWillAppear(animated);
  if (auto* nav = navigationController()) nav->setNavigationBarHidden(false, animated);
  auto empty = noContentView();
  auto frame = empty->frame();
  // Centres the empty notice over the list instead of the screen. On a 375-wide screen a notice
  // 200 wide gets x = 187.5 + 46.75 - 100 = 134.25, so its middle is 234.25, halfway between the
  // column's edge at 93.5 and 375.
  frame.origin.x = ui::Screen::main().bounds().width() / 2 + kStepWidth / 2 - frame.size.width / 2;
  empty->setFrame(frame);
}

void PLMissionChoosePropertyController::viewWillDisappear(bool animated) {
  PLRootBackViewController::viewWillDisappear(animated);
  // The strip is in a view only while a search is up, so searchController_ exists here. Ending the
  // search with the screen keeps the strip from staying over the next one, as it lies in the
  // window's root view.
  if (topBarView_ && topBarView_->superview()) {
    topBarView_->removeFromSuperview();
    searchController_->setActive(false);
  }
}

// Gives each level an empty list rather than none, so result reports an untouched level as an
// empty array instead of leaving its key out.
void PLMissionChoosePropertyController::setupHouseData() {
  companyArray_.clear();
  for (auto* rows :
       {&projectArray_, &stageArray_, &buildingArray_, &unitArray_, &floorArray_, &roomArray_})
    *rows = Rows{};
}

void PLMissionChoosePropertyController::setupUI() {
  view()->setBackgroundColor(PLColorFromHex("#FFFFFF"));
  const bool governor = isGovernorRole();
  // With viewType 0 the column has 7 steps with a company and 6 without; the other view types drop
  // the last one, giving 6 and 5.
  const int steps = (governor ? kLevelCount : kLevelCount - 1) - (viewType == 0 ? 0 : 1);
  std::vector<std::string> titles, white, grey, black;
  // The four vectors run in parallel, one entry per button. Going through levelAt makes button 0
  // the project when there is no company step.
  for (int i = 0; i < steps; ++i) {
    const auto& info = kLevels[levelAt(static_cast<std::uint64_t>(i))];
    titles.push_back(levelAt(i) == Project
                         ? PLLocalizedText("pl_mission_detail_LabelTitle_projectName")
                         : info.stepTitle);
    white.push_back(info.white);
    grey.push_back(info.grey);
    black.push_back(info.black);
  }
  auto weak = weakSelf<PLMissionChoosePropertyController>();
  leftView_ =
      PLFloorButoonView::make(ui::Rect(0, 0, kStepWidth, 480), titles, white, grey, black,
                              "online_selectbackground", [weak](int64_t index, PLFloorButoonView&) {
                                auto self = weak.lock();
                                if (!self) return;
                                // The step must change before the reload, because the data source
                                // picks its list by type_.
                                self->setType(static_cast<std::uint64_t>(index));
                                self->reloadTable();
                                // An indicator still playing belongs to the step that was left, so
                                // it is taken down. Its request goes on, and the reply still
                                // stores its list.
                                auto animation = PLLoading::sharedInstance().animationView();
                                if (animation && animation->isAnimationPlaying())
                                  PLLoading::dismissLoadingHUD();
                              });
  leftView_->setBackgroundColor(PLColorFromHex("#FFFFFF"));
  leftView_->setSelectFromIndex(0);
  // When the choice ends at the stage, the later steps are hidden but stay in the column, so
  // indices and levels still agree. The stage is step 2 with a company step, where tags from 3 up
  // are hidden, and step 1 otherwise.
  if ((viewType == 0 || viewType == 2) && reportRange == "1") {
    const auto stage = indexOf(Stage);
    for (const auto& button : leftView_->buttonArray())
      if (button->tag() > static_cast<long>(stage)) button->setHidden(true);
  }
  auto content = plView();
  content->addSubview(leftView_);
  auto list = PLStepChooserParts::addList(*content, kStepWidth);
  middleLine_ = list.middleLine;
  tableView_ = list.tableView;
  tableView_->setSectionIndexColor(PLColorFromRGBA(153, 153, 153, 1));
  if (governor)
    tableView_->registerHeaderFooterClass<PLHomeProfileSelectCompanyHeaderView>("headerItem");
  tableView_->setDataSource(self<PLMissionChoosePropertyController>());
  tableView_->setDelegate(self<PLMissionChoosePropertyController>());
  leftView_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().top().bottom().equalTo(*content);
    make.width().equalTo(kStepWidth);
  });
  // The first value of the observed level.
  setType(type_);
}

void PLMissionChoosePropertyController::setStepTitle(std::uint64_t index,
                                                     const std::string& title) {
  const auto& buttons = leftView_->buttonArray();
  // Callers may pass a level without a button: setupUIData runs through to the room even when
  // viewType 1 gave the column no room step.
  if (index >= buttons.size()) return;
  buttons[index]->setTitle(title, ui::StateNormal);
  // The insets are measured on the title's laid-out size: without a layout they would centre the
  // icon over the previous title.
  buttons[index]->layoutIfNeeded();
  PLButton::layoutButtonWithEdgeInsetsStyle(*buttons[index], 0, 2);
}

// Recomputes each title from type_ and the chosen rows, so it must run while type_ still names the
// step being chosen.
void PLMissionChoosePropertyController::resetStepTitles() {
  for (std::uint64_t i = 0; i < leftView_->buttonArray().size(); ++i)
    setStepTitle(i, operateDataArrayTitleName(i));
}

std::string PLMissionChoosePropertyController::operateDataArrayTitleName(
    std::uint64_t index) const {
  const Level level = levelAt(index);
  const Row* models[] = {&companyModel_, &projectModel_, &stageModel_, &buildingModel_,
                         &unitModel_,    &floorModel_,   &roomModel_};
  const Row& chosen = *models[level];
  // Only steps before the current one show their choice. With type_ at 2, steps 0 and 1 read as
  // chosen and step 2 onwards carry their general titles, even if a row is still stored for them.
  if (index >= type_ || !chosen) return kLevels[level].stepTitle;
  return chosenStepTitle(level, *chosen);
}

// A chosen step reads as its row did in the list, also when the titles are reset after a later
// choice, so a unit stays "3单元" rather than turning into a bare "3".
std::string PLMissionChoosePropertyController::chosenStepTitle(
    Level level, const PLMissionPropertyInfoModel& chosen) {
  switch (level) {
    case Company:
      return orDefault(chosen.companyName, "公司");
    case Project:
      return orDefault(chosen.projectName,
                       PLLocalizedText("pl_mission_detail_LabelTitle_projectName"));
    case Stage:
      return orDefault(chosen.stageName, "分期");
    case Building:
      return orDefault(chosen.buildingName, "楼栋");
    case Unit:
      return unitTitle(chosen.unitName);
    case Floor:
      return text(chosen.actualFloor) + "层";
    default:
      return orDefault(chosen.text, "房号");
  }
}

void PLMissionChoosePropertyController::setupUIData() {
  // An earlier result is restored only when it was made for the same range, because the range
  // decides the level at which its models and lists stop.
  if (lastSelectDic.empty() || lastSelectDic.reportRange != reportRange) return;
  const bool governor = isGovernorRole();
  // Reopens at the level where the earlier choice ended. For viewType 1 that is the floor, step 5
  // with a company step and 4 without; viewType 2 stays at the step it already has.
  if (viewType != 2) {
    const Level level = viewType == 1 ? Floor : (reportRange == "1" ? Stage : Room);
    setType(indexOf(level));
  }
  leftView_->setSelectFromIndex(static_cast<int64_t>(type_));
  for (int level = governor ? Company : Project; level <= Room; ++level) {
    const std::string key = kLevels[level].key;
    // Overwrites whatever is there: a key missing from the earlier result leaves no chosen row,
    // and a missing list becomes nullopt, which list reads as no rows.
    modelOf(static_cast<Level>(level)) = lastSelectDic.model(key + "Model");
    if (level == Company)
      companyArray_ = lastSelectDic.companyArray.value_or(Groups{});
    else
      listOf(static_cast<Level>(level)) = lastSelectDic.array(key + "Array");
  }
  // Reads one name field through a member pointer, so the cases below share a single rule: the
  // fallback stands in for a missing row as well as for a missing or empty name.
  const auto name = [](const Row& row,
                       std::optional<std::string> PLMissionPropertyInfoModel::*field,
                       const char* fallback) {
    return row ? orDefault((*row).*field, fallback) : std::string(fallback);
  };
  for (int level = governor ? Company : Project; level <= Room; ++level) {
    const Row& row = modelOf(static_cast<Level>(level));
    std::string title;
    switch (level) {
      case Company:
        title = name(row, &PLMissionPropertyInfoModel::companyName, "公司");
        break;
      case Project:
        title = name(row, &PLMissionPropertyInfoModel::projectName, "项目");
        break;
      case Stage:
        // An unlimited stage is shown under the step's general title, as though no stage had been
        // chosen.
        title = row && row->stageName == kUnlimited
                    ? "分期"
                    : name(row, &PLMissionPropertyInfoModel::stageName, "分期");
        break;
      case Building:
        title = name(row, &PLMissionPropertyInfoModel::buildingName, "楼栋");
        break;
      case Unit:
        title = row ? unitTitle(row->unitName) : "单元";
        break;
      // No floor chosen keeps the step's own title, not a floor "0".
      case Floor:
        title = row ? os::format("%ld层", row->floor) : "楼层";
        break;
      default:
        title = name(row, &PLMissionPropertyInfoModel::text, "房号");
        break;
    }
    setStepTitle(indexOf(static_cast<Level>(level)), title);
  }
  // didSelectRowAtIndexPath moves the column on from its selectType, so that value has to match
  // type_ after a restore.
  leftView_->setSelectType(static_cast<int64_t>(type_));
}

// Rebuilds showArray_ from the current level and switches the empty notice to match. Despite the
// name it returns the rows and not a number, and callers use it for its effect on showArray_.
const PLMissionChoosePropertyController::Rows&
PLMissionChoosePropertyController::propertyTypeNumberOfProject() {
  const Level level = levelAt(type_);
  bool empty = true;
  if (level == Company) {
    // Companies are flattened here for the shared list only; the table keeps reading them by
    // section from companyArray_.
    showArray_.clear();
    for (const auto& group : companyArray_)
      showArray_.insert(showArray_.end(), group.begin(), group.end());
    empty = companyArray_.empty();
  } else {
    showArray_ = list(listOf(level));
    empty = showArray_.empty();
  }
  setHiddenNoContentView(!empty);
  if (empty) {
    noContentView()->noContentImgView()->setImage(ui::Image::named(kLevels[level].emptyImage));
    noContentView()->noContentRemark()->setText(kLevels[level].emptyText);
  }
  return showArray_;
}

// ---- the table ----

int64_t PLMissionChoosePropertyController::numberOfSectionsInTableView(ui::TableView& tableView) {
  if (&tableView != tableView_.get()) return 1;
  // A reload asks for the section count first, so refreshing showArray_ here means that the row
  // counts and cells which follow read the current level's list.
  propertyTypeNumberOfProject();
  if (isGovernorRole() && levelAt(type_) == Company)
    return static_cast<int64_t>(companyArray_.size());
  return 1;
}

int64_t PLMissionChoosePropertyController::numberOfRowsInSection(ui::TableView& tableView,
                                                                 int64_t section) {
  if (&tableView != tableView_.get()) return 0;
  if (levelAt(type_) == Company) {
    // A section beyond the groups counts as having no rows instead of reading past the end.
    const auto s = static_cast<std::size_t>(section);
    return s < companyArray_.size() ? static_cast<int64_t>(companyArray_[s].size()) : 0;
  }
  return static_cast<int64_t>(showArray_.size());
}

std::shared_ptr<ui::TableViewCell> PLMissionChoosePropertyController::cellForRowAtIndexPath(
    ui::TableView& tableView, const ui::IndexPath& indexPath) {
  auto cell = PLBatchListTableViewCell::dequeueOrLoad(tableView);
  const Level level = levelAt(type_);
  Row row;
  const auto r = static_cast<std::size_t>(indexPath.row);
  if (level == Company) {
    const auto s = static_cast<std::size_t>(indexPath.section);
    if (s < companyArray_.size() && r < companyArray_[s].size()) row = companyArray_[s][r];
  } else if (r < showArray_.size()) {
    row = showArray_[r];
  }
  // Cells are reused, so the mark is hidden first; otherwise a cell returned early without a row
  // could keep the mark of its former one.
  cell->imgView().setHidden(true);
  if (!row) return cell;
  // The stored choice of the level on screen, so going back to an earlier step shows its mark
  // again.
  const Row& chosen = modelOf(level);
  const std::string none = PLLocalizedText("pl_common_None");
  std::string label;
  // Rows are matched by id and not by pointer, because a reloaded list holds new objects for the
  // same entries. Units are matched by buildingIdAndUnit, so units of the same name in two
  // buildings stay distinct.
  bool same = false;
  switch (level) {
    case Company:
      label = text(row->companyName);
      same = chosen && text(chosen->companyId) == text(row->companyId);
      break;
    case Project:
      label = orDefault(row->projectName, none);
      same = chosen && chosen->projectId == row->projectId;
      break;
    case Stage:
      label = orDefault(row->stageName, none);
      same = chosen && chosen->stageId == row->stageId;
      break;
    case Building:
      label = orDefault(row->buildingName, none);
      same = chosen && chosen->buildingId == row->buildingId;
      break;
    case Unit:
      label = unitTitle(row->unitName);
      same = chosen && text(chosen->buildingIdAndUnit) == text(row->buildingIdAndUnit);
      break;
    // The label comes from actualFloor while the match uses the number in floor; the two are
    // separate fields, so one must not be swapped for the other.
    case Floor:
      label = PLString::isNilOrEmpty(row->actualFloor) ? none : *row->actualFloor + "层";
      same = chosen && chosen->floor == row->floor;
      break;
    case Room:
      label = orDefault(row->text, none);
      same = chosen && text(chosen->value) == text(row->value);
      break;
  }
  cell->batchLabel().setText(label);
  cell->imgView().setHidden(!same);
  return cell;
}

std::shared_ptr<ui::View> PLMissionChoosePropertyController::viewForHeaderInSection(
    ui::TableView& tableView, int64_t section) {
  if (&tableView != tableView_.get() || !isGovernorRole() || levelAt(type_) != Company)
    return nullptr;
  const auto s = static_cast<std::size_t>(section);
  if (s >= companyArray_.size() || companyArray_[s].empty()) return nullptr;
  auto header = std::dynamic_pointer_cast<PLHomeProfileSelectCompanyHeaderView>(
      tableView.dequeueReusableHeaderFooterViewWithIdentifier("headerItem"));
  // The first company's extra stands for the whole group, here as well as in the height and in the
  // index at the side.
  if (header) header->titleNameLab().setText(text(companyArray_[s].front()->extra));
  return header;
}

std::optional<double> PLMissionChoosePropertyController::heightForHeaderInSection(
    ui::TableView& tableView, int64_t section) {
  // No value for the results table, since this screen has no say in its headers.
  if (&tableView != tableView_.get()) return std::nullopt;
  const auto s = static_cast<std::size_t>(section);
  const bool titled = isGovernorRole() && levelAt(type_) == Company && s < companyArray_.size() &&
                      !companyArray_[s].empty() && !text(companyArray_[s].front()->extra).empty();
  // At 24 the header's label, 17 high and starting at 3.5, has 3.5 left below it. A group without
  // a key, such as the unlimited one, gets no band at all.
  return titled ? 24 : 0;
}

std::vector<std::string> PLMissionChoosePropertyController::sectionIndexTitlesForTableView(
    ui::TableView& tableView) {
  std::vector<std::string> titles;
  if (&tableView != tableView_.get() || !isGovernorRole() || levelAt(type_) != Company)
    return titles;
  // Each group adds an entry, even an empty one, so that the position in the index stays equal to
  // the section number.
  for (const auto& group : companyArray_)
    titles.push_back(group.empty() ? "" : text(group.front()->extra));
  return titles;
}

// ---- reactions ----

void PLMissionChoosePropertyController::didSelectRowAtIndexPath(ui::TableView& tableView,
                                                                const ui::IndexPath& indexPath) {
  OS_ASSERT_MAIN_THREAD();
  ui::IndexPath path = indexPath;
  if (&tableView != tableView_.get()) {
    // A search result: end the search (which keeps the shown results), then handle the project
    // at its place in the list.
    searchController()->setActive(false);
    // The row counts within the filtered results, so it is first turned into a project and then
    // into that project's place in the full list. If the second result is the eighth project,
    // path.row changes from 1 to 7.
    const auto r = static_cast<std::size_t>(indexPath.row);
    if (r >= filteredArray_.size()) return;
    const auto chosen = filteredArray_[r];
    const auto& projects = projectArray();
    auto at = std::find(projects.begin(), projects.end(), chosen);
    // The list may have been replaced while searching: the same project by its id then.
    if (at == projects.end()) {
      at = std::find_if(projects.begin(), projects.end(),
                        [&](const Row& row) { return row && row->projectId == chosen->projectId; });
    }
    // A project that is no longer in the list by pointer or by id cannot be chosen, and the tap
    // has no further effect than ending the search.
    if (at == projects.end()) return;
    path.row = at - projects.begin();
  }
  companySelectIndexPath_ = path;
  const Level level = levelAt(type_);
  // These checks are what operateDataArrayByIndex depends on: it indexes the lists without testing
  // the path again.
  if (level != Company) {
    // The current level's list as the table shows it.
    propertyTypeNumberOfProject();
    if (static_cast<std::size_t>(path.row) >= showArray_.size()) return;
  } else if (static_cast<std::size_t>(path.section) >= companyArray_.size() ||
             static_cast<std::size_t>(path.row) >= companyArray_[path.section].size()) {
    return;
  }
  // Must come before the step title is set: a changed choice resets the titles while type_ is
  // still this step, which puts the general title back on it.
  operateDataArrayByIndex(path);
  const bool completes =
      (viewType == 2 && path.row == 0 && path.section == 0) || level == lastLevel();
  // On completion type_ is left as it is, so the lastIndex in the result names the step of the
  // final choice.
  if (completes) {
    complete();
    return;
  }
  // Uses the old type_, so it has to precede the move to the next step. The reload comes last,
  // when type_ and the lists both describe the new step.
  setStepTitle(type_, chosenStepTitle(level, *modelOf(level)));
  setType(type_ + 1);
  leftView_->operateAnimationWithTag(leftView_->selectType() + 1);
  reloadTable();
}

// Hands the chosen row to its level's handler. The handlers share one pattern: clear the lower
// levels if the choice differs, store the row, then fill or request the next list. A room has
// nothing below it, so it is only stored.
void PLMissionChoosePropertyController::operateDataArrayByIndex(const ui::IndexPath& indexPath) {
  const Level level = levelAt(type_);
  const Row row = level == Company ? companyArray_[indexPath.section][indexPath.row]
                                   : showArray_[static_cast<std::size_t>(indexPath.row)];
  switch (level) {
    case Company:
      operateDataArrayCompnayIndex(row);
      break;
    case Project:
      operateDataArrayProjectIndex(row);
      break;
    case Stage:
      operateDataArrayStagesIndex(row);
      break;
    case Building:
      operateDataArrayBuildingIndex(row);
      break;
    case Unit:
      operateDataArrayUnitIndex(row);
      break;
    case Floor:
      operateDataArrayFloorIndex(row);
      break;
    case Room:
      roomModel_ = row;
      break;
  }
}

// Forgets the choices and lists under a level, since they belong to the former choice, and puts
// the step titles back in line. Changing the stage, for example, clears building, unit, floor and
// room but keeps company and project.
void PLMissionChoosePropertyController::clearBelow(Level level) {
  for (int lower = level + 1; lower <= Room; ++lower) {
    modelOf(static_cast<Level>(lower)) = nullptr;
    listOf(static_cast<Level>(lower)) = Rows{};
  }
  resetStepTitles();
}

void PLMissionChoosePropertyController::operateDataArrayCompnayIndex(const Row& row) {
  // Choosing the same company again keeps the lower choices, so the project chosen before is still
  // marked. A missing id counts as an empty one on both sides.
  if (!companyModel_ || text(companyModel_->companyId) != text(row->companyId)) clearBelow(Company);
  // Stored before any request, because configRoomDataWithAnimation takes the company code from
  // companyModel_.
  companyModel_ = row;
  Rows projects;
  if (viewType == 2) projects.push_back(unlimitedRow());
  // The projects already held are filtered by company, so a request is needed only when none of
  // them belongs to it.
  for (const auto& project : missionChooseHandle()->projectList())
    if (text(project->companyId) == text(row->companyId)) projects.push_back(project);
  // With viewType 2 the unlimited row is already in the list, so one entry means no project was
  // found: three matches give a size of 4 and no request, while no match gives 1 and asks the
  // service.
  const bool none = projects.size() == (viewType == 2 ? 1u : 0u);
  projectArray_ = std::move(projects);
  if (none) configRoomDataWithAnimation(true);
}

void PLMissionChoosePropertyController::operateDataArrayProjectIndex(const Row& row) {
  if (!projectModel_ || projectModel_->projectId != row->projectId) clearBelow(Project);
  projectModel_ = row;
  // Replaces the stages at once, so the former project's stages are not offered while the request
  // is running. With viewType 2 the unlimited row can be chosen during that time.
  Rows stages;
  if (viewType == 2) {
    auto unlimited = unlimitedRow();
    // The row carries the project's id, so an unlimited stage still tells which project it belongs
    // to.
    unlimited->projectId = row->projectId;
    stages.push_back(unlimited);
  }
  stageArray_ = std::move(stages);
  getHouseStageWithProjectId(row->projectId);
}

void PLMissionChoosePropertyController::operateDataArrayStagesIndex(const Row& row) {
  if (!stageModel_ || stageModel_->stageId != row->stageId) clearBelow(Stage);
  stageModel_ = row;
  // For viewType 0 or 2 a range of "1" makes the stage the last level, so no buildings are loaded.
  if (reportRange != "1") getHouseBuildingWithStageId(row->stageId);
}

// The chosen building's id is the key for the next request, whose reply brings units and floors
// together; only the units are put on screen from it.
void PLMissionChoosePropertyController::operateDataArrayBuildingIndex(const Row& row) {
  if (!buildingModel_ || buildingModel_->buildingId != row->buildingId) clearBelow(Building);
  buildingModel_ = row;
  getHouseUniteFloorWithBuildingBlock(os::format("%ld", row->buildingId));
}

void PLMissionChoosePropertyController::operateDataArrayUnitIndex(const Row& row) {
  if (!unitModel_ || text(unitModel_->buildingIdAndUnit) != text(row->buildingIdAndUnit))
    clearBelow(Unit);
  unitModel_ = row;
  // No request is needed when the floors came with the units: the ones sharing the unit's
  // buildingIdAndUnit are picked out of the handle's list.
  Rows floors;
  for (const auto& floor : missionChooseHandle()->floorList())
    if (text(floor->buildingIdAndUnit) == text(row->buildingIdAndUnit)) floors.push_back(floor);
  const bool none = floors.empty();
  floorArray_ = std::move(floors);
  // No floor known for the unit: ask again by the unit's code; only the units come back.
  if (none) getHouseUniteFloorWithBuildingBlock(os::format("%@", row->unit));
}

void PLMissionChoosePropertyController::operateDataArrayFloorIndex(const Row& row) {
  if (!floorModel_ || floorModel_->floor != row->floor) clearBelow(Floor);
  // Must be stored before fetRoomData, which builds its request from the chosen building, unit and
  // floor.
  floorModel_ = row;
  fetRoomData();
}

// Collects the chosen rows and lists from the first step's level down to the last level of the
// range. It reads members only, so it can be called at any time without changing the screen.
PLMissionChoosePropertyResult PLMissionChoosePropertyController::result() const {
  PLMissionChoosePropertyResult out;
  const bool toRoom = viewType == 0 || viewType == 2;
  Level last = Floor;
  std::string range = "0";
  if (toRoom && reportRange == "1") {
    last = Stage;
    range = "1";
    // Only the stage range records the step. A choice ending at the stage gives 2 when there is a
    // company step and 1 when there is none.
    out.lastIndex = static_cast<std::int64_t>(type_);
  } else if (toRoom && reportRange == "2") {
    last = Room;
    range = "2";
  }
  out.reportRange = range;
  const Row* models[] = {&companyModel_, &projectModel_, &stageModel_, &buildingModel_,
                         &unitModel_,    &floorModel_,   &roomModel_};
  const std::optional<Rows>* lists[] = {nullptr,     &projectArray_, &stageArray_, &buildingArray_,
                                        &unitArray_, &floorArray_,   &roomArray_};
  const bool governor = isGovernorRole();
  for (int level = governor ? Company : Project; level <= last; ++level) {
    const std::string key = kLevels[level].key;
    // A level without a choice leaves its model key out, while its list is included whenever it is
    // set, even without rows. The key for the stage level, for example, is "stageModel".
    if (*models[level]) out.models[key + "Model"] = *models[level];
    if (level == Company)
      out.companyArray = companyArray_;
    else if (*lists[level])
      out.arrays[key + "Array"] = **lists[level];
  }
  return out;
}

// Ends the selection: the receiver is told first, then the history is written for penetrateType 1,
// and only then is the screen popped.
void PLMissionChoosePropertyController::complete() {
  // Taken once, so the receiver and the stored history get the same choice.
  const auto chosen = result();
  if (auto receiver = delegate.lock())
    receiver->propertyHasCompletedSelectionResultsDictionary(chosen);
  if (penetrateType == 1) {
    PLHomeHandel::writePropertyFileHouseInformationHistory(chosen.models, 0);
    PLUtilities::track("functions_archives");
    auto& defaults = os::UserDefaults::standard();
    // Writes the flag only if the key is absent, so a value set earlier is left alone, even if it
    // is false.
    if (!defaults.hasKey(kNewPropertyFileKey)) {
      defaults.setBool(kNewPropertyFileKey, true);
      defaults.synchronize();
    }
  }
  // Other values of penetrateType leave the screen on the stack.
  if (penetrateType == 0 || penetrateType == 1) {
    if (auto* nav = navigationController()) nav->popViewController(true);
  }
}

// ---- the search ----

void PLMissionChoosePropertyController::updateSearchResultsForSearchController(
    ui::SearchController& searchController) {
  if (!resultsController_) return;
  // Shown on each update, also for a blank text, since a blank search is meant to list all the
  // projects.
  resultsController_->view()->setHidden(false);
  const std::string search = trimmedBlanks(searchController.searchBar()->text());
  Rows found;
  // Filters the full project list each time rather than the last results, so deleting a character
  // brings projects back.
  for (const auto& project : projectArray()) {
    if (search.empty() || (project && PLString::containsIgnoringCaseAndDiacritics(
                                          text(project->projectName), search)))
      found.push_back(project);
  }
  resultsController_->setFilteredModelArray(std::move(found));
  resultsController_->tableView()->reloadData();
}

void PLMissionChoosePropertyController::presentSearchController(ui::SearchController&) {
  os::logDebug("UISearchControllerDelegate invoked method: presentSearchController(_:).");
}

void PLMissionChoosePropertyController::willPresentSearchController(
    ui::SearchController& searchController) {
  // Covers the status bar while the bar spans the whole width.
  if (auto* window = ui::Application::shared().keyWindow()) {
    if (auto root = window->rootViewController()) root->view()->addSubview(topBarView());
  }
  slideSearchBar(searchController, 0);
}

void PLMissionChoosePropertyController::didPresentSearchController(ui::SearchController&) {
  os::logDebug("UISearchControllerDelegate invoked method: didPresentSearchController(_:).");
}

// Undoes the presentation and keeps the results. The step column is 93.5 wide, so sliding the bar
// back to 94 sets it just to the right of it.
void PLMissionChoosePropertyController::willDismissSearchController(
    ui::SearchController& searchController) {
  if (topBarView_) topBarView_->removeFromSuperview();
  // didSelectRowAtIndexPath looks up the tapped project in this copy after it has ended the
  // search.
  if (resultsController_) filteredArray_ = resultsController_->filteredModelArray();
  // Back beside the step column.
  slideSearchBar(searchController, 94);
}

void PLMissionChoosePropertyController::didDismissSearchController(ui::SearchController&) {
  os::logDebug("UISearchControllerDelegate invoked method: didDismissSearchController(_:).");
}

void PLMissionChoosePropertyController::searchBarSearchButtonClicked(ui::SearchBar& searchBar) {
  searchBar.resignFirstResponder();
}

// ---- requests ----

void PLMissionChoosePropertyController::reloadTable() {
  // Replies may call this at any time; without a table there is nothing to refresh.
  if (tableView_) tableView_->reloadData();
}

void PLMissionChoosePropertyController::getNetworkCompanyInformation() {
  PLStepChooserParts::show(PLLocalizedText("pl_common_showLoadingHUD_getingData"), kStepWidth);
  auto weak = weakSelf<PLMissionChoosePropertyController>();
  missionChooseHandle()->getCompanyNetworkInformationSuccess(
      [weak](const Groups& groups) {
        // Dismissed before the screen is looked up, so the indicator goes away even if the screen
        // has been left. The other success blocks keep the same order.
        PLLoading::dismissLoadingHUD();
        auto self = weak.lock();
        if (!self) return;
        self->companyArray_ = companyGroups(groups);
        if (self->viewType == 2)
          self->companyArray_.insert(self->companyArray_.begin(), Rows{unlimitedRow()});
        self->reloadTable();
      },
      PLStepChooserParts::toastFailure());
}

// Loads the projects. Callers pass true when there is nothing cached to show, and false for a
// quiet refresh behind cached rows.
void PLMissionChoosePropertyController::configRoomDataWithAnimation(bool animation) {
  const bool governor = isGovernorRole();
  if (animation)
    PLStepChooserParts::show(PLLocalizedText("pl_common_showLoadingHUD_getingData"), kStepWidth,
                             governor);
  auto body = PLMissionEditRequestModel::model();
  if (viewType == 2) body->type = "1";
  // Limits the request to the chosen company. At load no company has been chosen yet, and for
  // users without a company step the field stays unset.
  if (governor && companyModel_) body->companyCode = companyModel_->companyId;
  auto weak = weakSelf<PLMissionChoosePropertyController>();
  // The projects with a "不限" first, for the users who may leave the project open.
  auto projects = [weak] {
    // Both callers below hold the screen before they call this, so the lock succeeds; keep that
    // check in a new caller.
    auto self = weak.lock();
    Rows rows = self->missionChooseHandle()->projectList();
    if (self->viewType == 2 && (self->isGovernorRole() || self->isAreaRole()))
      rows.insert(rows.begin(), unlimitedRow());
    return rows;
  };
  missionChooseHandle()->missionChoosePropertyHandelWithRequestModel(
      body,
      [weak, projects] {
        PLLoading::dismissLoadingHUD();
        auto self = weak.lock();
        if (!self) return;
        self->projectArray_ = projects();
        self->reloadTable();
      },
      [weak, projects, animation,
       fail = PLStepChooserParts::toastFailure()](const std::optional<std::string>& message) {
        auto self = weak.lock();
        // The cached projects stay on screen after a failed refresh.
        if (self && !animation) self->projectArray_ = projects();
        fail(message);
      });
}

void PLMissionChoosePropertyController::getHouseStageWithProjectId(std::int64_t projectId) {
  PLStepChooserParts::show(PLLocalizedText("pl_common_showLoadingHUD_getingData"), kStepWidth);
  auto body = PLMissionGetBuildingBlockRequestModel::model();
  // The stageIds field carries the parent's id, and type says what is wanted: here a project id
  // with "stage", in getHouseBuildingWithStageId a stage id with "building".
  body->stageIds = os::format("%ld", projectId);
  body->type = "stage";
  auto weak = weakSelf<PLMissionChoosePropertyController>();
  missionChooseHandle()->missionGetHouseBuildingWithStageId(
      body, PLMissionChoosePropertyHandle::kStageRequest,
      [weak, projectId] {
        PLLoading::dismissLoadingHUD();
        auto self = weak.lock();
        if (!self) return;
        Rows stages = self->missionChooseHandle()->stageList();
        if (self->viewType == 2) {
          // The reply replaces the whole list, including the unlimited row put there when the
          // project was chosen, so the row is built again with the same project id.
          auto unlimited = unlimitedRow();
          unlimited->projectId = projectId;
          stages.insert(stages.begin(), unlimited);
        }
        self->stageArray_ = std::move(stages);
        self->reloadTable();
      },
      PLStepChooserParts::toastFailure());
}

void PLMissionChoosePropertyController::getHouseBuildingWithStageId(std::int64_t stageId) {
  PLStepChooserParts::show(PLLocalizedText("pl_common_showLoadingHUD_getingData"), kStepWidth);
  auto body = PLMissionGetBuildingBlockRequestModel::model();
  body->stageIds = os::format("%ld", stageId);
  body->type = "building";
  auto weak = weakSelf<PLMissionChoosePropertyController>();
  missionChooseHandle()->missionGetHouseBuildingWithStageId(
      body, PLMissionChoosePropertyHandle::kBuildingRequest,
      [weak] {
        PLLoading::dismissLoadingHUD();
        auto self = weak.lock();
        if (!self) return;
        self->buildingArray_ = self->missionChooseHandle()->buildingList();
        self->reloadTable();
      },
      PLStepChooserParts::toastFailure());
}

// Used in two ways: with a building's id after a building is chosen, and with a unit's code when
// no floor is known for the unit. In both cases the reply fills the units.
void PLMissionChoosePropertyController::getHouseUniteFloorWithBuildingBlock(
    const std::string& buildingId) {
  PLStepChooserParts::show(PLLocalizedText("pl_common_showLoadingHUD_getingData"), kStepWidth);
  auto body = PLMissionGetBuildingBlockRequestModel::model();
  body->buildingId = buildingId;
  auto weak = weakSelf<PLMissionChoosePropertyController>();
  missionChooseHandle()->missionGetHouseUnitFloorWithBuildingId(
      body,
      [weak] {
        PLLoading::dismissLoadingHUD();
        auto self = weak.lock();
        if (!self) return;
        // The floors of a unit are taken from the service when the unit is chosen.
        self->unitArray_ = self->missionChooseHandle()->unitList();
        self->reloadTable();
      },
      PLStepChooserParts::toastFailure());
}

void PLMissionChoosePropertyController::fetRoomData() {
  PLStepChooserParts::show("", kStepWidth);
  auto body = PLMissionEditRequestModel::model();
  // A missing building is sent as "0", a missing unit as no unitId.
  body->ID = os::format("%ld", buildingModel_ ? buildingModel_->buildingId : 0);
  body->unitId = unitModel_ ? unitModel_->unit : std::nullopt;
  // Floor 0 is not sent, so the request then covers the building and unit without naming a floor.
  if (floorModel_ && floorModel_->floor != 0) body->floors = os::format("%ld", floorModel_->floor);
  auto weak = weakSelf<PLMissionChoosePropertyController>();
  missionChooseHandle()->missionQureyRoomListByBuildingIdAndUnit(
      body,
      [weak](const os::Value& reply) {
        PLLoading::dismissLoadingHUD();
        auto self = weak.lock();
        if (!self) return;
        // Expects an array whose first entry is an object with "rooms", as in [{"rooms": [...]}],
        // and reads that entry alone. Any other shape leaves the room list as it was, with the
        // indicator already dismissed and no message shown.
        if (!reply.is_array() || reply.empty() || !reply[0].is_object() ||
            !reply[0].contains("rooms"))
          return;
        self->roomArray_ = PLMissionPropertyInfoModel::fromArray(reply[0]["rooms"]);
        self->reloadTable();
      },
      PLStepChooserParts::toastFailure());
}
