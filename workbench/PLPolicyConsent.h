#pragma once
// The consent to the privacy policy and service agreement, as every page that asks for it
// handles it: due while the running version's flag is not "1"; the card shows centred; its links
// present the agreement page (privacy policy for the first link, service agreement for the
// second) over the asking page and keep the card; declining closes the card and quits; agreeing
// closes it and stores the flag for the running version. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>

#include "manager_home/PLPolicyPopView.h"
#include "platform/ui/PopupPresenter.h"
#include "platform/ui/ViewController.h"

class PLPolicyConsent final {
 public:
  // Whether the running version has not been agreed to.
  static bool isDue();
  // Shows the card with `delegate` receiving its click types.
  static std::shared_ptr<ui::PopupPresenter> present(
      std::weak_ptr<PLPolicyPopViewDelegate> delegate);
  // The card's click type; `host` presents the agreement page; `agreed` runs once the card has
  // gone after an agreement.
  static void answer(ui::PopupPresenter& presenter, std::int64_t clickType,
                     ui::ViewController& host, std::function<void()> agreed = nullptr);
  // A link's click type (0 the privacy policy, 1 the service agreement): `host` presents the page
  // in a navigation stack of its own.
  static void showAgreement(ui::ViewController& host, std::int64_t clickType);
};
