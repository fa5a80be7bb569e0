// The bottom content picker as its callers use it: a list, a title, a result block, maybe a
// preselected row, then show; a person turns the wheel and confirms or cancels.
#include "customers/info_file/PLSelectContentPickView.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "foundation/media/PLColor.h"
#include "platform/ui/Nib.h"
#include "platform/ui/Screen.h"
#include "tests/ui/widgets/WidgetScene.h"

namespace {

using Rows = std::vector<std::string>;

struct PickScene : WidgetScene {
  std::shared_ptr<PLSelectContentPickView> picker;
  std::vector<std::string> results;

  // Creates the picker as the callers do, with a 312-point strip as its frame unless told.
  void make(const ui::Rect& frame = ui::Rect(0, 500, 375, 312)) {
    picker = PLSelectContentPickView::initWithFrame(frame);
    picker->setResultCallBack([this](const std::string& text) { results.push_back(text); });
  }
  void show() {
    picker->show();
    h.pump();
  }
  bool inWindow() const { return picker->window() == h.window.get(); }
  void confirm() { h.tap(h.button("完成")); }
  // The panel's top in the window.
  double panelTop() const {
    return picker->contentView().convertRectTo(picker->contentView().bounds(), h.window.get()).y();
  }
};

TEST(PLSelectContentPickView, ConfirmingHandsBackTheRowTheWheelShows) {
  struct Case {
    const char* name;
    std::optional<Rows> list;
    std::function<void(PickScene&)> before;  // between setting the list and showing
    std::function<void(PickScene&)> shown;   // what the person does on the wheel
    std::string handedBack;
  };
  const Rows three{"甲", "乙", "丙"};
  auto preselect = [](int64_t index) {
    return [index](PickScene& s) { s.picker->selectedRowWithIndex(index); };
  };
  auto turn = [](int64_t row) {
    return [row](PickScene& s) { s.h.turnWheel(&s.picker->pickerView(), row); };
  };
  const std::vector<Case> cases = {
      {"untouched", three, nullptr, nullptr, "甲"},
      {"row 2 preselected", three, preselect(2), nullptr, "丙"},
      {"-1 preselected", three, preselect(-1), nullptr, "甲"},
      {"the row count preselected", three, preselect(3), nullptr, "甲"},
      {"a larger index preselected", three, preselect(9), nullptr, "甲"},
      {"turned to row 1", three, nullptr, turn(1), "乙"},
      {"turned, then a bad index", three, nullptr,
       [](PickScene& s) {
         s.h.turnWheel(&s.picker->pickerView(), 1);
         s.picker->selectedRowWithIndex(3);
       },
       "乙"},
      {"an empty list", Rows{}, nullptr, nullptr, "无"},
      {"no list at all", std::nullopt, nullptr, nullptr, "无"},
      {"an empty list after a choice", three,
       [](PickScene& s) {
         s.picker->selectedRowWithIndex(1);
         s.picker->setContentAray({});
       },
       nullptr, "乙"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PickScene s;
    s.make();
    if (c.list) s.picker->setContentAray(*c.list);
    if (c.before) c.before(s);
    s.show();
    if (c.shown) c.shown(s);
    s.confirm();
    EXPECT_EQ(s.results, std::vector<std::string>{c.handedBack});
    s.h.advance(0.3);
    EXPECT_FALSE(s.inWindow());
  }
}

TEST(PLSelectContentPickView, CancellingHandsBackNothingAndTheWheelStaysWhereItWasLeft) {
  struct Case {
    const char* name;
    std::function<void(PickScene&)> cancel;
  };
  const std::vector<Case> cases = {
      {"the cancel button", [](PickScene& s) { s.h.tap(s.h.button("取消")); }},
      {"the dimmed backdrop",
       [](PickScene& s) {
         s.h.tapAt(&s.picker->backView(), {20, 20});
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PickScene s;
    s.make();
    s.picker->setContentAray({"甲", "乙", "丙"});
    s.show();
    s.h.turnWheel(&s.picker->pickerView(), 2);
    c.cancel(s);
    s.h.advance(0.3);
    EXPECT_TRUE(s.results.empty());
    EXPECT_FALSE(s.inWindow());

    s.show();
    EXPECT_TRUE(s.inWindow());
    EXPECT_EQ(s.panelTop(), 812 - 260);
    s.confirm();
    EXPECT_EQ(s.results, std::vector<std::string>{"丙"});
  }
}

TEST(PLSelectContentPickView, TheTitleAsksForTheNamedContent) {
  struct Case {
    const char* name;
    std::optional<std::optional<std::string>> title;  // outer: whether it is set at all
    std::string shown;
  };
  const std::vector<Case> cases = {
      {"never set", std::nullopt, "请选择内容"},
      {"a visit type", std::optional<std::string>("拜访类型"), "选择拜访类型"},
      {"empty", std::optional<std::string>(""), "选择内容"},
      {"absent", std::optional<std::string>(), "选择内容"},
      {"the nil text", std::optional<std::string>("(null)"), "选择内容"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PickScene s;
    s.make();
    s.picker->setContentAray({"甲"});
    if (c.title) s.picker->setTitleText(*c.title);
    s.show();
    EXPECT_NE(s.h.label(c.shown), nullptr);
    EXPECT_EQ(s.picker->titleText(), "");
  }
}

TEST(PLSelectContentPickView, CoversTheWholeScreenWithA260PointPanelOf42PointRows) {
  struct Case {
    const char* name;
    std::function<std::shared_ptr<PLSelectContentPickView>()> make;
  };
  const std::vector<Case> cases = {
      {"a bottom strip",
       [] {
         return PLSelectContentPickView::initWithFrame({0, 500, 375, 312});
       }},
      {"a small box",
       [] {
         return PLSelectContentPickView::initWithFrame({10, 10, 100, 100});
       }},
      {"no frame", [] { return PLSelectContentPickView::initWithFrame({}); }},
      {"the interface file",
       [] { return ui::Nib::loadFirst<PLSelectContentPickView>("PLSelectContentPickView"); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PickScene s;
    s.picker = c.make();
    ASSERT_NE(s.picker, nullptr);
    s.picker->setContentAray({"甲", "乙", "丙"});
    EXPECT_EQ(s.picker->frame(), ui::Screen::main().bounds());
    EXPECT_EQ(s.panelTop(), 812) << "hidden below the screen";
    s.show();
    EXPECT_EQ(s.picker->frame(), ui::Rect(0, 0, 375, 812));
    EXPECT_EQ(s.picker->contentView().frame(), ui::Rect(0, 812 - 260, 375, 260));
    EXPECT_DOUBLE_EQ(s.picker->backView().alpha(), 0.65);
    auto& wheel = s.picker->pickerView();
    EXPECT_EQ(wheel.rowSizeForComponent(0).height, 42);
    EXPECT_EQ(wheel.titleForRow(1, 0), "乙");
    EXPECT_EQ(wheel.selectionBandColor(), PLColorFromHex("#E6E6E6"));
    // The band is the wheel's own drawing: every subview is a row.
    for (const auto& sub : wheel.subviews())
      EXPECT_NE(dynamic_cast<ui::Label*>(sub.get()), nullptr);
    EXPECT_TRUE(s.h.isVisible(&s.picker->confirmButton()));
    EXPECT_TRUE(s.h.isVisible(&s.picker->cancelButton()));
  }
}

// The caller reads the result while the panel is still up; 0.3 s later the picker has left the
// window, and the same instance slides up again with its list and position.
TEST(PLSelectContentPickView, TheResultComesBeforeTheSlideDownAndThePickerCanBeShownAgain) {
  PickScene s;
  s.make();
  s.picker->setContentAray({"主", "次"});
  std::vector<double> topsAtResult;
  s.picker->setResultCallBack([&](const std::string& text) {
    s.results.push_back(text);
    topsAtResult.push_back(s.panelTop());
  });
  s.show();
  s.h.turnWheel(&s.picker->pickerView(), 1);
  s.confirm();
  EXPECT_EQ(s.results, std::vector<std::string>{"次"});
  EXPECT_EQ(topsAtResult, std::vector<double>{812 - 260});
  s.h.advance(0.29);
  EXPECT_TRUE(s.inWindow()) << "still sliding down";
  s.h.advance(0.01);
  EXPECT_FALSE(s.inWindow());

  s.show();
  EXPECT_EQ(s.panelTop(), 812 - 260);
  EXPECT_EQ(s.picker->pickerView().selectedRowInComponent(0), 1);
  // Shown again while it slides away: it stays.
  s.confirm();
  s.show();
  s.h.advance(1);
  EXPECT_TRUE(s.inWindow());
  EXPECT_EQ(s.results, (std::vector<std::string>{"次", "次"}));
}

// Decisions where callers never go: a list set while shown turns the wheel at once; confirming
// without a result block just takes the picker away.
TEST(PLSelectContentPickView, ANewListWhileShownAndAMissingBlock) {
  PickScene s;
  s.make();
  s.picker->setContentAray({"甲"});
  s.show();
  s.picker->setContentAray({"子", "丑"});
  s.h.pump();
  EXPECT_EQ(s.picker->pickerView().numberOfRowsInComponent(0), 2);
  s.h.turnWheel(&s.picker->pickerView(), 1);
  s.confirm();
  EXPECT_EQ(s.results, std::vector<std::string>{"丑"});
  s.h.advance(0.3);

  s.picker->setResultCallBack(nullptr);
  s.show();
  s.confirm();
  s.h.advance(0.3);
  EXPECT_FALSE(s.inWindow());
  EXPECT_EQ(s.results.size(), 1u);
}

}  // namespace
