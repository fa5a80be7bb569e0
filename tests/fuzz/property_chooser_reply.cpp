// The property chooser's lists, from a project-and-stage reply or the per-user cache read back:
// companies form runs of equal index keys that together keep every company in order, and every
// list holds one record per object of its key.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "FuzzCheck.h"
#include "RecordRoundTrip.h"
#include "missions/list/choosers/PLMissionChoosePropertyHandle.h"
#include "platform/os/Value.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto reply = os::parseJSON(fuzz::bytes(data, size));
  if (!reply) return 0;

  const auto companies = PLMissionPropertyInfoModel::fromArray(os::member(*reply, "companyList"));
  const auto groups = PLMissionChoosePropertyHandle::groupCompanies(companies);
  FUZZ_CHECK(!groups.empty(), "at least one group");
  std::size_t at = 0;
  for (std::size_t g = 0; g < groups.size(); ++g) {
    const auto& group = groups[g];
    FUZZ_CHECK(!group.empty() || companies.empty(), "only no companies give an empty group");
    for (const auto& company : group) {
      FUZZ_CHECK(at < companies.size() && company == companies[at], "every company, in order");
      FUZZ_CHECK(company->extra == group.front()->extra, "one key per group");
      ++at;
    }
    if (g > 0) {
      FUZZ_CHECK(group.front()->extra != groups[g - 1].front()->extra, "runs are maximal");
    }
  }
  FUZZ_CHECK(at == companies.size(), "no company lost");

  auto handle = std::make_shared<PLMissionChoosePropertyHandle>();
  handle->configProjectInfoData(*reply);
  if (reply->is_object() && reply->contains("projectList")) {
    FUZZ_CHECK(handle->projectList().size() == fuzz::objectsIn((*reply)["projectList"]),
               "one project per object");
  }
  if (reply->is_object() && reply->contains("floorList")) {
    FUZZ_CHECK(handle->floorList().size() == fuzz::objectsIn((*reply)["floorList"]),
               "one floor per object");
  }
  for (const auto& row : handle->stageList()) (void)row->toDictionary();
  return 0;
}
