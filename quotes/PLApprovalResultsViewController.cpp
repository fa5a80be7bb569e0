/*
 * Builds the signing screen in code and carries one approval from the typed input to the server's
 * answer. setupUI drops expired entries, rebuilds the views and fills in what was kept from the
 * last success. A press then runs through BtnClick, saveData, submit and approved: the signature
 * is uploaded first, its storage key goes out with the code, and only an accepted request stores
 * anything and leaves the screen. One busy ticket travels along that chain, so a second press is
 * ignored meanwhile. A reply saying that the code has expired leads back to setupUI with the kept
 * entries cleared.
 */
#include "quotes/PLApprovalResultsViewController.h"

#include <algorithm>
#include <cstdlib>

#include "foundation/media/PLColor.h"
#include "foundation/session/PLSingleton.h"
#include "foundation/session/PLUtilities.h"
#include "foundation/storage_client/PLFetchImageHandle.h"
#include "foundation/text/PLStringDate.h"
#include "platform/os/Format.h"
#include "platform/os/MainQueue.h"
#include "platform/os/NotificationCenter.h"
#include "platform/os/UserDefaults.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Storyboard.h"
#include "quotes/PLApprovalDecisionBar.h"
#include "quotes/PLOfferApproveModel.h"
#include "ui/base/PLLoading.h"
#include "ui/base/PLToast.h"
#include "ui/capture/PLSignatureViewController.h"
#include "ui/style/PLConstants.h"

namespace {

constexpr const char* kResultsLastQuestion = "当前已是最后一条审批，是否继续";

// Whole seconds of a millisecond time stamp text; 0 when missing or not a number.
std::int64_t resultsWholeSeconds(const std::optional<std::string>& millis) {
  // A missing time becomes 0, which setupUI sees as far older than the reuse window, so nothing is
  // offered. Otherwise the division drops the milliseconds: "5999" gives 5.
  if (!millis || millis->empty()) return 0;
  return std::strtoll(millis->c_str(), nullptr, 10) / 1000;
}

// The phone's end shown in the tip: from the eighth character on; a short number shows its last
// four (all of it when shorter).
std::string resultsPhoneTail(const std::string& phone) {
  // "12345678901" gives "8901", and the seven-character "1234567" takes the second path and gives
  // "4567".
  if (phone.size() > 7) return phone.substr(7);
  return phone.size() > 4 ? phone.substr(phone.size() - 4) : phone;
}

// Reverses the comma join done in saveData. Empty pieces are dropped, so "a,,b" gives "a" and "b",
// and an empty text gives no keys.
std::vector<std::string> resultsSplitKeys(const std::string& joined) {
  std::vector<std::string> keys;
  size_t start = 0;
  while (start <= joined.size()) {
    // find returns its largest value when no comma is left; the minimum turns that into the end of
    // the text. The next start then lies past the end and stops the loop.
    const size_t end = std::min(joined.find(',', start), joined.size());
    if (end > start) keys.push_back(joined.substr(start, end - start));
    start = end + 1;
  }
  return keys;
}

}  // namespace

// Adds nothing to its base: the behaviour comes from the callback that setupUI assigns to the
// instance.
class PLApprovalResultsViewController::TextDelegate final : public PLTextViewDelegate {};

PLApprovalResultsViewController::PLApprovalResultsViewController() = default;
PLApprovalResultsViewController::~PLApprovalResultsViewController() = default;

// ---- state ----

std::string PLApprovalResultsViewController::codeKey(const std::string& accountId) {
  // The account id is part of the key, so two accounts used on one device do not see each other's
  // entries: "42" gives "42-code".
  return os::format("%@-%@", accountId, "code");
}

std::string PLApprovalResultsViewController::signImgPathKey(const std::string& accountId) {
  return os::format("%@-%@", accountId, "signImgPath");
}

std::string PLApprovalResultsViewController::timeKey(const std::string& accountId) {
  return os::format("%@-%@", accountId, "time");
}

// An entry that is not text, or is empty, counts as no code, and the field then stays blank.
std::optional<std::string> PLApprovalResultsViewController::keptCode(const std::string& accountId) {
  const os::Value kept = PLUtilities::load(codeKey(accountId));
  if (!kept.is_string() || kept.get<std::string>().empty()) return std::nullopt;
  return kept.get<std::string>();
}

