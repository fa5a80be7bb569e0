/*
 * Converts a filter body into per-row values, lets cells and choosers edit those values, and
 * converts them back. showTableWithData fills the members and reloads; the cells are then
 * configured from the members, and their blocks write edits straight back into them. Tapping a
 * lower row opens a chooser whose answer passes through dealChoosedProjectBuilder, where a new
 * project or stage drops the choices that depend on it. The body stays untouched until
 * getMultipleFilteredModel, so an edit that is never confirmed leaves the list's filter as it was.
 */
#include "missions/list/filters/PLMultipleFilterTableView.h"

#include <algorithm>

#include "foundation/media/PLColor.h"
#include "foundation/text/PLString.h"
#include "foundation/text/PLStringDate.h"
#include "missions/detail/PLSelectionWithOutNetViewController.h"
#include "missions/list/filters/FilterTexts.h"
#include "missions/list/filters/MissionListScreen.h"
#include "missions/list/filters/PLDetailDisclosureTableViewCell.h"
#include "platform/os/MainQueue.h"
#include "platform/os/TextNumber.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Nib.h"
#include "platform/ui/Screen.h"
#include "ui/base/PLLocalizedText.h"
#include "ui/base/PLToast.h"
#include "ui/style/PLConstants.h"
#include "ui/widgets/PLLabelCollectionButtonsCell.h"
#include "ui/widgets/PLTimeIntervalConfirmCell.h"

namespace {

// Each name serves both as the nib's name and as the reuse identifier, so registration and
// dequeuing must use the same constant.
constexpr const char* kTimeCell = "PLTimeIntervalConfirmCell";
constexpr const char* kGridCell = "PLLabelCollectionButtonsCell";
constexpr const char* kChoiceCell = "PLDetailDisclosureTableViewCell";
// Used for parsing and for printing; the two directions must share it, or a day shown from a stamp
// could not be turned back into one.
constexpr const char* kDayFormat = "yyyy-MM-dd";

// These labels are also the values held in markArray_ and compared when the flags are written, so
// the option list, the loading and the saving must use the same text.
constexpr const char* kRemind = "催办";
constexpr const char* kActivate = "激活";
constexpr const char* kGrab = "抢单";

constexpr const char* kNoProject = "请先选择项目";
constexpr const char* kNoStage = "请先选择分期";

// Placeholders of the choice rows 4 to 7.
constexpr const char* kChoicePlaceholders[] = {"选择责任方", "选择项目", "选择分期", "选择楼栋"};

bool contains(const std::vector<std::string>& list, const std::string& item) {
  return std::find(list.begin(), list.end(), item) != list.end();
}

// A list of ids split from the body; none for an id text that stands for none.
std::vector<std::string> ids(const std::optional<std::string>& text) {
  if (PLString::isIDEmpty(text)) return {};
  return FilterTexts::split(*text);
}

// "" for an empty day, else the stamp of the start of that day in the clock's zone.
std::optional<std::string> stampOfDay(const std::optional<std::string>& day) {
  if (!day || day->empty()) return std::nullopt;
  return PLString::getTimeSpWithTimeString(*day, kDayFormat);
}

// The reverse of stampOfDay. The time of day is dropped: a stamp from 15:20 is shown as its day,
// and saving writes the start of that day. An empty result becomes nullopt, which makes the time
// cell show its placeholder.
std::optional<std::string> dayOfStamp(const std::optional<std::string>& stamp) {
  std::string day = PLString::timeWithTimeIntervalString(stamp, kDayFormat);
  if (day.empty()) return std::nullopt;
  return day;
}

// Needs both an id and a non-empty name, so an id that came without its name does not count as a
// choice.
bool hasChoice(const std::vector<std::string>& ids, const std::optional<std::string>& names) {
  return !ids.empty() && names && !names->empty();
}

}  // namespace

// Data source and delegate are set here and not in the constructor, because a shared pointer to
// the table exists only once make_shared has returned.
std::shared_ptr<PLMultipleFilterTableView> PLMultipleFilterTableView::make(const ui::Rect& frame,
                                                                           ui::TableViewStyle style,
                                                                           bool markType) {
  OS_ASSERT_MAIN_THREAD();
  auto table = std::make_shared<PLMultipleFilterTableView>(frame, style, markType);
  table->setDataSource(table);
  table->setDelegate(table);
  return table;
}

