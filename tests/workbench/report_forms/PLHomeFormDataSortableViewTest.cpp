// The sortable report tables (delivery, complaints, repair, performance, defect, supplier) as a
// person sees them,
// against the fake back-end.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/os/MainQueue.h"
#include "platform/os/Value.h"
#include "tests/workbench/report_forms/ReportScene.h"
#include "workbench/report_forms/PLHomeFormDataComeAcrossView.h"
#include "workbench/report_forms/PLHomeFormDataComplaintsView.h"
#include "workbench/report_forms/PLHomeFormDataFaultView.h"
#include "workbench/report_forms/PLHomeFormDataPerformanceView.h"
#include "workbench/report_forms/PLHomeFormDataRepairView.h"
#include "workbench/report_forms/PLHomeFormDataSupplierView.h"
#include "workbench/report_forms/PLHomeFormReportListLeftAddressHeaderView.h"
#include "workbench/report_forms/PLHomeFormReportListLeftAddressTableViewCell.h"

namespace {

// The six tables all ask this path; the status in the body is what tells their reports apart.
constexpr const char* kPath = "app/home/queryCityReport";

// The parse result is dereferenced unchecked, so the text passed in has to be valid JSON.
os::Value json(const std::string& text) {
  return *os::parseJSON(text);
}

// The list and the total are spliced in as raw JSON, so they must already be complete values.
// reply("a", "[]", "b", "{}") gives {"success":1,"result":{"a":[],"b":{}}}.
std::string reply(const std::string& listKey, const std::string& list, const std::string& totalKey,
                  const std::string& total) {
  return R"({"success":1,"result":{")" + listKey + R"(":)" + list + R"(,")" + totalKey + R"(":)" +
         total + "}}";
}

// Repair rows named by project, with their unfinished count (column 0).
std::string repairReply(const std::vector<std::pair<std::string, std::string>>& rows,
                        const std::string& total = R"({"unfinishedNum":"99"})") {
  // The list holds just the bracket until the first row is added, so a size above 1 means that a
  // comma is due. Names and counts are not escaped and must not contain quotes.
  std::string list = "[";
  for (const auto& [name, unfinished] : rows) {
    if (list.size() > 1) list += ",";
    list += R"({"projectName":")" + name + R"(","unfinishedNum":")" + unfinished + R"("})";
  }
  return reply("maintenanceList", list + "]", "maintenanceTotal", total);
}

// Reads a table through its four linked parts. The name column has one section with a row for each
// record, while the grid has one section for each record with an item for each column. The title
// and totals strips have a single section, which is why the index paths below put the record
// number in different places.
struct SheetScene : ReportScene {
  template <typename T>
  std::shared_ptr<T> table() {
    return show(std::make_shared<T>(ui::Rect(0, 100, 375, 600)));
  }

  void settle(size_t count) { ReportScene::settle(kPath, count); }
  // The answer is registered before the request goes out, and the requests are counted before the
  // refresh. settle takes the total number for the scene, not the number of new ones, hence before
  // + 1.
  void load(PLHomeFormDataSortableView& view, const std::string& answer,
            const char* filter = R"({"city":"c1","type":"3","condition":"1"})") {
    h.backend.reply(kPath, answer);
    const size_t before = h.backend.requests(kPath).size();
    view.refreshingFormData(json(filter));
    settle(before + 1);
  }
  std::map<std::string, std::string> lastBody() { return ReportScene::lastBody(kPath); }

