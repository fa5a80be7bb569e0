// The demo back-end answers each request by the ids it carries, and what its lists and counts say
// comes from the same rows: a customer's own tags, a visit's own orders (also of a visit made
// while the host runs), home counters that are their lists' row counts, batch problems that
// belong to rooms of their batch, the account's company owning its second-line buildings, every
// sign-in reply describing the account alike, a room's own orders, and a customer's own profile
// with the age of its birthday and the latest orders of its room.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/host/DemoServers.h"
#include "foundation/session/PLSingleton.h"
#include "foundation/session/PLUserModel.h"
#include "foundation/text/PLStringDate.h"
#include "inspection/house/PLHouseBatchTableViewCell.h"
#include "inspection/house/PLHouseTableViewCell.h"
#include "inspection/rx/PLRXTaskViewController.h"
#include "platform/os/Clock.h"
#include "platform/os/TextNumber.h"
#include "platform/os/UrlSession.h"
#include "platform/ui/NavigationController.h"
#include "storage/db/PLDatabase.h"
#include "storage/db/PLInfoListControl.h"
#include "tests/app/host/DemoReplies.h"
#include "tests/support/platform/Quiet.h"
#include "tests/support/platform/SendAndWait.h"
#include "tests/support/platform/TestFixture.h"
#include "tests/support/ui/Harness.h"
#include "tests/ui/widgets/WidgetScene.h"

namespace {

using demo_replies::at;
using demo_replies::repliesOf;
using demo_replies::trimmed;
using host_scene::demoDir;

std::set<std::string> split(const std::string& list) {
  std::set<std::string> out;
  std::istringstream in(list);
  std::string item;
  while (std::getline(in, item, ','))
    if (!item.empty()) out.insert(item);
  return out;
}

// The rows a query of an SQLite file answers, each as an object of its columns.
std::vector<os::Value> rowsOf(const std::string& file, const std::string& sql) {
  PLDatabase db(file);
  EXPECT_TRUE(db.open()) << file;
  const auto rows = db.queryRows(sql);
  EXPECT_TRUE(rows) << sql;
  return rows.value_or(std::vector<os::Value>{});
}

class DemoOwnRows : public TestFixture {
 protected:
  void SetUp() override {
    TestFixture::SetUp();
    demo_ = std::make_unique<DemoServers>(demoDir());
  }
  void TearDown() override {
    demo_.reset();
    TestFixture::TearDown();
  }
  os::Value post(const std::string& path, const os::Value& body) {
    os::UrlRequest r;
    r.url = demo_->backend().url(trimmed(path));
    r.method = "POST";
    r.body = os::toJSON(body);
    r.headers.set("Content-Type", "application/json");
    return sendAndWait(r, 10).json();
  }

