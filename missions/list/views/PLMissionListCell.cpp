#include "missions/list/views/PLMissionListCell.h"

#include <cmath>
#include <cstdlib>
#include <numbers>

#include "foundation/media/PLColor.h"
#include "foundation/text/PLString.h"
#include "foundation/text/PLStringDate.h"
#include "foundation/text/PLStringLayout.h"
#include "platform/os/Format.h"
#include "platform/os/MainQueue.h"
#include "platform/os/Utf16.h"
#include "platform/os/Value.h"
#include "platform/ui/Animation.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "ui/base/PLLocalizedText.h"

namespace {

constexpr const char* kTimeFormat = "yyyy-MM-dd HH:mm:ss";

ui::Color redText() {
  return ui::Color::rgba255(255, 87, 87);
}
ui::Color redBackground() {
  return ui::Color::rgba255(255, 87, 87, 0.1);
}
ui::Color greenText() {
  return ui::Color::rgba255(0, 186, 146);
}
ui::Color greenBackground() {
  return ui::Color::rgba255(0, 186, 146, 0.1);
}

bool hasValue(const std::optional<std::string>& text) {
  return !PLString::isNilOrEmpty(text);
}
bool is(const std::optional<std::string>& text, const char* value) {
  return text && *text == value;
}
// A text flag as the server sends it: "1", "true", "yes".
bool isTrue(const std::optional<std::string>& text) {
  return text && os::boolValue(os::Value(*text));
}
std::string noneText() {
  return PLLocalizedText("pl_common_None");
}

// Card geometry, from the card's top.
constexpr double kCardTop = 12;
constexpr double kTitleLine = 20;
constexpr double kSideInset = 15;
constexpr double kTextLeft = 36;  // right of the property icon
constexpr double kLineHeight = 17;
constexpr double kTagsHeight = 44;
constexpr double kCheckboxSize = 18;
constexpr double kCheckboxLeft = 15;
constexpr double kCheckboxTop = 50;
constexpr double kSelectionCardLeft = 46;
constexpr double kSelectionTop = 12;

}  // namespace

PLMissionListCell::PLMissionListCell() : PLMissionListCell(kReuseIdentifier) {}

PLMissionListCell::PLMissionListCell(const std::string& reuseIdentifier)
    : ui::TableViewCell(ui::TableViewCellStyle::Default, reuseIdentifier) {
  build();
  awakeFromNib();
}

void PLMissionListCell::build() {
  setBackgroundColor(PLColorFromHex("#f5f5f5"));
  contentView().setBackgroundColor(PLColorFromHex("#f5f5f5"));
  missionListView_ = std::make_shared<ui::View>();
  missionListView_->setBackgroundColor(PLColorFromHex("#FFFFFF"));
  missionListView_->setClipsToBounds(true);
  missionListImageView_ = std::make_shared<ui::ImageView>();
  missionListView_->addSubview(missionListImageView_);

  taskTitleLabel_ = std::make_shared<ui::Label>();
  taskTitleLabel_->setFont(ui::Font::named("PingFangSC-Semibold", 14));
  taskTitleLabel_->setTextColor(PLColorFromHex("#333333"));
  taskTitleLabel_->setNumberOfLines(2);
  houseIcon_ = std::make_shared<ui::ImageView>(ui::Image::named("mission_houseProject"));
  housePropertyLabel_ = std::make_shared<ui::Label>();
  housePropertyLabel_->setFont(ui::Font::named("PingFangSC-Regular", 12));
  housePropertyLabel_->setTextColor(PLColorFromHex("#666666"));
  housePropertyLabel_->setNumberOfLines(0);
  ownerNameLabel_ = std::make_shared<ui::Label>();
  ownerNameLabel_->setFont(ui::Font::named("PingFangSC-Regular", 12));
  ownerNameLabel_->setTextColor(PLColorFromHex("#666666"));
  acceptLabel_ = std::make_shared<ui::Label>();
  acceptLabel_->setFont(ui::Font::named("PingFangSC-Regular", 12));
  acceptLabel_->setTextColor(PLColorFromHex("#999999"));
  tagsView_ = std::make_shared<PLMissionTagsView>();

  outTimeBackView_ = std::make_shared<ui::View>();
  outTimeBackView_->setBackgroundColor(redBackground());
  outTimeClockImageView_ =
      std::make_shared<ui::ImageView>(ui::Image::named("mission_outTimeClock"));
  outTimeEarImageView_ = std::make_shared<ui::ImageView>(ui::Image::named("mission_outTimeEar"));
  outTimeLable_ = std::make_shared<ui::Label>();
  outTimeLable_->setFont(ui::Font::named("PingFangSC-Regular", 10));
  outTimeLable_->setTextColor(redText());

  for (const auto& v : std::vector<std::shared_ptr<ui::View>>{
           taskTitleLabel_, houseIcon_, housePropertyLabel_, ownerNameLabel_, acceptLabel_,
           tagsView_, outTimeBackView_, outTimeClockImageView_, outTimeEarImageView_,
           outTimeLable_})
    missionListView_->addSubview(v);

  checkboxBtn_ = std::make_shared<ui::Button>();
  // The button lives and dies with this cell. Touches reach it through the row's enlarged
  // rectangle (hitTest), so a tap lifted outside its small frame counts too; a drag scrolls the
  // table and cancels the touch instead.
  checkboxBtn_->addAction([this](ui::Control&) { checkboxBtnClicked(); },
                          ui::TouchUpInside | ui::TouchUpOutside);
  cellBottomView_ = std::make_shared<ui::View>();
  cellBottomView_->setBackgroundColor(PLColorFromHex("#f5f5f5"));
  contentView().addSubview(missionListView_);
  contentView().addSubview(checkboxBtn_);
  contentView().addSubview(cellBottomView_);
}

