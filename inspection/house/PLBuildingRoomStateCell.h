#pragma once
// The four-state filter cell of the building pages (tags 10 to 13), built in code under the
// interface file "PLBuildingRoomStateCell". It starts with tag 10 chosen and coloured. A screen
// may give per-state icons and chosen colours of its own. Main thread only.
#include <string>
#include <vector>

#include "inspection/house/PLRoomStateFilterCell.h"

class PLBuildingRoomStateCell : public PLRoomStateFilterCell {
 public:
  PLBuildingRoomStateCell();

  const std::vector<std::shared_ptr<ui::ImageView>>& stateIconCollection() const {
    return stateIconCollection_;
  }
  const std::vector<std::string>& selectedBackgroundColors() const {
    return selectedBackgroundColors_;
  }
  const std::vector<std::string>& selectedTextColors() const { return selectedTextColors_; }
  const std::vector<std::string>& stateIconImages() const { return stateIconImages_; }
  // Keeps the three lists; icon i gets image i when names are given (none past the list's end).
  void setStateIconImages(const std::vector<std::string>& images,
                          const std::vector<std::string>& backgroundColors,
                          const std::vector<std::string>& textColors);

 protected:
  std::optional<std::string> selectedBackgroundColor(int64_t tag) const override;
  std::optional<std::string> selectedTextColor(int64_t tag) const override;
  double columnWidth() const override;
  double titleTop() const override;
  void layoutColumn(std::size_t index, ui::View& column) override;

 private:
  std::vector<std::shared_ptr<ui::ImageView>> stateIconCollection_;
  std::vector<std::string> selectedBackgroundColors_;
  std::vector<std::string> selectedTextColors_;
  std::vector<std::string> stateIconImages_;
};
