/*
 * Keeps what the application asks of the push service in lists and fields that the accessors
 * expose. Completions are posted to the main queue, so a caller doesn't meet its own answer before
 * its call returns. Messages injected by a test take the other direction: they go straight to the
 * weakly held delegate, on the caller's stack.
 */
#include "platform/device/PushClient.h"

#include "platform/os/MainQueue.h"
#include "platform/os/Process.h"

namespace os {

PushClient& PushClient::shared() {
  return Singleton<PushClient>::get();
}

void PushClient::registerForRemoteNotificationConfig(unsigned types,
                                                     std::weak_ptr<PushClientDelegate> delegate) {
  OS_ASSERT_MAIN_THREAD();
  types_ = types;
  // A later registration replaces both the types and the delegate. The weak pointer leaves the
  // delegate's lifetime to its owner, so both delivery methods must lock it first.
  delegate_ = std::move(delegate);
}

void PushClient::setupWithOption(const Value& launchOptions, const std::string& appKey,
                                 const std::string& channel, bool production) {
  OS_ASSERT_MAIN_THREAD();
  setups_.push_back({launchOptions, appKey, channel, production});
}

void PushClient::registrationIDCompletionHandler(
    std::function<void(int, const std::string&)> completion) {
  OS_ASSERT_MAIN_THREAD();
  ++registrationRequests_;
  // One scripted code is used up per request, even when the request has no completion. With codes
  // {7, 0}, the first answer is 7 with an empty id, the second and all later ones are 0 with the
  // fixed id.
  int code = 0;
  if (!scripted_.empty()) {
    code = scripted_.front();
    scripted_.pop_front();
  }
  if (!completion) return;
  MainQueue::async([completion = std::move(completion), code] {
    completion(code, code == 0 ? "1a0018970a1b2c3d4e5" : "");
  });
}

void PushClient::registerDeviceToken(const Data& token) {
  OS_ASSERT_MAIN_THREAD();
  tokens_.push_back(token);
}

void PushClient::setAlias(const std::string& alias,
                          std::function<void(int, const std::string&, int64_t)> completion,
                          int64_t seq) {
  OS_ASSERT_MAIN_THREAD();
  aliasCalls_.push_back({"setAlias", alias, seq});
  if (completion)
    MainQueue::async(
        [completion = std::move(completion), alias, seq] { completion(0, alias, seq); });
}

void PushClient::cleanTags(std::function<void(int, int64_t)> completion, int64_t seq) {
  OS_ASSERT_MAIN_THREAD();
  aliasCalls_.push_back({"cleanTags", "", seq});
  if (completion)
    MainQueue::async([completion = std::move(completion), seq] { completion(0, seq); });
}

void PushClient::deleteAlias(std::function<void(int, const std::string&, int64_t)> completion,
                             int64_t seq) {
  OS_ASSERT_MAIN_THREAD();
  aliasCalls_.push_back({"deleteAlias", "", seq});
  if (completion)
    MainQueue::async([completion = std::move(completion), seq] { completion(0, "", seq); });
}

void PushClient::setBadge(int64_t badge) {
  OS_ASSERT_MAIN_THREAD();
  badge_ = badge;
}

void PushClient::handleRemoteNotification(const Value& userInfo) {
  OS_ASSERT_MAIN_THREAD();
  handedOver_.push_back(userInfo);
}

void PushClient::scriptRegistrationResults(std::vector<int> codes) {
  // Replaces whatever was left of an earlier script.
  scripted_.assign(codes.begin(), codes.end());
}

std::optional<unsigned> PushClient::deliverInForeground(const PushMessage& message) {
  auto delegate = delegate_.lock();
  if (!delegate) return std::nullopt;
  // The slot is shared with the callback because the delegate may keep the callback and call it
  // after this method has returned. Such a late answer still writes to live memory, but the result
  // was already read as nullopt.
  auto answered = std::make_shared<std::optional<unsigned>>();
  delegate->willPresentNotification(message, [answered](unsigned options) { *answered = options; });
  return *answered;
}

bool PushClient::tap(const PushMessage& message) {
  auto delegate = delegate_.lock();
  if (!delegate) return false;
  // As above, only a completion called before the delegate returns counts as true.
  auto completed = std::make_shared<bool>(false);
  delegate->didReceiveNotificationResponse(message, [completed] { *completed = true; });
  return *completed;
}

}  // namespace os
