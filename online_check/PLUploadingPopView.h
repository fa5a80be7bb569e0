#pragma once
// The card shown while materials upload: title, message, the progress ring with its percentage,
// a progress text and a cancel button that runs the owner's block and nothing else. The card
// neither presents nor dismisses itself: its owner puts it in a pop-up presenter and takes it
// away. Created in code only. Main thread only.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "online_check/PLUploadingView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/View.h"

class PLUploadingPopView : public ui::View {
 public:
  explicit PLUploadingPopView(const ui::Rect& frame);

  std::function<void()> cancelPressBlock;

  double progress() const { return progress_; }
  void setProgress(double progress);
  const std::optional<std::string>& title() const { return title_; }
  void setTitle(std::optional<std::string> text);
  const std::optional<std::string>& message() const { return message_; }
  void setMessage(std::optional<std::string> text);
  const std::optional<std::string>& progressText() const { return progressText_; }
  void setProgressText(std::optional<std::string> text);

  const std::shared_ptr<PLUploadingView>& uploadingView();
  const std::shared_ptr<ui::Label>& titleLabel();
  const std::shared_ptr<ui::Label>& messageLabel();
  const std::shared_ptr<ui::Label>& progressLabel();
  ui::Button& cancelButton() const { return *cancelButton_; }

  virtual void setupSubviews();
  void cancelPressed();

 private:
  double progress_ = 0;
  std::optional<std::string> title_;
  std::optional<std::string> message_;
  std::optional<std::string> progressText_;
  std::shared_ptr<PLUploadingView> uploadingView_;
  std::shared_ptr<ui::Label> titleLabel_;
  std::shared_ptr<ui::Label> messageLabel_;
  std::shared_ptr<ui::Label> progressLabel_;
  std::shared_ptr<ui::Button> cancelButton_;
};
