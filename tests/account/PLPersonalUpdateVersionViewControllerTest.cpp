// The about screen with the version service on the fake back-end: the offer pop-up and what its
// buttons start, the answers of a check that offers nothing, the layout of short screens and the
// two agreement entries.
#include "account/PLPersonalUpdateVersionViewController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "account/PLPolicyAgreementViewController.h"
#include "foundation/text/PLString.h"
#include "foundation/text/PLStringLayout.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Storyboard.h"
#include "shell/upgrade/PLVersionUpgradeManager.h"
#include "tests/account/PersonalFixture.h"
#include "ui/style/PLConstants.h"
#include "ui/widgets/PLCancelConfirmLabelsPopView.h"

namespace {

// The offer tests script an answer for the update check on the fake back-end, open the screen from
// its storyboard, tap the check entry and then look at the pop-up, the toast or the opened
// addresses. An answer has to be in place before check(), because the tap sends the request.
// open() replaces both screen and nav, so every round of a loop over cases starts with a new
// screen, while the harness, its list of opened addresses and the configuration carry over from
// one round to the next.
constexpr const char* kCheck = "appservice/appVersion/checkUpdate";
constexpr const char* kAppUrl = "https://download.invalid/app";

class AboutScreen : public PersonalFixture {
 protected:
  void SetUp() override {
    PersonalFixture::SetUp();
    // Sends the update check to the fake back-end. The case without a network overwrites this key,
    // and its loop puts the address back.
    resources->setConfig("UpgradeServerProd", h->backend.baseUrl());
  }
  // The check answer around a record.
  void answer(const os::Value& data) {
    h->backend.reply(kCheck, os::Value{{"ret", "0"}, {"data", data}, {"msg", ""}});
  }
  // Method 1 leads to a pop-up with both buttons, method 0 to one with "确定" alone. Without hints
  // the key is left out of the record altogether, which is not the same as sending an empty text.
  static os::Value offer(int method, const std::optional<std::string>& hints) {
    os::Value data{{"updated", 1},
                   {"appUrl", kAppUrl},
                   {"pkgType", 0},
                   {"method", method},
                   {"version", "9.0.0"}};
    if (hints) data["updateHints"] = *hints;
    return data;
  }
  PLPersonalUpdateVersionViewController& open() {
    PLVersionUpgradeManager::initSDK();
    auto made =
        ui::Storyboard::storyboardWithName("Personal")
            ->instantiateViewControllerWithIdentifier("PLPersonalUpdateVersionViewController");
    // EXPECT is used here because a gtest ASSERT can only stand in a function that returns void.
    screen = std::dynamic_pointer_cast<PLPersonalUpdateVersionViewController>(made);
    EXPECT_TRUE(screen);
    nav = std::make_shared<ui::NavigationController>(screen);
    h->setRoot(nav);
    h->pump();
    return *screen;
  }
  // Taps the check entry and waits for the check (and the record, when one is offered), then
  // for the pop-up's entrance. Little virtual time passes: the service's own prompt of a forced
  // offer comes a second after the check.
  void check() {
    h->tap(h->button("检查新版本"));
    // One finished transfer can start another: the check comes first, then the record. Pumping
    // after each wait lets the next request start before the following round looks again. When
    // nothing more is sent, the remaining rounds pass at once.
    for (int round = 0; round < 3; ++round) {
      ASSERT_TRUE(os::MainQueue::runUntil(
          [] { return os::UrlSession::shared().transfersInFlight() == 0; }, 10));
      h->pump();
    }
    h->advance(0.3);
  }
  PLCancelConfirmLabelsPopView* popup() { return h->find<PLCancelConfirmLabelsPopView>(); }
  std::vector<std::string> popupButtons() {
    std::vector<std::string> titles;
    for (auto* b : h->findAll<ui::Button>())
      if (b->isDescendantOf(popup())) titles.push_back(b->currentTitle().value_or(""));
    // Sorting makes the comparison independent of the order in which the views are found. The
    // order is by bytes, so "取消" comes before "确定", and the expected lists are written that way.
    std::sort(titles.begin(), titles.end());
    return titles;
  }