void PLMissionListCell::awakeFromNib() {
  ui::TableViewCell::awakeFromNib();
  checkboxBtn_->setHidden(true);
  checkboxBtn_->setImage(ui::Image::named("mission_unSelected"));
  bSelected_ = false;
  cellBottomView_->setHidden(false);
  missionListViewBottomConstraint_ = 0;
}

// ---- the texts of a row ----

bool PLMissionListCell::isSpecialMaintenance(const PLMissionListModel& model) {
  return is(model.orderType, "RL13") && is(model.maintenanceType, kPLMissionSpecialMaintenance);
}

std::string PLMissionListCell::titleText(const PLMissionListModel& model, const std::string& none) {
  if (isSpecialMaintenance(model))
    return "[专项]" + PLStringOrDefault(model.orderTitle, std::string());
  return PLStringOrDefault(model.orderTitle, none);
}

bool PLMissionListCell::showsRooms(const PLMissionListModel& model) {
  return is(model.reportRange, "2") || isSpecialMaintenance(model) ||
         (model.roomList && !model.roomList->empty());
}

std::string PLMissionListCell::propertyText(const PLMissionListModel& model,
                                            const std::string& none) {
  std::optional<std::string> chosen;
  if (showsRooms(model))
    chosen = model.roomFullName;
  else
    chosen = hasValue(model.stageName) ? model.stageName : model.projectName;
  return PLStringOrDefault(chosen, none);
}

std::optional<std::string> PLMissionListCell::overdueCount(const PLMissionListModel& model,
                                                           std::int64_t kind) {
  return kind == NotProcessedYet || kind > ReactivatedByCustomer ? model.handleNum
                                                                 : model.orderHandleNum;
}

bool PLMissionListCell::isPositiveCount(const std::optional<std::string>& count) {
  if (!hasValue(count)) return false;
  return std::strtod(count->c_str(), nullptr) > 0;
}

std::string PLMissionListCell::badgeText(const std::string& count) {
  return PLLocalizedText("pl_common_overtime") + count + PLLocalizedText("pl_common_time_day");
}

double PLMissionListCell::badgeTextWidth(const std::string& text) {
  return PLString::calculateWidthWithText(text, ui::Font::named("PingFangSC-Regular", 10), 15);
}

bool PLMissionListCell::statusIn(const PLMissionListModel& model,
                                 std::initializer_list<const char*> codes) {
  for (const char* code : codes)
    if (is(model.orderStatus, code)) return true;
  return false;
}

// ---- filling a row ----

