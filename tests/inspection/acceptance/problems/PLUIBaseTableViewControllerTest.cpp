// The option list of the problem form on a fixture batch: what each kind lists, what a choice
// hands back to the form (and derives for its other rows), and the search by characters.
#include "inspection/acceptance/problems/PLUIBaseTableViewController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "inspection/acceptance/problems/PLUITableViewCell.h"
#include "platform/os/Format.h"
#include "tests/inspection/acceptance/problems/ProblemBatchScene.h"

namespace {

using Texts = std::vector<std::string>;

// Records the list's calls as the form would receive them.
struct Form final : PLUIBaseTableViewControllerDelegate {
  // Title and detail are optional, and a missing one is written as empty text, so an entry without
  // a detail reads "choice 标准依据/ row 4" instead of failing.
  void choiceModel(const std::shared_ptr<PLUIBaseModel>& m, std::int64_t tag) override {
    calls.push_back(os::format("choice %@/%@ row %ld", m->baseTitle.value_or("").c_str(),
                               m->baseDetail.value_or("").c_str(), static_cast<long>(tag)));
  }
  // The title is left out here, so the line for a chosen "其他" is "add 其他 row 4". It differs from
  // the "choice" line recorded for the same tap.
  void addModel(const std::shared_ptr<PLUIBaseModel>& m, std::int64_t tag) override {
    calls.push_back(
        os::format("add %@ row %ld", m->baseDetail.value_or("").c_str(), static_cast<long>(tag)));
  }
  // No row number comes with this call, so the entry's own id closes the line: "derive 验收部位/管道a/1"
  // is title, detail and baseTitleID.
  void relationModel(const std::shared_ptr<PLUIBaseModel>& m) override {
    calls.push_back(os::format("derive %@/%@/%ld", m->baseTitle.value_or("").c_str(),
                               m->baseDetail.value_or("").c_str(),
                               static_cast<long>(m->baseTitleID)));
  }
  // Each hand-over replaces the one before. An empty list therefore leaves `pushed` empty, which
  // the last test uses to see that the second load did call the form.
  void pushModel(const std::vector<std::shared_ptr<PLUIBaseModel>>& entries,
                 const std::string& kind) override {
    pushed.clear();
    for (const auto& e : entries) pushed.push_back(e->baseDetail.value_or(""));
    pushedKind = kind;
  }
  // Kept in order of arrival. The tests compare the whole vector, so a call too many or in another
  // order fails as well.
  Texts calls;
  Texts pushed;
  std::string pushedKind;
};

// Inherits the constructor, so a test can pass SQL that changes the fixture's rows before a list
// is opened. One scene may open several lists in turn; `list` is then the latest, and the helpers
// below work on that one.
struct ListScene : ProblemBatchScene {
  using ProblemBatchScene::ProblemBatchScene;

  // A list of that kind for a new problem of system 100 at step 1, shown.
  std::shared_ptr<PLUIBaseTableViewController> open(
      const std::string& kind,
      const std::function<void(PLUIBaseTableViewController&)>& setUp = nullptr) {
    list = std::make_shared<PLUIBaseTableViewController>();
    list->statusTitle = kind;
    list->sysModel = system();
    list->step = 1;
    // This number comes back as the tag of the form's calls, hence "row 4" in the expected texts.
    // It is unrelated to the row tapped in the list.
    list->tagNum = 4;
    list->delegate = form;
    // Runs after the defaults, so it can override or clear them (one test resets the delegate),
    // and before the push, so the screen is fully set up when it appears.
    if (setUp) setUp(*list);
    return push(list);
  }
  // The texts of the rows on screen, top to bottom.
  Texts shown() {
    h.pump();
    Texts out;
    auto table = list->tableView();
    for (int64_t i = 0; i < table->numberOfRowsInSection(0); ++i) {
      // A row without a cell, with a cell of another type or with an invisible cell is skipped.
      // choose() takes an index of this result as the table row, which holds as long as no row
      // above the wanted one was skipped.
      auto* cell = dynamic_cast<PLUITableViewCell*>(table->cellForRowAtIndexPath({0, i}));
      if (cell && h.isVisible(cell)) out.push_back(cell->titleLab().text());
    }
    return out;
  }
  // Taps the first row with this text. That matters where "其他" occurs several times, as in the
  // problem list of an edit.
  void choose(const std::string& text) {
    const Texts rows = shown();
    for (size_t i = 0; i < rows.size(); ++i) {
      if (rows[i] != text) continue;
      h.tapRow(list->tableView().get(), {0, static_cast<int64_t>(i)});
      // Lets the closing of the list end, so that the navigation stack can be checked right after.
      h.advance(1);
      return;
    }
    // Records a failure without ending the test, so the later expectations still run and report.
    ADD_FAILURE() << "no row " << text;
  }
  // Replaces the text of the field: old text goes through the clear button first, so the list
  // passes through the empty search between two texts. An empty argument does nothing beyond that
  // clearing.
  void search(const std::string& text) {
    auto& field = list->searchView()->searchBar();
    if (!field.textFeild().text().empty()) {
      h.tap(&field.clearButton());
      h.pump();
    }
    if (!text.empty()) h.type(&field.textFeild(), text);
    h.pump();
  }
  bool panelShown() {
    auto* footer = list->tableView()->tableFooterView();
    // The footer must be the no-result view itself and be visible; some other footer, or a hidden
    // panel, does not count.
    return footer && footer == list->noResultView().get() && h.isVisible(footer);
  }

