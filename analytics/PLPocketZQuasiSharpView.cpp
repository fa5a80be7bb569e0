/*
 * Builds the chart in two steps: the constructor hands fixed data to the base, then make() sets up
 * the interface.
 */
#include "analytics/PLPocketZQuasiSharpView.h"

#include "platform/os/MainQueue.h"

std::shared_ptr<PLPocketZQuasiSharpView> PLPocketZQuasiSharpView::make(const ui::Rect& frame) {
  OS_ASSERT_MAIN_THREAD();
  // The constructor here makes no setupUI() call, so it follows once the shared object exists.
  auto view = std::make_shared<PLPocketZQuasiSharpView>(frame);
  view->setupUI();
  return view;
}

PLPocketZQuasiSharpView::PLPocketZQuasiSharpView(const ui::Rect& frame)
    : PLPocketZBarChartView(frame,
                            {{"准1", "准2", "准3", "磨1", "磨2", "稳", "老1", "老2", "老3", "不详"},
                             "准磨稳老各个阶段人数占比",
                             "zmwl",
                             std::string("0000")}) {}
