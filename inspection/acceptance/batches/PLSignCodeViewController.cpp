/*
 * Takes a user from identity check to recorded signature for the system step in `enSysmodel`. With
 * a stored SMS token the signature pad opens as soon as the screen has appeared; otherwise a code
 * is requested, typed in and verified, and the token from the answer is saved before the pad
 * opens. The drawn image is then uploaded, its keys are written to the device's database, and only
 * after that is the signature reported to the server. A notification ends the attempt after either
 * answer to that report, and a failed one first takes the local signature back and drops the
 * token.
 */
#include "inspection/acceptance/batches/PLSignCodeViewController.h"

#include "foundation/media/PLColor.h"
#include "foundation/session/PLSingleton.h"
#include "foundation/session/PLUtilities.h"
#include "foundation/storage_client/PLMissionOSSHandle.h"
#include "inspection/acceptance/PLTaskViewController.h"
#include "inspection/acceptance/service/PLUIHandle.h"
#include "inspection/acceptance/service/PLUISignModel.h"
#include "platform/os/Format.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Storyboard.h"
#include "storage/db/PLUIPhotosControl.h"
#include "ui/base/PLLoading.h"
#include "ui/base/PLToast.h"
#include "ui/capture/PLSignatureViewController.h"
#include "ui/style/PLConstants.h"
#include "ui/widgets/PLCountDownButton.h"

namespace {

constexpr const char* kSignRefreshNotification = "com.UISignRefreshBatch.notification.pelor";
constexpr const char* kTokenItem = PLTaskViewController::kSmsTokenItem;

// A missing message is shown as an empty text, which lets this serve directly as a failure
// callback.
void toastMessage(const std::optional<std::string>& message) {
  PLToast::shareInstance().showMessage(message.value_or(""));
}

}  // namespace

PLSignCodeViewController::PLSignCodeViewController() = default;
PLSignCodeViewController::~PLSignCodeViewController() = default;

// ---- state ----

std::shared_ptr<PLUIHandle> PLSignCodeViewController::handle() {
  if (!handle_) handle_ = std::make_shared<PLUIHandle>();
  return handle_;
}

std::shared_ptr<PLMissionOSSHandle> PLSignCodeViewController::missionOSSHandel() {
  if (!missionOSSHandel_) missionOSSHandel_ = std::make_shared<PLMissionOSSHandle>();
  return missionOSSHandel_;
}

// A missing item, one that is not a text and an empty text all count as no token, so the caller
// falls back to asking for a code.
std::optional<std::string> PLSignCodeViewController::storedToken() {
  auto token = os::stringValue(PLUtilities::load(kTokenItem));
  if (!token || token->empty()) return std::nullopt;
  return token;
}

// Drops the first seven characters, so an 11 digit number shows its last four; a number of seven
// or fewer gives an empty text instead of an out-of-range `substr`.
std::string PLSignCodeViewController::phoneTail(const std::string& phone) {
  return phone.size() > 7 ? phone.substr(7) : std::string();
}

// ---- building the view ----

void PLSignCodeViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewDidLoad();
  // The later steps read `enSysmodel` without a check, so an opener that set none gets an empty
  // one.
  if (!enSysmodel) enSysmodel = PLCkaBatchEngineerSysModel::model();
  batchinfoControl_ = PLBatchControl::modelControl();
  std::weak_ptr<PLSignCodeViewController> weak = weakSelf<PLSignCodeViewController>();
  observers_.observe(kSignRefreshNotification, [weak](const os::Notification&) {
    // Queued even when the post comes from the main thread, so the screen is popped after the
    // poster has finished its own work.
    os::MainQueue::async([weak] {
      if (auto self = weak.lock()) self->popViewController();
    });
  });
  if (storedToken()) {
    // The pad opens once the screen is on screen to present it.
    padPending_ = true;
    // On this path no code is requested and no form is built, so `codeText_` and `codeButton_`
    // stay unset.
    return;
  }
  setTitle(std::string("获取验证码"));
  // Requests the first code at once; the button's callback in `setupUI` is for further ones.
  loadData();
  setupUI();
}

void PLSignCodeViewController::viewWillAppear(bool animated) {
  PLRootBackViewController::viewWillAppear(animated);
  auto* nav = navigationController();
  // The screen before may have hidden the bar, which carries this screen's confirm button.
  if (nav && nav->isNavigationBarHidden()) nav->setNavigationBarHidden(false, true);
}

void PLSignCodeViewController::viewDidAppear(bool animated) {
  PLRootBackViewController::viewDidAppear(animated);
  if (!padPending_) return;
  // Cleared before the pad opens, because this method may run again when the pad is dismissed and
  // would then present a second one.
  padPending_ = false;
  gotoSignViewController();
}

