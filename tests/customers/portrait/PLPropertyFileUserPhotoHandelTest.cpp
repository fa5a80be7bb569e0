// The portrait service against the fake back-end and its steps: each kind's path and records, the
// completed profile, and the customer information record built from the identity and the tags.
#include "customers/portrait/PLPropertyFileUserPhotoHandel.h"

#include <gtest/gtest.h>

#include "customers/portrait/PLHomePockertZUserInfoRequestModel.h"
#include "customers/portrait/PLHomeRecommendResultModel.h"
#include "customers/portrait/PLPropertyFileUserPhotoRequestModel.h"
#include "platform/os/Clock.h"
#include "tests/missions/list/search/MissionScreenScene.h"

namespace {

using Handel = PLPropertyFileUserPhotoHandel;
using Kind = Handel::photoType;

std::string ok(const os::Value& result) {
  return os::Value{{"success", 1}, {"result", result}}.dump();
}

os::Value tags(const std::vector<std::pair<int, std::string>>& items) {
  os::Value list = os::Value::array();
  for (const auto& [id, value] : items) list.push_back({{"tagId", id}, {"tagValue", value}});
  return os::Value::array({os::Value{{"tagData", list}}});
}

TEST(PLPropertyFileUserPhotoHandel, TheIdentityNumberIsMaskedAndGivesTheGender) {
  struct Case {
    const char* type;
    const char* number;
    const char* masked;
    std::int64_t gender;
  };
  for (const Case& c : {
           Case{"身份证", "123456", "123456", 0},
           Case{"身份证", "1234567", "123*567", 0},
           Case{"身份证", "110101199001011234", "110************234", 1},
           Case{"身份证", "110101199001011244", "110************244", 2},
           Case{"护照", "110101199001011234", "110************234", 0},
           Case{"身份证", "110101900101113", "110*********113", 0},
           Case{"身份证", "1101011990010111X4", "110************1X4", 0},
       }) {
    SCOPED_TRACE(c.number);
    const auto record = Handel::userInforOf(
        os::Value::array({os::Value{{"typeCode", c.type}, {"certificateNo", c.number}}}),
        "2025-07-01");
    EXPECT_EQ(record.ownerIdCard, c.masked);
    EXPECT_EQ(record.ownerIdType, c.type);
    EXPECT_EQ(record.genderStr, c.gender);
  }
  EXPECT_EQ(
      Handel::userInforOf(os::Value::array({os::Value{{"typeCode", 7}}}), "2025-07-01").genderStr,
      0);
}

TEST(PLPropertyFileUserPhotoHandel, EachTagOfTheTableFillsItsFieldAndTheLastWins) {
  using R = PLHomePocketZUserInforResultModel;
  struct Text {
    int id;
    std::string R::*field;
  };
  for (const Text& t : std::vector<Text>{{114, &R::constellationStr},
                                         {166, &R::marriageStr},
                                         {168, &R::masterNatureName},
                                         {185, &R::spouseOccupationName},
                                         {186, &R::familayStructureName},
                                         {187, &R::familayHaveElder},
                                         {188, &R::familayElderHealth},
                                         {189, &R::familayNurseName},
                                         {201, &R::vocationName},
                                         {202, &R::engagedIndustryName},
                                         {203, &R::enterpriseTypeName},
                                         {204, &R::ownertsHouseCount},
                                         {206, &R::jobUnitsName},
                                         {207, &R::jobAddressCountryName},
                                         {209, &R::ownersParkCount},
                                         {210, &R::ownersShopCount},
                                         {212, &R::ownersCarCount},
                                         {214, &R::ownersCarGrade},
                                         {215, &R::familayChildrenCondition},
                                         {216, &R::familayChildrenSchool},
                                         {217, &R::familyPetHave},
                                         {220, &R::familyPetName},
                                         {221, &R::familyMasterName},
                                         {222, &R::familyMonthlyIncome},
                                         {223, &R::familyYearIncom},
                                         {224, &R::masterHobbyName},
                                         {225, &R::masterSportsPreference},
                                         {228, &R::masterEducationTrain},
                                         {231, &R::masterLeisureName},
                                         {235, &R::jobAddressProvinceName},
                                         {236, &R::jobAddressCityName},
                                         {237, &R::jobAddressRegionName},
                                         {238, &R::jobAddressInforName}}) {
    SCOPED_TRACE(t.id);
    const auto record =
        Handel::userInforOf(tags({{t.id, "first"}, {t.id, "second"}}), "2025-07-01");
    EXPECT_EQ(record.*t.field, "second");
  }
  struct Optional {
    int id;
    std::optional<std::string> R::*field;
  };
  for (const Optional& t : std::vector<Optional>{{164, &R::nationName},
                                                 {172, &R::addressCountryName},
                                                 {173, &R::addressProvinceName},
                                                 {174, &R::addressCityName},
                                                 {175, &R::addressRegionName},
                                                 {177, &R::addressComunityName},
                                                 {199, &R::educationName}}) {
    SCOPED_TRACE(t.id);
    EXPECT_FALSE(Handel::userInforOf(tags({}), "2025-07-01").*t.field);
    EXPECT_EQ(Handel::userInforOf(tags({{t.id, "v"}}), "2025-07-01").*t.field, "v");
  }
  const auto untouched = Handel::userInforOf(tags({{101, "x"}, {0, "y"}}), "2025-07-01");
  EXPECT_TRUE(untouched.tags.empty());
  EXPECT_EQ(untouched.customerTypeName, "");
  EXPECT_EQ(untouched.age, 0);
}

TEST(PLPropertyFileUserPhotoHandel, MarksCustomerTypeAndBirthday) {
  const auto marks = Handel::userInforOf(
      tags({{234, "意见领袖"}, {198, "关系"}, {197, "同行"}, {198, "关系户"}, {197, "x"}}),
      "2025-07-01");
  EXPECT_EQ(marks.tags, (std::vector<std::string>{"意见领袖", "同行", "关系"}));

  struct Case {
    std::string value;
    std::string typeName;
  };
  for (const Case& c : {Case{"企业客户", "企业"}, Case{"企业", "个人"}, Case{"", "个人"}})
    EXPECT_EQ(Handel::userInforOf(tags({{200, c.value}}), "2025-07-01").customerTypeName,
              c.typeName);

  struct Birthday {
    std::string value;
    std::string birthday;
    std::int64_t age;
  };
  for (const Birthday& b :
       {Birthday{"1990-01-01 00:00:00", "1990-01-01", 35}, Birthday{"1990-12-31", "1990-12-31", 34},
        Birthday{"1990/01/01", "1990/01/01", 2025}, Birthday{"abc", "abc", 2025}}) {
    SCOPED_TRACE(b.value);
    const auto record = Handel::userInforOf(tags({{100, b.value}}), "2025-07-01");
    EXPECT_EQ(record.birthdayStr, b.birthday);
    EXPECT_EQ(record.age, b.age);
  }
}

TEST(PLPropertyFileUserPhotoHandel, TheProfileTakesItsOrderTitlesAndTagTexts) {
  const auto bare = Handel::completedProfile(os::Value::object());
  ASSERT_NE(bare, nullptr);
  EXPECT_FALSE(bare->complaint);
  EXPECT_FALSE(bare->cuse);
  EXPECT_TRUE(bare->portrait.qbiPelorContact.empty());
  EXPECT_TRUE(bare->portrait.qbiSharere.empty());
  EXPECT_TRUE(bare->portrait.qbiPocketzTag.empty());
  EXPECT_EQ(Handel::completedProfile(os::Value::array()), nullptr);

  const auto orders = Handel::completedProfile(
      {{"complaint", {{"taskNo", "C1"}, {"taskName", "x"}}}, {"cuse", {{"taskNo", ""}}}});
  ASSERT_TRUE(orders->complaint);
  EXPECT_EQ(orders->complaint->taskName, "投诉");
  EXPECT_FALSE(orders->cuse);
  EXPECT_EQ(Handel::completedProfile({{"cuse", {{"taskId", "9"}}}})->cuse, std::nullopt);
  EXPECT_EQ(Handel::completedProfile({{"cuse", {{"taskNo", "R1"}}}})->cuse->taskName, "报修");

  struct Case {
    os::Value tag;
    std::vector<std::string> names;
  };
  for (const Case& c : {
           Case{{{"ISDiffModel", "1"},
                 {"isRecommend", "1"},
                 {"isEmployee", "1"},
                 {"isDeduction", "1"},
                 {"isMultiple", "1"},
                 {"isRecommended", "1"}},
                {"多业态", "推荐购房", "佩洛员工", "工程款抵房款", "多套房", "被推荐购房"}},
           Case{{{"ISDiffModel", "0"},
                 {"isRecommend", "true"},
                 {"isEmployee", ""},
                 {"zmwl", "自由"}},
                {"自由"}},
           Case{{{"isRecommended", "1"}, {"zmwl", "自由"}, {"isMultiple", "1"}},
                {"多套房", "自由", "被推荐购房"}},
       }) {
    SCOPED_TRACE(c.tag.dump());
    const auto profile = Handel::completedProfile(
        {{"portrait", {{"qbiPocketzTag", os::Value::array({c.tag, c.tag})}}}});
    EXPECT_EQ(profile->portrait.qbiPocketzTag.front().allTagNames, c.names);
    EXPECT_TRUE(profile->portrait.qbiPocketzTag.back().allTagNames.empty()) << "the first only";
  }
}

struct Service : MissionScreenScene {
  // Sends through the service and waits for one of the blocks.
  std::string send(const std::shared_ptr<PLRequestRootModel>& body, Kind kind) {
    std::string got;
    Handel().request(
        body, kind,
        [this, &got](const Handel::Values& v) {
          got = "success:" + std::to_string(v.size());
          onMain = os::MainQueue::isMainThread();
          values = v;
        },
        [&got](const std::string& message) { got = "failure:" + message; });
    EXPECT_TRUE(waitFor([&] { return !got.empty(); }));
    settle();
    return got;
  }
  bool onMain = false;
  Handel::Values values;
};

TEST(PLPropertyFileUserPhotoHandel, EachKindAsksItsPathAndMapsItsRecords) {
  struct Case {
    Kind kind;
    const char* path;
    os::Value result;
    size_t values;
  };
  const os::Value list = os::Value::array({os::Value{{"roomName", "1-101"}}, 3, os::Value{}});
  for (const Case& c : {
           Case{Kind::userPhoto, "app/base/visitCust/queryCustProfile", os::Value::object(), 1},
           Case{Kind::userInfor, "app/base/visitCust/getObjTagsByCustomerId", tags({}), 1},
           Case{Kind::userPhotoWechet, "pc/search/process/advanceSearch", list, 1},
           Case{Kind::userInfo, "app/base/visitCust/getObjTagsByCustomerId", "x", 1},
           Case{Kind::moreContact, "pc/search/process/advanceSearch", list, 1},
           Case{Kind::recommendShare, "pc/search/process/advanceSearch", list, 1},
           Case{Kind::recommendShare, "pc/search/process/advanceSearch", os::Value::object(), 0},
       }) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    Service s;
    s.h.backend.reply(c.path, ok(c.result));
    auto body = PLHomePockertZUserInfoRequestModel::model();
    body->objIds = std::vector<std::string>{"C1"};
    EXPECT_EQ(s.send(body, c.kind), "success:" + std::to_string(c.values));
    EXPECT_EQ(s.paths(), std::vector<std::string>{c.path});
    EXPECT_TRUE(s.onMain);
  }
}

