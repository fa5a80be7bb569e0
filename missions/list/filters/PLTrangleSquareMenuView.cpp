/*
 * Builds a row of filter items from the titles, then places them and tracks which one is open.
 * setDataSource fills parallel vectors of flags, triangles and items in which one index means the
 * same item, and placeItems and setValuedArray rely on that. A tap runs click, which lets open_
 * decide between opening and closing, updates string_ and then calls the block.
 */
#include "missions/list/filters/PLTrangleSquareMenuView.h"

#include <algorithm>

#include "foundation/media/PLColor.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Screen.h"
#include "ui/style/PLConstants.h"

namespace {

constexpr const char* kTitleHex = "#333333";
constexpr const char* kLineHex = "#F0F0F0";
constexpr double kTriangleWidth = 8.65;
constexpr double kTriangleHeight = 6.5;

}  // namespace

PLTrangleSquareMenuView::PLTrangleSquareMenuView(const ui::Rect& frame) : ui::View(frame) {
  norImage_green = ui::Image::named("mission_trangle_sel");
  norImage_black = ui::Image::named("mission_trangle_nor");
}

void PLTrangleSquareMenuView::setDataSource(std::vector<std::string> dataSource) {
  OS_ASSERT_MAIN_THREAD();
  dataSource_ = std::move(dataSource);
  if (dataSource_.empty()) return;
  // The empty list has already returned, so the divisor is at least 1. Two titles on a screen 390
  // wide give 195 each.
  lenth_ = ui::Screen::main().bounds().width() / static_cast<double>(dataSource_.size());
  for (size_t i = 0; i < dataSource_.size(); ++i) {
    const auto tag = static_cast<long>(i + 1);
    auto flag = std::make_shared<ui::Button>();
    // With fewer image names than titles the later flags get no image, but the button is still
    // made so that flags_ stays in step with itemsArr_.
    if (i < colorArray_.size()) flag->setImage(ui::Image::named(colorArray_[i]));
    flag->sizeToFit();
    addSubview(flag);
    flags_.push_back(flag);

    auto triangle = std::make_shared<ui::Button>();
    triangle->setImage(norImage_black);
    triangle->setImage(norImage_green, ui::StateSelected);
    triangle->setTag(tag);
    triangle->setBounds({0, 0, kTriangleWidth, kTriangleHeight});
    addSubview(triangle);
    triangleArr_.push_back(triangle);

    auto item = std::make_shared<ui::Button>();
    item->setTitle(dataSource_[i]);
    item->setTitleColor(PLColorFromHex(kTitleHex));
    item->setTitleColor(PLColorFromHex(kTitleHex), ui::StateSelected);
    item->titleLabel().setFont(PLFontNamed("PingFangSC-Regular", 12));
    item->setContentHorizontalAlignment(ui::ContentHorizontalAlignment::Left);
    item->setTitleEdgeInsets({0, 28, 0, 0});
    // Tags count from 1 and click subtracts 1 to get back to the vector index.
    item->setTag(tag);
    item->addAction([this](ui::Control& sender) { click(static_cast<ui::Button&>(sender)); },
                    ui::TouchUpInside);
    addSubview(item);
    itemsArr_.push_back(item);
    valuedArray_.push_back(false);
  }
  bottomLine_ = std::make_shared<ui::View>();
  bottomLine_->setBackgroundColor(PLColorFromHex(kLineHex));
  addSubview(bottomLine_);
  for (size_t i = 0; i + 1 < dataSource_.size(); ++i) {
    auto separator = std::make_shared<ui::View>();
    separator->setBackgroundColor(PLColorFromHex(kLineHex));
    addSubview(separator);
    separators_.push_back(separator);
  }
  placeItems();
}

void PLTrangleSquareMenuView::layoutSubviews() {
  ui::View::layoutSubviews();
  placeItems();
}

// Items keep their places across the bar; heights and vertical centres follow the bar.
void PLTrangleSquareMenuView::placeItems() {
  const double height = bounds().height();
  const double w = lenth_;
  for (size_t i = 0; i < itemsArr_.size(); ++i) {
    const auto left = w * static_cast<double>(i);
    const ui::Size flag = flags_[i]->bounds().size;
    flags_[i]->setFrame({left + 11, (height - flag.height) / 2, flag.width, flag.height});
    // Puts the triangle's right edge 15 before the item's right edge, since 23.65 - 8.65 = 15.
    // With w = 195 the first centre is at x = 175.675. Moving the centre leaves the size set in
    // setDataSource alone.
    triangleArr_[i]->setCenter({left + w - 23.65 + kTriangleWidth / 2, height / 2});
    itemsArr_[i]->setFrame({left, 0, w, height});
  }
  // Layout can run before setDataSource has made the line; the loops are then empty too.
  if (bottomLine_) bottomLine_->setFrame({0, height - 0.5, bounds().width(), 0.5});
  for (size_t i = 0; i < separators_.size(); ++i)
    separators_[i]->setFrame({w * static_cast<double>(i + 1) - 0.25, 0, 0.5, height});
}

void PLTrangleSquareMenuView::click(ui::Button& sender) {
  OS_ASSERT_MAIN_THREAD();
  // A tag of 0 would wrap to a huge index, fail the bounds check below and pass a null triangle.
  const auto index = static_cast<size_t>(sender.tag() - 1);
  if (open_.toggle(sender, index < triangleArr_.size() ? triangleArr_[index].get() : nullptr))
    string_ = sender.currentTitle();
  else
    string_.reset();
  // Runs for opening and closing alike, after string_ is updated, so a block that reads string()
  // sees the new state.
  if (block_) block_(sender.tag() - 1);
}

void PLTrangleSquareMenuView::setValuedArray(std::vector<bool> valuedArray) {
  OS_ASSERT_MAIN_THREAD();
  open_.forget();
  valuedArray_ = std::move(valuedArray);
  // The caller's array may differ in length from the items: 3 values for 2 items reset 2. The
  // values are stored but do not steer the selection, which goes to false either way.
  const size_t count = std::min(valuedArray_.size(), itemsArr_.size());
  for (size_t i = 0; i < count; ++i) {
    itemsArr_[i]->setSelected(false);
    triangleArr_[i]->setSelected(false);
  }
}
