#include "platform/device/ChatClient.h"

#include "platform/os/Process.h"

namespace os {

ChatClient& ChatClient::shared() {
  return Singleton<ChatClient>::get();
}

bool ChatClient::registerApp(const std::string& appId) {
  appId_ = appId;
  return !appId.empty();
}

void ChatClient::sendRequest(const ChatShareRequest& request,
                             std::function<void(bool)> completion) {
  requests_.push_back(request);
  if (completion) completion(true);
}

}  // namespace os
