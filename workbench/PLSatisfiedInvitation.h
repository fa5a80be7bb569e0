#pragma once
// The invitation to the product-satisfaction survey, one rule for every page that raises it: due
// once the application was launched twice, and at most once in ninety days; it counts as shown
// from the moment it is found due, whether the user answers it or not. The card comes up in the
// middle of the screen over a mask that ignores taps; accepting pushes the survey. Main thread
// only.
#include <cstdint>
#include <memory>

#include "account/PLPersonalSatisfiedPopView.h"
#include "platform/os/Value.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/PopupPresenter.h"

class PLSatisfiedInvitation final {
 public:
  // User-defaults key of the launch count ("launchTimes") and the last invitation ("popTime",
  // milliseconds since 1970).
  static constexpr const char* kPopInfoKey = "app_satisfied_popinfo";

  // Whether the invitation is due now; when it is, the time is stored as its last showing.
  static bool claimIfDue();
  // Shows the card; the presenter stays alive while the card shows.
  static std::shared_ptr<ui::PopupPresenter> present(
      std::weak_ptr<PLSatisfiedPopViewDelegate> delegate);
  // The card's answer: it closes and, when the user accepted, the survey is pushed on `nav`.
  static void answer(ui::PopupPresenter& presenter, bool toDetail, ui::NavigationController* nav);

  // The pop-up presentation the home pages share: centred, growing in, no dismissal by the mask.
  static std::shared_ptr<ui::PopupPresenter> centredPopup(std::shared_ptr<ui::View> content);
  // A stored number or decimal text as an integer; anything else is 0.
  static int64_t storedInteger(const os::Value& value);
};
