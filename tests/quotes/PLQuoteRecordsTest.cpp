// The quote records and the classification tree: JSON keys, what a body carries, copies, and the
// stored tree text.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "quotes/PLEngineeringModel.h"
#include "quotes/PLMissonOfferDetailModel.h"
#include "quotes/PLMissonOfferModel.h"
#include "quotes/PLOrderOfferApproveRecordModel.h"
#include "quotes/PLQuoteLinePricing.h"
#include "quotes/PLSubClassifyModel.h"

// Checks the quote records on their way to and from JSON, without any screen. Line items,
// materials and classification groups nest into one tree, which is stored as a single text and
// must come back unchanged. Request bodies are tested apart from that, since they leave out unset
// fields and paging, and the price must travel as an exact number. The last test covers the
// starting values a newly picked line gets before it is first priced.
TEST(PLSubClassifyModel, ACopyIsIndependentAndHasEveryField) {
  auto line = PLSubClassifyModel::model();
  line->ID = "L1";
  line->engineeringAmount = "2";
  line->selected = true;
  line->agreementType = 1;
  auto copy = line->copy();
  // Comparing the dictionaries covers the fields that travel. The changes that follow go to the
  // copy only, to show that the two share no state.
  EXPECT_EQ(copy->toDictionary(), line->toDictionary());
  copy->engineeringAmount = "5";
  copy->selected = false;
  EXPECT_EQ(line->engineeringAmount, "2");
  EXPECT_TRUE(line->selected);

  const auto names = PLSubClassifyModel::allPropertyNames();
  ASSERT_FALSE(names.empty());
  // The first and last names pin the two ends of the list's order, so a field added at either end
  // fails here.
  EXPECT_EQ(names.front(), "rollUnit");
  EXPECT_EQ(names.back(), "laborContainMaterialCost");
  // Each value keeps its own type: a boolean, a number, a text.
  EXPECT_EQ(line->displayCurrentModlePropertyBy("selected"), true);
  EXPECT_EQ(line->displayCurrentModlePropertyBy("agreementType"), 1);
  EXPECT_EQ(line->displayCurrentModlePropertyBy("ID"), "L1");
  // An unset field and an unknown name give the same null, so a caller can't tell them apart by
  // the result.
  EXPECT_TRUE(line->displayCurrentModlePropertyBy("rollUnit").is_null());
  EXPECT_TRUE(line->displayCurrentModlePropertyBy("noSuchField").is_null());
}

TEST(PLSubClassifyModel, IdTravelsAsIdAndOnlyWhenSet) {
  auto line = PLSubClassifyModel::model();
  line->repairTitle = "拆除";
  const auto without = line->toDictionary();
  EXPECT_FALSE(without.contains("id"));
  EXPECT_FALSE(without.contains("ID"));
  // The fallback is true, so a missing key fails the check just as a wrong value does.
  EXPECT_EQ(without.value("selected", true), false);  // flags travel as JSON booleans
  auto read = PLSubClassifyModel::fromDictionary(
      os::Value::parse(R"({"id":"A9","sumUnitPrice":12.5,"selectedStatus":true})"));
  EXPECT_EQ(read->ID, "A9");
  // The price arrives as a JSON number but is kept as text.
  EXPECT_EQ(read->sumUnitPrice, "12.5");
  EXPECT_TRUE(read->selectedStatus);
}

TEST(PLEngineeringModel, TheStoredTreeRoundTripsWithAllThreeLists) {
  auto work = PLSubClassifyModel::model();
  work->ID = "W1";
  work->sumUnitPrice = "100";
  work->totalPrice = "250.00";
  auto measure = PLSubClassifyModel::model();
  measure->repairTitle = "脚手架";
  auto materialItem = PLSubMaterialModel::model();
  materialItem->name = "水泥";
  materialItem->useAmount = "3";
  auto group = std::make_shared<PLProjectClassifyModel>();
  group->key = "G";
  // A copy, so the group's item and the one in `workItemsDataArray` are separate records with
  // equal contents.
  group->children = {work->copy()};
  auto sub = std::make_shared<PLSubEngineeringModel>();
  sub->key = "墙面";
  sub->title = "墙面";
  sub->isSelect = true;
  sub->priceTotal = "250.00";
  sub->workItemsDataArray = {work};
  sub->materialScienceDataArray = {materialItem};
  sub->measureCostDataArray = {measure};
  sub->children = {group};
  auto top = std::make_shared<PLEngineeringModel>();
  top->title = "拆除";
  top->key = "拆除";
  top->numSelect = 1;
  top->children = {sub};

  const std::string text = PLEngineeringModel::offerDetailJson({top});
  EXPECT_EQ(text.find('\n'), std::string::npos);  // compact
  // Ids are stored under the lower-case key at every level of the tree.
  EXPECT_EQ(text.find("\"ID\""), std::string::npos);
  const auto tree = PLEngineeringModel::treeFromOfferDetailJson(text);
  ASSERT_EQ(tree.size(), 1u);
  // Writing the tree that was read must give the same text, which catches a field lost in either
  // direction without listing them all.
  EXPECT_EQ(PLEngineeringModel::offerDetailJson(tree), text);
  const auto& readSub = *tree[0]->children.at(0);
  EXPECT_EQ(readSub.workItemsDataArray.at(0)->ID, "W1");
  EXPECT_EQ(readSub.materialScienceDataArray.at(0)->name, "水泥");
  EXPECT_EQ(readSub.measureCostDataArray.at(0)->repairTitle, "脚手架");
  EXPECT_EQ(readSub.children.at(0)->children.at(0)->totalPrice, "250.00");
  EXPECT_TRUE(readSub.isSelect);

  // An empty text, and valid JSON that is not an array, both give an empty tree instead of an
  // error.
  EXPECT_TRUE(PLEngineeringModel::treeFromOfferDetailJson("").empty());
  EXPECT_TRUE(PLEngineeringModel::treeFromOfferDetailJson("{\"a\":1}").empty());
}

