// The voice clip list as the report and approval screens show it: which row plays and how high
// the rows and the list are, what the one player does on each tap, seeking with the bar, where
// the progress goes, and a list handed in again.
#include "missions/process/PLMissionProgressAudioTableView.h"

#include <gtest/gtest.h>

#include "missions/process/PLMissionProgressAudiosCell.h"
#include "tests/ui/widgets/WidgetScene.h"

namespace {

using Clips = PLMissionProgressAudioTableView::Clips;

// Each clip carries the same timeString, so only the time field tells the durations apart; the 95
// checked as the total play time can only come from there.
std::shared_ptr<PLVidioMessagesModel> clip(const std::string& name, std::uint64_t seconds) {
  auto c = PLVidioMessagesModel::model();
  c->name = name;
  c->Key = "voice/" + name + ".mp3";
  c->url = "http://media.test/voice/" + name + ".mp3";
  c->time = seconds;
  c->timeString = "00'10\"";
  c->LastModified = "2026-12-01 10:00:00";
  c->Size = "0.12M";
  c->isPlaying = true;  // a list handed in shows every clip idle, whatever it says
  return c;
}

// The height subscription is taken before the list is handed over, so the first height recorded is
// the 240 of three closed rows at 80 each. The clips are shared pointers, which lets a test read
// in its own list the flags the table changes.
struct AudioScene : WidgetScene {
  explicit AudioScene(Clips list = {clip("一", 10), clip("二", 95), clip("三", 30)}) : clips(list) {
    subscription = table->audioHeight().observe([this](double h) { heights.push_back(h); });
    table->setAudios(clips);
    show(table);
  }
  // Gives null when the row has no cell or one of another type. The tests ask for the cell again
  // after a tap instead of keeping the pointer from before it.
  PLMissionProgressAudiosCell* cell(int64_t row) {
    return dynamic_cast<PLMissionProgressAudiosCell*>(table->cellForRowAtIndexPath({0, row}));
  }
  // ASSERT_NE needs a void function and leaves only this helper when it fails, so the test itself
  // runs on without the tap.
  void tapPlay(int64_t row) {
    auto* c = cell(row);
    ASSERT_NE(c, nullptr);
    h.tap(&c->playBtn());
  }
  // Reads the heights from the table's layout, independently of the published total, so the two
  // can be checked against each other.
  std::vector<double> rowHeights() {
    std::vector<double> out;
    for (int64_t r = 0; r < table->numberOfRowsInSection(0); ++r)
      out.push_back(table->rectForRowAtIndexPath({0, r}).height());
    return out;
  }
  os::QueuePlayer& player() { return *table->avPlayer().payerAudio(); }
  // A stopped player may still hold its item, so the rate has to be above zero as well; otherwise
  // the answer is the empty string.
  std::string playing() {
    auto item = player().currentItem();
    return item && player().rate() > 0 ? item->url() : "";
  }

