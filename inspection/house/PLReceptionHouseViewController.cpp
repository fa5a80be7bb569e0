/*
 * Fills the reception panel from the room and reception models and, when recording, takes a
 * signature through a confirmation into the database. The opener sets the models and `type` before
 * the view loads. The signature lives only in the panel's image view: submit and
 * updateReceptionInfo both read it from there through receptionSignature. Callbacks that arrive
 * later, from the download, the signature pad or the popup, hold the screen weakly and do nothing
 * once it is gone.
 */
#include "inspection/house/PLReceptionHouseViewController.h"

#include "foundation/media/PLButton.h"
#include "foundation/media/PLColor.h"
#include "foundation/net/PLCurrentTimeInterval.h"
#include "foundation/session/PLSingleton.h"
#include "foundation/text/PLString.h"
#include "foundation/text/PLStringDate.h"
#include "inspection/house/PLHouseRecordSubmitFlow.h"
#include "platform/os/Format.h"
#include "platform/os/MainQueue.h"
#include "platform/os/NotificationCenter.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/Nib.h"
#include "storage/db/house/PLBuildingControl.h"
#include "ui/base/PLToast.h"
#include "ui/style/PLConstants.h"

namespace {
constexpr const char* kReceptionRoomState =
    "com.relRoomStatusChangeNotificationKey.notification.pelor";

// The placeholder of a signature that could not be loaded is no signature: it is neither counted
// when asking nor stored as the customer's.
ui::ImagePtr receptionSignature(const std::shared_ptr<PLReceptionHouseContentCell>& cell) {
  // A placeholder is told from a real signature by its image name alone, so an image set under
  // that name counts as unsigned.
  auto image = cell ? cell->signImgView().image() : nullptr;
  if (image && image->name() == PLHouseRecordSubmitFlow::kSignPlaceholder) return nullptr;
  return image;
}
}  // namespace

// ---- building the view ----

void PLReceptionHouseViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewDidLoad();
  initBarButtonWithTitle("接待信息");
  auto content = plView();
  contentCell_ =
      ui::Nib::loadFirst<PLReceptionHouseContentCell>(PLReceptionHouseContentCell::kIdentifier);
  // The panel can be missing if loading yields nothing; the methods that use contentCell_ check
  // for that too.
  if (contentCell_) {
    contentCell_->setFrame(ui::Rect(0, 0, PLScreenWidth(), 249));
    contentCell_->delegate = weakSelf<PLReceptionHouseViewController>();
    content->addSubview(contentCell_);
  }
  // Without this button a read-only screen has no control that leads to submit.
  if (type == 1) {
    auto button = bottomBtn();
    content->addSubview(button);
    button->makeConstraints([&](ui::ConstraintMaker& make) {
      make.left().right().bottom().equalTo(*content);
      make.height().equalTo(56);
    });
  }
  // Comes last because it fills the panel loaded above.
  configUIInfo();
}

std::shared_ptr<ui::Button> PLReceptionHouseViewController::bottomBtn() {
  // Made once and then reused, so the submit action is attached a single time.
  if (bottomBtn_) return bottomBtn_;
  bottomBtn_ = PLButton::createButtonByBackgroundColor(
      PLColorFromHex("#FFFFFF"), PLColorFromHex("#00BA91"), PLRegularFont(16), 0,
      ui::TextAlignment::Center, 0, "house_submitgreen", std::nullopt, "提交");
  // The matching insets on the facing sides push the icon and the title apart.
  bottomBtn_->setImageEdgeInsets(ui::EdgeInsets{0, 0, 0, 5.85});
  bottomBtn_->setTitleEdgeInsets(ui::EdgeInsets{0, 5.85, 0, 0});
  bottomBtn_->setAdjustsImageWhenHighlighted(false);
  std::weak_ptr<PLReceptionHouseViewController> weak = weakSelf<PLReceptionHouseViewController>();
  bottomBtn_->addAction(
      [weak](ui::Control&) {
        if (auto self = weak.lock()) self->submit();
      },
      ui::TouchUpInside);
  return bottomBtn_;
}

