/*
 * Builds the delivery screen around its embedded form and turns the form's contents into a stored
 * delivery. setupUI performs the embed segue, during which prepareForSegue keeps the form and
 * hands it the room and delivery models. A tap on the button goes to submitInfos, which asks one
 * question chosen by what is missing, and its confirmation runs updateDeliveryInfo. That method
 * fills the delivery row and saves it; only after a successful save does it tell the delegate and
 * observers, queue the status record and offer the upload.
 */
#include "inspection/house/PLDeliveryHouseViewController.h"

#include <cstdlib>

#include "foundation/media/PLButton.h"
#include "foundation/media/PLColor.h"
#include "foundation/net/PLCurrentTimeInterval.h"
#include "foundation/session/PLSingleton.h"
#include "foundation/text/PLString.h"
#include "inspection/house/PLHouseRecordSubmitFlow.h"
#include "platform/os/MainQueue.h"
#include "platform/os/NotificationCenter.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/Storyboard.h"
#include "storage/db/house/PLBuildingControl.h"
#include "ui/base/PLLocalizedText.h"
#include "ui/base/PLToast.h"
#include "ui/style/PLConstants.h"

namespace {
ui::RegisterScene<PLDeliveryHouseViewController> PLDeliveryHouseViewControllerScene(
    "Main", "PLDeliveryHouseViewController");
// The name "receiveInfo" must stay the same here, in setupUI and in prepareForSegue; with a
// different one the form is never kept and setupUI stops after the bar.
ui::RegisterSegue PLDeliveryHouseToForm("Main", "PLDeliveryHouseViewController", "receiveInfo",
                                        "PLDeliveryHouseListViewController", ui::SegueKind::Embed);

// The reasons screen posts this same string, so a change has to be made in both places or
// observers hear only one of them.
constexpr const char* kDeliveryRoomState =
    "com.relRoomStatusChangeNotificationKey.notification.pelor";
constexpr const char* kDeliveryVisitTime = "com.UpdateDeliveryVisitTime.notification.pelor";
constexpr double kDeliveryBarHeight = 56;
}  // namespace

void PLDeliveryHouseViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewDidLoad();
  setupUI();
}

void PLDeliveryHouseViewController::setupUI() {
  initBarButtonWithTitle("交付信息");
  auto content = plView();
  bottomView_ = std::make_shared<ui::View>();
  bottomView_->setBackgroundColor(PLColorFromHex("#FFFFFF"));
  bottomView_->layer().setShadowColor(PLColorFromHex("#000000"));
  bottomView_->layer().setShadowOffset(ui::Size{0, -10});
  bottomView_->layer().setShadowOpacity(0.04);
  content->addSubview(bottomView_);
  bottomView_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().right().bottom().equalTo(*content);
    make.height().equalTo(kDeliveryBarHeight);
  });
  submitButton_ = PLButton::createButtonByBackgroundColor(
      PLColorFromHex("#FFFFFF"), PLColorFromHex("#00BA91"), PLRegularFont(16), 0,
      ui::TextAlignment::Center, 0, "house_submitgreen", std::nullopt, "提交");
  submitButton_->setAdjustsImageWhenHighlighted(false);
  std::weak_ptr<PLDeliveryHouseViewController> weak = weakSelf<PLDeliveryHouseViewController>();
  submitButton_->addAction(
      [weak](ui::Control&) {
        if (auto self = weak.lock()) self->submitInfos();
      },
      ui::TouchUpInside);
  bottomView_->addSubview(submitButton_);
  submitButton_->makeConstraints(
      [&](ui::ConstraintMaker& make) { make.edges().equalTo(*bottomView_); });

  // Performing the segue runs prepareForSegue, which fills receiveListVC_; hence the check right
  // after it. The bar is built first because the form's bottom is pinned to its top.
  performSegueWithIdentifier("receiveInfo");
  if (!receiveListVC_) return;
  auto form = receiveListVC_->view();
  content->addSubview(form);
  form->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().left().right().equalTo(*content);
    make.bottom().equalTo(bottomView_->topAnchor());
  });
}

