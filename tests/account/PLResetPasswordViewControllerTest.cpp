// The new-password step: the rule, the confirmation, the save with the encrypted digest and where
// the flow ends (back on the sign-in screen, or signed out after a change from the settings).
#include "account/PLResetPasswordViewController.h"

#include <gtest/gtest.h>

#include "account/PLForgetInputCodeViewController.h"
#include "account/PLForgetPassWordViewController.h"
#include "account/PLLoginViewController.h"
#include "foundation/session/PLViewController.h"
#include "foundation/text/PLString.h"
#include "foundation/text/PLStringCrypto.h"
#include "platform/os/Format.h"
#include "platform/os/NotificationCenter.h"
#include "platform/os/UserDefaults.h"
#include "platform/ui/Application.h"
#include "tests/account/PasswordFlowFixture.h"

namespace {

// The tests enter the flow at two points: some open the step directly through open(), one walks
// the whole way from the sign-in screen. enter() types a password and taps next. A first entry
// that passes the rule puts a second controller of the same class on top, and a matching
// confirmation sends the save, whose answer settle() waits for. Since both steps share one class,
// the tests compare top() with screen, the step opened last, to tell whether the flow moved on.
class ResetPassword : public PasswordFlowFixture {
 protected:
  void SetUp() override {
    PasswordFlowFixture::SetUp();
    // This phone number is the one the save falls back to when the step was given "(null)".
    signIn({{"accountId", "A1"},
            {"phone", "13812345678"},
            {"enterpriseId", "8801"},
            {"companyStructures", {{{"companyCode", "C7"}}}}});
  }
  // The first entry, or the confirmation of `first`.
  PLResetPasswordViewController& open(std::optional<std::string> first = std::nullopt,
                                      const std::string& phone = "13812345678") {
    screen = std::make_shared<PLResetPasswordViewController>();
    screen->setPhoneNumber(phone);
    screen->setCaptcha("654321");
    screen->setEnterpriseId("8801");
    // The confirmation is set up before the screen is shown, with the same captcha and enterprise
    // a first entry would hand on.
    if (first) {
      screen->setIsConfirmPassword(true);
      screen->setConfirPassword(*first);
    }
    show(screen);
    return *screen;
  }
  void enter(PLResetPasswordViewController& s, const std::string& password) {
    h->type(&s.textField(), password);
    h->tap(&s.nextBtn());
    // Enough for the next step to slide in or a toast to appear. A save still needs settle()
    // afterwards.
    h->advance(0.5);
  }

