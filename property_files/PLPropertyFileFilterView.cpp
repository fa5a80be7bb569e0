/*
 * Builds a filter panel whose state is a list of "1"/"0" flags plus an optional isme flag, and
 * handles its taps. make() constructs the view from the last choice, attaches it and then fills
 * it, since the layout is computed from the view's bounds. The status, reset and confirm buttons
 * share btnClick, which tells them apart by tag; a changed flag is shown by redrawing the status
 * buttons from the list. The owner hears nothing until confirm or a tap on the dimmed area calls
 * sureBlock.
 */
#include "property_files/PLPropertyFileFilterView.h"

#include <algorithm>

#include "foundation/media/PLButton.h"
#include "foundation/media/PLColor.h"
#include "platform/os/Format.h"
#include "platform/os/MainQueue.h"
#include "platform/os/TextNumber.h"
#include "platform/ui/Application.h"
#include "platform/ui/GestureRecognizer.h"
#include "platform/ui/Label.h"
#include "platform/ui/Window.h"
#include "ui/base/PLLocalizedText.h"
#include "ui/style/PLConstants.h"
#include "ui/widgets/PLDropDownHost.h"

namespace {

// One grid row: a button 32 high and a gap of 10.
constexpr double kRowHeight = 42;
constexpr double kBarHeight = 56;

size_t rowsOf(size_t titles) {
  // Rounds up to whole rows: 7 titles and 9 titles both need 3, and none needs 0.
  return (titles + 2) / 3;
}

}  // namespace

std::shared_ptr<PLPropertyFileFilterView> PLPropertyFileFilterView::make(
    ui::Point point, std::vector<std::string> filterArray, const Choice& lastSelect,
    SureBlock sureBlock) {
  OS_ASSERT_MAIN_THREAD();
  auto filter = std::make_shared<PLPropertyFileFilterView>(point, std::move(filterArray),
                                                           lastSelect, std::move(sureBlock));
  // addFilterUI reads bounds(), so the view has to be attached first. Both steps use shared or
  // weak pointers to the view, which is why they follow make_shared and are not in the
  // constructor.
  filter->attach();
  filter->addFilterUI();
  return filter;
}

PLPropertyFileFilterView::PLPropertyFileFilterView(ui::Point point,
                                                   std::vector<std::string> filterArray,
                                                   const Choice& lastSelect, SureBlock sureBlock)
    : toPoint_(point), sureBlock_(std::move(sureBlock)), filterArray_(std::move(filterArray)) {
  // Without a status array the list starts empty and is filled up with "0" below. A list longer
  // than the titles keeps its extra flags, which have no button but are still reported on confirm.
  const os::Value& status = os::member(lastSelect, "status");
  if (status.is_array())
    for (const auto& flag : status) statusSelctArray_.push_back(os::stringValue(flag).value_or(""));
  // When absent, isme_ stays unset: the switch shows off, and confirm leaves the key out unless
  // the switch or reset has set it since.
  if (auto isme = os::stringValue(os::member(lastSelect, "isme"))) isme_ = *isme;
  // A shorter choice than the titles counts the missing flags as not chosen.
  statusSelctArray_.resize(std::max(statusSelctArray_.size(), filterArray_.size()), "0");
  setBackgroundColor(ui::Color::clear());
}

// ---- building the view ----

void PLPropertyFileFilterView::attach() {
  PLAttachDropDown(self<PLPropertyFileFilterView>(), toPoint_);
}

