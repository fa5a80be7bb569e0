// The e-mail change: which addresses the pattern lets through (its unescaped dot included), and
// what a failed save leaves on screen.
#include "account/PLUpdateImailViewController.h"

#include <gtest/gtest.h>

#include "platform/ui/NavigationController.h"
#include "tests/account/PersonalFixture.h"

namespace {

constexpr const char* kSave = "uaa/app/base/auth/saveAppUser";

TEST(PLUpdateImailViewController, ThePatternAcceptsWhatItsUnescapedDotAllows) {
  const std::pair<const char*, bool> cases[] = {
      {"zhangsan@pelor.cn", true},
      {"a.b_c-d@pelor.com.cn", true},
      {"", false},
      {"   ", false},
      {" zhangsan@pelor.cn", false},
      {"zhangsan@pelor.cn ", false},
      {"@pelor.cn", false},
      {"zhang+san@pelor.cn", false},
      {"zhangsan@pelor.c", false},            // a one-character last part
      {"zhangsan@pelo", true},                // no dot: four characters make a group of their own
      {"zhangsan@pel", false},                // no dot, three characters
      {"zhangsan@pelor cn", true},            // a blank where the dot stands
      {"zhangsan@pelor@cn", true},            // a second "@" where the dot stands
      {"zhangsan@pelor.abcdefghijkl", true},  // a long last part splits into groups
  };
  for (const auto& [text, valid] : cases) {
    SCOPED_TRACE(text);
    EXPECT_EQ(PLUpdateImailViewController::isValidEmail(text), valid);
  }
}

class MailChange : public PersonalFixture {
 protected:
  void SetUp() override {
    PersonalFixture::SetUp();
    signIn({{"accountId", "A1"}, {"mail", "old@pelor.cn"}});
    screen = std::make_shared<PLUpdateImailViewController>();
    screen->setCurrentEmailString("old@pelor.cn");
    screen->setUpdateSucessBlock([this](const std::string& mail) { reported.push_back(mail); });
    nav = std::make_shared<ui::NavigationController>(std::make_shared<ui::ViewController>());
    h->setRoot(nav);
    nav->pushViewController(screen, false);
    h->pump();
  }
  std::shared_ptr<PLUpdateImailViewController> screen;
  std::shared_ptr<ui::NavigationController> nav;
  std::vector<std::string> reported;
};

TEST_F(MailChange, TheHeaderShowsTheCurrentAddressAndTheClearButtonFollowsTheField) {
  EXPECT_EQ(screen->tipEmalLab().text(), "当前邮箱：old@pelor.cn");
  EXPECT_TRUE(screen->clearButton().isHidden());
  h->type(&screen->inputEmailText(), "a");
  EXPECT_FALSE(screen->clearButton().isHidden());
  h->tap(&screen->clearButton());
  EXPECT_EQ(screen->inputEmailText().text(), "");
  EXPECT_TRUE(screen->clearButton().isHidden());
}

TEST_F(MailChange, AnInvalidAddressSendsNothing) {
  h->type(&screen->inputEmailText(), "old@pel");
  h->tap(h->button("提交"));
  settle();
  EXPECT_EQ(h->toast(), "请输入正确的邮箱");
  EXPECT_TRUE(h->backend.requests().empty());
  EXPECT_EQ(screen->inputEmailText().text(), "old@pel");
}

TEST_F(MailChange, ASaveSendsOnlyTheAddressAndReportsItOnSuccess) {
  h->backend.reply(kSave, R"({"success":1,"result":null})");
  h->type(&screen->inputEmailText(), "new@pelor.cn");
  h->tap(h->button("提交"));
  settle();
  EXPECT_EQ(h->backend.lastRequest(kSave)->json(), (os::Value{{"mail", "new@pelor.cn"}}));
  EXPECT_EQ(reported, std::vector<std::string>{"new@pelor.cn"});
  EXPECT_EQ(h->toast(), "修改成功");
  EXPECT_NE(nav->topViewController(), screen.get());
}

TEST_F(MailChange, AFailedSaveKeepsTheScreenAndTheField) {
  h->backend.reply(kSave, R"({"success":0,"error":"邮箱已被占用"})");
  h->type(&screen->inputEmailText(), "new@pelor.cn");
  h->tap(h->button("提交"));
  settle();
  EXPECT_EQ(h->toast(), "邮箱已被占用");
  EXPECT_TRUE(reported.empty());
  EXPECT_EQ(nav->topViewController(), screen.get());
  EXPECT_EQ(screen->inputEmailText().text(), "new@pelor.cn");
}

}  // namespace
