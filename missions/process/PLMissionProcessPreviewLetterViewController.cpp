/*
 * Turns a letter number into a page on screen and leads on to editing or sending that letter.
 * Setting the number starts a chain: getUrl asks the handel for an address, loadUrl hands that
 * address to the web view, and the navigation callbacks end the wait. The address and the seal
 * flag are not passed along in callbacks but read back from the one handel the screen keeps. The
 * chain can run before the view is loaded, so its steps check for the controls or force the view
 * into being. Both ways of sending end in the same segue, where prepareForSegue passes the number
 * on.
 */
#include "missions/process/PLMissionProcessPreviewLetterViewController.h"

#include "foundation/media/PLColor.h"
#include "foundation/text/PLString.h"
#include "missions/process/PLMissionProcessSubmitLetterViewController.h"
#include "missions/process/PLMissionProcessViewController.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Image.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/PopupPresenter.h"
#include "platform/ui/Storyboard.h"
#include "ui/base/PLLoading.h"
#include "ui/base/PLLocalizedText.h"
#include "ui/base/PLToast.h"
#include "ui/style/PLConstants.h"
#include "ui/widgets/PLCancelConfirmLabelsPopView.h"

namespace {

// One name serves the registration below, both places that perform the segue and the check in
// prepareForSegue; if they differ, the send screen opens without its number or not at all.
constexpr const char* kSendSegue = "PLMissionProcessSubmitLetterViewController";

ui::RegisterScene<PLMissionProcessPreviewLetterViewController>
    PLMissionProcessPreviewLetterViewControllerScene("MissonProcess",
                                                     "PLMissionProcessPreviewLetterViewController");
ui::RegisterSegue toSend("MissonProcess", "PLMissionProcessPreviewLetterViewController", kSendSegue,
                         "PLMissionProcessSubmitLetterViewController");

constexpr double kButtonHeight = 44;
constexpr double kButtonBottom = 20;
constexpr double kButtonGap = 15;

// A missing message is shown as an empty text.
void toast(const std::optional<std::string>& message) {
  PLToast::shareInstance().showMessage(message.value_or(""));
}

}  // namespace

PLMissionProcessPreviewLetterViewController::PLMissionProcessPreviewLetterViewController() =
    default;
PLMissionProcessPreviewLetterViewController::~PLMissionProcessPreviewLetterViewController() =
    default;

// Setting the same number again also fetches again, as the old and new values are not compared.
void PLMissionProcessPreviewLetterViewController::setMnCode(
    const std::optional<std::string>& value) {
  OS_ASSERT_MAIN_THREAD();
  mnCode_ = value;
  getUrl();
}

PLMissionMainteanceInformationHandel&
PLMissionProcessPreviewLetterViewController::missionMainInformationHandel() {
  if (!missionMainInformationHandel_)
    missionMainInformationHandel_ = std::make_shared<PLMissionMainteanceInformationHandel>();
  return *missionMainInformationHandel_;
}

// The view starts with an empty frame and gets its size in viewDidLayoutSubviews. It may be made
// before viewDidLoad, when an address arrives early; viewDidLoad then adds that same view with its
// load under way.
os::WebView& PLMissionProcessPreviewLetterViewController::previewView() {
  if (!previewView_) {
    previewView_ = std::make_shared<os::WebView>(ui::Rect(), os::WebViewConfiguration{});
    previewView_->setNavigationDelegate(self<PLMissionProcessPreviewLetterViewController>());
  }
  return *previewView_;
}

// ---- building the view ----

std::shared_ptr<PLShadowButton> PLMissionProcessPreviewLetterViewController::makeButton(
    const std::string& title, bool filled,
    void (PLMissionProcessPreviewLetterViewController::*action)(ui::Button&)) {
  auto button = std::make_shared<PLShadowButton>();
  button->setTitle(title);
  button->titleLabel().setFont(PLRegularFont(16));
  button->setTitleColor(PLColorFromHex(filled ? PLWhiteHex : PLMainGreenHex));
  button->setBackgroundColor(PLColorFromHex(filled ? PLMainGreenHex : PLWhiteHex));
  // The screen owns the button and the button owns this action, so a strong reference here would
  // keep both alive for good.
  auto weak = weakSelf<PLMissionProcessPreviewLetterViewController>();
  button->addAction(
      [weak, action](ui::Control& sender) {
        if (auto self = weak.lock()) ((*self).*action)(static_cast<ui::Button&>(sender));
      },
      ui::TouchUpInside);
  return button;
}

void PLMissionProcessPreviewLetterViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewDidLoad();
  setTitle(std::string("维修通知函预览"));
  auto content = plView();
  content->setBackgroundColor(PLColorFromHex(PLGrayF5Hex));
  editOrSubBtn_ =
      makeButton("编辑", false, &PLMissionProcessPreviewLetterViewController::toEditLetterOrSubmit);
  editOrSubBtn_->setImage(ui::Image::named("mission_edit_gn"));
  nextBtn_ = makeButton(
      "下一步", true, &PLMissionProcessPreviewLetterViewController::toGetMoreInfoForSendingLetter);
  content->addSubview(editOrSubBtn_);
  content->addSubview(nextBtn_);
  // Added after the buttons, so that a page reaching down over them covers them.
  previewView();
  // The member is null until previewView() has run, hence the bare call just before.
  content->addSubview(previewView_);
  view()->bringSubviewToFront(noContentView().get());
}

void PLMissionProcessPreviewLetterViewController::viewDidLayoutSubviews() {
  PLRootBackViewController::viewDidLayoutSubviews();
  // A layout pass can come before viewDidLoad has made the controls.
  if (!nextBtn_) return;
  const ui::Rect area = plView()->bounds();
  // Three gaps are taken off: left, middle and right. A width of 375 gives (375 - 45) / 2 = 165,
  // so the buttons span 15 to 180 and 195 to 360.
  const double half = (area.width() - 3 * kButtonGap) / 2;
  const double y = area.height() - kButtonBottom - kButtonHeight;
  editOrSubBtn_->setFrame({kButtonGap, y, half, kButtonHeight});
  nextBtn_->setFrame({2 * kButtonGap + half, y, half, kButtonHeight});
  // With a height of 600, y is 536: the page ends there when the buttons show, and at 580 when it
  // covers them. The buttons keep their frames either way, and the flag takes effect at the next
  // layout pass.
  const double bottom = shouldBottomButtomHidden_ ? y + kButtonHeight : y;
  previewView_->setFrame({0, 0, area.width(), bottom});
}

// ---- requests ----

void PLMissionProcessPreviewLetterViewController::getUrl() {
  OS_ASSERT_MAIN_THREAD();
  // The number is usually set before the view is loaded, when there is no button yet.
  if (editOrSubBtn_) {
    editOrSubBtn_->setTitle(std::string("编辑"));
    editOrSubBtn_->setImage(ui::Image::named("mission_edit_gn"));
  }
  auto body = PLMissionPNewLetterRequestModel::model();
  body->mnCode = mnCode_;
  PLLoading::showLoadingHUD(std::nullopt, 1);
  // If fetch 2 starts while fetch 1 is running, the answer to 1 finds the counter at 2 and is
  // dropped, so an older letter cannot replace a newer one.
  const auto serial = ++fetchSerial_;
  auto weak = weakSelf<PLMissionProcessPreviewLetterViewController>();
  missionMainInformationHandel().missionMaintenancesInformaiton(
      body, PLMissionMainteanceInformationHandel::View,
      [weak, serial] {
        // The loading display is shared and outlives the screen, so it has to be taken down even
        // when the screen has gone.
        auto self = weak.lock();
        if (!self) {
          PLLoading::dismissLoadingHUD();
          return;
        }
        if (serial != self->fetchSerial_) return;
        // A successful answer without an address counts as a failure; its retry fetches again,
        // since there is nothing to load.
        if (PLString::isNilOrEmpty(self->missionMainInformationHandel().previewUrlStr())) {
          PLLoading::dismissLoadingHUD();
          self->failedUrlShowContentView("url为空，请点击重新获取", [weak] {
            if (auto screen = weak.lock()) screen->getUrl();
          });
          return;
        }
        // The loading display stays up on purpose: the page load goes on under it, and the
        // navigation callbacks remove it.
        self->loadUrl();
      },
      [weak, serial](const std::optional<std::string>& message) {
        PLLoading::dismissLoadingHUD();
        auto self = weak.lock();
        if (!self || serial != self->fetchSerial_) return;
        self->failedUrlShowContentView("url获取失败", [weak] {
          if (auto screen = weak.lock()) screen->getUrl();
        });
        toast(message);
      });
}

void PLMissionProcessPreviewLetterViewController::loadUrl() {
  OS_ASSERT_MAIN_THREAD();
  os::UrlRequest request;
  request.url = missionMainInformationHandel().previewUrlStr().value_or("");
  request.cachePolicy = os::UrlCachePolicy::ReturnCacheDataElseLoad;
  request.timeoutInterval = kPageTimeout;
  previewView().loadRequest(request);
  // A failure view can only be showing if the view is loaded, because failedUrlShowContentView
  // loads it. Checking first avoids loading the view just to hide something.
  if (isViewLoaded()) setHiddenNoContentView(true);
}

void PLMissionProcessPreviewLetterViewController::failedUrlShowContentView(
    const std::string& remark, std::function<void()> retry) {
  OS_ASSERT_MAIN_THREAD();
  // The answer may come before the screen is shown: the view must exist to keep the state.
  view();
  setHiddenNoContentView(false);
  auto empty = noContentView();
  // Each failure replaces the retry together with the text, so a tap repeats the step that failed
  // last. The callers capture the screen weakly because the screen's own view keeps this function.
  empty->setClicked(std::move(retry));
  empty->noContentRemark()->setText(remark);
  view()->bringSubviewToFront(empty.get());
}

