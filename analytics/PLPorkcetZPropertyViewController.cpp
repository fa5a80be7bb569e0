/*
 * Shows a fixed table of six owner property rows for one scope and opens a further page from a
 * tapped row. The scope ids are the shared state: a chooser answer rewrites them, retitles the
 * strip and asks for new figures, and openRow copies them to the page it pushes. The figures
 * arrive as one record that all rows draw from by row number. kPropertyRows holds the matching
 * height, tracking event and target under the same number.
 */
#include "analytics/PLPorkcetZPropertyViewController.h"

#include "analytics/PLHomePockertZServerOwnerNatureRequestModel.h"
#include "analytics/PLHomePocketZCityTableViewCell.h"
#include "analytics/PLHomePocketZRecommendMoreRoomViewController.h"
#include "analytics/PLHomePocketZServerOwnerHandel.h"
#include "analytics/PLPocketPropertyRecommendOneSuiteViewController.h"
#include "analytics/PLPocketZOtherViewController.h"
#include "analytics/PLPocketZRecommendHomeRootViewController.h"
#include "analytics/PLPocketZScope.h"
#include "analytics/PLPocketZScopeTitle.h"
#include "foundation/session/PLSingleton.h"
#include "foundation/session/PLUtilities.h"
#include "platform/os/ClassRegistry.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/NavigationController.h"
#include "ui/base/PLToast.h"
#include "ui/style/PLConstants.h"

namespace {

// Runs during static initialization and makes the page creatable from this string, which must stay
// equal to the name used for the lookup.
os::RegisterClass<PLPorkcetZPropertyViewController> PLPorkcetZPropertyViewControllerRegistration(
    "PLPorkcetZPropertyViewController");

constexpr const char* kPropertyCell = "cell";

using PropertyRowKind = PLPocketPropertyRecommendOneSuiteViewController::viewType;

// What a row opens: the recommend home, the more-rooms owner list or the other formats page.
enum class RowTarget { recommendHome, moreRooms, otherFormats };

// The six rows. The nature row draws each row's icon, name and figure; the name also titles
// the more-rooms list. `kind` is the more-rooms list's kind (none: its own default, or another
// target).
struct PropertyRow {
  const char* name;
  double height;
  // Sent by openRow when the row is tapped, before the target page is built.
  const char* event;
  RowTarget target;
  std::optional<PropertyRowKind> kind;
};
// The position is the row number. The cell receives just that number and the record, so moving an
// entry here changes height, event and target but not what the cell draws.
const PropertyRow kPropertyRows[] = {
    {"成功推荐购房", 147, "attribute_recommend", RowTarget::recommendHome, std::nullopt},
    {"员工购房", 56, "attribute_employees", RowTarget::moreRooms, PropertyRowKind::employee},
    {"多套房", 56, "attribute_morehouses", RowTarget::moreRooms, std::nullopt},
    {"企业客户", 56, "attribute_enterprise", RowTarget::moreRooms, PropertyRowKind::interprise},
    {"工程抵房款", 56, "attribute_engineering", RowTarget::moreRooms, PropertyRowKind::deduction},
    {"其他业态", 147, "attribute_multiformats", RowTarget::otherFormats, std::nullopt},
};
constexpr int64_t kPropertyRowCount = sizeof(kPropertyRows) / sizeof(kPropertyRows[0]);

// Gives null outside the table; the height then becomes nullopt and a tap does nothing.
const PropertyRow* propertyRow(int64_t row) {
  return row >= 0 && row < kPropertyRowCount ? &kPropertyRows[row] : nullptr;
}

}  // namespace

// Both views exist from construction, so a chooser answer that comes before viewDidLoad still
// finds a strip to retitle and a table to reload.
PLPorkcetZPropertyViewController::PLPorkcetZPropertyViewController()
    : shiftNavBar_(
          std::make_shared<PLScrambleListShiftView>(ui::Rect(0, 0, PLScreenWidth(), 40), 1)),
      listTableView_(std::make_shared<ui::TableView>(ui::Rect(), ui::TableViewStyle::Plain)) {}

