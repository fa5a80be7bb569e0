// The share sheet: what it offers is recorded when it appears, and the person's choice runs the
// application's activity, dismisses the sheet and reaches the completion.
#include "platform/ui/ActivityViewController.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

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

}  // namespace
