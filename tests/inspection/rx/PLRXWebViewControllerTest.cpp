// The second-line web page on scripted pages: its script bridge, its cookie and the pages that may
// use them.
#include "inspection/rx/PLRXWebViewController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/net/PLNetworkingManager.h"
#include "foundation/session/PLSingleton.h"
#include "foundation/session/PLUserModel.h"
#include "foundation/session/PLViewController.h"
#include "platform/device/Capture.h"
#include "platform/device/PhotoLibrary.h"
#include "platform/device/PushClient.h"
#include "platform/device/WebView.h"
#include "platform/device/WebsiteDataStore.h"
#include "platform/os/MainQueue.h"
#include "platform/os/NotificationCenter.h"
#include "platform/ui/NavigationController.h"
#include "tests/shell/ShellResourcesFixture.h"
#include "tests/support/foundation/Session.h"
#include "ui/capture/PLWaterMarkCameraVC.h"
#include "ui/photos/PLCameraOrAlbumStylePopView.h"
#include "ui/photos/PLChoosePhorosCollectionViewCell.h"
#include "ui/photos/PLChoosePhotosFromAlbumController.h"
#include "ui/photos/PLImagePicker.h"

namespace {

constexpr const char* kPage = "https://web.backend.invalid/h5/rexa/problemRectificationList?_T=1";
constexpr const char* kOtherPage = "https://elsewhere.example/page";
constexpr const char* kPopup = "https://elsewhere.example/popup";
constexpr const char* kPhotoPrefix = "data:image/png;base64,";

std::string base64Decode(const std::string& text) {
  static const std::string digits =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  unsigned bits = 0;
  int count = 0;
  for (char c : text) {
    const auto at = digits.find(c);
    if (at == std::string::npos) break;  // "=" padding ends it
    bits = (bits << 6) | static_cast<unsigned>(at);
    count += 6;
    if (count >= 8) {
      count -= 8;
      out += static_cast<char>((bits >> count) & 0xFF);
    }
  }
  return out;
}

class RXWebPage : public ShellResourcesFixture {
 protected:
  void SetUp() override {
    ShellResourcesFixture::SetUp();
    setConfig("ProductWebHosts", os::Value::array({"web.backend.invalid"}));
    PLViewController::install();
    signInUser("A1");
    PLSingleton::shareInstance().setUserToken("tok-1");
    ASSERT_TRUE(
        os::MainQueue::runUntil([] { return PLSingleton::shareInstance().user() != nullptr; }, 10));
    observers.observe(kPLTokenInvalidNotification,
                      [this](const os::Notification&) { ++tokenInvalids; });
    os::WebView::ScriptedPage product;
    product.links = {{kOtherPage}, {kPopup, true}};
    os::WebView::scriptPage(kPage, product);
    os::WebView::scriptPage(kOtherPage, os::WebView::ScriptedPage());
    os::WebView::scriptPage(kPopup, os::WebView::ScriptedPage());
  }
  // Pushed over a first screen, as the workbench pushes it.
  std::shared_ptr<PLRXWebViewController> push(const std::string& url = kPage) {
    nav = std::make_shared<ui::NavigationController>(std::make_shared<ui::ViewController>());
    h->setRoot(nav);
    screen = std::make_shared<PLRXWebViewController>();
    screen->setURLString(url);
    nav->pushViewController(screen, true);
    h->advance(0.5);
    return screen;
  }
  void post(const std::string& name, const os::Value& body) {
    ASSERT_TRUE(screen->webView()->postScriptMessage(name, body)) << name;
    h->pump();
  }
  // The argument of every call of the page function `name`, read back as JSON.
  std::vector<os::Value> calls(const std::string& name) {
    std::vector<os::Value> out;
    for (const auto& script : screen->webView()->evaluatedScripts()) {
      if (script.rfind(name + "(", 0) != 0 || script.back() != ')') continue;
      auto value = os::parseJSON(script.substr(name.size() + 1, script.size() - name.size() - 2));
      EXPECT_TRUE(value) << script;
      if (value) out.push_back(*value);
    }
    return out;
  }
  PLCameraOrAlbumStylePopView* sheet() {
    auto* found = h->find<PLCameraOrAlbumStylePopView>();
    return found && h->isVisible(&found->cameraButton()) ? found : nullptr;
  }
  PLChoosePhotosFromAlbumController* album() {
    return dynamic_cast<PLChoosePhotosFromAlbumController*>(nav->topViewController());
  }
  void selectPhoto(int64_t row) {
    auto* grid = album()->collectionView();
    grid->scrollToItemAtIndexPath({0, row}, ui::ScrollPositionNone, false);
    h->pump();
    auto* cell =
        dynamic_cast<PLChoosePhorosCollectionViewCell*>(grid->cellForItemAtIndexPath({0, row}));
    ASSERT_NE(cell, nullptr);
    h->tap(&cell->selectButton());
  }
  void useCamera() {
    auto device = std::make_shared<os::CaptureDevice>(os::CaptureDevicePosition::Back);
    device->scene = ui::Image::filled(ui::Color::greenColor(), {300, 400}, 1);
    os::CaptureDevice::all() = {device};
    os::CameraAuthorization::shared().setStatus(os::CameraAuthorizationStatus::Authorized);
  }
  // Each photo of a photo array, checked for its form: the prefix, Base64 in lines of 64
  // characters ended by CR LF, JPEG data.
  std::vector<ui::ImagePtr> photos(const os::Value& array) {
    std::vector<ui::ImagePtr> out;
    EXPECT_TRUE(array.is_array());
    for (const auto& item : array) {
      const std::string text = item.get<std::string>();
      EXPECT_EQ(text.rfind(kPhotoPrefix, 0), 0u);
      const std::string body = text.substr(std::string(kPhotoPrefix).size());
      std::string flat;
      std::size_t at = 0;
      while (true) {
        const auto end = body.find("\r\n", at);
        const std::string line = body.substr(at, end == std::string::npos ? end : end - at);
        if (end == std::string::npos) {
          EXPECT_FALSE(line.empty()) << "no line break at the end";
          EXPECT_LE(line.size(), 64u);
          flat += line;
          break;
        }
        EXPECT_EQ(line.size(), 64u);
        flat += line;
        at = end + 2;
      }
      EXPECT_NE(body.find("\r\n"), std::string::npos) << "any photo needs several lines";
      const std::string bytes = base64Decode(flat);
      EXPECT_EQ(bytes.substr(0, 2), "\xFF\xD8") << "JPEG, whatever the prefix says";
      out.push_back(ui::Image::fromData(os::Data(bytes.begin(), bytes.end())));
      EXPECT_NE(out.back(), nullptr);
    }
    return out;
  }

