#pragma once
// My reports: the missions the signed-in foreman created, on one page without tabs, search or
// filter bar, with a floating button for a new mission. Everything else (refresh, load more, retry,
// notifications, the income-change reminder, the row tap) is the mission list screen's own. Main
// thread only.
#include <cstdint>
#include <memory>

#include "missions/list/PLMissionViewController.h"
#include "platform/ui/Button.h"

class PLRecordingViewController : public PLMissionViewController {
 public:
  // The list type the service is asked for: the missions created by the user.
  static constexpr std::int64_t kCreatedListType = 7;

  std::shared_ptr<ui::Button> addButton() const { return addButton_; }
  void viewDidLoad() override;
  // The list screen's steps blank the top item's title; this screen keeps its own.
  void viewWillAppear(bool animated) override;
  // Pushes the new-mission screen.
  void addClick();

 protected:
  std::int64_t serviceListType(std::int64_t) const override { return kCreatedListType; }
  std::uint64_t pageArrangement() const override { return PLMissionListScrollView::OnePage; }
  void placeNavView(const std::shared_ptr<PLMissionListNavView>& navView) override;
  void loadFirstPages() override;
  bool toastsEveryCount() const override { return true; }

 private:
  std::shared_ptr<ui::Button> addButton_;
};