// The order of markSourceArray_ is fixed: index 0 holds the tags and index 1 the request sources,
// and configureGridCell picks by these indexes. With markType the tags have four entries,
// otherwise three.
PLMultipleFilterTableView::PLMultipleFilterTableView(const ui::Rect& frame,
                                                     ui::TableViewStyle style, bool markType)
    : ui::TableView(frame, style) {
  setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
  setBackgroundColor(PLColorFromHex("#f5f5f5"));
  for (const char* name : {kTimeCell, kGridCell, kChoiceCell})
    registerNib(ui::Nib::nibWithName(name), name);
  const std::string unlimited = PLLocalizedText("pl_common_Unlimited");
  Texts tags{unlimited, kRemind, kActivate};
  if (markType) tags.push_back(kGrab);
  markSourceArray_ = {
      tags,
      {unlimited, "客户来电", "客户来访", "客户线上", "员工自查", "员工保养", "员工回访", "其他"}};
}

// Asked afresh on each call, as the screen is set separately and held weakly. With no screen, or
// one that is not a MissionListScreen, the answer is false and the finished-time row is shown.
bool PLMultipleFilterTableView::isTodo() const {
  auto screen = std::dynamic_pointer_cast<MissionListScreen>(vc_.lock());
  return screen && screen->isTodo();
}

// ---- the working copy ----

void PLMultipleFilterTableView::showTableWithData(
    std::shared_ptr<PLHaveDoneListRequestModel> requestModel, bool lastResetClicked) {
  OS_ASSERT_MAIN_THREAD();
  // The pointer is kept, not a copy of the body, so the later write reaches the object the caller
  // passed in.
  requestModel_ = std::move(requestModel);
  shouldReset_ = lastResetClicked;
  const std::string unlimited = PLLocalizedText("pl_common_Unlimited");
  // A reset wins over whatever the body holds. Only the working copy is cleared here; the body
  // keeps its old values until getMultipleFilteredModel overwrites them.
  if (shouldReset_ || !requestModel_) {
    startTime_ = endTime_ = finishedStartTime_ = finishedEndTime_ = std::nullopt;
    sourceSummary_ = {unlimited};
    markArray_ = {unlimited};
    buliderSfidArray_.clear();
    projectSfidArray_.clear();
    stageSfidArray_.clear();
    buildingSfidArray_.clear();
    buliderNames_ = projectNames_ = stageNames_ = buildingNames_ = std::nullopt;
  } else {
    const auto& body = *requestModel_;
    startTime_ = dayOfStamp(body.createdStartTime);
    endTime_ = dayOfStamp(body.createdEndTime);
    finishedStartTime_ = dayOfStamp(body.closedStartTime);
    finishedEndTime_ = dayOfStamp(body.closedEndTime);
    sourceSummary_ = PLString::isIDEmpty(body.requestSourceTypeId)
                         ? Texts{unlimited}
                         : FilterTexts::split(*body.requestSourceTypeId);
    markArray_.clear();
    // Three separate flags become one list of labels: remind "1", activate "0" and order way "1"
    // give 催办 and 抢单. With no flag set the list falls back to the unlimited option, so the grid
    // starts with a choice.
    if (body.isRemind == "1") markArray_.push_back(kRemind);
    if (body.isActivate == "1") markArray_.push_back(kActivate);
    if (body.orderWayStr == "1") markArray_.push_back(kGrab);
    if (markArray_.empty()) markArray_.push_back(unlimited);
    buliderSfidArray_ = ids(body.buliderIds);
    buliderNames_ = body.buliderNames;
    projectSfidArray_.clear();
    // An id of 0 stands for no project, as for the stage below. Single ids are kept as one-entry
    // text lists so that the four choice rows can share the same chooser code.
    if (body.projectId && *body.projectId != 0)
      projectSfidArray_.push_back(std::to_string(*body.projectId));
    projectNames_ = body.projectName;
    stageSfidArray_.clear();
    if (body.stageId && *body.stageId != 0)
      stageSfidArray_.push_back(std::to_string(*body.stageId));
    stageNames_ = body.stageName;
    buildingSfidArray_ = ids(body.buildingIds);
    buildingNames_ = body.buildingName;
  }
  reloadData();
}