  // What the name column shows, top to bottom.
  std::vector<std::string> names(PLHomeFormDataSortableView& view) {
    // Unlike textAt this does not scroll, so a row outside the visible part reads "<hidden>". It
    // suits short lists; a long one needs its cells looked up one by one.
    std::vector<std::string> out;
    auto& left = view.leftTableView();
    for (int64_t r = 0; r < left.numberOfRowsInSection(0); ++r) {
      auto* cell = dynamic_cast<PLHomeFormReportListLeftAddressTableViewCell*>(
          left.cellForRowAtIndexPath(ui::IndexPath{0, r}));
      out.push_back(cell && h.isVisible(cell) ? cell->cellNameLab().text() : "<hidden>");
    }
    return out;
  }
  std::string nameTitle(PLHomeFormDataSortableView& view) {
    auto* header = dynamic_cast<PLHomeFormReportListLeftAddressHeaderView*>(
        view.leftTableView().headerViewForSection(0));
    return header ? header->cellNameLab().text() : "<none>";
  }
  // A cell's label, scrolled into view as a person would.
  template <typename Cell>
  std::string textAt(ui::CollectionView& strip, const ui::IndexPath& path) {
    // Cells exist only for what is on screen, so the strip is scrolled and pumped before the cell
    // is looked up. The strip stays scrolled afterwards, so offsets should not be compared after a
    // read without setting them again.
    strip.scrollToItemAtIndexPath(path, ui::ScrollPositionNone, false);
    h.pump();
    auto* cell = dynamic_cast<Cell*>(strip.cellForItemAtIndexPath(path));
    if (!cell || !h.isVisible(cell)) return "<hidden>";
    return cell->cellNameLab().text();
  }
  std::vector<std::string> row(PLHomeFormDataSortableView& view, int64_t r) {
    std::vector<std::string> out;
    // The column count comes from the table's own titles, so a missing or extra column changes the
    // length of the result and fails the comparison.
    for (size_t c = 0; c < view.topItemArrary().size(); ++c)
      out.push_back(textAt<PLHomeFormReportContentCollectionViewCell>(
          view.contentCollectionView(), ui::IndexPath::forItem(static_cast<int64_t>(c), r)));
    return out;
  }
  std::vector<std::string> totals(PLHomeFormDataSortableView& view) {
    std::vector<std::string> out;
    for (size_t c = 0; c < view.topItemArrary().size(); ++c)
      out.push_back(textAt<PLHomeFormReportListBottomCell>(
          view.bottomCollectionView(), ui::IndexPath::forItem(static_cast<int64_t>(c), 0)));
    return out;
  }
  std::vector<std::string> titles(PLHomeFormDataSortableView& view) {
    std::vector<std::string> out;
    for (size_t c = 0; c < view.topItemArrary().size(); ++c)
      out.push_back(textAt<PLHomeFormReportContentCollectionViewCell>(
          view.topCollectionView(), ui::IndexPath::forItem(static_cast<int64_t>(c), 0)));
    return out;
  }
  // The marker picture of each title: "normal", "desc" or "asce".
  std::vector<std::string> markers(PLHomeFormDataSortableView& view) {
    std::vector<std::string> out;
    auto& top = view.topCollectionView();
    for (size_t c = 0; c < view.topItemArrary().size(); ++c) {
      const auto path = ui::IndexPath::forItem(static_cast<int64_t>(c), 0);
      top.scrollToItemAtIndexPath(path, ui::ScrollPositionNone, false);
      h.pump();
      auto* cell = dynamic_cast<PLHomeFormReportContentCollectionViewCell*>(
          top.cellForItemAtIndexPath(path));
      auto image = cell ? cell->descImgView().image() : nullptr;
      // Only the end of the picture's name differs between states, so the common prefix is cut
      // off. A missing cell or picture gives "none", which matches no expected marker.
      out.push_back(image ? image->name().substr(std::string("pl_home_fomat_").size()) : "none");
    }
    return out;
  }
  void tapTitle(PLHomeFormDataSortableView& view, int64_t column) {
    h.tapItem(&view.topCollectionView(), ui::IndexPath::forItem(column, 0));
    // Lets the table redraw, so that the reads which follow see the new order and markers.
    h.pump();
  }
};

// Turns literals into strings so that a list can be compared with what markers() returns, or with
// the table's own list of sort states.
std::vector<std::string> states(std::initializer_list<const char*> marks) {
  return {marks.begin(), marks.end()};
}

TEST(PLHomeFormDataSortableView, EachMemberAsksItsReportAndShowsItsColumns) {
  struct Case {
    const char* name;
    // A function and not a ready table, because each table has to be created inside the scene of
    // its own pass through the loop.
    std::function<std::shared_ptr<PLHomeFormDataSortableView>(SheetScene&)> make;
    const char* status;
    const char* nameTitle;
    std::vector<std::string> titles;
    std::string answer;
    // The name comes first and then the columns, so this is one longer than titles.
    std::vector<std::string> firstRow;
    std::vector<std::string> totals;
    std::vector<std::string> emptyTotals;  // before any load
  };
  // Halves round up, not to the even neighbour: 2.5 shows 3 and 34.5 shows 35%. Columns also
  // differ by table: the delivery rate in the totals stays "-" even when the reply carries 88,
  // defects show two decimals, and the defect table passes texts through unchanged, so "x" stays
  // and an absent value is empty. A processing time of 1234567 shows six significant digits, and
  // one of "x" reads 0 in the supplier table. The performance total needs a named raw string
  // because "(null)" contains the sequence that would end a plain one.
  const Case cases[] = {
      {"delivery",
       [](SheetScene& s) { return s.table<PLHomeFormDataComeAcrossView>(); },
       "1",
       "项目列表",
       {"计划交付", "已交付", "实际交付率", "户均缺陷", "待整改", "已整改", "已确认", "已超时"},
       reply("deliveryList",
             R"([{"projectName":"P1","plannedDelivery":"10","delivered":"",
                  "actualDeliveryRate":"87.5","defects":"3","afterRectification":"4",
                  "hasTheRectification":"5","confirmed":"6","timeout":"7"}])",
             "deliveryTotal",
             R"({"plannedDelivery":"10","delivered":"","actualDeliveryRate":"88",
                 "defects":"2","timeout":"7"})"),
       // The stored rate reads rounded: 87.5 shows 88%.
       {"P1", "10", "0", "88%", "3.00", "4", "5", "6", "7"},
       {"10", "0", "-", "2.00", "0", "0", "0", "7"},
       {"0", "0", "-", "0", "0", "0", "0", "0"}},
      {"complaints",
       [](SheetScene& s) { return s.table<PLHomeFormDataComplaintsView>(); },
       "3",
       "项目列表",
       {"未完成", "已完成", "非正常关闭", "已超时", "平均处理时长", "关闭率"},
       reply("complaintList",
             R"([{"projectName":"C1","unfinishedNum":"1","offTheStocksNum":"",
                  "abnormalShutdownNum":"3","hasATimeoutNum":"4","averageProcessingTime":"5",
                  "shutdownRate":""}])",
             "complaintTotal", R"({"unfinishedNum":"10","averageProcessingTime":"2"})"),
       // Counts show as they came (empty stays empty); an empty rate shows 0%.
       {"C1", "1", "", "3", "4", "5", "0%"},
       {"10", "0", "-", "0", "2", "-"},
       {"0", "0", "-", "0", "0", "-"}},
      {"repair",
       [](SheetScene& s) { return s.table<PLHomeFormDataRepairView>(); },
       "2",
       "项目列表",
       {"未完成", "已完成", "非正常关闭", "暂不处理", "已评价", "已超时", "平均处理时长", "关闭率"},
       reply("maintenanceList",
             R"([{"projectName":"P1","unfinishedNum":"1","offTheStocksNum":"2",
                  "abnormalShutdownNum":"3","noProcessingNum":"4","haveEvaluationNum":"5",
                  "hasATimeoutNum":"6","averageProcessingTime":"7.5","shutdownRate":"34.5",
                  "satisfaction":"90"}])",
             "maintenanceTotal",
             R"({"unfinishedNum":"10","offTheStocksNum":"","noProcessingNum":"40",
                 "haveEvaluationNum":"50","hasATimeoutNum":"60","averageProcessingTime":"7.4"})"),
       {"P1", "1", "2", "3", "4", "5", "6", "8", "35%"},
       {"10", "0", "-", "40", "50", "60", "7", "-"},
       {"0", "0", "-", "0", "0", "0", "0", "-"}},
      {"performance",
       [](SheetScene& s) { return s.table<PLHomeFormDataPerformanceView>(); },
       "5",
       "工程师列表",
       {"未完成", "已完成", "非正常关闭", "暂不处理", "已超时", "平均处理时长", "关闭率"},
       reply("performanceList",
             R"([{"engineerName":"E1","unfinishedNum":"1","offTheStocksNum":"2",
                  "abnormalShutdownNum":"3","noProcessingNum":"4","hasATimeoutNum":"5",
                  "averageProcessingTime":"1234567","shutdownRate":"80"}])",
             "performanceTotal",
             R"json({"unfinishedNum":"10","abnormalShutdownNum":"(null)"})json"),
       {"E1", "1", "2", "3", "4", "5", "1.23457e+06", "80%"},
       {"10", "0", "0", "0", "0", "0", "-"},
       {"0", "0", "0", "0", "0", "0", "-"}},
      {"defect",
       [](SheetScene& s) { return s.table<PLHomeFormDataFaultView>(); },
       "4",
       "项目列表",
       {"门", "电气设施", "墙面", "木地板", "石材、瓷砖", "窗", "五金配件", "橱柜", "洁具"},
       reply("flawList",
             R"([{"projectName":"P2","door":"1","electricalFacilities":"2","wallSpace":"x",
                  "tile":"5","window":"6","hardwareFitting":"7","cupboard":"8",
                  "sanitaryAppliance":"9"}])",
             "flawTotal", R"({"door":"10","woodFloor":""})"),
       {"P2", "1", "2", "x", "", "5", "6", "7", "8", "9"},
       {"10", "", "", "", "", "", "", "", ""},
       {"", "", "", "", "", "", "", "", ""}},
      {"supplier",
       [](SheetScene& s) { return s.table<PLHomeFormDataSupplierView>(); },
       "6",
       "供应商列表",
       {"未完成", "已完成", "已超时", "平均处理时长", "关闭率"},
       reply("supplierList",
             R"([{"supplierName":"S1","unfinishedNum":"1","offTheStocksNum":"2",
                  "hasATimeoutNum":"3","averageProcessingTime":"x"}])",
             "supplierTotal", R"({"unfinishedNum":"10","averageProcessingTime":"2.5"})"),
       {"S1", "1", "2", "3", "0", "0%"},
       {"10", "0", "0", "3", "-"},
       {"0", "0", "0", "0", "-"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new scene for each table starts the request count at zero and leaves no views of the
    // former table on screen.
    SheetScene s;
    auto view = c.make(s);
    // Before the first load: titles with neutral markers, no rows, the totals of no record.
    EXPECT_EQ(s.titles(*view), c.titles);
    EXPECT_EQ(s.markers(*view), std::vector<std::string>(c.titles.size(), "normal"));
    EXPECT_EQ(s.nameTitle(*view), c.nameTitle);
    EXPECT_TRUE(s.names(*view).empty());
    // With one grid section for each record, no records means no sections, even though the totals
    // strip already shows its values.
    EXPECT_EQ(view->contentCollectionView().numberOfSections(), 0);
    EXPECT_EQ(s.totals(*view), c.emptyTotals);
    EXPECT_TRUE(s.shows("总计"));

    s.load(*view, c.answer);
    // Taken after the load has settled, so it is the body of this table's own request.
    const auto body = s.lastBody();
    EXPECT_EQ(body.at("status"), c.status);
    EXPECT_EQ(body.at("city"), "c1");
    std::vector<std::string> first = s.names(*view);
    const auto values = s.row(*view, 0);
    // All shown names are already in the list, so a second row, such as the total slipping in as a
    // record, would break the comparison too.
    first.insert(first.end(), values.begin(), values.end());
    EXPECT_EQ(first, c.firstRow);
    EXPECT_EQ(s.totals(*view), c.totals);
  }
}

