// The history of one problem as a person opens it from a detail screen, against the fake back-end:
// the request, how each kind of step is drawn (also on rows redrawn after scrolling), the photo
// keys, the row heights, the empty list and a failure.
#include "rectification/PLProblemRepairHistoryViewController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/text/PLStringLayout.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Storyboard.h"
#include "platform/ui/TextLayout.h"
#include "rectification/PLProblemRepairHistoryCell.h"
#include "tests/rectification/OnlineScreenScene.h"
#include "ui/style/PLConstants.h"

namespace {

constexpr const char* kHistory = "app/hi/adjust/getOrderHistory";

// History needs neither a role nor the object store, so unlike the detail scenes this one
// registers no observer and sets no permission.
struct HistoryScene : OnlineScreenScene {
  void open(const std::string& answer) {
    h.backend.reply(kHistory, answer);
    screen = std::dynamic_pointer_cast<PLProblemRepairHistoryViewController>(
        ui::Storyboard::storyboardWithName("HouseOnline")
            ->instantiateViewControllerWithIdentifier("PLProblemRepairHistoryViewController"));
    screen->problemId = 42;
    push(screen);
    settle();
  }
  // Gives null when the table has no cell for the row or the cell is of another class. Callers
  // assert on the result before they dereference it.
  PLProblemRepairHistoryCell* cell(int64_t row) {
    return dynamic_cast<PLProblemRepairHistoryCell*>(
        screen->tableView().cellForRowAtIndexPath(ui::IndexPath::forRow(row, 0)));
  }
  std::shared_ptr<PLProblemRepairHistoryViewController> screen;
};

// Builds one history entry as JSON. The extra text is pasted just before the closing brace, so it
// must bring its own leading comma, as in ,"imgUrl":"a"; without it the JSON would be malformed.
std::string step(const std::string& type, const std::string& extra = "") {
  return R"({"historyType":")" + type + R"(","finishedTime":"2025-12-01 10:00")" + extra + "}";
}

// The expected look of one kind of step. The title for the person is not a field, since
// expectKind() derives it from the type.
struct Kind {
  const char* type;
  const char* icon;
  const char* photoTitle;
  const char* timeTitle;
  const char* remarkTitle;
  double separator;
};
// The order is part of the tests: row i of a generated list has the kind at i % 3, so a new kind
// also means changing that divisor.
const Kind kKinds[] = {
    {"ZT30", "house_haveRepair", "整改图片", "整改时间", "整改备注", 0},
    {"ZT100", "house_repair", "复验图片", "复验时间", "失败原因", 10},
    {"ZT40", "house_pass", "复验图片", "复验时间", "复验备注", 10},
};

// Checks everything that depends on the kind, so a reused cell that kept even one title from its
// earlier row fails. The ASSERT on the image leaves only this helper, and it must precede the read
// of the image's name.
void expectKind(PLProblemRepairHistoryCell& cell, const Kind& kind) {
  SCOPED_TRACE(kind.type);
  ASSERT_TRUE(cell.imgView().image());
  EXPECT_EQ(cell.imgView().image()->name(), kind.icon);
  EXPECT_EQ(cell.pictureView().leftBoldLabel().text(), kind.photoTitle);
  EXPECT_EQ(cell.timeTitleLb().text(), kind.timeTitle);
  EXPECT_EQ(cell.remarkTitleLb().text(), kind.remarkTitle);
  EXPECT_EQ(cell.peopleTitleLb().text(),
            std::string(kind.type) == "ZT30" ? "整改人员" : "复验人员");
  EXPECT_EQ(cell.seperateViewHeight()->constant(), kind.separator);
}

TEST(PLProblemRepairHistoryViewController, TheHistoryIsAskedByAFormPostOfTheProblem) {
  HistoryScene s;
  s.open(R"({"success":1,"result":{"historyList":[)" + step("ZT30") + "]}}");
  const auto request = s.h.backend.lastRequest(kHistory);
  ASSERT_TRUE(request);
  EXPECT_EQ(request->method, "POST");
  EXPECT_EQ(request->body, "problemId=42");
  EXPECT_NE(s.h.label("整改历史"), nullptr);
  EXPECT_FALSE(s.loadingShown());
}

TEST(PLProblemRepairHistoryViewController, PhotoKeysDropEmptyPieces) {
  struct Case {
    std::optional<std::string> imgUrl;
    std::vector<std::string> keys;
  };
  // "a,,b," splits into a, an empty piece, b and another empty piece, of which a and b remain. An
  // empty string and an absent value both give an empty list.
  const Case cases[] = {
      {std::string("a,,b,"), {"a", "b"}},
      {std::string(",a"), {"a"}},
      {std::string("a"), {"a"}},
      {std::string(""), {}},
      {std::nullopt, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.imgUrl.value_or("(none)"));
    EXPECT_EQ(PLProblemRepairHistoryViewController::photoKeysOf(c.imgUrl), c.keys);
  }
  // The same input once more through the whole screen, to show that the cell receives the filtered
  // keys and not the raw string.
  HistoryScene s;
  s.open(R"({"success":1,"result":{"historyList":[)" + step("ZT30", R"(,"imgUrl":"a,,b,")") +
         "]}}");
  ASSERT_NE(s.cell(0), nullptr);
  EXPECT_EQ(s.cell(0)->pictureView().paths(), (std::vector<std::string>{"a", "b"}));
}

TEST(PLProblemRepairHistoryViewController, EachKindOfStepIsDrawnAsItsKindAlsoAfterScrolling) {
  std::string list;
  const int rows = 30;
  // Only row 1 names an engineer. Row 0 can thus show the fallback "无" while row 1 shows the real
  // name.
  for (int i = 0; i < rows; ++i)
    list += (i ? "," : "") + step(kKinds[i % 3].type, i == 1 ? R"(,"engineerName":"赵六")" : "");
  HistoryScene s;
  s.open(R"({"success":1,"result":{"historyList":[)" + list + "]}}");
  ASSERT_EQ(s.screen->dataArray().size(), static_cast<size_t>(rows));
  EXPECT_TRUE(s.h.isVisible(&s.screen->tableView()));
  ASSERT_NE(s.cell(0), nullptr);
  expectKind(*s.cell(0), kKinds[0]);
  EXPECT_EQ(s.cell(0)->remarkContentLb().text(), "未填写");
  EXPECT_EQ(s.cell(0)->peopleContentLb().text(), "无");
  EXPECT_EQ(s.cell(0)->timeContentLb().text(), "2025-12-01 10:00");
  ASSERT_NE(s.cell(1), nullptr);
  expectKind(*s.cell(1), kKinds[1]);
  EXPECT_EQ(s.cell(1)->peopleContentLb().text(), "赵六");

  // Scrolled to the end, the reused rows take the kind of their own step.
  auto& table = s.screen->tableView();
  // The largest useful offset is the content height less the visible height. With 3000 of content
  // in a 600 high table that is 2400, which puts the last row at the bottom edge.
  table.setContentOffset(ui::Point{0, table.contentSize().height - table.bounds().height()});
  s.h.pump();
  const auto visible = table.visibleCells();
  ASSERT_FALSE(visible.empty());
  for (auto* shown : visible) {
    auto path = table.indexPathForCell(shown);
    ASSERT_TRUE(path);
    // Confirms that the table really moved on from its first rows; otherwise the check below could
    // pass without any scrolling.
    EXPECT_GT(path->row, 3);
    // Row 29, for example, gives 29 % 3 = 2 and so must look like ZT40.
    expectKind(*dynamic_cast<PLProblemRepairHistoryCell*>(shown), kKinds[path->row % 3]);
  }
}

TEST(PLProblemRepairHistoryViewController, RowHeightsFollowTheRemarkThePhotosAndTheKind) {
  const double width = ui::Screen::main().bounds().width();
  // Four square photos share a row and 19 of the width goes to spacing. At a width of 375 the side
  // is (375 - 19) / 4 = 89.
  const double side = (width - 19) / 4;
  // No step here has a remark, so each row's text is the fallback "未填写", measured at the width the
  // remark label has.
  const double line = PLString::calculateHeightWithText("未填写", PLRegularFont(14), width - 96);
  struct Case {
    const char* type;
    const char* imgUrl;
    double photos;
    double kind;
  };
  // At a side of 89, one to four photos take 89 + 52 = 141 and five need a second row, 2 * 89 + 53
  // = 231. No photos still take 50. The ZT100 row then measures line + 85 + 231 + 10, or line +
  // 326.
  const Case cases[] = {
      {"ZT30", "", 50, 0},
      {"ZT30", "a,b,c,d", side + 52, 0},
      {"ZT100", "a,b,c,d,e", 2 * side + 53, 10},
      {"ZT40", "a", side + 52, 10},
  };
  std::string list;
  for (const auto& c : cases)
    list +=
        (list.empty() ? "" : ",") + step(c.type, std::string(R"(,"imgUrl":")") + c.imgUrl + "\"");
  HistoryScene s;
  s.open(R"({"success":1,"result":{"historyList":[)" + list + "]}}");
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    const auto height = s.screen->heightForRowAtIndexPath(
        s.screen->tableView(), ui::IndexPath::forRow(static_cast<int64_t>(i), 0));
    ASSERT_TRUE(height);
    EXPECT_DOUBLE_EQ(*height, line + 85 + cases[i].photos + cases[i].kind);
    // The computed height is also kept under "cell" plus the row number, so the stored value has
    // to match the returned one exactly.
    EXPECT_EQ(s.screen->heightDic().at("cell" + std::to_string(i)), *height);
  }
}

