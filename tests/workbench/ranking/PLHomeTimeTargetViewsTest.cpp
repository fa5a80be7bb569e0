// The home time targets: the period tabs and their pager, a period page's rows, and the headline
// card, as they show on the home screen.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "foundation/media/PLColor.h"
#include "foundation/session/PLSingleton.h"
#include "platform/ui/Nib.h"
#include "tests/ui/widgets/WidgetScene.h"
#include "workbench/home/PLHomeTimeYearMonthWeakTableViewCell.h"
#include "workbench/ranking/PLHomeTimeTargetCell.h"
#include "workbench/ranking/PLHomeTimeTargetSubview.h"
#include "workbench/ranking/PLHomeTimeYearMonthWeakView.h"

namespace {

using Models = std::vector<std::shared_ptr<PLHomeOperationalIndicatorModel>>;

Models periods(size_t count) {
  Models out;
  for (size_t i = 0; i < count; ++i) {
    auto model = PLHomeOperationalIndicatorModel::model();
    model->housingGuarantee = std::to_string(10 + i);
    out.push_back(model);
  }
  return out;
}

struct TargetScene : WidgetScene {
  explicit TargetScene(const std::string& permission = "AP01") {
    auto user = PLUserModel::model();
    user->setPermission(permission);
    PLSingleton::shareInstance().setUser(user);
    cell = ui::Nib::loadFirst<PLHomeTimeTargetCell>(PLHomeTimeTargetCell::kNibName);
    cell->setFrame({0, 0, 375, 284});
    show(cell);
  }
  PLHomeTimeYearMonthWeakView& page(int64_t index) {
    return dynamic_cast<PLHomeTimeYearMonthWeakView&>(
        *cell->viewWithTag(PLHomeTimeTargetCell::kFirstPageTag + index));
  }
  ui::Label& tab(int64_t index) {
    ui::Label* labels[] = {&cell->weekLabel(), &cell->monthLabel(), &cell->seasonLabel(),
                           &cell->yearLabel()};
    return *labels[index];
  }
  void tapTab(int64_t index) {
    h.tap(cell->viewWithTag(PLHomeTimeTargetCell::kWeekTag + index));
    h.advance(0.5);
  }
  // Which tabs show in the selected colour.
  std::vector<bool> selectedColours() {
    std::vector<bool> out;
    for (int64_t i = 0; i < 4; ++i) out.push_back(tab(i).textColor() == PLColorFromHex("#000000"));
    return out;
  }

