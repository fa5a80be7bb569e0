#include "missions/detail/views/PLMissionReportCell.h"

#include <initializer_list>
#include <string>

#include "foundation/text/PLString.h"
#include "missions/detail/views/PLMissionActionCellParts.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Nib.h"
#include "ui/base/PLLocalizedText.h"
#include "ui/style/PLConstants.h"

namespace {
ui::RegisterNib<PLMissionReportCell> PLMissionReportCellNib("PLMissionReportCell");
namespace parts = PLMissionActionCellParts;

bool isOneOf(const std::string& state, std::initializer_list<const char*> states) {
  for (const char* s : states)
    if (state == s) return true;
  return false;
}

std::string signatureKind(const std::optional<std::string>& isSigned) {
  if (isSigned == "0") return "纸质签名";
  if (isSigned == "1") return "电子签名";
  return "无";
}

void showRow(bool on, ui::View& caption, ui::View& value) {
  caption.setHidden(!on);
  value.setHidden(!on);
}
}  // namespace

PLMissionReportCell::PLMissionReportCell()
    : ui::TableViewCell(ui::TableViewCellStyle::Default, "PLMissionReportCell") {
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  shadowBgView_ = parts::addCard(contentView());
  ui::View& card = *shadowBgView_;
  createTimeTitle_ = parts::addCaption(card, "创建时间");
  createTimeLabel_ = parts::addValue(card);
  createTimeTitle_->makeConstraints(
      [&](ui::ConstraintMaker& make) { make.top().equalTo(card).offset(PLCommonMargin); });
  createTimeLabel_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().equalTo(*createTimeTitle_);
    make.left().equalTo(createTimeTitle_->rightAnchor());
    make.height().equalTo(20);
  });
  createTimeTitle_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().equalTo(card).offset(PLCommonMargin);
    make.size().equalTo(ui::Size{100, 20});
  });
  stateLable_ = parts::addValue(card);
  stateLable_->setTextColor(PLThemeGreenColor());
  stateLable_->setTextAlignment(ui::TextAlignment::Right);
  stateLable_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().equalTo(*createTimeTitle_);
    make.left().equalTo(createTimeLabel_->rightAnchor());
    make.right().equalTo(card).offset(-PLCommonMargin);
    make.size().equalTo(ui::Size{90, 20});
  });
  signTitleLabel_ = parts::addCaption(card, "签名方式");
  signStyle_ = parts::addValue(card);
  parts::placeRow(card, *signTitleLabel_, *signStyle_, *createTimeTitle_, PLCommonMargin);
  acceptanceTitleLabel_ = parts::addCaption(card, "验收人");
  acceptanceLabel_ = parts::addValue(card);
  parts::placeRow(card, *acceptanceTitleLabel_, *acceptanceLabel_, *signTitleLabel_,
                  PLCommonMargin);
  createdByNameTitleLabel_ = parts::addCaption(card, "创建人");
  createdByNameLabel_ = parts::addValue(card);
  parts::placeRow(card, *createdByNameTitleLabel_, *createdByNameLabel_, *acceptanceTitleLabel_,
                  PLCommonMargin);
  describeTitleLabel_ = parts::addCaption(card, "描述");
  describeLabel_ = parts::addValue(card);
  describeTop_ = parts::placeRow(card, *describeTitleLabel_, *describeLabel_,
                                 *createdByNameTitleLabel_, PLCommonMargin);
  detailsBtn_ = parts::addFootButton(card, "查看详情");
  detailsBtn_->makeConstraints(
      [&](ui::ConstraintMaker& make) { make.left().right().bottom().equalTo(card); });
  detailBtnHeight_ = detailsBtn_->heightAnchor().equalToConstant(48);
  detailBtnHeight_->setActive(true);
  detailsBtn_->addAction([this](ui::Control&) { seeMoreDetail(); }, ui::TouchUpInside);
}

PLMissionReportCell::~PLMissionReportCell() = default;

void PLMissionReportCell::setModel(std::shared_ptr<PLMissionActionReportModel> model) {
  OS_ASSERT_MAIN_THREAD();
  model_ = std::move(model);
  if (!model_) return;
  const std::string none = PLLocalizedText("pl_common_None");
  auto orNone = [&](const std::optional<std::string>& text) {
    return text && !text->empty() ? *text : none;
  };
  const std::string state = model_->progressStatus.value_or("");
  stateLable_->setText(orNone(model_->progressStatus));
  describeLabel_->setText(orNone(model_->progressDescrible));
  createTimeLabel_->setText(orNone(model_->implementDateStr));
  acceptanceLabel_->setText(orNone(model_->acceptPeopleName));
  createdByNameLabel_->setText(orNone(model_->createdByName));
  signStyle_->setText(signatureKind(model_->isSigned));

  if (state == "维修完成")
    createTimeTitle_->setText("维修完成时间");
  else if (isOneOf(state, {"验收不通过", "验收通过", "工长已验收"}))
    createTimeTitle_->setText("验收时间");
  else
    createTimeTitle_->setText("创建时间");

  const bool signShown = isOneOf(state, {"维修完成", "非正常关闭"});
  const bool acceptanceShown = isOneOf(state, {"验收不通过", "维修完成", "验收通过", "工长已验收"});
  showRow(signShown, *signTitleLabel_, *signStyle_);
  showRow(!isOneOf(state, {"验收不通过", "工长已验收", "验收通过"}), *createdByNameTitleLabel_,
          *createdByNameLabel_);
  showRow(acceptanceShown, *acceptanceTitleLabel_, *acceptanceLabel_);
  const bool detailsShown =
      !isOneOf(state, {"工长已验收", "验收通过", "撤销维修完成", "验收不通过"});
  detailsBtn_->setHidden(!detailsShown);
  detailBtnHeight_->setConstant(detailsShown ? 48 : 0);
  // A reused cell may come from an accepted report, so every other state shows the description
  // again rather than keeping what the last report left.
  showRow(!isOneOf(state, {"工长已验收", "验收通过"}), *describeTitleLabel_, *describeLabel_);

  if (!acceptanceShown)
    describeTop_->setConstant(-55);
  else
    describeTop_->setConstant(signShown ? 15 : -20);
}

void PLMissionReportCell::seeMoreDetail() {
  OS_ASSERT_MAIN_THREAD();
  if (reportBlock_) reportBlock_();
}
