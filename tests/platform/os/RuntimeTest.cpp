#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <future>
#include <mutex>
#include <string>
#include <thread>

#include "platform/os/Bundle.h"
#include "platform/os/ClassRegistry.h"
#include "platform/os/Clock.h"
#include "platform/os/DispatchQueue.h"
#include "platform/os/FileSystem.h"
#include "platform/os/MainQueue.h"
#include "platform/os/NotificationCenter.h"
#include "platform/os/Process.h"
#include "platform/os/PropertyList.h"
#include "platform/os/RunLoop.h"
#include "platform/os/Sandbox.h"
#include "platform/os/Timer.h"
#include "platform/os/UserDefaults.h"
#include "tests/support/platform/TestFixture.h"

namespace {

class Runtime : public TestFixture {
 protected:
  void SetUp() override {
    TestFixture::SetUp();
    root = sandboxRoot();
  }
  std::string root;
};

TEST_F(Runtime, TimersAndDelayedBlocksFireInVirtualTimeOrder) {
  std::vector<std::string> order;
  os::MainQueue::after(3, [&] { order.push_back("after3"); });
  auto t = os::Timer::scheduled(1, true, [&](os::Timer&) { order.push_back("tick"); });
  os::MainQueue::after(1.5, [&] { order.push_back("after1.5"); });
  os::Clock::advance(2.9);
  EXPECT_EQ(order, (std::vector<std::string>{"tick", "after1.5", "tick"}));
  os::Clock::advance(0.1);
  // Items due at the same moment run in the order they were scheduled.
  EXPECT_EQ(order, (std::vector<std::string>{"tick", "after1.5", "tick", "after3", "tick"}));
  t->invalidate();
  os::Clock::advance(10);
  EXPECT_EQ(order.size(), 5u);
}

TEST_F(Runtime, BlocksSeeTheirOwnFireTime) {
  double start = os::Clock::now();
  double seen = 0;
  os::MainQueue::after(2, [&] { seen = os::Clock::now(); });
  os::Clock::advance(5);
  EXPECT_DOUBLE_EQ(seen - start, 2.0);
  EXPECT_DOUBLE_EQ(os::Clock::now() - start, 5.0);
}

TEST_F(Runtime, DefaultModeTimerWaitsWhileTrackingCommonModeDoesNot) {
  int defaultFired = 0, commonFired = 0, blockRan = 0;
  auto d = os::Timer::scheduled(1, false, [&](os::Timer&) { ++defaultFired; });
  auto c = os::Timer::scheduled(
      1, false, [&](os::Timer&) { ++commonFired; }, os::RunLoopMode::Common);
  os::MainQueue::after(1, [&] { ++blockRan; });
  auto& loop = os::RunLoop::main();
  loop.pushMode(os::RunLoopMode::Tracking);
  os::Clock::advance(5);
  EXPECT_EQ(defaultFired, 0);
  EXPECT_EQ(commonFired, 1);
  EXPECT_EQ(blockRan, 1);
  loop.popMode();
  os::MainQueue::pump();
  EXPECT_EQ(defaultFired, 1);
  EXPECT_FALSE(d->isValid());
}

TEST_F(Runtime, TimerInvalidatedInsideItsBlockStops) {
  int fired = 0;
  os::Timer::scheduled(1, true, [&](os::Timer& t) {
    if (++fired == 2) t.invalidate();
  });
  os::Clock::advance(10);
  EXPECT_EQ(fired, 2);
}

TEST_F(Runtime, BarrierWritesNeverInterleaveWithReads) {
  auto queue = os::DispatchQueue::concurrent("plSingletonQueue");
  std::atomic<int> readers{0};
  std::atomic<bool> overlap{false};
  int value = 0;
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&] {
      for (int i = 0; i < 200; ++i) {
        if (i % 10 == 0) {
          queue->barrierAsync([&] {
            if (readers.load() != 0) overlap = true;
            ++value;
          });
        } else {
          queue->sync([&] {
            ++readers;
            volatile int v = value;
            (void)v;
            --readers;
          });
        }
      }
    });
  }
  for (auto& t : threads) t.join();
  queue->drain();
  EXPECT_FALSE(overlap);
  EXPECT_EQ(value, 80);
}

