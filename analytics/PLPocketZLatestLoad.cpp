#include "analytics/PLPocketZLatestLoad.h"

#include "platform/os/MainQueue.h"
#include "ui/base/PLLoading.h"

PLPocketZLatestLoad::Load PLPocketZLatestLoad::begin(bool withLoading) {
  OS_ASSERT_MAIN_THREAD();
  Load load;
  load.state_ = state_;
  load.number_ = ++state_->latest;
  load.showsIndicator_ = withLoading;
  if (withLoading) {
    state_->latestShowingIndicator = load.number_;
    PLLoading::showLoadingHUD(std::string(), 1);
  }
  return load;
}

bool PLPocketZLatestLoad::Load::end() const {
  OS_ASSERT_MAIN_THREAD();
  if (!state_) return false;
  if (showsIndicator_ && state_->latestShowingIndicator == number_) PLLoading::dismissLoadingHUD();
  return state_->latest == number_;
}
