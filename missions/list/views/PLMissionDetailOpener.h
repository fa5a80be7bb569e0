#pragma once
// Opens the mission detail of a list row: the "PLMissionDetailViewController" scene of the
// storyboard "MissionDetail" with the mission id, pushed animated on the screen's navigation
// stack. Main thread only.
#include <optional>
#include <string>

#include "platform/ui/ViewController.h"

void PLOpenMissionDetail(ui::ViewController& from, const std::optional<std::string>& taskID);