TEST_F(Runtime, SerialQueueRunsInOrderAndNamesItself) {
  auto queue = os::DispatchQueue::serial("OSSPATHSUPLOADQUEUE");
  std::vector<int> seen;
  std::string name;
  for (int i = 0; i < 50; ++i) queue->async([&, i] { seen.push_back(i); });
  queue->sync([&] { name = os::DispatchQueue::currentName(); });
  ASSERT_EQ(seen.size(), 50u);
  for (int i = 0; i < 50; ++i) EXPECT_EQ(seen[i], i);
  EXPECT_EQ(name, "OSSPATHSUPLOADQUEUE");
}

// A block may hold the last owner of its own queue (a client whose queued work keeps it alive):
// the queue then ends on its own worker, which must not touch it afterwards.
TEST_F(Runtime, QueueLetGoInsideItsOwnBlock) {
  for (int i = 0; i < 50; ++i) {
    auto queue = os::DispatchQueue::serial("q");
    std::promise<void> ran;
    auto done = ran.get_future();
    queue->async([keep = queue, &ran] { ran.set_value(); });
    queue.reset();
    done.wait();
  }
}

TEST_F(Runtime, BackgroundPostsReachTheMainQueue) {
  std::atomic<bool> done{false};
  bool onMain = false;
  std::thread worker([&] {
    os::MainQueue::async([&] {
      onMain = os::MainQueue::isMainThread();
      done = true;
    });
  });
  EXPECT_TRUE(os::MainQueue::runUntil([&] { return done.load(); }, 5));
  worker.join();
  EXPECT_TRUE(onMain);
}

// Whether a thread of this process is asleep (waiting, not running or ready to run).
bool asleep(long thread) {
  std::ifstream stat("/proc/self/task/" + std::to_string(thread) + "/stat");
  std::string line;
  std::getline(stat, line);
  const auto end = line.rfind(')');
  return end != std::string::npos && end + 2 < line.size() && line[end + 2] == 'S';
}

// The loop waits for its next block; a block another thread schedules before it (or as the only
// one) runs when it is due, not when the loop would have woken anyway.
TEST_F(Runtime, ABlockScheduledFromAnotherThreadWakesTheWaitingLoop) {
  struct Seen {
    std::atomic<long> mainThread{0};
    std::mutex mutex;
    std::condition_variable changed;
    bool ran = false, timedOut = false;
  };
  for (const bool later : {false, true}) {
    SCOPED_TRACE(later ? "a block an hour away" : "nothing scheduled");
    auto& loop = os::RunLoop::main();
    if (later) os::MainQueue::after(3600, [] {});
    auto seen = std::make_shared<Seen>();
    std::thread worker;
    os::MainQueue::async([&worker, seen, &loop] {
      seen->mainThread = static_cast<long>(::syscall(SYS_gettid));
      worker = std::thread([seen, &loop] {
        while (!asleep(seen->mainThread)) std::this_thread::yield();
        os::MainQueue::after(0, [seen, &loop] {
          std::lock_guard<std::mutex> lock(seen->mutex);
          seen->ran = true;
          seen->changed.notify_all();
          loop.stop();
        });
        std::unique_lock<std::mutex> lock(seen->mutex);
        // A loop that slept through the block is ended, so that the test ends.
        if (!seen->changed.wait_for(lock, std::chrono::seconds(10), [&] { return seen->ran; })) {
          seen->timedOut = true;
          loop.stop();
        }
      });
    });
    loop.run();
    worker.join();
    EXPECT_TRUE(seen->ran);
    EXPECT_FALSE(seen->timedOut);
  }
}

TEST_F(Runtime, InlineQueuesRunAtOnce) {
  os::DispatchQueue::setInline(true);
  auto queue = os::DispatchQueue::serial("q");
  int ran = 0;
  queue->async([&] { ++ran; });
  EXPECT_EQ(ran, 1);
}

