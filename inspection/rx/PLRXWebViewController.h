#pragma once
// The second-line web page: one page of the product's web host in a full-screen web view, with
// the session token as its cookie, and the bridge its scripts talk to: "backToApp" (leave, or with
// 403 sign the user out), "getAppUserInfo" (answered through appUserInfoReturn), "openAlbum"
// (photos from the camera or the album, answered through utilH5TakePhotoReturn) and
// "toChooseWebDownload" (an address opened outside the application).
//
// The page receives the session token and may end the session, so the token cookie, its request
// header and the four messages belong to the product's own HTTPS pages alone (PLIsProductWebPage);
// a message from a sub-frame or from any other document is ignored. Every navigation is allowed
// and a new window opens in this same view. The navigation bar shows until a page has finished
// loading, then stays hidden while the page shows (a screen pushed over it gets the bar back).
// Registered in the class registry as "PLRXWebViewController". Main thread.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/device/WebView.h"
#include "platform/os/Value.h"
#include "platform/ui/Image.h"
#include "platform/ui/ViewController.h"

class PLImagePicker;

class PLRXWebViewController final : public ui::ViewController,
                                    public os::WebNavigationDelegate,
                                    public os::WebUIDelegate,
                                    public os::WebCookieDelegate,
                                    public os::WebScriptMessageHandler {
 public:
  // What an "openAlbum" body asks for: at most `number` photos, with this watermark text.
  struct AlbumRequest {
    int64_t number = 0;
    std::optional<std::string> watermarkInfo;
  };
  // Reads the body as JSON text (a number body as its decimal text); anything else asks for 0
  // photos without a watermark.
  static AlbumRequest albumRequestFromBody(const os::Value& body);

  PLRXWebViewController();
  ~PLRXWebViewController() override;

  // The page address, set by the opener; holds its encoded form once loading started. Only what
  // an address may not hold is encoded, so "%xx" escapes and a "#" stay as they are.
  const std::optional<std::string>& URLString() const { return URLString_; }
  void setURLString(std::optional<std::string> value) { URLString_ = std::move(value); }

  // Empties the default website data store: everything pages left, whatever this screen holds.
  static void deleteWebCache();

  // Made on first read.
  std::shared_ptr<os::WebView> webView();
  std::shared_ptr<PLImagePicker> imagePicker();
  bool hiddenNavigationBar() const { return hiddenNavigationBar_; }
  int64_t imgCount() const { return imgCount_; }
  const std::optional<std::string>& watermarkInfo() const { return watermarkInfo_; }

  void loadView() override;
  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;
  void viewDidDisappear(bool animated) override;
  ui::StatusBarStyle preferredStatusBarStyle() const override;

  void startRootRequest();

  void decidePolicyForNavigationAction(
      os::WebView& webView, const os::WebNavigationAction& action,
      os::Completion<os::WebNavigationActionPolicy> decision) override;
  void didFinishNavigation(os::WebView& webView) override;
  std::shared_ptr<os::WebView> createWebView(os::WebView& webView,
                                             const os::WebViewConfiguration& configuration,
                                             const os::WebNavigationAction& action,
                                             const os::WebWindowFeatures& features) override;
  std::vector<os::WebCookie> cookiesForDocument(os::WebView& webView,
                                                const std::string& documentURL) override;
  void didReceiveScriptMessage(os::WebUserContentController& controller,
                               const os::WebScriptMessage& message) override;

 private:
  void backToApp(const os::Value& body);
  void getAppUserInfo();
  void openAlbum(const os::Value& body);
  void takePhotos(bool camera);
  void sendPhotos(const std::vector<ui::ImagePtr>& images);
  void toChooseWebDownload(const os::Value& body);

  std::optional<std::string> URLString_;
  std::shared_ptr<os::WebView> webView_;
  std::shared_ptr<PLImagePicker> imagePicker_;
  bool hiddenNavigationBar_ = false;
  int64_t imgCount_ = 0;
  std::optional<std::string> watermarkInfo_;
};
