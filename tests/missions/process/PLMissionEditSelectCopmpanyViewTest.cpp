// The paged company list on its own: the check mark of the chosen company, a tap replacing the
// choice, rows without id, the Next button of the multiple-choice flow, the load-more footer by
// page size, and row heights by name length.
#include "missions/process/PLMissionEditSelectCopmpanyView.h"

#include <gtest/gtest.h>

#include "tests/ui/widgets/WidgetScene.h"
#include "ui/widgets/PLBatchRecheckChooseFloorCell.h"

namespace {

using List = PLMissionEditSelectCopmpanyView;

// Passing no id gives a company that is listed but can't be chosen.
std::shared_ptr<PLMissionCompanysDBModel> company(std::optional<std::string> id,
                                                  const std::string& name) {
  auto c = PLMissionCompanysDBModel::model();
  c->builderId = std::move(id);
  c->builderName = name;
  return c;
}

// Mode, callbacks and rows are all set before the list is shown. The middle row is the one without
// an id, between two that can be chosen.
struct ListScene : WidgetScene {
  explicit ListScene(bool multiple) {
    list->setFrame({0, 0, 375, 700});
    list->setMuiltpleSelectAble(multiple);
    list->setUnmSelectedBlock([this] { ++singleChoices; });
    list->setClickBlock([this] { ++nexts; });
    list->setRightArray(
        {company("1", "甲公司"), company(std::nullopt, "无编号"), company("3", "丙公司")});
    show(list);
  }
  PLBatchRecheckChooseFloorCell* cell(int64_t i) {
    return dynamic_cast<PLBatchRecheckChooseFloorCell*>(
        list->tableView().cellForRowAtIndexPath(ui::IndexPath::forRow(i, 0)));
  }
  // Reads the marks from the cells on screen, so it relies on the three short rows fitting into
  // the 700 of the list. Every cell has a mark button; only whether it is hidden tells the choice.
  std::vector<bool> marks() {
    std::vector<bool> out;
    for (int64_t i = 0; i < 3; ++i) out.push_back(!cell(i)->rightMarkButton().isHidden());
    return out;
  }
  void tapRow(int64_t i) {
    h.tapRow(&list->tableView(), ui::IndexPath::forRow(i, 0));
    h.pump();
  }

  // The list is always created with its Next button; the single-choice mode hides it.
  std::shared_ptr<List> list = List::initWithNextButton(true);
  int singleChoices = 0;
  int nexts = 0;
};

}  // namespace

TEST(PLMissionEditSelectCopmpanyView, ATapChoosesExactlyThatCompany) {
  for (bool multiple : {false, true}) {
    SCOPED_TRACE(multiple);
    ListScene s(multiple);
    // A choice made beforehand, as when a screen opens with a company already set, must show its
    // mark without a tap.
    s.list->setSelectedArray({"3"});
    EXPECT_EQ(s.marks(), (std::vector<bool>{false, false, true}));
    s.tapRow(0);
    // Even in the multiple-choice flow a tap replaces the earlier id instead of adding to it, so
    // "3" is gone.
    EXPECT_EQ(s.list->selectedArray(), (std::vector<std::string>{"1"}));
    EXPECT_EQ(s.marks(), (std::vector<bool>{true, false, false}));
    // A tap reports at once only in single choice; in the other mode the owner is told when Next
    // is tapped.
    EXPECT_EQ(s.singleChoices, multiple ? 0 : 1);

    // The row without an id answers with a message and leaves choice and callback count as they
    // were.
    s.tapRow(1);
    EXPECT_EQ(s.h.toast(), "问题数据,不能选择");
    EXPECT_EQ(s.list->selectedArray(), (std::vector<std::string>{"1"}));
    EXPECT_EQ(s.singleChoices, multiple ? 0 : 1);
  }
}

TEST(PLMissionEditSelectCopmpanyView, NextCountsTheChoiceInMultipleChoice) {
  ListScene s(true);
  auto& next = s.list->nextButton();
  EXPECT_TRUE(s.h.isVisible(&next));
  EXPECT_EQ(next.titleForState(ui::StateNormal), "下一步");
  // With nothing chosen the title has no count and the button can't be tapped.
  EXPECT_FALSE(next.isEnabled());
  s.tapRow(2);
  EXPECT_EQ(next.titleForState(ui::StateNormal), "下一步(1)");
  EXPECT_TRUE(next.isEnabled());
  s.h.tap(&next);
  EXPECT_EQ(s.nexts, 1);
  // The table gives up the height of the button, so the last row is not covered by it.
  EXPECT_EQ(s.list->tableView().frame().height(), 700 - List::kNextHeight);

  ListScene single(false);
  EXPECT_TRUE(single.list->nextButton().isHidden());
  // A hidden button takes no room: the table has the full height again.
  EXPECT_EQ(single.list->tableView().frame().height(), 700);
}

TEST(PLMissionEditSelectCopmpanyView, TheFooterStaysOnlyForAFullPage) {
  struct Case {
    std::int64_t loaded;
    bool footer;
  };
  // A page of 50 or more may have a successor, a shorter one is the last. The order also matters:
  // the footer is removed at 49 and has to come back at 51.
  const Case cases[] = {{50, true}, {49, false}, {0, false}, {51, true}};
  ListScene s(false);
  for (const auto& c : cases) {
    s.list->resetMJFooter(c.loaded, 50);
    EXPECT_EQ(s.list->tableView().mj_footer() != nullptr, c.footer) << c.loaded;
  }
}

TEST(PLMissionEditSelectCopmpanyView, LongNamesMakeTallerRows) {
  ListScene s(false);
  // Far more than fits on one line of a list 375 wide, so the name has to wrap.
  const std::string longName(200, 'x');
  s.list->setRightArray({company("1", "甲"), company("2", longName)});
  auto& table = s.list->tableView();
  // A one-line name gives the base height of 48, against which the long name is compared.
  EXPECT_EQ(s.list->heightForRowAtIndexPath(table, ui::IndexPath::forRow(0, 0)), 48);
  EXPECT_GT(*s.list->heightForRowAtIndexPath(table, ui::IndexPath::forRow(1, 0)), 48);
}
