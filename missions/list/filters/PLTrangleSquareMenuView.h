#pragma once
// The bar of the two-filter mission lists: items of equal width (the screen's width shared out),
// each a flag icon, a title and a triangle, with thin separators between them. A tap opens the
// item (selected, triangle turned half a turn, string() its title) or closes it when it was open
// (string() nil), and reports the item's index from 0. The owner opens the filter panel and calls
// setValuedArray() after it has closed. Set colorArray before dataSource. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "missions/list/filters/FilterBarSelection.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/View.h"

class PLTrangleSquareMenuView : public ui::View {
 public:
  using Block = std::function<void(int64_t index)>;

  explicit PLTrangleSquareMenuView(const ui::Rect& frame = ui::Rect());

  // One flag image name per item.
  void setColorArray(std::vector<std::string> colorArray) { colorArray_ = std::move(colorArray); }
  const std::vector<std::string>& colorArray() const { return colorArray_; }
  // Item titles: builds the items, their lines, and one NO per item in valuedArray.
  void setDataSource(std::vector<std::string> dataSource);
  const std::vector<std::string>& dataSource() const { return dataSource_; }
  void setBlock(Block block) { block_ = std::move(block); }
  // Closes the open item; titles keep their colour.
  void setValuedArray(std::vector<bool> valuedArray);
  const std::vector<bool>& valuedArray() const { return valuedArray_; }
  // The title of the open item.
  const std::optional<std::string>& string() const { return string_; }
  // The width of an item.
  double lenth() const { return lenth_; }

  const std::vector<std::shared_ptr<ui::Button>>& itemsArr() const { return itemsArr_; }
  const std::vector<std::shared_ptr<ui::Button>>& triangleArr() const { return triangleArr_; }
  ui::Button* oldItem() const { return open_.item(); }
  ui::Button* oldTriangle() const { return open_.triangle(); }
  // The separators between neighbouring items, left to right.
  const std::vector<std::shared_ptr<ui::View>>& separators() const { return separators_; }

  void layoutSubviews() override;

 private:
  void click(ui::Button& sender);
  void placeItems();

  std::vector<std::string> colorArray_;
  std::vector<std::string> dataSource_;
  double lenth_ = 0;
  std::vector<std::shared_ptr<ui::Button>> flags_;
  std::vector<std::shared_ptr<ui::Button>> itemsArr_;
  std::vector<std::shared_ptr<ui::Button>> triangleArr_;
  std::vector<std::shared_ptr<ui::View>> separators_;
  std::shared_ptr<ui::View> bottomLine_;
  FilterBarSelection open_;
  std::vector<bool> valuedArray_;
  std::optional<std::string> string_;
  ui::ImagePtr norImage_green;
  ui::ImagePtr norImage_black;
  Block block_;
};
