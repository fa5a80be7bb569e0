#pragma once
// The signature screen: a pad and a clear button, "完成" hands the signature to the caller's
// block and leaves. Presented alone in its landscape container it dismisses the container, or
// with `tagControllViewNum` ≥ 1 returns to the first screen of the window's root stack; pushed
// onto a stack it pops by `tagControllViewNum` screens. Posts kPLSignRefreshBatchNotification
// whenever it is about to disappear. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/NavigationController.h"
#include "ui/base/PLRootBackViewController.h"
#include "ui/capture/SignatureViewQuartzQuadratic.h"

inline constexpr const char* kPLSignRefreshBatchNotification =
    "com.UISignRefreshBatch.notification.pelor";

class PLSignatureViewController : public PLRootBackViewController {
 public:
  using SignatureBlock = std::function<void(const ui::ImagePtr&)>;

  PLSignatureViewController();
  ~PLSignatureViewController() override;

  void setSignature(SignatureBlock block) { Signature_ = std::move(block); }
  int64_t tagControllViewNum() const { return tagControllViewNum_; }
  void setTagControllViewNum(int64_t num) { tagControllViewNum_ = num; }
  // The pad (made with the view).
  SignatureViewQuartzQuadratic* signatureView() const { return signatureView_.lock().get(); }
  ui::Button* cleanButton() const { return cleanButton_.get(); }

  void viewDidLoad() override;
  void viewDidLayoutSubviews() override;
  void viewWillDisappear(bool animated) override;

  void finifshAction();
  void cleanAction();
  void popWhereFrom() override;

 private:
  std::weak_ptr<SignatureViewQuartzQuadratic> signatureView_;
  std::shared_ptr<ui::Button> cleanButton_;
  SignatureBlock Signature_;
  int64_t tagControllViewNum_ = 0;
};

// The landscape container whose first screen is the signature screen ("Main" /
// "PLSignatureNavigationController").
class PLSignatureNavigationController : public ui::NavigationController {
 public:
  PLSignatureNavigationController();
  std::shared_ptr<PLSignatureViewController> signatureViewController() const;

  bool shouldAutorotate() const override { return false; }
  unsigned supportedInterfaceOrientations() const override { return ui::OrientationMaskLandscape; }
  ui::InterfaceOrientation preferredInterfaceOrientationForPresentation() const override {
    return ui::InterfaceOrientation::LandscapeRight;
  }
};
