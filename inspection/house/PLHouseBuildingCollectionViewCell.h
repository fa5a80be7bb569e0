#pragma once
// A room tile of the building grid: the room number over a left-to-right gradient in the colours
// of the room's state. Built in code under the interface file "PLHouseBuildingCollectionViewCell".
// A reused tile drops the gradient of its earlier room, so exactly one lies beneath the label.
// Main thread only.
#include <memory>
#include <string>

#include "platform/ui/CollectionView.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layer.h"

class PLHouseBuildingCollectionViewCell : public ui::CollectionViewCell {
 public:
  PLHouseBuildingCollectionViewCell();

  ui::Label& label() const { return *label_; }

  // A new gradient [start, end] from left to right, framed to the tile, with that corner radius.
  std::shared_ptr<ui::GradientLayer> createChangeColorLayerWithStartColor(const ui::Color& start,
                                                                          const ui::Color& end,
                                                                          double cornerRadius);
  // The room number and the gradient of the state code (see colorsForStatus).
  void configWithRoom(const std::optional<std::string>& roomNum,
                      const std::optional<std::string>& statusCode);
  // The room number over a gradient of the two hex colours.
  void configWithRoom(const std::optional<std::string>& roomNum, const std::string& startHex,
                      const std::string& endHex);
  // Start and end colour of a room state: orange to check, receive or inspect; red to rectify;
  // blue rectified or to confirm; green for anything else.
  static std::pair<std::string, std::string> colorsForStatus(
      const std::optional<std::string>& statusCode);

  // The gradient beneath the label, when configured.
  ui::GradientLayer* gradient() const { return gradient_.get(); }

  void layoutSubviews() override;

 private:
  std::shared_ptr<ui::Label> label_;
  std::shared_ptr<ui::GradientLayer> gradient_;
};
