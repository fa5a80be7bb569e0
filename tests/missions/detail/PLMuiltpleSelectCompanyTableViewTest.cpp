// The local chooser's list as a person uses it: what each row reads, rows that cannot be chosen,
// ticking, reset and confirm in multiple choice, the report of single choice, the empty state of
// each kind, the footer row and the height of a wrapped row.
#include "missions/detail/PLMuiltpleSelectCompanyTableView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/text/PLStringLayout.h"
#include "tests/ui/widgets/WidgetScene.h"
#include "ui/style/PLConstants.h"
#include "ui/widgets/PLBatchRecheckChooseFloorCell.h"

namespace {

using List = PLMuiltpleSelectCompanyTableView;
using Rows = List::Rows;

std::shared_ptr<PLNameSfidListModel> row(const os::Value& fields) {
  return PLNameSfidListModel::fromDictionary(fields);
}

std::vector<std::string> namesOf(const Rows& rows) {
  std::vector<std::string> out;
  for (const auto& r : rows) out.push_back(r->orgName.value_or(r->name.value_or("-")));
  return out;
}

struct ListScene : WidgetScene {
  ListScene(std::int64_t kind, bool multiple, Rows rows) {
    list = List::make({0, 0, 375, 700});
    list->setIsMuiltpleSelectAble(multiple);
    list->setSelectType(kind);
    delegate->plMuiltpleSelectionConfirmResult = [this](const Rows& chosen) {
      reports.push_back(chosen);
    };
    list->setPlDelegate(delegate);
    list->setRightArray(std::move(rows));
    show(list);
  }
  PLBatchRecheckChooseFloorCell* cell(int64_t index) {
    return dynamic_cast<PLBatchRecheckChooseFloorCell*>(
        list->tableView().cellForRowAtIndexPath(ui::IndexPath::forRow(index, 0)));
  }
  std::string text(int64_t index) { return cell(index)->label().text(); }
  void tapRow(int64_t index) {
    h.tapRow(&list->tableView(), ui::IndexPath::forRow(index, 0));
    h.pump();
  }

  std::shared_ptr<List> list;
  std::shared_ptr<PLMuiltpleSelectionDelegate> delegate =
      std::make_shared<PLMuiltpleSelectionDelegate>();
  std::vector<Rows> reports;
};

Rows parties() {
  return {row({{"orgId", "o1"}, {"orgName", "甲公司"}}),
          row({{"orgId", "o2"}, {"orgName", "乙公司"}}),
          row({{"orgId", "o3"}, {"orgName", "丙公司"}})};
}

}  // namespace

TEST(PLMuiltpleSelectCompanyTableView, RowsWithoutAKeyAreMarkedAndCannotBeChosen) {
  struct Case {
    std::int64_t kind;
    os::Value fields;
    std::string text;
  };
  const Case cases[] = {
      {0, {{"orgId", "o1"}, {"orgName", "甲公司"}}, "甲公司"},
      {0, {{"orgName", "甲公司"}}, "(问题数据)--甲公司"},
      {1, {{"productId", "0"}, {"name", "一期"}}, "(问题数据)--一期"},
      {1, {{"productId", 12}}, "无"},
      {2, {{"stageId", ""}, {"stageName", "二期"}}, "(问题数据)--二期"},
      {3, {{"buildingId", "(null)"}, {"buildingName", "1栋"}}, "(问题数据)--1栋"},
      {4, {{"name", "张三"}, {"email", "z@x.cn"}}, "张三 (z@x.cn)"},
      {4, {{"name", "张三"}}, "(问题数据)--张三 (无)"},
      {5, {{"email", "l@x.cn"}}, "无 (l@x.cn)"},
  };
  for (const auto& c : cases) {
    ListScene s(c.kind, true, {row(c.fields)});
    EXPECT_EQ(s.text(0), c.text) << c.kind << " " << c.text;
    s.tapRow(0);
    const bool problem = c.text.rfind("(问题数据)", 0) == 0;
    EXPECT_EQ(s.list->rightArray()[0]->isSelect, !problem) << c.text;
    EXPECT_EQ(s.cell(0)->checkMarkButton().isSelected(), !problem) << c.text;
    EXPECT_EQ(s.h.toast(), problem ? List::kProblemRowText : "") << c.text;
    EXPECT_TRUE(s.reports.empty());
  }
}

TEST(PLMuiltpleSelectCompanyTableView, MultipleChoiceTicksAndReportsOnlyOnConfirm) {
  ListScene s(0, true, parties());
  EXPECT_TRUE(s.h.isVisible(&s.list->resetButton()));
  EXPECT_TRUE(s.h.isVisible(&s.cell(0)->checkMarkButton()));
  EXPECT_FALSE(s.h.isVisible(&s.cell(0)->rightMarkButton()));

  s.h.tap(&s.list->confirmButton());
  ASSERT_EQ(s.reports.size(), 1u);
  EXPECT_TRUE(s.reports[0].empty()) << "nothing ticked reports an empty choice";

  s.tapRow(2);
  s.tapRow(0);
  s.tapRow(1);
  s.tapRow(1);  // and off again
  EXPECT_EQ(s.reports.size(), 1u) << "ticking reports nothing";
  s.h.tap(&s.list->confirmButton());
  ASSERT_EQ(s.reports.size(), 2u);
  EXPECT_EQ(namesOf(s.reports[1]), (std::vector<std::string>{"甲公司", "丙公司"}))
      << "in list order, not in the order ticked";

  s.h.tap(&s.list->resetButton());
  s.h.pump();
  EXPECT_EQ(s.reports.size(), 2u) << "reset reports nothing";
  for (int64_t i = 0; i < 3; ++i) {
    EXPECT_FALSE(s.list->rightArray()[i]->isSelect);
    EXPECT_FALSE(s.cell(i)->checkMarkButton().isSelected());
  }
}

