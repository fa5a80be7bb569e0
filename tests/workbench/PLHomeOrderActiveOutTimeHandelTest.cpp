// The home figures' order service against the fake back-end: which list an answer fills, the rows
// it builds for the mission-list cells, and the answers it must not store.
#include "workbench/PLHomeOrderActiveOutTimeHandel.h"

#include <gtest/gtest.h>

#include "foundation/session/PLSingleton.h"
#include "tests/missions/list/search/MissionScreenScene.h"

namespace {

// Drives the order service through a fake back-end and checks which of its two row lists an answer
// lands in. The helpers build the canned answer and the request, and Service::ask sends it, waits,
// and names the block that ran; the lists are then compared by order id. Rows stay in the service
// object between calls, which the tests that send several requests through one Service rely on.
// The row texts are checked without any request, through the static dealListInfo.
constexpr const char* kQueryOrder = "app/home/queryOrder";
constexpr const char* kNoHandle = "app/home/getCsNoHandle";

// The key must match the request being answered: rows are read from "maxList" for kQueryOrder and
// from "resultList" for kNoHandle.
std::string reply(const char* key, const std::vector<std::string>& ids) {
  os::Value rows = os::Value::array();
  for (const auto& id : ids) rows.push_back({{"orderId", id}});
  return os::Value{{"success", 1}, {"result", {{key, rows}}}}.dump();
}

std::shared_ptr<PLHaveDoneListRequestModel> body(const char* type, std::int64_t pageNo = 1) {
  auto b = PLHaveDoneListRequestModel::model();
  b->type = type;
  b->isPage = true;
  b->pageNo = pageNo;
  return b;
}

// A row without an id becomes "?", so it still counts and shows up as a mismatch.
std::vector<std::string> ids(const PLHomeOrderActiveOutTimeHandel::Rows& rows) {
  std::vector<std::string> out;
  for (const auto& r : rows) out.push_back(r->orderId.value_or("?"));
  return out;
}

struct Service : MissionScreenScene {
  // Sends the body and waits for the answer; returns what reached the blocks.
  std::string ask(const std::shared_ptr<PLHaveDoneListRequestModel>& b, bool notHandled = false) {
    // Stays "nothing" if neither block runs. Both blocks write to this local by reference, so the
    // answer has to be in before ask returns.
    std::string got = "nothing";
    auto ok = [&got] { got = "success"; };
    auto failed = [&got](const std::optional<std::string>& m) {
      got = "failure:" + m.value_or("");
    };
    if (notHandled)
      service->homeOrderNotProcessedYet(b, ok, failed);
    else
      service->homeOrderActiveHandel(b, ok, failed);
    settle();
    return got;
  }
  std::shared_ptr<PLHomeOrderActiveOutTimeHandel> service =
      std::make_shared<PLHomeOrderActiveOutTimeHandel>();
};

TEST(PLHomeOrderActiveOutTimeHandel, OddTypesFillTheLeftListAndTheRestTheRight) {
  struct Case {
    const char* type;
    bool left;
  };
  // An empty type goes right, as "0" does. Negative types follow the same odd and even rule: in
  // C++ -1 % 2 is -1, so comparing the remainder with 1 would send "-1" to the wrong list.
  for (const Case& c : {Case{"1", true}, Case{"2", false}, Case{"3", true}, Case{"4", false},
                        Case{"5", true}, Case{"6", false}, Case{"7", true}, Case{"", false},
                        Case{"-1", true}, Case{"-2", false}, Case{"0", false}}) {
    SCOPED_TRACE(c.type);
    // A fresh service for each case, so the list that should stay empty holds no rows from the
    // case before.
    Service s;
    s.h.backend.reply(kQueryOrder, reply("maxList", {"A"}));
    ASSERT_EQ(s.ask(body(c.type)), "success");
    EXPECT_EQ(ids(s.service->dataLeftArrary()).size(), c.left ? 1u : 0u);
    EXPECT_EQ(ids(s.service->dataRightArrary()).size(), c.left ? 0u : 1u);
    EXPECT_EQ(s.h.backend.lastRequest(kQueryOrder)->json().value("type", ""), c.type)
        << "the body travels as JSON";
  }
}

TEST(PLHomeOrderActiveOutTimeHandel, EachListKeepsItsRowsWhileTheOtherIsFilled) {
  Service s;
  s.h.backend.reply(kQueryOrder, reply("maxList", {"A1", "A2"}));
  s.ask(body("5"));
  s.h.backend.reply(kQueryOrder, reply("maxList", {"T1"}));
  s.ask(body("6"));
  EXPECT_EQ(ids(s.service->dataLeftArrary()), (std::vector<std::string>{"A1", "A2"}));
  EXPECT_EQ(ids(s.service->dataRightArrary()), (std::vector<std::string>{"T1"}));

  // Neither a missing nor a malformed list, nor a failure, touches the rows.
  for (const char* answer :
       {R"({"success":1,"result":{}})", R"({"success":1,"result":{"maxList":"x"}})"}) {
    // An answer with no usable list still counts as a success; it just leaves the two rows A1 and
    // A2 where they were.
    s.h.backend.reply(kQueryOrder, answer);
    EXPECT_EQ(s.ask(body("5")), "success");
    EXPECT_EQ(s.service->dataLeftArrary().size(), 2u);
  }
  s.h.backend.reply(kQueryOrder, R"({"success":0,"error":"x"})");
  // Finding the prefix at position 0 makes this a starts-with check; the message after it is left
  // open.
  EXPECT_EQ(s.ask(body("6")).rfind("failure:", 0), 0u);
  EXPECT_EQ(s.service->dataLeftArrary().size(), 2u);
  EXPECT_EQ(s.service->dataRightArrary().size(), 1u);
}

TEST(PLHomeOrderActiveOutTimeHandel, TheNotHandledListIsAFormPostThatFillsTheLeftList) {
  Service s;
  s.h.backend.reply(kNoHandle, reply("resultList", {"N1"}));
  // Type "6" fills the right list when sent to kQueryOrder, so landing on the left here shows that
  // the request, not the type, picks the list.
  ASSERT_EQ(s.ask(body("6"), true), "success");
  EXPECT_EQ(ids(s.service->dataLeftArrary()), (std::vector<std::string>{"N1"}));
  EXPECT_TRUE(s.service->dataRightArrary().empty());
  auto sent = s.h.backend.lastRequest(kNoHandle);
  ASSERT_TRUE(sent);
  EXPECT_EQ(sent->method, "POST");
  EXPECT_TRUE(sent->json().is_null()) << sent->body;
  EXPECT_NE(sent->body.find("type=6"), std::string::npos) << sent->body;
}

TEST(PLHomeOrderActiveOutTimeHandel, RowsCarryTheRoomRequesterAndHandlingTimeTexts) {
  // The expected dates depend on the zone: 1700000000 is 22:13:20 on 14 November 2023 in UTC, and
  // eight hours later it is 06:13:20 on the 15th.
  os::Clock::setTimeZone("Asia/Shanghai");
  struct Case {
    const char* name;
    os::Value row;
    const char* room;
    const char* servicer;
    const char* number;
    const char* date;
  };
  const os::Value three =
      os::Value::array({{{"roomName", "1栋101"}, {"serviceRequester", "甲"}, {"roomNo", "101"}},
                        {{"roomName", "1栋102"}, {"serviceRequester", "乙"}, {"roomNo", "102"}},
                        {{"roomName", "1栋103"}, {"serviceRequester", "丙"}, {"roomNo", "103"}}});
  // Several rooms give the first name plus the count, while requesters and numbers are joined with
  // semicolons. The time may be text in seconds or a number in milliseconds; both forms give the
  // same date here. The creator stands in for the requester only when the room list is absent: an
  // empty list leaves the requester empty.
  const Case cases[] = {
      {"three rooms",
       {{"roomList", three}, {"creator", "王"}, {"orderHandleTime", "1700000000"}},
       "1栋101,等3个房间",
       "甲;乙;丙",
       "101;102;103",
       "2023-11-15 06:13:20"},
      {"one room",
       {{"roomList", os::Value::array({three[0]})},
        {"creator", "王"},
        {"orderHandleTime", 1700000000123}},
       "1栋101",
       "甲",
       "101",
       "2023-11-15 06:13:20"},
      {"no room list", {{"creator", "王"}}, "", "王", "", "无"},
      {"an empty room list",
       {{"roomList", os::Value::array()}, {"creator", "王"}},
       "",
       "",
       "",
       "无"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto rows = PLHomeOrderActiveOutTimeHandel::dealListInfo(os::Value::array({c.row}));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]->roomFullName, c.room);
    EXPECT_EQ(rows[0]->servicerFullName, c.servicer);
    EXPECT_EQ(rows[0]->roomNum, c.number);
    EXPECT_EQ(rows[0]->acceptDate, c.date);
  }
}