std::string PLApprovalResultsViewController::accountId() const {
  const auto user = PLSingleton::shareInstance().user();
  return user ? user->accountId.value_or("") : std::string();
}

// Made on first use and then reused. saveData relies on it being one object, because the uploaded
// keys are read back from the handle that did the upload.
const std::shared_ptr<PLMissionOSSHandle>& PLApprovalResultsViewController::missionOSSHandel() {
  if (!missionOSSHandel_) missionOSSHandel_ = std::make_shared<PLMissionOSSHandle>();
  return missionOSSHandel_;
}

const std::shared_ptr<PLMissionProcessHandle>&
PLApprovalResultsViewController::missionProcessHandle() {
  if (!missionProcessHandle_) missionProcessHandle_ = std::make_shared<PLMissionProcessHandle>();
  return missionProcessHandle_;
}

// The time entry stays behind; approved overwrites it at the next success.
void PLApprovalResultsViewController::forgetKept() {
  const std::string account = accountId();
  PLUtilities::deleteItem(codeKey(account));
  os::UserDefaults::standard().setObject(signImgPathKey(account), os::Value());
  os::UserDefaults::standard().synchronize();
}

// ---- building the view ----

void PLApprovalResultsViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewDidLoad();
  setupUI();
}

void PLApprovalResultsViewController::viewWillAppear(bool animated) {
  PLRootBackViewController::viewWillAppear(animated);
  if (auto* nav = navigationController()) nav->setNavigationBarHidden(false, animated);
}