  Clips clips;
  std::shared_ptr<PLMissionProgressAudioTableView> table =
      PLMissionProgressAudioTableView::make({0, 0, 375, 600});
  std::vector<double> heights;
  // Declared after the heights its callback writes to, so it is destroyed before them.
  os::Subscription subscription;
};

TEST(PLMissionProgressAudioTableView, ATappedClipPlaysInItsOpenRowAndASecondTapStopsIt) {
  AudioScene s;
  EXPECT_EQ(s.table->audioHeight().value(), 240);
  for (auto& c : s.clips) EXPECT_FALSE(c->isPlaying);
  EXPECT_TRUE(s.cell(0)->slider().isHidden());

  s.tapPlay(1);
  // The open row is 126 instead of 80, so the list grows by 46: 80 + 126 + 80 = 286.
  EXPECT_EQ(s.table->audioHeight().value(), 286);
  EXPECT_EQ(s.rowHeights(), (std::vector<double>{80, 126, 80}));
  EXPECT_EQ(s.playing(), s.clips[1]->url);
  EXPECT_EQ(s.table->avPlayer().playTotalTime(), 95);
  auto* open = s.cell(1);
  EXPECT_TRUE(open->playBtn().isSelected());
  EXPECT_TRUE(s.h.isVisible(&open->slider()));
  EXPECT_EQ(open->nowTimeLabel().text(), "二");
  EXPECT_EQ(open->allTimeLabel().text(), "二");

  s.tapPlay(1);
  EXPECT_EQ(s.rowHeights(), (std::vector<double>{80, 80, 80}));
  EXPECT_EQ(s.table->audioHeight().value(), 240);
  EXPECT_EQ(s.player().rate(), 0);
  EXPECT_FALSE(s.cell(1)->playBtn().isSelected());
  EXPECT_TRUE(s.cell(1)->slider().isHidden());
  EXPECT_EQ(s.cell(1)->nowTimeLabel().text(), "");
  // The exact history shows that each change is published once, with no extra value between
  // opening and closing.
  EXPECT_EQ(s.heights, (std::vector<double>{240, 286, 240}));
}

TEST(PLMissionProgressAudioTableView, AnotherClipStopsTheFirstAndPlaysFromItsStart) {
  AudioScene s;
  s.tapPlay(0);
  auto first = s.player().currentItem();
  // The item has to be made ready, here with a length of 10 seconds, before the three seconds of
  // scene time are expected to move the position.
  first->makeReady(10);
  s.h.advance(3);
  EXPECT_EQ(s.player().currentTime(), 3);

  s.tapPlay(2);
  EXPECT_EQ(s.rowHeights(), (std::vector<double>{80, 80, 126}));
  EXPECT_FALSE(s.clips[0]->isPlaying);
  EXPECT_EQ(s.playing(), s.clips[2]->url);
  // The first clip stood at 3 seconds. A position of 0 once the new item is ready shows that this
  // offset is not carried over.
  s.player().currentItem()->makeReady(30);
  EXPECT_EQ(s.player().currentTime(), 0);
  EXPECT_EQ(s.table->currentIndex(), (ui::IndexPath{0, 2}));
}

TEST(PLMissionProgressAudioTableView, TheBarSeeksAndTheProgressReachesThePlayingRowOnly) {
  AudioScene s;
  s.tapPlay(1);
  s.player().currentItem()->makeReady(95);
  // Half of 95 seconds is 47.5, and the seek lands on the whole second 47. One second of play then
  // gives 48, so both the cell and its bar are expected near 48 / 95, about 0.505.
  s.h.dragSlider(&s.cell(1)->slider(), 0.5);
  EXPECT_EQ(s.player().currentTime(), 47);

  s.h.advance(1);
  EXPECT_NEAR(s.cell(1)->currentProgress(), 48.0 / 95.0, 1e-3);
  EXPECT_NEAR(s.cell(1)->slider().value(), 48.0 / 95.0, 1e-3);
  for (int64_t other : {0, 2}) EXPECT_EQ(s.cell(other)->currentProgress(), 0) << other;
}

TEST(PLMissionProgressAudioTableView, AListHandedInAgainShowsEveryClipIdle) {
  AudioScene s;
  s.tapPlay(1);
  // Row 1 is open at this point, so equal heights of 80 prove that handing in the very same
  // records closes it again.
  s.table->setAudios(s.clips);
  s.h.pump();
  EXPECT_EQ(s.rowHeights(), (std::vector<double>{80, 80, 80}));
  EXPECT_EQ(s.table->audioHeight().value(), 240);
  // The player is left alone: the clip goes on until another one starts.
  EXPECT_EQ(s.playing(), s.clips[1]->url);

  // An empty list must also publish its height; otherwise the screen around it would keep the 240
  // of the earlier rows.
  s.table->setAudios({});
  s.h.pump();
  EXPECT_EQ(s.table->numberOfRowsInSection(0), 0);
  EXPECT_EQ(s.table->audioHeight().value(), 0);
}

}  // namespace
