// The home summary cells: mission tiles, my data, the data report and the engineer's report card,
// loaded from their interface files and shown on a screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/session/PLSingleton.h"
#include "platform/ui/Nib.h"
#include "platform/ui/Screen.h"
#include "tests/ui/widgets/WidgetScene.h"
#include "workbench/home/PLEngineerFormReportTableViewCell.h"
#include "workbench/home/PLHomeDataReportCell.h"
#include "workbench/home/PLHomeMissionIconCell.h"
#include "workbench/home/PLHomeMyDataCell.h"

namespace {

struct CellScene : WidgetScene {
  void signIn(const std::string& permission) {
    auto user = PLUserModel::model();
    user->accountId = "A1";
    user->setPermission(permission);
    PLSingleton::shareInstance().setUser(user);
  }
  // Loads the cell from its interface file and shows it across the screen.
  template <typename T>
  std::shared_ptr<T> load(const char* nib, double height) {
    auto cell = ui::Nib::loadFirst<T>(nib);
    EXPECT_TRUE(cell) << nib;
    cell->setFrame({0, 100, ui::Screen::main().bounds().width(), height});
    show(cell);
    cell->layoutIfNeeded();
    h.pump();
    return cell;
  }
};

template <typename T>
std::shared_ptr<T> fromJSON(const char* json) {
  return T::fromDictionary(*os::parseJSON(json));
}

TEST(PLHomeMissionIconCell, TheApprovalsTileShowsOnlyForApprovingRoles) {
  struct Case {
    const char* permission;
    bool approvals;
  };
  for (const auto& c : {Case{"AP02", false}, Case{"AP05", true}, Case{"AP01", true},
                        Case{"AP03AP06", true}, Case{"", false}}) {
    CellScene s;
    s.signIn(c.permission);
    auto cell = s.load<PLHomeMissionIconCell>(PLHomeMissionIconCell::kNibName, 90);
    ASSERT_EQ(cell->viewArray().size(), 4u);
    EXPECT_EQ(s.h.isVisible(cell->viewArray()[3].get()), c.approvals) << c.permission;
    EXPECT_EQ(s.shows("待审批"), c.approvals) << c.permission;
    for (size_t i = 0; i < 3; ++i) EXPECT_TRUE(s.h.isVisible(cell->viewArray()[i].get()));
  }
}

TEST(PLHomeMissionIconCell, ATappedTileReachesTheDelegateWithItsTag) {
  CellScene s;
  s.signIn("AP05");
  auto cell = s.load<PLHomeMissionIconCell>(PLHomeMissionIconCell::kNibName, 90);
  for (const auto& tile : cell->viewArray()) s.h.tap(tile);  // no delegate yet: nothing happens

  auto delegate = std::make_shared<PLHomeMissionIconDelegate>();
  cell->setDelegate(delegate);
  for (const auto& tile : cell->viewArray()) s.h.tap(tile);  // a delegate without the slot

  std::vector<long> tags;
  delegate->homeMissionIconViewTapClick = [&](long tag) { tags.push_back(tag); };
  for (const auto& tile : cell->viewArray()) s.h.tap(tile);
  EXPECT_EQ(tags, (std::vector<long>{10, 11, 12, 13}));
}

TEST(PLHomeMissionIconCell, CountersFollowTheRecordsAndNilKeepsThem) {
  CellScene s;
  s.signIn("AP01");
  auto cell = s.load<PLHomeMissionIconCell>(PLHomeMissionIconCell::kNibName, 90);
  EXPECT_EQ(cell->cellOverTimeLab().font().pointSize(), 27);
  EXPECT_EQ(cell->cellOverTimeLab().font().name(), "BebasNeue-Regular");

  cell->setHomeWorkBenchModel(
      fromJSON<PLHomeWorkBenchModel>(R"({"orderTimeOut":3,"customersActivate":14})"));
  cell->setHomeWorkBenchModel(nullptr);
  EXPECT_EQ(cell->cellOverTimeLab().text(), "3");
  EXPECT_EQ(cell->cellCustomerLab().text(), "14");
  ASSERT_TRUE(cell->homeWorkBenchModel());

  cell->setCityModel(fromJSON<PLHomeResultCityModel>(R"({"client":"8","csNoHandle":""})"));
  cell->setCityModel(nullptr);
  EXPECT_EQ(cell->cellOverTimeLab().text(), "0");  // no "excees"
  EXPECT_EQ(cell->cellCustomerLab().text(), "8");
  EXPECT_EQ(cell->noActivateLab().text(), "0");
  EXPECT_TRUE(s.shows("8"));
}

TEST(PLHomeMyDataCell, FiguresShowWithTheirFallbacks) {
  enum Source { Engineer, City };
  struct Case {
    Source source;
    const char* json;
    const char* satisfaction;
    const char* closeRate;
    const char* average;
    const char* month;
    const char* total;
    const char* customers;
  };
  for (const auto& c : {
           Case{Engineer,
                R"({"customerSatisfaction":95.5,"hebdomadShutdownRate":100,
                    "averageProcessTime":"3.5h","monthCompletion":"4","orderOfTheMonth":"9",
                    "cumulativeCompletion":"40","theCumulativeOrders":"52","accountNum":"61"})",
                "95.5%", "100%", "3.5h", "4/9", "40/52", "61"},
           Case{Engineer, R"({})", "0%", "0%", "0h", "0/0", "0/0", "0"},
           Case{Engineer, R"({"monthCompletion":"","orderOfTheMonth":"7"})", "0%", "0%", "0h",
                "0/7", "0/0", "0"},
           Case{City,
                R"({"customer":"88.8","week":"12","averageProcessTime":"2h","monthSuccess":"3",
                    "monthOrders":"5","accumulationSuccess":"30","cumulativeRreceipt":"31",
                    "accountNum":"1520"})",
                "88.8%", "12%", "2h", "3/5", "30/31", "1520"},
           Case{City, R"({"customer":88.8})", "88.8%", "0%", "0h", "0/0", "0/0", "0"},
           Case{City, R"({})", "0%", "0%", "0h", "0/0", "0/0", "0"},
       }) {
    CellScene s;
    s.signIn(c.source == Engineer ? "AP01" : "AP05");
    auto cell = s.load<PLHomeMyDataCell>(PLHomeMyDataCell::kNibName, 280);
    // A nil record after the real one changes nothing.
    if (c.source == Engineer) {
      cell->setInformationModel(fromJSON<PLHomeOrderInfomationModel>(c.json));
      cell->setInformationModel(nullptr);
    } else {
      cell->setCityModel(fromJSON<PLHomeResultCityModel>(c.json));
      cell->setCityModel(nullptr);
    }
    EXPECT_EQ(cell->satisfiedRateLabel().text(), c.satisfaction) << c.json;
    EXPECT_EQ(cell->weekCloseLabel().text(), c.closeRate) << c.json;
    EXPECT_EQ(cell->averageTimeLabel().text(), c.average) << c.json;
    EXPECT_EQ(cell->monthCompleteLabel().text(), c.month) << c.json;
    EXPECT_EQ(cell->totalCompleteLabel().text(), c.total) << c.json;
    EXPECT_EQ(cell->serviceCustomerLabel().text(), c.customers) << c.json;
    EXPECT_EQ(cell->serviceProjectLabel().text(), "0") << c.json;
    EXPECT_TRUE(s.shows(c.satisfaction)) << c.json;
    EXPECT_TRUE(s.shows("我的数据"));
    EXPECT_EQ(cell->averageTimeLabel().font(), ui::Font::named("BebasNeue-Regular", 20));
  }
}

