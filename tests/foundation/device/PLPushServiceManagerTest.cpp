#include "foundation/device/PLPushServiceManager.h"

#include <gtest/gtest.h>

#include "foundation/device/PLJPushModel.h"
#include "platform/device/PushClient.h"
#include "platform/device/SystemSound.h"
#include "platform/os/Bundle.h"
#include "platform/os/Clock.h"
#include "platform/os/DispatchQueue.h"
#include "platform/os/FileSystem.h"
#include "platform/os/MainQueue.h"
#include "platform/os/NotificationCenter.h"
#include "platform/os/Process.h"
#include "platform/os/PropertyList.h"
#include "platform/os/Sandbox.h"
#include "platform/os/UserDefaults.h"
#include "platform/ui/Application.h"
#include "tests/support/platform/TestFixture.h"

namespace {

class PushService : public TestFixture {
 protected:
  void SetUp() override {
    TestFixture::SetUp();
    root_ = sandboxRoot();
    resources_ = os::fs::join(root_, "resources");
    os::fs::createDirectories(resources_);
    os::fs::writeFileAtomically(os::fs::join(resources_, "sound.caf"), "caf");
    os::fs::writeFileAtomically(os::fs::join(resources_, "ding.caf"), "caf");
    os::Bundle::setResourcesPath(resources_);
    observers_.observe(kPLJPushDidClickInfoNotification,
                       [this](const os::Notification& n) { clicked_.push_back(n.object); });
    observers_.observe(kPLJPushInfoHaveGotForegroundNotification,
                       [this](const os::Notification&) { ++foreground_; });
  }
  void writeConfig(const os::Value& config) {
    os::plist::writeFile(os::fs::join(resources_, "Config.plist"), config);
  }
  // The files of the sounds played, in order.
  std::vector<std::string> playedFiles() {
    std::vector<std::string> out;
    for (auto id : os::SystemSound::shared().played())
      out.push_back(os::fs::lastComponent(os::SystemSound::shared().pathOf(id)));
    return out;
  }