  std::shared_ptr<PLPersonalUpdateVersionViewController> screen;
  std::shared_ptr<ui::NavigationController> nav;
};

TEST_F(AboutScreen, ShowsTheProductTheCodeAndTheInstalledVersion) {
  open();
  EXPECT_TRUE(shows(*h, "现场助手"));
  EXPECT_TRUE(shows(*h, PLString::versionString()));
  // Keeps the check above from being met by an empty version string.
  EXPECT_FALSE(PLString::versionString().empty());
  EXPECT_TRUE(screen->codeImageView()->image());
  EXPECT_FALSE(nav->isNavigationBarHidden());
}

TEST_F(AboutScreen, AnOfferOpensThePopupAndOnlyTheConfirmButtonStartsTheUpgradeAfterItCloses) {
  struct Case {
    const char* name;
    int method;
    std::vector<std::string> buttons;
    const char* tapped;
    bool upgrades;
  };
  // The forced offer last: the service itself prompts for it a second after the check.
  const Case cases[] = {
      {"optional, confirmed", 1, {"取消", "确定"}, "确定", true},
      {"optional, cancelled", 1, {"取消", "确定"}, "取消", false},
      {"forced", 0, {"确定"}, "确定", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    answer(offer(c.method, std::string("修复了若干问题")));
    open();
    check();
    ASSERT_TRUE(popup());
    EXPECT_TRUE(shows(*h, "版本升级提示"));
    EXPECT_TRUE(shows(*h, "修复了若干问题"));
    EXPECT_EQ(popupButtons(), c.buttons);

    // The list of opened addresses grows over the cases. In the cancelled case its last entry is
    // still the address from the confirmed case before it, so the test has to see the list grow as
    // well as look at the last entry.
    const size_t opened = h->openedURLs().size();
    h->tap(h->button(c.tapped));
    // At 0.27 after the tap the pop-up is gone and nothing has been opened. At 0.29 the address
    // has been opened. The two steps pin the order: first the pop-up closes, then the upgrade
    // starts.
    h->advance(0.27);
    EXPECT_EQ(h->openedURLs().size(), opened);
    EXPECT_FALSE(popup());
    h->advance(0.02);
    EXPECT_EQ(h->openedURLs().size() > opened && h->openedURLs().back() == kAppUrl, c.upgrades);
  }
}

TEST_F(AboutScreen, AnOfferWithoutHintsIsSizedForTheNothingTextAndShowsNone) {
  answer(offer(1, std::nullopt));
  open();
  check();
  ASSERT_TRUE(popup());
  // The height is that of "无" set 240 wide, plus 122 for the rest of the pop-up. The text is only
  // measured: the label itself stays empty, as the last check shows.
  const double expected =
      PLString::calculateHeightWithText("无", PLFontNamed("PingFangSC-Regular", 14), 240) + 122;
  EXPECT_DOUBLE_EQ(popup()->frame().height(), expected);
  EXPECT_DOUBLE_EQ(popup()->frame().width(), 280);
  EXPECT_EQ(popup()->contentLable().text(), "");
}

TEST_F(AboutScreen, ACheckWithoutAnOfferSaysWhy) {
  struct Case {
    const char* name;
    std::function<void()> arrange;
    const char* toast;
  };
  const Case cases[] = {
      {"no newer version",
       [this] {
         answer({{"updated", 0}});
       },
       "已经是最新版本"},
      {"development build",
       [this] {
         // The offer itself is complete, so the failure toast can only come from the package
         // environment set on the next line.
         answer(offer(1, std::string("x")));
         resources->setConfig("PackageEnv", "dev");
       },
       "检查更新失败，请稍后再试"},
      {"no network", [this] { resources->setConfig("UpgradeServerProd", "http://127.0.0.1:1/"); },
       "检查更新失败，请稍后再试"},
      {"an offer without an address",
       [this] {
         // An offer like the others, but without appUrl: it has to end in the failure toast and no
         // pop-up.
         answer({{"updated", 1}, {"method", 1}, {"version", "9.0.0"}});
       },
       "检查更新失败，请稍后再试"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Runs before open(), so the upgrade service is initialised with the configuration of this
    // case already set.
    c.arrange();
    open();
    check();
    EXPECT_EQ(h->toast(), c.toast);
    EXPECT_FALSE(popup());
    // Gives the toast time to go. The last three cases expect the same text, and one left over
    // could pass for the next.
    h->advance(2.5);
    resources->setConfig("UpgradeServerProd", h->backend.baseUrl());
    resources->setConfig("PackageEnv", "prod");
  }
}

TEST_F(AboutScreen, ShortScreensTightenTheThreeSpacings) {
  ui::Screen::main().setSize({320, 568});
  open();
  EXPECT_DOUBLE_EQ(screen->iconTop()->constant(), 10);
  EXPECT_DOUBLE_EQ(screen->titleBottom()->constant(), 7);
  EXPECT_DOUBLE_EQ(screen->policyTop()->constant(), 10);
  // Takes the first about screen off the window before the size changes, so the second half
  // measures a screen opened at the new size.
  h->setRoot(std::make_shared<ui::ViewController>());
  ui::Screen::main().setSize({375, 667});
  open();
  // Only the difference from the short-screen values is checked; the regular spacings are not
  // pinned to numbers.
  EXPECT_NE(screen->iconTop()->constant(), 10);
  EXPECT_NE(screen->titleBottom()->constant(), 7);
  EXPECT_NE(screen->policyTop()->constant(), 10);
}

TEST_F(AboutScreen, TheAgreementEntriesPresentTheirPagesInANavigationController) {
  struct Case {
    const char* entry;
    std::uint64_t viewType;
  };
  for (const Case& c : {Case{"服务协议", 0}, Case{"隐私政策", 1}}) {
    SCOPED_TRACE(c.entry);
    open();
    h->tap(h->button(c.entry));
    h->advance(0.5);
    auto presented =
        std::dynamic_pointer_cast<ui::NavigationController>(nav->presentedViewController());
    ASSERT_TRUE(presented);
    auto* page = dynamic_cast<PLPolicyAgreementViewController*>(presented->topViewController());
    ASSERT_TRUE(page);
    EXPECT_EQ(page->viewType(), c.viewType);
    // Dismissed without animation, so the next entry starts with nothing presented.
    nav->dismiss(false);
    h->pump();
  }
}

}  // namespace
