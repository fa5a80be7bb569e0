/*
 * Holds the defect counts as optional text that is read straight from the members, with no
 * rounding step as in the sibling rows that have rates.
 */
#pragma once
// A row of the defect table, or its total: defect counts per part of the house.
#include <optional>
#include <string>

#include "foundation/net/PLRootModel.h"

class PLReportFormExcelDefectModel : public PLModel<PLReportFormExcelDefectModel> {
 public:
  // These can be absent, and a total built from an empty dictionary has none of the texts, so test
  // a field before using it.
  std::optional<std::string> projectId;
  std::optional<std::string> projectName;
  std::optional<std::string> door;
  std::optional<std::string> electricalFacilities;
  std::optional<std::string> wallSpace;
  std::optional<std::string> woodFloor;
  std::optional<std::string> tile;
  std::optional<std::string> window;
  std::optional<std::string> hardwareFitting;
  std::optional<std::string> cupboard;
  std::optional<std::string> sanitaryAppliance;

  static Fields fields() {
    return {
        PL_FIELD(projectId),
        PL_FIELD(projectName),
        PL_FIELD(door),
        PL_FIELD(electricalFacilities),
        PL_FIELD(wallSpace),
        PL_FIELD(woodFloor),
        PL_FIELD(tile),
        PL_FIELD(window),
        PL_FIELD(hardwareFitting),
        PL_FIELD(cupboard),
        PL_FIELD(sanitaryAppliance),
    };
  }
};