TEST(PLHomeMyDataCell, EachFigureButtonReportsItsTag) {
  CellScene s;
  s.signIn("AP01");
  auto cell = s.load<PLHomeMyDataCell>(PLHomeMyDataCell::kNibName, 280);
  auto delegate = std::make_shared<myDataCellDelegate>();
  std::vector<long> tags;
  delegate->dealClickEventWithTag = [&](long tag) { tags.push_back(tag); };
  cell->setDelegate(delegate);
  for (long tag : {11, 12, 14, 15, 16, 17}) {
    auto* button = s.h.find<ui::Button>([&](const ui::Button& b) { return b.tag() == tag; });
    ASSERT_NE(button, nullptr) << tag;
    s.h.tap(button);
  }
  EXPECT_EQ(tags, (std::vector<long>{11, 12, 14, 15, 16, 17}));
}

TEST(PLHomeDataReportCell, FiguresChooserAndMoreButton) {
  CellScene s;
  s.signIn("AP03");
  auto cell = s.load<PLHomeDataReportCell>(PLHomeDataReportCell::kNibName, 140);
  cell->setDataReportModel(
      fromJSON<PLHomeDataReportModel>(R"({"reManagementProject":12,"fiveYearsWarranty":3.5})"));
  cell->setDataReportModel(nullptr);
  EXPECT_EQ(cell->projectValueLb().text(), "12");
  EXPECT_EQ(cell->twoValueLb().text(), "");
  EXPECT_EQ(cell->fiveValueLb().text(), "3.5");
  EXPECT_EQ(cell->projectValueLb().font().pointSize(), 24);

  EXPECT_EQ(cell->areaView().tag(), PLHomeDataReportCell::kAreaTag);
  EXPECT_EQ(cell->areaView().layer().borderWidth(), 2);
  EXPECT_EQ(cell->areaView().layer().cornerRadius(), cell->areaView().bounds().height() / 2);

  auto delegate = std::make_shared<PLHomdeDataReportDelegate>();
  std::vector<long> tags;
  delegate->homeDataReportViewClickWithTag = [&](long tag) { tags.push_back(tag); };
  cell->setDelegate(delegate);
  s.h.tap(&cell->areaView());
  s.h.tap(s.h.button("更多数据"));
  EXPECT_EQ(tags, (std::vector<long>{101, 102}));
}