TEST(PLHomeFormDataSortableView, TappingATitleSortsByItsNumbersAndKeepsTheTotalLast) {
  SheetScene s;
  auto view = s.table<PLHomeFormDataRepairView>();
  // The values read 9, 10, 0, 10 and 2: a text counts by its leading number, so "2abc" is 2. B and
  // D are equal on purpose, to show whether the sort is stable.
  s.load(*view, repairReply({{"A", "9"}, {"B", "10"}, {"C", ""}, {"D", "10"}, {"E", "2abc"}}));
  const auto totalsBefore = s.totals(*view);

  struct Step {
    int64_t column;
    std::vector<std::string> marks;
    std::vector<std::string> names;
  };
  // The steps build on one another. The third tap returns to descending, so a title switches
  // between two orders and never goes back to neutral by itself. Ascending is a stable sort of its
  // own and not the descending list reversed, or D would come before B. The last step keeps the
  // order on screen, B first, and not the order of the reply, A first.
  const Step steps[] = {
      // Numbers, not texts: 10 before 9; equal values keep their order; "" reads 0.
      {0,
       states({"desc", "normal", "normal", "normal", "normal", "normal", "normal", "normal"}),
       {"B", "D", "A", "E", "C"}},
      {0,
       states({"asce", "normal", "normal", "normal", "normal", "normal", "normal", "normal"}),
       {"C", "E", "A", "B", "D"}},
      {0,
       states({"desc", "normal", "normal", "normal", "normal", "normal", "normal", "normal"}),
       {"B", "D", "A", "E", "C"}},
      // Another title: the former one goes back to neutral, the new one starts descending (all
      // its values are absent, so the order stays).
      {5,
       states({"normal", "normal", "normal", "normal", "normal", "desc", "normal", "normal"}),
       {"B", "D", "A", "E", "C"}},
  };
  for (const auto& step : steps) {
    s.tapTitle(*view, step.column);
    EXPECT_EQ(s.markers(*view), step.marks) << "column " << step.column;
    EXPECT_EQ(s.names(*view), step.names) << "column " << step.column;
    // The grid follows the names, and the total row is the same one, last.
    EXPECT_EQ(s.textAt<PLHomeFormReportContentCollectionViewCell>(view->contentCollectionView(),
                                                                  ui::IndexPath::forItem(0, 0)),
              step.names.front() == "B" ? "10" : "");
    EXPECT_EQ(s.totals(*view), totalsBefore);
    ASSERT_TRUE(view->rows());
    // Five records and the total share one list, with the total as the last element. A sort has to
    // leave that element out.
    EXPECT_EQ(view->rows()->size(), 6u);
    // 99 is greater than any record's count, so a descending sort that included the total would
    // have moved it to the front.
    EXPECT_EQ(view->rows()->back()->toDictionary()["unfinishedNum"], "99");
  }
  // One text for each title: "-1" marks the descending column and "0" a neutral one.
  EXPECT_EQ(view->selectDesArrary(), states({"0", "0", "0", "0", "0", "-1", "0", "0"}));
  // Sorting asks nothing of the server.
  EXPECT_EQ(s.h.backend.requests(kPath).size(), 1u);
}

