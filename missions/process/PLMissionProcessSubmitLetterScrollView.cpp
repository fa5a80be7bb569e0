/*
 * Builds the mail form of one maintenance letter, fills it from the letter record it shares with
 * its screen, and writes the user's input back into that record on saving. The constructor creates
 * the views; basicSeting then connects delegates and taps, someObjectChangedSetting shows a loaded
 * record, and setLetterWhoSendLabelAndMainContentLableText resolves the leader, the recipients and
 * the mail text. Each change of the leader runs through that last step, which also re-evaluates
 * the save button and asks for a new layout. Some labels double as storage: setDidSureSave reads
 * the recipients, the copy-to mails and the mail text back from what is displayed.
 */
#include "missions/process/PLMissionProcessSubmitLetterScrollView.h"

#include <algorithm>

#include "foundation/media/PLColor.h"
#include "foundation/text/PLString.h"
#include "platform/os/Format.h"
#include "platform/os/MainQueue.h"
#include "platform/os/Utf16.h"
#include "platform/ui/Image.h"
#include "ui/base/PLLocalizedText.h"
#include "ui/style/PLConstants.h"

namespace {

constexpr const char* kSubjectPlaceholder = "【请查收】你有一个维修通知函待回复…";
constexpr const char* kRemarksTitle = "补充说明(选填)";
constexpr const char* kRemarksPlaceholder = "如有其他内容可自行补充说明";
constexpr const char* kLeaderFormat = "%@ (%@)";
constexpr const char* kRecipientsFormat = "%@,%@";
// The greeting and the two deadline pieces are the fixed parts of the mail; leader, stage and
// deadline go between them. The highlight offsets are computed from the lengths of these strings,
// so their wording can change without touching the offsets.
constexpr const char* kGreeting = "，你好\n\n您有一个来自";
constexpr const char* kBeforeDeadline = "的维修通知函，请登录供应商门户平台查看明细，需在";
constexpr const char* kAfterDeadline = "之前上门维修，超时未维修视为放弃维修。";
// Stand in the mail text for a leader, stage or deadline that is not known, so the sentence keeps
// its shape.
constexpr const char* kNoValue = "xxx";
constexpr const char* kNoDeadline = "xxxx年x月x日";
constexpr std::size_t kSubjectLimit = 30;
constexpr std::size_t kRemarksLimit = 100;
constexpr double kRowHeight = 50;
constexpr double kSubjectHeight = 50;
constexpr double kCaptionWidth = 100;
constexpr double kSide = 15;

std::string none() {
  return PLLocalizedText("pl_common_None");
}

// An empty string counts as missing, just like nullopt, so the fallback covers both.
std::string orText(const std::optional<std::string>& text, const std::string& fallback) {
  return PLString::isNilOrEmpty(text) ? fallback : *text;
}

// The deadline of the letter: a stored letter (with a number) has its own date.
std::optional<std::string> deadlineOf(const PLMissionPNewLetterRequestModel& letter) {
  // A letter without a number takes limitTimeStr, one with a number limitDateStr. Both the
  // deadline row and the mail text go through here, so they show the same date.
  return PLString::isNilOrEmpty(letter.mnCode) ? letter.limitTimeStr : letter.limitDateStr;
}

// The id of a leader as the letter carries it; nullopt when the text is no integer.
std::optional<std::int64_t> leaderId(const std::string& text) {
  try {
    // std::stoll throws when no number can be read and also when it exceeds the range of long
    // long; both end as nullopt, which matches no candidate.
    return static_cast<std::int64_t>(std::stoll(text));
  } catch (...) {
    return std::nullopt;
  }
}

}  // namespace

// Anything but an array gives no rows, and entries that are no objects are skipped, so a row's
// index need not equal its index in the contact list.
PLMissionProcessSubmitLetterScrollView::Rows PLMissionProcessSubmitLetterScrollView::leaderRows(
    const os::Value& contactList) {
  Rows rows;
  if (!contactList.is_array()) return rows;
  for (const auto& item : contactList)
    if (item.is_object()) rows.push_back(PLNameSfidListModel::fromDictionary(item));
  return rows;
}