void PLReceptionHouseViewController::configUIInfo() {
  if (!contentCell_) return;
  auto& cell = *contentCell_;
  // Read-only: with the button disabled, a tap on the signature row does not open the pad, and the
  // hidden arrow no longer invites one.
  if (type == 0) {
    cell.arrowImgView().setHidden(true);
    cell.signBtn().setUserInteractionEnabled(false);
  }
  const auto name = relRoomModel ? relRoomModel->customer_name : std::nullopt;
  cell.propertyLabel().setText(
      PLStringOrDefault(relRoomModel ? relRoomModel->room_name : std::nullopt, "无"));
  cell.nameLabel().setText(PLStringOrDefault(name, "无"));
  cell.phoneLabel().setText(
      PLStringOrDefault(relRoomModel ? relRoomModel->customer_phone : std::nullopt, "无"));
  // The row's widths follow the number's.
  cell.setNeedsLayout();
  // Without a customer name the whole row goes, the phone included even if a number is stored, and
  // the time row closes the gap.
  if (PLString::isNilOrEmpty(name)) {
    for (auto* v :
         {&cell.nameLabel(), &cell.titleNameLb(), &cell.titlePhoneLb(), &cell.phoneLabel()})
      v->setHidden(true);
    cell.moveTimeRowUp();
  }
  const std::uint64_t recorded = receptionModel ? receptionModel->reception_time : 0;
  // A recorded reception shows its stored date. When recording, the current date is shown even if
  // the row already carries a time; the label is display only and is not written back to
  // receptionModel here.
  if (type == 0 && recorded != 0) {
    cell.timeLabel().setText(PLString::timeWithTimeIntervalString(
        os::format("%ld", static_cast<long>(recorded)), "yyyy-MM-dd"));
  } else {
    cell.timeLabel().setText(PLString::formatSeconds(PLCurrentTimeInterval(), "yyyy-MM-dd"));
  }
  // This also runs when recording, so a signature stored earlier appears and counts as signed in
  // submit without a new drawing.
  if (receptionModel && !PLString::isNilOrEmpty(receptionModel->signed_file_url)) {
    std::weak_ptr<PLReceptionHouseViewController> weak = weakSelf<PLReceptionHouseViewController>();
    PLHouseRecordSubmitFlow::loadSignImage(*receptionModel->signed_file_url,
                                           [weak](const ui::ImagePtr& image) {
                                             auto self = weak.lock();
                                             // The download may end after the customer signed: the
                                             // new signature is the one that counts, neither the
                                             // stored one nor the placeholder of a failed load
                                             // replaces it.
                                             if (!self || self->signDrawn_ || !self->contentCell_)
                                               return;
                                             self->contentCell_->signImgView().setImage(image);
                                           });
  }
}

// ---- reactions ----

void PLReceptionHouseViewController::customerHasClickSignImage() {
  std::weak_ptr<PLReceptionHouseViewController> weak = weakSelf<PLReceptionHouseViewController>();
  PLHouseRecordSubmitFlow::presentSignaturePad(*this, [weak](const ui::ImagePtr& image) {
    auto self = weak.lock();
    if (!self || !self->contentCell_) return;
    // Set only for a real image. A null one clears the panel but leaves the flag as it was, so a
    // stored signature still loading may yet appear.
    if (image) self->signDrawn_ = true;
    self->contentCell_->signImgView().setImage(image);
  });
}

void PLReceptionHouseViewController::submit() {
  OS_ASSERT_MAIN_THREAD();
  // A missing signature does not block the submission; it only changes the question and the flag
  // passed to the popup. The saving itself waits for the confirmation.
  const bool hasSign = receptionSignature(contentCell_) != nullptr;
  std::weak_ptr<PLReceptionHouseViewController> weak = weakSelf<PLReceptionHouseViewController>();
  tipPresenter_ = PLHouseRecordSubmitFlow::popTipViewWithString(
      hasSign ? "是否提交接待信息？" : "签名未填，是否继续提交？", !hasSign, [weak] {
        if (auto self = weak.lock()) self->updateReceptionInfo();
      });
}

void PLReceptionHouseViewController::updateReceptionInfo() {
  auto control = PLSingleton::shareInstance().theBuildingControl();
  // Read again at confirmation instead of being carried over from submit, so what is saved is what
  // the panel shows now.
  const ui::ImagePtr image = receptionSignature(contentCell_);
  bool saved = false;
  // Without a reception row there is nothing to record.
  if (receptionModel && relRoomModel && control) {
    // The new key has to be in the model before updateReception receives it together with the
    // image. A signature that was only downloaded gets a new key as well; with no image, the model
    // keeps the key it had.
    if (image) receptionModel->signed_file_url = PLHouseRecordSubmitFlow::newSignKey();
    saved = control->updateReception(*receptionModel, image, *relRoomModel);
  }
  // Reached when a model or the control is missing as well as when the update fails. Nobody is
  // notified and nothing is queued, and the user stays on the screen.
  if (!saved) {
    PLToast::shareInstance().showMessage("接待记录更新失败");
    return;
  }
  // Everything from here on depends on the saved row: the delegate and observers may read it
  // again, and the queued record refers to its ID. receptionModel cannot be null here, since
  // `saved` becomes true only inside the check above.
  if (auto d = delegate.lock()) d->haveReceptionHouse();
  os::NotificationCenter::defaultCenter().post(kReceptionRoomState);
  PLHouseRecordSubmitFlow::queueStatusRecord(PLHouseRecordSubmitFlow::kReceptionKind, "finish",
                                             receptionModel->ID);
  // Kept in a member so that the presenter outlives this call.
  uploadPresenter_ =
      PLHouseRecordSubmitFlow::promotToUpload(weakSelf<PLReceptionHouseViewController>());
}
