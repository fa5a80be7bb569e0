// The change notification: subject and text on a card that grows with the text.
#include "workbench/PLChangeNotificationViewController.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/ui/NavigationController.h"
#include "tests/ui/widgets/WidgetScene.h"

namespace {

// Loads the notification screen in a navigation controller and measures its labels against the
// card. Each test builds a message with messageWith and hands it to a fresh NotificationScene,
// which sets the model before the screen becomes root, so the first layout already has the text.
// Frames are read through inCard, so expected offsets count from the card's own corner and not
// from the window's.
struct NotificationScene {
  explicit NotificationScene(std::shared_ptr<PLHomeMessageListModel> message) {
    screen->setDetailModel(std::move(message));
    h.setRoot(std::make_shared<ui::NavigationController>(screen));
    h.pump();
  }
  // Frames in the card's coordinates.
  ui::Rect inCard(const ui::View& v) { return v.convertRectTo(v.bounds(), &screen->cardView()); }

  // Declared first, so the resource path is set before the harness and the screen are built and is
  // reset only after both are destroyed.
  ApplicationResources resources;
  Harness h;
  std::shared_ptr<PLChangeNotificationViewController> screen =
      std::make_shared<PLChangeNotificationViewController>();
};

std::shared_ptr<PLHomeMessageListModel> messageWith(const std::string& title,
                                                    const std::string& text) {
  auto m = std::make_shared<PLHomeMessageListModel>();
  m->orderTitle = title;
  m->information = text;
  return m;
}

TEST(PLChangeNotification, TheCardEndsTenBelowTheLastLineOfTheText) {
  struct Case {
    std::string text;
    bool severalLines;
  };
  // The 400 letters hold no break point, so their lines come from wrapping inside a word; the last
  // case gets its lines from newlines.
  for (const auto& c : {Case{"已变更", false}, Case{std::string(400, 'a'), true},
                        Case{"第一行\n第二行\n第三行", true}}) {
    SCOPED_TRACE(c.text);
    NotificationScene s(messageWith("3栋漏水", c.text));
    const ui::Rect text = s.inCard(s.screen->contentDetailLb());
    EXPECT_EQ(s.screen->contentDetailLb().text(), c.text);
    EXPECT_DOUBLE_EQ(text.minY(), s.inCard(s.screen->contentTitleLb()).minY());
    EXPECT_DOUBLE_EQ(text.minY(), 43);
    if (c.severalLines)
      EXPECT_GT(text.height(), 20);
    else
      EXPECT_DOUBLE_EQ(text.height(), 20);
    // For one line this gives 43 + 20 + 10 = 73.
    EXPECT_DOUBLE_EQ(s.screen->cardView().bounds().height(), text.maxY() + 10);
    EXPECT_TRUE(s.h.isVisible(s.h.label("变更通知")));
  }
}

TEST(PLChangeNotification, WithoutAMessageOnlyTheCaptionsShow) {
  NotificationScene s(nullptr);
  EXPECT_TRUE(s.h.isVisible(s.h.label("主题")));
  EXPECT_TRUE(s.h.isVisible(s.h.label("内容")));
  EXPECT_EQ(s.screen->subjectDetailLb().text(), "");
  EXPECT_EQ(s.screen->contentDetailLb().text(), "");
  // The same 73 as for one line of text, so an empty text still takes up a line's height.
  EXPECT_DOUBLE_EQ(s.screen->cardView().bounds().height(), 73);
}

TEST(PLChangeNotification, ALongSubjectStaysOnOneLine) {
  NotificationScene s(messageWith(std::string(300, 'b'), "x"));
  const ui::Rect subject = s.inCard(s.screen->subjectDetailLb());
  EXPECT_EQ(s.screen->subjectDetailLb().numberOfLines(), 1);
  EXPECT_DOUBLE_EQ(subject.height(), 20);
  // The subject starts at 58 and ends 15 short of the card's right edge, so 300 letters cannot
  // widen the label.
  EXPECT_DOUBLE_EQ(subject.minX(), 15 + 28 + 15);
  EXPECT_DOUBLE_EQ(subject.maxX(), s.screen->cardView().bounds().width() - 15);
}

TEST(PLChangeNotification, LaterChangesToTheMessageAreNotShown) {
  auto message = messageWith("主题一", "内容一");
  NotificationScene s(message);
  // The screen was given this very object, so the old text staying up shows that it does not
  // follow the model after loading.
  message->information = "内容二";
  s.h.pump();
  EXPECT_TRUE(s.h.isVisible(s.h.label("内容一")));
}

}  // namespace