TEST(PLHomeFormDataSortableView, AWholeNumberReadingSortsAsItReads) {
  SheetScene s;
  auto view = s.table<PLHomeFormDataSupplierView>();
  s.load(*view, reply("supplierList",
                      R"([{"supplierName":"A","shutdownRate":"80.4"},
                          {"supplierName":"B","shutdownRate":"80.2"},
                          {"supplierName":"C","shutdownRate":"80.6"}])",
                      "supplierTotal", "{}"));
  // Column 4 is the supplier table's closing rate, read from shutdownRate and shown as a whole
  // percentage.
  s.tapTitle(*view, 4);
  // A and B both read 80 and keep their order; C reads 81.
  EXPECT_EQ(s.names(*view), (std::vector<std::string>{"C", "A", "B"}));
}

TEST(PLHomeFormDataSortableView, ANewFilterResetsTheMarkersBeforeTheReplyAndShowsItsRows) {
  SheetScene s;
  auto view = s.table<PLHomeFormDataRepairView>();
  s.load(*view, repairReply({{"A", "1"}, {"B", "2"}}));
  s.tapTitle(*view, 0);
  ASSERT_EQ(s.markers(*view)[0], "desc");

  FakeBackend::Reply later;
  later.body = repairReply({{"X", "5"}, {"Y", "7"}, {"Z", "6"}});
  // The hold catches the next request on this path, so it has to be in place before the filter is
  // changed. The reply then waits until release, which opens the gap in which the old rows can be
  // checked.
  const auto held = s.h.backend.holdOnce(kPath, later);
  view->refreshingFormData(json(R"({"city":"c2","type":"3","condition":"2"})"));
  s.h.pump();
  // Markers are neutral at once; the old rows stay until the reply.
  EXPECT_EQ(s.markers(*view)[0], "normal");
  EXPECT_EQ(s.names(*view), (std::vector<std::string>{"B", "A"}));
  s.h.backend.release(held);
  // Two requests in all for this scene: the first load and the new filter.
  s.settle(2);
  // This is the order of the reply. Had the former descending sort on column 0 survived, the rows
  // would read Y, Z, X.
  EXPECT_EQ(s.names(*view), (std::vector<std::string>{"X", "Y", "Z"}));
  EXPECT_EQ(s.lastBody().at("city"), "c2");
}

