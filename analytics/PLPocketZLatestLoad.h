#pragma once
// The loads of one chart view, so that only the newest counts: a new load supersedes the view's
// unanswered ones, whose answers (success or failure) are then dropped. The loading indicator a
// load showed is hidden when its answer comes, unless a newer load of the view has shown it since.
// A load holds the shared state, so an answer after the view is gone still hides what its load
// showed. Main thread only.
#include <cstdint>
#include <memory>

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

 private:
  std::shared_ptr<State> state_ = std::make_shared<State>();
};
