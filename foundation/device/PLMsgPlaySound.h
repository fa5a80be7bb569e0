#pragma once
// Plays one system sound: the vibration, or a sound of the platform's own sound files (the system
// sound 1312 when the named file cannot be used). Main thread.
#include <cstdint>
#include <memory>
#include <string>

#include "foundation/net/PLObject.h"

class PLMsgPlaySound final : public PLObject {
 public:
  static constexpr std::uint32_t kFallbackSound = 1312;

  // The vibration (4095).
  static std::shared_ptr<PLMsgPlaySound> initSystemShake();
  // The file "/System/Library/Audio/UISounds/<name>.<type>".
  static std::shared_ptr<PLMsgPlaySound> initSystemSoundWithName(const std::string& name,
                                                                 const std::string& soundType);

  std::uint32_t sound() const { return sound_; }
  void play() const;

 private:
  std::uint32_t sound_ = 0;
};
