/*
 * Shows an existing mission for editing: a customer card, a column of tappable rows and two text
 * inputs, placed by hand from top to bottom. The constructor builds the views, and setModel then
 * fills them from the model and wires taps and input callbacks. Order type and the user's roles
 * decide which rows show and which taps reach the delegate. An edited subject is written back to
 * the shared model, while phone edits stay in the form. Code that changes a height or a text that
 * can wrap asks for a new layout, since positions follow from the heights above.
 */
#include "missions/list/edit/PLMissionToEditScrollView.h"

#include "missions/list/edit/PLMissionFormRows.h"

#include <algorithm>

#include "foundation/media/PLColor.h"
#include "foundation/session/PLSingleton.h"
#include "foundation/text/PLString.h"
#include "foundation/text/PLStringDate.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/AttributedString.h"
#include "platform/ui/Image.h"
#include "ui/base/PLLocalizedText.h"
#include "ui/base/PLToast.h"
#include "ui/style/PLConstants.h"

namespace {

constexpr double kRowHeight = 50;
constexpr const char* kRepair = "维修";

// Empty parts keep their separator: "A", "" and "C" joined with "-" give "A--C". Callers that
// don't want this filter first, as fillRows does.
std::string joined(const std::vector<std::string>& parts, const std::string& separator) {
  std::string out;
  for (std::size_t i = 0; i < parts.size(); ++i) out += (i ? separator : "") + parts[i];
  return out;
}

std::string orChoose(const std::optional<std::string>& value) {
  return PLString::isNilOrEmpty(value) ? PLLocalizedText("pl_common_toChooseAItem") : *value;
}

// "yyyy-MM-dd HH:mm" of a millisecond stamp, or "请选择" when there is none.
std::string timeOrChoose(std::optional<std::int64_t> stamp) {
  // Zero and negative stamps count as no time, which also keeps the cast to unsigned below from
  // wrapping.
  if (!stamp || *stamp <= 0) return "请选择";
  return PLString::dateStringFromTimeStamp(static_cast<std::uint64_t>(*stamp));
}

std::string timeOrChoose(const std::optional<std::string>& stamp) {
  // The digit check comes before std::stoll, which throws on text that doesn't start with a
  // number.
  if (PLString::isNilOrEmpty(stamp) || !PLString::isPureInt(*stamp)) return "请选择";
  return timeOrChoose(std::optional<std::int64_t>(std::stoll(*stamp)));
}

// Accepts ASCII digits only and is false for empty text, so phoneShouldChange tests for a deletion
// separately.
bool allDigits(const std::string& text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Without a logged-in user the result is empty, so every role test on it fails.
std::string permission() {
  auto user = PLSingleton::shareInstance().user();
  return user ? user->permission() : std::string();
}

bool contains(const std::string& text, const char* part) {
  return text.find(part) != std::string::npos;
}

// An unset type compares unequal to all three, so it isn't complaint-like.
bool isComplaintLike(const std::optional<std::string>& type) {
  return type == "投诉" || type == "咨询" || type == "服务请求";
}

}  // namespace

// The phone input's delegate, forwarding to the form.
class PLMissionToEditScrollView::PhoneDelegate : public ui::TextViewDelegate {
 public:
  explicit PhoneDelegate(PLMissionToEditScrollView& form) : form_(form) {}
  void textViewDidBeginEditing(ui::TextView&) override { form_.phoneDidBeginEditing(); }
  bool shouldChangeTextInRange(ui::TextView&, os::Range, const std::string& replacement) override {
    return form_.phoneShouldChange(replacement);
  }
  void textViewDidChange(ui::TextView&) override { form_.phoneDidChange(); }
  void textViewDidEndEditing(ui::TextView&) override { form_.phoneDidEndEditing(); }

