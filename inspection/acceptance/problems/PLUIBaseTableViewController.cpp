/*
 * Shows the options of one choice of the problem form, the kind being picked by statusTitle, and
 * reports the tapped one to the delegate. loadData fills dataArray_ from the batch database; it
 * either feeds the table or, when asked to notify, hands the list to the delegate without needing
 * a view. For positions and problems a search field narrows dataArray_ into result_. A tap stamps
 * the entry with its kind, passes it on, lets relationOtherModel send the form values that follow
 * from it, and pops the screen.
 */
#include "inspection/acceptance/problems/PLUIBaseTableViewController.h"

#include "foundation/media/PLColor.h"
#include "foundation/session/PLSingleton.h"
#include "foundation/text/PLString.h"
#include "inspection/acceptance/problems/PLUITableViewCell.h"
#include "platform/os/ClassRegistry.h"
#include "platform/os/Format.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Screen.h"
#include "storage/db/cka/PLUIBaseInfoModel.h"
#include "ui/base/PLLocalizedText.h"
#include "ui/style/PLConstants.h"

namespace {

os::RegisterClass<PLUIBaseTableViewController> PLUIBaseTableViewControllerRegistration(
    "PLUIBaseTableViewController");

// These texts are keys as well as titles: loadData compares them with statusTitle, and
// relationOtherModel with the baseTitle stamped on an entry. A changed text must change wherever
// the kind is set. kDegree has no list here and occurs only as a derived value.
constexpr const char* kSystems = "所属工程";
constexpr const char* kBuildings = "问题所在楼栋";
constexpr const char* kPositions = "验收部位";
constexpr const char* kProblems = "查验问题";
constexpr const char* kLocations = "查验地点";
constexpr const char* kStandards = "标准依据";
constexpr const char* kDegree = "问题程度";
constexpr const char* kOther = "其他";

// The detail is set even when the source has none, so the search and the cell meet an empty text
// instead of a missing one. Entries made without an id, such as "其他", carry 0.
std::shared_ptr<PLUIBaseModel> entry(const std::optional<std::string>& detail,
                                     std::int64_t id = 0) {
  auto e = PLUIBaseModel::model();
  e->baseDetail = detail.value_or("");
  e->baseTitleID = id;
  return e;
}

std::string joined(const std::optional<std::string>& stage,
                   const std::optional<std::string>& building) {
  return os::format("%@-%@", PLStringOrEmpty(stage), PLStringOrEmpty(building));
}

// The characters of a UTF-8 text, one code point each.
std::vector<std::string> characters(const std::string& text) {
  // Splits by the lead byte: "a楼" is 61 E6 A5 BC and gives "a" and "楼". A stray continuation byte
  // counts as one character, so the loop moves on with every pass, and a sequence cut off at the
  // end is taken as far as it goes.
  std::vector<std::string> out;
  for (size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    length = std::min(length, text.size() - i);
    out.push_back(text.substr(i, length));
    i += length;
  }
  return out;
}

// White space and line breaks, as the system's character set of both.
bool isBlank(const std::string& c) {
  // Each entry is a whole UTF-8 character, as characters() delivers them; the last one is the
  // ideographic space U+3000.
  static const std::vector<std::string> blanks = {" ",
                                                  "\t",
                                                  "\n",
                                                  "\r",
                                                  "\v",
                                                  "\f",
                                                  "\xC2\x85",
                                                  "\xC2\xA0",
                                                  "\xE1\x9A\x80",
                                                  "\xE2\x80\xA8",
                                                  "\xE2\x80\xA9",
                                                  "\xE2\x80\xAF",
                                                  "\xE2\x81\x9F",
                                                  "\xE3\x80\x80"};
  for (const auto& blank : blanks)
    if (c == blank) return true;
  // U+2000 to U+200A
  return c.size() == 3 && c[0] == '\xE2' && c[1] == '\x80' &&
         static_cast<unsigned char>(c[2]) >= 0x80 && static_cast<unsigned char>(c[2]) <= 0x8A;
}

}  // namespace

