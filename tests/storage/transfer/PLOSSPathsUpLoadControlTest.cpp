/*
 * Runs the upload control against a test object server and compares the exact series of (finished,
 * progress, index) reports it sends back. A test builds pairs with local files behind them, hands
 * the control a client through setOssManager, and starts the upload with run, which collects
 * reports until one says finished. The last two tests go further: one uses threaded queues, the
 * other passes pairs written by hand. Reports and toasts arrive through callbacks and share one
 * mutex.
 */
#include "storage/transfer/PLOSSPathsUpLoadControl.h"

#include <filesystem>
#include <mutex>
#include <tuple>

#include "foundation/hooks/PLUIServices.h"
#include "foundation/session/PLSingleton.h"
#include "platform/os/DispatchQueue.h"
#include "platform/os/FileSystem.h"
#include "platform/ui/Image.h"
#include "storage/transfer/PLOSSPrefixsManger.h"
#include "tests/support/foundation/ObjectStorageSession.h"

namespace {

using Report = std::tuple<bool, std::uint64_t, std::int64_t>;
using Reports = std::vector<Report>;

class UploadTest : public ObjectStorageSession {
 protected:
  void SetUp() override {
    ObjectStorageSession::SetUp();
    PLUIServices::install(
        [this](const std::string& text) {
          std::lock_guard<std::mutex> lock(mutex_);
          toasts_.push_back(text);
        },
        {});
    control_ = PLOSSPathsUpLoadControl::modelControl();
  }

  // Upload pairs of the keys; the keys in `absent` get no local file.
  std::vector<os::Value> pairs(const std::vector<std::string>& keys,
                               const std::vector<std::string>& absent = {}) {
    // Each key goes through the same pair builder, whether or not it gets a file. The skip for an
    // absent key comes after the append, so its pair stays in the list and points at a local path
    // where nothing was written.
    PLOSSPrefixsManger::Pairs out;
    const auto png = ui::Image::filled(ui::Color::black(), {4, 4})->pngData();
    for (const auto& key : keys) {
      PLOSSPrefixsManger::appendPair(out, key);
      if (std::find(absent.begin(), absent.end(), key) != absent.end()) continue;
      os::fs::writeFileAtomically(os::fs::join(filesFolder(), key),
                                  std::string(png.begin(), png.end()));
    }
    return out;
  }
  PLOSSPathsUpLoadControl::ResultBlock recorder() {
    return [this](bool finished, std::uint64_t progress, std::int64_t index) {
      std::lock_guard<std::mutex> lock(mutex_);
      reports_.emplace_back(finished, progress, index);
    };
  }
  // Waits until the newest report has finished set, then returns a copy. reports_ must hold no
  // finished report from an earlier run, or the wait ends at once with the old result.
  Reports run(const std::vector<os::Value>& list) {
    EXPECT_TRUE(control_->upLoadPaths(list, recorder()));
    waitFor([&] {
      std::lock_guard<std::mutex> lock(mutex_);
      return !reports_.empty() && std::get<0>(reports_.back());
    });
    // The lock inside the wait condition ended with each check, so the copy needs its own.
    std::lock_guard<std::mutex> lock(mutex_);
    return reports_;
  }

