// The greeting strip of the home pages.
#include "workbench/home/PLHomeHeaderView.h"

#include <gtest/gtest.h>

#include "foundation/session/PLSingleton.h"
#include "platform/os/Clock.h"
#include "tests/ui/widgets/WidgetScene.h"

namespace {

struct HeaderScene : WidgetScene {
  // Signs a user in and makes the header at a local time of day.
  std::shared_ptr<PLHomeHeaderView> header(std::optional<std::string> name,
                                           const std::string& roles, int hour = 9, int minute = 0) {
    auto user = PLUserModel::model();
    user->name = std::move(name);
    user->setPermission(roles);
    PLSingleton::shareInstance().setUser(user);
    os::Clock::setTimeZone("Asia/Shanghai");
    // 2026-01-01 00:00 in Shanghai, then the time of day.
    os::Clock::setVirtualNow(1767196800.0 + hour * 3600 + minute * 60);
    auto view = std::make_shared<PLHomeHeaderView>(ui::Rect(0, 0, 375, 70));
    return show(view);
  }
};

TEST(PLHomeHeaderView, GreetsByTheHourOfDay) {
  struct Case {
    int hour, minute;
    const char* greeting;
  };
  for (const auto& c : {Case{12, 30, "中午好"}, Case{17, 59, "中午好"}, Case{18, 0, "晚上好"},
                        Case{5, 59, "晚上好"}, Case{6, 0, "早上好"}, Case{11, 59, "早上好"}}) {
    HeaderScene s;
    auto view = s.header("张三", "AP01", c.hour, c.minute);
    EXPECT_EQ(view->titleLabel().text(), std::string(c.greeting) + "，张三")
        << c.hour << ":" << c.minute;
  }
}

TEST(PLHomeHeaderView, AUserWithoutANameEndsTheLineWithTheComma) {
  for (const auto& name : {std::optional<std::string>(), std::optional<std::string>("")}) {
    HeaderScene s;
    EXPECT_EQ(s.header(name, "AP01", 20)->titleLabel().text(), "晚上好，");
  }
}

TEST(PLHomeHeaderView, TheHeadImageFollowsTheFirstRoleThatMatches) {
  struct Case {
    const char* roles;
    const char* image;
  };
  for (const auto& c : {Case{"AP06", "home_customer"}, Case{"AP06AP01", "home_engineer"},
                        Case{"AP07", "home_cooperater"}, Case{"AP06,AP02", "home_cooperater"},
                        Case{"AP03AP04", "home_manager"}, Case{"", "home_manager"}}) {
    HeaderScene s;
    auto view = s.header("李四", c.roles);
    ASSERT_TRUE(view->iconImgView().image()) << c.roles;
    EXPECT_EQ(view->iconImgView().image()->name(), c.image) << c.roles;
  }
}

TEST(PLHomeHeaderView, ATapOnTheHeadImageCallsTheCallbackWhenThereIsOne) {
  HeaderScene s;
  auto view = s.header("王五", "AP01");
  auto* button = s.h.find<ui::Button>();
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->frame(), ui::Rect(375 - 57, 13, 44, 44));

  s.h.tap(button);  // no callback yet: nothing happens

  int taps = 0;
  view->setDidShowUserInfo([&] { ++taps; });
  s.h.tap(button);
  EXPECT_EQ(taps, 1);
}

}  // namespace
