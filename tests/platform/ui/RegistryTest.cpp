/*
 * Checks that screens, segues and view files can be registered by name and built from those names.
 * The namespace-level objects register the "Mission" storyboard before the tests run, while the
 * tests add their own entries at run time. A segue runs from a scene built by the storyboard: the
 * source's prepareForSegue receives the new destination and fills it in, and the navigation
 * controller then shows it. Nib builders return top-level objects, whose views are woken after the
 * whole tree is built.
 */
#include <gtest/gtest.h>

#include "platform/ui/NavigationController.h"
#include "platform/ui/Nib.h"
#include "platform/ui/Storyboard.h"
#include "tests/support/platform/ScreenHarness.h"

namespace {

struct DetailScreen : ui::ViewController {
  std::string taskID;
};

struct ListScreen : ui::ViewController {
  std::vector<std::string> prepared;
  void prepareForSegue(ui::StoryboardSegue& segue, os::Object*) override {
    prepared.push_back(segue.identifier());
    // A destination of another type is recorded above but left untouched.
    if (auto detail = std::dynamic_pointer_cast<DetailScreen>(segue.destination()))
      detail->taskID = "42";
  }
};

// Registered as the platform's interface files would be, once for the program.
ui::RegisterScene<ListScreen> listScene("Mission", "PLMissionListViewController", true);
// Reached by its identifier or through the segue; the list scene, registered with true, is the one
// the storyboard starts with.
ui::RegisterScene<DetailScreen> detailScene("Mission", "PLMissionDetailViewController");
// Objects in one source file are constructed in order of definition, so both scenes are registered
// before the segue that names them.
ui::RegisterSegue detailSegue("Mission", "PLMissionListViewController", "showDetail",
                              "PLMissionDetailViewController");

TEST(Storyboard, ScenesComeFromTheirIdentifiersAndSeguesFromTheirScene) {
  ScreenHarness h;
  auto board = ui::Storyboard::storyboardWithName("Mission");
  ASSERT_NE(board, nullptr);
  // An unknown storyboard name gives null, whereas an unknown scene or segue identifier throws.
  EXPECT_EQ(ui::Storyboard::storyboardWithName("Nowhere"), nullptr);
  auto list = std::dynamic_pointer_cast<ListScreen>(board->instantiateInitialViewController());
  ASSERT_NE(list, nullptr);
  EXPECT_NE(std::dynamic_pointer_cast<DetailScreen>(
                board->instantiateViewControllerWithIdentifier("PLMissionDetailViewController")),
            nullptr);
  EXPECT_THROW(board->instantiateViewControllerWithIdentifier("PLNoSuchViewController"),
               ui::InconsistencyError);

  auto nav = std::make_shared<ui::NavigationController>(list);
  h.setRoot(nav);
  list->performSegueWithIdentifier("showDetail");
  // Gives the push time to finish, so that the detail screen is the visible one.
  h.advance(1);
  auto* detail = h.visibleControllerAs<DetailScreen>();
  ASSERT_NE(detail, nullptr);
  EXPECT_EQ(detail->taskID, "42");
  EXPECT_EQ(list->prepared, (std::vector<std::string>{"showDetail"}));
  EXPECT_THROW(list->performSegueWithIdentifier("noSuchSegue"), ui::InconsistencyError);
  // A screen made in code has no segues.
  auto loose = std::make_shared<ListScreen>();
  EXPECT_THROW(loose->performSegueWithIdentifier("showDetail"), ui::InconsistencyError);
}

TEST(Storyboard, RunTimeRegistrationsEndWithTheProcess) {
  {
    // The inner block bounds this harness's life: "Scratch" goes away with it, while "Mission",
    // registered at program start, is still found under the next harness.
    ScreenHarness h;
    ui::Storyboard::registerScene("Scratch", "Only",
                                  [] { return std::make_shared<ui::ViewController>(); });
    EXPECT_NE(ui::Storyboard::storyboardWithName("Scratch"), nullptr);
  }
  ScreenHarness h;
  EXPECT_EQ(ui::Storyboard::storyboardWithName("Scratch"), nullptr);
  EXPECT_NE(ui::Storyboard::storyboardWithName("Mission"), nullptr);
}

// Records the order in which the views of a file wake.
std::vector<std::string> awoken;
// Each part appends its name to the shared list on waking, so a test must clear that list before
// loading.
struct Part : ui::View {
  explicit Part(std::string name) : name(std::move(name)) {}
  std::string name;
  void awakeFromNib() override { awoken.push_back(name); }
};

TEST(Nib, LoadingMakesTheTopLevelObjectsAndWakesEveryViewSubviewsFirst) {
  ScreenHarness h;
  awoken.clear();
  ui::Nib::registerNib("PLCard", [] {
    auto card = std::make_shared<Part>("card");
    auto title = std::make_shared<Part>("title");
    card->addSubview(title);
    title->addSubview(std::make_shared<Part>("icon"));
    // Only card and footer are returned; title and icon are reached through card. Waking goes
    // depth first, children before parents: icon, title, card, then footer.
    return ui::Nib::Objects{card, std::make_shared<Part>("footer")};
  });
  auto objects = ui::Nib::loadNibNamed("PLCard");
  ASSERT_EQ(objects.size(), 2u);
  EXPECT_EQ(awoken, (std::vector<std::string>{"icon", "title", "card", "footer"}));
  EXPECT_EQ(ui::Nib::loadFirst<Part>("PLCard")->name, "card");
  // A missing nib yields an empty list and does not throw.
  EXPECT_TRUE(ui::Nib::loadNibNamed("PLMissing").empty());
  EXPECT_FALSE(ui::Nib::exists("PLMissing"));
}

}  // namespace
