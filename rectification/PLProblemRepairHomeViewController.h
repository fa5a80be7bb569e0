#pragma once
// For now a stand-in for the rectification home: an empty screen that keeps what it was given,
// the last reload it was asked for included. The screen itself comes with its feature. Made from
// the storyboard "Main" with the identifier "PLProblemRepairHomeViewController". Main thread only.

#include <cstdint>
#include <optional>
#include <utility>

#include "platform/ui/ViewController.h"

class PLProblemRepairHomeViewController : public ui::ViewController {
 public:
  using Reload = std::pair<std::int64_t, std::int64_t>;

  void viewDidLoad() override;
  // Reloads the list of a view type and item type.
  void tableViewRefreshActionWithViewType(std::int64_t viewType, std::int64_t itemType) {
    lastReload_ = Reload{viewType, itemType};
  }
  const std::optional<Reload>& lastReload() const { return lastReload_; }

 private:
  std::optional<Reload> lastReload_;
};
