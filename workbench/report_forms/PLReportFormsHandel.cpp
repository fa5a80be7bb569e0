/*
 * Sends the report queries and turns their replies into records, driven by one table that gives
 * each kind its path, keys, record types and mapping thread. A request looks up its row, sends the
 * body to the row's path and hands the reply to `read`, either at once or on a background queue
 * with the records passed back to the main queue. `recordsFromResult` runs the same mapping
 * without a request. A new kind needs just a table row, as long as one of the three readings fits
 * its reply.
 */
#include "workbench/report_forms/PLReportFormsHandel.h"

#include "foundation/net/PLRequest.h"
#include "platform/os/DispatchQueue.h"
#include "platform/os/MainQueue.h"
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

using Record = std::shared_ptr<PLRootModel>;
using MapOne = Record (*)(const os::Value&);

// Gives the record classes one common signature, so the table can hold their mappers as plain
// function pointers.
template <typename T>
Record mapOne(const os::Value& dictionary) {
  return T::fromDictionary(dictionary);
}

enum class Reading {
  List,   // the objects of the list key
  Chart,  // the whole result as one record
  Table,  // the objects of the list key, then the total
};

// Which pointers may be null follows from `reading`: a chart has neither key nor total, a list has
// a list key but no total, and a table has both keys and both mappers.
struct ReportKind {
  uint64_t kind;
  const char* path;
  Reading reading;
  bool mapsOffMain;
  const char* listKey;
  const char* totalKey;
  MapOne row;    // the record of an element of the list, or of the whole chart
  // May make another class than `row` does: for kind 10 the last record is a supplier total, so a
  // cast must go by position.
  MapOne total;  // the record of the total
};

constexpr const char* kRegions = "/app/home/queryRegionCode";
// Kinds 2 to 5 share this path and 6 to 11 the next one, so the kind, not the path, decides how a
// reply is read.
constexpr const char* kCharts = "/app/home/querygroupRegionalReport";
constexpr const char* kTables = "/app/home/queryCityReport";

// Charts 2 to 4 are mapped where the reply arrives (the main queue); the defect chart and the
// lists, whose replies can be long, off the main thread.
constexpr ReportKind kKinds[] = {
    {0, kRegions, Reading::List, true, "regionList", nullptr,
     &mapOne<PLReportFormSearchProjectModel>, nullptr},
    {2, kCharts, Reading::Chart, false, nullptr, nullptr,
     &mapOne<PLPLReportFormChartComeAcrossModel>, nullptr},
    {3, kCharts, Reading::Chart, false, nullptr, nullptr, &mapOne<PLReportFormChartRepairModel>,
     nullptr},
    {4, kCharts, Reading::Chart, false, nullptr, nullptr, &mapOne<PLReportFormChartComplainModel>,
     nullptr},
    {5, kCharts, Reading::Chart, true, nullptr, nullptr, &mapOne<PLReportFormChartDefectModel>,
     nullptr},
    {6, kTables, Reading::Table, true, "deliveryList", "deliveryTotal",
     &mapOne<PLReportFormExcelModel>, &mapOne<PLReportFormExcelModel>},
    {7, kTables, Reading::Table, true, "maintenanceList", "maintenanceTotal",
     &mapOne<PLReportFormExcelRepairModel>, &mapOne<PLReportFormExcelRepairModel>},
    {8, kTables, Reading::Table, true, "complaintList", "complaintTotal",
     &mapOne<PLReportFormExcelComplaintModel>, &mapOne<PLReportFormExcelComplaintModel>},
    {9, kTables, Reading::Table, true, "performanceList", "performanceTotal",
     &mapOne<PLReportFormExcelPerformanceModel>, &mapOne<PLReportFormExcelPerformanceModel>},
    {10, kTables, Reading::Table, true, "supplierList", "supplierTotal",
     &mapOne<PLReportFormExcelSupplierModel>, &mapOne<PLReportFormExcelSupplierTotalModel>},
    {11, kTables, Reading::Table, true, "flawList", "flawTotal",
     &mapOne<PLReportFormExcelDefectModel>, &mapOne<PLReportFormExcelDefectModel>},
};

const ReportKind* findKind(uint64_t kind) {
  for (const auto& row : kKinds)
    if (row.kind == kind) return &row;
  // The numbers have gaps: 1 has no row, so callers must handle null.
  return nullptr;
}

PLReportFormsHandel::Records read(const ReportKind& kind, const os::Value& result) {
  PLReportFormsHandel::Records records;
  // This comes before the table branch, so a reply that is no dictionary gives no records at all,
  // not even an empty total; test for that before taking the last element.
  if (!result.is_object()) return records;
  // Charts must leave here, since their list key is null and the lookup below needs one.
  if (kind.reading == Reading::Chart) {
    records.push_back(kind.row(result));
    return records;
  }
  const auto list = result.find(kind.listKey);
  if (list != result.end() && list->is_array())
    for (const auto& element : *list)
      if (element.is_object()) records.push_back(kind.row(element));
  if (kind.reading == Reading::Table) {
    // Every table takes the last element as its total row, so a reply without a total still
    // ends with one, empty.
    const auto total = result.find(kind.totalKey);
    // Three list objects and a total make four records, and a table with no rows still makes one.
    records.push_back(
        kind.total(total != result.end() && total->is_object() ? *total : os::Value::object()));
  }
  return records;
}

}  // namespace

std::optional<std::string> PLReportFormsHandel::pathForKind(uint64_t kind) {
  const ReportKind* row = findKind(kind);
  if (!row) return std::nullopt;
  return std::string(row->path);
}

PLReportFormsHandel::Records PLReportFormsHandel::recordsFromResult(uint64_t kind,
                                                                    const os::Value& result) {
  const ReportKind* row = findKind(kind);
  return row ? read(*row, result) : Records{};
}

void PLReportFormsHandel::reportFormHandelRequest(std::shared_ptr<PLReportFormRequestModel> body,
                                                  uint64_t kind, Success success, Failed failed) {
  OS_ASSERT_MAIN_THREAD();
  const ReportKind* row = findKind(kind);
  // An unknown kind sends nothing and calls neither block.
  if (!row) return;

  auto request = std::make_shared<PLRequest>(std::move(body));
  request->setIsNeedBodyToSendParas(true);
  request->setUrl(std::string(row->path));
  request->startRequest(
      [row, success = std::move(success)](const os::Value& result) {
        if (!row->mapsOffMain) {
          Records records = read(*row, result);
          if (success) success(records);
          return;
        }
        // The reply is copied into the block because the reference need not outlast this callback,
        // while `row` can travel as a bare pointer into the static table. `mutable` allows
        // `success` to be moved on to the main queue.
        os::DispatchQueue::global()->async([row, success, result]() mutable {
          Records records = read(*row, result);
          // Moved to the main queue, so the screen the block holds is let go there.
          os::MainQueue::async([success = std::move(success), records = std::move(records)] {
            if (success) success(records);
          });
        });
      },
      [failed = std::move(failed)](const std::optional<std::string>& message) {
        if (failed) failed(message);
      });
}
