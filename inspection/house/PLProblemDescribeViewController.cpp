/*
 * Runs three dependent lists through one table: `type` picks the list that the count, cell and
 * selection callbacks read, so it has to change before the table reloads. Choosing a row stores
 * the choice, fetches the next step's list from queryInfoControl and moves on; the last step
 * reports and pops. A different choice in an early step drops the later choices, which belonged to
 * the old parent. The opener sets the public fields before the view loads, because configData
 * reads them once to restore what is already known.
 */
#include "inspection/house/PLProblemDescribeViewController.h"

#include <algorithm>

#include "foundation/media/PLButton.h"
#include "foundation/media/PLColor.h"
#include "inspection/house/PLHouseDetailViewController.h"
#include "missions/list/choosers/PLStepChooserParts.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Image.h"
#include "platform/ui/NavigationController.h"
#include "ui/base/PLLocalizedText.h"
#include "ui/widgets/PLBatchListTableViewCell.h"

namespace {

constexpr double kDescribeSelectorWidth = 93.5;
// Used to reset a step's title when its choice is dropped. setupUI passes the same three words to
// the step column, so change both together.
constexpr const char* kDescribeStepNames[] = {"部位", "部品", "问题"};

template <typename Row>
std::string describeName(const Row& row) {
  // A null row and a row without a name both give an empty string, so callers can pass an unset
  // choice.
  return row && row->name ? *row->name : std::string();
}

}  // namespace

// ---- building the view ----

void PLProblemDescribeViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewDidLoad();
  setupUI();
  configData();
}

void PLProblemDescribeViewController::viewWillAppear(bool animated) {
  PLRootBackViewController::viewWillAppear(animated);
  // Centred over the list, not the whole screen.
  auto empty = noContentView();
  auto frame = empty->frame();
  // The list starts right of the step column, so its centre lies half a column further right than
  // the view's. With a view 375 wide and a notice 100 wide: 187.5 + 46.75 - 50 = 184.25.
  frame.origin.x = view()->bounds().width() / 2 + kDescribeSelectorWidth / 2 - frame.size.width / 2;
  empty->setFrame(frame);
}

void PLProblemDescribeViewController::setupUI() {
  view()->setBackgroundColor(PLColorFromHex("#FFFFFF"));
  initBarButtonWithTitle(
      PLLocalizedText("pl_mission_detail_edit_toChangeProbelmViewControllerTitle"));
  // leftView_ is owned by this screen and keeps the callback below; a strong capture would tie the
  // two into a cycle that never ends.
  std::weak_ptr<PLProblemDescribeViewController> weak = weakSelf<PLProblemDescribeViewController>();
  leftView_ = PLFloorButoonView::make(
      ui::Rect(0, 0, kDescribeSelectorWidth, 288), {"部位", "部品", "问题"},
      {"mission_position_sel", "mission_poposition_sel", "mission_probelm_sel"},
      {"mission_position_grey", "mission_poposition_grey", "mission_problem_grey"},
      {"mission_position_nor", "mission_poposition_nor", "mission_probelm_nor"},
      "online_selectbackground", [weak](int64_t index, PLFloorButoonView&) {
        auto self = weak.lock();
        if (!self) return;
        // The tapped index becomes the step as it is, so the column's order must stay position,
        // part, problem, as in `type`.
        self->type = static_cast<std::uint64_t>(index);
        self->tableView_->reloadData();
      });
  leftView_->setBackgroundColor(PLColorFromHex("#FFFFFF"));
  leftView_->setSelectFromIndex(0);
  auto content = plView();
  content->addSubview(leftView_);
  auto list = PLStepChooserParts::addList(*content, kDescribeSelectorWidth);
  middleLine_ = list.middleLine;
  tableView_ = list.tableView;
  tableView_->setDataSource(self<PLProblemDescribeViewController>());
  tableView_->setDelegate(self<PLProblemDescribeViewController>());
}

