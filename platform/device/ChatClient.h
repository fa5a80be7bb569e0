#pragma once
// os::ChatClient: the chat service's client library. The application registers with its id and
// sends share requests (a text, or a media message with a thumbnail and an image or a web page)
// to a scene (0 a chat, 1 the timeline). A headless host has no chat application: requests are
// recorded for tests and handed to whoever stands in for the chat application (the host, which
// says it has none), and a test may hand a share result to the registered handler.
// Reset with the process. Main thread.
#include <functional>
#include <memory>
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

// The chat application's answer to a request it was handed (a share): its result code.
struct ChatResponse {
  int errCode = 0;  // 0 sent, -2 cancelled by the user, -5 not supported
};

class ChatClientResponseDelegate {
 public:
  virtual ~ChatClientResponseDelegate() = default;
  virtual void onResp(const ChatResponse& response) = 0;
};

class ChatClient final {
 public:
  static ChatClient& shared();

  bool registerApp(const std::string& appId);
  // With the universal link through which the chat application returns to this one.
  bool registerApp(const std::string& appId, const std::string& universalLink);
  const std::string& appId() const { return appId_; }
  const std::string& universalLink() const { return universalLink_; }
  // An address the application was opened with. The chat application returns through an address
  // whose scheme is the registered application id; such an address is the client's (YES), and
  // when it carries a result ("errCode=<n>" in its query) the delegate gets that response.
  // Any other address is not the client's (NO) and reaches no one.
  bool handleOpenURL(const std::string& url, std::weak_ptr<ChatClientResponseDelegate> delegate);
  // Sends a request; the completion (may be empty) gets whether it was handed over.
  void sendRequest(const ChatShareRequest& request, std::function<void(bool)> completion = {});
  // The handler of the chat application's answers (result code 0 = sent, -2 = cancelled).
  void setResponseHandler(std::function<void(int)> handler) { handler_ = std::move(handler); }

  // ---- the chat application's side ----
  // Hears each request as it is handed over, after it is recorded; empty: nobody.
  void setRequestObserver(std::function<void(const ChatShareRequest&)> observer) {
    observer_ = std::move(observer);
  }

  // ---- the test's side ----
  const std::vector<ChatShareRequest>& requests() const { return requests_; }
  void deliverShareResult(int code) {
    if (handler_) handler_(code);
  }
  // The address through which the chat application returns with a share result.
  std::string resultURL(int code) const;
  // Every address handed to handleOpenURL, in order.
  const std::vector<std::string>& handedURLs() const { return handedURLs_; }

 private:
  std::string appId_;
  std::string universalLink_;
  std::vector<ChatShareRequest> requests_;
  std::vector<std::string> handedURLs_;
  std::function<void(int)> handler_;
  std::function<void(const ChatShareRequest&)> observer_;
};

}  // namespace os