  std::shared_ptr<Form> form = std::make_shared<Form>();
  std::shared_ptr<PLUIBaseTableViewController> list;
};

TEST(PLUIBaseTableViewController, BuildingsEndWithTheGarageWhenTheBatchHasOneThenOther) {
  struct Case {
    // Passed to the scene as extra SQL. It runs after the fixture's own inserts, so it can delete
    // or update them.
    const char* sql;
    // A building reads as stage name, dash, building name: "一期" and "1栋" give "一期-1栋". "地库" hangs
    // on the batch row's contain_barn, not on the buildings: it stays when they are deleted and
    // goes when the batch row does.
    Texts rows;
  } cases[] = {
      {"", {"一期-1栋", "一期-2栋", "地库", "其他"}},
      {"DELETE FROM cka_batch_building;", {"地库", "其他"}},
      {"UPDATE cka_batch_info SET contain_barn = '0';", {"一期-1栋", "一期-2栋", "其他"}},
      {"DELETE FROM cka_batch_info;", {"一期-1栋", "一期-2栋", "其他"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sql);
    // A new scene for each case, because the SQL changes the database for good.
    ListScene s(c.sql);
    s.open("问题所在楼栋");
    EXPECT_EQ(s.shown(), c.rows);
    EXPECT_EQ(s.list->title(), "问题所在楼栋");
    EXPECT_FALSE(s.nav->isNavigationBarHidden());
  }
}

TEST(PLUIBaseTableViewController, ProblemsOverEveryPositionOfferOtherPerPositionOnlyInAnEdit) {
  ListScene s;
  // A new problem: one "其他" closes the list.
  s.open("查验问题");
  EXPECT_EQ(s.shown(), (Texts{"管道堵塞", "管道渗水", "阀门卡滞", "其他"}));
  EXPECT_TRUE(s.nav->isNavigationBarHidden());

  // An edit: "其他" follows the problems of each position, also of one without problems.
  s.open("查验问题", [](PLUIBaseTableViewController& l) {
    // Having a record in `model` is what turns the list into an edit; everything else is as in the
    // first open.
    l.model = PLCkaOrderModel::model();
    l.model->batch_info_id = 9;
    l.model->sys_id = 100;
  });
  // Position by position: 管道a gives two problems and "其他", 阀门b one problem and "其他", 井盖ab just
  // "其他", which makes six rows.
  EXPECT_EQ(s.shown(), (Texts{"管道堵塞", "管道渗水", "其他", "阀门卡滞", "其他", "其他"}));

  // A chosen position narrows the list to its own problems.
  s.open("查验问题", [](PLUIBaseTableViewController& l) {
    l.baseModel = PLUIBaseModel::model();
    // 2 is the id of position 阀门b in the fixture.
    l.baseModel->baseTitleID = 2;
  });
  EXPECT_EQ(s.shown(), (Texts{"阀门卡滞", "其他"}));
}

// Of the fixture's four systems, 消防 is missing because its assignment belongs to account 502, and
// 弱电 because its status is 4. That leaves 给排水 and 强电, at status 3 and assigned to account 501 at
// step 1.
TEST(PLUIBaseTableViewController, SystemsAreThoseAtAnOpenStatusWhereTheUserIsAssignedAtTheStep) {
  struct Case {
    std::int64_t listStatus;
    std::int64_t step;
    std::int64_t recordStep;  // 0: a new problem
    Texts rows;
  } cases[] = {
      {0, 1, 0, {"给排水", "强电"}},  // the system row's status 3
      {4, 1, 0, {}},                  // assigned, but 4 is no status to record at
      {0, 2, 0, {}},                  // nobody assigned at step 2
      {0, 2, 1, {"给排水", "强电"}},  // an edit goes by the record's step
  };
  for (const auto& c : cases) {
    // Packs the three one-digit values into one number to name the case: status 0, step 2, record
    // step 1 gives 21.
    SCOPED_TRACE(c.listStatus * 100 + c.step * 10 + c.recordStep);
    ListScene s;
    s.open("所属工程", [&](PLUIBaseTableViewController& l) {
      l.check_status = c.listStatus;
      l.step = c.step;
      // With 0 the list gets no record and works as for a new problem, by its own step.
      if (c.recordStep != 0) {
        l.model = PLCkaOrderModel::model();
        l.model->batch_info_id = 9;
        l.model->step = c.recordStep;
      }
    });
    EXPECT_EQ(s.shown(), c.rows);
  }
}

TEST(PLUIBaseTableViewController, AChoiceHandsBackTheEntryAndWhatItImplies) {
  // With the position already chosen, the form has that row filled, so a chosen problem derives
  // the standard and the degree but no 验收部位.
  auto chosenPosition = [](PLUIBaseTableViewController& l) {
    l.baseModel = PLUIBaseModel::model();
    l.baseModel->baseTitleID = 1;
  };
  auto standardsOfPosition = [](PLUIBaseTableViewController& l) {
    l.baseModel = PLUIBaseModel::model();
    l.baseModel->baseTitleID = 1;
    l.baseModel->type = std::string("标准依据");
  };
  struct Case {
    const char* kind;
    std::function<void(PLUIBaseTableViewController&)> setUp;
    const char* entry;
    // The ids follow the catalogue: problem 管道堵塞 belongs to standard 10, and that to position 1,
    // so the position comes with 1 and the standard with 10. The degree carries the standard's id
    // too. "其他" has no standard, so both rows get empty text and -1. Position 井盖ab has no
    // catalogue problem, so its problem becomes "其他" with 0, while 阀门b has one and derives
    // nothing.
    Texts calls;
  } cases[] = {
      {"查验问题",
       nullptr,
       "管道堵塞",
       {"choice 查验问题/管道堵塞 row 4", "derive 验收部位/管道a/1",
        "derive 标准依据/管道应通畅/10", "derive 问题程度/B/10"}},
      {"查验问题",
       chosenPosition,
       "管道渗水",
       {"choice 查验问题/管道渗水 row 4", "derive 标准依据/管道无渗漏/11", "derive 问题程度/A/11"}},
      {"查验问题",
       nullptr,
       "其他",
       {"choice 查验问题/其他 row 4", "add 其他 row 4", "derive 标准依据//-1",
        "derive 问题程度//-1"}},
      {"标准依据",
       standardsOfPosition,
       "管道无渗漏",
       {"choice 标准依据/管道无渗漏 row 4", "derive 问题程度/A/11"}},
      {"标准依据",
       standardsOfPosition,
       "其他",
       {"choice 标准依据/其他 row 4", "derive 问题程度//-1"}},
      {"验收部位", nullptr, "井盖ab", {"choice 验收部位/井盖ab row 4", "derive 查验问题/其他/0"}},
      {"验收部位", nullptr, "阀门b", {"choice 验收部位/阀门b row 4"}},
      {"问题所在楼栋", nullptr, "地库", {"choice 问题所在楼栋/地库 row 4"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.kind) + " " + c.entry);
    ListScene s;
    s.open(c.kind, c.setUp);
    s.choose(c.entry);
    EXPECT_EQ(s.form->calls, c.calls);
    // The one controller left is the plain root of the scene.
    EXPECT_EQ(s.nav->viewControllers().size(), 1u);  // closed
  }
}

TEST(PLUIBaseTableViewController, StandardEntriesCarryTheRowsTypeAndOtherIsMinusOne) {
  ListScene s;
  s.open("标准依据", [](PLUIBaseTableViewController& l) {
    l.baseModel = PLUIBaseModel::model();
    l.baseModel->baseTitleID = 1;
    // The list copies this text into its entries' type, which is checked below.
    l.baseModel->type = std::string("标准依据");
  });
  EXPECT_EQ(s.shown(), (Texts{"管道应通畅", "管道无渗漏", "其他"}));
  const auto& entries = s.list->dataArray();
  EXPECT_EQ(entries[0]->type, "标准依据");
  // The id of the standard's row, not of the position it was listed for.
  EXPECT_EQ(entries[0]->requestID, 10);
  EXPECT_EQ(entries[2]->baseTitleID, -1);
  EXPECT_EQ(entries[2]->requestID, -1);
}

TEST(PLUIBaseTableViewController, TheSearchKeepsEntriesHoldingEveryTypedCharacter) {
  ListScene s;
  s.open("验收部位");
  const Texts all{"管道a", "阀门b", "井盖ab"};
  EXPECT_EQ(s.shown(), all);

  // 管道a lacks the b and 阀门b the a. The blank is not looked for, or even 井盖ab would drop out.
  s.search("a b");  // both letters, in any order and place
  EXPECT_EQ(s.shown(), (Texts{"井盖ab"}));
  s.search("a");
  EXPECT_EQ(s.shown(), (Texts{"管道a", "井盖ab"}));
  // Leading blanks: the first letter filters the whole list again, not the last result.
  s.search("  b");
  EXPECT_EQ(s.shown(), (Texts{"阀门b", "井盖ab"}));
  EXPECT_FALSE(s.panelShown());

  s.search("z");
  EXPECT_TRUE(s.shown().empty());
  EXPECT_TRUE(s.panelShown());
  s.search("");
  EXPECT_EQ(s.shown(), all);
  EXPECT_FALSE(s.panelShown());

  // A choice from the search result is the entry shown, not the one at that place in the list.
  s.search("b");
  // In the result 井盖ab is the second row; in the full list the second row is 阀门b, so an index
  // applied to the wrong list would show up here.
  s.choose("井盖ab");
  // Just the first call is compared, since this position also derives a problem row after it.
  EXPECT_EQ(s.form->calls.front(), "choice 验收部位/井盖ab row 4");
}

TEST(PLUIBaseTableViewController, TheBatchsLocationsAreReadOnly) {
  ListScene s;
  s.open("查验地点", [](PLUIBaseTableViewController& l) {
    l.sysModel = nullptr;
    // 9 is the id of the fixture's batch; its buildings have the ids 11 and 12.
    l.buildingID = 9;
    l.delegate.reset();
  });
  // The same buildings as for 问题所在楼栋, but without "地库" and "其他", which are choices for a form.
  EXPECT_EQ(s.shown(), (Texts{"一期-1栋", "一期-2栋"}));
  EXPECT_EQ(s.list->dataArray()[0]->baseTitleID, 1);  // the stage
  EXPECT_EQ(s.list->searchView()->superview(), nullptr);
  s.h.tapRow(s.list->tableView().get(), {0, 0});
  s.h.advance(1);
  // A choice would have closed the list; here it is still on top after the tap.
  EXPECT_EQ(s.nav->topViewController(), s.list.get());
}

TEST(PLUIBaseTableViewController, LoadingForTheFormHandsTheListOverInsteadOfShowingIt) {
  ListScene s;
  // Never pushed: loadData(true) is called directly, and the entries are seen through the delegate
  // alone.
  auto list = std::make_shared<PLUIBaseTableViewController>();
  list->statusTitle = "验收部位";
  list->sysModel = ProblemBatchScene::system(101, "消防");
  list->delegate = s.form;
  list->loadData(true);
  EXPECT_EQ(s.form->pushed, (Texts{"喷淋"}));
  EXPECT_EQ(s.form->pushedKind, "验收部位");
  list->sysModel = ProblemBatchScene::system(103, "弱电");  // no positions: the form tells
  list->loadData(true);
  // `pushed` held 喷淋 before this load, so being empty proves that the form was called with an
  // empty list.
  EXPECT_TRUE(s.form->pushed.empty());
}

}  // namespace
