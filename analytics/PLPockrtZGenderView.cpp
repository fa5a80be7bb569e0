#include "analytics/PLPockrtZGenderView.h"

PLPockrtZGenderView::PLPockrtZGenderView(const ui::Rect& frame)
    : PLPocketZSurveyChartView(frame, "gender", 2, std::nullopt) {}
