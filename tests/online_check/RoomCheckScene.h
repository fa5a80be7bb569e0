#pragma once
// A room of a delivery batch building opened in the room check, as the building grid opens it:
// the batch file with the material table, a room row, the materials a test stores, a camera
// that sees a green scene, and helpers to shoot and to answer the capture menu.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "online_check/PLCheckOnlineRoomViewController.h"
#include "online_check/camera/PLCameraViewController.h"
#include "platform/device/Capture.h"
#include "platform/os/Bundle.h"
#include "platform/os/Format.h"
#include "platform/ui/Storyboard.h"
#include "tests/inspection/house/BuildingScene.h"

struct RoomCheckScene : BuildingScene {
  explicit RoomCheckScene(std::int64_t recordType = 3) {
    openBuilding(recordType);
    // The first opening adds the material table to the batch file.
    EXPECT_TRUE(PLInspectMaterialControl::modelControl()->dbm());
    room = std::make_shared<PLRealRoomModel>();
    room->ID = 7;
    room->batch_id = 1;
    room->room_id = 70;
    room->room_num = "1-101";
    room->room_name = "101室";
    room->customer_name = "李四";
    auto camera = std::make_shared<os::CaptureDevice>(os::CaptureDevicePosition::Back);
    camera->scene = ui::Image::filled(ui::Color::greenColor(), {30, 40}, 1);
    os::CaptureDevice::all() = {camera};
    os::CameraAuthorization::shared().setStatus(os::CameraAuthorizationStatus::Authorized);
  }
  void material(const std::string& unid, const std::string& tag, int type = 0, int status = 0) {
    execute(os::format(
        "INSERT INTO hi_online_inspect_room_materials (unid, inspectionRoomId, classTag,"
        " materialsType, approvalStatus, upflag, isDeleted, localUrl) VALUES ('%s', 7, '%s', %d,"
        " %d, 4, 0, '%s.jpg')",
        unid.c_str(), tag.c_str(), type, status, unid.c_str()));
  }
  // Opened as the building grid opens it, with the room number confirmed.
  void open(bool confirm = true) {
    screen = std::dynamic_pointer_cast<PLCheckOnlineRoomViewController>(
        ui::Storyboard::storyboardWithName("Main")->instantiateViewControllerWithIdentifier(
            "OnlineCheckRoomVC"));
    ASSERT_NE(screen, nullptr);
    screen->setRoomModel(room);
    nav->pushViewController(screen, false);
    h.advance(1);
    if (confirm) {
      h.tap(h.button(os::Bundle::main().localizedString("pl_home_house_information_sift_sure")));
      h.advance(1);
    }
  }
  std::vector<std::string> tagsOf(const std::string& position) {
    std::vector<std::string> out;
    for (const auto& m : screen->materials(position)) out.push_back(m->unid.value_or("new"));
    return out;
  }
  bool onScreen() { return nav->topViewController() == screen.get(); }
  PLCameraViewController* camera() {
    return dynamic_cast<PLCameraViewController*>(h.visibleController());
  }
  // Shoots and confirms one photo in the open camera.
  void takePhoto() {
    ASSERT_NE(camera(), nullptr);
    h.tap(camera()->shotBtn()->shotBtn());
    h.tap(h.button("确认"));
    h.advance(1);
  }
  void tapMenu(const std::string& action) { h.tapAlert(action); }

  std::shared_ptr<PLRealRoomModel> room;
  std::shared_ptr<PLCheckOnlineRoomViewController> screen;
};
