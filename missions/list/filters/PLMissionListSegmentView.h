#pragma once
// The sort bar above the to-do and done mission lists: titled items 70 points apart, each with a
// triangle, and last an image button for the combined filter. A tap opens the item (selected,
// triangle turned half a turn) or closes it when it was open, and reports 300 + the item's tag
// (301 sort, 302 type, 303 status, 304 combined filter). The bar never opens the filter panel
// itself: its owner does, and calls setValuedArray() after the panel has closed. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "missions/list/filters/FilterBarSelection.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/View.h"

class PLMissionListSegmentView : public ui::View {
 public:
  using Block = std::function<void(int64_t tag)>;

  static constexpr double kItemWidth = 70;

  explicit PLMissionListSegmentView(const ui::Rect& frame = ui::Rect());

  // Titles, the last entry being the image name of the combined filter button. Builds the buttons
  // and the two border lines; a second call appends to the item lists.
  void setDataSource(std::vector<std::string> dataSource);
  const std::vector<std::string>& dataSource() const { return dataSource_; }
  void setBlock(Block block) { block_ = std::move(block); }

  // Per title item, whether its filter holds a value: colours the titles and closes the open item.
  void setValuedArray(std::vector<bool> valuedArray);
  const std::vector<bool>& valuedArray() const { return valuedArray_; }
  // Selects the combined filter button (its selected image marks a combined filter with values).
  void setMuiltiValueButtonValue(bool value);
  // Retitles the open item after a sort choice.
  void handleTimeFliterTilteChangingToString(const std::string& text);

  // The title buttons, then the image button.
  const std::vector<std::shared_ptr<ui::Button>>& itemsArr() const { return itemsArr_; }
  const std::vector<std::shared_ptr<ui::Button>>& triangleArr() const { return triangleArr_; }
  // The open item and its triangle; nullptr when none is open (the image button has none).
  ui::Button* oldItem() const { return open_.item(); }
  ui::Button* oldTriangle() const { return open_.triangle(); }

  void layoutSubviews() override;

 private:
  void click(ui::Button& sender);
  void placeItems();

  std::vector<std::string> dataSource_;
  std::vector<std::shared_ptr<ui::Button>> itemsArr_;
  std::vector<std::shared_ptr<ui::Button>> triangleArr_;
  std::shared_ptr<ui::Button> imageButton_;
  std::vector<std::shared_ptr<ui::View>> lines_;
  FilterBarSelection open_;
  std::vector<bool> valuedArray_{true, false, false, false};
  ui::ImagePtr norImage_green;
  ui::ImagePtr norImage_black;
  Block block_;
};
