/*
 * Works out how high the cell of one action record must be before the cell is drawn. Each setter
 * stores its record, measures the record's variable texts at the width the cell leaves them, and
 * adds them to the fixed height of that kind of card. The setters share one height field, so the
 * record set last decides it. Setting a null record drops the held one and leaves the height as it
 * was.
 */
#include "missions/detail/records/PLMissonActionContactFrameModle.h"

#include "foundation/text/PLString.h"
#include "foundation/text/PLStringLayout.h"
#include "platform/os/Format.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Screen.h"
#include "ui/base/PLLocalizedText.h"
#include "ui/style/PLConstants.h"

namespace {

double screenWidth() {
  return ui::Screen::main().bounds().width();
}

// A missing text is measured as an empty one, so callers need no check of their own.
double measure(const std::optional<std::string>& text, double size, double width) {
  return PLString::calculateHeightWithText(text.value_or(""),
                                           PLFontNamed("PingFangSC-Regular", size), width);
}

// What a text taller than one line (21 points) adds to a card, less what the card already gives.
double extra(const std::optional<std::string>& text, double size, double width, double kept) {
  // With 20 points kept, a text 40 points high adds 20, while one of 21 points or less adds
  // nothing because the card's fixed height already has room for it.
  const double height = measure(text, size, width);
  return height > 21 ? height - kept : 0;
}

bool empty(const std::optional<std::string>& text) {
  return !text || text->empty();
}

}  // namespace

void PLMissonActionContactFrameModle::setContactModel(
    std::shared_ptr<PLMissionActionContactModel> model) {
  OS_ASSERT_MAIN_THREAD();
  contact_ = std::move(model);
  if (!contact_) return;
  const double width = screenWidth() - 52 - 15;
  // The advice counts with its full height, unlike the texts that go through extra(). Without an
  // overtime remark, 16 points of advice give 16 + 44.5 + 5 = 65.5, and 34 points give 78.5.
  const double advice = measure(contact_->adviseDescrible, 12, width);
  const double base = advice + 20 + 24.5;
  if (empty(contact_->overTimeRemark)) {
    cellHeight_ = advice > 17 ? base : base + 5;
    return;
  }
  const std::string late =
      os::format(PLLocalizedText("pl_mission_detail_progressCell_contact_outTime%@"),
                 *contact_->overTimeRemark);
  cellHeight_ = advice < 17 ? base : base + 5 + measure(late, 12, width) + 8;
}

void PLMissonActionContactFrameModle::setSendOrderRepairModel(
    std::shared_ptr<PLMissionActionSendOrderRepairModel> model) {
  OS_ASSERT_MAIN_THREAD();
  repair_ = std::move(model);
  if (!repair_) return;
  const double width = screenWidth() - 68 - 15 - 30;
  // The two parties add just what exceeds their line, the remark its whole height.
  cellHeight_ = 230.5 + extra(repair_->responsibilityParty, 14, width, 20) +
                extra(repair_->maintenanceParty, 14, width, 20) +
                measure(repair_->remark, 14, width);
  // Without a responsible party its row is dropped: 195.5 points plus the remark remain when the
  // other party fits one line.
  if (empty(repair_->responsibilityParty)) cellHeight_ -= 35;
}

void PLMissonActionContactFrameModle::setSendOrderBuilderModel(
    std::shared_ptr<PLMissionActionSendOrderBuilderModel> model) {
  OS_ASSERT_MAIN_THREAD();
  builder_ = std::move(model);
  if (!builder_) return;
  cellHeight_ = 331.5 + extra(builder_->builderName, 14, screenWidth() - 68 - 15 - 30, 20);
  // An unsent letter without a maintenance leader is shorter by 70, so 261.5 with a one-line
  // builder name.
  if (builder_->status == "未发送" && empty(builder_->maintenanceLeaderName)) cellHeight_ -= 70;
}

void PLMissonActionContactFrameModle::setPlanModel(
    std::shared_ptr<PLMissionActionPlanModel> model) {
  OS_ASSERT_MAIN_THREAD();
  plan_ = std::move(model);
  if (!plan_) return;
  // The list must be non-empty before 1 is taken from its unsigned size. One entry fits the base
  // height and each further one adds 20: three entries give 207.
  if (plan_->maintainDescrible && !plan_->maintainDescrible->empty())
    cellHeight_ = 167 + 20 * static_cast<double>(plan_->maintainDescrible->size() - 1);
  else
    cellHeight_ = 167 + extra(plan_->schemeDescription, 14, screenWidth() - 81 - 15, 20);
}

void PLMissonActionContactFrameModle::setReportModel(
    std::shared_ptr<PLMissionActionReportModel> model) {
  OS_ASSERT_MAIN_THREAD();
  report_ = std::move(model);
  if (!report_) return;
  const std::string status = report_->progressStatus.value_or("");
  // These two states have a fixed height whatever the description's length, hence the return
  // before it is measured.
  if (status == "验收通过" || status == "工长已验收") {
    cellHeight_ = 150;
    return;
  }
  // A description 60 points high adds 60 - 25 = 35, so a report in "备货中" becomes 255 high.
  const double text = extra(report_->progressDescrible, 14, screenWidth() - 81 - 15 - 30, 25);
  if (status == "维修完成")
    cellHeight_ = text + 289;
  else if (status == "实施中" || status == "备货中")
    cellHeight_ = text + 220;
  else if (status == "验收不通过" || status == "撤销维修完成")
    cellHeight_ = text + 170;
  else
    cellHeight_ = text + 224 + 30;
}

void PLMissonActionContactFrameModle::setOfferModel(
    std::shared_ptr<PLMissonOfferDetailModel> model) {
  OS_ASSERT_MAIN_THREAD();
  offer_ = std::move(model);
  if (offer_) cellHeight_ = 200;
}
