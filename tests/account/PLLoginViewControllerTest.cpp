// The sign-in screen driven as a person uses it, against the fake back-end.
#include "account/PLLoginViewController.h"

#include <gtest/gtest.h>

#include "account/PLLoginViewModel.h"
#include "account/PLPolicyAgreementViewController.h"
#include "foundation/net/PLHTTPManager.h"
#include "foundation/session/PLSingleton.h"
#include "foundation/text/PLString.h"
#include "foundation/text/PLStringCrypto.h"
#include "platform/device/ChatClient.h"
#include "platform/device/PushClient.h"
#include "platform/os/Clock.h"
#include "platform/os/Format.h"
#include "platform/os/MainQueue.h"
#include "platform/os/NotificationCenter.h"
#include "platform/os/UserDefaults.h"
#include "platform/ui/NavigationController.h"
#include "shell/config/PLConfigAppUrlViewController.h"
#include "shell/tabs/PLTabBarController.h"
#include "tests/account/SignInResources.h"
#include "tests/support/ui/Harness.h"

namespace {

constexpr const char* kLogin = "uaa/app/base/auth/login";
constexpr const char* kMobileLogin = "uaa/app/base/auth/loginByMobile";
constexpr const char* kCode = "uaa/app/base/auth/getVerificationCode";
constexpr const char* kAgreementToast = "请先阅读并同意《现场助手服务协议》和《隐私政策》";

// SetUp stores the acceptance for the running version, so the consent card does not cover the
// form. Tests about the card remove that key before they call open().
class SignInScreen : public SignInFixture {
 protected:
  void SetUp() override {
    SignInFixture::SetUp();
    agreed(PLString::versionString());
  }

  // The version is part of the key, so accepting "0.9" writes agreementReadFlag0.9 and leaves the
  // running version's answer unset.
  static void agreed(const std::string& version) {
    os::UserDefaults::standard().setString(os::format("agreementReadFlag%@", version), "1");
  }
  static bool hasAgreed() {
    return os::UserDefaults::standard().stringForKey(
               os::format("agreementReadFlag%@", PLString::versionString())) == "1";
  }

  // A new sign-in screen as the root, in its navigation controller.
  PLLoginViewController& open() {
    // A fresh controller for each call keeps one case's fields, tick and mode out of the next.
    // Pointers to views of the former screen must not be used afterwards.
    screen = std::make_shared<PLLoginViewController>();
    h->setRoot(std::make_shared<ui::NavigationController>(screen));
    h->pump();
    return *screen;
  }
  void smsMode() {
    // Taps just when the form is in password mode, so a second call does no harm. The half second
    // lets the switch finish before fields are looked up.
    if (!screen->isFastLogin()) h->tap(h->button("验证码登录"));
    h->advance(0.5);
  }
  // Fields are found by their placeholder, which depends on the mode, so the mode has to be chosen
  // first. An empty string leaves its field untouched.
  void fill(const std::string& enterprise, const std::string& name) {
    if (!enterprise.empty()) h->type(h->field("请输入企业号"), enterprise);
    if (!name.empty())
      h->type(h->field(screen->isFastLogin() ? "请输入手机号" : "请输入账号"), name);
  }
  void tick() { h->tap(&screen->agreeBtn()); }
  // Submits whatever the form holds: a finished password reset enables the button whatever the
  // fields say.
  void forceSubmit() {
    // With incomplete fields the button is disabled and a tap would not reach the checks made on
    // submitting. The notification gets past that, and the pump lets it take effect before the
    // tap.
    os::NotificationCenter::defaultCenter().post(kPLHaveResetPasswordNotification,
                                                 os::Value::object());
    h->pump();
    h->tap(h->button("登录"));
    h->pump();
  }
  bool policyShown() { return shows(*h, "现场助手用户隐私政策"); }

