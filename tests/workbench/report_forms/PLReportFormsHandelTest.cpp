// The report-form queries against the fake back-end.
#include "workbench/report_forms/PLReportFormsHandel.h"

#include <gtest/gtest.h>

#include "platform/os/MainQueue.h"
#include "tests/foundation/net/NetTest.h"
#include "workbench/report_forms/PLPLReportFormChartComeAcrossModel.h"
#include "workbench/report_forms/PLReportFormChartComplainModel.h"
#include "workbench/report_forms/PLReportFormChartDefectModel.h"
#include "workbench/report_forms/PLReportFormChartRepairModel.h"
#include "workbench/report_forms/PLReportFormExcelComplaintModel.h"
#include "workbench/report_forms/PLReportFormExcelDefectModel.h"
#include "workbench/report_forms/PLReportFormExcelModel.h"
#include "workbench/report_forms/PLReportFormExcelPerformanceModel.h"
#include "workbench/report_forms/PLReportFormExcelRepairModel.h"
#include "workbench/report_forms/PLReportFormExcelSupplierModel.h"
#include "workbench/report_forms/PLReportFormExcelSupplierTotalModel.h"
#include "workbench/report_forms/PLReportFormSearchProjectModel.h"

namespace {

// Kinds 6 to 11 post here, kinds 2 to 5 to the chart path and kind 0 to the region path. Since
// kinds share a path, one canned reply on it answers whichever of them is asked, and the tests
// below rely on that.
constexpr const char* kTables = "app/home/queryCityReport";
constexpr const char* kCharts = "app/home/querygroupRegionalReport";
constexpr const char* kRegions = "app/home/queryRegionCode";

// Each test gets a fresh fixture with its own handel. A test puts canned JSON on a path, calls
// query(), and judges the returned Outcome together with the requests the back-end recorded.
class PLReportFormsHandelTest : public NetTest {
 protected:
  // Shows which of the two callbacks ran. The list is filled only on success; failure holds a
  // value only when the failure callback ran, so an untouched Outcome means that no answer came.
  struct Outcome {
    bool succeeded = false;
    bool onMain = false;
    PLReportFormsHandel::Records list;
    std::optional<std::string> failure;
  };

  // Sends one query and waits for its answer.
  Outcome query(uint64_t kind, std::shared_ptr<PLReportFormRequestModel> body = nullptr) {
    // The callbacks write into these locals by reference, so the wait below has to see an answer
    // before the function returns.
    Outcome out;
    bool done = false;
    // Without a body a fresh request model is sent, which suits the tests that look only at the
    // answer.
    handel.reportFormHandelRequest(
        body ? body : PLReportFormRequestModel::model(), kind,
        [&](const PLReportFormsHandel::Records& list) {
          out.succeeded = true;
          out.onMain = os::MainQueue::isMainThread();
          out.list = list;
          done = true;
        },
        [&](const std::optional<std::string>& message) {
          // A failure without text is stored as an empty string, so it still differs from a
          // failure callback that never ran.
          out.failure = message.value_or("");
          done = true;
        });
    // Pumps until one of the callbacks has set done. The check is not fatal: on a timeout the test
    // is marked as failed and the untouched Outcome goes back to the caller.
    EXPECT_TRUE(pumpUntil([&] { return done; })) << "kind " << kind;
    return out;
  }

  // Gives null when the record has another dynamic type, so the tests use it both to read fields
  // and to check which model a kind produced.
  template <typename T>
  static std::shared_ptr<T> as(const std::shared_ptr<PLRootModel>& record) {
    return std::dynamic_pointer_cast<T>(record);
  }

