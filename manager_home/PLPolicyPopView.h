#pragma once
// The card that asks the user to accept the updated privacy policy and service agreement: a
// title, two fixed paragraphs that scroll together, and a bar with "不同意" and "同意". In the
// lower paragraph the two documents' names are green links. Every tap on a link or a button is
// reported to the delegate as a click type; the card opens nothing, closes nothing and stores
// nothing itself. The frame's width when it is made fixes the widths inside. Main thread only.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/PopupPresenter.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/View.h"
#include "ui/widgets/PLAttributeTapLabel.h"

class PLPolicyPopViewDelegate {
 public:
  virtual ~PLPolicyPopViewDelegate() = default;
  // 0 the privacy-policy link, 1 the service-agreement link, 2 "不同意", 3 "同意".
  virtual void policyViewClickWithClickType(std::int64_t clickType) = 0;
};

class PLPolicyPopView : public ui::View {
 public:
  explicit PLPolicyPopView(const ui::Rect& frame);

  // Held weakly: once the presenting screen is gone, taps report nothing.
  std::weak_ptr<PLPolicyPopViewDelegate> delegate() const { return delegate_; }
  void setDelegate(std::weak_ptr<PLPolicyPopViewDelegate> delegate) {
    delegate_ = std::move(delegate);
  }

  const std::string& contentTopText() const { return contentTopText_; }
  const std::string& contentBottonText() const { return contentBottonText_; }

  // What declining means wherever the card is shown: the presenter closes the card over
  // `duration`, and 0.3 s after it has gone the application terminates with status 0.
  static void dismissAndTerminate(ui::PopupPresenter& presenter, double duration);

  // The action of both buttons: reports the sender's tag.
  void btnClickWithSender(ui::Control& sender);

 private:
  void setupUI();
  void report(std::int64_t clickType);

  std::weak_ptr<PLPolicyPopViewDelegate> delegate_;
  std::string contentTopText_;
  std::string contentBottonText_;
  std::shared_ptr<ui::ScrollView> scrollView_;
  std::shared_ptr<ui::Label> topLabel_;
  std::shared_ptr<PLAttributeTapLabel> bottomLabel_;
};