TEST_F(Runtime, NotificationsReachOnlyObserversOfTheirNameAndSender) {
  auto& center = os::NotificationCenter::defaultCenter();
  int a = 0, b = 0, fromX = 0, all = 0;
  int x = 0, y = 0;
  {
    os::ObserverBag bag;
    bag.observe("com.a.notification.pelor", [&](const os::Notification& n) {
      ++a;
      EXPECT_EQ(n.object, os::Value("payload"));
    });
    bag.observe("com.b.notification.pelor", [&](const os::Notification&) { ++b; });
    bag.observe(
        "com.a.notification.pelor", [&](const os::Notification&) { ++fromX; }, &x);
    bag.observe("", [&](const os::Notification&) { ++all; });
    center.post("com.a.notification.pelor", "payload", {}, &y);
    center.post("com.a.notification.pelor", "payload", {}, &x);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 0);
    EXPECT_EQ(fromX, 1);
    EXPECT_EQ(all, 2);
  }
  center.post("com.a.notification.pelor", "payload");
  EXPECT_EQ(a, 2);  // the bag ended its registrations
}

TEST_F(Runtime, UserDefaultsAndPropertyListsSurviveARestart) {
  os::Value nested = {{"list", {1, 2.5, true, "text", {{"inner", -7}}}},
                      {"big", int64_t{1} << 40},
                      {"flag", false}};
  nested["blob"] = os::makeData(std::string("\x00\x01\xff", 3));
  nested["when"] = os::makeDate(1767225600.5);
  os::UserDefaults::standard().setObject("settings", nested);
  os::UserDefaults::standard().setInteger("count", 3);
  os::resetProcess();  // the process dies; the sandbox stays
  auto& defaults = os::UserDefaults::standard();
  os::Value back = defaults.objectForKey("settings");
  EXPECT_EQ(back, nested);
  EXPECT_EQ(defaults.integerForKey("count"), 3);
  EXPECT_TRUE(back["list"][1].is_number_float());
  EXPECT_TRUE(back["list"][2].is_boolean());
  EXPECT_EQ(os::plist::parse(os::plist::toBinary(nested)).value(), nested);
}

TEST_F(Runtime, RegistryCreatesByNameAndResetDropsSingletons) {
  struct Thing : os::Object {};
  os::ClassRegistry::shared().registerClass("Thing", [] { return std::make_shared<Thing>(); });
  EXPECT_TRUE(os::ClassRegistry::shared().exists("Thing"));
  EXPECT_NE(os::ClassRegistry::shared().create<Thing>("Thing"), nullptr);
  EXPECT_EQ(os::ClassRegistry::shared().create("Missing"), nullptr);
  os::resetProcess();
  EXPECT_FALSE(os::ClassRegistry::shared().exists("Thing"));
}

TEST_F(Runtime, BundleReadsInfoConfigAndStrings) {
  std::string res = os::fs::join(root, "res");
  os::plist::writeFile(os::fs::join(res, "Info.plist"),
                       {{"CFBundleShortVersionString", "2.1.0"}, {"CFBundleVersion", "42"}});
  os::plist::writeFile(os::fs::join(res, "Config.plist"), {{"PackageEnv", "test"}});
  os::fs::writeFileAtomically(os::fs::join(res, "zh-Hans.lproj/Localizable.strings"),
                              "\"ok\" = \"确定\";\n\"q\" = \"a \\\"b\\\"\";\n");
  os::Bundle::setResourcesPath(res);
  auto& bundle = os::Bundle::main();
  EXPECT_EQ(bundle.shortVersion(), "2.1.0");
  EXPECT_EQ(bundle.buildNumber(), "42");
  EXPECT_EQ(bundle.config()["PackageEnv"], "test");
  EXPECT_EQ(bundle.localizedString("ok"), "确定");
  EXPECT_EQ(bundle.localizedString("q"), "a \"b\"");
  EXPECT_EQ(bundle.localizedString("missing"), "missing");
  EXPECT_TRUE(bundle.pathForResource("Config", "plist").has_value());

  // A host's own settings stand over the file's until cleared.
  os::Bundle::setConfigOverrides({{"PackageEnv", "prod"}, {"Extra", 1}});
  EXPECT_EQ(os::Bundle::main().config(), (os::Value{{"PackageEnv", "prod"}, {"Extra", 1}}));
  os::Bundle::setConfigOverrides(os::Value::object());
  EXPECT_EQ(os::Bundle::main().config(), (os::Value{{"PackageEnv", "test"}}));
}

