#include "app/host/DemoBatch.h"

#include <gtest/gtest.h>

#include "foundation/session/PLSingleton.h"
#include "storage/db/cka/PLBatchControl.h"
#include "tests/support/foundation/Session.h"
#include "tests/support/platform/TestFixture.h"

namespace {

class DemoBatchTest : public TestFixture {};

// The screens menu's batch brings problems for the summary to list and the user as the water
// system's property-side engineer, whose name the recorder filter offers.
TEST_F(DemoBatchTest, TheWaterSystemHasProblemsRecordedByTheUser) {
  signInUser("demo-0001");
  PLSingleton::shareInstance().user()->name = std::string("演示工程师");
  ASSERT_TRUE(DemoBatch::open());
  auto control = PLSingleton::shareInstance().batchControl();
  ASSERT_NE(control, nullptr);
  std::size_t problems = 0;
  control->queryCkaOrder(DemoBatch::system()->sys_id, [&](const auto& rows) {
    problems = rows.size();
    for (const auto& r : rows) EXPECT_EQ(r->engineer_account_id, "demo-0001");
  });
  EXPECT_EQ(problems, 2u);
  std::vector<std::string> engineers;
  control->queryCkaBatchEngineer(9001, DemoBatch::system()->sys_id, [&](const auto& rows) {
    for (const auto& r : rows) engineers.push_back(r->name.value_or(""));
  });
  EXPECT_EQ(engineers, (std::vector<std::string>{"演示工程师"}));
}

}  // namespace
