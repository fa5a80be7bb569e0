#pragma once
// The request services of check-acceptance and of the second line against the fake back-end.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "foundation/net/PLRequest.h"
#include "tests/foundation/net/NetTest.h"

class CheckHandlesTest : public NetTest {
 protected:
  // Sends one call through `send` and waits until its request has let go of the blocks; answers
  // what reached them: the result's JSON, "failure: <text>", or "" when neither ran.
  static std::string outcome(
      const std::function<void(PLRequest::Success, PLRequest::Failure)>& send) {
    std::string got;
    auto token = std::make_shared<int>();
    send([&, token](const os::Value& result) { got = os::toJSON(result); },
         [&, token](const std::optional<std::string>& text) {
           got = "failure: " + text.value_or("");
         });
    EXPECT_TRUE(pumpUntil([&] { return token.use_count() == 1; }));
    return got;
  }
};
