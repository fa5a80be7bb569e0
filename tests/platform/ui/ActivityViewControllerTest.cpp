// The share sheet: what it offers is recorded when it appears, and the person's choice runs the
// application's activity, dismisses the sheet and reaches the completion; 取消 and a tap outside
// the sheet dismiss it as cancelled.
#include "platform/ui/ActivityViewController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/device/PhotoLibrary.h"
#include "platform/ui/Application.h"
#include "platform/ui/Image.h"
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

namespace {

// The system's own activities that need no other application, offered only when the items fit:
// 拷贝 for any text, address or picture, 存储图像 only with a picture. Chosen by a tap, each
// acts on the items: the pasteboard then holds them all, the photo library the picture.
TEST(ActivityViewController, OffersTheSystemsCopyAndSaveImageWhenTheItemsFit) {
  struct Case {
    const char* name;
    bool text, url, image;
    std::vector<std::string> excluded;
    std::vector<std::string> offered;  // the titles after the application's 打印
  };
  const std::vector<Case> cases = {
      {"a text", true, false, false, {}, {"拷贝"}},
      {"a text and a link", true, true, false, {}, {"拷贝"}},
      {"a picture", false, false, true, {}, {"拷贝", "存储图像"}},
      {"nothing to act on", false, false, false, {}, {}},
      {"copy excluded", false, false, true, {ui::ActivityType::CopyToPasteboard}, {"存储图像"}},
      {"save excluded", true, false, true, {ui::ActivityType::SaveToCameraRoll}, {"拷贝"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ScreenHarness h;
    auto root = std::make_shared<ui::ViewController>();
    h.setRoot(root);
    auto picture = ui::Image::filled(ui::Color::redColor(), {4, 3});
    std::vector<ui::ActivityItem> items;
    if (c.text) items.push_back({nullptr, std::string("批次"), std::nullopt});
    if (c.url) items.push_back({nullptr, std::nullopt, std::string("https://example.com/q")});
    if (c.image) items.push_back({picture, std::nullopt, std::nullopt});
    auto print = std::make_shared<ui::Activity>();
    print->activityType = "print";
    print->activityTitle = "打印";
    auto sheet = std::make_shared<ui::ActivityViewController>(
        items, std::vector<std::shared_ptr<ui::Activity>>{print});
    sheet->setExcludedActivityTypes(c.excluded);
    std::vector<std::string> log;
    sheet->setCompletionWithItemsHandler(
        [&log](const std::optional<std::string>& type, bool completed) {
          log.push_back(type.value_or("none") + (completed ? " done" : " cancelled"));
        });
    root->present(sheet, true);
    h.advance(1);
    std::vector<std::string> offered;
    for (const auto& a : sheet->offeredActivities())
      if (a->activityType != "print") offered.push_back(a->activityTitle);
    EXPECT_EQ(offered, c.offered);
    // What is offered is what a person sees, each with its picture.
    for (const std::string title : {"拷贝", "存储图像"}) {
      const bool listed = std::find(c.offered.begin(), c.offered.end(), title) != c.offered.end();
      const bool shown =
          h.find<ui::Label>([&](const ui::Label& l) { return l.text() == title; }) != nullptr;
      EXPECT_EQ(shown, listed) << title;
    }
    if (c.offered.empty()) continue;

    const std::string chosen = c.offered.front();
    const long changes = ui::Pasteboard::general().changeCount();
    const size_t saved = os::PhotoLibrary::assets().size();
    h.tap(h.label(chosen));
    h.advance(1);
    EXPECT_EQ(root->presentedViewController(), nullptr);
    ASSERT_EQ(log.size(), 1u);
    if (chosen == "拷贝") {
      EXPECT_EQ(log[0], std::string(ui::ActivityType::CopyToPasteboard) + " done");
      const auto& board = ui::Pasteboard::general();
      EXPECT_EQ(board.changeCount(), changes + 1);
      EXPECT_EQ(board.strings(),
                c.text ? std::vector<std::string>{"批次"} : std::vector<std::string>{});
      EXPECT_EQ(board.url(),
                c.url ? std::optional<std::string>("https://example.com/q") : std::nullopt);
      EXPECT_EQ(board.image(), c.image ? picture : nullptr);
      EXPECT_EQ(os::PhotoLibrary::assets().size(), saved);
    } else {
      EXPECT_EQ(log[0], std::string(ui::ActivityType::SaveToCameraRoll) + " done");
      ASSERT_EQ(os::PhotoLibrary::assets().size(), saved + 1);
      auto stored = ui::Image::fromData(os::PhotoLibrary::assets().back().data);
      ASSERT_TRUE(stored);
      EXPECT_EQ(stored->size(), picture->size());
      EXPECT_EQ(stored->pixelAt(1, 1), ui::Color::redColor());
      EXPECT_EQ(ui::Pasteboard::general().changeCount(), changes);
    }
  }
}

// Saving asks for access first; refused, nothing is stored and the sheet does not report a save.
TEST(ActivityViewController, SaveImageStoresNothingWhenAccessIsRefused) {
  ScreenHarness h;
  auto root = std::make_shared<ui::ViewController>();
  h.setRoot(root);
  os::PhotoLibrary::setAuthorizationStatus(os::PhotoAuthorization::NotDetermined);
  os::PhotoLibrary::setAuthorizationAnswer(os::PhotoAuthorization::Denied);
  auto sheet = std::make_shared<ui::ActivityViewController>(
      std::vector<ui::ActivityItem>{{ui::Image::filled(ui::Color::redColor(), {4, 3}), {}, {}}},
      std::vector<std::shared_ptr<ui::Activity>>{});
  std::vector<std::string> log;
  sheet->setCompletionWithItemsHandler(
      [&log](const std::optional<std::string>& type, bool completed) {
        log.push_back(type.value_or("none") + (completed ? " done" : " failed"));
      });
  root->present(sheet, true);
  h.advance(1);
  const size_t saved = os::PhotoLibrary::assets().size();
  h.tap(h.label("存储图像"));
  h.advance(1);
  EXPECT_EQ(os::PhotoLibrary::authorizationRequests(), 1);
  EXPECT_EQ(os::PhotoLibrary::assets().size(), saved);
  EXPECT_EQ(root->presentedViewController(), nullptr);
  EXPECT_EQ(log,
            std::vector<std::string>{std::string(ui::ActivityType::SaveToCameraRoll) + " failed"});
}

}  // namespace
