#include "inspection/rx/PLRXWebViewController.h"

#include "foundation/device/PLPushServiceManager.h"
#include "foundation/media/PLImage.h"
#include "foundation/net/PLNetworkingManager.h"
#include "foundation/session/PLSingleton.h"
#include "foundation/session/PLUserModel.h"
#include "foundation/text/PLStringCrypto.h"
#include "foundation/text/PLStringURL.h"
#include "platform/device/WebsiteDataStore.h"
#include "platform/os/ClassRegistry.h"
#include "platform/os/MainQueue.h"
#include "platform/os/NotificationCenter.h"
#include "platform/ui/Application.h"
#include "platform/ui/Color.h"
#include "platform/ui/NavigationController.h"
#include "shell/web/PLProductWebPages.h"
#include "shell/web/PLWeakScriptMessageDelegate.h"
#include "ui/photos/PLCameraOrAlbumStylePopView.h"
#include "ui/photos/PLImagePicker.h"

namespace {

os::RegisterClass<PLRXWebViewController> PLRXWebViewControllerRegistration("PLRXWebViewController");

constexpr const char* kBackToApp = "backToApp";
constexpr const char* kOpenAlbum = "openAlbum";
constexpr const char* kGetAppUserInfo = "getAppUserInfo";
constexpr const char* kToChooseWebDownload = "toChooseWebDownload";
constexpr int64_t kSignOutCode = 403;
constexpr double kPhotoQuality = 0.1;
constexpr std::size_t kBase64LineLength = 64;

// JSON text made safe to stand inside a script: the line and paragraph separators, valid in JSON
// strings, end a line in older script engines.
std::string scriptArgument(const os::Value& value) {
  std::string text = os::toJSON(value);
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text.compare(i, 3, "\xE2\x80\xA8") == 0 || text.compare(i, 3, "\xE2\x80\xA9") == 0) {
      out += text[i + 2] == '\xA8' ? "\\u2028" : "\\u2029";
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

// Base64 broken into lines of 64 characters, each but the last ended by CR LF.
std::string base64Lines(const os::Data& bytes) {
  const std::string flat = PLString::base64String(std::string(bytes.begin(), bytes.end()));
  std::string out;
  for (std::size_t at = 0; at < flat.size(); at += kBase64LineLength) {
    if (at > 0) out += "\r\n";
    out += flat.substr(at, kBase64LineLength);
  }
  return out;
}

std::string permissionOf(const std::shared_ptr<PLUserModel>& user) {
  if (!user) return "";
  const std::string held = user->permission();
  for (const char* code : {"AP11", "AP12", "AP13"})
    if (held.find(code) != std::string::npos) return code;
  return "";
}

void putIfPresent(os::Value& object, const char* key, const std::optional<std::string>& value) {
  if (value) object[key] = *value;
}

}  // namespace

// ---- state ----

PLRXWebViewController::PLRXWebViewController() = default;

PLRXWebViewController::~PLRXWebViewController() {
  if (webView_) {
    webView_->setNavigationDelegate({});
    webView_->setUIDelegate({});
    webView_->scrollView().setDelegate({});
  }
}

PLRXWebViewController::AlbumRequest PLRXWebViewController::albumRequestFromBody(
    const os::Value& body) {
  AlbumRequest request;
  const auto text = os::stringValue(body);
  if (!text) return request;
  const auto parsed = os::parseJSON(*text);
  if (!parsed || !parsed->is_object()) return request;
  request.number = os::integerValue(os::member(*parsed, "number"));
  request.watermarkInfo = os::stringValue(os::member(*parsed, "watermarkInfo"));
  return request;
}

void PLRXWebViewController::deleteWebCache() {
  OS_ASSERT_MAIN_THREAD();
  os::WebsiteDataStore::defaultDataStore()->removeDataOfTypes(
      os::WebsiteDataStore::allWebsiteDataTypes(), 0);
}

std::shared_ptr<os::WebView> PLRXWebViewController::webView() {
  OS_ASSERT_MAIN_THREAD();
  if (webView_) return webView_;
  webView_ = std::make_shared<os::WebView>(ui::Rect{});
  webView_->setBackgroundColor(ui::Color::whiteColor());
  webView_->setAllowsBackForwardNavigationGestures(true);
  webView_->scrollView().setContentInsetAdjustmentBehavior(
      ui::ScrollViewContentInsetAdjustmentBehavior::Never);
  return webView_;
}

std::shared_ptr<PLImagePicker> PLRXWebViewController::imagePicker() {
  OS_ASSERT_MAIN_THREAD();
  if (!imagePicker_) imagePicker_ = PLImagePicker::make();
  return imagePicker_;
}

// ---- building the view ----

void PLRXWebViewController::loadView() {
  OS_ASSERT_MAIN_THREAD();
  setView(webView());
  setEdgesForExtendedLayout(ui::EdgeNone);
  setAutomaticallyAdjustsScrollViewInsets(false);
}

void PLRXWebViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  ui::ViewController::viewDidLoad();
  startRootRequest();
}