void PLMissionListCell::setModel(std::shared_ptr<PLMissionListModel> model) {
  OS_ASSERT_MAIN_THREAD();
  model_ = std::move(model);
  if (!model_) model_ = PLMissionListModel::model();
  const PLMissionListModel& m = *model_;
  fillSelectionLook();
  taskTitleLabel_->setText(titleText(m, " "));
  housePropertyLabel_->setText(propertyText(m, " "));

  std::string owner;
  if (showsRooms(m)) {
    const std::string all = m.servicerFullName.value_or("");
    size_t start = 0;
    while (true) {
      const size_t end = all.find(';', start);
      if (start > 0) owner += ";";
      owner += PLString::nameOrPhoneEncryption(all.substr(start, end - start));
      if (end == std::string::npos) break;
      start = end + 1;
    }
  } else {
    owner = PLString::nameOrPhoneEncryption(m.serviceRequester.value_or(""));
  }
  ownerNameLabel_->setText(owner.empty() ? " " : owner);

  textArray_.clear();
  imageArray_.clear();
  backgroundColorsArray_.clear();
  textColorArray_.clear();
  fillTimeLine();
  if (cellType_ == Ordinary || cellType_ >= SearchAndPropertyFile)
    addOrdinaryChips();
  else
    addKindChips();
  fillBadge();
  addWarrantyChip();
  tagsView_->setImages(imageArray_, textArray_, backgroundColorsArray_, textColorArray_);
  setNeedsLayout();
}

void PLMissionListCell::fillSelectionLook() {
  if (bHasCheckbox_) {
    cellBottomView_->setHidden(true);
    checkboxBtn_->setHidden(false);
    missionListViewLeadingPriority_ = 752;
    missionListViewTrailingConstrain_ = 18;
    missionListViewTopConstraint_ = kSelectionTop;
    missionListViewBottomConstraint_ = 16.5;
    missionListView_->layer().setCornerRadius(4);
    changeCheckboxViewWithSelected(bSelected_);
  } else {
    checkboxBtn_->setHidden(true);
    missionListViewLeadingPriority_ = 750;
    missionListViewTrailingConstrain_ = 0;
    missionListViewTopConstraint_ = 0;
    cellBottomView_->setHidden(false);
    missionListViewBottomConstraint_ = 0;
    missionListView_->layer().setCornerRadius(0);
    missionListImageView_->setImage(nullptr);
    missionListView_->setAlpha(1.0);
  }
}

void PLMissionListCell::fillTimeLine() {
  const PLMissionListModel& m = *model_;
  acceptLabel_->setText(" ");
  const auto& accept = cellType_ == NotProcessedYet || cellType_ == SearchAndPropertyFile
                           ? m.acceptTimeStamp
                           : m.orderAcceptTime;
  if (accept && os::utf16Length(*accept) > 1)
    acceptLabel_->setText(PLString::formateTimeInterval(accept, kTimeFormat));
  if (!statusIn(m, {"RZ40", "RZ50", "RZ60"}))
    acceptLabel_->setText(PLString::formateTimeInterval(m.createdTimeStamp, kTimeFormat));
}

void PLMissionListCell::arrayAddText(const std::string& text, const std::string& imageName,
                                     ui::Color backgroundColor, ui::Color textColor) {
  textArray_.push_back(text);
  imageArray_.push_back(imageName);
  backgroundColorsArray_.push_back(backgroundColor);
  textColorArray_.push_back(textColor);
}

void PLMissionListCell::addOrdinaryChips() {
  const PLMissionListModel& m = *model_;
  const bool finished = statusIn(m, {"RZ40", "RZ50", "RZ60"});
  if (isTrue(m.isActivate)) arrayAddText("已激活", "mission_relive", redBackground(), redText());
  if (isTrue(m.isRemind) && !finished) arrayAddText("催", "", redBackground(), redText());
  if (is(m.isFirstTimeToContactCustomer, "0"))
    arrayAddText("联系超时", "", redBackground(), redText());
  const std::string status = statusChipText();
  if (status == "待报价")
    arrayAddText(status, "", redBackground(), redText());
  else
    arrayAddText(status, "", greenBackground(), greenText());
  if (hasValue(m.requestSource)) arrayAddText(*m.requestSource, "", greenBackground(), greenText());
  if (is(m.abnormalityApproval, "0") ||
      (is(m.notDeal, "1") && hasValue(m.approverName) && is(m.notHandleApproval, "0")))
    arrayAddText("审批中", "", greenBackground(), greenText());
  if (is(m.orderWayStr, "1")) arrayAddText("抢单", "", greenBackground(), greenText());
}

