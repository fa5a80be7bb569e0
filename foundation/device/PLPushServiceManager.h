#pragma once
// The process-wide link to the push service: sets its client up with the application key and
// the channel of the build, registers for remote notifications (a failing registration is set up
// again, three times in the process at most), ties the device to the signed-in user through an
// alias and unties it at sign-out, plays the application's sound for pushes in the foreground,
// and posts a tapped push as a PLJPushModel dictionary. Main thread.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "foundation/net/PLPushServiceHook.h"
#include "platform/device/PushClient.h"
#include "platform/os/Value.h"
#include "platform/ui/Application.h"

inline constexpr const char* kPLJPushDidClickInfoNotification = "com.jpushDidClickInfo.pelor";
inline constexpr const char* kPLJPushInfoHaveGotForegroundNotification =
    "com.JPushInfoHaveGotForeground.notification.pelor";
// Boolean user default: while true no push sound is played.
inline constexpr const char* kPLAppSoundControlKey = "app_sound_control";

class PLPushServiceManager final : public PLPushServiceHook,
                                   public os::PushClientDelegate,
                                   public std::enable_shared_from_this<PLPushServiceManager> {
 public:
  // The one instance, made on first use; it also serves the request layer's push hook.
  static PLPushServiceManager& sharedPushServiceManager();
  PLPushServiceManager() = default;  // use sharedPushServiceManager()
  PLPushServiceManager(const PLPushServiceManager&) = delete;
  PLPushServiceManager& operator=(const PLPushServiceManager&) = delete;

  // Sets the push client up (registration types, key, channel) and asks for the registration id.
  void initJPushService(const os::Value& launchOptions);
  void setAlias(const std::string& alias);
  // Clears the tags, then deletes the alias.
  void cancelPushService() override;
  // The client's badge and the application icon's.
  void badgeChangeNumber(int64_t number);
  // Posts kPLJPushDidClickInfoNotification with the payload record when `userInfo` is a
  // dictionary; the flag is not used.
  void handleJpushInfo(const os::Value& userInfo, bool needNotice);
  // The bundle sound named (or "sound.caf"), unless the user switched push sounds off.
  void playCustomNotoficationSoundWithSoundName(const std::optional<std::string>& soundName);
  // The next sequence number of alias and tag calls (the first is 1).
  int64_t seq();

  // Forwarded by the application delegate.
  void didRegisterForRemoteNotificationsWithDeviceToken(const os::Data& deviceToken);
  void didReceiveRemoteNotification(const os::Value& userInfo);
  // The completion gets the "new data" background-fetch result.
  void didReceiveRemoteNotification(const os::Value& userInfo, std::function<void()> completion);

  // Push-client delegate.
  void willPresentNotification(const os::PushMessage& message,
                               std::function<void(unsigned)> present) override;
  void didReceiveNotificationResponse(const os::PushMessage& message,
                                      std::function<void()> completion) override;
  void openSettingsForNotification(const std::optional<os::PushMessage>& message) override;

  int32_t registrationRetries() const { return retries_; }

 private:
  int32_t retries_ = 0;  // never reset: once three retries were made, later set-ups do not retry
  int64_t seq_ = 0;
};
