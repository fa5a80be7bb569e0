#include "missions/list/choosers/PLMissionProblemDescribeController.h"

#include <algorithm>

#include "foundation/media/PLButton.h"
#include "foundation/media/PLColor.h"
#include "foundation/session/PLSingleton.h"
#include "missions/list/choosers/PLStepChooserParts.h"
#include "platform/os/Format.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/Image.h"
#include "platform/ui/NavigationController.h"
#include "ui/base/PLLoading.h"
#include "ui/base/PLLocalizedText.h"
#include "ui/widgets/PLBatchListTableViewCell.h"

namespace {

constexpr double kSelectorWidth = 93.5;
constexpr const char* kLevelNames[] = {"部位", "部品", "问题"};

}  // namespace

// ---- result ----

std::vector<std::string> PLMissionProblemDescribeResult::keys() const {
  std::vector<std::string> out;
  for (const auto& entry : entries) out.push_back(entry.first);
  return out;
}

PLMissionProblemDescribeResult::Row PLMissionProblemDescribeResult::model(
    const std::string& key) const {
  for (const auto& [k, v] : entries) {
    if (k == key && std::holds_alternative<Row>(v)) return std::get<Row>(v);
  }
  return nullptr;
}

PLMissionProblemDescribeResult::Rows PLMissionProblemDescribeResult::array(
    const std::string& key) const {
  for (const auto& [k, v] : entries) {
    if (k == key && std::holds_alternative<Rows>(v)) return std::get<Rows>(v);
  }
  return {};
}

// ---- state ----

void PLMissionProblemDescribeController::setNavTitle(std::optional<std::string> title) {
  OS_ASSERT_MAIN_THREAD();
  navTitle_ = std::move(title);
  setTitle(navTitle_.value_or(""));
}

const std::shared_ptr<PLMissionProblemDescribeHandel>&
PLMissionProblemDescribeController::probelmHandel() {
  if (!probelmHandel_) probelmHandel_ = std::make_shared<PLMissionProblemDescribeHandel>();
  return probelmHandel_;
}

bool PLMissionProblemDescribeController::isBuilderSideEditor() const {
  auto user = PLSingleton::shareInstance().user();
  const std::string roles = user ? user->permission() : "";
  return isEditMission &&
         (roles.find("AP02") != std::string::npos || roles.find("AP07") != std::string::npos);
}

std::string PLMissionProblemDescribeController::typeText() const {
  return os::format("PT0%zd", static_cast<std::size_t>(problemDescribeType));
}

const PLMissionProblemDescribeHandel::Rows& PLMissionProblemDescribeController::listOfLevel(
    std::uint64_t level) {
  auto& handel = *probelmHandel();
  if (level == 0) return handel.positionArray();
  if (level == 1) return handel.posproductionArray();
  return handel.problemArray();
}

PLMissionProblemDescribeResult PLMissionProblemDescribeController::result() const {
  PLMissionProblemDescribeResult out;
  const auto& handel = *probelmHandel_;
  std::vector<std::pair<std::string, std::variant<Row, PLMissionProblemDescribeResult::Rows>>>
      values = {{"positionModel", positionModel_}, {"posproductionModel", posproductionModel_}};
  if (hasThreeLevels()) values.emplace_back("problemModel", problemModel_);
  values.emplace_back("positionArray", handel.positionArray());
  values.emplace_back("posproductionArray", handel.posproductionArray());
  if (hasThreeLevels()) values.emplace_back("problemArray", handel.problemArray());
  for (auto& value : values) {
    // Built value by value: a missing choice ends it.
    if (std::holds_alternative<Row>(value.second) && !std::get<Row>(value.second)) break;
    out.entries.push_back(std::move(value));
  }
  return out;
}

// ---- building the view ----

void PLMissionProblemDescribeController::viewDidLoad() {
  PLRootBackViewController::viewDidLoad();
  setupUI();
  if (!lastSelectDic.empty()) restoreLastSelection();
  if (isEditMission) {
    if (probelmHandel()->problemArray().empty()) productionGetProblem();
  } else if (probelmHandel()->positionArray().empty()) {
    configPositionData();
  }
}

void PLMissionProblemDescribeController::viewWillAppear(bool animated) {
  PLRootBackViewController::viewWillAppear(animated);
  auto empty = noContentView();
  auto frame = empty->frame();
  frame.origin.x = view()->bounds().width() / 2 + kSelectorWidth / 2 - frame.size.width / 2;
  empty->setFrame(frame);
}

