#pragma once
// The system's text-message composer: a navigation controller whose top screen writes one
// message to its recipients. Whether the device sends text messages at all is a device setting
// (settable; reset with the process). The person's answer (sent, cancelled, failed) reaches the
// delegate through finish(), which the system calls and tests call in its place. The composer
// does not dismiss itself. Main thread only.
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/NavigationController.h"

namespace ui {

class MessageComposeViewController;

enum class MessageComposeResult { Cancelled, Sent, Failed };

class MessageComposeViewControllerDelegate {
 public:
  virtual ~MessageComposeViewControllerDelegate() = default;
  virtual void messageComposeViewControllerDidFinishWithResult(
      MessageComposeViewController& controller, MessageComposeResult result) = 0;
};

class MessageComposeViewController final : public NavigationController {
 public:
  static bool canSendText();
  static void setCanSendText(bool on);

  MessageComposeViewController();

  const std::vector<std::string>& recipients() const { return recipients_; }
  void setRecipients(std::vector<std::string> recipients) { recipients_ = std::move(recipients); }
  const std::string& body() const { return body_; }
  void setBody(std::string body) { body_ = std::move(body); }
  std::weak_ptr<MessageComposeViewControllerDelegate> messageComposeDelegate() const {
    return delegate_;
  }
  void setMessageComposeDelegate(std::weak_ptr<MessageComposeViewControllerDelegate> d) {
    delegate_ = std::move(d);
  }

  // ---- the system's side ----
  void finish(MessageComposeResult result);

 private:
  std::vector<std::string> recipients_;
  std::string body_;
  std::weak_ptr<MessageComposeViewControllerDelegate> delegate_;
};

}  // namespace ui
