#include "shell/upgrade/XOGPLWXVersionUpgradeModel.h"

std::shared_ptr<XOGPLWXVersionUpgradeModel> XOGPLWXVersionUpgradeModel::initWithDic(
    const os::Value& dic) {
  auto record = model();
  record->readAnswer(dic, true);
  return record;
}
