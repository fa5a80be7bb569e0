/*
 * Turns taps on two tabs and up to two icon buttons into a published tag. A tap goes through
 * click(), which recolours the tabs, hands the tag to the observers and then remembers it in
 * oldTag_; the constructor sends the to-do tab down the same path. A page change without a tap
 * updates the same state silently, and the underline moves apart from both, by a fraction that
 * layoutSubviews() reads.
 */
#include "missions/list/views/PLMissionListNavView.h"

#include "foundation/media/PLColor.h"
#include "foundation/session/PLSingleton.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "ui/base/PLLocalizedText.h"

namespace {

constexpr double kButtonSize = 32;

// Roles that create no missions from the list.
bool offersNewMission() {
  auto user = PLSingleton::shareInstance().user();
  // With no user the permission is empty, none of the codes is found and the button is offered.
  // The codes are searched as substrings, so one anywhere in a longer permission string is enough
  // to withhold it.
  const std::string permission = user ? user->permission() : std::string();
  for (const char* role : {"AP03", "AP04", "AP02", "AP07"})
    if (permission.find(role) != std::string::npos) return false;
  return true;
}

}  // namespace

PLMissionListNavView::PLMissionListNavView() : PLMissionListNavView(ui::Rect()) {}

PLMissionListNavView::PLMissionListNavView(const ui::Rect& frame) : ui::View(frame) {
  setBackgroundColor(PLColorFromHex("#FFFFFF"));
  auto makeTab = [this](const std::string& key, std::uint64_t tag) {
    auto tab = ui::Button::make();
    tab->setTag(static_cast<long>(tag));
    tab->setTitle(PLLocalizedText(key));
    tab->titleLabel().setFont(ui::Font::named("PingFangSC-Semibold", 21));
    tab->setTitleColor(PLColorFromHex("#B4B4B4"));
    // The buttons live and die with this bar.
    tab->addAction([this](ui::Control& c) { click(static_cast<ui::Button&>(c)); },
                   ui::TouchUpInside);
    addSubview(tab);
    return tab;
  };
  todo_ = makeTab("pl_mission_list_state_toDo", ToDo);
  haveDone_ = makeTab("pl_mission_list_state_haveDone", HaveDone);
  line_ = std::make_shared<ui::View>();
  line_->setBackgroundColor(PLColorFromHex("#00BA91"));
  line_->layer().setCornerRadius(1.5);
  addSubview(line_);

  auto makeIcon = [this](const char* image, std::uint64_t tag) {
    auto button = ui::Button::make();
    button->setTag(static_cast<long>(tag));
    button->setImage(ui::Image::named(image));
    button->addAction([this](ui::Control& c) { click(static_cast<ui::Button&>(c)); },
                      ui::TouchUpInside);
    addSubview(button);
    return button;
  };
  search_ = makeIcon("mission_search", Search);
  if (offersNewMission()) add_ = makeIcon("mission_addNewM", NewMission);
  // Must come after both tabs exist, because changedStyle() recolours the pair. oldTag_ is still 0
  // and there are no observers yet, so this only sets the state that a later observer is given at
  // once.
  click(*todo_);
}

void PLMissionListNavView::observeChoosedTag(std::function<void(std::uint64_t tag)> block) {
  OS_ASSERT_MAIN_THREAD();
  if (!block) return;
  observers_.push_back(block);
  block(choosedTag_);
}

void PLMissionListNavView::click(ui::Button& sender) {
  OS_ASSERT_MAIN_THREAD();
  const auto tag = static_cast<std::int64_t>(sender.tag());
  // Only 101 and 102 are dropped on a repeat; 103 and 104 publish on every tap.
  if (tag == oldTag_ && oldTag_ != 0 && tag < static_cast<std::int64_t>(Search)) return;
  changedStyle(static_cast<std::uint64_t>(tag));
  publish(static_cast<std::uint64_t>(tag));
  // Written after publish(), so an observer that reads oldTag() still sees the previous control.
  oldTag_ = tag;
}

void PLMissionListNavView::publish(std::uint64_t tag) {
  choosedTag_ = tag;
  // A copy: an observer may add another.
  auto observers = observers_;
  for (const auto& observer : observers) observer(tag);
}

void PLMissionListNavView::changedStyle(std::uint64_t tag) {
  // The search and new-mission tags leave the tab colours and isTodo_ alone.
  if (tag != ToDo && tag != HaveDone) return;
  const bool todo = tag == ToDo;
  (todo ? todo_ : haveDone_)->setTitleColor(PLColorFromHex("#000000"));
  (todo ? haveDone_ : todo_)->setTitleColor(PLColorFromHex("#B4B4B4"));
  isTodo_ = todo;
}

void PLMissionListNavView::makeChoosedTagChangedWithoutRACWorked(std::uint64_t tag) {
  OS_ASSERT_MAIN_THREAD();
  if (static_cast<std::int64_t>(tag) == oldTag_) return;
  changedStyle(tag);
  choosedTag_ = tag;
  // Makes a later tap on this tab count as a repeat in click().
  oldTag_ = static_cast<std::int64_t>(tag);
}

void PLMissionListNavView::makeLineChangedPositinWithScrollView(double fraction) {
  OS_ASSERT_MAIN_THREAD();
  lineFraction_ = fraction;
  setNeedsLayout();
  layoutIfNeeded();
}

void PLMissionListNavView::layoutSubviews() {
  ui::View::layoutSubviews();
  const ui::Rect b = bounds();
  todo_->setFrame(ui::Rect(0, b.height() - kHeight, kTabWidth, kHeight));
  haveDone_->setFrame(ui::Rect(kTabWidth, b.height() - kHeight, kTabWidth, kHeight));
  // With tabs 50 wide the to-do centre is 25, so fraction 0 gives 25 and 0.5 gives 75, the centre
  // of the done tab.
  const double centreX = todo_->frame().midX() + lineFraction_ * kTabWidth * 2;
  line_->setFrame(ui::Rect(centreX - 8, b.height() - 3, 16, 3));
  const double centreY = todo_->frame().midY();
  search_->setFrame(
      ui::Rect(b.width() - 15 - kButtonSize, centreY - kButtonSize / 2, kButtonSize, kButtonSize));
  if (add_)
    add_->setFrame(ui::Rect(search_->frame().x() - 4 - kButtonSize, centreY - kButtonSize / 2,
                            kButtonSize, kButtonSize));
}