// Creation order matters: every row is appended to rows_, and layoutSubviews stacks them in that
// order. Callbacks wait for basicSeting, because shared_from_this cannot be used while the object
// is still being constructed.
PLMissionProcessSubmitLetterScrollView::PLMissionProcessSubmitLetterScrollView() {
  setBackgroundColor(PLColorFromHex(PLGrayF5Hex));
  maintenanceMan_ = addRow("维保负责人", true, &leaderButton_, kLeaderButtonTag);
  letterWhoSend_ = addRow("主送", false, nullptr, 0);
  letterWhoSholdBeCopyTo_ = addRow("抄送", true, &copyToButton_, kCopyToButtonTag);

  mainTitle_ = std::make_shared<PLTextView>();
  mainTitle_->setTag(kSubjectTag);
  mainTitle_->setBackgroundColor(PLColorFromHex(PLWhiteHex));
  addSubview(mainTitle_);
  rows_.push_back(mainTitle_);
  // Not part of rows_: layoutSubviews places it to the right of the subject, on the same line.
  editTitleButton_ = std::make_shared<ui::Button>();
  editTitleButton_->setImage(ui::Image::named("mission_edit_gn"));
  addSubview(editTitleButton_);

  mainContent_ = std::make_shared<ui::Label>();
  mainContent_->setNumberOfLines(0);
  mainContent_->setFont(PLRegularFont(14));
  mainContent_->setTextColor(PLColorFromHex(PLGray666Hex));
  mainContent_->setBackgroundColor(PLColorFromHex(PLWhiteHex));
  addSubview(mainContent_);
  rows_.push_back(mainContent_);

  markView_ = std::make_shared<PLTextView>();
  markView_->setTag(kRemarksTag);
  markView_->setBackgroundColor(PLColorFromHex(PLWhiteHex));
  addSubview(markView_);
  rows_.push_back(markView_);

  supplyChainUrl_ = addRow("供应商门户", false, nullptr, 0);
  // A subview of the form and not of the row, added after the row so that it lies on top;
  // layoutSubviews gives it the row's frame.
  supplyChainUrlButton_ = std::make_shared<ui::Button>();
  addSubview(supplyChainUrlButton_);
  mncodeLabel_ = addRow("函件编号", false, nullptr, 0);
  contentRemarkLabel_ = addRow("维修内容", false, nullptr, 0);
  pelorManLabel_ = addRow("物业对接人", false, nullptr, 0);
  lastestTimeLabel_ = addRow("维修期限", false, nullptr, 0);
  feeLabel_ = addRow("预估费用", false, nullptr, 0);

  // Created but not added as a subview here, which is why layoutSubviews never positions it.
  saveButton_ = std::make_shared<ui::Button>();
  saveButton_->setTitle(std::string("发送"));
  saveButton_->setTitleColor(PLColorFromHex(PLWhiteHex));
  saveButton_->setBackgroundColor(PLColorFromHex(PLMainGreenHex));
  saveButton_->titleLabel().setFont(PLRegularFont(16));
  saveButton_->setEnabled(false);
}

PLMissionProcessSubmitLetterScrollView::~PLMissionProcessSubmitLetterScrollView() = default;

// Adds a white row with a caption on the left and a right-aligned value, and returns the value
// label for later filling. The tags 1 and 2 on the two labels are how layoutSubviews tells them
// apart. A button is created only when the row is tappable and the caller passes a place to store
// it.
std::shared_ptr<ui::Label> PLMissionProcessSubmitLetterScrollView::addRow(
    const std::string& caption, bool tappable, std::shared_ptr<ui::Button>* button, long tag) {
  auto row = std::make_shared<ui::View>();
  row->setBackgroundColor(PLColorFromHex(PLWhiteHex));
  auto title = std::make_shared<ui::Label>();
  title->setText(caption);
  title->setFont(PLRegularFont(15));
  title->setTextColor(PLColorFromHex(PLGray666Hex));
  title->setTag(1);
  row->addSubview(title);
  auto value = std::make_shared<ui::Label>();
  value->setFont(PLRegularFont(15));
  value->setTextColor(PLColorFromHex(PLBlackHex));
  value->setTextAlignment(ui::TextAlignment::Right);
  value->setTag(2);
  row->addSubview(value);
  if (tappable && button) {
    *button = std::make_shared<ui::Button>();
    (*button)->setTag(tag);
    (*button)->setAccessibilityLabel(caption);
    // Added last, so it covers both labels and the whole row reacts to a tap.
    row->addSubview(*button);
  }
  addSubview(row);
  rows_.push_back(row);
  return value;
}

