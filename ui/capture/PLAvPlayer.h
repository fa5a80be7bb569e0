#pragma once
// Plays one audio clip at a time (remote or local) on a queue player and reports the playing
// progress every second as a fraction of the clip's length (not a number while the length is
// unknown). Any clip reaching its end pauses the player; resuming then leaves it at the end until
// a seek or a new clip. Main thread only; the progress block runs on the main queue.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "foundation/net/PLObject.h"
#include "platform/device/AudioPlayer.h"
#include "platform/os/NotificationCenter.h"

class PLAvPlayer : public PLObject {
 public:
  PLAvPlayer();
  ~PLAvPlayer() override;

  // Lets the object-storage service read a recording's length (whole seconds) from the
  // platform's media stack; the process calls it once at start.
  static void installDurationReader();

  // Plays the clip at the URL in place of the current one.
  void playerItemWithUrl(const std::string& url);
  // Seeks to floor(playTotalTime × fraction) whole seconds.
  void playSeekProgress(double fraction);
  void playerSuspend();
  void playeResume();

  double playTotalTime() const { return playTotalTime_; }
  void setPlayTotalTime(double seconds) { playTotalTime_ = seconds; }
  void setDidPlayProgress(std::function<void(float)> block) { didPlayProgress_ = std::move(block); }

  const std::shared_ptr<os::QueuePlayer>& payerAudio() const { return payerAudio_; }
  const std::shared_ptr<os::PlayerItem>& palyerItem() const { return palyerItem_; }

 private:
  void reportProgress();
  void stopObservingItem();

  std::shared_ptr<os::QueuePlayer> payerAudio_;
  std::shared_ptr<os::PlayerItem> palyerItem_;
  std::optional<std::uint64_t> statusObservation_;
  std::optional<std::uint64_t> progressObservation_;
  double playTotalTime_ = 0;
  std::function<void(float)> didPlayProgress_;
  os::ObserverBag observers_;
};
