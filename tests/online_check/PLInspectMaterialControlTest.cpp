// The material rows of a room read from the batch database, the accepted rows marked, and the
// material files' place.
#include "online_check/PLInspectMaterialControl.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "online_check/PLImageLoader.h"
#include "online_check/PLMaterialFileURL.h"
#include "platform/os/Sandbox.h"
#include "tests/storage/db/HouseBatchFixture.h"

namespace {

using Unids = std::vector<std::string>;

class InspectMaterialControlTest : public HouseBatchTest {
 protected:
  void SetUp() override {
    HouseBatchTest::SetUp();
    // The first opening brings the batch file up to date, which adds the material table.
    control_ = PLInspectMaterialControl::modelControl();
    ASSERT_TRUE(control_->dbm());
  }
  void material(const std::string& unid, std::int64_t room, std::int64_t upflag,
                std::int64_t approvalStatus, std::int64_t deleted = 0) {
    insert(kPLInspectMaterialTable, {{"unid", unid},
                                     {"inspectionRoomId", room},
                                     {"upflag", upflag},
                                     {"approvalStatus", approvalStatus},
                                     {"isDeleted", deleted},
                                     {"lastModifiedTime", 1700000000000},
                                     {"id", 40}});
  }
  // The unids a query answered, sorted; "failed: <text>" when it answered a failure.
  using Query = std::function<void(PLInspectMaterialControl&, const PLMaterialQueryCompletion&)>;
  static Unids run(PLInspectMaterialControl& control, const Query& query) {
    Unids out;
    int answers = 0;
    query(control, [&](const auto& materials, const std::optional<std::string>& failure) {
      ++answers;
      EXPECT_NE(materials.has_value(), failure.has_value());
      if (failure) out.push_back("failed: " + *failure);
      if (materials) {
        for (const auto& m : *materials) out.push_back(m->unid.value_or("-"));
      }
    });
    EXPECT_EQ(answers, 1);
    std::sort(out.begin(), out.end());
    return out;
  }
  Unids upflags() {
    Unids out;
    for (const auto& row : select("SELECT unid, upflag FROM hi_online_inspect_room_materials"
                                  " ORDER BY unid"))
      out.push_back(os::stringValue(row["unid"]).value_or("") + "=" +
                    std::to_string(os::integerValue(row["upflag"])));
    return out;
  }

  std::shared_ptr<PLInspectMaterialControl> control_;
};

TEST_F(InspectMaterialControlTest, QueriesSelectByRoomFlagStateAndDeletion) {
  material("a", 5, 2, -1);
  material("b", 5, 2, 0);
  material("c", 5, 4, 0);
  material("d", 5, 2, -1, 1);  // deleted on the device, waiting for the server
  material("e", 6, 2, -1);
  material("f", 5, 2, 2);   // a warning from the server
  material("g", 5, 2, -2);  // below 0 too
  struct Case {
    const char* label;
    Query query;
    Unids expected;
  };
  const Case cases[] = {
      {"room", [](auto& c, const auto& k) { c.queryMaterials(5, k); }, {"a", "b", "c", "f", "g"}},
      {"flag",
       [](auto& c, const auto& k) { c.queryMaterialsUpflag(2, k); },
       {"a", "b", "e", "f", "g"}},
      {"room and flag, deleted included",
       [](auto& c, const auto& k) { c.queryMaterials(5, 2, k); },
       {"a", "b", "d", "f", "g"}},
      {"to upload", [](auto& c, const auto& k) { c.queryMaterialsToUpload(5, k); }, {"a", "g"}},
      {"empty room", [](auto& c, const auto& k) { c.queryMaterials(7, k); }, {}},
  };
  for (const auto& c : cases) EXPECT_EQ(run(*control_, c.query), c.expected) << c.label;

  // The row's renamed columns reach the record, whatever case the batch file declares them in.
  control_->queryMaterials(5, 2, [](const auto& materials, const auto&) {
    ASSERT_TRUE(materials);
    for (const auto& m : *materials) {
      EXPECT_EQ(m->is_deleted, *m->unid == "d" ? 1 : 0);
      EXPECT_EQ(m->last_modified_time, 1700000000000u);
      EXPECT_EQ(m->upFlag(), 2);
      EXPECT_EQ(m->ID, 40);
    }
  });
}

// Every query answers once, with the failure text, when there is no database to ask.
TEST_F(InspectMaterialControlTest, WithoutDatabaseEveryQueryFails) {
  closeBatch();
  auto control = PLInspectMaterialControl::modelControl();
  EXPECT_FALSE(control->dbm());
  const Unids failed{"failed: 获取素材列表失败"};
  EXPECT_EQ(run(*control, [](auto& c, const auto& k) { c.queryMaterials(5, k); }), failed);
  EXPECT_EQ(run(*control, [](auto& c, const auto& k) { c.queryMaterialsUpflag(2, k); }), failed);
  EXPECT_EQ(run(*control, [](auto& c, const auto& k) { c.queryMaterials(5, 2, k); }), failed);
  EXPECT_EQ(run(*control, [](auto& c, const auto& k) { c.queryMaterialsToUpload(5, k); }), failed);
  control->updateUpflag(4, {"a"});  // nothing to write to, and no crash
}

// The unids come from the server's answer: whatever they hold, only the rows they name change.
TEST_F(InspectMaterialControlTest, UpdateMarksOnlyTheNamedRows) {
  const Unids hostile{"\"", "\") OR 1=1 --", "unid"};
  for (const auto& unid : hostile) material(unid, 5, 2, 0);
  material("m1", 5, 2, 0);
  material("m2", 5, 2, 0);

  control_->updateUpflag(4, {});
  EXPECT_EQ(upflags(), (Unids{"\"=2", "\") OR 1=1 --=2", "m1=2", "m2=2", "unid=2"}));

  control_->updateUpflag(4, hostile);
  EXPECT_EQ(upflags(), (Unids{"\"=4", "\") OR 1=1 --=4", "m1=2", "m2=2", "unid=4"}));

  control_->updateUpflag(4, {"m2", "missing"});
  EXPECT_EQ(upflags(), (Unids{"\"=4", "\") OR 1=1 --=4", "m1=2", "m2=4", "unid=4"}));
}

TEST_F(InspectMaterialControlTest, FileNamesStayInTheMaterialsFolder) {
  const std::string folder = os::fs::join(os::Sandbox::documents(), "materials");
  os::fs::removeItem(folder);
  EXPECT_EQ(PLMaterialFileURL(std::string("F1.jpg")), os::fs::join(folder, "F1.jpg"));
  EXPECT_TRUE(os::fs::isDirectory(folder));

  const std::vector<std::string> names{"",    ".",      "..",   "../x",
                                       "a/b", "/etc/x", "a\\b", std::string("a\0b", 3)};
  for (const auto& name : names) {
    EXPECT_FALSE(PLMaterialFileURL(name)) << name;
  }
  EXPECT_FALSE(PLMaterialFileURL(std::nullopt));
  EXPECT_EQ(PLImageLoader::shared().maxImageWidth(), 1200);
}

}  // namespace