void PLApprovalResultsViewController::setupUI() {
  OS_ASSERT_MAIN_THREAD();
  const std::string account = accountId();
  auto& defaults = os::UserDefaults::standard();
  const std::int64_t now = resultsWholeSeconds(PLString::currentDateTransformToTimeSp());
  // Must come before the kept values are read below, or expired ones would be filled in. The
  // comparison is strict: after 1800 seconds the entries are still offered, after 1801 they are
  // forgotten.
  if (now - resultsWholeSeconds(defaults.stringForKey(timeKey(account))) > kReuseWindow)
    forgetKept();
  const std::optional<std::string> code = keptCode(account);
  const std::string signPath = defaults.stringForKey(signImgPathKey(account)).value_or("");

  // A rebuild (after a refused code) starts from nothing.
  for (const auto& view : built_) view->removeFromSuperview();
  built_.clear();
  // The image view made below starts without a picture, so the flag starts over with it and is
  // raised again only for a kept key.
  haveSignImg_ = false;

  auto content = plView();
  content->setBackgroundColor(ui::Color::whiteColor());
  setTitle("签字审批");
  const double width = ui::Screen::main().bounds().width();
  // The callbacks below end up in views that this controller owns; a strong reference in them
  // would form a cycle and keep the screen alive.
  std::weak_ptr<PLApprovalResultsViewController> weak = weakSelf<PLApprovalResultsViewController>();

  const auto user = PLSingleton::shareInstance().user();
  tipLabel_ = std::make_shared<ui::Label>(ui::Rect(20, 0, width - 40, 40));
  tipLabel_->setNumberOfLines(0);
  tipLabel_->setBackgroundColor(ui::Color::whiteColor());
  tipLabel_->setTextColor(PLColorFromHex("#666666"));
  tipLabel_->setFont(PLFontNamed("PingFangSC-Regular", 14));
  tipLabel_->setText(
      os::format("获取验证码将向您的手机尾号 %@ 发送短信，验证码和签字30分钟内可重复使用",
                 resultsPhoneTail(user ? user->phone.value_or("") : std::string())));
  built_.push_back(tipLabel_);

  auto codeRow = std::make_shared<ui::View>(ui::Rect(0, 40, width, 80));
  codeRow->setBackgroundColor(ui::Color::whiteColor());
  auto caption = std::make_shared<ui::Label>(ui::Rect(20, 30, 60, 20));
  caption->setText("验证码");
  caption->setTextColor(PLColorFromHex("#666666"));
  caption->setFont(PLFontNamed("PingFangSC-Regular", 14));
  codeRow->addSubview(caption);
  codeText_ = std::make_shared<ui::TextField>(ui::Rect(90, 24, width - 90 - 110, 32));
  codeText_->setPlaceholder("请输入");
  codeText_->setKeyboardType(ui::KeyboardType::NumberPad);
  if (code) codeText_->setText(*code);
  codeRow->addSubview(codeText_);
  codeButton_ = std::make_shared<PLCountDownButton>(ui::Rect(width - 100, 27.5, 80, 25));
  codeButton_->layer().setBorderWidth(1);
  codeButton_->layer().setBorderColor(PLColorFromHex("#F0F0F0"));
  codeButton_->layer().setCornerRadius(14);
  codeButton_->setIsLoginCode(false);
  codeRow->addSubview(codeButton_);
  codeButton_->countDownFromTime(60, [weak] {
    if (auto self = weak.lock()) self->loadData();
  });
  // Cancelled straight after being set up, so the screen does not open with a countdown running.
  codeButton_->cancelTimer("发送验证码");
  built_.push_back(codeRow);

  // The blocks sit at fixed offsets: the code row ends at 120, this block spans 130 to 280 and the
  // opinion starts at 290. A changed height has to be carried into the offsets below it by hand.
  auto signBlock = std::make_shared<ui::View>(ui::Rect(0, 130, width, 150));
  signBlock->setBackgroundColor(ui::Color::whiteColor());
  auto signTitle = std::make_shared<ui::Label>(ui::Rect(20, 10, 100, 20));
  signTitle->setText("审批签字");
  signTitle->setFont(PLFontNamed("PingFangSC-Semibold", 14));
  signBlock->addSubview(signTitle);
  auto signButton =
      std::make_shared<ui::Button>(ui::ButtonType::Custom, ui::Rect(width - 80, 5, 60, 30));
  signButton->setTitle(std::string("去签字"));
  signButton->setTitleColor(PLColorFromHex(PLMainGreenHex));
  signButton->titleLabel().setFont(PLFontNamed("PingFangSC-Regular", 15));
  signButton->addAction(
      [weak](ui::Control&) {
        if (auto self = weak.lock()) self->gotoSignViewController();
      },
      ui::TouchUpInside);
  signBlock->addSubview(signButton);
  signImgView_ = std::make_shared<ui::ImageView>(ui::Rect(20, 40, width - 40, 100));
  signImgView_->setBackgroundColor(PLColorFromHex("#f5f5f5"));
  signBlock->addSubview(signImgView_);
  built_.push_back(signBlock);
  if (!signPath.empty()) {
    // Says that a signature is expected, not that its picture is here; saveData therefore checks
    // the image as well.
    haveSignImg_ = true;
    // Bound to this very image view rather than to the controller, so a picture that arrives after
    // a rebuild does not land in the new view.
    std::weak_ptr<ui::ImageView> image = signImgView_;
    PLFetchImageHandle::downLoadImageWithImagePaths(
        resultsSplitKeys(signPath), [image](const ui::ImagePtr& picture, std::int64_t index,
                                            const std::optional<std::string>&) {
          auto view = image.lock();
          // A kept text may hold several keys, but there is one image view, so just the first
          // picture is shown.
          if (view && picture && index == 0) view->setImage(picture);
        });
  }

  titleTextView_ = std::make_shared<PLTextView>(ui::Rect(0, 290, width, 100));
  titleTextView_->configLeftTitle(std::string("审批意见(选填)"), std::nullopt, std::string(),
                                  std::string("请填写审批意见..."), 100, 0);
  titleTextView_->setRemarks(std::string());
  // Held in a member so that the delegate lives on with the controller, however the text view
  // refers to it.
  textDelegate_ = std::make_shared<TextDelegate>();
  textDelegate_->plTextViewHeightChanged = [weak](double height, long tag) {
    if (auto self = weak.lock()) self->plTextViewHeightChanged(height, tag);
  };
  titleTextView_->setPlTXDelegate(textDelegate_);
  built_.push_back(titleTextView_);

  // The tags 0 and 1 given here are what BtnClick and approved test: 0 asks for the next quote, 1
  // just submits.
  auto bar = PLApprovalDecisionBar::add(*content, "提交&下一条", 0, "提交", 1,
                                        [weak](const ui::Button& button) {
                                          if (auto self = weak.lock()) self->BtnClick(button);
                                        });
  // The bar joins the list although add already received the content view, because a rebuild
  // removes exactly what built_ holds.
  built_.push_back(bar);
  for (const auto& view : built_) content->addSubview(view);
}

