/*
 * Registers the screen with its storyboard, along with the segue that leads to it from the
 * rectification home. Both registrations share one identifier constant, so the segue's target
 * cannot drift from the scene's name.
 */
#include "rectification/PLProblemBatchRecheckViewController.h"

#include "platform/ui/Storyboard.h"

namespace {
constexpr const char* kBatchRecheckIdentifier = "PLProblemBatchRecheckViewController";
ui::RegisterScene<PLProblemBatchRecheckViewController> PLProblemBatchRecheckViewControllerScene(
    "Main", kBatchRecheckIdentifier);
ui::RegisterSegue PLBatchRecheckFromHome("Main", "PLProblemRepairHomeViewController",
                                         "batchRecheckVC", kBatchRecheckIdentifier);
}  // namespace

PLProblemBatchRecheckViewController::PLProblemBatchRecheckViewController() = default;
PLProblemBatchRecheckViewController::~PLProblemBatchRecheckViewController() = default;