std::string PLMissionListCell::statusChipText() const {
  const PLMissionListModel& m = *model_;
  struct Rule {
    std::initializer_list<const char*> codes;
    const char* key;   // localized key, or nullptr
    const char* text;  // shown as it is
  };
  if (is(m.notDeal, "1")) return PLLocalizedText("pl_home_house_information_not_processed_yet");
  static const Rule rules[] = {
      {{"RZ30"}, "pl_home_house_information_implementation", nullptr},
      {{"RZ31", "RZ90"}, nullptr, "维修完成"},
      {{"RZ09"}, nullptr, "待受理"},
      {{"RZ10"}, "pl_mission_list_state_waitingConnect", nullptr},
      {{"RZ20"}, "pl_home_house_information_pend_order", nullptr},
      {{"RZ40", "验收完成"}, "pl_mission_list_state_finished", nullptr},
      {{"RZ50"}, "pl_home_house_information_reviewed", nullptr},
      {{"RZ60"}, "pl_home_house_information_abnormal_shutdown", nullptr},
      {{"RZ70"}, "pl_mission_list_state_rejected", nullptr},
      {{"RZ21", "待报价"}, nullptr, "待报价"},
      {{"RZ22", "工长待派单"}, nullptr, "工长待派单"},
      {{"RZ23", "报价审批中"}, nullptr, "报价审批中"},
      {{"RZ32", "待验收"}, nullptr, "待验收"},
  };
  for (const Rule& rule : rules)
    if (statusIn(m, rule.codes)) return rule.key ? PLLocalizedText(rule.key) : rule.text;
  return PLLocalizedText("pl_mission_list_state_updating");
}

void PLMissionListCell::addKindChips() {
  const PLMissionListModel& m = *model_;
  switch (cellType_) {
    case AboutToTimeOut: {
      const std::string limit = hasValue(m.orderHandleTime)
                                    ? PLString::formateTimeInterval(m.orderHandleTime, kTimeFormat)
                                    : noneText();
      arrayAddText(os::format("任务处理时限：%@", limit), "mission_timeLimit", redBackground(),
                   redText());
      break;
    }
    case NotProcessedYet:
      arrayAddText(os::format("%@：%@", PLLocalizedText("pl_mission_list_remindTime"),
                              PLStringOrDefault(m.acitvateTime, noneText())),
                   "mission_autoOpen", greenBackground(), greenText());
      break;
    case ReactivatedByCustomer:
      arrayAddText(os::format("激活原因：%@", PLStringOrDefault(m.activateReason, noneText())),
                   "mission_reliveReason", greenBackground(), greenText());
      if (hasValue(m.requestSource))
        arrayAddText(*m.requestSource, "", greenBackground(), greenText());
      break;
    default:
      break;
  }
}

void PLMissionListCell::fillBadge() {
  const PLMissionListModel& m = *model_;
  const auto count = overdueCount(m, cellType_);
  const bool shown = isPositiveCount(count) && !statusIn(m, {"RZ50", "RZ40", "RZ60", "RZ31"});
  for (const auto& v : std::vector<std::shared_ptr<ui::View>>{
           outTimeBackView_, outTimeClockImageView_, outTimeEarImageView_, outTimeLable_})
    v->setHidden(!shown);
  if (shown) {
    const std::string text = badgeText(*count);
    outTimeLable_->setText(text);
    titleLabelRightMarginConst_ = badgeTextWidth(text) + 30.5;
  } else {
    titleLabelRightMarginConst_ = 15;
  }
}

void PLMissionListCell::addWarrantyChip() {
  if (is(model_->tag, "0"))
    arrayAddText("质保期内", "", greenBackground(), greenText());
  else if (is(model_->tag, "1"))
    arrayAddText("质保期外", "", greenBackground(), greenText());
}

// ---- the clock and the checkbox ----

void PLMissionListCell::showHandleNumAnimation(std::int64_t elapsedSeconds) {
  OS_ASSERT_MAIN_THREAD();
  outTimeClockImageView_->layer().removeAllAnimations();
  if (elapsedSeconds == 10 || !model_) return;
  auto turn = ui::KeyframeAnimation::make("transform.rotation.z");
  turn->values = {0.0, 2 * std::numbers::pi};
  turn->keyTimes = {0.6, 1.0};
  turn->duration = 1;
  turn->timingFunction = "easeInEaseOut";
  turn->repeatCount = static_cast<double>(10 - elapsedSeconds);
  outTimeClockImageView_->layer().addAnimation(turn, os::format("%@", model_->orderId));
}

void PLMissionListCell::checkboxBtnClicked() {
  OS_ASSERT_MAIN_THREAD();
  bSelected_ = !bSelected_;
  changeCheckboxViewWithSelected(bSelected_);
  if (tapCheckboxViewBlock_) {
    auto block = tapCheckboxViewBlock_;
    block(bSelected_, model_ ? model_->orderId : std::nullopt);
  }
}

