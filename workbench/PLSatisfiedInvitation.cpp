/*
 * Limits how often the survey invitation appears, using one stored user-defaults object, and shows
 * and answers its card. The claim itself writes the showing time, so a page calls claimIfDue once
 * and shows the card on true; a second call right after would return false. The consent card is
 * presented through centredPopup too, so a change there alters both.
 */
#include "workbench/PLSatisfiedInvitation.h"

#include "account/PLPersonalSatisfactionViewController.h"
#include "foundation/text/PLStringDate.h"
#include "platform/os/MainQueue.h"
#include "platform/os/TextNumber.h"
#include "platform/os/UserDefaults.h"
#include "ui/style/PLConstants.h"

namespace {
constexpr int64_t kInvitationInterval = 7776000000;  // ninety days, in milliseconds
}  // namespace

bool PLSatisfiedInvitation::claimIfDue() {
  OS_ASSERT_MAIN_THREAD();
  auto& defaults = os::UserDefaults::standard();
  os::Value info = defaults.objectForKey(kPopInfoKey);
  // The object is never created here: until a launch count has been stored, nothing is due and
  // nothing is written.
  if (!info.is_object()) return false;
  const int64_t now = os::textIntegerValue(PLString::currentDateTransformToTimeSp());
  if (!info.contains("launchTimes") || storedInteger(info["launchTimes"]) < 2) return false;
  // The gap must exceed the interval: exactly 7776000000 ms after the last showing is still too
  // early. A missing popTime skips this test.
  if (info.contains("popTime") && now - storedInteger(info["popTime"]) <= kInvitationInterval)
    return false;
  // The whole object is written back, so launchTimes survives beside the new popTime.
  info["popTime"] = now;
  defaults.setObject(kPopInfoKey, info);
  return true;
}

std::shared_ptr<ui::PopupPresenter> PLSatisfiedInvitation::present(
    std::weak_ptr<PLSatisfiedPopViewDelegate> delegate) {
  OS_ASSERT_MAIN_THREAD();
  auto pop = std::make_shared<PLPersonalSatisfiedPopView>(ui::Rect(0, 0, 280, 352.5));
  pop->setDelegate(std::move(delegate));
  auto presenter = centredPopup(pop);
  presenter->show(nullptr, PLPopupAnimationDuration, true);
  return presenter;
}

void PLSatisfiedInvitation::answer(ui::PopupPresenter& presenter, bool toDetail,
                                   ui::NavigationController* nav) {
  OS_ASSERT_MAIN_THREAD();
  presenter.dismiss(PLPopupAnimationDuration);
  if (!toDetail || !nav) return;
  auto survey = std::make_shared<PLPersonalSatisfactionViewController>();
  survey->setHidesBottomBarWhenPushed(true);
  nav->pushViewController(survey, true);
}

std::shared_ptr<ui::PopupPresenter> PLSatisfiedInvitation::centredPopup(
    std::shared_ptr<ui::View> content) {
  auto presenter = ui::PopupPresenter::make(std::move(content));
  presenter->layout = ui::PopupLayout::Center;
  presenter->slideStyle = ui::PopupSlideStyle::Shrink;
  presenter->dismissOnMaskTouched = false;
  presenter->dismissOppositeDirection = false;
  return presenter;
}

int64_t PLSatisfiedInvitation::storedInteger(const os::Value& value) {
  // Integers are read first so that large ones do not lose digits in a double; a fraction is cut
  // toward zero, 2.9 to 2.
  if (value.is_number_integer()) return value.get<int64_t>();
  if (value.is_number()) return static_cast<int64_t>(value.get<double>());
  if (value.is_string()) return os::textIntegerValue(value.get<std::string>());
  return 0;
}