void PLMissionProblemDescribeController::setupUI() {
  view()->setBackgroundColor(PLColorFromHex("#FFFFFF"));
  initBarButtonWithTitle(
      PLLocalizedText("pl_mission_detail_edit_toChangeProbelmViewControllerTitle"));
  const bool three = hasThreeLevels();
  std::vector<std::string> titles = {kLevelNames[0], kLevelNames[1]};
  std::vector<std::string> chosen = {"mission_position_sel", "mission_poposition_sel"};
  std::vector<std::string> passed = {"mission_position_grey", "mission_poposition_grey"};
  std::vector<std::string> normal = {"mission_position_nor", "mission_poposition_nor"};
  if (three) {
    titles.push_back(kLevelNames[2]);
    chosen.push_back("mission_probelm_sel");
    passed.push_back("mission_problem_grey");
    normal.push_back("mission_probelm_nor");
  }
  auto weak =
      std::weak_ptr<PLMissionProblemDescribeController>(self<PLMissionProblemDescribeController>());
  // The selector's images: white for the level shown, grey for a level without a choice, black
  // for a chosen one.
  leftView_ = PLFloorButoonView::make(ui::Rect(0, 0, kSelectorWidth, three ? 288 : 172), titles,
                                      chosen, normal, passed, "online_selectbackground",
                                      [weak](int64_t index, PLFloorButoonView&) {
                                        auto self = weak.lock();
                                        if (!self) return;
                                        self->type_ = static_cast<std::uint64_t>(index);
                                        self->tableView_->reloadData();
                                        PLLoading::dismissLoadingHUD();
                                      });
  leftView_->setBackgroundColor(PLColorFromHex("#FFFFFF"));
  leftView_->setSelectFromIndex(0);
  if (isBuilderSideEditor()) {
    for (const auto& button : leftView_->buttonArray()) button->setEnabled(false);
  }
  auto content = plView();
  content->addSubview(leftView_);
  auto list = PLStepChooserParts::addList(*content, kSelectorWidth);
  middleLine_ = list.middleLine;
  tableView_ = list.tableView;
  tableView_->setDataSource(self<PLMissionProblemDescribeController>());
  tableView_->setDelegate(self<PLMissionProblemDescribeController>());
}

void PLMissionProblemDescribeController::setStepTitle(std::size_t step, const std::string& title) {
  const auto& buttons = leftView_->buttonArray();
  if (step >= buttons.size()) return;
  buttons[step]->setTitle(title, ui::StateNormal);
  // The insets are measured on the title's laid-out size: without a layout they would centre the
  // icon over the previous title.
  buttons[step]->layoutIfNeeded();
  PLButton::layoutButtonWithEdgeInsetsStyle(*buttons[step], 0, 2);
}

void PLMissionProblemDescribeController::restoreLastSelection() {
  moveToLevel(problemDescribeType == 2 ? 2 : 1);
  leftView_->setSelectFromIndex(static_cast<int64_t>(type_));
  positionModel_ = lastSelectDic.model("positionModel");
  posproductionModel_ = lastSelectDic.model("posproductionModel");
  problemModel_ = lastSelectDic.model("problemModel");
  auto& handel = *probelmHandel();
  handel.setPositionArray(lastSelectDic.array("positionArray"));
  handel.setPosproductionArray(lastSelectDic.array("posproductionArray"));
  handel.setProblemArray(lastSelectDic.array("problemArray"));
  const Row choices[] = {positionModel_, posproductionModel_, problemModel_};
  for (std::size_t step = 0; step < 3; ++step) {
    const auto& choice = choices[step];
    setStepTitle(step, choice && choice->title ? *choice->title : kLevelNames[step]);
  }
  leftView_->setSelectType(static_cast<int64_t>(type_));
}

void PLMissionProblemDescribeController::moveToLevel(std::uint64_t level) {
  type_ = level;
}

// ---- reactions ----

int64_t PLMissionProblemDescribeController::numberOfRowsInSection(ui::TableView&, int64_t) {
  showArray_ = listOfLevel(type_);
  if (!showArray_.empty()) {
    setHiddenNoContentView(true);
  } else {
    setHiddenNoContentView(false);
    static constexpr const char* kImages[] = {"no_houseImage", "no_posproduction", "no_problem"};
    static constexpr const char* kTexts[] = {"暂无部位", "暂无部品", "暂无问题"};
    const auto level = std::min<std::uint64_t>(type_, 2);
    noContentView()->noContentImgView()->setImage(ui::Image::named(kImages[level]));
    noContentView()->noContentRemark()->setText(kTexts[level]);
  }
  return static_cast<int64_t>(showArray_.size());
}

std::shared_ptr<ui::TableViewCell> PLMissionProblemDescribeController::cellForRowAtIndexPath(
    ui::TableView& tableView, const ui::IndexPath& indexPath) {
  auto cell = PLBatchListTableViewCell::dequeueOrLoad(tableView);
  const auto row = static_cast<std::size_t>(indexPath.row);
  if (row >= showArray_.size()) return cell;
  const auto& model = showArray_[row];
  cell->setRoomModel(model);
  const Row& chosen =
      type_ == 0 ? positionModel_ : (type_ == 1 ? posproductionModel_ : problemModel_);
  cell->imgView().setHidden(!(chosen && model && chosen->value == model->value));
  return cell;
}

std::optional<double> PLMissionProblemDescribeController::heightForRowAtIndexPath(
    ui::TableView&, const ui::IndexPath&) {
  return 48;
}

