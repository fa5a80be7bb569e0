#pragma once
// The loads of one chart view, so that only the newest counts: a new load supersedes the view's
// unanswered ones, whose answers (success or failure) are then dropped. The loading indicator a
// load showed is hidden when its answer comes, unless a newer load of the view has shown it since.
// A load holds the shared state, so an answer after the view is gone still hides what its load
// showed. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "analytics/PLHomePockertZServerOwnerSurveyRequestModel.h"
#include "analytics/PLHomePocketZServerOwnersurveyOwnerModel.h"
#include "analytics/PLPocketZScope.h"

class PLPocketZLatestLoad final {
  struct State {
    std::uint64_t latest = 0;
    std::uint64_t latestShowingIndicator = 0;
  };

 public:
  class Load {
   public:
    // Called when the load's answer comes: hides the indicator as above and answers whether the
    // load is still the view's newest (its answer is to be applied).
    bool end() const;

   private:
    friend class PLPocketZLatestLoad;
    std::shared_ptr<State> state_;
    std::uint64_t number_ = 0;
    bool showsIndicator_ = false;
  };

  // Starts a load, showing the loading indicator (empty text, style 1) when asked to.
  Load begin(bool withLoading);

  using SurveyRows = std::vector<std::shared_ptr<PLHomePocketZServerOwnersurveyOwnerModel>>;
  // Asks, as a new load, for the owner survey statistic `dimName` within `scope` (a fresh body
  // filled by the scope rule). Only the newest load's answer counts: its rows go to `apply`, its
  // failure shows the server's message.
  void survey(const char* dimName, const PLPocketZScope& scope, bool withLoading,
              std::function<void(const SurveyRows&)> apply);
  // The same with a body the view has filled itself; its `dimName` picks the service's kind.
  void survey(std::shared_ptr<PLHomePockertZServerOwnerSurveyRequestModel> body, bool withLoading,
              std::function<void(const SurveyRows&)> apply);

 private:
  std::shared_ptr<State> state_ = std::make_shared<State>();
};
