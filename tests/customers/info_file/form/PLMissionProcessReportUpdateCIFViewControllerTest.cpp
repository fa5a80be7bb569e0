// The customer information form's way back: leaving without submitting and after a submit,
// with and without the opener's callback.
#include "customers/info_file/form/PLMissionProcessReportUpdateCIFViewController.h"

#include <gtest/gtest.h>

#include "platform/os/ClassRegistry.h"
#include "tests/missions/list/search/MissionScreenScene.h"

namespace {

TEST(PLMissionProcessReportUpdateCIFViewController, ItReturnsOneOrTwoScreensBack) {
  struct Case {
    const char* name;
    bool popLast;
    bool submit;
    bool callback;
    size_t stackAfter;  // below: root, first, second, form
    int called;
  };
  const Case cases[] = {
      {"leaving, pop last", true, false, false, 3, 0},
      {"leaving", false, false, false, 2, 0},
      {"submitted with a callback", false, true, true, 3, 1},
      {"submitted without one", true, true, false, 2, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MissionScreenScene s;
    s.push(std::make_shared<ui::ViewController>());
    s.push(std::make_shared<ui::ViewController>());
    auto form = os::ClassRegistry::shared().create<PLMissionProcessReportUpdateCIFViewController>(
        "PLMissionProcessReportUpdateCIFViewController");
    ASSERT_NE(form, nullptr);
    int called = 0;
    form->setIsPopLast(c.popLast);
    if (c.callback) form->setUpdateStatusResult([&called] { ++called; });
    s.push(form);
    if (c.submit)
      form->submitSucceeded();
    else
      form->popWhereFrom();
    s.h.advance(1);
    EXPECT_EQ(s.nav->viewControllers().size(), c.stackAfter);
    EXPECT_EQ(called, c.called);
  }
}

}  // namespace