// ---- reactions ----

void PLApprovalResultsViewController::plTextViewHeightChanged(double height, long) {
  // Only the height follows the text; the position and width set in setupUI stay.
  if (!titleTextView_) return;
  ui::Rect frame = titleTextView_->frame();
  titleTextView_->setFrame(ui::Rect(frame.x(), frame.y(), frame.width(), height));
}

void PLApprovalResultsViewController::gotoSignViewController() {
  OS_ASSERT_MAIN_THREAD();
  // The signature pad comes from the storyboard. If the board, the container of the expected type
  // or its pad is missing, the method returns and nothing is presented.
  auto board = ui::Storyboard::storyboardWithName("Main");
  auto container =
      board ? std::dynamic_pointer_cast<PLSignatureNavigationController>(
                  board->instantiateViewControllerWithIdentifier("PLSignatureNavigationController"))
            : nullptr;
  auto pad = container ? container->signatureViewController() : nullptr;
  if (!pad) return;
  std::weak_ptr<PLApprovalResultsViewController> weak = weakSelf<PLApprovalResultsViewController>();
  // A callback without an image leaves the earlier signature and its flag as they were.
  pad->setSignature([weak](const ui::ImagePtr& image) {
    auto self = weak.lock();
    if (!self || !image) return;
    self->signImgView_->setImage(image);
    self->haveSignImg_ = true;
  });
  container->setModalPresentationStyle(ui::ModalPresentationStyle::FullScreen);
  present(container, true);
}

void PLApprovalResultsViewController::BtnClick(const ui::Button& button) {
  OS_ASSERT_MAIN_THREAD();
  view()->endEditing(true);
  if (busy_.busy()) return;
  const long tag = button.tag();
  // Plain submit goes straight on, and so does "next" while ids remain. Tag 0 with a null or empty
  // list asks first; if the user continues, approved finds no next quote and leaves the screen as
  // after a plain submit.
  if (tag != 0 || (IDArray_ && !IDArray_->empty())) {
    saveData(tag);
    return;
  }
  auto alert = ui::AlertController::make(std::string("注意"), std::string(kResultsLastQuestion),
                                         ui::AlertControllerStyle::Alert);
  alert->addAction(ui::AlertAction::make("取消", ui::AlertActionStyle::Cancel));
  std::weak_ptr<PLApprovalResultsViewController> weak = weakSelf<PLApprovalResultsViewController>();
  alert->addAction(ui::AlertAction::make("继续", ui::AlertActionStyle::Destructive,
                                         [weak, tag](ui::AlertAction&) {
                                           if (auto self = weak.lock()) self->saveData(tag);
                                         }));
  present(alert, true);
}

void PLApprovalResultsViewController::saveData(long tag) {
  OS_ASSERT_MAIN_THREAD();
  // A kept signature that has not arrived yet cannot be uploaded again.
  const ui::ImagePtr signature = signImgView_ ? signImgView_->image() : nullptr;
  if (!haveSignImg_ || !signature) {
    PLToast::shareInstance().showMessage("请先签名");
    return;
  }
  // Needed besides the check in BtnClick, because the alert's action gets here later without
  // passing that check again. No ticket means that another submission is under way.
  auto ticket = busy_.begin();
  if (!ticket) return;
  std::weak_ptr<PLApprovalResultsViewController> weak = weakSelf<PLApprovalResultsViewController>();
  auto oss = missionOSSHandel();
  // A signature kept from an earlier approval is uploaded again like a new one, so the key that is
  // sent comes from this upload and not from user defaults.
  oss->uploadMissionImageToOSS(
      {signature}, kSignFolder, true, [weak, oss, tag, ticket](bool succeeded) {
        auto self = weak.lock();
        if (!self) return;
        if (!succeeded) {
          // Frees the guard so that the buttons react again; the signature stays in place for
          // another try.
          ticket->done();
          PLToast::shareInstance().showMessage("图片上传失败，请重试");
          PLLoading::dismissLoadingHUD();
          return;
        }
        // Several keys travel as one text, "a" and "b" becoming "a,b", the form that
        // resultsSplitKeys takes apart when the signature is offered again.
        std::string joined;
        for (const auto& key : oss->ossSideImageArray().value_or(std::vector<std::string>{}))
          joined += (joined.empty() ? "" : ",") + key;
        // The ticket is handed on still open, so the screen stays busy between the upload and the
        // approval request.
        self->submit(tag, joined, ticket);
      });
}

