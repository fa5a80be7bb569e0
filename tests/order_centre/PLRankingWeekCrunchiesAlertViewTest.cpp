// The weekly champion card as the ranking builds it: the picture overhanging the frame, the
// greeting over the picture's foot, and the close mark just below the frame.
#include "order_centre/PLRankingWeekCrunchiesAlertView.h"

#include <gtest/gtest.h>

#include <memory>

#include "tests/ui/widgets/WidgetScene.h"
#include "ui/style/PLConstants.h"

namespace {

TEST(PLRankingWeekCrunchiesAlertView, ThePictureOverhangsTheFrameAndTheMarkHangsBelowIt) {
  WidgetScene s;
  auto card = s.show(std::make_shared<PLRankingWeekCrunchiesAlertView>(ui::Rect(0, 0, 280, 355.5)));
  card->alertTitleLab().setText("恭喜工程师张三在上周演示公司综合排名中勇夺第一");
  s.h.pump();

  const ui::Rect picture = card->bgImgView().frame();
  EXPECT_EQ(picture, ui::Rect(-15, -15, 310, 385.5));
  EXPECT_EQ(card->bgImgView().image(), ui::Image::named("rankingAlertImage"));
  EXPECT_EQ(card->bgImgView().contentMode(), ui::ContentMode::ScaleAspectFit);

  auto& text = card->alertTitleLab();
  EXPECT_DOUBLE_EQ(text.frame().minX(), picture.minX() + 33);
  EXPECT_DOUBLE_EQ(text.frame().maxX(), picture.maxX() - 33);
  EXPECT_DOUBLE_EQ(text.frame().maxY(), picture.maxY() - 44);
  EXPECT_EQ(text.numberOfLines(), 2);
  EXPECT_EQ(text.textColor(), ui::Color::whiteColor());
  EXPECT_EQ(text.font(), PLRegularFont(14));
  // The greeting is wider than one line: it takes two, and its height follows them.
  EXPECT_GT(text.frame().height(), 1.5 * 14 * 1.4);
  EXPECT_LE(text.frame().height(), 2 * 14 * 1.4 + 1);
  EXPECT_TRUE(s.shows("恭喜工程师张三在上周演示公司综合排名中勇夺第一"));

  const ui::Rect mark = card->closeButton().frame();
  const auto markImage = ui::Image::named("pl_home_ranking_alert_close");
  ASSERT_NE(markImage, nullptr);
  EXPECT_EQ(card->closeButton().imageForState(ui::StateNormal), markImage);
  EXPECT_DOUBLE_EQ(mark.minY(), card->bounds().maxY() + 9);
  EXPECT_DOUBLE_EQ(mark.midX(), picture.midX());
  EXPECT_EQ(mark.size, markImage->size());
  EXPECT_TRUE(s.h.isVisible(&card->closeButton()));
  EXPECT_FALSE(card->rankingAlertDismissBlock());
}

}  // namespace