  std::shared_ptr<ui::NavigationController> nav;
  std::shared_ptr<PLRXWebViewController> screen;
  os::ObserverBag observers;
  int tokenInvalids = 0;
};

TEST_F(RXWebPage, BackToAppWith403SignsOutAndAnythingElseLeaves) {
  struct Case {
    os::Value body;
    bool signsOut;
  };
  const Case cases[] = {
      {403, true}, {"403", true}, {404, false}, {"", false}, {os::Value(), false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.body.dump());
    tokenInvalids = 0;
    const auto pushCalls = os::PushClient::shared().aliasCalls().size();
    push();
    post("backToApp", c.body);
    h->advance(0.5);
    EXPECT_EQ(tokenInvalids, c.signsOut ? 1 : 0);
    const auto& calls = os::PushClient::shared().aliasCalls();
    std::vector<std::string> kinds;
    for (auto i = pushCalls; i < calls.size(); ++i) kinds.push_back(calls[i].kind);
    if (c.signsOut) {
      EXPECT_EQ(kinds, (std::vector<std::string>{"cleanTags", "deleteAlias"}));
      auto* root = dynamic_cast<ui::NavigationController*>(h->window->rootViewController().get());
      ASSERT_NE(root, nullptr);
      ASSERT_NE(root->topViewController(), nullptr);
      EXPECT_EQ(PLViewController::className(*root->topViewController()), "PLLoginViewController");
      signInUser("A1");
      PLSingleton::shareInstance().setUserToken("tok-1");
    } else {
      EXPECT_TRUE(kinds.empty());
      EXPECT_EQ(h->window->rootViewController(), nav);
      EXPECT_EQ(nav->viewControllers().size(), 1u) << "the page is left";
    }
  }
}

TEST_F(RXWebPage, TheUserInformationCarriesTheFirstSecondLineRoleAndOnlyWhatTheUserHas) {
  struct Case {
    std::string permission;
    std::optional<std::string> phone;
    std::optional<std::string> name;
    os::Value expected;
  };
  const Case cases[] = {
      {"AP13AP12",
       "13800000000",
       "张\"三\"\n\u2028",
       {{"currCompanyId", "C1"},
        {"mobile", "13800000000"},
        {"name", "张\"三\"\n\u2028"},
        {"permission", "AP12"},
        {"enterpriseId", "E1"},
        {"token", "tok-1"}}},
      {"AP12AP11",
       std::nullopt,
       "李四",
       {{"currCompanyId", "C1"},
        {"name", "李四"},
        {"permission", "AP11"},
        {"enterpriseId", "E1"},
        {"token", "tok-1"}}},
      {"AP01",
       "13900000000",
       std::nullopt,
       {{"currCompanyId", "C1"},
        {"mobile", "13900000000"},
        {"permission", ""},
        {"enterpriseId", "E1"},
        {"token", "tok-1"}}},
  };
  push();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.permission);
    auto user = PLSingleton::shareInstance().user();
    ASSERT_NE(user, nullptr);
    user->setPermission(c.permission);
    user->setCompanyCode(std::string("C1"));
    user->enterpriseId = "E1";
    user->phone = c.phone;
    user->name = c.name;
    post("getAppUserInfo", os::Value());
    const auto sent = calls("appUserInfoReturn");
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.back(), c.expected);
  }
  // The separator is escaped, so the call stays on one line of script.
  const std::string first = screen->webView()->evaluatedScripts().front();
  EXPECT_EQ(first.find('\n'), std::string::npos);
  EXPECT_EQ(first.find("\u2028"), std::string::npos);
}