void PLPropertyFileFilterView::addFilterUI() {
  const double width = bounds().width();
  const double rows = static_cast<double>(rowsOf(filterArray_.size()));
  // Nine titles make 3 rows: the panel is 126 + 155 = 281 high. The last buttons end at 141, the
  // line is at 161, the switch spans 181 to 205 and the bottom bar starts at 225.
  const double panelHeight = rows * kRowHeight + 155;
  filterView_ = std::make_shared<ui::View>(ui::Rect(0, 0, width, panelHeight));
  filterView_->setBackgroundColor(PLColorFromHex("#FFFFFF"));
  addSubview(filterView_);

  // The buttons are added to filterView_, so it must exist by now.
  for (size_t i = 0; i < filterArray_.size(); ++i) createButtonWithIndex(i, filterArray_[i]);

  const double lineTop = rows * kRowHeight + 35;
  auto line = std::make_shared<ui::View>(ui::Rect(14.5, lineTop, width - 30, 0.5));
  line->setBackgroundColor(PLColorFromHex("#E6E6E6"));
  filterView_->addSubview(line);

  // The label, 20 high at +22, and the switch, 24 high at +20, are both centred 32 below the line.
  auto label = std::make_shared<ui::Label>(ui::Rect(15, lineTop + 22, 84, 20));
  label->setText(os::format("只看我%@的", PLLocalizedText("pl_home_house_information_follow_up")));
  label->setFont(PLSemiboldFont(14));
  label->setTextColor(PLColorFromHex("#000000"));
  label->setTextAlignment(ui::TextAlignment::Center);
  filterView_->addSubview(label);

  meSwitch_ = std::make_shared<ui::Switch>();
  meSwitch_->setFrame({width - 15 - 48, lineTop + 20, 48, 24});
  meSwitch_->setOnTintColor(PLRGBColor(0, 186, 145, 1));
  meSwitch_->setOn(isme_ == "1");
  meSwitch_->addAction(
      [weak = weakSelf<PLPropertyFileFilterView>()](ui::Control& control) {
        if (auto self = weak.lock()) self->meSwitchClick(static_cast<ui::Switch&>(control));
      },
      ui::TouchDown | ui::TouchUpInside);
  filterView_->addSubview(meSwitch_);

  auto bar = std::make_shared<ui::View>(ui::Rect(0, panelHeight - kBarHeight, width, kBarHeight));
  bar->layer().setShadowColor(PLColorFromHex("#000000"));
  // The negative offset throws the shadow upwards, onto the panel above the bar.
  bar->layer().setShadowOffset({0, -10});
  bar->layer().setShadowOpacity(0.04);
  filterView_->addSubview(bar);
  const double half = PLScreenWidth() / 2;
  // The lambda captures locals by reference, so it must not outlive this function; the button's
  // own block captures just a weak pointer.
  const auto barButton = [&](double x, const char* background, const char* titleColor, int64_t tag,
                             const char* image, const std::string& title) {
    auto button = PLButton::createButtonByFrame(
        {x, 0, half, kBarHeight}, PLColorFromHex(background), PLColorFromHex(titleColor),
        PLRegularFont(16), 1, ui::TextAlignment::Center, tag, std::string(image), std::nullopt,
        title);
    button->addAction(
        [weak = weakSelf<PLPropertyFileFilterView>()](ui::Control& control) {
          if (auto self = weak.lock()) self->btnClick(static_cast<ui::Button&>(control));
        },
        ui::TouchUpInside);
    bar->addSubview(button);
  };
  barButton(0, "#FFFFFF", "#00BA91", kResetTag, "home_reset", PLLocalizedText("pl_common_reset"));
  barButton(half, "#00BA91", "#FFFFFF", kConfirmTag, "online_confirmwhite",
            PLLocalizedText("pl_home_house_information_sift_sure"));

  // The dimmed area starts below the panel, so a tap on the panel does not reach its gesture. The
  // height is held at 0 if the panel is taller than the view.
  shadowView_ = std::make_shared<ui::View>(
      ui::Rect(0, panelHeight, width, std::max(0.0, bounds().height() - panelHeight)));
  shadowView_->setBackgroundColor(PLColorFromHex("#000000").withAlpha(0.65));
  shadowView_->setUserInteractionEnabled(true);
  shadowView_->addGestureRecognizer(std::make_shared<ui::TapGestureRecognizer>(
      [weak = weakSelf<PLPropertyFileFilterView>()](ui::GestureRecognizer&) {
        if (auto self = weak.lock()) self->tapGesture();
      }));
  addSubview(shadowView_);
}

