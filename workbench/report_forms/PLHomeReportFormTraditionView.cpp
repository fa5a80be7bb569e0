/*
 * Pairs the delivery record type with the cell method that draws it; all other behaviour comes
 * from the shared base class.
 */
#include "workbench/report_forms/PLHomeReportFormTraditionView.h"

namespace {

const PLReportFormChartView::Kind kDelivery{
    "1", 2, 3,
    &PLReportFormChartView::fillWith<PLPLReportFormChartComeAcrossModel,
                                     &PLHomeFormReportDeliverTableViewCell::cellContentData>};

}  // namespace

PLHomeReportFormTraditionView::PLHomeReportFormTraditionView(const ui::Rect& frame)
    : PLReportFormChartView(kDelivery, frame) {}