  PLReportFormsHandel handel;
};

TEST_F(PLReportFormsHandelTest, KindsWithoutAQuerySendNothingAndCallNothing) {
  // 1 is the gap between kinds 0 and 2, 12 is the first number past the last table kind, and 99 is
  // far outside the range.
  for (uint64_t kind : {1u, 12u, 99u}) {
    bool called = false;
    handel.reportFormHandelRequest(
        PLReportFormRequestModel::model(), kind,
        [&](const PLReportFormsHandel::Records&) { called = true; },
        [&](const std::optional<std::string>&) { called = true; });
    // Runs what may be waiting on the main queue first; otherwise a callback posted there would go
    // unnoticed by the check below.
    os::MainQueue::pump();
    EXPECT_FALSE(called) << kind;
    EXPECT_FALSE(PLReportFormsHandel::pathForKind(kind)) << kind;
  }
  // A query sent after them is the only one the back-end sees.
  backend.reply(kTables, R"({"success":1,"result":{}})");
  EXPECT_TRUE(query(6).succeeded);
  // The count covers the whole test: a request sent by one of the three earlier kinds would make
  // it more than one.
  ASSERT_EQ(backend.requests().size(), 1u);
  EXPECT_EQ(backend.requests()[0].path, kTables);
}

TEST_F(PLReportFormsHandelTest, EachKindPostsItsBodyAsJSONToItsPath) {
  struct Case {
    uint64_t kind;
    const char* path;
  };
  // The ten table and chart kinds use only two paths between them, so the path alone does not tell
  // one kind from the next.
  for (const auto& c : {Case{0, kRegions}, Case{2, kCharts}, Case{3, kCharts}, Case{4, kCharts},
                        Case{5, kCharts}, Case{6, kTables}, Case{7, kTables}, Case{8, kTables},
                        Case{9, kTables}, Case{10, kTables}, Case{11, kTables}}) {
    // Consecutive kinds often share a path, so without the reset lastRequest could find the
    // request of the kind before.
    backend.reset();
    backend.reply(c.path, R"({"success":1,"result":{}})");
    auto body = PLReportFormRequestModel::model();
    // Only these four fields are set. The comparison below is on the whole parsed object, so an
    // extra key in the body fails it just as a missing one does, while key order does not matter.
    body->status = "1";
    body->city = "C01";
    body->type = "2";
    body->condition = "1";
    const Outcome out = query(c.kind, body);
    EXPECT_TRUE(out.succeeded) << c.kind;
    EXPECT_TRUE(out.onMain) << c.kind;
    auto sent = backend.lastRequest(c.path);
    ASSERT_TRUE(sent) << c.kind;
    EXPECT_EQ(sent->method, "POST");
    // Unset fields and the paging fields stay out of the body.
    EXPECT_EQ(sent->json(),
              *os::parseJSON(R"({"status":"1","city":"C01","type":"2","condition":"1"})"))
        << c.kind;
  }
}

TEST_F(PLReportFormsHandelTest, ATableHandsBackItsRowsThenExactlyOneTotal) {
  // The length of names is also the expected length of the list. Its last entry only marks the
  // place of the total and is never compared with a project name.
  struct Case {
    const char* what;
    const char* result;
    std::vector<std::string> names;  // the rows' project names, then "total" for the total
    const char* totalDelivered;      // the total's value, nullptr for an empty total
  };
  // In the "no total" case the number 3 and the text "x" are dropped, so four entries give two
  // rows, and an empty total follows: three records. A total of the wrong type, such as "12", is
  // likewise replaced by an empty one.
  for (const auto& c : {
           Case{"three rows and a total",
                R"({"deliveryList":[{"projectName":"A"},{"projectName":"B"},{"projectName":"C"}],
                    "deliveryTotal":{"delivered":"30"}})",
                {"A", "B", "C", "total"},
                "30"},
           Case{"no rows",
                R"({"deliveryList":[],"deliveryTotal":{"delivered":"0"}})",
                {"total"},
                "0"},
           Case{"no list", R"({"deliveryTotal":{"delivered":"7"}})", {"total"}, "7"},
           Case{"no total",
                R"({"deliveryList":[{"projectName":"A"},3,"x",{"projectName":"B"}]})",
                {"A", "B", "total"},
                nullptr},
           Case{"a total that is not an object",
                R"({"deliveryList":[{"projectName":"A"}],"deliveryTotal":"12"})",
                {"A", "total"},
                nullptr},
       }) {
    backend.reply(kTables, std::string(R"({"success":1,"result":)") + c.result + "}");
    const Outcome out = query(6);
    ASSERT_EQ(out.list.size(), c.names.size()) << c.what;
    // Stops one short of the end because the last record is the total. With {"A", "B", "C",
    // "total"} it checks records 0 to 2; with {"total"} it does not run at all.
    for (size_t i = 0; i + 1 < c.names.size(); ++i) {
      auto row = as<PLReportFormExcelModel>(out.list[i]);
      ASSERT_TRUE(row) << c.what;
      EXPECT_EQ(row->projectName, c.names[i]) << c.what;
    }
    // The delivery total has the same model type as its rows, so its place at the end is what
    // identifies it.
    auto total = as<PLReportFormExcelModel>(out.list.back());
    ASSERT_TRUE(total) << c.what;
    EXPECT_EQ(total->delivered,
              c.totalDelivered ? std::optional<std::string>(c.totalDelivered) : std::nullopt)
        << c.what;
    // A row that slipped into the last place would carry a project name, so this tells the two
    // apart even when the total is empty.
    EXPECT_FALSE(total->projectName) << c.what;
  }
}

