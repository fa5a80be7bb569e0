/*
 * Lays out a modal card in two stages: initWithFrame sizes the view and builds its whole tree
 * once, and setModel later only replaces texts and runs layoutContent again. Captions and values
 * sit in two parallel vectors filled by one loop, so an index means the same row in both, and a
 * row's tag is its index plus one. A tap goes from the button's action to didSelectButtonIndex,
 * which calls the block first and takes the card off the window afterwards.
 */
#include "missions/detail/postponement/PLRemindAffirmAlertView.h"

#include <algorithm>
#include <iterator>

#include "foundation/media/PLColor.h"
#include "missions/detail/postponement/PLMissionAppovalHandle.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Application.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Window.h"
#include "ui/base/PLLocalizedText.h"
#include "ui/style/PLConstants.h"

namespace {
// These sizes leave a scroll area 365 - 55 - 50 = 260 high and 280 - 2 * 15 = 250 wide, of which a
// value gets 250 - 90 = 160.
constexpr double kCardWidth = 280;
constexpr double kCardHeight = 365;
constexpr double kButtonHeight = 50;
constexpr double kTitleBottom = 55;
constexpr double kMargin = 15;
constexpr double kCaptionWidth = 90;

// The rows by tag (1 to 4): their titles, shown as values too until a model is set.
constexpr const char* kRowTitles[] = {
    "pl_mission_approval_notDealReason_title_time",
    "pl_mission_approval_notDealReason_title_reason",
    "pl_mission_approval_approvalMan",
    "pl_mission_approval_state",
};

// Zero lines means no limit, so the text wraps; layoutContent relies on this when it measures the
// height at a fixed width.
std::shared_ptr<ui::Label> grayLabel() {
  auto label = std::make_shared<ui::Label>();
  label->setFont(PLRegularFont(14));
  label->setTextColor(ui::Color::white(0.6));
  label->setNumberOfLines(0);
  return label;
}

// An absent text and an empty one both read as the localized "none", so a filled row is never
// blank.
std::string orNone(const std::optional<std::string>& text) {
  return text && !text->empty() ? *text : PLLocalizedText("pl_common_None");
}

}  // namespace

std::shared_ptr<PLRemindAffirmAlertView> PLRemindAffirmAlertView::initWithFrame(
    const ui::Rect&, const std::string& tileName) {
  // The order matters: build reads bounds() to centre the card, and asks for weakSelf, so the
  // frame must be set and a shared owner must exist before it runs. That is why the constructor
  // does not call it.
  auto view = std::make_shared<PLRemindAffirmAlertView>();
  view->setFrame(ui::Screen::main().bounds());
  view->build(tileName);
  return view;
}

PLRemindAffirmAlertView::PLRemindAffirmAlertView() {
  setBackgroundColor(ui::Color(0, 0, 0, 0.65));
}

void PLRemindAffirmAlertView::build(const std::string& title) {
  const ui::Rect screen = bounds();
  // Centred once from the current bounds: on a 390 x 844 screen the card starts at x = 55, y =
  // 239.5. Nothing here moves it when the bounds change later.
  bgView_ = std::make_shared<ui::View>(ui::Rect((screen.width() - kCardWidth) / 2,
                                                (screen.height() - kCardHeight) / 2, kCardWidth,
                                                kCardHeight));
  bgView_->setBackgroundColor(PLColorFromHex(PLWhiteHex));
  bgView_->layer().setCornerRadius(6);
  bgView_->setClipsToBounds(true);
  addSubview(bgView_);

  title_ = std::make_shared<ui::Label>(ui::Rect(15, 20, kCardWidth - 30, 25));
  title_->setFont(PLSemiboldFont(18));
  title_->setTextAlignment(ui::TextAlignment::Center);
  title_->setText(title);
  bgView_->addSubview(title_);

  // The rows and the explanation scroll between the title and the buttons.
  const double contentWidth = kCardWidth - 2 * kMargin;
  content_ = std::make_shared<ui::ScrollView>(
      ui::Rect(kMargin, kTitleBottom, contentWidth, kCardHeight - kTitleBottom - kButtonHeight));
  bgView_->addSubview(content_);
  for (size_t i = 0; i < std::size(kRowTitles); ++i) {
    auto caption = std::make_shared<ui::Label>();
    caption->setFont(PLRegularFont(14));
    caption->setText(PLLocalizedText(kRowTitles[i]));
    content_->addSubview(caption);
    captions_.push_back(caption);
    auto value = grayLabel();
    // The row at index 0 gets tag 1; valueLabel reverses this shift.
    value->setTag(static_cast<long>(i) + 1);
    value->setText(PLLocalizedText(kRowTitles[i]));
    content_->addSubview(value);
    values_.push_back(value);
  }
  separator_ = std::make_shared<ui::View>();
  separator_->setBackgroundColor(PLColorFromHex(PLGrayE6Hex));
  content_->addSubview(separator_);
  explainTitle_ = std::make_shared<ui::Label>();
  explainTitle_->setFont(PLRegularFont(14));
  explainTitle_->setText(PLLocalizedText("pl_mission_approval_notDealReason_title_explain"));
  content_->addSubview(explainTitle_);
  disposeStateContentLab_ = grayLabel();
  content_->addSubview(disposeStateContentLab_);
  // A first layout with the placeholder texts, so the card has valid frames even if it is shown
  // without a model.
  layoutContent();

  struct Choice {
    const char* key;
    const char* color;
    long tag;
  };
  // The array order is the order on screen, left to right, and didSelectButtonIndex subtracts 10
  // from these tags, so the two places must change together.
  const Choice choices[] = {{"pl_common_cancel", "#000000", 10},
                            {"pl_task_edite_sure", PLMainGreenHex, 11}};
  double x = 0;
  // The card owns the buttons and they own their actions; a strong capture would close that circle
  // and keep the card alive after its removal.
  auto weak = weakSelf<PLRemindAffirmAlertView>();
  for (const auto& c : choices) {
    auto button = std::make_shared<ui::Button>();
    button->setFrame(ui::Rect(x, kCardHeight - kButtonHeight, kCardWidth / 2, kButtonHeight));
    button->setTitle(PLLocalizedText(c.key));
    button->setTitleColor(PLColorFromHex(c.color));
    button->titleLabel().setFont(PLRegularFont(16));
    button->setTag(c.tag);
    button->addAction(
        [weak](ui::Control& sender) {
          if (auto self = weak.lock()) self->didSelectButtonIndex(static_cast<ui::Button&>(sender));
        },
        ui::TouchUpInside);
    bgView_->addSubview(button);
    x += kCardWidth / 2;
  }
}

