/*
 * Differs from its base only in the constants passed up, among them the repair record type and its
 * cell method.
 */
#include "workbench/report_forms/PLHomeReportmaintainView.h"

namespace {

const PLReportFormChartView::Kind kRepair{
    "2", 3, 4,
    &PLReportFormChartView::fillWith<PLReportFormChartRepairModel,
                                     &PLHomeFormReportDeliverTableViewCell::repairContentData>};

}  // namespace

PLHomeReportmaintainView::PLHomeReportmaintainView(const ui::Rect& frame)
    : PLReportFormChartView(kRepair, frame) {}
