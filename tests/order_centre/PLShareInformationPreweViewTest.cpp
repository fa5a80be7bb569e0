// The ranking share card: the picture its buttons draw (size, avatar circle, text placement) and
// the index each button hands on.
#include "order_centre/PLShareInformationPreweView.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/ui/Screen.h"
#include "tests/ui/widgets/WidgetScene.h"

namespace {

const ui::Color kCard = ui::Color(1, 0, 0, 1);
const ui::Color kHead = ui::Color(0, 0, 1, 1);

struct CardScene : WidgetScene {
  CardScene() {
    card = show(std::make_shared<PLShareInformationPreweView>(root().bounds()));
    card->rankUserLab().setText("第5名");
    card->userPlaceLab().setText("5");
    card->rankInformationLab().setText("tip\n88分！");
  }
  std::shared_ptr<PLShareInformationPreweView> card;
};

bool sameColour(ui::Color a, ui::Color b) {
  return std::abs(a.red() - b.red()) < 0.02 && std::abs(a.green() - b.green()) < 0.02 &&
         std::abs(a.blue() - b.blue()) < 0.02;
}
bool isWhite(ui::Color c) {
  return c.red() > 0.9 && c.green() > 0.9 && c.blue() > 0.9;
}

TEST(PLShareInformationPreweView, ThePictureIsTheBackgroundsPixelsTimesTheScreenScale) {
  struct Case {
    double scale;
    int width;  // background pixels; 0: no background image
    int height;
    int pictureWidth;
    int pictureHeight;
  };
  const Case cases[] = {
      {3, 780, 1035, 2340, 3105},
      {2, 520, 690, 1040, 1380},
      {3, 0, 0, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.width * 10 + c.scale);
    CardScene s;
    ui::Screen::main().setScale(c.scale);
    s.card->bgImgView().setImage(
        c.width ? ui::Image::filled(kCard, {double(c.width), double(c.height)}, 1) : nullptr);
    auto picture = s.card->drawShareImage();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->pixelWidth(), c.pictureWidth);
    EXPECT_EQ(picture->pixelHeight(), c.pictureHeight);
  }
}

// At scale 2 the avatar is drawn at (120, 100, 160, 160) through a circle of radius 74 centred
// at (200, 178); the place text's rectangle starts at 326. Picture pixels are units x 2.
TEST(PLShareInformationPreweView, TheAvatarIsClippedToItsCircleAndTheTextsSitBelowIt) {
  struct Case {
    const char* name;
    bool avatar;
  };
  for (const Case c : {Case{"with avatar", true}, Case{"without avatar", false}}) {
    SCOPED_TRACE(c.name);
    CardScene s;
    ui::Screen::main().setScale(2);
    s.card->bgImgView().setImage(ui::Image::filled(kCard, {400, 600}, 1));
    s.card->userHeaderImgView().setImage(c.avatar ? ui::Image::filled(kHead, {10, 10}, 1)
                                                  : nullptr);
    s.card->userRankImgView().setImage(nullptr);
    s.card->bottomBgLab().setImage(nullptr);
    s.card->userPlaceLab().setText("");
    s.card->rankInformationLab().setText("");
    auto picture = s.card->drawShareImage();
    ASSERT_EQ(picture->pixelWidth(), 800);
    auto at = [&](double x, double y) {
      return picture->pixelAt(static_cast<int>(x * 2), static_cast<int>(y * 2));
    };
    const ui::Color inside = c.avatar ? kHead : kCard;
    // Inside the circle: the avatar (or the card where there is none).
    for (const auto& [x, y] : std::vector<std::pair<double, double>>{
             {200, 178}, {200, 106}, {200, 250}, {128, 178}, {272, 178}}) {
      SCOPED_TRACE(testing::Message() << x << "," << y);
      EXPECT_TRUE(sameColour(at(x, y), inside));
    }
    // Inside the avatar's square but outside the circle: the card.
    for (const auto& [x, y] : std::vector<std::pair<double, double>>{
             {200, 101}, {200, 258}, {122, 178}, {278, 178}, {125, 105}}) {
      SCOPED_TRACE(testing::Message() << x << "," << y);
      EXPECT_TRUE(sameColour(at(x, y), kCard));
    }
    // The only text left, the place text, starts in its band from 326 to 351.
    std::optional<int> firstWhiteRow;
    for (int y = 0; !firstWhiteRow && y < picture->pixelHeight(); ++y)
      for (int x = 0; x < picture->pixelWidth(); x += 2)
        if (isWhite(picture->pixelAt(x, y))) {
          firstWhiteRow = y;
          break;
        }
    ASSERT_TRUE(firstWhiteRow.has_value());
    EXPECT_GE(*firstWhiteRow, 326 * 2);
    EXPECT_LT(*firstWhiteRow, 351 * 2);
  }
}

TEST(PLShareInformationPreweView, EachButtonHandsOnItsIndexWithAFreshPicture) {
  CardScene s;
  ui::Screen::main().setScale(2);
  s.card->bgImgView().setImage(ui::Image::filled(kCard, {40, 60}, 1));
  // Without a callback a tap only draws.
  s.h.tap(s.h.viewWithTag(5));

  std::vector<std::pair<int64_t, ui::ImagePtr>> handed;
  s.card->setDidSelectShareIndex(
      [&](int64_t index, const ui::ImagePtr& image) { handed.emplace_back(index, image); });
  s.h.tap(s.h.viewWithTag(5));
  s.h.tap(s.h.viewWithTag(6));
  s.h.tap(s.h.viewWithTag(6));
  ASSERT_EQ(handed.size(), 3u);
  const int64_t expected[] = {0, 1, 1};
  for (size_t i = 0; i < handed.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(handed[i].first, expected[i]);
    ASSERT_NE(handed[i].second, nullptr);
    EXPECT_EQ(handed[i].second->pixelWidth(), 80);
    EXPECT_EQ(handed[i].second->pixelHeight(), 120);
  }
  EXPECT_NE(handed[1].second, handed[2].second);
  EXPECT_TRUE(s.shows("微信好友"));
  EXPECT_TRUE(s.shows("朋友圈"));
  EXPECT_TRUE(s.shows("分享给你的朋友吧"));
}

}  // namespace
