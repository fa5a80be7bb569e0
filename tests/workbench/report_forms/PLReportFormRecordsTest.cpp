// The report records' readings and the request body's filter rules.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "platform/os/Value.h"
#include "workbench/report_forms/PLReportFormExcelComplaintModel.h"
#include "workbench/report_forms/PLReportFormExcelModel.h"
#include "workbench/report_forms/PLReportFormExcelPerformanceModel.h"
#include "workbench/report_forms/PLReportFormExcelRepairModel.h"
#include "workbench/report_forms/PLReportFormExcelSupplierModel.h"
#include "workbench/report_forms/PLReportFormExcelSupplierTotalModel.h"
#include "workbench/report_forms/PLReportFormRequestModel.h"

namespace {

using Text = std::optional<std::string>;

// The text must be valid JSON, because the parse result is unwrapped without a check; in these
// tests it is a literal.
os::Value json(const char* text) {
  return *os::parseJSON(text);
}

// The body's members as texts, whatever their order.
std::map<std::string, std::string> members(const PLReportFormRequestModel& body) {
  std::map<std::string, std::string> out;
  // Held by name so that it lives through the loop; a temporary that items() was called on would
  // be gone before the first step.
  const os::Value dictionary = body.bodyDictionary();
  for (const auto& [key, value] : dictionary.items())
    out[key] = value.is_string() ? value.get<std::string>() : value.dump();
  return out;
}

TEST(PLReportFormRecords, DeliveryRowsReadTheirRateWholeAndTheirDefectsWithTwoDecimals) {
  struct Case {
    const char* stored;  // JSON of the two members
    Text rate;
    Text defects;
  };
  // Halves round away from zero, 97.5 to 98 and -2.5 to -3, whether the member came as a number or
  // as text. A text without a number reads as zero in the field's own format, "0" or "0.00", while
  // an absent member stays without a value.
  const Case cases[] = {
      {R"({"actualDeliveryRate":97.5,"defects":1.236})", "98", "1.24"},
      {R"({"actualDeliveryRate":"-2.5","defects":"3"})", "-3", "3.00"},
      {R"({"actualDeliveryRate":"","defects":"x"})", "0", "0.00"},
      {R"({})", std::nullopt, std::nullopt},
  };
  for (const auto& c : cases) {
    auto row = PLReportFormExcelModel::fromDictionary(json(c.stored));
    EXPECT_EQ(row->actualDeliveryRate(), c.rate) << c.stored;
    EXPECT_EQ(row->defects(), c.defects) << c.stored;
  }
  // What came is kept as it came.
  const os::Value written =
      PLReportFormExcelModel::fromDictionary(json(R"({"actualDeliveryRate":97.5,"defects":"3"})"))
          ->toDictionary();
  // A number is kept as its text, 97.5 as "97.5". Rounding belongs to the getter, so writing a
  // record back loses no digits.
  EXPECT_EQ(written["actualDeliveryRate"], "97.5");
  EXPECT_EQ(written["defects"], "3");
}

TEST(PLReportFormRecords, WholeNumberFieldsReadTheNearestWholeNumberAndKeepTheirText) {
  struct Case {
    os::Value stored;  // null: the key is absent
    Text whole;
  };
  // A leading number counts and what follows it is ignored, so "12abc" reads 12; with no leading
  // number the reading is 0. The one real number, 12.4, is there because the back-end's members
  // may be either kind.
  const Case cases[] = {
      {"0.5", "1"},
      {"-0.5", "-1"},
      {"12abc", "12"},
      {"abc", "0"},
      {"85.5", "86"},
      {12.4, "12"},
      {os::Value(), std::nullopt},
  };
  // Two members and five record types share one rule, so each stored value is tried on the ten
  // getters.
  const char* const keys[] = {"averageProcessingTime", "shutdownRate"};
  for (const auto& c : cases) {
    for (const char* key : keys) {
      os::Value dictionary = os::Value::object();
      // A null case leaves the key out instead of storing null, since absence is what must give no
      // value.
      if (!c.stored.is_null()) dictionary[key] = c.stored;
      const std::string trace = std::string(key) + " " + c.stored.dump();
      // The five records read the same dictionary, which holds just the member under test; their
      // other members are absent.
      auto repair = PLReportFormExcelRepairModel::fromDictionary(dictionary);
      auto complaint = PLReportFormExcelComplaintModel::fromDictionary(dictionary);
      auto performance = PLReportFormExcelPerformanceModel::fromDictionary(dictionary);
      auto supplier = PLReportFormExcelSupplierModel::fromDictionary(dictionary);
      auto total = PLReportFormExcelSupplierTotalModel::fromDictionary(dictionary);
      // Picks the getter that goes with the key, as the key is a text and the getters are methods.
      const bool average = std::string(key) == "averageProcessingTime";
      EXPECT_EQ(average ? repair->averageProcessingTime() : repair->shutdownRate(), c.whole)
          << trace;
      EXPECT_EQ(average ? complaint->averageProcessingTime() : complaint->shutdownRate(), c.whole)
          << trace;
      EXPECT_EQ(average ? performance->averageProcessingTime() : performance->shutdownRate(),
                c.whole)
          << trace;
      EXPECT_EQ(average ? supplier->averageProcessingTime() : supplier->shutdownRate(), c.whole)
          << trace;
      EXPECT_EQ(average ? total->averageProcessingTime() : total->shutdownRate(), c.whole) << trace;
      // The stored text is never rewritten.
      if (!c.stored.is_null())
        EXPECT_EQ(repair->toDictionary()[key], c.stored.is_string() ? c.stored : os::Value("12.4"))
            << trace;
      else
        EXPECT_FALSE(repair->toDictionary().contains(key)) << trace;
    }
  }
}

TEST(PLReportFormRecords, AnEngineersSatisfactionReadingZeroIsADash) {
  struct Case {
    const char* stored;
    Text performance;
    Text repair;  // the repair record has no dash rule
  };
  // The dash depends on the rounded reading, not on the stored text: 0.4 and -0.4 both round to
  // zero and show "-", while 0.6 rounds to 1 and is shown. The repair record gives "0" for -0.4,
  // without a minus sign. An absent member is not a zero and stays without a value in both.
  const Case cases[] = {
      {R"({"satisfaction":"0.4"})", "-", "0"}, {R"({"satisfaction":"-0.4"})", "-", "0"},
      {R"({"satisfaction":"0.6"})", "1", "1"}, {R"({"satisfaction":"98.5"})", "99", "99"},
      {R"({})", std::nullopt, std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PLReportFormExcelPerformanceModel::fromDictionary(json(c.stored))->satisfaction(),
              c.performance)
        << c.stored;
    EXPECT_EQ(PLReportFormExcelRepairModel::fromDictionary(json(c.stored))->satisfaction(),
              c.repair)
        << c.stored;
  }
}

TEST(PLReportFormRecords, TheSupplierTotalHasNoNameOrId) {
  // The input does carry an id and a name, so their absence from the written dictionary shows that
  // the record drops them, while unfinishedNum comes through.
  auto total = PLReportFormExcelSupplierTotalModel::fromDictionary(
      json(R"({"supplierId":"s1","supplierName":"S","unfinishedNum":"3"})"));
  const os::Value written = total->toDictionary();
  EXPECT_FALSE(written.contains("supplierId"));
  EXPECT_FALSE(written.contains("supplierName"));
  EXPECT_EQ(written["unfinishedNum"], "3");
}

TEST(PLReportFormRequestModel, TableFiltersWriteTheirKeysAndTheTimeRange) {
  struct Case {
    const char* filter;
    std::map<std::string, std::string> body;
  };
  // A start date sends the range and drops the condition; a blank one sends the condition and
  // drops both dates. Project ids are joined with commas in list order and their names are not
  // sent. An empty project list writes no projectIds key, and a null filter adds nothing to the
  // status.
  const Case cases[] = {
      {R"({"city":"c1","type":"3","startTime":"2024-03-01","endTime":"2024-03-31",
           "condition":"0"})",
       {{"status", "2"},
        {"city", "c1"},
        {"type", "3"},
        {"startTime", "2024-03-01"},
        {"endTime", "2024-03-31"}}},
      {R"({"city":"c1","type":"3","startTime":"","endTime":"","condition":"3"})",
       {{"status", "2"}, {"city", "c1"}, {"type", "3"}, {"condition", "3"}}},
      {R"({"condition":"1","project":[{"name":"A","id":"a1"},{"name":"B","id":"b2"},
           {"name":"C","id":"c3"}]})",
       {{"status", "2"}, {"condition", "1"}, {"projectIds", "a1,b2,c3"}}},
      {R"({"condition":"1","project":[]})", {{"status", "2"}, {"condition", "1"}}},
      {R"(null)", {{"status", "2"}}},
  };
  for (const auto& c : cases) {
    auto body = PLReportFormRequestModel::model();
    // Set before the filter is written, so each expected body also shows that writing leaves the
    // status alone.
    body->status = "2";
    body->writeTableFilter(json(c.filter));
    EXPECT_EQ(members(*body), c.body) << c.filter;  // no paging keys either
  }
}