TEST(PLProblemRepairHistoryViewController, NoStepsShowTheEmptyView) {
  struct Case {
    const char* name;
    const char* answer;
    const char* toast;
  };
  // An empty list and an absent list are normal answers and stay silent; only the failure shows
  // its message. All three end on the same empty view.
  const Case cases[] = {
      {"an empty list", R"({"success":1,"result":{"historyList":[]}})", ""},
      {"no list", R"({"success":1,"result":{}})", ""},
      {"a failure", R"({"success":0,"error":"查询失败"})", "查询失败"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    HistoryScene s;
    s.open(c.answer);
    EXPECT_EQ(s.h.toast(), c.toast);
    EXPECT_FALSE(s.loadingShown());
    EXPECT_FALSE(s.h.isVisible(&s.screen->tableView()));
    EXPECT_NE(s.h.label("暂无历史记录"), nullptr);
    ASSERT_TRUE(s.screen->noContentView()->noContentImgView()->image());
    EXPECT_EQ(s.screen->noContentView()->noContentImgView()->image()->name(), "no_historyMark");
  }
}

}  // namespace

namespace {

// Titles and values of every kind of step lie side by side without overlapping, each title whole,
// and the remark keeps the width the row heights measure it at.
TEST(PLProblemRepairHistoryViewController, TitlesAndValuesDoNotOverlap) {
  std::string list;
  for (int i = 0; i < 3; ++i)
    list +=
        (i ? "," : "") + step(kKinds[i].type, R"(,"engineerName":"赵六","remarks":"墙面已修补")");
  HistoryScene s;
  s.open(R"({"success":1,"result":{"historyList":[)" + list + "]}}");
  const double width = ui::Screen::main().bounds().width();
  for (int64_t row = 0; row < 3; ++row) {
    auto* cell = s.cell(row);
    ASSERT_NE(cell, nullptr) << row;
    SCOPED_TRACE(kKinds[row].type);
    const std::pair<ui::Label*, ui::Label*> lines[] = {
        {&cell->timeTitleLb(), &cell->timeContentLb()},
        {&cell->peopleTitleLb(), &cell->peopleContentLb()},
        {&cell->remarkTitleLb(), &cell->remarkContentLb()},
    };
    for (const auto& [title, value] : lines) {
      const ui::Rect t = title->frame();
      // A frame narrower than the measured text would cut the title, so the label must be at least
      // that wide.
      EXPECT_LE(ui::textWidth(title->text(), title->font()), t.width()) << title->text();
      // The title's right edge may touch the value's left edge but not pass it, and the next check
      // keeps the title clear of the icon in the same way.
      EXPECT_LE(t.maxX(), value->frame().minX()) << title->text();
      EXPECT_GE(t.minX(), cell->imgView().frame().maxX()) << title->text();
      EXPECT_LE(value->frame().maxX(), cell->contentView().bounds().width());
    }
    // The row height is computed from the remark wrapped at width - 96. A narrower label would
    // wrap into more lines than the row has room for, so both numbers must change together.
    EXPECT_DOUBLE_EQ(cell->remarkContentLb().frame().width(), width - 96);
  }
}

}  // namespace
