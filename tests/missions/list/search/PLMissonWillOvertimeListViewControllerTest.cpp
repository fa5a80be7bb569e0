// The lists of missions that need attention, per vcType: title, request, rows, paging, the empty
// and failure states with their retry, and the detail of a tapped row.
#include "missions/list/search/PLMissonWillOvertimeListViewController.h"

#include <gtest/gtest.h>

#include "foundation/session/PLSingleton.h"
#include "missions/detail/screen/PLMissionDetailViewController.h"
#include "missions/list/search/PLMissionWillOverTimeListRequest.h"
#include "platform/ui/RefreshFooter.h"
#include "platform/ui/RefreshHeader.h"
#include "tests/missions/list/search/MissionScreenScene.h"

namespace {

constexpr const char* kQueryOrder = "app/home/queryOrder";
constexpr const char* kNoHandle = "app/home/getCsNoHandle";

// A reply of `count` rows numbered from `first`, under the list key.
std::string page(const char* key, int first, int count) {
  os::Value rows = os::Value::array();
  for (int i = first; i < first + count; ++i)
    rows.push_back(
        {{"orderId", "M" + std::to_string(i)}, {"orderTitle", "任务" + std::to_string(i)}});
  return os::Value{{"success", 1}, {"result", {{key, rows}}}}.dump();
}

std::string query(const FakeBackend::Request& r) {
  return r.query;
}

struct ListScene : MissionScreenScene {
  ListScene() {
    PLSingleton::shareInstance().saveUserInfo({{"accountId", "A1"}, {"permission", "AP10"}});
  }
  std::shared_ptr<PLMissonWillOvertimeListViewController> open(std::uint64_t vcType) {
    auto screen = std::make_shared<PLMissonWillOvertimeListViewController>();
    screen->setVcType(vcType);
    push(screen);
    settle();
    return screen;
  }
};

TEST(PLMissonWillOvertimeListViewController, EachListHasItsTitlePathTypeAndRows) {
  struct Case {
    std::uint64_t vcType;
    const char* title;
    const char* path;
    const char* listKey;
    std::optional<std::string> type;
    const char* contentType;
  };
  const Case cases[] = {
      {1, "即将超时", kQueryOrder, "maxList", "6", "application/json"},
      {2, "暂不处理", kNoHandle, "resultList", std::nullopt, "application/x-www-form-urlencoded"},
      {3, "客户激活", kQueryOrder, "maxList", "5", "application/json"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    ListScene s;
    s.h.backend.reply(c.path, page(c.listKey, 1, 3));
    auto screen = s.open(c.vcType);
    EXPECT_NE(s.h.label(c.title), nullptr);
    EXPECT_FALSE(s.nav->isNavigationBarHidden());
    ASSERT_EQ(s.paths(), std::vector<std::string>{c.path});
    const auto sent = *s.h.backend.lastRequest(c.path);
    EXPECT_EQ(sent.method, "POST");
    EXPECT_NE(sent.header("Content-Type").value_or("").find(c.contentType), std::string::npos);
    EXPECT_NE(sent.query.find("pageNo=1"), std::string::npos);
    EXPECT_NE(sent.query.find("pageSize=20"), std::string::npos);
    if (std::string(c.contentType) == "application/json") {
      EXPECT_EQ(sent.json().value("type", "(none)"), c.type.value_or("(none)"));
      EXPECT_EQ(sent.json().value("permission", ""), "AP10");
    } else {
      EXPECT_EQ(sent.body.find("type="), std::string::npos);
      EXPECT_NE(sent.body.find("permission=AP10"), std::string::npos);
    }
    auto table = screen->tableView();
    EXPECT_EQ(table->viewType(), static_cast<std::int64_t>(c.vcType));
    ASSERT_EQ(table->dataArray().size(), 3u);
    EXPECT_EQ(table->dataArray()[0]->orderId, "M1");
    EXPECT_NE(s.h.label("任务1"), nullptr);
  }
}

TEST(PLMissonWillOvertimeListViewController, TheFooterStaysWhilePagesAreFull) {
  ListScene s;
  s.h.backend.reply(kQueryOrder, page("maxList", 1, 20));
  auto screen = s.open(1);
  auto table = screen->tableView();
  EXPECT_EQ(table->dataArray().size(), 20u);
  ASSERT_NE(table->mj_footer(), nullptr);

  s.h.backend.reply(kQueryOrder, page("maxList", 21, 15));
  s.h.loadMore(table.get());
  s.settle();
  EXPECT_NE(s.h.backend.lastRequest(kQueryOrder)->query.find("pageNo=2"), std::string::npos);
  EXPECT_EQ(table->dataArray().size(), 35u);
  EXPECT_EQ(table->dataArray()[20]->orderId, "M21");
  EXPECT_EQ(table->mj_footer(), nullptr);

  // A pull starts again from page 1.
  s.h.backend.reply(kQueryOrder, page("maxList", 1, 2));
  s.h.pullToRefresh(table.get());
  s.settle();
  EXPECT_NE(s.h.backend.lastRequest(kQueryOrder)->query.find("pageNo=1"), std::string::npos);
  EXPECT_EQ(table->dataArray().size(), 2u);
  EXPECT_FALSE(table->mj_header()->isRefreshing());
}

TEST(PLMissonWillOvertimeListViewController, AnEmptyFirstPageShowsTheEmptyViewUntilRowsCome) {
  ListScene s;
  s.h.backend.reply(kNoHandle, page("resultList", 1, 0));
  auto screen = s.open(2);
  EXPECT_TRUE(s.h.isVisible(screen->noContentView().get()));
  // The empty-state box sits in the middle: the pull starts beside it.
  s.h.backend.reply(kNoHandle, page("resultList", 1, 1));
  s.h.drag({40, 200}, {40, 420});
  s.h.advance(0.5);
  s.settle();
  EXPECT_FALSE(s.h.isVisible(screen->noContentView().get()));
  EXPECT_EQ(screen->tableView()->dataArray().size(), 1u);
}

TEST(PLMissonWillOvertimeListViewController, RetryAfterAFailedSecondPage) {
  struct Case {
    std::uint64_t vcType;
    const char* path;
    const char* listKey;
    const char* retriedPage;
  };
  const Case cases[] = {
      {1, kQueryOrder, "maxList", "pageNo=2"},
      {2, kNoHandle, "resultList", "pageNo=1"},
      {3, kQueryOrder, "maxList", "pageNo=1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.vcType);
    ListScene s;
    s.h.backend.reply(c.path, page(c.listKey, 1, 20));
    auto screen = s.open(c.vcType);
    s.h.backend.reply(c.path, R"({"success":0,"error":"系统繁忙"})");
    s.h.loadMore(screen->tableView().get());
    s.settle();
    EXPECT_EQ(s.h.toast(), "系统繁忙");
    EXPECT_FALSE(s.loadingShown());
    auto empty = screen->noContentView();
    ASSERT_TRUE(s.h.isVisible(empty.get()));
    EXPECT_EQ(empty->noContentImgView()->image()->name(), "no_requestFailure");

    s.h.backend.reply(c.path, page(c.listKey, 1, 20));
    const size_t before = s.h.backend.requests(c.path).size();
    s.h.tap(empty);
    s.settle();
    ASSERT_EQ(s.h.backend.requests(c.path).size(), before + 1);
    EXPECT_NE(query(*s.h.backend.lastRequest(c.path)).find(c.retriedPage), std::string::npos);
    EXPECT_FALSE(s.h.isVisible(empty.get()));
  }
}

TEST(PLMissonWillOvertimeListViewController, ARowOpensTheDetailByItsIdWhenItHasNoMissionId) {
  ListScene s;
  s.h.backend.reply(kQueryOrder,
                    R"({"success":1,"result":{"maxList":[{"id":4321,"orderTitle":"无编号"},
                                                          {"orderId":"M9","id":5}]}})");
  auto screen = s.open(3);
  struct Case {
    std::int64_t row;
    const char* taskID;
  };
  for (const Case& c : {Case{0, "4321"}, Case{1, "M9"}}) {
    s.h.tapRow(screen->tableView().get(), {0, c.row});
    s.h.advance(0.5);
    auto* detail = s.h.visibleControllerAs<PLMissionDetailViewController>();
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->taskID(), c.taskID);
    s.nav->popViewController(false);
    // The detail's requests may still be out, with their indicator over the list.
    s.settle();
  }
}

