// The customer information service: each kind against the fake back-end, what the answers do to
// its lists, the changed tags of a save, and the area tables built from the area resources.
#include "customers/info_file/PLUpdateCIFInfoHandle.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "customers/info_file/records/PLUpdateCIFCustomerInfoRequestModel.h"
#include "customers/info_file/records/PLUpdateCIFSetObjTagsRequestModel.h"
#include "customers/info_file/records/PLUpdateCIFTagInfoRequestModel.h"
#include "platform/os/Bundle.h"
#include "platform/os/FileSystem.h"
#include "platform/os/Process.h"
#include "tests/missions/list/search/MissionScreenScene.h"
#include "tests/support/platform/TestFixture.h"

namespace {

using Handle = PLUpdateCIFInfoHandle;

constexpr const char* kTagValues = "app/base/visitCust/getTagValuesByCustomerId";
constexpr const char* kGetTags = "app/base/visitCust/getObjTagsByCustomerId";
constexpr const char* kSetTags = "app/base/visitCust/setObjTagsByCustomerId";
constexpr const char* kOperLog = "app/base/visitCust/searchTagOperLog";

constexpr const char* kTwoCustomers =
    R"({"success":1,"result":[
        {"objId":"C1","tagData":[{"tagId":"198","tagValue":"关系户","tagName":"关系户"}]},
        {"objId":"C2","tagData":[]}]})";
constexpr const char* kDefinitions =
    R"({"success":1,"result":[{"tagId":"201","tagName":"职业","tagValues":[{"tagValue":"教师"}]}]})";

struct CIFServiceScene : MissionScreenScene {
  // Sends and waits for the one block that runs.
  void send(std::shared_ptr<PLRequestRootModel> body, CIFRequestType type) {
    answered = false;
    list.reset();
    failure.reset();
    handle->requestWithBodyModel(
        std::move(body), type,
        [this](const Handle::Records& records) {
          answered = true;
          list = records.size();
        },
        [this](const std::string& message) {
          answered = true;
          failure = message;
        });
    EXPECT_TRUE(waitFor([&] { return answered; }));
  }
  void loadCustomers() {
    h.backend.reply(kGetTags, kTwoCustomers);
    send(PLUpdateCIFCustomerInfoRequestModel::model(), CIFRequestType::CIFGetObjTags);
  }
  std::shared_ptr<Handle> handle = std::make_shared<Handle>();
  bool answered = false;
  std::optional<size_t> list;
  std::optional<std::string> failure;
};

TEST(PLUpdateCIFInfoHandle, EachKindIsAJsonPostToItsPathAndHandsAnEmptyList) {
  auto tagInfo = PLUpdateCIFTagInfoRequestModel::model();
  tagInfo->tagIds = std::vector<std::string>{};
  auto customers = PLUpdateCIFCustomerInfoRequestModel::model();
  customers->objIds = std::vector<std::string>{"C1", "C2"};
  auto save = PLUpdateCIFSetObjTagsRequestModel::model();
  save->extendData->visitId = "V1";
  struct Case {
    CIFRequestType type;
    const char* path;
    std::shared_ptr<PLRequestRootModel> body;
    const char* reply;
    const char* json;
  };
  for (const Case& c : {
           Case{CIFRequestType::CIFTagValues, kTagValues, tagInfo, kDefinitions,
                R"({"tagIds":[]})"},
           Case{CIFRequestType::CIFGetObjTags, kGetTags, customers, kTwoCustomers,
                R"({"objIds":["C1","C2"]})"},
           Case{CIFRequestType::CIFSetObjTags, kSetTags, save,
                R"({"success":1,"result":[{"a":1}]})", R"({"extendData":{"visitId":"V1"}})"},
       }) {
    SCOPED_TRACE(c.path);
    CIFServiceScene s;
    EXPECT_EQ("/" + std::string(c.path), Handle::pathOf(c.type));
    s.h.backend.reply(c.path, c.reply);
    s.send(c.body, c.type);
    const auto sent = s.h.backend.lastRequest(c.path);
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->method, "POST");
    EXPECT_NE(sent->header("Content-Type").value_or("").find("json"), std::string::npos);
    EXPECT_EQ(sent->json(), os::Value::parse(c.json));
    EXPECT_EQ(s.list, 0u);
  }
}

