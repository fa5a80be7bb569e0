// The period indicator cell and its share widget, in a list as the period view shows them.
#include "workbench/home/PLHomeTimeYearMonthWeakTableViewCell.h"

#include <gtest/gtest.h>

#include <cmath>

#include "foundation/session/PLSingleton.h"
#include "tests/ui/widgets/WidgetScene.h"

namespace {

// The container's row heights: the satisfaction row holds three widgets, a governor's activation
// row only its headline.
double rowHeight(int64_t row, bool governor) {
  if (row == 2) return 422;
  if (row == 3 && governor) return 86;
  return 198;
}

struct PeriodScene : WidgetScene {
  explicit PeriodScene(const std::string& permission = "AP01") {
    auto user = PLUserModel::model();
    user->setPermission(permission);
    PLSingleton::shareInstance().setUser(user);
    governor = permission.find("AP03") != std::string::npos ||
               permission.find("AP04") != std::string::npos;
    cell = std::make_shared<PLHomeTimeYearMonthWeakTableViewCell>();
    show(cell);
  }
  // Sizes the cell for the row and fills it, as the period view does for each row it shows.
  void fill(const char* json, int64_t row) {
    cell->setFrame({0, 0, 375, rowHeight(row, governor)});
    cell->layoutIfNeeded();
    cell->refreshingData(PLHomeOperationalIndicatorModel::fromDictionary(*os::parseJSON(json)),
                         row);
    h.pump();
  }
  std::vector<PLHomeProgressInformationView*> widgets() {
    return h.findAll<PLHomeProgressInformationView>();
  }

  bool governor = false;
  std::shared_ptr<PLHomeTimeYearMonthWeakTableViewCell> cell;
};

bool sameColour(ui::Color a, ui::Color b) {
  return std::fabs(a.red() - b.red()) < 0.01 && std::fabs(a.green() - b.green()) < 0.01 &&
         std::fabs(a.blue() - b.blue()) < 0.01;
}

TEST(PLHomeTimeYearMonthWeakTableViewCell, ARefilledCellKeepsNoWidgetOfItsFormerRow) {
  struct Case {
    int64_t first, second;
    size_t widgets;
    const char* title;
  };
  for (const auto& c : {Case{2, 0, 1, "房屋报修"}, Case{0, 2, 3, "即时满意度"},
                        Case{2, 1, 1, "客户投诉"}, Case{1, 3, 1, "客户激活"}}) {
    PeriodScene s;
    s.fill("{}", c.first);
    s.fill("{}", c.second);
    EXPECT_EQ(s.widgets().size(), c.widgets) << c.first << " then " << c.second;
    EXPECT_EQ(s.cell->progressViews().size(), c.widgets);
    EXPECT_EQ(s.cell->titleNameLab().text(), c.title);
  }
}

TEST(PLHomeTimeYearMonthWeakTableViewCell, EachRowShowsItsGroup) {
  struct Case {
    int64_t row;
    const char* json;
    const char* title;
    const char* unit;
    const char* count;
    std::vector<std::string> percents;  // left then right of each widget, visible only
    ui::Color marker;
  };
  for (const auto& c : {
           Case{0,
                R"({"housingGuarantee":"31","repairGroupRate":"12.5",
                       "warrantyCompletionRate":"80"})",
                "房屋报修",
                "件",
                "31",
                {"12.5%", "80%"},
                ui::Color::rgba255(0, 186, 145)},
           Case{0,
                R"({"warrantyCompletionRate":"80"})",
                "房屋报修",
                "件",
                "",
                {"0%", "80%"},
                ui::Color::rgba255(0, 186, 145)},
           Case{1,
                R"({"customerComplaint":"5","complaintGroupRate":"3",
                       "complaintCompletionRate":"100"})",
                "客户投诉",
                "件",
                "5",
                {"3%", "100%"},
                ui::Color::rgba255(30, 121, 235)},
           Case{2,
                R"({"subscribeRate":"45.25","signRate":"0","worksAreaRate":"66.666",
                       "deliveryRate":"100","repairRate":"7"})",
                "即时满意度",
                "",
                "",
                {"45.25%", "0%", "66.7%", "100%", "7%"},
                ui::Color::rgba255(77, 93, 244)},
           Case{3,
                R"({"activateGroup":"20","activateArea":"40"})",
                "客户激活",
                "件",
                "0",
                {"20%", "40%"},
                ui::Color::rgba255(0, 186, 145)},
       }) {
    PeriodScene s;
    s.fill(c.json, c.row);
    EXPECT_EQ(s.cell->titleNameLab().text(), c.title) << c.row;
    EXPECT_EQ(s.cell->uniteLab().text(), c.unit) << c.row;
    EXPECT_EQ(s.cell->totalCountNumberLab().text(), c.count) << c.row;
    EXPECT_TRUE(sameColour(s.cell->tipLayer().backgroundColor(), c.marker)) << c.row;
    std::vector<std::string> percents;
    for (auto* w : s.cell->progressViews()) {
      percents.push_back(w->leftProgressLab().text());
      if (s.h.isVisible(&w->rightProgressLab())) percents.push_back(w->rightProgressLab().text());
    }
    EXPECT_EQ(percents, c.percents) << c.row;
    // The card is inset 15 points in the cell.
    EXPECT_EQ(s.cell->bgView().frame(), ui::Rect(15, 15, 345, rowHeight(c.row, false) - 30));
  }
}

