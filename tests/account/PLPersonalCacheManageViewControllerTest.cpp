// The cache screen driven as a person uses it: the sizes of the four kinds, choosing kinds, the
// confirmation, what each choice removes, the markers of the builder-company table, and the
// batches, images and materials that stay while unsent work exists.
#include "account/PLPersonalCacheManageViewController.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/os/FileSystem.h"
#include "platform/os/UserDefaults.h"
#include "platform/ui/NavigationController.h"
#include "storage/db/PLDBManager.h"
#include "storage/db/PLInfoListControl.h"
#include "tests/account/PersonalFixture.h"

namespace {

constexpr double kMiB = 1048576;
constexpr const char* kCompanies = "MissionCompanys";
constexpr const char* kCleaned = "缓存清除成功";
constexpr const char* kNotCleaned = "缓存清除失败";
constexpr const char* kKeptUnsent = "缓存清除失败，有未上传的数据，请先上传后再清除";

class CacheScreen : public PersonalFixture {
 protected:
  void SetUp() override {
    PersonalFixture::SetUp();
    signIn({{"accountId", "A1"}});
    files = PLCurrentUserFilesPath();
  }
  static void write(const std::string& path, double megabytes) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary)
        << std::string(static_cast<size_t>(megabytes * kMiB), 'x');
  }
  static std::shared_ptr<PLDBManager> listDatabase(std::int64_t type) {
    auto db = PLDBManager::openDBManagerWithType(type);
    EXPECT_NE(db, nullptr);
    return db;
  }
  static void addCompaniesTable() {
    auto db = listDatabase(0);
    ASSERT_TRUE(db->createTable(kCompanies, "id integer, name text"));
    db->close();
  }
  static bool companiesTableExists() {
    auto db = listDatabase(0);
    const bool exists = db->tableExists(kCompanies);
    db->close();
    return exists;
  }
  // A downloaded batch and its files in every kind.
  void fillEveryKind() {
    addCompaniesTable();
    write(PLCurrentUserDBPath() + "/big.bin", 2);
    write(files + "/APPDB/b1.db", 1);
    write(files + "/outer/o.db", 0.5);
    write(files + "/new/photo.jpg", 3);
    write(PLSingleton::shareInstance().plMaterialPath() + "/room.pdf", 0.3);
  }
  static void setMarkers() {
    auto& defaults = os::UserDefaults::standard();
    defaults.setObject(kPLMissionResponserUptimeKey, os::Value{{"A1", "1765700000"}, {"B9", "42"}});
    defaults.setObject(kPLMissionResponserDBTotalKey, os::Value{{"A1", "true"}, {"B9", "true"}});
  }
  static os::Value marker(const char* key) {
    return os::UserDefaults::standard().objectForKey(key);
  }

  PLPersonalCacheManageViewController& open() {
    screen = std::make_shared<PLPersonalCacheManageViewController>();
    h->setRoot(std::make_shared<ui::NavigationController>(screen));
    h->pump();
    return *screen;
  }
  std::vector<std::string> labels() {
    std::vector<std::string> texts;
    for (const auto& label : screen->cacheLabel()) texts.push_back(label->text());
    return texts;
  }
  void choose(const std::vector<size_t>& kinds) {
    for (size_t kind : kinds) h->tap(screen->cacheView()[kind].get());
    h->advance(0.5);
  }
  // Taps the clean button and answers the confirmation.
  void clean(const std::string& answer) {
    h->tap(&screen->cleanBtn());
    h->advance(0.5);
    ASSERT_NE(h->label("确定清除缓存？"), nullptr);
    h->tap(h->button(answer));
    h->advance(0.5);
  }

  std::string files;
  std::shared_ptr<PLPersonalCacheManageViewController> screen;
};

TEST_F(CacheScreen, TheLabelsShowTheSizeOfEachKind) {
  fillEveryKind();
  open();
  EXPECT_EQ(labels(), (std::vector<std::string>{"责任方缓存  (2.0M)", "批次缓存  (1.5M)",
                                                "图片缓存  (3.0M)", "线上验房素材  (0.3M)"}));
  // Without the builder-company table the database folder does not count, however large.
  auto db = listDatabase(0);
  ASSERT_TRUE(db->dropTable(kCompanies));
  open();
  EXPECT_EQ(labels().front(), "责任方缓存  (0.0M)");
}

TEST_F(CacheScreen, TheCleanButtonTakesTouchesOnlyWhileAKindIsChosen) {
  open();
  EXPECT_FALSE(screen->cleanBtn().isUserInteractionEnabled());
  choose({2});
  EXPECT_TRUE(screen->cleanBtn().isUserInteractionEnabled());
  EXPECT_TRUE(screen->selectBtn()[2]->isSelected());
  EXPECT_EQ(screen->flagArray(), (std::vector<int64_t>{0, 0, 1, 0}));
  choose({2});
  EXPECT_FALSE(screen->selectBtn()[2]->isSelected());
  EXPECT_FALSE(screen->cleanBtn().isUserInteractionEnabled());
}

