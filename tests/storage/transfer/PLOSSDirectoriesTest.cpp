#include "storage/transfer/PLOSSDirectories.h"

#include <gtest/gtest.h>

#include "foundation/session/PLSingleton.h"
#include "platform/os/Process.h"
#include "tests/support/platform/TestFixture.h"

namespace {

std::shared_ptr<PLBaseInfoModel> houseBatch(std::optional<std::string> dbUrl = "/db/b1.db") {
  auto batch = PLBaseInfoModel::model();
  batch->building = 12;
  batch->batchId = 345;
  batch->projectId = "p9";
  batch->dbUrl = std::move(dbUrl);
  return batch;
}

std::shared_ptr<PLUIBaseInfoModel> ckaBatch(std::string key) {
  auto batch = PLUIBaseInfoModel::model();
  batch->db_file = std::move(key);
  return batch;
}

std::shared_ptr<PLRXBaseInfoModel> rxBatch(std::string key) {
  auto batch = PLRXBaseInfoModel::model();
  batch->dbUrl = std::move(key);
  return batch;
}

class PLOSSDirectoriesTest : public TestFixture {
 protected:
  static std::string nameOf(PLOSSDirectories& layout, std::int64_t type) {
    layout.dirType = type;
    return layout.ossDirctoryTypeName();
  }
};

TEST_F(PLOSSDirectoriesTest, TypeNamesOfAHouseBatch) {
  auto layout = PLOSSDirectories::modelWithBaseInfoModel(houseBatch());
  EXPECT_EQ(layout->dirType, 0);
  const std::pair<std::int64_t, std::string> cases[] = {
      {0, "Problem_Log_PRE/12_345"},
      {1, "Problem_Log_POST/12_345"},
      {2, "Building/12/House_Inspection/345/Reception_Info"},
      {3, "Building/12/House_Inspection/345/Delivery_info"},
      {4, "Project/p9/Residence_Design"},
      {5, "Engineer"},
      {7, "Engineer"},
      {6, "db/b1.db"},
      {-1, ""},
  };
  for (const auto& [type, name] : cases) EXPECT_EQ(nameOf(*layout, type), name) << "type " << type;
}

TEST_F(PLOSSDirectoriesTest, PrefixesWithATaskIdentifier) {
  auto layout = PLOSSDirectories::modelWithBaseInfoModel(houseBatch());
  EXPECT_EQ(layout->getOSSFilePathPrefix(std::nullopt), "Problem_Log_PRE/12_345");
  EXPECT_FALSE(layout->taskID());
  EXPECT_EQ(layout->getOSSFilePathPrefix("T1"), "Problem_Log_PRE/12_345/T1/IM");
  EXPECT_EQ(layout->getProblemImgPath("_2"), "Problem_Log_PRE/12_345/T1/IM_2.png");
  EXPECT_EQ(layout->getOtherTypeImgPath(), "Problem_Log_PRE/12_345/T1/IM.png");
  // Without an identifier the last one stays.
  layout->getOSSFilePathPrefix(std::nullopt);
  EXPECT_EQ(layout->taskID(), "T1");

  layout->dirType = -1;
  EXPECT_EQ(layout->getOSSFilePathPrefix("T"), "T/IM");

  // The database type ignores the identifier but keeps it.
  layout->dirType = 6;
  EXPECT_EQ(layout->getOSSFilePathPrefix("T2"), "db/b1.db");
  EXPECT_EQ(layout->taskID(), "T2");
}

TEST_F(PLOSSDirectoriesTest, DatabaseKeyLosesExactlyOneSlash) {
  EXPECT_EQ(PLOSSDirectories::getOSSDBPath(std::nullopt), "");
  EXPECT_EQ(PLOSSDirectories::getOSSDBPath("/db/b1.db"), "db/b1.db");
  EXPECT_EQ(PLOSSDirectories::getOSSDBPath("//db/b1.db"), "/db/b1.db");
  EXPECT_EQ(PLOSSDirectories::getOSSDBPath("db/b1.db"), "db/b1.db");
}

TEST_F(PLOSSDirectoriesTest, DatabaseKeyOfBoundOrCurrentBatch) {
  auto& session = PLSingleton::shareInstance();
  session.setCurrentInfoModel(houseBatch("/db/house.db"));

  // A bound batch answers with its own key, even one without a key.
  auto cka = PLOSSDirectories::modelWithUIBaseInfoModel(ckaBatch("/cka/c.db"));
  EXPECT_EQ(nameOf(*cka, 6), "cka/c.db");
  EXPECT_EQ(nameOf(*PLOSSDirectories::modelWithBaseInfoModel(houseBatch(std::nullopt)), 6), "");

  // Unbound: house, then check-acceptance, then second line.
  session.setCurrentUIInfoModel(ckaBatch("/cka/current.db"));
  session.setCurrentRXInfoModel(rxBatch("rx/current.db"));
  auto unbound = PLOSSDirectories::model();
  EXPECT_EQ(nameOf(*unbound, 6), "db/house.db");
  session.setCurrentInfoModel(houseBatch(std::nullopt));
  EXPECT_EQ(nameOf(*unbound, 6), "cka/current.db");
  session.setCurrentUIInfoModel(nullptr);
  EXPECT_EQ(nameOf(*unbound, 6), "rx/current.db");
  session.setCurrentRXInfoModel(nullptr);
  EXPECT_EQ(nameOf(*unbound, 6), "");
}

TEST_F(PLOSSDirectoriesTest, HouseFoldersFollowTheSessionWhenUnbound) {
  auto unbound = PLOSSDirectories::model();
  // No house batch at all names no folder.
  EXPECT_EQ(nameOf(*unbound, 0), "");
  PLSingleton::shareInstance().setCurrentInfoModel(houseBatch());
  EXPECT_EQ(nameOf(*unbound, 2), "Building/12/House_Inspection/345/Reception_Info");
}

}  // namespace
