/*
 * Gives the four-state filter cell its icons, column sizes and chosen colours. Colours come from
 * the lists a screen passes in or, while a list is empty, from the built-in table; background and
 * text decide this separately.
 */
#include "inspection/house/PLBuildingRoomStateCell.h"

#include "platform/os/MainQueue.h"
#include "platform/ui/Image.h"
#include "platform/ui/Nib.h"

namespace {
ui::RegisterNib<PLBuildingRoomStateCell> PLBuildingRoomStateCellNib("PLBuildingRoomStateCell");

constexpr const char* kFourStateColors[] = {"#000000", "#FC5959", "#47A7F3", "#81CD42"};

std::optional<std::string> fromList(const std::vector<std::string>& list, int64_t tag) {
  const auto index = static_cast<std::size_t>(tag - 10);
  // A tag below 10 wraps to a huge index in the cast, but the first test rejects it. With three
  // colours in the list, tag 12 gives the third and tag 13 gives none.
  if (tag < 10 || index >= list.size()) return std::nullopt;
  return list[index];
}
std::optional<std::string> fromTable(int64_t tag) {
  if (tag < 10 || tag > 13) return std::nullopt;
  return kFourStateColors[tag - 10];
}
}  // namespace

PLBuildingRoomStateCell::PLBuildingRoomStateCell() : PLRoomStateFilterCell(4) {
  // Icons are added in column order, so icon i belongs to column i; setStateIconImages and
  // layoutColumn both index on that.
  for (auto& column : stateView()) {
    auto icon = std::make_shared<ui::ImageView>();
    column->addSubview(icon);
    stateIconCollection_.push_back(icon);
  }
  // The first state starts chosen; no block is set yet, so only the colours change.
  btnClick(*btnArray().front());
}

void PLBuildingRoomStateCell::setStateIconImages(const std::vector<std::string>& images,
                                                 const std::vector<std::string>& backgroundColors,
                                                 const std::vector<std::string>& textColors) {
  OS_ASSERT_MAIN_THREAD();
  stateIconImages_ = images;
  selectedBackgroundColors_ = backgroundColors;
  selectedTextColors_ = textColors;
  if (images.empty()) return;
  for (std::size_t i = 0; i < stateIconCollection_.size(); ++i)
    stateIconCollection_[i]->setImage(i < images.size() ? ui::Image::named(images[i]) : nullptr);
}

std::optional<std::string> PLBuildingRoomStateCell::selectedBackgroundColor(int64_t tag) const {
  return selectedBackgroundColors_.empty() ? fromTable(tag)
                                           : fromList(selectedBackgroundColors_, tag);
}

std::optional<std::string> PLBuildingRoomStateCell::selectedTextColor(int64_t tag) const {
  return selectedTextColors_.empty() ? fromTable(tag) : fromList(selectedTextColors_, tag);
}

double PLBuildingRoomStateCell::columnWidth() const {
  // 1.5 points are kept out of the split: a width of 321.5 gives four columns of 80.
  return (bounds().size.width - 1.5) / 4;
}

double PLBuildingRoomStateCell::titleTop() const {
  return 26;  // under the icon
}

void PLBuildingRoomStateCell::layoutColumn(std::size_t index, ui::View& column) {
  const double width = column.bounds().size.width;
  // Centred across the column: at a width of 80 the icon starts at x 30.
  stateIconCollection_[index]->setFrame(ui::Rect((width - 20) / 2, 4, 20, 20));
}
