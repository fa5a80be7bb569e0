// The letter preview against the fake back-end and the scripted web view: the address fetch and
// the page load with their empty-content states and retries, the seal question before sending,
// and editing on the process screen.
#include "missions/process/PLMissionProcessPreviewLetterViewController.h"

#include <gtest/gtest.h>

#include "missions/process/PLMissionProcessSubmitLetterViewController.h"
#include "missions/process/PLMissionProcessViewController.h"
#include "tests/missions/process/LetterScene.h"
#include "ui/widgets/PLCancelConfirmLabelsPopView.h"

namespace {

// The scripted page is registered under this address, so an answer must carry exactly this text
// for the web view to find it.
constexpr const char* kPage = "https://letters.example.cn/view/MN01";

// The rendered letter, or a page whose load fails.
void scriptLetterPage(bool fails = false) {
  os::WebView::ScriptedPage page;
  if (fails)
    page.errorCode = os::UrlErrorCode::Unknown;
  else
    page.title = std::string("维修通知函");
  // Scripting the address again replaces the earlier page, which is how a retry can succeed after
  // a failed load.
  os::WebView::scriptPage(kPage, page);
}

// The seal goes into the JSON as it stands, so the caller brings the quotes: R"("1")" gives a
// text, while true gives a boolean.
std::string viewAnswer(const std::string& url, const std::string& seal = R"("1")") {
  return LetterScene::ok(R"({"viewUrl":")" + url + R"(","hasSign":)" + seal + "}");
}

// The page that loads is scripted at construction. A test that wants a failing load must script it
// after building the scene and before open().
struct PreviewScene : LetterScene {
  PreviewScene() { scriptLetterPage(); }
  // Opens the preview as the mission detail does: the number is set before the push.
  void open(const std::optional<std::string>& number = std::string("MN01")) {
    push(std::make_shared<ui::ViewController>());
    screen = make<PLMissionProcessPreviewLetterViewController>(
        "MissonProcess", "PLMissionProcessPreviewLetterViewController");
    screen->setMnCode(number);
    push(screen);
    settle();
    h.advance(0.1);
  }
  // Dereferences the screen's view directly, so it may be used only after open().
  PLNoContentInfromationView& empty() { return *screen->noContentView(); }
  std::string emptyRemark() { return empty().noContentRemark()->text(); }
  bool emptyShown() { return h.isVisible(&empty()); }
  std::shared_ptr<PLMissionProcessPreviewLetterViewController> screen;
};

}  // namespace

TEST(PLMissionProcessPreviewLetterViewController, ANumberFetchesTheAddressAndLoadsThePage) {
  PreviewScene s;
  s.h.backend.reply(LetterScene::kView, viewAnswer(kPage));
  s.open();
  EXPECT_EQ(s.screen->title(), "维修通知函预览");
  const auto sent = s.h.backend.requests(LetterScene::kView);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].query, "mnCode=MN01");
  const auto& request = s.screen->previewView().loadedRequest();
  ASSERT_TRUE(request);
  EXPECT_EQ(request->url, kPage);
  EXPECT_EQ(request->timeoutInterval, 60);
  // This policy takes a cached page whatever its age and goes to the network only when there is
  // none.
  EXPECT_EQ(request->cachePolicy, os::UrlCachePolicy::ReturnCacheDataElseLoad);
  EXPECT_EQ(s.screen->previewView().title(), "维修通知函");
  EXPECT_FALSE(s.emptyShown());
  EXPECT_FALSE(s.loadingShown());
  EXPECT_EQ(s.screen->editOrSubBtn().currentTitle(), "编辑");
  // With its buttons the page ends above them.
  EXPECT_LE(s.screen->previewView().frame().maxY(), s.screen->nextBtn().frame().minY());
}

