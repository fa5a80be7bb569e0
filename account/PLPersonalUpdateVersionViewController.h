#pragma once
// The about screen ("现场助手"): the download code image, the installed version, and entries that
// check for a newer version and open the service agreement and the privacy policy. A check that
// finds a newer version offers it in the upgrade pop-up; one that finds none says so, and a check
// that failed says that instead. Made from the storyboard "Personal" with the identifier
// "PLPersonalUpdateVersionViewController". Main thread only.
#include <cstdint>
#include <memory>

#include "platform/ui/Button.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "ui/base/PLBusyGuard.h"
#include "ui/base/PLRootBackViewController.h"

class PLPersonalUpdateVersionViewController final : public PLRootBackViewController {
 public:
  PLPersonalUpdateVersionViewController();
  ~PLPersonalUpdateVersionViewController() override;

  ui::ImageView* codeImageView() const { return codeImageView_.get(); }
  ui::Label* currentVersionLab() const { return currentVersionLab_.get(); }
  const ui::ConstraintPtr& iconTop() const { return iconTop_; }
  const ui::ConstraintPtr& titleBottom() const { return titleBottom_; }
  const ui::ConstraintPtr& policyTop() const { return policyTop_; }

  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;

  void checkNewVersion();
  void serviceAgreementClick();
  void privacyPolicyClick();

 private:
  void buildLayout();
  std::shared_ptr<ui::Button> entry(const char* title,
                                    void (PLPersonalUpdateVersionViewController::*action)());
  void presentAgreement(std::uint64_t viewType);

  std::shared_ptr<ui::ImageView> codeImageView_;
  std::shared_ptr<ui::Label> currentVersionLab_;
  ui::ConstraintPtr iconTop_;
  ui::ConstraintPtr titleBottom_;
  ui::ConstraintPtr policyTop_;
  PLBusyGuard busy_;  // from 检查更新 until the check has answered
};