  std::shared_ptr<PLLoginViewController> screen;
};

TEST_F(SignInScreen, TheFirstFailingCheckIsToastedAndTheAgreementOnlyAfterEveryCheck) {
  struct Case {
    const char* name;
    bool sms;
    const char* enterprise;
    const char* user;
    const char* secret;  // password, or code in SMS mode
    bool ticked;
    const char* toast;  // "" when the request goes out
  };
  // The rows fix the order of the checks. With everything empty the account is asked for first,
  // and a five-character password without the tick is told about its length, not about the
  // agreement. The tick matters once the fields pass.
  const Case cases[] = {
      {"no account", false, "", "", "", false, "请输入账号"},
      {"no phone", true, "88", "", "123456", true, "请输入手机号"},
      {"no enterprise", false, "", "zhang", "secret1", true, "请输入企业号"},
      {"letter in enterprise", false, "8a8", "zhang", "secret1", true, "企业号只能为数字"},
      {"10-digit phone", true, "88", "1380000000", "123456", true, "请输入有效手机号"},
      {"5-digit code", true, "88", "13800000000", "12345", true, "请输入有效验证码"},
      {"no password", false, "88", "zhang", "", true, "请输入密码"},
      {"5-character password", false, "88", "zhang", "12345", false, "登录密码不能少于6位"},
      {"unticked but complete", false, "88", "zhang", "123456", false, kAgreementToast},
      {"unticked SMS", true, "88", "13800000000", "123456", false, kAgreementToast},
      {"6-character password", false, "88", "zhang", "123456", true, ""},
      {"SMS", true, "88", "13800000000", "123456", true, ""},
  };
  h->backend.reply(kLogin, R"({"success":0,"error":"密码错误"})");
  h->backend.reply(kMobileLogin, R"({"success":0,"error":"验证码错误"})");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    open();
    if (c.sms) smsMode();
    fill(c.enterprise, c.user);
    if (*c.secret) h->type(h->field(c.sms ? "请输入验证码" : "请输入密码"), c.secret);
    if (c.ticked) tick();
    // Counted before submitting, so requests left from earlier cases do not matter: just an
    // increase shows that this form was sent.
    const size_t sent = h->backend.requests().size();
    forceSubmit();
    if (*c.toast) {
      EXPECT_EQ(h->toast(), c.toast);
      // Leaves time for a request sent by mistake to arrive before the count is compared.
      h->advance(0.5);
      EXPECT_EQ(h->backend.requests().size(), sent);
    } else {
      // Two waits in turn: the request must go out first, then the server's refusal comes back as
      // a toast. A toast alone would not show that the checks were passed.
      ASSERT_TRUE(os::MainQueue::runUntil([&] { return h->backend.requests().size() > sent; }, 10));
      ASSERT_TRUE(os::MainQueue::runUntil([&] { return !h->toast().empty(); }, 10));
      EXPECT_EQ(h->toast(), c.sms ? "验证码错误" : "密码错误");  // the server's text
      const os::Value body = h->backend.requests().back().json();
      EXPECT_EQ(body["enterpriseId"], "88");
      EXPECT_EQ(body["mobileUuid"], os::UserDefaults::standard().stringForKey("appDeviceUuid"));
      if (c.sms) {
        EXPECT_EQ(body["phoneNumber"], c.user);
        EXPECT_EQ(body["captcha"], c.secret);
      } else {
        EXPECT_EQ(body["userName"], c.user);
        // The password travels as its MD5 digest, encrypted with RSA. The test undoes the
        // encryption with the matching private key and compares digests, so the plain password is
        // not expected on the wire.
        EXPECT_EQ(
            PLString::rsaDecryptString(os::stringOr(body["password"]), resources->privateKey, true),
            PLString::md5String(c.secret));
        EXPECT_FALSE(body.contains("needPasswordToMde"));
      }
    }
    // Lets the toast leave, since the next case waits for a toast that is not empty and would
    // otherwise find the old one.
    h->advance(2.5);
  }
}

