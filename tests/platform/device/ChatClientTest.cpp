// The chat client takes back only its own addresses, and hands a share result in one to the
// response delegate.
#include "platform/device/ChatClient.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/platform/ScreenHarness.h"

namespace {

class Responses : public os::ChatClientResponseDelegate {
 public:
  void onResp(const os::ChatResponse& response) override { codes.push_back(response.errCode); }
  std::vector<int> codes;
};

TEST(ChatClient, HandsItsOwnReturnAddressesToTheResponseDelegate) {
  ScreenHarness h;
  auto& client = os::ChatClient::shared();
  auto responses = std::make_shared<Responses>();
  // Before registering nothing is the client's.
  EXPECT_FALSE(client.handleOpenURL("wx1234://platformId=wechat?errCode=0", responses));

  ASSERT_TRUE(client.registerApp("wx1234", "https://host.invalid/app/"));
  EXPECT_EQ(client.universalLink(), "https://host.invalid/app/");
  EXPECT_TRUE(client.handleOpenURL(client.resultURL(-2), responses));
  EXPECT_TRUE(client.handleOpenURL("wx1234://oauth?state=1", responses));  // no result in it
  EXPECT_FALSE(client.handleOpenURL("other://platformId=wechat?errCode=0", responses));
  EXPECT_FALSE(client.handleOpenURL("wx12345://platformId=wechat?errCode=0", responses));
  EXPECT_EQ(responses->codes, (std::vector<int>{-2}));
}

}  // namespace
