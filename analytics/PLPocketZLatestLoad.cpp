/*
 * Numbers the loads of a view and lets an answer through only if its load is still the newest.
 * begin hands out a Load that shares the counters, both survey callbacks ask its end first, and
 * the rows or the error message go on only when that returns true.
 */
#include "analytics/PLPocketZLatestLoad.h"

#include <optional>
#include <string>
#include <utility>

#include "analytics/PLHomePocketZServerOwnerHandel.h"
#include "analytics/PLPocketZRequest.h"
#include "platform/os/MainQueue.h"
#include "ui/base/PLLoading.h"
#include "ui/base/PLToast.h"

PLPocketZLatestLoad::Load PLPocketZLatestLoad::begin(bool withLoading) {
  OS_ASSERT_MAIN_THREAD();
  Load load;
  load.state_ = state_;
  // Incremented before use, so the first load is 1 and 0 stands for none.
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
  // Comes before the newest check, so a superseded load still hides its own indicator. If load 1
  // shows it and load 2 does not, answer 1 hides it and is dropped; if both show it, only answer 2
  // hides it.
  if (showsIndicator_ && state_->latestShowingIndicator == number_) PLLoading::dismissLoadingHUD();
  return state_->latest == number_;
}

void PLPocketZLatestLoad::survey(const char* dimName, const PLPocketZScope& scope, bool withLoading,
                                 std::function<void(const SurveyRows&)> apply) {
  auto body = PLHomePockertZServerOwnerSurveyRequestModel::model();
  body->dimName = dimName;
  PLPocketZFillScope(*body, scope);
  survey(body, withLoading, std::move(apply));
}

void PLPocketZLatestLoad::survey(std::shared_ptr<PLHomePockertZServerOwnerSurveyRequestModel> body,
                                 bool withLoading, std::function<void(const SurveyRows&)> apply) {
  OS_ASSERT_MAIN_THREAD();
  // The views name only statistics of the table.
  const auto kind = PLPocketZRequest::surveyKindOf(body->dimName.value_or(""));
  const auto load = begin(withLoading);
  PLHomePocketZServerOwnerHandel::homePocketZServerOwnerSurvey(
      body, static_cast<std::uint64_t>(kind.value_or(0)),
      [load, apply = std::move(apply)](const PLHomePocketZServerOwnerHandel::Records& records) {
        if (!load.end()) return;
        SurveyRows rows;
        // Records of another type, and null ones, are left out, so `apply` gets no null rows.
        for (const auto& record : records)
          if (auto row =
                  std::dynamic_pointer_cast<PLHomePocketZServerOwnersurveyOwnerModel>(record))
            rows.push_back(row);
        apply(rows);
      },
      [load](const std::optional<std::string>& message) {
        if (!load.end()) return;
        PLToast::shareInstance().showMessage(message.value_or(""));
      });
}
