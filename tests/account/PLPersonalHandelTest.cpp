// The personal-centre requests against the fake back-end: how each type travels, what type 2
// keeps, and that an unknown type stays silent.
#include "account/PLPersonalHandel.h"

#include <gtest/gtest.h>

#include "account/PLUserLoginOutRequestModel.h"
#include "tests/account/PersonalFixture.h"

namespace {

class PersonalHandel : public PersonalFixture {
 protected:
  struct Outcome {
    int successes = 0;
    std::vector<std::optional<std::string>> failures;
  };
  // Sends one request and waits for its answer.
  Outcome send(const std::shared_ptr<PLPersonalHandel>& request, std::int64_t type) {
    Outcome outcome;
    request->personalSeetingRequestWithHandelType(
        type, [&] { ++outcome.successes; },
        [&](const std::optional<std::string>& message) { outcome.failures.push_back(message); });
    settle();
    return outcome;
  }
  static std::shared_ptr<PLPersonalHandel> withToken(const std::string& token) {
    auto body = std::make_shared<PLUserLoginOutRequestModel>();
    body->token = token;
    return std::make_shared<PLPersonalHandel>(body);
  }
  static os::Value records(const std::vector<std::string>& texts) {
    os::Value list = os::Value::array();
    for (const auto& text : texts) list.push_back({{"content", text}});
    return {{"success", 1}, {"result", {{"feedbackList", list}}}};
  }
  static std::vector<std::string> contents(const PLPersonalHandel& request) {
    std::vector<std::string> out;
    for (const auto& record : request.dataArrary()) out.push_back(record->content.value_or(""));
    return out;
  }
};

TEST_F(PersonalHandel, EachTypeTravelsByItsOwnRoad) {
  struct Case {
    std::int64_t type;
    const char* path;
    const char* method;
    const char* query;
    bool json;
  };
  const Case cases[] = {
      {PLPersonalHandel::LoginOut, "app/base/auth/loginOut", "GET", "token=t-1", false},
      {PLPersonalHandel::Feedback, "app/home/feedback", "POST", "", true},
      {PLPersonalHandel::FeedbackList, "app/home/queryFeedback", "POST", "pageNo=1&pageSize=100",
       false},
      {PLPersonalHandel::SaveAppUser, "uaa/app/base/auth/saveAppUser", "POST", "", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    h->backend.reply(c.path, R"({"success":1,"result":"ok"})");
    EXPECT_EQ(send(withToken("t-1"), c.type).successes, 1);
    auto sent = h->backend.lastRequest(c.path);
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->method, c.method);
    EXPECT_EQ(sent->query, c.query);
    if (c.json) {
      EXPECT_EQ(sent->json(), (os::Value{{"token", "t-1"}}));
    }
  }
}

TEST_F(PersonalHandel, FeedbackRecordsAreReplacedOnlyByADictionaryResult) {
  constexpr const char* kPath = "app/home/queryFeedback";
  auto request = std::make_shared<PLPersonalHandel>();
  h->backend.reply(kPath, records({"第一条", "第二条"}));
  EXPECT_EQ(send(request, PLPersonalHandel::FeedbackList).successes, 1);
  EXPECT_EQ(contents(*request), (std::vector<std::string>{"第一条", "第二条"}));

  for (const char* result : {"[]", "\"none\"", "null"}) {
    SCOPED_TRACE(result);
    h->backend.reply(kPath, std::string(R"({"success":1,"result":)") + result + "}");
    EXPECT_EQ(send(request, PLPersonalHandel::FeedbackList).successes, 1);
    EXPECT_EQ(contents(*request), (std::vector<std::string>{"第一条", "第二条"}));
  }
}

TEST_F(PersonalHandel, AFailureHandsOverTheServersText) {
  h->backend.reply("app/home/feedback", R"({"success":0,"error":"内容过长"})");
  const Outcome outcome = send(std::make_shared<PLPersonalHandel>(), PLPersonalHandel::Feedback);
  EXPECT_EQ(outcome.successes, 0);
  EXPECT_EQ(outcome.failures, (std::vector<std::optional<std::string>>{"内容过长"}));
}

TEST_F(PersonalHandel, AnUnknownTypeSendsNothingAndCallsNoBlock) {
  for (std::int64_t type : {-1, 4}) {
    const Outcome outcome = send(withToken("t-1"), type);
    EXPECT_EQ(outcome.successes, 0);
    EXPECT_TRUE(outcome.failures.empty());
  }
  EXPECT_TRUE(h->backend.requests().empty());
}

}  // namespace
