#include "missions/detail/views/PLMissionPlanCell.h"

#include "missions/detail/views/PLMissionActionCellParts.h"
#include "platform/os/Format.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Nib.h"
#include "ui/base/PLLocalizedText.h"
#include "ui/style/PLConstants.h"

namespace {
ui::RegisterNib<PLMissionPlanCell> PLMissionPlanCellNib("PLMissionPlanCell");
namespace parts = PLMissionActionCellParts;
}  // namespace

PLMissionPlanCell::PLMissionPlanCell()
    : ui::TableViewCell(ui::TableViewCellStyle::Default, "PLMissionPlanCell") {
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  shadowBgView_ = parts::addCard(contentView());
  ui::View& card = *shadowBgView_;
  createTimeLabel_ = parts::addTopLine(card);
  planDetail_ = std::make_shared<PLBranchTextTableView>();
  card.addSubview(planDetail_);
  planDetail_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().equalTo(createTimeLabel_->bottomAnchor()).offset(8);
    make.left().right().equalTo(card).inset(PLCommonMargin);
  });
  detailLabel_ = parts::addValue(card);
  detailLabel_->setNumberOfLines(0);
  detailLabel_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().equalTo(createTimeLabel_->bottomAnchor()).offset(8);
    make.left().right().equalTo(card).inset(PLCommonMargin);
  });
  moreButton_ = parts::addFootButton(card, "查看详情");
  moreButton_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().right().bottom().equalTo(card);
    make.height().equalTo(48);
  });
  moreButton_->addAction([this](ui::Control&) { showMoreDetail(); }, ui::TouchUpInside);
}

PLMissionPlanCell::~PLMissionPlanCell() = default;

void PLMissionPlanCell::setModel(std::shared_ptr<PLMissionActionPlanModel> model) {
  OS_ASSERT_MAIN_THREAD();
  model_ = std::move(model);
  if (!model_) return;
  const auto& stages = model_->maintainDescrible;
  if (stages && !stages->empty()) {
    const std::string hours = PLLocalizedText("pl_mission_detail_progressCell_plan_%@hour");
    std::vector<std::string> titles;
    std::vector<os::Value> values;
    for (const auto& stage : *stages) {
      titles.push_back(stage ? stage->repairStagesStr.value_or("") : "");
      values.emplace_back(os::format(hours, stage ? stage->repairStagesTime : std::nullopt));
    }
    planDetail_->setTitleArray(std::move(titles));
    planDetail_->setScoreArray(std::move(values));
    planDetail_->setHidden(false);
    const auto& last = stages->back();
    createTimeLabel_->setText(last ? last->createdTime.value_or("") : "");
    detailLabel_->setText("");
    detailLabel_->setHidden(true);
  } else {
    planDetail_->setTitleArray({});
    planDetail_->setScoreArray({});
    planDetail_->setHidden(true);
    createTimeLabel_->setText(model_->maintainDate.value_or(""));
    detailLabel_->setText(model_->schemeDescription.value_or(""));
    detailLabel_->setHidden(false);
  }
}

void PLMissionPlanCell::showMoreDetail() {
  OS_ASSERT_MAIN_THREAD();
  if (planBlock_) planBlock_();
}
