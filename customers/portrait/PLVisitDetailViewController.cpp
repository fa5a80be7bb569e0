/*
 * Shows one visit in two steps: the view is built and filled at once from detailModel, then a
 * change-log request completes the last three values. fillVisitDetail resets those three to the
 * placeholder and fillChangeLog overwrites them, so the order of the two matters. The reply is
 * kept in tagArray_, which also feeds the update-detail screen, while the order link passes on the
 * visit's id. detailModel and ownerList must be in place before the view loads, as both steps read
 * them then.
 */
#include "customers/portrait/PLVisitDetailViewController.h"

#include <string>

#include "customers/info_file/PLHomeCustomerUpdateInfoViewController.h"
#include "customers/portrait/PLPropertyFileCustomerVisitHandel.h"
#include "foundation/media/PLColor.h"
#include "foundation/text/PLString.h"
#include "platform/os/Format.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/Image.h"
#include "platform/ui/NavigationController.h"
#include "property_files/PLPropertyRepairAndComplaintsController.h"
#include "ui/base/PLLoading.h"
#include "ui/base/PLToast.h"
#include "ui/style/PLConstants.h"

namespace {

constexpr const char* kVisitDetailNone = "无";

std::shared_ptr<ui::Label> visitDetailLabel(PLFontNameType type, ui::Color color) {
  auto label = std::make_shared<ui::Label>();
  label->setFont(PLFont(type, 14));
  label->setTextColor(color);
  return label;
}

// Empty pieces are kept, so n commas give n + 1 parts and "" gives one. The caller therefore tests
// for an empty text first; otherwise a visit without orders would count as 1.
std::vector<std::string> visitDetailSplit(const std::string& text) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (;;) {
    const auto at = text.find(',', start);
    parts.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
    if (at == std::string::npos) return parts;
    start = at + 1;
  }
}

}  // namespace

PLVisitDetailViewController::PLVisitDetailViewController() = default;
PLVisitDetailViewController::~PLVisitDetailViewController() = default;

void PLVisitDetailViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewDidLoad();
  initBarButtonWithTitle("拜访详情");
  // The labels and buttons exist only after this call, and filling dereferences them. The request
  // goes last, so its result lands on labels that already hold their placeholders.
  buildLayout();
  fillVisitDetail();
  loadChangeLog();
}