void PLRXWebViewController::viewWillAppear(bool animated) {
  OS_ASSERT_MAIN_THREAD();
  ui::ViewController::viewWillAppear(animated);
  if (auto* nav = navigationController())
    nav->setNavigationBarHidden(hiddenNavigationBar_, animated);
}

void PLRXWebViewController::viewWillDisappear(bool animated) {
  OS_ASSERT_MAIN_THREAD();
  ui::ViewController::viewWillDisappear(animated);
  // A screen pushed over the page (the album) needs its bar: its back button and title live
  // there. The page hides it again when it shows again.
  auto* nav = navigationController();
  if (nav && hiddenNavigationBar_ && nav->isNavigationBarHidden())
    nav->setNavigationBarHidden(false, animated);
}

void PLRXWebViewController::viewDidDisappear(bool animated) {
  OS_ASSERT_MAIN_THREAD();
  ui::ViewController::viewDidDisappear(animated);
  webView()->stopLoading();
}

ui::StatusBarStyle PLRXWebViewController::preferredStatusBarStyle() const {
  return ui::StatusBarStyle::LightContent;
}

// ---- reactions ----

void PLRXWebViewController::decidePolicyForNavigationAction(
    os::WebView&, const os::WebNavigationAction&,
    os::Completion<os::WebNavigationActionPolicy> decision) {
  decision(os::WebNavigationActionPolicy::Allow);
}

void PLRXWebViewController::didFinishNavigation(os::WebView&) {
  OS_ASSERT_MAIN_THREAD();
  hiddenNavigationBar_ = true;
  // A screen pushed over this one keeps its bar; this one hides it when it shows again.
  auto* nav = navigationController();
  if (nav && nav->topViewController() == this) nav->setNavigationBarHidden(true, true);
}

std::shared_ptr<os::WebView> PLRXWebViewController::createWebView(
    os::WebView& webView, const os::WebViewConfiguration&, const os::WebNavigationAction& action,
    const os::WebWindowFeatures&) {
  OS_ASSERT_MAIN_THREAD();
  if (!action.targetFrame || !action.targetFrame->mainFrame) webView.loadRequest(action.request);
  return nullptr;
}

std::vector<os::WebCookie> PLRXWebViewController::cookiesForDocument(os::WebView&,
                                                                     const std::string& url) {
  // The session token belongs to the product's own pages alone.
  if (!PLIsProductWebPage(url)) return {};
  return {{"token", PLSingleton::shareInstance().userToken(), true}};
}

void PLRXWebViewController::didReceiveScriptMessage(os::WebUserContentController&,
                                                    const os::WebScriptMessage& message) {
  OS_ASSERT_MAIN_THREAD();
  // These messages read the session and may end it: only the product's own page may send them.
  if (!message.frameInfo.mainFrame || !PLIsProductWebPage(message.frameInfo.request.url)) return;
  if (message.name == kBackToApp)
    backToApp(message.body);
  else if (message.name == kGetAppUserInfo)
    getAppUserInfo();
  else if (message.name == kOpenAlbum)
    openAlbum(message.body);
  else if (message.name == kToChooseWebDownload)
    toChooseWebDownload(message.body);
}

void PLRXWebViewController::backToApp(const os::Value& body) {
  if (os::integerValue(body) == kSignOutCode) {
    PLPushServiceManager::sharedPushServiceManager().cancelPushService();
    os::NotificationCenter::defaultCenter().post(kPLTokenInvalidNotification);
    return;
  }
  if (auto* nav = navigationController()) nav->popViewController(true);
}