PLUIBaseTableViewController::PLUIBaseTableViewController() = default;
PLUIBaseTableViewController::~PLUIBaseTableViewController() = default;

// ---- state ----

bool PLUIBaseTableViewController::searchable() const {
  // Decides three things together: whether the search field is built, where the table starts, and
  // whether the navigation bar is hidden while the screen shows.
  return statusTitle == kPositions || statusTitle == kProblems;
}

// The record being edited wins over the system passed in; with neither the id is 0. systemID
// follows the same order.
std::int64_t PLUIBaseTableViewController::batchID() const {
  if (model) return model->batch_info_id;
  return sysModel ? sysModel->batch_id : 0;
}

std::int64_t PLUIBaseTableViewController::systemID() const {
  if (model) return model->sys_id;
  return sysModel ? sysModel->sys_id : 0;
}

std::shared_ptr<ui::TableView> PLUIBaseTableViewController::tableView() {
  OS_ASSERT_MAIN_THREAD();
  // Built on first use. reloadTable tests the member instead of calling this, so a load that only
  // notifies creates no table.
  if (tableView_) return tableView_;
  tableView_ = std::make_shared<ui::TableView>();
  tableView_->setBackgroundColor(PLColorFromHex(std::string("#f5f5f5")));
  tableView_->setSeparatorStyle(ui::TableViewCellSeparatorStyle::SingleLine);
  tableView_->setRowHeight(ui::kTableViewAutomaticDimension);
  tableView_->setEstimatedRowHeight(44);
  tableView_->registerClass(PLUITableViewCell::kIdentifier,
                            [] { return std::make_shared<PLUITableViewCell>(); });
  tableView_->setDataSource(self<PLUIBaseTableViewController>());
  tableView_->setDelegate(self<PLUIBaseTableViewController>());
  return tableView_;
}

std::shared_ptr<PLNavSearchFiledView> PLUIBaseTableViewController::searchView() {
  OS_ASSERT_MAIN_THREAD();
  if (searchView_) return searchView_;
  searchView_ = std::make_shared<PLNavSearchFiledView>();
  searchView_->setPlaceHolder("请输入关键字");
  searchDelegate_ = std::make_shared<PLNavSearchFiledDelegate>();
  // The screen owns the delegate that holds these closures, so a strong capture would form a cycle
  // and the screen would never be released.
  std::weak_ptr<PLUIBaseTableViewController> weak = weakSelf<PLUIBaseTableViewController>();
  searchDelegate_->searchStringChanged = [weak](const std::string& text) {
    if (auto screen = weak.lock()) screen->searchStringChanged(text);
  };
  searchDelegate_->popClicked = [weak] {
    if (auto screen = weak.lock()) screen->popClicked();
  };
  searchView_->setPlDelegate(searchDelegate_);
  return searchView_;
}

std::shared_ptr<ui::View> PLUIBaseTableViewController::noResultView() {
  OS_ASSERT_MAIN_THREAD();
  if (noResultView_) return noResultView_;
  const ui::Rect screen = ui::Screen::main().bounds();
  const double width = screen.width();
  const double height = screen.height() - 120;
  noResultView_ = std::make_shared<ui::View>(ui::Rect(0, 0, width, height));
  noResultView_->setBackgroundColor(PLColorFromHex(PLWhiteHex));
  auto image = std::make_shared<ui::ImageView>(ui::Image::named("no_siftResult"));
  // Puts the picture's centre 50 above the middle of the view. For a screen 667 high the view is
  // 547, the picture starts at 273.5 - 50 - 57.5 = 166 and the label at 166 + 115 + 10 = 291.
  const double imageTop = height / 2 - 50 - 115.0 / 2;
  image->setFrame(ui::Rect((width - 200) / 2, imageTop, 200, 115));
  noResultView_->addSubview(image);
  auto label = std::make_shared<ui::Label>();
  label->setFont(PLFontNamed("PingFangSC-Regular", 14));
  label->setTextColor(ui::Color::rgba255(153, 153, 153));
  label->setTextAlignment(ui::TextAlignment::Center);
  label->setText(PLLocalizedText("pl_noDataView_mission_noDataAfterFliteringItems"));
  label->setFrame(ui::Rect(0, imageTop + 115 + 10, width, 20));
  noResultView_->addSubview(label);
  return noResultView_;
}