TEST_F(RXWebPage, TheCameraSendsOnePhotoWithTheEditStepAndThePagesWatermark) {
  useCamera();
  push();
  post("openAlbum", R"({"number":3,"watermarkInfo":"1栋101"})");
  EXPECT_EQ(screen->imgCount(), 3);
  ASSERT_NE(sheet(), nullptr);
  h->tap(h->button("相机"));
  h->advance(0.6);
  EXPECT_FALSE(screen->imagePicker()->notToEditImage());
  auto* camera = h->visibleControllerAs<PLWaterMarkCameraVC>();
  ASSERT_NE(camera, nullptr);
  EXPECT_EQ(camera->houseInformationStr(), "1栋101");
  h->tap(camera->shutterButton());
  h->advance(0.5);
  const auto sent = calls("utilH5TakePhotoReturn");
  ASSERT_EQ(sent.size(), 1u);
  const auto images = photos(sent[0]);
  ASSERT_EQ(images.size(), 1u);
  ASSERT_NE(images[0], nullptr);
}

TEST_F(RXWebPage, TheAlbumSendsUpToTheAskedNumberInTheOrderChosen) {
  // Told apart by their shapes: 1:1, 5:3, 3:1.
  for (auto size : {ui::Size{40, 40}, ui::Size{50, 30}, ui::Size{60, 20}})
    os::PhotoLibrary::seedAsset(ui::Image::filled(ui::Color::redColor(), size)->pngData());
  push();
  post("openAlbum", R"({"number":2})");
  h->tap(h->button("从相册中选择"));
  h->advance(0.6);
  ASSERT_NE(album(), nullptr);
  EXPECT_EQ(album()->imgCount(), 2);
  selectPhoto(2);
  selectPhoto(0);
  selectPhoto(1);  // one too many
  h->pump();
  EXPECT_EQ(h->toast(), "最多选择2张图片");
  h->tap(album()->bottomBtn());
  ASSERT_TRUE(os::MainQueue::runUntil([&] { return !calls("utilH5TakePhotoReturn").empty(); }, 30));
  h->advance(0.5);
  const auto images = photos(calls("utilH5TakePhotoReturn").at(0));
  ASSERT_EQ(images.size(), 2u);
  // Newest first in the album: row 2 is the first photo seeded, row 0 the last.
  auto shape = [](const ui::ImagePtr& image) {
    return static_cast<double>(image->pixelWidth()) / static_cast<double>(image->pixelHeight());
  };
  ASSERT_TRUE(images[0] && images[1]);
  EXPECT_NEAR(shape(images[0]), 1.0, 0.05);
  EXPECT_NEAR(shape(images[1]), 3.0, 0.1);
}