std::shared_ptr<PLHaveDoneListRequestModel> PLMultipleFilterTableView::getMultipleFilteredModel() {
  OS_ASSERT_MAIN_THREAD();
  // Without a body from showTableWithData a new one is created and kept, so the caller gets a
  // result either way and later calls return the same object.
  if (!requestModel_) requestModel_ = std::make_shared<PLHaveDoneListRequestModel>();
  auto& body = *requestModel_;
  body.createdStartTime = stampOfDay(startTime_);
  body.createdEndTime = stampOfDay(endTime_);
  body.closedStartTime = stampOfDay(finishedStartTime_);
  body.closedEndTime = stampOfDay(finishedEndTime_);

  const std::string unlimited = PLLocalizedText("pl_common_Unlimited");
  // The unlimited option overrides the others: a list holding it together with 催办 still writes "0"
  // to all three flags.
  const bool anyTag = contains(markArray_, unlimited);
  const auto flag = [&](const char* option) {
    return std::string(!anyTag && contains(markArray_, option) ? "1" : "0");
  };
  body.isRemind = flag(kRemind);
  body.isActivate = flag(kActivate);
  body.orderWayStr = flag(kGrab);

  // The field carries the option labels themselves, joined, and showTableWithData splits them
  // back. The unlimited option is stored as no value rather than as its label, which changes with
  // the language.
  if (contains(sourceSummary_, unlimited))
    body.requestSourceTypeId = std::nullopt;
  else
    body.requestSourceTypeId = FilterTexts::join(sourceSummary_);

  body.buliderIds = FilterTexts::join(buliderSfidArray_);
  body.buliderNames = buliderNames_;
  // The project and stage lists come from a single id or from a chooser opened for one choice, so
  // the joined text is one number: a list holding "42" gives 42.
  body.projectId = os::textIntegerValue(FilterTexts::join(projectSfidArray_));
  body.projectName = projectNames_;
  body.stageId = os::textIntegerValue(FilterTexts::join(stageSfidArray_));
  body.stageName = stageNames_;
  body.buildingIds = FilterTexts::join(buildingSfidArray_);
  body.buildingName = buildingNames_;
  return requestModel_;
}

// ---- rows ----

int64_t PLMultipleFilterTableView::numberOfRowsInSection(ui::TableView&, int64_t) {
  return kRowCount;
}

// Rows that are not shown get height 0 instead of being left out, which keeps the row numbers
// fixed for the enum, the choosers and the placeholders. The conditions here must match the
// setHidden calls in cellForRowAtIndexPath.
std::optional<double> PLMultipleFilterTableView::heightForRowAtIndexPath(
    ui::TableView&, const ui::IndexPath& indexPath) {
  switch (indexPath.row) {
    case kCreatedTimeRow:
      return 96;
    case kFinishedTimeRow:
      return isTodo() ? 0 : 96;
    case kTagRow:
      return 0;
    case kSourceRow:
      return 180.5;
    default:
      return 56.5;
  }
}

std::shared_ptr<ui::TableViewCell> PLMultipleFilterTableView::cellForRowAtIndexPath(
    ui::TableView& tableView, const ui::IndexPath& indexPath) {
  const int64_t row = indexPath.row;
  std::shared_ptr<ui::TableViewCell> cell;
  if (row == kCreatedTimeRow || row == kFinishedTimeRow) {
    cell = tableView.dequeueReusableCellWithIdentifier(kTimeCell, indexPath);
    configureTimeCell(*cell, row);
    // Both time rows share one reuse identifier, so a cell hidden for the finished row may come
    // back for the created row. Setting the state on each pass undoes that.
    cell->setHidden(row == kFinishedTimeRow && isTodo());
  } else if (row == kTagRow || row == kSourceRow) {
    cell = tableView.dequeueReusableCellWithIdentifier(kGridCell, indexPath);
    configureGridCell(*cell, row);
    // The tag row is never shown, and never on done lists.
    cell->setHidden(row == kTagRow);
  } else {
    cell = tableView.dequeueReusableCellWithIdentifier(kChoiceCell, indexPath);
    configureChoiceCell(*cell, row);
    cell->setHidden(false);
  }
  return cell;
}

