/*
 * Shows a mission's detail as one vertical scroll: a six-step progress bar, the requester, the
 * facts, the work block, the evaluation and the follow-up lists. build() creates the views and
 * puts the text rows into rows_, whose order is the order on screen; giveUIDetailWithType stores
 * the aggregate, fills the parts and asks for a layout, and layoutSubviews stacks the rows that
 * are visible. The tab strip and the action lists talk in page positions, while showIndex_ holds
 * an action type. A call or message first records its contact in the model, from which submitMark
 * later reads the name.
 */
#include "missions/detail/views/PLMissionDetailScrollView.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <iterator>
#include <tuple>
#include <utility>

#include "foundation/media/PLColor.h"
#include "foundation/session/PLSingleton.h"
#include "foundation/text/PLString.h"
#include "foundation/text/PLStringDate.h"
#include "foundation/text/PLStringLayout.h"
#include "missions/list/PLMissionUserRoles.h"
#include "platform/os/Format.h"
#include "platform/os/MainQueue.h"
#include "platform/os/TextNumber.h"
#include "platform/os/UserDefaults.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Application.h"
#include "platform/ui/AttributedString.h"
#include "platform/ui/Device.h"
#include "platform/ui/Image.h"
#include "ui/base/PLLocalizedText.h"
#include "ui/base/PLToast.h"
#include "ui/style/PLConstants.h"

namespace {

namespace pages = PLMissionActionPages;
namespace roles = PLMissionUserRoles;
using pages::Layout;

constexpr double kRowHeight = 20;
// The step captions: a foreman's with fee support, and everyone's without it; a fee-supporting
// builder's.
constexpr const char* kReplyCaptions[] = {"接单", "回复", "派单", "实施", "维修完成", "关单"};
constexpr const char* kQuoteCaptions[] = {"接单", "报价", "派工", "实施", "维修完成", "关单"};
constexpr double kProgressHeight = 70;
// The captions' column: four characters of 14 pt from the margin, the values 10 right of it.
constexpr double kCaptionWidth = 56;
constexpr double kValueLeft = 15 + kCaptionWidth + 10;

bool isOneOf(const std::string& value, std::initializer_list<const char*> values) {
  for (const char* v : values)
    if (value == v) return true;
  return false;
}

std::string noneText() {
  return PLLocalizedText("pl_common_None");
}

std::string textOrNone(const std::optional<std::string>& text) {
  return PLStringOrDefault(text, noneText());
}

// The server sends 0 for a time it does not have: that is no time, not the first of 1970.
std::string timeText(const std::optional<std::string>& stamp) {
  if (PLString::isNilOrEmpty(stamp) || os::textDoubleValue(*stamp) == 0) return noneText();
  return PLString::timeWithTimeIntervalString(stamp, "yyyy-MM-dd HH:mm:ss");
}

// The separator goes before each part but the first: "a" and "b" with ";" give "a;b", and an empty
// list gives an empty string.
std::string joined(const std::vector<std::string>& parts, const std::string& separator) {
  std::string out;
  for (size_t i = 0; i < parts.size(); ++i) out += (i ? separator : "") + parts[i];
  return out;
}

// An absent list gives an empty vector, which serManDetail takes as the sign to fall back to the
// single name or phone field.
std::vector<std::string> masked(const std::optional<std::vector<std::string>>& texts) {
  std::vector<std::string> out;
  if (texts)
    for (const auto& t : *texts) out.push_back(PLString::nameOrPhoneEncryption(t));
  return out;
}

// Equal minimum and maximum heights force each line to 17, so several rooms or phone numbers under
// each other are evenly spaced.
ui::AttributedString fixedLines(const std::string& text) {
  ui::TextAttributes attributes;
  ui::ParagraphStyle paragraph;
  paragraph.minimumLineHeight = 17;
  paragraph.maximumLineHeight = 17;
  attributes.paragraphStyle = paragraph;
  attributes.baselineOffset = 0.5;
  return ui::AttributedString(text, attributes);
}

// Turns "12-34" into "1234". Spaces are kept, and openCallAddress refuses an address that has one.
std::string withoutDashes(std::string number) {
  number.erase(std::remove(number.begin(), number.end(), '-'), number.end());
  return number;
}

// atoi stops at the first character that is not a digit, so "10.3.1" gives 10. Text without a
// leading number gives 0, which makes missionDetailAskCallPhone take the path for older systems.
int majorSystemVersion() {
  return std::atoi(ui::Device::current().systemVersion.c_str());
}

std::shared_ptr<ui::Label> makeLabel() {
  auto label = std::make_shared<ui::Label>();
  label->setFont(PLRegularFont(14));
  label->setTextColor(PLColorFromHex("#333333"));
  return label;
}

// The buttons beside the requester's names: at least this wide, this far apart.
constexpr double kRequesterButtonWidth = 38;
constexpr double kRequesterButtonGap = 2;

std::shared_ptr<ui::Button> makeButton(const std::string& title) {
  auto button = std::make_shared<ui::Button>();
  button->setTitle(title);
  button->setTitleColor(PLThemeGreenColor());
  button->titleLabel().setFont(PLRegularFont(12));
  return button;
}

// Step n of the table of a fee-supporting builder ("AP02"/"AP07"): -1 keeps the count.
int builderSteps(const std::string& status, bool reports) {
  if (isOneOf(status, {"待回复", "待报价"})) return 1;
  if (isOneOf(status, {"工长待派单", "报价审批中"})) return 2;
  if (status == "实施中") return reports ? 4 : 3;
  if (isOneOf(status, {"维修完成", "待验收"})) return 5;
  if (isOneOf(status, {"已完成", "非正常关闭", "已评价", "验收完成"})) return 6;
  return -1;
}

// The same for a fee-supporting foreman ("AP10").
int foremanSteps(const std::string& status, bool reports) {
  // The foreman's table differs from the builder's in the middle: "工长待派单" is step 3 here and 2
  // there, "待报价" is 3 here and 1 there, and "待派单" is known only here.
  if (status == "待回复") return 1;
  if (status == "待派单") return 2;
  if (isOneOf(status, {"工长待派单", "报价审批中", "待报价"})) return 3;
  if (status == "实施中") return reports ? 4 : 3;
  if (isOneOf(status, {"维修完成", "待验收"})) return 5;
  if (isOneOf(status, {"已完成", "非正常关闭", "已评价", "验收完成"})) return 6;
  return -1;
}

}  // namespace

// Hears the action lists for the view.
class PLMissionDetailScrollView::ListEvents final : public PLMissionActionScrollViewDelegate {
 public:
  // The view owns this object through listEvents_, so each callback holds the view weakly; a
  // strong capture would keep both alive for good. An event that comes after the view is gone does
  // nothing.
  explicit ListEvents(std::weak_ptr<PLMissionDetailScrollView> view) {
    pageIndexChanged = [view](std::int64_t page) {
      if (auto v = view.lock()) v->pageIndexChanged(page);
    };
    pageIndexChanging = [view](double offset) {
      if (auto v = view.lock()) v->pageIndexChanging(offset);
    };
    // Paging is handled by the view itself, but the switch to letters and the taps on a failure
    // picture are passed on to the view's own delegate, if it has set the matching callback.
    senderOrderValueChanged = [view] {
      auto v = view.lock();
      auto d = v ? v->delegate() : nullptr;
      if (d && d->progressMenuViewValueChanged) d->progressMenuViewValueChanged();
    };
    planContactAndSoOnFailedNoticeViewClicked = [view](std::uint64_t page) {
      auto v = view.lock();
      auto d = v ? v->delegate() : nullptr;
      if (d && d->actionViewFailedClicked) d->actionViewFailedClicked(page);
    };
  }
};