  std::string root_, resources_;
  os::ObserverBag observers_;
  std::vector<os::Value> clicked_;
  int foreground_ = 0;
};

TEST_F(PushService, ChannelFollowsThePackageEnvironment) {
  struct Case {
    os::Value config;
    const char* channel;
    bool production;
  } cases[] = {
      {{{"PackageEnv", "prod"}}, "Pelor App Store", true},
      {{{"PackageEnv", "test"}}, "Pelor Test", false},
      {os::Value::object(), "Pelor Test", false},
  };
  for (const auto& c : cases) {
    writeConfig(c.config);
    auto& manager = PLPushServiceManager::sharedPushServiceManager();
    manager.initJPushService(os::Value());
    os::MainQueue::pump();
    auto& client = os::PushClient::shared();
    ASSERT_EQ(client.setups().size(), 1u);
    EXPECT_EQ(client.setups()[0].channel, c.channel);
    EXPECT_EQ(client.setups()[0].production, c.production);
    EXPECT_EQ(client.registeredTypes(), 7u);
    EXPECT_EQ(ui::Application::shared().remoteRegistrationRequests(), 1);
    EXPECT_EQ(client.badge(), 0);
    os::resetProcess();
  }
}

TEST_F(PushService, FailingRegistrationIsSetUpAgainThreeTimesInAll) {
  os::DispatchQueue::setInline(true);
  os::PushClient::shared().scriptRegistrationResults({6001, 6001, 6001, 6001});
  auto& manager = PLPushServiceManager::sharedPushServiceManager();
  manager.initJPushService(os::Value{{"launch", 1}});
  for (int i = 0; i < 10; ++i) os::MainQueue::pump();
  auto& client = os::PushClient::shared();
  EXPECT_EQ(client.setups().size(), 4u);  // the first set-up and three retries
  EXPECT_EQ(client.setups().back().launchOptions, (os::Value{{"launch", 1}}));
  EXPECT_EQ(manager.registrationRetries(), 3);
  // The platform registration is asked for after the third and the fourth failure.
  EXPECT_EQ(ui::Application::shared().remoteRegistrationRequests(), 2);
  // The counter is never reset: a later failing set-up is not retried.
  client.scriptRegistrationResults({6001});
  manager.initJPushService(os::Value());
  os::MainQueue::pump();
  EXPECT_EQ(client.setups().size(), 5u);
  EXPECT_EQ(ui::Application::shared().remoteRegistrationRequests(), 3);
}

TEST_F(PushService, TappedPushIsPostedWithItsPayload) {
  auto& manager = PLPushServiceManager::sharedPushServiceManager();
  manager.initJPushService(os::Value());
  auto& client = os::PushClient::shared();
  const os::Value info = {
      {"aps", {{"alert", "新任务"}}}, {"type", "1"}, {"taskId", 42}, {"id", "u1,u2"}};
  EXPECT_TRUE(client.tap({info, true}));
  ASSERT_EQ(clicked_.size(), 1u);
  auto model = PLJPushModel::fromDictionary(clicked_[0]);
  EXPECT_EQ(model->type, "1");
  EXPECT_EQ(model->taskId, "42");
  EXPECT_EQ(model->id, "u1,u2");
  EXPECT_FALSE(model->messageId);
  EXPECT_EQ(client.handedOver().size(), 1u);

  EXPECT_TRUE(client.tap({info, false}));  // a local notification: only completed
  manager.handleJpushInfo("not a dictionary", false);
  EXPECT_EQ(clicked_.size(), 1u);
}

TEST_F(PushService, ForegroundPushPlaysItsSoundUnlessSwitchedOff) {
  PLPushServiceManager::sharedPushServiceManager().initJPushService(os::Value());
  struct Case {
    os::PushMessage message;
    bool soundOff;
    std::vector<std::string> played;
    int posts;
  } cases[] = {
      {{{{"aps", {{"sound", "ding.caf"}}}}, true}, false, {"ding.caf"}, 1},
      {{{{"aps", {{"sound", 3}}}}, true}, false, {"sound.caf"}, 1},
      {{{{"type", "1"}}, true}, false, {"sound.caf"}, 1},
      {{{{"type", "1"}}, true}, true, {}, 1},
      {{{{"aps", {{"sound", "ding.caf"}}}}, false}, false, {}, 0},  // local: nothing but the alert
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message.userInfo.dump());
    const size_t played = playedFiles().size();
    const size_t handed = os::PushClient::shared().handedOver().size();
    foreground_ = 0;
    os::UserDefaults::standard().setBool(kPLAppSoundControlKey, c.soundOff);
    EXPECT_EQ(os::PushClient::shared().deliverInForeground(c.message), os::PushAlert);
    auto all = playedFiles();
    EXPECT_EQ(std::vector<std::string>(all.begin() + static_cast<long>(played), all.end()),
              c.played);
    EXPECT_EQ(foreground_, c.posts);
    EXPECT_EQ(os::PushClient::shared().handedOver().size() - handed, static_cast<size_t>(c.posts));
  }
}

TEST_F(PushService, AliasTagsAndBadge) {
  auto& manager = PLPushServiceManager::sharedPushServiceManager();
  manager.setAlias("acc-1");
  manager.cancelPushService();
  const auto& calls = os::PushClient::shared().aliasCalls();
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls[0].kind, "setAlias");
  EXPECT_EQ(calls[0].alias, "acc-1");
  EXPECT_EQ(calls[0].seq, 1);
  EXPECT_EQ(calls[1].kind, "cleanTags");
  EXPECT_EQ(calls[2].kind, "deleteAlias");
  EXPECT_EQ(calls[2].seq, 3);
  // The request layer's session end reaches the same manager.
  ASSERT_EQ(PLPushServiceHook::shared().get(), &manager);

  ui::Application::shared().setApplicationIconBadgeNumber(5);
  manager.badgeChangeNumber(0);
  EXPECT_EQ(os::PushClient::shared().badge(), 0);
  EXPECT_EQ(ui::Application::shared().applicationIconBadgeNumber(), 0);
}

}  // namespace
