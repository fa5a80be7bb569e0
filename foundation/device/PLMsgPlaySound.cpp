/*
 * Wraps a system sound id in an object: the factories choose the id and play hands it to the
 * system's sound service.
 */
#include "foundation/device/PLMsgPlaySound.h"

#include "platform/device/SystemSound.h"
#include "platform/os/Format.h"
#include "platform/os/MainQueue.h"

std::shared_ptr<PLMsgPlaySound> PLMsgPlaySound::initSystemShake() {
  OS_ASSERT_MAIN_THREAD();
  auto player = std::make_shared<PLMsgPlaySound>();
  player->sound_ = os::kSystemSoundVibrate;
  return player;
}

std::shared_ptr<PLMsgPlaySound> PLMsgPlaySound::initSystemSoundWithName(
    const std::string& name, const std::string& soundType) {
  auto player = std::make_shared<PLMsgPlaySound>();
  const auto made = os::SystemSound::shared().create(
      os::format("/System/Library/Audio/UISounds/%@.%@", name, soundType));
  // When no id could be made from the file, the fallback takes its place, so the player still has
  // a sound.
  player->sound_ = made.value_or(kFallbackSound);
  return player;
}

void PLMsgPlaySound::play() const {
  OS_ASSERT_MAIN_THREAD();
  os::SystemSound::shared().play(sound_);
}
