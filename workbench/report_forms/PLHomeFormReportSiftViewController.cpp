/*
 * Lets the user narrow a report by a preset period or a custom date range and, in table mode, by
 * chosen projects. The tagged buttons lead to didSelectIndex, which opens the date sheet or the
 * project search, resets, or confirms. Preset and custom dates exclude each other: choosing one
 * clears the other. The state lives in the two date fields, the preset grid and
 * lastSiftProjectArrary_ until confirm() packs it into one dictionary, hands it to the callback
 * and leaves the screen.
 */
#include "workbench/report_forms/PLHomeFormReportSiftViewController.h"

#include <array>
#include <cstdlib>

#include "foundation/media/PLColor.h"
#include "foundation/text/PLStringDate.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/Device.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Storyboard.h"
#include "ui/base/PLToast.h"
#include "ui/style/PLConstants.h"
#include "workbench/report_forms/PLReportFormSiftButtons.h"
#include "workbench/report_forms/PLSiftProjectSearchViewController.h"

namespace {

ui::RegisterScene<PLHomeFormReportSiftViewController> PLHomeFormReportSiftViewControllerScene(
    "Home", "PLHomeFormReportSiftViewController");

// The presets in grid order; a preset's `condition` is its position from 1.
const std::array<std::string, 4> kPresets{"近一周", "近一月", "近一季", "近一年"};
// Picked dates are compared by parsing both with this pattern, so the date sheet has to deliver
// its text in the same form.
constexpr const char* kDatePattern = "yyyy-MM-dd";
constexpr double kMaxRangeDays = 180;
constexpr double kMargin = 15;
constexpr double kFieldHeight = 40;

// Gives an empty text for a value that is not an object, a missing key or an entry that is not a
// string. A number stored under the key therefore counts as absent.
std::string textOf(const os::Value& dictionary, const char* key) {
  if (!dictionary.is_object()) return "";
  auto found = dictionary.find(key);
  return found != dictionary.end() && found->is_string() ? found->get<std::string>() : "";
}

void toast(const char* text) {
  PLToast::shareInstance().showMessage(text);
}

}  // namespace

PLHomeFormReportSiftViewController::PLHomeFormReportSiftViewController() = default;

void PLHomeFormReportSiftViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewDidLoad();
  initBarButtonWithTitle("筛选");
  ui::Device::current().orientation = ui::InterfaceOrientation::Portrait;
  // Comes before the next two steps, which use the views it creates.
  initUI();
  // The mode is read once here for visibility, so it has to be set before the view loads;
  // confirm() reads it again when sending.
  citySiftProjectView_->setHidden(cityType_ != kTableMode);
  restoreLastSiftTime();
}

void PLHomeFormReportSiftViewController::viewWillAppear(bool animated) {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewWillAppear(animated);
  // The previous screen may have hidden the bar; it is brought back without animation.
  if (auto* nav = navigationController(); nav && nav->isNavigationBarHidden())
    nav->setNavigationBarHidden(false, false);
}

std::shared_ptr<ui::TextField> PLHomeFormReportSiftViewController::makeDateField(
    const ui::Rect& frame) {
  auto field = std::make_shared<ui::TextField>(frame);
  // A blank left view insets the date from the field's edge.
  field->setLeftView(std::make_shared<ui::View>(ui::Rect{0, 0, 10, 10}));
  field->setLeftViewMode(ui::TextFieldViewMode::Always);
  field->layer().setCornerRadius(4);
  field->setBackgroundColor(PLColorFromHex(PLGrayF5Hex));
  field->setFont(PLRegularFont(14));
  field->setTextColor(PLColorFromHex(PLBlackHex));
  return field;
}

