// The sign-in requests against the fake back-end: what goes out, what a sign-in leaves on the
// device and what the blocks get.
#include "account/PLLoginViewModel.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "foundation/session/PLSingleton.h"
#include "foundation/session/PLUtilities.h"
#include "foundation/text/PLStringCrypto.h"
#include "platform/os/MainQueue.h"
#include "platform/os/UserDefaults.h"
#include "tests/account/SignInResources.h"
#include "tests/support/ui/Harness.h"

namespace {

constexpr const char* kLogin = "uaa/app/base/auth/login";

struct Outcome {
  std::optional<os::Value> result;
  std::optional<std::optional<std::string>> failure;
  int calls = 0;
  bool done() const { return result || failure; }
};

Outcome send(Harness& h, std::int64_t kind) {
  auto body = std::make_shared<PLLoginModel>();
  body->needPasswordToMde = 9;
  body->setPassword("tok-1");
  body->loginType = 0;
  Outcome outcome;
  auto request = std::make_shared<PLLoginViewModel>(body, kind);
  request->loginViewRequest([&](const os::Value& r) { outcome.result = r; },
                            [&](const std::optional<std::string>& m) { outcome.failure = m; });
  EXPECT_TRUE(os::MainQueue::runUntil([&] { return outcome.done(); }, 10));
  h.pump();
  return outcome;
}

TEST(PLLoginViewModel, TokenSignInPostsJSONAndHandsTheResultOnAsItCame) {
  Harness h;
  h.backend.reply(kLogin, R"({"success":1,"result":{"list":[{"accountId":"A1"}]}})");
  auto outcome = send(h, PLLoginViewModel::TokenLogin);
  ASSERT_TRUE(outcome.result);
  EXPECT_EQ(*outcome.result, os::Value::parse(R"({"list":[{"accountId":"A1"}]})"));
  auto sent = h.backend.lastRequest(kLogin);
  ASSERT_TRUE(sent);
  EXPECT_EQ(sent->method, "POST");
  EXPECT_EQ(sent->json()["password"], "tok-1");  // unchanged, not digested
  EXPECT_EQ(sent->json()["needPasswordToMde"], 9);

  h.backend.reply(kLogin, R"({"success":0,"error":"账号已停用"})");
  outcome = send(h, PLLoginViewModel::TokenLogin);
  ASSERT_TRUE(outcome.failure);
  EXPECT_EQ(*outcome.failure, "账号已停用");
}

// The sign-in road (kinds 0 and 1) with the deployment's key and a session to look into.
class SignInRequests : public SignInFixture {
 protected:
  std::shared_ptr<PLLoginModel> passwordBody(const std::optional<std::string>& enterprise = "88") {
    auto body = std::make_shared<PLLoginModel>();
    body->mobileUuid = "dev1";
    body->loginType = 1;
    body->userName = "zhang";
    body->enterpriseId = enterprise;
    PLLoginViewModel::setEncryptedPassword(*body, "secret1");
    return body;
  }

  // Sends a sign-in and waits for a block, then for the session's stores.
  Outcome signIn(std::shared_ptr<PLLoginModel> body, std::int64_t kind = 0, double wait = 10) {
    Outcome outcome;
    auto request = std::make_shared<PLLoginViewModel>(std::move(body), kind);
    request->loginRequest(
        [&](const os::Value& r) {
          outcome.result = r;
          ++outcome.calls;
        },
        [&](const std::optional<std::string>& m) {
          outcome.failure = m;
          ++outcome.calls;
        });
    // A failed store reports from the session's queue: let it finish while waiting.
    os::MainQueue::runUntil(
        [&] {
          PLSingleton::shareInstance().infoQueue()->drain();
          return outcome.done();
        },
        wait);
    PLSingleton::shareInstance().infoQueue()->drain();
    h->pump();
    return outcome;
  }

