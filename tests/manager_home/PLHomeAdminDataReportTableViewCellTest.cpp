// The data-report row: its first texts, the figures a report fills, the pill's size and which
// taps reach the delegate.
#include "manager_home/PLHomeAdminDataReportTableViewCell.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/ui/widgets/WidgetScene.h"

namespace {

struct Recorder : PLHomeAdminDataReportTableViewCellDelegate {
  void dataReportCellDidClick(int64_t tag) override { tags.push_back(tag); }
  std::vector<int64_t> tags;
};

// The recorder's default initializer runs before the constructor body, so it already exists when
// it is handed over as delegate, though it is declared further down. The row is put on screen
// before a test taps it, because the taps go through the scene's harness.
struct Row : WidgetScene {
  Row() {
    cell = std::make_shared<PLHomeAdminDataReportTableViewCell>();
    cell->setFrame({0, 100, 375, 200});
    show(cell);
    cell->setDelegate(recorder);
  }
  // The tag has to belong to a label on the card: the cast's result is used without a check.
  std::string value(long tag) {
    return dynamic_cast<ui::Label*>(cell->backgroundShadowView().viewWithTag(tag))->text();
  }
  std::vector<std::string> figures() { return {value(1), value(2)}; }
  // A null text stands for a missing report and reaches the cell as a null model. Any other text
  // must parse, since the result is dereferenced at once.
  void report(const char* json) {
    cell->updateData(json ? PLHomeDataReportModel::fromDictionary(*os::parseJSON(json)) : nullptr);
  }
  ui::Rect pill() { return inBox(cell->cityBackgroundView(), cell->backgroundShadowView()); }

  std::shared_ptr<Recorder> recorder = std::make_shared<Recorder>();
  std::shared_ptr<PLHomeAdminDataReportTableViewCell> cell;
};

using Texts = std::vector<std::string>;

TEST(PLHomeAdminDataReportTableViewCell, ShowsTheGroupAndTheFiguresOfEachReport) {
  Row r;
  EXPECT_TRUE(r.shows("数据报表"));
  EXPECT_TRUE(r.shows("两年在保户数"));
  EXPECT_TRUE(r.shows("五年在保户数"));
  EXPECT_TRUE(r.shows("更多数据"));
  EXPECT_EQ(r.cell->cityNameLab().text(), "集团");
  EXPECT_EQ(r.figures(), (Texts{"0", "0"}));

  struct Case {
    const char* report;
    Texts figures;
  };
  // The cases run in order on one row, so each starts from the figures the one before left. The
  // null report therefore still shows 12 and 3.5, while a report that lacks a field empties that
  // figure, as 40 with no five-year value gives "40" and "".
  const Case cases[] = {
      {R"({"twoYearsWarranty":12,"fiveYearsWarranty":3.5})", {"12", "3.5"}},
      {nullptr, {"12", "3.5"}},  // no report keeps the figures
      {R"({"twoYearsWarranty":40})", {"40", ""}},
      {R"({"reManagementProject":9})", {"", ""}},
  };
  for (const auto& c : cases) {
    r.report(c.report);
    EXPECT_EQ(r.figures(), c.figures) << (c.report ? c.report : "(none)");
  }
}

TEST(PLHomeAdminDataReportTableViewCell, ThePillGrowsWithTheNameFromItsLeftEdge) {
  Row r;
  // "集团": two characters of 14 points, plus the icon's and the right inset.
  EXPECT_EQ(r.pill(), ui::Rect(11, 15, 28 + 43, 30));
  // As the home configures the row: a new name, then the table lays the row out.
  r.cell->cityNameLab().setText("华东区域第一分公司城市");
  r.cell->setNeedsLayout();
  r.h.pump();
  // Eleven characters of 14 points and 43 of insets make 197, against 71 for the two-character
  // name, with the left edge still at 11.
  EXPECT_EQ(r.pill(), ui::Rect(11, 15, 11 * 14 + 43, 30));
}

TEST(PLHomeAdminDataReportTableViewCell, ThePillAndTheMoreCornerReportTheirTags) {
  Row r;
  auto& card = r.cell->backgroundShadowView();
  const double w = card.bounds().width();
  struct Case {
    const char* where;
    ui::View* view;
    ui::Point at;
    std::vector<int64_t> tags;
  };
  // Pill and link are measured in the card's coordinates because the taps on the card use the same
  // ones. With the pill spanning 11 to 82, its name is hit at x 67 and its icon at x 29.
  const ui::Rect pill = r.pill();
  const ui::Rect link = inBox(*r.h.label("更多数据"), card);
  const Case cases[] = {
      {"the pill's name", &card, {pill.maxX() - 15, pill.midY()}, {101}},
      {"the pill's icon", &card, {pill.minX() + 18, pill.midY()}, {101}},
      {"the link", &card, {link.midX(), link.midY()}, {102}},
      {"the corner's far edge", &card, {w - 99, 54}, {102}},
      {"just left of the corner", &card, {w - 101, 20}, {}},
      {"just below the corner", &card, {w - 50, 56}, {}},
      {"a figure", &card, {30, 100}, {}},
      {"the title", r.h.label("数据报表"), {5, 5}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.where);
    r.recorder->tags.clear();
    r.h.tapAt(c.view, c.at);
    EXPECT_EQ(r.recorder->tags, c.tags);
  }
  EXPECT_EQ(r.cell->selectionStyle(), ui::TableViewCellSelectionStyle::None);

  // Without a delegate nothing is reported.
  auto gone = std::move(r.recorder);
  // The recorder stays alive in the local pointer, so its tags can still be read after the cell
  // has let go of it. The last case above expected no tags, so the list starts out empty here.
  r.cell->setDelegate({});
  r.h.tapAt(&card, {pill.midX(), pill.midY()});
  r.h.tapAt(&card, {link.midX(), link.midY()});
  EXPECT_TRUE(gone->tags.empty());
}

}  // namespace