void PLPropertyFileFilterView::createButtonWithIndex(size_t index,
                                                     const std::string& contentString) {
  // On a screen 375 wide w is 105, so the columns start at 15, 135 and 255. Index 4 is column 1 of
  // row 1: left 135, top 67.
  const double w = PLScreenWidth() * 105 / 375;
  const double left = 15 + (w + 15) * static_cast<double>(index % 3);
  const double top = 25 + kRowHeight * static_cast<double>(index / 3);
  // The tag is the index plus 10, so the fourth button has 13. Indexes must stay below 90, or a
  // tag would reach kResetTag.
  auto button = PLButton::createButtonByFrame(
      {left, top, w, 32}, PLColorFromHex("#FFFFFF"), PLColorFromHex("#666666"), PLRegularFont(12),
      1, ui::TextAlignment::Center, static_cast<int64_t>(index) + kFirstStatusTag, std::nullopt,
      std::nullopt, contentString);
  button->layer().setCornerRadius(16);
  button->layer().setBorderWidth(1);
  button->layer().setBorderColor(PLColorFromHex("#F0F0F0"));
  button->addAction(
      [weak = weakSelf<PLPropertyFileFilterView>()](ui::Control& control) {
        if (auto self = weak.lock()) self->btnClick(static_cast<ui::Button&>(control));
      },
      ui::TouchUpInside);
  // The button has to be in btnArray_ before the judge call below, which looks it up there by
  // index and would otherwise return without colouring it.
  btnArray_.push_back(button);
  filterView_->addSubview(button);
  judgeButtonSelectStatusWithIndex(index);
}

void PLPropertyFileFilterView::judgeButtonSelectStatusWithIndex(size_t index) {
  if (index >= btnArray_.size()) return;
  auto& button = *btnArray_[index];
  // Exactly "1" counts as chosen; any other text is drawn as not chosen.
  const bool chosen = index < statusSelctArray_.size() && statusSelctArray_[index] == "1";
  button.setBackgroundColor(chosen ? PLRGBColor(70, 176, 127, 0.1) : PLColorFromHex("#FFFFFF"));
  button.setTitleColor(PLColorFromHex(chosen ? "#00BA91" : "#666666"));
  button.layer().setBorderColor(PLColorFromHex(chosen ? "#00BA91" : "#F0F0F0"));
}

void PLPropertyFileFilterView::redrawAll() {
  for (size_t i = 0; i < btnArray_.size(); ++i) judgeButtonSelectStatusWithIndex(i);
}

// ---- reactions ----

void PLPropertyFileFilterView::btnClick(ui::Button& button) {
  OS_ASSERT_MAIN_THREAD();
  const int64_t tag = button.tag();
  if (tag == kResetTag) {
    // Reset returns to the first status alone with the switch off. It changes this view's copy and
    // is not reported until confirm.
    std::fill(statusSelctArray_.begin(), statusSelctArray_.end(), "0");
    if (!statusSelctArray_.empty()) statusSelctArray_.front() = "1";
    isme_ = "0";
    if (meSwitch_) meSwitch_->setOn(false);
    redrawAll();
    return;
  }
  if (tag == kConfirmTag) {
    if (!sureBlock_) return;
    os::Value status = os::Value::array();
    for (const auto& flag : statusSelctArray_) status.push_back(flag);
    os::Value choice = os::Value::object();
    choice["status"] = status;
    // The key is left out when isme_ was never set, so the receiver can tell that from "0".
    if (isme_) choice["isme"] = *isme_;
    sureBlock_(choice);
    return;
  }
  const int64_t index = tag - kFirstStatusTag;
  // A tag outside the status range is ignored before it can index the list.
  if (index < 0 || static_cast<size_t>(index) >= statusSelctArray_.size()) return;
  if (index == 0) {
    // The first status cannot be switched off by tapping it; choosing another one does that.
    if (statusSelctArray_.front() == "1") return;
    std::fill(statusSelctArray_.begin(), statusSelctArray_.end(), "0");
    statusSelctArray_.front() = "1";
  } else {
    // The first flag follows the others. From 1,0,0 a tap on the third gives 1,0,1 and then 0,0,1;
    // a second tap gives 0,0,0, which falls back to 1,0,0.
    auto& flag = statusSelctArray_[static_cast<size_t>(index)];
    flag = flag == "0" ? "1" : "0";
    const bool none =
        std::all_of(statusSelctArray_.begin(), statusSelctArray_.end(),
                    [](const std::string& f) { return os::textIntegerValue(f) == 0; });
    statusSelctArray_.front() = none ? "1" : "0";
  }
  // A tap can change the first flag as well as the tapped one, so all buttons are redrawn.
  redrawAll();
}

void PLPropertyFileFilterView::meSwitchClick(ui::Switch& sender) {
  isme_ = sender.isOn() ? "1" : "0";
}

void PLPropertyFileFilterView::tapGesture() {
  // Changes made since opening are not passed on; nullopt tells the owner that nothing was
  // confirmed.
  if (sureBlock_) sureBlock_(std::nullopt);
}
