// The drop-down filter menu driven by taps: opening and closing, choosing at once or through the
// reset / confirm footer, the header view, and the title bar that scrolls when titles do not fit
// and wraps titles wider than their slot.
#include "platform/ui/DropDownMenu.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/ui/TextLayout.h"
#include "tests/support/platform/ScreenHarness.h"

namespace {

using Choices = std::vector<std::pair<int64_t, int64_t>>;

struct MenuScene {
  explicit MenuScene(std::vector<ui::DropDownMenuSection> sections, double width = 200) {
    auto root = std::make_shared<ui::ViewController>();
    h.setRoot(root);
    menu = std::make_shared<ui::DropDownMenu>(ui::Rect(20, 60, width, 40));
    menu->listTop = 100;
    menu->setSections(std::move(sections));
    menu->setDidSelect([this](int64_t s, int64_t r) { choices.emplace_back(s, r); });
    root->view()->addSubview(menu);
    h.pump();
  }
  // The visible texts of the open list's rows.
  std::vector<std::string> options() {
    std::vector<std::string> out;
    auto* table = menu->optionsTable();
    if (!table) return out;
    for (int64_t i = 0; i < table->numberOfRowsInSection(0); ++i)
      if (auto* cell = table->cellForRowAtIndexPath({0, i}))
        out.push_back(cell->textLabel()->text());
    return out;
  }
  void tapOption(int64_t row) {
    h.tapRow(menu->optionsTable(), {0, row});
    h.pump();
  }

  ScreenHarness h;
  std::shared_ptr<ui::DropDownMenu> menu;
  Choices choices;
};

ui::DropDownMenuSection section(const std::string& title, std::vector<std::string> options,
                                bool footer = false) {
  ui::DropDownMenuSection s;
  s.title = title;
  s.options = std::move(options);
  s.hasFooter = footer;
  return s;
}

TEST(DropDownMenu, ATitleTapOpensItsListAndAnOptionTapChoosesAndCloses) {
  MenuScene scene({section("全部", {"不限", "初验", "复验"})});
  auto& h = scene.h;
  h.tap(scene.menu->titleItem(0));
  ASSERT_TRUE(scene.menu->isOpen());
  EXPECT_EQ(scene.options(), (std::vector<std::string>{"不限", "初验", "复验"}));
  // The list opens at listTop in the window.
  const ui::Rect list = scene.menu->optionsTable()->convertRectTo(
      scene.menu->optionsTable()->bounds(), h.window.get());
  EXPECT_DOUBLE_EQ(list.y(), 100);

  scene.tapOption(1);
  EXPECT_FALSE(scene.menu->isOpen());
  EXPECT_EQ(scene.choices, (Choices{{0, 1}}));
  EXPECT_EQ(scene.menu->selectedRow(0), 1);
  EXPECT_EQ(scene.menu->titleLabel(0)->text(), "初验");

  scene.menu->reset();
  EXPECT_EQ(scene.menu->selectedRow(0), -1);
  EXPECT_EQ(scene.menu->titleLabel(0)->text(), "全部");
}

TEST(DropDownMenu, ASecondTitleTapOrTheShadeCloses) {
  MenuScene scene({section("全部", {"不限", "初验"})});
  auto& h = scene.h;
  h.tap(scene.menu->titleItem(0));
  h.tap(scene.menu->titleItem(0));
  EXPECT_FALSE(scene.menu->isOpen());
  h.tap(scene.menu->titleItem(0));
  ASSERT_TRUE(scene.menu->isOpen());
  h.tapAt(h.window.get(), ui::Point{187, 700});
  EXPECT_FALSE(scene.menu->isOpen());
  EXPECT_TRUE(scene.choices.empty());
  EXPECT_EQ(h.find<ui::TableView>(), nullptr);
}

TEST(DropDownMenu, AFooterHoldsTheChoiceUntilConfirmAndResetClearsIt) {
  auto withFooter = section("区域", {"东区", "西区"}, true);
  auto header = std::make_shared<ui::Label>(ui::Rect(0, 0, 100, 30));
  header->setText("请选择区域");
  withFooter.headerView = header;
  MenuScene scene({withFooter});
  auto& h = scene.h;

  h.tap(scene.menu->titleItem(0));
  EXPECT_NE(h.label("请选择区域"), nullptr);
  scene.tapOption(1);
  EXPECT_TRUE(scene.menu->isOpen());
  EXPECT_TRUE(scene.choices.empty());
  h.tap(h.button("确定"));
  EXPECT_FALSE(scene.menu->isOpen());
  EXPECT_EQ(scene.choices, (Choices{{0, 1}}));

  h.tap(scene.menu->titleItem(0));
  h.tap(h.button("重置"));
  EXPECT_TRUE(scene.menu->isOpen());
  EXPECT_EQ(scene.menu->selectedRow(0), -1);
  EXPECT_EQ(scene.choices, (Choices{{0, 1}, {0, -1}}));
  EXPECT_EQ(scene.menu->titleLabel(0)->text(), "区域");
  // Confirming with nothing marked chooses nothing.
  h.tap(h.button("确定"));
  EXPECT_EQ(scene.choices.size(), 2u);
}

TEST(DropDownMenu, TitlesThatDoNotFitScrollAndEachOpensItsOwnList) {
  std::vector<ui::DropDownMenuSection> sections;
  for (const char* t : {"甲", "乙", "丙", "丁", "戊"}) sections.push_back(section(t, {t}));
  MenuScene scene(std::move(sections), 200);
  auto& bar = scene.menu->titleBar();
  EXPECT_GT(bar.contentSize().width, 200);
  scene.h.dragScrollView(&bar, ui::Point{-300, 0});
  scene.h.tap(scene.menu->titleItem(4));
  ASSERT_EQ(scene.menu->openSection(), 4);
  EXPECT_EQ(scene.options(), (std::vector<std::string>{"戊"}));
  // Opening another section closes the first.
  scene.h.dragScrollView(&bar, ui::Point{300, 0});
  scene.h.tap(scene.menu->titleItem(0));
  EXPECT_EQ(scene.menu->openSection(), 0);
  EXPECT_EQ(scene.h.findAll<ui::TableView>().size(), 1u);
}

}  // namespace