// Stacks rows_ from the top with a running y. Ordinary rows are 50 high with a 0.5 gap, so the
// first three start at 10, 60.5 and 111, the subject at 161.5 and the mail text at 212.
void PLMissionProcessSubmitLetterScrollView::layoutSubviews() {
  ui::ScrollView::layoutSubviews();
  const double w = bounds().width();
  double y = 10;
  for (const auto& row : rows_) {
    double height = kRowHeight;
    if (row == mainTitle_) {
      height = kSubjectHeight;
      // The last 44 points belong to the edit button: at a width of 375 the subject gets 331 and
      // the button starts at 331.
      row->setFrame({0, y, w - 44, height});
      editTitleButton_->setFrame({w - 44, y, 44, height});
      y += height + 0.5;
      continue;
    }
    if (row == markView_) height = markViewHeightConst_;
    if (row == mainContent_) {
      // The mail text has no fixed height, so it is measured at the width it will get. A text
      // measured at 80 gets a frame of 100, and the next row starts 110 further down.
      const auto fits = mainContent_->sizeThatFits({w - 2 * kSide, 10000});
      height = fits.height + 20;
      row->setFrame({kSide, y, w - 2 * kSide, height});
      y += height + 10;
      continue;
    }
    row->setFrame({0, y, w, height});
    if (row != markView_) {
      for (const auto& sub : row->subviews()) {
        if (sub->tag() == 1) sub->setFrame({kSide, 0, kCaptionWidth, height});
        // With a width of 375 the value starts at 115, where the caption ends, and is 245 wide,
        // leaving 15 at the right edge.
        if (sub->tag() == 2)
          sub->setFrame({kSide + kCaptionWidth, 0, w - 2 * kSide - kCaptionWidth, height});
        // Must stay after the two tag checks. The leader and copy-to buttons carry the tags 1 and
        // 2 themselves, so they first receive a label's frame, and this line then widens them to
        // the full row.
        if (dynamic_cast<ui::Button*>(sub.get())) sub->setFrame({0, 0, w, height});
      }
      // The portal row is recognised as the parent of its value label, since rows_ holds no names.
      if (supplyChainUrl_->superview() == row.get())
        supplyChainUrlButton_->setFrame({0, y, w, height});
    }
    y += height + 0.5;
  }
  setContentSize({w, y + 20});
}

// ---- set-up and showing ----

void PLMissionProcessSubmitLetterScrollView::basicSeting() {
  OS_ASSERT_MAIN_THREAD();
  setKeyboardDismissMode(ui::ScrollViewKeyboardDismissMode::OnDrag);
  textDelegate_ = std::make_shared<PLTextViewDelegate>();
  // Needs the form to be owned by a shared_ptr already. The callbacks hold it weakly because the
  // form itself owns the delegate and the buttons; a strong capture would form a cycle and keep
  // the form alive forever.
  auto weak = std::weak_ptr<PLMissionProcessSubmitLetterScrollView>(
      std::static_pointer_cast<PLMissionProcessSubmitLetterScrollView>(shared_from_this()));
  textDelegate_->plTextViewHeightChanged = [weak](double height, long tag) {
    if (auto self = weak.lock()) self->plTextViewHeightChanged(height, tag);
  };
  textDelegate_->plTextViewResignFirstResponderWithTag = [weak](long tag) {
    if (auto self = weak.lock()) self->plTextViewResignFirstResponderWithTag(tag);
  };

  mainTitle_->configLeftTitle(std::nullopt, std::nullopt, std::nullopt,
                              std::string(kSubjectPlaceholder), kSubjectLimit, kSubjectHeight);
  mainTitle_->setTextAlign(ui::TextAlignment::Right);
  // The subject is read-only until the edit button is tapped, and becomes so again when it loses
  // focus.
  mainTitle_->setEditAble(false);
  mainTitle_->setPlTXDelegate(textDelegate_);

  markView_->configLeftTitle(std::string(kRemarksTitle), std::nullopt, std::nullopt,
                             std::string(kRemarksPlaceholder), kRemarksLimit, markViewHeightConst_);
  markView_->setPlTXDelegate(textDelegate_);

  auto tapPeople = [weak](ui::Control& sender) {
    if (auto self = weak.lock()) self->btnDidSelectDiffrentPeople(static_cast<ui::Button&>(sender));
  };
  leaderButton_->addAction(tapPeople, ui::TouchUpInside);
  copyToButton_->addAction(tapPeople, ui::TouchUpInside);
  editTitleButton_->addAction(
      [weak](ui::Control& sender) {
        if (auto self = weak.lock()) self->toEditMainTitle(static_cast<ui::Button&>(sender));
      },
      ui::TouchUpInside);
  // Brings the button's state and opacity in line with the record before anything has been loaded.
  handleSaveButtonEnable();
}