TEST(ConfinedJoin, RefusesEscapes) {
  struct Case {
    const char* rel;
    bool ok;
    const char* expect;
  } cases[] = {
      {"a/b.png", true, "/base/a/b.png"},
      {"a//./b", true, "/base/a/b"},
      {"../x", false, ""},
      {"a/../../x", false, ""},
      {"/abs", false, ""},
      {"", false, ""},
      {"./", false, ""},
  };
  for (const auto& c : cases) {
    auto got = os::fs::confinedJoin("/base", c.rel);
    EXPECT_EQ(got.has_value(), c.ok) << c.rel;
    if (c.ok && got) {
      EXPECT_EQ(*got, c.expect) << c.rel;
    }
  }
  EXPECT_FALSE(os::fs::confinedJoin("/base", std::string("a\0b", 3)).has_value());
}

// A removal made to fail leaves the marked path and everything that holds it, and answers NO; other
// paths and a process reset are unaffected.
class FailingRemoval : public TestFixture {};

TEST_F(FailingRemoval, KeepsTheMarkedPathAndItsFoldersUntilAReset) {
  const std::string base = os::fs::join(sandboxRoot(), "failing-removal");
  const std::string kept = os::fs::join(base, "new/photo.jpg");
  const std::string other = os::fs::join(base, "other/a.txt");
  ASSERT_TRUE(os::fs::writeFileAtomically(kept, "x"));
  ASSERT_TRUE(os::fs::writeFileAtomically(other, "y"));
  os::fs::failRemovalOf(kept);
  EXPECT_FALSE(os::fs::removeItem(base));
  EXPECT_FALSE(os::fs::removeItem(os::fs::join(base, "new")));
  EXPECT_TRUE(os::fs::exists(kept));
  EXPECT_TRUE(os::fs::removeItem(os::fs::join(base, "other")));
  EXPECT_FALSE(os::fs::exists(other));
  restart();
  EXPECT_TRUE(os::fs::removeItem(base));
  EXPECT_FALSE(os::fs::exists(base));
}

// An atomic write makes missing folders, replaces what was there, and when it cannot write leaves
// the old file and no temporary one beside it.
class AtomicWrite : public TestFixture {};

TEST_F(AtomicWrite, ReplacesWholeFilesOrNothing) {
  const std::string base = os::fs::join(sandboxRoot(), "atomic-write");
  const std::string file = os::fs::join(base, "a/b/log.plist");
  ASSERT_TRUE(os::fs::writeFileAtomically(file, "first"));
  ASSERT_TRUE(os::fs::writeFileAtomically(file, "second, longer"));
  ASSERT_TRUE(os::fs::writeFileAtomically(file, ""));
  EXPECT_EQ(os::fs::readFile(file), "");
  ASSERT_TRUE(os::fs::writeFileAtomically(file, "kept"));

  EXPECT_FALSE(os::fs::writeFileAtomically(os::fs::join(file, "under-a-file"), "x"));
  EXPECT_FALSE(os::fs::writeFileAtomically(os::fs::join(base, "a/b"), "a folder"));
  EXPECT_TRUE(os::fs::isDirectory(os::fs::join(base, "a/b")));
  EXPECT_EQ(os::fs::readFile(file), "kept");
  EXPECT_EQ(os::fs::listDirectory(os::fs::join(base, "a/b")),
            (std::vector<std::string>{"log.plist"}));
}