void PLSignCodeViewController::setupUI() {
  OS_ASSERT_MAIN_THREAD();
  const double width = ui::Screen::main().bounds().width();
  auto content = plView();
  content->setBackgroundColor(PLColorFromHex(std::string("#f5f5f5")));
  initBarButtonWithTitle("签字");

  auto sure = std::make_shared<ui::Button>(ui::ButtonType::Custom, ui::Rect(0, 0, 60, 30));
  sure->layer().setCornerRadius(10);
  sure->titleLabel().setFont(PLFontNamed("PingFangSC-Regular", 14));
  sure->setTitle(std::string("确定"));
  sure->setTitleColor(ui::Color::whiteColor());
  sure->setBackgroundColor(PLColorFromHex(std::string("#00BA91")));
  std::weak_ptr<PLSignCodeViewController> weak = weakSelf<PLSignCodeViewController>();
  sure->addAction(
      [weak](ui::Control&) {
        if (auto self = weak.lock()) self->checkCode();
      },
      ui::TouchUpInside);
  navigationItem().setRightBarButtonItem(std::make_shared<ui::BarButtonItem>(sure));

  const auto user = PLSingleton::shareInstance().user();
  auto hint = std::make_shared<ui::Label>(ui::Rect(20, 10, width - 40, 30));
  hint->setFont(PLFontNamed("PingFangSC-Regular", 12));
  hint->setTextColor(PLColorFromHex(std::string("#666666")));
  hint->setText(os::format("已向您的手机尾号 %@ 发送验证码",
                           phoneTail(user ? user->phone.value_or("") : "").c_str()));
  content->addSubview(hint);

  auto panel = std::make_shared<ui::View>(ui::Rect(0, 40, width, 80));
  panel->setBackgroundColor(ui::Color::whiteColor());
  auto caption = std::make_shared<ui::Label>(ui::Rect(20, 10, 100, 20));
  caption->setFont(PLFontNamed("PingFangSC-Regular", 14));
  caption->setTextColor(PLColorFromHex(std::string("#666666")));
  caption->setText("验证码");
  panel->addSubview(caption);
  codeText_ = std::make_shared<ui::TextField>(ui::Rect(20, 38, width - 140, 32));
  codeText_->setPlaceholder("请输入");
  codeText_->setKeyboardType(ui::KeyboardType::NumberPad);
  panel->addSubview(codeText_);

  codeButton_ =
      std::make_shared<PLCountDownButton>(ui::Rect(width - 20 - 80, 38 + 16 - 12.5, 80, 25));
  codeButton_->layer().setBorderWidth(1);
  codeButton_->layer().setBorderColor(PLColorFromHex(std::string("#F0F0F0")));
  codeButton_->layer().setCornerRadius(14);
  panel->addSubview(codeButton_);
  content->addSubview(panel);
  // The count starts together with the page because `viewDidLoad` has already asked for a code.
  // The capture is weak since the screen itself holds the button.
  codeButton_->countDownFromTime(60, [weak] {
    if (auto self = weak.lock()) self->loadData();
  });
}

// ---- reactions ----

void PLSignCodeViewController::popViewController() {
  OS_ASSERT_MAIN_THREAD();
  auto* nav = navigationController();
  // Only while still shown: by now another screen may be on top of the stack.
  if (nav && nav->topViewController() == this) nav->popViewController(false);
}

void PLSignCodeViewController::checkCode() {
  OS_ASSERT_MAIN_THREAD();
  view()->endEditing(true);
  // The field exists only when the form was built; without it the code reads as empty and the
  // check below stops.
  const std::string code = codeText_ ? codeText_->text() : "";
  if (code.empty()) {
    PLToast::shareInstance().showMessage("短信验证码不能为空");
    return;
  }
  auto body = PLUISignModel::model();
  body->batch_info_id = enSysmodel->batch_info_id;
  body->sys_id = enSysmodel->sys_id;
  body->step = enSysmodel->step;
  // The requests share one model class and are told apart by this number: 0 asks for a code, 1
  // verifies it and 6 signs.
  body->requestStep = 1;
  body->sms_code = code;
  // Taken only after the empty check, so a rejected input does not occupy the guard. While no
  // ticket is given, further taps are dropped.
  auto ticket = busy_.begin();
  if (!ticket) return;
  std::weak_ptr<PLSignCodeViewController> weak = weakSelf<PLSignCodeViewController>();
  handle()->fetchVerifyCode(
      body,
      [weak, ticket](const os::Value& result) {
        // The ticket is ended and the token saved even if the screen has gone; only opening the
        // pad needs it. The token must be stored first, as `upladData` reads it back for the sign
        // request.
        ticket->done();
        if (auto token = PLUIHandle::smsTokenOf(result)) {
          PLUtilities::save(kTokenItem, os::Value(*token));
        }
        if (auto self = weak.lock()) self->gotoSignViewController();
      },
      PLBusyGuard::ending(ticket, toastMessage));
}

