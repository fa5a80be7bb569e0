#include "analytics/PLPorkcetZPropertyViewController.h"

#include <algorithm>

#include "analytics/PLHomePockertZServerOwnerNatureRequestModel.h"
#include "analytics/PLHomePocketZServerOwnerHandel.h"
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

os::RegisterClass<PLPorkcetZPropertyViewController> PLPorkcetZPropertyViewControllerRegistration(
    "PLPorkcetZPropertyViewController");

constexpr const char* kPropertyCell = "cell";

struct PropertyRow {
  const char* name;
  double height;
};
constexpr PropertyRow kPropertyRows[] = {{"成功推荐购房", 147}, {"员工购房", 56},
                                         {"多套房", 56},        {"企业客户", 56},
                                         {"工程抵房款", 56},    {"其他业态", 147}};

std::int64_t figureOf(const PLHomePocketZServerPropertyModel* m, int64_t row) {
  if (!m) return 0;
  switch (row) {
    case 0:
      return m->recommendOneNum.value_or(0) + m->recommendTwoNum.value_or(0) +
             m->recommendThreeNum.value_or(0);
    case 1:
      return m->employeeNum.value_or(0);
    case 2:
      return m->multipleNum.value_or(0);
    case 3:
      return m->interpriseNum.value_or(0);
    case 4:
      return m->deductionNum.value_or(0);
    default:
      return m->apartmentNum.value_or(0) + m->iceNum.value_or(0);
  }
}

}  // namespace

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
  listTableView_->registerClass<ui::TableViewCell>(kPropertyCell);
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
  if (!answer || !answer->lastIndex) return;
  projectDic_ = answer;
  const auto company = answer->model("companyModel");
  const auto project = answer->model("projectModel");
  const auto stage = answer->model("stageModel");
  projectIdString_ =
      project && project->projectId != 0 ? std::to_string(project->projectId) : std::string();
  if (stage) {
    stageIdString_ = stage->stageId != 0 ? std::to_string(stage->stageId) : std::string();
    stageNameString_ = stage->stageName.value_or("");
  } else {
    stageIdString_.clear();
    stageNameString_.clear();
  }
  if (PLPocketZPermissionIs("AP04") || PLPocketZPermissionIs("AP03")) {
    companyNameString_ = company ? company->companyName.value_or("") : "";
    companyIdString_ = company && company->companyId != "0" ? company->companyId.value_or("") : "";
  }
  shiftNavBar_->setSiftDataArrary({scopeTitle(answer)});
  requestPropertyFigures();
}

void PLPorkcetZPropertyViewController::openRecommendations() {
  PLUtilities::track("attribute_recommend");
  auto page = std::make_shared<PLPocketZRecommendHomeRootViewController>();
  page->setCompanyIdString(companyIdString_);
  page->setProjectIdString(projectIdString_);
  page->setStageIdString(stageIdString_);
  if (PLPocketZPermissionIs("AP04")) page->setAreaIdString(areaIdString_);
  if (auto* nav = navigationController()) nav->pushViewController(page, true);
}

// ---- the rows ----

int64_t PLPorkcetZPropertyViewController::numberOfRowsInSection(ui::TableView&, int64_t) {
  return 6;
}

std::shared_ptr<ui::TableViewCell> PLPorkcetZPropertyViewController::cellForRowAtIndexPath(
    ui::TableView& tableView, const ui::IndexPath& indexPath) {
  auto cell = tableView.dequeueReusableCellWithIdentifier(kPropertyCell, indexPath);
  const auto row = std::clamp<int64_t>(indexPath.row, 0, 5);
  cell->setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  cell->textLabel()->setText(std::string(kPropertyRows[row].name) + "  " +
                             std::to_string(figureOf(listModel_.get(), row)));
  return cell;
}

std::optional<double> PLPorkcetZPropertyViewController::heightForRowAtIndexPath(
    ui::TableView&, const ui::IndexPath& indexPath) {
  return kPropertyRows[std::clamp<int64_t>(indexPath.row, 0, 5)].height;
}

void PLPorkcetZPropertyViewController::didSelectRowAtIndexPath(ui::TableView&,
                                                               const ui::IndexPath& indexPath) {
  if (indexPath.row == 0) openRecommendations();
}

// ---- requests ----

void PLPorkcetZPropertyViewController::requestPropertyFigures() {
  OS_ASSERT_MAIN_THREAD();
  auto body = PLHomePockertZServerOwnerNatureRequestModel::model();
  std::optional<std::string> stage;
  if (!stageIdString_.empty() && stageIdString_ != "0") stage = stageIdString_;
  PLPocketZFillScope(*body, {companyIdString_, areaIdString_, projectIdString_, stage});
  const auto load = loads_.begin(false);
  auto weak = weakSelf<PLPorkcetZPropertyViewController>();
  PLHomePocketZServerOwnerHandel::homePocketZServerOwnerSurvey(
      body, 5,
      [load, weak](const PLHomePocketZServerOwnerHandel::Records& records) {
        if (!load.end()) return;
        auto page = weak.lock();
        if (!page) return;
        page->listModel_ =
            records.empty()
                ? nullptr
                : std::dynamic_pointer_cast<PLHomePocketZServerPropertyModel>(records.front());
        page->listTableView_->reloadData();
      },
      [load](const std::optional<std::string>& message) {
        if (!load.end()) return;
        PLToast::shareInstance().showMessage(message.value_or(""));
      });
}
