#include "inspection/house/PLRoomStateFilterCell.h"

#include "foundation/media/PLColor.h"
#include "foundation/text/PLString.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollView.h"
#include "ui/style/PLConstants.h"

namespace {
constexpr const char* kIdleBackground = "#FFFFFF";
constexpr const char* kIdleText = "#B4B4B4";
constexpr double kTopRow = 40;
// The part of a state's button above its title: the mark that takes the state's colour.
constexpr double kMarkHeight = 30;
}  // namespace

PLRoomStateFilterCell::PLRoomStateFilterCell(std::size_t stateCount) {
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  setBackgroundColor(PLColorFromHex("#F5F5F5"));
  auto& content = contentView();

  propertyLabel_ = std::make_shared<ui::Label>();
  propertyLabel_->setFont(PLSemiboldFont(16));
  propertyLabel_->setTextColor(PLColorFromHex("#333333"));
  content.addSubview(propertyLabel_);

  // The switch lies over the unit text and the arrow, so a tap on either reaches it.
  unitLabel_ = std::make_shared<ui::Label>();
  unitLabel_->setFont(PLRegularFont(14));
  unitLabel_->setTextColor(PLColorFromHex("#333333"));
  unitLabel_->setTextAlignment(ui::TextAlignment::Right);
  content.addSubview(unitLabel_);
  arrowImgView_ = std::make_shared<ui::ImageView>();
  arrowImgView_->setImage(ui::Image::named("online_batcharrow"));
  content.addSubview(arrowImgView_);
  unitButton_ = std::make_shared<ui::Button>(ui::ButtonType::Custom);
  unitButton_->addAction([this](ui::Control& c) { unitButtonClick(static_cast<ui::Button&>(c)); },
                         ui::TouchUpInside);
  content.addSubview(unitButton_);

  // Columns wider than the screen together (five at a quarter width each) scroll sideways.
  stateStrip_ = std::make_shared<ui::ScrollView>();
  stateStrip_->setShowsHorizontalScrollIndicator(false);
  content.addSubview(stateStrip_);
  for (std::size_t i = 0; i < stateCount; ++i) {
    const long tag = 10 + static_cast<long>(i);
    auto column = std::make_shared<ui::View>();
    auto button = std::make_shared<ui::Button>(ui::ButtonType::Custom);
    button->setTag(tag);
    button->setBackgroundColor(PLColorFromHex(kIdleBackground));
    button->addAction([this](ui::Control& c) { btnClick(static_cast<ui::Button&>(c)); },
                      ui::TouchUpInside);
    column->addSubview(button);
    auto label = std::make_shared<ui::Label>();
    label->setTag(tag);
    label->setFont(PLRegularFont(13));
    label->setTextColor(PLColorFromHex(kIdleText));
    label->setTextAlignment(ui::TextAlignment::Center);
    // The title lies on a white strip over the lower part of its button, so the chosen state's
    // colour shows above it as a mark while the title, drawn in that colour, stays readable.
    label->setBackgroundColor(PLColorFromHex(kIdleBackground));
    label->setAdjustsFontSizeToFitWidth(true);
    label->setMinimumScaleFactor(0.7);
    button->addSubview(label);
    stateStrip_->addSubview(column);
    stateView_.push_back(column);
    btnArray_.push_back(button);
    stateLabel_.push_back(label);
  }
}

void PLRoomStateFilterCell::layoutSubviews() {
  ui::TableViewCell::layoutSubviews();
  const double width = bounds().size.width;
  propertyLabel_->setFrame(ui::Rect(16, 10, width / 2 - 16, 20));
  unitLabel_->setFrame(ui::Rect(width / 2, 10, width / 2 - 36, 20));
  arrowImgView_->setFrame(ui::Rect(width - 30, 14, 12, 12));
  unitButton_->setFrame(ui::Rect(width / 2, 0, width / 2, kTopRow));
  const double column = columnWidth();
  const double count = static_cast<double>(stateView_.size());
  stateStrip_->setFrame(ui::Rect(0, kTopRow, width, kHeight - kTopRow));
  stateStrip_->setContentSize(ui::Size{count * column + (count - 1) * 0.5, kHeight - kTopRow});
  for (std::size_t i = 0; i < stateView_.size(); ++i) {
    auto& view = *stateView_[i];
    view.setFrame(ui::Rect(static_cast<double>(i) * (column + 0.5), 0, column, kHeight - kTopRow));
    btnArray_[i]->setFrame(view.bounds());
    stateLabel_[i]->setFrame(ui::Rect(0, kMarkHeight, column, kHeight - kTopRow - kMarkHeight));
    layoutColumn(i, view);
  }
}

void PLRoomStateFilterCell::layoutColumn(std::size_t index, ui::View& column) {
  (void)index, (void)column;
}

void PLRoomStateFilterCell::setLabelTextWithArray(const std::vector<std::string>& titles,
                                                  StateBlock block) {
  OS_ASSERT_MAIN_THREAD();
  block_ = std::move(block);
  setStateLabelTextWithTextArray(titles);
}

void PLRoomStateFilterCell::setStateLabelTextWithTextArray(const std::vector<std::string>& titles) {
  OS_ASSERT_MAIN_THREAD();
  for (auto& label : stateLabel_) {
    const auto index = static_cast<std::size_t>(label->tag() - 10);
    label->setText(index < titles.size() ? titles[index] : "");
  }
}

void PLRoomStateFilterCell::configUnitComponentWithState(bool state,
                                                         const std::optional<std::string>& unitText,
                                                         std::size_t unitCount) {
  OS_ASSERT_MAIN_THREAD();
  arrowImgView_->setHidden(unitCount <= 1);
  unitButton_->setUserInteractionEnabled(unitCount > 1);
  if (state) {
    arrowImgView_->setImage(ui::Image::named("online_batcharrow"));
    if (!PLString::isNilOrEmpty(unitText)) unitLabel_->setText(*unitText);
  } else {
    arrowImgView_->setImage(ui::Image::named("online_greenarrow"));
  }
  unitButton_->setSelected(!state);
}

void PLRoomStateFilterCell::btnClick(ui::Button& button) {
  OS_ASSERT_MAIN_THREAD();
  const int64_t tag = button.tag();
  if (tag == lastTag_) return;
  if (block_) block_(tag);
  dealUIChangeWithSelectTag(tag);
  lastTag_ = tag;
}

void PLRoomStateFilterCell::unitButtonClick(ui::Button& button) {
  OS_ASSERT_MAIN_THREAD();
  (void)button;
  if (unitSelectBlock_) unitSelectBlock_(selectState_);
  selectState_ = !selectState_;
}

void PLRoomStateFilterCell::dealUIChangeWithSelectTag(int64_t tag) {
  OS_ASSERT_MAIN_THREAD();
  for (auto& button : btnArray_) {
    if (button->tag() == lastTag_) {
      button->setBackgroundColor(PLColorFromHex(kIdleBackground));
    } else if (button->tag() == tag) {
      if (auto color = selectedBackgroundColor(tag))
        button->setBackgroundColor(PLColorFromHex(*color));
    }
  }
  for (auto& label : stateLabel_) {
    if (label->tag() == lastTag_) {
      label->setTextColor(PLColorFromHex(kIdleText));
    } else if (label->tag() == tag) {
      if (auto color = selectedTextColor(tag)) label->setTextColor(PLColorFromHex(*color));
    }
  }
}