  std::unique_ptr<DemoServers> demo_;
};

TEST_F(DemoOwnRows, EveryListedCustomerGetsTheTagsOfItsOwn) {
  // The customers the property files list, room by room.
  std::vector<std::vector<std::string>> rooms;
  for (const char* path :
       {"app/home/oneHousehold", "app/home/selectiveRoomDetail", "app/home/getRoomByKeyword"})
    for (const auto& reply : repliesOf(path))
      for (const auto& room : at(reply, "body/result/bodyList")) {
        std::vector<std::string> owners;
        for (const auto& owner : os::member(room, "ownerList"))
          owners.push_back(os::stringOr(os::member(owner, "customerId")));
        if (!owners.empty()) rooms.push_back(owners);
      }
  ASSERT_FALSE(rooms.empty());
  std::map<std::string, std::string> tagsOf;  // customer to its tags as sent
  for (const auto& owners : rooms) {
    os::Value ids = os::Value::array();
    for (const auto& id : owners) ids.push_back(id);
    const os::Value records =
        at(post("app/base/visitCust/getObjTagsByCustomerId", {{"objIds", ids}}), "result");
    std::vector<std::string> answered;
    for (const auto& record : records) {
      const std::string id = os::stringOr(os::member(record, "objId"));
      answered.push_back(id);
      EXPECT_FALSE(os::member(record, "tagData").empty()) << id;
      tagsOf[id] = os::toJSON(os::member(record, "tagData"));
    }
    std::sort(answered.begin(), answered.end());
    auto asked = owners;
    std::sort(asked.begin(), asked.end());
    EXPECT_EQ(answered, asked);
  }
  // Each customer is a person of its own, not a copy of another.
  std::set<std::string> distinct;
  for (const auto& [id, tags] : tagsOf) distinct.insert(tags);
  EXPECT_EQ(distinct.size(), tagsOf.size());
  EXPECT_TRUE(at(post("app/base/visitCust/getObjTagsByCustomerId",
                      {{"objIds", os::Value::array({"DEMO-C-NOBODY"})}}),
                 "result")
                  .empty());
}

TEST_F(DemoOwnRows, AVisitListsTheOrdersChosenWhenItWasMade) {
  const os::Value made = post("app/base/visitCust/insertVisitCust",
                              {{"roomId", "101001"},
                               {"visitType", "1"},
                               {"visitTime", 1767225600000LL},
                               {"summary", "演示拜访"},
                               {"orderIds", "DEMO-REPAIR-002,DEMO-COMPLAINT-002"}});
  const std::string madeId = os::stringOr(os::member(made, "result"));
  ASSERT_FALSE(madeId.empty());
  const os::Value visits =
      at(post("app/base/visitCust/queryVisitCustList", {{"roomId", "101001"}}), "result");
  std::set<std::string> seen;
  for (const auto& visit : visits) {
    const std::string id = os::stringOr(os::member(visit, "id"));
    SCOPED_TRACE(id);
    seen.insert(id);
    std::set<std::string> listed;
    for (const char* type : {"RL13", "RL12"}) {
      const os::Value orders =
          at(post("app/task/getVisitOrder",
                  {{"visitCustId", id}, {"orderType", type}, {"permission", "AP01"}}),
             "result/resultList");
      for (const auto& order : orders) listed.insert(os::stringOr(os::member(order, "orderId")));
    }
    EXPECT_EQ(listed, split(os::stringOr(os::member(visit, "orderIds"))));
  }
  // A fixed visit with orders, one without, and the one just made.
  for (const char* id : {"DEMO-VISIT-001", "DEMO-VISIT-002"}) EXPECT_EQ(seen.count(id), 1u) << id;
  EXPECT_EQ(seen.count(madeId), 1u);
}

TEST_F(DemoOwnRows, EachHomeCounterIsTheRowCountOfTheListItOpens) {
  struct Counter {
    const char* home;
    const char* counter;
    const char* list;
    os::Value asked;
    const char* rows;
  };
  const Counter counters[] = {
      {"app/home/getOtherData",
       "result/workBench/orderTimeOut",
       "app/home/queryOrder",
       {{"type", "6"}},
       "result/maxList"},
      {"app/home/getOtherData", "result/noHandleCount", "app/home/getCsNoHandle",
       os::Value::object(), "result/resultList"},
      {"app/home/getOtherData",
       "result/workBench/customersActivate",
       "app/home/queryOrder",
       {{"type", "5"}},
       "result/maxList"},
      {"app/home/getOtherData",
       "result/deliverNum",
       "app/hi/orderDeliver/getOrderDeliverPage",
       {{"status", "2"}},
       "result/dataList"},
      {"app/home/getAdministratorDataAll",
       "result/cityMap/excees",
       "app/home/queryOrder",
       {{"type", "6"}},
       "result/maxList"},
      {"app/home/getAdministratorDataAll", "result/cityMap/csNoHandle", "app/home/getCsNoHandle",
       os::Value::object(), "result/resultList"},
      {"app/home/getAdministratorDataAll",
       "result/cityMap/client",
       "app/home/queryOrder",
       {{"type", "5"}},
       "result/maxList"},
      {"app/home/getAdministratorDataAll",
       "result/deliverNum",
       "app/hi/orderDeliver/getOrderDeliverPage",
       {{"status", "2"}},
       "result/dataList"},
  };
  // Every page, as the list loads more while a page comes full.
  auto rowsOfList = [&](const Counter& c) {
    std::set<std::string> ids;
    std::int64_t shown = 0;
    for (int page = 1; page < 10; ++page) {
      os::Value asked = c.asked;
      asked["pageNo"] = page;
      asked["pageSize"] = 20;
      const os::Value rows = at(post(c.list, asked), c.rows);
      shown += static_cast<std::int64_t>(rows.size());
      for (const auto& row : rows) {
        const os::Value& id = row.contains("orderId") ? row["orderId"] : row["id"];
        EXPECT_TRUE(ids.insert(os::toJSON(id)).second) << "shown twice: " << os::toJSON(id);
      }
      if (rows.size() < 20) break;
    }
    return shown;
  };
  auto check = [&] {
    for (const auto& c : counters) {
      SCOPED_TRACE(std::string(c.home) + " " + c.counter);
      const os::Value counted = at(post(c.home, os::Value::object()), c.counter);
      EXPECT_EQ(os::integerValue(counted), rowsOfList(c));
    }
  };
  check();
  // Deciding transfers takes them off the list and the counters alike.
  for (const char* id : {"50002", "50021"})
    EXPECT_EQ(os::integerValue(
                  post("app/hi/orderDeliver/approval", {{"id", id}, {"status", "1"}})["success"]),
              1);
  check();
}

TEST_F(DemoOwnRows, EveryProblemOfADemoBatchBelongsToOneOfItsRooms) {
  struct Kind {
    const char* name;
    const char* folder;      // below the demo storage
    const char* orphans;     // problems of no room of the file
    const char* unattended;  // rooms counted 待整改 without a problem to rectify
    const char* problemIds;  // ids that tell the problems of a batch apart
  };
  const Kind kinds[] = {
      {"house batches", "demo/hi/db",
       "SELECT o.id FROM hi_order o WHERE coalesce(o.is_deleted, 0) <> 1 AND NOT EXISTS (SELECT 1"
       " FROM hi_inspection_room r WHERE r.id = o.inspection_room_id AND r.room_id = o.room_id"
       " AND r.batch_id = o.batch_id)",
       "SELECT r.id FROM hi_inspection_room r WHERE r.status_code = 'YZ20' AND NOT EXISTS"
       " (SELECT 1 FROM hi_order o WHERE o.inspection_room_id = r.id AND o.status IN ('ZT10',"
       " 'ZT20') AND coalesce(o.is_deleted, 0) <> 1)",
       "SELECT batch_id || ':' || unid AS id FROM hi_order"},
      {"second-line buildings", "outer/cka/rx",
       "SELECT o.id FROM rx_cka_batch_check_order o WHERE coalesce(o.is_deleted, 0) <> 1 AND NOT"
       " EXISTS (SELECT 1 FROM rx_cka_batch_room r WHERE r.room_id = o.room_id AND r.name ="
       " o.room_name)",
       nullptr, nullptr},
      {"check-acceptance batches", "demo/cka/db",
       "SELECT o.id FROM cka_order o WHERE coalesce(o.is_deleted, 0) <> 1 AND NOT EXISTS (SELECT"
       " 1 FROM cka_batch_building b WHERE b.building_id = o.building_id AND b.batch_id ="
       " o.batch_info_id)",
       nullptr, nullptr},
  };
  for (const auto& kind : kinds) {
    SCOPED_TRACE(kind.name);
    std::vector<std::string> files;
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(demoDir() + "/storage/" + kind.folder))
      if (entry.path().extension() == ".db") files.push_back(entry.path().string());
    ASSERT_FALSE(files.empty());
    std::set<std::string> problems;
    for (const auto& file : files) {
      SCOPED_TRACE(file);
      for (const auto& row : rowsOf(file, kind.orphans))
        ADD_FAILURE() << "problem of no room: " << os::toJSON(row);
      if (kind.unattended)
        for (const auto& row : rowsOf(file, kind.unattended))
          ADD_FAILURE() << "待整改 without a problem: " << os::toJSON(row);
      if (kind.problemIds)
        for (const auto& row : rowsOf(file, kind.problemIds))
          EXPECT_TRUE(problems.insert(os::stringOr(row["id"])).second)
              << "a problem of two buildings: " << os::stringOr(row["id"]);
    }
  }
}