TEST(PLHomeTimeYearMonthWeakTableViewCell, TheSiteOpeningRateKeepsItsFractionOnTheRing) {
  struct Case {
    const char* value;  // nullptr: missing
    const char* percent;
    double ring;  // the ring's filled fraction
  };
  for (const auto& c :
       {Case{"66.666", "66.7%", 0.66666}, Case{"100", "100%", 1.0}, Case{"0", "0%", 0},
        Case{"12.04", "12.0%", 0.1204}, Case{nullptr, "0%", 0}}) {
    PeriodScene s;
    os::Value record = os::Value::object();
    if (c.value) record["worksAreaRate"] = c.value;
    s.fill(record.dump().c_str(), 2);
    auto widgets = s.cell->progressViews();
    ASSERT_EQ(widgets.size(), 3u);
    EXPECT_EQ(widgets[1]->leftTitleNameLab().text(), "工地开放");
    EXPECT_EQ(widgets[1]->leftProgressLab().text(), c.percent) << c.percent;
    EXPECT_NEAR(widgets[1]->leftChart().greenRatio(), c.ring, 1e-9) << c.percent;
    // The other satisfaction rings take whole numbers.
    EXPECT_EQ(widgets[2]->rightHidden(), true);
    EXPECT_FALSE(s.h.isVisible(&widgets[2]->rightChart()));
  }
  PeriodScene s;
  s.fill(R"({"subscribeRate":"45.9"})", 2);
  EXPECT_NEAR(s.cell->progressViews()[0]->leftChart().greenRatio(), 0.45, 1e-9);
  EXPECT_EQ(s.cell->progressViews()[0]->leftProgressLab().text(), "45.9%");
}

TEST(PLHomeTimeYearMonthWeakTableViewCell, ARepairRowWithoutItsGroupShareShowsAnEmptyRing) {
  PeriodScene s;
  s.fill(R"({"warrantyCompletionRate":"50.5"})", 0);
  auto widgets = s.cell->progressViews();
  ASSERT_EQ(widgets.size(), 1u);
  EXPECT_EQ(widgets[0]->leftProgressLab().text(), "0%");
  EXPECT_EQ(widgets[0]->leftChart().greenRatio(), 0);
  // Shares of rows 0, 1 and 3 fill the ring to the whole number, the text as it comes.
  EXPECT_NEAR(widgets[0]->rightChart().greenRatio(), 0.5, 1e-9);
  EXPECT_EQ(widgets[0]->rightProgressLab().text(), "50.5%");
  EXPECT_TRUE(s.shows("集团占比"));
  EXPECT_TRUE(s.shows("关闭率"));
}

TEST(PLHomeTimeYearMonthWeakTableViewCell, GovernorsSeeTheActivationHeadlineOnly) {
  struct Case {
    const char* permission;
    size_t widgets;
  };
  for (const auto& c :
       {Case{"AP04", 0}, Case{"AP03", 0}, Case{"AP01AP04", 0}, Case{"AP05", 1}, Case{"", 1}}) {
    PeriodScene s(c.permission);
    s.fill(R"({"activateCount":"9","activateGroup":"20","activateArea":"40"})", 3);
    EXPECT_EQ(s.cell->totalCountNumberLab().text(), "9") << c.permission;
    ASSERT_EQ(s.widgets().size(), c.widgets) << c.permission;
    if (c.widgets == 0) continue;
    EXPECT_TRUE(s.shows("集团占比"));
    EXPECT_TRUE(s.shows("区域占比"));
    EXPECT_TRUE(s.shows("20%"));
    EXPECT_TRUE(s.shows("40%"));
  }
}

TEST(PLHomeProgressInformationView, RingColoursChangeOnlyWithTwoOrMoreColours) {
  WidgetScene s;
  auto view = s.show(std::make_shared<PLHomeProgressInformationView>(ui::Rect(0, 100, 345, 113)));
  const ui::Color start = view->leftChart().startStrokeColor();
  const ui::Color end = view->leftChart().endStrokeColor();
  EXPECT_EQ(view->leftProgressLab().text(), "0%");
  EXPECT_EQ(view->rightProgressLab().text(), "0%");

  view->setLeftProgressColors({ui::Color::rgba255(1, 2, 3)});
  EXPECT_TRUE(sameColour(view->leftChart().startStrokeColor(), start));
  EXPECT_TRUE(sameColour(view->leftChart().endStrokeColor(), end));

  const ui::Color a = ui::Color::rgba255(98, 209, 255), b = ui::Color::rgba255(7, 7, 7),
                  z = ui::Color::rgba255(30, 121, 235);
  view->setRightProgressColors({a, b, z});
  EXPECT_TRUE(sameColour(view->rightChart().startStrokeColor(), a));
  EXPECT_TRUE(sameColour(view->rightChart().endStrokeColor(), z));
  view->setRightProgressColors({b});
  EXPECT_TRUE(sameColour(view->rightChart().startStrokeColor(), a));

  view->setRightHidden(true);
  s.h.pump();
  for (const ui::View* part : std::initializer_list<const ui::View*>{
           &view->rightChart(), &view->rightProgressLab(), &view->rightTitleNameLab()})
    EXPECT_FALSE(s.h.isVisible(part));
  EXPECT_TRUE(s.h.isVisible(&view->leftChart()));
}

}  // namespace
