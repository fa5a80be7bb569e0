// The search by number over the fixture batch: the leading integer of the text, what is never
// found, browsing again, blank texts, and a deletion in the detail running the search again.
#include "inspection/acceptance/problems/PLUISearchProblemByIDViewController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "inspection/acceptance/problems/PLProDetailViewController.h"
#include "tests/inspection/acceptance/problems/ProblemScreensScene.h"

namespace {

using Texts = std::vector<std::string>;

// Three records share the number 12, but GONE is deleted and OTHER belongs to system 101, so a
// search in system 100 may find just P12. NEW is a new record still at number 0.
const std::vector<Problem> kProblems = {
    {.id = 12, .unid = "P12", .step = 1},
    {.id = 0, .unid = "NEW", .newflag = 1, .upflag = 2},
    {.id = 13, .unid = "P13"},
    {.id = 12, .unid = "GONE", .deleted = 1},
    {.id = 12, .unid = "OTHER", .sys = 101},
};

struct SearchScene : ProblemScreensScene {
  SearchScene() : ProblemScreensScene(kProblems) {}

  // The handed records are what the screen lists while no search is on. A search reaches further:
  // "ab12" finds NEW although it was not handed over.
  std::shared_ptr<PLUISearchProblemByIDViewController> open(const Texts& handed) {
    search = std::make_shared<PLUISearchProblemByIDViewController>();
    search->setIsThisEngineer(true);
    PLUISearchProblemByIDViewController::Problems rows;
    for (const auto& unid : handed) rows.push_back(problem(unid));
    search->setDataArray(rows);
    // Limits the search to system 100, which keeps OTHER out.
    search->setSys_id(100);
    return push(search);
  }
  // Clears old text with the button before typing, so each call starts from browsing, and an empty
  // text ends the search.
  void type(const std::string& text) {
    auto& field = search->navSearchView()->searchBar();
    if (!field.textFeild().text().empty()) {
      h.tap(&field.clearButton());
      h.pump();
    }
    if (!text.empty()) h.type(&field.textFeild(), text);
    h.pump();
  }
  Texts shown() {
    h.pump();
    Texts out;
    auto table = search->tableView();
    // Must pick the array the table is showing at the moment. The row count comes from the table,
    // and at() throws if it exceeds the chosen array.
    const auto& rows = search->isSearch() ? search->result() : search->dataArray();
    for (int64_t i = 0; i < table->numberOfRowsInSection(0); ++i)
      out.push_back(rows.at(static_cast<size_t>(i))->unid.value_or(""));
    return out;
  }
  bool noResult() {
    auto* footer = search->tableView()->tableFooterView();
    return footer && footer == search->noDataView().get() && h.isVisible(footer);
  }

  std::shared_ptr<PLUISearchProblemByIDViewController> search;
};

TEST(PLUISearchProblemByIDViewController, TheTextsLeadingIntegerIsTheNumberSearched) {
  struct Case {
    const char* text;
    std::int64_t number;
    Texts found;
  };
  // Leading blanks are skipped and reading stops at the first character that is no digit, so
  // "12ab" gives 12. "ab12" starts with no number and gives 0, which is still searched and matches
  // NEW.
  const Case cases[] = {
      {"12", 12, {"P12"}},   {"12ab", 12, {"P12"}}, {"ab12", 0, {"NEW"}},
      {"  13", 13, {"P13"}}, {"99", 99, {}},
  };
  // One scene serves the cases in turn, so each search also has to replace the result of the one
  // before.
  SearchScene s;
  s.open({"P12", "P13"});
  for (const auto& c : cases) {
    s.type(c.text);
    EXPECT_TRUE(s.search->isSearch()) << c.text;
    EXPECT_EQ(s.search->problem_id(), c.number) << c.text;
    EXPECT_EQ(s.shown(), c.found) << c.text;
    // The no-result view must show exactly when nothing was found, so it also has to disappear
    // again after an empty result.
    EXPECT_EQ(s.noResult(), c.found.empty()) << c.text;
  }
}

TEST(PLUISearchProblemByIDViewController, ClearingBrowsesTheHandedListAndBlanksChangeNothing) {
  SearchScene s;
  s.open({"P13", "NEW"});
  EXPECT_EQ(s.shown(), (Texts{"P13", "NEW"}));
  EXPECT_FALSE(s.noResult());
  // Blanks alone start no search, unlike "ab12", which searches for 0.
  s.type("   ");
  EXPECT_FALSE(s.search->isSearch());
  EXPECT_EQ(s.shown(), (Texts{"P13", "NEW"}));

  s.type("99");
  EXPECT_TRUE(s.noResult());
  s.type("");
  EXPECT_FALSE(s.search->isSearch());
  EXPECT_EQ(s.shown(), (Texts{"P13", "NEW"}));
  EXPECT_FALSE(s.noResult());

  s.type("12");
  // Typed straight into the field, because type() would first tap the clear button and so end the
  // search for 12.
  s.h.type(&s.search->navSearchView()->searchBar().textFeild(), " ");
  s.h.pump();
  EXPECT_EQ(s.shown(), (Texts{"P12"}));
}

TEST(PLUISearchProblemByIDViewController, ADeletionInTheDetailLeavesTheNoResultView) {
  SearchScene s;
  s.open({"P12"});
  EXPECT_TRUE(s.h.isVisible(s.search->navSearchView().get()));
  s.type("12");
  s.h.tapRow(s.search->tableView().get(), {0, 0});
  auto* detail = s.top<PLProDetailViewController>();
  ASSERT_NE(detail, nullptr);
  EXPECT_EQ(detail->model()->unid, "P12");
  // The detail opened from the search is read-only, although the search itself was told that this
  // is the engineer.
  EXPECT_FALSE(detail->canChangePro());
  EXPECT_FALSE(s.h.isVisible(detail->menuButton().get()));
  // The detail's own deletion needs the list's permission; the same writes come from it.
  ASSERT_TRUE(detail->deleteProblem());
  // The deletion has closed the detail, so the raw pointer `detail` is not used from here on.
  EXPECT_EQ(s.top<PLUISearchProblemByIDViewController>(), s.search.get());
  // The search ran again by itself: the text is still "12", and P12 has joined GONE among the
  // deleted records.
  EXPECT_TRUE(s.shown().empty());
  EXPECT_TRUE(s.noResult());
}

}  // namespace