void PLMissionListCell::changeCheckboxViewWithSelected(bool selected) {
  OS_ASSERT_MAIN_THREAD();
  checkboxBtn_->setImage(ui::Image::named(selected ? "mission_selected" : "mission_unSelected"));
  missionListImageView_->setImage(
      ui::Image::named(selected ? "mission_cellSelected" : "mission_cellUnSelected"));
  missionListView_->setAlpha(selected ? 1.0 : 0.6);
}

// ---- layout and touches ----

void PLMissionListCell::layoutSubviews() {
  ui::TableViewCell::layoutSubviews();
  const ui::Rect b = contentView().bounds();
  const bool selection = bHasCheckbox_;
  const double left = selection ? kSelectionCardLeft : 0;
  const double bottomStrip = selection ? 0 : kBottomViewHeight;
  const double cardWidth = std::max(0.0, b.width() - left - missionListViewTrailingConstrain_);
  const double cardHeight = std::max(0.0, b.height() - missionListViewTopConstraint_ -
                                              missionListViewBottomConstraint_ - bottomStrip);
  missionListView_->setFrame(ui::Rect(left, missionListViewTopConstraint_, cardWidth, cardHeight));
  missionListImageView_->setFrame(missionListView_->bounds());
  cellBottomView_->setFrame(
      ui::Rect(0, b.height() - kBottomViewHeight, b.width(), kBottomViewHeight));
  checkboxBtn_->setFrame(ui::Rect(kCheckboxLeft, kCheckboxTop, kCheckboxSize, kCheckboxSize));

  const double titleWidth = std::max(0.0, cardWidth - kSideInset - titleLabelRightMarginConst_);
  const double titleHeight = PLString::calculateHeightWithText(
                                 taskTitleLabel_->text(), taskTitleLabel_->font(), titleWidth) > 20
                                 ? 2 * kTitleLine
                                 : kTitleLine;
  taskTitleLabel_->setFrame(ui::Rect(kSideInset, kCardTop, titleWidth, titleHeight));
  double y = kCardTop + titleHeight + 6;
  const double textWidth = std::max(0.0, cardWidth - kTextLeft - kSideInset);
  const double propertyHeight = PLString::calculateHeightWithText(
      housePropertyLabel_->text(), housePropertyLabel_->font(), textWidth);
  houseIcon_->setFrame(ui::Rect(kSideInset, y, 16, 16));
  housePropertyLabel_->setFrame(ui::Rect(kTextLeft, y, textWidth, propertyHeight));
  y += propertyHeight + 4;
  ownerNameLabel_->setFrame(ui::Rect(kTextLeft, y, textWidth, kLineHeight));
  y += kLineHeight + 4;
  acceptLabel_->setFrame(ui::Rect(kTextLeft, y, textWidth, kLineHeight - 1));
  y += kLineHeight - 1;
  // The strip adds no left inset of its own: it starts where the title and the lines above do.
  tagsView_->setFrame(ui::Rect(kSideInset, y, std::max(0.0, cardWidth - kSideInset), kTagsHeight));

  // The badge hangs at the card's top right; the title stops short of it.
  const double badgeWidth = std::max(0.0, titleLabelRightMarginConst_ - 5);
  outTimeBackView_->setFrame(ui::Rect(cardWidth - badgeWidth, kCardTop, badgeWidth, 18));
  outTimeClockImageView_->setFrame(ui::Rect(cardWidth - badgeWidth + 4, kCardTop + 3, 12, 12));
  outTimeEarImageView_->setFrame(ui::Rect(cardWidth - badgeWidth, kCardTop, 4, 18));
  outTimeLable_->setFrame(
      ui::Rect(cardWidth - badgeWidth + 18, kCardTop + 1.5, std::max(0.0, badgeWidth - 18), 15));
}

ui::View* PLMissionListCell::hitTest(ui::Point p, const ui::Event* event) {
  if (isHidden() || !isUserInteractionEnabled() || alpha() < 0.01 || !pointInside(p, event))
    return nullptr;
  if (bHasCheckbox_ && !checkboxBtn_->isHidden()) {
    const ui::Rect box = checkboxBtn_->convertRectTo(checkboxBtn_->bounds(), this);
    const ui::Rect enlarged(0, box.origin.y - 44.5, box.width() + 27.5, box.height() + 116.5);
    if (enlarged.contains(p)) return checkboxBtn_.get();
  }
  return this;
}