TEST(PLUpdateCIFInfoHandle, AnswersFillTheListsAndEditsStayInTheCopy) {
  CIFServiceScene s;
  s.h.backend.reply(kTagValues, kDefinitions);
  s.send(PLUpdateCIFTagInfoRequestModel::model(), CIFRequestType::CIFTagValues);
  ASSERT_EQ(s.handle->totalDataArray().size(), 1u);
  EXPECT_EQ(s.handle->totalDataArray()[0]->tagValues[0]->tagValue, "教师");

  s.loadCustomers();
  ASSERT_EQ(s.handle->customerFirstInfos().size(), 2u);
  ASSERT_EQ(s.handle->customerLastInfos().size(), 2u);
  EXPECT_EQ(s.handle->customerLastInfos()[1]->objId, "C2");
  s.handle->customerLastInfos()[0]->tagData[0]->tagValue = "非关系户";
  EXPECT_EQ(s.handle->customerFirstInfos()[0]->tagData[0]->tagValue, "关系户");

  // A second answer gives fresh copies in place of the edited ones.
  s.loadCustomers();
  ASSERT_EQ(s.handle->customerLastInfos().size(), 2u);
  EXPECT_EQ(s.handle->customerLastInfos()[0]->tagData[0]->tagValue, "关系户");
}

TEST(PLUpdateCIFInfoHandle, AnswerOfAnotherShapeKeepsTheListsAndStillSucceeds) {
  for (const char* reply :
       {R"({"success":1,"result":null})", R"({"success":1,"result":[1,{"objId":"X"}]})",
        R"({"success":1,"result":{"objId":"X"}})", R"({"success":1,"result":"x"})"}) {
    SCOPED_TRACE(reply);
    CIFServiceScene s;
    s.h.backend.reply(kTagValues, kDefinitions);
    s.send(PLUpdateCIFTagInfoRequestModel::model(), CIFRequestType::CIFTagValues);
    s.loadCustomers();
    for (auto type : {CIFRequestType::CIFTagValues, CIFRequestType::CIFGetObjTags}) {
      s.h.backend.reply(Handle::pathOf(type) + 1, reply);
      s.send(PLUpdateCIFTagInfoRequestModel::model(), type);
      EXPECT_EQ(s.list, 0u);
    }
    EXPECT_EQ(s.handle->totalDataArray().size(), 1u);
    EXPECT_EQ(s.handle->customerFirstInfos().size(), 2u);
    EXPECT_EQ(s.handle->customerLastInfos().size(), 2u);
  }
}

TEST(PLUpdateCIFInfoHandle, FailureHandsTheServersTextOrNothing) {
  struct Case {
    const char* reply;
    const char* text;
  };
  for (const Case& c :
       {Case{R"({"success":0,"error":"标签错误"})", "标签错误"}, Case{R"({"success":0})", ""}}) {
    CIFServiceScene s;
    s.loadCustomers();
    s.h.backend.reply(kGetTags, c.reply);
    s.send(PLUpdateCIFCustomerInfoRequestModel::model(), CIFRequestType::CIFGetObjTags);
    EXPECT_EQ(s.failure, c.text);
    EXPECT_FALSE(s.list);
    EXPECT_EQ(s.handle->customerFirstInfos().size(), 2u);
  }
}

