// The contact-data requests against the fake back-end: the road each kind takes, what a code check
// answers for each shape of result, and the fields that travel.
#include "account/PLUpdateUserInforHandel.h"

#include <gtest/gtest.h>

#include "tests/account/PersonalFixture.h"

namespace {

using Type = PLUpdateUserInforHandel::RequestType;

constexpr const char* kSave = "uaa/app/base/auth/saveAppUser";
constexpr const char* kGetCode = "uaa/app/base/auth/getNewVerificationCode";
constexpr const char* kVerify = "uaa/app/base/auth/verifyCaptcha";

class UpdateUserInforHandel : public PersonalFixture {
 protected:
  struct Outcome {
    std::vector<bool> successes;
    std::vector<std::string> failures;
  };
  Outcome send(std::shared_ptr<PLUpdateUserInforRequestModel> model, Type type) {
    Outcome outcome;
    PLUpdateUserInforHandel::sendRequest(
        std::move(model), type, [&](bool ok) { outcome.successes.push_back(ok); },
        [&](const std::string& message) { outcome.failures.push_back(message); });
    settle();
    return outcome;
  }
  static std::shared_ptr<PLUpdateUserInforRequestModel> model() {
    auto m = std::make_shared<PLUpdateUserInforRequestModel>();
    m->phoneNumber = "13900001111";
    return m;
  }
  static std::string reply(const std::string& result) {
    return R"({"success":1,"result":)" + result + "}";
  }
};

TEST_F(UpdateUserInforHandel, EachKindTravelsByItsOwnRoad) {
  struct Case {
    Type type;
    const char* path;
    const char* method;
    bool json;
  };
  const Case cases[] = {
      {Type::phone, kSave, "POST", true},
      {Type::email, kSave, "POST", true},
      {Type::getCode, kGetCode, "GET", false},
      {Type::verifyCode, kVerify, "GET", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    h->backend.reset();
    h->backend.reply(c.path, reply("true"));
    EXPECT_EQ(send(model(), c.type).successes, std::vector<bool>{true});
    auto sent = h->backend.lastRequest(c.path);
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->method, c.method);
    if (c.json) {
      EXPECT_EQ(sent->json(), (os::Value{{"phoneNumber", "13900001111"}}));
      EXPECT_EQ(sent->query, "");
    } else {
      EXPECT_EQ(sent->query, "phoneNumber=13900001111");
    }
    EXPECT_EQ(h->backend.requests().size(), 1u);
  }
}

TEST_F(UpdateUserInforHandel, ACodeCheckIsAcceptedOnlyForTrueOrTheNumberOne) {
  const std::pair<const char*, bool> cases[] = {
      {"true", true},      {"false", false}, {"1", true},
      {"\"true\"", false}, {"null", false},  {"{\"ok\":true}", false},
  };
  for (const auto& [result, accepted] : cases) {
    SCOPED_TRACE(result);
    h->backend.reply(kVerify, reply(result));
    const Outcome outcome = send(model(), Type::verifyCode);
    EXPECT_EQ(outcome.successes, std::vector<bool>{accepted});
    EXPECT_TRUE(outcome.failures.empty());
  }
}

TEST_F(UpdateUserInforHandel, TheOtherKindsSucceedWhateverTheResultHolds) {
  const std::pair<Type, const char*> kinds[] = {
      {Type::phone, kSave}, {Type::email, kSave}, {Type::getCode, kGetCode}};
  for (const auto& [type, path] : kinds) {
    for (const char* result : {"false", "null"}) {
      SCOPED_TRACE(std::string(path) + " " + result);
      h->backend.reply(path, reply(result));
      EXPECT_EQ(send(model(), type).successes, std::vector<bool>{true});
    }
  }
}

TEST_F(UpdateUserInforHandel, FailuresHandOverTheTextOrTheEmptyText) {
  struct Case {
    Type type;
    const char* path;
    const char* body;
    const char* text;
  };
  const Case cases[] = {
      {Type::email, kSave, R"({"success":0,"error":"邮箱已被占用"})", "邮箱已被占用"},
      {Type::email, kSave, R"({"success":0})", ""},
      // A success without a result counts as no success, and carries no text.
      {Type::phone, kSave, R"({"success":1})", ""},
      {Type::getCode, kGetCode, R"({"success":1})", ""},
      {Type::verifyCode, kVerify, R"({"success":1})", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.body);
    h->backend.reply(c.path, c.body);
    const Outcome outcome = send(model(), c.type);
    EXPECT_TRUE(outcome.successes.empty());
    EXPECT_EQ(outcome.failures, std::vector<std::string>{c.text});
  }
}

TEST_F(UpdateUserInforHandel, OnlyTheFilledFieldsTravel) {
  h->backend.reply(kSave, reply("true"));
  auto mailOnly = std::make_shared<PLUpdateUserInforRequestModel>();
  mailOnly->mail = "a@b.cn";
  send(mailOnly, Type::email);
  EXPECT_EQ(h->backend.lastRequest(kSave)->json(), (os::Value{{"mail", "a@b.cn"}}));

  h->backend.reply(kGetCode, reply("true"));
  auto withEnterprise = model();
  withEnterprise->enterpriseId = "8801";
  send(withEnterprise, Type::getCode);
  EXPECT_EQ(h->backend.lastRequest(kGetCode)->query, "enterpriseId=8801&phoneNumber=13900001111");
}

TEST_F(UpdateUserInforHandel, ANullModelSendsNothingAndAnswersNothing) {
  const Outcome outcome = send(nullptr, Type::phone);
  EXPECT_TRUE(outcome.successes.empty());
  EXPECT_TRUE(outcome.failures.empty());
  EXPECT_TRUE(h->backend.requests().empty());
}

}  // namespace