void PLMultipleFilterTableView::configureTimeCell(ui::TableViewCell& tableCell, int64_t row) {
  auto& cell = static_cast<PLTimeIntervalConfirmCell&>(tableCell);
  const bool created = row == kCreatedTimeRow;
  cell.nameLabel().setText(created ? "创建时间"
                                   : PLLocalizedText("pl_mission_list_timeType_finishedTime"));
  // Taken by reference from the working copy. The placeholders below go to the labels alone and
  // never into these members, so an unset day stays unset when saved.
  const auto& start = created ? startTime_ : finishedStartTime_;
  const auto& end = created ? endTime_ : finishedEndTime_;
  cell.leftLabel().setText(start.value_or(PLTimeIntervalConfirmCell::kStartPlaceholder));
  cell.rightLabel().setText(end.value_or(PLTimeIntervalConfirmCell::kEndPlaceholder));
  // Set again on each configuration, because a reused cell may have changed rows and the block
  // remembers its row in created. Side 0 is the start and any other side the end: created false
  // with side 1 writes finishedEndTime_. The weak reference keeps the cell's block from owning the
  // table.
  cell.setTimeBlock([weak = weakSelf<PLMultipleFilterTableView>(), created](const std::string& date,
                                                                            int64_t side) {
    auto self = weak.lock();
    if (!self) return;
    auto& target = created ? (side == 0 ? self->startTime_ : self->endTime_)
                           : (side == 0 ? self->finishedStartTime_ : self->finishedEndTime_);
    target = date;
  });
}

void PLMultipleFilterTableView::configureGridCell(ui::TableViewCell& tableCell, int64_t row) {
  auto& cell = static_cast<PLLabelCollectionButtonsCell&>(tableCell);
  const bool tags = row == kTagRow;
  cell.titleLabel().setText(tags ? "标签" : "请求来源");
  auto& grid = cell.buttonsCollection();
  grid.setIsSimple(false);
  // The grid is the choice while the panel is open: keep the working copy in step with it.
  grid.setChangeBlock([weak = weakSelf<PLMultipleFilterTableView>(), tags](const Texts& chosen,
                                                                           const std::string&) {
    if (auto self = weak.lock()) (tags ? self->markArray_ : self->sourceSummary_) = chosen;
  });
  // Screens narrower than 375 take the smaller value: a width of 320 gives 92, and 375 itself
  // gives 105.
  const double width = ui::Screen::main().bounds().width() < 375 ? 92 : 105;
  grid.setMarginsRL(15, 32, width, 15, 3, 180, markSourceArray_[tags ? 0 : 1],
                    tags ? markArray_ : sourceSummary_, nullptr);
}

void PLMultipleFilterTableView::configureChoiceCell(ui::TableViewCell& tableCell, int64_t row) {
  auto& cell = static_cast<PLDetailDisclosureTableViewCell&>(tableCell);
  std::string title;
  const std::optional<std::string>* value = nullptr;
  switch (row) {
    case kBuilderRow:
      title = PLLocalizedText("pl_mission_detail_sendorderTypeResponsibleParty");
      value = &buliderNames_;
      break;
    case kProjectRow:
      title = PLLocalizedText("pl_mission_detail_LabelTitle_projectName");
      value = &projectNames_;
      break;
    case kStageRow:
      title = "分期";
      value = &stageNames_;
      break;
    default:
      title = "楼栋";
      value = &buildingNames_;
      break;
  }
  cell.titleLabel().setText(title);
  // An empty name counts as no choice, the same rule hasChoice applies, so a row showing its
  // placeholder also blocks the rows that depend on it.
  const bool empty = !*value || (*value)->empty();
  // The placeholders start at row 4, so the stage row 6 reads index 2, 选择分期. Reordering the enum
  // means reordering that array too.
  cell.detailLabel().setText(empty ? kChoicePlaceholders[row - kBuilderRow] : **value);
  cell.detailLabel().setTextColor(PLColorFromHex(empty ? "#999999" : PLGray666Hex));
}

// ---- reactions ----

void PLMultipleFilterTableView::didSelectRowAtIndexPath(ui::TableView& tableView,
                                                        const ui::IndexPath& indexPath) {
  tableView.deselectRowAtIndexPath(indexPath, true);
  if (indexPath.row >= kBuilderRow && indexPath.row <= kBuildingRow)
    getProjectsOrBuildersWithInteger(indexPath.row);
}