TEST(PLUpdateCIFInfoHandle, TheOperationLogCallsNeitherBlock) {
  CIFServiceScene s;
  s.h.backend.reply(kOperLog, R"({"success":1,"result":[]})");
  bool called = false;
  s.handle->requestWithBodyModel(
      PLRequestRootModel::model(), CIFRequestType::SearchTagOperLog,
      [&](const Handle::Records&) { called = true; }, [&](const std::string&) { called = true; });
  s.settle();
  EXPECT_EQ(s.h.backend.requests(kOperLog).size(), 1u);
  EXPECT_FALSE(called);
}

std::shared_ptr<PLDownCIFCustomerInfoModel> customer(
    const char* id,
    std::vector<std::pair<std::optional<std::string>, std::optional<std::string>>> tags) {
  auto entry = PLDownCIFCustomerInfoModel::model();
  entry->objId = id;
  for (auto& [tagId, value] : tags) {
    auto tag = PLDownCIFInfoModel::model();
    tag->tagId = tagId;
    tag->tagValue = value;
    entry->tagData.push_back(tag);
  }
  return entry;
}

TEST(PLUpdateCIFInfoHandle, ChangedTagsPerCustomer) {
  using Tags = std::vector<std::pair<std::optional<std::string>, std::optional<std::string>>>;
  struct Case {
    const char* name;
    Tags downloaded;
    Tags edited;
    std::vector<std::string> changedIds;
  };
  for (const Case& c : {
           Case{"unchanged", {{"201", "教师"}}, {{"201", "教师"}}, {}},
           Case{"absent to a value", {{"198", std::nullopt}}, {{"198", "关系户"}}, {"198"}},
           Case{"absent on both sides", {{"198", std::nullopt}}, {{"198", std::nullopt}}, {}},
           Case{"only in the edited copy",
                {{"201", "教师"}},
                {{"201", "教师"}, {"164", "汉族"}},
                {"164"}},
           Case{"the later match decides",
                {{"201", "医生"}, {"201", "教师"}},
                {{"201", "教师"}},
                {}},
           Case{"the later match differs",
                {{"201", "教师"}, {"201", "医生"}},
                {{"201", "教师"}},
                {"201"}},
           Case{"an absent id only matches an absent id",
                {{std::nullopt, "x"}},
                {{std::nullopt, "x"}, {"172", "x"}},
                {"172"}},
       }) {
    SCOPED_TRACE(c.name);
    auto handle = std::make_shared<Handle>();
    handle->setCustomerFirstInfos({customer("C1", c.downloaded), customer("C2", {})});
    handle->setCustomerLastInfos({customer("C1", c.edited), customer("C2", {})});
    const auto changed = handle->updateChangedInfo();
    ASSERT_EQ(changed.size(), 2u);
    EXPECT_EQ(changed[0]->objId, "C1");
    EXPECT_EQ(changed[1]->objId, "C2");
    EXPECT_TRUE(changed[1]->tagData.empty());
    std::vector<std::string> ids;
    for (const auto& tag : changed[0]->tagData) {
      ids.push_back(tag->tagId.value_or(""));
      // The very tag of the edited copy goes into the body.
      bool isEditedTag = false;
      for (const auto& edited : handle->customerLastInfos()[0]->tagData)
        isEditedTag = isEditedTag || edited == tag;
      EXPECT_TRUE(isEditedTag);
    }
    EXPECT_EQ(ids, c.changedIds);
  }
  EXPECT_TRUE(std::make_shared<Handle>()->updateChangedInfo().empty());
}

constexpr const char* kProvinces =
    R"({"list":[{"name":"广东省","code":"44"},{"name":"湖南省","code":"43"}]})";
constexpr const char* kCities = R"({"list":[
    {"name":"广州市","code":"4401","provinceCode":"44"},
    {"name":"深圳市","code":"4403","provinceCode":"44"},
    {"name":"珠海市","code":"4404","provinceCode":"44"},
    {"name":"长沙市","code":"4301","provinceCode":"43"},
    {"name":"株洲市","code":"4302","provinceCode":"43"}]})";
