#include "workbench/report_forms/PLHomeReportFormComplaintView.h"

namespace {

const PLReportFormChartView::Kind kComplaint{
    "3", 4, 2,
    &PLReportFormChartView::fillWith<PLReportFormChartComplainModel,
                                     &PLHomeFormReportDeliverTableViewCell::complaintContentData>};

}  // namespace

PLHomeReportFormComplaintView::PLHomeReportFormComplaintView(const ui::Rect& frame)
    : PLReportFormChartView(kComplaint, frame) {}
