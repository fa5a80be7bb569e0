/*
 * Shows the handover form as a table of seven fixed cells: customer and room, meter readings,
 * keys, signature and remark, with two narrow spacers. The cells are built once and returned by
 * index, while their heights are worked out separately, so the row numbers in buildRows,
 * heightForRowAtIndexPath and didSelectRowAtIndexPath must agree. viewDidLoad has to build the
 * rows before it fills and configures them. Room and delivery data are copied into the labels at
 * that point, so both models should be set beforehand. Later, a meter input that changes height
 * comes back through plTextViewHeightChanged and may resize its row.
 */
#include "inspection/house/PLDeliveryHouseListViewController.h"

#include <algorithm>
#include <string>

#include "foundation/media/PLColor.h"
#include "foundation/net/PLCurrentTimeInterval.h"
#include "foundation/session/PLSingleton.h"
#include "foundation/text/PLString.h"
#include "foundation/text/PLStringDate.h"
#include "foundation/text/PLStringLayout.h"
#include "inspection/house/PLHouseRecordSubmitFlow.h"
#include "platform/os/Format.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Application.h"
#include "platform/ui/Storyboard.h"
#include "platform/ui/Window.h"
#include "ui/base/PLLocalizedText.h"
#include "ui/style/PLConstants.h"

namespace {
ui::RegisterScene<PLDeliveryHouseListViewController> PLDeliveryHouseListViewControllerScene(
    "Main", "PLDeliveryHouseListViewController");

std::shared_ptr<ui::Label> deliveryFormLabel(const char* color, const std::string& text = "") {
  auto label = std::make_shared<ui::Label>();
  label->setFont(PLRegularFont(14));
  label->setTextColor(PLColorFromHex(color));
  label->setText(text);
  return label;
}
}  // namespace

void PLDeliveryHouseListViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  PLRootTableBackViewController::viewDidLoad();
  view()->setBackgroundColor(PLColorFromHex("#FFFFFF"));
  // 112 is also the row height from which buildRows derives the input height, so the row and its
  // inputs fit each other before anything is typed.
  elecHeight_ = waterHeight_ = gasHeight_ = rightHeight_ = 112;
  tableView()->setKeyboardDismissMode(ui::ScrollViewKeyboardDismissMode::OnDrag);
  tableView()->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
  buildRows();
  fillInfo();
  setTextViews();
  std::weak_ptr<PLDeliveryHouseListViewController> weak =
      weakSelf<PLDeliveryHouseListViewController>();
  // Set last, once the inputs that the handler resizes exist. The weak capture keeps the stored
  // callback from holding its own controller alive.
  plTextViewHeightChanged = [weak](double height, long tag) {
    if (auto self = weak.lock()) self->plTextViewHeightChanged_(height, tag);
  };
}

