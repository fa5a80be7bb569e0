#pragma once
// The mission process tests: the request layer against the fake back-end, a signed-in account,
// and a way to send one request and wait for its outcome.
#include <functional>
#include <optional>
#include <string>

#include "foundation/net/PLRequest.h"
#include "tests/foundation/net/NetTest.h"

class ProcessTest : public NetTest {
 protected:
  using Done = std::function<void()>;
  using Failure = PLRequest::Failure;

  void SetUp() override {
    NetTest::SetUp();
    signInUser("A");
  }

  static std::string ok(const std::string& result) {
    return R"({"success":1,"result":)" + result + "}";
  }

  // Starts `call` with blocks that count; waits until one ran. The failure's text lands in
  // failureText.
  struct Outcome {
    int successes = 0;
    int failures = 0;
    std::optional<std::string> failureText;
  };
  Outcome run(const std::function<void(Done, Failure)>& call) {
    Outcome outcome;
    call([&outcome] { ++outcome.successes; },
         [&outcome](const std::optional<std::string>& text) {
           ++outcome.failures;
           outcome.failureText = text;
         });
    EXPECT_TRUE(pumpUntil([&] { return outcome.successes + outcome.failures > 0; }));
    EXPECT_TRUE(requestsSettled());
    return outcome;
  }
};
