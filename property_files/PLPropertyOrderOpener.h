#pragma once
// Opens an order of the property file's order lists: every mission detail already on the
// navigation stack is removed first (the other screens keep their order), so going back from the
// new one returns to the list. Main thread only.
#include <optional>
#include <string>

#include "platform/ui/ViewController.h"

void PLOpenPropertyOrder(ui::ViewController& from, const std::optional<std::string>& orderId);
