/*
 * Lays out a dispatch form of three parts, a row to choose a worker, a price row and a message
 * box, and turns it into a request body. The constructor makes the views, while setBasicUI, run
 * once a shared pointer owns the form, attaches the handlers. A height change in the message box
 * passes through plTextViewHeightChanged to a new layout and to the host's callback. Price edits
 * are screened by priceShouldChange, and assignmentBody reads the fields back at the end.
 */
#include "missions/detail/dispatch/PLAssignEnginnerView.h"

#include "foundation/media/PLColor.h"
#include "platform/os/MainQueue.h"
#include "platform/os/Utf16.h"
#include "platform/ui/GestureRecognizer.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "ui/base/PLLocalizedText.h"
#include "ui/style/PLConstants.h"
#include "ui/widgets/PLLabelFactory.h"

namespace {

constexpr double kMargin = 15;
constexpr double kTitleWidth = 100;
constexpr double kArrowSize = 16;
constexpr double kUnitWidth = 20;
constexpr const char* kChooseText = "请选择";

std::shared_ptr<ui::Label> titleLabel(const std::string& text) {
  return PLLabelFactory::createLabelByTextAlignment(ui::TextAlignment::Left,
                                                    PLFontNamed("PingFangSC-Regular", 15),
                                                    PLColorFromHex("#333333"), text);
}

// A row on white with its 1-point line at the foot.
std::shared_ptr<ui::View> whiteRow() {
  auto row = std::make_shared<ui::View>();
  row->setBackgroundColor(PLColorFromHex(PLWhiteHex));
  auto line = std::make_shared<ui::View>();
  line->setBackgroundColor(PLColorFromHex(PLGrayF5Hex));
  // layoutSubviews finds the line by this tag to give it its frame, so no other view in a row may
  // use it.
  line->setTag(1);
  row->addSubview(line);
  return row;
}

}  // namespace

// The price field's delegate: the price rule, while the form lives.
class PLAssignEnginnerView::PriceDelegate final : public ui::TextFieldDelegate {
 public:
  bool shouldChangeCharactersInRange(ui::TextField& field, os::Range range,
                                     const std::string& replacement) override {
    std::optional<std::string> instead;
    const bool allowed = priceShouldChange(field.text(), range, replacement, instead);
    // When the rule supplies its own text it also refuses the edit; otherwise the field would
    // apply the typed character on top of the replacement.
    if (instead) field.setText(*instead);
    return allowed;
  }
};

PLAssignEnginnerView::PLAssignEnginnerView() {
  setBackgroundColor(PLColorFromHex(PLGrayF5Hex));

  engineerView_ = whiteRow();
  engineerTitle_ = titleLabel("施工员");
  engineerView_->addSubview(engineerTitle_);
  engineerLabel_ = PLLabelFactory::createLabelByTextAlignment(
      ui::TextAlignment::Right, PLFontNamed("PingFangSC-Regular", 15), PLColorFromHex(PLGray999Hex),
      kChooseText);
  engineerView_->addSubview(engineerLabel_);
  arrow_ = std::make_shared<ui::ImageView>(ui::Image::named("icon_next"));
  engineerView_->addSubview(arrow_);
  addSubview(engineerView_);

  priceView_ = whiteRow();
  priceTitle_ = titleLabel("派工价格");
  priceView_->addSubview(priceTitle_);
  prideTF_ = std::make_shared<ui::TextField>();
  prideTF_->setPlaceholder("请输入");
  prideTF_->setKeyboardType(ui::KeyboardType::DecimalPad);
  prideTF_->setTextAlignment(ui::TextAlignment::Right);
  prideTF_->setFont(PLFontNamed("PingFangSC-Regular", 15));
  priceView_->addSubview(prideTF_);
  unitLabel_ = titleLabel("元");
  priceView_->addSubview(unitLabel_);
  addSubview(priceView_);

  contactMark_ = std::make_shared<PLTextView>();
  addSubview(contactMark_);
}

PLAssignEnginnerView::~PLAssignEnginnerView() = default;

// ---- building the view ----

void PLAssignEnginnerView::setBasicUI() {
  OS_ASSERT_MAIN_THREAD();
  // A second run would add another tap recognizer, and one tap would then call engineerTapped_
  // twice.
  if (built_) return;
  built_ = true;
  auto weak = weakSelf<PLAssignEnginnerView>();
  engineerView_->addGestureRecognizer(
      std::make_shared<ui::TapGestureRecognizer>([weak](ui::GestureRecognizer&) {
        auto self = weak.lock();
        if (!self || !self->engineerTapped_) return;
        auto block = self->engineerTapped_;  // the chooser may replace it
        block();
      }));
  priceDelegate_ = std::make_shared<PriceDelegate>();
  prideTF_->setDelegate(priceDelegate_);
  messageDelegate_ = std::make_shared<PLTextViewDelegate>();
  messageDelegate_->plTextViewHeightChanged = [weak](double height, long tag) {
    if (auto self = weak.lock()) self->plTextViewHeightChanged(height, tag);
  };
  contactMark_->configLeftTitle("派工留言说明(选填)", std::nullopt, std::nullopt,
                                "请输入派工留言说明，如维修的内容等...", kMessageLimit,
                                messageHeight_);
  contactMark_->setPlTXDelegate(messageDelegate_);
  setNeedsLayout();
}

