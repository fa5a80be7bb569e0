#pragma once
// The grid of option buttons that filters and forms pick texts from. For now only its basic
// set-up and the chosen list, which owners read; the options, cells and choice rules come later.
// Main thread only.
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/CollectionView.h"
#include "platform/ui/CollectionViewLayout.h"

class PLMissionButtonsCollectionView : public ui::CollectionView {
 public:
  // Without a layout the default flow layout is installed.
  explicit PLMissionButtonsCollectionView(
      const ui::Rect& frame = ui::Rect(),
      std::shared_ptr<ui::CollectionViewLayout> layout = nullptr);

  const std::vector<std::string>& currentArray() const { return currentArray_; }
  void setCurrentArray(std::vector<std::string> chosen) { currentArray_ = std::move(chosen); }

 private:
  static std::shared_ptr<ui::CollectionViewLayout> defaultLayout();

  std::vector<std::string> currentArray_;
};
