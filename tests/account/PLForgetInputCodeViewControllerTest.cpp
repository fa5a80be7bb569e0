// The code entry of password recovery and change: the six-character gate, the resend count-down
// and the server's check of the code.
#include "account/PLForgetInputCodeViewController.h"

#include <gtest/gtest.h>

#include "account/PLResetPasswordViewController.h"
#include "tests/account/PasswordFlowFixture.h"

namespace {

// Tests reach the screen through the shared pointer, so form() and nextOn() read whichever
// controller the latest open() made. A reference kept from an earlier open() belongs to the
// replaced screen.
class CodeEntry : public PasswordFlowFixture {
 protected:
  PLForgetInputCodeView& open(bool recovery = true) {
    screen = std::make_shared<PLForgetInputCodeViewController>();
    screen->setPhoneNumber("13812345678");
    screen->setEnterpriseId("8801");
    screen->setIsForgetPassword(recovery);
    show(screen);
    return screen->inputView();
  }
  PLForgetInputCodeView& form() { return screen->inputView(); }
  // Both signs must agree for true: the button enabled and its layer visible. For false, one of
  // them being off is enough.
  bool nextOn() { return form().nextBtn().isEnabled() && !form().btnLayer().isHidden(); }

  std::shared_ptr<PLForgetInputCodeViewController> screen;
};

TEST_F(CodeEntry, NextIsOnExactlyWhileTheFieldHoldsSixCharacters) {
  open();
  auto* field = &form().codeTF();
  EXPECT_FALSE(nextOn());
  h->type(field, "12345");
  EXPECT_FALSE(nextOn());
  h->type(field, "6");
  EXPECT_TRUE(nextOn());
  h->type(field, "7");
  EXPECT_FALSE(nextOn());
  h->deleteBackward(field);
  EXPECT_TRUE(nextOn());
  // Back to seven, then one taken from the middle.
  h->type(field, "7");
  // With the caret after "123", the deletion takes the 3 out of "1234567" and leaves "124567".
  h->placeCaret(field, 3);
  h->deleteBackward(field);
  EXPECT_EQ(field->text(), "124567");
  // The kept value is compared as well as the field. Code that merely dropped the last character
  // of its own copy would hold "123456" here and still count six.
  EXPECT_EQ(form().veryfyStr(), "124567");
  EXPECT_TRUE(nextOn());
}

TEST_F(CodeEntry, ResendWaitsSixtySecondsThenSendsAndCountsAgain) {
  h->backend.reply(kCodePath, R"({"success":1,"result":null})");
  open();
  auto& resend = form().resendBtn();
  EXPECT_EQ(resend.currentTitle().value_or(""), "60s");
  EXPECT_FALSE(resend.isEnabled());
  // 58 of the 60 seconds leave "2s", which shows the button still off shortly before the end. The
  // next two seconds reach zero.
  h->advance(58);
  EXPECT_EQ(resend.currentTitle().value_or(""), "2s");
  EXPECT_FALSE(resend.isEnabled());
  h->advance(2);
  EXPECT_EQ(resend.currentTitle().value_or(""), "重新发送");
  ASSERT_TRUE(resend.isEnabled());
  // Opening the screen starts the count-down but sends nothing; the first request comes from the
  // tap below.
  EXPECT_TRUE(h->backend.requests(kCodePath).empty());

  h->tap(&resend);
  // Checked before settle(), so the new count has to start with the tap and not with the server's
  // answer.
  EXPECT_EQ(resend.currentTitle().value_or(""), "60s");
  EXPECT_FALSE(resend.isEnabled());
  settle();
  EXPECT_EQ(h->toast(), "验证码已发送到您的手机");
  const auto sent = h->backend.requests(kCodePath);
  ASSERT_EQ(sent.size(), 1u);
  for (const char* part : {"type=2", "phoneNumber=13812345678", "enterpriseId=8801"})
    EXPECT_NE(sent[0].query.find(part), std::string::npos) << part;
}

TEST_F(CodeEntry, OnlyATrueOrOneResultOpensTheNewPasswordScreen) {
  struct Case {
    const char* reply;
    bool confirmed;
  };
  // Each reply has success 1, so the outcome hangs on the type and value of result alone: the
  // string "true" and null are refused like false and 0.
  const Case cases[] = {
      {R"({"success":1,"result":true})", true},    {R"({"success":1,"result":1})", true},
      {R"({"success":1,"result":false})", false},  {R"({"success":1,"result":0})", false},
      {R"({"success":1,"result":"true"})", false}, {R"({"success":1,"result":null})", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reply);
    h->backend.reply(kCheckPath, c.reply);
    open();
    h->type(&form().codeTF(), "654321");
    h->tap(&form().nextBtn());
    settle();
    auto* next = dynamic_cast<PLResetPasswordViewController*>(top());
    if (c.confirmed) {
      ASSERT_NE(next, nullptr);
      EXPECT_EQ(next->captcha(), "654321");
      EXPECT_EQ(next->phoneNumber(), "13812345678");
      EXPECT_EQ(next->enterpriseId(), "8801");
      // The next screen receives the code, both numbers and this flag, which must be off when it
      // is reached through a code check.
      EXPECT_FALSE(next->isConfirmPassword());
    } else {
      EXPECT_EQ(next, nullptr);
      EXPECT_EQ(h->toast(), "验证码校验失败");
      // A refusal leaves the typed code in place, so it can be corrected without typing all six
      // characters again.
      EXPECT_EQ(form().codeTF().text(), "654321");
    }
    const auto sent = h->backend.lastRequest(kCheckPath);
    ASSERT_TRUE(sent);
    EXPECT_NE(sent->query.find("captcha=654321"), std::string::npos);
    // Time for the toast to go, so that the next case does not read this one's text.
    h->advance(3);
  }
}

TEST_F(CodeEntry, AFailedCheckShowsTheServersText) {
  // Here success is 0 and the error text is shown as it came, unlike a refused result under
  // success 1, which gets the screen's own wording.
  h->backend.reply(kCheckPath, R"({"success":0,"error":"验证码已过期"})");
  open();
  h->type(&form().codeTF(), "654321");
  h->tap(&form().nextBtn());
  settle();
  EXPECT_EQ(h->toast(), "验证码已过期");
  EXPECT_EQ(top(), screen.get());
}

TEST_F(CodeEntry, TheTitleFollowsTheMode) {
  open(true);
  EXPECT_TRUE(shows(*h, "忘记密码"));
  open(false);
  EXPECT_TRUE(shows(*h, "修改密码"));
}

}  // namespace