// build() calls self(), which needs the owner that make_shared sets up, so it cannot run in the
// constructor. The filling methods use labels that build() creates, so a view must be made through
// here.
std::shared_ptr<PLMissionDetailScrollView> PLMissionDetailScrollView::create() {
  auto view = std::make_shared<PLMissionDetailScrollView>();
  view->build();
  return view;
}

PLMissionDetailScrollView::PLMissionDetailScrollView() {
  setBackgroundColor(PLColorFromHex("#FFFFFF"));
  setShowsHorizontalScrollIndicator(false);
  setScrollEnabled(true);
}

PLMissionDetailScrollView::~PLMissionDetailScrollView() = default;

// ---- building the view ----

void PLMissionDetailScrollView::build() {
  OS_ASSERT_MAIN_THREAD();
  std::weak_ptr<PLMissionDetailScrollView> weak = self<PLMissionDetailScrollView>();
  // Wraps a member function as a button handler. The view owns the buttons and they keep the
  // handler, so the view is held weakly here too.
  auto action = [weak](void (PLMissionDetailScrollView::*op)()) {
    return [weak, op](ui::Control&) {
      if (auto view = weak.lock()) (view.get()->*op)();
    };
  };

  // The progress bar: six icons over six captions, the green line behind the lit ones.
  greenLineView_ = std::make_shared<ui::View>();
  greenLineView_->setBackgroundColor(PLThemeGreenColor());
  // Added before the icons, so that it lies behind them.
  addSubview(greenLineView_);
  // These captions only hold until missionProgress sets those that fit the user. The loop also
  // fixes the number of steps at six, the number layoutSubviews divides the width by.
  for (const char* caption : kReplyCaptions) {
    auto icon = std::make_shared<ui::Button>();
    icon->setImage(ui::Image::named("mission_progress_normal"));
    icon->setImage(ui::Image::named("mission_progress_selected"), ui::StateSelected);
    addSubview(icon);
    progressImages_.push_back(icon);
    auto title = std::make_shared<ui::Button>();
    title->setTitle(caption);
    title->setTitle(caption, ui::StateSelected);
    title->setTitleColor(PLColorFromHex("#B4B4B4"));
    title->setTitleColor(PLColorFromHex("#000000"), ui::StateSelected);
    title->titleLabel().setFont(PLRegularFont(11));
    title->setUserInteractionEnabled(false);
    addSubview(title);
    progressTitles_.push_back(title);
  }

  // Each call appends to rows_, so the order of the calls is the order from top to bottom on
  // screen.
  auto row = [this](std::shared_ptr<ui::Label>& label) {
    label = makeLabel();
    addSubview(label);
    rows_.push_back(label);
  };
  // The requester block first, with its buttons at the right of the names.
  row(serMan_);
  row(phone_);
  phone_->setNumberOfLines(0);
  row(roomOrProject_);
  roomOrProject_->setTextColor(PLColorFromHex(PLGray999Hex));
  row(ROPContent_);
  ROPContent_->setNumberOfLines(0);
  callButton_ = makeButton("电话");
  messageButton_ = makeButton("短信");
  customerInfoButton_ = makeButton("客户");
  editButton_ = makeButton("编辑");
  sameTaskButton_ = makeButton("同房工单");
  phoneCopyBtn_ = makeButton("复制");
  for (auto* button : {&callButton_, &messageButton_, &customerInfoButton_, &editButton_,
                       &sameTaskButton_, &phoneCopyBtn_})
    addSubview(*button);
  callButton_->addAction(action(&PLMissionDetailScrollView::phoneCallPressed), ui::TouchUpInside);
  messageButton_->addAction(action(&PLMissionDetailScrollView::messageSendPressed),
                            ui::TouchUpInside);
  customerInfoButton_->addAction(action(&PLMissionDetailScrollView::customerInfoButtonPressed),
                                 ui::TouchUpInside);
  sameTaskButton_->addAction(action(&PLMissionDetailScrollView::searchSameRoomOrApplicant),
                             ui::TouchUpInside);
  phoneCopyBtn_->addAction(action(&PLMissionDetailScrollView::phoneCopyPressed), ui::TouchUpInside);
  // The picture with the red point is used until customerInfoButtonPressed has once set this key
  // in the user defaults, so it stays away after a restart too.
  const bool seen = os::UserDefaults::standard().boolForKey(kRedPointKey);
  customerInfoButton_->setImage(
      ui::Image::named(seen ? "mission_customerInfo" : "mission_customerInfo_red"));

  // The facts.
  gradOrderEventBtn_ = makeButton("抢单审批");
  addSubview(gradOrderEventBtn_);
  // moneyTietle_ and getOrderTitleLab_ go through row() like the values, but they are captions and
  // are taken out of rows_ again further down.
  for (auto* label : {&objectTitle_,
                      &isSupportFeeLabel_,
                      &taskCode_,
                      &acceptTime_,
                      &builderName_,
                      &suitAbleTime_,
                      &lastestTime_,
                      &pelorEngineer_,
                      &builderEngineer_,
                      &contentDetail_,
                      &engineerLeader_,
                      &worker_,
                      &acceptTimeStamp_,
                      &orderAssignmentTimeStamp_,
                      &foremanReceiveTimeStamp_,
                      &replyDeadline_,
                      &moneyTietle_,
                      &moneyType_,
                      &getOrderTitleLab_,
                      &getOrderLab_})
    row(*label);
  moneyTietle_->setText("质保状态");
  contentDetail_->setNumberOfLines(0);
  codeButton_ = makeButton("二维码");
  feeChangeButton_ = makeButton("费用变更");
  addSubview(codeButton_);
  addSubview(feeChangeButton_);
  copyCodeButton_ = makeButton("复制");
  addSubview(copyCodeButton_);
  copyCodeButton_->addAction(action(&PLMissionDetailScrollView::copyTaskCode), ui::TouchUpInside);

  // The builder worker's block.
  workView_ = std::make_shared<ui::View>();
  addSubview(workView_);
  for (auto* label : {&workPriceTitle_, &workPrice_, &workExplainTitle_, &workExplain_,
                      &workTimeTitle_, &workTime_}) {
    *label = makeLabel();
    // These labels belong to workView_ and not to rows_, so layoutSubviews places them in a loop
    // of their own, relative to that block.
    workView_->addSubview(*label);
  }
  workPriceTitle_->setText("施工费用");
  workExplainTitle_->setText("施工说明");
  workTimeTitle_->setText("派工时间");
  workExplain_->setNumberOfLines(0);

  // The photo grids, filled by the screen.
  problemImages_ = PLhandleImageView::initWithFrame(ui::Rect());
  activatedImages_ = PLhandleImageView::initWithFrame(ui::Rect());
  addSubview(problemImages_);
  addSubview(activatedImages_);

  // The evaluation.
  using Pair = std::pair<std::shared_ptr<ui::Label>*, std::shared_ptr<ui::Button>*>;
  // The table holds pointers to the members because the labels and buttons do not exist yet: the
  // loop below creates them through these pointers.
  const Pair evaluation[] = {{&allEvaluateLabel_, &allEvaluateButton_},
                             {&isReportLabel_, &isReportButton_},
                             {&isQuickLabel_, &isQuickButton_},
                             {&isExplainLabel_, &isExplainButton_},
                             {&isProtectLabel_, &isProtectButton_},
                             {&isCleanLabel_, &isCleanButton_},
                             {&willBuyAgainLabel_, &willBuyAgainButton_},
                             {&willRecommendPLToFriendLable_, &willRecommendPLToFriendButton_}};
  for (auto [label, button] : evaluation) {
    row(*label);
    *button = std::make_shared<ui::Button>();
    (*button)->setImage(ui::Image::named("mission_evaluate_happy"));
    (*button)->setImage(ui::Image::named("mission_evaluate_unhappy"), ui::StateSelected);
    (*button)->setUserInteractionEnabled(false);
    addSubview(*button);
  }
  row(adviceLabel_);
  adviceLabel_->setNumberOfLines(0);
  // Keeps the evaluation out of sight until a filling finds a judged order. There is no model yet
  // at this point, which setJudgeHidden allows for.
  setJudgeHidden(true);

  // The values' static captions.
  using Caption = std::pair<std::shared_ptr<ui::Label>*, const char*>;
  const Caption captions[] = {{&serMan_, "报修人"},
                              {&phone_, "联系电话"},
                              {&isSupportFeeLabel_, "费用支持"},
                              {&taskCode_, "工单编号"},
                              {&acceptTime_, "报事时间"},
                              {&builderName_, "维修单位"},
                              {&suitAbleTime_, "预约时间"},
                              {&lastestTime_, "处理时限"},
                              {&pelorEngineer_, "创建人"},
                              {&builderEngineer_, "工程师"},
                              {&contentDetail_, "问题描述"},
                              {&engineerLeader_, "工长"},
                              {&worker_, "施工人员"},
                              {&acceptTimeStamp_, "接单时间"},
                              {&orderAssignmentTimeStamp_, "派单时间"},
                              {&foremanReceiveTimeStamp_, "工长接单"},
                              {&replyDeadline_, "回复时限"},
                              {&allEvaluateLabel_, "总体评价"},
                              {&isReportLabel_, "响应及时"},
                              {&isQuickLabel_, "维修速度"},
                              {&isExplainLabel_, "解释说明"},
                              {&isProtectLabel_, "成品保护"},
                              {&isCleanLabel_, "现场清洁"},
                              {&willBuyAgainLabel_, "再次购买"},
                              {&willRecommendPLToFriendLable_, "推荐朋友"},
                              {&adviceLabel_, "补充说明"}};
  for (auto [value, text] : captions) {
    auto caption = makeLabel();
    caption->setTextColor(PLColorFromHex(PLGray999Hex));
    caption->setText(text);
    addSubview(caption);
    // Keyed by the address of the value label. A value label that is replaced later would need a
    // new entry, or its row would lose its caption.
    captionOf_[value->get()] = caption;
  }
  // The record's own captions join the column beside their values.
  for (auto [caption, value] :
       {std::pair{roomOrProject_, ROPContent_}, std::pair{moneyTietle_, moneyType_},
        std::pair{getOrderTitleLab_, getOrderLab_}}) {
    caption->setTextColor(PLColorFromHex(PLGray999Hex));
    captionOf_[value.get()] = caption;
    // Without this, layoutSubviews would give the caption a row of its own in addition to its
    // place beside the value.
    std::erase(rows_, caption);
  }

  // The follow-up area.
  menuView_ = std::make_shared<PLMenuView>(ui::Rect(0, 0, PLScreenWidth(), 44));
  addSubview(menuView_);
  actionScrollView_ = PLMissionActionScrollView::create();
  addSubview(actionScrollView_);
  // Has to be kept in a member, because PLMissionActionScrollView holds its delegate only weakly.
  listEvents_ = std::make_shared<ListEvents>(weak);
}

