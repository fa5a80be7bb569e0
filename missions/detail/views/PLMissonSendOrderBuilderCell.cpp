#include "missions/detail/views/PLMissonSendOrderBuilderCell.h"

#include "missions/detail/views/PLMissionActionCellParts.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Nib.h"
#include "ui/base/PLLocalizedText.h"

namespace {
ui::RegisterNib<PLMissonSendOrderBuilderCell> PLMissonSendOrderBuilderCellNib(
    "PLMissonSendOrderBuilderCell");
namespace parts = PLMissionActionCellParts;

// The creator row's gap below the sending state: room for the two optional rows, or none.
constexpr double kCreatorBelowOptionalRows = 50;
constexpr double kCreatorBelowState = 15;
}  // namespace

PLMissonSendOrderBuilderCell::PLMissonSendOrderBuilderCell()
    : ui::TableViewCell(ui::TableViewCellStyle::Default, "PLMissonSendOrderBuilderCell") {
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  shaowBgView_ = parts::addCard(contentView());
  ui::View& card = *shaowBgView_;
  createTimeLabel_ = parts::addTopLine(card);
  auto company = parts::addRow(card, "责任单位", builderCompany_, *createTimeLabel_, 8).caption;
  auto number = parts::addRow(card, "函件编号", letterNumber_, *company, 8).caption;
  auto state = parts::addRow(card, "发送状态", sendingState_, *number, 8).caption;
  sendingTimeT_ = parts::addRow(card, "发送时间", sendingTime_, *state, 5).caption;
  repairManT_ = parts::addRow(card, "维修负责人", repairMan_, *sendingTimeT_, 5).caption;
  sendManTopConst_ =
      parts::addRow(card, "创建人", createMan_, *state, kCreatorBelowOptionalRows).top;
  sendButton_ = parts::addFootButton(card, "查看详情");
  sendButton_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().right().bottom().equalTo(card);
    make.height().equalTo(48);
  });
  sendButton_->addAction([this](ui::Control&) { seeMoreDetail(*sendButton_); }, ui::TouchUpInside);
}

PLMissonSendOrderBuilderCell::~PLMissonSendOrderBuilderCell() = default;

void PLMissonSendOrderBuilderCell::setModel(
    std::shared_ptr<PLMissionActionSendOrderBuilderModel> model) {
  OS_ASSERT_MAIN_THREAD();
  model_ = std::move(model);
  if (!model_) return;
  const std::string placeholder =
      PLLocalizedText("pl_mission_detail_progressCell_sendOrder_replaceString_creatingNow");
  auto show = [&](ui::Label& label, const std::optional<std::string>& text) {
    label.setText(text && !text->empty() ? *text : placeholder);
  };
  show(*createTimeLabel_, model_->createdTime);
  show(*builderCompany_, model_->builderName);
  show(*letterNumber_, model_->mnCode);
  show(*sendingState_, model_->status);
  show(*sendingTime_, model_->sendTime);
  show(*createMan_, model_->createdName);
  show(*repairMan_, model_->maintenanceLeaderName);

  const bool unsent =
      model_->status.value_or("") == "未发送" && model_->maintenanceLeaderName.value_or("").empty();
  sendButton_->setTitle(unsent ? "发送" : "查看详情");
  for (ui::Label* label :
       {sendingTime_.get(), sendingTimeT_.get(), repairMan_.get(), repairManT_.get()})
    label->setHidden(unsent);
  sendManTopConst_->setConstant(unsent ? kCreatorBelowState : kCreatorBelowOptionalRows);
}

void PLMissonSendOrderBuilderCell::seeMoreDetail(ui::Button& button) {
  OS_ASSERT_MAIN_THREAD();
  if (sendingBlock_) sendingBlock_(button.currentTitle().value_or(""));
}
