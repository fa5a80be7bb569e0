// The served-project card as a person sees it: nine property-type rows of "rooms/rooms in the
// status", or the placeholder when the status has no rooms; and the customer-tag record.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "analytics/PLHomePocketZUserTagResultModel.h"
#include "analytics/PLPocketZServerProjectOfferBuyView.h"
#include "analytics/PLPocketZServerPropertyTableViewCell.h"
#include "tests/ui/widgets/WidgetScene.h"

namespace {

using Strings = std::vector<std::string>;

// The order is that of the table's rows. rowsOf pairs figures with these names by position, so a
// type moved or added here shifts the expectation of each test that compares rows.
const Strings kTypes = {"住宅", "车位", "酒店", "物流", "配套", "公寓", "办公", "回迁", "商业"};

struct CardScene : WidgetScene {
  // The card has a default member initializer, so it already exists when this body runs and can be
  // put on show.
  CardScene() { show(card); }
  void give(const char* json) {
    // A null json stands for "no record" and passes a null model on to the card, which must cope
    // with it.
    card->setItemsData(
        json ? PLHomePockertZServerProjectModel::fromDictionary(os::Value::parse(json)) : nullptr);
    h.pump();
  }
  // The rows a person sees: "name figure" each, in order; none while the table is hidden.
  Strings rows() {
    Strings out;
    auto& table = card->itemTableView();
    // Checked before the cells are read, so a hidden table gives an empty list whatever cells it
    // still holds.
    if (!h.isVisible(&table)) return out;
    for (const auto& path : table.indexPathsForVisibleRows()) {
      auto* cell =
          dynamic_cast<PLPocketZServerPropertyTableViewCell*>(table.cellForRowAtIndexPath(path));
      out.push_back(cell->cellNameLab().text() + " " + cell->cellContentLab().text());
    }
    return out;
  }
  // Takes exactly one figure per type, separated by commas. For "500/713,0/713,…" the first comma
  // is at 7, so the first row gets characters 0 to 6 and the next search starts at 8. At the last
  // figure find gives npos, substr stops at the end of the string, and start wraps to 0. That does
  // no harm after the ninth type, but a shorter list would begin again at its first figure.
  Strings rowsOf(const std::string& figures) {
    Strings out;
    size_t start = 0;
    for (const auto& type : kTypes) {
      const auto end = figures.find(',', start);
      out.push_back(type + " " + figures.substr(start, end - start));
      start = end + 1;
    }
    return out;
  }
  // Flag, text and picture must all agree, so a placeholder that is switched on but not really
  // visible does not count.
  bool placeholderShown() {
    return card->showsNoContentView() && shows("还没有相应类型的房间") &&
           h.isVisible(card->noContentView().noContentImgView().get());
  }
  double shadow() { return card->backgroundView().layer().shadowOpacity(); }