constexpr const char* kAreas = R"({"list":[
    {"name":"天河区","code":"440106","cityCode":"4401","provinceCode":"44"},
    {"name":"南山区","code":17,"cityCode":"4403","provinceCode":"44"}]})";

// A fresh process whose bundle is a sandbox folder holding the given area resources.
class CIFAreaTables : public TestFixture {
 protected:
  void TearDown() override {
    os::Bundle::setResourcesPath("");
    TestFixture::TearDown();
  }
  std::shared_ptr<Handle> built(const std::vector<std::pair<const char*, const char*>>& files) {
    os::resetProcess();
    const std::string folder = sandboxRoot() + "/area-resources-" + std::to_string(++runs_);
    for (const auto& [name, text] : files)
      os::fs::writeFileAtomically(folder + "/" + name + ".json", text);
    os::Bundle::setResourcesPath(folder);
    auto handle = std::make_shared<Handle>();
    handle->dealLocalDataArray();
    return handle;
  }

 private:
  int runs_ = 0;
};

TEST_F(CIFAreaTables, TheNoChoiceEntriesComeFirst) {
  const auto handle = built({{"province", kProvinces}, {"cities", kCities}, {"areas", kAreas}});
  const auto& cities = handle->citiesArray();
  ASSERT_EQ(cities.size(), 7u);
  for (size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(cities[i]->code, PLCIFNoChoiceCode);
    EXPECT_EQ(cities[i]->name, "暂不选择");
    EXPECT_EQ(cities[i]->provinceCode, handle->provincesArray()[i]->code);
  }
  EXPECT_EQ(cities[2]->name, "广州市");
  EXPECT_EQ(cities[2]->provinceCode, "44");

  const auto& areas = handle->areasArray();
  ASSERT_EQ(areas.size(), 9u);
  for (size_t i = 0; i < 7; ++i) {
    EXPECT_EQ(areas[i]->code, PLCIFNoChoiceCode);
    EXPECT_EQ(areas[i]->cityCode, cities[i]->code);
    EXPECT_EQ(areas[i]->provinceCode, cities[i]->provinceCode);
  }
  EXPECT_EQ(areas[0]->cityCode, "999999");
  EXPECT_EQ(areas[0]->provinceCode, "44");
  EXPECT_EQ(areas[7]->name, "天河区");
  EXPECT_EQ(areas[7]->cityCode, "4401");
  // A value that is not text leaves its field absent.
  EXPECT_EQ(areas[8]->name, "南山区");
  EXPECT_FALSE(areas[8]->code);

  const auto& abroad = handle->abroadArray();
  ASSERT_EQ(abroad.size(), 23u);
  EXPECT_EQ(abroad.front()->name, "新加坡");
  EXPECT_EQ(abroad.back()->name, "印度尼西亚");
  for (const auto& country : abroad) EXPECT_FALSE(country->code || country->provinceCode);
}

TEST_F(CIFAreaTables, AnUnreadableLevelIsEmptyAndTheOthersAreBuilt) {
  for (const char* province : {"not json", R"({"list":{}})", R"({"items":[]})", "[]"}) {
    SCOPED_TRACE(province);
    const auto handle = built({{"province", province}, {"cities", kCities}, {"areas", kAreas}});
    EXPECT_TRUE(handle->provincesArray().empty());
    ASSERT_EQ(handle->citiesArray().size(), 5u);
    EXPECT_EQ(handle->citiesArray()[0]->name, "广州市");
    EXPECT_EQ(handle->areasArray().size(), 7u);
  }
  const auto handle = built({{"cities", kCities}});
  EXPECT_TRUE(handle->provincesArray().empty());
  EXPECT_EQ(handle->citiesArray().size(), 5u);
  EXPECT_EQ(handle->areasArray().size(), 5u);
  EXPECT_EQ(handle->abroadArray().size(), 23u);
}

}  // namespace
