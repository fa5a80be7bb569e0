#pragma once
// Alerts and action sheets: a title, a message, actions with styles (default, cancel,
// destructive) and, for alerts, text fields. Tapping an action's button dismisses the alert and
// runs the action's handler once the dismissal is over. An action sheet's cancel action also
// runs when the dimmed area is tapped. Shown over the presenting screen, which stays in place.
#include "platform/os/NotificationCenter.h"
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"
#include "platform/ui/ViewController.h"

namespace ui {

enum class AlertControllerStyle { ActionSheet, Alert };
enum class AlertActionStyle { Default, Cancel, Destructive };

class AlertAction final {
 public:
  using Handler = std::function<void(AlertAction&)>;
  AlertAction(std::string title, AlertActionStyle style, Handler handler)
      : title_(std::move(title)), style_(style), handler_(std::move(handler)) {}
  static std::shared_ptr<AlertAction> make(std::string title, AlertActionStyle style, Handler handler = nullptr) {
    return std::make_shared<AlertAction>(std::move(title), style, std::move(handler));
  }
  const std::string& title() const { return title_; }
  AlertActionStyle style() const { return style_; }
  bool isEnabled() const { return enabled_; }
  void setEnabled(bool e);
  void run() {
    if (handler_) handler_(*this);
  }
  // The button showing the action (set when the alert builds its view).
  Button* button() const { return button_; }

 private:
  friend class AlertController;
  std::string title_;
  AlertActionStyle style_;
  Handler handler_;
  bool enabled_ = true;
  Button* button_ = nullptr;
};

using AlertActionPtr = std::shared_ptr<AlertAction>;

class AlertController : public ViewController {
 public:
  AlertController(std::optional<std::string> title, std::optional<std::string> message, AlertControllerStyle style);
  static std::shared_ptr<AlertController> make(std::optional<std::string> title, std::optional<std::string> message,
                                               AlertControllerStyle style = AlertControllerStyle::Alert) {
    return std::make_shared<AlertController>(std::move(title), std::move(message), style);
  }

  const std::optional<std::string>& alertTitle() const { return title_; }
  void setAlertTitle(std::optional<std::string> t);
  const std::optional<std::string>& message() const { return message_; }
  void setMessage(std::optional<std::string> m);
  AlertControllerStyle preferredStyle() const { return style_; }
  const std::vector<AlertActionPtr>& actions() const { return actions_; }
  void addAction(AlertActionPtr action);
  AlertActionPtr preferredAction() const { return preferred_; }
  void setPreferredAction(AlertActionPtr a) { preferred_ = std::move(a); }
  // Alerts only; the configuration runs on the new field at once.
  void addTextField(const std::function<void(TextField&)>& configure = nullptr);
  const std::vector<std::shared_ptr<TextField>>& textFields() const { return textFields_; }
  AlertActionPtr actionNamed(const std::string& title) const;

  // What a tap on the action's button does: dismiss, then the handler.
  void tapAction(AlertAction& action);

  void loadView() override;
  void viewWillLayoutSubviews() override;

 private:
  void rebuild();
  std::optional<std::string> title_;
  std::optional<std::string> message_;
  AlertControllerStyle style_;
  std::vector<AlertActionPtr> actions_;
  AlertActionPtr preferred_;
  std::vector<std::shared_ptr<TextField>> textFields_;
  std::shared_ptr<View> dim_;
  std::shared_ptr<View> box_;
  std::shared_ptr<Label> titleLabel_;
  std::shared_ptr<Label> messageLabel_;
  std::vector<std::shared_ptr<Button>> buttons_;
  bool acting_ = false;
  // An alert stands centred in what the keyboard leaves of the screen.
  os::ObserverBag keyboardObservers_;
};

}  // namespace ui
