/*
 * Builds and submits what both decisions have in common, leaving two gaps for the subclass:
 * buildRows supplies the rows above the opinion, fillDecision the body fields that differ.
 * viewDidLoad stacks those rows, the opinion and the button; submitClick gathers the body, checks
 * the opinion and sends it; decided then leaves the screen. Blocks that need the screen hold it
 * weakly, so an answer may arrive after it has gone.
 */
#include "approvals/PLApproveDecisionViewController.h"

#include <string>
#include <utility>

#include "approvals/PLHomeApproveViewController.h"
#include "foundation/media/PLColor.h"
#include "foundation/text/PLString.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/NavigationController.h"
#include "rectification/PLOnlineHandle.h"
#include "ui/base/PLLoading.h"
#include "ui/base/PLToast.h"
#include "ui/style/PLConstants.h"

namespace {
constexpr double kDecisionSubmitHeight = 56;
constexpr std::size_t kDecisionOpinionLimit = 200;
}  // namespace

PLApproveDecisionViewController::PLApproveDecisionViewController() = default;
PLApproveDecisionViewController::~PLApproveDecisionViewController() = default;

const std::shared_ptr<PLOnlineTaskModel>& PLApproveDecisionViewController::record() {
  // A screen opened without a record gets an empty one on first use and keeps it, so callers can
  // dereference the result.
  if (!deliveryModel_) deliveryModel_ = PLOnlineTaskModel::model();
  return deliveryModel_;
}

// ---- building the view ----

void PLApproveDecisionViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewDidLoad();
  initBarButtonWithTitle("填写审批意见");
  auto root = view();
  root->setBackgroundColor(PLColorFromHex(PLGrayF5Hex));
  auto guide = root->safeAreaLayoutGuide();

  auto content = std::make_shared<ui::View>();
  content->setBackgroundColor(PLColorFromHex(PLWhiteHex));
  root->addSubview(content);
  // Must come before the opinion row, whose top hangs from the row returned here; with no rows
  // (null) the opinion starts at the content's top.
  auto lowest = buildRows(*content);

  approveSuggestionView_ = std::make_shared<PLTextView>();
  content->addSubview(approveSuggestionView_);
  approveSuggestionView_->configLeftTitle(std::string("审批意见"), std::nullopt, std::nullopt,
                                          std::string(kEmptyOpinionText), kDecisionOpinionLimit, 0);
  auto weak = weakSelf<PLApproveDecisionViewController>();
  textDelegate_ = std::make_shared<PLTextViewDelegate>();
  // The screen owns this delegate through textDelegate_, so a strong capture would form a cycle
  // and keep both alive.
  textDelegate_->plTextViewHeightChanged = [weak](double height, long tag) {
    if (auto self = weak.lock()) self->plTextViewHeightChanged(height, tag);
  };
  approveSuggestionView_->setPlTXDelegate(textDelegate_);
  approveSuggestionView_->makeConstraints([&](ui::ConstraintMaker& make) {
    if (lowest)
      make.top().equalTo(lowest->bottomAnchor());
    else
      make.top().equalTo(*content);
    make.left().right().equalTo(*content);
  });
  // Kept as a member because plTextViewHeightChanged rewrites its constant; the content's bottom
  // is tied to this row, so the white area grows with the text.
  approveSuggestionHeight_ =
      approveSuggestionView_->heightAnchor().equalToConstant(approveSuggestionView_->oldHeight());
  approveSuggestionHeight_->setActive(true);
  // The rows decide the content's height.
  content->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().left().right().equalTo(guide);
    make.bottom().equalTo(approveSuggestionView_->bottomAnchor());
  });

  submitButton_ = std::make_shared<PLShadowButton>();
  submitButton_->setTitle(std::string("提交"), ui::StateNormal);
  submitButton_->titleLabel().setFont(PLRegularFont(16));
  submitButton_->setTitleColor(PLColorFromHex(PLWhiteHex), ui::StateNormal);
  submitButton_->setBackgroundColor(PLThemeGreenColor());
  submitButton_->addAction(
      [weak](ui::Control&) {
        if (auto self = weak.lock()) self->submitClick(nullptr);
      },
      ui::TouchUpInside);
  root->addSubview(submitButton_);
  submitButton_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().right().bottom().equalTo(guide);
    make.height().equalTo(kDecisionSubmitHeight);
  });
}

// ---- reactions ----

void PLApproveDecisionViewController::plTextViewHeightChanged(double height, long) {
  OS_ASSERT_MAIN_THREAD();
  approveSuggestionHeight_->setConstant(height);
}

void PLApproveDecisionViewController::submitClick(os::Object*) {
  OS_ASSERT_MAIN_THREAD();
  auto body = PLOnlineCommonRequestModel::model();
  body->id = record()->ID;
  fillDecision(*body);
  // Set after fillDecision, so the typed opinion wins over anything a subclass puts in this field.
  // The check below comes before the loading HUD is shown, so its early return has nothing to
  // dismiss.
  body->approverText = approveSuggestionView_->remarks();
  if (PLString::isNilOrEmpty(body->approverText)) {
    PLToast::shareInstance().showMessage(kEmptyOpinionText);
    return;
  }
  PLLoading::showLoadingHUD(std::string("提交中..."), 0);
  auto weak = weakSelf<PLApproveDecisionViewController>();
  PLOnlineHandle::fetchProblemOnlineGetOrderDeliverApprovByModel(
      body,
      [weak](const os::Value&) {
        // Dismissed before the weak pointer is tested, so the HUD also goes away when the screen
        // no longer exists.
        PLLoading::dismissLoadingHUD();
        if (auto self = weak.lock()) self->decided();
      },
      [](const std::optional<std::string>& message) {
        PLLoading::dismissLoadingHUD();
        PLToast::shareInstance().showMessage(message.value_or(""));
      });
}

void PLApproveDecisionViewController::decided() {
  auto* nav = navigationController();
  if (!nav) return;
  // With a stack of root, home, detail and this screen, the pop removes the last two. Returning
  // straight after it keeps the loop from walking on over a changed stack.
  for (const auto& below : nav->viewControllers()) {
    if (auto home = std::dynamic_pointer_cast<PLHomeApproveViewController>(below)) {
      home->refreshData();
      nav->popToViewController(home.get(), true);
      return;
    }
  }
  nav->popToRootViewController(true);
}
