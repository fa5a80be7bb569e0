/*
 * Supplies the base bar chart with the age names, the caption and the statistic's name, and builds
 * the view in two steps.
 */
#include "analytics/PLPocketZAgeView.h"

#include "platform/os/MainQueue.h"

std::shared_ptr<PLPocketZAgeView> PLPocketZAgeView::make(const ui::Rect& frame) {
  OS_ASSERT_MAIN_THREAD();
  auto view = std::make_shared<PLPocketZAgeView>(frame);
  // Has to follow make_shared, since setupUI takes weak references to the view itself.
  view->setupUI();
  return view;
}

PLPocketZAgeView::PLPocketZAgeView(const ui::Rect& frame)
    : PLPocketZBarChartView(frame, {{"0-6", "7-12", "13-18", "19-22", "23-30", "31-40", "41-50",
                                     "51-60", "61以上", "不详"},
                                    "各年龄阶段人数与占比",
                                    "age",
                                    std::nullopt}) {}