// Title and value lines, one under the other: the visit, then the tag update with its link.
void PLVisitDetailViewController::buildLayout() {
  auto content = plView();
  // The value view of the previous line, null for the first one, which hangs on the content's top
  // instead.
  const ui::View* above = nullptr;
  // Places one line below the last. It captures locals by reference, so it must not be kept beyond
  // this function.
  auto line = [&](const std::string& title, const std::shared_ptr<ui::View>& value,
                  double gap) -> std::shared_ptr<ui::Label> {
    auto titleLabel = visitDetailLabel(PLFontNameType::regular, PLRGBColor(153, 153, 153));
    titleLabel->setText(title);
    content->addSubview(titleLabel);
    content->addSubview(value);
    titleLabel->makeConstraints([&](ui::ConstraintMaker& make) {
      make.left().equalTo(*content).offset(15);
      make.width().equalTo(100);
      if (above)
        make.top().equalTo(above->bottomAnchor()).offset(gap);
      else
        make.top().equalTo(*content).offset(gap);
    });
    // The value runs from 125 (15 + 100 + 10) to 15 before the right edge. It is given no height
    // here, so a label grows with its text.
    value->makeConstraints([&](ui::ConstraintMaker& make) {
      make.left().equalTo(titleLabel->rightAnchor()).offset(10);
      make.right().equalTo(*content).offset(-15);
      make.top().equalTo(titleLabel->topAnchor());
    });
    // The next line hangs on the value, not the title, so a text of several lines pushes
    // everything below it down. The raw pointer stays valid because the content and a member hold
    // the view.
    above = value.get();
    return titleLabel;
  };
  auto valueLabel = [] {
    auto label = visitDetailLabel(PLFontNameType::regular, PLRGBColor(51, 51, 51));
    // 0 lifts the line limit, so long summaries wrap instead of being cut.
    label->setNumberOfLines(0);
    label->setTextAlignment(ui::TextAlignment::Right);
    return label;
  };

  // All value labels must exist before the calls of line below, which add them to the content. The
  // order of those calls is the order on the screen.
  taskTypeLabel_ = valueLabel();
  visitTimeLabel_ = valueLabel();
  visitorLabel_ = valueLabel();
  togetherLabel_ = valueLabel();
  progressLabel_ = valueLabel();
  visitReasonLabel_ = valueLabel();
  customerAppealLabel_ = valueLabel();
  updateTimeLabel_ = valueLabel();
  updateCustomerLabel_ = valueLabel();
  updateContentLabel_ = valueLabel();

  line("拜访类型", taskTypeLabel_, 20);
  line("拜访时间", visitTimeLabel_, 16);
  line("拜访人", visitorLabel_, 16);
  line("同行人", togetherLabel_, 16);

  // The linked orders: the count and an arrow at the right, reacting in every state.
  selectedOrderBtn_ = std::make_shared<ui::Button>(ui::ButtonType::Custom);
  selectedOrderBtn_->titleLabel().setFont(PLFont(PLFontNameType::regular, 14));
  selectedOrderBtn_->setTitleColor(PLRGBColor(51, 51, 51));
  selectedOrderBtn_->setContentHorizontalAlignment(ui::ContentHorizontalAlignment::Right);
  // Keeps the title clear of the arrow laid over the button's right end: 8 for the arrow and 6
  // between them.
  selectedOrderBtn_->setTitleEdgeInsets(ui::EdgeInsets{0, 0, 0, 14});
  // The controller owns the buttons and they own their actions, so a strong capture would form a
  // cycle that is never released. Both buttons use this weak reference.
  auto weak = weakSelf<PLVisitDetailViewController>();
  selectedOrderBtn_->addAction(
      [weak](ui::Control&) {
        if (auto self = weak.lock()) self->lookSelectedOrderListClick();
      },
      ui::TouchUpInside);
  line("关联工单", selectedOrderBtn_, 16);
  // Adds the height that line leaves open.
  selectedOrderBtn_->makeConstraints([&](ui::ConstraintMaker& make) { make.height().equalTo(20); });
  orderIndicatorImgView_ = std::make_shared<ui::ImageView>(ui::Image::named("common_arrow_right"));
  // Added after the button, so the arrow lies above it.
  content->addSubview(orderIndicatorImgView_);
  orderIndicatorImgView_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.right().equalTo(*content).offset(-15);
    make.centerY().equalTo(*selectedOrderBtn_);
    make.size().equalTo(ui::Size{8, 13});
  });

  line("拜访小结", progressLabel_, 16);
  line("拜访原因", visitReasonLabel_, 16);
  line("客户原音/诉求", customerAppealLabel_, 16);
  // The wider gap sets the tag update apart from the visit's own fields.
  line("更新时间", updateTimeLabel_, 30);
  line("更新客户", updateCustomerLabel_, 16);
  line("更新内容", updateContentLabel_, 16);

  updateDetailButton_ = std::make_shared<ui::Button>(ui::ButtonType::Custom);
  updateDetailButton_->setTitle(std::string("查看更新详情"));
  updateDetailButton_->titleLabel().setFont(PLFont(PLFontNameType::regular, 14));
  updateDetailButton_->setTitleColor(PLColorFromHex("#00BA91"));
  updateDetailButton_->addAction(
      [weak](ui::Control&) {
        if (auto self = weak.lock()) self->lookAtUpdateDetailClick();
      },
      ui::TouchUpInside);
  content->addSubview(updateDetailButton_);
  updateDetailButton_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.right().equalTo(*content).offset(-15);
    // Follows the last value, so it moves down as the update content grows.
    make.top().equalTo(updateContentLabel_->bottomAnchor()).offset(16);
    make.size().equalTo(ui::Size{120, 30});
  });
}

// ---- reactions ----

