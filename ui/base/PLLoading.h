#pragma once
// The loading indicators: a looping vector animation with a short text.
//
// PLLoading is the one indicator of the process that covers the window while a request runs.
// Screens show it before a request and dismiss it in both callbacks. It dismisses itself when the
// session ends (token invalid or expired, user forbidden) and, as a watchdog, 61 seconds after a
// show that no dismissal followed. It also goes once the screen shown when it was shown has gone
// (left during its load, whose answer would have dismissed it): at the next touch, which then
// passes through, or half a second later. Shows run on the main thread; dismissLoadingHUD may be
// called from any thread (off the main thread it is passed to the main queue). Creating the
// indicator makes it the one that the foundation and the offline engine reach through
// PLUIServices.
//
// PLLoadingView is an in-place indicator that a feature view embeds in an area of its own. Main
// thread only, except that a session notification posted off the main thread is passed to the main
// queue.
//
// Styles: 0 is dark (clear backdrop, translucent black box, white animation and text), 1 is light
// (white backdrop, clear box, green animation, black text); any other style is light, except that
// PLLoading keeps a clear backdrop for it.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/net/PLObject.h"
#include "foundation/text/PLString.h"
#include "platform/os/MainQueue.h"
#include "platform/os/NotificationCenter.h"
#include "platform/ui/AnimationView.h"
#include "platform/ui/View.h"

class PLLoading final : public PLObject {
 public:
  // Created once on first use, from any thread; observes the three session notifications.
  static PLLoading& sharedInstance();
  PLLoading();
  ~PLLoading() override;

  void shouldMiss(const os::Notification& notification);

  // Shows the indicator with the text ("奋力加载中..." when it is nil, null, empty or "(null)").
  // While one is shown, it is dismissed and comes back 0.01 seconds later with the new text and
  // style (and without an offset). A non-zero style leaves the navigation bar uncovered; `offset`
  // moves the backdrop's top down by that many points instead of the default.
  static void showLoadingHUD(const PLString::Nullable& text, std::int64_t style);
  static void showLoadingHUD(const PLString::Nullable& text, std::int64_t style, double offset);
  // Marks every waiting show as dismissed and queues the removal of the backdrop.
  static void dismissLoadingHUD();
  // Whether the text is one of the request layer's fixed network-failure texts.
  bool isErrorFromSearveWithErrMag(const std::string& text) const;

  std::shared_ptr<ui::AnimationView> animationView() const { return animationView_; }
  void setAnimationView(std::shared_ptr<ui::AnimationView> view) {
    OS_ASSERT_MAIN_THREAD();
    animationView_ = std::move(view);
  }
  std::shared_ptr<ui::View> backView() const { return backView_; }
  void setBackView(std::shared_ptr<ui::View> view) {
    OS_ASSERT_MAIN_THREAD();
    backView_ = std::move(view);
  }
  // One entry per show still waiting for its watchdog, oldest first: 1 while no dismissal
  // followed that show, 0 once one did.
  std::vector<int>& showDismissShouldInfo() {
    OS_ASSERT_MAIN_THREAD();
    return showDismissShouldInfo_;
  }
  void setShowDismissShouldInfo(std::vector<int> info) {
    OS_ASSERT_MAIN_THREAD();
    showDismissShouldInfo_ = std::move(info);
  }

 private:
  void show(const PLString::Nullable& text, std::int64_t style, double offset);
  void build(const std::string& text, std::int64_t style);
  void watchdog();
  // Dismisses the indicator once the screen it was shown over has gone: that screen's answer,
  // which would have dismissed it, no longer comes.
  void watchOwner(std::uint64_t watch);

  std::shared_ptr<ui::AnimationView> animationView_;
  std::shared_ptr<ui::View> backView_;
  std::vector<int> showDismissShouldInfo_;
  std::optional<std::weak_ptr<os::Object>> owner_;  // the screen shown when it was shown
  std::uint64_t ownerWatch_ = 0;                    // the show whose owner is watched
  os::ObserverBag observers_;
};

class PLLoadingView : public ui::View {
 public:
  PLLoadingView();
  explicit PLLoadingView(const ui::Rect& frame);
  ~PLLoadingView() override;

  // Builds the views on the first call, then plays the animation; each show stops it again 61
  // seconds later, whatever happened in between. The text is shown as given.
  void showLoadingHUD(const std::string& text, std::int64_t style);
  void shouldMiss(const os::Notification& notification);
  // Stops the animation; the views stay (the embedding view removes or hides this one).
  void dismissLoadingHUD();
  void addNotice();

  std::shared_ptr<ui::AnimationView> animationView() const { return animationView_; }
  void setAnimationView(std::shared_ptr<ui::AnimationView> view) {
    animationView_ = std::move(view);
  }
  std::shared_ptr<ui::View> backView() const { return backView_; }
  void setBackView(std::shared_ptr<ui::View> view) { backView_ = std::move(view); }

 private:
  void build(const std::string& text, std::int64_t style);

  std::shared_ptr<ui::AnimationView> animationView_;
  std::shared_ptr<ui::View> backView_;
  os::ObserverBag observers_;
};
