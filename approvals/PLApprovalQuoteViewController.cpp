/*
 * Registers the screen under its class name, so that it can be made from that string, and gives
 * its view a white background once the base class has done its own set-up.
 */
#include "approvals/PLApprovalQuoteViewController.h"

#include "foundation/media/PLColor.h"
#include "platform/os/ClassRegistry.h"
#include "platform/os/MainQueue.h"
#include "ui/style/PLConstants.h"

namespace {
os::RegisterClass<PLApprovalQuoteViewController> PLApprovalQuoteViewControllerRegistration(
    "PLApprovalQuoteViewController");
}  // namespace

PLApprovalQuoteViewController::PLApprovalQuoteViewController() = default;
PLApprovalQuoteViewController::~PLApprovalQuoteViewController() = default;

void PLApprovalQuoteViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewDidLoad();
  view()->setBackgroundColor(PLColorFromHex(PLWhiteHex));
}
