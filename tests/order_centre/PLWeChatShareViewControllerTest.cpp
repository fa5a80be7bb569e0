// The ranking share screen driven as a person uses it: the card's tier, texts and avatar from the
// place, the score and the signed-in user, the head-image download, and the share requests the
// two buttons hand to the chat client.
#include "order_centre/PLWeChatShareViewController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/session/PLSingleton.h"
#include "platform/device/ChatClient.h"
#include "platform/device/ObjectStorageClient.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Screen.h"
#include "tests/support/foundation/StorageCredential.h"
#include "tests/support/platform/FakeObjectStorage.h"
#include "tests/support/platform/Quiet.h"
#include "tests/ui/widgets/WidgetScene.h"
#include "ui/base/PLLocalizedText.h"

namespace {

// The backend path asked for storage access before a head image is fetched. Its request log tells
// the tests whether a download was begun at all.
constexpr const char* kCredential = "uaa/app/base/auth/getOssAccessToken";
constexpr const char* kHeadKey = "new/engineer/head/me.png";

// Keeps three states apart in one string: a null image gives "(none)", an image without a resource
// name, such as a downloaded photo, gives "", and a bundled picture gives its name.
std::string nameOf(const ui::ImagePtr& image) {
  return image ? image->name() : "(none)";
}

// Members are built top to bottom, so the resources and the harness exist before the storage, the
// navigation stack and the screen. They go away in the opposite order, which lets the screen and
// its stack be released while the harness still stands.
struct ShareScene {
  ShareScene() {
    os::ObjectStorageClient::setDefaultEndpoint(storage.endpoint());
    h.setRoot(nav);
  }
  // Signs in a user with these fields (none: nobody signed in).
  void signIn(os::Value info) {
    // The parameter is a copy, so adding the id leaves the caller's fields alone. Users in these
    // tests differ by the fields passed in, not by account.
    info["accountId"] = "A1";
    PLSingleton::shareInstance().saveUserInfo(info);
  }
  // The list must be set before the push, because the screen reads it once and ignores a later
  // one. The pump then runs what the push queued, so callers can check the card straight away.
  PLWeChatShareViewController& open(std::vector<int64_t> values) {
    screen = std::make_shared<PLWeChatShareViewController>();
    screen->setWechatArrary(std::move(values));
    nav->pushViewController(screen, false);
    h.pump();
    return *screen;
  }
  // Needs open() first and a screen that has not been reset, since the pointer is dereferenced
  // unchecked.
  PLShareInformationPreweView& card() { return *screen->prewShareView(); }
  // A reference to the shared client's own log, not a copy, so later taps show up in it.
  const std::vector<os::ChatShareRequest>& shares() { return os::ChatClient::shared().requests(); }

