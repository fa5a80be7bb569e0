#pragma once
// The application loop: the process entry hands it the process arguments and the name of its
// delegate class. It creates the delegate through the class registry (no delegate when no class
// has that name), makes it the application's delegate and keeps it for the life of the loop,
// delivers the launch as the loop's first work, runs the main run loop until it is stopped and
// then delivers the termination. Only the platform's own application class exists, so a principal
// class name is not used. Main thread.
#include <optional>
#include <string>

namespace ui {

int ApplicationMain(int argc, char** argv, const std::optional<std::string>& principalClassName,
                    const std::optional<std::string>& delegateClassName);

}  // namespace ui
