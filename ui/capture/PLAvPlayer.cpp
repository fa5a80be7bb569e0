/*
 * Plays one item at a time and turns the player's callbacks into a total length and a progress
 * fraction. playerItemWithUrl swaps the item together with its status and time observers; once the
 * item is ready, its duration becomes playTotalTime_, from which playSeekProgress works out its
 * target.
 */
#include "ui/capture/PLAvPlayer.h"

#include <cmath>

#include "foundation/storage_client/PLMissionOSSHandle.h"
#include "platform/device/MediaDuration.h"
#include "platform/os/MainQueue.h"

PLAvPlayer::PLAvPlayer() : payerAudio_(std::make_shared<os::QueuePlayer>()) {
  OS_ASSERT_MAIN_THREAD();
  payerAudio_->setVolume(1.0);
  // Playback goes on with the silent switch on; a session that refuses changes nothing here.
  auto& session = os::AudioSession::sharedInstance();
  session.setCategory(os::kAudioSessionCategoryPlayback);
  session.setActive(true);
  // Every item's end, whichever player plays it, as the clips table expects.
  observers_.observe(os::kPlayerItemDidPlayToEndTimeNotification,
                     [this](const os::Notification&) { payerAudio_->pause(); });
}

void PLAvPlayer::installDurationReader() {
  PLMissionOSSHandle::setDurationReader([](const std::string& url) -> std::uint64_t {
    const double seconds = os::MediaDuration::shared().secondsOf(url);
    // Cuts to whole seconds: 12.9 gives 12. Zero, negative and not-a-number lengths fail the test
    // and give 0, which avoids an undefined conversion to unsigned.
    return seconds > 0 ? static_cast<std::uint64_t>(seconds) : 0;
  });
}

// The player and the item are handed out as shared pointers and may outlive this object, so its
// observers are taken off them here.
PLAvPlayer::~PLAvPlayer() {
  stopObservingItem();
  if (progressObservation_) payerAudio_->removeTimeObserver(*progressObservation_);
}

// Has to run while palyerItem_ is still the item that issued the handle, so before a new one is
// assigned.
void PLAvPlayer::stopObservingItem() {
  if (palyerItem_ && statusObservation_) palyerItem_->removeStatusObserver(*statusObservation_);
  statusObservation_.reset();
}

void PLAvPlayer::playerItemWithUrl(const std::string& url) {
  OS_ASSERT_MAIN_THREAD();
  stopObservingItem();
  palyerItem_ = std::make_shared<os::PlayerItem>(url);
  std::weak_ptr<PLAvPlayer> weak = weakSelf<PLAvPlayer>();
  // Weak, because the item holds this observer and would otherwise keep itself alive.
  std::weak_ptr<os::PlayerItem> item = palyerItem_;
  statusObservation_ =
      palyerItem_->addStatusObserver([weak, item](os::PlayerItemStatus now, os::PlayerItemStatus) {
        auto self = weak.lock();
        auto observed = item.lock();
        if (!self || !observed || now != os::PlayerItemStatus::ReadyToPlay) return;
        // A late report from a replaced item must not overwrite the current clip's length.
        if (observed == self->payerAudio_->currentItem())
          self->playTotalTime_ = observed->duration();
      });
  // Done after the status observer is in place, so a quick change to ready is not missed.
  payerAudio_->replaceCurrentItem(palyerItem_);
  // One progress report per second, for the new clip only.
  if (progressObservation_) payerAudio_->removeTimeObserver(*progressObservation_);
  progressObservation_ = payerAudio_->addPeriodicTimeObserver(1.0, [weak](double) {
    if (auto self = weak.lock()) self->reportProgress();
  });
  payerAudio_->play();
}

void PLAvPlayer::reportProgress() {
  const float current = static_cast<float>(payerAudio_->currentTime());
  auto item = payerAudio_->currentItem();
  const float total = item ? static_cast<float>(item->duration()) : 0.0F;
  // At 50 seconds of a 200-second clip the block gets 0.25.
  if (didPlayProgress_) didPlayProgress_(current / total);
}

void PLAvPlayer::playSeekProgress(double fraction) {
  OS_ASSERT_MAIN_THREAD();
  // With a length of 125.5 and a fraction of 0.5, the target 62.75 becomes 62.
  payerAudio_->seekTo(std::floor(playTotalTime_ * fraction));
}

void PLAvPlayer::playerSuspend() {
  OS_ASSERT_MAIN_THREAD();
  payerAudio_->pause();
}

void PLAvPlayer::playeResume() {
  OS_ASSERT_MAIN_THREAD();
  payerAudio_->play();
}