// An object without a total still yields an empty total record, as the test above shows. A result
// that is no object yields nothing, yet counts as a success.
TEST_F(PLReportFormsHandelTest, AResultThatIsNotAnObjectGivesAnEmptyList) {
  for (const char* result : {"null", "[]", R"("x")", "3"}) {
    backend.reply(kTables, std::string(R"({"success":1,"result":)") + result + "}");
    backend.reply(kCharts, std::string(R"({"success":1,"result":)") + result + "}");
    backend.reply(kRegions, std::string(R"({"success":1,"result":)") + result + "}");
    // These kinds touch all three paths. The replies set once per result serve all seven queries.
    for (uint64_t kind : {0u, 2u, 4u, 5u, 6u, 7u, 10u}) {
      const Outcome out = query(kind);
      EXPECT_TRUE(out.succeeded) << kind << " " << result;
      EXPECT_TRUE(out.list.empty()) << kind << " " << result;
    }
  }
}

// A missing list must not end the parsing early: the total is read on its own and becomes the only
// record.
TEST_F(PLReportFormsHandelTest, RepairTableWithoutItsListStillHandsBackTheTotal) {
  backend.reply(kTables, R"({"success":1,"result":{"maintenanceTotal":{"unfinishedNum":"4"}}})");
  Outcome out = query(7);
  ASSERT_TRUE(out.succeeded);
  ASSERT_EQ(out.list.size(), 1u);
  ASSERT_TRUE(as<PLReportFormExcelRepairModel>(out.list[0]));
  EXPECT_EQ(as<PLReportFormExcelRepairModel>(out.list[0])->unfinishedNum, "4");

  // Replaces the reply on the same path. The null entry is skipped, so two entries and a total
  // give two records, not three.
  backend.reply(kTables,
                R"({"success":1,"result":{"maintenanceList":[{"projectName":"A"},null],
                    "maintenanceTotal":{"unfinishedNum":"4"}}})");
  out = query(7);
  ASSERT_EQ(out.list.size(), 2u);
  EXPECT_EQ(as<PLReportFormExcelRepairModel>(out.list[0])->projectName, "A");
}

TEST_F(PLReportFormsHandelTest, EveryTableKindHasItsOwnRowAndTotalTypes) {
  struct Case {
    uint64_t kind;
    const char* listKey;
    const char* totalKey;
    // Plain function pointers let a table of cases carry a type check for each kind.
    bool (*isRow)(const std::shared_ptr<PLRootModel>&);
    bool (*isTotal)(const std::shared_ptr<PLRootModel>&);
  };
  // The pointer argument is always null and only carries the type T. The unary plus turns the
  // inner lambda, which captures nothing, into a function pointer that fits the fields of Case.
  auto is = []<typename T>(T*) {
    return +[](const std::shared_ptr<PLRootModel>& r) {
      return bool(std::dynamic_pointer_cast<T>(r));
    };
  };
  // Kind 6 is missing here because the delivery test above covers it. Kind 10 is the only one
  // whose total has a different type from its rows.
  const Case cases[] = {
      {7, "maintenanceList", "maintenanceTotal", is((PLReportFormExcelRepairModel*)nullptr),
       is((PLReportFormExcelRepairModel*)nullptr)},
      {8, "complaintList", "complaintTotal", is((PLReportFormExcelComplaintModel*)nullptr),
       is((PLReportFormExcelComplaintModel*)nullptr)},
      {9, "performanceList", "performanceTotal", is((PLReportFormExcelPerformanceModel*)nullptr),
       is((PLReportFormExcelPerformanceModel*)nullptr)},
      {10, "supplierList", "supplierTotal", is((PLReportFormExcelSupplierModel*)nullptr),
       is((PLReportFormExcelSupplierTotalModel*)nullptr)},
      {11, "flawList", "flawTotal", is((PLReportFormExcelDefectModel*)nullptr),
       is((PLReportFormExcelDefectModel*)nullptr)},
  };
  for (const auto& c : cases) {
    // Two empty objects and an empty total are enough for three records, since only the record
    // types matter here; an empty row is kept, not dropped.
    os::Value result{{c.listKey, os::Value::array({os::Value::object(), os::Value::object()})},
                     {c.totalKey, os::Value::object()}};
    backend.reply(kTables, os::Value{{"success", 1}, {"result", result}});
    const Outcome out = query(c.kind);
    ASSERT_EQ(out.list.size(), 3u) << c.kind;
    EXPECT_TRUE(c.isRow(out.list[0]) && c.isRow(out.list[1])) << c.kind;
    EXPECT_TRUE(c.isTotal(out.list[2])) << c.kind;
  }
  // The supplier total is a type of its own, not a row.
  backend.reply(kTables, R"({"success":1,"result":{"supplierList":[{"supplierName":"S"}],
                              "supplierTotal":{"shutdownRate":"80%"}}})");
  const Outcome out = query(10);
  ASSERT_EQ(out.list.size(), 2u);
  EXPECT_EQ(as<PLReportFormExcelSupplierModel>(out.list[0])->supplierName, "S");
  // The cast gives null for the supplier total, so code that treats the last record as a supplier
  // row would find nothing.
  EXPECT_FALSE(as<PLReportFormExcelSupplierModel>(out.list[1]));
  EXPECT_EQ(as<PLReportFormExcelSupplierTotalModel>(out.list[1])->storedShutdownRate, "80%");
}

