// The share sheet: what it offers is recorded when it appears, and the person's choice runs the
// application's activity, dismisses the sheet and reaches the completion; 取消 and a tap outside
// the sheet dismiss it as cancelled.
#include "platform/ui/ActivityViewController.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/Screen.h"
#include "tests/support/platform/ScreenHarness.h"

namespace {

TEST(ActivityViewController, RecordsItsItemsAndReportsTheChoiceAfterItHasGone) {
  struct Case {
    std::optional<std::string> chosen;
    bool completed;
    int performed;
  };
  for (const Case& c : {Case{std::string("print"), true, 1}, Case{std::nullopt, false, 0}}) {
    ScreenHarness h;
    auto root = std::make_shared<ui::ViewController>();
    h.setRoot(root);
    int performed = 0;
    auto print = std::make_shared<ui::Activity>();
    print->activityType = "print";
    print->perform = [&](const std::vector<ui::ActivityItem>& items) {
      performed += static_cast<int>(items.size());
    };
    ui::ActivityItem text;
    text.text = "批次";
    auto sheet = std::make_shared<ui::ActivityViewController>(
        std::vector<ui::ActivityItem>{text}, std::vector<std::shared_ptr<ui::Activity>>{print});
    std::vector<std::string> log;
    sheet->setCompletionWithItemsHandler(
        [&](const std::optional<std::string>& type, bool completed) {
          log.push_back(type.value_or("none") + (completed ? " done" : " cancelled"));
          EXPECT_EQ(root->presentedViewController(), nullptr);
        });
    EXPECT_TRUE(ui::ActivityViewController::presentedItems().empty());
    root->present(sheet, true);
    h.advance(1);
    ASSERT_EQ(ui::ActivityViewController::presentedItems().size(), 1u);
    EXPECT_EQ(ui::ActivityViewController::presentedItems()[0][0].text, "批次");

    sheet->finish(c.chosen, c.completed);
    h.advance(1);
    EXPECT_EQ(performed, c.performed);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0], c.chosen ? "print done" : "none cancelled");
  }
}

// The sheet a person sees: the activity it was given and 取消 over the dimmed screen. Each way
// out takes the sheet away, then runs the completion once: an activity with its type (after
// its own work), 取消 and a tap on the dimmed area as cancelled.
TEST(ActivityViewController, APersonChoosesAnActivityCancelsOrTapsOutside) {
  enum class Way { Activity, Cancel, Outside };
  struct Case {
    Way way;
    const char* completion;
    int performed;
  };
  for (const Case& c :
       {Case{Way::Activity, "savePhotos done", 1}, Case{Way::Cancel, "none cancelled", 0},
        Case{Way::Outside, "none cancelled", 0}}) {
    ScreenHarness h;
    auto root = std::make_shared<ui::ViewController>();
    h.setRoot(root);
    int performed = 0;
    auto save = std::make_shared<ui::Activity>();
    save->activityType = "savePhotos";
    save->activityTitle = "保存到相册";
    save->perform = [&](const std::vector<ui::ActivityItem>&) { ++performed; };
    ui::ActivityItem text;
    text.text = "批次";
    auto sheet = std::make_shared<ui::ActivityViewController>(
        std::vector<ui::ActivityItem>{text}, std::vector<std::shared_ptr<ui::Activity>>{save});
    std::vector<std::string> log;
    sheet->setCompletionWithItemsHandler(
        [&](const std::optional<std::string>& type, bool completed) {
          log.push_back(type.value_or("none") + (completed ? " done" : " cancelled"));
          EXPECT_EQ(root->presentedViewController(), nullptr);
        });
    root->present(sheet, true);
    h.advance(1);
    ASSERT_NE(h.label("保存到相册"), nullptr);
    ASSERT_NE(h.button("取消"), nullptr);
    // The sheet sits at the bottom of the screen, above the home indicator.
    const ui::Rect cancel = h.button("取消")->convertRectTo(h.button("取消")->bounds(), nullptr);
    EXPECT_LE(cancel.maxY(),
              ui::Screen::main().bounds().height() - 8 - h.window->safeAreaInsets().bottom + 1e-9);
    EXPECT_GT(cancel.minY(), ui::Screen::main().bounds().height() / 2);

    switch (c.way) {
      case Way::Activity:
        h.tap(h.label("保存到相册"));
        break;
      case Way::Cancel:
        h.tap(h.button("取消"));
        break;
      case Way::Outside:
        h.tapAt(sheet->view().get(), ui::Point{ui::Screen::main().bounds().width() / 2, 100});
        break;
    }
    h.advance(1);
    EXPECT_EQ(performed, c.performed);
    EXPECT_EQ(log, std::vector<std::string>{c.completion});
    EXPECT_EQ(root->presentedViewController(), nullptr);
  }
}

}  // namespace