TEST_F(SignInScreen, SubmitIsEnabledOnlyWhenTheModesFieldsAreComplete) {
  struct Case {
    const char* name;
    bool sms;
    const char* enterprise;
    const char* user;
    const char* secret;
    bool enabled;
  };
  // Enabling is looser than submitting for the SMS code: a single character turns the button on,
  // while the check after the tap still refuses five. A password needs its six characters already
  // here.
  const Case cases[] = {
      {"password of 6", false, "88", "zhang", "123456", true},
      {"password of 5", false, "88", "zhang", "12345", false},
      {"no enterprise", false, "", "zhang", "123456", false},
      {"11-digit phone and code", true, "88", "13800000000", "1", true},
      {"10-digit phone", true, "88", "1380000000", "123456", false},
      {"no code", true, "88", "13800000000", "", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    open();
    EXPECT_FALSE(screen->loginBtn().isEnabled());
    if (c.sms) smsMode();
    fill(c.enterprise, c.user);
    if (*c.secret) h->type(h->field(c.sms ? "请输入验证码" : "请输入密码"), c.secret);
    EXPECT_EQ(screen->loginBtn().isEnabled(), c.enabled);
    // Switching the mode judges the other mode's fields.
    h->tap(h->button(c.sms ? "密码登录" : "验证码登录"));
    h->advance(0.5);
    // The secret typed for one mode does not count for the other: a complete password form has no
    // code after the switch, and a complete SMS form has no password.
    EXPECT_FALSE(screen->loginBtn().isEnabled());
  }
}

TEST_F(SignInScreen, TheCodeButtonAsksOnlyForAnElevenDigitPhoneButCountsForElevenCharacters) {
  h->backend.reply(kCode, R"({"success":1,"result":null})");
  open();
  smsMode();
  // Eleven letters pass the length test that starts the count-down but are no phone number, so the
  // button counts from 60 while no request leaves.
  fill("88", "abcdefghijk");
  h->tap(h->button("获取验证码"));
  h->advance(0.5);
  EXPECT_TRUE(h->backend.requests(kCode).empty());
  EXPECT_FALSE(screen->codeButton().isEnabled());  // counting down
  EXPECT_EQ(screen->codeButton().currentTitle(), "60s");

  open();
  smsMode();
  fill("88", "13800000000");
  h->tap(h->button("获取验证码"));
  ASSERT_TRUE(os::MainQueue::runUntil([&] { return !h->toast().empty(); }, 10));
  EXPECT_EQ(h->toast(), "验证码已发送到您的手机");
  auto sent = h->backend.lastRequest(kCode);
  ASSERT_TRUE(sent);
  EXPECT_EQ(sent->method, "GET");
  for (const char* part : {"phoneNumber=13800000000", "enterpriseId=88", "type=1"})
    EXPECT_NE(sent->query.find(part), std::string::npos) << part;

  // Clears the success toast, so the wait further down can end just on the toast of the second
  // request.
  h->advance(2.5);
  h->backend.reply(kCode, R"({"success":0,"error":"发送过于频繁"})");
  // The full minute has to pass before the button carries the resend title that the next tap looks
  // for.
  h->advance(60);
  h->tap(h->button("重新发送"));
  ASSERT_TRUE(os::MainQueue::runUntil([&] { return !h->toast().empty(); }, 10));
  h->pump();
  EXPECT_EQ(h->toast(), "发送过于频繁");
  // A refused request ends the new count-down at once: the button is back to its first title and
  // enabled, with no sixty-second wait for a code that was not sent.
  EXPECT_EQ(screen->codeButton().currentTitle(), "获取验证码");
  EXPECT_TRUE(screen->codeButton().isEnabled());
}

TEST_F(SignInScreen, AnEngineerReplyOpensTheTabShellWithThePushAliasSet) {
  h->backend.reply(kLogin,
                   R"({"success":1,"result":{"engineer":{"accountId":"A9","token":"tok-9"}}})");
  open();
  fill("88", "zhang");
  h->type(h->field("请输入密码"), "secret1");
  tick();
  h->tap(h->button("登录"));
  // Setting the push alias is the sign waited for, since it needs the server's answer. The pump
  // afterwards lets the change of screens finish before the window's root is read.
  ASSERT_TRUE(
      os::MainQueue::runUntil([&] { return !os::PushClient::shared().aliasCalls().empty(); }, 10));
  h->pump();
  auto* nav = dynamic_cast<ui::NavigationController*>(h->window->rootViewController().get());
  ASSERT_NE(nav, nullptr);
  auto* tabs = dynamic_cast<PLTabBarController*>(nav->topViewController());
  ASSERT_NE(tabs, nullptr);
  // The shell opens on its second tab, not on the first.
  EXPECT_EQ(tabs->selectedIndex(), 1u);
  ASSERT_FALSE(os::PushClient::shared().aliasCalls().empty());
  // The alias is the reply's accountId and the session's token is the reply's token, so each is
  // checked against its own source.
  EXPECT_EQ(os::PushClient::shared().aliasCalls().back().alias, "A9");
  EXPECT_EQ(PLSingleton::shareInstance().userToken(), "tok-9");
}

TEST_F(SignInScreen, OneListedAccountFillsTheFormAndTwoOpenTheChooser) {
  struct Case {
    const char* name;
    os::Value list;
    bool chooser;
    const char* filled;
  };
  // A single entry goes straight into the form as "zhang.w". With two entries the user must
  // choose, and the expected "zhang.e" is the second, so a screen that took the first row would
  // fail.
  const Case cases[] = {
      {"one account", os::Value::parse(R"([{"loginName":"zhang.w","password":"x"}])"), false,
       "zhang.w"},
      {"two accounts", os::Value::parse(R"([{"loginName":"zhang.w"},{"loginName":"zhang.e"}])"),
       true, "zhang.e"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    h->backend.reply(kMobileLogin, os::Value{{"success", 1}, {"result", {{"list", c.list}}}});
    open();
    smsMode();
    fill("88", "13800000000");
    h->type(h->field("请输入验证码"), "123456");
    tick();
    h->tap(h->button("登录"));
    if (c.chooser) {
      ASSERT_TRUE(os::MainQueue::runUntil([&] { return shows(*h, "请选择登录账号"); }, 10));
      h->advance(0.3);
      EXPECT_TRUE(screen->isFastLogin());  // untouched until a row is chosen
      // The table is recognised by its parent, the selection view, so another table in the window
      // cannot be picked by mistake.
      auto* list = h->find<ui::TableView>([](const ui::TableView& t) {
        return dynamic_cast<PLMultipleAccountSelectionView*>(t.superview()) != nullptr;
      });
      ASSERT_NE(list, nullptr);
      EXPECT_TRUE(shows(*h, "13800000000"));  // the phone typed, on every row
      // Section 0, row 1: the second account in the list.
      h->tapRow(list, {0, 1});
      h->pump();
      EXPECT_FALSE(shows(*h, "请选择登录账号"));
    } else {
      // There is no chooser to wait for here, so the return to password mode marks the moment the
      // answer has been handled.
      ASSERT_TRUE(os::MainQueue::runUntil([&] { return !screen->isFastLogin(); }, 10));
      EXPECT_FALSE(shows(*h, "请选择登录账号"));
    }
    h->advance(0.5);
    EXPECT_FALSE(screen->isFastLogin());
    EXPECT_EQ(screen->useNameTextfield().text(), c.filled);
    EXPECT_EQ(screen->useNameTextfield().placeholder(), "请输入账号");
    // Picking an account signs nobody in. It just prepares the password form, and the user still
    // has to enter the password.
    EXPECT_EQ(PLSingleton::shareInstance().user(), nullptr);
  }

  // Goes on with the screen the last case left: password mode, "zhang.e" filled in, the agreement
  // still ticked.
  h->backend.reply(kMobileLogin, R"({"success":1,"result":{"list":[]}})");
  h->tap(h->button("验证码登录"));
  h->advance(0.5);
  // Both modes share the name field, so the account is still in it after the switch. Seven
  // deletions remove "zhang.e" before the phone is typed.
  h->deleteBackward(h->field("请输入手机号"), 7);
  h->type(h->field("请输入手机号"), "13800000000");  // the code typed before is still there
  h->tap(h->button("登录"));
  ASSERT_TRUE(os::MainQueue::runUntil([&] { return !h->toast().empty(); }, 10));
  EXPECT_EQ(h->toast(), "无对应数据，请联系配置");
}

TEST_F(SignInScreen, TheHiddenCodeEmptiesTheFieldAndOpensTheEnvironmentScreenInEitherMode) {
  for (bool sms : {false, true}) {
    SCOPED_TRACE(sms ? "SMS mode" : "password mode");
    open();
    if (sms) smsMode();
    // The code goes into the name field, which serves both modes under different placeholders. It
    // must be gone afterwards, or the user would come back to it as an account name.
    h->type(h->field(sms ? "请输入手机号" : "请输入账号"), kPLEnvironmentCode);
    h->advance(0.5);
    EXPECT_NE(h->visibleControllerAs<PLConfigAppUrlViewController>(), nullptr);
    EXPECT_EQ(screen->useNameTextfield().text(), "");
  }
}

TEST_F(SignInScreen, TheConsentIsAskedOncePerVersion) {
  // Takes back the acceptance SetUp stored; without this the card would not appear.
  os::UserDefaults::standard().removeObjectForKey(
      os::format("agreementReadFlag%@", PLString::versionString()));
  agreed("0.9");  // an earlier version's acceptance does not count
  open();
  h->advance(0.5);
  ASSERT_TRUE(policyShown());
  EXPECT_FALSE(screen->agreeBtn().isSelected());
  auto* pop = h->find<PLPolicyPopView>();
  ASSERT_NE(pop, nullptr);
  h->tap(h->button("同意"));
  // A second answer while the card is still leaving counts for nothing.
  pop->delegate().lock()->policyViewClickWithClickType(3);
  h->advance(0.5);
  EXPECT_FALSE(policyShown());
  EXPECT_TRUE(hasAgreed());
  EXPECT_TRUE(screen->agreeBtn().isSelected());
  // Each service started once.
  EXPECT_EQ(os::PushClient::shared().setups().size(), 1u);
  EXPECT_EQ(os::ChatClient::shared().appId(), "wx0000000000000000");
  EXPECT_FALSE(h->terminated());

  // The acceptance was stored by the first screen, so a new controller finds it and does not ask
  // again.
  open();
  h->advance(0.5);
  EXPECT_FALSE(policyShown());
}

TEST_F(SignInScreen, DecliningEndsTheProcessAMomentAfterTheCardHasGone) {
  os::UserDefaults::standard().removeObjectForKey(
      os::format("agreementReadFlag%@", PLString::versionString()));
  open();
  h->advance(0.5);
  h->tap(h->button("不同意"));
  // The times add up from the tap: at 0.25 s the card is gone, at 0.53 s the process still runs,
  // at 0.56 s it has ended. Changing the card's animation or the delay moves these marks.
  h->advance(0.25);  // the card leaves
  EXPECT_FALSE(policyShown());
  h->advance(0.28);
  EXPECT_FALSE(h->terminated());
  h->advance(0.03);
  EXPECT_TRUE(h->terminated());
  EXPECT_EQ(ui::Application::shared().terminationCode(), 0);
  EXPECT_FALSE(hasAgreed());
  // Declining must start no push service and store no acceptance, so the next launch has to ask
  // again.
  EXPECT_TRUE(os::PushClient::shared().setups().empty());
}

TEST_F(SignInScreen, TheCardsLinksOpenTheirPageAndTheCardReturnsWhileNotAccepted) {
  os::UserDefaults::standard().removeObjectForKey(
      os::format("agreementReadFlag%@", PLString::versionString()));
  open();
  h->advance(0.5);
  auto* pop = h->find<PLPolicyPopView>();
  ASSERT_NE(pop, nullptr);
  // The click type and the page's view type are separate numberings: click 0 on the card opens the
  // page of type 1.
  pop->delegate().lock()->policyViewClickWithClickType(0);  // the privacy link
  h->advance(1);
  auto* page = h->visibleControllerAs<PLPolicyAgreementViewController>();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->viewType(), 1u);
  // The card is taken away while the page is open, so the pointer found above must not be used
  // from here on.
  EXPECT_EQ(h->find<PLPolicyPopView>(), nullptr);

  // Coming back without an answer puts up the card again, because the acceptance is still not
  // stored.
  page->popWhereFrom();
  h->advance(1);
  EXPECT_EQ(h->visibleController(), screen.get());
  EXPECT_TRUE(policyShown());
}

TEST_F(SignInScreen, TheTestBadgeIsHiddenOnlyAtTheProductionBaseUrl) {
  // The badge is a window of its own and is found by its size, 69 by 60. A change of that size
  // makes the search return null, which is why the result is asserted before it is used.
  auto badge = [] {
    for (const auto& w : ui::Application::shared().windows())
      if (w->frame().size == ui::Size{69, 60}) return w;
    return std::shared_ptr<ui::Window>();
  };
  // Kept so the shared manager can be given its former address back later in the test.
  const std::string test = PLHTTPManager::shareManager().baseUrl();
  open();
  h->advance(0.5);
  ASSERT_TRUE(badge());
  EXPECT_FALSE(badge()->isHidden());

  PLHTTPManager::shareManager().setBaseUrl(PLHTTPManager::productionBaseUrl());
  // The address changes while the sign-in screen is showing. Opening a page and returning makes
  // the screen appear again and judge the badge by the new address.
  h->tap(h->button("《隐私政策》"));
  h->advance(1);
  h->visibleControllerAs<PLPolicyAgreementViewController>()->popWhereFrom();
  h->advance(1);
  EXPECT_TRUE(badge()->isHidden());

  PLHTTPManager::shareManager().setBaseUrl(test);
  h->tap(h->button("《现场助手服务协议》"));
  h->advance(1);
  EXPECT_EQ(h->visibleControllerAs<PLPolicyAgreementViewController>()->viewType(), 0u);
  h->visibleControllerAs<PLPolicyAgreementViewController>()->popWhereFrom();
  h->advance(1);
  EXPECT_FALSE(badge()->isHidden());
}

// The badge belongs to the sign-in screen: a page over it keeps it, the signed-in shell that
// replaces it in the window does not (the workbench lays its own).
TEST_F(SignInScreen, TheTestBadgeStaysOverPagesAndLeavesWithTheScreen) {
  auto badge = [] {
    for (const auto& w : ui::Application::shared().windows())
      if (w->frame().size == ui::Size{69, 60}) return w;
    return std::shared_ptr<ui::Window>();
  };
  open();
  h->advance(0.5);
  ASSERT_TRUE(badge());
  // The page is a plain controller that knows nothing of the badge, so it is the sign-in screen
  // that has to leave the badge up when it is merely covered.
  screen->navigationController()->pushViewController(std::make_shared<ui::ViewController>(), false);
  h->advance(1);
  EXPECT_FALSE(badge()->isHidden());
  screen->navigationController()->popViewController(false);
  h->advance(1);

  // Signed in from the screen: the window's root becomes the shell.
  h->setRoot(std::make_shared<ui::NavigationController>(std::make_shared<ui::ViewController>()));
  h->advance(1);
  // The badge's window may still be listed after the screen has gone, so the test asks for it to
  // be hidden, not for it to be missing.
  EXPECT_TRUE(badge()->isHidden());
}

TEST_F(SignInScreen, TheWatermarkStampsTheCalendarYear) {
  // The stamp is in local time, so the zone is fixed first; the same instant is 02:30 in UTC and
  // would give another text.
  os::Clock::setTimeZone("Asia/Shanghai");
  // 30 December 2024 already belongs to the first week of 2025.
  os::Clock::setVirtualNow(1735525800);  // 2024-12-30 10:30 in Shanghai
  // The digits are year, month, day, hour and minute: 24 12 30 10 30. A week-based year in the
  // date pattern would put 25 in front.
  EXPECT_EQ(PLLoginViewController::watermarkText(), "pelor2412301030");
}

}  // namespace
