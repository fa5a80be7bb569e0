// The customer information service: each kind against the fake back-end, what the answers do to
// its lists, the changed tags of a save, and the area tables built from the area resources.
#include "customers/info_file/PLUpdateCIFInfoHandle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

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

// The fake back-end knows paths without the leading slash, while Handle::pathOf() returns them
// with it. The tests add or skip that one character where the two meet.
constexpr const char* kTagValues = "app/base/visitCust/getTagValuesByCustomerId";
constexpr const char* kGetTags = "app/base/visitCust/getObjTagsByCustomerId";
constexpr const char* kSetTags = "app/base/visitCust/setObjTagsByCustomerId";
constexpr const char* kOperLog = "app/base/visitCust/searchTagOperLog";

// One customer with a tag and one without, so that tests can edit a tag and also see a customer
// with an empty tag list.
constexpr const char* kTwoCustomers =
    R"({"success":1,"result":[
        {"objId":"C1","tagData":[{"tagId":"198","tagValue":"关系户","tagName":"关系户"}]},
        {"objId":"C2","tagData":[]}]})";
constexpr const char* kDefinitions =
    R"({"success":1,"result":[{"tagId":"201","tagName":"职业","tagValues":[{"tagValue":"教师"}]}]})";

struct CIFServiceScene : MissionScreenScene {
  // Sends and waits for the one block that runs.
  void send(std::shared_ptr<PLRequestRootModel> body, CIFRequestType type) {
    // Cleared before each request, so that an earlier answer cannot end the wait or pass for the
    // new one.
    answered = false;
    list.reset();
    failure.reset();
    // Both blocks set answered, so the wait ends on success and on failure alike; whether list or
    // failure is filled tells which of them ran. A kind that calls neither block must not be sent
    // through here.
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
  // The reply has to be in place before the request goes out. Afterwards the handle holds two
  // customers in both its first and its last list.
  void loadCustomers() {
    h.backend.reply(kGetTags, kTwoCustomers);
    send(PLUpdateCIFCustomerInfoRequestModel::model(), CIFRequestType::CIFGetObjTags);
  }
  std::shared_ptr<Handle> handle = std::make_shared<Handle>();
  bool answered = false;
  // Unset means the success block did not run, while 0 means it ran and was handed an empty list.
  std::optional<size_t> list;
  std::optional<std::string> failure;
};

TEST(PLUpdateCIFInfoHandle, EachKindIsAJsonPostToItsPathAndHandsAnEmptyList) {
  auto tagInfo = PLUpdateCIFTagInfoRequestModel::model();
  // Set to an empty list instead of being left unset, so the body must carry "tagIds":[].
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
    // The whole document is compared, so a field that was never set must be left out of the body:
    // the save sends just extendData with its visitId.
    EXPECT_EQ(sent->json(), os::Value::parse(c.json));
    // The list is empty even though the replies hold records: callers read the results from the
    // handle's own lists and take the block as the signal that they are ready.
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
  // Changes the value inside a tag of the last list. The first list keeps the old value, so the
  // copy must reach down to the single tags; with shared tags updateChangedInfo() would find no
  // difference.
  s.handle->customerLastInfos()[0]->tagData[0]->tagValue = "非关系户";
  EXPECT_EQ(s.handle->customerFirstInfos()[0]->tagData[0]->tagValue, "关系户");

  // A second answer gives fresh copies in place of the edited ones.
  s.loadCustomers();
  // Still two and not four: a new answer replaces the list and does not add to it.
  ASSERT_EQ(s.handle->customerLastInfos().size(), 2u);
  EXPECT_EQ(s.handle->customerLastInfos()[0]->tagData[0]->tagValue, "关系户");
}

TEST(PLUpdateCIFInfoHandle, AnswerOfAnotherShapeKeepsTheListsAndStillSucceeds) {
  // The second reply mixes a number with a proper entry. It is refused as a whole, since taking
  // over just the good entry would leave one customer where two are expected below.
  for (const char* reply :
       {R"({"success":1,"result":null})", R"({"success":1,"result":[1,{"objId":"X"}]})",
        R"({"success":1,"result":{"objId":"X"}})", R"({"success":1,"result":"x"})"}) {
    SCOPED_TRACE(reply);
    CIFServiceScene s;
    s.h.backend.reply(kTagValues, kDefinitions);
    s.send(PLUpdateCIFTagInfoRequestModel::model(), CIFRequestType::CIFTagValues);
    s.loadCustomers();
    for (auto type : {CIFRequestType::CIFTagValues, CIFRequestType::CIFGetObjTags}) {
      // The + 1 steps over the leading slash to get the path as the back-end knows it.
      s.h.backend.reply(Handle::pathOf(type) + 1, reply);
      // The same kind of body serves both requests, as the type alone picks the path and the list
      // to fill.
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
  // A reply without an error text still runs the failure block, with "". Since failure starts out
  // unset, comparing it with "" also proves that the block was called.
  for (const Case& c :
       {Case{R"({"success":0,"error":"标签错误"})", "标签错误"}, Case{R"({"success":0})", ""}}) {
    CIFServiceScene s;
    // Loaded first, so that the failed request has lists it could damage.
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
  // Called directly because send() would wait for a block that never comes.
  s.handle->requestWithBodyModel(
      PLRequestRootModel::model(), CIFRequestType::SearchTagOperLog,
      [&](const Handle::Records&) { called = true; }, [&](const std::string&) { called = true; });
  // Lets the exchange finish first. The request count then shows that the call went out, so the
  // unset flag is not merely a check made too early.
  s.settle();
  EXPECT_EQ(s.h.backend.requests(kOperLog).size(), 1u);
  EXPECT_FALSE(called);
}

// An id or value given as nullopt builds a tag whose field is absent, which is not the same as an
// empty text.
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
  // Each edited tag is compared with the downloaded tag of the same id, and one without a
  // counterpart counts as changed, like 164. If an id was downloaded twice the later one decides:
  // with "医生" then "教师", an edited "教师" is unchanged; in the opposite order it is changed. In the
  // last case 172 has the same value "x" as the tag without an id, yet it does not match that tag
  // and is reported.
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
    // Downloaded tags go into the first list and edited ones into the last. The two lists name the
    // same customers in the same order.
    handle->setCustomerFirstInfos({customer("C1", c.downloaded), customer("C2", {})});
    handle->setCustomerLastInfos({customer("C1", c.edited), customer("C2", {})});
    const auto changed = handle->updateChangedInfo();
    ASSERT_EQ(changed.size(), 2u);
    EXPECT_EQ(changed[0]->objId, "C1");
    EXPECT_EQ(changed[1]->objId, "C2");
    // A customer without changes keeps its place in the result with an empty tag list and is not
    // dropped.
    EXPECT_TRUE(changed[1]->tagData.empty());
    std::vector<std::string> ids;
    for (const auto& tag : changed[0]->tagData) {
      ids.push_back(tag->tagId.value_or(""));
      // The very tag of the edited copy goes into the body.
      bool isEditedTag = false;
      // This compares shared pointers, so a copy with equal content would not pass.
      for (const auto& edited : handle->customerLastInfos()[0]->tagData)
        isEditedTag = isEditedTag || edited == tag;
      EXPECT_TRUE(isEditedTag);
    }
    EXPECT_EQ(ids, c.changedIds);
  }
  // With no customers loaded there is nothing to compare, and the result is empty.
  EXPECT_TRUE(std::make_shared<Handle>()->updateChangedInfo().empty());
}

// The sizes matter to the counts below: two provinces, five cities (three and two) and two
// districts.
constexpr const char* kProvinces =
    R"({"list":[{"name":"广东省","code":"44"},{"name":"湖南省","code":"43"}]})";
constexpr const char* kCities = R"({"list":[
    {"name":"广州市","code":"4401","provinceCode":"44"},
    {"name":"深圳市","code":"4403","provinceCode":"44"},
    {"name":"珠海市","code":"4404","provinceCode":"44"},
    {"name":"长沙市","code":"4301","provinceCode":"43"},
    {"name":"株洲市","code":"4302","provinceCode":"43"}]})";
