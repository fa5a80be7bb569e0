#include "app/host/DemoBatch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/session/PLSingleton.h"
#include "storage/db/cka/PLBatchControl.h"
#include "tests/support/foundation/Session.h"
#include "tests/support/platform/TestFixture.h"

namespace {

class DemoBatchTest : public TestFixture {};

// The screens menu's batch brings problems of the water system, recorded by the user, for the
// summary to list and the detail to open.
TEST_F(DemoBatchTest, TheWaterSystemHasProblemsRecordedByTheUser) {
  signInUser("10001");
  ASSERT_TRUE(DemoBatch::open());
  auto control = PLSingleton::shareInstance().batchControl();
  ASSERT_NE(control, nullptr);
  std::size_t problems = 0;
  control->queryCkaOrder(DemoBatch::system()->sys_id, [&](const auto& rows) {
    problems = rows.size();
    for (const auto& r : rows) EXPECT_EQ(r->engineer_account_id, "10001");
  });
  EXPECT_EQ(problems, 2u);
  // The user is the property-side engineer of the system, once.
  std::vector<std::string> owners;
  control->queryCkaBatchEngineer(10001, [&](const auto& rows) {
    for (const auto& r : rows) owners.push_back(r->engineer_owner.value_or(""));
  });
  EXPECT_EQ(owners, std::vector<std::string>{"0"});
}

}  // namespace