TEST_F(CacheScreen, EachChoiceRemovesItsKindsAndNothingElse) {
  struct Case {
    const char* name;
    std::vector<size_t> kinds;
    const char* answer;
    bool userFolderGone;
    bool companiesGone;
    bool batchesGone;
    bool imagesGone;
    bool materialsGone;
    bool markersReset;
  };
  const Case cases[] = {
      {"all four", {0, 1, 2, 3}, "确定", true, true, true, true, true, true},
      {"three", {1, 2, 3}, "确定", false, false, true, true, true, false},
      {"companies", {0}, "确定", false, true, false, false, false, true},
      {"cancelled", {0, 1, 2, 3}, "取消", false, false, false, false, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fillEveryKind();
    setMarkers();
    open();
    choose(c.kinds);
    clean(c.answer);
    EXPECT_FALSE(shows(*h, "确定清除缓存？"));
    EXPECT_EQ(!os::fs::exists(PLCurrentUserRootPath()), c.userFolderGone);
    if (!c.userFolderGone) {
      EXPECT_EQ(!companiesTableExists(), c.companiesGone);
    }
    EXPECT_EQ(!os::fs::exists(files + "/APPDB") && !os::fs::exists(files + "/outer"),
              c.batchesGone);
    EXPECT_EQ(!os::fs::exists(files + "/new"), c.imagesGone);
    EXPECT_EQ(!os::fs::exists(PLDocumentsPath() + "/materials/room.pdf"), c.materialsGone);
    const os::Value uptime = marker(kPLMissionResponserUptimeKey);
    const os::Value total = marker(kPLMissionResponserDBTotalKey);
    EXPECT_EQ(uptime["A1"], c.markersReset ? "0" : "1765700000");
    EXPECT_EQ(total["A1"], c.markersReset ? "false" : "true");
    EXPECT_EQ(uptime["B9"], "42");
    EXPECT_EQ(total["B9"], "true");
    EXPECT_EQ(h->toast(), std::string(c.answer) == "取消" ? "" : kCleaned);
    h->advance(3);
  }
}

TEST_F(CacheScreen, UnsentBatchChangesKeepBatchesImagesAndMaterials) {
  struct Case {
    std::int64_t databaseType;
    const char* table;
    const char* columns;
  };
  const Case cases[] = {
      {0, "InfoListTable", PLInfoListControl::kTableDefinition},
      {4, "UIInfoListTable", "id text, upflag integer"},
      {5, "RXInfoListTable", PLRXInfoListControl::kTableDefinition},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.table);
    fillEveryKind();
    auto db = listDatabase(c.databaseType);
    ASSERT_TRUE(db->createTable(c.table, c.columns));
    ASSERT_TRUE(db->insertInTable(c.table, os::Value{{"id", "9"}, {"upflag", 2 | 4}}));
    db->close();
    open();
    choose({0, 1, 2, 3});
    clean("确定");
    // The user is told why nothing went, and what to do first.
    EXPECT_EQ(h->toast(), kKeptUnsent);
    EXPECT_FALSE(companiesTableExists());
    EXPECT_TRUE(os::fs::exists(files + "/APPDB/b1.db"));
    EXPECT_TRUE(os::fs::exists(files + "/new/photo.jpg"));
    EXPECT_TRUE(os::fs::exists(PLDocumentsPath() + "/materials/room.pdf"));
    db = listDatabase(c.databaseType);
    EXPECT_TRUE(db->queryExistColumnInTable(c.table, os::Value{{"id", "9"}}));
    // Once uploaded, the same choice removes them.
    ASSERT_TRUE(db->updateTable(c.table, os::Value{{"upflag", 4}}, os::Value()));
    db->close();
    open();
    choose({1, 2});
    clean("确定");
    EXPECT_EQ(h->toast(), kCleaned);
    EXPECT_FALSE(os::fs::exists(files + "/APPDB"));
    EXPECT_FALSE(os::fs::exists(files + "/new"));
    h->advance(3);
  }
}

TEST_F(CacheScreen, AKindThatCannotBeRemovedIsReportedAsAFailure) {
  fillEveryKind();
  os::fs::failRemovalOf(files + "/new/photo.jpg");
  open();
  choose({2});
  clean("确定");
  EXPECT_EQ(h->toast(), kNotCleaned);
  EXPECT_TRUE(os::fs::exists(files + "/new/photo.jpg"));
  EXPECT_EQ(labels()[2], "图片缓存  (3.0M)");
}

}  // namespace