// Walks from top to bottom with y as the edge reached so far. A visible row takes its height, at
// least 20, plus a gap of 8; after the rows come the work block, the tab strip and the lists, and
// the final y becomes the content height.
void PLMissionDetailScrollView::layoutSubviews() {
  ui::ScrollView::layoutSubviews();
  const double width = PLScreenWidth();
  const double step = width / 6;
  for (size_t i = 0; i < progressImages_.size(); ++i) {
    // Each step gets a sixth of the width. On a 360-wide screen that is 60, so the 20-wide icons
    // start at x 20, 80, 140 and so on, centred over their captions.
    progressImages_[i]->setFrame(ui::Rect(step * double(i) + step / 2 - 10, 10, 20, 20));
    progressTitles_[i]->setFrame(ui::Rect(step * double(i), 36, step, 20));
  }
  greenLineView_->setFrame(ui::Rect(step / 2, 19, greenLineWidth_, 2));

  double y = kProgressHeight;
  // Buttons and labels are matched by index further down, so both arrays must keep the same order.
  const std::shared_ptr<ui::Button>* evaluationButtons[] = {
      &allEvaluateButton_, &isReportButton_, &isQuickButton_,      &isExplainButton_,
      &isProtectButton_,   &isCleanButton_,  &willBuyAgainButton_, &willRecommendPLToFriendButton_};
  const std::shared_ptr<ui::Label>* evaluationLabels[] = {
      &allEvaluateLabel_, &isReportLabel_, &isQuickLabel_,      &isExplainLabel_,
      &isProtectLabel_,   &isCleanLabel_,  &willBuyAgainLabel_, &willRecommendPLToFriendLable_};
  // The requester's buttons, right to left, each as wide as its title (a four-character title
  // does not fit the two-character ones' width); the names end before the leftmost.
  const std::shared_ptr<ui::Button>* requesterButtons[] = {
      &sameTaskButton_, &editButton_, &customerInfoButton_, &callButton_, &messageButton_};
  auto buttonWidth = [](const ui::Button& button) {
    return std::max(kRequesterButtonWidth, std::ceil(button.intrinsicContentSize().width));
  };
  // Measured before the rows are placed, since the row of names must end where the buttons begin.
  // Hidden buttons count for nothing; two visible ones at the minimum width move the edge left by
  // 2 × (38 + 2) = 80.
  double requesterButtonsLeft = width - PLCommonMargin;
  for (const auto* button : requesterButtons)
    if (!(*button)->isHidden()) requesterButtonsLeft -= buttonWidth(**button) + kRequesterButtonGap;
  for (const auto& view : rows_) {
    auto caption = captionOf_.find(view.get());
    // A hidden row takes its caption with it and does not move y, so the rows below close the gap.
    if (view->isHidden()) {
      if (caption != captionOf_.end()) caption->second->setHidden(true);
      continue;
    }
    const auto* label = dynamic_cast<const ui::Label*>(view.get());
    const double left = view == objectTitle_ ? objectTitleLeadingConst_ : kValueLeft;
    // Values end before the buttons that share their row.
    double right = width - PLCommonMargin;
    // The tighter of two limits wins: the room that setMessageAndCallViewHidden reserved, or the
    // measured width of the buttons.
    if (view == serMan_) right = std::min(width - serManTrailingConst_, requesterButtonsLeft);
    // Leaves 4 between the code and the two buttons placed further down at width - 110 and width -
    // 60. The next row does the same with 79 for its single button at width - 75.
    if (view == taskCode_) right = width - 114;
    if (view == isSupportFeeLabel_) right = width - 79;
    std::shared_ptr<ui::Button> mark;
    for (size_t i = 0; i < std::size(evaluationLabels); ++i)
      if (view == *evaluationLabels[i]) mark = *evaluationButtons[i];
    if (mark) right = width - PLCommonMargin - 24;
    // On a narrow screen the right limit can fall left of the value column; the width then stays
    // at 0 instead of going negative.
    const double rowWidth = std::max(0.0, right - left);
    // An empty label still takes one line of 20. Text is measured at rowWidth, so left and right
    // must be final by now.
    double height = kRowHeight;
    if (label && !label->text().empty())
      height = std::max(kRowHeight, PLString::calculateHeightWithText(label->text(),
                                                                      PLRegularFont(14), rowWidth));
    // missionDetail and grabOrderState set these extra gaps. They are added before the frame is
    // set, so that value and caption move down together.
    if (view == moneyType_) y += moneyTopConst_;
    if (view == getOrderLab_) y += getOrderTopConst_;
    view->setFrame(ui::Rect(left, y, rowWidth, height));
    if (caption != captionOf_.end()) {
      // A caption shows only while its value has text; grabOrderState relies on this when it
      // empties the grab-order label.
      caption->second->setHidden(!label || label->text().empty());
      caption->second->setFrame(ui::Rect(PLCommonMargin, y, kCaptionWidth, kRowHeight));
    }
    if (mark) mark->setFrame(ui::Rect(width - PLCommonMargin - 20, y, 20, kRowHeight));
    if (view == serMan_) {
      // Goes through the same buttons in the same order as the measuring loop above, so the
      // leftmost one starts exactly at requesterButtonsLeft.
      double x = width - PLCommonMargin;
      for (const auto* button : requesterButtons) {
        if ((*button)->isHidden()) continue;
        const double w = buttonWidth(**button);
        x -= w + kRequesterButtonGap;
        (*button)->setFrame(ui::Rect(x, y, w, kRowHeight));
      }
    }
    if (view == taskCode_) {
      copyCodeButton_->setFrame(ui::Rect(width - 60, y, 45, kRowHeight));
      // The order's code and its QR code belong together, left of the copy button.
      codeButton_->setFrame(ui::Rect(width - 110, y, 45, kRowHeight));
    }
    // The switch sits beside the support-fee state it changes.
    if (view == isSupportFeeLabel_)
      feeChangeButton_->setFrame(ui::Rect(width - 75, y, 60, kRowHeight));
    if (view == objectTitle_) gradOrderEventBtn_->setFrame(ui::Rect(15, y, 80, kRowHeight));
    y += height + 8;
  }
  // missionDetail sets the height to 0 when it hides this block, so the tab strip moves up into
  // its place.
  workView_->setFrame(ui::Rect(0, y, width, workViewHeight_));
  double workY = 0;
  for (auto* label : {&workPriceTitle_, &workPrice_, &workExplainTitle_, &workExplain_,
                      &workTimeTitle_, &workTime_}) {
    (*label)->setFrame(ui::Rect(PLCommonMargin, workY, width - 70, kRowHeight));
    workY += kRowHeight;
  }
  y += workViewHeight_;
  menuView_->setFrame(ui::Rect(0, y, width, 44));
  y += 44;
  // The height belongs to the action view, which sets it in setSelfHeightWithType; only its place
  // and width are set here.
  ui::Rect lists = actionScrollView_->frame();
  actionScrollView_->setFrame(ui::Rect(0, y, width, lists.height()));
  y += lists.height();
  setContentSize(ui::Size{width, y});
}

