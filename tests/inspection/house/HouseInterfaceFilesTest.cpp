// What house inspection takes from its interface files and strings table: every registered scene
// and segue of the storyboard "Main" and every cell file makes its class, and every localised key
// the screens show or compare has a text.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "inspection/house/PLBlackTitleContentCell.h"
#include "inspection/house/PLBuilderSelectionsViewController.h"
#include "inspection/house/PLBuildingRoomOtherStateCell.h"
#include "inspection/house/PLBuildingRoomStateCell.h"
#include "inspection/house/PLCheckHouseHomeViewController.h"
#include "inspection/house/PLDataCountHomeViewController.h"
#include "inspection/house/PLDeliveryBuildingViewController.h"
#include "inspection/house/PLHouseBatchTableViewCell.h"
#include "inspection/house/PLHouseBuildingCollectionViewCell.h"
#include "inspection/house/PLHouseDetailViewController.h"
#include "inspection/house/PLHouseNewProblemViewController.h"
#include "inspection/house/PLHousePositionCollectionViewCell.h"
#include "inspection/house/PLHouseProblemDetailController.h"
#include "inspection/house/PLHouseProblemListCell.h"
#include "inspection/house/PLHouseProblemListViewController.h"
#include "inspection/house/PLHouseProblemsFiltersViewCell.h"
#include "inspection/house/PLHouseProblemsFiltersViewHeader.h"
#include "inspection/house/PLHouseTableViewCell.h"
#include "inspection/house/PLProblemDescribeViewController.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Nib.h"
#include "platform/ui/Storyboard.h"
#include "rectification/PLHouseProblemRepairHomeCell.h"
#include "tests/support/ui/Harness.h"
#include "tests/ui/widgets/WidgetScene.h"
#include "ui/base/PLLocalizedText.h"
#include "ui/capture/PLSignatureViewController.h"
#include "ui/text/PLCommonPhraseEditorViewController.h"

