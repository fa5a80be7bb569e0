#pragma once
// A company row as the party chooser hands it back to the mission form screens.
#include <memory>
#include <string>

#include "missions/detail/records/PLMissionCompanysDBModel.h"

inline std::shared_ptr<PLMissionCompanysDBModel> company(const std::string& id,
                                                         const std::string& name) {
  auto row = PLMissionCompanysDBModel::model();
  row->builderId = id;
  row->builderName = name;
  return row;
}