// ---- loading ----

void PLUIBaseTableViewController::loadData(bool notify) {
  OS_ASSERT_MAIN_THREAD();
  dataArray_.clear();
  // A notifying load may come before viewDidLoad, which is the other place where the control is
  // fetched.
  if (notify) batchinfoControl_ = PLSingleton::shareInstance().batchControl();
  if (batchinfoControl_) {
    if (statusTitle == kSystems)
      loadSystems();
    else if (statusTitle == kBuildings)
      loadBuildings();
    else if (statusTitle == kPositions)
      loadPositions();
    else if (statusTitle == kProblems)
      loadProblems();
    else if (statusTitle == kLocations)
      loadLocations();
    else if (statusTitle == kStandards)
      loadStandards();
  }
  if (notify) {
    if (auto receiver = delegate.lock()) receiver->pushModel(dataArray_, statusTitle);
    return;
  }
  reloadTable();
}

void PLUIBaseTableViewController::loadSystems() {
  // The screen's own check_status counts when it is not 0, then that of the system, then 0. The
  // step below is chosen the other way round: the edited record's first, then the screen's own.
  std::int64_t status = check_status != 0 ? check_status : (sysModel ? sysModel->check_status : 0);
  std::int64_t engineerStep = model ? model->step : 0;
  if (engineerStep == 0) engineerStep = step;
  const auto user = PLSingleton::shareInstance().user();
  const std::string account = user ? user->accountId.value_or("") : "";
  auto control = batchinfoControl_;
  control->queryCkaBatchSysByIDAndCheckStatus(
      batchID(), status, [&](const std::vector<std::shared_ptr<PLCkaBatchSysModel>>& systems) {
        for (const auto& system : systems) {
          const auto s = system->check_status;
          // Systems in any other state are passed over before the second query is made.
          if (s != 0 && s != 3 && s != 6 && s != 9) continue;
          bool assigned = false;
          // Lists a system only if the account has at least one engineer row for it at this step.
          // The flag is read right after the call, so the query has to run its callback before it
          // returns; the other loaders depend on this too, as their callbacks capture by
          // reference.
          control->queryCkaBatchEngineerSys(system->batch_id, system->sys_id, engineerStep, account,
                                            [&](const auto& rows) { assigned = !rows.empty(); });
          if (assigned) dataArray_.push_back(entry(system->sys_name, system->sys_id));
        }
      });
}

void PLUIBaseTableViewController::loadBuildings() {
  batchinfoControl_->queryCkaBatchBuilding(batchID(), [&](const auto& buildings) {
    for (const auto& b : buildings)
      dataArray_.push_back(entry(joined(b->stage_name, b->building_name), b->building_id));
  });
  // The list ends with "地库", if the batch has one, and "其他". Both carry id 0, so only their text
  // tells them apart.
  const auto current = PLSingleton::shareInstance().currentUIInfoModel();
  bool barn = false;
  batchinfoControl_->queryCkaBatchInfo(current ? current->ID : 0, [&](const auto& rows) {
    barn = !rows.empty() && rows.front()->contain_barn == "1";
  });
  if (barn) dataArray_.push_back(entry(std::string("地库")));
  dataArray_.push_back(entry(std::string(kOther)));
}

void PLUIBaseTableViewController::loadPositions() {
  batchinfoControl_->queryCkaCheckProject(systemID(), [&](const auto& projects) {
    for (const auto& p : projects) dataArray_.push_back(entry(p->name, p->ID));
  });
}