  ApplicationResources resources;
  Harness h;
  FakeObjectStorage storage;
  std::shared_ptr<ui::NavigationController> nav =
      std::make_shared<ui::NavigationController>(std::make_shared<ui::ViewController>());
  std::shared_ptr<PLWeChatShareViewController> screen;
};

TEST(PLWeChatShareViewController, ThePlaceChoosesTheTierAndFillsTheTexts) {
  // The tip is looked up before the first ShareScene exists, so the test holds resources of its
  // own for it.
  ApplicationResources strings;
  const std::string tip = PLLocalizedText("pl_home_ranking_list_title_tip");
  // An empty tip would weaken the comparisons below: a card that had lost its text would still
  // match.
  ASSERT_FALSE(tip.empty());
  struct Case {
    std::vector<int64_t> values;
    int tier;
    std::string placeText;
    std::string place;
    std::string info;
  };
  // The first value is the place and the last is the score: {5, 88} gives "第5名" and "88分！", and a
  // lone 7 serves as both. Tier 1 ends at place 3 and tier 2 at place 10, so 3, 4, 10 and 11 sit
  // on the borders. Place 0 counts as tier 1, and so does an empty list, whose texts simply lack
  // the numbers.
  const Case cases[] = {
      {{3, 50}, 1, "第3名", "3", tip + "\n50分！"},
      {{4, 50}, 2, "第4名", "4", tip + "\n50分！"},
      {{10, 50}, 2, "第10名", "10", tip + "\n50分！"},
      {{11, 50}, 3, "第11名", "11", tip + "\n50分！"},
      {{0, 0}, 1, "第0名", "0", tip + "\n0分！"},
      {{5, 88}, 2, "第5名", "5", tip + "\n88分！"},
      {{7}, 2, "第7名", "7", tip + "\n7分！"},
      {{}, 1, "第名", "", tip + "\n分！"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.placeText);
    ShareScene s;
    s.signIn({{"permission", "AP01"}});
    s.open(c.values);
    const std::string n = std::to_string(c.tier);
    EXPECT_EQ(nameOf(s.card().bgImgView().image()), "pl_wechat_bg_dragtiger_" + n);
    EXPECT_EQ(nameOf(s.card().userRankImgView().image()), "pl_share_box_top_" + n);
    EXPECT_EQ(s.card().rankUserLab().text(), c.placeText);
    EXPECT_EQ(s.card().userPlaceLab().text(), c.place);
    EXPECT_EQ(s.card().rankInformationLab().text(), c.info);
    // Read once: a later list changes nothing.
    s.screen->setWechatArrary({42, 1});
    s.h.pump();
    EXPECT_EQ(s.card().rankUserLab().text(), c.placeText);
  }
}

TEST(PLWeChatShareViewController, WithoutAHeadImageTheWholeRoleTextChoosesTheAvatar) {
  struct Case {
    const char* permission;  // nullptr: nobody signed in
    const char* image;
  };
  // The permission is matched as one string, not as a list: "AP01" alone gives the engineer, but
  // "AP01,AP02" matches no single role and falls to the admin picture, as do the unlisted "AP10"
  // and a missing user.
  const Case cases[] = {
      {"AP01", "pl_user_header_engineer"},   {"AP02", "pl_user_header_builder"},
      {"AP07", "pl_user_header_builder"},    {"AP06", "pl_user_header_client"},
      {"AP01,AP02", "pl_user_header_admin"}, {"AP10", "pl_user_header_admin"},
      {nullptr, "pl_user_header_admin"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.permission ? c.permission : "nobody");
    ShareScene s;
    if (c.permission) s.signIn({{"permission", c.permission}});
    s.open({1, 99});
    EXPECT_EQ(nameOf(s.card().userHeaderImgView().image()), c.image);
    // Without a head image key there is nothing to fetch, so no storage access may be asked for.
    EXPECT_TRUE(s.h.backend.requests(kCredential).empty());
  }
}

TEST(PLWeChatShareViewController, AHeadImageKeyShowsTheDownloadOrNothing) {
  struct Case {
    const char* name;
    bool credential;
    const char* key;
    const char* shown;  // the image's resource name; "" a downloaded photo; "(none)" no image
  };
  // The outcomes differ by how far the download gets. With access and a stored object the photo
  // appears, with access but no such object the placeholder does, and without access the view
  // stays empty.
  const Case cases[] = {
      {"fetched", true, kHeadKey, ""},
      {"missing object", true, "new/engineer/head/missing.png", "占位图"},
      {"no credential", false, kHeadKey, "(none)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ShareScene s;
    const os::Data png = ui::Image::filled(ui::Color::blueColor(), {4, 4}, 1)->pngData();
    // Stored in all the cases, so "missing object" fails because of its key and not because the
    // storage is empty.
    s.storage.putObject(kHeadKey, std::string(png.begin(), png.end()));
    if (c.credential)
      grantObjectStorage(s.h.backend, s.storage);
    else
      s.h.backend.reply(kCredential, R"({"success":0,"error":"denied"})");
    s.signIn({{"permission", "AP01"}, {"headImg", c.key}});
    s.open({1, 99});
    // No role image while the download runs, nor after it failed.
    EXPECT_EQ(s.card().userHeaderImgView().image(), nullptr);
    // Seeing the request first proves that the download began. The quiet that follows then means
    // it ended, not that it never started.
    ASSERT_TRUE(
        os::MainQueue::runUntil([&] { return !s.h.backend.requests(kCredential).empty(); }, 10));
    ASSERT_TRUE(waitUntilQuiet(s.h.backend));
    s.h.pump();
    EXPECT_EQ(nameOf(s.card().userHeaderImgView().image()), c.shown);
  }
}

TEST(PLWeChatShareViewController, ADownloadEndingAfterThePopChangesNothing) {
  ShareScene s;
  grantObjectStorage(s.h.backend, s.storage);
  FakeBackend::Reply late;
  // A valid grant, so once released the reply would let the download go on instead of ending it
  // with a refusal.
  late.body = objectStorageGrant(s.storage).dump();
  // Holding the credential reply keeps the download open while the screen is popped and destroyed.
  const uint64_t held = s.h.backend.holdOnce(kCredential, late);
  s.signIn({{"headImg", kHeadKey}});
  s.open({1, 99});
  ASSERT_TRUE(
      os::MainQueue::runUntil([&] { return !s.h.backend.requests(kCredential).empty(); }, 10));
  // Weak pointers watch the card and the screen without owning them. The scene's own strong
  // pointer has to be reset as well, or it would keep the screen alive whatever the code under
  // test does.
  std::weak_ptr<PLShareInformationPreweView> card = s.screen->prewShareView();
  std::weak_ptr<PLWeChatShareViewController> screen = s.screen;
  s.screen.reset();
  s.nav->popViewController(false);
  // The stack keeps the screen it popped last until the next pop.
  s.nav->pushViewController(std::make_shared<ui::ViewController>(), false);
  // This pop makes the empty controller the one popped last, so the stack lets go of the share
  // screen.
  s.nav->popViewController(false);
  s.h.advance(0.5);
  // Neither the download nor the card's callback keeps the screen.
  EXPECT_TRUE(screen.expired());
  EXPECT_TRUE(card.expired());
  // Released after both objects are gone, so the rest of the download runs with no screen to
  // report to.
  s.h.backend.release(held);
  EXPECT_TRUE(waitUntilQuiet(s.h.backend));
  EXPECT_EQ(s.nav->viewControllers().size(), 1u);
}

TEST(PLWeChatShareViewController, EachButtonSendsTheDrawnCardToItsScene) {
  ShareScene s;
  s.signIn({{"permission", "AP01"}});
  s.open({2, 97});
  // The scale is read at each drawing; a small one keeps the pictures small.
  ui::Screen::main().setScale(1);
  const double scale = 1;
  const auto background = s.card().bgImgView().image();
  ASSERT_NE(background, nullptr);
  struct Tap {
    long tag;
    int64_t scene;
  };
  // Tag 5 leads to scene 0 and tag 6 to scene 1. Going back to 5 after 6 shows that the scene
  // comes from the button tapped and not from the previous share.
  const Tap taps[] = {{5, 0}, {6, 1}, {5, 0}};
  for (const auto& tap : taps) s.h.tap(s.h.viewWithTag(tap.tag));
  ASSERT_EQ(s.shares().size(), std::size(taps));
  for (size_t i = 0; i < std::size(taps); ++i) {
    SCOPED_TRACE(i);
    const auto& share = s.shares()[i];
    EXPECT_EQ(share.scene, taps[i].scene);
    EXPECT_FALSE(share.bText);
    EXPECT_EQ(share.title, ".....");
    EXPECT_EQ(share.description, PLLocalizedText("pl_home_ranking_share_content"));
    EXPECT_TRUE(share.thumbData.empty());
    EXPECT_FALSE(share.webpageUrl.has_value());
    // The request carries encoded bytes, so they are decoded again to prove that they hold a whole
    // picture and to measure it.
    auto picture = ui::Image::fromData(share.imageData);
    ASSERT_NE(picture, nullptr);
    // At scale 1 the picture has exactly the background's pixel size; at scale 3 a background 780
    // wide would give 2340.
    EXPECT_EQ(picture->pixelWidth(), static_cast<int>(background->pixelWidth() * scale));
    EXPECT_EQ(picture->pixelHeight(), static_cast<int>(background->pixelHeight() * scale));
  }
}

TEST(PLWeChatShareViewController, ACardWithoutBackgroundSendsNothingAndTheScreenStaysUsable) {
  ShareScene s;
  s.signIn({{"permission", "AP01"}});
  s.open({2, 97});
  ui::Screen::main().setScale(1);
  const auto background = s.card().bgImgView().image();
  // With no background the drawn picture is 0 by 0 pixels, and such a picture must not become a
  // share request.
  s.card().bgImgView().setImage(nullptr);
  s.h.tap(s.h.viewWithTag(5));
  s.h.tap(s.h.viewWithTag(6));
  EXPECT_TRUE(s.shares().empty());
  EXPECT_EQ(s.nav->topViewController(), s.screen.get());
  EXPECT_EQ(s.card().rankUserLab().text(), "第2名");
  // With the background back, one tap gives exactly one request, for scene 1. The two empty taps
  // have neither blocked the buttons nor left a request waiting.
  s.card().bgImgView().setImage(background);
  s.h.tap(s.h.viewWithTag(6));
  ASSERT_EQ(s.shares().size(), 1u);
  EXPECT_EQ(s.shares()[0].scene, 1);
}

}  // namespace