void PLMissionProblemDescribeController::didSelectRowAtIndexPath(ui::TableView&,
                                                                 const ui::IndexPath& indexPath) {
  OS_ASSERT_MAIN_THREAD();
  const auto index = static_cast<std::size_t>(indexPath.row);
  if (index >= showArray_.size()) return;
  const auto row = showArray_[index];
  auto& handel = *probelmHandel();
  if (type_ == 0) {
    if (!positionModel_ || positionModel_->value != row->value) {
      posproductionModel_ = nullptr;
      problemModel_ = nullptr;
      handel.setPosproductionArray({});
      handel.setProblemArray({});
      setStepTitle(1, kLevelNames[1]);
      setStepTitle(2, kLevelNames[2]);
      positionModel_ = row;
      configPositionWithProduct();
    }
  } else if (type_ == 1) {
    if (!posproductionModel_ || posproductionModel_->value != row->value) {
      problemModel_ = nullptr;
      handel.setProblemArray({});
      setStepTitle(2, kLevelNames[2]);
      posproductionModel_ = row;
      if (hasThreeLevels()) productionGetProblem();
    }
    if (!hasThreeLevels()) {
      complete();
      return;
    }
  } else {
    problemModel_ = row;
    complete();
    return;
  }
  setStepTitle(type_, row->title.value_or(""));
  type_ += 1;
  leftView_->operateAnimationWithTag(static_cast<int64_t>(type_));
  tableView_->reloadData();
}

void PLMissionProblemDescribeController::complete() {
  if (auto delegate = pldelegte.lock()) {
    delegate->problemHasCompletedSelectionResultsDictionary(result());
  }
  if (auto* nav = navigationController()) nav->popViewController(true);
}

// ---- requests ----

void PLMissionProblemDescribeController::configPositionData() {
  if (probelmHandel()->positionArray().empty()) {
    requestPositionDataWithAnimation();
  } else {
    tableView_->reloadData();
  }
}

void PLMissionProblemDescribeController::configPositionWithProduct() {
  if (!positionModel_) return;
  if (!positionModel_->nextArray || positionModel_->nextArray->empty()) {
    requestPoproductionDataWithAnimation();
  } else {
    probelmHandel()->setPosproductionArray(*positionModel_->nextArray);
  }
}

void PLMissionProblemDescribeController::productionGetProblem() {
  if (!posproductionModel_) return;
  if (!posproductionModel_->nextArray || posproductionModel_->nextArray->empty()) {
    requestProblemDataWithAnimation();
  } else {
    probelmHandel()->setProblemArray(*posproductionModel_->nextArray);
  }
}

PLMissionProblemDescribeHandel::Done PLMissionProblemDescribeController::reloadAfterLoad(
    std::function<void()> keep) {
  auto weak =
      std::weak_ptr<PLMissionProblemDescribeController>(self<PLMissionProblemDescribeController>());
  return [weak, keep = std::move(keep)] {
    PLLoading::dismissLoadingHUD();
    auto self = weak.lock();
    if (!self) return;
    if (keep) keep();
    self->tableView_->reloadData();
  };
}

void PLMissionProblemDescribeController::requestPositionDataWithAnimation() {
  PLStepChooserParts::show("", kSelectorWidth);
  auto body = PLMissionProblemDescribleRequestModel::model();
  body->roomId = roomId;
  body->projectId = projectId;
  body->type = typeText();
  probelmHandel()->missionProblemPostionDescribe(body, reloadAfterLoad(nullptr),
                                                 PLStepChooserParts::toastFailure());
}

void PLMissionProblemDescribeController::requestPoproductionDataWithAnimation() {
  PLStepChooserParts::show("", kSelectorWidth);
  auto body = PLMissionProblemDescribleRequestModel::model();
  body->roomId = roomId;
  body->positionId = positionModel_ ? positionModel_->value : std::nullopt;
  body->type = typeText();
  auto position = positionModel_;
  auto handel = probelmHandel();
  std::weak_ptr<PLMissionProblemDescribeHandel> weakHandel = handel;
  handel->missionProblemPosproductionDescribe(body, reloadAfterLoad([position, weakHandel] {
                                                if (auto h = weakHandel.lock())
                                                  position->nextArray = h->posproductionArray();
                                              }),
                                              PLStepChooserParts::toastFailure());
}

void PLMissionProblemDescribeController::requestProblemDataWithAnimation() {
  PLStepChooserParts::show("", kSelectorWidth);
  auto body = PLMissionProblemDescribleRequestModel::model();
  body->posProductionId = posproductionModel_ ? posproductionModel_->value : std::nullopt;
  body->projectId = projectId;
  auto part = posproductionModel_;
  auto handel = probelmHandel();
  std::weak_ptr<PLMissionProblemDescribeHandel> weakHandel = handel;
  handel->missionProblemProblemDescribe(body, reloadAfterLoad([part, weakHandel] {
                                          if (auto h = weakHandel.lock())
                                            part->nextArray = h->problemArray();
                                        }),
                                        PLStepChooserParts::toastFailure());
}