// The second district's code is a number and not a text, to show what becomes of a field of the
// wrong type.
constexpr const char* kAreas = R"({"list":[
    {"name":"天河区","code":"440106","cityCode":"4401","provinceCode":"44"},
    {"name":"南山区","code":17,"cityCode":"4403","provinceCode":"44"}]})";

// A fresh process whose bundle is a sandbox folder holding the given area resources.
class CIFAreaTables : public TestFixture {
 protected:
  // The resource path is shared by the whole process, so it must not go on pointing into this
  // test's folder once the fixture is gone.
  void TearDown() override {
    os::Bundle::setResourcesPath("");
    TestFixture::TearDown();
  }
  std::shared_ptr<Handle> built(const std::vector<std::pair<const char*, std::string>>& files) {
    // Several tests call built() more than once, and each call has to start without state left by
    // the one before.
    os::resetProcess();
    // A new folder for each call keeps a level that is not given truly absent. In a reused folder
    // the files of the previous call would still be found.
    const std::string folder = sandboxRoot() + "/area-resources-" + std::to_string(++runs_);
    for (const auto& [name, text] : files)
      os::fs::writeFileAtomically(folder + "/" + name + ".json", text);
    // Must come before dealLocalDataArray(), which reads the resources from this folder.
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
  // Seven is one no-choice entry for each of the two provinces, then the five real cities. The
  // no-choice entries follow the order of the provinces, so the first belongs to 44 and the second
  // to 43.
  ASSERT_EQ(cities.size(), 7u);
  for (size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(cities[i]->code, PLCIFNoChoiceCode);
    EXPECT_EQ(cities[i]->name, "暂不选择");
    EXPECT_EQ(cities[i]->provinceCode, handle->provincesArray()[i]->code);
  }
  EXPECT_EQ(cities[2]->name, "广州市");
  EXPECT_EQ(cities[2]->provinceCode, "44");

  const auto& areas = handle->areasArray();
  // Nine is one no-choice district for each of the seven city entries, then the two real
  // districts. The no-choice cities get one too: areas[0] carries the no-choice code as its own
  // code and as its city code, under province 44.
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
  // The countries do not come from the three resources: the count is the same in the next test,
  // where two of the files are missing.
  ASSERT_EQ(abroad.size(), 23u);
  EXPECT_EQ(abroad.front()->name, "新加坡");
  EXPECT_EQ(abroad.back()->name, "印度尼西亚");
  for (const auto& country : abroad) EXPECT_FALSE(country->code || country->provinceCode);
}

TEST_F(CIFAreaTables, AnUnreadableLevelIsEmptyAndTheOthersAreBuilt) {
  // Four ways to be unreadable: no JSON at all, a "list" that is not an array, no "list" key, and
  // a top level that is not an object.
  for (const char* province : {"not json", R"({"list":{}})", R"({"items":[]})", "[]"}) {
    SCOPED_TRACE(province);
    const auto handle = built({{"province", province}, {"cities", kCities}, {"areas", kAreas}});
    EXPECT_TRUE(handle->provincesArray().empty());
    // Without provinces there are no no-choice cities, so the first entry is already a real one.
    // The districts follow from that: 5 no-choice entries + 2 real ones = 7.
    ASSERT_EQ(handle->citiesArray().size(), 5u);
    EXPECT_EQ(handle->citiesArray()[0]->name, "广州市");
    EXPECT_EQ(handle->areasArray().size(), 7u);
  }
  const auto handle = built({{"cities", kCities}});
  EXPECT_TRUE(handle->provincesArray().empty());
  EXPECT_EQ(handle->citiesArray().size(), 5u);
  // With no district resource just the no-choice district of each of the five cities is left.
  EXPECT_EQ(handle->areasArray().size(), 5u);
  EXPECT_EQ(handle->abroadArray().size(), 23u);
}

// Whatever the layout of a resource's text, each level holds what its parsed document gives: the
// entries in order, the fields its level takes, texts as JSON reads them, nothing from a text
// that is not valid JSON.
TEST_F(CIFAreaTables, EveryLayoutOfAResourceReadsAsItsDocument) {
  using namespace std::string_literals;
  // The texts that contain a NUL carry the s suffix, which keeps their full length; built from a
  // plain literal they would end at the NUL. No expected result stands beside a text, because the
  // loop below works it out from the parsed document.
  const std::string texts[] = {
      R"({"list":[{"name":"广州市","code":"4401","provinceCode":"44","cityCode":"x"}]})",
      std::string(
          "{\r\n\t\"list\" : [\r\n\t\t{ \"name\" : \"广州市\" , \"code\" : \"4401\" } ,\n") +
          "\t\t{\"code\":\"4403\",\"name\":\"深圳市\",\"provinceCode\":\"44\"}\n\t]\n}\n",
      R"({"list":[{"name":"\u5e7f\u5dde\u5e02","code":"44\"01"},{"name":"a\\b\/c\n"}]})",
      R"({"list":[{"name":"一","code":"1"}],"version":"2","list":[{"name":"二","code":"2"}]})",
      R"({"count":3,"list":[{"name":"广州市","code":"4401","extra":{"a":[1,2]}}]})",
      R"({"list":[{"name":"广州市","code":null,"cityCode":true},"not an entry",[]]})",
      R"({"list":[{"name":"广州市","name":"深圳市"},{}]})",
      R"({"list":[]})",
      "\xEF\xBB\xBF{\"list\":[{\"name\":\"广州市\"}]}",
      "{\"list\":[{\"name\":\"\xE5\xB9\"}]}",
      "{\"list\":[{\"name\":\"\xC0\xAF\"}]}",
      "{\"list\":[{\"name\":\"\xED\xA0\x80\"}]}",
      "{\"list\":[{\"name\":\"tab\there\"}]}",
      R"({"list":[{"name":"广州市"}]} trailing)",
      R"({"list":[{"name":"广州市"})",
      R"({"list":[{"name":"广州市",}]})",
      R"({"list":{"name":"广州市"}})",
      "",
      // Texts longer than a word, whose first byte of note falls at each place in it.
      R"({"list":[{"name":"Guangzhou City 广州市","code":"440100440100440100"}]})",
      R"({"list":[{"name":"Guangzhou","code":"4401"},{"name":"Shenzhen City","code":"4403"}]})",
      R"({"list":[{"name":"Guangzhou City\u5e7f","code":"44010044\"0100"}]})",
      R"({"list":[{"name":"Guangzho\\u City","code":"4401"}]})",
      "{\"list\":[{\"name\":\"Guangzhou City\tB\",\"code\":\"4401\"}]}",
      "{\"list\":[{\"name\":\"Guangzhou\x7f City\",\"code\":\"4401\"}]}",
      "{\"list\":[{\"name\":\"GuangzhouCity\xE5\xB9\",\"code\":\"4401\"}]}",
      "{\"list\":[{\"name\":\"Guangzho\xF0\x9F\x98\x80 City\",\"code\":\"4401\"}]}",
      // A NUL inside a text or after the document, and texts that run to the end of the file.
      "{\"list\":[{\"name\":\"Guangzhou\0 City\"}]}"s,
      "{\"list\":[{\"name\":\"Guangzhou City\"}]}\0"s,
      R"({"list":[{"name":"Guangzhou City and beyond)",
      R"({"list":[{"name":"广州市)",
  };
  const auto same = [](const Handle::Addresses& got, const Handle::Addresses& want) {
    // Leaves the lambda when the sizes differ, so the loop never indexes past the shorter list.
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i]->name, want[i]->name) << i;
      EXPECT_EQ(got[i]->code, want[i]->code) << i;
      EXPECT_EQ(got[i]->provinceCode, want[i]->provinceCode) << i;
      EXPECT_EQ(got[i]->cityCode, want[i]->cityCode) << i;
    }
  };
  for (const std::string& owned : texts) {
    SCOPED_TRACE(owned);
    const std::string& text = owned;
    // The reference result: the general parser reads the text, and addressListOf() picks the
    // level's entries from the document. The built tables must agree with it, also where the text
    // is not valid and the level is empty.
    const auto document = os::parseJSON(owned);
    // Just one level gets the text under test and the other two keep their good resources, which
    // fixes the number of no-choice entries to skip. Provinces have none, so the whole list is
    // compared.
    const auto provinces = built({{"province", text}, {"cities", kCities}, {"areas", kAreas}});
    same(provinces->provincesArray(), Handle::addressListOf("province", document));

    const auto cities = built({{"province", kProvinces}, {"cities", text}, {"areas", kAreas}});
    const auto& cityLevel = cities->citiesArray();
    // Skips the two no-choice cities, one for each entry of kProvinces.
    same(Handle::Addresses(cityLevel.begin() + 2, cityLevel.end()),
         Handle::addressListOf("cities", document));

    const auto areas = built({{"province", kProvinces}, {"cities", kCities}, {"areas", text}});
    const auto& areaLevel = areas->areasArray();
    // Skips seven no-choice districts: one for each of the five cities in kCities and the two
    // no-choice cities. Changing those constants means changing both offsets.
    same(Handle::Addresses(areaLevel.begin() + 7, areaLevel.end()),
         Handle::addressListOf("areas", document));
  }
}

