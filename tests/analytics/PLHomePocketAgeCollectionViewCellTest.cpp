// The legend cells of the owner charts: what an item shows before a chart fills it, where its
// parts sit, and the share text with its two sizes of digits as the owner-type chart shows it.
#include "analytics/PLHomePocketAgeCollectionViewCell.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "analytics/PLPockertZOwnerTypeView.h"
#include "analytics/PLPocketZOwnerTypeBottomCollectionViewCell.h"
#include "platform/os/Format.h"
#include "tests/analytics/ChartScene.h"

namespace {

// Each run of a label's text with the font it is drawn in.
std::vector<std::string> runs(const ui::Label& label) {
  // Gives one string per run, in text order: the run's text, a bar, the font's name and its size,
  // such as "0%|BebasNeue-Regular 16". %g prints a whole size without decimals.
  std::vector<std::string> out;
  const ui::AttributedString text = label.attributedText();
  for (const auto& run : text.runs()) {
    // A run without a font of its own takes the label's, so plain and attributed texts are
    // described alike.
    const ui::Font font = run.attributes.font.value_or(label.font());
    out.push_back(text.substring(run.range).string() + "|" + font.name() +
                  os::format(" %g", font.pointSize()));
  }
  return out;
}

TEST(PLHomePocketAgeCollectionViewCell, AnUnfilledItemShowsAnOwnerWithoutOwners) {
  WidgetScene s;
  auto cell = s.show(std::make_shared<PLHomePocketAgeCollectionViewCell>(ui::Rect(0, 0, 160, 58)));
  EXPECT_EQ(cell->ownerLab().text(), "业主");
  EXPECT_EQ(cell->ownerNumberLab().text(), "0人");
  EXPECT_EQ(cell->ownerPersentLab().text(), "0%");
  EXPECT_TRUE(s.shows("业主"));
  // The colour bar already has its frame, as checked below, but must not be visible while the item
  // is unfilled.
  EXPECT_FALSE(s.h.isVisible(&cell->leftTipView()));
  EXPECT_EQ(cell->backgroundColor(), ui::Color::whiteColor());
  EXPECT_TRUE(cell->leftTipImgView().image());

  // The colour bar runs down the left edge; icon and texts sit right of it.
  EXPECT_EQ(cell->leftTipView().frame(), (ui::Rect{0, 0, 4, 58}));
  EXPECT_EQ(cell->topLineView().frame(), (ui::Rect{0, 0, 160, 0.5}));
  EXPECT_EQ(cell->leftTipImgView().frame(), (ui::Rect{12.5, 9.5, 16, 16}));
  // 28.5 is the icon's right edge, 12.5 + 16, so the name's frame starts where the icon ends.
  EXPECT_EQ(cell->ownerLab().frame().origin, (ui::Point{28.5, 8}));
  EXPECT_EQ(cell->ownerLab().frame().height(), 20);
  EXPECT_EQ(cell->ownerNumberLab().frame().origin, (ui::Point{28.5, 31.5}));
  // Only the right edge and the top are checked, since the left edge moves with the width of the
  // text.
  EXPECT_EQ(cell->ownerPersentLab().frame().maxX(), 160 - 14.5);
  EXPECT_EQ(cell->ownerPersentLab().frame().minY(), 8);
  EXPECT_EQ(runs(cell->ownerLab()), (std::vector<std::string>{"业主|PingFangSC-Regular 14"}));
  EXPECT_EQ(runs(cell->ownerPersentLab()), (std::vector<std::string>{"0%|BebasNeue-Regular 16"}));
}

// This row keeps name and count in one label, unlike the item above, so both are compared as one
// text.
TEST(PLHomePocketAgeCollectionViewCell, AnUnfilledTextRowShowsATenantWithoutOwners) {
  WidgetScene s;
  auto cell =
      s.show(std::make_shared<PLPocketZOwnerTypeBottomCollectionViewCell>(ui::Rect(0, 0, 160, 32)));
  EXPECT_EQ(cell->cellLeftLab().text(), "租客 0人");
  EXPECT_EQ(cell->cellRightLab().text(), "0%");
  EXPECT_TRUE(s.shows("租客 0人"));
  EXPECT_TRUE(s.shows("0%"));
  EXPECT_EQ(cell->cellLeftLab().frame().origin, (ui::Point{27, 8}));
  EXPECT_EQ(cell->cellLeftLab().frame().height(), 16);
  EXPECT_EQ(cell->cellRightLab().frame().maxX(), 160 - 15);
  EXPECT_EQ(cell->cellRightLab().frame().minY(), 8);
  EXPECT_EQ(runs(cell->cellRightLab()), (std::vector<std::string>{"0%|PingFangSC-Regular 12"}));
}

TEST(PLHomePocketAgeCollectionViewCell, TheShareShowsItsFigureLargerThanThePercentSign) {
  struct Case {
    const char* rows;
    // The space after the figure belongs to the larger run.
    std::vector<std::string> first;  // the runs of the first item's share
  };
  // The share is the first item's count over the sum of the rows: 1 of 3 gives 33.3, 4 of 4 gives
  // 100.0. In the last case only serialno 2 has owners, so the first item shows 0.0: a row finds
  // its item by serialno, not by its position in the answer.
  const Case cases[] = {
      {R"([{"serialno":1,"dimCount":1},{"serialno":2,"dimCount":1},{"serialno":3,"dimCount":1}])",
       {"33.3 |BebasNeue-Regular 20", "%|BebasNeue-Regular 16"}},
      {R"([{"serialno":1,"dimCount":4}])",
       {"100.0 |BebasNeue-Regular 20", "%|BebasNeue-Regular 16"}},
      {R"([{"serialno":2,"dimCount":4}])", {"0.0 |BebasNeue-Regular 20", "%|BebasNeue-Regular 16"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rows);
    ChartScene s;
    auto view = s.show(PLPockertZOwnerTypeView::make({0, 0, 375, 400}));
    s.h.backend.reply(kOwnerViewInfoPath, ownerRows(c.rows));
    // The answer has to be in place before this request goes out; settle() then waits for it and
    // pumps, so the items hold its figures when they are looked up.
    view->requestSurveyData(false);
    s.settle();
    // The cast to a reference throws if the chart hands out another class of cell, so the test
    // fails here instead of reading a wrong cell.
    auto& item = dynamic_cast<PLHomePocketAgeCollectionViewCell&>(
        *view->itemCollectionView()->cellForItemAtIndexPath({0, 0}));
    EXPECT_EQ(runs(item.ownerPersentLab()), c.first);
    EXPECT_TRUE(s.h.isVisible(&item.ownerPersentLab()));
  }
}

}  // namespace