TEST(PLHomeFormDataSortableView, AReplyOfOneElementShowsOnlyTheTotal) {
  SheetScene s;
  auto view = s.table<PLHomeFormDataRepairView>();
  // The list is empty but the total is still appended, so the table holds a single element that
  // must not appear as a record.
  s.load(*view, repairReply({}, R"({"unfinishedNum":"4"})"));
  EXPECT_TRUE(s.names(*view).empty());
  EXPECT_EQ(view->contentCollectionView().numberOfSections(), 0);
  EXPECT_EQ(s.totals(*view)[0], "4");
  // Sorting an empty table moves the marker and nothing else.
  s.tapTitle(*view, 1);
  EXPECT_EQ(s.markers(*view)[1], "desc");
  EXPECT_EQ(s.totals(*view)[0], "4");
}

TEST(PLHomeFormDataSortableView, AFailedLoadKeepsRowsAndMarkersAndShowsTheText) {
  SheetScene s;
  auto view = s.table<PLHomeFormDataRepairView>();
  s.load(*view, repairReply({{"A", "1"}, {"B", "2"}}));
  s.tapTitle(*view, 0);
  // A success of 0 marks the failure, and the error text is what the toast has to show.
  s.h.backend.reply(kPath, R"({"success":0,"error":"统计失败"})");
  view->setupExcelDataNetwork();  // a load that keeps the markers
  s.settle(2);
  EXPECT_EQ(s.h.toast(), "统计失败");
  // B before A is the sorted order, so the failed load has neither cleared the rows nor put them
  // back in reply order.
  EXPECT_EQ(s.names(*view), (std::vector<std::string>{"B", "A"}));
  EXPECT_EQ(s.markers(*view)[0], "desc");
}