// The tables the application ships: every level filled, codes of the six-digit national form.
class ShippedAreaTables : public TestFixture {
 protected:
  void SetUp() override {
    TestFixture::SetUp();
    // The tables are found beside the running test program through /proc/self/exe, so the result
    // does not depend on the directory the test is started from.
    os::Bundle::setResourcesPath(
        (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "app-resources").string());
    handle->dealLocalDataArray();
    // Relies on each shipped province having a code. Two provinces with the same code would fall
    // together in the map, which is why a test compares the map's size with the list's.
    for (const auto& province : handle->provincesArray()) provinces[*province->code] = province;
    // No-choice entries stay out of both maps. They share one code, so they would overwrite each
    // other here, and as districts they would make a city without a county level look as if it had
    // one.
    for (const auto& city : handle->citiesArray())
      if (city->code != PLCIFNoChoiceCode) cities[*city->code] = city;
    for (const auto& area : handle->areasArray())
      if (area->code != PLCIFNoChoiceCode) districtsOf[*area->cityCode].push_back(area);
  }
  void TearDown() override {
    os::Bundle::setResourcesPath("");
    TestFixture::TearDown();
  }
  // The real cities of a province, by name.
  std::map<std::string, std::shared_ptr<PLAddressModel>> citiesOf(const std::string& province) {
    // An absent province code equals no text, so a city without one belongs to no province here.
    std::map<std::string, std::shared_ptr<PLAddressModel>> found;
    for (const auto& [code, city] : cities)
      if (city->provinceCode == province) found[*city->name] = city;
    return found;
  }
  std::string codeOfProvince(const std::string& name) {
    for (const auto& [code, province] : provinces)
      if (province->name == name) return code;
    // Records the failure but lets the test run on; the empty code returned then leads to no city.
    ADD_FAILURE() << name << " is not a province";
    return "";
  }

