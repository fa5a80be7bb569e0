#pragma once
// What the process-wide widgets share: how they become the ones that the foundation and the offline
// engine reach through PLUIServices, and the window they show in. Main thread, except the
// installation, which runs wherever a widget is created.
#include <memory>

#include "platform/ui/Window.h"

// Makes the toast and the loading indicator the ones behind PLUIServices. The toast and the
// indicator call it when they are created; a process reset drops it with them.
void PLInstallWidgetServices();

// The application delegate's window; nullptr before the delegate has one.
std::shared_ptr<ui::Window> PLApplicationWindow();