PLPorkcetZPropertyViewController::~PLPorkcetZPropertyViewController() = default;

// ---- building the view ----

void PLPorkcetZPropertyViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewDidLoad();
  auto root = view();
  shiftNavBar_->setSiftDataArrary({scopeTitle(std::nullopt)});
  root->addSubview(shiftNavBar_);
  shiftNavBar_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().top().right().equalTo(*root);
    make.height().equalTo(40);
  });
  auto weak = weakSelf<PLPorkcetZPropertyViewController>();
  listTableView_->setDataSource(weak);
  listTableView_->setDelegate(weak);
  listTableView_->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
  listTableView_->registerClass<PLHomePocketZCityTableViewCell>(kPropertyCell);
  root->addSubview(listTableView_);
  listTableView_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().bottom().right().equalTo(*root);
    make.top().equalTo(shiftNavBar_->bottomAnchor());
  });
  requestPropertyFigures();
}

// ---- reactions ----

std::string PLPorkcetZPropertyViewController::scopeTitle(
    const std::optional<PLMissionChoosePropertyResult>& answer) const {
  // A local copy, so the AP05 replacement below affects the title and leaves companyNameString_
  // unchanged. Without a user the page's own company name stays; a user without a company name
  // gives an empty one.
  PLPocketZScopeNames names{areaNameString_, companyNameString_, projectNameString_};
  // This page names a company user's scope by the user's own company.
  if (PLPocketZPermissionIs("AP05"))
    if (auto user = PLSingleton::shareInstance().user())
      names.companyName = user->companyName().value_or("");
  return PLPocketZScopeTitle(answer, names);
}

void PLPorkcetZPropertyViewController::applyPropertySelection(
    const std::optional<PLMissionChoosePropertyResult>& answer) {
  OS_ASSERT_MAIN_THREAD();
  // No answer means no change: scope, title and figures stay, and no request is sent.
  if (!answer) return;
  projectDic_ = answer;
  const auto company = answer->model("companyModel");
  const auto project = answer->model("projectModel");
  const auto stage = answer->model("stageModel");
  // Id 0 counts as no project: 15 is stored as "15", while 0 or a missing project is stored as an
  // empty string.
  projectIdString_ =
      project && project->projectId != 0 ? std::to_string(project->projectId) : std::string();
  if (stage) {
    stageIdString_ = stage->stageId != 0 ? std::to_string(stage->stageId) : std::string();
    stageNameString_ = stage->stageName.value_or("");
  } else {
    // The old stage has to go when the answer has none, or the next request would combine it with
    // the newly chosen project.
    stageIdString_.clear();
    stageNameString_.clear();
  }
  // Under other permissions the company set on the page stays, whatever the answer holds. Here a
  // company with id "0" keeps its name but gets an empty id, and a missing company clears both.
  if (PLPocketZPermissionIs("AP04") || PLPocketZPermissionIs("AP03")) {
    companyNameString_ = company ? company->companyName.value_or("") : "";
    companyIdString_ = company && company->companyId != "0" ? company->companyId.value_or("") : "";
  }
  shiftNavBar_->setSiftDataArrary({scopeTitle(answer)});
  // Comes last because the request reads the ids from the members updated above.
  requestPropertyFigures();
}

