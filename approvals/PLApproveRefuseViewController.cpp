/*
 * Shows the unit a refused transfer goes back to and marks the request body as a refusal. The
 * single row is for reading only: the name comes from the transfer record, and nothing here writes
 * to that record.
 */
#include "approvals/PLApproveRefuseViewController.h"

#include <string>

#include "foundation/media/PLColor.h"
#include "foundation/text/PLString.h"
#include "platform/os/ClassRegistry.h"
#include "ui/style/PLConstants.h"

namespace {
os::RegisterClass<PLApproveRefuseViewController> PLApproveRefuseViewControllerRegistration(
    "PLApproveRefuseViewController");
}  // namespace

PLApproveRefuseViewController::PLApproveRefuseViewController() = default;
PLApproveRefuseViewController::~PLApproveRefuseViewController() = default;

// Builds the one row, 50 points high at the top of the content, and returns it. The label is
// created here, so refuseToLabel() must not be called earlier: it dereferences a null pointer
// until then.
std::shared_ptr<ui::View> PLApproveRefuseViewController::buildRows(ui::View& content) {
  auto row = std::make_shared<ui::View>();
  content.addSubview(row);
  row->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().left().right().equalTo(content);
    make.height().equalTo(50);
  });
  auto caption = std::make_shared<ui::Label>();
  caption->setText("打回给");
  caption->setFont(PLSemiboldFont(14));
  row->addSubview(caption);
  caption->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().equalTo(*row).offset(PLCommonMargin);
    make.centerY().equalTo(*row);
  });
  refuseToLabel_ = std::make_shared<ui::Label>();
  refuseToLabel_->setFont(PLRegularFont(14));
  refuseToLabel_->setTextColor(PLColorFromHex(PLGray666Hex));
  refuseToLabel_->setText(PLStringOrDefault(record()->applicantUnitName, "无"));
  row->addSubview(refuseToLabel_);
  refuseToLabel_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().equalTo(*row).offset(110);
    make.right().equalTo(*row).offset(-PLCommonMargin);
    make.centerY().equalTo(*row);
  });
  return row;
}

// "0" is the refusal, against "1" on the pass screen. No receiving unit is set, since the problem
// returns to the applicant.
void PLApproveRefuseViewController::fillDecision(PLOnlineCommonRequestModel& body) const {
  body.status = "0";
}
