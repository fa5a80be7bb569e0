// The chart row of the delivery, repair and complaint reports.
#include "workbench/report_forms/PLHomeFormReportDeliverTableViewCell.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "foundation/media/PLColor.h"
#include "platform/ui/TextLayer.h"
#include "tests/ui/widgets/WidgetScene.h"
#include "workbench/report_forms/PLPinkLineView.h"
#include "workbench/report_forms/PLPointLineChartView.h"

namespace {

// Dereferences the parse result unchecked, so the text passed in has to be valid JSON.
os::Value json(const std::string& text) {
  return *os::parseJSON(text);
}

// The 0.01 tolerance absorbs rounding between hex and floating-point channels. One step of an
// 8-bit channel is about 0.004, so a difference of two steps still passes and three steps (about
// 0.012) fail. Alpha counts too.
bool sameColour(ui::Color a, ui::Color b) {
  return std::fabs(a.red() - b.red()) < 0.01 && std::fabs(a.green() - b.green()) < 0.01 &&
         std::fabs(a.blue() - b.blue()) < 0.01 && std::fabs(a.alpha() - b.alpha()) < 0.01;
}

// A list of n entries named "1月"... with values 10, 20, ...
std::string entries(int n) {
  std::string list = "[";
  for (int i = 1; i <= n; ++i) {
    // The comma goes before an entry, not after it, so the list has no trailing comma and
    // entries(0) gives "[]".
    if (i > 1) list += ",";
    // Quantities are written as JSON strings, not numbers: entries(2) gives "10" and "20" in
    // quotes. The charts are later expected to hold them as floats.
    list += R"({"name":")" + std::to_string(i) + R"(月","quantity":")" + std::to_string(10 * i) +
            R"("})";
  }
  return list + "]";
}

// Holds one cell for its whole life, so calling configure repeatedly exercises reuse, while a new
// scene starts from an unconfigured row.
struct RowScene : WidgetScene {
  RowScene() {
    cell = std::make_shared<PLHomeFormReportDeliverTableViewCell>();
    // The width expectations rest on these 375 points: a chart of 345 plus 15 on either side fills
    // the row exactly.
    cell->setFrame(ui::Rect(0, 0, 375, 300));
    show(cell);
  }
  // Configures the row from a record of the kind and lays it out.
  void configure(const std::string& kind, const std::string& record, int64_t index) {
    // Any kind other than "delivery" and "repair" is treated as a complaint. The index goes to the
    // cell unchecked, which lets a test ask for a row that does not exist.
    if (kind == "delivery")
      cell->cellContentData(*PLPLReportFormChartComeAcrossModel::fromDictionary(json(record)),
                            index);
    else if (kind == "repair")
      cell->repairContentData(*PLReportFormChartRepairModel::fromDictionary(json(record)), index);
    else
      cell->complaintContentData(*PLReportFormChartComplainModel::fromDictionary(json(record)),
                                 index);
    cell->layoutIfNeeded();
    h.pump();
  }
  // Returns the first subview of the content, or null when the content was emptied. It does not
  // tell a chart from a placeholder, so tests cast the result to the chart class they expect.
  ui::View* chart() {
    const auto& views = cell->bgContentView().subviews();
    return views.empty() ? nullptr : views.front().get();
  }
  bool placeholderShown() { return shows("暂无数据，稍后再试"); }
  // A missing image becomes an empty name, so a comparison fails with a message instead of
  // dereferencing null.
  std::string iconName() {
    auto image = cell->leftCircleView().image();
    return image ? image->name() : "";
  }
  std::shared_ptr<PLHomeFormReportDeliverTableViewCell> cell;
};