TEST(PLMissonOfferModel, ABodyCarriesItsIdOnlyForADraftAndPriceAsTheExactNumber) {
  auto body = PLMissonOfferModel::model();
  body->orderId = "1001";
  body->status = "2";
  // Single precision sends 12345.669921875 for this total.
  body->price = PLQuoteLine::amount("12345.67");
  auto node = PLApproveRecordModel::model();
  node->nodeName = "审核";
  node->amountMin = "0";
  node->amountMax = "0";
  auto person = PLApprovePeopleNameModel::model();
  person->name = "王工";
  person->accountId = "P1";
  node->approvePeopleNameList = std::vector{person};
  body->approveRecordList = std::vector{node};

  const auto json = body->bodyDictionary();
  EXPECT_FALSE(json.contains("id"));
  // Compares the serialized text: a comparison of floating-point values could hide a tail of extra
  // digits.
  EXPECT_EQ(os::toJSON(json["price"]), "12345.67");
  EXPECT_FALSE(json.contains("pageNo"));
  const auto& sent = json["approveRecordList"].at(0);
  // "0" is a set value and is sent; only unset fields are left out.
  EXPECT_EQ(sent["amountMin"], "0");
  EXPECT_EQ(sent["approvePeopleNameList"].at(0)["accountId"], "P1");

  body->ID = "Q7";
  body->price = PLQuoteLine::amount("250.00");
  const auto draft = body->bodyDictionary();
  EXPECT_EQ(draft["id"], "Q7");
  // A whole amount loses its zero decimals: 250.00 goes out as the integer 250.
  EXPECT_TRUE(draft["price"].is_number_integer());
  EXPECT_EQ(draft["price"], 250);
}

TEST(PLMissonOfferDetailModel, ReadsTheStoredQuote) {
  auto detail = PLMissonOfferDetailModel::fromDictionary(
      os::Value::parse(R"({"id":"123","price":"12345.67","offerNo":"BJ-1","offerDetailJson":"[]",)"
                       R"("orderOfferApproveRecords":[{"nodeName":"审核","approveStatus":"2"}]})"));
  EXPECT_EQ(detail->ID, "123");
  // The stored quote's price is text, unlike the price of an approval row, which is read as a
  // decimal.
  EXPECT_EQ(detail->price, "12345.67");
  EXPECT_EQ(detail->offerNo, "BJ-1");
  ASSERT_EQ(detail->orderOfferApproveRecords.size(), 1u);
  EXPECT_EQ(detail->orderOfferApproveRecords[0]->approveStatus, "2");
  auto bare = PLMissonOfferDetailModel::fromDictionary(os::Value::parse(R"({"id":"1"})"));
  // A missing list reads as empty, so it can be looped over without a check.
  EXPECT_TRUE(bare->orderOfferApproveRecords.empty());
}

TEST(PLOrderOfferApproveRecordModel, AsABodyCarriesItsSetFiltersOnly) {
  auto filter = PLOrderOfferApproveRecordModel::model();
  // Both paging fields are set, yet the expected body has neither; only the two filters are in it.
  filter->isPage = true;
  filter->pageNo = 2;
  filter->approveStatusS = "0,1";
  filter->offerCreatedTimeBegin = "2024-01-01";
  EXPECT_EQ(filter->bodyDictionary(),
            os::Value::parse(R"({"approveStatusS":"0,1","offerCreatedTimeBegin":"2024-01-01"})"));

  auto open = PLOrderOfferApproveRecordModel::model();
  open->offerId = "Q1";
  EXPECT_EQ(open->bodyDictionary(), os::Value::parse(R"({"offerId":"Q1"})"));

  auto row = PLOrderOfferApproveRecordModel::fromDictionary(
      os::Value::parse(R"({"offerId":"Q2","price":12345.67,"approveStatus":"2"})"));
  ASSERT_TRUE(row->price);
  EXPECT_EQ(row->price->toString(2), "12345.67");
}

// The quantity starts at `defaultCount`, and the total divides by that same count, so the two
// cancel: 120.50 × 2 ÷ 2 = 120.50. For 0.5 or an empty price the labour and material price steps
// in: 80 × 2 ÷ 2 = 80.00.
TEST(PLQuoteLine, StartingValuesMakeTheFirstTotalThePrice) {
  struct Case {
    const char* sumUnitPrice;
    const char* price;
  };
  // Below one yuan the agreement price counts as none and labour and material price the line.
  const Case cases[] = {{"120.5", "120.50"}, {"0.5", "80.00"}, {"", "80.00"}};
  for (const auto& c : cases) {
    auto line = PLSubClassifyModel::model();
    line->sumUnitPrice = c.sumUnitPrice;
    line->laborContainMaterialCost = "80";
    line->laborCost = "12";
    line->defaultCount = "2";
    line->rollDefaultCount = "10";
    // Works on the line in place and overwrites `sumUnitPrice`, so the given price must be read
    // from the case afterwards, not from the line.
    PLQuoteLine::applyStartingValues(*line);
    EXPECT_EQ(line->sumUnitPrice, c.price) << c.sumUnitPrice;
    EXPECT_EQ(line->totalPrice, c.price) << c.sumUnitPrice;
    EXPECT_EQ(line->laborCost, "12.00");
    EXPECT_EQ(line->rollAmount, "10");
    EXPECT_EQ(line->engineeringAmount, "2");
    EXPECT_EQ(PLQuoteLine::total(*line, PLLinePricing::Plain), PLQuoteLine::amount(c.price))
        << c.sumUnitPrice;
  }
}
