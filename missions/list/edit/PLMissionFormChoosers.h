#pragma once
// Choices the mission form screens open the same way: the party chooser over the companies
// chosen so far, and the minute-precise time sheet. Main thread only.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "missions/process/PLSelectionWithNetViewController.h"
#include "platform/ui/NavigationController.h"

namespace PLMissionFormChoosers {

// The ids of a comma-joined list; none for no list.
std::vector<std::string> splitIds(const std::optional<std::string>& ids);

// Pushes the party chooser the session keeps (else a new one) with the companies of `ids` shown
// as chosen, single choice, the search placeholder of the mission forms and, when given, the
// kind of party. `chosen` gets the rows the user picks.
void openCompanyChooser(ui::NavigationController* nav, const std::optional<std::string>& ids,
                        std::optional<std::int64_t> type,
                        PLSelectionWithNetViewController::ResultBlock chosen);

// Shows the time sheet titled "选择时间" at minute precision; `chosen` gets the text
// ("yyyy-MM-dd HH:mm") and its milliseconds since 1970.
void showTimePicker(std::function<void(const std::string& text, std::int64_t stamp)> chosen);

}  // namespace PLMissionFormChoosers
