// A task's finished report: the first of several racing reports is the run's end, and a
// cancelled run ends silently while a forgotten one is reported in debug builds.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>
#include "platform/os/SourceLocation.h"

#include "platform/os/Completion.h"
#include "storage/sync/PLSyncTask.h"

namespace {

class RunEndTest : public ::testing::Test {
 protected:
  void SetUp() override {
    os::setDroppedCompletionHandler([this](const os::SourceLocation&) { ++drops; });
  }
  void TearDown() override { os::setDroppedCompletionHandler(nullptr); }

  std::atomic<int> drops = 0;
};

TEST_F(RunEndTest, FirstOfRacingReportsIsTheEnd) {
  for (int round = 0; round < 50; ++round) {
    PLRunEnd<std::uint64_t> end;
    std::atomic<int> ends = 0;
    std::atomic<std::uint64_t> outcome = 0;
    end.arm([&](std::uint64_t progress) {
      ++ends;
      outcome = progress;
    });
    std::vector<std::thread> reporters;
    for (std::uint64_t progress = 1; progress <= 4; ++progress) {
      reporters.emplace_back([&end, progress] { end(progress); });
    }
    for (auto& reporter : reporters) reporter.join();
    ASSERT_EQ(ends, 1) << round;
    EXPECT_GE(outcome, 1u);
    end(100);  // a late report finds nothing
    EXPECT_EQ(ends, 1);
  }
  EXPECT_EQ(drops, 0);
}

#ifndef NDEBUG
TEST_F(RunEndTest, CancelledRunsEndSilentlyForgottenOnesAreReported) {
  struct Case {
    const char* name;
    bool dismiss;  // the run is cancelled before its owner lets it go
    bool rearm;    // a new run starts on the same object instead
    int drops;
  };
  const Case cases[] = {
      {"cancelled", true, false, 0},
      {"forgotten", false, false, 1},
      {"replaced while owed", false, true, 1},
      {"cancelled, then replaced", true, true, 0},
  };
  for (const auto& c : cases) {
    drops = 0;
    int ends = 0;
    {
      PLRunEnd<std::uint64_t, PLUploadStep> end;
      end.arm([&](std::uint64_t, PLUploadStep) { ++ends; });
      if (c.dismiss) end.dismiss();
      if (c.rearm) end.arm([](std::uint64_t, PLUploadStep) {});
      if (c.rearm) end(100, PLUploadStep::Rows);  // the new run ends normally
    }
    EXPECT_EQ(ends, 0) << c.name;
    EXPECT_EQ(drops, c.drops) << c.name;
  }
}
#endif  // NDEBUG

}  // namespace