  std::shared_ptr<PLHomeTimeTargetCell> cell;
};

TEST(PLHomeTimeTargetCell, FourPagesSideBySideUnderTheTabs) {
  TargetScene s;
  EXPECT_EQ(s.cell->selectedMenu(), 0);
  EXPECT_FALSE(s.cell->scrollView().isScrollEnabled());
  EXPECT_EQ(s.cell->scrollView().frame(), ui::Rect(0, 60, 375, 224));
  EXPECT_EQ(s.cell->scrollView().contentSize(), (ui::Size{4 * 375, 224}));
  for (int64_t i = 0; i < 4; ++i) {
    const ui::Rect page = s.page(i).convertRectTo(s.page(i).bounds(), &s.cell->scrollView());
    EXPECT_EQ(page, ui::Rect(375.0 * static_cast<double>(i), 0, 375, 224)) << i;
  }
  EXPECT_EQ(s.selectedColours(), (std::vector<bool>{true, false, false, false}));
  EXPECT_EQ(s.cell->indexView().center().x, s.tab(0).center().x);
  EXPECT_EQ(s.cell->indexView().layer().cornerRadius(), 1.5);
}

TEST(PLHomeTimeTargetCell, OnlyFourRecordsOrMoreFillThePages) {
  for (size_t count : {0u, 1u, 3u, 4u, 5u}) {
    SCOPED_TRACE(count);
    TargetScene s;
    const Models earlier = periods(4);
    s.cell->setWeekMonthYearArrary(earlier);
    const Models offered = periods(count);
    s.cell->setWeekMonthYearArrary(offered);
    const Models& expected = count > 3 ? offered : earlier;
    for (int64_t i = 0; i < 4; ++i)
      EXPECT_EQ(s.page(i).homeOperationModel(), expected[static_cast<size_t>(i)]) << i;
  }
}

TEST(PLHomeTimeTargetCell, AnotherTabScrollsToItsPageAndTheSelectedTabDoesNothing) {
  TargetScene s;
  s.tapTab(2);
  EXPECT_EQ(s.cell->selectedMenu(), 2);
  EXPECT_EQ(s.cell->scrollView().contentOffset(), (ui::Point{2 * 375, 0}));
  EXPECT_EQ(s.selectedColours(), (std::vector<bool>{false, false, true, false}));
  EXPECT_EQ(s.cell->indexView().center().x, s.tab(2).center().x);

  // Moved away by other means, the pager stays where it is when the selected tab is tapped again.
  s.cell->scrollView().setContentOffset({0, 0});
  s.tab(2).setTextColor(PLColorFromHex("#B4B4B4"));
  s.tapTab(2);
  EXPECT_EQ(s.cell->scrollView().contentOffset(), (ui::Point{0, 0}));
  EXPECT_EQ(s.selectedColours(), (std::vector<bool>{false, false, false, false}));

  s.tapTab(0);
  EXPECT_EQ(s.cell->selectedMenu(), 0);
  EXPECT_EQ(s.cell->scrollView().contentOffset(), (ui::Point{0, 0}));
  EXPECT_EQ(s.selectedColours(), (std::vector<bool>{true, false, false, false}));
}

TEST(PLHomeTimeYearMonthWeakView, TheActivationRowIsAHeadlineOnlyForGovernors) {
  struct Case {
    const char* permission;
    double activationHeight;
  };
  for (const auto& c : {Case{"AP03", 86}, Case{"AP04", 86}, Case{"AP01", 198}, Case{"", 198}}) {
    SCOPED_TRACE(c.permission);
    TargetScene s(c.permission);
    s.cell->setWeekMonthYearArrary(periods(4));
    auto& table = s.page(1).tableView();
    EXPECT_FALSE(table.isScrollEnabled());
    ASSERT_EQ(table.numberOfRowsInSection(0), 4);
    const std::vector<double> heights{198, 198, 422, c.activationHeight};
    for (int64_t row = 0; row < 4; ++row)
      EXPECT_EQ(table.rectForRowAtIndexPath(ui::IndexPath::forRow(row, 0)).height(),
                heights[static_cast<size_t>(row)])
          << row;
  }
}

TEST(PLHomeTimeYearMonthWeakView, ARecordFillsTheFourRows) {
  TargetScene s;
  auto page = std::make_shared<PLHomeTimeYearMonthWeakView>(ui::Rect(0, 0, 375, 1000));
  s.show(page);
  page->setHomeOperationModel(periods(1)[0]);
  s.h.pump();
  auto& table = page->tableView();
  const char* titles[] = {"房屋报修", "客户投诉", "即时满意度", "客户激活"};
  for (int64_t row = 0; row < 4; ++row) {
    auto* cell = dynamic_cast<PLHomeTimeYearMonthWeakTableViewCell*>(
        table.cellForRowAtIndexPath(ui::IndexPath::forRow(row, 0)));
    ASSERT_NE(cell, nullptr) << row;
    EXPECT_EQ(cell->titleNameLab().text(), titles[row]);
  }
  auto* first = dynamic_cast<PLHomeTimeYearMonthWeakTableViewCell*>(
      table.cellForRowAtIndexPath(ui::IndexPath::forRow(0, 0)));
  EXPECT_EQ(first->totalCountNumberLab().text(), "10");
}

TEST(PLHomeTimeTargetSubview, FourRowsOfNameValueAndUnitOverHairlines) {
  WidgetScene s;
  auto card = s.show(std::make_shared<PLHomeTimeTargetSubview>(ui::Rect(0, 0, 345, 240)));
  card->houseRepairLb().setText("31");
  card->complainCloseLb().setText("98.5");
  s.h.pump();
  struct Row {
    const char* name;
    const char* unit;
    ui::Label* value;
  };
  const Row rows[] = {{"房屋保修", "件", &card->houseRepairLb()},
                      {"保修封闭率", "%", &card->repairCloseLb()},
                      {"客户投诉", "件", &card->customerComplainLb()},
                      {"投诉封闭率", "%", &card->complainCloseLb()}};
  std::vector<ui::Label*> units;
  for (auto& view : card->subviews())
    if (auto* label = dynamic_cast<ui::Label*>(view.get()); label && label->frame().width() == 11.5)
      units.push_back(label);
  ASSERT_EQ(units.size(), 4u);
  for (size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(rows[i].name);
    const double y = 18 + 56 * static_cast<double>(i);
    auto* name = s.h.label(rows[i].name);
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->frame(), ui::Rect(13.8, y, 100, 20));
    EXPECT_EQ(units[i]->text(), rows[i].unit);
    EXPECT_NEAR(units[i]->frame().x(), 345 - 25.3, 1e-9);
    EXPECT_EQ(units[i]->frame().y(), y + 2);
    EXPECT_EQ(units[i]->textAlignment(), ui::TextAlignment::Center);
    EXPECT_NEAR(rows[i].value->frame().maxX(), units[i]->frame().x() - 4, 1e-9);
    EXPECT_EQ(rows[i].value->frame().y(), y);
    EXPECT_EQ(rows[i].value->frame().size, (ui::Size{100, 20}));
    EXPECT_EQ(rows[i].value->textAlignment(), ui::TextAlignment::Right);
  }
  EXPECT_EQ(card->houseRepairLb().text(), "31");
  EXPECT_EQ(card->complainCloseLb().text(), "98.5");

  std::vector<double> lines;
  for (auto& view : card->subviews())
    if (view->frame().height() == 0.5 && view->frame().width() == 345)
      lines.push_back(view->frame().y());
  EXPECT_EQ(lines, (std::vector<double>{55.5, 111.5, 167.5, 223.5}));
  EXPECT_EQ(card->layer().shadowOffset(), (ui::Size{0, 2}));
  EXPECT_EQ(card->layer().shadowOpacity(), 0.08);
  EXPECT_EQ(card->layer().shadowRadius(), 4);
}

}  // namespace
