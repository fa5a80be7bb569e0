/*
 * Opens the new-mission screen in a navigation stack and supplies what it takes in: choosers'
 * results, lookup answers, and a detail's room and record. Constructing NewMissionScene saves a
 * user and registers empty lookup answers; a test may then replace replies, and must call open()
 * before tapRow(), body() or form(), which all go through `screen`, null until then. property()
 * and problem() are handed to the screen's completion methods as a chooser would do, while
 * detailRoom() and detailRecord() enter through open(). Tests then settle and read the request
 * model and the form. The free functions and constants are inline, so more than one test source
 * can include them.
 */
#pragma once
// The new-mission screen opened as its openers do, over the fake back-end, with the choosers'
// results a person would produce and a mission detail's room and record.
#include <map>
#include <memory>
#include <string>

#include "foundation/session/PLSingleton.h"
#include "missions/detail/dispatch/PLMissionEnginnerSelectionViewController.h"
#include "missions/list/PLMissionAddNewOneViewController.h"
#include "platform/ui/Storyboard.h"
#include "tests/missions/list/search/MissionScreenScene.h"

namespace new_mission {

// Back-end paths of the screen's requests.
inline constexpr const char* kBuildersByRoom = "cs/task/getEngineerByRoomId";
inline constexpr const char* kBuildersByStage = "cs/task/getEngineerByStageId";
inline constexpr const char* kCreate = "cs/task/createTaskForApp";
inline constexpr const char* kEngineers = "yqxbase/orderFlow/queryFlowAndEngineers";
inline constexpr const char* kContacts = "app/task/getApplicantByRoomId";

// An object's members by name, so that bodies compare whatever order they were written in.
inline std::map<std::string, os::Value> members(const os::Value& object) {
  return object.is_object() ? object.get<std::map<std::string, os::Value>>()
                            : std::map<std::string, os::Value>{};
}

// The envelope of a successful answer. Failures are written out in the tests with success 0 and an
// error text.
inline os::Value ok(os::Value result) {
  return os::Value{{"success", 1}, {"result", std::move(result)}};
}

using Form = PLMissionAddNewOneScrollView;

// One model class serves every level from project to room; the caller fills the fields of its own
// level and leaves the rest unset.
inline std::shared_ptr<PLMissionPropertyInfoModel> place() {
  return PLMissionPropertyInfoModel::model();
}

// The property chooser's result for a room, or for a stage's public area without `roomId`.
inline PLMissionChoosePropertyResult property(const std::string& roomId = "",
                                              const std::string& productType = "住宅") {
  PLMissionChoosePropertyResult result;
  auto project = place();
  // The ids are numbers here, while the tests expect them as text, "11" and "22", in the request
  // model and the lookups.
  project->projectId = 11;
  project->projectName = "花园";
  auto stage = place();
  stage->stageId = 22;
  stage->stageName = "一期";
  result.models = {{"projectModel", project}, {"stageModel", stage}};
  result.reportRange = "1";
  if (!roomId.empty()) {
    auto building = place();
    building->buildingId = 33;
    building->buildingName = "1栋";
    auto unit = place();
    unit->unitName = "2";
    auto floor = place();
    floor->actualFloor = "3";
    auto room = place();
    room->text = "301";
    room->value = roomId;
    room->productType = productType;
    // Adds to the project and stage already stored; assigning a new map would lose them.
    result.models.insert({{"buildingModel", building},
                          {"unitModel", unit},
                          {"floorModel", floor},
                          {"roomModel", room}});
    result.reportRange = "2";
  }
  return result;
}

inline PLMissionProblemDescribeResult problem() {
  // value is the id that goes into requests and title is the text for the person. The PP row's
  // value, for example, is sent as posProductionId.
  auto row = [](const std::string& value, const std::string& title) {
    auto r = PLMissionProblemDescribleRoomModel::model();
    r->value = value;
    r->title = title;
    return r;
  };
  PLMissionProblemDescribeResult result;
  result.entries = {{"positionModel", row("PO", "厨房")},
                    {"posproductionModel", row("PP", "水管")},
                    {"problemModel", row("PR", "漏水")}};
  return result;
}

struct NewMissionScene : MissionScreenScene {
  explicit NewMissionScene(const std::string& permission = "AP10") {
    // The name and phone matter beyond signing in: for a public area the user becomes the
    // requester, shown as "王*  139****2222".
    PLSingleton::shareInstance().saveUserInfo({{"accountId", "A1"},
                                               {"permission", permission},
                                               {"companyCode", "0101"},
                                               {"name", "王五"},
                                               {"phone", "13900002222"}});
    // The lookups answer with nothing to offer unless a case says otherwise.
    for (const char* path : {kBuildersByRoom, kBuildersByStage, kEngineers, kContacts})
      h.backend.reply(path, ok(os::Value::object()));
  }
  // Runs before `screen` and the base scene are destroyed, so delayed work that falls due in this
  // time still finds them alive.
  ~NewMissionScene() { h.advance(1); }
  // A room's lookups that offer one requester (李四) and one property engineer (钱八).
  void answerOneContactAndEngineer() {
    h.backend.reply(
        kContacts, ok(os::Value{{"contactlist",
                                 os::Value::array({os::Value{{"id", "1"},
                                                             {"contactName", "李四"},
                                                             {"contactPhone", "13600001111"},
                                                             {"roomCstRelationId", "REL1"}}})}}));
    h.backend.reply(
        kEngineers,
        ok(os::Value{
            {"engineers", os::Value::array({os::Value{{"engineer", "E7"}, {"name", "钱八"}}})}}));
  }
  // Opens the screen as the lists do, or with a detail's room and record.
  void open(std::shared_ptr<PLRoomDetailMapModel> room = nullptr,
            std::shared_ptr<PLMissionDetailInfoModel> detail = nullptr) {
    // Puts a plain controller beneath, so the screen is opened by a push onto an existing stack
    // and is not its root.
    push(std::make_shared<ui::ViewController>());
    screen = std::dynamic_pointer_cast<PLMissionAddNewOneViewController>(
        ui::Storyboard::storyboardWithName("MissonNewOne")
            ->instantiateViewControllerWithIdentifier("PLMissionAddNewOneViewController"));
    // Room and record are assigned before the push, because the screen has to have them when its
    // view comes up.
    screen->modle = std::move(room);
    screen->detailModel = std::move(detail);
    push(screen);
    h.advance(0.05);
  }
  // The index is a position in the form's tapViews; the Form constants such as kContact name them.
  // The wait lets a pushed chooser arrive, so that top() returns it.
  void tapRow(long index) {
    h.tap(screen->scrollView().tapViews()[static_cast<size_t>(index)].get());
    h.advance(0.5);
  }
  ui::ViewController* top() { return nav->viewControllers().back().get(); }
  // A reference to the screen's live request model: a test can read what would be sent and also
  // plant a value, as it does with maintenancePartyId.
  PLMissionEditRequestModel& body() { return *screen->requestModel(); }
  Form& form() { return screen->scrollView(); }
  void chooseEngineer() {
    tapRow(Form::kPropertyEngineer);
    auto* chooser = dynamic_cast<PLMissionEnginnerSelectionViewController*>(top());
    // A failed ASSERT leaves this method only, so the calling test goes on and runs into its own
    // checks.
    ASSERT_NE(chooser, nullptr);
    auto row = PLMissionPropertyInfoModel::model();
    row->pelorEngineerId = "E1";
    row->pelorEngineerName = "工程师";
    // Calls the chooser's result callback directly instead of tapping a row, so no engineer list
    // has to be loaded.
    chooser->resultBack(row);
    // The chooser leaves as it does after a tapped row.
    nav->popToViewController(screen.get(), false);
    h.pump();
  }

  std::shared_ptr<PLMissionAddNewOneViewController> screen;
};

// The same place as property("R1"), but with ids as text as a detail carries them. Its contact,
// 张三, is absent from the lookup answers, so a test can tell where the requester came from.
inline std::shared_ptr<PLRoomDetailMapModel> detailRoom() {
  auto room = PLRoomDetailMapModel::model();
  room->projectId = "11";
  room->projectName = "花园";
  room->stageId = "22";
  room->stageName = "一期";
  room->buildingId = "33";
  room->buildingName = "1栋";
  room->unit = "2";
  room->actualFloor = "3";
  room->houseNum = "301";
  room->roomId = "R1";
  room->contactManName = "张三";
  room->contactManPhone = "13800001111";
  return room;
}

inline std::shared_ptr<PLMissionDetailInfoModel> detailRecord(const std::string& isProprietor) {
  auto record = PLMissionDetailInfoModel::model();
  record->isProprietor = isProprietor;
  record->projectId = "11";
  // Deliberately unlike detailRoom(), which has stage 22 and 一期: the stage that ends up in the
  // request reveals which of the two was used.
  record->stageId = "23";
  record->stageName = "花园-二期";
  return record;
}

}  // namespace new_mission