void PLUIBaseTableViewController::loadProblems() {
  auto control = batchinfoControl_;
  // The problems of one standard; over every position they also carry the standard from which
  // the position is derived.
  auto problemsOf = [&](std::int64_t standardID, bool overPositions) {
    // The standard goes into requestID in both cases, for deriving standard and degree. A nonzero
    // lastTitleID is what later makes relationOtherModel look up the position as well.
    control->queryCkaCheckProblem(standardID, [&](const auto& problems) {
      for (const auto& p : problems) {
        auto e = entry(p->name, p->ID);
        e->requestID = p->check_standard_id;
        if (overPositions) e->lastTitleID = p->check_standard_id;
        e->code = p->code;
        e->type = p->type;
        dataArray_.push_back(e);
      }
    });
  };
  // Id 0 means that no position is chosen yet. With one chosen, only its standards are walked: two
  // standards with 3 and 4 problems give 7 entries and then "其他".
  const std::int64_t position = baseModel ? baseModel->baseTitleID : 0;
  if (position != 0) {
    control->queryCkaCheckStandard(position, [&](const auto& standards) {
      for (const auto& s : standards) problemsOf(s->ID, false);
    });
    dataArray_.push_back(entry(std::string(kOther)));
    return;
  }
  control->queryCkaCheckProject(systemID(), [&](const auto& projects) {
    for (const auto& p : projects) {
      control->queryCkaCheckStandard(p->ID, [&](const auto& standards) {
        for (const auto& s : standards) problemsOf(s->ID, true);
      });
      // An edit offers the free text under every position, a new problem once at the end.
      if (model) dataArray_.push_back(entry(std::string(kOther)));
    }
  });
  if (!model) dataArray_.push_back(entry(std::string(kOther)));
}

void PLUIBaseTableViewController::loadLocations() {
  batchinfoControl_->queryCkaBatchBuilding(buildingID, [&](const auto& buildings) {
    // The ids are those of the stages here, unlike in loadBuildings; a tap in this list is
    // ignored.
    for (const auto& b : buildings)
      dataArray_.push_back(entry(joined(b->stage_name, b->building_name), b->stage_id));
  });
}

void PLUIBaseTableViewController::loadStandards() {
  batchinfoControl_->queryCkaCheckStandardByCheckProjectId(baseModel ? baseModel->baseTitleID : 0,
                                                           [&](const auto& standards) {
                                                             for (const auto& s : standards) {
                                                               auto e = entry(s->describe, s->ID);
                                                               // relationOtherModel finds the degree through
                                                               // requestID, so a standard entry names itself there.
                                                               // The -1 of "其他" below sets it apart from an unset
                                                               // 0.
                                                               e->requestID = s->ID;
                                                               if (baseModel)
                                                                 e->type = baseModel->type;
                                                               dataArray_.push_back(e);
                                                             }
                                                           });
  auto other = entry(std::string(kOther), -1);
  other->requestID = -1;
  dataArray_.push_back(other);
}

// ---- derived values ----

