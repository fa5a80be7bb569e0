#include "shell/upgrade/PLVersionUpgradeModel.h"

#include <vector>

#include "shell/upgrade/PLVersionUpgradeUtil.h"

std::shared_ptr<PLVersionUpgradeModel> PLVersionUpgradeModel::initWithDic(const os::Value& dic) {
  auto record = model();
  record->readAnswer(dic, false);
  return record;
}

void PLVersionUpgradeModel::readAnswer(const os::Value& answer, bool updatedOnlyWhenOne) {
  static const os::Value kEmpty = os::Value::object();
  const os::Value& dic = answer.is_object() ? answer : kEmpty;
  using Util = PLVersionUpgradeUtil;
  const std::int64_t updatedValue = Util::safeIntegerValueWithDic(dic, "updated");
  updated = updatedOnlyWhenOne ? updatedValue == 1 : updatedValue != 0;
  appUrl = Util::safeStringValueWithDic(dic, "appUrl");
  pkgType = static_cast<std::uint64_t>(Util::safeIntegerValueWithDic(dic, "pkgType"));
  pkgMD5 = Util::safeStringValueWithDic(dic, "pkgMd5");
  updateHints = Util::safeStringValueWithDic(dic, "updateHints");
  version = Util::safeStringValueWithDic(dic, "version");
  upgradeType = static_cast<std::uint64_t>(Util::safeIntegerValueWithDic(dic, "method"));
  netType = static_cast<std::uint64_t>(Util::safeIntegerValueWithDic(dic, "networkRequire"));
  isEffectiveImmediately = Util::safeIntegerValueWithDic(dic, "completeTrigger") != 0;
  patchVersion = patchVersionOf(version, pkgType);
}

std::optional<std::string> PLVersionUpgradeModel::patchVersionOf(const std::string& version,
                                                                 std::uint64_t pkgType) {
  if (pkgType == 0) return std::nullopt;
  std::vector<std::string> pieces;
  std::string::size_type start = 0;
  for (;;) {
    auto dash = version.find('-', start);
    pieces.push_back(version.substr(start, dash - start));
    if (dash == std::string::npos) break;
    start = dash + 1;
  }
  if (pieces.size() == 2) return pieces[1];
  if (pieces.size() == 3) return pieces[1] + "-" + pieces[2];
  return std::nullopt;
}