// A durable write puts the bytes on the disk before the name and syncs the name after the rename;
// an ordinary one syncs nothing. Steps are seen in the order they reach the disk.
TEST_F(AtomicWrite, ADurableWriteSyncsTheFileBeforeTheRenameAndTheFolderAfter) {
  const std::string base = os::fs::join(sandboxRoot(), "durable");
  const std::string file = os::fs::join(base, "photo.png");
  std::vector<std::string> steps;
  os::fs::setWriteObserver([&](os::fs::WriteStep step, const std::string& path) {
    const char* names[] = {"written", "synced", "renamed", "folder synced"};
    const bool temporary = path != file && path != base;
    steps.push_back(std::string(names[static_cast<int>(step)]) + (temporary      ? " tmp"
                                                                  : path == file ? " file"
                                                                                 : " folder"));
  });
  ASSERT_TRUE(os::fs::writeFileDurably(file, "png"));
  EXPECT_EQ(steps, (std::vector<std::string>{"written tmp", "synced tmp", "renamed file",
                                             "folder synced folder"}));
  EXPECT_EQ(os::fs::readFile(file), "png");
  steps.clear();
  ASSERT_TRUE(os::fs::writeFileAtomically(file, "log"));
  EXPECT_EQ(steps, (std::vector<std::string>{"written tmp", "renamed file"}));
}

// Temporary files of writes an ended process interrupted go with the next write into their
// folder; files that only look alike, other folders and the write's own file stay.
TEST_F(AtomicWrite, TheNextWriteIntoAFolderRemovesLeftoverTemporaryFiles) {
  const std::string base = os::fs::join(sandboxRoot(), "leftovers");
  const std::string other = os::fs::join(sandboxRoot(), "elsewhere");
  ASSERT_TRUE(os::fs::createDirectories(base));
  ASSERT_TRUE(os::fs::createDirectories(other));
  const auto plant = [](const std::string& path) {
    std::ofstream(path) << "half";  // as an interrupted write leaves it, without a rename
  };
  for (const char* name : {"a.png.tmp4242.0", "b.png.tmp1.17", "keep.tmp.png", "keep.tmp12",
                           "keep.png.tmpx.1", "keep.png"})
    plant(os::fs::join(base, name));
  plant(os::fs::join(other, "c.png.tmp4242.3"));
  ASSERT_TRUE(os::fs::writeFileDurably(os::fs::join(base, "new.png"), "png"));
  EXPECT_EQ(os::fs::listDirectory(base),
            (std::vector<std::string>{"keep.png", "keep.png.tmpx.1", "keep.tmp.png", "keep.tmp12",
                                      "new.png"}));
  EXPECT_EQ(os::fs::listDirectory(other), (std::vector<std::string>{"c.png.tmp4242.3"}));
  ASSERT_TRUE(os::fs::writeFileAtomically(os::fs::join(other, "d.png"), "png"));
  EXPECT_EQ(os::fs::listDirectory(other), (std::vector<std::string>{"d.png"}));
}

// A write made to fail, as on a full disk, answers NO and leaves the old file and nothing beside
// it, for the path and everything below a failing folder, until a reset.
TEST_F(AtomicWrite, AFailingWriteLeavesTheOldFileUntilAReset) {
  const std::string base = os::fs::join(sandboxRoot(), "full");
  const std::string file = os::fs::join(base, "photos/a.png");
  ASSERT_TRUE(os::fs::writeFileAtomically(file, "old"));
  os::fs::failWritesOf(os::fs::join(base, "photos"));
  for (const auto& write : {os::fs::writeFileAtomically, os::fs::writeFileDurably}) {
    EXPECT_FALSE(write(file, "new"));
    EXPECT_FALSE(write(os::fs::join(base, "photos/deeper/b.png"), "new"));
  }
  EXPECT_TRUE(os::fs::writeFileAtomically(os::fs::join(base, "photos.png"), "x"));
  EXPECT_EQ(os::fs::readFile(file), "old");
  EXPECT_EQ(os::fs::listRecursive(base), (std::vector<std::string>{"photos.png", "photos/a.png"}));
  restart();
  EXPECT_TRUE(os::fs::writeFileDurably(file, "new"));
  EXPECT_EQ(os::fs::readFile(file), "new");
}

