/*
 * Connects the application to its push client, from registration to the handling of incoming
 * pushes. initJPushService sets the client up and repeats itself when no registration id comes
 * back. Incoming pushes arrive by two routes: below system version 10 through
 * didReceiveRemoteNotification, from 10 on through the two push-client delegate methods. Both
 * routes inform the client and end in the same notifications, one for a push that arrived in the
 * foreground and one that carries the payload of an opened push. The retry and sequence counters
 * last as long as the single instance.
 */
#include "foundation/device/PLPushServiceManager.h"

#include <cstdlib>

#include "foundation/device/PLJPushModel.h"
#include "platform/device/SystemSound.h"
#include "platform/os/Bundle.h"
#include "platform/os/DispatchQueue.h"
#include "platform/os/FileSystem.h"
#include "platform/os/MainQueue.h"
#include "platform/os/NotificationCenter.h"
#include "platform/os/Process.h"
#include "platform/os/PropertyList.h"
#include "platform/os/UserDefaults.h"
#include "platform/ui/Device.h"

namespace {

constexpr int32_t kMaxRetries = 3;

int systemMajorVersion() {
  // atoi stops at the first dot, so "12.4.1" gives 12; text without leading digits gives 0.
  return std::atoi(ui::Device::current().systemVersion.c_str());
}

// A value of the build configuration ("Config.plist" in the bundle); null when absent.
os::Value configValue(const std::string& key) {
  auto path = os::Bundle::main().pathForResource("Config", "plist");
  // A missing file, an unreadable one and a missing key all look the same to the caller, which
  // falls back to an empty string.
  if (!path) return os::Value();
  auto config = os::plist::readFile(*path);
  if (!config || !config->is_object() || !config->contains(key)) return os::Value();
  return (*config)[key];
}

}  // namespace

PLPushServiceManager& PLPushServiceManager::sharedPushServiceManager() {
  auto manager = os::Singleton<PLPushServiceManager>::shared();
  // Makes the manager the request layer's hook unless it already is, so the hook is connected only
  // once this accessor has run.
  if (PLPushServiceHook::shared().get() != manager.get()) PLPushServiceHook::setShared(manager);
  return *manager;
}

void PLPushServiceManager::initJPushService(const os::Value& launchOptions) {
  OS_ASSERT_MAIN_THREAD();
  auto& client = os::PushClient::shared();
  const int version = systemMajorVersion();
  if (version >= 8)
    client.registerForRemoteNotificationConfig(os::PushAlert | os::PushBadge | os::PushSound,
                                               weak_from_this());

  // Only the exact value "prod" selects production; a missing entry means the test channel.
  const bool production = os::stringValue(configValue("PackageEnv")).value_or("") == "prod";
  const std::string appKey = os::stringValue(configValue("PushAppKey")).value_or("");
  client.setupWithOption(launchOptions, appKey, production ? "Pelor App Store" : "Pelor Test",
                         production);

  // The handler holds the manager weakly, so a late answer does not keep it alive. weak_from_this
  // needs an instance owned by a shared_ptr, which the singleton provides.
  std::weak_ptr<PLPushServiceManager> weak = weak_from_this();
  client.registrationIDCompletionHandler([weak, launchOptions](int code, const std::string&) {
    auto self = weak.lock();
    if (!self) return;
    if (code == 0) {
      ui::Application::shared().registerForRemoteNotifications();
      os::PushClient::shared().setBadge(0);
      return;
    }
    // sync returns only after the block has run, which is what lets the block capture by
    // reference.
    os::DispatchQueue::serial("zhuce")->sync([&] {
      if (self->retries_ < kMaxRetries) {
        ++self->retries_;
        self->initJPushService(launchOptions);
      }
      // Tested after the increment, so when failures come one after another the third both starts
      // the last set-up and registers with the system, and a fourth only registers. Remote
      // notifications are thus asked for even if no id is ever obtained.
      if (self->retries_ == kMaxRetries) ui::Application::shared().registerForRemoteNotifications();
    });
  });
}

void PLPushServiceManager::setAlias(const std::string& alias) {
  OS_ASSERT_MAIN_THREAD();
  // The empty handler drops the answer: callers do not learn whether the alias was accepted.
  os::PushClient::shared().setAlias(
      alias, [](int, const std::string&, int64_t) {}, seq());
}

void PLPushServiceManager::cancelPushService() {
  OS_ASSERT_MAIN_THREAD();
  auto& client = os::PushClient::shared();
  // Each request draws its own sequence number: if the last one was 1, the tags go out with 2 and
  // the alias with 3.
  client.cleanTags([](int, int64_t) {}, seq());
  client.deleteAlias([](int, const std::string&, int64_t) {}, seq());
}