TEST(PLHomeFormReportDeliverTableViewCell, EachRowDrawsItsMeasure) {
  struct Case {
    const char* kind;
    const char* list;  // the list key of the record
    int64_t index;
    const char* icon;
    const char* title;
    bool columns;
    double height;
    const char* lineColour;  // point-line only
    bool axisShown;          // point-line only
  };
  // Point-line rows of the delivery report are 210 high, while the repair and complaint ones are
  // 209 like the columns. The axis is expected just for the point-line rows whose title is a
  // percentage.
  const Case cases[] = {
      {"delivery", "deliveryNumberList", 0, "flag_gn_16_16", "交付户数（户）", true, 209, nullptr,
       false},
      {"delivery", "defectsList", 1, "house_haveRepair", "户均缺陷（条）", false, 210, "3CA1F4",
       false},
      {"delivery", "actualDeliveryRateList", 2, "house_sendOrder", "实际交付率（%）", false, 210,
       "7561F3", true},
      {"repair", "maintenanceList", 0, "flag_gn_16_16", "维修件数（件）", true, 209, nullptr,
       false},
      {"repair", "exitRateList", 1, "house_haveRepair", "关闭率（%）", false, 209, "3CA1F4", true},
      {"repair", "averageProcessingTimeList", 2, "house_sendOrder", "平均处理时长（小时）", true,
       209, nullptr, false},
      {"repair", "activateTheSingularList", 3, "flag_gn_16_16", "激活单数（件）", true, 209,
       nullptr, false},
      {"complaint", "complainList", 0, "flag_gn_16_16", "投诉件数（件）", true, 209, nullptr,
       false},
      {"complaint", "exitRateList", 1, "house_haveRepair", "关闭率（%）", false, 209, "3CA1F4",
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.kind) + " " + std::to_string(c.index));
    // A new scene for every case keeps a chart of the previous case from satisfying this one.
    RowScene s;
    // Only this row's list has entries: another list would show another chart.
    s.configure(c.kind, std::string(R"({")") + c.list + R"(":)" + entries(3) + "}", c.index);
    EXPECT_EQ(s.iconName(), c.icon);
    EXPECT_EQ(s.cell->headerLab().text(), c.title);
    ui::View* chart = s.chart();
    // A failed ASSERT leaves the whole test, so the cases after it do not run; it has to come
    // before the chart is dereferenced.
    ASSERT_NE(chart, nullptr);
    EXPECT_FALSE(s.placeholderShown());
    EXPECT_EQ(chart->frame().height(), c.height);
    EXPECT_EQ(chart->frame().minX(), 15);
    EXPECT_EQ(chart->frame().minY(), 30);
    if (c.columns) {
      auto* column = dynamic_cast<PLPinkLineView*>(chart);
      ASSERT_NE(column, nullptr);
      EXPECT_EQ(column->contentsYArrary(), (std::vector<float>{10, 20, 30}));
    } else {
      auto* line = dynamic_cast<PLPointLineChartView*>(chart);
      ASSERT_NE(line, nullptr);
      EXPECT_EQ(line->contentsYArrary(), (std::vector<float>{10, 20, 30}));
      // lineColour is read in this branch alone, which is why the column cases can leave it null.
      EXPECT_TRUE(sameColour(line->lineColor(), PLColorFromHex(c.lineColour)));
      EXPECT_EQ(s.h.isVisible(line->viewWithTag(100)), c.axisShown);
    }
    EXPECT_TRUE(s.shows("1月"));
    EXPECT_TRUE(s.shows("3月"));
  }
}

TEST(PLHomeFormReportDeliverTableViewCell, LongListsScrollSideways) {
  struct Case {
    int64_t index;  // delivery row: 0 columns, 2 point-line
    int entries;
    double width;
  };
  // Up to four entries the chart keeps the 345 that fit the row. A fifth widens it, by a different
  // amount per chart type: 440 for columns, 380 for point-line.
  const Case cases[] = {
      {0, 4, 345}, {2, 4, 345}, {0, 5, 440}, {2, 5, 380}, {0, 1, 345},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.index) + " x " + std::to_string(c.entries));
    RowScene s;
    const char* key = c.index == 0 ? "deliveryNumberList" : "actualDeliveryRateList";
    s.configure("delivery", std::string(R"({")") + key + R"(":)" + entries(c.entries) + "}",
                c.index);
    ASSERT_NE(s.chart(), nullptr);
    EXPECT_EQ(s.chart()->frame().width(), c.width);
    auto& scroll = s.cell->bgScrollView();
    // The extra 30 are the 15 before the chart, where its frame starts, and 15 after it.
    EXPECT_EQ(scroll.contentSize().width, c.width + 30);
    // Charts of 345 give a content of 375, which does not exceed the row, so no drag is tried for
    // them.
    if (c.width + 30 > scroll.bounds().width()) {
      s.h.dragScrollView(&scroll, {-60, 0});
      // As far as the finger went, but no further than the content's end.
      EXPECT_EQ(scroll.contentOffset().x, std::min(60.0, c.width + 30 - 375));
    }
  }
}

