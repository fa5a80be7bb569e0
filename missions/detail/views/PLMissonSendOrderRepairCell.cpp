#include "missions/detail/views/PLMissonSendOrderRepairCell.h"

#include "missions/detail/views/PLMissionActionCellParts.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Image.h"
#include "platform/ui/Nib.h"
#include "ui/base/PLLocalizedText.h"

namespace {
ui::RegisterNib<PLMissonSendOrderRepairCell> PLMissonSendOrderRepairCellNib(
    "PLMissonSendOrderRepairCell");
namespace parts = PLMissionActionCellParts;

constexpr const char* kBuilderCompanyTitle = "责任单位";
constexpr const char* kRepairCompanyTitle = "维修单位";
constexpr double kEngineerRowGap = 8;
// Pulls the rows below up over the hidden engineer row.
constexpr double kEngineerRowDropped = -20;
}  // namespace

PLMissonSendOrderRepairCell::PLMissonSendOrderRepairCell()
    : ui::TableViewCell(ui::TableViewCellStyle::Default, "PLMissonSendOrderRepairCell") {
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  shaowBgView_ = parts::addCard(contentView());
  ui::View& card = *shaowBgView_;
  createTime_ = parts::addTopLine(card);
  builderCompanyTitle_ =
      parts::addRow(card, kBuilderCompanyTitle, builderCompany_, *createTime_, 8).caption;
  repairCompanyTitle_ =
      parts::addRow(card, kRepairCompanyTitle, repairCompany_, *builderCompanyTitle_, 8).caption;
  auto engineer = parts::addRow(card, "责任单位工程师", builderEngineer_, *repairCompanyTitle_,
                                kEngineerRowGap);
  builderEngineerTitle_ = engineer.caption;
  buliderNameTop_ = engineer.top;
  auto finish = parts::addRow(card, "完成时间", finishTime_, *builderEngineerTitle_, 8).caption;
  contentTitle_ = parts::addRow(card, "补充说明", content_, *finish, 8).caption;
  invalidImage_ = std::make_shared<ui::ImageView>();
  invalidImage_->setImage(ui::Image::named("mission_invalid"));
  card.addSubview(invalidImage_);
  invalidImage_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().right().equalTo(card);
    make.width().height().equalTo(60);
  });
}

PLMissonSendOrderRepairCell::~PLMissonSendOrderRepairCell() = default;

void PLMissonSendOrderRepairCell::setModel(
    std::shared_ptr<PLMissionActionSendOrderRepairModel> model) {
  OS_ASSERT_MAIN_THREAD();
  model_ = std::move(model);
  if (!model_) return;
  const std::string none = PLLocalizedText("pl_common_None");
  auto show = [&](ui::Label& label, const std::optional<std::string>& text) {
    label.setText(text && !text->empty() ? *text : none);
  };
  // Both kinds set titles, the engineer row and its gap, so a reused card keeps nothing of the
  // record it showed before.
  const bool withEngineer = !model_->builderEngineerName.value_or("").empty();
  if (withEngineer) {
    builderCompanyTitle_->setText(kBuilderCompanyTitle);
    show(*builderCompany_, model_->responsibilityParty);
    repairCompanyTitle_->setText(kRepairCompanyTitle);
    show(*repairCompany_, model_->maintenanceParty);
    show(*builderEngineer_, model_->builderEngineerName);
    contentTitle_->setText("补充说明");
  } else {
    builderCompanyTitle_->setText("工单负责人");
    show(*builderCompany_, model_->repairEngineerName);
    repairCompanyTitle_->setText("发起人");
    show(*repairCompany_, model_->createdByName);
    builderEngineer_->setText("");
    contentTitle_->setText("工作内容");
  }
  builderEngineer_->setHidden(!withEngineer);
  builderEngineerTitle_->setHidden(!withEngineer);
  buliderNameTop_->setConstant(withEngineer ? kEngineerRowGap : kEngineerRowDropped);
  show(*createTime_, model_->orderBillDateStr);
  show(*finishTime_, model_->finishedTime);
  show(*content_, model_->remark);
  invalidImage_->setHidden(model_->status.value_or("") == "1");
}