// Gives null for a value that has no caption, such as objectTitle_.
ui::Label* PLMissionDetailScrollView::captionOf(const ui::View& value) const {
  auto it = captionOf_.find(&value);
  return it == captionOf_.end() ? nullptr : it->second.get();
}

// ---- filling ----

void PLMissionDetailScrollView::setShowIndex(std::uint64_t index) {
  OS_ASSERT_MAIN_THREAD();
  // The observer hears each call, also when the index stays the same.
  showIndex_ = index;
  if (showIndexObserver_) showIndexObserver_(index);
}

// The aggregate is stored first because the steps after it read infoModel_. Calling this again
// refreshes the view; when there is no detail record, serManDetail, missionDetail and
// grabOrderState return at once and leave their texts as they were.
void PLMissionDetailScrollView::giveUIDetailWithType(
    std::uint64_t type, std::shared_ptr<PLMissionDetailDataModel> data) {
  OS_ASSERT_MAIN_THREAD();
  infoModel_ = std::move(data);
  missionProgress();
  serManDetail();
  missionDetail();
  grabOrderState();
  // The minimum height is the visible height less 45, which leaves room for the 44-high tab strip,
  // so even a short list fills the rest of the screen.
  missionFollowUp(bounds().height() - 45, type);
  const auto* detail = infoModel_ ? infoModel_->detailModel.get() : nullptr;
  const bool judged = detail && detail->orderStatus == "已评价";
  // setJudgeHidden runs second and has the last word on which evaluation rows and marks are
  // visible.
  if (judged) setJudeDetail();
  setJudgeHidden(!judged);
  setNeedsLayout();
}

// Works out n, the number of lit steps: first from the status, then from the role's own table when
// the user has fee support, and last with a shift for the icons alone. The green line is measured
// before that shift.
void PLMissionDetailScrollView::missionProgress() {
  if (!infoModel_) return;
  const auto* detail = infoModel_->detailModel.get();
  const std::string status = detail ? detail->orderStatus.value_or("") : "";
  const bool reports = !infoModel_->reportArray.empty();
  // True for a repair unless the user has AP07. It makes most later states one step higher: "实施中"
  // with a report counts 4 when it is true and 3 when it is not.
  const bool repairByEngineer = pages::isRepair(detail) && !roles::userHas("AP07");
  // A status missing from this chain lights nothing, unless a role table below knows it.
  int n = 0;
  if (status == "待回复")
    n = 1;
  else if (status == "待派单")
    n = 2;
  else if (status == "实施中")
    n = (repairByEngineer ? 3 : 2) + (reports ? 1 : 0);
  else if (isOneOf(status, {"维修完成", "待验收"}))
    n = repairByEngineer ? 5 : 4;
  else if (isOneOf(status, {"已完成", "非正常关闭", "已评价", "验收完成"}))
    n = repairByEngineer ? 6 : 5;

  const bool fee = roles::userSupportsFee();
  const bool foreman = roles::userHas("AP10");
  // Set on every filling, so a refresh after the fee support changed keeps no old captions.
  const auto& captions = !fee || foreman ? kReplyCaptions : kQuoteCaptions;
  for (size_t i = 0; i < progressTitles_.size(); ++i) {
    progressTitles_[i]->setTitle(captions[i]);
    progressTitles_[i]->setTitle(captions[i], ui::StateSelected);
  }
  if (fee) {
    // A user who has AP10 as well gets the foreman's count, because that table is asked last.
    // "待报价" starts at 0, becomes 1 for AP02 or AP07, and 3 if AP10 is also there.
    if (roles::userHas("AP02") || roles::userHas("AP07"))
      if (int steps = builderSteps(status, reports); steps >= 0) n = steps;
    if (foreman)
      if (int steps = foremanSteps(status, reports); steps >= 0) n = steps;
  }
  // On a 400-wide screen n = 2 gives 3 × 17 / 200 × 400 = 102 and n = 5 gives 306. The last step
  // has a factor of its own and gives 340, where the formula would give 374.
  const double width = PLScreenWidth();
  // With no step lit the line has no length (the step formula would go negative).
  if (n == 6)
    greenLineWidth_ = width * 17 / 20;
  else
    greenLineWidth_ = n > 0 ? (2.0 * n - 1) * 17 / 200 * width : 0;
  // Must follow the line's width, which uses the count before the shift. A finished order that is
  // not a repair counts 4, becomes 5 here, and so lights five icons as a repair does.
  if (!fee && !repairByEngineer && n > 2) n += 1;

  for (size_t i = 0; i < progressImages_.size(); ++i) {
    const bool lit = static_cast<int>(i) < n;
    progressImages_[i]->setSelected(lit);
    progressTitles_[i]->setSelected(lit);
  }
}

