/*
 * Decides whether the running version still needs the user's consent, shows the consent card and
 * turns each click on it into an action. The state it keeps is one user-defaults flag per version,
 * read by isDue and written on agreement. A page keeps the presenter that present returns and
 * hands it to answer with the click type.
 */
#include "workbench/PLPolicyConsent.h"

#include <string>

#include "account/PLPolicyAgreementViewController.h"
#include "foundation/text/PLString.h"
#include "platform/os/Format.h"
#include "platform/os/MainQueue.h"
#include "platform/os/UserDefaults.h"
#include "platform/ui/NavigationController.h"
#include "ui/style/PLConstants.h"
#include "workbench/PLSatisfiedInvitation.h"

namespace {

// The version is part of the key, so an update finds no flag and asks again: for a version text
// "1.2" the key is "agreementReadFlag1.2".
std::string agreementFlagKey() {
  return os::format("agreementReadFlag%@", PLString::versionString());
}

void presentAgreement(ui::ViewController& host, std::uint64_t viewType) {
  auto page = std::make_shared<PLPolicyAgreementViewController>();
  page->setViewType(viewType);
  auto nav = std::make_shared<ui::NavigationController>(page);
  nav->setModalPresentationStyle(ui::ModalPresentationStyle::FullScreen);
  if (auto* stack = host.navigationController())
    stack->present(nav, true);
  else
    host.present(nav, true);
}

}  // namespace

bool PLPolicyConsent::isDue() {
  return os::UserDefaults::standard().stringForKey(agreementFlagKey()) != "1";
}

std::shared_ptr<ui::PopupPresenter> PLPolicyConsent::present(
    std::weak_ptr<PLPolicyPopViewDelegate> delegate) {
  OS_ASSERT_MAIN_THREAD();
  auto pop = std::make_shared<PLPolicyPopView>(ui::Rect(0, 0, 280, 352.5));
  pop->setDelegate(std::move(delegate));
  auto presenter = PLSatisfiedInvitation::centredPopup(pop);
  presenter->show(nullptr, PLPopupAnimationDuration, true);
  return presenter;
}

void PLPolicyConsent::answer(ui::PopupPresenter& presenter, std::int64_t clickType,
                             ui::ViewController& host, std::function<void()> agreed) {
  OS_ASSERT_MAIN_THREAD();
  switch (clickType) {
    case 0:
    case 1:
      showAgreement(host, clickType);
      break;
    case 2:
      PLPolicyPopView::dismissAndTerminate(presenter, PLPopupAnimationDuration);
      break;
    // Any click type other than 0, 1 and 2 counts as agreement, so a further button needs a case
    // of its own.
    default:
      // Set before the dismissal starts, so the callback is in place however soon the card has
      // gone.
      presenter.didDismiss = std::move(agreed);
      presenter.dismiss(PLPopupAnimationDuration);
      os::UserDefaults::standard().setString(agreementFlagKey(), "1");
      break;
  }
}

void PLPolicyConsent::showAgreement(ui::ViewController& host, std::int64_t clickType) {
  OS_ASSERT_MAIN_THREAD();
  // The page's view types run opposite to the click types: click 0 opens type 1, click 1 opens
  // type 0.
  presentAgreement(host, clickType == 0 ? 1 : 0);
}