TEST(PLHomeSummaryCells, TheReportFiguresShowTheirCaptions) {
  const std::vector<std::string> captions = {"在管理项目", "两年保修期项目", "五年保修期项目"};
  for (const bool engineer : {true, false}) {
    CellScene s;
    s.signIn("AP03");
    if (engineer)
      s.load<PLEngineerFormReportTableViewCell>(PLEngineerFormReportTableViewCell::kNibName, 139);
    else
      s.load<PLHomeDataReportCell>(PLHomeDataReportCell::kNibName, 140);
    for (const auto& caption : captions) EXPECT_NE(s.h.label(caption), nullptr) << caption;
  }
}

TEST(PLHomeSummaryCells, NarrowScreensTightenTheLeadings) {
  struct Case {
    double width;
    double rate;    // my data's rate figures
    double report;  // the data report's figures
  };
  for (const auto& c : {Case{320, 7, 5}, Case{375, 15, 15}, Case{414, 15, 15}}) {
    CellScene s;
    ui::Screen::main().setSize({c.width, 812});
    s.signIn("AP05");
    auto myData = s.load<PLHomeMyDataCell>(PLHomeMyDataCell::kNibName, 280);
    EXPECT_EQ(myData->satisfiedLeading().constant(), c.rate) << c.width;
    EXPECT_EQ(myData->closeRateLeading().constant(), c.rate) << c.width;
    auto report = s.load<PLHomeDataReportCell>(PLHomeDataReportCell::kNibName, 140);
    EXPECT_EQ(report->areaLabelLeading().constant(), c.report) << c.width;
    EXPECT_EQ(report->twoYearLabelLeading().constant(), c.report) << c.width;
    EXPECT_EQ(report->fiveYearLabelLeading().constant(), c.report) << c.width;
    // Three equal columns between the dividers.
    const double column = (c.width - 32) / 3;
    EXPECT_DOUBLE_EQ(report->leftLineLeading().constant(), column) << c.width;
    EXPECT_DOUBLE_EQ(report->rightLineTrailing().constant(), -column) << c.width;
  }
}

TEST(PLEngineerFormReportTableViewCell, AMissingFigureLeavesItsLabelEmpty) {
  struct Case {
    const char* json;
    const char* project;
    const char* two;
    const char* five;
  };
  for (const auto& c : {Case{R"({"reManagementProject":12,"fiveYearsWarranty":4})", "12", "", "4"},
                        Case{R"({"reManagementProject":0,"twoYearsWarranty":7,
                                 "fiveYearsWarranty":1.5})",
                             "0", "7", "1.5"},
                        Case{R"({})", "", "", ""}}) {
    CellScene s;
    auto cell =
        s.load<PLEngineerFormReportTableViewCell>(PLEngineerFormReportTableViewCell::kNibName, 139);
    cell->setReportModel(fromJSON<PLHomeDataReportModel>(c.json));
    EXPECT_EQ(cell->projectValueLab().text(), c.project) << c.json;
    EXPECT_EQ(cell->towYearLab().text(), c.two) << c.json;
    EXPECT_EQ(cell->fiveYearLab().text(), c.five) << c.json;
    EXPECT_EQ(cell->towYearLab().font().name(), "BebasNeue-Regular");
    EXPECT_EQ(cell->reuseIdentifier(), "engineerCell");
  }
}

TEST(PLEngineerFormReportTableViewCell, TheMoreButtonRunsItsBlockOnlyOnceSet) {
  CellScene s;
  auto cell =
      s.load<PLEngineerFormReportTableViewCell>(PLEngineerFormReportTableViewCell::kNibName, 139);
  s.h.tap(s.h.button("更多数据"));  // no block: nothing happens
  int runs = 0;
  cell->setDidSelectMoreInformation([&] { ++runs; });
  s.h.tap(s.h.button("更多数据"));
  EXPECT_EQ(runs, 1);
  // The card's shadow follows the screen.
  ASSERT_TRUE(cell->bgView().layer().shadowPath());
  EXPECT_EQ(cell->bgView().layer().shadowPath()->bounds(), ui::Rect(0, 3, 375 - 20, 96));
}

}  // namespace