std::shared_ptr<ui::Button> PLHomeFormReportSiftViewController::makeTagged(long tag,
                                                                           const ui::Rect& frame) {
  auto button = std::make_shared<ui::Button>(ui::ButtonType::Custom, frame);
  button->setTag(tag);
  // The controller owns the view tree that owns this button, so a strong capture would form a
  // cycle and keep the screen alive.
  std::weak_ptr<PLHomeFormReportSiftViewController> weak =
      self<PLHomeFormReportSiftViewController>();
  button->addAction(
      [weak](ui::Control& sender) {
        if (auto screen = weak.lock()) screen->didSelectIndex(sender);
      },
      ui::TouchUpInside);
  return button;
}

void PLHomeFormReportSiftViewController::initUI() {
  auto& content = *view();
  content.setBackgroundColor(PLColorFromHex(PLWhiteHex));
  const double w = PLScreenWidth();
  // Two fields share the width with three margins. On a screen 375 wide each is (375 - 45) / 2 =
  // 165, and the second starts at 30 + 165 = 195.
  const double fieldWidth = (w - 3 * kMargin) / 2;

  // The date fields take no touches: the controls over them open the sheet.
  const ui::Rect startFrame{kMargin, 20, fieldWidth, kFieldHeight};
  const ui::Rect endFrame{2 * kMargin + fieldWidth, 20, fieldWidth, kFieldHeight};
  siftStartTimeText_ = makeDateField(startFrame);
  siftEndTimeText_ = makeDateField(endFrame);
  content.addSubview(siftStartTimeText_);
  content.addSubview(siftEndTimeText_);
  // Added after the fields with the same frames, so the buttons lie on top and receive the taps.
  content.addSubview(makeTagged(kStartTag, startFrame));
  content.addSubview(makeTagged(kEndTag, endFrame));

  fastSiftCollectionView_ =
      std::make_shared<PLMissionButtonsCollectionView>(ui::Rect{0, 80, w, 40});
  auto& grid = *fastSiftCollectionView_;
  grid.setIsSimple(true);
  // The first preset is passed as the initial choice, so confirming an untouched screen sends
  // condition "1" with empty dates.
  grid.setMarginsRL(kMargin, 32, 75, 0, 4, 40, {kPresets.begin(), kPresets.end()}, {kPresets[0]},
                    nullptr);
  std::weak_ptr<PLHomeFormReportSiftViewController> weak =
      self<PLHomeFormReportSiftViewController>();
  // A preset drops any custom date.
  grid.setChangeBlock([weak](const PLMissionButtonsCollectionView::Texts&, const std::string&) {
    if (auto screen = weak.lock()) {
      screen->siftStartTimeText_->setText("");
      screen->siftEndTimeText_->setText("");
    }
  });
  content.addSubview(fastSiftCollectionView_);

  citySiftProjectView_ = std::make_shared<ui::View>(ui::Rect{0, 140, w, 50});
  selectProjectItemLab_ = std::make_shared<ui::Label>(ui::Rect{kMargin, 0, w - 2 * kMargin, 50});
  selectProjectItemLab_->setFont(PLRegularFont(14));
  selectProjectItemLab_->setTextColor(PLColorFromHex(PLGray666Hex));
  citySiftProjectView_->addSubview(selectProjectItemLab_);
  // The button covers the whole row, so a tap anywhere on it opens the project search.
  citySiftProjectView_->addSubview(makeTagged(kProjectTag, ui::Rect{0, 0, w, 50}));
  content.addSubview(citySiftProjectView_);

  auto reset = PLReportFormSiftButtons::reset(kResetTag);
  auto confirm =
      PLReportFormSiftButtons::confirm(PLReportFormSiftButtons::confirmText(), kConfirmTag);
  for (const auto& button : {reset, confirm}) {
    button->addAction(
        [weak](ui::Control& sender) {
          if (auto screen = weak.lock()) screen->didSelectIndex(sender);
        },
        ui::TouchUpInside);
    content.addSubview(button);
  }
  reset->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().bottom().equalTo(content);
    make.height().equalTo(PLReportFormSiftButtons::kHeight);
  });
  // Reset is pinned left and confirm right; sharing an edge and having equal widths makes each
  // half of the screen.
  confirm->makeConstraints([&](ui::ConstraintMaker& make) {
    make.right().bottom().equalTo(content);
    make.left().equalTo(reset->rightAnchor());
    make.width().equalTo(reset->widthAnchor());
    make.height().equalTo(PLReportFormSiftButtons::kHeight);
  });
}