void PLRXWebViewController::getAppUserInfo() {
  auto& session = PLSingleton::shareInstance();
  const auto user = session.user();
  // Built as a JSON value, so a quote or line break in a name stays inside its string.
  os::Value info = os::Value::object();
  if (user) {
    putIfPresent(info, "currCompanyId", user->companyCode());
    putIfPresent(info, "mobile", user->phone);
    putIfPresent(info, "name", user->name);
  }
  info["permission"] = permissionOf(user);
  if (user) putIfPresent(info, "enterpriseId", user->enterpriseId);
  const std::string token = session.userToken();
  if (!token.empty()) info["token"] = token;
  webView()->evaluateJavaScript("appUserInfoReturn(" + scriptArgument(info) + ")");
}

void PLRXWebViewController::openAlbum(const os::Value& body) {
  const AlbumRequest request = albumRequestFromBody(body);
  imgCount_ = request.number;
  watermarkInfo_ = request.watermarkInfo;
  std::weak_ptr<PLRXWebViewController> weak = weakSelf<PLRXWebViewController>();
  auto sheet = PLCameraOrAlbumStylePopView::initWithFrame(view()->bounds(), [weak](bool camera) {
    if (auto screen = weak.lock()) screen->takePhotos(camera);
  });
  sheet->show();
}

void PLRXWebViewController::takePhotos(bool camera) {
  auto picker = imagePicker();
  std::weak_ptr<PLRXWebViewController> weak = weakSelf<PLRXWebViewController>();
  auto answer = [weak, camera](const std::optional<std::vector<ui::ImagePtr>>& images,
                               const os::Value&, bool) {
    auto screen = weak.lock();
    if (!screen || !images || images->empty()) return;
    // The camera answers with one photo, whatever the page asked for.
    if (camera)
      screen->sendPhotos({images->front()});
    else
      screen->sendPhotos(*images);
  };
  auto controller = self<ui::ViewController>();
  if (camera) {
    picker->setNotToEditImage(false);
    picker->setHouseInformationStr(watermarkInfo_);
    picker->choseImageFromCameraForController(controller, true, answer);
  } else {
    picker->setImgCount(imgCount_);
    picker->choseImageFromPhotoForController(controller, false, 0, answer);
  }
}

void PLRXWebViewController::sendPhotos(const std::vector<ui::ImagePtr>& images) {
  os::Value photos = os::Value::array();
  for (const auto& image : images) {
    if (!image) continue;
    photos.push_back("data:image/png;base64," +
                     base64Lines(PLImage::jpegData(*image, kPhotoQuality)));
  }
  if (photos.empty()) return;
  webView()->evaluateJavaScript("utilH5TakePhotoReturn(" + scriptArgument(photos) + ")");
}

void PLRXWebViewController::toChooseWebDownload(const os::Value& body) {
  const auto text = os::stringValue(body);
  if (!text || text->empty()) return;
  // A file name in Chinese or with blanks still makes an address.
  ui::Application::shared().openURL(PLString::encodeURLDisallowedCharacters(*text));
}

// ---- requests ----

void PLRXWebViewController::startRootRequest() {
  OS_ASSERT_MAIN_THREAD();
  auto web = webView();
  auto self = shared_from_this();
  web->setUIDelegate(std::dynamic_pointer_cast<os::WebUIDelegate>(self));
  web->setNavigationDelegate(std::dynamic_pointer_cast<os::WebNavigationDelegate>(self));
  web->setCookieDelegate(std::dynamic_pointer_cast<os::WebCookieDelegate>(self));
  web->startCookieFacility();
  if (URLString_ && !URLString_->empty()) {
    URLString_ = PLString::encodeURLDisallowedCharacters(*URLString_);
    os::UrlRequest request;
    request.url = *URLString_;
    web->loadRequest(request);
  }
  // The content controller holds its handlers: a weak proxy lets this screen go.
  auto controller = web->configuration().userContentController;
  std::weak_ptr<os::WebScriptMessageHandler> handler =
      std::dynamic_pointer_cast<os::WebScriptMessageHandler>(self);
  for (const char* name : {kBackToApp, kOpenAlbum, kGetAppUserInfo, kToChooseWebDownload})
    controller->addScriptMessageHandler(PLWeakScriptMessageDelegate::initWithDelegate(handler),
                                        name);
}