void PLDeliveryHouseListViewController::buildRows() {
  const double width = PLScreenWidth();
  for (int i = 0; i < 7; ++i) {
    auto cell = std::make_shared<ui::TableViewCell>();
    cell->setSelectionStyle(ui::TableViewCellSelectionStyle::None);
    // Clipping matters for the signature row, which gets height 0 for a T0 company: without it the
    // caption and image would still be drawn over the next row.
    cell->setClipsToBounds(true);
    if (i == 1 || i == 5) cell->setBackgroundColor(PLColorFromHex("#F5F5F5"));
    rows_.push_back(cell);
  }
  // Row 0: the customer and the room.
  titlePropertyLabel_ = deliveryFormLabel("#999999", "房产信息");
  personNameLabell_ = deliveryFormLabel("#999999", "客户姓名");
  titlePhoneLabel_ = deliveryFormLabel("#999999", "联系电话");
  titleTimeLabel_ = deliveryFormLabel("#999999", "交付日期");
  personNameLb_ = deliveryFormLabel("#333333");
  phoneLabel_ = deliveryFormLabel("#333333");
  propertyLabel_ = deliveryFormLabel("#333333");
  // Two lines match the 40 points that layoutInfoRow gives this label and the cap of 40 in
  // heightForRowAtIndexPath.
  propertyLabel_->setNumberOfLines(2);
  timeLabel_ = deliveryFormLabel("#333333");
  for (const auto& v : {titlePropertyLabel_, personNameLabell_, titlePhoneLabel_, titleTimeLabel_,
                        personNameLb_, phoneLabel_, propertyLabel_, timeLabel_})
    rows_[0]->contentView().addSubview(v);
  // Row 2: the meters, side by side, each under its caption: the placeholder goes once a
  // reading is typed, the caption stays. The row keeps kMeterInputTop above each input and as
  // much below it, which is what the growth rule leaves (row h + 27, input h - 53).
  const double meterWidth = width / 3;
  const double inputHeight = 112 - 2 * kMeterInputTop;
  elecMarkTextField_ =
      std::make_shared<PLTextView>(ui::Rect(0, kMeterInputTop, meterWidth, inputHeight));
  waterMarkTextField_ =
      std::make_shared<PLTextView>(ui::Rect(meterWidth, kMeterInputTop, meterWidth, inputHeight));
  gasMarkTextField_ = std::make_shared<PLTextView>(
      ui::Rect(meterWidth * 2, kMeterInputTop, meterWidth, inputHeight));
  // The order must match the x positions of the three inputs above, since a caption is tied to its
  // input only by its column.
  const char* captions[] = {"电表", "水表", "气表"};
  for (int i = 0; i < 3; ++i) {
    auto caption = deliveryFormLabel("#333333", captions[i]);
    caption->setTextAlignment(ui::TextAlignment::Center);
    caption->setFrame(ui::Rect(meterWidth * i, 12, meterWidth, 20));
    rows_[2]->contentView().addSubview(caption);
  }
  for (const auto& v : {elecMarkTextField_, waterMarkTextField_, gasMarkTextField_})
    rows_[2]->contentView().addSubview(v);
  // Row 3: keys.
  auto keysTitle = deliveryFormLabel("#333333", "钥匙留底");
  keysTitle->setFrame(ui::Rect(15, 18, 120, 20));
  rows_[3]->contentView().addSubview(keysTitle);
  keyLabel_ = deliveryFormLabel("#333333", PLLocalizedText("pl_common_toChooseAItem"));
  keyLabel_->setTextAlignment(ui::TextAlignment::Right);
  keyLabel_->setFrame(ui::Rect(width - 165, 18, 150, 20));
  rows_[3]->contentView().addSubview(keyLabel_);
  // Row 4: signature.
  auto signTitle = deliveryFormLabel("#333333", "客户签字");
  signTitle->setFrame(ui::Rect(15, 18, 120, 20));
  rows_[4]->contentView().addSubview(signTitle);
  // Leaves 15 points to the right edge (135 - 120) and 3 above and below, which fills the row
  // height of 56.
  signImageView_ = std::make_shared<ui::ImageView>(ui::Rect(width - 135, 3, 120, 50));
  rows_[4]->contentView().addSubview(signImageView_);
  // Row 6: remark.
  textView_ = std::make_shared<PLTextView>(ui::Rect(0, 0, width, 124));
  rows_[6]->contentView().addSubview(textView_);
}

// Missing values become "无". For the name this text also serves as the sign that there is no
// customer, both here and in the row height.
void PLDeliveryHouseListViewController::fillInfo() {
  personNameLb_->setText(
      PLStringOrDefault(relRoomModel ? relRoomModel->customer_name : std::nullopt, "无"));
  phoneLabel_->setText(
      PLStringOrDefault(relRoomModel ? relRoomModel->customer_phone : std::nullopt, "无"));
  propertyLabel_->setText(
      PLStringOrDefault(relRoomModel ? relRoomModel->room_name : std::nullopt, "无"));
  // Narrow screens give up the gaps to leave room for the number. At width 320 the phone label
  // gets 320 - 170 - 60 - 5 - 15 = 70 points; with the wider gaps it would get only 45.
  if (PLScreenWidth() < 375) {
    phoneLabelLeading_ = 0;
    phoneLabelTrailing_ = 5;
  } else {
    phoneLabelLeading_ = 20;
    phoneLabelTrailing_ = 10;
  }
  // A stamp longer than 10 digits is in milliseconds: its first 10 digits are the seconds.
  std::string stamp =
      os::format("%ld", static_cast<long>(deliveryModel ? deliveryModel->delivery_time : 0));
  // The cut is made on the text: 1700000000123 becomes 1700000000, while a stamp of 10 digits
  // passes unchanged.
  if (stamp.size() >= 11) stamp = stamp.substr(0, 10);
  // A missing model or a zero time falls back to PLCurrentTimeInterval(), so the form does not
  // show the date of second 0.
  const double seconds = deliveryModel && deliveryModel->delivery_time != 0
                             ? std::atof(stamp.c_str())
                             : PLCurrentTimeInterval();
  timeLabel_->setText(PLString::formatSeconds(seconds, "yyyy-MM-dd"));
  if (PLSingleton::shareInstance().isT0Company()) {
    timeLabel_->setHidden(true);
    titleTimeLabel_->setHidden(true);
  }
  // The phone goes together with the name, even if a number is present, because both share one
  // line of the layout.
  if (personNameLb_->text() == "无") {
    for (const auto& v : {phoneLabel_, titlePhoneLabel_, personNameLb_, personNameLabell_})
      v->setHidden(true);
  }
  // Has to come after the labels are hidden, since the layout reads the name label's visibility to
  // decide whether to leave out the customer line.
  layoutInfoRow();
}