  std::shared_ptr<Handle> handle = std::make_shared<Handle>();
  std::map<std::string, std::shared_ptr<PLAddressModel>> provinces, cities;
  // A city without real districts has no key here until operator[] adds an empty list for it.
  std::map<std::string, Handle::Addresses> districtsOf;  // by city code
};

// An absent code, another length or a character outside 0 to 9 fails: "440100" passes, "4401" does
// not.
bool isSixDigits(const std::optional<std::string>& code) {
  return code && code->size() == 6 &&
         std::all_of(code->begin(), code->end(), [](char c) { return c >= '0' && c <= '9'; });
}

TEST_F(ShippedAreaTables, EveryLevelIsFilledWithWellFormedUniqueCodes) {
  // The 31 provincial-level divisions of the mainland; Hong Kong, Macau and Taiwan are regions
  // of the abroad list.
  EXPECT_EQ(handle->provincesArray().size(), 31u);
  // The list and the map by code both count 31, so no two provinces share a code.
  EXPECT_EQ(provinces.size(), 31u);
  for (const char* region : {"香港特别行政区", "澳门特别行政区", "台湾省"})
    for (const auto& province : handle->provincesArray()) EXPECT_NE(province->name, region);

  // Collects the codes of all three levels in one set while entries counts what was put in. The
  // two are equal at the end only if no code occurs twice, even between a city and a district.
  std::set<std::string> codes;
  size_t entries = 0;
  for (const auto& [code, province] : provinces) {
    SCOPED_TRACE(code);
    EXPECT_TRUE(isSixDigits(code) && code.ends_with("0000"));
    EXPECT_TRUE(province->name && !province->name->empty());
    EXPECT_FALSE(citiesOf(code).empty()) << *province->name << " has no city";
    codes.insert(code);
    ++entries;
  }
  for (const auto& [code, city] : cities) {
    SCOPED_TRACE(*city->name);
    EXPECT_TRUE(isSixDigits(code));
    // Has to stop the test here, because the next check reads the province code.
    ASSERT_TRUE(city->provinceCode && provinces.count(*city->provinceCode));
    // The first two digits name the province, so a city coded 4401xx belongs under 440000.
    EXPECT_EQ(code.substr(0, 2), city->provinceCode->substr(0, 2));
    codes.insert(code);
    ++entries;
  }
  for (const auto& [cityCode, districts] : districtsOf) {
    // Checked before the lookup below, since operator[] would add an empty entry for an unknown
    // city.
    ASSERT_TRUE(cities.count(cityCode)) << cityCode << " is not a city";
    const auto& city = cities[cityCode];
    // Starts afresh for each city: a district name may return in another city but not within the
    // same one.
    std::set<std::string> names;
    for (const auto& district : districts) {
      SCOPED_TRACE(*city->name + " " + district->name.value_or("?"));
      EXPECT_TRUE(isSixDigits(district->code));
      EXPECT_EQ(district->provinceCode, city->provinceCode);
      EXPECT_EQ(district->code->substr(0, 2), city->provinceCode->substr(0, 2));
      EXPECT_TRUE(names.insert(district->name.value_or("")).second) << "named twice";
      codes.insert(*district->code);
      ++entries;
    }
  }
  EXPECT_EQ(codes.size(), entries) << "a code is used twice";
  EXPECT_FALSE(codes.count(PLCIFNoChoiceCode));
}