TEST(PLHomeFormDataSortableView, ALoadSupersedesTheOneStillUnanswered) {
  struct Case {
    const char* name;
    FakeBackend::Reply old;
  };
  // The superseded load is tried with both outcomes, because late rows and a late error reach the
  // table by different routes and both must be ignored.
  FakeBackend::Reply oldRows;
  oldRows.body = repairReply({{"OLD", "1"}});
  FakeBackend::Reply oldFailure;
  oldFailure.body = R"({"success":0,"error":"旧的失败"})";
  const Case cases[] = {{"old rows", oldRows}, {"old failure", oldFailure}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SheetScene s;
    auto view = s.table<PLHomeFormDataRepairView>();
    // Only the first request is held. The reply registered next is the ordinary one, which the
    // second request receives at once.
    const auto held = s.h.backend.holdOnce(kPath, c.old);
    s.h.backend.reply(kPath, repairReply({{"NEW", "2"}}));
    view->refreshingFormData(json(R"({"city":"c1","type":"3","condition":"1"})"));
    // The first request waits at the server before the second filter goes.
    ASSERT_TRUE(
        os::MainQueue::runUntil([&] { return s.h.backend.requests(kPath).size() == 1; }, 10));
    // Sent only after the first request has arrived; otherwise the two could swap places and the
    // held reply would go to the newer filter.
    view->refreshingFormData(json(R"({"city":"c2","type":"3","condition":"1"})"));
    s.settle(2);
    // The superseded load answers last.
    s.h.backend.release(held);
    // The count is still 2, since dropping a late answer must not cause another request.
    s.settle(2);
    EXPECT_EQ(s.names(*view), std::vector<std::string>{"NEW"});
    // This matters for the failure case: the error of a load nobody waits for any more must not be
    // shown.
    EXPECT_EQ(s.h.toast(), "");
  }
}

TEST(PLHomeFormDataSortableView, TheGridCarriesTheOtherPartsAlong) {
  SheetScene s;
  auto view = s.table<PLHomeFormDataRepairView>();
  std::vector<std::pair<std::string, std::string>> many;
  // Thirty rows of 40 points are 1200 high, twice the height of the table, and eight columns are
  // wider than its 375 points, so the grid can scroll both ways.
  for (int i = 0; i < 30; ++i) many.emplace_back("P" + std::to_string(i), std::to_string(i));
  s.load(*view, repairReply(many));
  auto& grid = view->contentCollectionView();
  auto& top = view->topCollectionView();
  auto& left = view->leftTableView();
  auto& bottom = view->bottomCollectionView();

  // A drag moves the content with the finger, so the offset changes by the opposite amount: -120
  // and -200 become 120 and 200.
  s.h.dragScrollView(&grid, {-120, -200});
  const ui::Point moved = grid.contentOffset();
  EXPECT_EQ(moved, (ui::Point{120, 200}));
  // Each companion follows one axis only: the titles and totals take x and keep y at 0, while the
  // names take y and keep x at 0.
  EXPECT_EQ(top.contentOffset(), (ui::Point{120, 0}));
  EXPECT_EQ(bottom.contentOffset(), (ui::Point{120, 0}));
  EXPECT_EQ(left.contentOffset(), (ui::Point{0, 200}));
  // The name beside a grid row is that row's: row 5 starts at y 200 in both.
  auto* cell = dynamic_cast<PLHomeFormReportListLeftAddressTableViewCell*>(
      left.cellForRowAtIndexPath(ui::IndexPath{0, 5}));
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell->cellNameLab().text(), "P5");
  // The two cells live in different scroll views, so their positions can be compared only after
  // conversion to the table's coordinates. Item 2 is used because columns are 85 wide: at offset
  // 120 item 0 is out of sight and item 2, from 170 to 255, is fully shown.
  EXPECT_EQ(cell->convertRectTo(cell->bounds(), view.get()).minY(),
            grid.cellForItemAtIndexPath(ui::IndexPath::forItem(2, 5))
                ->convertRectTo(ui::Rect(0, 0, 85, 40), view.get())
                .minY());

  // The totals row sideways takes the grid and the header row with it.
  s.h.dragScrollView(&bottom, {60, 0});
  EXPECT_EQ(bottom.contentOffset(), (ui::Point{60, 0}));
  // Only x follows the totals row, 120 - 60 = 60; the grid keeps its vertical offset of 200.
  EXPECT_EQ(grid.contentOffset(), (ui::Point{60, 200}));
  EXPECT_EQ(top.contentOffset(), (ui::Point{60, 0}));
  // The name column down moves the grid down.
  s.h.dragScrollView(&left, {0, 80});
  EXPECT_EQ(left.contentOffset(), (ui::Point{0, 120}));
  // Here y follows the names, 200 - 80 = 120, and the sideways offset of 60 stays.
  EXPECT_EQ(grid.contentOffset(), (ui::Point{60, 120}));
}

