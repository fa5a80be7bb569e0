#pragma once
// The five-state filter cell of the building pages (tags 10 to 14), built in code under the
// interface file "PLBuildingRoomOtherStateCell". It starts with tag 10 as the chosen state but
// uncoloured. `stateViewWidth` is the width of one state column; the page sets it. Main thread
// only.
#include "inspection/house/PLRoomStateFilterCell.h"

class PLBuildingRoomOtherStateCell : public PLRoomStateFilterCell {
 public:
  PLBuildingRoomOtherStateCell();

  ui::ImageView& arrowImageView() const { return arrowImgView(); }
  double stateViewWidth() const { return stateViewWidth_; }
  void setStateViewWidth(double width);

 protected:
  std::optional<std::string> selectedBackgroundColor(int64_t tag) const override;
  std::optional<std::string> selectedTextColor(int64_t tag) const override;
  double columnWidth() const override { return stateViewWidth_; }

 private:
  double stateViewWidth_ = 0;
};