// Values start at 15 + 60 + 15 = 90, which at width 375 leaves 270 points for the room name. The
// date line sits at y 105 below a customer line, or moves up to 65 without one.
void PLDeliveryHouseListViewController::layoutInfoRow() {
  const double width = PLScreenWidth();
  constexpr double left = 15, titleWidth = 60;
  const double valueX = left + titleWidth + 15;
  titlePropertyLabel_->setFrame(ui::Rect(left, 15, titleWidth, 20));
  propertyLabel_->setFrame(ui::Rect(valueX, 15, width - valueX - left, 40));
  double y = 65;
  if (!personNameLb_->isHidden()) {
    personNameLabell_->setFrame(ui::Rect(left, y, titleWidth, 20));
    personNameLb_->setFrame(ui::Rect(valueX, y, 80, 20));
    const double phoneTitleX = valueX + 80 + phoneLabelLeading_;
    titlePhoneLabel_->setFrame(ui::Rect(phoneTitleX, y, titleWidth, 20));
    phoneLabel_->setFrame(ui::Rect(phoneTitleX + titleWidth + phoneLabelTrailing_, y,
                                   width - phoneTitleX - titleWidth - phoneLabelTrailing_ - left,
                                   20));
    y += 40;
  }
  titleTimeLabel_->setFrame(ui::Rect(left, y, titleWidth, 20));
  timeLabel_->setFrame(ui::Rect(valueX, y, 150, 20));
}

void PLDeliveryHouseListViewController::setTextViews() {
  std::weak_ptr<PLTextViewDelegate> self = weakSelf<PLDeliveryHouseListViewController>();
  struct Meter {
    PLTextView* input;
    const char* placeholder;
    long tag;
  };
  // The entries only borrow the inputs for this loop; the controller's members keep owning them.
  for (const auto& m : {Meter{elecMarkTextField_.get(), "输入电表底数", kElecTag},
                        Meter{waterMarkTextField_.get(), "输入水表底数", kWaterTag},
                        Meter{gasMarkTextField_.get(), "输入气表底数", kGasTag}}) {
    m.input->setPlTXDelegate(self);
    m.input->configLeftTitle("", std::nullopt, "", m.placeholder, 15, 0);
    // The tag is how plTextViewHeightChanged_ finds the input that changed, so each one needs its
    // own.
    m.input->setTag(m.tag);
    m.input->setKeyboardType(ui::KeyboardType::NumbersAndPunctuation);
    m.input->setTextViewFont(PLFontNamed("DINCondensed-Bold", 20));
    m.input->setTextViewColor(PLColorFromHex("#333333"));
    m.input->setAlertViewFont(PLFontNamed("PingFangSC-Regular", 14));
    m.input->setAlertViewColor(PLColorFromHex("#C8C8C8"));
    m.input->setShouldLimitTextHidden(true);
    m.input->setTvWidth(88);
    m.input->setTextAlign(ui::TextAlignment::Center);
  }
  textView_->configLeftTitle("补充说明(选填)", std::nullopt, std::nullopt,
                             "如果有其他问题或建议，可在此输入", 300, 149);
  auto frame = textView_->frame();
  // The frame uses the same function as the row height, so the remark and its cell cannot drift
  // apart.
  frame.size.height = remarkRowHeight();
  textView_->setFrame(frame);
}

double PLDeliveryHouseListViewController::remarkRowHeight() const {
  // The remark's fixed text area and its counter are taller than the row's usual 124.
  return std::max(124.0, textView_->sizeThatFits({PLScreenWidth(), 0}).height);
}