TEST_F(ShippedAreaTables, EveryPrefectureCityHasItsDistricts) {
  // Prefecture-level cities without a county level, and the county-level cities and areas that a
  // province governs directly (their codes end in other than "00"), offer only the no-choice
  // district.
  const std::set<std::string> noCountyLevel = {"东莞市", "中山市", "儋州市", "嘉峪关市"};
  size_t direct = 0;
  for (const auto& [code, city] : cities) {
    SCOPED_TRACE(*city->name);
    const bool governedDirectly = !code.ends_with("00");
    if (governedDirectly) ++direct;
    const bool hasNone = governedDirectly || noCountyLevel.count(*city->name);
    // Works in both directions: a city that lacks its districts fails, and so does a listed or
    // directly governed city that has some. For a city without a key operator[] adds an empty
    // list, which stays within this test because the fixture is built anew for each one.
    EXPECT_EQ(districtsOf[code].empty(), hasNone);
  }
  // Without a single directly governed city, half of the rule above would hold without having been
  // tested.
  EXPECT_GT(direct, 0u);
  EXPECT_GT(cities.size(), 300u);
  // This count includes the no-choice districts, one for each city entry, so it is higher than the
  // number of real districts.
  EXPECT_GT(handle->areasArray().size(), 2800u);
}