  std::shared_ptr<PLOSSPathsUpLoadControl> control_;
  std::mutex mutex_;
  Reports reports_;
  std::vector<std::string> toasts_;
};

TEST_F(UploadTest, EveryPairUploads) {
  control_->setOssManager(manager());
  // Progress is the whole percent of pairs done: 1/3 gives 33, 2/3 gives 66. The index is the
  // pair's place in the list.
  EXPECT_EQ(run(pairs({"p/1.png", "p/2.png", "p/3.png"})),
            (Reports{{false, 33, 0}, {false, 66, 1}, {true, 100, 2}}));
  EXPECT_EQ(server.keys(), (std::vector<std::string>{"p/1.png", "p/2.png", "p/3.png"}));
  EXPECT_TRUE(toasts_.empty());
}

TEST_F(UploadTest, FailedPutLowersTheProgress) {
  server.failKey("p/2.png", 500);
  control_->setOssManager(manager());
  // The failed put adds nothing: progress stays at 1/3 = 33 and the index is -1. The last pair
  // still finishes the run, at 2/3 = 66, so finished means every pair was handled, not that every
  // pair was sent.
  EXPECT_EQ(run(pairs({"p/1.png", "p/2.png", "p/3.png"})),
            (Reports{{false, 33, 0}, {false, 33, -1}, {true, 66, 2}}));
  ASSERT_EQ(toasts_.size(), 1u);
  EXPECT_FALSE(toasts_[0].empty());
  EXPECT_EQ(control_->errorCount(), 1u);

  // Emptied so that run waits for the new reports. p/2.png still fails, which leaves 3 of 4 = 75;
  // the failure of the first run does not weigh on the second.
  reports_.clear();
  EXPECT_EQ(std::get<1>(run(pairs({"q/1.png", "p/2.png", "q/3.png", "q/4.png"})).back()), 75u);
}

TEST_F(UploadTest, MissingLocalFileCountsAsDone) {
  control_->setOssManager(manager());
  // Index -1 alone does not mean a failure: the missing file also reports -1, yet progress rises
  // to 1/2 = 50.
  EXPECT_EQ(run(pairs({"p/gone.png", "p/1.png"}, {"p/gone.png"})),
            (Reports{{false, 50, -1}, {true, 100, 1}}));
  EXPECT_EQ(server.keys(), (std::vector<std::string>{"p/1.png"}));
}

TEST_F(UploadTest, EmptyListAndReleasedClient) {
  // An empty list needs no client and reports before the call returns, so nothing has to be waited
  // for.
  EXPECT_TRUE(control_->upLoadPaths({}, recorder()));
  EXPECT_EQ(reports_, (Reports{{true, 100, -1}}));

  // No client: each pair with a file reports (finished, progress so far, -1) and counts nothing.
  reports_.clear();
  EXPECT_TRUE(control_->upLoadPaths(pairs({"p/1.png", "p/2.png"}), recorder()));
  EXPECT_EQ(reports_, (Reports{{true, 0, -1}, {true, 0, -1}}));
  EXPECT_EQ(control_->currentCount(), 0u);
  EXPECT_TRUE(toasts_.empty());
}

TEST_F(UploadTest, ThreadedRunReturnsOnceEveryPairWasHandled) {
  // Has to come before the upload starts, so that its steps run on threads instead of inside the
  // call.
  os::DispatchQueue::setInline(false);
  control_->setOssManager(manager());
  const auto list = pairs({"t/1.png", "t/gone.png", "t/3.png"}, {"t/gone.png"});
  EXPECT_TRUE(control_->upLoadPaths(list, recorder()));
  // Both puts have ended; their reports wait for the main queue.
  EXPECT_EQ(server.keys(), (std::vector<std::string>{"t/1.png", "t/3.png"}));
  waitFor([&] { return control_->currentCount() == 3; });
  std::lock_guard<std::mutex> lock(mutex_);
  // The number of reports and the last one are fixed here; the order of the first two is left
  // open.
  ASSERT_EQ(reports_.size(), 3u);
  EXPECT_EQ(reports_.back(), (Report{true, 100, 2}));
}

// Pairs built by hand get the same checks as the pair builder's: a key that leaves its folder
// or a local file outside the user's Files and temporary files folders is a failed pair, and
// nothing of it is read or sent.
TEST_F(UploadTest, PairsFromAnywhereAreConfinedToTheUsersFiles) {
  const std::string files = filesFolder();
  const std::string temp = PLCurrentUserTempFilesPath();
  const std::string beside = os::fs::join(os::fs::parent(files), "secret.png");
  const std::string outside = os::fs::join(root, "secret.png");
  const auto png = ui::Image::filled(ui::Color::black(), {4, 4})->pngData();
  for (const auto& path :
       {beside, outside, os::fs::join(files, "ok/1.png"), os::fs::join(temp, "t/2.png")})
    ASSERT_TRUE(os::fs::writeFileAtomically(path, std::string(png.begin(), png.end())));
  // The link's own path lies inside Files while its target does not, so comparing path text alone
  // would let it through.
  const std::string link = os::fs::join(files, "ok/link.png");
  std::error_code ec;
  std::filesystem::create_symlink(outside, link, ec);
  ASSERT_FALSE(ec);

  // One hand-built pair, and whether its object must reach the server. The first four rows have a
  // key that leaves its folder, three of them with a good local file, so the key alone must fail
  // them. The next four have a good key and a bad local path.
  struct Case {
    std::string key;
    std::string local;
    bool sent;
  };
  const Case cases[] = {
      {"e/../../secret.png", beside, false},
      {"e/../../secret.png", os::fs::join(files, "ok/1.png"), false},
      {"../x.png", os::fs::join(files, "ok/1.png"), false},
      {"//x.png", os::fs::join(files, "ok/1.png"), false},
      {"a/b.png", beside, false},
      {"a/c.png", os::fs::join(files, "../secret.png"), false},
      {"a/d.png", outside, false},
      {"a/e.png", link, false},
      {"ok/1.png", os::fs::join(files, "ok/1.png"), true},
      {"t/2.png", os::fs::join(temp, "t/2.png"), true},
  };
  std::vector<os::Value> list;
  std::vector<std::string> sent;
  for (const auto& c : cases) {
    list.push_back({{kPLUploadPathKey, c.key}, {kPLTempleLocalPathKey, c.local}});
    if (c.sent) sent.push_back(c.key);
  }
  control_->setOssManager(manager());
  const Reports reports = run(list);
  // 2 of the 10 pairs are sent, hence 20. A new row in the table changes this number, while the
  // error count and the key list below follow the table.
  EXPECT_EQ(std::get<1>(reports.back()), 20u);
  EXPECT_EQ(control_->errorCount(), list.size() - sent.size());
  EXPECT_EQ(server.keys(), sent);
  // Refused pairs count as errors but show no toast, unlike the put that the server fails.
  EXPECT_TRUE(toasts_.empty());
}

}  // namespace
