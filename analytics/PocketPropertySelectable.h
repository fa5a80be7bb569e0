#pragma once
// A dashboard page that follows the scope chosen on the owner analytics root page: the root page
// hands it every answer of the property chooser (nullopt when the chooser gave none), and the page
// takes its new ids from it and reloads. Main thread only.
#include <optional>

#include "missions/list/choosers/PLMissionChoosePropertyController.h"

class PocketPropertySelectable {
 public:
  virtual ~PocketPropertySelectable() = default;
  virtual void applyPropertySelection(
      const std::optional<PLMissionChoosePropertyResult>& result) = 0;
};
