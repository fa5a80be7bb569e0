/*
 * Joins the class registry, the shared application, the main queue and the main run loop into one
 * blocking call, which returns 0 once the loop stops.
 */
#include "platform/ui/ApplicationMain.h"

#include <memory>

#include "platform/os/ClassRegistry.h"
#include "platform/os/MainQueue.h"
#include "platform/os/RunLoop.h"
#include "platform/ui/Application.h"

namespace ui {

int ApplicationMain(int argc, char** argv, const std::optional<std::string>& principalClassName,
                    const std::optional<std::string>& delegateClassName) {
  OS_ASSERT_MAIN_THREAD();
  (void)argc;
  (void)argv;
  (void)principalClassName;
  std::shared_ptr<ApplicationDelegate> delegate;
  if (delegateClassName)
    delegate = std::dynamic_pointer_cast<ApplicationDelegate>(
        os::ClassRegistry::shared().create(*delegateClassName));
  auto& application = Application::shared();
  application.setDelegate(delegate);
  // Queued rather than called here, so that the delegate, already set above, hears of the launch
  // from inside the running loop.
  os::MainQueue::async([] { Application::shared().deliverLaunch(); });
  os::RunLoop::main().run();
  Application::shared().deliverWillTerminate();
  Application::shared().setDelegate({});
  return 0;
}

}  // namespace ui