void PLUIBaseTableViewController::relationOtherModel(const std::shared_ptr<PLUIBaseModel>& chosen) {
  // Sends the receiver the values that follow from a choice. A position may yield the problem
  // "其他"; a problem yields its position, if that was still open, then its standard and degree; a
  // standard yields its degree. The kind is read from baseTitle, so the caller must have stamped
  // it before.
  OS_ASSERT_MAIN_THREAD();
  if (!chosen) return;
  auto control = batchinfoControl_;
  auto receiver = delegate.lock();
  if (!control || !receiver) return;
  const std::string kind = chosen->baseTitle.value_or("");
  auto derived = [&](const char* title, const std::optional<std::string>& detail, std::int64_t id) {
    auto d = PLUIBaseModel::model();
    d->baseTitle = std::string(title);
    d->baseDetail = detail.value_or("");
    d->baseTitleID = id;
    return d;
  };

  if (kind == kPositions) {
    // The chosen position's own standards decide whether it has catalogue problems.
    bool found = false;
    // Tells a position without problems from a query that never called back; only the first sends
    // "其他". A position without any standards counts as answered too.
    bool answered = false;
    control->queryCkaCheckStandard(chosen->baseTitleID, [&](const auto& standards) {
      answered = true;
      for (const auto& s : standards) {
        control->queryCkaCheckProblem(s->ID,
                                      [&](const auto& problems) { found = !problems.empty(); });
        // Each query overwrites found, so going on after a hit could turn it back to false.
        if (found) break;
      }
    });
    if (answered && !found) receiver->relationModel(derived(kProblems, std::string(kOther), 0));
  }
  if (kind == kProblems && chosen->lastTitleID != 0) {
    control->queryCkaCheckStandardByID(chosen->lastTitleID, [&](const auto& standards) {
      if (standards.empty()) return;
      // The standard holds its position's id as text, so it is converted before the lookup. If
      // either lookup yields no row, no position is sent.
      const std::int64_t projectID =
          os::integerValue(os::Value(standards.front()->check_project_id.value_or("")));
      control->queryCkaCheckProjectWithID(projectID, [&](const auto& projects) {
        if (projects.empty()) return;
        receiver->relationModel(derived(kPositions, projects.front()->name, projects.front()->ID));
      });
    });
  }
  if (kind == kProblems) {
    if (chosen->requestID != 0) {
      control->queryCkaCheckStandardByID(chosen->requestID, [&](const auto& standards) {
        if (standards.empty()) return;
        auto d = derived(kStandards, standards.front()->describe, standards.front()->ID);
        d->type = chosen->type;
        receiver->relationModel(d);
      });
    } else {
      // The free-text entry has no standard behind it, so the receiver gets an empty text with -1
      // in place of the former standard.
      auto d = derived(kStandards, std::string(), -1);
      d->type = chosen->type;
      receiver->relationModel(d);
    }
  }
  if (kind == kProblems || kind == kStandards) {
    // Problem and standard entries both name the standard in requestID, so one lookup serves both.
    // Requesting 7, with a standard 7 of type "A", sends "A" with id 7; no row sends an empty
    // degree with -1, so an earlier degree does not stay behind.
    control->queryCkaCheckStandardByID(chosen->requestID, [&](const auto& standards) {
      if (standards.empty())
        receiver->relationModel(derived(kDegree, std::string(), -1));
      else
        receiver->relationModel(
            derived(kDegree, standards.front()->standard_type, standards.front()->ID));
    });
  }
}

// ---- building the view ----

void PLUIBaseTableViewController::setNavigationBarHidden(bool hidden) {
  // Acts only on a real change, and does nothing when the screen is in no navigation stack.
  if (auto* nav = navigationController(); nav && nav->isNavigationBarHidden() != hidden)
    nav->setNavigationBarHidden(hidden, false);
}

void PLUIBaseTableViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewDidLoad();
  setTitle(statusTitle);
  // Must come before loadData(false) at the end, which uses the control it finds and does not
  // fetch one.
  batchinfoControl_ = PLSingleton::shareInstance().batchControl();
  view()->setBackgroundColor(PLColorFromHex(PLWhiteHex));
  auto content = plView();
  auto table = tableView();
  content->addSubview(table);
  if (searchable()) {
    auto search = searchView();
    content->addSubview(search);  // in front of the list
    // Both views are already in the content view here; constraints need a common ancestor. The
    // table hangs from the search field's lower edge, so it follows if kSearchHeight changes.
    search->makeConstraints([&](ui::ConstraintMaker& make) {
      make.top().left().right().equalTo(*content);
      make.height().equalTo(kSearchHeight);
    });
    table->makeConstraints([&](ui::ConstraintMaker& make) {
      make.top().equalTo(search->bottomAnchor());
      make.left().right().bottom().equalTo(*content);
    });
  } else {
    table->makeConstraints([&](ui::ConstraintMaker& make) { make.edges().equalTo(*content); });
  }
  loadData(false);
}

void PLUIBaseTableViewController::viewWillAppear(bool animated) {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewWillAppear(animated);
  // Hidden at each appearance, because leaving shows the bar again for the next screen. Meanwhile
  // the way back is the search field's own, through popClicked.
  if (searchable()) setNavigationBarHidden(true);
}

void PLUIBaseTableViewController::viewWillDisappear(bool animated) {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewWillDisappear(animated);
  if (searchable()) setNavigationBarHidden(false);
}

