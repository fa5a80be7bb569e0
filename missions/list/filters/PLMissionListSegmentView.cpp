/*
 * Builds the titled buttons, their triangles and the image button, and turns taps into block
 * calls. setDataSource() numbers the controls with tags from 1, and click() uses the tag both to
 * find the triangle and to form the reported number. The open item lives in open_, which click()
 * toggles and setValuedArray() forgets. Each layout pass renews the heights, while horizontal
 * positions stay as setDataSource() set them.
 */
#include "missions/list/filters/PLMissionListSegmentView.h"

#include <algorithm>

#include "foundation/media/PLColor.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Screen.h"
#include "ui/base/PLLocalizedText.h"
#include "ui/style/PLConstants.h"

namespace {

constexpr const char* kTitleHex = "#333333";
constexpr double kTitleGap = 2;  // between a title and its triangle

// An empty part counts as not found, although find() would report it at position 0; otherwise an
// empty localized text would match every title.
bool contains(const std::string& text, const std::string& part) {
  return !part.empty() && text.find(part) != std::string::npos;
}

}  // namespace

PLMissionListSegmentView::PLMissionListSegmentView(const ui::Rect& frame) : ui::View(frame) {
  norImage_green = ui::Image::named("mission_trangle_sel");
  norImage_black = ui::Image::named("mission_trangle_nor");
}

void PLMissionListSegmentView::setDataSource(std::vector<std::string> dataSource) {
  OS_ASSERT_MAIN_THREAD();
  dataSource_ = std::move(dataSource);
  // An empty list is stored but builds nothing, since the code below needs a last entry; a single
  // entry gives the image button alone.
  if (dataSource_.empty()) return;
  const double height = bounds().height();
  const size_t titles = dataSource_.size() - 1;
  for (size_t i = 0; i < titles; ++i) {
    const auto tag = static_cast<long>(i + 1);
    auto triangle = std::make_shared<ui::Button>();
    triangle->setImage(norImage_black);
    triangle->setImage(norImage_green, ui::StateSelected);
    triangle->setTag(tag);
    // Without the image the triangle has no size but is still created, which keeps triangleArr_ in
    // step with the titles, index for index.
    const ui::Size size = norImage_black ? norImage_black->size() : ui::Size{};
    triangle->setFrame({(static_cast<double>(i) + 1) * kItemWidth - 0.5, (height - size.height) / 2,
                        size.width, size.height});
    addSubview(triangle);
    triangleArr_.push_back(triangle);

    auto item = std::make_shared<ui::Button>();
    item->setTitle(dataSource_[i]);
    item->setTitleColor(PLColorFromHex(kTitleHex));
    item->setTitleColor(PLColorFromHex(kTitleHex), ui::StateSelected);
    item->titleLabel().setFont(PLFontNamed("PingFangSC-Regular", 12));
    item->titleLabel().setLineBreakMode(ui::LineBreakMode::TruncatingTail);
    item->setTag(tag);
    // Item 0 spans 7.5 to 77.5 and its triangle starts at 69.5, so the right inset below is 77.5 -
    // 69.5 + 2 = 10.
    item->setFrame({static_cast<double>(i) * kItemWidth + 7.5, 0, kItemWidth, height});
    // The title keeps clear of its triangle, which stands inside the button's right end.
    item->setTitleEdgeInsets(
        {0, 0, 0, item->frame().maxX() - triangle->frame().minX() + kTitleGap});
    item->addAction([this](ui::Control& sender) { click(static_cast<ui::Button&>(sender)); },
                    ui::TouchUpInside);
    addSubview(item);
    itemsArr_.push_back(item);
  }

  imageButton_ = std::make_shared<ui::Button>();
  imageButton_->setImage(ui::Image::named(dataSource_.back()));
  imageButton_->setImage(ui::Image::named("mission_filter_valued"), ui::StateSelected);
  // The tag equals the number of entries: three titles and the image name give 4, reported as 304.
  imageButton_->setTag(static_cast<long>(dataSource_.size()));
  imageButton_->setFrame({ui::Screen::main().bounds().width() - 53, 0, 48, height});
  imageButton_->addAction([this](ui::Control& sender) { click(static_cast<ui::Button&>(sender)); },
                          ui::TouchUpInside);
  addSubview(imageButton_);
  itemsArr_.push_back(imageButton_);

  for (int edge = 0; edge < 2; ++edge) {
    auto line = std::make_shared<ui::View>();
    line->setBackgroundColor(PLColorFromHex("#f5f5f5"));
    addSubview(line);
    lines_.push_back(line);
  }
  // The lines have no frame until this call.
  placeItems();
}

