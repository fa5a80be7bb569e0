#include "missions/list/views/PLMissionDetailOpener.h"

#include <memory>

#include "missions/detail/screen/PLMissionDetailViewController.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Storyboard.h"

void PLOpenMissionDetail(ui::ViewController& from, const std::optional<std::string>& taskID) {
  OS_ASSERT_MAIN_THREAD();
  auto board = ui::Storyboard::storyboardWithName("MissionDetail");
  if (!board) return;
  auto detail = std::dynamic_pointer_cast<PLMissionDetailViewController>(
      board->instantiateViewControllerWithIdentifier("PLMissionDetailViewController"));
  if (!detail) return;
  detail->setTaskID(taskID);
  if (auto* nav = from.navigationController()) nav->pushViewController(detail, true);
}
