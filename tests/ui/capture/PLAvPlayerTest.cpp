#include "ui/capture/PLAvPlayer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "foundation/storage_client/PLMissionOSSHandle.h"
#include "platform/device/MediaDuration.h"
#include "tests/support/ui/Harness.h"

namespace {

struct PlayerScene {
  PlayerScene() {
    player->setDidPlayProgress([this](float p) { progress.push_back(p); });
  }
  double now() { return player->payerAudio()->currentTime(); }

  Harness h;
  std::shared_ptr<PLAvPlayer> player = std::make_shared<PLAvPlayer>();
  std::vector<float> progress;
};

TEST(PLAvPlayer, PlaysInPlaybackModeAndReportsTheFractionEverySecond) {
  PlayerScene s;
  EXPECT_EQ(os::AudioSession::sharedInstance().category(), os::kAudioSessionCategoryPlayback);
  EXPECT_TRUE(os::AudioSession::sharedInstance().isActive());
  EXPECT_EQ(s.player->payerAudio()->volume(), 1.0);

  s.player->playerItemWithUrl("https://files.example.com/a.mp3");
  s.player->palyerItem()->makeReady(4);
  EXPECT_EQ(s.player->playTotalTime(), 4);
  s.h.advance(2);
  EXPECT_EQ(s.progress, (std::vector<float>{0.25F, 0.5F}));
}

TEST(PLAvPlayer, SeeksToWholeSecondsOfTheKnownLength) {
  struct Case {
    double callerLength;  // set before playing
    double readyLength;   // 0: the clip never becomes ready
    double fraction;
    double second;
  };
  const Case cases[] = {
      {0, 7, 0.5, 3},   // 3.5 rounds down
      {10, 0, 0.5, 5},  // not ready yet: the caller's length
      {0, 7, 0.99, 6},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fraction);
    PlayerScene s;
    s.player->setPlayTotalTime(c.callerLength);
    s.player->playerItemWithUrl("https://files.example.com/a.mp3");
    if (c.readyLength > 0) s.player->palyerItem()->makeReady(c.readyLength);
    s.player->playSeekProgress(c.fraction);
    EXPECT_EQ(s.now(), c.second);
  }
}

TEST(PLAvPlayer, AFailedClipKeepsTheCallersLengthAndReportsNotANumber) {
  PlayerScene s;
  s.player->setPlayTotalTime(12);
  s.player->playerItemWithUrl("https://files.example.com/missing.mp3");
  s.player->palyerItem()->fail();
  s.h.advance(1);
  EXPECT_EQ(s.player->playTotalTime(), 12);
  ASSERT_EQ(s.progress.size(), 1u);
  EXPECT_TRUE(std::isnan(s.progress[0]));
}

TEST(PLAvPlayer, ASecondClipReplacesTheFirstWithOneReportPerSecond) {
  PlayerScene s;
  s.player->playerItemWithUrl("https://files.example.com/a.mp3");
  s.player->palyerItem()->makeReady(10);
  s.h.advance(2);
  s.player->playerItemWithUrl("https://files.example.com/b.mp3");
  s.player->palyerItem()->makeReady(8);
  s.progress.clear();
  s.h.advance(2);
  EXPECT_EQ(s.progress, (std::vector<float>{0.125F, 0.25F}));
  EXPECT_EQ(s.player->playTotalTime(), 8);
}

TEST(PLAvPlayer, AfterTheEndResumeStaysThereUntilASeek) {
  PlayerScene s;
  s.player->playerItemWithUrl("https://files.example.com/a.mp3");
  s.player->palyerItem()->makeReady(7);
  s.h.advance(8);
  EXPECT_EQ(s.now(), 7);
  EXPECT_EQ(s.player->payerAudio()->rate(), 0);

  s.player->playeResume();
  s.h.advance(2);
  EXPECT_EQ(s.now(), 7);

  s.player->playSeekProgress(0.5);
  s.h.advance(2);
  EXPECT_EQ(s.now(), 5);
}

TEST(PLAvPlayer, SuspendHoldsTheTimeAndResumeGoesOn) {
  PlayerScene s;
  s.player->playerItemWithUrl("https://files.example.com/a.mp3");
  s.player->palyerItem()->makeReady(20);
  s.h.advance(3);
  s.player->playerSuspend();
  const size_t reports = s.progress.size();
  s.h.advance(5);
  EXPECT_EQ(s.now(), 3);
  EXPECT_EQ(s.progress.size(), reports);
  s.player->playeResume();
  s.h.advance(2);
  EXPECT_EQ(s.now(), 5);
}

TEST(PLAvPlayer, AnotherPlayersClipEndingPausesThisOne) {
  PlayerScene s;
  s.player->playerItemWithUrl("https://files.example.com/a.mp3");
  s.player->palyerItem()->makeReady(60);
  auto other = std::make_shared<os::QueuePlayer>();
  auto clip = std::make_shared<os::PlayerItem>("https://files.example.com/b.mp3");
  other->replaceCurrentItem(clip);
  clip->makeReady(2);
  other->play();
  s.h.advance(3);
  EXPECT_EQ(s.player->payerAudio()->rate(), 0);
  EXPECT_EQ(s.now(), 2);
}

TEST(PLAvPlayer, ReleasingThePlayerStopsItsObservations) {
  PlayerScene s;
  s.player->playerItemWithUrl("https://files.example.com/a.mp3");
  auto item = s.player->palyerItem();
  auto queue = s.player->payerAudio();
  s.player.reset();
  EXPECT_EQ(item->statusObserverCount(), 0u);
  EXPECT_EQ(queue->timeObserverCount(), 0u);
  EXPECT_EQ(os::NotificationCenter::defaultCenter().observerCount(
                os::kPlayerItemDidPlayToEndTimeNotification),
            0u);
}

}  // namespace

namespace {

TEST(PLAvPlayer, TheInstalledReaderGivesRecordingsTheMediaStacksLength) {
  PlayerScene s;
  PLAvPlayer::installDurationReader();
  os::MediaDuration::shared().setSeconds("http://media.test/voice/a.mp3", 95.6);
  auto handle = std::make_shared<PLMissionOSSHandle>();
  EXPECT_EQ(handle->durationWithVideo(std::string("http://media.test/voice/a.mp3?Signature=x")),
            95u);
  EXPECT_EQ(handle->durationWithVideo(std::string("http://media.test/voice/b.mp3")), 0u);
  PLMissionOSSHandle::setDurationReader(nullptr);
}

}  // namespace
