#include "analytics/PLHomePocketZCityView.h"

PLHomePocketZCityView::PLHomePocketZCityView(const ui::Rect& frame)
    : PLPocketZSurveyChartView(frame, "province", 4, std::nullopt) {}
