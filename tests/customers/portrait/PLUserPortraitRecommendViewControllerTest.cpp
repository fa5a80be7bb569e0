// The successful recommendations against the fake back-end: the search body, the buyers' lines
// and row heights, the empty answer, and a failure with its retry.
#include "customers/portrait/PLUserPortraitRecommendViewController.h"

#include <gtest/gtest.h>

#include "analytics/PLPocketZPropertySuiteTableViewCell.h"
#include "tests/missions/list/search/MissionScreenScene.h"

namespace {

// Runs the screen against canned answers for this one path and checks the request it sends and the
// state it ends in. A reply is registered before open, because opening pushes the screen, which
// sends the search, and then settles until the answer is handled. Rows, an empty result and a
// failure each lead to their own state. The text and height of a row come from two static
// functions, which are also checked directly.
constexpr const char* kSearch = "pc/search/process/advanceSearch";

// Wraps a result the way the back-end reports success; the failure test writes its answer by hand
// with success 0 and an error text.
std::string answer(const os::Value& result) {
  return os::Value{{"success", 1}, {"result", result}}.dump();
}

PLHomeRecommendResultModel row(const char* names, const char* phones) {
  PLHomeRecommendResultModel r;
  r.custName = names;
  r.custPhone = phones;
  return r;
}

struct Recommendations : MissionScreenScene {
  std::shared_ptr<PLUserPortraitRecommendViewController> open(const std::string& customer) {
    auto screen = std::make_shared<PLUserPortraitRecommendViewController>();
    // The customer has to be set before the push, since the search goes out while the screen opens
    // and carries this id.
    screen->setCustomId(customer);
    push(screen);
    settle();
    return screen;
  }
  bool emptyStateShown(PLUserPortraitRecommendViewController& screen) {
    return h.isVisible(screen.noContentView().get());
  }
};

TEST(PLUserPortraitRecommendViewController, BuyersAreListedUpToThreePerRoom) {
  struct Case {
    const char* name;
    PLHomeRecommendResultModel row;
    const char* lines;
    double height;
  };
  // The names decide the lines and the phones decide the height, each up to three. No phone or one
  // gives 103, and each further one adds 17: two give 120, three or more 137. So one name with
  // three phones is a single line at 137. Empty pieces are dropped before pairing, which is why
  // "乙" meets "2" after the doubled separator.
  const Case cases[] = {
      {"four of each", row("甲;乙;丙;丁", "1;2;3;4"), "甲 | 1\n乙 | 2\n丙 | 3", 137},
      {"a doubled separator", row("甲;;乙", "1;2"), "甲 | 1\n乙 | 2", 120},
      {"fewer phones than names", row("甲;乙", "1"), "甲 | 1\n乙 | ", 103},
      {"one", row("甲", "1"), "甲 | 1", 103},
      {"three phones", row("甲", "1;2;3"), "甲 | 1", 137},
      {"no name", row("", "1;2"), "", 120},
      {"nothing", row("", ""), "", 103},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(PLUserPortraitRecommendViewController::buyerLines(c.row), c.lines);
    EXPECT_EQ(PLUserPortraitRecommendViewController::rowHeight(c.row), c.height);
  }
}

TEST(PLUserPortraitRecommendViewController, TheSearchAsksForTheCustomersRecommendations) {
  Recommendations s;
  s.h.backend.reply(
      kSearch,
      answer(os::Value::array(
          {os::Value{{"roomName", "1栋101"},
                     {"custName", "甲;乙"},
                     {"custPhone", "13800000001;13800000002"}},
           os::Value{{"roomName", "2栋202"}, {"custName", "丙"}, {"custPhone", "13800000003"}}})));
  auto screen = s.open("C-42");
  const auto sent = s.h.backend.lastRequest(kSearch);
  ASSERT_TRUE(sent);
  // The parsed bodies are compared, so the order of keys does not matter, but a missing or
  // additional field fails. The room is sent as an empty text, which leaves the customer as the
  // only condition with a value.
  EXPECT_EQ(nlohmann::json::parse(sent->body),
            (nlohmann::json{
                {"companyIds", "0000"},
                {"advAPIInfo",
                 {{"path", "/cs/pocketz/recommend"}, {"desc", "口袋小Z"}, {"module", "pocketz"}}},
                {"queryConditions", {{"custId", "C-42"}, {"roomId", ""}}}}));
  EXPECT_EQ(s.h.visibleController(), screen.get());
  EXPECT_NE(s.h.label("成功推荐"), nullptr);
  EXPECT_FALSE(s.emptyStateShown(*screen));
  EXPECT_FALSE(s.loadingShown());

  auto& table = screen->listTableView();
  ASSERT_EQ(table.numberOfRowsInSection(0), 2);
  auto* first =
      dynamic_cast<PLPocketZPropertySuiteTableViewCell*>(table.cellForRowAtIndexPath({0, 0}));
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->cellNameLab().text(), "1栋101");
  EXPECT_EQ(first->cellUserNameLab().text(), "甲 | 13800000001\n乙 | 13800000002");
  // Two phones give 120 here and one gives 103 below, so the table uses the same heights as
  // rowHeight.
  EXPECT_EQ(first->frame().height(), 120);
  EXPECT_EQ(table.cellForRowAtIndexPath({0, 1})->frame().height(), 103);
}

TEST(PLUserPortraitRecommendViewController, AnEmptyAnswerSaysSo) {
  Recommendations s;
  // This is a success with no rows, so the empty state appears with its own text.
  s.h.backend.reply(kSearch, answer(os::Value::array()));
  auto screen = s.open("C-1");
  EXPECT_TRUE(s.emptyStateShown(*screen));
  EXPECT_NE(s.h.label("该客户暂无成功推荐记录"), nullptr);
  EXPECT_EQ(screen->listTableView().numberOfRowsInSection(0), 0);
}

TEST(PLUserPortraitRecommendViewController, AFailureToastsAndItsRetryLoadsAgain) {
  Recommendations s;
  s.h.backend.reply(kSearch, R"({"success":0,"error":"查询失败"})");
  auto screen = s.open("C-1");
  // The toast repeats the error text of the answer. The view that serves as the empty state also
  // appears here, and it is what the retry taps.
  EXPECT_EQ(s.h.toast(), "查询失败");
  EXPECT_FALSE(s.loadingShown());
  ASSERT_TRUE(s.emptyStateShown(*screen));
  s.h.advance(3);

  // The new reply has to be in place before the tap, because the tap sends the search again at
  // once.
  s.h.backend.reply(
      kSearch, answer(os::Value::array(
                   {os::Value{{"roomName", "1栋101"}, {"custName", "甲"}, {"custPhone", "1"}}})));
  s.h.tap(screen->noContentView().get());
  s.settle();
  // The count includes the failed search, so 2 means that the tap sent exactly one more.
  EXPECT_EQ(s.h.backend.requests(kSearch).size(), 2u);
  EXPECT_FALSE(s.emptyStateShown(*screen));
  EXPECT_EQ(screen->listTableView().numberOfRowsInSection(0), 1);
}

}  // namespace