void PLMissionListSegmentView::layoutSubviews() {
  ui::View::layoutSubviews();
  placeItems();
}

// Follows the bar's height: buttons span it, triangles stay centred, the lines at its edges.
void PLMissionListSegmentView::placeItems() {
  const double height = bounds().height();
  for (auto& item : itemsArr_) {
    ui::Rect frame = item->frame();
    frame.size.height = height;
    frame.origin.y = 0;
    item->setFrame(frame);
  }
  for (auto& triangle : triangleArr_) triangle->setCenter({triangle->center().x, height / 2});
  const double width = bounds().width();
  // The first line lies on the top edge; a later one ends at the bottom, so at height 44 it starts
  // at 43.5.
  for (size_t i = 0; i < lines_.size(); ++i)
    lines_[i]->setFrame({0, i == 0 ? 0 : height - 0.5, width, 0.5});
}

void PLMissionListSegmentView::click(ui::Button& sender) {
  OS_ASSERT_MAIN_THREAD();
  if (&sender == imageButton_.get()) {
    // No triangle; its selected look is setMuiltiValueButtonValue's.
    open_.toggle(sender, nullptr, false);
  } else {
    const auto index = static_cast<size_t>(sender.tag() - 1);
    // A tag beyond the triangles gives nullptr, which toggle() accepts.
    open_.toggle(sender, index < triangleArr_.size() ? triangleArr_[index].get() : nullptr);
  }
  // Called after the toggle, so the block can read oldItem() to tell an opening tap from a closing
  // one; both report the same number.
  if (block_) block_(300 + sender.tag());
}

void PLMissionListSegmentView::setValuedArray(std::vector<bool> valuedArray) {
  OS_ASSERT_MAIN_THREAD();
  // Turns the open triangle back while its pointer is still held; the loop below clears the
  // selected states, which forget() leaves alone.
  open_.forget();
  valuedArray_ = std::move(valuedArray);
  // The shorter list decides: with three titles and four flags, the fourth flag is stored but
  // colours nothing.
  const size_t titles = std::min(valuedArray_.size(), triangleArr_.size());
  for (size_t i = 0; i < titles; ++i) {
    itemsArr_[i]->setSelected(false);
    triangleArr_[i]->setSelected(false);
    const ui::Color color = PLColorFromHex(valuedArray_[i] ? PLMainGreenHex : kTitleHex);
    itemsArr_[i]->setTitleColor(color);
    // The selected state has a colour of its own from setDataSource(), so it is set too, or the
    // open title would keep the old one.
    itemsArr_[i]->setTitleColor(color, ui::StateSelected);
  }
}

void PLMissionListSegmentView::setMuiltiValueButtonValue(bool value) {
  OS_ASSERT_MAIN_THREAD();
  if (imageButton_) imageButton_->setSelected(value);
}

void PLMissionListSegmentView::handleTimeFliterTilteChangingToString(const std::string& text) {
  OS_ASSERT_MAIN_THREAD();
  // The title to change is found through the open item, so this has to run before setValuedArray()
  // forgets it.
  if (!open_.item()) return;
  const auto more = [](const std::string& key) { return PLLocalizedText(key) + "..."; };
  const std::string finished = PLLocalizedText("pl_mission_list_timeType_finishedTime");
  const std::string started = PLLocalizedText("pl_mission_list_timeType_startTime");
  // A text that matches none of the cases is shown unchanged; the others are cut to the name of
  // their field plus "...", so both directions of a sort read the same.
  std::string title = text;
  if (text == PLLocalizedText("pl_mission_list_houseNumber_ascending"))
    title = more("pl_mission_list_houseNumber");
  else if (text == PLLocalizedText("pl_mission_list_timeType_convenientTime_des") ||
           text == PLLocalizedText("pl_mission_list_timeType_convenientTime_asc"))
    title = more("pl_mission_list_timeType_convenientTime");
  else if (contains(text, finished))
    title = finished + "...";
  else if (contains(text, started))
    title = started + "...";
  open_.item()->setTitle(title);
}
