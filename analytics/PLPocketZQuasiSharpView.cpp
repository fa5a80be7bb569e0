#include "analytics/PLPocketZQuasiSharpView.h"

// Without a company in the scope rule the body asks for the "0000" company.
PLPocketZQuasiSharpView::PLPocketZQuasiSharpView(const ui::Rect& frame)
    : PLPocketZSurveyChartView(frame, "zmwl", 1, std::string("0000")) {}