  static os::Value stored(const std::string& key) {
    os::Value value;
    PLSingleton::shareInstance().getInfo(key, [&](const os::Value& v) { value = v; });
    return value;
  }
  static os::Value defaultsValue(const std::string& key) {
    return os::UserDefaults::standard().objectForKey(key);
  }
  // A token kept from an earlier sign-in.
  static void earlierToken(const std::string& token) {
    auto& session = PLSingleton::shareInstance();
    session.setUserToken(token);
    session.saveUserToken(os::Value{{"usertoken", token}});
    session.infoQueue()->drain();
  }
};

TEST_F(SignInRequests, APasswordTravelsAsTheEncryptedDigestOfTheTypedText) {
  h->backend.reply(kLogin, R"({"success":1,"result":{}})");
  ASSERT_TRUE(signIn(passwordBody()).result);
  auto sent = h->backend.lastRequest(kLogin);
  ASSERT_TRUE(sent);
  const os::Value body = sent->json();
  EXPECT_FALSE(body.contains("needPasswordToMde"));
  EXPECT_EQ(body["loginType"], 1);
  EXPECT_EQ(body["userName"], "zhang");
  const auto password = os::stringValue(body["password"]);
  ASSERT_TRUE(password);
  EXPECT_NE(*password, PLString::md5String("secret1"));  // never the bare digest
  EXPECT_EQ(PLString::rsaDecryptString(*password, resources->privateKey, true),
            PLString::md5String("secret1"));
}

TEST_F(SignInRequests, AnEngineerReplyLeavesTheUserAndTokenBehind) {
  struct Case {
    const char* name;
    std::int64_t kind;
    std::optional<std::string> userName, phoneNumber, enterprise;
    os::Value engineer;
    const char* account;        // "app_login_inputAccount"
    const char* enterpriseKey;  // "app_login_enterpriseId"
    const char* accountId;      // stored
  };
  const Case cases[] = {
      {"password sign-in",
       0,
       "zhang",
       std::nullopt,
       "88",
       {{"accountId", "A7"}, {"token", "tok-new"}, {"phone", "13800000000"}},
       "zhang",
       "88",
       "A7"},
      {"SMS sign-in without enterprise",
       1,
       std::nullopt,
       "13900000000",
       std::nullopt,
       {{"token", "tok-new"}},
       "13900000000",
       "0",
       ""},
      {"\"(null)\" account id",
       1,
       "",
       "13900000000",
       "",
       {{"accountId", "(null)"}, {"token", "tok-new"}},
       "13900000000",
       "0",
       ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto body = std::make_shared<PLLoginModel>();
    body->userName = c.userName;
    body->phoneNumber = c.phoneNumber;
    body->enterpriseId = c.enterprise;
    const os::Value reply{{"success", 1}, {"result", {{"engineer", c.engineer}}}};
    h->backend.reply(c.kind == 0 ? kLogin : "uaa/app/base/auth/loginByMobile", reply);
    auto outcome = signIn(body, c.kind);
    ASSERT_TRUE(outcome.result);
    EXPECT_EQ(*outcome.result, reply["result"]);  // the whole result

    const os::Value info = stored(kPLUserInfosKey);
    EXPECT_EQ(info["accountId"], c.accountId);
    EXPECT_FALSE(info.contains("token"));
    auto user = PLSingleton::shareInstance().user();
    ASSERT_TRUE(user);
    EXPECT_EQ(user->accountId, c.accountId);
    EXPECT_EQ(PLSingleton::shareInstance().userToken(), "tok-new");
    EXPECT_EQ(PLUtilities::readFromKeyChain(kPLUserSessionKey),
              (os::Value{{"usertoken", "tok-new"}}));
    EXPECT_EQ(defaultsValue(kPLLoginInputAccountKey), c.account);
    EXPECT_EQ(defaultsValue(kPLLoginEnterpriseIdKey), c.enterpriseKey);
  }
}

TEST_F(SignInRequests, AReplyWithoutTokenKeepsTheEarlierOne) {
  earlierToken("tok-old");
  h->backend.reply(kLogin, R"({"success":1,"result":{"engineer":{"accountId":"A1"}}})");
  ASSERT_TRUE(signIn(passwordBody()).result);
  EXPECT_EQ(stored(kPLUserInfosKey)["accountId"], "A1");
  EXPECT_EQ(PLSingleton::shareInstance().userToken(), "tok-old");
  EXPECT_EQ(PLUtilities::readFromKeyChain(kPLUserSessionKey),
            (os::Value{{"usertoken", "tok-old"}}));
}

TEST_F(SignInRequests, AListReplyStoresNothing) {
  const os::Value result =
      os::Value::parse(R"({"list":[{"loginName":"zhang1","token":"t1"},{"loginName":"zhang2"}]})");
  h->backend.reply(kLogin, os::Value{{"success", 1}, {"result", result}});
  auto outcome = signIn(passwordBody());
  ASSERT_TRUE(outcome.result);
  EXPECT_EQ(*outcome.result, result);
  EXPECT_TRUE(stored(kPLUserInfosKey).is_null());
  EXPECT_EQ(PLSingleton::shareInstance().user(), nullptr);
  EXPECT_EQ(PLSingleton::shareInstance().userToken(), "");
  EXPECT_TRUE(defaultsValue(kPLLoginInputAccountKey).is_null());
  EXPECT_TRUE(defaultsValue(kPLLoginEnterpriseIdKey).is_null());
}

TEST_F(SignInRequests, AUserInfoThatCannotBeWrittenIsAFailure) {
  h->backend.reply(kLogin, R"({"success":1,"result":{"engineer":{"accountId":"A1"}}})");
  // Make the defaults' file impossible to write.
  const std::string path = os::UserDefaults::standard().path();
  std::filesystem::remove(path);
  std::filesystem::create_directories(path + "/blocked");
  auto outcome = signIn(passwordBody());
  EXPECT_FALSE(outcome.result);
  ASSERT_TRUE(outcome.failure);
  EXPECT_EQ(*outcome.failure, "用户信息获取失败!");
  EXPECT_EQ(outcome.calls, 1);
  std::filesystem::remove_all(path);
}

TEST_F(SignInRequests, OnlyAFailureWithATextIsReported) {
  h->backend.reply(kLogin, R"({"success":0,"error":"密码错误"})");
  auto outcome = signIn(passwordBody());
  ASSERT_TRUE(outcome.failure);
  EXPECT_EQ(*outcome.failure, "密码错误");

  h->backend.reply(kLogin, R"({"success":0})");
  const size_t before = h->backend.requests(kLogin).size();
  outcome = signIn(passwordBody(), 0, 1);
  EXPECT_EQ(h->backend.requests(kLogin).size(), before + 1);  // answered
  h->advance(1);
  EXPECT_EQ(outcome.calls, 0);
}

TEST_F(SignInRequests, CodeAndFlagRequestsAreGetsWithTheBodyInTheQuery) {
  struct Case {
    std::int64_t kind;
    const char* path;
    bool withBody;
  };
  const Case cases[] = {
      {PLLoginViewModel::VerificationCode, "uaa/app/base/auth/getVerificationCode", true},
      {PLLoginViewModel::VerifyCaptcha, "uaa/app/base/auth/verifyCaptcha", true},
      {PLLoginViewModel::UpdateAgreementReadFlag, "app/base/auth/updateAgreementReadFlag", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    h->backend.reply(c.path, R"({"success":1,"result":"ok"})");
    std::shared_ptr<PLLoginModel> body;
    if (c.withBody) {
      body = std::make_shared<PLLoginModel>();
      body->phoneNumber = "13800000000";
      body->type = "1";
    }
    auto request = std::make_shared<PLLoginViewModel>(body, c.kind);
    std::optional<os::Value> result;
    auto done = [&](const os::Value& r) { result = r; };
    if (c.kind == PLLoginViewModel::UpdateAgreementReadFlag)
      request->fetchUpdateAgreementReadFlag(done, nullptr);
    else
      request->loginViewGetRequest(done, nullptr);
    ASSERT_TRUE(os::MainQueue::runUntil([&] { return result.has_value(); }, 10));
    EXPECT_EQ(*result, "ok");
    auto sent = h->backend.lastRequest(c.path);
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->method, "GET");
    EXPECT_EQ(sent->query.find("phoneNumber=13800000000") != std::string::npos, c.withBody);
  }
}

}  // namespace
