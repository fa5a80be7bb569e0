#pragma once
// os::ChatClient: the chat service's client library. The application registers with its id and
// sends share requests (a text, or a media message with a thumbnail and an image or a web page)
// to a scene (0 a chat, 1 the timeline). A headless host has no chat application: requests are
// recorded for tests, and a test may hand a share result to the registered handler.
// Reset with the process. Main thread.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/os/Value.h"

namespace os {

struct ChatShareRequest {
  int64_t scene = 0;
  bool bText = false;
  std::string text;
  // Media message (when not bText).
  std::string title;
  std::string description;
  Data thumbData;
  Data imageData;                         // image object
  std::optional<std::string> webpageUrl;  // web-page object
};

class ChatClient final {
 public:
  static ChatClient& shared();

  bool registerApp(const std::string& appId);
  const std::string& appId() const { return appId_; }
  // Sends a request; the completion (may be empty) gets whether it was handed over.
  void sendRequest(const ChatShareRequest& request, std::function<void(bool)> completion = {});
  // The handler of the chat application's answers (result code 0 = sent, -2 = cancelled).
  void setResponseHandler(std::function<void(int)> handler) { handler_ = std::move(handler); }

  // ---- the test's side ----
  const std::vector<ChatShareRequest>& requests() const { return requests_; }
  void deliverShareResult(int code) {
    if (handler_) handler_(code);
  }

 private:
  std::string appId_;
  std::vector<ChatShareRequest> requests_;
  std::function<void(int)> handler_;
};

}  // namespace os
