#pragma once
// The scope of every owner dashboard request. The signed-in user's permission text is compared as
// a whole: "AP03" (whole group), "AP04" (area) and "AP05" (company) ask for the page's company,
// "AP04" also for its area; any other text, one holding such a code among others included, asks
// for the user's own owners by account id. The page's project and stage go along as they are
// ("" included), and the permission text unchanged. Main thread only.
#include <optional>
#include <string>

// The ids of the scope a dashboard page shows.
struct PLPocketZScope {
  std::string companyIdString;
  std::string areaIdString;
  std::string projectIdString;
  // nullopt: this caller leaves the stage out.
  std::optional<std::string> stageIdString;
};

// The scope fields of a body; nullopt leaves the body's field as it is.
struct PLPocketZScopeFields {
  std::optional<std::string> companyId;
  std::optional<std::string> areaId;
  std::optional<std::string> engineerId;
  std::optional<std::string> projectId;
  std::optional<std::string> stageId;
  std::optional<std::string> permission;
};

// The signed-in user's permission text; nullopt without a user or a permission.
std::optional<std::string> PLPocketZPermission();
// Whether the signed-in user's permission text is exactly `code`.
bool PLPocketZPermissionIs(const char* code);
// The fields of the page's scope for the signed-in user.
PLPocketZScopeFields PLPocketZScopeFieldsOf(const PLPocketZScope& scope);

// Writes the scope into any dashboard body (a field the scope does not give keeps its value).
template <class Body>
void PLPocketZFillScope(Body& body, const PLPocketZScope& scope) {
  auto fields = PLPocketZScopeFieldsOf(scope);
  auto put = [](std::optional<std::string>& to, std::optional<std::string>& from) {
    if (from) to = std::move(from);
  };
  put(body.companyId, fields.companyId);
  put(body.areaId, fields.areaId);
  put(body.engineerId, fields.engineerId);
  put(body.projectId, fields.projectId);
  put(body.stageId, fields.stageId);
  put(body.permission, fields.permission);
}
