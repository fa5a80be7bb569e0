#pragma once
// The white strip of a mission row that holds its chips: a PLMissionTagsColletionView filling it on
// a horizontal flow layout (insets top 11, left 0, bottom 11, right 15). Main thread only.
#include <memory>
#include <string>
#include <vector>

#include "missions/list/views/PLMissionTagsColletionView.h"
#include "platform/ui/View.h"

class PLMissionTagsView : public ui::View {
 public:
  PLMissionTagsView();

  PLMissionTagsColletionView& collectionView() const { return *collectionView_; }
  // Passed on to the chips.
  void setImages(std::vector<std::string> images, std::vector<std::string> texts,
                 std::vector<ui::Color> backgroundColors, std::vector<ui::Color> textColors);

  void layoutSubviews() override;

 private:
  std::shared_ptr<PLMissionTagsColletionView> collectionView_;
};
