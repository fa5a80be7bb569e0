/*
 * Rebuilds the navigation stack without mission details, then hands the order id to
 * PLOpenMissionDetail. Without a navigation controller it does nothing, so the order is not opened
 * either.
 */
#include "property_files/PLPropertyOrderOpener.h"

#include <memory>
#include <vector>

#include "missions/detail/screen/PLMissionDetailViewController.h"
#include "missions/list/views/PLMissionDetailOpener.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/NavigationController.h"

void PLOpenPropertyOrder(ui::ViewController& from, const std::optional<std::string>& orderId) {
  OS_ASSERT_MAIN_THREAD();
  auto* nav = from.navigationController();
  if (!nav) return;
  std::vector<std::shared_ptr<ui::ViewController>> kept;
  for (const auto& screen : nav->viewControllers())
    if (!dynamic_cast<PLMissionDetailViewController*>(screen.get())) kept.push_back(screen);
  // The sizes differ only if a detail was dropped; otherwise the stack is left untouched.
  if (kept.size() != nav->viewControllers().size()) nav->setViewControllers(kept, false);
  PLOpenMissionDetail(from, orderId);
}