TEST(PLMissonWillOvertimeListViewController, AReloadDropsTheAnswerOfAnEarlierUnansweredPage) {
  ListScene s;
  s.h.backend.reply(kQueryOrder, page("maxList", 1, 20));
  auto screen = s.open(1);
  // Answered by page, not by arrival: the two requests may reach the server in either order.
  const auto held = s.h.backend.newHold();
  s.h.backend.respond(kQueryOrder, [held](const FakeBackend::Request& r) {
    FakeBackend::Reply reply;
    if (r.query.find("pageNo=2") != std::string::npos) {
      reply.body = page("maxList", 21, 20);
      reply.held = held;
    } else {
      reply.body = page("maxList", 100, 3);
    }
    return reply;
  });
  s.h.loadMore(screen->tableView().get());
  screen->loadData(false);
  s.settle();
  // The earlier page answers last.
  s.h.backend.release(held);
  s.settle();
  const auto& rows = screen->tableView()->dataArray();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0]->orderId, "M100");
}

TEST(PLMissionWillOverTimeListRequest, OnlyTheNotHandledTypeHasAPath) {
  auto body = PLMissionWillOverTimeListRequestMdoel::model();
  body->type = "1";
  body->orderTypes = "RL13";
  EXPECT_EQ(PLMissionWillOverTimeListRequest(body, 2).url(), "/app/home/getCsNoHandle");
  for (std::int64_t other : {0, 1, 3})
    EXPECT_FALSE(PLMissionWillOverTimeListRequest(body, other).url());
  EXPECT_EQ(body->bodyDictionary(), (os::Value{{"type", "1"}, {"orderTypes", "RL13"}}));
}

}  // namespace