TEST(PLMuiltpleSelectCompanyTableView, SingleChoiceReportsTheTappedRow) {
  auto rows = parties();
  rows[1]->isSelect = true;
  ListScene s(0, false, rows);
  EXPECT_FALSE(s.h.isVisible(&s.list->resetButton()));
  EXPECT_FALSE(s.h.isVisible(&s.list->confirmButton()));
  EXPECT_EQ(s.list->tableView().frame().maxY(), 700) << "the list reaches the bottom";
  EXPECT_FALSE(s.h.isVisible(&s.cell(1)->checkMarkButton()));
  EXPECT_TRUE(s.cell(1)->rightMarkButton().isSelected());
  EXPECT_FALSE(s.cell(0)->rightMarkButton().isSelected());

  s.tapRow(2);
  ASSERT_EQ(s.reports.size(), 1u);
  EXPECT_EQ(namesOf(s.reports[0]), std::vector<std::string>{"丙公司"});
  // The preselected row comes back too, though the tap took its tick away.
  s.tapRow(1);
  ASSERT_EQ(s.reports.size(), 2u);
  EXPECT_EQ(s.reports[1][0], rows[1]);
  EXPECT_FALSE(rows[1]->isSelect);
}

TEST(PLMuiltpleSelectCompanyTableView, EachKindHasItsEmptyState) {
  const struct {
    std::int64_t kind;
    const char* text;
    const char* image;
  } cases[] = {
      {0, "呀，暂无可选责任方", "no_responsibleParty"},
      {1, "呀，暂无可选项目", "no_project"},
      {2, "呀，暂无可选分期", "no_batch"},
      {3, "呀，暂无可选楼栋", "no_building"},
      {4, "呀，暂无可选抄送人", "no_contacter"},
      {5, "呀，暂无可选维保负责人", "no_contacter"},
  };
  for (const auto& c : cases) {
    ListScene s(c.kind, true, {});
    EXPECT_TRUE(s.shows(c.text)) << c.kind;
    auto image = s.list->noView().noContentImgView()->image();
    ASSERT_TRUE(image) << c.kind;
    EXPECT_EQ(image->name(), c.image);
    const ui::Rect frame = s.list->noView().frame();
    EXPECT_EQ(frame.size, (ui::Size{200, 150}));
    EXPECT_EQ(frame.midY(), 350 - 50) << "50 points above the middle";

    s.list->setRightArray(parties());
    s.h.pump();
    EXPECT_FALSE(s.shows(c.text)) << c.kind;
  }
}

TEST(PLMuiltpleSelectCompanyTableView, AFooterRowSitsBetweenTheListAndTheButtons) {
  ListScene s(4, true, {row({{"name", "张三"}, {"email", "z@x.cn"}})});
  auto footer = std::make_shared<ui::View>();
  s.list->setSelfFooterView(footer);
  s.h.pump();
  EXPECT_EQ(footer->frame(), (ui::Rect{0, 700 - 56 - 56, 375, 56}));
  EXPECT_EQ(s.list->tableView().frame().maxY(), footer->frame().minY());
  EXPECT_EQ(s.list->resetButton().frame().minY(), footer->frame().maxY());
  EXPECT_EQ(s.list->resetButton().frame().height(), 56);
}

TEST(PLMuiltpleSelectCompanyTableView, ALongNameWrapsIntoATallerRow) {
  const std::string longName(40, 'W');
  ListScene s(0, true,
              {row({{"orgId", "o1"}, {"orgName", "甲公司"}}),
               row({{"orgId", "o2"}, {"orgName", longName + "建设工程有限公司"}})});
  const double measured = PLString::calculateHeightWithText(
      longName + "建设工程有限公司", PLFontNamed("PingFangSC-Regular", 14), PLScreenWidth() - 67);
  ASSERT_GT(measured, 20);
  auto height = [&](int64_t i) {
    return s.list->tableView().rectForRowAtIndexPath(ui::IndexPath::forRow(i, 0)).height();
  };
  EXPECT_EQ(height(0), 48);
  EXPECT_EQ(height(1), measured + 28);
}

TEST(PLMuiltpleSelectCompanyTableView, ALongListMakesCellsForTheRowsOnScreenOnly) {
  Rows rows;
  for (int i = 0; i < 2000; ++i)
    rows.push_back(
        row({{"orgId", "o" + std::to_string(i)}, {"orgName", "公司" + std::to_string(i)}}));
  ListScene s(0, true, rows);
  EXPECT_LT(s.h.findAll<PLBatchRecheckChooseFloorCell>().size(), 30u);
}
