#include "app/host/DemoRXBatch.h"

#include <gtest/gtest.h>

#include "foundation/session/PLSingleton.h"
#include "storage/db/rx/PLRXBatchControl.h"
#include "tests/support/foundation/Session.h"
#include "tests/support/platform/TestFixture.h"

namespace {

class DemoRXBatchTest : public TestFixture {};

// The screens menu's second-line room brings problems on both problem pages, and opening it a
// second time keeps what the user changed.
TEST_F(DemoRXBatchTest, TheRoomHasProblemsAgainstAStandardAndOutsideThem) {
  signInUser("demo-0001");
  ASSERT_TRUE(DemoRXBatch::open());
  auto control = PLSingleton::shareInstance().RXBatchControl();
  ASSERT_NE(control, nullptr);
  std::size_t against = 0, outside = 0;
  control->queryCkaCheckOrder("9101", "R101", "", false,
                              [&](const auto& rows) { against = rows.size(); });
  control->queryCkaCheckOrder("9101", "R101", "", true,
                              [&](const auto& rows) { outside = rows.size(); });
  EXPECT_EQ(against, 2u);
  EXPECT_EQ(outside, 1u);
  auto problem = DemoRXBatch::problem();
  ASSERT_NE(problem, nullptr);
  EXPECT_EQ(problem->order_status, "6");

  problem->is_deleted = 1;
  ASSERT_TRUE(control->updateCkaModel(problem, "rx_cka_batch_check_order"));
  ASSERT_TRUE(DemoRXBatch::open());
  EXPECT_EQ(DemoRXBatch::problem()->order_status, "1");
}

}  // namespace
