#pragma once
// What both back-button bases put in the bar: the back item and the title view.
#include <functional>
#include <memory>
#include <string>

#include "platform/ui/Label.h"
#include "platform/ui/NavigationItem.h"

// The "icon_blackback" item, width -15, that runs `pop`.
ui::BarButtonItemPtr PLRootBackItem(std::function<void()> pop);
// A label 28 high holding the text in "PingFangSC-Semibold" 20, centred, as wide as the text.
std::shared_ptr<ui::Label> PLRootTitleView(const std::string& text);