// ---- requests ----

void PLApprovalResultsViewController::loadData() {
  OS_ASSERT_MAIN_THREAD();
  // Neither callback touches the controller, so they need no weak reference and work even if the
  // screen has closed.
  missionProcessHandle()->fetchMissionOfferSmsCode(
      nullptr, [](const os::Value&) { PLToast::shareInstance().showMessage("发送成功"); },
      [](const std::optional<std::string>& message) {
        PLToast::shareInstance().showMessage(message.value_or(""));
      });
}

void PLApprovalResultsViewController::submit(long tag, const std::string& signPath,
                                             const PLBusyGuard::TicketPtr& ticket) {
  auto body = PLOfferApproveModel::model();
  body->offerId = model_ ? model_->ID : std::nullopt;
  body->approveStatus = approveStatus_;
  // Read after the upload has finished, so a code typed while it ran still counts.
  body->smsCode = codeText_->text();
  body->signPath = signPath;
  body->remark = titleTextView_->remarks().value_or("");
  // An empty code ends the attempt before any approval request. The ticket is given back, and the
  // next press starts again with the upload.
  if (body->smsCode.value_or("").empty()) {
    PLToast::shareInstance().showMessage("请填写验证码");
    ticket->done();
    return;
  }
  std::weak_ptr<PLApprovalResultsViewController> weak = weakSelf<PLApprovalResultsViewController>();
  missionProcessHandle()->fetchMissionOrderOfferApprove(
      body,
      [weak, tag, body, ticket](const os::Value&) {
        // Released before the controller is looked up, so it is given back even when the screen is
        // gone.
        ticket->done();
        if (auto self = weak.lock()) self->approved(tag, body);
      },
      [weak, ticket](const std::optional<std::string>& message) {
        ticket->done();
        const std::string text = message.value_or("");
        PLToast::shareInstance().showMessage(text);
        auto self = weak.lock();
        // The callback delivers just a message, so an expired code is recognised by its wording.
        // After other errors the typed code, signature and opinion stay for another try.
        if (!self || text.find("验证码已失效") == std::string::npos) return;
        // Has to come before setupUI, which would otherwise fill the refused code in again.
        self->forgetKept();
        self->setupUI();
      });
}

void PLApprovalResultsViewController::approved(long tag,
                                               const std::shared_ptr<PLRequestRootModel>& sent) {
  // The cast is unchecked and holds because submit, the one caller, passes the PLOfferApproveModel
  // it has just sent.
  const auto body = std::static_pointer_cast<PLOfferApproveModel>(sent);
  const std::string account = accountId();
  // The code is a live credential: only the keychain keeps it.
  PLUtilities::save(codeKey(account), os::Value(body->smsCode.value_or("")));
  auto& defaults = os::UserDefaults::standard();
  defaults.setString(signImgPathKey(account), body->signPath.value_or(""));
  // Each success restarts the window: after approvals at minute 0 and minute 29, the entries are
  // offered until minute 59.
  defaults.setString(timeKey(account), PLString::currentDateTransformToTimeSp());
  defaults.synchronize();

  auto& center = os::NotificationCenter::defaultCenter();
  auto* nav = navigationController();
  // The same test as in BtnClick: one step back leads to the detail, and the "next" notification
  // is posted only here.
  if (tag == 0 && IDArray_ && !IDArray_->empty()) {
    if (nav) nav->popViewController(true);
    center.post(kApproveNextNotification);
    center.post(kApproveNotification);
  } else {
    if (nav) {
      // The screen that opened the detail: third from the top, the root when fewer are stacked.
      const auto& stack = nav->viewControllers();
      // With root, list, detail and this screen stacked, the size is 4 and index 1 is the list.
      // The front always exists, since this controller is itself on the stack. The copy matters
      // because stack refers to the navigation controller's own list, which the pop changes.
      const auto target = stack.size() >= 3 ? stack[stack.size() - 3] : stack.front();
      nav->popToViewController(target.get(), true);
    }
    center.post(kApproveNotification);
  }
  // Posted last on both ways out, after the pop has been requested.
  center.post(kSomethingChangedNotification);
}