// An age goes up on the birthday itself, not on the first day of the year.
TEST(PLPropertyFileUserPhotoHandel, AnAgeCountsTheBirthday) {
  struct Case {
    const char* birthday;
    const char* today;
    std::int64_t age;
  };
  for (const Case& c : {Case{"1990-01-01", "2026-12-18", 36}, Case{"1990-12-18", "2026-12-17", 35},
                        Case{"1990-12-18", "2026-12-18", 36}, Case{"1990-12-19", "2026-12-18", 35},
                        Case{"1992-02-29", "2026-02-28", 33}, Case{"1992-02-29", "2026-03-01", 34},
                        Case{"1990", "2026-01-01", 36}}) {
    SCOPED_TRACE(std::string(c.birthday) + " on " + c.today);
    EXPECT_EQ(Handel::ageOn(c.birthday, c.today), c.age);
  }
}

// The device's date, in its time zone: the first of January has come in Shanghai while it is
// still the last day of the year in London.
TEST(PLPropertyFileUserPhotoHandel, TheRecordIsBuiltWithTheDevicesDate) {
  struct Case {
    const char* zone;
    std::int64_t age;
  };
  for (const Case& c : {Case{"Asia/Shanghai", 36}, Case{"Europe/London", 35}}) {
    SCOPED_TRACE(c.zone);
    Service s;
    os::Clock::setTimeZone(c.zone);
    os::Clock::setVirtualNow(1767211200);  // 2025-12-31 20:00 UTC
    s.h.backend.reply("app/base/visitCust/getObjTagsByCustomerId",
                      ok(tags({{100, "1990-01-01 00:00:00"}})));
    EXPECT_EQ(s.send(PLHomePockertZUserInfoRequestModel::model(), Kind::userInfo), "success:1");
    auto built = std::dynamic_pointer_cast<PLHomePocketZUserInforResult>(s.values.at(0));
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(built->record.age, c.age);
    EXPECT_EQ(built->record.birthdayStr, "1990-01-01");
  }
}

TEST(PLPropertyFileUserPhotoHandel, AFailureWithoutMessageGivesAnEmptyText) {
  Service s;
  s.h.backend.reply("pc/search/process/advanceSearch", R"({"success":0})");
  EXPECT_EQ(s.send(PLPropertyFileUserPhotoRequestModel::model(), Kind::recommendShare), "failure:");
  s.h.backend.reply("pc/search/process/advanceSearch", R"({"success":0,"error":"无权限"})");
  EXPECT_EQ(s.send(PLPropertyFileUserPhotoRequestModel::model(), Kind::recommendShare),
            "failure:无权限");
  const auto sent = s.h.backend.lastRequest("pc/search/process/advanceSearch");
  EXPECT_EQ(nlohmann::json::parse(sent->body),
            (nlohmann::json{{"companyIds", "0000"},
                            {"queryConditions", {{"custId", ""}, {"roomId", ""}}}}));
}

}  // namespace