void PLMissionProcessSubmitLetterScrollView::someObjectChangedSetting() {
  OS_ASSERT_MAIN_THREAD();
  if (!requestEmailModel_) return;
  const auto& letter = *requestEmailModel_;
  mainTitle_->setRemarks(orText(letter.subject, ""));
  // This label is also what setDidSureSave reads the copy-to mails from, so showing a record
  // replaces any mails setCcArrary put there.
  letterWhoSholdBeCopyTo_->setText(orText(letter.emailCc, kNoCopyTo));
  markView_->setRemarks(orText(letter.added, ""));
  supplyChainUrl_->setText(orText(letter.ispWebUrl, none()));
  // When sending again, the old number is hidden from view only; mnCode stays in the record, and
  // deadlineOf still picks the date by it.
  mncodeLabel_->setText(isSendLetterAgain_ ? std::string(kNoNumber)
                                           : orText(letter.mnCode, kNoNumber));
  contentRemarkLabel_->setText(orText(letter.maintenanceContent, none()));
  pelorManLabel_->setText(orText(letter.pelorPartner, none()));
  lastestTimeLabel_->setText(orText(deadlineOf(letter), none()));
  // A fee of "0" is shown as blank, the same as a missing fee.
  feeLabel_->setText(letter.predictFee == "0" ? std::string() : orText(letter.predictFee, ""));
  setLetterWhoSendLabelAndMainContentLableText();
}

void PLMissionProcessSubmitLetterScrollView::setLetterWhoSendLabelAndMainContentLableText() {
  OS_ASSERT_MAIN_THREAD();
  if (!requestEmailModel_) return;
  const auto& letter = *requestEmailModel_;
  // The candidates are rebuilt from the record on each call, so a changed contact list takes
  // effect without further steps.
  const Rows rows = leaderRows(letter.contactList);
  std::string name, mail;
  if (PLString::isIDEmpty(letter.maintenanceLeaderId)) {
    maintenanceMan_->setText(kNoLeader);
    // With no leader in the record there is nothing to preselect, so the flag is set and later
    // calls leave principalArrary_ to the chooser.
    firstTime_ = true;
  } else {
    const auto id = leaderId(*letter.maintenanceLeaderId);
    auto found = std::find_if(rows.begin(), rows.end(),
                              [&](const auto& row) { return id && row->id == *id; });
    if (found != rows.end()) {
      name = (*found)->name.value_or("");
      mail = (*found)->email.value_or("");
      // Only the first resolved leader is copied into principalArrary_. That lets a loaded letter
      // be saved without opening the chooser, while later calls do not replace the rows the user
      // chose.
      if (!firstTime_) {
        firstTime_ = true;
        principalArrary_ = {*found};
      }
      maintenanceMan_->setText(os::format(kLeaderFormat, name, mail));
    }
  }

  // The builder's mailbox comes first and the leader's mail follows if there is one: mailbox M and
  // leader mail L give "M,L", and M alone when the leader has no mail.
  if (PLString::isNilOrEmpty(letter.emailRecipient)) {
    letterWhoSend_->setText(kNoMailbox);
  } else if (mail.empty()) {
    letterWhoSend_->setText(*letter.emailRecipient);
  } else {
    letterWhoSend_->setText(os::format(kRecipientsFormat, *letter.emailRecipient, mail));
  }

  const std::string leader = name.empty() ? kNoValue : name;
  const std::string stage = orText(letter.stageName, kNoValue);
  const std::string deadline = orText(deadlineOf(letter), kNoDeadline);
  const std::string text = leader + kGreeting + stage + kBeforeDeadline + deadline + kAfterDeadline;
  ui::TextAttributes plain;
  plain.font = PLRegularFont(14);
  plain.foregroundColor = PLColorFromHex(PLGray666Hex);
  ui::AttributedString composed(text, plain);
  ui::TextAttributes highlight;
  highlight.foregroundColor = PLColorFromHex(kHighlightHex);
  // Ranges count UTF-16 units, not bytes; a Chinese character here is one unit but three bytes in
  // UTF-8, so std::string sizes would misplace the colour. With all values unknown, the leader
  // covers 0 to 2, the stage starts at 3 + 11 = 14 and the deadline at 14 + 3 + 24 = 41.
  const size_t stageAt = os::utf16Length(leader) + os::utf16Length(kGreeting);
  const size_t deadlineAt = stageAt + os::utf16Length(stage) + os::utf16Length(kBeforeDeadline);
  composed.addAttributes(highlight, {0, os::utf16Length(leader)});
  composed.addAttributes(highlight, {stageAt, os::utf16Length(stage)});
  composed.addAttributes(highlight, {deadlineAt, os::utf16Length(deadline)});
  mainContent_->setAttributedText(composed);
  // The new text may need a different height, which moves every row below it.
  setNeedsLayout();
  handleSaveButtonEnable();
}

