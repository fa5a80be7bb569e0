#pragma once
// The page-runtime service's version record: the same fields, but only "updated" 1 counts as an
// offer.
#include <memory>

#include "shell/upgrade/PLVersionUpgradeModel.h"

class XOGPLWXVersionUpgradeModel final
    : public PLModel<XOGPLWXVersionUpgradeModel, PLVersionUpgradeModel> {
 public:
  static std::shared_ptr<XOGPLWXVersionUpgradeModel> initWithDic(const os::Value& dic);
};