// Stacks everything from the top with a running y. With four one-line rows each step is 25 + 10,
// so the separator lands at 140, the explanation's title at 150 and its text at 180. The content
// is then 180 + text height + 10, which exceeds the 260 visible once the text is higher than 70.
void PLRemindAffirmAlertView::layoutContent() {
  const double width = content_->bounds().width();
  const double valueWidth = width - kCaptionWidth;
  double y = 0;
  for (size_t i = 0; i < values_.size(); ++i) {
    // A row is at least as high as its caption, 25, and grows with a wrapped value; 10000 merely
    // stands for unlimited height.
    const double height = std::max(25.0, values_[i]->sizeThatFits({valueWidth, 10000}).height);
    captions_[i]->setFrame({0, y, kCaptionWidth, 25});
    values_[i]->setFrame({kCaptionWidth, y + 2, valueWidth, height});
    y += height + 10;
  }
  separator_->setFrame({0, y, width, 0.5});
  y += 10;
  explainTitle_->setFrame({0, y, width, 25});
  y += 30;
  const double height = disposeStateContentLab_->sizeThatFits({width, 10000}).height;
  disposeStateContentLab_->setFrame({0, y, width, height});
  content_->setContentSize({width, y + height + 10});
}

ui::Label* PLRemindAffirmAlertView::valueLabel(long tag) const {
  // The range is checked while the tag is still signed, so zero or a negative tag never reaches
  // the cast to size_t.
  if (tag < 1 || tag > static_cast<long>(values_.size())) return nullptr;
  return values_[static_cast<size_t>(tag - 1)].get();
}

// Indexes the four rows directly, so build must have run. A null model is stored, but the texts
// stay as they were.
void PLRemindAffirmAlertView::setModel(std::shared_ptr<PLMissionDetailInfoModel> model) {
  OS_ASSERT_MAIN_THREAD();
  model_ = std::move(model);
  if (!model_) return;
  values_[0]->setText(orNone(model_->nextVisitTimeStamp));
  if (auto reason = PLMissionAppovalHandle::reasonTextForCode(model_->notDealReason))
    values_[1]->setText(*reason);
  values_[2]->setText(orNone(model_->approverName));
  values_[3]->setText(PLMissionAppovalHandle::approvalStateText(model_->approvalStatus));
  disposeStateContentLab_->setText(orNone(model_->notDealExplain));
  // The new texts may wrap to other heights, so the frames and the scroll size have to be worked
  // out again.
  layoutContent();
}

void PLRemindAffirmAlertView::show() {
  OS_ASSERT_MAIN_THREAD();
  // Without a key window the card is not added and the caller gets no sign of it.
  if (auto window = ui::Application::shared().keyWindowPtr()) window->addSubview(self<View>());
}

void PLRemindAffirmAlertView::didSelectButtonIndex(ui::Button& button) {
  OS_ASSERT_MAIN_THREAD();
  // Kept: the block may let go of the card.
  auto keep = self<PLRemindAffirmAlertView>();
  // With no block set, either button just closes the card.
  if (didSelectIndex_) didSelectIndex_(button.tag() - 10);
  hiddenItem();
}

void PLRemindAffirmAlertView::hiddenItem() {
  removeFromSuperview();
}
