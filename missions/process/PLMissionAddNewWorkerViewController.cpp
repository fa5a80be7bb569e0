/*
 * Collects a worker's name and phone number, checks them at each keystroke and posts them with the
 * ids the opener has set. One FieldsDelegate serves both fields and asks the two static rules
 * whether an edit may happen; a rule can refuse the edit and supply the text the field should hold
 * instead. Each accepted edit or replaced text leads to textFieldDidChange, which alone decides
 * whether save is enabled. Saving goes through submitNewWorker, whose success runs the opener's
 * block and pops the screen.
 */
#include "missions/process/PLMissionAddNewWorkerViewController.h"

#include "foundation/media/PLColor.h"
#include "missions/process/PLMissionAddNewWorkerHandel.h"
#include "platform/os/MainQueue.h"
#include "platform/os/TextNumber.h"
#include "platform/os/Utf16.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/Image.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Storyboard.h"
#include "ui/base/PLLoading.h"
#include "ui/base/PLLocalizedText.h"
#include "ui/base/PLToast.h"
#include "ui/style/PLConstants.h"
#include "ui/style/PLExtensions.h"
#include "ui/text/PLTextView.h"

namespace {

ui::RegisterScene<PLMissionAddNewWorkerViewController> PLMissionAddNewWorkerViewControllerScene(
    "MissonProcess", "PLMissionAddNewWorkerViewController");

constexpr double kMargin = 15;
constexpr double kRowHeight = 56;
constexpr double kButtonHeight = 50;

// Keeps the ASCII digits only. The bytes of a multi-byte character, such as a full-width digit,
// lie outside '0' to '9' and are dropped, so a result shorter than the input means that something
// else was in it.
std::string digitsOf(const std::string& text) {
  std::string out;
  for (char c : text)
    if (c >= '0' && c <= '9') out.push_back(c);
  return out;
}

}  // namespace

// Both fields' keystroke rules and return key, while the screen lives.
class PLMissionAddNewWorkerViewController::FieldsDelegate final : public ui::TextFieldDelegate {
 public:
  // Holds the screen weakly because the screen owns this delegate through fieldsDelegate_; a
  // strong pointer here would keep both alive for good.
  explicit FieldsDelegate(std::weak_ptr<PLMissionAddNewWorkerViewController> screen)
      : screen_(std::move(screen)) {}

  bool shouldChangeCharactersInRange(ui::TextField& field, os::Range range,
                                     const std::string& replacement) override {
    auto screen = screen_.lock();
    if (!screen) return true;
    std::optional<std::string> instead;
    // The delegate is shared, so the field's address tells which rule applies: the phone field
    // gets the digit rule, the other one the name rule.
    const bool allowed = &field == screen->phoneTF_.get()
                             ? phoneShouldChange(field.text(), replacement, instead)
                             : nameShouldChange(field.text(), range, replacement, instead);
    if (instead) {
      // A rule that fills `instead` also returns false, so the field ends up with exactly this
      // text and the typed characters are not inserted a second time.
      field.setText(*instead);
      // A text set here is no edit of the person's, yet it may complete the form.
      screen->textFieldDidChange();
    }
    return allowed;
  }
  bool textFieldShouldReturn(ui::TextField& field) override {
    field.resignFirstResponder();
    return true;
  }

 private:
  std::weak_ptr<PLMissionAddNewWorkerViewController> screen_;
};

PLMissionAddNewWorkerViewController::PLMissionAddNewWorkerViewController() = default;
PLMissionAddNewWorkerViewController::~PLMissionAddNewWorkerViewController() = default;

// ---- the keystroke rules ----