void PLPorkcetZPropertyViewController::openRow(int64_t row) {
  const PropertyRow* spec = propertyRow(row);
  if (!spec) return;
  PLUtilities::track(spec->event);
  const bool area = PLPocketZPermissionIs("AP04");
  // A generic lambda, so the three page types need just the same setter names. It runs before the
  // push, giving the new page its scope before it is shown. The area is handed over under AP04
  // alone; otherwise the target keeps its own value.
  auto fill = [&](auto& page) {
    page.setCompanyIdString(companyIdString_);
    page.setProjectIdString(projectIdString_);
    page.setStageIdString(stageIdString_);
    if (area) page.setAreaIdString(areaIdString_);
  };
  std::shared_ptr<ui::ViewController> page;
  switch (spec->target) {
    case RowTarget::recommendHome: {
      auto recommend = std::make_shared<PLPocketZRecommendHomeRootViewController>();
      fill(*recommend);
      page = recommend;
      break;
    }
    case RowTarget::otherFormats: {
      auto other = std::make_shared<PLPocketZOtherViewController>();
      fill(*other);
      page = other;
      break;
    }
    case RowTarget::moreRooms: {
      auto owners = std::make_shared<PLHomePocketZRecommendMoreRoomViewController>();
      fill(*owners);
      // "多套房" has no kind, so the list keeps its own title as well as its own kind.
      if (spec->kind) {
        owners->setItemType(*spec->kind);
        owners->setNavgationTitleString(spec->name);
      }
      page = owners;
      break;
    }
  }
  // Without a navigation controller the new page is simply released, though the event has already
  // been tracked.
  if (auto* nav = navigationController()) nav->pushViewController(page, true);
}

// ---- the rows ----

int64_t PLPorkcetZPropertyViewController::numberOfRowsInSection(ui::TableView&, int64_t) {
  // Must stay equal to the number of entries in kPropertyRows.
  return 6;
}

std::shared_ptr<ui::TableViewCell> PLPorkcetZPropertyViewController::cellForRowAtIndexPath(
    ui::TableView& tableView, const ui::IndexPath& indexPath) {
  auto cell = std::static_pointer_cast<PLHomePocketZCityTableViewCell>(
      tableView.dequeueReusableCellWithIdentifier(kPropertyCell, indexPath));
  cell->setCellShowType(PLHomePocketZCityTableViewCell::cellType::natureType);
  // listModel_ is null until the first answer and after an empty one, and is passed on as it is.
  cell->setNatureData(listModel_, indexPath.row);
  return cell;
}

std::optional<double> PLPorkcetZPropertyViewController::heightForRowAtIndexPath(
    ui::TableView&, const ui::IndexPath& indexPath) {
  const PropertyRow* spec = propertyRow(indexPath.row);
  return spec ? std::optional<double>(spec->height) : std::nullopt;
}

void PLPorkcetZPropertyViewController::didSelectRowAtIndexPath(ui::TableView&,
                                                               const ui::IndexPath& indexPath) {
  openRow(indexPath.row);
}

// ---- requests ----

void PLPorkcetZPropertyViewController::requestPropertyFigures() {
  OS_ASSERT_MAIN_THREAD();
  auto body = PLHomePockertZServerOwnerNatureRequestModel::model();
  std::optional<std::string> stage;
  // Both an empty stage and "0" are sent as no stage. The project id is passed on even when empty.
  if (!stageIdString_.empty() && stageIdString_ != "0") stage = stageIdString_;
  PLPocketZFillScope(*body, {companyIdString_, areaIdString_, projectIdString_, stage});
  // Both blocks below capture this load, and whichever runs asks end() first; false means the
  // answer no longer counts and is dropped.
  const auto load = loads_.begin(false);
  auto weak = weakSelf<PLPorkcetZPropertyViewController>();
  PLHomePocketZServerOwnerHandel::homePocketZServerOwnerSurvey(
      body, 5,
      [load, weak](const PLHomePocketZServerOwnerHandel::Records& records) {
        if (!load.end()) return;
        auto page = weak.lock();
        if (!page) return;
        // Just the first record is used. An empty answer or a record of another type sets null, so
        // figures of the previous scope don't remain under the new title.
        page->listModel_ =
            records.empty()
                ? nullptr
                : std::dynamic_pointer_cast<PLHomePocketZServerPropertyModel>(records.front());
        page->listTableView_->reloadData();
      },
      [load](const std::optional<std::string>& message) {
        // A failure leaves listModel_ as it was, so the last figures stay on show. The block
        // doesn't hold the page, so the message can appear even after the page is gone.
        if (!load.end()) return;
        PLToast::shareInstance().showMessage(message.value_or(""));
      });
}
