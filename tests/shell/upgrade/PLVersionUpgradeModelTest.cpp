// The version record and the readers of the upgrade server's answers.
#include <string>
#include <vector>

#include "platform/os/FileSystem.h"
#include "platform/os/Sandbox.h"
#include "shell/upgrade/PLVersionUpgradeModel.h"
#include "shell/upgrade/PLVersionUpgradeUtil.h"
#include "shell/upgrade/XOGPLWXVersionUpgradeModel.h"
#include "tests/support/platform/TestFixture.h"

namespace {

TEST(PLVersionUpgradeModel, ThePatchVersionComesFromTheVersionOfAPatch) {
  struct Case {
    const char* version;
    int pkgType;
    std::optional<std::string> patch;
  };
  const std::vector<Case> cases = {
      {"2.3.0-7", 1, "7"},          {"2.3.0-7-1", 1, "7-1"},      {"2.3.0", 1, std::nullopt},
      {"2-3-0-7", 1, std::nullopt}, {"2.3.0-7", 0, std::nullopt}, {"2.3.0-7", 5, "7"},
      {"", 1, std::nullopt},
  };
  for (const auto& c : cases) {
    auto record =
        PLVersionUpgradeModel::initWithDic({{"version", c.version}, {"pkgType", c.pkgType}});
    EXPECT_EQ(record->patchVersion, c.patch) << c.version << " " << c.pkgType;
  }
}

TEST(PLVersionUpgradeModel, EachTwinCountsItsOwnValuesOfUpdated) {
  struct Case {
    os::Value updated;
    bool native;
    bool pageRuntime;
  };
  const std::vector<Case> cases = {
      {1, true, true},   {2, true, false},   {-1, true, false},           {0, false, false},
      {"1", true, true}, {true, true, true}, {os::Value(), false, false},
  };
  for (const auto& c : cases) {
    const os::Value data = {{"updated", c.updated}};
    EXPECT_EQ(PLVersionUpgradeModel::initWithDic(data)->updated, c.native) << c.updated.dump();
    EXPECT_EQ(XOGPLWXVersionUpgradeModel::initWithDic(data)->updated, c.pageRuntime)
        << c.updated.dump();
  }
}

TEST(PLVersionUpgradeModel, ReadsTheAnswersKeysLeniently) {
  auto record = PLVersionUpgradeModel::initWithDic({{"updated", 1},
                                                    {"appUrl", nullptr},
                                                    {"pkgType", "1"},
                                                    {"pkgMd5", nullptr},
                                                    {"updateHints", nullptr},
                                                    {"version", 230},
                                                    {"method", "1"},
                                                    {"networkRequire", 2.0},
                                                    {"completeTrigger", 3}});
  EXPECT_EQ(record->appUrl, "");
  EXPECT_EQ(record->pkgMD5, "");
  EXPECT_EQ(record->updateHints, "");
  EXPECT_EQ(record->version, "230");
  EXPECT_EQ(record->pkgType, 1u);
  EXPECT_EQ(record->upgradeType, 1u);
  EXPECT_EQ(record->netType, 2u);
  EXPECT_TRUE(record->isEffectiveImmediately);

  for (const os::Value& notADictionary : {os::Value(), os::Value("x"), os::Value::array({1})}) {
    auto empty = PLVersionUpgradeModel::initWithDic(notADictionary);
    EXPECT_FALSE(empty->updated);
    EXPECT_EQ(empty->appUrl, "");
    EXPECT_EQ(empty->upgradeType, 0u);
  }
}

TEST(PLVersionUpgradeModel, MapsByPropertyNameForTheStartUpsPopUp) {
  auto record = PLVersionUpgradeModel::fromDictionary(
      {{"updateHints", "修复问题"}, {"upgradeType", 0}, {"pkgMd5", "ignored"}, {"pkgMD5", "abc"}});
  EXPECT_EQ(record->updateHints, "修复问题");
  EXPECT_EQ(record->pkgMD5, "abc");
  EXPECT_EQ(record->upgradeType, 0u);
}

TEST(PLVersionUpgradeUtil, ReadersGiveTheDefaultForWhatTheyCannotRead) {
  const os::Value dic = {{"text", "12ab"},  {"int", 7},    {"float", 1.5},
                         {"null", nullptr}, {"list", {1}}, {"yes", true}};
  struct Case {
    const char* key;
    std::string text;
    std::int64_t integer;
    bool boolean;
  };
  const std::vector<Case> cases = {
      {"text", "12ab", 12, false}, {"int", "7", 7, true},  {"float", "1.5", 1, true},
      {"null", "", 0, false},      {"list", "", 0, false}, {"yes", "1", 1, true},
      {"missing", "", 0, false},   {"", "", 0, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PLVersionUpgradeUtil::safeStringValueWithDic(dic, c.key), c.text) << c.key;
    EXPECT_EQ(PLVersionUpgradeUtil::safeIntegerValueWithDic(dic, c.key), c.integer) << c.key;
    EXPECT_EQ(PLVersionUpgradeUtil::safeBoolValueWithDic(dic, c.key), c.boolean) << c.key;
  }
  EXPECT_EQ(PLVersionUpgradeUtil::safeStringValueWithDic(os::Value::array({1}), "0"), "");
}

class PLVersionUpgradeUtilFiles : public TestFixture {};

TEST_F(PLVersionUpgradeUtilFiles, TheDigestIsLowercaseHexOrNoneForAFileThatCannotBeOpened) {
  const std::string small = os::fs::join(os::Sandbox::tmp(), "abc");
  const std::string empty = os::fs::join(os::Sandbox::tmp(), "empty");
  os::fs::writeFileAtomically(small, "abc");
  os::fs::writeFileAtomically(empty, "");
  EXPECT_EQ(PLVersionUpgradeUtil::getMD5(small), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(PLVersionUpgradeUtil::getMD5(empty), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_FALSE(PLVersionUpgradeUtil::getMD5(os::fs::join(os::Sandbox::tmp(), "missing")));
}

}  // namespace