TEST(PLMissionProcessPreviewLetterViewController, EachFailureOffersToRetryItsStep) {
  struct Case {
    const char* name;
    std::string answer;
    bool pageFails;
    const char* remark;
    const char* toast;
    size_t fetchesAfterTap;
  };
  // The last column tells the retries apart: a missing address or failed fetch asks the back-end
  // again, making two requests, while a failed page reloads the address already known and leaves
  // the count at one.
  const Case cases[] = {
      {"empty address", viewAnswer(""), false, "url为空，请点击重新获取", "", 2},
      {"failed fetch", LetterScene::failed("查询失败"), false, "url获取失败", "查询失败", 2},
      {"failed page", viewAnswer(kPage), true, "加载失败，请点击重新加载", "", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PreviewScene s;
    if (c.pageFails) scriptLetterPage(true);
    s.h.backend.reply(LetterScene::kView, c.answer);
    s.open();
    EXPECT_TRUE(s.emptyShown());
    EXPECT_EQ(s.emptyRemark(), c.remark);
    // Only the failed fetch also raises a toast, with the back-end's message; the other two speak
    // through the empty view alone.
    EXPECT_EQ(s.h.toast(), c.toast);
    EXPECT_FALSE(s.loadingShown());

    // The next try succeeds.
    s.h.backend.reply(LetterScene::kView, viewAnswer(kPage));
    scriptLetterPage();
    s.h.tap(&s.empty());
    s.settle();
    s.h.advance(0.1);
    EXPECT_EQ(s.h.backend.requests(LetterScene::kView).size(), c.fetchesAfterTap);
    EXPECT_FALSE(s.emptyShown());
    EXPECT_EQ(s.screen->previewView().title(), "维修通知函");
  }
}

TEST(PLMissionProcessPreviewLetterViewController, ALetterWithoutSealAsksBeforeSending) {
  struct Case {
    const char* name;
    const char* seal;
    const char* answer;  // nullptr: no question
    bool sends;
  };
  // Both "1" as text and true count as a seal and send at once. Empty text and false both lead to
  // the question, and only 确定 goes on from there.
  const Case cases[] = {
      {"seal as text", R"("1")", nullptr, true},      {"seal as true", "true", nullptr, true},
      {"no seal, confirmed", R"("")", "确定", true},  {"false, confirmed", "false", "确定", true},
      {"no seal, cancelled", R"("")", "取消", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PreviewScene s;
    s.h.backend.reply(LetterScene::kView, viewAnswer(kPage, c.seal));
    s.h.backend.reply(LetterScene::kGetEmail, LetterScene::ok("{}"));
    s.open();
    s.h.tap(&s.screen->nextBtn());
    // Looked up straight after the tap for the sealed letters, where no question may appear. The
    // other cases look again once the pop-up has had time to show.
    auto* pop = s.h.find<PLCancelConfirmLabelsPopView>();
    if (c.answer) {
      s.h.advance(0.3);
      pop = s.h.find<PLCancelConfirmLabelsPopView>();
      ASSERT_NE(pop, nullptr);
      EXPECT_EQ(pop->titleLable().text(), "没有印章，是否继续发送？");
      s.h.tap(std::string(c.answer) == "确定" ? &pop->confirmBtn() : &pop->cancelBtn());
      s.h.advance(0.2);
      // Confirming does not push at once: 0.2 seconds later the preview is still on top. The
      // sending screen is looked for only after a further 0.7 seconds.
      EXPECT_EQ(s.top(), s.screen.get());
      s.h.advance(0.1);
    } else {
      EXPECT_EQ(pop, nullptr);
    }
    s.h.advance(0.6);
    auto* send = dynamic_cast<PLMissionProcessSubmitLetterViewController*>(s.top());
    // After a cancel the preview stays on top, so the cast gives null and must match a case that
    // does not send.
    EXPECT_EQ(send != nullptr, c.sends);
    if (send) {
      EXPECT_EQ(send->mnCode(), "MN01");
    }
    s.settle();
  }
}

TEST(PLMissionProcessPreviewLetterViewController, EditOpensTheProcessScreenOnTheLetter) {
  struct Case {
    const char* name;
    std::optional<std::string> number;
  };
  // The preview opens without a number too, and its edit button still takes the tap; the missing
  // number is reported only then.
  const Case cases[] = {{"number", std::string("MN01")}, {"none", std::nullopt}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PreviewScene s;
    s.h.backend.reply(LetterScene::kView, viewAnswer(kPage));
    s.h.backend.reply("app/fee/maintenanceNotification/getBaseMes", LetterScene::ok("{}"));
    s.open(c.number);
    s.h.tap(&s.screen->editOrSubBtn());
    s.h.advance(0.6);
    auto* process = dynamic_cast<PLMissionProcessViewController*>(s.top());
    if (!c.number) {
      EXPECT_EQ(process, nullptr);
      EXPECT_EQ(s.h.toast(), "维修通知函id为空,不能编辑");
      // There is no process screen to examine in this case, so the checks below must be skipped.
      continue;
    }
    ASSERT_NE(process, nullptr);
    // The process screen opens on this letter and for dispatch only.
    EXPECT_EQ(process->letterCode, "MN01");
    EXPECT_TRUE(process->onlySendOrder);
    EXPECT_EQ(process->typeTitle, "派单");
    s.settle();
  }
}