void PLVisitDetailViewController::fillVisitDetail() {
  OS_ASSERT_MAIN_THREAD();
  // Taking a pointer to member lets one lambda serve all seven text fields. Without a detailModel
  // it gives the placeholder, the same text used as the default for a field.
  const auto field = [this](std::optional<std::string> PLCustmoerVisitCommonModel::*member) {
    return detailModel ? PLStringOrDefault((*detailModel).*member, std::string(kVisitDetailNone))
                       : std::string(kVisitDetailNone);
  };
  taskTypeLabel_->setText(field(&PLCustmoerVisitCommonModel::visitName));
  visitTimeLabel_->setText(field(&PLCustmoerVisitCommonModel::visitTime));
  visitorLabel_->setText(field(&PLCustmoerVisitCommonModel::visitorName));
  togetherLabel_->setText(field(&PLCustmoerVisitCommonModel::partner));
  progressLabel_->setText(field(&PLCustmoerVisitCommonModel::summary));
  visitReasonLabel_->setText(field(&PLCustmoerVisitCommonModel::visitReason));
  customerAppealLabel_->setText(field(&PLCustmoerVisitCommonModel::custAppeal));
  // The visit itself has no values for these. Calling this function again after the change log
  // arrived wipes the summary until fillChangeLog runs again.
  updateTimeLabel_->setText(std::string(kVisitDetailNone));
  updateCustomerLabel_->setText(std::string(kVisitDetailNone));
  updateContentLabel_->setText(std::string(kVisitDetailNone));

  // The order of the tests matters: model, then the optional, then its text, each guarding the
  // next.
  const bool linked = detailModel && detailModel->orderIds && !detailModel->orderIds->empty();
  if (linked) {
    // "7,9,12" counts as 3 and shows "已选择3项". The cast to long matches %ld.
    const auto count = static_cast<long>(visitDetailSplit(*detailModel->orderIds).size());
    selectedOrderBtn_->setTitle(os::format("已选择%ld项", count));
  } else {
    selectedOrderBtn_->setTitle(std::string(kVisitDetailNone));
  }
  orderIndicatorImgView_->setHidden(!linked);
}

void PLVisitDetailViewController::fillChangeLog() {
  OS_ASSERT_MAIN_THREAD();
  // Without a list or a summary the function leaves the labels untouched, so the placeholders from
  // fillVisitDetail remain.
  if (!tagArray_) return;
  const auto summary = PLPropertyFileCustomerVisitHandel::changeLogSummary(*tagArray_);
  if (!summary) return;
  updateTimeLabel_->setText(summary->updateTime);
  updateCustomerLabel_->setText(summary->customers);
  updateContentLabel_->setText(summary->content);
}

void PLVisitDetailViewController::lookAtUpdateDetailClick() {
  OS_ASSERT_MAIN_THREAD();
  // True while the reply is still pending as well as after a failed request. A list that arrived
  // empty passes and opens the screen.
  if (!tagArray_) {
    PLToast::shareInstance().showMessage("没有更新的数据");
    return;
  }
  auto update = std::make_shared<PLHomeCustomerUpdateInfoViewController>();
  update->setTagArray(*tagArray_);
  // Outside a navigation controller the new screen is simply dropped.
  if (auto* nav = navigationController()) nav->pushViewController(update, true);
}

void PLVisitDetailViewController::lookSelectedOrderListClick() {
  OS_ASSERT_MAIN_THREAD();
  auto orders = std::make_shared<PLPropertyRepairAndComplaintsController>();
  // The id is handed over before the push, so the orders screen has it when it appears; without a
  // model it is absent.
  orders->visitCustId = detailModel ? detailModel->id : std::nullopt;
  orders->showState = 1;
  if (auto* nav = navigationController()) nav->pushViewController(orders, true);
}

// ---- requests ----

void PLVisitDetailViewController::loadChangeLog() {
  OS_ASSERT_MAIN_THREAD();
  auto body = PLCustomerVisitCommonRequestModel::model();
  body->visitId = detailModel ? detailModel->id : std::nullopt;
  // Starts as an array, so an absent ownerList is sent as an empty list.
  os::Value owners = os::Value::array();
  if (ownerList) {
    // Each owner yields one entry with both keys; a missing id or name is sent as a null value and
    // the entry is kept.
    for (const auto& owner : *ownerList)
      owners.push_back(
          os::Value{{"objId", owner.customerId ? os::Value(*owner.customerId) : os::Value()},
                    {"objName", owner.ownerName ? os::Value(*owner.ownerName) : os::Value()}});
  }
  body->objData = owners;
  PLLoading::showLoadingHUD("", 1);
  auto weak = weakSelf<PLVisitDetailViewController>();
  PLPropertyFileCustomerVisitHandel().requestWithModel(
      body, PLPropertyFileCustomerVisitHandel::RequestType::GetTagOperLogByCustomerId,
      [weak](const PLPropertyFileCustomerVisitHandel::Result& result) {
        // Comes before the check of the controller, so the indicator also ends when the screen was
        // closed meanwhile.
        PLLoading::dismissLoadingHUD();
        auto self = weak.lock();
        if (!self) return;
        // Stored first, because fillChangeLog takes no argument and reads tagArray_.
        self->tagArray_ = result.changeLog;
        self->fillChangeLog();
      },
      [](const std::string& message) {
        // Captures no controller, so the message shows even after the screen is closed. tagArray_
        // stays as it was, and no retry is started.
        PLLoading::dismissLoadingHUD();
        PLToast::shareInstance().showMessage(message);
      });
}
