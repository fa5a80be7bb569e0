#include <gtest/gtest.h>

#include "foundation/session/PLUserModel.h"

namespace {

os::Value company(const std::string& code, const std::string& name, const os::Value& roles) {
  return {{"companyCode", code}, {"companyName", name}, {"permissions", roles}};
}
os::Value role(const std::string& code, const std::string& name) {
  return {{"permission", code}, {"permissionName", name}};
}

const os::Value kTwoCompanies = os::Value::array(
    {company("C1", "First", os::Value::array({role("AP01", "Engineer"), role("AP02", "Manager")})),
     company("C2", "Second", os::Value::array({role("AP03", "Builder")}))});

TEST(PLUserModel, CurrentOrganisationFallsBackToTheFirstOne) {
  struct Case {
    const char* name;
    os::Value dictionary;
    std::optional<std::string> companyName, companyCode;
    std::string permission, permissionName;
  } cases[] = {
      {"nothing stored",
       {{"companyStructures", kTwoCompanies}},
       "First",
       "C1",
       "AP01AP02",
       "Engineer\nManager\n"},
      {"stored values win",
       {{"companyStructures", kTwoCompanies},
        {"companyName", ""},
        {"companyCode", "C2"},
        {"permission", "AP03"},
        {"permissionName", "Builder"}},
       "",
       "C2",
       "AP03",
       "Builder"},
      {"several codes read as the first organisation's",
       {{"companyStructures", kTwoCompanies}, {"companyCode", "C1,C2"}},
       "First",
       "C1",
       "AP01AP02",
       "Engineer\nManager\n"},
      {"an empty code is kept",
       {{"companyStructures", kTwoCompanies}, {"companyCode", ""}},
       "First",
       "",
       "AP01AP02",
       "Engineer\nManager\n"},
      {"no organisations", {{"accountId", "A1"}}, std::nullopt, std::nullopt, "", ""},
      {"an organisation without roles",
       {{"companyStructures", {company("C1", "First", os::Value::array())}}},
       "First",
       "C1",
       "",
       ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto user = PLUserModel::fromDictionary(c.dictionary);
    EXPECT_EQ(user->companyName(), c.companyName);
    EXPECT_EQ(user->companyCode(), c.companyCode);
    EXPECT_EQ(user->permission(), c.permission);
    EXPECT_EQ(user->permissionName(), c.permissionName);
  }
}

TEST(PLUserModel, StoredFormKeepsTheDerivedReadings) {
  auto user = PLUserModel::fromDictionary({{"accountId", "A1"},
                                           {"companyStructures", kTwoCompanies},
                                           {"isCameraEdit", "yes"},
                                           {"unknown", 1}});
  user->permissionArray.resize(2);  // device-only, never stored
  os::Value stored = user->toDictionary();
  EXPECT_EQ(stored["companyName"], "First");
  EXPECT_EQ(stored["companyCode"], "C1");
  EXPECT_EQ(stored["permission"], "AP01AP02");
  EXPECT_FALSE(stored.contains("permissionArray"));
  EXPECT_FALSE(stored.contains("unknown"));
  EXPECT_FALSE(stored.contains("token"));
  EXPECT_EQ(stored["isCameraEdit"], true);

  // Read back, the name is now a stored value of its own.
  auto back = PLUserModel::fromDictionary(stored);
  EXPECT_EQ(back->storedCompanyName, "First");
  back->setCompanyName("Switched");
  EXPECT_EQ(back->companyName(), "Switched");
  EXPECT_EQ(back->toDictionary()["companyName"], "Switched");
}

TEST(PLUserModel, OrganisationEquality) {
  auto roles = [](const os::Value& a) { return PLUserCompanyPermissionsModel::fromDictionary(a); };
  auto both = roles(role("AP01AP02", "Engineer"));
  auto one = roles(role("AP01", "Engineer"));
  EXPECT_TRUE(both->isEqual(*one));
  EXPECT_FALSE(one->isEqual(*both));  // not symmetric
  EXPECT_FALSE(one->isEqual(*roles(role("AP01", "Other"))));
  EXPECT_FALSE(one->isEqual(*roles({{"permissionName", "Engineer"}})));

  auto list = [](const os::Value& a) {
    return *PLUserModel::fromDictionary({{"companyStructures", a}})->companyStructures;
  };
  auto reversed = os::Value::array({kTwoCompanies[1], kTwoCompanies[0]});
  EXPECT_TRUE(PLUserModel::isEqualCompanyStructures(list(kTwoCompanies), list(kTwoCompanies)));
  EXPECT_FALSE(PLUserModel::isEqualCompanyStructures(list(kTwoCompanies), list(reversed)));
  EXPECT_FALSE(PLUserModel::isEqualCompanyStructures(list(kTwoCompanies),
                                                     list(os::Value::array({kTwoCompanies[0]}))));
  auto noRoles = os::Value::array({{{"companyCode", "C1"}, {"companyName", "First"}}});
  EXPECT_FALSE(PLUserModel::isEqualCompanyStructures(list(noRoles), list(noRoles)));
}

}  // namespace

namespace {

// A rectification reply's "builderList": ids arrive as numbers or as texts, the choice flag is the
// screen's own and starts off, and what the server left out stays absent when written back.
TEST(PLCompanyModel, ReadFromABuilderListEntry) {
  const os::Value reply = os::Value::parse(R"({"builderList": [
      {"builderName": "宏达维修", "builderId": 31, "engineerName": "李工", "engineerId": "702"},
      {"recheckPersonId": 9, "recheckPersonName": "王复核", "isSelect": "yes"},
      "not a record"]})");
  const auto list = PLCompanyModel::fromArray(reply["builderList"]);
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0]->builderName, "宏达维修");
  EXPECT_EQ(list[0]->builderId, 31);
  EXPECT_EQ(list[0]->engineerName, "李工");
  EXPECT_EQ(list[0]->engineerId, 702);
  EXPECT_FALSE(list[0]->isSelect);
  EXPECT_EQ(list[0]->recheckPersonId, std::nullopt);
  EXPECT_EQ(list[1]->recheckPersonId, 9);
  EXPECT_EQ(list[1]->recheckPersonName, "王复核");
  EXPECT_TRUE(list[1]->isSelect);

  const os::Value written = list[0]->toDictionary();
  EXPECT_EQ(written["builderId"], 31);
  EXPECT_EQ(written["engineerId"], 702);
  EXPECT_FALSE(written.contains("recheckPersonName"));
}

}  // namespace