TEST_F(RXWebPage, EachRequestReplacesTheLastAndACancelSendsNothing) {
  push();
  struct Case {
    os::Value body;
    int64_t number;
    std::optional<std::string> watermark;
  };
  const Case cases[] = {
      {R"({"number":4,"watermarkInfo":"1栋101"})", 4, "1栋101"},
      {R"({"number":1,"watermarkInfo":"2栋"})", 1, "2栋"},
      {"不是JSON", 0, std::nullopt},
      {R"({"number":"2"})", 2, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.body.dump());
    post("openAlbum", c.body);
    EXPECT_EQ(screen->imgCount(), c.number);
    EXPECT_EQ(screen->watermarkInfo(), c.watermark);
    ASSERT_NE(sheet(), nullptr) << "the sheet opens whatever the body";
    h->tap(h->button("取消"));
    h->advance(0.6);
    EXPECT_EQ(sheet(), nullptr);
  }
  EXPECT_TRUE(screen->webView()->evaluatedScripts().empty());
}

TEST_F(RXWebPage, ADownloadAddressGoesToTheURLOpener) {
  push();
  post("toChooseWebDownload", "https://files.example/report.pdf?v=1");
  post("toChooseWebDownload", "https://files.example/报告.pdf");
  post("toChooseWebDownload", "");
  EXPECT_EQ(h->openedURLs(),
            (std::vector<std::string>{"https://files.example/report.pdf?v=1",
                                      "https://files.example/%E6%8A%A5%E5%91%8A.pdf"}));
  EXPECT_TRUE(screen->webView()->evaluatedScripts().empty());
  EXPECT_EQ(nav->viewControllers().size(), 2u);
}

TEST_F(RXWebPage, OnlyWhatAnAddressMayNotHoldIsEncoded) {
  struct Case {
    std::string given;
    std::string loaded;
  };
  const Case cases[] = {
      {"https://web.backend.invalid/h5/help/course%41?a=1#top",
       "https://web.backend.invalid/h5/help/course%41?a=1#top"},
      {"https://web.backend.invalid/h5/help/课程 一",
       "https://web.backend.invalid/h5/help/%E8%AF%BE%E7%A8%8B%20%E4%B8%80"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.given);
    os::WebView::scriptPage(c.loaded, os::WebView::ScriptedPage());
    push(c.given);
    EXPECT_EQ(screen->URLString(), c.loaded);
    ASSERT_TRUE(screen->webView()->loadedRequest());
    EXPECT_EQ(screen->webView()->loadedRequest()->url, c.loaded);
    EXPECT_EQ(screen->webView()->URL(), c.loaded);
  }
}

TEST_F(RXWebPage, TheBarShowsUntilTheFirstPageHasLoadedAndStaysHiddenAfter) {
  os::WebView::ScriptedPage slow;
  slow.loadSeconds = 2;
  os::WebView::scriptPage(kPage, slow);
  push();
  EXPECT_EQ(screen->view(), screen->webView());
  EXPECT_TRUE(screen->webView()->allowsBackForwardNavigationGestures());
  EXPECT_FALSE(nav->isNavigationBarHidden());
  EXPECT_TRUE(h->isVisible(&nav->navigationBar()));
  h->advance(2);
  EXPECT_TRUE(screen->hiddenNavigationBar());
  h->advance(0.5);
  EXPECT_TRUE(nav->isNavigationBarHidden());

  // A screen pushed over the page (the album) has its bar; back on the page it hides again.
  nav->pushViewController(std::make_shared<ui::ViewController>(), true);
  h->advance(0.5);
  EXPECT_FALSE(nav->isNavigationBarHidden());
  nav->popViewController(true);
  h->advance(0.5);
  EXPECT_TRUE(nav->isNavigationBarHidden());

  // A page that fails to load leaves the bar, so the user can leave.
  push("https://web.backend.invalid/nobody-scripted-this");
  h->advance(1);
  EXPECT_FALSE(screen->hiddenNavigationBar());
  EXPECT_FALSE(nav->isNavigationBarHidden());
}

