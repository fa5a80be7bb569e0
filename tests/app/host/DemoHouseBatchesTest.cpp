// The demo house-inspection batches hold only the room states of their kind (simulated
// acceptance YZ10-YZ40, site opening YZ50, YZ20, YZ70, YZ80, delivery YZ60, YZ20, YZ70, YZ80), so
// every state tab of a building counts the rooms its filter shows, in each unit and in all.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "foundation/session/PLSingleton.h"
#include "platform/os/FileSystem.h"
#include "storage/db/house/PLBaseInfoModel.h"
#include "storage/db/house/PLBuildingControl.h"
#include "tests/support/foundation/Session.h"
#include "tests/support/platform/TestFixture.h"

namespace {

// Resolves the running test's own path through /proc/self/exe, so the demo files are found beside
// the binary whatever the working directory is.
std::string shippedDemo(const std::string& inside) {
  return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "app-demo" / inside)
      .string();
}

// Every building of the demo batch lists, as the task lists show them.
std::vector<os::Value> demoBuildings() {
  const auto text = os::fs::readFile(shippedDemo("backend/house-inspection.json"));
  // An unreadable file becomes empty text, which does not parse. The list then comes back empty
  // and the size assertion in the test fails, rather than anything throwing here.
  const auto parsed = os::parseJSON(text.value_or(""));
  std::vector<os::Value> out;
  if (!parsed) return out;
  for (const auto& reply : os::member(*parsed, "replies"))
    if (os::stringOr(os::member(reply, "path")).find("getHiBatchByAppAccount") != std::string::npos)
      for (const auto& building : os::member(os::member(reply["body"], "result"), "buildingList"))
        out.push_back(building);
  return out;
}

class DemoHouseBatches : public TestFixture {};

TEST_F(DemoHouseBatches, EachBatchHoldsItsKindsStatesAndEveryTabCountsTheRoomsItShows) {
  signInUser("demo-0001");
  const auto buildings = demoBuildings();
  ASSERT_GE(buildings.size(), 5u);
  std::set<std::int64_t> kinds;
  for (const auto& building : buildings) {
    auto row = PLBaseInfoModel::fromDictionary(building);
    SCOPED_TRACE(row->dbUrl.value_or(""));
    const auto path = row->path();
    ASSERT_TRUE(path);
    // Copies only when absent, because copy_file throws if the target already exists, as it would
    // if two buildings named the same database.
    if (!os::fs::exists(*path)) {
      os::fs::createDirectories(os::fs::parent(*path));
      std::filesystem::copy_file(shippedDemo("storage" + row->dbUrl.value_or("")), *path);
    }
    auto& session = PLSingleton::shareInstance();
    session.setCurrentInfoModel(row);
    auto control = PLBuildingControl::modelControl();
    session.setTheBuildingControl(control);
    kinds.insert(row->recordType);

    const auto codes = PLBuildingControl::roomStatusArrayWithType(row->recordType);
    ASSERT_EQ(codes.size(), 5u);
    // The first code is the tab for all rooms, not a state, so it is left out: five codes give
    // four states a room may have.
    const std::set<std::string> own(codes.begin() + 1, codes.end());
    // Without this, an empty building would pass the loop below with nothing checked.
    ASSERT_FALSE(control->allList().empty());
    for (const auto& room : control->allList())
      EXPECT_EQ(own.count(room->status_code.value_or("")), 1u)
          << room->room_name.value_or("") << " " << room->status_code.value_or("");

    // An absent unit stands for the whole building and is tried before each single unit.
    std::vector<std::optional<std::string>> units = {std::nullopt};
    for (const auto& unit : control->queryUnits()) units.push_back(unit);
    for (const auto& unit : units) {
      SCOPED_TRACE(unit.value_or("all"));
      // Must come before the counts and filters. Neither roomNumArray nor
      // filterFloorArrayWithStatus takes a unit, so they can only follow the one chosen here.
      const auto grid = control->sortArrayByFloorWithUnit(unit, {}, true);
      const auto counts = control->roomNumArray();
      size_t all = 0;
      for (const auto& floor : grid) all += floor.size();
      EXPECT_EQ(counts[0], all);
      // Tab 0 was compared with the whole grid above. A filter that gives no grid counts as zero
      // rooms, so its tab must show 0.
      for (size_t tab = 1; tab < codes.size(); ++tab) {
        size_t shown = 0;
        for (const auto& floor :
             control->filterFloorArrayWithStatus(codes[tab]).value_or(PLBuildingControl::Grid{}))
          shown += floor.size();
        EXPECT_EQ(counts[tab], shown) << codes[tab];
      }
    }
  }
  // A set folds repeated kinds together, so this fails if a record type has no building or an
  // unexpected one appears.
  EXPECT_EQ(kinds, (std::set<std::int64_t>{1, 2, 3}));
}

}  // namespace