void PLProblemDescribeViewController::configData() {
  // With a preset position the first step offers just that one entry, and its parts are loaded at
  // once because no tap on the position has to come first.
  if (withPostion) {
    if (queryInfoControl && aPosition)
      posproductionArray_ = queryInfoControl->findPosProductionArrayWithPositonID(aPosition->ID);
    if (aPosition) positionArray_ = {aPosition};
    leftView_->setSelectFromIndex(1);
    const std::string name = describeName(aPosition);
    setStepTitle(0, name.empty() ? "无" : name);
  }
  // Opened at the problem step, the screen needs both later lists up front: the user may step back
  // to the parts without choosing a position again. This runs after the block above so that step 2
  // ends up as the selected one.
  if (type == 2) {
    if (queryInfoControl && aPosProduction)
      problemArray_ = queryInfoControl->findProblemArrayWithPosProductionID(aPosProduction->ID);
    if (queryInfoControl && aPosition)
      posproductionArray_ = queryInfoControl->findPosProductionArrayWithPositonID(aPosition->ID);
    leftView_->setSelectFromIndex(2);
    setStepTitle(0, describeName(aPosition));
    setStepTitle(1, describeName(aPosProduction));
    setStepTitle(2, describeName(aProblem));
  }
  tableView_->reloadData();
}

void PLProblemDescribeViewController::setStepTitle(std::size_t step, const std::string& title) {
  const auto& buttons = leftView_->buttonArray();
  if (step >= buttons.size()) return;
  buttons[step]->setTitle(title, ui::StateNormal);
  // The insets are measured on the title's laid-out size: without a layout they would centre the
  // icon over the previous title.
  buttons[step]->layoutIfNeeded();
  PLButton::layoutButtonWithEdgeInsetsStyle(*buttons[step], 0, 2);
}

// ---- reactions ----

std::size_t PLProblemDescribeViewController::currentCount() const {
  // The position step has two sources: the one preset entry, or the room's whole list.
  // cellForRowAtIndexPath and didSelectRowAtIndexPath make the same choice; if they differed, a
  // row would show or pick another entry than was counted.
  if (type == 0)
    return withPostion ? positionArray_.size()
                       : (queryInfoControl ? queryInfoControl->roomPositionList().size() : 0);
  return type == 1 ? posproductionArray_.size() : problemArray_.size();
}

int64_t PLProblemDescribeViewController::numberOfRowsInSection(ui::TableView&, int64_t) {
  const std::size_t count = currentCount();
  // The empty notice is switched here, as part of counting, so a reload after a step change also
  // updates the notice and its text.
  setHiddenNoContentView(count != 0);
  if (count == 0) {
    const auto step = std::min<std::uint64_t>(type, 2);
    noContentView()->noContentImgView()->setImage(
        ui::Image::named(step == 0 ? "no_houseImage" : "no_posproduction"));
    noContentView()->noContentRemark()->setText(step == 0   ? "暂无部位"
                                                : step == 1 ? "暂无部品"
                                                            : "暂无问题");
  }
  return static_cast<int64_t>(count);
}

std::shared_ptr<ui::TableViewCell> PLProblemDescribeViewController::cellForRowAtIndexPath(
    ui::TableView& tableView, const ui::IndexPath& indexPath) {
  auto cell = PLBatchListTableViewCell::dequeueOrLoad(tableView);
  const auto row = static_cast<std::size_t>(indexPath.row);
  std::string name;
  bool checked = false;
  auto take = [&](const auto& list, const auto& chosen) {
    if (row >= list.size()) return;
    name = describeName(list[row]);
    // Entries are compared by ID and not by pointer, so the mark also appears when the chosen
    // object came from the opener or an earlier fetch.
    checked = chosen && list[row] && chosen->ID == list[row]->ID;
  };
  if (type == 0) {
    take(withPostion || !queryInfoControl ? positionArray_ : queryInfoControl->roomPositionList(),
         aPosition);
  } else if (type == 1) {
    take(posproductionArray_, aPosProduction);
  } else {
    take(problemArray_, aProblem);
  }
  cell->batchLabel().setText(name);
  cell->imgView().setHidden(!checked);
  return cell;
}