TEST(PLHomeOrderActiveOutTimeHandel, AFirstPageRequestDropsTheAnswerOfAnEarlierOneForItsList) {
  struct Case {
    const char* name;
    std::int64_t laterPage;
    std::vector<std::string> kept;
    int successes;
  };
  // The held request asks for page 1 in both cases. If the newer one is also page 1, the held
  // answer is dropped and its success block never runs, hence one success. If the newer one is
  // page 2, both answers count, and the held one, landing last, replaces NEW with OLD.
  const Case cases[] = {
      {"page 1 supersedes", 1, {"NEW"}, 1},
      {"a later page supersedes nothing", 2, {"OLD"}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Service s;
    int successes = 0;
    auto ok = [&successes] { ++successes; };
    FakeBackend::Reply old;
    old.body = reply("maxList", {"OLD"});
    // Holds back one request only; the next one is answered at once with the reply set further
    // down.
    const auto held = s.h.backend.holdOnce(kQueryOrder, old);
    s.service->homeOrderActiveHandel(body("1"), ok, nullptr);
    // The held request reaches the server before the newer one is sent.
    ASSERT_TRUE(
        os::MainQueue::runUntil([&] { return !s.h.backend.requests(kQueryOrder).empty(); }));
    s.h.backend.reply(kQueryOrder, reply("maxList", {"NEW"}));
    s.service->homeOrderActiveHandel(body("1", c.laterPage), ok, nullptr);
    // The newer answer lands first, the held one after it.
    os::MainQueue::runUntil([&successes] { return successes > 0; }, 10);
    s.h.backend.release(held);
    s.settle();
    EXPECT_EQ(ids(s.service->dataLeftArrary()), c.kept);
    EXPECT_EQ(successes, c.successes);
  }
}

}  // namespace