void PLMissionDetailScrollView::missionDetail() {
  const auto* detail = infoModel_ ? infoModel_->detailModel.get() : nullptr;
  if (!detail) return;
  // May be null: the worker and work texts then read as none, and the work block stays hidden.
  const auto* offer = infoModel_->offerModel.get();

  // Position "A" and product "B" give "A-B"; a problem name "C" makes it "A-B-C".
  std::string title = os::format("%@-%@", detail->positionName.value_or(""),
                                 detail->posProductionName.value_or(""));
  if (!PLString::isNilOrEmpty(detail->problemName))
    title = os::format("%@-%@", title, detail->problemName);
  objectTitle_->setText(title);
  isSupportFeeLabel_->setText(detail->isSupportFee ? "有" : "无");
  taskCode_->setText(textOrNone(detail->orderCode));
  acceptTime_->setText(timeText(detail->createdTimeStamp));
  suitAbleTime_->setText(timeText(detail->expectVisitTimeStamp));
  lastestTime_->setText(timeText(detail->handleTimeStamp));
  acceptTimeStamp_->setText(timeText(detail->acceptTimeStamp));
  orderAssignmentTimeStamp_->setText(timeText(detail->orderAssignmentTimeStamp));
  foremanReceiveTimeStamp_->setText(timeText(detail->foremanReceiveTimeStamp));
  // This time is a number in the record while the others are texts, so it is converted first. An
  // absent one stays absent and shows as none, as a 0 does.
  replyDeadline_->setText(timeText(detail->replyDeadline
                                       ? std::optional(std::to_string(*detail->replyDeadline))
                                       : std::nullopt));
  builderName_->setText(textOrNone(detail->builderName));
  pelorEngineer_->setText(textOrNone(detail->createdByName));
  builderEngineer_->setText(textOrNone(detail->engineerName));
  contentDetail_->setText(textOrNone(detail->orderDescrible));
  engineerLeader_->setText(textOrNone(detail->builderEngineerName));
  worker_->setText(textOrNone(offer ? offer->builderWorkName : std::nullopt));
  workExplain_->setText(textOrNone(offer ? offer->builderRemark : std::nullopt));
  workTime_->setText(textOrNone(offer ? offer->assignBuilderWorkTime : std::nullopt));
  const auto price = offer ? offer->builderRepairPrice : std::nullopt;
  workPrice_->setText(price ? os::format("%@元", price) : noneText());

  // The block needs an assigned worker and is kept from users with AP10.
  const bool workShown =
      offer && !PLString::isNilOrEmpty(offer->builderWorkId) && !roles::userHas("AP10");
  workView_->setHidden(!workShown);
  for (auto* label : {&workPriceTitle_, &workPrice_, &workExplainTitle_, &workExplain_,
                      &workTimeTitle_, &workTime_})
    (*label)->setHidden(!workShown);
  // The builder's remark is measured at 12 pt in the screen width less 70, and a fixed 110 is
  // added for the rest. layoutSubviews reserves just this much, so a hidden block must give 0.
  workViewHeight_ = workShown ? PLString::calculateHeightWithText(
                                    offer->builderRemark.value_or(""),
                                    PLFontNamed("PingFangSC-Regular", 12), PLScreenWidth() - 70) +
                                    110
                              : 0;

  // A mission without a tag loses the whole row and the 18 above it. A tag other than "0" or "1",
  // say "2", keeps the row and reads "无".
  const bool warranty = !PLString::isNilOrEmpty(detail->tag);
  moneyTietle_->setHidden(!warranty);
  moneyType_->setHidden(!warranty);
  moneyTopConst_ = warranty ? 18 : 0;
  if (warranty)
    moneyType_->setText(detail->tag == "0" ? "质保期内" : detail->tag == "1" ? "质保期外" : "无");

  const ui::Font font = PLFontNamed("PingFangSC-Regular", 12);
  problemImages_->setFontOfLablesLeft(font, font);
  activatedImages_->setFontOfLablesLeft(font, font);
}

void PLMissionDetailScrollView::grabOrderState() {
  const auto* detail = infoModel_ ? infoModel_->detailModel.get() : nullptr;
  if (!detail) return;
  // The texts are emptied rather than the labels hidden; layoutSubviews then hides the caption,
  // and the extra gap above goes as well.
  if (PLString::isNilOrEmpty(detail->orderWayStr)) {
    getOrderLab_->setText("");
    getOrderTitleLab_->setText("");
    getOrderTopConst_ = 0;
  } else {
    getOrderLab_->setText(*detail->orderWayStr);
    getOrderTitleLab_->setText(PLLocalizedText("pl_mission_detail_LabelTitle_grabOrderType"));
    getOrderTopConst_ = 8;
  }
  // Either sign is enough to show the button. It lies at x 15 and is 80 wide, so it ends at 95,
  // and the title moves from 15 to 105 to clear it.
  const bool grab = !PLString::isIDEmpty(detail->progressId) || detail->orderAppoverStatus == "1";
  gradOrderEventBtn_->setHidden(!grab);
  objectTitleLeadingConst_ = grab ? 105 : 15;
}

void PLMissionDetailScrollView::serManDetail() {
  const auto* detail = infoModel_ ? infoModel_->detailModel.get() : nullptr;
  if (!detail) return;
  // Masking is for display only. The model keeps the full values, and calls and messages take
  // their numbers from there, not from these labels.
  const auto names = masked(detail->nameArray);
  const auto phones = masked(detail->phoneArray);
  serMan_->setText(textOrNone(
      names.empty() ? PLString::nameOrPhoneEncryption(detail->serviceRequester.value_or(""))
                    : joined(names, ";")));
  std::string content;
  // The same test decides in setMessageAndCallViewHidden whether the same-room button may show, so
  // the two should change together. Without rooms the stage name is shown, and the project name
  // only when there is no stage.
  if (detail->isProprietor == "2" || (detail->roomList && !detail->roomList->empty())) {
    roomOrProject_->setText(PLLocalizedText("pl_mission_detail_LabelTitle_houseName"));
    content = joined(detail->roomArray.value_or(std::vector<std::string>{}), "\n");
  } else {
    roomOrProject_->setText(PLLocalizedText("pl_mission_detail_LabelTitle_projectName"));
    content = PLString::isNilOrEmpty(detail->stageName) ? detail->projectName.value_or("")
                                                        : *detail->stageName;
  }
  ROPContent_->setAttributedText(fixedLines(textOrNone(content)));
  phone_->setAttributedText(fixedLines(
      textOrNone(phones.empty() ? PLString::nameOrPhoneEncryption(detail->contactPhone.value_or(""))
                                : joined(phones, "\n"))));
  phoneCopyBtn_->setHidden(true);
}