namespace {

// A section whose input lives in its header has no option for the footer to report: its owner
// hears of both buttons, and may colour its title while it keeps a choice of its own.
TEST(DropDownMenu, AFooterTellsASectionWithoutOptionsOfResetAndConfirm) {
  auto dates = section("日期", {}, true);
  std::vector<std::string> told;
  dates.didReset = [&] { told.push_back("reset"); };
  dates.didConfirm = [&] { told.push_back("confirm"); };
  MenuScene scene({section("全部", {"不限"}), dates});
  auto& h = scene.h;
  h.tap(scene.menu->titleItem(1));
  h.pump();
  h.tap(h.button("重置"));
  h.tap(h.button("确定"));
  h.pump();
  EXPECT_EQ(told, (std::vector<std::string>{"reset", "confirm"}));
  EXPECT_FALSE(scene.menu->isOpen());
  EXPECT_TRUE(scene.choices.empty());

  scene.menu->setTitleColor(1, ui::Color::redColor());
  EXPECT_EQ(scene.menu->titleLabel(1)->textColor(), ui::Color::redColor());
  scene.menu->reset();
  EXPECT_EQ(scene.menu->titleLabel(1)->textColor(), ui::Color::redColor());
}

TEST(DropDownMenu, AFixedNumberOfTitlesSharesTheBarAndTheRestScroll) {
  std::vector<ui::DropDownMenuSection> sections;
  for (int i = 0; i < 7; ++i) sections.push_back(section("第" + std::to_string(i), {"不限"}));
  MenuScene scene(std::move(sections), 300);
  scene.menu->visibleTitles = 6;
  scene.menu->setNeedsLayout();
  scene.h.pump();
  EXPECT_DOUBLE_EQ(scene.menu->titleItem(0)->frame().width(), 50);
  EXPECT_DOUBLE_EQ(scene.menu->titleBar().contentSize().width, 350);
}

}  // namespace

namespace {

// Options built when a list opens, a column unchosen by its owner (no report), and a title
// restyled by the owner keeping its frame through layouts.
TEST(DropDownMenu, AnOwnerBuildsOptionsOnOpeningUnchoosesAColumnAndStylesTitles) {
  MenuScene scene({section("专业", {}), section("检查项", {"旧"})});
  auto& h = scene.h;
  auto* menu = scene.menu.get();
  std::vector<int64_t> opened;
  menu->setWillOpen([&](int64_t s) {
    opened.push_back(s);
    if (s == 0 && menu->selectedRow(0) < 0) menu->setOptions(0, {"不限", "土建"});
  });
  menu->setTitleStyle([](int64_t s, ui::View& item, ui::Label&, ui::ImageView&) {
    item.setFrame(ui::Rect(10 + 60 * static_cast<double>(s), 7, 55, 26));
    item.layer().setCornerRadius(13);
  });
  h.pump();
  EXPECT_EQ(menu->titleItem(1)->frame(), ui::Rect(70, 7, 55, 26));

  h.tap(menu->titleItem(0));
  EXPECT_EQ(scene.options(), (std::vector<std::string>{"不限", "土建"}));
  scene.tapOption(1);
  h.tap(menu->titleItem(1));
  scene.tapOption(0);
  EXPECT_EQ(opened, (std::vector<int64_t>{0, 1}));
  EXPECT_EQ(menu->titleLabel(1)->text(), "旧");

  menu->deselect(1);
  EXPECT_EQ(menu->selectedRow(1), -1);
  EXPECT_EQ(menu->titleLabel(1)->text(), "检查项");
  EXPECT_EQ(scene.choices, (Choices{{0, 1}, {1, 0}}));
  // A choice the replaced list no longer holds goes with it.
  menu->setOptions(0, {"不限"});
  EXPECT_EQ(menu->selectedRow(0), -1);
  EXPECT_EQ(menu->titleLabel(0)->text(), "专业");
  menu->setNeedsLayout();
  h.pump();
  EXPECT_EQ(menu->titleItem(0)->frame(), ui::Rect(10, 7, 55, 26));
}

}  // namespace

