// The house-inspection entrance, created by its class name as the host does: which tiles show
// for the account's cached home data, where each tile leads, and the navigation bar around it.
#include "inspection/house/PLHouseHomeViewController.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "foundation/session/PLHistorySearchFileManager.h"
#include "inspection/house/PLCheckHouseHomeViewController.h"
#include "inspection/house/PLDataCountHomeViewController.h"
#include "online_check/PLCheckOnlineContainerViewController.h"
#include "platform/os/Bundle.h"
#include "platform/os/ClassRegistry.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/NavigationBar.h"
#include "platform/ui/NavigationItem.h"
#include "rectification/PLProblemRepairHomeViewController.h"
#include "tests/rectification/OnlineScreenScene.h"

namespace {

// Tests write the cached version before open() when the first display should depend on it, and
// write it again later to see whether a return picks it up.
struct EntranceScene : OnlineScreenScene {
  std::shared_ptr<PLHouseHomeViewController> entrance;

  // A fatal assertion only leaves this function, and needs it to return void. A caller goes on
  // after a failure here, with entrance still null.
  void open() {
    entrance = std::dynamic_pointer_cast<PLHouseHomeViewController>(
        os::ClassRegistry::shared().create<ui::ViewController>("PLHouseHomeViewController"));
    ASSERT_NE(entrance, nullptr);
    // The push is not animated, but time still has to advance so that the work of appearing is
    // done before a test looks at the tiles.
    nav->pushViewController(entrance, false);
    h.advance(0.6);
  }
  // Without a version the record is still written, only lacking the key. That differs from not
  // calling this at all, when no record exists.
  void cacheOnlineVersion(std::optional<const char*> version) {
    os::Value home = os::Value::object();
    if (version) home["onlineActVer"] = std::string(*version);
    PLHistorySearchFileManager::writeHistoryDictionaryData(home, 10004, "A1");
  }
  bool onlineShown() { return h.isVisible(entrance->checkOnlineView()); }
  // The order matters: the entrance has to be on top again and its appearance finished before a
  // test reads the tiles or the bar, and settling last lets pending work of the closed screen end.
  void back() {
    nav->popViewController(false);
    h.advance(0.6);
    settle();
  }
};

TEST(PLHouseHomeViewController, TheOnlineTileFollowsTheCachedVersion) {
  struct Case {
    const char* name;
    bool cached;
    std::optional<const char*> version;
    bool shown;
  };
  // Only the exact words "base" and "full" show the tile. A missing record, a missing key, an
  // empty text and an unknown word all hide it.
  const Case cases[] = {
      {"no cached home data", false, std::nullopt, false},
      {"base", true, "base", true},
      {"full", true, "full", true},
      {"another version", true, "lite", false},
      {"an empty version", true, "", false},
      {"no version", true, std::nullopt, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EntranceScene s;
    if (c.cached) s.cacheOnlineVersion(c.version);
    s.open();
    EXPECT_EQ(s.onlineShown(), c.shown);
    // The other three tiles do not depend on the version, so they are checked in every case,
    // including the one without cached data.
    for (auto* tile : {s.entrance->mobileHouseView(), s.entrance->problemRepairView(),
                       s.entrance->dataCountView()})
      EXPECT_TRUE(s.h.isVisible(tile));
  }
}

// Each tile's picture (the application's own) fills its tile, at the tile's size.
TEST(PLHouseHomeViewController, EachPictureFillsItsTile) {
  // The destructor resets the path even when an assertion leaves the test early, so later tests do
  // not inherit it. The object is declared before the scene and so outlives it.
  struct ApplicationResources {
    ApplicationResources() {
      // On Linux this link leads to the running test binary, so the pictures are found beside it
      // whatever the working directory is.
      os::Bundle::setResourcesPath(
          (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "app-resources")
              .string());
    }
    ~ApplicationResources() { os::Bundle::setResourcesPath(""); }
  } resources;
  EntranceScene s;
  // Without this version the online tile would be hidden, and its picture would not be measured as
  // a visible one.
  s.cacheOnlineVersion("full");
  s.open();
  for (ui::View* tile : {s.entrance->mobileHouseView(), s.entrance->checkOnlineView(),
                         s.entrance->problemRepairView(), s.entrance->dataCountView()}) {
    ASSERT_NE(tile, nullptr);
    ASSERT_FALSE(tile->subviews().empty());
    // The picture has to be the first subview of its tile. Another view inserted before it makes
    // the cast null and fails the next check.
    auto* picture = dynamic_cast<ui::ImageView*>(tile->subviews().front().get());
    ASSERT_NE(picture, nullptr);
    ASSERT_NE(picture->image(), nullptr);
    // Equal to the bounds means placed at the origin with the tile's full size, so neither an
    // offset nor a gap passes.
    EXPECT_EQ(picture->frame(), tile->bounds()) << picture->image()->name();
  }
}

TEST(PLHouseHomeViewController, TilesOpenTheirScreensUnderAWhiteBar) {
  EntranceScene s;
  s.cacheOnlineVersion("full");
  // The reply is registered before a screen opens, so that a request to this path finds its answer
  // ready.
  s.h.backend.reply("app/hi/adjust/queryHiReport", R"({"success":1,"result":{}})");
  s.open();
  // The entrance draws without the bar. The loop below needs this starting state, because each
  // round checks that the bar comes back and goes away again.
  EXPECT_TRUE(s.nav->isNavigationBarHidden());
  struct Case {
    const char* name;
    ui::View* tile;
    std::function<bool(ui::ViewController*)> opened;
  };
  // The tile pointers belong to the opened entrance, so the table can only be built after open(),
  // and they stay valid while the entrance remains in the stack beneath each screen.
  const Case cases[] = {
      {"mobile inspection", s.entrance->mobileHouseView(),
       [](ui::ViewController* c) {
         auto* list = dynamic_cast<PLCheckHouseHomeViewController*>(c);
         // The class alone is not enough: the same list serves several house types, and this tile
         // has to open it with type 0.
         return list && list->houseType() == 0;
       }},
      {"problem repair", s.entrance->problemRepairView(),
       [](ui::ViewController* c) { return dynamic_cast<PLProblemRepairHomeViewController*>(c); }},
      {"data board", s.entrance->dataCountView(),
       [](ui::ViewController* c) { return dynamic_cast<PLDataCountHomeViewController*>(c); }},
      {"online check", s.entrance->checkOnlineView(),
       [](ui::ViewController* c) {
         auto* container = dynamic_cast<PLCheckOnlineContainerViewController*>(c);
         // A failed cast ends the chain at once, so the later conditions never touch a null
         // container. The first of the two lists has to carry house type 3.
         return container && c->hidesBottomBarWhenPushed() && container->titles().size() == 2 &&
                container->listAtIndex(0) && container->listAtIndex(0)->houseType() == 3;
       }},
  };
  // All tiles share one scene, so a bar state left behind by one screen would show up in the next
  // round.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    s.h.tap(c.tile);
    s.h.advance(0.6);
    s.settle();
    EXPECT_TRUE(c.opened(s.nav->topViewController()));
    EXPECT_FALSE(s.nav->isNavigationBarHidden());
    EXPECT_EQ(s.nav->navigationBar().tintColor(), ui::Color::whiteColor());
    s.back();
    EXPECT_EQ(s.nav->topViewController(), s.entrance.get());
    EXPECT_TRUE(s.nav->isNavigationBarHidden());
  }
}

// The handler is called directly because no tap can send this tag. No version is cached, so the
// online tile is hidden, yet the handler still opens its screen: it is the default branch and does
// not check the version.
TEST(PLHouseHomeViewController, AnUnknownTagOpensTheOnlineCheck) {
  EntranceScene s;
  s.open();
  s.entrance->imageViewTapClick(7);
  s.h.advance(0.6);
  EXPECT_NE(dynamic_cast<PLCheckOnlineContainerViewController*>(s.nav->topViewController()),
            nullptr);
}

TEST(PLHouseHomeViewController, ACachedVersionChangeShowsWhenTheEntranceComesBack) {
  EntranceScene s;
  s.cacheOnlineVersion("lite");
  s.open();
  // The tile has to be hidden first, or its being visible at the end would prove nothing.
  ASSERT_FALSE(s.onlineShown());
  s.h.tap(s.entrance->problemRepairView());
  s.h.advance(0.6);
  // The cache changes while another screen covers the entrance, so the entrance must read it again
  // on appearing and not only when it is created.
  s.cacheOnlineVersion("base");
  s.back();
  EXPECT_TRUE(s.onlineShown());
}

// The bar is the stack's: once the entrance is left (its tile's screen closed by its back item,
// then the entrance swiped away), the screen it was pushed over has its back item in the tint the
// bar had before, not white on the white bar.
TEST(PLHouseHomeViewController, LeavingGivesTheBarItsTintBack) {
  EntranceScene s;
  auto below = std::make_shared<ui::ViewController>();
  below->setTitle("接单");
  s.push(below);
  // The tint is taken while the lower screen is on top, before the entrance has touched the shared
  // bar.
  const ui::Color before = s.nav->navigationBar().backButton()->tintColor();
  // Were the original tint white already, the last comparison would hold even if nothing was
  // restored.
  ASSERT_NE(before, ui::Color::whiteColor());
  s.open();
  s.h.tap(s.entrance->problemRepairView());
  s.h.advance(0.6);
  s.settle();
  ASSERT_EQ(s.nav->navigationBar().backButton()->tintColor(), ui::Color::whiteColor());
  // This is a reference into the screen on top. It is valid for the tap, but not once that screen
  // has been popped.
  auto& items = s.nav->topViewController()->navigationItem().leftBarButtonItems();
  ASSERT_FALSE(items.empty());
  s.h.tap(items.at(0)->view());
  s.h.advance(0.6);
  ASSERT_EQ(s.nav->topViewController(), s.entrance.get());
  // The drag starts 2 points from the left edge, where the back swipe begins, and goes far enough
  // to complete the pop.
  s.h.drag({2, 400}, {300, 400});
  s.h.advance(0.6);
  ASSERT_EQ(s.nav->topViewController(), below.get());
  ASSERT_TRUE(s.h.isVisible(s.nav->navigationBar().backButton()));
  EXPECT_EQ(s.nav->navigationBar().backButton()->tintColor(), before);
}

}  // namespace
