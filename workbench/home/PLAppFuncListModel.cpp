#include "workbench/home/PLAppFuncListModel.h"

#include "foundation/session/PLSingleton.h"

namespace {

// The enterprise whose own product names these are; every other enterprise sees general ones.
constexpr const char* kNamingEnterprise = "10009";

struct Rename {
  const char* from;
  const char* to;
};
constexpr Rename kRenames[] = {
    {"瑞克查验", "承接查验"},
    {"瑞克问题整改", "承接查验整改"},
    {"瑞克看板", "承接查验看板"},
};

}  // namespace

void PLAppFuncListModel::setFuncName(std::optional<std::string> name) {
  funcName = std::move(name);
  funcNameDidChange();
}

void PLAppFuncListModel::funcNameDidChange() {
  if (!funcName) return;
  auto user = PLSingleton::shareInstance().user();
  if (user && user->enterpriseId == kNamingEnterprise) return;
  for (const auto& rename : kRenames)
    if (*funcName == rename.from) {
      funcName = rename.to;
      return;
    }
}
