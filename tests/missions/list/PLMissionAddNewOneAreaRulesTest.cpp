// The new-mission screen's request-source and area buttons: which switch clears the problem and
// the parties, what each brings back (the other kind's property and the room's contact), and the
// public area's requester.
#include <gtest/gtest.h>

#include <vector>

#include "tests/missions/list/NewMissionScene.h"
#include "ui/base/PLLocalizedText.h"

namespace {

using namespace new_mission;

// The screen receives these as the texts of the tapped buttons, in the same call that takes the
// source names such as "保养".
constexpr const char* kPublic = Form::kPublicArea;
constexpr const char* kRoom = Form::kNonPublicArea;

// A room and a problem chosen after the earlier texts were received.
void chooseRoomAndProblem(NewMissionScene& s) {
  // The property goes first because the builder lookup that follows a problem sends the room's id
  // along with the problem's. Settling lets those answers arrive before a test switches the area.
  s.screen->propertyHasCompletedSelectionResultsDictionary(property("R1"));
  s.screen->problemHasCompletedSelectionResultsDictionary(problem());
  s.settle();
}

// A source can change the range without changing the chosen area. After public area and "保养" the
// range is "2", yet "自查" returns to "1" and clears, because the public area is still remembered.
// With no area chosen, "保养" then "自查" stays at "2" and keeps the problem.
TEST(PLMissionAddNewOneAreaRules, EachSwitchSetsSourceAndRangeAndClearsOnlyAcrossAreas) {
  struct Case {
    std::vector<const char*> before;
    const char* received;
    const char* source;
    const char* range;
    // The range does not settle this by itself: public area, "保养", "回访" goes from "2" to "2" and
    // still clears, whereas "回访" on a new screen does not.
    bool cleared;
  };
  const Case cases[] = {
      {{}, kPublic, "QL14", "1", true},
      {{kPublic}, kRoom, "QL14", "2", true},
      {{kPublic}, "保养", "QL15", "2", true},
      {{kPublic}, "来访", "QL12", "2", true},
      {{}, "回访", "QL16", "2", false},
      {{kRoom}, "保养", "QL15", "2", false},
      {{kPublic, "保养"}, "自查", "QL14", "1", true},
      {{kRoom, "保养"}, "自查", "QL14", "2", false},
      {{"保养"}, "自查", "QL14", "2", false},
      {{kPublic, "保养"}, "回访", "QL16", "2", true},
      {{kRoom, "保养"}, "来访", "QL12", "2", false},
  };
  for (const auto& c : cases) {
    std::string trace;
    for (const char* t : c.before) trace += std::string(t) + " > ";
    SCOPED_TRACE(trace + c.received);
    NewMissionScene s;
    s.open();
    // Applied before the room and problem are chosen; otherwise these earlier switches could clear
    // the problem and hide what the received text does.
    for (const char* t : c.before) s.screen->haveSelectRepairTypeAndCheckTypeWithString(t);
    chooseRoomAndProblem(s);
    s.screen->haveSelectRepairTypeAndCheckTypeWithString(c.received);
    EXPECT_EQ(s.body().requestSourceTypeId, c.source);
    EXPECT_EQ(s.body().reportRange, c.range);
    EXPECT_EQ(s.body().posProductionId.has_value(), !c.cleared);
    // Compares two truth values: the row shows its placeholder exactly when a clearing is
    // expected.
    EXPECT_EQ(s.form().problemDetail().text() == "请选择", c.cleared);
    EXPECT_EQ(s.body().problemId.has_value(), !c.cleared);
  }
}

TEST(PLMissionAddNewOneAreaRules, RoomToPublicAndBackBringsTheRoomAndItsContactBack) {
  NewMissionScene s;
  s.answerOneContactAndEngineer();
  s.open();
  chooseRoomAndProblem(s);
  // The starting point must hold first: the requester came from the room's contact lookup, so the
  // later return to 李四 means something.
  ASSERT_EQ(s.body().serviceRequester, "李四");

  s.screen->haveSelectRepairTypeAndCheckTypeWithString(kPublic);
  EXPECT_EQ(s.body().reportRange, "1");
  EXPECT_EQ(s.body().serviceRequester, "王五");
  EXPECT_EQ(s.body().contactPhone, "13900002222");
  // The mask keeps the first character of the name, and the first three and last four digits of
  // the phone.
  EXPECT_EQ(s.form().contactPeople().text(), "王*  139****2222");
  EXPECT_TRUE(s.screen->contacterNextIcon().isHidden());
  EXPECT_EQ(s.form().houseFlagLabel().text(),
            PLLocalizedText("pl_mission_detail_LabelTitle_projectName"));
  // The room leaves the request at once, though the screen remembers it for the way back.
  EXPECT_FALSE(s.body().roomId.has_value());
  EXPECT_EQ(s.form().houseName().text(), "请选择");
  s.settle();

  // Taken after settling, so lookups belonging to the public area are not counted with the one the
  // next switch sends.
  const size_t engineerLookups = s.h.backend.requests(kEngineers).size();
  s.screen->haveSelectRepairTypeAndCheckTypeWithString(kRoom);
  EXPECT_EQ(s.body().reportRange, "2");
  // Read before anything settles, so the property, requester and relation come from what the
  // screen kept and not from a new answer.
  EXPECT_EQ(s.form().houseName().text(), "花园-一期-1栋-2单元-3层-301");
  EXPECT_EQ(s.body().projectId, "11");
  EXPECT_EQ(s.body().stageId, "22");
  EXPECT_EQ(s.body().roomId, "R1");
  EXPECT_EQ(s.body().serviceRequester, "李四");
  EXPECT_EQ(s.body().roomCstRelationId, "REL1");
  EXPECT_EQ(s.form().contactPeople().text(), "李*  136****1111");
  EXPECT_FALSE(s.screen->contacterNextIcon().isHidden());
  EXPECT_EQ(s.form().houseFlagLabel().text(),
            PLLocalizedText("pl_mission_detail_LabelTitle_houseName"));
  // The problem is not brought back with the room, and the engineer stays empty until the new
  // lookup answers.
  EXPECT_FALSE(s.body().posProductionId.has_value());
  EXPECT_FALSE(s.body().followUpPersonId.has_value());
  // The engineer is fetched anew, and its answer preselects again.
  s.settle();
  EXPECT_EQ(s.h.backend.requests(kEngineers).size(), engineerLookups + 1);
  EXPECT_EQ(s.body().followUpPersonId, "E7");
}

TEST(PLMissionAddNewOneAreaRules, APublicProjectComesBackForARoomRangeSource) {
  NewMissionScene s;
  s.open();
  s.screen->haveSelectRepairTypeAndCheckTypeWithString(kPublic);
  s.screen->propertyHasCompletedSelectionResultsDictionary(property());
  // "保养" needs a room, so the public project is set aside and not reused. With no earlier room to
  // restore, the property row is empty and saving is disabled.
  s.screen->haveSelectRepairTypeAndCheckTypeWithString("保养");
  // No room was chosen before: the property row waits for one and the user no longer asks.
  EXPECT_EQ(s.body().reportRange, "2");
  EXPECT_EQ(s.form().houseName().text(), "请选择");
  EXPECT_FALSE(s.body().serviceRequester.has_value());
  EXPECT_FALSE(s.body().stageId.has_value());
  EXPECT_FALSE(s.screen->saveBtn().isUserInteractionEnabled());

  // "回访" also has range "2", but it accepts a property without a room, so the project set aside
  // returns as "花园-一期" with no roomId.
  s.screen->haveSelectRepairTypeAndCheckTypeWithString("回访");
  EXPECT_EQ(s.body().requestSourceTypeId, "QL16");
  EXPECT_EQ(s.body().reportRange, "2");
  EXPECT_EQ(s.form().houseName().text(), "花园-一期");
  EXPECT_EQ(s.body().projectId, "11");
  EXPECT_EQ(s.body().stageId, "22");
  EXPECT_FALSE(s.body().roomId.has_value());
  EXPECT_FALSE(s.body().serviceRequester.has_value());
}

TEST(PLMissionAddNewOneAreaRules, ADetailsRoomWithoutNumberAsksForAChoice) {
  NewMissionScene s;
  auto room = detailRoom();
  // Without a house number there is no room text to show. The project and stage still enter the
  // request, but the room's id "R1" is held back, so the user has to choose.
  room->houseNum = "";
  s.open(room, detailRecord("1"));
  s.screen->haveSelectRepairTypeAndCheckTypeWithString(kRoom);
  EXPECT_EQ(s.form().houseName().text(), "请选择");
  EXPECT_EQ(s.body().projectId, "11");
  EXPECT_EQ(s.body().stageId, "22");
  EXPECT_FALSE(s.body().roomId.has_value());
  EXPECT_EQ(s.body().reportRange, "2");
}

}  // namespace
