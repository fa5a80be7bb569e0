#include "foundation/device/PLShareServerManager.h"

#include <gtest/gtest.h>

#include <random>

#include "foundation/text/PLStringCrypto.h"
#include "platform/device/ChatClient.h"
#include "platform/os/Process.h"
#include "tests/support/platform/TestFixture.h"

namespace {

std::shared_ptr<ui::Image> noise(int w, int h) {
  std::mt19937 rng(7);
  std::vector<std::uint8_t> px(static_cast<size_t>(w) * h * 4);
  for (size_t i = 0; i < px.size(); ++i)
    px[i] = (i % 4 == 3) ? 255 : static_cast<std::uint8_t>(rng());
  return std::make_shared<ui::Image>(w, h, 1.0, std::move(px));
}

class ChatShare : public TestFixture {
 protected:
  const std::vector<os::ChatShareRequest>& sent() { return os::ChatClient::shared().requests(); }
};

TEST_F(ChatShare, ThumbnailsStayUnderTheLimit) {
  auto small = ui::Image::filled(ui::Color::redColor(), {50, 50});
  EXPECT_EQ(PLWeiChatUtils::compressImage(small, PLWeiChatUtils::kThumbLimit),
            small);  // its own thumbnail

  auto big = noise(1600, 1200);  // noise stays far above the limit at any quality
  ASSERT_GT(big->jpegData(1.0 / 64).size(), PLWeiChatUtils::kThumbLimit);
  auto thumb = PLWeiChatUtils::compressImage(big, PLWeiChatUtils::kThumbLimit);
  ASSERT_TRUE(thumb);
  EXPECT_LT(thumb->size().width, 1600);
  EXPECT_NEAR(thumb->size().width / thumb->size().height, 4.0 / 3, 0.05);

  PLWeiChatUtils::shareImage(*big, 2);
  ASSERT_EQ(sent().size(), 1u);
  EXPECT_EQ(sent()[0].scene, 1);
  EXPECT_FALSE(sent()[0].bText);
  EXPECT_LT(sent()[0].thumbData.size(), PLWeiChatUtils::kThumbLimit);
  EXPECT_EQ(sent()[0].imageData, big->jpegData(0.5));
}

TEST_F(ChatShare, KindsAndBase64Images) {
  PLShareManageModel p;
  p.title = "房屋";
  p.shareText = "文本";
  p.imgShare = {1, 2, 3};
  p.webLingkUrl = "https://example.com/a";
  PLShareServerManager manager;
  manager.share(PLShareServerManager::Text, 0, p);
  manager.share(PLShareServerManager::Image, 1, p);
  manager.share(PLShareServerManager::WebPage, 0, p);
  manager.share(3, 0, p);  // nothing
  ASSERT_EQ(sent().size(), 3u);
  EXPECT_TRUE(sent()[0].bText);
  EXPECT_EQ(sent()[0].text, "文本");
  EXPECT_EQ(sent()[1].imageData, p.imgShare);
  EXPECT_EQ(sent()[1].scene, 1);
  EXPECT_EQ(sent()[2].webpageUrl, "https://example.com/a");

  const std::string png = PLString::base64String("PNGDATA!");
  PLWeiChatUtils::shareBase64StrImage("data:image/png;base64," + png, 1);
  PLWeiChatUtils::shareBase64StrImage("data:image/jpeg;base64," + png, 1);  // the comma is skipped
  EXPECT_EQ(sent()[3].imageData, os::Data({'P', 'N', 'G', 'D', 'A', 'T', 'A', '!'}));
  EXPECT_EQ(sent()[4].imageData, sent()[3].imageData);
  EXPECT_EQ(sent()[4].thumbData, sent()[4].imageData);

  PLWeiChatUtils::shareNetURL("", "t", "d", 1, "");
  EXPECT_EQ(sent().size(), 5u);
}

}  // namespace