TEST_F(RXWebPage, DeletingTheWebCacheEmptiesTheStore) {
  push();
  auto store = os::WebsiteDataStore::defaultDataStore();
  ASSERT_FALSE(store->records().empty()) << "the page left its data";
  PLRXWebViewController::deleteWebCache();
  EXPECT_TRUE(store->records().empty());
}

TEST_F(RXWebPage, OtherPagesAndSubFramesGetNoTokenAndAreNotAnswered) {
  push();
  auto web = screen->webView();
  EXPECT_EQ(web->documentCookies(), (std::vector<os::WebCookie>{{"token", "tok-1", true}}));
  EXPECT_EQ(web->loadedRequest()->headers.get("Cookie"), "token=tok-1;");

  // Every message a page may send, each of which would show if it were acted on.
  auto postAll = [&](const std::function<bool(const std::string&, const os::Value&)>& send) {
    for (const auto& [name, body] : std::vector<std::pair<std::string, os::Value>>{
             {"getAppUserInfo", os::Value()},
             {"openAlbum", R"({"number":1})"},
             {"toChooseWebDownload", "https://files.example/a.pdf"},
             {"backToApp", 403},
             {"backToApp", 1}})
      EXPECT_TRUE(send(name, body)) << name;
    h->advance(0.6);
    EXPECT_TRUE(web->evaluatedScripts().empty());
    EXPECT_EQ(sheet(), nullptr);
    EXPECT_TRUE(h->openedURLs().empty());
    EXPECT_EQ(tokenInvalids, 0);
    EXPECT_EQ(nav->viewControllers().size(), 2u);
  };
  // A sub-frame of the product's own page.
  postAll([&](const std::string& name, const os::Value& body) {
    return web->postScriptMessageFromFrame(name, body, "https://web.backend.invalid/frame");
  });

  struct Case {
    const char* link;
    const char* reached;
  };
  for (const Case c : {Case{kOtherPage, kOtherPage}, Case{kPopup, kPopup}}) {
    SCOPED_TRACE(c.link);
    ASSERT_TRUE(web->clickLink(c.link));
    h->advance(0.5);
    EXPECT_EQ(web->URL(), c.reached) << "a new window opens in the same view";
    EXPECT_TRUE(web->documentCookies().empty());
    EXPECT_FALSE(web->sentRequests().back().headers.get("Cookie"));
    EXPECT_EQ(nav->viewControllers().size(), 2u);
    postAll([&](const std::string& name, const os::Value& body) {
      return web->postScriptMessage(name, body);
    });
    ASSERT_TRUE(web->goBack());
    h->advance(0.5);
    ASSERT_EQ(web->URL(), kPage);
  }
  EXPECT_FALSE(web->loadedRequest()->headers.get("Cookie")) << "the new window's load";
}

TEST_F(RXWebPage, ThePoppedScreenGoesAndItsPageIsNoLongerAnswered) {
  push();
  std::weak_ptr<PLRXWebViewController> gone = screen;
  auto web = screen->webView();
  nav->popViewController(false);
  h->setRoot(std::make_shared<ui::ViewController>());  // the navigation keeps the last popped
  h->advance(1);
  nav.reset();
  screen.reset();
  EXPECT_TRUE(gone.expired()) << "the web view's handlers do not keep it";
  EXPECT_FALSE(web->isLoading());
  EXPECT_TRUE(web->postScriptMessage("getAppUserInfo", os::Value()));
  h->pump();
  EXPECT_TRUE(web->evaluatedScripts().empty());
}

}  // namespace
