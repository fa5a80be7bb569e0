#pragma once
// For now a least form of the upload pop-up: a title, a message, the progress text over a bar of
// the progress (0 to 1), and a cancel button that runs the owner's block. Main thread only.
#include <functional>
#include <memory>
#include <string>

#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/View.h"

class PLUploadingPopView : public ui::View {
 public:
  explicit PLUploadingPopView(const ui::Rect& frame);

  void setTitle(const std::string& text) { titleLabel_->setText(text); }
  void setMessage(const std::string& text) { messageLabel_->setText(text); }
  void setProgressText(const std::string& text) { progressLabel_->setText(text); }
  const std::string& progressText() const { return progressLabel_->text(); }
  void setProgress(double progress);
  double progress() const { return progress_; }
  std::function<void()> cancelPressBlock;
  ui::Button& cancelButton() const { return *cancelButton_; }

  void layoutSubviews() override;

 private:
  std::shared_ptr<ui::Label> titleLabel_;
  std::shared_ptr<ui::Label> messageLabel_;
  std::shared_ptr<ui::Label> progressLabel_;
  std::shared_ptr<ui::View> track_;
  std::shared_ptr<ui::View> bar_;
  std::shared_ptr<ui::Button> cancelButton_;
  double progress_ = 0;
};