// Positions count from 1, as in the sent condition: 2 selects the second preset. No position, or
// one outside 1 to 4, clears the choice. The grid is not redrawn here, so callers reload it
// afterwards.
void PLHomeFormReportSiftViewController::chooseOnlyPreset(std::optional<int64_t> position) {
  PLMissionButtonsCollectionView::Texts chosen;
  if (position && *position >= 1 && *position <= static_cast<int64_t>(kPresets.size()))
    chosen.push_back(kPresets[static_cast<size_t>(*position - 1)]);
  fastSiftCollectionView_->setCurrentArray(std::move(chosen));
}

void PLHomeFormReportSiftViewController::restoreLastSiftTime() {
  // Without an earlier filter the defaults from initUI stay, with the first preset chosen.
  if (!lastSiftTime_) return;
  siftStartTimeText_->setText(textOf(*lastSiftTime_, "startTime"));
  siftEndTimeText_->setText(textOf(*lastSiftTime_, "endTime"));
  // A condition of "3" brings back the third preset. "0", which confirm() sends for a custom
  // range, falls outside the positions and leaves no preset chosen, as does an empty text.
  const std::string condition = textOf(*lastSiftTime_, "condition");
  chooseOnlyPreset(condition.empty() ? std::nullopt
                                     : std::optional<int64_t>(std::atoll(condition.c_str())));
  fastSiftCollectionView_->reloadData();
}

// ---- reactions ----

void PLHomeFormReportSiftViewController::didSelectIndex(const ui::Control& sender) {
  OS_ASSERT_MAIN_THREAD();
  // Tags are the single link between a button and its action; a new button needs its own tag and a
  // case here, as unknown tags are ignored.
  switch (sender.tag()) {
    case kStartTag:
    case kEndTag:
      return showDateTimePicker(sender.tag());
    case kProjectTag:
      return openProjectSearch();
    case kConfirmTag:
      return confirm();
    case kResetTag:
      return reset();
    default:
      return;
  }
}

void PLHomeFormReportSiftViewController::showDateTimePicker(long tag) {
  OS_ASSERT_MAIN_THREAD();
  // A new sheet is made for each tap and kept in a member; its callback captures the tag by value
  // to know which field the date belongs to.
  timePickerView_ = PLHomeFormSiftTimePickerView::create(ui::Rect(), "选择时间");
  std::weak_ptr<PLHomeFormReportSiftViewController> weak =
      self<PLHomeFormReportSiftViewController>();
  timePickerView_->setDidSureSelect([weak, tag](const std::string& date) {
    auto screen = weak.lock();
    if (!screen) return;
    screen->timeSelectedConditionInterval(tag == kStartTag, date);
    // A picked date always leaves the custom range in force, whatever the rule kept.
    screen->chooseOnlyPreset(std::nullopt);
    screen->fastSiftCollectionView_->reloadSelf();
  });
  timePickerView_->show();
}

void PLHomeFormReportSiftViewController::timeSelectedConditionInterval(bool isStart,
                                                                       const std::string& date) {
  OS_ASSERT_MAIN_THREAD();
  auto& picked = isStart ? *siftStartTimeText_ : *siftEndTimeText_;
  // The new date is written first so that both fields can be read together below. If a check
  // fails, just this field is emptied and the other date stays.
  picked.setText(date);
  const std::string start = siftStartTimeText_->text();
  const std::string end = siftEndTimeText_->text();
  // With the other end still empty there is nothing to compare; the check runs when that one is
  // picked.
  if ((isStart ? end : start).empty()) return;
  // The result is in seconds. Equal dates give 0 and pass; a span of 181 days is 15638400 / 3600 /
  // 24 = 181 and is refused, while exactly 180 passes.
  const double interval = PLString::timeIntervalMisting(start, end, kDatePattern);
  if (interval < 0) {
    toast(isStart ? "开始时间小于结束时间" : "结束时间大于开始时间");
    picked.setText("");
  } else if (interval / 3600 / 24 > kMaxRangeDays) {
    toast("时间区间必须半年内");
    picked.setText("");
  }
}

