/*
 * Models clip playback against the virtual clock, without decoding anything. The position lives in
 * the item and is brought up to date lazily: sync() adds the clock time passed since anchor_, and
 * play, pause, seek and item changes call it before they touch the state it reads. They then call
 * reschedule(), which arms one timer for the moment the clip will end. A status change reaches the
 * player before the item's own observers, so the end timer already fits the new status when they
 * run. The audio session is separate shared state that records its settings or answers with a
 * scripted failure.
 */
#include "platform/device/AudioPlayer.h"

#include <algorithm>
#include <vector>

#include "platform/device/MovieFile.h"
#include "platform/os/Clock.h"
#include "platform/os/MainQueue.h"
#include "platform/os/NotificationCenter.h"
#include "platform/os/Process.h"

namespace os {

AudioSession& AudioSession::sharedInstance() {
  return Singleton<AudioSession>::get();
}

bool AudioSession::setCategory(const std::string& category, std::string* error) {
  OS_ASSERT_MAIN_THREAD();
  // A scripted failure leaves the previous category in place.
  if (failure_) {
    if (error) *error = *failure_;
    return false;
  }
  category_ = category;
  return true;
}

bool AudioSession::setActive(bool active, std::string* error) {
  OS_ASSERT_MAIN_THREAD();
  if (failure_) {
    if (error) *error = *failure_;
    return false;
  }
  active_ = active;
  return true;
}

// ---- PlayerItem ----

std::uint64_t PlayerItem::addStatusObserver(StatusObserver observer) {
  OS_ASSERT_MAIN_THREAD();
  const std::uint64_t id = nextObserver_++;
  observers_[id] = std::move(observer);
  return id;
}

void PlayerItem::removeStatusObserver(std::uint64_t id) {
  OS_ASSERT_MAIN_THREAD();
  observers_.erase(id);
}

void PlayerItem::makeReady(double duration) {
  OS_ASSERT_MAIN_THREAD();
  // The status leaves Unknown once; a later report, ready or failed, is ignored.
  if (status_ != PlayerItemStatus::Unknown) return;
  // Must run while the status is still Unknown: sync() then moves anchor_ without advancing the
  // position, so loading time is not counted as played. Played at clock 10 and ready at 13, the
  // item reads 2 at clock 15, not 5.
  if (player_) player_->itemStatusWillChange();
  // A negative length becomes 0, and so does NaN, because max keeps its first argument when the
  // comparison is false.
  duration_ = std::max(0.0, duration);
  setStatus(PlayerItemStatus::ReadyToPlay);
}

void PlayerItem::fail() {
  OS_ASSERT_MAIN_THREAD();
  if (status_ != PlayerItemStatus::Unknown) return;
  setStatus(PlayerItemStatus::Failed);
}

void PlayerItem::setStatus(PlayerItemStatus status) {
  const PlayerItemStatus old = status_;
  status_ = status;
  // An observer may drop the last outside reference to this item; this one keeps it alive until
  // the loop ends.
  auto keep = shared_from_this();
  if (player_) player_->itemStatusDidChange();
  // Observers may remove themselves (or others) while they run.
  std::vector<std::uint64_t> ids;
  for (const auto& [id, _] : observers_) ids.push_back(id);
  for (auto id : ids) {
    // Looked up again by id, so an observer removed by an earlier one is skipped. One added during
    // the loop is not in ids and misses this change.
    auto it = observers_.find(id);
    if (it == observers_.end()) continue;
    // Run from a copy, since an observer that removes itself would otherwise destroy the function
    // being executed.
    auto block = it->second;
    block(status, old);
  }
}

// ---- QueuePlayer ----

std::shared_ptr<QueuePlayer> QueuePlayer::playerWithMovieFile(const std::string& pathOrFileURL) {
  OS_ASSERT_MAIN_THREAD();
  auto player = std::make_shared<QueuePlayer>();
  auto item = std::make_shared<PlayerItem>(pathOrFileURL);
  // Attached before the file is read, so that makeReady() and fail() find the player through
  // player_.
  player->replaceCurrentItem(item);
  if (auto movie = MovieFile::fromFile(pathOrFileURL))
    item->makeReady(movie->duration);
  else
    item->fail();
  return player;
}

QueuePlayer::~QueuePlayer() {
  if (endTimer_) endTimer_->invalidate();
  for (auto& [_, p] : timeObservers_)
    if (p.timer) p.timer->invalidate();
  // The item can outlive the player and holds a raw pointer to it. The comparison spares an item
  // that another player has since taken.
  if (item_ && item_->player_ == this) item_->player_ = nullptr;
}

void QueuePlayer::sync() {
  const double now = Clock::now();
  // With 3 s played of a 5 s clip, anchor_ at 10 and the clock at 12.5, the sum is 5.5 and the
  // position stops at 5.
  if (item_ && rate_ > 0 && item_->status_ == PlayerItemStatus::ReadyToPlay)
    item_->position_ = std::min(item_->duration_, item_->position_ + (now - anchor_) * rate_);
  // Moves even when nothing was counted, so paused time is not added after the next play().
  anchor_ = now;
}

void QueuePlayer::replaceCurrentItem(std::shared_ptr<PlayerItem> item) {
  OS_ASSERT_MAIN_THREAD();
  sync();
  if (item_ && item_->player_ == this) item_->player_ = nullptr;
  item_ = std::move(item);
  if (item_) item_->player_ = this;
  reschedule();
}

void QueuePlayer::play() {
  OS_ASSERT_MAIN_THREAD();
  // A repeated play() must not restart the periodic timers, which would delay their next tick.
  if (rate_ > 0) return;
  sync();
  rate_ = 1;
  for (auto& [_, p] : timeObservers_) schedulePeriodic(p);
  reschedule();
}

void QueuePlayer::pause() {
  OS_ASSERT_MAIN_THREAD();
  if (rate_ == 0) return;
  sync();
  // Set after sync(), which counts no time at rate 0. The observers stay registered and play()
  // gives them new timers with a full interval.
  rate_ = 0;
  for (auto& [_, p] : timeObservers_)
    if (p.timer) p.timer->invalidate();
  reschedule();
}

double QueuePlayer::currentTime() {
  OS_ASSERT_MAIN_THREAD();
  sync();
  return item_ ? item_->position_ : 0;
}

void QueuePlayer::seekTo(double seconds) {
  OS_ASSERT_MAIN_THREAD();
  if (!item_) return;
  sync();
  double to = std::max(0.0, seconds);
  // Before the item is ready duration_ is NaN, so only the lower bound applies.
  if (item_->status_ == PlayerItemStatus::ReadyToPlay) to = std::min(to, item_->duration_);
  item_->position_ = to;
  reschedule();
}

std::uint64_t QueuePlayer::addPeriodicTimeObserver(double interval, TimeObserver observer) {
  OS_ASSERT_MAIN_THREAD();
  const std::uint64_t id = nextObserver_++;
  auto& p = timeObservers_[id];
  p.interval = interval > 0 ? interval : 1;
  // The map entry is the lasting owner of the block; timers refer to it weakly, so removing the
  // entry also silences them.
  p.block = std::make_shared<TimeObserver>(std::move(observer));
  if (rate_ > 0) schedulePeriodic(p);
  return id;
}

void QueuePlayer::removeTimeObserver(std::uint64_t id) {
  OS_ASSERT_MAIN_THREAD();
  auto it = timeObservers_.find(id);
  if (it == timeObservers_.end()) return;
  if (it->second.timer) it->second.timer->invalidate();
  timeObservers_.erase(it);
}

void QueuePlayer::schedulePeriodic(Periodic& p) {
  if (p.timer) p.timer->invalidate();
  // The player owns the timer, so a strong capture of the player would keep both alive. Locking
  // the block for the call lets an observer remove itself while it runs.
  std::weak_ptr<TimeObserver> block = p.block;
  std::weak_ptr<QueuePlayer> weak = weakSelf<QueuePlayer>();
  p.timer = Timer::scheduled(p.interval, true, [weak, block](Timer&) {
    auto player = weak.lock();
    auto run = block.lock();
    if (!player || !run) return;
    const double t = player->currentTime();
    (*run)(t);
  });
}

void QueuePlayer::itemStatusWillChange() {
  sync();
}

void QueuePlayer::itemStatusDidChange() {
  reschedule();
}

// Replaces the end timer after a change of item, status, rate or position. A ready 8 s clip at 3 s
// gets a timer of 5 s; this relies on a rate of 1 and on sync() having run.
void QueuePlayer::reschedule() {
  if (endTimer_) {
    endTimer_->invalidate();
    endTimer_.reset();
  }
  if (!item_ || rate_ == 0 || item_->status_ != PlayerItemStatus::ReadyToPlay) return;
  const double left = item_->duration_ - item_->position_;
  // An item already at its end stays there: playing it again does not end it again.
  if (left <= 0) return;
  std::weak_ptr<QueuePlayer> weak = weakSelf<QueuePlayer>();
  endTimer_ = Timer::scheduled(left, false, [weak](Timer&) {
    if (auto player = weak.lock()) player->reachedEnd();
  });
}

void QueuePlayer::reachedEnd() {
  // A notification observer may release the last outside reference to the player.
  auto keep = shared_from_this();
  sync();
  endTimer_.reset();
  if (!item_) return;
  // Pins the position to the exact length, whatever rounding sync() left, so reschedule() finds
  // nothing left to play.
  item_->position_ = item_->duration_;
  // Holds the sender through the post, even if an observer replaces the current item.
  auto item = item_;
  NotificationCenter::defaultCenter().post(kPlayerItemDidPlayToEndTimeNotification, Value(),
                                           Value(), item.get());
}

}  // namespace os
