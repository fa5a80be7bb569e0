// The workbench function item's names.
#include "workbench/home/PLAppFuncListModel.h"

#include <gtest/gtest.h>

#include "foundation/session/PLSingleton.h"
#include "tests/support/platform/TestFixture.h"

namespace {

// Runs each name through the model with a different enterprise signed in, because the name stored
// depends on the session's user at the moment it is set.
class PLAppFuncListModelTest : public TestFixture {};

TEST_F(PLAppFuncListModelTest, ThreeNamesAreGeneralForEveryEnterpriseButTheirOwner) {
  struct Case {
    std::optional<std::string> enterprise;  // nullopt: nobody signed in
    const char* name;
    const char* stored;
  };
  // Under 10009 the 瑞克 names stay; under 10008, or with nobody signed in, 瑞克看板 becomes 承接查验看板. 接单
  // is not in the mapping and passes through.
  for (const auto& c : {
           Case{"10009", "瑞克看板", "瑞克看板"},
           Case{"10009", "瑞克查验", "瑞克查验"},
           Case{"10008", "瑞克看板", "承接查验看板"},
           Case{"10008", "瑞克查验", "承接查验"},
           Case{"10008", "瑞克问题整改", "承接查验整改"},
           Case{"10008", "接单", "接单"},
           Case{"10009", "接单", "接单"},
           Case{std::nullopt, "瑞克看板", "承接查验看板"},
       }) {
    if (c.enterprise) {
      auto user = PLUserModel::model();
      user->enterpriseId = c.enterprise;
      PLSingleton::shareInstance().setUser(user);
    } else {
      // The session outlives an iteration, so the user of the case before must be cleared.
      PLSingleton::shareInstance().setUser(nullptr);
    }
    const auto mapped = PLAppFuncListModel::fromDictionary({{"funcName", c.name}});
    EXPECT_EQ(mapped->funcName, c.stored) << c.enterprise.value_or("-") << " " << c.name;
    // The setter must give the same name as the dictionary route.
    auto set = PLAppFuncListModel::model();
    set->setFuncName(c.name);
    EXPECT_EQ(set->funcName, c.stored) << c.enterprise.value_or("-") << " " << c.name;
  }
}

}  // namespace
