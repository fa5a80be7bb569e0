#pragma once
// How the dashboard pages name their scope in the title strip, and how the survey-like pages take
// a scope chosen in the property chooser. "全部项目" reads "all projects"; the chooser's "不限"
// entries carry company id "0", project id 0 and stage id 0. The signed-in user's permission text
// is compared as a whole. Main thread only.
#include <optional>
#include <string>

#include "missions/list/choosers/PLMissionChoosePropertyController.h"

// The names a page keeps of its scope.
struct PLPocketZScopeNames {
  std::string areaName;
  std::string companyName;
  std::string projectName;
};

// The title of the scope: the opening scope's without an answer, else the chosen one's.
std::string PLPocketZScopeTitle(const std::optional<PLMissionChoosePropertyResult>& answer,
                                const PLPocketZScopeNames& names);

// The eight scope texts of a survey-like page.
struct PLPocketZScopeTexts {
  std::string companyNameString;
  std::string companyIdString;
  std::string areaIdString;
  std::string areaNameString;
  std::string projectIdString;
  std::string projectNameString;
  std::string stageIdString;
  std::string stageNameString;
};

// Takes a chooser answer into the texts: group and area users take the chosen company (none for
// "不限"); a chosen project brings its stage ("无" without one, no id for "不限"); all projects
// ("不限" or none) clear the project and stage ids and the project name.
void PLPocketZTakeSelection(PLPocketZScopeTexts& texts,
                            const PLMissionChoosePropertyResult& answer);