bool PLMissionAddNewWorkerViewController::nameShouldChange(const std::string& current,
                                                           os::Range range,
                                                           const std::string& replacement,
                                                           std::optional<std::string>& instead) {
  // Cleared first, so that a value left over from an earlier call is not taken for a replacement.
  instead.reset();
  const size_t length = os::utf16Length(current);
  // The first test has to come first: it guarantees that length - range.location cannot drop below
  // zero. Written this way, no sum of location and length is needed that could overflow.
  if (range.location > length || range.length > length - range.location) return false;
  const std::string result = os::utf16Replace(current, range, replacement);
  if (os::utf16Length(result) <= kNameLimit || range.length == 1) return true;
  // Pasting 3 characters after 17 would give 20, so the field gets the text cut to the limit of 18
  // and the paste itself is refused.
  instead = PLCutToWholeCharacters(result, kNameLimit);
  return false;
}

bool PLMissionAddNewWorkerViewController::phoneShouldChange(const std::string& current,
                                                            const std::string& replacement,
                                                            std::optional<std::string>& instead) {
  instead.reset();
  // Deletions arrive as an empty replacement and pass before any counting, so a full number can
  // still be corrected.
  if (replacement.empty()) return true;
  const std::string joined = current + replacement;
  const std::string digits = digitsOf(joined);
  // Digits and joined text differ in length as soon as one character is no digit. The whole
  // insertion is then refused and the field stays as it was: "12a" adds nothing, not "12".
  if (digits.size() != joined.size()) return false;
  if (digits.size() < kPhoneDigits) return true;
  // Reached from the eleventh digit on. With 10 digits present and one typed, the 11 are set as
  // the field's text and the edit is refused; with 9 present and 4 pasted, the last 2 of the 13
  // are cut off.
  instead = digits.substr(0, kPhoneDigits);
  return false;
}

// ---- building the view ----

void PLMissionAddNewWorkerViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewDidLoad();
  auto content = plView();
  content->setBackgroundColor(PLColorFromHex(PLGrayF5Hex));
  const ui::Font font = PLFontNamed("PingFangSC-Regular", 15);

  repairNameLab_ = std::make_shared<ui::Label>();
  projectNameLab_ = std::make_shared<ui::Label>();
  nameTF_ = std::make_shared<ui::TextField>();
  phoneTF_ = std::make_shared<ui::TextField>();
  phoneTF_->setKeyboardType(ui::KeyboardType::NumberPad);
  const std::shared_ptr<ui::View> rows[] = {repairNameLab_, projectNameLab_, nameTF_, phoneTF_};
  // The rows start at 10, 67, 124 and 181: each is 56 high plus a gap of 1, through which the grey
  // content shows as a separating line.
  double y = 10;
  for (const auto& row : rows) {
    auto background = std::make_shared<ui::View>();
    background->setBackgroundColor(PLColorFromHex(PLWhiteHex));
    background->addSubview(row);
    content->addSubview(background);
    background->makeConstraints([&](ui::ConstraintMaker& make) {
      make.top().equalTo(*content).offset(y);
      make.left().right().equalTo(*content);
      make.height().equalTo(kRowHeight);
    });
    row->makeConstraints([&](ui::ConstraintMaker& make) {
      make.top().bottom().equalTo(*background);
      make.left().right().equalTo(*background).inset(kMargin);
    });
    y += kRowHeight + 1;
  }
  for (const auto& label : {repairNameLab_, projectNameLab_}) {
    label->setFont(font);
    label->setTextColor(PLColorFromHex(PLGray666Hex));
  }
  for (const auto& field : {nameTF_, phoneTF_}) field->setFont(font);

  buttonSaved_ = ui::Button::make(ui::ButtonType::Custom);
  buttonSaved_->setTitle("保存", ui::StateNormal);
  PLButtonBar::pl_markedBarStyle(*buttonSaved_);
  buttonSaved_->setImage(ui::Image::named("mission_submit_gn"), ui::StateNormal);
  buttonSaved_->setImage(ui::Image::named("mission_submit_gy"), ui::StateDisabled);
  // Save starts disabled, and only textFieldDidChange enables it.
  buttonSaved_->setEnabled(false);
  auto weak = weakSelf<PLMissionAddNewWorkerViewController>();
  buttonSaved_->addAction(
      [weak](ui::Control&) {
        if (auto screen = weak.lock()) screen->submitNewWorker();
      },
      ui::TouchUpInside);
  content->addSubview(buttonSaved_);
  buttonSaved_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().right().bottom().equalTo(*content);
    make.height().equalTo(kButtonHeight);
  });

  // Kept in a member so that the delegate lives as long as the screen, whatever hold the fields
  // have on it.
  fieldsDelegate_ = std::make_shared<FieldsDelegate>(weak);
  nameTF_->setDelegate(fieldsDelegate_);
  phoneTF_->setDelegate(fieldsDelegate_);

  // The names are read once, here, so the opener must set them before the view loads; a later
  // change does not reach the labels.
  repairNameLab_->setText(repairName.empty() ? "请先添加维修方" : repairName);
  projectNameLab_->setText(stageName.empty() ? PLLocalizedText("pl_common_None") : stageName);
  // Without a stage save can never be enabled, so the person is told at once instead of after
  // filling in the form.
  if (stageId.empty()) PLToast::shareInstance().showMessage(kNoStageText);
}

