#pragma once
// The alert that tells the user a permission is off: the message without a title, "取消" and
// "前往", which opens the application's page of the system settings when the system can. Main
// thread only.
#include <string>

#include "platform/ui/ViewController.h"

// Presents the alert, animated, on the controller.
void PLPresentSettingsAlert(ui::ViewController& presenter, const std::string& message);
// The same with a title, "前往" before "取消".
void PLPresentTitledSettingsAlert(ui::ViewController& presenter, const std::string& title,
                                  const std::string& message);
