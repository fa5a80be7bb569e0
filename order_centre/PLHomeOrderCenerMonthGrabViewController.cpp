/*
 * Binds the shared statistics screen to the monthly summary request with the top type "month", and
 * registers the class under its own name at start-up.
 */
#include "order_centre/PLHomeOrderCenerMonthGrabViewController.h"

#include "order_centre/PLHomeOrderCenterHander.h"
#include "platform/os/ClassRegistry.h"

namespace {
os::RegisterClass<PLHomeOrderCenerMonthGrabViewController>
    PLHomeOrderCenerMonthGrabViewControllerRegistration("PLHomeOrderCenerMonthGrabViewController");
}  // namespace

PLHomeOrderCenerMonthGrabViewController::PLHomeOrderCenerMonthGrabViewController()
    : PLHomeOrderCenterStatisticsViewController(PLHomeOrderCenterHander::kMonthSummary, "month") {}