void PLDeliveryHouseViewController::prepareForSegue(ui::StoryboardSegue& segue, os::Object*) {
  if (segue.identifier() != "receiveInfo") return;
  receiveListVC_ =
      std::dynamic_pointer_cast<PLDeliveryHouseListViewController>(segue.destination());
  if (!receiveListVC_) return;
  // Set before setupUI first asks for the form's view, so that the form has both models when it
  // loads.
  receiveListVC_->relRoomModel = relRoomModel;
  receiveListVC_->deliveryModel = deliveryModel;
}

void PLDeliveryHouseViewController::submitInfos() {
  OS_ASSERT_MAIN_THREAD();
  if (!receiveListVC_) return;
  auto& form = *receiveListVC_;
  // One empty reading out of the three is enough to count as missing.
  const bool meterMissing = PLString::isNilOrEmpty(form.gasMarkTextField().remarks()) ||
                            PLString::isNilOrEmpty(form.waterMarkTextField().remarks()) ||
                            PLString::isNilOrEmpty(form.elecMarkTextField().remarks());
  // Where isT0Company holds, a missing signature is not asked about.
  const bool signMissing =
      !form.signImageView().image() && !PLSingleton::shareInstance().isT0Company();
  // The meters come first: with both a reading and the signature missing, only the meter question
  // is shown. Missing input changes the question but does not prevent the submission.
  const char* question = meterMissing  ? "水、电、气表没填，是否继续提交？"
                         : signMissing ? "签名未填，是否继续提交？"
                                       : "是否提交交付记录？";
  std::weak_ptr<PLDeliveryHouseViewController> weak = weakSelf<PLDeliveryHouseViewController>();
  tipPresenter_ =
      PLHouseRecordSubmitFlow::popTipViewWithString(question, meterMissing || signMissing, [weak] {
        auto self = weak.lock();
        if (!self) return;
        self->updateDeliveryInfo();
        // After every confirmed submission, stored or not.
        os::NotificationCenter::defaultCenter().post(kDeliveryVisitTime);
      });
}

bool PLDeliveryHouseViewController::updateDeliveryInfo() {
  auto control = PLSingleton::shareInstance().theBuildingControl();
  bool saved = false;
  // Without a delivery row there is nothing to record.
  if (receiveListVC_ && deliveryModel && relRoomModel && control) {
    auto& form = *receiveListVC_;
    auto& row = *deliveryModel;
    const ui::ImagePtr image = form.signImageView().image();
    // Without an image the row keeps whatever signature key it already had.
    if (image) row.signed_file_url = PLHouseRecordSubmitFlow::newSignKey();
    row.gas_meter_degree = form.gasMarkTextField().remarks().value_or("");
    row.watermeter_degree = form.waterMarkTextField().remarks().value_or("");
    row.ammeter_degree = form.elecMarkTextField().remarks().value_or("");
    const std::string keys = form.keyLabel().text();
    // The label still showing its placeholder means that no choice was made. The comparison is by
    // displayed text, so the form has to fill the empty label from this same localized key.
    if (keys == PLLocalizedText("pl_common_toChooseAItem")) {
      row.key_info = "";
      row.is_key_left = 0;
    } else {
      row.key_info = keys;
      row.is_key_left = 1;
    }
    row.Description = form.textView().remarks();
    auto user = PLSingleton::shareInstance().user();
    row.engineer_id = user ? user->accountId : std::nullopt;
    row.engineer_phone = user ? user->phone : std::nullopt;
    // The time is scaled by 1000 and cut to a whole number, so 12.3456 becomes 12345. For a T0
    // company the row keeps the time it had.
    if (!PLSingleton::shareInstance().isT0Company())
      row.delivery_time = static_cast<std::uint64_t>(PLCurrentTimeInterval() * 1000);
    saved = control->updateDelivery(row, image, *relRoomModel);
  }
  // Reached after a failed write and also when the form, a model or the control was missing.
  if (!saved) {
    PLToast::shareInstance().showMessage("交付记录更新失败");
    return false;
  }
  if (auto d = delegate.lock()) d->haveDeliveryHouse();
  os::NotificationCenter::defaultCenter().post(kDeliveryRoomState);
  // saved can only be true if the block above ran, so deliveryModel is set here.
  PLHouseRecordSubmitFlow::queueStatusRecord(PLHouseRecordSubmitFlow::kDeliveryKind, "finish",
                                             deliveryModel->ID);
  uploadPresenter_ =
      PLHouseRecordSubmitFlow::promotToUpload(weakSelf<PLDeliveryHouseViewController>());
  return true;
}
