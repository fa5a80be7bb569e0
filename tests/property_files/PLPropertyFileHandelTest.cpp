// The property file's service against the fake back-end: the path each operation picks, what a
// body sends, and how each reply is stored.
#include "property_files/PLPropertyFileHandel.h"

#include <gtest/gtest.h>

#include "tests/missions/list/search/MissionScreenScene.h"

namespace {

// Wraps a result in the success envelope. The result may be any JSON value, and the bodies that
// must fail or be malformed are written out by hand in the tests.
std::string ok(const os::Value& result) {
  return os::Value{{"success", 1}, {"result", result}}.dump();
}

// Each row has its own room and requester texts beside the optional roomList. With rooms,
// order("1", {"2-201"}) lists one room whose requester is "R2-201"; without rooms the key is left
// out, so the row has nothing but its own texts to show.
os::Value order(const std::string& id, const std::vector<std::string>& rooms) {
  os::Value list = os::Value::array();
  for (const auto& room : rooms)
    list.push_back({{"roomName", room}, {"serviceRequester", "R" + room}});
  os::Value row = {
      {"orderId", id}, {"roomFullName", "reply room"}, {"servicerFullName", "reply requester"}};
  if (!rooms.empty()) row["roomList"] = list;
  return row;
}

os::Value orderPage(const std::vector<std::string>& ids) {
  os::Value list = os::Value::array();
  for (const auto& id : ids) list.push_back(order(id, {}));
  return {{"resultList", list}};
}

// A row without an orderId appears as "?", so it fails the comparison visibly and the optional is
// never read while empty.
std::vector<std::string> ids(const PLPropertyFileHandel::Orders& rows) {
  std::vector<std::string> out;
  for (const auto& r : rows) out.push_back(r->orderId.value_or("?"));
  return out;
}

// The page size is not set here, yet a request made from this body carries pageSize=20.
std::shared_ptr<PLPropertyFileReportRequestModel> reportBody(std::int64_t pageNo = 1) {
  auto body = PLPropertyFileReportRequestModel::model();
  body->isPage = true;
  body->pageNo = pageNo;
  return body;
}

struct Service : MissionScreenScene {
  // Runs one operation and waits until one of its blocks ran; returns which.
  std::string run(const std::function<void(PLPropertyFileHandel::Done,
                                           PLPropertyFileHandel::Failure)>& operation) {
    std::string got;
    operation([&got] { got = "success"; },
              [&got](const std::optional<std::string>& m) { got = "failure:" + m.value_or(""); });
    EXPECT_TRUE(waitFor([&] { return !got.empty(); }));
    settle();
    return got;
  }
  std::shared_ptr<PLPropertyFileHandel> service = std::make_shared<PLPropertyFileHandel>();
};

TEST(PLPropertyFileHandel, TheConditionalQueryPicksItsPathBySearchType) {
  struct Case {
    std::optional<std::string> searchType;
    const char* path;
  };
  // "1" is the one value that leads to the own households. An unknown value and a missing one both
  // fall to the location path.
  for (const Case& c :
       {Case{"1", "app/home/oneHousehold"}, Case{"2", "app/home/selectiveRoomDetail"},
        Case{"x", "app/home/selectiveRoomDetail"},
        Case{std::nullopt, "app/home/selectiveRoomDetail"}}) {
    SCOPED_TRACE(c.searchType.value_or("none"));
    Service s;
    // A reply is registered for the expected path alone, and the list of paths below shows that no
    // second request went out.
    s.h.backend.reply(c.path, ok(os::Value{{"bodyList", os::Value::array()}}));
    auto body = PLPropertyFileRequestModel::model();
    body->searchType = c.searchType;
    EXPECT_EQ(s.run([&](auto done, auto fail) {
      s.service->propertyFileConditionalQuery(body, done, fail);
    }),
              "success");
    EXPECT_EQ(s.paths(), std::vector<std::string>{c.path});
    EXPECT_EQ(s.h.backend.requests().at(0).method, "POST");
  }
}

TEST(PLPropertyFileHandel, OnlySetFieldsTravelAndPagingGoesInTheQuery) {
  Service s;
  s.h.backend.reply("cs/task/getOwnerOrder", ok(orderPage({})));
  auto body = reportBody(2);
  body->phoneNum = "13800001111";
  // Set to an empty string, which is not the same as unset: it travels as "", while fields never
  // touched are left out.
  body->orderStatus = "";
  s.run([&](auto done, auto fail) { s.service->propertyFileOwnerAllReport(body, done, fail); });
  const auto sent = s.h.backend.lastRequest("cs/task/getOwnerOrder");
  ASSERT_TRUE(sent);
  // The comparison covers the whole body, so isPage and pageNo must not appear in it; the page is
  // looked for in the query string below.
  EXPECT_EQ(nlohmann::json::parse(sent->body),
            (nlohmann::json{{"phoneNum", "13800001111"}, {"orderStatus", ""}}));
  EXPECT_NE(sent->query.find("pageNo=2"), std::string::npos);
  EXPECT_NE(sent->query.find("pageSize=20"), std::string::npos);
}

TEST(PLPropertyFileHandel, RoomListsKeepTheLastTitleWhenAnAnswerHasNoRooms) {
  Service s;
  // The title sits one level deeper than the rooms, as an object inside "title", and the owners
  // are nested in their room.
  const os::Value rooms = {
      {"bodyList", os::Value::array({os::Value{
                       {"roomId", 7},
                       {"ownerList", os::Value::array({os::Value{{"customerId", "C1"},
                                                                 {"ownerPhone", "139"}}})}}})},
      {"title", {{"title", "一期 1栋"}}}};
  s.h.backend.reply("app/home/selectiveRoomDetail", ok(rooms));
  auto body = PLPropertyFileRequestModel::model();
  s.run([&](auto done, auto fail) { s.service->propertyFileConditionalQuery(body, done, fail); });
  ASSERT_EQ(s.service->searchRooms().size(), 1u);
  EXPECT_EQ(s.service->searchRooms()[0]->roomId, 7);
  EXPECT_EQ(s.service->searchRooms()[0]->ownerList->at(0).ownerPhone, "139");
  EXPECT_EQ(s.service->searchResultTitle(), "一期 1栋");

  // The rooms are replaced by the empty list, but the title "x" is ignored because it comes
  // without rooms. The service thus ends with no rooms and the title of the first answer.
  s.h.backend.reply("app/home/selectiveRoomDetail",
                    ok(os::Value{{"bodyList", os::Value::array()}, {"title", {{"title", "x"}}}}));
  s.run([&](auto done, auto fail) { s.service->propertyFileConditionalQuery(body, done, fail); });
  EXPECT_TRUE(s.service->searchRooms().empty());
  EXPECT_EQ(s.service->searchResultTitle(), "一期 1栋");
}

TEST(PLPropertyFileHandel, ALaterRoomListRequestDropsTheEarlierAnswer) {
  // The earlier request answers last, with rooms or with a failure: it reaches neither block and
  // leaves the later request's rooms and title in place.
  for (bool earlierFails : {false, true}) {
    SCOPED_TRACE(earlierFails);
    Service s;
    FakeBackend::Reply late;
    late.body = earlierFails
                    ? std::string(R"({"success":0,"error":"late"})")
                    : ok(os::Value{{"bodyList", os::Value::array({os::Value{{"roomId", 1}}})},
                                   {"title", {{"title", "early"}}}});
    const auto held = s.h.backend.holdOnce("app/home/getRoomByKeyword", late);
    std::vector<std::string> calls;
    auto body = PLPropertyFileRequestModel::model();
    // The earlier request is a keyword search and the later one a conditional query, so the newest
    // request wins across both operations, not just within one.
    s.service->propertyFileSearchKeywords(
        body, [&] { calls.push_back("early success"); },
        [&](const std::optional<std::string>&) { calls.push_back("early failure"); });
    // The shared body is changed further down, so the first request must have reached the back-end
    // before that.
    EXPECT_TRUE(s.waitFor([&] { return s.h.backend.holding() == 1; }));
    s.h.backend.reply("app/home/oneHousehold",
                      ok(os::Value{{"bodyList", os::Value::array({os::Value{{"roomId", 2}}})},
                                   {"title", {{"title", "later"}}}}));
    body->searchType = "1";
    EXPECT_EQ(s.run([&](auto done, auto fail) {
      s.service->propertyFileConditionalQuery(body, done, fail);
    }),
              "success");
    // The later request has already stored its rooms. An earlier answer still accepted now would
    // replace room 2 with room 1, or call the failure block.
    s.h.backend.release(held);
    s.settle();
    EXPECT_TRUE(calls.empty());
    ASSERT_EQ(s.service->searchRooms().size(), 1u);
    EXPECT_EQ(s.service->searchRooms()[0]->roomId, 2);
    EXPECT_EQ(s.service->searchResultTitle(), "later");
  }
}

TEST(PLPropertyFileHandel, AResultThatIsNoObjectChangesNothingAndStillSucceeds) {
  Service s;
  s.h.backend.reply("cs/task/getRoomOrder", ok(orderPage({"1", "2"})));
  s.run([&](auto done, auto fail) {
    s.service->propertyFileRoomAllReport(reportBody(), done, fail);
  });
  // Two rows are stored first, so that "unchanged" can be told from "empty" in the checks that
  // follow.
  ASSERT_EQ(ids(s.service->searchDataArrary()), (std::vector<std::string>{"1", "2"}));
  // Three kinds of JSON that are no object. The requests ask for page 1, which replaces the rows
  // when a proper page arrives, so the rows survive here because the result is skipped and not
  // because a page was appended.
  for (const char* result : {"null", "[]", "\"x\""}) {
    SCOPED_TRACE(result);
    s.h.backend.reply("cs/task/getRoomOrder",
                      std::string(R"({"success":1,"result":)") + result + "}");
    EXPECT_EQ(s.run([&](auto done, auto fail) {
      s.service->propertyFileRoomAllReport(reportBody(), done, fail);
    }),
              "success");
    EXPECT_EQ(ids(s.service->searchDataArrary()), (std::vector<std::string>{"1", "2"}));
  }
  // Here the envelope itself reports a failure: its error text reaches the failure block and the
  // stored rows stay as they were.
  s.h.backend.reply("cs/task/getRoomOrder", R"({"success":0,"error":"服务忙"})");
  EXPECT_EQ(s.run([&](auto done, auto fail) {
    s.service->propertyFileRoomAllReport(reportBody(), done, fail);
  }),
            "failure:服务忙");
  EXPECT_EQ(ids(s.service->searchDataArrary()), (std::vector<std::string>{"1", "2"}));
}

TEST(PLPropertyFileHandel, OrderRowsTakeTheirRoomAndRequesterTexts) {
  Service s;
  s.h.backend.reply(
      "cs/task/getRoomOrder",
      ok(os::Value{{"resultList", os::Value::array({order("3", {"1-101", "1-102", "1-103"}),
                                                    order("1", {"2-201"}), order("0", {})})}}));
  s.run([&](auto done, auto fail) {
    s.service->propertyFileRoomAllReport(reportBody(), done, fail);
  });
  const auto& rows = s.service->searchDataArrary();
  ASSERT_EQ(rows.size(), 3u);
  // With several rooms the text is the first name plus the count, so three rooms give
  // "1-101,等3个房间", while the requesters are all listed, joined by ";". One room gives its bare
  // name, and a row without a roomList keeps the texts of the reply.
  EXPECT_EQ(rows[0]->roomFullName, "1-101,等3个房间");
  EXPECT_EQ(rows[0]->servicerFullName, "R1-101;R1-102;R1-103");
  EXPECT_EQ(rows[1]->roomFullName, "2-201");
  EXPECT_EQ(rows[1]->servicerFullName, "R2-201");
  EXPECT_EQ(rows[2]->roomFullName, "reply room");
  EXPECT_EQ(rows[2]->servicerFullName, "reply requester");
}

TEST(PLPropertyFileHandel, APageAfterTheFirstAppendsAndRoomAndOwnerOrdersStayApart) {
  Service s;
  s.h.backend.reply("cs/task/getRoomOrder", ok(orderPage({"r1", "r2"})));
  s.h.backend.reply("cs/task/getOwnerOrder", ok(orderPage({"o1"})));
  s.run([&](auto done, auto fail) {
    s.service->propertyFileRoomAllReport(reportBody(), done, fail);
  });
  s.run([&](auto done, auto fail) {
    s.service->propertyFileOwnerAllReport(reportBody(), done, fail);
  });
  // Replaces the lasting reply, so both room requests below are answered with "r3" and differ only
  // in their page number.
  s.h.backend.reply("cs/task/getRoomOrder", ok(orderPage({"r3"})));
  s.run([&](auto done, auto fail) {
    s.service->propertyFileRoomAllReport(reportBody(2), done, fail);
  });
  EXPECT_EQ(ids(s.service->searchDataArrary()), (std::vector<std::string>{"r1", "r2", "r3"}));
  EXPECT_EQ(ids(s.service->ownerOrders()), std::vector<std::string>{"o1"});
  // The same answer as before, now for page 1: it replaces r1, r2 and r3 instead of adding a
  // second r3.
  s.run([&](auto done, auto fail) {
    s.service->propertyFileRoomAllReport(reportBody(1), done, fail);
  });
  EXPECT_EQ(ids(s.service->searchDataArrary()), std::vector<std::string>{"r3"});
}

TEST(PLPropertyFileHandel, TheVisitOrdersOfAShowStateAndTheRoomDetail) {
  // 0 asks for the room's orders; 1 and 2 both ask for the visit orders. Either way the rows end
  // up in the same list as those of propertyFileRoomAllReport.
  for (std::uint64_t showState : {0u, 1u, 2u}) {
    SCOPED_TRACE(showState);
    Service s;
    const char* path = showState ? "app/task/getVisitOrder" : "cs/task/getRoomOrder";
    s.h.backend.reply(path, ok(orderPage({"v"})));
    s.run([&](auto done, auto fail) {
      s.service->propertyFileRepairAndComplaintsReportWithRequestModel(reportBody(), showState,
                                                                       done, fail);
    });
    EXPECT_EQ(s.paths(), std::vector<std::string>{path});
    EXPECT_EQ(ids(s.service->searchDataArrary()), std::vector<std::string>{"v"});
  }
  Service s;
  // One reply fills four separate stores: the codes, the owners, the people living there and the
  // room itself. togetherList is present but empty and has to give an empty list.
  s.h.backend.reply(
      "app/home/getRoomDetail",
      ok(os::Value{{"qrInfo", os::Value::array({os::Value{{"officialAccountsName", "公众号"}}})},
                   {"ownerList", os::Value::array({os::Value{{"clientName", "业主"}}})},
                   {"togetherList", os::Value::array()},
                   {"room", {{"roomName", "1-101"}}}}));
  auto body = PLPropertyFileRequestModel::model();
  body->roomId = 9;
  s.run([&](auto done, auto fail) {
    s.service->propertyFileRoomDetailInformation(body, done, fail);
  });
  // The room id travels as a number and is the whole body; the fields left unset do not appear.
  EXPECT_EQ(s.h.backend.lastRequest("app/home/getRoomDetail")->json(), (os::Value{{"roomId", 9}}));
  ASSERT_EQ(s.service->qrListArrary().size(), 1u);
  EXPECT_EQ(s.service->ownerListArrary().at(0)->clientName, "业主");
  EXPECT_TRUE(s.service->togetherLiveListArrary().empty());
  EXPECT_EQ(s.service->roomDetailModel()->roomName, "1-101");
}

}  // namespace
