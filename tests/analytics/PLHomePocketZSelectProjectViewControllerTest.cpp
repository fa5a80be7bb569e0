// The owner dashboards' project selection: the steps of the signed-in user's role, the first one
// selected, and taps on the steps that change nothing.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "analytics/PLHomePocketZSelectProjectViewController.h"
#include "foundation/media/PLColor.h"
#include "platform/os/ClassRegistry.h"
#include "tests/analytics/DashboardScene.h"

namespace {

using Strings = std::vector<std::string>;

struct SelectProjectScene : DashboardScene {
  explicit SelectProjectScene(const std::optional<std::string>& permission, bool signedIn)
      : DashboardScene(permission) {
    if (!signedIn) PLSingleton::shareInstance().setUser(nullptr);
  }
  // Each step as shown: its title, title colour and image.
  Strings steps() {
    Strings out;
    for (const auto& button : screen->leftView()->buttonArray()) {
      const auto colour = button->titleColorForState(ui::StateNormal);
      std::string shade = colour == PLColorFromHex("#FFFFFF")   ? "white"
                          : colour == PLColorFromHex("#000000") ? "black"
                          : colour == PLColorFromHex("#C8C8C8") ? "grey"
                                                                : "other";
      const auto image = button->imageForState(ui::StateNormal);
      out.push_back(button->titleForState(ui::StateNormal).value_or("") + " " + shade + " " +
                    (image ? image->name() : "-"));
    }
    return out;
  }

  std::shared_ptr<PLHomePocketZSelectProjectViewController> screen =
      std::dynamic_pointer_cast<PLHomePocketZSelectProjectViewController>(
          os::ClassRegistry::shared().create<ui::ViewController>(
              "PLHomePocketZSelectProjectViewController"));
};

TEST(PLHomePocketZSelectProjectViewController, TheRoleDecidesTheStepsAndNoTapChangesThem) {
  const Strings companyLevel = {"公司 white pl_mission_company_white",
                                "项目 grey mission_project_grey", "分期 grey online_buildinggrey"};
  const Strings projectLevel = {"项目 white mission_project_wt", "分期 grey mission_project_grey"};
  struct Case {
    const char* what;
    std::optional<std::string> permission;
    bool signedIn;
    Strings steps;
  };
  const Case cases[] = {
      {"a group user", "AP03", true, companyLevel},
      {"an area user", "AP04", true, companyLevel},
      {"a company user", "AP05", true, projectLevel},
      {"an engineer", "AP01", true, projectLevel},
      {"several roles", "AP03AP05", true, projectLevel},
      {"no role", std::nullopt, true, projectLevel},
      {"nobody signed in", "AP03", false, projectLevel},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SelectProjectScene s(c.permission, c.signedIn);
    ASSERT_NE(s.screen, nullptr);
    EXPECT_EQ(s.screen->leftView(), nullptr);
    s.push(s.screen);
    s.h.advance(1);
    auto& column = *s.screen->leftView();
    EXPECT_EQ(s.steps(), c.steps);
    EXPECT_TRUE(s.h.isVisible(&column));
    EXPECT_EQ(column.frame().x(), 0);
    EXPECT_EQ(column.frame().width(), 93);
    EXPECT_EQ(column.frame().height(), s.screen->plView()->bounds().height());
    const auto marker = column.animationImgView().frame();
    for (const auto& button : column.buttonArray()) {
      s.h.tap(button);
      s.h.advance(1);
    }
    EXPECT_EQ(s.steps(), c.steps);
    EXPECT_EQ(column.selectType(), 0);
    EXPECT_EQ(column.animationImgView().frame(), marker);
    EXPECT_EQ(s.nav->topViewController(), s.screen.get());
    EXPECT_TRUE(s.h.backend.requests().empty()) << "it asks for nothing";
  }
}

}  // namespace
