// The builder download: the first byte picks a full ("F") or an incremental download, the rest is
// the answer's list of builders. Stored twice into the builder table, as when a download repeats,
// it keeps exactly one row per builder that has an id, and every row reads back as a record.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "FuzzCheck.h"
#include "foundation/text/PLString.h"
#include "missions/detail/dispatch/PLMissionBuilderCompanyControl.h"
#include "platform/os/Value.h"

namespace {

namespace fs = std::filesystem;

const std::string& databasePath() {
  static const std::string path = [] {
    std::string pattern = (fs::temp_directory_path() / "pl-fuzz-builders-XXXXXX").string();
    FUZZ_CHECK(mkdtemp(pattern.data()) != nullptr, "a scratch folder");
    static const std::string created = pattern;
    std::atexit([] {
      std::error_code ignored;
      fs::remove_all(created, ignored);
    });
    return pattern + "/PLDatabase.db";
  }();
  return path;
}

std::shared_ptr<PLMissionBuilderCompanyControl> control() {
  auto control = std::make_shared<PLMissionBuilderCompanyControl>();
  control->setDbm(std::make_shared<PLDBManager>(databasePath()));
  control->dbm()->setLogsErrors(false);
  control->prepareTable();
  return control;
}

// The ids a download keeps, by the same reading the table's writer uses.
std::set<std::string> keptIds(const os::Value& builders, bool full) {
  std::set<std::string> ids;
  for (const auto& item : builders) {
    if (!item.is_object()) continue;
    std::optional<std::string> id;
    if (full) {
      if (!item.contains("id") || !item.contains("name")) continue;
      id = os::stringValue(item.at("id"));
    } else {
      id = PLMissionCompanysDBModel::fromDictionary(item)->builderId;
    }
    if (id && !PLString::isIDEmpty(*id)) ids.insert(*id);
  }
  return ids;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const bool full = data[0] == 'F';
  const auto builders = os::parseJSON(fuzz::bytes(data + 1, size - 1));
  if (!builders || !builders->is_array()) return 0;

  control()->dbm()->executeStatements("DELETE FROM MissionCompanys");
  for (int round = 0; round < 2; ++round) {
    FUZZ_CHECK(control()->storeDownload(*builders, full, "A1", "C1"), "a download is stored");
  }
  // Another company's rows are another company's.
  FUZZ_CHECK(control()->storeDownload(*builders, full, "A1", "C2"), "a second company");

  const auto ids = keptIds(*builders, full);
  PLMissionBuilderCompanyControl::Records rows;
  control()->queryMissionDetailInfo(PLMissionBuilderCompanyControl::builders("A1", "C1"),
                                    [&](const auto& read, const auto&) { rows = read; });
  FUZZ_CHECK(rows.size() == ids.size(), "one row per builder");
  std::set<std::string> seen;
  for (const auto& row : rows) {
    FUZZ_CHECK(row && row->builderId && ids.count(*row->builderId) == 1, "a builder sent");
    FUZZ_CHECK(seen.insert(*row->builderId).second, "never twice");
    (void)row->toDictionary();
  }
  return 0;
}