TEST(PLHomeFormReportDeliverTableViewCell, AnEmptyListShowsThePlaceholderUnderItsOwnTitle) {
  struct Case {
    const char* kind;
    const char* record;
    int64_t index;
    const char* title;
  };
  // The three ways to have no entries: an empty list, a list filled for a different row, and a
  // record without the key. The repair case also shows that row 1 does not borrow row 0's entries.
  const Case cases[] = {
      {"delivery", R"({"deliveryNumberList":[]})", 0, "交付户数（户）"},
      {"repair", R"({"maintenanceList":[{"name":"1月","quantity":"3"}]})", 1, "关闭率（%）"},
      {"complaint", R"({})", 1, "关闭率（%）"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    RowScene s;
    s.configure(c.kind, c.record, c.index);
    EXPECT_EQ(s.cell->headerLab().text(), c.title);
    EXPECT_TRUE(s.placeholderShown());
    EXPECT_EQ(s.cell->noContentView().frame().size, s.cell->bgScrollView().bounds().size);
    // One subview means the placeholder stands alone, with no chart left beside it.
    EXPECT_EQ(s.cell->bgContentView().subviews().size(), 1u);
  }
}

TEST(PLHomeFormReportDeliverTableViewCell, AReusedRowShowsOnlyItsLastConfiguration) {
  RowScene s;
  const std::string filled = std::string(R"({"complainList":)") + entries(3) + "}";
  s.configure("complaint", filled, 0);
  ASSERT_NE(dynamic_cast<PLPinkLineView*>(s.chart()), nullptr);
  // Goes from chart to placeholder and back on the same cell. The count of one after each step
  // shows that the old view is replaced, not covered.
  s.configure("complaint", R"({"complainList":[]})", 0);
  EXPECT_TRUE(s.placeholderShown());
  EXPECT_EQ(s.cell->bgContentView().subviews().size(), 1u);
  s.configure("complaint", filled, 0);
  EXPECT_FALSE(s.placeholderShown());
  EXPECT_NE(dynamic_cast<PLPinkLineView*>(s.chart()), nullptr);
  EXPECT_EQ(s.cell->bgContentView().subviews().size(), 1u);

  // An index without a row empties the content and keeps the title.
  struct Case {
    const char* kind;
    int64_t index;
  };
  // Delivery rows end at 2 and complaint rows at 1, so 3 and 2 are the first indexes past the end;
  // -1 lies before the start.
  for (const auto& c : {Case{"delivery", 3}, Case{"complaint", 2}, Case{"repair", -1}}) {
    // Row 1 has no entries in this record, so the cell first gets a placeholder and the title
    // 关闭率（%）. There is thus something to empty and a title to keep.
    s.configure("complaint", filled, 1);
    const std::string before = s.cell->headerLab().text();
    s.configure(c.kind, std::string(R"({"deliveryNumberList":)") + entries(2) + "}", c.index);
    EXPECT_TRUE(s.cell->bgContentView().subviews().empty()) << c.kind << c.index;
    EXPECT_EQ(s.cell->headerLab().text(), before);
  }
}

TEST(PLHomeFormReportDeliverTableViewCell, CaptionsAndValuesStayPairedWhenAnEntryLacksOne) {
  RowScene s;
  s.configure("delivery",
              R"({"deliveryNumberList":[{"name":"1月","quantity":"5"},{"quantity":"7"},
                  {"name":"3月"}]})",
              0);
  auto* chart = dynamic_cast<PLPinkLineView*>(s.chart());
  ASSERT_NE(chart, nullptr);
  // A missing name becomes "" and a missing quantity becomes 0, so both arrays keep three places.
  // If the gaps were skipped, 3月 would stand under the value 7.
  EXPECT_EQ(chart->contentsXArrary(), (std::vector<std::string>{"1月", "", "3月"}));
  EXPECT_EQ(chart->contentsYArrary(), (std::vector<float>{5, 7, 0}));
}

}  // namespace
