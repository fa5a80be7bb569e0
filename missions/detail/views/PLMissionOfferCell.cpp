#include "missions/detail/views/PLMissionOfferCell.h"

#include <cstdlib>

#include "foundation/media/PLColor.h"
#include "missions/detail/views/PLMissionActionCellParts.h"
#include "platform/os/Format.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Nib.h"
#include "ui/style/PLConstants.h"

namespace {
ui::RegisterNib<PLMissionOfferCell> PLMissionOfferCellNib("PLMissionOfferCell");
namespace parts = PLMissionActionCellParts;
}  // namespace

PLMissionOfferCell::PLMissionOfferCell()
    : ui::TableViewCell(ui::TableViewCellStyle::Default, "PLMissionOfferCell") {
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  shadowBgView_ = parts::addCard(contentView());
  ui::View& card = *shadowBgView_;
  createTimeLabel_ = parts::addTopLine(card);
  acceptanceTitleLabel_ = parts::addCaption(card, "报价人");
  acceptanceLabel_ = parts::addValue(card);
  parts::placeRow(card, *acceptanceTitleLabel_, *acceptanceLabel_, *createTimeLabel_,
                  PLCommonMargin);
  signTitleLabel_ = parts::addCaption(card, "状态");
  signStyle_ = parts::addValue(card);
  parts::placeRow(card, *signTitleLabel_, *signStyle_, *acceptanceTitleLabel_, PLCommonMargin);
  auto priceTitle = parts::addCaption(card, "报价金额");
  describeLabel_ = parts::addValue(card);
  describeTop_ =
      parts::placeRow(card, *priceTitle, *describeLabel_, *signTitleLabel_, PLCommonMargin);

  // The edit button sits at the left of the foot; hidden, it is pushed off to the left so that
  // the view button takes the whole foot.
  editViewBtn_ = parts::addFootButton(card, "编辑");
  editViewBtn_->setTag(1);
  offViewBtn_ = parts::addFootButton(card, "查看详情");
  offViewBtn_->setTag(0);
  leftCon_ = editViewBtn_->leftAnchor().equalTo(card.leftAnchor(), 0);
  leftCon_->setActive(true);
  editViewBtn_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.bottom().equalTo(card);
    make.width().equalTo(card).multipliedBy(0.5);
    make.height().equalTo(48);
  });
  offViewBtn_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().equalTo(editViewBtn_->rightAnchor());
    make.right().bottom().equalTo(card);
    make.height().equalTo(48);
  });
  for (const auto& button : {editViewBtn_, offViewBtn_})
    button->addAction(
        [this](ui::Control& sender) { seeMoreDetail(static_cast<ui::Button&>(sender)); },
        ui::TouchUpInside);
}

PLMissionOfferCell::~PLMissionOfferCell() = default;

void PLMissionOfferCell::setModel(std::shared_ptr<PLMissonOfferDetailModel> model) {
  OS_ASSERT_MAIN_THREAD();
  model_ = std::move(model);
  if (!model_) return;
  createTimeLabel_->setText(model_->createdTime.value_or(""));
  acceptanceLabel_->setText(model_->offerPeopleName.value_or(""));
  if (model_->status == "1") {
    signStyle_->setText("暂存");
    offViewBtn_->setTitle("去报价");
  } else if (model_->status == "2") {
    const auto& approval = model_->approveStatus;
    signStyle_->setText(approval == "0" ? "同意" : approval == "1" ? "不同意" : "审批中");
    offViewBtn_->setTitle("查看详情");
  } else {
    offViewBtn_->setTitle("查看详情");
  }
  const bool refused = model_->approveStatus == "1";
  editViewBtn_->setHidden(!refused);
  leftCon_->setConstant(refused ? 0 : 30 - PLScreenWidth());
  signStyle_->setTextColor(PLColorFromHex("#81cd42"));
  const double price = model_->price ? std::strtod(model_->price->c_str(), nullptr) : 0;
  describeLabel_->setText(os::format("%.2f元", price));
  describeLabel_->setTextColor(ui::Color::redColor());
}

void PLMissionOfferCell::seeMoreDetail(const ui::Button& sender) {
  OS_ASSERT_MAIN_THREAD();
  if (sender.tag() == 1) {
    if (offerEditBlock_) offerEditBlock_();
  } else if (offerBlock_) {
    offerBlock_();
  }
}
