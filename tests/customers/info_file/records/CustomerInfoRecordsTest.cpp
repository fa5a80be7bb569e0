// The customer information records: the row table's tag ids, tag copies, and the JSON of the
// bodies and of the server's records.
#include <gtest/gtest.h>

#include <unordered_set>

#include "customers/info_file/records/PLCIFInfosModel.h"
#include "customers/info_file/records/PLDownCIFCustomerInfoModel.h"
#include "customers/info_file/records/PLDownCIFInfoModel.h"
#include "customers/info_file/records/PLUpdateCIFCustomerInfoRequestModel.h"
#include "customers/info_file/records/PLUpdateCIFSetObjTagsRequestModel.h"
#include "customers/info_file/records/PLUpdateCIFTagInfoRequestModel.h"
#include "customers/info_file/records/UpdateCIFEnum.h"
#include "foundation/net/PLRequest.h"

namespace {

TEST(UpdateCIFEnum, TagIdsComeFromTheTable) {
  struct Case {
    UpdateCIFEnum row;
    const char* text;
  };
  for (const Case& c :
       {Case{UpdateCIFEnum::Current_Countrycase, "172"},
        Case{UpdateCIFEnum::Constellationcase, "114"}, Case{UpdateCIFEnum::Educationcase, "228"},
        Case{UpdateCIFEnum::Workplace_Adresscase, "238"}})
    EXPECT_EQ(tagIdText(c.row), c.text);

  // A number that belongs to no row gives nullopt rather than some default row, so callers have to
  // handle the empty case.
  EXPECT_EQ(updateCIFEnumFromRaw(200), std::nullopt);
  EXPECT_EQ(updateCIFEnumFromRaw(234), UpdateCIFEnum::IsOpinionLeadercase);
  // Fixes a position in the table as well as its ids: moving rows around breaks this even when
  // every id stays right.
  EXPECT_EQ(kUpdateCIFCases[8], UpdateCIFEnum::Constellationcase);
  // Every id names one row only, so a raw value finds its own row back.
  std::unordered_set<UpdateCIFEnum> seen;
  for (auto row : kUpdateCIFCases) {
    EXPECT_TRUE(seen.insert(row).second) << rawValue(row);
    EXPECT_EQ(updateCIFEnumFromRaw(rawValue(row)), row);
  }
}

// Compares the copy first and only then writes to it; the last check would fail if both records
// shared one value.
TEST(PLDownCIFInfoModel, ACopySharesNothingWithItsSource) {
  PLDownCIFInfoModel source;
  source.tagId = "198";
  source.tagValue = "关系户";
  auto copy = source.copy();
  EXPECT_EQ(copy->tagId, source.tagId);
  EXPECT_EQ(copy->tagValue, source.tagValue);
  // A field never set on the source stays absent in the copy and does not turn into an empty
  // string.
  EXPECT_FALSE(copy->tagName.has_value());
  copy->tagValue = "非关系户";
  EXPECT_EQ(source.tagValue, "关系户");
}

TEST(CustomerInfoBodies, WriteOnlyWhatIsSetAndNoPaging) {
  auto save = PLUpdateCIFSetObjTagsRequestModel::model();
  save->extendData->progressId = "P1";
  // Set on purpose: the expected JSON below has no paging key, so the flag must not reach the
  // body.
  save->isPage = true;
  auto customer = PLDownCIFCustomerInfoModel::model();
  customer->objId = "C1";
  auto tag = PLDownCIFInfoModel::model();
  tag->tagId = "201";
  tag->tagValue = "教师";
  customer->tagData.push_back(tag);
  save->objTagSetData = std::vector{customer};

  auto tagInfo = PLUpdateCIFTagInfoRequestModel::model();
  // A list that is set but empty is written as []. The same model with its list left unset gives
  // {} in the cases below, so the two states must stay distinct.
  tagInfo->tagIds = std::vector<std::string>{};
  auto customers = PLUpdateCIFCustomerInfoRequestModel::model();
  customers->objIds = std::vector<std::string>{"C1", "C2"};

  struct Case {
    std::shared_ptr<PLRequestRootModel> body;
    const char* json;
  };
  // Expected texts are parsed before comparing, so their spacing does not matter. The bare save
  // body still carries an empty extendData object, because model() already creates it; its unset
  // objTagSetData is left out.
  for (
      const Case& c : {
          Case{
              save,
              R"({"extendData":{"progressId":"P1"},"objTagSetData":[{"objId":"C1","tagData":[{"tagId":"201","tagValue":"教师"}]}]})"},
          Case{tagInfo, R"({"tagIds":[]})"},
          Case{customers, R"({"objIds":["C1","C2"]})"},
          Case{PLUpdateCIFTagInfoRequestModel::model(), "{}"},
          Case{PLUpdateCIFSetObjTagsRequestModel::model(), R"({"extendData":{}})"},
      })
    EXPECT_EQ(PLRequest(c.body).generateBody(), os::Value::parse(c.json)) << c.json;

  // Unlike the request bodies, a fresh customer record writes its fields even when nothing was
  // filled in: an empty id and an empty list.
  EXPECT_EQ(PLDownCIFCustomerInfoModel::model()->toDictionary(),
            os::Value::parse(R"({"objId":"","tagData":[]})"));
}

TEST(CustomerInfoReplies, MapIntoTheirElementRecords) {
  auto definitions = PLCIFInfosModel::fromArray(os::Value::parse(
      R"([{"tagId":"201","tagName":"职业","tagValues":[{"tagValue":"教师","tagValueId":"7"}]},
          {"tagId":"164","tagName":"民族"}])"));
  // Asserted, not expected, since the following lines index into the list and must not run on a
  // short one.
  ASSERT_EQ(definitions.size(), 2u);
  ASSERT_EQ(definitions[0]->tagValues.size(), 1u);
  EXPECT_EQ(definitions[0]->tagValues[0]->tagValue, "教师");
  EXPECT_EQ(definitions[0]->tagValues[0]->tagValueId, "7");
  // The second definition has no tagValues key: it maps to an empty list, and its absent tagValue
  // to an empty string, so readers need no null check for either.
  EXPECT_TRUE(definitions[1]->tagValues.empty());
  EXPECT_EQ(definitions[1]->tagValue, "");

  auto customers = PLDownCIFCustomerInfoModel::fromArray(os::Value::parse(
      R"([{"objId":"C1","tagData":[{"tagId":"172","tagValue":"中国大陆","tagName":"国家"}]}])"));
  ASSERT_EQ(customers.size(), 1u);
  // The nested list must have been mapped to records of its own, or the element access below would
  // have nothing to read.
  ASSERT_EQ(customers[0]->tagData.size(), 1u);
  EXPECT_EQ(customers[0]->tagData[0]->tagName, "国家");
}

}  // namespace