TEST(PLReportFormRequestModel, ChartFiltersWriteScopeAndTimeRange) {
  struct Case {
    const char* filter;
    std::map<std::string, std::string> body;
  };
  // The chart filter has its own names: its id is written as area and its cityType as type, where
  // the table filter writes city and type under their own names. The choice between range and
  // preset is the same.
  const Case cases[] = {
      {R"({"id":"g1","cityType":"1","startTime":"2024-03-01","endTime":"2024-03-31",
           "condition":"0"})",
       {{"status", "4"},
        {"area", "g1"},
        {"type", "1"},
        {"startTime", "2024-03-01"},
        {"endTime", "2024-03-31"}}},
      {R"({"id":"r2","cityType":"2","startTime":"","condition":"3"})",
       {{"status", "4"}, {"area", "r2"}, {"type", "2"}, {"condition", "3"}}},
      {R"(null)", {{"status", "4"}}},
  };
  for (const auto& c : cases) {
    auto body = PLReportFormRequestModel::model();
    body->status = "4";
    body->writeChartFilter(json(c.filter));
    EXPECT_EQ(members(*body), c.body) << c.filter;
  }
}

TEST(PLReportFormRequestModel, AKeptBodyCarriesNothingOfTheLastFilter) {
  // Each write starts from what a new body would hold, so the range of one load never rides
  // along with the preset of the next.
  auto body = PLReportFormRequestModel::model();
  body->status = "5";
  // Fills as many keys as a table filter can leave behind: city, both dates and the project ids.
  body->writeTableFilter(json(R"({"city":"c1","type":"3","startTime":"2024-03-01",
      "endTime":"2024-03-31","condition":"0","project":[{"id":"e1"}]})"));
  // Has no city or project, so these must vanish along with the dates, and the blank start date
  // lets condition 2 through.
  body->writeTableFilter(json(R"({"type":"3","startTime":"","condition":"2"})"));
  EXPECT_EQ(members(*body), (std::map<std::string, std::string>{
                                {"status", "5"}, {"type", "3"}, {"condition", "2"}}));
  // The same body now goes from a table filter to a chart filter, so the condition of the last
  // write must not stay next to this range.
  body->writeChartFilter(json(R"({"id":"g1","cityType":"1","startTime":"2024-01-01",
      "endTime":"2024-01-31"})"));
  // Here startTime is absent, not blank, and that too counts as having no range. The status set at
  // the start must have survived the four writes.
  body->writeChartFilter(json(R"({"id":"g1","cityType":"1","condition":"4"})"));
  EXPECT_EQ(members(*body),
            (std::map<std::string, std::string>{
                {"status", "5"}, {"area", "g1"}, {"type", "1"}, {"condition", "4"}}));
}

}  // namespace
