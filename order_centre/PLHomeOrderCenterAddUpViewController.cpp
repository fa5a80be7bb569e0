/*
 * Binds the shared statistics screen to the cumulative summary request with the top type
 * "cumulative", and registers the class under its own name during static initialisation.
 */
#include "order_centre/PLHomeOrderCenterAddUpViewController.h"

#include "order_centre/PLHomeOrderCenterHander.h"
#include "platform/os/ClassRegistry.h"

namespace {
os::RegisterClass<PLHomeOrderCenterAddUpViewController>
    PLHomeOrderCenterAddUpViewControllerRegistration("PLHomeOrderCenterAddUpViewController");
}  // namespace

PLHomeOrderCenterAddUpViewController::PLHomeOrderCenterAddUpViewController()
    : PLHomeOrderCenterStatisticsViewController(PLHomeOrderCenterHander::kCumulativeSummary,
                                                "cumulative") {}