void PLMissionAddNewWorkerViewController::viewWillAppear(bool animated) {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewWillAppear(animated);
  if (auto* nav = navigationController()) nav->setNavigationBarHidden(false, false);
  initBarButtonWithTitle("新增维修工人");
  // This method runs at each appearance. Without the flag, every return to the screen would add
  // another action to both fields and repeat the check for each keystroke.
  if (editsWired_) return;
  editsWired_ = true;
  auto weak = weakSelf<PLMissionAddNewWorkerViewController>();
  for (const auto& field : {nameTF_, phoneTF_}) {
    field->addAction(
        [weak](ui::Control&) {
          if (auto screen = weak.lock()) screen->textFieldDidChange();
        },
        ui::EditingChanged);
  }
}

// ---- reactions ----

void PLMissionAddNewWorkerViewController::textFieldDidChange() {
  OS_ASSERT_MAIN_THREAD();
  // The stage and company ids are looked at here too, but only an edit triggers the check; setting
  // them later does not by itself enable save.
  buttonSaved_->setEnabled(os::utf16Length(phoneTF_->text()) == kPhoneDigits &&
                           !nameTF_->text().empty() && !stageId.empty() && !companyId.empty());
}

// ---- requests ----

void PLMissionAddNewWorkerViewController::submitNewWorker() {
  OS_ASSERT_MAIN_THREAD();
  auto body = PLMissionAddNewWorkerRequestModel::model();
  // The party's id is held as text and goes out as a number, whereas the stage's id stays text and
  // travels under projectIds.
  body->builderId = os::textIntegerValue(repairID);
  body->engineerName = nameTF_->text();
  body->engineerPhone = phoneTF_->text();
  body->projectIds = stageId;
  body->companyId = companyId;
  // Each outcome below has to dismiss this indicator, also when the screen is already gone; that
  // is why the dismissal does not depend on the weak pointer.
  PLLoading::showLoadingHUD("提交中...", 0);
  auto request = std::make_shared<PLMissionAddNewWorkerHandel>(
      body, PLMissionAddNewWorkerHandel::NewMaintenanceWorker);
  auto weak = weakSelf<PLMissionAddNewWorkerViewController>();
  request->missionAddNewWorkProject(
      [weak](const PLMissionAddNewWorkerHandel::Rows&) {
        auto screen = weak.lock();
        if (screen && screen->addSuccess) {
          // Called through a copy, so the block may reassign addSuccess while it runs without
          // destroying the function being executed. It runs before the pop, while the screen is
          // still in place.
          auto block = screen->addSuccess;
          block();
        }
        PLLoading::dismissLoadingHUD();
        if (screen)
          if (auto* nav = screen->navigationController()) nav->popViewController(true);
      },
      [](const std::optional<std::string>& text) {
        PLLoading::dismissLoadingHUD();
        PLToast::shareInstance().showMessage(text.value_or(""));
      });
}
