// The list's navigation bar: which roles get the new-mission button, and which taps publish.
#include "missions/list/views/PLMissionListNavView.h"

#include <gtest/gtest.h>

#include "foundation/session/PLSingleton.h"
#include "platform/ui/TextLayout.h"
#include "tests/ui/widgets/WidgetScene.h"

namespace {

// The permission is stored in the shared session before the bar is built, because the bar's
// buttons depend on the role found there; each scene overwrites what the previous one saved.
// Subscribing in the constructor means that published starts with the current tag and not empty.
struct NavScene : WidgetScene {
  explicit NavScene(const std::string& permission) {
    PLSingleton::shareInstance().saveUserInfo({{"accountId", "A1"}, {"permission", permission}});
    bar = show(std::make_shared<PLMissionListNavView>(ui::Rect(0, 100, 331, 44)));
    bar->observeChoosedTag([this](std::uint64_t tag) { published.push_back(tag); });
  }
  std::shared_ptr<PLMissionListNavView> bar;
  std::vector<std::uint64_t> published;
};

TEST(PLMissionListNavView, TheNewMissionButtonIsForRolesThatCreateMissions) {
  struct Case {
    const char* permission;
    bool button;
  };
  // A second role can take the button away: "AP10" has it, "AP10,AP07" does not. An empty
  // permission counts as allowed.
  for (const Case& c : {Case{"AP10", true}, Case{"AP10,AP07", false}, Case{"", true},
                        Case{"AP02", false}, Case{"AP03", false}, Case{"AP04", false}}) {
    SCOPED_TRACE(c.permission);
    NavScene s(c.permission);
    EXPECT_EQ(s.bar->addButton() != nullptr, c.button);
    if (c.button) {
      EXPECT_TRUE(s.h.isVisible(s.bar->addButton()));
      EXPECT_EQ(s.bar->addButton()->frame().maxX() + 4, s.bar->searchButton().frame().x());
    }
  }
}

TEST(PLMissionListNavView, ASubscriptionGetsTheCurrentTagAndEachTapThatChangesSomething) {
  NavScene s("AP10");
  EXPECT_TRUE(s.bar->isTodo());
  EXPECT_EQ(s.published, std::vector<std::uint64_t>{101}) << "the current value at once";

  s.h.tap(&s.bar->todo());
  EXPECT_EQ(s.published, std::vector<std::uint64_t>{101}) << "the selected tab again: nothing";
  s.h.tap(&s.bar->haveDone());
  EXPECT_FALSE(s.bar->isTodo());
  EXPECT_EQ(s.bar->haveDone().currentTitleColor(), ui::Color::rgba255(0, 0, 0));
  EXPECT_EQ(s.bar->todo().currentTitleColor(), ui::Color::rgba255(0xB4, 0xB4, 0xB4));
  s.h.tap(&s.bar->searchButton());
  s.h.tap(&s.bar->searchButton());
  s.h.tap(s.bar->addButton());
  // After a button, the selected tab publishes again.
  s.h.tap(&s.bar->haveDone());
  // 101 comes from subscribing, 102 from the done tab, 103 twice from search, 104 from the
  // new-mission button, and the last 102 from the done tab again. Search repeats on a second tap,
  // whereas a tab that is already current stays silent.
  EXPECT_EQ(s.published, (std::vector<std::uint64_t>{101, 102, 103, 103, 104, 102}));
}

TEST(PLMissionListNavView, ASwipeSelectsATabWithoutPublishing) {
  NavScene s("AP10");
  s.bar->makeChoosedTagChangedWithoutRACWorked(102);
  EXPECT_FALSE(s.bar->isTodo());
  EXPECT_EQ(s.bar->choosedTag(), 102u);
  // The silent change already made the done tab current, so this tap publishes nothing. The next
  // one returns to the to-do tab and adds the second 101.
  s.h.tap(&s.bar->haveDone());
  s.h.tap(&s.bar->todo());
  EXPECT_EQ(s.published, (std::vector<std::uint64_t>{101, 101}));

  // A button's tag is stored without changing the tabs.
  s.bar->makeChoosedTagChangedWithoutRACWorked(103);
  EXPECT_TRUE(s.bar->isTodo());
  EXPECT_EQ(s.bar->oldTag(), 103);

  // The underline travels one tab width between the pages.
  const double start = s.bar->line().frame().midX();
  // An argument of 0.5 moves the line's middle by 50 points, the full width of a tab and not half
  // of it.
  s.bar->makeLineChangedPositinWithScrollView(0.5);
  EXPECT_DOUBLE_EQ(s.bar->line().frame().midX(), start + 50);
}

}  // namespace

TEST(PLMissionListNavView, EachTabsTextFitsItsFiftyPointTabWhole) {
  NavScene s("AP10");
  for (ui::Button* tab : {&s.bar->todo(), &s.bar->haveDone()}) {
    EXPECT_EQ(tab->frame().size, (ui::Size{50, 44}));
    const std::string title = tab->currentTitle().value_or("");
    // An empty title would pass the width check below without showing anything.
    ASSERT_FALSE(title.empty());
    EXPECT_LE(ui::textWidth(title, tab->titleLabel().font()), tab->bounds().width()) << title;
  }
}