void PLPushServiceManager::badgeChangeNumber(int64_t number) {
  OS_ASSERT_MAIN_THREAD();
  os::PushClient::shared().setBadge(number);
  ui::Application::shared().setApplicationIconBadgeNumber(static_cast<long>(number));
}

void PLPushServiceManager::handleJpushInfo(const os::Value& userInfo, bool needNotice) {
  OS_ASSERT_MAIN_THREAD();
  (void)needNotice;
  if (!userInfo.is_object()) return;
  auto model = PLJPushModel::fromDictionary(userInfo);
  // Listeners get the model's dictionary, not the raw user info.
  os::NotificationCenter::defaultCenter().post(kPLJPushDidClickInfoNotification,
                                               model->toDictionary());
}

void PLPushServiceManager::playCustomNotoficationSoundWithSoundName(
    const std::optional<std::string>& soundName) {
  if (os::UserDefaults::standard().boolForKey(kPLAppSoundControlKey)) return;
  const std::string file = soundName && !soundName->empty() ? *soundName : "sound.caf";
  const std::string ext = os::fs::extension(file);
  // Takes off the extension and its dot: "ding.caf" has 8 characters, less 3 and 1 leaves "ding".
  // A name without an extension is looked up whole.
  const std::string name = ext.empty() ? file : file.substr(0, file.size() - ext.size() - 1);
  auto path = os::Bundle::main().pathForResource(name, ext);
  // A file that is not in the bundle, or that gives no sound id, is passed over silently.
  if (!path) return;
  auto& sounds = os::SystemSound::shared();
  if (auto id = sounds.create(*path)) sounds.play(*id);
}

int64_t PLPushServiceManager::seq() {
  OS_ASSERT_MAIN_THREAD();
  return ++seq_;
}

void PLPushServiceManager::didRegisterForRemoteNotificationsWithDeviceToken(
    const os::Data& deviceToken) {
  os::PushClient::shared().registerDeviceToken(deviceToken);
}

void PLPushServiceManager::didReceiveRemoteNotification(const os::Value& userInfo) {
  OS_ASSERT_MAIN_THREAD();
  // From version 10 on the delegate methods pass the push to the client, so doing it here as well
  // would count it twice.
  if (systemMajorVersion() < 10) os::PushClient::shared().handleRemoteNotification(userInfo);
}

void PLPushServiceManager::didReceiveRemoteNotification(const os::Value& userInfo,
                                                        std::function<void()> completion) {
  OS_ASSERT_MAIN_THREAD();
  if (systemMajorVersion() < 10) {
    // In the foreground only the arrival is announced, without a payload. The other two states are
    // treated as an opened push and act alike, since handleJpushInfo ignores its flag.
    switch (ui::Application::shared().applicationState()) {
      case ui::ApplicationState::Active:
        os::NotificationCenter::defaultCenter().post(kPLJPushInfoHaveGotForegroundNotification);
        break;
      case ui::ApplicationState::Inactive:
        handleJpushInfo(userInfo, true);
        break;
      case ui::ApplicationState::Background:
        handleJpushInfo(userInfo, false);
        break;
    }
    os::PushClient::shared().handleRemoteNotification(userInfo);
  }
  // Outside the version check, because the system waits for the completion whatever was done with
  // the push.
  if (completion) completion();
}

void PLPushServiceManager::willPresentNotification(const os::PushMessage& message,
                                                   std::function<void(unsigned)> present) {
  OS_ASSERT_MAIN_THREAD();
  if (message.remote) {
    std::optional<std::string> sound;
    const os::Value& info = message.userInfo;
    // Each level is checked before it is read, as the payload comes from outside. A "sound" that
    // is not a string, such as a dictionary, leaves the name empty and the default file plays.
    if (info.is_object() && info.contains("aps") && info["aps"].is_object()) {
      const os::Value& aps = info["aps"];
      if (aps.contains("sound") && aps["sound"].is_string())
        sound = aps["sound"].get<std::string>();
    }
    playCustomNotoficationSoundWithSoundName(sound);
    os::PushClient::shared().handleRemoteNotification(info);
    os::NotificationCenter::defaultCenter().post(kPLJPushInfoHaveGotForegroundNotification);
  }
  // Asks for the alert alone: the sound was already played above, and requesting it too would
  // sound it twice. Local notifications skip that block and appear silently.
  if (present) present(os::PushAlert);
}

void PLPushServiceManager::didReceiveNotificationResponse(const os::PushMessage& message,
                                                          std::function<void()> completion) {
  OS_ASSERT_MAIN_THREAD();
  if (message.remote) {
    os::PushClient::shared().handleRemoteNotification(message.userInfo);
    handleJpushInfo(message.userInfo, false);
  }
  if (completion) completion();
}

void PLPushServiceManager::openSettingsForNotification(const std::optional<os::PushMessage>&) {}
