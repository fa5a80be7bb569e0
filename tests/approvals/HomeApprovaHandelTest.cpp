// The survey's two requests of the approval centre's service against the fake back-end: how each
// travels, and what the blocks get.
#include "approvals/HomeApprovaHandel.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "account/PLPersonalSatisfactionAddModel.h"
#include "platform/os/MainQueue.h"
#include "tests/support/foundation/Session.h"
#include "tests/support/platform/FakeBackend.h"
#include "tests/support/platform/TestFixture.h"

namespace {

constexpr const char* kTemplate = "pc/cc/app/datacenter/api/evaluateTemplate";
constexpr const char* kEvaluate = "pc/cc/app/datacenter/api/evaluate";
using Type = HomeApprovaHandel::handelType;

class HomeApprovaHandelTest : public TestFixture {
 protected:
  void SetUp() override {
    TestFixture::SetUp();
    connectBackend(backend);
    signInUser();
  }
  struct Outcome {
    std::optional<os::Value> result;
    std::optional<std::string> failure;
  };
  template <typename Send>
  Outcome run(Send send) {
    Outcome outcome;
    send([&](const os::Value& r) { outcome.result = r; },
         [&](const std::string& m) { outcome.failure = m; });
    EXPECT_TRUE(os::MainQueue::runUntil([&] { return outcome.result || outcome.failure; }, 10));
    return outcome;
  }
  static std::shared_ptr<PLPersonalSatisfactionAddModel> body() {
    auto b = PLPersonalSatisfactionAddModel::model();
    b->templateCode = "YQX_ASI";
    b->scoreValue = 4;
    return b;
  }

  FakeBackend backend;
};

TEST_F(HomeApprovaHandelTest, TheTemplateTravelsInTheQueryAndTheAnswerAsJSONWhateverTheKind) {
  backend.reply(kTemplate, R"({"success":1,"result":[1,"two"]})");
  backend.reply(kEvaluate, R"({"success":1,"result":{"id":7}})");

  auto got = run([&](auto ok, auto failed) {
    HomeApprovaHandel::initWithType(Type::listType).requestEvaluateTemplate(body(), ok, failed);
  });
  EXPECT_EQ(got.result, os::Value::array({1, "two"}));  // handed on as it came
  auto sent = backend.lastRequest(kTemplate);
  ASSERT_TRUE(sent);
  EXPECT_EQ(sent->method, "GET");
  EXPECT_EQ(sent->query, "scoreValue=4&templateCode=YQX_ASI");

  for (Type type : {Type::listType, Type::personalSatisfactionAdd}) {
    SCOPED_TRACE(static_cast<int>(type));
    got = run([&](auto ok, auto failed) {
      HomeApprovaHandel::initWithType(type).submitEvaluate(type, body(), ok, failed);
    });
    EXPECT_EQ(got.result, (os::Value{{"id", 7}}));
    sent = backend.lastRequest(kEvaluate);
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->method, "POST");
    EXPECT_EQ(sent->query, "");
    EXPECT_EQ(sent->json(), (os::Value{{"scoreValue", 4}, {"templateCode", "YQX_ASI"}}));
  }
}

TEST_F(HomeApprovaHandelTest, AFailureGivesItsMessageOrTheEmptyText) {
  struct Case {
    const char* reply;
    const char* message;
  };
  const Case cases[] = {
      {R"({"success":0,"error":"模板不存在"})", "模板不存在"},
      {R"({"success":0})", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reply);
    backend.reply(kTemplate, c.reply);
    auto got = run([&](auto ok, auto failed) {
      HomeApprovaHandel::initWithType(Type::personalSatisfactionAdd)
          .requestEvaluateTemplate(body(), ok, failed);
    });
    EXPECT_FALSE(got.result);
    EXPECT_EQ(got.failure, c.message);
  }
}

}  // namespace