// Resizes one meter input and, if needed, the row all three share. A reported height of 105 makes
// the input 52 and the wanted row height 132, so 80 points stay around the input for its caption
// and margins. An unknown tag changes nothing.
void PLDeliveryHouseListViewController::plTextViewHeightChanged_(double height, long tag) {
  PLTextView* input = tag == kElecTag    ? elecMarkTextField_.get()
                      : tag == kWaterTag ? waterMarkTextField_.get()
                      : tag == kGasTag   ? gasMarkTextField_.get()
                                         : nullptr;
  if (!input) return;
  // The selection is saved before the resize and restored after the reload, so typing goes on at
  // the same place.
  const auto range = input->textView().selectedRange();
  auto frame = input->frame();
  frame.size.height = height - 53;
  input->setFrame(frame);
  (tag == kElecTag ? elecHeight_ : tag == kWaterTag ? waterHeight_ : gasHeight_) = height + 27;
  const double tallest = getMaxHeight();
  // The row follows the tallest input. If one wants 132 and another grows from 112 to 120, the row
  // stays and no reload interrupts the typing. Both sides are compared as float because
  // getMaxHeight rounds to float, and a plain double comparison could see a difference that is
  // only rounding.
  if (static_cast<float>(rightHeight_) == static_cast<float>(tallest)) return;
  rightHeight_ = tallest;
  tableView()->reloadData();
  // Reloading the table can take the focus from the input, so it is given back before the
  // selection is set.
  input->PLBecomePLFirstResponder();
  input->textView().setSelectedRange(range);
}

double PLDeliveryHouseListViewController::getMaxHeight() const {
  return std::max({static_cast<float>(elecHeight_), static_cast<float>(waterHeight_),
                   static_cast<float>(gasHeight_)});
}

int64_t PLDeliveryHouseListViewController::numberOfRowsInSection(ui::TableView&, int64_t) {
  return static_cast<int64_t>(rows_.size());
}

std::shared_ptr<ui::TableViewCell> PLDeliveryHouseListViewController::cellForRowAtIndexPath(
    ui::TableView&, const ui::IndexPath& indexPath) {
  // The same cell object is returned each time instead of a recycled one, so typed readings, the
  // chosen key text and the signature survive a reload.
  return rows_[static_cast<std::size_t>(indexPath.row)];
}

std::optional<double> PLDeliveryHouseListViewController::heightForRowAtIndexPath(
    ui::TableView&, const ui::IndexPath& indexPath) {
  switch (indexPath.row) {
    case 0: {
      // The measured name is capped at two lines. A name 20 high gives 20 + 143 = 163 with a
      // customer and 20 + 90 = 110 without.
      const double text = std::min(
          40.0, PLString::textHeightWithFont(
                    PLStringOrDefault(relRoomModel ? relRoomModel->room_name : std::nullopt, "无"),
                    PLFontNamed("PingFangSC-Regular", 14), PLScreenWidth() - 96));
      return text + (personNameLb_->text() == "无" ? 90 : 143);
    }
    case 1:
    case 5:
      return 10.0;
    case 2:
      return rightHeight_;
    case 3:
      return 56.0;
    case 4:
      // For a T0 company the signature row is flattened, not removed, so the rows after it keep
      // their numbers.
      return PLSingleton::shareInstance().isT0Company() ? 0.0 : 56.0;
    case 6:
      return remarkRowHeight();
    default:
      return 0.0;
  }
}

void PLDeliveryHouseListViewController::didSelectRowAtIndexPath(ui::TableView&,
                                                                const ui::IndexPath& indexPath) {
  OS_ASSERT_MAIN_THREAD();
  if (indexPath.row == 3) {
    // Without a key window the pop view takes its size from this screen's own view.
    auto window = ui::Application::shared().keyWindow();
    std::weak_ptr<PLDeliveryHouseListViewController> weak =
        weakSelf<PLDeliveryHouseListViewController>();
    // A new pop view is made for each tap, so the earlier choice survives only in lastIndex_,
    // which is passed back in when it is shown.
    keysPopView_ =
        std::make_shared<PLDeliveryKeysPopView>(window ? window->bounds() : view()->bounds(),
                                                [weak](const std::string& title, std::int64_t tag) {
                                                  auto self = weak.lock();
                                                  if (!self) return;
                                                  self->keyLabel_->setText(title);
                                                  self->lastIndex_ = tag;
                                                });
    keysPopView_->showInView(window, lastIndex_);
  } else if (indexPath.row == 4) {
    // The image view is held weakly, so a signature that arrives after the form is gone is
    // dropped. Otherwise it goes straight into the row without a reload.
    std::weak_ptr<ui::ImageView> weakImage = signImageView_;
    PLHouseRecordSubmitFlow::presentSignaturePad(*this, [weakImage](const ui::ImagePtr& image) {
      if (auto v = weakImage.lock()) v->setImage(image);
    });
  }
}
