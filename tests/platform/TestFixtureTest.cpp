// The fixture base every test starts from: what it promises about process state is what lets
// tests run one after another in one process.
#include "tests/support/platform/TestFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>

#include <string>
#include "platform/os/SourceLocation.h"

#include "platform/os/Bundle.h"
#include "platform/os/Clock.h"
#include "platform/os/Completion.h"
#include "platform/os/FileSystem.h"
#include "platform/os/Sandbox.h"
#include "tests/support/platform/ScreenHarness.h"

namespace {

// Adds nothing to the base; it gives the tests below a suite name of their own.
class TestFixtureTest : public TestFixture {};

TEST_F(TestFixtureTest, EachTestStartsInItsOwnSandboxOnTheVirtualClock) {
  EXPECT_FALSE(sandboxRoot().empty());
  EXPECT_EQ(os::Sandbox::home(), sandboxRoot());
  EXPECT_TRUE(os::fs::isDirectory(sandboxRoot()));
  EXPECT_TRUE(os::Clock::isVirtual());
}

#ifndef NDEBUG
TEST_F(TestFixtureTest, ADroppedCompletionFailsTheTestWhereItWasMade) {
  ::testing::TestPartResultArray failures;
  // Declared outside the block because it is compared after the completions and the reporter are
  // gone.
  int line = 0;
  {
    ::testing::ScopedFakeTestPartResultReporter reporter(
        ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
    // The current line plus one is the line that makes the owed completion, so the two statements
    // must stay on neighbouring lines.
    line = static_cast<int>(os::SourceLocation::current().line()) + 1;
    // Never run or dismissed, so its destruction at the end of the block reports the failure. The
    // reporter was declared earlier and is destroyed later, so it is still there to catch it.
    os::Completion<int> owed([](int) {});
    // Run or dismissed on purpose, nothing is reported.
    os::Completion<> run([] {});
    run();
    os::Completion<> cancelled([] {});
    cancelled.dismiss();
  }
  // Exactly one: the completion that was run and the one that was dismissed add nothing.
  ASSERT_EQ(failures.size(), 1);
  const ::testing::TestPartResult& failure = failures.GetTestPartResult(0);
  EXPECT_TRUE(failure.nonfatally_failed());
  EXPECT_STREQ(failure.file_name(), __FILE__);
  EXPECT_EQ(failure.line_number(), line);
  EXPECT_THAT(failure.message(), ::testing::HasSubstr("completion dropped without being run"));
}
#endif

TEST_F(TestFixtureTest, AHarnessInsideAFixtureSharesItsSandboxAndLeavesTheResetToIt) {
  const std::string file = os::fs::join(sandboxRoot(), "kept");
  {
    ScreenHarness h;
    EXPECT_EQ(h.sandboxRoot, sandboxRoot());
    ASSERT_TRUE(os::fs::writeFileAtomically(file, "x"));
  }
  // The harness is gone by now. Had it reset the process on its way out, the file and the virtual
  // clock would have gone with it.
  EXPECT_TRUE(os::fs::exists(file));
  EXPECT_TRUE(os::Clock::isVirtual());
}

TEST(TestFixtureScope, TheOutermostScopeRemovesItsSandboxAndRestoresTheRealClock) {
  std::string root;
  {
    TestFixture::ProcessScope outer;
    root = outer.sandboxRoot();
    {
      TestFixture::ProcessScope inner;
      EXPECT_EQ(inner.sandboxRoot(), root);
    }
    // The inner scope borrowed the outer one's sandbox, so its end must leave both the folder and
    // the clock alone.
    EXPECT_TRUE(os::fs::isDirectory(root));
    EXPECT_TRUE(os::Clock::isVirtual());
  }
  EXPECT_FALSE(os::fs::exists(root));
  EXPECT_FALSE(os::Clock::isVirtual());
}

TEST(TestFixtureScope, TheOutermostScopeStartsFromAFreshProcess) {
  // A test without a scope makes the bundle before the next test names its resources folder; the
  // next test's scope must not inherit that bundle.
  const std::string folder = os::Sandbox::useTemporaryRoot();
  const std::string resources = os::fs::join(folder, "resources");
  ASSERT_TRUE(os::fs::createDirectories(os::fs::join(resources, "Base.lproj")));
  ASSERT_TRUE(os::fs::writeFileAtomically(os::fs::join(resources, "Base.lproj/Localizable.strings"),
                                          "\"ok\" = \"确定\";\n"));
  (void)os::Bundle::main();
  // Set after the bundle was made. The lookup below can find the string only if the scope drops
  // that bundle and a new one reads this path.
  os::Bundle::setResourcesPath(resources);
  {
    TestFixture::ProcessScope scope;
    EXPECT_EQ(os::Bundle::main().localizedString("ok"), "确定");
  }
  // The path and the folder were set up outside the scope, so they are undone by hand to keep them
  // from later tests.
  os::Bundle::setResourcesPath("");
  os::fs::removeItem(folder);
}

}  // namespace