TEST(PLHomeFormDataSortableView, ThePerformanceBodyAsksOnlyWhatItsFilterSays) {
  struct Case {
    const char* name;
    const char* first;
    const char* second;
    std::map<std::string, std::string> body;
  };
  // Each second filter lacks something the first one set: engineers, a date range or a city. Empty
  // dates count as absent, so they must not be sent as empty values either.
  const Case cases[] = {
      {"a reset of the engineers",
       R"({"city":"c1","type":"3","condition":"1","project":[{"name":"E","id":"e1"}]})",
       R"({"city":"c1","type":"3","condition":"1"})",
       {{"status", "5"}, {"city", "c1"}, {"type", "3"}, {"condition", "1"}}},
      {"a preset after a custom range",
       R"({"city":"c1","type":"3","startTime":"2024-03-01","endTime":"2024-03-31",
           "condition":"0"})",
       R"({"city":"c1","type":"3","startTime":"","endTime":"","condition":"2"})",
       {{"status", "5"}, {"city", "c1"}, {"type", "3"}, {"condition", "2"}}},
      {"a scope switch without a city",
       R"({"city":"c1","type":"3","condition":"1"})",
       R"({"type":"1","condition":"1"})",
       {{"status", "5"}, {"type", "1"}, {"condition", "1"}}},
  };
  const std::string answer = reply("performanceList", "[]", "performanceTotal", "{}");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SheetScene s;
    auto view = s.table<PLHomeFormDataPerformanceView>();
    s.load(*view, answer, c.first);
    // The table keeps one request object and fills it again for each filter. That is why a value
    // which the new filter doesn't mention has to be cleared, or it would be sent again.
    const auto kept = view->reportFormRequestModel();
    s.load(*view, answer, c.second);
    EXPECT_EQ(view->reportFormRequestModel(), kept);  // one body for the table's life
    // The whole body is compared, so a leftover key fails the test just as a wrong value does.
    EXPECT_EQ(s.lastBody(), c.body);
  }
}

}  // namespace

// The delivery table: its rows in reply order, the rate's texts, its own 79-wide cells.
std::string deliveryReply(const std::vector<std::array<std::string, 4>>& rows,
                          const std::string& total = R"({"plannedDelivery":"99"})") {
  std::string list = "[";
  // Each row holds the name, the planned count, the delivered count and the rate, in that order.
  // All are texts, so an empty one can stand for a value the server left blank.
  for (const auto& [name, planned, delivered, rate] : rows) {
    if (list.size() > 1) list += ",";
    list += R"({"projectName":")" + name + R"(","plannedDelivery":")" + planned +
            R"(","delivered":")" + delivered + R"(","actualDeliveryRate":")" + rate + R"("})";
  }
  return reply("deliveryList", list + "]", "deliveryTotal", total);
}

TEST(PLHomeFormDataComeAcrossView, DeliveredSortsByNumberThenPlannedTakesOverTheMark) {
  SheetScene s;
  auto view = s.table<PLHomeFormDataComeAcrossView>();
  s.load(*view, deliveryReply({{"A", "1", "9", "50"},
                               {"B", "3", "10", ""},
                               {"C", "2", "", "87.5"},
                               {"D", "5", "10", "100"}}));
  EXPECT_EQ(s.names(*view), (std::vector<std::string>{"A", "B", "C", "D"}));
  // Each row's rate: the rounded reading with "%", "0%" when empty.
  std::vector<std::string> rates;
  // Index 2 is the rate, the third column after the name, which row() leaves out.
  for (int64_t r = 0; r < 4; ++r) rates.push_back(s.row(*view, r)[2]);
  EXPECT_EQ(rates, (std::vector<std::string>{"50%", "0%", "88%", "100%"}));
  // Read before any sorting, as the reference for each step below.
  const auto totals = s.totals(*view);

  const std::vector<std::string> neutral(8, "normal");
  struct Step {
    int64_t column;
    int64_t markedColumn;
    const char* mark;
    std::vector<std::string> names;
  };
  // The last step shows that a newly tapped title starts descending even though the former one was
  // ascending. The planned counts are 5, 3, 2 and 1 for D, B, C and A.
  const Step steps[] = {
      {1, 1, "desc", {"B", "D", "A", "C"}},  // 10 above 9; the empty text reads 0; stable
      {1, 1, "asce", {"C", "A", "B", "D"}},
      {0, 0, "desc", {"D", "B", "C", "A"}},
  };
  for (const auto& step : steps) {
    s.tapTitle(*view, step.column);
    // Starting from a neutral copy and setting one mark means that the other seven titles must
    // have lost theirs.
    auto marks = neutral;
    marks[static_cast<size_t>(step.markedColumn)] = step.mark;
    EXPECT_EQ(s.markers(*view), marks) << "column " << step.column;
    EXPECT_EQ(s.names(*view), step.names) << "column " << step.column;
    EXPECT_EQ(s.totals(*view), totals);
    // 99 exceeds every planned count in the rows, yet it has to stay last in the descending order
    // too.
    EXPECT_EQ(view->projectArrary()->back()->toDictionary()["plannedDelivery"], "99");
  }

  // A new filter shows the reply in its own order, every marker neutral.
  s.load(*view, deliveryReply({{"X", "1", "1", ""}, {"Y", "9", "9", ""}}));
  // Y has the greater planned count, so a sort left over from the last step would have put it
  // first.
  EXPECT_EQ(s.names(*view), (std::vector<std::string>{"X", "Y"}));
  EXPECT_EQ(s.markers(*view), neutral);

  // Delivery cells are 79 wide in the header, the grid and the totals row.
  for (ui::CollectionView* strip : {&view->topCollectionView(), &view->contentCollectionView(),
                                    &view->bottomCollectionView()}) {
    // Item 0 of section 0 exists in all three strips; in the grid it belongs to record X. The
    // earlier reads left the strips scrolled sideways, so each is brought back before its cell is
    // looked up.
    const auto first = ui::IndexPath::forItem(0, 0);
    strip->scrollToItemAtIndexPath(first, ui::ScrollPositionNone, false);
    s.h.pump();
    auto* cell = strip->cellForItemAtIndexPath(first);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->frame().width(), 79);
  }
}