// The account's sign-in replies: every way in tells the same about the user.
TEST_F(DemoOwnRows, EverySignInReplyOfAnAccountCarriesTheSameUser) {
  std::map<std::string, os::Value> byPassword;  // account id to the password sign-in's user
  for (const auto& reply : repliesOf("uaa/app/base/auth/login"))
    if (os::integerValue(at(reply, "when/loginType")) == 1) {
      const os::Value& user = at(reply, "body/result/engineer");
      byPassword[os::stringOr(os::member(user, "accountId"))] = user;
    }
  ASSERT_FALSE(byPassword.empty());
  size_t compared = 0;
  for (const char* path : {"uaa/app/base/auth/login", "uaa/app/base/auth/loginByMobile"})
    for (const auto& reply : repliesOf(path)) {
      const os::Value& user = at(reply, "body/result/engineer");
      if (!user.is_object()) continue;
      const std::string account = os::stringOr(os::member(user, "accountId"));
      SCOPED_TRACE(std::string(path) + " " + account + " " + os::toJSON(reply["when"]));
      ASSERT_EQ(byPassword.count(account), 1u);
      EXPECT_EQ(user, byPassword[account]);
      ++compared;
    }
  EXPECT_GT(compared, byPassword.size());
}

// Offline, the second-line task list shows the buildings of the account's company that are on
// the device, with their pending work.
TEST(DemoSecondLine, OfflineTheListShowsTheDownloadedBuildingsOfTheAccountsCompany) {
  ApplicationResources resources;
  Harness h;  // its back-end answers nothing: the list request fails as without network
  const auto signIns = repliesOf("uaa/app/base/auth/login");
  ASSERT_FALSE(signIns.empty());
  PLSingleton::shareInstance().saveUserInfo(at(signIns.front(), "body/result/engineer"));
  PLSingleton::shareInstance().infoQueue()->drain();

  const auto lists = repliesOf("yqxcka/rx/app/getBatchListByAppAccount");
  ASSERT_FALSE(lists.empty());
  auto control = PLRXInfoListControl::modelControl();
  control->initWithType(5);
  std::vector<std::string> expected;
  for (const auto& building : at(lists.front(), "body/result")) {
    auto row = PLRXBaseInfoModel::fromDictionary(building);
    row->setUpFlag(2);  // downloaded, with work not yet sent
    row->last_modified_time = 1767225600000LL;
    control->updateObjByBatchBuildingId(row, kPLRXInfoListTable);
    expected.push_back(os::stringOr(os::member(building, "buildingName")) + " 上传");
  }
  ASSERT_FALSE(expected.empty());

  auto list = std::make_shared<PLRXTaskViewController>();
  auto nav = std::make_shared<ui::NavigationController>(std::make_shared<ui::ViewController>());
  h.setRoot(nav);
  nav->pushViewController(list, true);
  h.advance(1);
  ASSERT_TRUE(waitUntilQuiet(h.backend));
  h.pump();
  auto& table = *list->tableView();
  std::vector<std::string> cards;
  for (int64_t s = 0; s < table.numberOfSections(); ++s)
    for (int64_t r = 1; r < table.numberOfRowsInSection(s); ++r)
      if (auto* card = dynamic_cast<PLHouseTableViewCell*>(table.cellForRowAtIndexPath({s, r})))
        cards.push_back(card->propertyLabel().text() + " " + card->btnLabel().text());
  std::sort(cards.begin(), cards.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(cards, expected);
}

// The rooms the property files list (rooms made from the location asked for stand for none),
// each with its name and the customers of its owners.
struct ListedRoom {
  std::string id;
  std::string name;
  std::vector<std::string> customers;
  std::vector<std::string> owners;  // their names
};

std::vector<ListedRoom> listedRooms() {
  std::map<std::string, ListedRoom> byId;
  for (const char* path :
       {"app/home/oneHousehold", "app/home/selectiveRoomDetail", "app/home/getRoomByKeyword"})
    for (const auto& reply : repliesOf(path))
      for (const auto& room : at(reply, "body/result/bodyList")) {
        ListedRoom listed{os::stringValue(os::member(room, "roomId")).value_or(""),
                          os::stringOr(os::member(room, "roomFullName")),
                          {},
                          {}};
        if (listed.id.empty() || listed.id.find("${") != std::string::npos) continue;
        for (const auto& owner : os::member(room, "ownerList")) {
          listed.customers.push_back(os::stringOr(os::member(owner, "customerId")));
          listed.owners.push_back(os::stringOr(os::member(owner, "ownerName")));
        }
        byId[listed.id] = listed;
      }
  std::vector<ListedRoom> out;
  for (const auto& [id, room] : byId) out.push_back(room);
  return out;
}

std::set<std::string> idsOf(const os::Value& rows) {
  std::set<std::string> out;
  for (const auto& row : rows) out.insert(os::stringOr(os::member(row, "orderId")));
  return out;
}

TEST_F(DemoOwnRows, EachRoomAnswersTheOrdersAndDetailOfItsOwn) {
  const auto rooms = listedRooms();
  ASSERT_GE(rooms.size(), 4u);
  struct List {
    const char* name;
    os::Value asked;
  };
  const List lists[] = {{"all orders", {{"pageNo", "1"}, {"pageSize", "10"}}},
                        {"repairs", {{"orderType", "RL13"}, {"pageNo", "1"}}},
                        {"complaints", {{"orderType", "RL12"}, {"pageNo", "1"}}}};
  for (const auto& list : lists) {
    SCOPED_TRACE(list.name);
    std::map<std::string, std::set<std::string>> ordersOf;
    for (const auto& room : rooms) {
      SCOPED_TRACE(room.id);
      os::Value asked = list.asked;
      asked["roomId"] = room.id;
      const os::Value rows = at(post("cs/task/getRoomOrder", asked), "result/resultList");
      ASSERT_TRUE(rows.is_array());
      for (const auto& row : rows) {
        std::set<std::string> roomsOfRow, namesOfRow;
        for (const auto& r : os::member(row, "roomList")) {
          roomsOfRow.insert(os::stringOr(os::member(r, "roomId")));
          namesOfRow.insert(os::stringOr(os::member(r, "roomName")));
        }
        EXPECT_EQ(roomsOfRow.count(room.id), 1u) << os::toJSON(row);
        EXPECT_EQ(namesOfRow.count(room.name), 1u) << os::toJSON(row);
      }
      ordersOf[room.id] = idsOf(rows);
      // A later page adds nothing to what the first showed.
      asked["pageNo"] = "2";
      EXPECT_TRUE(at(post("cs/task/getRoomOrder", asked), "result/resultList").empty());
    }
    // Every room has orders, of some kind; the same order in two rooms' lists is one that names
    // both.
    std::set<std::string> withOrders;
    for (const auto& [id, orders] : ordersOf)
      if (!orders.empty()) withOrders.insert(id);
    EXPECT_GE(withOrders.size(), 2u);
    if (!list.asked.contains("orderType")) EXPECT_EQ(withOrders.size(), rooms.size());
    std::set<std::set<std::string>> distinct;
    for (const auto& id : withOrders) distinct.insert(ordersOf[id]);
    EXPECT_EQ(distinct.size(), withOrders.size());
  }
  // The room's detail is that room, with the owners its row shows.
  for (const auto& room : rooms) {
    SCOPED_TRACE(room.id);
    const os::Value detail = at(post("app/home/getRoomDetail", {{"roomId", room.id}}), "result");
    EXPECT_EQ(os::stringOr(at(detail, "room/roomName")), room.name);
    std::vector<std::string> owners;
    for (const auto& owner : os::member(detail, "ownerList"))
      owners.push_back(os::stringOr(os::member(owner, "clientName")));
    EXPECT_EQ(owners, room.owners);
  }
  os::Value nowhere = {{"roomId", "999999"}, {"pageNo", "1"}};
  EXPECT_TRUE(at(post("cs/task/getRoomOrder", nowhere), "result/resultList").empty());
}

TEST_F(DemoOwnRows, EachCustomerHasAProfileOfItsOwnThatAgreesWithItsBirthdayAndOrders) {
  // 01:00 on 15 March in the phone's zone, still 14 March in UTC: a birthday of 15 March has
  // come in the one and not in the other.
  os::Clock::setTimeZone("Asia/Shanghai");
  os::Clock::setVirtualNow(1773507600.0);
  // The whole years from each customer's birthday tag to that day.
  const std::map<std::string, std::string> ages = {
      {"DEMO-C-101001-0", "36"}, {"DEMO-C-101001-1", "34"}, {"DEMO-C-101002-0", "40"},
      {"DEMO-C-101003-0", "47"}, {"DEMO-C-102001-0", "30"}, {"DEMO-C-102002-0", "37"}};
  std::set<std::string> seen, profiles;
  for (const auto& room : listedRooms()) {
    // The room's orders by kind, as the portrait names its latest repair and complaint.
    std::map<std::string, os::Value> ordersOf;
    for (const char* kind : {"RL13", "RL12"}) {
      const os::Value rows = at(
          post("cs/task/getRoomOrder", {{"roomId", room.id}, {"orderType", kind}, {"pageNo", "1"}}),
          "result/resultList");
      for (const auto& row : rows) ordersOf[os::stringOr(os::member(row, "orderId"))] = row;
    }
    for (const auto& customer : room.customers) {
      SCOPED_TRACE(customer);
      if (!seen.insert(customer).second) continue;
      const os::Value profile = at(
          post("app/base/visitCust/queryCustProfile", {{"id", room.id}, {"customerId", customer}}),
          "result");
      ASSERT_TRUE(profile.is_object());
      profiles.insert(os::toJSON(profile));
      ASSERT_EQ(ages.count(customer), 1u);
      EXPECT_EQ(os::stringOr(at(profile, "portrait/qbiPocketzTag").at(0)["custAge"]),
                ages.at(customer));

      // The latest repair and complaint are the room's own, on the last day of their kind among
      // the contact points; a kind without a contact point has no latest one.
      std::map<std::string, std::string> lastContact;
      for (const auto& contact : at(profile, "portrait/qbiPelorContact")) {
        const std::string name = os::stringOr(os::member(contact, "contactName"));
        lastContact[name] = std::max(lastContact[name], os::stringOr(contact["receDate"]));
      }
      for (const auto& [member, contactName] :
           {std::pair<std::string, std::string>{"cuse", "报修"}, {"complaint", "投诉"}}) {
        SCOPED_TRACE(member);
        const os::Value& latest = os::member(profile, member);
        ASSERT_EQ(latest.is_object(), lastContact.count(contactName) == 1);
        if (!latest.is_object()) continue;
        const std::string day = os::stringOr(latest["latestDate"]).substr(0, 10);
        EXPECT_EQ(day, lastContact[contactName]);
        const std::string id = os::stringOr(latest["taskId"]);
        ASSERT_EQ(ordersOf.count(id), 1u) << id;
        const std::string created = PLString::dateStringFromTimeStamp(static_cast<uint64_t>(
            os::textIntegerValue(os::stringOr(ordersOf[id]["createdTimeStamp"]))));
        EXPECT_EQ(created.substr(0, 10), day);
        EXPECT_EQ(os::stringOr(latest["taskNo"]), os::stringOr(ordersOf[id]["orderCode"]));
      }
    }
  }
  EXPECT_EQ(seen.size(), ages.size());
  EXPECT_EQ(profiles.size(), seen.size());
  // One the demo does not know has no portrait to show.
  EXPECT_TRUE(at(post("app/base/visitCust/queryCustProfile", {{"customerId", "DEMO-C-NOBODY"}}),
                 "result/portrait")
                  .is_null());
}

}  // namespace