void PLMissionProcessSubmitLetterScrollView::handleSaveButtonEnable() {
  OS_ASSERT_MAIN_THREAD();
  const bool ready =
      requestEmailModel_ && !PLString::isNilOrEmpty(requestEmailModel_->maintenanceLeaderId) &&
      !PLString::isNilOrEmpty(requestEmailModel_->emailRecipient) && !principalArrary_.empty();
  saveButton_->setEnabled(ready);
  saveButton_->setAlpha(ready ? 1 : 0.5);
}

// ---- choosing ----

void PLMissionProcessSubmitLetterScrollView::btnDidSelectDiffrentPeople(ui::Button& sender) {
  OS_ASSERT_MAIN_THREAD();
  if (!didSelectItemIndexRow) return;
  // The block receives 1 for the leader and 2 for the copy-to persons.
  didSelectItemIndexRow(sender.tag() == kLeaderButtonTag ? 1 : 2);
}

void PLMissionProcessSubmitLetterScrollView::setPrincipalArrary(const Rows& rows) {
  OS_ASSERT_MAIN_THREAD();
  // Stored before the texts are refreshed, because that refresh ends in handleSaveButtonEnable,
  // which reads it.
  principalArrary_ = rows;
  if (rows.empty() || !rows.front() || !requestEmailModel_) return;
  // Only the id is passed on through the record; the name and mail displayed are then looked up in
  // the record's contact list, not taken from this row.
  requestEmailModel_->maintenanceLeaderId = std::to_string(rows.front()->id);
  setLetterWhoSendLabelAndMainContentLableText();
}

// Changes only the label; the record's emailCc follows in setDidSureSave. Two rows with the mails
// a and b give "a,b", and null rows are skipped.
void PLMissionProcessSubmitLetterScrollView::setCcArrary(const Rows& rows) {
  OS_ASSERT_MAIN_THREAD();
  ccArrary_ = rows;
  std::string mails;
  for (const auto& row : rows) {
    if (!row) continue;
    if (!mails.empty()) mails += ",";
    mails += row->email.value_or("");
  }
  letterWhoSholdBeCopyTo_->setText(rows.empty() ? std::string(kNoCopyTo) : mails);
}

// ---- editing ----

void PLMissionProcessSubmitLetterScrollView::toEditMainTitle(ui::Button&) {
  OS_ASSERT_MAIN_THREAD();
  // Editing is switched on before focus is requested, so the field is already editable when input
  // begins.
  mainTitle_->setEditAble(true);
  mainTitle_->PLBecomePLFirstResponder();
}

void PLMissionProcessSubmitLetterScrollView::plTextViewResignFirstResponderWithTag(long tag) {
  if (tag == kSubjectTag) mainTitle_->setEditAble(false);
}

void PLMissionProcessSubmitLetterScrollView::plTextViewHeightChanged(double height, long tag) {
  // The subject keeps its fixed height; only the remarks field grows.
  if (tag == kSubjectTag) return;
  const ui::Point offset = contentOffset();
  // Scrolls by the height difference so the lower edge of the remarks stays where it was on
  // screen: growing from 100 to 120 at offset 200 scrolls to 220. It must run before the old
  // height is overwritten in the next step.
  setContentOffset({offset.x, offset.y + height - markViewHeightConst_}, false);
  markViewHeightConst_ = height;
  setNeedsLayout();
}

// ---- saving ----

void PLMissionProcessSubmitLetterScrollView::setDidSureSave(bool) {
  OS_ASSERT_MAIN_THREAD();
  if (!requestEmailModel_) return;
  // A reference into the shared record, so everyone holding the same pointer sees the values
  // written below.
  auto& letter = *requestEmailModel_;
  // The chosen row, never a loaded id that names no candidate.
  if (!principalArrary_.empty() && principalArrary_.front())
    letter.maintenanceLeaderId = std::to_string(principalArrary_.front()->id);
  letter.subject = mainTitle_->remarks().value_or("");
  letter.added = markView_->remarks().value_or("");
  // Only the plain characters are kept; fonts and highlight colours stay in the label.
  letter.conent = mainContent_->attributedText().string();
  const std::string copyTo = letterWhoSholdBeCopyTo_->text();
  // The prompt shown when nobody is chosen is compared by its text and becomes nullopt, so it
  // never goes out as a mail address.
  letter.emailCc = copyTo == kNoCopyTo ? std::nullopt : std::optional<std::string>(copyTo);
  letter.emailRecipient = letterWhoSend_->text();
  if (didSaveEmailModel) didSaveEmailModel(requestEmailModel_);
}