TEST(PLHomeFormDataComeAcrossView, TheFilterBecomesTheBody) {
  struct Case {
    const char* filter;
    std::map<std::string, std::string> body;
  };
  // Empty dates and an empty project list leave no keys. When both dates are given, they replace
  // the condition, which is then not sent. Several projects become one text of ids joined by
  // commas, and a filter without city or type sends neither.
  const Case cases[] = {
      {R"({"city":"c1","type":"2","startTime":"","endTime":"","condition":"3","project":[]})",
       {{"status", "1"}, {"city", "c1"}, {"type", "2"}, {"condition", "3"}}},
      {R"({"city":"c1","type":"2","startTime":"2023-01-01","endTime":"2023-03-31",
           "condition":"3"})",
       {{"status", "1"},
        {"city", "c1"},
        {"type", "2"},
        {"startTime", "2023-01-01"},
        {"endTime", "2023-03-31"}}},
      {R"({"condition":"1","project":[{"name":"a","id":"11"},{"name":"b","id":"12"}]})",
       {{"status", "1"}, {"condition", "1"}, {"projectIds", "11,12"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.filter);
    SheetScene s;
    auto view = s.table<PLHomeFormDataComeAcrossView>();
    // The rows don't matter here, so an empty list is enough to let the load finish.
    s.load(*view, deliveryReply({}), c.filter);
    EXPECT_EQ(s.lastBody(), c.body);
  }
}

TEST(PLHomeFormDataComplaintsView, AnEarlierFiltersReplyArrivingLastIsDropped) {
  SheetScene s;
  auto view = s.table<PLHomeFormDataComplaintsView>();
  FakeBackend::Reply old;
  old.body = reply("complaintList", R"([{"projectName":"OLD"}])", "complaintTotal", "{}");
  // Set before the first filter, so that the request for c1 gets the old answer and the one for c2
  // gets the new answer registered next.
  const auto held = s.h.backend.holdOnce(kPath, old);
  s.h.backend.reply(kPath,
                    reply("complaintList", R"([{"projectName":"NEW"}])", "complaintTotal", "{}"));
  view->refreshingFormData(json(R"({"city":"c1","condition":"1"})"));
  // The first request must be the one that takes the held answer, so the second filter waits until
  // it has arrived.
  ASSERT_TRUE(os::MainQueue::runUntil([&] { return s.h.backend.requests(kPath).size() == 1; }, 10));
  view->refreshingFormData(json(R"({"city":"c2","condition":"1"})"));
  s.settle(2);
  s.h.backend.release(held);
  // Lets the late answer reach the table before the names are read; checking sooner would prove
  // nothing about its being dropped.
  s.settle(2);
  EXPECT_EQ(s.names(*view), std::vector<std::string>{"NEW"});
  ASSERT_TRUE(view->dataProjectArrary());
  // One record and the total: an empty total object still takes its place as the last element, and
  // nothing of the old reply has been appended.
  EXPECT_EQ(view->dataProjectArrary()->size(), 2u);
}