void PLMissionDetailScrollView::setJudeDetail() {
  // The caller must make sure that the aggregate and its detail exist; nothing is checked here.
  const auto& detail = *infoModel_->detailModel;
  const std::string unhappy = PLLocalizedText("pl_common_unhappy");
  using Row = std::tuple<const std::optional<std::string>*, std::shared_ptr<ui::Label>*,
                         std::shared_ptr<ui::Button>*>;
  const Row marks[] = {{&detail.allEvaluate, &allEvaluateLabel_, &allEvaluateButton_},
                       {&detail.isReport, &isReportLabel_, &isReportButton_},
                       {&detail.isQuick, &isQuickLabel_, &isQuickButton_},
                       {&detail.isExplain, &isExplainLabel_, &isExplainButton_},
                       {&detail.isProtect, &isProtectLabel_, &isProtectButton_},
                       {&detail.isClean, &isCleanLabel_, &isCleanButton_}};
  for (auto [value, label, button] : marks) {
    (*label)->setText(value->value_or(""));
    (*button)->setSelected(*value == unhappy);
  }
  const std::string yes = PLLocalizedText("pl_common_Yes");
  // The two groups are read in opposite ways. A mark above is unhappy only if it equals the
  // unhappy text, so a missing one is not; an answer here is unhappy unless it equals yes, so a
  // missing one would be, and its button is therefore hidden.
  const Row answers[] = {
      {&detail.repurchase, &willBuyAgainLabel_, &willBuyAgainButton_},
      {&detail.recommend, &willRecommendPLToFriendLable_, &willRecommendPLToFriendButton_}};
  for (auto [value, label, button] : answers) {
    (*label)->setText(textOrNone(*value));
    (*button)->setSelected(value->value_or("") != yes);
    (*button)->setHidden(value->value_or("").empty());
  }
  adviceLabel_->setText(textOrNone(detail.additionalExplanation));
}

void PLMissionDetailScrollView::setJudgeHidden(bool hidden) {
  OS_ASSERT_MAIN_THREAD();
  for (const auto& [label, button] :
       {std::pair{&allEvaluateLabel_, &allEvaluateButton_},
        std::pair{&isReportLabel_, &isReportButton_}, std::pair{&isQuickLabel_, &isQuickButton_},
        std::pair{&isExplainLabel_, &isExplainButton_},
        std::pair{&isProtectLabel_, &isProtectButton_},
        std::pair{&isCleanLabel_, &isCleanButton_}}) {
    (*label)->setHidden(hidden);
    (*button)->setHidden(hidden);
  }
  // The two yes-or-no answers show their marks only when answered.
  const auto* detail = infoModel_ ? infoModel_->detailModel.get() : nullptr;
  for (auto [label, button, value] :
       {std::tuple{&willBuyAgainLabel_, &willBuyAgainButton_,
                   detail ? detail->repurchase : std::nullopt},
        std::tuple{&willRecommendPLToFriendLable_, &willRecommendPLToFriendButton_,
                   detail ? detail->recommend : std::nullopt}}) {
    (*label)->setHidden(hidden);
    (*button)->setHidden(hidden || value.value_or("").empty());
  }
  adviceLabel_->setHidden(hidden);
  setNeedsLayout();
}

// Decides which buttons stand beside the requester's names. Later rules override earlier ones:
// first the two flags, then the rooms, then the special repair, then the user's fee support. Those
// after the flags read the detail, so call this once the aggregate has been given.
void PLMissionDetailScrollView::setMessageAndCallViewHidden(bool hidden,
                                                            bool isCustomerInfoPushIn) {
  OS_ASSERT_MAIN_THREAD();
  callButton_->setHidden(hidden);
  editButton_->setHidden(hidden);
  messageButton_->setHidden(true);
  customerInfoButton_->setHidden(isCustomerInfoPushIn);
  // The room kept free at the right of the names. It is only a lower bound: layoutSubviews cuts
  // the names shorter when the visible buttons need more.
  if (hidden && isCustomerInfoPushIn)
    serManTrailingConst_ = 15;
  else if (hidden)
    serManTrailingConst_ = 53;
  else if (isCustomerInfoPushIn)
    serManTrailingConst_ = 103;
  else
    serManTrailingConst_ = 145;

  const auto* detail = infoModel_ ? infoModel_->detailModel.get() : nullptr;
  if (!detail) return;
  const bool rooms =
      detail->isProprietor == "2" || (detail->roomList && !detail->roomList->empty());
  // The search needs exactly one room: no room list, an empty one or one of two rooms hides the
  // button.
  sameTaskButton_->setHidden(!rooms || !detail->roomArray || detail->roomArray->size() != 1);
  if (detail->maintenanceType == "专项维修" && detail->orderType == "维修") {
    sameTaskButton_->setHidden(true);
    editButton_->setHidden(true);
  }
  // The last word on the edit button when there is fee support: whatever was set above, it shows
  // only to AP10 and only in one of these three waiting states.
  if (roles::userSupportsFee())
    editButton_->setHidden(
        !(isOneOf(detail->orderStatus.value_or(""), {"待报价", "待回复", "待派单"}) &&
          roles::userHas("AP10")));
  setNeedsLayout();
}

// ---- the follow-up area ----

void PLMissionDetailScrollView::missionFollowUp(double minHeight, std::uint64_t type) {
  // Set directly and not through setShowIndex, so a filling does not call the observer.
  showIndex_ = type;
  const auto* detail = infoModel_ ? infoModel_->detailModel.get() : nullptr;
  // Worked out from the new detail, because actionScrollView_->layout() still goes by the previous
  // filling until giveUIDetail has run below.
  const Layout layout = pages::layoutFor(pages::isRepair(detail));
  const std::string contacts = PLLocalizedText("pl_mission_detail_buttonTitle_contactList");
  const std::string dispatches = PLLocalizedText("pl_mission_detail_buttonTitle_sendOrderList");
  const std::string plans = PLLocalizedText("pl_mission_detail_buttonTitle_planList");
  const std::string reports = PLLocalizedText("pl_mission_detail_buttonTitle_reportList");
  std::vector<std::string> names;
  std::vector<double> widths;
  double left = 6;
  // Turns the action type back into a tab position, the reverse of actionTypeOfPage. A type that
  // has no page in the layout goes to a neighbour: without fee support quotes (3) open the plans
  // tab, 2.
  std::int64_t tab = static_cast<std::int64_t>(type);
  switch (layout) {
    case Layout::NotRepair:
      names = {contacts, reports};
      widths = {48, 48};
      left = 9.5;
      tab = type == 0 ? 0 : 1;
      break;
    case Layout::RepairNoFee:
      names = {contacts, dispatches, plans, reports};
      widths = {48, 48, 48, 48};
      left = 7;
      tab = type == 3 ? 2 : type == 4 ? 3 : tab;
      break;
    case Layout::RepairFee:
      names = {contacts, dispatches, "方案报价", reports};
      widths = {46, 46, 60, 46};
      // Types 3 and 4 move down to tabs 2 and 3. Plans (2) stay at 2, which is the quotes tab
      // here.
      tab = type > 2 ? tab - 1 : tab;
      break;
    case Layout::RepairFeeAP07:
      names = {contacts, dispatches, reports};
      widths = {46, 46, 46};
      // Reports are tab 2 here, and quotes go there too, while plans fall back to the dispatches
      // on tab 1.
      tab = type == 2 ? 1 : (type == 3 || type == 4) ? 2 : tab;
      break;
  }
  std::weak_ptr<PLMissionDetailScrollView> weak = self<PLMissionDetailScrollView>();
  menuView_->setItemLeftMargin(
      left, 5, widths, names, "#B4B4B4", "#000000", PLFontNamed("PingFangSC-Semibold", 16), tab,
      [weak](std::int64_t position) {
        // position counts from 1: the first tab scrolls to 0, and the third on a 400-wide screen
        // to 800. The scroll is animated, and its end, reported through pageIndexChanged, is what
        // updates showIndex_ and the height of the lists.
        os::MainQueue::after(0.01, [weak, position] {
          if (auto view = weak.lock())
            view->actionScrollView_->setContentOffset(
                ui::Point{PLScreenWidth() * static_cast<double>(position - 1), 0}, true);
        });
      });
  menuView_->setLineBottomMargin(1, 16, 3, "#00BA91");
  menuView_->addBottomLineMarginLeft(0, 0, 0.5, "#F0F0F0");
  actionScrollView_->giveUIDetail(minHeight, type, infoModel_);
  actionScrollView_->setPlDelegate(listEvents_);
}

