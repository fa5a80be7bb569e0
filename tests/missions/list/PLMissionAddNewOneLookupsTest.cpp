// The new-mission screen's lookups against the fake back-end: what a room's contacts, the
// property engineers and the builders preselect, what an empty or failed answer leaves alone, and
// that the answer of a superseded lookup changes nothing.
#include <gtest/gtest.h>

#include "missions/list/contacts/PLMissionAddContacterViewController.h"
#include "missions/list/contacts/PLMissionChooseContacterController.h"
#include "platform/os/NotificationCenter.h"
#include "tests/missions/list/NewMissionScene.h"

namespace {

using namespace new_mission;

// Uses the server's key names; the id is read back through the model's ID field.
os::Value contact(const char* id, const char* name, const char* phone, const char* relation) {
  return os::Value{
      {"id", id}, {"contactName", name}, {"contactPhone", phone}, {"roomCstRelationId", relation}};
}

os::Value contacts(os::Value list) {
  return ok(os::Value{{"contactlist", std::move(list)}});
}

// A detail's contact takes precedence over the list, but only with a phone: 张三 with a number is
// kept and has no relation id, while 张三 without one gives way to the first row, 李四 with REL1. An
// empty list leaves the requester unset and the placeholder in place.
TEST(PLMissionAddNewOneLookups, ARoomsContactsChooseTheRequester) {
  struct Case {
    const char* what;
    bool fromDetail;
    const char* detailPhone;
    os::Value list;
    const char* requester;  // nullptr: none
    const char* relation;
    const char* label;
  };
  const os::Value two = os::Value::array(
      {contact("1", "李四", "13600001111", "REL1"), contact("2", "周七", "13600002222", "REL2")});
  const Case cases[] = {
      {"first row", false, "", two, "李四", "REL1", "李*  136****1111"},
      {"detail's contact", true, "13800001111", two, "张三", nullptr, "张*  138****1111"},
      {"detail's contact without phone", true, "", two, "李四", "REL1", "李*  136****1111"},
      {"empty list", false, "", os::Value::array(), nullptr, nullptr, "请选择"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    NewMissionScene s;
    // Registered before open(), because with a detail's room the lookup goes out without any
    // property being chosen.
    s.h.backend.reply(kContacts, contacts(c.list));
    if (c.fromDetail) {
      auto room = detailRoom();
      room->contactManPhone = c.detailPhone;
      s.open(room, detailRecord("2"));
    } else {
      s.open();
      s.screen->propertyHasCompletedSelectionResultsDictionary(property("R1"));
    }
    s.settle();
    const auto sent = s.h.backend.lastRequest(kContacts);
    ASSERT_TRUE(sent);
    EXPECT_EQ(members(sent->json()), members(os::Value{{"sourceType", "1"}, {"roomId", "R1"}}));
    // The whole list is kept for the chooser, even when the requester came from the detail and not
    // from a row.
    EXPECT_EQ(s.screen->contactList().size(), c.list.size());
    // A null expectation becomes std::nullopt, so the field has to be absent and not merely empty.
    EXPECT_EQ(s.body().serviceRequester,
              c.requester ? std::optional<std::string>(c.requester) : std::nullopt);
    EXPECT_EQ(s.body().roomCstRelationId,
              c.relation ? std::optional<std::string>(c.relation) : std::nullopt);
    EXPECT_EQ(s.form().contactPeople().text(), c.label);
  }
}

// A contact typed by hand replaces the requester but must leave the room's list as the server
// sent it, or the chooser would offer the typed person under the first row's relation.
TEST(PLMissionAddNewOneLookups, ATypedContactLeavesTheListedContactsAlone) {
  NewMissionScene s;
  s.h.backend.reply(kContacts,
                    contacts(os::Value::array({contact("1", "李四", "13600001111", "REL1"),
                                               contact("2", "周七", "13600002222", "REL2")})));
  s.open();
  s.screen->propertyHasCompletedSelectionResultsDictionary(property("R1"));
  s.settle();
  s.tapRow(Form::kContact);
  auto* chooser = dynamic_cast<PLMissionChooseContacterController*>(s.top());
  ASSERT_NE(chooser, nullptr);
  // Picks the second row, so the current requester is a listed contact. If the screen wrote typed
  // values into that same object, row 1 of the list would change as well.
  s.h.tapRow(&chooser->tableView(), {0, 1});
  s.h.advance(0.5);
  ASSERT_EQ(s.body().serviceRequester, "周七");
  // The requester is checked right after the post with no settling between, so the screen has to
  // react within the call itself.
  os::NotificationCenter::defaultCenter().post(
      PLMissionAddContacterNotification, os::Value{{"name", "赵六"}, {"phone", "13700003333"}});
  EXPECT_EQ(s.body().serviceRequester, "赵六");
  // Ends the test on a wrong size, since the element at index 1 is read next.
  ASSERT_EQ(s.screen->contactList().size(), 2u);
  EXPECT_EQ(s.screen->contactList()[1]->contactName, "周七");
  EXPECT_EQ(s.screen->contactList()[1]->contactPhone, "13600002222");
}

TEST(PLMissionAddNewOneLookups, TheFirstPropertyEngineerIsPreselected) {
  const os::Value engineers = os::Value::array({os::Value{{"engineer", "E7"}, {"name", "钱八"}},
                                                os::Value{{"engineer", "E8"}, {"name", "孙九"}}});
  NewMissionScene s;
  s.h.backend.reply(kEngineers, ok(os::Value{{"engineers", engineers}}));
  s.open();
  s.screen->propertyHasCompletedSelectionResultsDictionary(property("R1"));
  s.settle();
  const auto sent = s.h.backend.lastRequest(kEngineers);
  ASSERT_TRUE(sent);
  // Ids are sent as text, and the building is included because a room was chosen; a public area's
  // lookup leaves that key out.
  EXPECT_EQ(members(sent->json()), members(os::Value{{"projectId", "11"},
                                                     {"stageId", "22"},
                                                     {"taskStatus", "RZ20"},
                                                     {"taskType", "RL13"},
                                                     {"buildingId", "33"}}));
  // The old lookup by condition is answered by no server this screen talks to.
  EXPECT_TRUE(s.h.backend.requests("cs/task/getPelorEngineerByCondition").empty());
  // E7 is the first of the two rows, so it goes into the request and its name into the form, while
  // both rows stay available to choose from.
  EXPECT_EQ(s.body().followUpPersonId, "E7");
  EXPECT_EQ(s.form().pelorEngineer().text(), "钱八");
  EXPECT_TRUE(s.h.isVisible(&s.form().pelorEngineer()));
  EXPECT_EQ(s.screen->pelorEngineerArray().size(), 2u);

  // Nothing to offer for the next property: the engineer shown stays, the offered rows go.
  s.h.backend.reply(kEngineers, ok(os::Value{{"engineers", os::Value::array()}}));
  s.screen->getPelorEngineer();
  s.settle();
  EXPECT_EQ(s.body().followUpPersonId, "E7");
  EXPECT_EQ(s.form().pelorEngineer().text(), "钱八");
  EXPECT_TRUE(s.screen->pelorEngineerArray().empty());
}

TEST(PLMissionAddNewOneLookups, ABuilderAnswerSetsThePartiesAndSortsItsEngineers) {
  const os::Value builder =
      os::Value::array({os::Value{{"builderId", "B5"}, {"builderName", "甲建设"}}});
  // Two rows hold AP06 and one holds AP07, which matches the expected counts of 2 and 1: 工二 falls
  // in both lists and 工三 in neither.
  const os::Value engineers =
      os::Value::array({os::Value{{"name", "工一"}, {"permission", "AP06"}},
                        os::Value{{"name", "工二"}, {"permission", "AP07,AP06"}},
                        os::Value{{"name", "工三"}, {"permission", "AP05"}}});
  struct Case {
    const char* what;
    os::Value answer;
    bool responsibility;
    const char* responsible;  // text of the responsible-party row
    size_t engineers, workers;
  };
  // A missing key and an empty array differ. The second answer has no "engineer" key, so the lists
  // keep their 2 and 1; the third sends an empty array, so both become empty.
  const Case cases[] = {
      {"responsibility", ok(os::Value{{"builder", builder}, {"engineer", engineers}}), true,
       "甲建设", 2, 1},
      {"maintenance only", ok(os::Value{{"builder", builder}}), false, "请选择", 2, 1},
      {"no builder", ok(os::Value{{"engineer", os::Value::array()}}), true, "请选择", 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    NewMissionScene s;
    s.open();
    s.screen->propertyHasCompletedSelectionResultsDictionary(property("R1"));
    // A first answer fills both lists; the case's answer then arrives.
    s.h.backend.reply(kBuildersByRoom, ok(os::Value{{"engineer", engineers}}));
    s.screen->problemHasCompletedSelectionResultsDictionary(problem());
    s.settle();
    EXPECT_EQ(members(s.h.backend.lastRequest(kBuildersByRoom)->json()),
              members(os::Value{{"roomId", "R1"}, {"posProductionId", "PP"}}));
    s.h.backend.reply(kBuildersByRoom, c.answer);
    // The flag decides how far the builder reaches: true sets the responsible and the maintenance
    // party, false sets the maintenance party alone.
    s.screen->getBuilderEngineersByRoomIdAndBuilderId(std::string("B5"), c.responsibility);
    s.settle();
    EXPECT_EQ(s.form().builderCompany().text(), c.responsible);
    const bool found = c.answer["result"].contains("builder");
    // The lookup is asked with B5 each time, yet an answer without a builder leaves the party
    // unset: the argument is not adopted on its own.
    EXPECT_EQ(s.body().maintenancePartyId, found ? std::optional<std::string>("B5") : std::nullopt);
    EXPECT_EQ(s.body().responsibilityPartyId,
              found && c.responsibility ? std::optional<std::string>("B5") : std::nullopt);
    EXPECT_EQ(s.form().repairCompany().text(), found ? "甲建设" : "请选择");
    EXPECT_EQ(s.screen->builderEngineerArray().size(), c.engineers);
    EXPECT_EQ(s.screen->workerArray().size(), c.workers);
  }
}

TEST(PLMissionAddNewOneLookups, APublicAreaPartyAsksByProject) {
  NewMissionScene s;
  s.open();
  s.screen->haveSelectRepairTypeAndCheckTypeWithString(Form::kPublicArea);
  s.screen->propertyHasCompletedSelectionResultsDictionary(property());
  // Written straight into the request before the call, because this lookup takes its builderId
  // from there and not from an argument.
  s.body().maintenancePartyId = "B5";
  s.screen->getBuilderEngineersByProjectIDAndIsResponsibility(true);
  s.settle();
  EXPECT_EQ(members(s.h.backend.lastRequest(kBuildersByStage)->json()),
            members(os::Value{{"builderId", "B5"}, {"projectId", "11"}, {"stageId", "22"}}));
  const auto engineers = s.h.backend.lastRequest(kEngineers);
  ASSERT_TRUE(engineers);
  // The key has to be absent altogether, since a public area has no building to send.
  EXPECT_EQ(engineers->json().count("buildingId"), 0u);
}

// AP07 must send no builder lookup. AP10 goes through the same steps and must send one, which
// shows that they would otherwise lead to it.
TEST(PLMissionAddNewOneLookups, AWorkerGetsNoBuilderAfterAProblem) {
  for (const char* permission : {"AP07", "AP10"}) {
    SCOPED_TRACE(permission);
    NewMissionScene s(permission);
    s.open();
    s.screen->propertyHasCompletedSelectionResultsDictionary(property("R1"));
    s.screen->problemHasCompletedSelectionResultsDictionary(problem());
    s.settle();
    // The permission is wrapped in std::string because comparing two char pointers would compare
    // addresses, not text.
    EXPECT_EQ(s.h.backend.requests(kBuildersByRoom).empty(), std::string(permission) == "AP07");
  }
}

TEST(PLMissionAddNewOneLookups, AFailedLookupToastsAndChangesNothing) {
  for (const char* path : {kContacts, kEngineers, kBuildersByRoom}) {
    SCOPED_TRACE(path);
    NewMissionScene s;
    // Starting from a detail, with a problem and an engineer chosen, fills the request with values
    // that a failed lookup could wrongly clear.
    s.open(detailRoom(), detailRecord("2"));
    s.screen->problemHasCompletedSelectionResultsDictionary(problem());
    s.chooseEngineer();
    s.settle();
    // Changes one path after everything has settled, so the other lookups keep their good answers
    // and the toast can come from this path alone.
    s.h.backend.reply(path, os::Value{{"success", 0}, {"error", "查询失败"}});
    // A copy of the whole request, taken when no answer is outstanding, so any field changed later
    // is due to the failure.
    const auto before = s.body().toDictionary();
    if (path == std::string(kContacts)) s.screen->fetchApplicantByRoomId(std::string("R1"));
    if (path == std::string(kEngineers)) s.screen->getPelorEngineer();
    if (path == std::string(kBuildersByRoom))
      s.screen->getBuilderEngineersByRoomIdAndBuilderId(std::nullopt, true);
    s.settle();
    EXPECT_EQ(s.h.toast(), "查询失败");
    EXPECT_EQ(s.body().toDictionary(), before);
    // "工程师" was chosen by hand, so even a failed engineer lookup must leave the shown name in
    // place.
    EXPECT_EQ(s.form().pelorEngineer().text(), "工程师");
  }
}

// The answers are made to arrive in reverse: A is asked first but held, B is asked and answered,
// then A is released. Without a check that an answer belongs to the latest lookup, 李四 and relation
// RA would overwrite room B's contact.
TEST(PLMissionAddNewOneLookups, ALateAnswerForAnEarlierRoomIsDropped) {
  NewMissionScene s;
  s.open();
  FakeBackend::Reply roomA;
  roomA.body = contacts(os::Value::array({contact("1", "李四", "13600001111", "RA")})).dump();
  // Holds the next contact request and no more, so room B's passes straight through to the
  // standing reply.
  const auto held = s.h.backend.holdOnce(kContacts, roomA);
  s.screen->propertyHasCompletedSelectionResultsDictionary(property("RA"));
  // Room A's request must be the held one before room B's is sent.
  ASSERT_TRUE(os::MainQueue::runUntil([&] { return s.h.backend.holding() == 1; }, 20));
  // Room A's answer was fixed when it was held, so this new standing reply affects room B alone.
  s.h.backend.reply(kContacts,
                    contacts(os::Value::array({contact("2", "周七", "13600002222", "RB")})));
  s.screen->propertyHasCompletedSelectionResultsDictionary(property("RB"));
  // Room B's answer arrives first, then room A's.
  ASSERT_TRUE(os::MainQueue::runUntil([&] { return s.body().roomCstRelationId == "RB"; }, 20));
  s.h.backend.release(held);
  s.settle();
  // Two requests in all: dropping the late answer does not cause another lookup.
  EXPECT_EQ(s.h.backend.requests(kContacts).size(), 2u);
  EXPECT_EQ(s.body().roomId, "RB");
  EXPECT_EQ(s.body().roomCstRelationId, "RB");
  EXPECT_EQ(s.body().serviceRequester, "周七");
  // The list must be room B's as well, or the chooser would offer room A's contact. The size is
  // asserted before front() is read, as that is undefined on an empty list.
  ASSERT_EQ(s.screen->contactList().size(), 1u);
  EXPECT_EQ(s.screen->contactList().front()->ID, "2");
}

}  // namespace