TEST_F(PLReportFormsHandelTest, ChartsGiveOneRecordOfTheirKind) {
  // One reply holds the lists of all four charts, so kinds 2 to 5 differ only in the model they
  // build from it. The first quantity is a JSON number on purpose: it has to arrive as the text
  // "12".
  backend.reply(kCharts, R"({"success":1,"result":{
      "deliveryNumberList":[{"name":"一月","quantity":12}],
      "defectsList":[{"name":"一月","quantity":"1.5"}],
      "complainList":[{"name":"二月","quantity":"3"}],
      "positionList":[],
      "maintenanceList":[{"name":"三月","quantity":"9"}]}})");
  Outcome out = query(2);
  ASSERT_EQ(out.list.size(), 1u);
  auto delivery = as<PLPLReportFormChartComeAcrossModel>(out.list[0]);
  ASSERT_TRUE(delivery);
  ASSERT_TRUE(delivery->deliveryNumberList);
  ASSERT_EQ(delivery->deliveryNumberList->size(), 1u);
  EXPECT_EQ((*delivery->deliveryNumberList)[0].quantity, "12");
  EXPECT_EQ((*delivery->defectsList)[0].quantity, "1.5");
  // A list absent from the reply stays unset. The empty positionList checked at the end is set but
  // has no entries, and the two states must not be merged.
  EXPECT_FALSE(delivery->actualDeliveryRateList);

  out = query(3);
  // at(0) throws on an empty list, so a missing record ends the test here instead of being read
  // past the end.
  ASSERT_TRUE(as<PLReportFormChartRepairModel>(out.list.at(0)));
  EXPECT_EQ((*as<PLReportFormChartRepairModel>(out.list[0])->maintenanceList)[0].name, "三月");
  out = query(4);
  ASSERT_TRUE(as<PLReportFormChartComplainModel>(out.list.at(0)));
  EXPECT_EQ((*as<PLReportFormChartComplainModel>(out.list[0])->complainList)[0].quantity, "3");
  out = query(5);
  ASSERT_TRUE(as<PLReportFormChartDefectModel>(out.list.at(0)));
  EXPECT_TRUE(as<PLReportFormChartDefectModel>(out.list[0])->positionList->empty());
}

TEST_F(PLReportFormsHandelTest, RegionsHoldTheirCompaniesAsRegions) {
  // Of the three entries the text is skipped, which leaves two regions. The companies cover both
  // forms of a nested list: none at all, and one that is empty.
  backend.reply(kRegions, R"({"success":1,"result":{"regionList":[
      {"title":"华东","value":"R1","companyList":[{"title":"上海公司","value":"C1"},
                                                 {"title":"杭州公司","value":"C2","companyList":[]}]},
      "not a region",
      {"title":"华南","value":"R2"}]}})");
  auto body = PLReportFormRequestModel::model();
  body->code = "R";
  const Outcome out = query(0, body);
  // Only code was set, so it has to be the only key in the body.
  EXPECT_EQ(backend.lastRequest(kRegions)->json(), *os::parseJSON(R"({"code":"R"})"));
  ASSERT_EQ(out.list.size(), 2u);
  auto east = as<PLReportFormSearchProjectModel>(out.list[0]);
  ASSERT_TRUE(east && east->companyList);
  ASSERT_EQ(east->companyList->size(), 2u);
  EXPECT_EQ((*east->companyList)[0].title, "上海公司");
  EXPECT_EQ((*east->companyList)[1].value, "C2");
  EXPECT_TRUE((*east->companyList)[1].companyList->empty());
  EXPECT_EQ(as<PLReportFormSearchProjectModel>(out.list[1])->title, "华南");
  // A region without companies keeps an unset list, so callers have to test it before they read
  // it.
  EXPECT_FALSE(as<PLReportFormSearchProjectModel>(out.list[1])->companyList);
}

TEST_F(PLReportFormsHandelTest, AFailureHandsOnTheRequestLayersTextOnly) {
  backend.reply(kTables, R"({"success":0,"error":"城市不存在"})");
  const Outcome out = query(6);
  EXPECT_FALSE(out.succeeded);
  // The text from the reply's error field must arrive unchanged, with no prefix or code added to
  // it.
  EXPECT_EQ(out.failure, "城市不存在");
}

}  // namespace