void PLMissionDetailScrollView::pageIndexChanged(std::int64_t page) {
  // The list view reports a position, but showIndex_ takes an action type: with AP07 page 2 is
  // type 4. The tab strip below gets the position unchanged.
  setShowIndex(pages::actionTypeOfPage(actionScrollView_->layout(), page));
  menuView_->makeButtonsSelectedChangingWithResultScrollViewPage(page);
}

void PLMissionDetailScrollView::pageIndexChanging(double offset) {
  // The width of the pages the layout really has. With four pages on a 400-wide screen an offset
  // of 800 gives the ratio 0.5.
  const double all =
      static_cast<double>(pages::pageCount(actionScrollView_->layout())) * PLScreenWidth();
  menuView_->makeBottomLineMovingWithScrollViewRatio(offset / all);
}

// ---- small actions ----

void PLMissionDetailScrollView::copyTaskCode() {
  OS_ASSERT_MAIN_THREAD();
  ui::Pasteboard::general().setString(taskCode_->text());
  PLToast::shareInstance().showMessage(PLLocalizedText("pl_common_replicatingSuccess"));
}

void PLMissionDetailScrollView::phoneCopyPressed() {
  OS_ASSERT_MAIN_THREAD();
  ui::Pasteboard::general().setString(phone_->text());
  PLToast::shareInstance().showMessage(PLLocalizedText("pl_common_replicatingSuccess"));
}

void PLMissionDetailScrollView::searchSameRoomOrApplicant() {
  OS_ASSERT_MAIN_THREAD();
  if (auto d = delegate(); d && d->sameApplicantOrRoom) d->sameApplicantOrRoom();
}

void PLMissionDetailScrollView::customerInfoButtonPressed() {
  OS_ASSERT_MAIN_THREAD();
  customerInfoButton_->setImage(ui::Image::named("mission_customerInfo"));
  os::UserDefaults::standard().setBool(kRedPointKey, true);
  if (auto d = delegate(); d && d->customerInfoPush) d->customerInfoPush();
}

// ---- calls and messages ----

const std::shared_ptr<os::CallCenter>& PLMissionDetailScrollView::callCenter() {
  // Made at first use, so a view from which nobody dials sets up no call centre.
  if (!callCenter_) callCenter_ = std::make_shared<os::CallCenter>();
  return callCenter_;
}

void PLMissionDetailScrollView::recordContact(std::int64_t nameIndex,
                                              const std::vector<std::string>& numbers) {
  // Both callers have checked that the detail exists. With the names "A" and "B", index 1 stores a
  // list holding just "B", while the numbers are stored in full; submitMark reads that name once
  // the call or message has succeeded.
  auto& detail = *infoModel_->detailModel;
  const auto& names = detail.nameArray;
  // A number without a name at its index is recorded, and marked, with an empty name.
  std::string name;
  if (names && nameIndex >= 0 && static_cast<size_t>(nameIndex) < names->size())
    name = (*names)[static_cast<size_t>(nameIndex)];
  detail.owenerNames = os::Value::array({name});
  os::Value phones = os::Value::array();
  for (const auto& number : numbers) phones.push_back(number);
  detail.owenerPhones = phones;
}

std::string PLMissionDetailScrollView::firstContactName() const {
  const auto* detail = infoModel_ ? infoModel_->detailModel.get() : nullptr;
  // The field holds a free-form value, so its shape is tested step by step; anything but a list
  // that starts with text gives an empty name.
  if (!detail || !detail->owenerNames.is_array() || detail->owenerNames.empty() ||
      !detail->owenerNames[0].is_string())
    return "";
  return detail->owenerNames[0].get<std::string>();
}

void PLMissionDetailScrollView::submitMark(const std::string& formatKey) {
  // The format has one place, filled with the masked name of the contact recorded last.
  // recordContact must therefore have run for this call or message before the mark is sent.
  const std::string mark =
      os::format(PLLocalizedText(formatKey), PLString::nameOrPhoneEncryption(firstContactName()));
  if (auto d = delegate(); d && d->phoneCallOrMessageSuccessedSubmitMark)
    d->phoneCallOrMessageSuccessedSubmitMark(mark);
}

void PLMissionDetailScrollView::phoneCallPressed() {
  OS_ASSERT_MAIN_THREAD();
  const auto* detail = infoModel_ ? infoModel_->detailModel.get() : nullptr;
  if (!detail || !detail->phoneArray) return;
  const auto& phones = *detail->phoneArray;
  // A single number is dialled without a choice, several open a sheet, and an empty list does
  // nothing.
  if (phones.size() == 1)
    missionDetailAskCallPhone(phones.front(), 0);
  else if (phones.size() > 1)
    missionDetailAskCallPhoneArray(phones);
}

void PLMissionDetailScrollView::missionDetailAskCallPhoneArray(
    const std::vector<std::string>& numbers) {
  OS_ASSERT_MAIN_THREAD();
  auto sheet =
      ui::AlertController::make(PLLocalizedText("pl_mission_detail_phoneCall_chooseNumber"),
                                std::nullopt, ui::AlertControllerStyle::ActionSheet);
  sheet->addAction(ui::AlertAction::make(PLLocalizedText("pl_mission_detail_phoneCall"),
                                         ui::AlertActionStyle::Cancel));
  std::weak_ptr<PLMissionDetailScrollView> weak = self<PLMissionDetailScrollView>();
  // The index travels with the number so that recordContact finds the name at the same place in
  // nameArray. The number is copied into the handler, because the sheet outlives this call.
  for (size_t i = 0; i < numbers.size(); ++i) {
    sheet->addAction(ui::AlertAction::make(
        numbers[i], ui::AlertActionStyle::Default, [weak, number = numbers[i], i](auto&&...) {
          if (auto view = weak.lock())
            view->missionDetailAskCallPhone(number, static_cast<std::int64_t>(i));
        }));
  }
  if (auto screen = vc()) screen->present(sheet, true);
}

void PLMissionDetailScrollView::missionDetailAskCallPhone(const std::string& number,
                                                          std::int64_t itemIndex) {
  OS_ASSERT_MAIN_THREAD();
  if (!infoModel_ || !infoModel_->detailModel) return;
  // Recorded before dialling, because the event that needs the name arrives only when the call
  // connects.
  recordContact(itemIndex, {number});
  // With telprompt the system itself asks before it dials, so the app shows no question of its
  // own. Older versions get the alert below and then a plain tel address.
  if (majorSystemVersion() >= 10) {
    openCallAddress(os::format("telprompt://%@", withoutDashes(number)));
    return;
  }
  auto alert = ui::AlertController::make(number, std::nullopt, ui::AlertControllerStyle::Alert);
  alert->addAction(
      ui::AlertAction::make(PLLocalizedText("pl_common_cancel"), ui::AlertActionStyle::Cancel));
  std::weak_ptr<PLMissionDetailScrollView> weak = self<PLMissionDetailScrollView>();
  alert->addAction(ui::AlertAction::make(PLLocalizedText("pl_mission_detail_phoneCall"),
                                         ui::AlertActionStyle::Default, [weak, number](auto&&...) {
                                           if (auto view = weak.lock())
                                             view->openCallAddress(
                                                 os::format("tel://%@", withoutDashes(number)));
                                         }));
  if (auto screen = vc()) screen->present(alert, true);
}