namespace {

// The cast does the checking: a controller that is absent or of another class both come out as a
// null pointer, and so as false. A missing board gives false before any scene is asked for. A
// class derived from T also passes. The board is always "Main", so scenes of other storyboards
// have to be checked by hand.
template <typename T>
bool sceneMakes(const std::string& identifier) {
  auto board = ui::Storyboard::storyboardWithName("Main");
  return board &&
         std::dynamic_pointer_cast<T>(board->instantiateViewControllerWithIdentifier(identifier));
}

// Tells only whether the file yields a T. The view made is dropped at once, so nothing here looks
// at its labels or other contents.
template <typename T>
bool nibMakes(const std::string& name) {
  return ui::Nib::loadFirst<T>(name) != nullptr;
}

// Identifiers and file names are plain strings that the compiler can't match to a class, so a
// renamed class or scene shows up only when it is loaded. The checks are EXPECT rather than
// ASSERT, so one run reports each broken name instead of stopping at the first.
TEST(HouseInterfaceFiles, EveryRegisteredSceneAndCellFileMakesItsClass) {
  ApplicationResources resources;
  Harness h;
  EXPECT_TRUE(sceneMakes<PLCheckHouseHomeViewController>("PLCheckHouseHomeViewController"));
  EXPECT_TRUE(sceneMakes<PLDataCountHomeViewController>("PLDataCountHomeViewController"));
  EXPECT_TRUE(sceneMakes<PLSignatureNavigationController>("PLSignatureNavigationController"));
  EXPECT_TRUE(sceneMakes<PLDeliveryBuildingViewController>("PLDeliveryBuildingViewController"));
  EXPECT_TRUE(nibMakes<PLHouseTableViewCell>("PLHouseTableViewCell"));
  EXPECT_TRUE(nibMakes<PLHouseBatchTableViewCell>("PLHouseBatchTableViewCell"));
  EXPECT_TRUE(nibMakes<PLHouseProblemRepairHomeCell>("PLHouseProblemRepairHomeCell"));
  // A scene's identifier need not be its class name. This one and "HouseProblemListID" differ from
  // theirs, so renaming the class leaves the string as it is.
  EXPECT_TRUE(sceneMakes<PLHouseDetailViewController>("HouseDetailID"));
  EXPECT_TRUE(nibMakes<PLHouseBuildingCollectionViewCell>("PLHouseBuildingCollectionViewCell"));
  EXPECT_TRUE(nibMakes<PLBuildingRoomStateCell>("PLBuildingRoomStateCell"));
  EXPECT_TRUE(nibMakes<PLBuildingRoomOtherStateCell>("PLBuildingRoomOtherStateCell"));
  EXPECT_TRUE(sceneMakes<PLHouseProblemListViewController>("HouseProblemListID"));
  EXPECT_TRUE(nibMakes<PLHousePositionCollectionViewCell>("PLHousePositionCollectionViewCell"));
  EXPECT_TRUE(nibMakes<PLBlackTitleContentCell>("PLBlackTitleContentCell"));
  // The two problem forms live in the storyboard "NewProblem", which sceneMakes does not open, so
  // they are made and cast here directly.
  auto form = ui::Storyboard::storyboardWithName("NewProblem")
                  ->instantiateViewControllerWithIdentifier("PLHouseNewProblemViewController");
  EXPECT_NE(std::dynamic_pointer_cast<PLHouseNewProblemViewController>(form), nullptr);
  EXPECT_NE(std::dynamic_pointer_cast<PLHouseProblemDetailController>(
                ui::Storyboard::storyboardWithName("NewProblem")
                    ->instantiateViewControllerWithIdentifier("PLHouseProblemDetailController")),
            nullptr);
  EXPECT_TRUE(nibMakes<PLHouseProblemListCell>("PLHouseProblemListCell"));
  EXPECT_TRUE(nibMakes<PLHouseProblemsFiltersViewCell>("PLHouseProblemsFiltersViewCell"));
  EXPECT_TRUE(nibMakes<PLHouseProblemsFiltersViewHeader>("PLHouseProblemsFiltersViewHeader"));
}

// Segues are made without being performed: makeSegue hands back the object and its destination is
// read from it, so no screen has to be pushed. A wrong segue name or a destination of another
// class fails the cast.
TEST(HouseInterfaceFiles, TheRoomDetailAndTheProblemFormReachTheirScreensBySegue) {
  ApplicationResources resources;
  Harness h;
  auto detail = ui::Storyboard::storyboardWithName("Main")->instantiateViewControllerWithIdentifier(
      "HouseDetailID");
  // Stops the test here, since the source is dereferenced for both segues below.
  ASSERT_NE(detail, nullptr);
  EXPECT_NE(std::dynamic_pointer_cast<PLHouseProblemListViewController>(
                ui::Storyboard::makeSegue(*detail, "problemList")->destination()),
            nullptr);
  // Kept in a variable because the form is the first of the two sources in the loop below. It is
  // asserted, not just expected, as the loop dereferences it.
  auto form = ui::Storyboard::makeSegue(*detail, "addProblem")->destination();
  ASSERT_NE(std::dynamic_pointer_cast<PLHouseNewProblemViewController>(form), nullptr);
  // The form made for the segue and the one made from its own storyboard lead alike.
  for (const auto& source :
       {form, ui::Storyboard::storyboardWithName("NewProblem")
                  ->instantiateViewControllerWithIdentifier("PLHouseNewProblemViewController")}) {
    // From the form on, segue names equal the destination's class name, unlike "problemList" and
    // "addProblem" above. The three checks run once for each source, six in all.
    EXPECT_NE(
        std::dynamic_pointer_cast<PLProblemDescribeViewController>(
            ui::Storyboard::makeSegue(*source, "PLProblemDescribeViewController")->destination()),
        nullptr);
    EXPECT_NE(
        std::dynamic_pointer_cast<PLBuilderSelectionsViewController>(
            ui::Storyboard::makeSegue(*source, "PLBuilderSelectionsViewController")->destination()),
        nullptr);
    // The phrase editor is a class of ui/text, not of house inspection, yet the form reaches it by
    // a segue of its own like the other two.
    EXPECT_NE(std::dynamic_pointer_cast<PLCommonPhraseEditorViewController>(
                  ui::Storyboard::makeSegue(*source, "PLCommonPhraseEditorViewController")
                      ->destination()),
              nullptr);
  }
}

// Checks one step of the way from building to room: the segue "roomDetail" has to end at the same
// class that "HouseDetailID" makes.
TEST(HouseInterfaceFiles, TheDeliveryBuildingsSegueLeadsToTheRoomDetail) {
  ApplicationResources resources;
  Harness h;
  auto building =
      ui::Storyboard::storyboardWithName("Main")->instantiateViewControllerWithIdentifier(
          "PLDeliveryBuildingViewController");
  ASSERT_NE(building, nullptr);
  auto segue = ui::Storyboard::makeSegue(*building, "roomDetail");
  // The segue is asserted before its destination is read through it, so a missing one ends the
  // test with a plain failure and not a crash.
  ASSERT_NE(segue, nullptr);
  EXPECT_NE(std::dynamic_pointer_cast<PLHouseDetailViewController>(segue->destination()), nullptr);
}

TEST(HouseInterfaceFiles, TheBatchListsSegueLeadsToTheDeliveryBuilding) {
  ApplicationResources resources;
  Harness h;
  // The source is cast as well, so a scene of the wrong class stops the test at the assertion
  // below. The building's test above only asks that its source exists.
  auto list = std::dynamic_pointer_cast<PLCheckHouseHomeViewController>(
      ui::Storyboard::storyboardWithName("Main")->instantiateViewControllerWithIdentifier(
          "PLCheckHouseHomeViewController"));
  ASSERT_NE(list, nullptr);
  auto segue = ui::Storyboard::makeSegue(*list, "deliveryBuilding");
  ASSERT_NE(segue, nullptr);
  // The destination is the class that the "roomDetail" test starts from, so the two tests together
  // cover the path from batch list to building to room.
  EXPECT_NE(std::dynamic_pointer_cast<PLDeliveryBuildingViewController>(segue->destination()),
            nullptr);
}

// Only the strings table is read, so no harness is needed. The failing key is printed with the
// check, as the loop would otherwise not tell which one had no text.
TEST(HouseInterfaceFiles, EveryKeyTheScreensUseHasAText) {
  ApplicationResources resources;
  for (const char* key :
       {"pl_task_edite_sure", "pl_home_house_information_sift_sure", "pl_common_toChooseAItem",
        "pl_common_reset", "pl_mission_detail_edit_toChangeProbelmViewControllerTitle",
        "pl_noDataView_mission_noDataAfterFliteringItems",
        "pl_imageViewTitle_imagesShowProblemsOfNewMission"})
    EXPECT_FALSE(PLLocalizedText(key).empty()) << key;
  // The confirm titles the two pop-ups report are compared with these.
  EXPECT_EQ(PLLocalizedText("pl_task_edite_sure"), "确定");
  // Both keys must give the very same word. A reworded title would still pass the non-empty check
  // in the loop, so the exact text is pinned here for each key.
  EXPECT_EQ(PLLocalizedText("pl_home_house_information_sift_sure"), "确定");
}

}  // namespace
