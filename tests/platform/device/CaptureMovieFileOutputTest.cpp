// Recording a movie with the capture stand-in, exporting it and playing it back.
#include "platform/device/CaptureMovieFileOutput.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/device/AssetExportSession.h"
#include "platform/device/AudioPlayer.h"
#include "platform/device/MovieFile.h"
#include "platform/os/FileSystem.h"
#include "platform/os/MainQueue.h"
#include "platform/os/NotificationCenter.h"
#include "platform/os/Sandbox.h"
#include "tests/support/platform/ScreenHarness.h"

namespace {

// The harness is the first member, so the sandbox is in place before the path asks for its
// temporary folder. The constructor body then wires the camera and the output into a running
// session, ready for start().
struct Recorder {
  Recorder() {
    camera->scene = ui::Image::filled(ui::Color::redColor(), {40, 30}, 1);
    // Replaces the process-wide device list, so this camera is the only one to be found.
    os::CaptureDevice::all() = {camera};
    session->addInput(os::CaptureDeviceInput::make(camera));
    session->addOutput(output);
    session->startRunning();
  }
  // The callbacks keep a plain pointer to the recorder, so it must outlive the recording.
  // Addresses and errors are added together, so the same index in both lists belongs to the same
  // recording.
  void start() {
    output->startRecording(
        path, [this](const std::string& url) { began.push_back(url); },
        [this](const std::string& url, const std::optional<std::string>& error) {
          finished.push_back(url);
          errors.push_back(error);
        });
  }
  ScreenHarness h;
  std::shared_ptr<os::CaptureDevice> camera =
      std::make_shared<os::CaptureDevice>(os::CaptureDevicePosition::Back);
  std::shared_ptr<os::CaptureSession> session = std::make_shared<os::CaptureSession>();
  std::shared_ptr<os::CaptureMovieFileOutput> output =
      std::make_shared<os::CaptureMovieFileOutput>();
  std::string path = os::fs::join(os::Sandbox::tmp(), "take.mov");
  std::vector<std::string> began, finished;
  std::vector<std::optional<std::string>> errors;
};

TEST(CaptureMovieFileOutput, RecordsTheClockTimeBetweenTheReportedStartAndTheStop) {
  Recorder r;
  r.start();
  r.h.pump();
  EXPECT_TRUE(r.began.empty()) << "the start is reported once the session has warmed up";
  r.h.advance(0.1);
  ASSERT_EQ(r.began, std::vector<std::string>{"file://" + r.path});
  EXPECT_TRUE(r.output->isRecording());
  // Ignored, but still counted: this is why startRequests() is 2 at the end while a single start
  // was reported.
  r.start();  // ignored while recording
  r.h.advance(12.5);
  r.output->stopRecording();
  EXPECT_FALSE(r.output->isRecording());
  r.h.pump();
  EXPECT_TRUE(r.finished.empty()) << "the file is reported once the writer has closed it";
  r.h.advance(0.1);
  ASSERT_EQ(r.finished, std::vector<std::string>{"file://" + r.path});
  EXPECT_EQ(r.errors.front(), std::nullopt);
  auto movie = os::MovieFile::fromFile(r.finished.front());
  ASSERT_TRUE(movie);
  // The time runs from the reported start to the stop. The 0.1 s of warming up before it and the
  // 0.1 s of closing the file after it are not part of the movie.
  EXPECT_DOUBLE_EQ(movie->duration, 12.5);
  ASSERT_EQ(movie->frames.size(), 1u);
  EXPECT_NE(movie->imageAt(0), nullptr);
  // Also counted as a request, yet it brings no second finish report.
  r.output->stopRecording();  // nothing to stop
  r.h.advance(1);
  EXPECT_EQ(r.began.size(), 1u);
  EXPECT_EQ(r.finished.size(), 1u);
  EXPECT_EQ(r.output->startRequests(), 2);
  EXPECT_EQ(r.output->stopRequests(), 2);
}

TEST(CaptureMovieFileOutput, AFailedOrAbandonedStartReportsOnlyAnErrorAndWritesNothing) {
  struct Case {
    const char* name;
    bool startFails, sessionRuns, stopBeforeStart;
  } cases[] = {
      {"made to fail", true, true, false},
      {"stopped session", false, false, false},
      {"stopped before it began", false, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Recorder r;
    r.output->startFails = c.startFails;
    if (!c.sessionRuns) r.session->stopRunning();
    r.start();
    // Comes before the clock moves, so the recording has not begun yet.
    if (c.stopBeforeStart) r.output->stopRecording();
    r.h.advance(1);
    EXPECT_TRUE(r.began.empty());
    // The finish callback runs exactly once even though the start callback never did, so a caller
    // waiting for the end is not left hanging.
    ASSERT_EQ(r.finished.size(), 1u);
    EXPECT_TRUE(r.errors.front().has_value());
    EXPECT_FALSE(os::fs::exists(r.path));
  }
}

struct Exported {
  ScreenHarness h;
  std::string source = os::fs::join(os::Sandbox::tmp(), "source.mov");
  std::string target = os::fs::join(os::Sandbox::documents(), "out.mp4");
  // Atomic because the export calls back from its own queue while the test's thread reads the
  // count.
  std::atomic<int> ends{0};
  std::shared_ptr<os::AssetExportSession> session;

  // The source movie must be on disk before the session is made, since make() gives null for a
  // file that is missing.
  Exported() {
    os::MovieFile movie;
    movie.duration = 3;
    movie.writeToFile(source);
    session =
        os::AssetExportSession::make("file://" + source, os::kAssetExportPresetHighestQuality);
  }
  void run() {
    session->outputURL = target;
    session->outputFileType = os::kFileTypeMPEG4;
    session->exportAsynchronously([this] { ++ends; });
  }
  // Waits for a count of exactly 1, and its result must be checked because the wait can end
  // without it.
  bool waitForEnd() {
    return os::MainQueue::runUntil([this] { return ends.load() == 1; });
  }
};

TEST(AssetExportSession, WritesTheWholeMovieToTheTargetOnItsOwnQueue) {
  Exported e;
  ASSERT_NE(e.session, nullptr);
  // Holding the export makes the checks below certain: without it the file could be finished
  // before they run. It has to come before the first run().
  os::AssetExportSession::hold();
  e.run();
  e.run();  // a second start does nothing
  e.h.pump();
  EXPECT_EQ(e.ends.load(), 0);
  EXPECT_FALSE(os::fs::exists(e.target)) << "held";
  os::AssetExportSession::release();
  ASSERT_TRUE(e.waitForEnd());
  EXPECT_EQ(e.session->status(), os::AssetExportSessionStatus::Completed);
  auto movie = os::MovieFile::fromFile(e.target);
  ASSERT_TRUE(movie);
  EXPECT_DOUBLE_EQ(movie->duration, 3);
}

TEST(AssetExportSession, FailuresAndCancellingEndTheExportWithoutAFile) {
  struct Case {
    const char* name;
    bool inject, targetExists, cancel;
    os::AssetExportSessionStatus status;
  } cases[] = {
      {"injected", true, false, false, os::AssetExportSessionStatus::Failed},
      {"target taken", false, true, false, os::AssetExportSessionStatus::Failed},
      {"cancelled", false, false, true, os::AssetExportSessionStatus::Cancelled},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Exported e;
    // A setting of the class and not of one session, so it is cleared at the end of the round, or
    // the next case would fail for the wrong reason.
    if (c.inject) os::AssetExportSession::setFailure("disk full");
    if (c.targetExists) os::fs::writeFileAtomically(e.target, "taken");
    os::AssetExportSession::hold();
    e.run();
    // Sent while the export is held, so the cancelling comes before any file is written.
    if (c.cancel) e.session->cancelExport();
    os::AssetExportSession::release();
    ASSERT_TRUE(e.waitForEnd());
    EXPECT_EQ(e.session->status(), c.status);
    // A file is there afterwards only in the "target taken" case, where it was written beforehand.
    // The other two leave nothing behind.
    EXPECT_EQ(os::fs::exists(e.target), c.targetExists);
    os::AssetExportSession::setFailure(std::nullopt);
  }
}

TEST(AssetExportSession, NoSessionForAnythingButAMovieAtTheKnownPreset) {
  ScreenHarness h;
  const std::string notMovie = os::fs::join(os::Sandbox::tmp(), "note.txt");
  os::fs::writeFileAtomically(notMovie, "hello");
  EXPECT_EQ(os::AssetExportSession::make(notMovie, os::kAssetExportPresetHighestQuality), nullptr);
  EXPECT_EQ(
      os::AssetExportSession::make("file:///nowhere.mov", os::kAssetExportPresetHighestQuality),
      nullptr);
  os::MovieFile movie;
  const std::string real = os::fs::join(os::Sandbox::tmp(), "real.mov");
  movie.writeToFile(real);
  // The same file is refused here and accepted on the next line, so the preset alone makes the
  // difference.
  EXPECT_EQ(os::AssetExportSession::make(real, "AVAssetExportPresetLowQuality"), nullptr);
  EXPECT_NE(os::AssetExportSession::make(real, os::kAssetExportPresetHighestQuality), nullptr);
}

TEST(QueuePlayer, AMovieFilePlaysForItsLengthAndEndsOnTheClock) {
  ScreenHarness h;
  os::MovieFile movie;
  movie.duration = 4;
  const std::string path = os::fs::join(os::Sandbox::tmp(), "loop.mov");
  movie.writeToFile(path);
  auto player = os::QueuePlayer::playerWithMovieFile("file://" + path);
  ASSERT_EQ(player->currentItem()->status(), os::PlayerItemStatus::ReadyToPlay);
  EXPECT_DOUBLE_EQ(player->currentItem()->duration(), 4);
  int ends = 0;
  os::ObserverBag bag;
  // The last argument limits the observer to this item's notifications, so the end of another item
  // would not be counted.
  bag.observe(
      os::kPlayerItemDidPlayToEndTimeNotification, [&](const os::Notification&) { ++ends; },
      player->currentItem().get());
  player->play();
  h.advance(3.9);
  EXPECT_EQ(ends, 0);
  // 3.9 + 0.1 reaches the length of 4 s, and the end is reported at that moment and not before.
  h.advance(0.1);
  EXPECT_EQ(ends, 1);
  // Going back to the start is enough to play again; no second play() is needed after the end.
  player->seekTo(0);
  h.advance(4);
  EXPECT_EQ(ends, 2) << "played again from the start";

  // A missing file still gives a player with an item. The failure shows in the item's status and
  // not as a null pointer.
  auto broken = os::QueuePlayer::playerWithMovieFile(os::fs::join(os::Sandbox::tmp(), "none"));
  EXPECT_EQ(broken->currentItem()->status(), os::PlayerItemStatus::Failed);
}

}  // namespace
