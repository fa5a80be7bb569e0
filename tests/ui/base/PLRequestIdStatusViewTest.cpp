#include "ui/base/PLRequestIdStatusView.h"

#include <gtest/gtest.h>

#include "tests/support/ui/Harness.h"

namespace {

TEST(PLRequestIdStatusView, ATapOnTheDimOrOnTheTextClosesWithoutCopying) {
  struct Case {
    const char* what;
    std::function<void(Harness&, PLRequestIdStatusView&)> tap;
  };
  const Case cases[] = {
      {"dim",
       [](Harness& h, PLRequestIdStatusView& popup) {
         h.tapAt(&popup, {30, 100});
       }},
      {"text", [](Harness& h, PLRequestIdStatusView&) { h.tap(h.label("8f3a-77")); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Harness h;
    auto popup = PLRequestIdStatusView::create();
    int copies = 0;
    popup->configDataSourceWithCellData({"8f3a-77"}, [&](const std::string&) { ++copies; });
    popup->show();
    ASSERT_TRUE(h.label("8f3a-77"));
    const long pasteboardChanges = ui::Pasteboard::general().changeCount();
    c.tap(h, *popup);
    EXPECT_EQ(popup->superview(), nullptr);
    EXPECT_EQ(copies, 0);
    EXPECT_EQ(ui::Pasteboard::general().changeCount(), pasteboardChanges);
  }
}

TEST(PLRequestIdStatusView, CopyTakesTheTappedRowsTextOnceAndCloses) {
  Harness h;
  auto popup = PLRequestIdStatusView::create();
  std::vector<std::string> copied;
  // Filled twice: the second fill must not leave the row's button with two copy actions.
  popup->configDataSourceWithCellData({"old-id"},
                                      [&](const std::string& text) { copied.push_back(text); });
  popup->show();
  h.pump();
  popup->configDataSourceWithCellData({"new-id"},
                                      [&](const std::string& text) { copied.push_back(text); });
  popup->show();
  ASSERT_TRUE(h.label("new-id"));
  h.tap(h.button("复制"));
  EXPECT_EQ(copied, std::vector<std::string>{"new-id"});
  EXPECT_EQ(ui::Pasteboard::general().string(), "new-id");
  EXPECT_EQ(popup->superview(), nullptr);
}

TEST(PLRequestIdStatusView, ShowDoesNothingWithoutAKeyWindow) {
  Harness h;
  h.window.reset();
  ui::Application::shared().setKeyWindow(nullptr);
  auto popup = PLRequestIdStatusView::create();
  popup->show();
  EXPECT_EQ(popup->superview(), nullptr);
}

}  // namespace