TEST_F(ShippedAreaTables, AddressesAcrossTheCountryCanBeChosen) {
  struct Case {
    const char* province;
    const char* city;
    std::optional<std::string> district;  // none: the city lists no district
  };
  const std::vector<Case> cases = {
      {"山西省", "太原市", "小店区"},
      {"北京市", "北京市", "东城区"},
      {"上海市", "上海市", "浦东新区"},
      {"重庆市", "重庆市", "渝中区"},
      {"重庆市", "重庆市", "城口县"},  // a county beside the districts
      {"广东省", "广州市", "天河区"},
      {"西藏自治区", "拉萨市", "城关区"},
      {"新疆维吾尔自治区", "乌鲁木齐市", "天山区"},
      {"新疆维吾尔自治区", "石河子市", std::nullopt},
      {"湖北省", "仙桃市", std::nullopt},
      {"海南省", "三亚市", "吉阳区"},
      {"广东省", "东莞市", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.province) + " " + c.city);
    // Follows the steps of a person choosing an address: the province's name gives its code, the
    // code its cities, and the chosen city's code its districts.
    const auto inProvince = citiesOf(codeOfProvince(c.province));
    const auto city = inProvince.find(c.city);
    // Stops this test before the iterator is read if the city is not there.
    ASSERT_NE(city, inProvince.end());
    std::vector<std::string> names;
    for (const auto& district : districtsOf[*city->second->code]) names.push_back(*district->name);
    if (c.district)
      EXPECT_NE(std::find(names.begin(), names.end(), *c.district), names.end());
    else
      EXPECT_TRUE(names.empty());
  }
  // A municipality is its own single city.
  for (const char* municipality : {"北京市", "天津市", "上海市", "重庆市"})
    EXPECT_EQ(citiesOf(codeOfProvince(municipality)).size(), 1u) << municipality;
}

}  // namespace