  std::shared_ptr<PLPocketZServerProjectOfferBuyView> card =
      std::make_shared<PLPocketZServerProjectOfferBuyView>(ui::Rect(0, 0, 375, 600));
};

TEST(PLPocketZServerProjectOfferBuyView, ACardNeverGivenARecordShowsItsRowsAtZero) {
  CardScene s;
  // No setItemsData call has been made yet. This differs from being given a null record, which
  // brings up the placeholder.
  EXPECT_EQ(s.rows(), s.rowsOf("0/0,0/0,0/0,0/0,0/0,0/0,0/0,0/0,0/0"));
  EXPECT_FALSE(s.card->showsNoContentView());
  EXPECT_DOUBLE_EQ(s.shadow(), 0.08);
  EXPECT_EQ(s.card->backgroundView().frame(), ui::Rect(15, 17, 345, 546));
  EXPECT_DOUBLE_EQ(s.card->backgroundView().layer().cornerRadius(), 4);
  EXPECT_EQ(s.card->itemTableView().rectForRowAtIndexPath(ui::IndexPath::forRow(1, 0)).size.height,
            55);
}

TEST(PLPocketZServerProjectOfferBuyView, EveryRowDividesTheRoomsOfTheStatus) {
  struct Case {
    const char* json;
    const char* figures;
  };
  // The second case has a count written as a string, "35", which must read as 35, and an unknown
  // key, which must change nothing. The third gives each key its own number, so two swapped keys
  // would show up in the rows.
  const Case cases[] = {
      {R"({"roomStatusNum":713,"houseNum":500})",
       "500/713,0/713,0/713,0/713,0/713,0/713,0/713,0/713,0/713"},
      {R"({"roomStatusNum":713,"parkingNum":678,"businessNum":"35","unknownNum":9})",
       "0/713,678/713,0/713,0/713,0/713,0/713,0/713,0/713,35/713"},
      {R"({"roomStatusNum":9,"houseNum":1,"parkingNum":2,"houtelNum":3,"logisticsNum":4,
          "martingNum":5,"apartmentNum":6,"officeNum":7,"moveBackNum":8,"businessNum":9})",
       "1/9,2/9,3/9,4/9,5/9,6/9,7/9,8/9,9/9"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json);
    CardScene s;
    s.give(c.json);
    EXPECT_EQ(s.rows(), s.rowsOf(c.figures));
    EXPECT_FALSE(s.placeholderShown());
  }
}

TEST(PLPocketZServerProjectOfferBuyView, AStatusWithoutRoomsShowsThePlaceholderUntilOneHasRooms) {
  // The cast is needed because a braced list in a range-for must have elements of one type, and a
  // bare nullptr is no const char*.
  for (const char* empty : {R"({"roomStatusNum":0,"houseNum":5})", R"({"houseNum":5})",
                            static_cast<const char*>(nullptr)}) {
    SCOPED_TRACE(empty ? empty : "no record");
    CardScene s;
    // Filling the card first makes the empty record take away rows that were really showing.
    s.give(R"({"roomStatusNum":713,"houseNum":500})");
    s.give(empty);
    EXPECT_TRUE(s.rows().empty());
    EXPECT_DOUBLE_EQ(s.shadow(), 0);
    ASSERT_TRUE(s.placeholderShown());
    auto& placeholder = s.card->noContentView();
    // (375 - 200) / 2 = 87.5 and (600 - 150) / 2 = 225.
    EXPECT_EQ(placeholder.frame(), ui::Rect(87.5, 225, 200, 150)) << "centred on the card";
    EXPECT_EQ(placeholder.noContentImgView()->image()->name(), "no_taskList");
    // Full again: the rows and the shadow come back, the placeholder goes.
    s.give(R"({"roomStatusNum":713,"parkingNum":678})");
    EXPECT_EQ(s.rows(), s.rowsOf("0/713,678/713,0/713,0/713,0/713,0/713,0/713,0/713,0/713"));
    EXPECT_DOUBLE_EQ(s.shadow(), 0.08);
    EXPECT_FALSE(s.card->showsNoContentView());
    EXPECT_FALSE(s.shows("还没有相应类型的房间"));
  }
}

TEST(PLHomePocketZUserTagResultModel, MissingKeysKeepTheInitialValues) {
  const auto tag = PLHomePocketZUserTagResultModel::fromDictionary(
      os::Value::parse(R"({"tagName":"爱好","tagValue":"游泳"})"));
  EXPECT_EQ(tag->tagId, 0);
  EXPECT_EQ(tag->tagValueId, "");
  EXPECT_EQ(tag->tagValue, "游泳");
  const auto full = PLHomePocketZUserTagResultModel::fromDictionary(
      os::Value::parse(R"({"tagId":3,"tagName":"爱好","tagValue":"游泳","tagValueId":"v7"})"));
  EXPECT_EQ(full->tagId, 3);
  EXPECT_EQ(full->tagValueId, "v7");
}

}  // namespace
