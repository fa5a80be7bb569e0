/*
 * Turns a scope into title text and a chooser answer into stored scope texts. Both functions read
 * the permission at the time of the call and treat ids of zero as "all", but they share no state:
 * PLPocketZScopeTitle() only reads its arguments, while PLPocketZTakeSelection() rewrites the
 * caller's texts.
 */
#include "analytics/PLPocketZScopeTitle.h"

#include "analytics/PLPocketZScope.h"
#include "foundation/session/PLSingleton.h"

namespace {

constexpr const char* kAllProjects = "全部项目";

// An absent name or id reads as "", so the titles can be joined without checking each optional.
std::string text(const std::optional<std::string>& value) {
  return value.value_or("");
}

}  // namespace

std::string PLPocketZScopeTitle(const std::optional<PLMissionChoosePropertyResult>& answer,
                                const PLPocketZScopeNames& names) {
  const std::string p = PLPocketZPermission().value_or("");
  if (!answer) {
    if (p == "AP03") return std::string("全集团") + kAllProjects;
    if (p == "AP04") return names.areaName + kAllProjects;
    if (p == "AP05") return names.companyName + kAllProjects;
    return names.projectName;
  }
  const auto company = answer->model("companyModel");
  const auto project = answer->model("projectModel");
  const auto stage = answer->model("stageModel");
  // With company "A", project "B" (id 5) and stage "C" (id 7) the title is "A-B-C"; with stage id
  // 0 it is "A-B".
  if (p == "AP04" || p == "AP03") {
    if (company && company->companyId == "0")
      return p == "AP04" ? names.areaName + kAllProjects : std::string("全集团") + kAllProjects;
    std::string title = company ? text(company->companyName) : "";
    if (project && project->projectId == 0)
      return title + "-" + (company ? text(company->companyName) : "") + kAllProjects;
    title += "-" + (project ? text(project->projectName) : "");
    if (stage && stage->stageId != 0) title += "-" + text(stage->stageName);
    return title;
  }
  // Other users get no company prefix: all projects are titled with the signed-in user's own
  // company, not names.companyName.
  if (project && project->projectId == 0) {
    auto user = PLSingleton::shareInstance().user();
    return (user ? text(user->companyName()) : "") + kAllProjects;
  }
  if (!stage || stage->stageId != 0)
    return (project ? text(project->projectName) : "") + "-" +
           (stage ? text(stage->stageName) : "");
  return project ? text(project->projectName) : "";
}

void PLPocketZTakeSelection(PLPocketZScopeTexts& texts,
                            const PLMissionChoosePropertyResult& answer) {
  const auto company = answer.model("companyModel");
  const auto project = answer.model("projectModel");
  const auto stage = answer.model("stageModel");
  // Other users keep the company they had. The area texts are not changed for anyone.
  if (PLPocketZPermissionIs("AP04") || PLPocketZPermissionIs("AP03")) {
    if (company) {
      texts.companyNameString = text(company->companyName);
      // "0" becomes an empty id, while the name of the chosen entry is kept.
      texts.companyIdString = company->companyId == "0" ? "" : text(company->companyId);
    } else {
      texts.companyNameString.clear();
      texts.companyIdString.clear();
    }
  }
  if (project && project->projectId != 0) {
    texts.projectNameString = text(project->projectName);
    texts.projectIdString = std::to_string(project->projectId);
    if (stage) {
      // Stage id 0 gives "", id 7 gives "7"; the name is taken in both cases.
      texts.stageIdString = stage->stageId < 1 ? "" : std::to_string(stage->stageId);
      texts.stageNameString = text(stage->stageName);
    } else {
      texts.stageIdString.clear();
      texts.stageNameString = "无";
    }
  } else {
    texts.projectNameString.clear();
    texts.projectIdString.clear();
    // All projects: a stage id kept from before would ask for that one stage under an
    // all-projects title.
    texts.stageIdString.clear();
  }
}
