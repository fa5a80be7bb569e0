#pragma once
// What the home pages open for a tap on their mission counters and on their "my data" figures,
// the same on every home page. Each answers a new screen to push, or nullptr when the tag opens
// nothing. Main thread only.
#include <memory>

#include "platform/ui/ViewController.h"

// 13 the approvals; a tag from 9 on the list of missions of type tag − 9.
std::shared_ptr<ui::ViewController> PLMissionCounterScreen(long tag);
// 14 the satisfaction comparison, 15 the missions closed this week, 16 and 17 the personal-data
// mission lists of type 0 and 1.
std::shared_ptr<ui::ViewController> PLPersonalDataScreen(long tag);