 private:
  // A plain reference: the delegate must not outlive the form, which creates it and keeps it in
  // phoneDelegate_.
  PLMissionToEditScrollView& form_;
};

PLMissionToEditScrollView::PLMissionToEditScrollView() {
  setBackgroundColor(PLColorFromHex(PLGrayF5Hex));

  customer_ = std::make_shared<ui::View>();
  customer_->setBackgroundColor(PLColorFromHex(PLWhiteHex));
  nameLabel_ = std::make_shared<ui::Label>();
  nameLabel_->setNumberOfLines(0);
  nameLabel_->setFont(PLSemiboldFont(15));
  phoneTV_ = std::make_shared<PLTintTextView>();
  phoneTV_->setFont(PLRegularFont(14));
  phoneTV_->setScrollEnabled(false);
  editPhoneButton_ = std::make_shared<ui::Button>();
  editPhoneButton_->setImage(ui::Image::named("online_greenarrow"));
  // Despite its name, toEditMission just puts the cursor in the phone input.
  editPhoneButton_->addAction([this](ui::Control&) { toEditMission(); }, ui::TouchUpInside);
  roomTitleLabel_ = std::make_shared<ui::Label>();
  roomTitleLabel_->setText(PLLocalizedText("pl_mission_detail_LabelTitle_houseName"));
  roomTitleLabel_->setFont(PLSemiboldFont(15));
  roomLabel_ = std::make_shared<ui::Label>();
  roomLabel_->setNumberOfLines(0);
  roomLabel_->setFont(PLRegularFont(14));
  roomLabel_->setTextColor(PLColorFromHex(PLGray666Hex));
  for (auto view : std::vector<std::shared_ptr<ui::View>>{nameLabel_, phoneTV_, editPhoneButton_,
                                                          roomTitleLabel_, roomLabel_})
    customer_->addSubview(view);
  addSubview(customer_);

  // The order of these calls matters: a row's position in tapViews_ serves as its tag in wireTaps
  // and is compared with the row constants in layoutSubviews. A new row needs its constant at the
  // same position.
  addRow(kProblem, "问题描述");
  addRow(kPropertyEngineer, "物业工程师");
  addRow(kBuilderCompany, "责任方");
  addRow(kRepairCompany, "维修方");
  addRow(kReplyDeadline, "回复时限");
  addRow(kConvenientTime, "方便处理时间");
  addRow(kHandlingTime, "处理时间");
  problemIcon_ = std::make_shared<ui::ImageView>(ui::Image::named("online_greyarrow"));
  tapViews_[kProblem]->addSubview(problemIcon_);

  titleTextView_ = std::make_shared<PLTextView>();
  // The tags 0 and 1 tell the two inputs apart in the shared delegate's callbacks.
  titleTextView_->setTag(0);
  addSubview(titleTextView_);
  markTextView_ = std::make_shared<PLTextView>();
  markTextView_->setTag(1);
  addSubview(markTextView_);
}

PLMissionToEditScrollView::~PLMissionToEditScrollView() = default;

void PLMissionToEditScrollView::addRow(long tag, const std::string& caption) {
  auto row = std::make_shared<ui::View>();
  row->setBackgroundColor(PLColorFromHex(PLWhiteHex));
  // The labels are laid out at full row height even when the row is collapsed to 0, so without
  // clipping their text would spill over the next row.
  row->setClipsToBounds(true);
  auto title = std::make_shared<ui::Label>();
  title->setText(caption);
  title->setFont(PLSemiboldFont(15));
  title->setTextColor(PLColorFromHex(PLBlackHex));
  row->addSubview(title);
  auto value = std::make_shared<ui::Label>();
  value->setFont(PLRegularFont(14));
  value->setTextColor(PLColorFromHex(PLGray666Hex));
  value->setTextAlignment(ui::TextAlignment::Right);
  row->addSubview(value);
  row->setTag(tag);
  titles_.push_back(title);
  values_.push_back(value);
  tapViews_.push_back(row);
  addSubview(row);
}

void PLMissionToEditScrollView::setModel(std::shared_ptr<PLMissionDetailInfoModel> model) {
  OS_ASSERT_MAIN_THREAD();
  // A null model is replaced by a fresh one, so the fill methods can dereference model_ without a
  // check.
  model_ = model ? std::move(model) : PLMissionDetailInfoModel::model();
  setKeyboardDismissMode(ui::ScrollViewKeyboardDismissMode::OnDrag);
  fillCustomer();
  fillRows();
  fillInputs();
  setNeedsLayout();
}

// Builds the card's texts. Names and phone numbers are masked for display, and the room line falls
// back to the stage name, then to the project name, when there are no rooms.
void PLMissionToEditScrollView::fillCustomer() {
  const auto& m = *model_;
  const std::string none = PLLocalizedText("pl_common_None");

  std::string names;
  if (m.nameArray && !m.nameArray->empty()) {
    std::vector<std::string> masked;
    for (const auto& name : *m.nameArray) masked.push_back(PLString::nameOrPhoneEncryption(name));
    names = joined(masked, "\n");
    if (names.empty()) names = none;
  } else if (!PLString::isNilOrEmpty(m.serviceRequester)) {
    names = PLString::nameOrPhoneEncryption(*m.serviceRequester);
  }
  ui::TextAttributes attributes;
  ui::ParagraphStyle paragraph;
  // Equal minimum and maximum fix the line height at 20, in step with the 20-point floor that
  // layoutSubviews gives the label.
  paragraph.minimumLineHeight = 20;
  paragraph.maximumLineHeight = 20;
  attributes.paragraphStyle = paragraph;
  attributes.baselineOffset = 0.5;
  nameLabel_->setAttributedText(ui::AttributedString(names, attributes));

  phoneTrueData_.clear();
  std::string shown;
  if (m.phoneArray && !m.phoneArray->empty()) {
    std::vector<std::string> numbers;
    std::vector<std::string> masked;
    // Builds two lists in parallel, one plain and one masked, with the same line breaks. An entry
    // that splits into two numbers takes two lines in both.
    for (const auto& entry : *m.phoneArray) {
      const auto pieces = PLString::getPhoneArrayWithString(entry);
      numbers.push_back(joined(pieces, "\n"));
      std::vector<std::string> maskedPieces;
      for (const auto& piece : pieces)
        maskedPieces.push_back(PLString::nameOrPhoneEncryption(piece));
      masked.push_back(joined(maskedPieces, "\n"));
    }
    phoneTrueData_ = joined(numbers, "\n");
    shown = joined(masked, "\n");
  } else {
    phoneTrueData_ = m.contactPhone.value_or("");
    shown = PLString::nameOrPhoneEncryption(phoneTrueData_);
  }
  phoneTV_->setTintColor(PLColorFromHex(PLMainGreenHex));
  // Without inset and padding the number starts at the same left edge as the name above it.
  phoneTV_->setTextContainerInset({0, 0, 0, 0});
  phoneTV_->textContainer().lineFragmentPadding = 0;
  phoneTV_->setText(shown);
  // Created once and reused when setModel is called again.
  if (!phoneDelegate_) phoneDelegate_ = std::make_shared<PhoneDelegate>(*this);
  phoneTV_->setDelegate(phoneDelegate_);

  const bool noRooms = !m.roomArray || m.roomArray->empty();
  if (noRooms) {
    roomLabel_->setText(PLString::isNilOrEmpty(m.stageName) ? m.projectName.value_or("")
                                                            : *m.stageName);
    roomTitleLabel_->setText("项目");
  } else {
    roomLabel_->setText(joined(*m.roomArray, "\n"));
  }
  // The edit button shows for no room or one room and is hidden from two rooms on.
  editPhoneButton_->setHidden(m.roomArray && m.roomArray->size() > 1);
}

void PLMissionToEditScrollView::fillRows() {
  const auto& m = *model_;
  std::vector<std::string> problem;
  // Unset and empty parts are dropped before joining, so position "A" and problem "C" without a
  // product read "A-C".
  for (const auto* part : {&m.positionName, &m.posProductionName, &m.problemName})
    if (!PLString::isNilOrEmpty(*part)) problem.push_back(**part);
  problemDescribleLabel().setText(problem.empty() ? PLLocalizedText("pl_common_toChooseAItem")
                                                  : joined(problem, "-"));
  builderLabel().setText(orChoose(m.builderName));
  repairCompanyLabel().setText(orChoose(m.repairBusinessName));
  pelorEngineerLabel().setText(orChoose(m.engineerName));

  if (isComplaintLike(m.orderType)) {
    builderEngineerView().setHidden(true);
    workerView().setHidden(true);
    // Hiding alone would leave a gap. With zero height, layoutSubviews adds neither the row nor
    // its half-point separator.
    builderEngineerConst_ = 0;
    workerViewHeight_ = 0;
  }
  auto user = PLSingleton::shareInstance().user();
  const std::string company = user ? user->companyCode().value_or("") : "";
  // An unset order type also counts as not being a repair, here and in the arrow test below.
  if (m.orderType != kRepair && contains(company, "010204")) {
    builderTitleLabel().setText("责任方(选填)");
    repairTitleLabel().setText("维修方(选填)");
  }
  const std::string roles = permission();
  const bool builderSide = contains(roles, "AP02") || contains(roles, "AP07");
  // The same condition makes tapClick ignore every row, so the arrow disappears when the problem
  // row can't be tapped. Keep the two in step.
  const bool arrowHidden = m.orderType != kRepair && builderSide;
  problemIcon_->setHidden(arrowHidden);
  // The value's right margin. At width 375 the arrow spans 353 to 360: with it the text ends at
  // 349, without it at 360.
  problemIconConst_ = arrowHidden ? 15 : 26;

  builderEngineerLabel().setText(timeOrChoose(m.replyDeadline));
  workerContentLabel().setText(timeOrChoose(m.expectVisitTimeStamp));
  taskProcessingTime().setText(timeOrChoose(m.handleTimeStamp));

  // The form owns the rows that hold this callback, so a strong pointer would keep the form alive
  // in a cycle.
  auto weak = weakSelf<PLMissionToEditScrollView>();
  PLMissionFormRows::wireTaps(tapViews_, [weak](long tag) {
    if (auto self = weak.lock()) self->tapClick(tag);
  });
}

void PLMissionToEditScrollView::fillInputs() {
  const auto& m = *model_;
  auto weak = weakSelf<PLMissionToEditScrollView>();
  titleTextView_->configLeftTitle("自定义任务主题", std::nullopt, "", "请填写任务主题...",
                                  kTitleLimit, 0);
  titleTextView_->setRemarks(m.orderTitle.value_or(""));
  markTextView_->configLeftTitle("补充说明(选填)", std::nullopt, "", "请填写补充说明...",
                                 m.orderType == kRepair ? kRepairNoteLimit : kNoteLimit, 0);
  markTextView_->setRemarks(m.orderDescrible.value_or(""));
  // One delegate serves both inputs. It holds the form weakly and does nothing once the form is
  // gone.
  inputDelegate_ = PLMissionFormRows::inputDelegate(weak);
  titleTextView_->setPlTXDelegate(inputDelegate_);
  markTextView_->setPlTXDelegate(inputDelegate_);
}

// Stacks everything with a running y. With one line each for name, phone and room, y goes 15, 40,
// 70, 105: the card is 105 high and spans 10 to 115, and the rows start at 125.
void PLMissionToEditScrollView::layoutSubviews() {
  ui::ScrollView::layoutSubviews();
  const double width = bounds().width();
  const double textWidth = width - 125;
  const double nameHeight = std::max(20.0, nameLabel_->sizeThatFits({textWidth, 10000}).height);
  const double phoneHeight = std::max(20.0, phoneTV_->sizeThatFits({textWidth, 10000}).height);
  const double roomHeight = std::max(20.0, roomLabel_->sizeThatFits({textWidth, 10000}).height);
  double y = 15;
  nameLabel_->setFrame({15, y, textWidth, nameHeight});
  y += nameHeight + 5;
  phoneTV_->setFrame({15, y, textWidth, phoneHeight});
  editPhoneButton_->setFrame({width - 60, y - 5, 45, 30});
  y += phoneHeight + 10;
  roomTitleLabel_->setFrame({15, y, 80, 20});
  roomLabel_->setFrame({110, y, width - 125, roomHeight});
  y += roomHeight + 15;
  customer_->setFrame({0, 10, width, y});
  // Covers the card's 10-point top offset and a 10-point gap below it.
  y += 20;

  for (std::size_t i = 0; i < tapViews_.size(); ++i) {
    double height = kRowHeight;
    if (static_cast<long>(i) == kReplyDeadline) height = builderEngineerConst_;
    if (static_cast<long>(i) == kConvenientTime) height = workerViewHeight_;
    tapViews_[i]->setFrame({0, y, width, height});
    titles_[i]->setFrame({15, 0, 130, kRowHeight});
    const double right = static_cast<long>(i) == kProblem ? problemIconConst_ : 26;
    values_[i]->setFrame({150, 0, width - 150 - right, kRowHeight});
    // A full row advances y by 50.5, the half point leaving a thin line of background between
    // rows; a collapsed row advances it by nothing.
    y += height + (height > 0 ? 0.5 : 0);
  }
  // In the problem row's own coordinates, as the icon is its subview: (50 - 12) / 2 puts it 19
  // from the top.
  problemIcon_->setFrame({width - 22, (kRowHeight - 12) / 2, 7, 12});
  y += 10;
  titleTextView_->setFrame({0, y, width, titleTextViewHeightConst_});
  y += titleTextViewHeightConst_ + 10;
  markTextView_->setFrame({0, y, width, markTextViewHeightConst_});
  y += markTextViewHeightConst_ + 10;
  // Set last, when y has passed the bottom input and its margin, so the form scrolls exactly as
  // far as its content.
  setContentSize({width, y});
}

// ---- reactions ----

void PLMissionToEditScrollView::tapClick(long tag) {
  OS_ASSERT_MAIN_THREAD();
  if (!model_) return;
  const auto& m = *model_;
  const std::string roles = permission();
  const bool repair = m.orderType == kRepair;
  const bool a2 = contains(roles, "AP02");
  const bool a7 = contains(roles, "AP07");
  // From here on, a user with either role is known to be on a repair order.
  if (!repair && (a2 || a7)) return;
  // The problem row skips the checks below. They include the demand for a chosen problem, which
  // could otherwise block the very row that opens that choice.
  if (tag != kProblem) {
    // Relies on the order of the row constants. On a repair order, AP02 gets past this for the
    // rows after the repair company, such as the reply deadline; AP07, even together with AP02, is
    // stopped by the next line.
    if ((a2 || a7) && tag <= kRepairCompany) return;
    if (a7) return;
    if (isComplaintLike(m.orderType)) {
      // Complaint-like orders open the engineer row without needing an order id or a product id.
      if (tag != kPropertyEngineer) return;
    } else if (PLString::isIDEmpty(m.orderId)) {
      PLToast::shareInstance().showMessage("任务信息有误");
      return;
    } else if (PLString::isIDEmpty(m.posProductionId)) {
      PLToast::shareInstance().showMessage("请选择问题描述");
      return;
    }
  }
  auto delegate = pldelegte_.lock();
  if (delegate && delegate->pleaseToChooseLabelsClicked) delegate->pleaseToChooseLabelsClicked(tag);
}

void PLMissionToEditScrollView::toEditMission() {
  OS_ASSERT_MAIN_THREAD();
  phoneTV_->becomeFirstResponder();
}

void PLMissionToEditScrollView::phoneDidBeginEditing() {
  OS_ASSERT_MAIN_THREAD();
  // Clears the "none" text, which would otherwise stand in front of the typed digits.
  // phoneDidEndEditing puts it back if nothing was entered.
  if (phoneTV_->text() == PLLocalizedText("pl_common_None")) phoneTV_->setText("");
}

bool PLMissionToEditScrollView::phoneShouldChange(const std::string& replacement) {
  OS_ASSERT_MAIN_THREAD();
  // An empty replacement is a deletion and must pass. Pasted text is taken or refused whole, so
  // "12-34" is rejected for its hyphen.
  if (replacement.empty() || allDigits(replacement)) return true;
  // Return ends editing and is not inserted; line breaks come from phoneDidChange.
  if (replacement == "\n") phoneTV_->resignFirstResponder();
  return false;
}

void PLMissionToEditScrollView::phoneDidChange() {
  OS_ASSERT_MAIN_THREAD();
  // Masked characters go as soon as the user types: only digits stay, 11 to a line.
  phoneTV_->setText(joined(PLString::getPhoneArrayWithString(phoneTV_->text()), "\n"));
  // A twelfth digit starts a second line, which makes the card taller and moves everything below
  // it.
  setNeedsLayout();
}

void PLMissionToEditScrollView::phoneDidEndEditing() {
  OS_ASSERT_MAIN_THREAD();
  if (phoneTV_->text().empty()) phoneTV_->setText(PLLocalizedText("pl_common_None"));
  phoneTrueData_ = phoneTV_->text();
}

void PLMissionToEditScrollView::plTextViewHeightChanged(double height, long tag) {
  OS_ASSERT_MAIN_THREAD();
  // A reference, so that grow updates the chosen field itself. Any tag other than 0 means the
  // note.
  double& constraint = tag == 0 ? titleTextViewHeightConst_ : markTextViewHeightConst_;
  PLMissionFormRows::grow(*this, constraint, height);
}

void PLMissionToEditScrollView::plTextViewResignFirstResponderWithTag(long tag) {
  OS_ASSERT_MAIN_THREAD();
  // Only the subject is handled here; the end of editing in the note is ignored.
  if (tag != 0 || !model_) return;
  // Stored before the delegate is told, so its handler already finds the new subject in the model.
  model_->orderTitle = titleTextView_->textView().text();
  auto delegate = pldelegte_.lock();
  if (delegate && delegate->titleEndedEditing) delegate->titleEndedEditing();
}