void PLMissionDetailScrollView::openCallAddress(const std::string& address) {
  auto& application = ui::Application::shared();
  // Nothing is opened for an address with a space or one the device cannot handle, such as on a
  // device without a phone; the call watcher is then not armed either.
  if (address.find(' ') != std::string::npos || !application.canOpenURL(address)) return;
  std::weak_ptr<PLMissionDetailScrollView> weak = self<PLMissionDetailScrollView>();
  application.openURL(address, os::Value::object(), [weak](bool) {
    if (auto view = weak.lock()) view->callCallBack();
  });
}

void PLMissionDetailScrollView::callCallBack() {
  OS_ASSERT_MAIN_THREAD();
  // Despite its name, true means that the watcher is armed: a number has been dialled and its
  // outcome is awaited. callEvent clears it at the first connect or disconnect of a call that did
  // not come in.
  isCallingOver_ = true;
  incomingCalls_.clear();
  std::weak_ptr<PLMissionDetailScrollView> weak = self<PLMissionDetailScrollView>();
  // Events come on the call centre's queue; the view is read only on the main queue.
  callCenter()->setCallEventHandler([weak](const os::Call& call) {
    os::MainQueue::async([weak, call] {
      if (auto view = weak.lock()) view->callEvent(call);
    });
  });
}

void PLMissionDetailScrollView::callEvent(const os::Call& call) {
  OS_ASSERT_MAIN_THREAD();
  // Only the outgoing call after the dial is a contact with the requester: an incoming call is
  // someone else's, and a dialled call that ends without connecting disarms the watcher, so a
  // later call cannot be taken for it.
  if (call.callState == os::CallState::Incoming) incomingCalls_.insert(call.callID);
  // An answered incoming call also reports Connected, and that later event no longer says where
  // the call came from. Its ID was kept for this test, so it cannot pass for the dialled call.
  if (!isCallingOver_ || incomingCalls_.count(call.callID)) return;
  if (call.callState == os::CallState::Disconnected) {
    isCallingOver_ = false;
  } else if (call.callState == os::CallState::Connected) {
    // Disarmed first, so one dial gives at most one mark; the Disconnected event at the end of the
    // same call then stops at the test above.
    isCallingOver_ = false;
    submitMark("pl_mission_detail_phoneCallString_haveContactByPhone_phoneNumber%@");
  }
}

void PLMissionDetailScrollView::messageSendPressed() {
  OS_ASSERT_MAIN_THREAD();
  const auto* detail = infoModel_ ? infoModel_->detailModel.get() : nullptr;
  if (!detail) return;
  // The numbers go together into one message, recorded under the first name. An absent list opens
  // the composer without recipients.
  showMessageView(detail->phoneArray.value_or(std::vector<std::string>{}),
                  PLLocalizedText("pl_mission_detail_messageLetter"), "", 0);
}

void PLMissionDetailScrollView::missionDetailMessagesPhoneArray(
    const std::vector<std::string>& numbers) {
  OS_ASSERT_MAIN_THREAD();
  // Tested before the sheet, so that the user is not asked to choose a number on a device that
  // cannot send.
  if (!ui::MessageComposeViewController::canSendText()) {
    showMessageView(numbers, "", "", 0);  // shows the notice
    return;
  }
  auto sheet =
      ui::AlertController::make(PLLocalizedText("pl_mission_detail_messageLetter_chooseNumber"),
                                std::nullopt, ui::AlertControllerStyle::ActionSheet);
  sheet->addAction(
      ui::AlertAction::make(PLLocalizedText("pl_common_cancel"), ui::AlertActionStyle::Cancel));
  std::weak_ptr<PLMissionDetailScrollView> weak = self<PLMissionDetailScrollView>();
  for (size_t i = 0; i < numbers.size(); ++i) {
    // Only the chosen number becomes a recipient, and its index picks the matching name.
    sheet->addAction(ui::AlertAction::make(
        numbers[i], ui::AlertActionStyle::Default, [weak, number = numbers[i], i](auto&&...) {
          if (auto view = weak.lock())
            view->showMessageView({number}, PLLocalizedText("pl_mission_detail_messageLetter"), "",
                                  static_cast<std::int64_t>(i));
        }));
  }
  if (auto screen = vc()) screen->present(sheet, true);
}

void PLMissionDetailScrollView::showMessageView(const std::vector<std::string>& recipients,
                                                const std::string& title, const std::string& body,
                                                std::int64_t nameArrayIndex) {
  OS_ASSERT_MAIN_THREAD();
  auto screen = vc();
  if (!ui::MessageComposeViewController::canSendText()) {
    auto alert = ui::AlertController::make(
        PLLocalizedText("pl_mission_detail_messageLetter_popViewTitle_notice"),
        PLLocalizedText(
            "pl_mission_detail_messageLetter_popViewContent_thisPhoneUnsupportMessageLetter"),
        ui::AlertControllerStyle::Alert);
    alert->addAction(ui::AlertAction::make(PLLocalizedText("pl_task_edite_sure"),
                                           ui::AlertActionStyle::Default));
    if (screen) screen->present(alert, true);
    return;
  }
  // Comes after the test for sending, so the notice above leaves the recorded contact untouched.
  if (!infoModel_ || !infoModel_->detailModel) return;
  recordContact(nameArrayIndex, recipients);
  auto composer = std::make_shared<ui::MessageComposeViewController>();
  composer->setRecipients(recipients);
  composer->setBody(body);
  composer->setMessageComposeDelegate(self<PLMissionDetailScrollView>());
  if (!screen) return;
  std::weak_ptr<ui::MessageComposeViewController> weakComposer = composer;
  screen->present(composer, true, [weakComposer, title] {
    // The title belongs to the composer's inner controller, so it is set once the composer is on
    // screen, and only if that controller is there. The weak pointer keeps this handler from
    // holding the composer.
    auto shown = weakComposer.lock();
    if (shown && shown->topViewController()) shown->topViewController()->setTitle(title);
  });
}

void PLMissionDetailScrollView::messageComposeViewControllerDidFinishWithResult(
    ui::MessageComposeViewController& controller, ui::MessageComposeResult result) {
  OS_ASSERT_MAIN_THREAD();
  // The system's composer does not close itself, so it is dismissed first, whatever the result.
  // Only Sent counts as a contact and submits a mark; a cancelled or failed message just shows its
  // toast.
  controller.dismiss(true);
  auto& toast = PLToast::shareInstance();
  switch (result) {
    case ui::MessageComposeResult::Cancelled:
      toast.showMessage(PLLocalizedText("pl_mission_detail_messageLetter_cancel"));
      break;
    case ui::MessageComposeResult::Failed:
      toast.showMessage(PLLocalizedText("pl_mission_detail_messageLetter_failure"));
      break;
    case ui::MessageComposeResult::Sent:
      toast.showMessage(PLLocalizedText("pl_mission_detail_messageLetter_success"));
      submitMark("pl_mission_detail_phoneCallString_haveContactByMessage_phoneNumber%@");
      break;
  }
}
