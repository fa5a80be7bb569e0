#pragma once
// One row of a mission's action lists: exactly one action record (held, not copied) and the
// height of its cell, worked out by the record's setter from its texts measured at the screen's
// width. setCellHeight overrides the height. Main thread only (text is measured).
#include <memory>

#include "foundation/net/PLObject.h"
#include "missions/detail/records/PLMissionActionContactModel.h"
#include "missions/detail/records/PLMissionActionPlanModel.h"
#include "missions/detail/records/PLMissionActionReportModel.h"
#include "missions/detail/records/PLMissionActionSendOrderBuilderModel.h"
#include "missions/detail/records/PLMissionActionSendOrderRepairModel.h"
#include "quotes/PLMissonOfferDetailModel.h"

class PLMissonActionContactFrameModle final : public PLObject {
 public:
  const std::shared_ptr<PLMissionActionContactModel>& contactModel() const { return contact_; }
  void setContactModel(std::shared_ptr<PLMissionActionContactModel> model);
  const std::shared_ptr<PLMissionActionSendOrderBuilderModel>& sendOrderBuilderModel() const {
    return builder_;
  }
  void setSendOrderBuilderModel(std::shared_ptr<PLMissionActionSendOrderBuilderModel> model);
  const std::shared_ptr<PLMissionActionSendOrderRepairModel>& sendOrderRepairModel() const {
    return repair_;
  }
  void setSendOrderRepairModel(std::shared_ptr<PLMissionActionSendOrderRepairModel> model);
  const std::shared_ptr<PLMissionActionPlanModel>& planModel() const { return plan_; }
  void setPlanModel(std::shared_ptr<PLMissionActionPlanModel> model);
  const std::shared_ptr<PLMissionActionReportModel>& reportModel() const { return report_; }
  void setReportModel(std::shared_ptr<PLMissionActionReportModel> model);
  const std::shared_ptr<PLMissonOfferDetailModel>& offerModel() const { return offer_; }
  void setOfferModel(std::shared_ptr<PLMissonOfferDetailModel> model);

  // Points; 0 until a record is set.
  double cellHeight() const { return cellHeight_; }
  void setCellHeight(double height) { cellHeight_ = height; }

 private:
  std::shared_ptr<PLMissionActionContactModel> contact_;
  std::shared_ptr<PLMissionActionSendOrderBuilderModel> builder_;
  std::shared_ptr<PLMissionActionSendOrderRepairModel> repair_;
  std::shared_ptr<PLMissionActionPlanModel> plan_;
  std::shared_ptr<PLMissionActionReportModel> report_;
  std::shared_ptr<PLMissonOfferDetailModel> offer_;
  double cellHeight_ = 0;
};