void PLUIBaseTableViewController::reloadTable() {
  if (!tableView_) return;
  // The footer stands in for the rows only when a search has no hits; otherwise nullptr takes it
  // away again.
  tableView_->setTableFooterView(isSearch_ && result_.empty() ? noResultView() : nullptr);
  tableView_->reloadData();
}

// ---- reactions ----

void PLUIBaseTableViewController::searchStringChanged(const std::string& text) {
  // Keeps the entries that contain every non-blank character of the text, in any order and not
  // necessarily side by side. "墙 裂" first keeps those with "墙", then among them those with "裂", so
  // "裂缝墙面" stays. Each new text starts again from dataArray_, so deleting a character brings
  // entries back.
  OS_ASSERT_MAIN_THREAD();
  if (text.empty()) {
    result_ = dataArray_;
    isSearch_ = false;
  } else {
    bool first = true;
    for (const auto& c : characters(text)) {
      if (isBlank(c)) continue;
      const Entries& from = first ? dataArray_ : result_;
      // Collected apart, since from the second character on the source is result_ itself.
      Entries kept;
      for (const auto& e : from)
        if (e && e->baseDetail && e->baseDetail->find(c) != std::string::npos) kept.push_back(e);
      result_ = std::move(kept);
      first = false;
      isSearch_ = true;
    }
  }
  reloadTable();
}

void PLUIBaseTableViewController::popClicked() {
  OS_ASSERT_MAIN_THREAD();
  // Also makes didSelectRowAtIndexPath ignore a tap that arrives while the screen is sliding out.
  setHasPopViewController(true);
  if (auto* nav = navigationController()) nav->popViewController(true);
}

// ---- the list ----

int64_t PLUIBaseTableViewController::numberOfRowsInSection(ui::TableView&, int64_t) {
  return static_cast<int64_t>(shown().size());
}

std::shared_ptr<ui::TableViewCell> PLUIBaseTableViewController::cellForRowAtIndexPath(
    ui::TableView& tableView, const ui::IndexPath& indexPath) {
  // The cast is unchecked and relies on tableView() registering PLUITableViewCell under this
  // identifier.
  auto cell = std::static_pointer_cast<PLUITableViewCell>(
      tableView.dequeueReusableCellWithIdentifier(PLUITableViewCell::kIdentifier, indexPath));
  const auto& e = shown().at(static_cast<size_t>(indexPath.row));
  cell->titleLab().setText(e ? e->baseDetail.value_or("") : "");
  return cell;
}

void PLUIBaseTableViewController::didSelectRowAtIndexPath(ui::TableView& tableView,
                                                          const ui::IndexPath& indexPath) {
  OS_ASSERT_MAIN_THREAD();
  tableView.deselectRowAtIndexPath(indexPath, false);
  if (statusTitle == kLocations) return;  // read-only
  if (hasPopViewController()) return;     // chosen already, on the way out
  const Entries& rows = shown();
  if (indexPath.row < 0 || static_cast<size_t>(indexPath.row) >= rows.size()) return;
  // Copies the pointer, so the entry survives if a delegate call replaces the list. The next line
  // does the same for the screen, which the receiver or the pop may release before this method
  // ends.
  auto chosen = rows[static_cast<size_t>(indexPath.row)];
  auto keep = shared_from_this();
  // Has to precede the calls below: relationOtherModel branches on this kind.
  chosen->baseTitle = statusTitle;
  auto receiver = delegate.lock();
  // The receiver gets the choice itself first and the values derived from it afterwards. The
  // problem "其他" is additionally reported through addModel, between the two.
  if (receiver) receiver->choiceModel(chosen, tagNum);
  if (receiver && statusTitle == kProblems && chosen->baseDetail == kOther)
    receiver->addModel(chosen, tagNum);
  if (statusTitle == kPositions || statusTitle == kProblems || statusTitle == kStandards)
    relationOtherModel(chosen);
  // Set before the pop, so a second tap during the animation reports nothing more.
  setHasPopViewController(true);
  if (auto* nav = navigationController()) nav->popViewController(true);
}
