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

// A screen that presents a sheet offering one text to one application activity ("print", titled
// 打印), and logs each completion as "<type> done" or "none cancelled".
struct ShareSheetScene {
  ShareSheetScene() {
    h.setRoot(root);
    auto print = std::make_shared<ui::Activity>();
    print->activityType = "print";
    print->activityTitle = "打印";
    print->perform = [this](const std::vector<ui::ActivityItem>& items) {
      performed += static_cast<int>(items.size());
    };
    ui::ActivityItem text;
    text.text = "批次";
    sheet = std::make_shared<ui::ActivityViewController>(
        std::vector<ui::ActivityItem>{text}, std::vector<std::shared_ptr<ui::Activity>>{print});
    sheet->setCompletionWithItemsHandler(
        [this](const std::optional<std::string>& type, bool completed) {
          log.push_back(type.value_or("none") + (completed ? " done" : " cancelled"));
          EXPECT_EQ(root->presentedViewController(), nullptr);
        });
  }
  void present() {
    root->present(sheet, true);
    h.advance(1);
  }

  ScreenHarness h;
  std::shared_ptr<ui::ViewController> root = std::make_shared<ui::ViewController>();
  std::shared_ptr<ui::ActivityViewController> sheet;
  int performed = 0;
  std::vector<std::string> log;
};

TEST(ActivityViewController, RecordsItsItemsAndReportsTheChoiceAfterItHasGone) {
  struct Case {
    std::optional<std::string> chosen;
    bool completed;
    int performed;
  };
  for (const Case& c : {Case{std::string("print"), true, 1}, Case{std::nullopt, false, 0}}) {
    ShareSheetScene s;
    EXPECT_TRUE(ui::ActivityViewController::presentedItems().empty());
    s.present();
    ASSERT_EQ(ui::ActivityViewController::presentedItems().size(), 1u);
    EXPECT_EQ(ui::ActivityViewController::presentedItems()[0][0].text, "批次");

    s.sheet->finish(c.chosen, c.completed);
    s.h.advance(1);
    EXPECT_EQ(s.performed, c.performed);
    EXPECT_EQ(s.log, std::vector<std::string>{c.chosen ? "print done" : "none cancelled"});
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
       {Case{Way::Activity, "print done", 1}, Case{Way::Cancel, "none cancelled", 0},
        Case{Way::Outside, "none cancelled", 0}}) {
    ShareSheetScene s;
    s.present();
    ScreenHarness& h = s.h;
    ASSERT_NE(h.label("打印"), nullptr);
    ASSERT_NE(h.button("取消"), nullptr);
    // The sheet sits at the bottom of the screen, above the home indicator.
    const ui::Rect cancel = h.button("取消")->convertRectTo(h.button("取消")->bounds(), nullptr);
    const double screen = ui::Screen::main().bounds().height();
    EXPECT_LE(cancel.maxY(), screen - 8 - h.window->safeAreaInsets().bottom + 1e-9);
    EXPECT_GT(cancel.minY(), screen / 2);

    switch (c.way) {
      case Way::Activity:
        h.tap(h.label("打印"));
        break;
      case Way::Cancel:
        h.tap(h.button("取消"));
        break;
      case Way::Outside:
        h.tapAt(s.sheet->view().get(), ui::Point{ui::Screen::main().bounds().width() / 2, 100});
        break;
    }
    h.advance(1);
    EXPECT_EQ(s.performed, c.performed);
    EXPECT_EQ(s.log, std::vector<std::string>{c.completion});
    EXPECT_EQ(s.root->presentedViewController(), nullptr);
  }
}

}  // namespace