void PLHomeFormReportSiftViewController::openProjectSearch() {
  auto search = std::make_shared<PLSiftProjectSearchViewController>();
  // The search gets the current choice as well as the full list, so it can start from what was
  // chosen before.
  search->setTotalProjectArrary(totalProjectArrary_);
  search->setLastSelectProjectArrary(lastSiftProjectArrary_);
  std::weak_ptr<PLHomeFormReportSiftViewController> weak =
      self<PLHomeFormReportSiftViewController>();
  search->setDidSureSelectProject([weak](const os::Value& chosen) {
    auto screen = weak.lock();
    if (!screen) return;
    // Anything but an array becomes an empty one, so the loop below and confirm() can rely on the
    // type.
    screen->lastSiftProjectArrary_ = chosen.is_array() ? chosen : os::Value::array();
    std::string names;
    for (const auto& entry : screen->lastSiftProjectArrary_) {
      // The comma goes in before every name but the first: A and B give "A,B".
      if (!names.empty()) names += ",";
      names += textOf(entry, "name");
    }
    screen->selectProjectItemLab_->setText(names);
  });
  if (auto* nav = navigationController()) nav->pushViewController(search, true);
}

void PLHomeFormReportSiftViewController::confirm() {
  const auto& chosen = fastSiftCollectionView_->currentArray();
  // 0 stands for a custom range. The loop turns the chosen preset's text back into its position,
  // so the second preset gives 2.
  int64_t condition = 0;
  for (size_t i = 0; i < kPresets.size(); ++i)
    if (!chosen.empty() && chosen.front() == kPresets[i]) condition = static_cast<int64_t>(i + 1);
  const std::string start = siftStartTimeText_->text();
  const std::string end = siftEndTimeText_->text();
  // Dates are required just for a custom range. Each early return shows its message and keeps the
  // screen open, with nothing sent.
  if (condition == 0) {
    if (start.empty()) return toast("请选择开始时间");
    if (end.empty()) return toast("请选择结束时间");
  }
  // Charts take no choice of entries: an earlier table choice must not travel with them.
  const bool sendsChoice = cityType_ == kTableMode && lastSiftProjectArrary_.is_array() &&
                           !lastSiftProjectArrary_.empty();
  os::Value result = os::Value::object();
  result["startTime"] = start;
  result["endTime"] = end;
  // Sent as text because restoreLastSiftTime reads it through textOf, which would treat a number
  // as absent.
  result["condition"] = std::to_string(condition);
  // The key is present in every result; an empty array means no choice of projects.
  result["project"] = sendsChoice ? lastSiftProjectArrary_ : os::Value::array();
  if (didSelectSiftItem_) {
    // A copy is called, so the running callback stays alive even if it replaces or clears the
    // member.
    auto block = didSelectSiftItem_;
    block(result);
  }
  // Set before the pop, so the flag already holds when the transition begins.
  setHasPopViewController(true);
  if (auto* nav = navigationController()) nav->popViewController(true);
}

// Returns to the state of a fresh screen, with the first preset chosen. It neither calls the
// callback nor leaves the screen, so the cleared filter takes effect on confirm().
void PLHomeFormReportSiftViewController::reset() {
  lastSiftProjectArrary_ = os::Value::array();
  selectProjectItemLab_->setText("");
  siftStartTimeText_->setText("");
  siftEndTimeText_->setText("");
  chooseOnlyPreset(1);
  fastSiftCollectionView_->reloadData();
}