void PLMultipleFilterTableView::getProjectsOrBuildersWithInteger(int64_t row) {
  OS_ASSERT_MAIN_THREAD();
  if (row < kBuilderRow || row > kBuildingRow) return;
  // Stage needs a project, and building needs a project and then a stage. The project is checked
  // first, so tapping the building row with neither chosen asks for the project.
  if ((row == kStageRow || row == kBuildingRow) && !hasChoice(projectSfidArray_, projectNames_)) {
    PLToast::shareInstance().showMessage(kNoProject);
    return;
  }
  if (row == kBuildingRow && !hasChoice(stageSfidArray_, stageNames_)) {
    PLToast::shareInstance().showMessage(kNoStage);
    return;
  }
  struct Kind {
    const Texts* marked;
    bool multiple;
  };
  // Indexed by row minus kBuilderRow, so the entries must follow the enum's order. Responsible
  // parties and buildings allow several choices, project and stage one.
  const Kind kinds[] = {{&buliderSfidArray_, true},
                        {&projectSfidArray_, false},
                        {&stageSfidArray_, false},
                        {&buildingSfidArray_, true}};
  const Kind& kind = kinds[row - kBuilderRow];

  auto chooser = std::make_shared<PLSelectionWithOutNetViewController>();
  chooser->setIsToDo(isTodo());
  chooser->setProjectId(os::textIntegerValue(FilterTexts::join(projectSfidArray_)));
  chooser->setStageId(os::textIntegerValue(FilterTexts::join(stageSfidArray_)));
  // The chooser is given a kind from 0 to 3, while the block keeps the table's own row: for the
  // project these are 1 and 5. The answer must come back with the table row, as
  // dealChoosedProjectBuilder switches on it.
  chooser->setMarkInfo(*kind.marked, kind.multiple, row - kBuilderRow,
                       [weak = weakSelf<PLMultipleFilterTableView>(), row](const Records& chosen) {
                         if (auto self = weak.lock()) self->dealChoosedProjectBuilder(chosen, row);
                       });
  auto navigation = std::make_shared<ui::NavigationController>(chooser);
  // Presentation waits for a later turn of the main queue. The block owns the navigation
  // controller but holds the screen weakly, so if the screen has gone by then nothing is presented
  // and the chooser is released.
  os::MainQueue::async([screen = vc_, navigation] {
    if (auto vc = screen.lock()) vc->present(navigation, true);
  });
}

void PLMultipleFilterTableView::dealChoosedProjectBuilder(const Records& chosen, int64_t row) {
  OS_ASSERT_MAIN_THREAD();
  Texts newIds;
  Texts names;
  for (const auto& record : chosen) {
    // Null records are skipped whole, and a missing field becomes an empty text, so ids and names
    // stay the same length and in the same order.
    if (!record) continue;
    switch (row) {
      case kBuilderRow:
        newIds.push_back(PLStringOrDefault(record->orgId, ""));
        names.push_back(PLStringOrDefault(record->orgName, ""));
        break;
      case kProjectRow:
        newIds.push_back(PLStringOrDefault(record->productId, ""));
        names.push_back(PLStringOrDefault(record->name, ""));
        break;
      case kStageRow:
        newIds.push_back(PLStringOrDefault(record->stageId, ""));
        names.push_back(PLStringOrDefault(record->stageName, ""));
        break;
      default:
        newIds.push_back(PLStringOrDefault(record->buildingId, ""));
        names.push_back(PLStringOrDefault(record->buildingName, ""));
        break;
    }
  }
  // Comparing the first id is enough for the single-choice rows. An empty answer never counts as
  // the same, so it goes on to clear the old choice and what depends on it.
  const auto sameFirst = [&](const Texts& old) {
    return !newIds.empty() && !old.empty() && newIds.front() == old.front();
  };
  switch (row) {
    case kBuilderRow:
      buliderSfidArray_ = std::move(newIds);
      buliderNames_ = FilterTexts::join(names);
      break;
    case kProjectRow:
      // Picking the same project again keeps its stage and buildings: 12 after 12 changes nothing,
      // while 15 after 12 replaces the project and clears both, since they belonged to the old
      // one.
      if (sameFirst(projectSfidArray_)) break;
      projectSfidArray_ = std::move(newIds);
      projectNames_ = FilterTexts::join(names);
      stageSfidArray_.clear();
      stageNames_.reset();
      buildingSfidArray_.clear();
      buildingNames_.reset();
      break;
    case kStageRow:
      // The same rule one level down: a different stage clears the buildings, and the project
      // above it is left alone.
      if (sameFirst(stageSfidArray_)) break;
      stageSfidArray_ = std::move(newIds);
      stageNames_ = FilterTexts::join(names);
      buildingSfidArray_.clear();
      buildingNames_.reset();
      break;
    case kBuildingRow:
      buildingSfidArray_ = std::move(newIds);
      buildingNames_ = FilterTexts::join(names);
      break;
    // An unknown row was read as a building in the loop above, but it leaves here before anything
    // is stored or reloaded.
    default:
      return;
  }
  // The cells copy names into their labels when configured, so the new choice and any cleared rows
  // appear only after a reload.
  reloadData();
}