// ---- the page ----

void PLMissionProcessPreviewLetterViewController::didStartProvisionalNavigation(os::WebView&) {
  // A retry through loadUrl skips getUrl, so this is where its loading display comes from.
  PLLoading::showLoadingHUD(std::nullopt, 1);
}

void PLMissionProcessPreviewLetterViewController::didFinishNavigation(os::WebView&) {
  PLLoading::dismissLoadingHUD();
}

void PLMissionProcessPreviewLetterViewController::didFailNavigation(os::WebView&,
                                                                    const os::UrlError&) {
  PLLoading::dismissLoadingHUD();
  auto weak = weakSelf<PLMissionProcessPreviewLetterViewController>();
  // The address is already known, so the retry loads it again without a new fetch.
  failedUrlShowContentView("加载失败，请点击重新加载", [weak] {
    if (auto self = weak.lock()) self->loadUrl();
  });
}

// ---- reactions ----

void PLMissionProcessPreviewLetterViewController::toEditLetterOrSubmit(ui::Button&) {
  OS_ASSERT_MAIN_THREAD();
  auto board = ui::Storyboard::storyboardWithName("MissonProcess");
  auto process = std::dynamic_pointer_cast<PLMissionProcessViewController>(
      board ? board->instantiateViewControllerWithIdentifier("PLMissionProcessViewController")
            : nullptr);
  if (!process) return;
  process->typeTitle = PLLocalizedText("pl_mission_detail_buttonTitle_sendOrderList");
  process->onlySendOrder = true;
  // An absent number and an empty one both stop here, which makes the dereference below valid; the
  // process screen just made is dropped.
  if (PLString::isNilOrEmpty(mnCode_)) {
    toast("维修通知函id为空,不能编辑");
    return;
  }
  process->letterCode = *mnCode_;
  if (auto* nav = navigationController()) nav->pushViewController(process, true);
}

void PLMissionProcessPreviewLetterViewController::toGetMoreInfoForSendingLetter(ui::Button&) {
  OS_ASSERT_MAIN_THREAD();
  // An absent seal flag is treated like a false one: the user is asked first.
  const auto& seal = missionMainInformationHandel().hasSign();
  if (seal && os::boolValue(os::Value(*seal))) {
    performSegueWithIdentifier(kSendSegue);
    return;
  }
  askToSendWithoutSeal();
}

void PLMissionProcessPreviewLetterViewController::askToSendWithoutSeal() {
  auto pop = std::make_shared<PLCancelConfirmLabelsPopView>(ui::Rect(0, 0, 280, 142));
  pop->titleLable().setText("没有印章，是否继续发送？");
  pop->titleLable().setFont(ui::Font::named("PingFangSC-Regular", 16));
  pop->contentLable().setText("");
  pop->setNoContent(true);
  auto presenter = ui::PopupPresenter::make(pop);
  presenter->layout = ui::PopupLayout::Center;
  presenter->slideStyle = ui::PopupSlideStyle::Shrink;
  // A tap beside the pop-up does not close it, so the user has to choose a button.
  presenter->dismissOnMaskTouched = false;
  auto weak = weakSelf<PLMissionProcessPreviewLetterViewController>();
  std::weak_ptr<ui::PopupPresenter> weakPresenter = presenter;
  // The choice arrives as the button's text. Only the localized confirm text counts as a yes; any
  // other text just closes the pop-up.
  pop->setSelectionBlock([weak, weakPresenter](const std::string& chosen) {
    // A copy: dismissing the pop-up ends this block.
    const bool confirmed = chosen == PLLocalizedText("pl_home_house_information_sift_sure");
    if (auto p = weakPresenter.lock()) p->dismiss(kConfirmDelay);
    if (!confirmed) return;
    // The wait equals the dismissal time, 0.28 seconds, so the send screen does not open over a
    // pop-up still closing. The screen may go away meanwhile, hence the weak reference.
    os::MainQueue::after(kConfirmDelay, [weak] {
      if (auto self = weak.lock()) self->performSegueWithIdentifier(kSendSegue);
    });
  });
  presenter->show(nullptr, kConfirmDelay, true);
}

void PLMissionProcessPreviewLetterViewController::prepareForSegue(ui::StoryboardSegue& segue,
                                                                  os::Object*) {
  if (segue.identifier() != kSendSegue) return;
  // The send screen gets its number here, before it is shown; a destination of another type is
  // left alone.
  if (auto send = std::dynamic_pointer_cast<PLMissionProcessSubmitLetterViewController>(
          segue.destination()))
    send->setMnCode(mnCode_);
}
