// The chat client takes back only its own addresses, and hands a share result in one to the
// response delegate; each request it is given reaches whoever stands for the chat application.
#include "platform/device/ChatClient.h"

#include <gtest/gtest.h>

#include <string>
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

// Each request reaches the observer as it was sent, in order, after it is recorded; without an
// observer requests are still recorded and handed over.
TEST(ChatClient, EveryRequestReachesTheChatApplicationsSide) {
  ScreenHarness h;
  auto& client = os::ChatClient::shared();
  std::vector<std::string> heard;
  size_t recordedWhenHeard = 0;
  client.setRequestObserver([&](const os::ChatShareRequest& r) {
    heard.push_back(std::to_string(r.scene) + (r.bText ? " text " + r.text : " " + r.title));
    recordedWhenHeard = client.requests().size();
  });
  os::ChatShareRequest text;
  text.bText = true;
  text.text = "你好";
  os::ChatShareRequest page;
  page.scene = 1;
  page.title = "排行榜";
  page.webpageUrl = "https://host.invalid/rank";
  std::vector<bool> handed;
  client.sendRequest(text, [&](bool ok) { handed.push_back(ok); });
  client.sendRequest(page);
  EXPECT_EQ(heard, (std::vector<std::string>{"0 text 你好", "1 排行榜"}));
  EXPECT_EQ(recordedWhenHeard, 2u);
  EXPECT_EQ(handed, std::vector<bool>{true});

  client.setRequestObserver(nullptr);
  client.sendRequest(text, [&](bool ok) { handed.push_back(ok); });
  EXPECT_EQ(heard.size(), 2u);
  EXPECT_EQ(client.requests().size(), 3u);
  EXPECT_EQ(handed, (std::vector<bool>{true, true}));
}

}  // namespace