// Reading gives the whole file, whether or not it reports its size, and nothing for a missing one.
TEST_F(AtomicWrite, ReadsWholeFilesOfEveryKind) {
  const std::string file = os::fs::join(sandboxRoot(), "read/big.bin");
  std::string bytes(100000, 'x');
  bytes[5] = '\0';
  ASSERT_TRUE(os::fs::writeFileAtomically(file, bytes));
  EXPECT_EQ(os::fs::readFile(file), bytes);
  const auto status = os::fs::readFile("/proc/self/status");  // reports a size of 0
  ASSERT_TRUE(status);
  EXPECT_NE(status->find("Name:"), std::string::npos);
  EXPECT_FALSE(os::fs::readFile(os::fs::join(sandboxRoot(), "read/missing")));
}

// Only a regular file is read: a folder (on ext4 it reports its end at 2^63 - 1, on tmpfs it
// cannot seek there), a device or a pipe gives nothing, whatever the file system under the path.
TEST_F(AtomicWrite, ReadsNoFolderDeviceOrPipe) {
  const std::string empty = os::fs::join(sandboxRoot(), "folders/empty");
  const std::string full = os::fs::join(sandboxRoot(), "folders/full");
  ASSERT_TRUE(os::fs::createDirectories(empty));
  for (int i = 0; i < 300; ++i)
    ASSERT_TRUE(os::fs::writeFileAtomically(os::fs::join(full, "f" + std::to_string(i)), "x"));
  const std::string pipe = os::fs::join(sandboxRoot(), "folders/pipe");
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  const std::string linkToFolder = os::fs::join(sandboxRoot(), "folders/link");
  std::filesystem::create_directory_symlink(full, linkToFolder);
  for (const std::string& path :
       {empty, full, linkToFolder, pipe, sandboxRoot(), std::string("/"), std::string("/proc/self"),
        std::string("/dev/null"), std::filesystem::temp_directory_path().string()}) {
    SCOPED_TRACE(path);
    EXPECT_FALSE(os::fs::readFile(path));
    EXPECT_FALSE(os::fs::isRegularFile(path));
  }
  const std::string file = os::fs::join(full, "f7");
  const std::string linkToFile = os::fs::join(sandboxRoot(), "folders/file-link");
  std::filesystem::create_symlink(file, linkToFile);
  EXPECT_EQ(os::fs::readFile(linkToFile), "x");
  EXPECT_TRUE(os::fs::isRegularFile(linkToFile));
  const std::string none = os::fs::join(sandboxRoot(), "folders/none");
  ASSERT_TRUE(os::fs::writeFileAtomically(none, ""));
  EXPECT_EQ(os::fs::readFile(none), "");
}

// A recursive listing names every regular file under the folder, relative to it and sorted,
// whether or not the folder is given with a closing separator; folders themselves are not named,
// a link to a file counts as the file, and a linked folder is not entered.
TEST_F(AtomicWrite, ListsEveryFileBelowAFolderRelativeToIt) {
  const std::string base = os::fs::join(sandboxRoot(), "listed");
  for (const char* file : {"b.png", "images/a@2x.png", "images/deeper/c.json"})
    ASSERT_TRUE(os::fs::writeFileAtomically(os::fs::join(base, file), "x"));
  ASSERT_TRUE(os::fs::createDirectories(os::fs::join(base, "empty")));
  std::filesystem::create_symlink("b.png", os::fs::join(base, "link.png"));
  std::filesystem::create_symlink("images", os::fs::join(base, "linked-folder"));
  std::filesystem::create_symlink("missing", os::fs::join(base, "dangling"));
  const std::vector<std::string> expected{"b.png", "images/a@2x.png", "images/deeper/c.json",
                                          "link.png"};
  EXPECT_EQ(os::fs::listRecursive(base), expected);
  EXPECT_EQ(os::fs::listRecursive(base + "/"), expected);
  EXPECT_TRUE(os::fs::listRecursive(os::fs::join(base, "missing")).empty());
}

}  // namespace
