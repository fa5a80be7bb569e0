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
constexpr double kTitleHeight = 20;
// The chosen state's mark: a short bar under its title, as a filter bar marks its choice.
constexpr double kMarkWidth = 24;
constexpr double kMarkHeight = 3;
constexpr double kMarkGap = 4;

// A state's button is drawn as the mark under its title but answers touches anywhere on its
// column, as the whole column is the filter's target.
class StateButton : public ui::Button {
 public:
  StateButton() : ui::Button(ui::ButtonType::Custom) {}
  bool pointInside(ui::Point p, const ui::Event* event) const override {
    const ui::View* column = superview();
    if (!column) return ui::Button::pointInside(p, event);
    return column->bounds().contains(convertPointTo(p, column));
  }
};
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
    column->setBackgroundColor(PLColorFromHex(kIdleBackground));
    auto button = std::make_shared<StateButton>();
    button->setTag(tag);
    button->setBackgroundColor(PLColorFromHex(kIdleBackground));
    button->layer().setCornerRadius(kMarkHeight / 2);
    button->addAction([this](ui::Control& c) { btnClick(static_cast<ui::Button&>(c)); },
                      ui::TouchUpInside);
    column->addSubview(button);
    // The title belongs to its button, drawn above the bar, so that a tap on it is the button's.
    auto label = std::make_shared<ui::Label>();
    label->setTag(tag);
    label->setFont(PLRegularFont(13));
    label->setTextColor(PLColorFromHex(kIdleText));
    label->setTextAlignment(ui::TextAlignment::Center);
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
    const double barX = (column - kMarkWidth) / 2;
    btnArray_[i]->setFrame(
        ui::Rect(barX, titleTop() + kTitleHeight + kMarkGap, kMarkWidth, kMarkHeight));
    stateLabel_[i]->setFrame(ui::Rect(-barX, -kMarkGap - kTitleHeight, column, kTitleHeight));
    layoutColumn(i, view);
  }
}

double PLRoomStateFilterCell::titleTop() const {
  // Title and mark centred in the column.
  return (kHeight - kTopRow - kTitleHeight - kMarkGap - kMarkHeight) / 2;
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
