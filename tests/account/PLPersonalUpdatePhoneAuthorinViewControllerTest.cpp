// The second step of a phone change: the resend count-down (one timer at a time, stopped by the
// back button), the code check's answers, and the save that ends on the basic information list.
#include "account/PLPersonalUpdatePhoneAuthorinViewController.h"

#include <gtest/gtest.h>

#include "account/PLUserBasicInforViewController.h"
#include "platform/os/NotificationCenter.h"
#include "platform/ui/NavigationController.h"
#include "tests/account/PersonalFixture.h"
#include "ui/style/PLConstants.h"

namespace {

constexpr const char* kGetCode = "uaa/app/base/auth/getNewVerificationCode";
constexpr const char* kVerify = "uaa/app/base/auth/verifyCaptcha";
constexpr const char* kSave = "uaa/app/base/auth/saveAppUser";

class PhoneAuthorisation : public PersonalFixture {
 protected:
  // Builds the stack a phone change leaves behind: a root, the basic information list, a plain
  // controller for the first step, then this screen. The step in between proves that a save
  // returns to the list and not just one screen back. The new number is set before the push.
  void SetUp() override {
    PersonalFixture::SetUp();
    signIn({{"accountId", "A1"}, {"phone", "13812345678"}});
    basic = std::make_shared<PLUserBasicInforViewController>();
    nav = std::make_shared<ui::NavigationController>(std::make_shared<ui::ViewController>());
    h->setRoot(nav);
    nav->pushViewController(basic, false);
    nav->pushViewController(std::make_shared<ui::ViewController>(), false);
    screen = std::make_shared<PLPersonalUpdatePhoneAuthorinViewController>();
    screen->setPhoneNumberString("13900001111");
    nav->pushViewController(screen, false);
    h->pump();
    observers.observe(PLUpdatePhoneNumberNotification,
                      [this](const os::Notification&) { ++phoneNotices; });
  }
  ui::Button& resend() { return screen->clearButton(); }
  // An empty code leaves the field untouched, to press the button with nothing typed.
  void submit(const std::string& code) {
    if (!code.empty()) h->type(&screen->inputEmailText(), code);
    h->tap(h->button("下一步"));
    settle();
  }

  std::shared_ptr<PLUserBasicInforViewController> basic;
  std::shared_ptr<PLPersonalUpdatePhoneAuthorinViewController> screen;
  std::shared_ptr<ui::NavigationController> nav;
  os::ObserverBag observers;
  int phoneNotices = 0;
};

TEST_F(PhoneAuthorisation, TheResendButtonWaitsOutTheCountDown) {
  // Before the first tick the button still takes touches, which the resend test relies on.
  EXPECT_TRUE(resend().isUserInteractionEnabled());
  EXPECT_FALSE(resend().isSelected());
  // Just past a tick, so each check falls between two: 1.05 s shows 59s, 59.05 s shows 1s, and at
  // 60.05 s the count is over, back at 60 with its timer dropped.
  h->advance(1.05);
  EXPECT_FALSE(resend().isUserInteractionEnabled());
  EXPECT_EQ(resend().titleForState(ui::StateSelected), "59s");
  h->advance(58);
  EXPECT_EQ(resend().titleForState(ui::StateSelected), "1s");
  EXPECT_FALSE(resend().isUserInteractionEnabled());
  h->advance(1);
  EXPECT_TRUE(resend().isUserInteractionEnabled());
  EXPECT_FALSE(resend().isSelected());
  EXPECT_EQ(screen->timeCount(), 60);
  EXPECT_EQ(screen->timer(), nullptr);
}

TEST_F(PhoneAuthorisation, AResendInTheFirstSecondLeavesOneTimer) {
  h->backend.reply(kGetCode, R"({"success":1,"result":true})");
  // Still inside the first second, the only time a resend can be tapped while the first timer
  // runs.
  h->advance(0.5);
  h->tap(&resend());
  settle();
  EXPECT_EQ(h->toast(), "发送成功");
  EXPECT_EQ(h->backend.lastRequest(kGetCode)->query, "phoneNumber=13900001111");
  const double before = static_cast<double>(screen->timeCount());
  h->advance(3);
  // Three seconds must take off three. Two timers running side by side would take off six.
  EXPECT_EQ(screen->timeCount(), before - 3);
}

TEST_F(PhoneAuthorisation, ACodeIsNeededAndARefusedOneIsReported) {
  submit("");
  EXPECT_EQ(h->toast(), "请输入验证码");
  // Asked without a path, so this covers every request: an empty code never reaches the server.
  EXPECT_TRUE(h->backend.requests().empty());

  // The call itself succeeds and the result refuses the code. That must stop the flow before the
  // save.
  h->backend.reply(kVerify, R"({"success":1,"result":false})");
  submit("1234");
  EXPECT_EQ(h->toast(), "验证码输入错误");
  auto sent = h->backend.lastRequest(kVerify);
  ASSERT_TRUE(sent);
  EXPECT_EQ(sent->query, "captcha=1234&phoneNumber=13900001111");
  EXPECT_TRUE(h->backend.requests(kSave).empty());
  EXPECT_EQ(nav->topViewController(), screen.get());
}

TEST_F(PhoneAuthorisation, AnAcceptedCodeSavesTheNumberOnceAndReturnsToTheList) {
  h->backend.reply(kVerify, R"({"success":1,"result":true})");
  h->backend.reply(kSave, R"({"success":1,"result":null})");
  submit("1234");
  ASSERT_EQ(h->backend.requests(kSave).size(), 1u);
  EXPECT_EQ(h->backend.lastRequest(kSave)->json(), (os::Value{{"mobile", "13900001111"}}));
  EXPECT_EQ(user()->phone, "13900001111");
  // The new number goes to the user in memory, while the stored record keeps the old one.
  EXPECT_EQ(storedUserInfo()["phone"], "13812345678");
  EXPECT_EQ(phoneNotices, 1);
  // Two screens are left at once, this one and the step before it.
  EXPECT_EQ(nav->topViewController(), basic.get());
  EXPECT_EQ(h->toast(), "修改成功");
}

TEST_F(PhoneAuthorisation, BackStopsTheCountDown) {
  h->advance(2.05);
  // Two ticks have passed. The count must stay as it is after going back, since a timer left
  // running would take off three more below.
  const auto count = screen->timeCount();
  screen->popWhereFrom();
  h->advance(0.5);
  EXPECT_NE(nav->topViewController(), screen.get());
  EXPECT_EQ(screen->timer(), nullptr);
  h->advance(3);
  EXPECT_EQ(screen->timeCount(), count);
}

}  // namespace
