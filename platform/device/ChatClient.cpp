/*
 * Handles the traffic with the chat application in both directions: outgoing requests are stored
 * and then shown to the observer, incoming addresses are matched and their result code passed to
 * the delegate. Both handleOpenURL and resultURL rely on the id set by registerApp, one to test
 * the scheme and the other to build it.
 */
#include "platform/device/ChatClient.h"

#include <cstdlib>

#include "platform/os/MainQueue.h"
#include "platform/os/Process.h"

namespace os {

ChatClient& ChatClient::shared() {
  return Singleton<ChatClient>::get();
}

bool ChatClient::registerApp(const std::string& appId) {
  OS_ASSERT_MAIN_THREAD();
  appId_ = appId;
  return !appId.empty();
}

bool ChatClient::registerApp(const std::string& appId, const std::string& universalLink) {
  OS_ASSERT_MAIN_THREAD();
  universalLink_ = universalLink;
  return registerApp(appId);
}

bool ChatClient::handleOpenURL(const std::string& url,
                               std::weak_ptr<ChatClientResponseDelegate> delegate) {
  OS_ASSERT_MAIN_THREAD();
  handedURLs_.push_back(url);
  const std::string prefix = appId_ + "://";
  // Without the check for an empty id the prefix would be just "://". Until an id is registered,
  // no address is the client's.
  if (appId_.empty() || url.compare(0, prefix.size(), prefix) != 0) return false;
  const auto query = url.find('?');
  if (query == std::string::npos) return true;
  std::string rest = url.substr(query + 1);
  // Walks the query item by item: "a=1&errCode=-2" skips the first item and reports -2. The first
  // errCode ends the walk even when its value is empty or has other characters, and the address
  // still counts as handled.
  while (!rest.empty()) {
    const auto amp = rest.find('&');
    const std::string item = rest.substr(0, amp);
    rest = amp == std::string::npos ? "" : rest.substr(amp + 1);
    static const std::string key = "errCode=";
    if (item.compare(0, key.size(), key) != 0) continue;
    const std::string number = item.substr(key.size());
    if (number.empty() || number.find_first_not_of("-0123456789") != std::string::npos) break;
    if (auto d = delegate.lock()) d->onResp(ChatResponse{std::atoi(number.c_str())});
    break;
  }
  return true;
}

std::string ChatClient::resultURL(int code) const {
  return appId_ + "://platformId=wechat?errCode=" + std::to_string(code);
}

void ChatClient::sendRequest(const ChatShareRequest& request,
                             std::function<void(bool)> completion) {
  OS_ASSERT_MAIN_THREAD();
  requests_.push_back(request);
  // Held for the call: the observer may replace itself.
  if (auto observer = observer_) observer(request);
  // Runs before sendRequest returns, and gets true whether or not an observer is set.
  if (completion) completion(true);
}

}  // namespace os
