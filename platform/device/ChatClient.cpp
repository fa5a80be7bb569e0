#include "platform/device/ChatClient.h"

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

void ChatClient::sendRequest(const ChatShareRequest& request,
                             std::function<void(bool)> completion) {
  OS_ASSERT_MAIN_THREAD();
  requests_.push_back(request);
  if (completion) completion(true);
}

}  // namespace os