  std::shared_ptr<PLResetPasswordViewController> screen;
};

TEST_F(ResetPassword, OnlyLettersAndDigitsMixedFromSixToTwentyPassTheRule) {
  struct Case {
    const char* password;
    bool passes;
  };
  // The cases sit on the edges of the rule: six characters pass and so do twenty, while the same
  // mix with a twenty-first fails. Letters alone and digits alone fail, and one character outside
  // the plain letters and digits, such as "!", a space or "é", spoils an otherwise good password.
  const Case cases[] = {
      {"abcdef", false},
      {"123456", false},
      {"abc123", true},
      {"A1b2C3d4E5f6G7h8I9j0", true},
      {"A1b2C3d4E5f6G7h8I9j0k", false},
      {"abc12!", false},
      {"abc 123", false},
      {"abcé123", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.password);
    auto& first = open();
    enter(first, c.password);
    // The cast succeeds in both outcomes, so only the address tells them apart: another object
    // when the password passed, the same screen when it was refused.
    auto* confirm = dynamic_cast<PLResetPasswordViewController*>(top());
    if (c.passes) {
      ASSERT_NE(confirm, screen.get());
      ASSERT_NE(confirm, nullptr);
      EXPECT_TRUE(confirm->isConfirmPassword());
      EXPECT_EQ(confirm->confirPassword(), c.password);
      EXPECT_EQ(confirm->captcha(), "654321");
      EXPECT_TRUE(shows(*h, "请再次确认密码"));
    } else {
      EXPECT_EQ(confirm, screen.get());
      EXPECT_EQ(h->toast(), "请输入正确的密码组合");
    }
    // Lets a toast go before the next password, since every refused case shows the same text.
    h->advance(3);
  }
}

TEST_F(ResetPassword, NextIgnoresTouchesBelowSixCharacters) {
  auto& s = open();
  EXPECT_TRUE(shows(*h, "重置密码"));
  EXPECT_FALSE(s.nextBtn().isUserInteractionEnabled());
  h->type(&s.textField(), "abc12");
  EXPECT_FALSE(s.nextBtn().isUserInteractionEnabled());
  EXPECT_TRUE(s.btnLayer().isHidden());
  // Typing adds to what is there: "abc12" and "3" make six characters. The button looks at the
  // length alone; "abcdef" can be tapped too and is refused only by the rule behind it.
  h->type(&s.textField(), "3");
  EXPECT_TRUE(s.nextBtn().isUserInteractionEnabled());
  EXPECT_FALSE(s.btnLayer().isHidden());
  // The show-password button: selected shows the text.
  EXPECT_TRUE(s.textField().isSecureTextEntry());
  h->tap(&s.showPasswordBtn());
  EXPECT_FALSE(s.textField().isSecureTextEntry());
  EXPECT_TRUE(s.showPasswordBtn().isSelected());
}

TEST_F(ResetPassword, AConfirmationDifferingInCaseIsRefused) {
  auto& confirm = open("abc123");
  // "ABC123" passes the rule for itself, so only the comparison with "abc123" can refuse it, and
  // that has to happen before a save is sent.
  enter(confirm, "ABC123");
  EXPECT_EQ(h->toast(), "两次输入密码不一致，请重新输入");
  EXPECT_TRUE(h->backend.requests(kSavePath).empty());
  EXPECT_EQ(top(), screen.get());
}

TEST_F(ResetPassword, TheSaveSendsTheEncryptedDigestAndTheUsersPhoneForANullOne) {
  // A refused save keeps the confirmation on screen, so both phones can be checked in the same
  // way, and the toast has to carry the server's own text.
  h->backend.reply(kSavePath, R"({"success":0,"error":"验证码已失效"})");
  // "(null)" is ordinary text here, not a missing value. The step has to treat it as no phone and
  // send the signed-in user's 13812345678, whereas 13900001111 goes out as given.
  for (const char* phone : {"13900001111", "(null)"}) {
    SCOPED_TRACE(phone);
    auto& confirm = open("abc123", phone);
    enter(confirm, "abc123");
    settle();
    EXPECT_EQ(h->toast(), "验证码已失效");
    EXPECT_EQ(top(), screen.get());
    const auto sent = h->backend.lastRequest(kSavePath);
    ASSERT_TRUE(sent);
    const os::Value body = sent->json();
    EXPECT_EQ(body["phoneNumber"], std::string(phone) == "(null)" ? "13812345678" : phone);
    EXPECT_EQ(body["captcha"], "654321");
    EXPECT_EQ(body["enterpriseId"], "8801");
    EXPECT_FALSE(body.contains("needPasswordToMde"));
    // Decrypting with the key from the test resources shows what went into the field: the MD5
    // digest of the password, not the password itself.
    EXPECT_EQ(
        PLString::rsaDecryptString(os::stringOr(body["password"]), resources->privateKey, true),
        PLString::md5String("abc123"));
    h->advance(3);
  }
}

TEST_F(ResetPassword, FromTheSignInScreenTheFlowEndsThereWithThePhone) {
  // The key ends in the installed version, so it is built from versionString() and fits whatever
  // version the tests run as.
  os::UserDefaults::standard().setString(
      os::format("agreementReadFlag%@", PLString::versionString()), "1");
  h->backend.reply(kCodePath, R"({"success":1,"result":null})");
  h->backend.reply(kCheckPath, R"({"success":1,"result":true})");
  h->backend.reply(kSavePath, R"({"success":1,"result":true})");
  int resets = 0;
  os::Value resetObject;
  // Declared after the two variables its callback refers to, so it is destroyed before them.
  os::ObserverBag observers;
  observers.observe(kPLHaveResetPasswordNotification, [&](const os::Notification& n) {
    ++resets;
    resetObject = n.object;
  });
  auto login = std::make_shared<PLLoginViewController>();
  nav = std::make_shared<ui::NavigationController>(login);
  h->setRoot(nav);
  h->advance(0.5);
  h->type(&login->useNameTextfield(), "13812345678");
  h->tap(h->button("忘记密码"));
  h->advance(0.6);

  auto* forget = dynamic_cast<PLForgetPassWordViewController*>(top());
  ASSERT_NE(forget, nullptr);
  EXPECT_EQ(forget->forgetPSView().phoneTF().text(), "13812345678");
  h->type(&forget->forgetPSView().enterpriseIdTF(), "8801");
  // The slide is completed before next is tapped, and settle() then waits for the answers, so that
  // the code step is on top when it is looked up.
  slideToEnd(forget->forgetPSView().slider());
  h->tap(&forget->forgetPSView().nextBtn());
  settle();
  auto* code = dynamic_cast<PLForgetInputCodeViewController*>(top());
  ASSERT_NE(code, nullptr);
  h->type(&code->inputView().codeTF(), "654321");
  h->tap(&code->inputView().nextBtn());
  settle();
  // The first round is the entry, the second its confirmation. top() is asked again each time
  // because the first round puts a new controller on the stack.
  for (int entry = 0; entry < 2; ++entry) {
    auto* step = dynamic_cast<PLResetPasswordViewController*>(top());
    ASSERT_NE(step, nullptr);
    enter(*step, "abc123");
  }
  settle();
  h->advance(1);

  EXPECT_EQ(top(), login.get());
  EXPECT_EQ(nav->viewControllers().size(), 1u);
  EXPECT_EQ(login->useNameTextfield().text(), "13812345678");
  EXPECT_EQ(resets, 1);
  EXPECT_EQ(resetObject["phoneNumber"], "13812345678");
  // The session signed in by SetUp is still there: on this path a reset only returns to the
  // sign-in screen and leaves the token and the stored user alone.
  EXPECT_EQ(PLSingleton::shareInstance().userToken(), kToken);
  EXPECT_FALSE(storedUserInfo().is_null());
}

TEST_F(ResetPassword, AfterAChangeFromTheSettingsTheDeviceIsSignedOut) {
  h->backend.reply(kSavePath, R"({"success":1,"result":true})");
  int logouts = 0;
  os::ObserverBag observers;
  observers.observe(kPLUserLogoutNotification, [&](const os::Notification&) { ++logouts; });
  auto& confirm = open("abc123");
  // The test lets go of its own references below, so the window alone keeps the old screens alive,
  // and confirm stays usable until the root is replaced. Holding on to nav would keep the old root
  // from expiring.
  std::weak_ptr<ui::ViewController> oldRoot = nav;
  screen.reset();
  nav.reset();
  enter(confirm, "abc123");
  settle();

  EXPECT_TRUE(oldRoot.expired());
  auto* root = dynamic_cast<ui::NavigationController*>(h->window->rootViewController().get());
  ASSERT_NE(root, nullptr);
  EXPECT_NE(dynamic_cast<PLLoginViewController*>(root->topViewController()), nullptr);
  EXPECT_EQ(PLSingleton::shareInstance().userToken(), "");
  EXPECT_TRUE(storedUserInfo().is_null());
  EXPECT_EQ(logouts, 1);
  // Only the save went out: no sign-out request.
  EXPECT_EQ(h->backend.requests().size(), 1u);
}

}  // namespace
