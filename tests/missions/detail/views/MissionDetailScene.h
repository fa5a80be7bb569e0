#pragma once
// A mission's detail aggregate with rows of known heights, and a signed-in user of a chosen role
// and fee support, over a screen with the application's texts.
#include <memory>
#include <string>

#include "foundation/session/PLSingleton.h"
#include "missions/detail/records/PLMissionDetailDataModel.h"
#include "tests/support/foundation/Session.h"
#include "tests/ui/widgets/WidgetScene.h"

struct MissionDetailScene : WidgetScene {
  MissionDetailScene() {
    signInUser();
    data->detailModel = PLMissionDetailInfoModel::model();
    data->detailModel->orderType = "维修";
  }

  void user(bool supportsFee, const std::string& permission) {
    auto u = PLSingleton::shareInstance().user();
    u->isSupportFee = supportsFee;
    u->setPermission(permission);
  }

  // One row of the given height; the heights tell the lists apart.
  static PLMissionDetailDataModel::Rows rows(double height, int count = 1) {
    PLMissionDetailDataModel::Rows out;
    for (int i = 0; i < count; ++i) {
      auto row = std::make_shared<PLMissonActionContactFrameModle>();
      row->setCellHeight(height);
      out.push_back(row);
    }
    return out;
  }

  std::shared_ptr<PLMissionDetailDataModel> data = std::make_shared<PLMissionDetailDataModel>();
};
