#include "analytics/PLHomePocketZSelectProjectViewController.h"

#include <string>
#include <vector>

#include "analytics/PLPocketZScope.h"
#include "platform/os/ClassRegistry.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Constraint.h"
#include "ui/base/PLLocalizedText.h"

namespace {

os::RegisterClass<PLHomePocketZSelectProjectViewController>
    PLHomePocketZSelectProjectViewControllerRegistration(
        "PLHomePocketZSelectProjectViewController");

constexpr double kSelectProjectColumnWidth = 93;

// One role's steps: titles and the white, grey and black image of each step. The lists of the
// two-step column carry a third entry that no step shows.
struct SelectProjectSteps {
  std::vector<std::string> titles;
  std::vector<std::string> white;
  std::vector<std::string> grey;
  std::vector<std::string> black;
};

SelectProjectSteps stepsOfTheRole() {
  const std::string project = PLLocalizedText("pl_mission_detail_LabelTitle_projectName");
  if (PLPocketZPermissionIs("AP03") || PLPocketZPermissionIs("AP04"))
    return {{"公司", project, "分期"},
            {"pl_mission_company_white", "mission_project_wt", "home_stage_white"},
            {"pl_mission_company_black", "mission_project_grey", "online_buildinggrey"},
            {"pl_mission_company_black", "mission_project_bk", "home_stage_black"}};
  return {{project, "分期"},
          {"mission_project_wt", "home_stage_white", "online_buildingwhite"},
          {"home_stage_grey", "mission_project_grey", "online_unitgrey"},
          {"mission_project_bk", "home_stage_black", "online_buildingblack"}};
}

}  // namespace

PLHomePocketZSelectProjectViewController::PLHomePocketZSelectProjectViewController() = default;

PLHomePocketZSelectProjectViewController::~PLHomePocketZSelectProjectViewController() = default;

void PLHomePocketZSelectProjectViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewDidLoad();
  setupLeftView();
  view()->setBackgroundColor(ui::Color::whiteColor());
  auto content = plView();
  content->addSubview(leftView_);
  leftView_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().top().bottom().equalTo(*content);
    make.width().equalTo(kSelectProjectColumnWidth);
  });
}

void PLHomePocketZSelectProjectViewController::setupLeftView() {
  OS_ASSERT_MAIN_THREAD();
  auto steps = stepsOfTheRole();
  leftView_ = PLFloorButoonView::make(
      ui::Rect(0, 0, kSelectProjectColumnWidth, 480), std::move(steps.titles),
      std::move(steps.white), std::move(steps.grey), std::move(steps.black),
      "online_selectbackground", [](int64_t, PLFloorButoonView&) {});
  leftView_->setBackgroundColor(ui::Color::whiteColor());
  leftView_->setSelectType(0);
}
