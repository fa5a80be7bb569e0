/*
 * Drives the player, its items, the audio session and the table of media lengths on the harness's
 * virtual clock, without real sound. An item is put into a player, made ready with a length by
 * hand, and then moved on by advancing the clock. Observers record what was reported, so the order
 * of making ready, playing and advancing decides the expected times.
 */
#include "platform/device/AudioPlayer.h"
#include "platform/device/MediaDuration.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "platform/os/Clock.h"
#include "platform/os/NotificationCenter.h"
#include "tests/support/platform/ScreenHarness.h"

namespace {

TEST(AudioPlayer, AReadyItemAdvancesWithTheClockAndEndsOnce) {
  ScreenHarness h;
  auto player = std::make_shared<os::QueuePlayer>();
  auto item = std::make_shared<os::PlayerItem>("file:///a.m4a");
  int ended = 0;
  os::ObserverBag bag;
  bag.observe(os::kPlayerItemDidPlayToEndTimeNotification, [&](const os::Notification& n) {
    EXPECT_EQ(n.sender, item.get());
    ++ended;
  });
  player->replaceCurrentItem(item);
  player->play();
  h.advance(2);
  EXPECT_EQ(player->currentTime(), 0);  // not loaded: time stands
  EXPECT_TRUE(std::isnan(item->duration()));
  item->makeReady(3);
  h.advance(1.5);
  // The two seconds before the item was ready are not made up for: the position counts from 0 at
  // that moment. The next 5 s would reach 6.5, but the position stops at the length, 3.
  EXPECT_EQ(player->currentTime(), 1.5);
  h.advance(5);
  EXPECT_EQ(player->currentTime(), 3);
  EXPECT_EQ(ended, 1);
  player->pause();
  // Playing again at the end neither rewinds nor reports a second end.
  player->play();
  h.advance(5);
  EXPECT_EQ(ended, 1);
}

TEST(AudioPlayer, StatusObserversSeeNewAndOldAndPeriodicObserversRunWhilePlaying) {
  ScreenHarness h;
  auto player = std::make_shared<os::QueuePlayer>();
  auto item = std::make_shared<os::PlayerItem>("file:///a.m4a");
  std::vector<std::pair<os::PlayerItemStatus, os::PlayerItemStatus>> changes;
  // Added before makeReady, so it sees the change from Unknown.
  item->addStatusObserver([&](os::PlayerItemStatus now, os::PlayerItemStatus old) {
    changes.push_back({now, old});
  });
  std::vector<double> times;
  player->addPeriodicTimeObserver(1, [&](double t) { times.push_back(t); });
  player->replaceCurrentItem(item);
  item->makeReady(10);
  h.advance(2);
  EXPECT_TRUE(times.empty());  // paused
  player->play();
  h.advance(2);
  player->seekTo(8.5);
  h.advance(1);
  // The ticks follow playing time and not whole positions: 1 and 2 after play, then 8.5 + 1 = 9.5
  // after the seek. The seek itself adds no tick.
  EXPECT_EQ(times, (std::vector<double>{1, 2, 9.5}));
  EXPECT_EQ(changes.size(), 1u);
  EXPECT_EQ(changes[0].first, os::PlayerItemStatus::ReadyToPlay);
  EXPECT_EQ(changes[0].second, os::PlayerItemStatus::Unknown);
}

TEST(AudioPlayer, ASessionMadeToFailReportsItsReason) {
  ScreenHarness h;
  auto& session = os::AudioSession::sharedInstance();
  session.setFailure("busy");
  std::string error;
  EXPECT_FALSE(session.setCategory(os::kAudioSessionCategoryPlayback, &error));
  EXPECT_EQ(error, "busy");
  EXPECT_NE(session.category(), os::kAudioSessionCategoryPlayback);
  // The session is shared by the process, so the failure is cleared; the call below shows that it
  // then works again.
  session.setFailure(std::nullopt);
  EXPECT_TRUE(session.setActive(true));
}

}  // namespace

namespace {

TEST(MediaDuration, AnAddressReadsItsLengthWhateverItsQueryAndOthersReadZero) {
  ScreenHarness h;
  auto& durations = os::MediaDuration::shared();
  durations.setSeconds("http://127.0.0.1:9/bucket/voice/a.mp3", 95);
  EXPECT_EQ(durations.secondsOf("http://127.0.0.1:9/bucket/voice/a.mp3"), 95);
  // The length was stored under the bare address, so a signed address finds it only if the query
  // is left out of the comparison.
  EXPECT_EQ(durations.secondsOf("http://127.0.0.1:9/bucket/voice/a.mp3?Expires=1&Signature=x"), 95);
  EXPECT_EQ(durations.secondsOf("http://127.0.0.1:9/bucket/voice/b.mp3"), 0);
  EXPECT_EQ(durations.secondsOf(""), 0);
}

}  // namespace