std::optional<double> PLProblemDescribeViewController::heightForRowAtIndexPath(
    ui::TableView&, const ui::IndexPath&) {
  return 48;
}

void PLProblemDescribeViewController::didSelectRowAtIndexPath(ui::TableView&,
                                                              const ui::IndexPath& indexPath) {
  OS_ASSERT_MAIN_THREAD();
  const auto row = static_cast<std::size_t>(indexPath.row);
  if (type == 0) {
    // A copy of the list, so that `chosen` below keeps referring to a live element whatever
    // happens to the source list.
    const auto list =
        withPostion || !queryInfoControl ? positionArray_ : queryInfoControl->roomPositionList();
    if (row >= list.size()) return;
    const auto& chosen = list[row];
    // Choosing the same position again keeps the part and problem already chosen. Going from
    // position A to B clears both, and their titles return to "部品" and "问题", since they were
    // chosen under A.
    if (!aPosition || aPosition->ID != chosen->ID) {
      aPosProduction = nullptr;
      aProblem = nullptr;
      aPosition = chosen;
      setStepTitle(1, kDescribeStepNames[1]);
      setStepTitle(2, kDescribeStepNames[2]);
    }
    // Fetched even when the position did not change, so the next step has its list however the
    // screen was opened. Without a room control the list is empty and the next step shows the
    // empty notice.
    posproductionArray_ = queryInfoControl
                              ? queryInfoControl->findPosProductionArrayWithPositonID(aPosition->ID)
                              : PLQueryInfoControl::PosProductions{};
    setStepTitle(0, describeName(aPosition));
    goToNextStep();
  } else if (type == 1) {
    if (row >= posproductionArray_.size()) return;
    const auto chosen = posproductionArray_[row];
    // The same rule one level down: another part drops the problem but leaves the position alone.
    if (!aPosProduction || aPosProduction->ID != chosen->ID) {
      aProblem = nullptr;
      aPosProduction = chosen;
      setStepTitle(2, kDescribeStepNames[2]);
    }
    problemArray_ = queryInfoControl
                        ? queryInfoControl->findProblemArrayWithPosProductionID(aPosProduction->ID)
                        : PLQueryInfoControl::Problems{};
    setStepTitle(1, describeName(aPosProduction));
    goToNextStep();
  } else {
    if (row >= problemArray_.size()) return;
    aProblem = problemArray_[row];
    // The result is handed over before the pop, while this screen still holds the three choices.
    // The pop follows even when no resultBlock is set.
    if (resultBlock && aProblem) resultBlock(aPosition, aPosProduction, aProblem);
    if (auto* nav = navigationController()) nav->popViewController(true);
  }
}

void PLProblemDescribeViewController::goToNextStep() {
  // Raised before reloadData, because the table callbacks read `type` to find their list. Only
  // steps 0 and 1 call this, so it goes no further than 2.
  type += 1;
  leftView_->operateAnimationWithTag(leftView_->selectType() + 1);
  tableView_->reloadData();
}

void PLProblemDescribeViewController::popWhereFrom() {
  auto* nav = navigationController();
  if (intervalPop && nav) {
    // Looks from the bottom of the stack for the first room detail and pops to it, skipping the
    // screens between. The return keeps the base class from leaving a second time; without
    // intervalPop, a navigation controller or such a screen on the stack, the base class handles
    // the way back.
    for (const auto& controller : nav->viewControllers()) {
      if (std::dynamic_pointer_cast<PLHouseDetailViewController>(controller)) {
        prepareToLeave();
        nav->popToViewController(controller.get(), true);
        return;
      }
    }
  }
  PLRootBackViewController::popWhereFrom();
}
