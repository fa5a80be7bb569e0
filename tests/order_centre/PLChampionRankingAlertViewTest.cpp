// The champion alert: its card over the dimmed backdrop, and its removal by any touch.
#include "order_centre/PLChampionRankingAlertView.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/ui/Application.h"
#include "platform/ui/Screen.h"
#include "tests/ui/widgets/WidgetScene.h"

namespace {

// The given frame of 50 by 50 at (10, 10) is there to be ignored: after show the alert hangs on
// the key window with the screen's bounds, so callers need not size it.
TEST(PLChampionRankingAlertView, CoversTheScreenWithTheCardCentred) {
  WidgetScene s;
  // Whatever frame it is given, it takes the screen's.
  auto alert = std::make_shared<PLChampionRankingAlertView>(ui::Rect(10, 10, 50, 50));
  alert->alertInfoLab().setText("恭喜获得冠军");
  alert->show();
  s.h.pump();
  EXPECT_EQ(alert->superview(), s.h.window.get());
  EXPECT_EQ(alert->frame(), ui::Screen::main().bounds());
  EXPECT_EQ(alert->backgroundColor(), ui::Color(0, 0, 0, 0.65));
  const ui::Rect card = alert->bgImgView().frame();
  EXPECT_DOUBLE_EQ(card.width(), 281);
  // 356.87 has no exact binary form, so the height is compared with a tolerance while the whole
  // and half numbers around it are compared as doubles.
  EXPECT_NEAR(card.height(), 356.87, 1e-9);
  EXPECT_DOUBLE_EQ(card.midX(), 375 / 2.0);
  EXPECT_DOUBLE_EQ(card.midY(), 812 / 2.0);
  EXPECT_EQ(alert->bgImgView().image()->name(), "pl_wechat_bg_dragtiger_1");
  const ui::Rect text = alert->alertInfoLab().frame();
  // The text is tied to the card and not to the screen: 45 points above its bottom edge and 33 in
  // from either side, which leaves 281 - 66 = 215 points for a line.
  EXPECT_DOUBLE_EQ(text.maxY(), card.maxY() - 45);
  EXPECT_DOUBLE_EQ(text.minX(), card.minX() + 33);
  EXPECT_DOUBLE_EQ(text.maxX(), card.maxX() - 33);
  EXPECT_TRUE(s.shows("恭喜获得冠军"));
}

TEST(PLChampionRankingAlertView, AnyTouchRemovesItAndItCanBeShownAgain) {
  WidgetScene s;
  auto alert = std::make_shared<PLChampionRankingAlertView>();
  struct Case {
    const char* name;
    ui::Point at;
  };
  s.h.pump();
  // The text point is y 534.435. The card's bottom is at 406 + 178.435 = 584.435 and the text ends
  // 45 above it, at 539.435, so the tap lands 5 points inside the label. This shows that a subview
  // does not swallow the touch.
  for (const auto& c : {Case{"card", {187, 406}}, Case{"backdrop", {10, 20}},
                        Case{"text", {187, 406 + 356.87 / 2 - 50}}}) {
    SCOPED_TRACE(c.name);
    // One alert object serves all three rounds. The test's own pointer keeps it alive after the
    // window lets go of it, so show must work on an alert that was already removed.
    alert->show();
    s.h.pump();
    ASSERT_EQ(alert->superview(), s.h.window.get());
    s.h.tapAt(alert.get(), c.at);
    EXPECT_EQ(alert->superview(), nullptr);
  }
}

TEST(PLChampionRankingAlertView, WithoutAKeyWindowShowAddsNothing) {
  WidgetScene s;
  // The scene has set up its window by now, so the key window has to be cleared after it and
  // before show looks for one.
  ui::Application::shared().setKeyWindow(nullptr);
  ASSERT_EQ(ui::Application::shared().keyWindow(), nullptr);
  auto alert = std::make_shared<PLChampionRankingAlertView>();
  alert->show();
  s.h.pump();
  EXPECT_EQ(alert->superview(), nullptr);
}

}  // namespace