void PLSignCodeViewController::gotoSignViewController() {
  OS_ASSERT_MAIN_THREAD();
  auto board = ui::Storyboard::storyboardWithName("Main");
  auto container =
      board ? std::dynamic_pointer_cast<PLSignatureNavigationController>(
                  board->instantiateViewControllerWithIdentifier("PLSignatureNavigationController"))
            : nullptr;
  auto pad = container ? container->signatureViewController() : nullptr;
  // A missing storyboard, a controller of another class or a container without a pad all end here,
  // with nothing presented.
  if (!pad) return;
  // The pad only dismisses itself: this screen has left by then, so the system detail shows.
  pad->setTagControllViewNum(0);
  std::weak_ptr<PLSignCodeViewController> weak = weakSelf<PLSignCodeViewController>();
  pad->setSignature([weak](const ui::ImagePtr& image) {
    auto self = weak.lock();
    if (!self) return;
    // The image view must hold the picture before the upload starts, because `upladData` takes it
    // from there for the database row.
    self->signImgView_->setImage(image);
    self->uploadImageToOSS({image});
    if (auto* nav = self->navigationController()) nav->popViewController(true);
  });
  container->setModalPresentationStyle(ui::ModalPresentationStyle::FullScreen);
  present(container, true);
}

void PLSignCodeViewController::uploadImageToOSS(const std::vector<ui::ImagePtr>& images) {
  OS_ASSERT_MAIN_THREAD();
  // Held by the callback: the upload finishes after the screen has left.
  auto self = this->self<PLSignCodeViewController>();
  missionOSSHandel()->uploadMissionImageToOSS(images, kSignFolder, false, [self](bool succeeded) {
    if (!succeeded) {
      // Nothing has been written or reported yet, so a failed upload leaves no signature to take
      // back.
      PLLoading::dismissLoadingHUD();
      return;
    }
    self->upladData(self->missionOSSHandel()->ossSignArray().value_or(std::vector<std::string>{}));
  });
}

void PLSignCodeViewController::upladData(const std::vector<std::string>& keys) {
  OS_ASSERT_MAIN_THREAD();
  std::string joined;
  // Joins the keys with commas and no trailing one: "a" and "b" give "a,b", and no keys give an
  // empty text.
  for (const auto& key : keys) joined += (joined.empty() ? "" : ",") + key;
  enSysmodel->sign_path = joined;
  // The row is written before the server is asked, and the request below is filled from the
  // returned row, not from `enSysmodel`.
  auto row = PLUIPhotosControl::modelControl()->engineerSysModel(enSysmodel, signImgView_->image());
  if (!row) {
    // Not recorded on the device, so not reported as signed either: the signer signs again.
    PLToast::shareInstance().showMessage("保存失败");
    return;
  }
  auto body = PLUISignModel::model();
  body->batch_info_id = row->batch_info_id;
  body->sys_id = row->sys_id;
  body->step = row->step;
  body->requestStep = 6;
  body->sign_path = row->sign_path;
  body->account_id = os::format("%ld", row->account_id);
  body->sms_token = storedToken();
  // Without an uploaded key no sign request is sent.
  if (row->sign_path.value_or("").empty()) return;
  // The screen has usually been popped by now, so the callbacks hold it until the answer arrives.
  auto self = this->self<PLSignCodeViewController>();
  std::make_shared<PLUIHandle>()->fetchSignEngineer(
      body,
      [self](const os::Value&) {
        (void)self;
        // The token is kept after a success, so the next signature goes straight to the pad.
        os::NotificationCenter::defaultCenter().post(kSignRefreshNotification);
      },
      [self, body](const std::optional<std::string>& message) {
        toastMessage(message);
        if (self->batchinfoControl_)
          self->batchinfoControl_->updateBatchEngneerySysDeleteSign(
              body->batch_info_id, body->sys_id, body->step, body->account_id.value_or(""));
        // A refused token must not sign again: the next signature asks for a new code.
        PLUtilities::deleteItem(kTokenItem);
        // Posted last, so whoever reacts finds the signature undone and the token gone.
        os::NotificationCenter::defaultCenter().post(kSignRefreshNotification);
      });
}

void PLSignCodeViewController::loadData() {
  OS_ASSERT_MAIN_THREAD();
  auto body = PLUISignModel::model();
  body->batch_info_id = enSysmodel->batch_info_id;
  body->sys_id = enSysmodel->sys_id;
  body->step = enSysmodel->step;
  body->requestStep = 0;
  // Neither callback captures the screen, so the answer can arrive after it has closed; a result
  // that is not a text is accepted silently.
  handle()->fetchGetSmsCode(
      body,
      [](const os::Value& result) {
        if (result.is_string()) PLToast::shareInstance().showMessage(result.get<std::string>());
      },
      toastMessage);
}