namespace {

// The width ratio is the open panel's share of the window: the panel lies under its title, kept
// inside the window, and its footer buttons halve it; a title's text may take its whole slot.
TEST(DropDownMenu, TheWidthRatioNarrowsTheOpenPanelUnderItsTitle) {
  MenuScene scene({section("全部", {"不限"}, true), section("待审批事项", {"初验"})}, 200);
  scene.menu->maxWidthRatio = 0.6;
  scene.h.pump();
  // 5 characters of 15 pt and the arrow fit the 100-point slot.
  EXPECT_DOUBLE_EQ(scene.menu->titleLabel(1)->frame().width(), 75);
  const double window = scene.h.window->bounds().width();
  struct Case {
    int64_t section;
    double left;  // the title's centre less half the panel, kept inside the window
  };
  for (const Case& c : {Case{0, 0}, Case{1, 20 + 150 - window * 0.3}}) {
    scene.h.tap(scene.menu->titleItem(c.section));
    ASSERT_EQ(scene.menu->openSection(), c.section);
    auto* table = scene.menu->optionsTable();
    const ui::Rect list = table->convertRectTo(table->bounds(), scene.h.window.get());
    EXPECT_DOUBLE_EQ(list.width(), window * 0.6) << c.section;
    EXPECT_DOUBLE_EQ(list.x(), c.left) << c.section;
    if (c.section == 0) {
      auto* confirm = scene.h.button("确定");
      ASSERT_NE(confirm, nullptr);
      const ui::Rect button = confirm->convertRectTo(confirm->bounds(), scene.h.window.get());
      EXPECT_DOUBLE_EQ(button.x(), window * 0.3);
      EXPECT_DOUBLE_EQ(button.maxX(), window * 0.6);
    }
    scene.h.tap(scene.menu->titleItem(c.section));
    EXPECT_FALSE(scene.menu->isOpen());
  }
}

}  // namespace

namespace {

// A title wider than its slot wraps onto the lines the menu allows and stays whole within the
// bar; with one line it ends in "…".
TEST(DropDownMenu, ATitleWiderThanItsSlotWrapsOntoTheLinesAllowed) {
  struct Case {
    int64_t lines;
    size_t shownLines;
    bool truncated;
  };
  for (const Case& c : {Case{1, 1, true}, Case{2, 2, false}}) {
    SCOPED_TRACE(c.lines);
    // Two 60-point slots leave 44 points of text beside the arrow: three characters of 14.
    MenuScene scene({section("报价时间", {"不限"}), section("审批状态", {"同意"})}, 120);
    scene.menu->visibleTitles = 2;
    scene.menu->titleFont = ui::Font::systemFont(14);
    scene.menu->titleLines = c.lines;
    scene.menu->setSections(scene.menu->sections());
    scene.h.pump();
    for (int64_t s = 0; s < 2; ++s) {
      const ui::Label& title = *scene.menu->titleLabel(s);
      const ui::TextLayoutResult layout = title.textLayout();
      ASSERT_EQ(layout.lines.size(), c.shownLines) << s;
      EXPECT_EQ(layout.lines.back().truncated, c.truncated) << s;
      EXPECT_LE(title.frame().width(), 44) << s;
      // The lines lie within the bar.
      const ui::Rect text = title.convertRectTo(title.textRect(), scene.menu.get());
      EXPECT_GE(text.minY(), 0) << s;
      EXPECT_LE(text.maxY(), scene.menu->bounds().height()) << s;
    }
  }
}

}  // namespace

namespace {

// A fixed title width gives every title a slot of that width from the left, whatever the bar's
// width or the number of titles it would share it with; the rest scroll.
TEST(DropDownMenu, AFixedTitleWidthSetsEverySlot) {
  for (const int titles : {2, 5}) {
    SCOPED_TRACE(titles);
    std::vector<ui::DropDownMenuSection> sections;
    for (int i = 0; i < titles; ++i) sections.push_back(section("报价时间", {"不限"}));
    MenuScene scene(std::move(sections), 300);
    scene.menu->visibleTitles = 6;
    scene.menu->titleWidth = 90;
    scene.menu->setNeedsLayout();
    scene.h.pump();
    for (int i = 0; i < titles; ++i) {
      EXPECT_EQ(scene.menu->titleItem(i)->frame(), ui::Rect(90.0 * i, 0, 90, 40)) << i;
      const ui::Label& title = *scene.menu->titleLabel(i);
      EXPECT_EQ(title.displayedText(), "报价时间");
    }
    EXPECT_DOUBLE_EQ(scene.menu->titleBar().contentSize().width, 90.0 * titles);
  }
}

}  // namespace