double PLAssignEnginnerView::contentHeight() const {
  // Mirrors the frames in layoutSubviews, where the message box starts at 2 * kRowHeight +
  // kMessageGap; a change to one needs the same change in the other.
  return 2 * kRowHeight + kMessageGap + messageHeight_;
}

void PLAssignEnginnerView::layoutSubviews() {
  ui::View::layoutSubviews();
  const double width = bounds().width();
  for (const auto& row : {engineerView_, priceView_}) {
    if (auto* line = row->viewWithTag(1)) line->setFrame({0, kRowHeight - 1, width, 1});
  }
  engineerView_->setFrame({0, 0, width, kRowHeight});
  engineerTitle_->setFrame({kMargin, 0, kTitleWidth, kRowHeight});
  const double arrowX = width - kMargin - kArrowSize;
  arrow_->setFrame({arrowX, (kRowHeight - kArrowSize) / 2, kArrowSize, kArrowSize});
  // At a width of 375 the arrow starts at 375 - 15 - 16 = 344, and the text runs from 115 for 224
  // points, ending 5 short of the arrow.
  engineerLabel_->setFrame(
      {kMargin + kTitleWidth, 0, arrowX - 5 - kMargin - kTitleWidth, kRowHeight});

  priceView_->setFrame({0, kRowHeight, width, kRowHeight});
  const double unitX = width - kMargin - kUnitWidth;
  priceTitle_->setFrame({kMargin, 0, kTitleWidth, kRowHeight});
  prideTF_->setFrame({kMargin + kTitleWidth, 0, unitX - 5 - kMargin - kTitleWidth, kRowHeight});
  unitLabel_->setFrame({unitX, 0, kUnitWidth, kRowHeight});

  contactMark_->setFrame({0, 2 * kRowHeight + kMessageGap, width, messageHeight_});
}

// ---- reactions ----

void PLAssignEnginnerView::plTextViewHeightChanged(double height, long) {
  OS_ASSERT_MAIN_THREAD();
  // Stored before the report, because contentHeight adds it in.
  messageHeight_ = height;
  setNeedsLayout();
  if (heightChanged_) heightChanged_(contentHeight());
}

void PLAssignEnginnerView::setChosenWorker(const std::optional<std::string>& id,
                                           const std::optional<std::string>& name) {
  OS_ASSERT_MAIN_THREAD();
  // The id is stored whether or not there is a name; a missing or empty name brings back the
  // prompt.
  builderWorkId_ = id.value_or("");
  const bool named = name && !name->empty();
  engineerLabel_->setText(named ? *name : PLLocalizedText("pl_common_toChooseAItem"));
  engineerLabel_->setTextColor(PLColorFromHex(named ? PLGray666Hex : PLGray999Hex));
}

std::shared_ptr<PLBuilderEngineerModel> PLAssignEnginnerView::assignmentBody(
    const std::optional<std::string>& orderId) const {
  // Without a price there is no body, and the caller has to handle null. The price is the only
  // field checked, so the worker id and the remark may be empty strings.
  if (prideTF_->text().empty()) return nullptr;
  auto body = PLBuilderEngineerModel::model();
  body->orderId = orderId;
  body->builderWorkId = builderWorkId_;
  body->builderRepairPrice = prideTF_->text();
  body->builderRemark = contactMark_->remarks().value_or("");
  return body;
}

// ---- the price rule ----

bool PLAssignEnginnerView::priceShouldChange(const std::string& current, os::Range range,
                                             const std::string& replacement,
                                             std::optional<std::string>& instead) {
  instead.reset();
  const size_t length = os::utf16Length(current);
  // Location is tested first, as the unsigned subtraction would wrap otherwise. With length 5,
  // location 4 and a range of 2, the test 2 > 1 refuses the edit.
  if (range.location > length || range.length > length - range.location) return false;
  const std::string result = os::utf16Replace(current, range, replacement);
  if (os::utf16Length(result) > kPriceLimit) return false;
  // Applies once the field already holds a point: typing a second one is refused, and so is a
  // third decimal. Adding 3 to "1.25" gives "1.253", with 5 - 1 - 1 = 3 digits after the point.
  // Deleting the point passes, since no decimals are left to count.
  if (current.find('.') != std::string::npos) {
    const size_t point = result.find('.');
    if (replacement == ".") return false;
    if (point != std::string::npos && result.size() - point - 1 > 2) return false;
  }
  // After a lone 0 only a point or a deletion passes, so "05" cannot be typed.
  if (current == "0") return replacement == "." || replacement.empty();
  // A point typed into an empty field becomes "0.".
  if (result == ".") {
    instead = "0.";
    return false;
  }
  // A deletion passes, as an empty replacement holds no foreign character; a pasted "12a" is
  // refused whole.
  return replacement.find_first_not_of("1234567890.") == std::string::npos;
}
