// The new-mission screen through the harness: which rows open their choosers, what each choice
// writes into the create body and the form, the pre-fill from a mission's detail, when the save
// buttons open, and that a new room never keeps the old room's contact.
#include "missions/list/PLMissionAddNewOneViewController.h"

#include <gtest/gtest.h>

#include "foundation/media/PLColor.h"
#include "foundation/session/PLSingleton.h"
#include "missions/detail/dispatch/PLMissionEnginnerSelectionViewController.h"
#include "missions/list/contacts/PLMissionAddContacterViewController.h"
#include "missions/list/contacts/PLMissionChooseContacterController.h"
#include "platform/os/Clock.h"
#include "platform/ui/Storyboard.h"
#include "tests/missions/list/NewMissionScene.h"
#include "tests/missions/list/edit/PartyChoice.h"
#include "ui/base/PLLocalizedText.h"
#include "ui/pickers/PLSelectTimeDatePickerView.h"
#include "ui/style/PLConstants.h"

namespace {

using namespace new_mission;

// Each row is tapped in a form of its own. Two kinds of refusal are told apart: a missing earlier
// choice is named in a toast, while a row closed by the user's permission or by a public area
// stays silent.
TEST(PLMissionAddNewOneViewController, RowsOpenTheirChoosersOnlyWhenTheFormAllows) {
  struct Case {
    const char* what;
    std::string permission;
    std::function<void(NewMissionScene&)> setUp;
    long row;
    const char* toast;  // "": none (checked when nothing opened)
    bool pushed;
  };
  // The two set-ups are one step apart: `plain` leaves the form as opened, `room` also hands it
  // property R1. That shows which rows wait for a property and which wait for a problem too.
  auto plain = [](NewMissionScene& s) { s.open(); };
  auto room = [](NewMissionScene& s) {
    s.open();
    s.screen->propertyHasCompletedSelectionResultsDictionary(property("R1"));
  };
  // The choices build on each other: property first, then contact or problem, then the responsible
  // party. The record of kind "1" is a public area, which has a property but lets no contact be
  // chosen.
  const Case cases[] = {
      {"property of a builder", "AP02", plain, Form::kProperty, "", false},
      {"property", "AP10", plain, Form::kProperty, "", true},
      {"contact without property", "AP10", plain, Form::kContact, "请选择房产~", false},
      {"problem without property", "AP10", plain, Form::kProblem, "请选择房产~", false},
      {"contact in a public area", "AP10", [](auto& s) { s.open(detailRoom(), detailRecord("1")); },
       Form::kContact, "", false},
      {"party before problem", "AP10", room, Form::kResponsibleParty, "请选择问题描述~", false},
      {"contact of a room", "AP10", room, Form::kContact, "", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh scene for each case, so that a chooser pushed or a toast shown by one can't be taken
    // for the outcome of the next.
    NewMissionScene s(c.permission);
    c.setUp(s);
    s.tapRow(c.row);
    // Any controller above the form counts as opened. Which chooser it is gets checked in the
    // tests that follow.
    EXPECT_EQ(s.top() != s.screen.get(), c.pushed);
    // An opened chooser loads its own lists, whose outcome is not this screen's.
    if (!c.pushed) {
      EXPECT_EQ(s.h.toast(), c.toast);
    }
    s.settle();
  }
}

TEST(PLMissionAddNewOneViewController, AnOfficeRoomAsksForCommercialProblems) {
  struct Case {
    const char* productType;
    std::uint64_t type;
  };
  // The product type of the chosen property decides the problem list: "写字楼" leads to type 6 and
  // "住宅" to type 2. The room and project ids have to travel along with it.
  for (const Case& c : {Case{"写字楼", 6}, Case{"住宅", 2}}) {
    SCOPED_TRACE(c.productType);
    NewMissionScene s;
    s.open();
    s.screen->propertyHasCompletedSelectionResultsDictionary(property("R1", c.productType));
    s.tapRow(Form::kProblem);
    auto* chooser = dynamic_cast<PLMissionProblemDescribeController*>(s.top());
    // The cast gives null when another screen, or none, is on top. Stopping here keeps the lines
    // below from reading through it.
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(chooser->problemDescribeType, c.type);
    EXPECT_EQ(chooser->roomId, "R1");
    EXPECT_EQ(chooser->projectId, "11");
  }
}

TEST(PLMissionAddNewOneViewController, AProblemBecomesTheSubjectAndLetsTheCameraWork) {
  NewMissionScene s;
  s.open();
  s.screen->propertyHasCompletedSelectionResultsDictionary(property("R1"));
  // A property alone is not enough for the camera. It stays intercepted until a problem is chosen
  // as well.
  EXPECT_TRUE(s.form().probelmImageView().interceptCamera());
  s.screen->problemHasCompletedSelectionResultsDictionary(problem());
  // One choice has to land in three places with the same text: the problem's label, the editable
  // subject and the title in the body. The part's id goes to the body next to them.
  EXPECT_EQ(s.form().problemDetail().text(), "厨房-水管-漏水");
  EXPECT_EQ(s.form().subjectView().textView().text(), "厨房-水管-漏水");
  EXPECT_EQ(s.body().orderTitle, "厨房-水管-漏水");
  EXPECT_EQ(s.body().posProductionId, "PP");
  // The photo view gets the problem and the property as two lines, problem first, so it needs both
  // choices before this text is complete.
  EXPECT_EQ(s.form().probelmImageView().houseInformationStr(),
            "厨房-水管-漏水\n花园-一期-1栋-2单元-3层-301");
  EXPECT_FALSE(s.form().probelmImageView().interceptCamera());
}

// Choosing the responsible party C1 writes C1 as the maintenance party too, over the "M0,M9"
// already there. Choosing the maintenance party C1 leaves the responsible B0 alone.
TEST(PLMissionAddNewOneViewController, TheResponsiblePartyAlsoRepairsButNotTheReverse) {
  struct Case {
    long row;
    // The ids the chooser must show as already selected. The body keeps several in one string, so
    // "M0,M9" has to arrive as two entries.
    std::vector<std::string> preset;
    std::optional<std::string> responsible, maintenance;
    const char* builderText;
  };
  const std::string choose = "请选择";
  const Case cases[] = {
      {Form::kResponsibleParty, {"B0"}, "C1", "C1", "丙公司"},
      {Form::kMaintenanceParty, {"M0", "M9"}, "B0", "C1", "请选择"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.row);
    NewMissionScene s;
    s.open();
    s.screen->propertyHasCompletedSelectionResultsDictionary(property("R1"));
    s.screen->problemHasCompletedSelectionResultsDictionary(problem());
    // The ids go straight into the body and skip the form, so both labels still read "请选择". That
    // is why the maintenance case expects that text for the builder although B0 is set.
    s.body().responsibilityPartyId = "B0";
    s.body().maintenancePartyId = "M0,M9";
    s.tapRow(c.row);
    auto* chooser = dynamic_cast<PLSelectionWithNetViewController*>(s.top());
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(chooser->selectedArray(), c.preset);
    // The chooser's type is the number of the tapped row, so renumbering the rows would change
    // what the chooser is asked for.
    EXPECT_EQ(chooser->type(), c.row);
    // One company at a time, even when two ids were preset: C1 replaces both of them.
    EXPECT_FALSE(chooser->muiltpleSelectAble());
    // Plays the user's confirmation in the chooser. The half second lets the chooser leave before
    // the form is checked on top.
    chooser->handBack({company("C1", "丙公司")});
    s.h.advance(0.5);
    EXPECT_EQ(s.top(), s.screen.get());
    EXPECT_EQ(s.body().responsibilityPartyId, c.responsible);
    EXPECT_EQ(s.body().maintenancePartyId, c.maintenance);
    EXPECT_EQ(s.form().builderCompany().text(), c.builderText);
    EXPECT_EQ(s.form().repairCompany().text(), "丙公司");
  }
}

// The body holds whole minutes as milliseconds: with the clock at 1709600825 seconds the 5 seconds
// past the minute are dropped, and 1709600820 times 1000 is stored.
TEST(PLMissionAddNewOneViewController, APickedTimeIsKeptInMillisecondsUntilANewProperty) {
  constexpr double kMarch5At0907 = 1709600825.0;  // 2024-03-05 09:07:05 in Shanghai
  constexpr std::int64_t kStamp = 1709600820000;  // 2024-03-05 09:07
  NewMissionScene s;
  // Set before the form opens, because the picker is confirmed unturned and the time it starts
  // from is the one that comes back.
  os::Clock::setVirtualNow(kMarch5At0907);
  s.open();
  for (long row : {Form::kReplyDeadline, Form::kHandlingTime}) {
    s.tapRow(row);
    auto* picker = s.h.find<PLSelectTimeDatePickerView>();
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->titleNameLab().text(), "选择时间");
    EXPECT_EQ(picker->pickerViewMode(), 1);
    s.h.tap(&picker->chooseButton());
    s.h.advance(0.5);
  }
  EXPECT_EQ(s.body().replyDeadline, kStamp);
  EXPECT_EQ(s.body().orderHandleTime, kStamp);
  // This label shows the reply deadline, whatever its name suggests: below it falls back to "请选择"
  // together with replyDeadline, while orderHandleTime keeps its value.
  EXPECT_EQ(s.form().builderEngineer().text(), "2024-03-05 09:07");
  EXPECT_EQ(s.form().builderEngineer().textColor(), PLColorFromHex(PLGray666Hex));

  // A new property discards the reply deadline, in the label and in the body alike. The handling
  // time doesn't depend on the property and survives.
  s.screen->propertyHasCompletedSelectionResultsDictionary(property("R2"));
  EXPECT_EQ(s.form().builderEngineer().text(), "请选择");
  EXPECT_FALSE(s.body().replyDeadline.has_value());
  EXPECT_EQ(s.body().orderHandleTime, kStamp);
}

TEST(PLMissionAddNewOneViewController, ADetailFillsThePropertyAndTheRequester) {
  {
    SCOPED_TRACE("public area");
    NewMissionScene s;
    // The same room data with a record of another kind gives another form: kind "1" takes the
    // public area, stage 23 and requester 王五, kind "2" the room R1 and 张三.
    s.open(detailRoom(), detailRecord("1"));
    EXPECT_EQ(s.body().reportRange, "1");
    EXPECT_EQ(s.body().stageId, "23");
    EXPECT_EQ(s.body().serviceRequester, "王五");
    EXPECT_EQ(s.body().contactPhone, "13900002222");
    EXPECT_EQ(s.form().houseName().text(), "花园-二期");
    EXPECT_EQ(s.form().houseFlagLabel().text(),
              PLLocalizedText("pl_mission_detail_LabelTitle_projectName"));
    // The form masks what the body keeps in full: the first character of the name, then the first
    // three and last four digits, so 13900002222 shows as 139****2222. Masked text must not find
    // its way into the body.
    EXPECT_EQ(s.form().contactPeople().text(), "王*  139****2222");
    // The second button stands for the public area and the first for the room, matching report
    // ranges "1" and "2". One has to go off when the other comes on.
    EXPECT_TRUE(s.form().selfEnButtons()[1]->isSelected());
    EXPECT_FALSE(s.form().selfEnButtons()[0]->isSelected());
  }
  {
    SCOPED_TRACE("room");
    NewMissionScene s;
    s.open(detailRoom(), detailRecord("2"));
    EXPECT_EQ(s.body().reportRange, "2");
    EXPECT_EQ(s.body().roomId, "R1");
    EXPECT_EQ(s.body().buildingId, "33");
    EXPECT_EQ(s.body().serviceRequester, "张三");
    EXPECT_EQ(s.form().houseName().text(), "花园-一期-1栋-2单元-3层-301");
    EXPECT_EQ(s.form().contactPeople().text(), "张*  138****1111");
    EXPECT_TRUE(s.form().selfEnButtons()[0]->isSelected());
  }
  {
    SCOPED_TRACE("builder");
    NewMissionScene s("AP07");
    s.open(detailRoom(), detailRecord("2"));
    // With this permission the property can't be changed, so the icon that invites a tap is
    // hidden.
    EXPECT_TRUE(s.screen->propertyIcon().isHidden());
    EXPECT_EQ(s.screen->propertyIconConst(), 15);
  }
}

TEST(PLMissionAddNewOneViewController, SavingOpensOnlyWithEveryRequiredField) {
  struct Case {
    const char* what;
    std::function<void(NewMissionScene&)> change;
    bool enabled;
  };
  // Each case spoils one field of a complete form. "Missing" comes in several shapes that all have
  // to close the buttons: no value, an empty string, the engineer id "0" and the literal text
  // "(null)".
  const Case cases[] = {
      {"all there", [](auto&) {}, true},
      {"no engineer", [](auto& s) { s.body().followUpPersonId = "0"; }, false},
      {"no subject", [](auto& s) { s.body().orderTitle = ""; }, false},
      {"no requester", [](auto& s) { s.body().serviceRequester.reset(); }, false},
      {"no part", [](auto& s) { s.body().posProductionId = "(null)"; }, false},
      {"no source", [](auto& s) { s.body().requestSourceTypeId.reset(); }, false},
      {"no range", [](auto& s) { s.body().reportRange = ""; }, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    NewMissionScene s;
    s.open(detailRoom(), detailRecord("2"));
    s.screen->problemHasCompletedSelectionResultsDictionary(problem());
    // The detail and the problem fill everything but the engineer, so the buttons have to be
    // closed at this point. It shows that the next step is what opens them.
    EXPECT_FALSE(s.screen->saveBtn().isUserInteractionEnabled());
    s.chooseEngineer();
    s.h.advance(0.5);
    c.change(s);
    // The case wrote to the body behind the screen's back, so the check has to be asked for by
    // hand.
    s.screen->checkSubmitButtonState();
    EXPECT_EQ(s.screen->saveBtn().isUserInteractionEnabled(), c.enabled);
    EXPECT_EQ(s.screen->saveAndAddBtn().isUserInteractionEnabled(), c.enabled);
    // The title's colour goes with the touch state: a closed button that looked open would leave
    // the user tapping in vain.
    EXPECT_EQ(s.screen->saveBtn().titleColorForState(ui::StateNormal),
              PLColorFromHex(c.enabled ? "#FFFFFF" : "#C8C8C8"));
  }
}

// Opened from a list, nothing is chosen yet: a finger on either button must not send a form that
// the server would take without a property, a requester or a problem.
TEST(PLMissionAddNewOneViewController, AnUntouchedFormCannotBeSavedUntilItIsComplete) {
  NewMissionScene s;
  // The answers are needed before a property is chosen, because choosing one makes the form ask
  // for its contact and engineer.
  s.answerOneContactAndEngineer();
  s.h.backend.reply(kCreate, ok(os::Value("ok")));
  s.open();
  // Closed, the two buttons share one grey. Open, they differ: white on save, the main green on
  // save-and-add, so each title is compared with its own colour.
  auto expectButtons = [&s](bool enabled) {
    EXPECT_EQ(s.screen->saveBtn().isUserInteractionEnabled(), enabled);
    EXPECT_EQ(s.screen->saveAndAddBtn().isUserInteractionEnabled(), enabled);
    EXPECT_EQ(s.screen->saveBtn().titleColorForState(ui::StateNormal),
              PLColorFromHex(enabled ? "#FFFFFF" : "#C8C8C8"));
    EXPECT_EQ(s.screen->saveAndAddBtn().titleColorForState(ui::StateNormal),
              PLColorFromHex(enabled ? PLMainGreenHex : "#C8C8C8"));
  };
  expectButtons(false);
  // A bare finger, not the harness's checked tap: the point is that the touch goes nowhere.
  for (PLShadowButton* button : {&s.screen->saveBtn(), &s.screen->saveAndAddBtn()}) {
    // The centre is taken in the button's own coordinates and has to be converted, or the touch
    // would land elsewhere and the test would pass for the wrong reason.
    s.h.strokes({{button->convertPointTo(button->bounds().center(), nullptr)}});
    s.settle();
  }
  EXPECT_TRUE(s.h.backend.requests(kCreate).empty());

  // The room brings its requester and engineer; the problem brings the part and the subject.
  s.screen->propertyHasCompletedSelectionResultsDictionary(property("R1"));
  // The requester and the engineer come from server replies, not from the property itself, so they
  // are in the body after the wait and not before.
  s.settle();
  ASSERT_EQ(s.body().serviceRequester, "李四");
  ASSERT_EQ(s.body().followUpPersonId, "E7");
  // Requester and engineer are there, but the part and the subject still come from a problem.
  expectButtons(false);
  s.screen->problemHasCompletedSelectionResultsDictionary(problem());
  s.settle();
  expectButtons(true);
  s.h.tap(&s.screen->saveBtn());
  s.settle();
  const auto sent = s.h.backend.lastRequest(kCreate);
  ASSERT_TRUE(sent);
  // A default of "" makes an absent field fail the comparison with a readable message.
  EXPECT_EQ(sent->json().value("followUpPersonId", ""), "E7");
  EXPECT_EQ(sent->json().value("orderTitle", ""), "厨房-水管-漏水");
}

// Room R2 takes away the contact that belonged to R1. Choosing R1 again is no change of room, so
// the contact typed by hand has to survive it.
TEST(PLMissionAddNewOneViewController, AnotherRoomDropsTheOldRoomsContact) {
  struct Case {
    const char* room;
    bool kept;
  };
  for (const Case& c : {Case{"R2", false}, Case{"R1", true}}) {
    SCOPED_TRACE(c.room);
    NewMissionScene s;
    s.open(detailRoom(), detailRecord("2"));
    // A contact typed by hand for room R1.
    os::NotificationCenter::defaultCenter().post(
        PLMissionAddContacterNotification, os::Value{{"name", "赵六"}, {"phone", "13700003333"}});
    s.screen->propertyHasCompletedSelectionResultsDictionary(property(c.room));
    EXPECT_EQ(s.body().serviceRequester.has_value(), c.kept);
    EXPECT_EQ(s.body().contactPhone.has_value(), c.kept);
    // A typed contact brings a name and a phone and nothing else, so no relation id may be left
    // over from the detail, even when the room stays the same.
    EXPECT_FALSE(s.body().roomCstRelationId.has_value());
    EXPECT_EQ(s.form().contactPeople().text(), c.kept ? "赵*  137****3333" : "请选择");
    // The chooser is opened to see what it is handed: an old contact list or a preselected id
    // would offer people of another room.
    s.tapRow(Form::kContact);
    auto* chooser = dynamic_cast<PLMissionChooseContacterController*>(s.top());
    ASSERT_NE(chooser, nullptr);
    EXPECT_TRUE(chooser->contactList.empty());
    EXPECT_FALSE(chooser->lastContactId.has_value());
    EXPECT_NE(s.h.label("暂无可选联系人"), nullptr);
  }
}

// Walks the whole path by touch: contact row, chooser, add screen, save. The contact typed there
// replaces the detail's 张三, and both screens above the form have to go.
TEST(PLMissionAddNewOneViewController, ATypedContactBecomesTheRequester) {
  NewMissionScene s;
  s.open(detailRoom(), detailRecord("2"));
  s.tapRow(Form::kContact);
  auto* chooser = dynamic_cast<PLMissionChooseContacterController*>(s.top());
  ASSERT_NE(chooser, nullptr);
  s.h.tap(&chooser->addButton());
  // The add screen slides in, so it is looked up after the transition, not right after the tap.
  s.h.advance(0.5);
  auto* add = s.h.visibleControllerAs<PLMissionAddContacterViewController>();
  ASSERT_NE(add, nullptr);
  s.h.type(&add->personTextField(), "赵六");
  s.h.type(&add->phoneTextField(), "13700003333");
  s.h.tap(&add->saveBtn());
  // A longer wait than before: the form is on top once the add screen and the chooser have both
  // left.
  s.h.advance(1);
  EXPECT_EQ(s.top(), s.screen.get());
  EXPECT_EQ(s.body().serviceRequester, "赵六");
  EXPECT_EQ(s.body().contactPhone, "13700003333");
  EXPECT_EQ(s.form().contactPeople().text(), "赵*  137****3333");
}

}  // namespace
