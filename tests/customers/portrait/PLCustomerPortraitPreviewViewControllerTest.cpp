// The portrait preview against the fake back-end: the record request and what the blocks show,
// the block heights, the menu and the page scrolling together, the edit button's picture, the
// form's update and leaving it, and a failure with its retry.
#include "customers/portrait/PLCustomerPortraitPreviewViewController.h"

#include <gtest/gtest.h>

#include "customers/info_file/form/PLMissionProcessReportUpdateCIFViewController.h"
#include "customers/portrait/PLUserPortraitPreviewBasicRowTableViewCell.h"
#include "platform/os/ClassRegistry.h"
#include "platform/os/UserDefaults.h"
#include "tests/missions/list/search/MissionScreenScene.h"

namespace {

// The first load, the retry and the reload after an update all ask this path, so counting its
// requests tells whether the screen asked again.
constexpr const char* kTags = "app/base/visitCust/getObjTagsByCustomerId";

// A customer-tags answer: the identity document and the tags by id.
std::string record(const std::vector<std::pair<int, std::string>>& tags) {
  // Starts as an explicit array, so that no tags at all still give an empty list instead of null.
  os::Value list = os::Value::array();
  for (const auto& [id, value] : tags) list.push_back({{"tagId", id}, {"tagValue", value}});
  // The result is a list holding one customer, with the identity document beside the tags and not
  // among them.
  return os::Value{{"success", 1},
                   {"result", os::Value::array({os::Value{{"typeCode", "身份证"},
                                                          {"certificateNo", "110101199001011234"},
                                                          {"tagData", list}}})}}
      .dump();
}

// The members at the end record what the update block saw. The block holds a pointer to this
// scene, so the scene must outlive the screen's use of it.
struct Preview : MissionScreenScene {
  // Everything is set before the push, because the screen starts loading once it is shown.
  std::shared_ptr<PLCustomerPortraitPreviewViewController> open(const std::string& reply) {
    h.backend.reply(kTags, reply);
    screen = std::make_shared<PLCustomerPortraitPreviewViewController>();
    PLPropertyFileSearchKeywordOwnerListModel owner;
    owner.customerId = "C-1";
    owner.ownerName = "张三";
    screen->setPersonLists(owner);
    screen->setUserId("C-1");
    screen->setUpdateSuccessBlock([this] {
      ++updates;
      // Keeps the preferences as they are at the moment of the call; a test can then tell whether
      // the opener was told before or after the new answer arrived.
      shownAtUpdate = screen->preferenceView().listDatas().front();
    });
    push(screen);
    settle();
    waitForPreferences();
    return screen;
  }
  // The preference height arrives a moment after the record.
  void waitForPreferences() {
    // The block reports a height of 80 until its content is laid out, so any other value means it
    // is ready. A record whose preferences really came to 80 would make this wait fail.
    EXPECT_TRUE(waitFor([&] { return screen->preferenceView().itemViewHeight() != 80; }));
    h.pump();
  }
  std::string selectedTab() {
    for (const auto& tab : screen->navigationBarTopView()->buttons())
      if (tab->isSelected()) return tab->currentTitle().value_or("");
    return "";
  }
  std::string editImage() {
    auto image = screen->rightBarButton()->currentImage();
    return image ? image->name() : "";
  }
  // The question mark stands for a missing cell and differs from the dash that the block shows for
  // an empty value.
  std::string basicValue(int64_t section, int64_t row) {
    auto* cell = dynamic_cast<PLUserPortraitPreviewBasicRowTableViewCell*>(
        screen->basicView().listTableView().cellForRowAtIndexPath({section, row}));
    return cell ? cell->contentLab().text() : "?";
  }
  // Returns nullptr when another screen is on top; callers assert on it before use.
  PLMissionProcessReportUpdateCIFViewController* openForm() {
    h.tap(screen->rightBarButton());
    h.advance(1);
    // The form's own loading.
    settle();
    h.advance(3);
    return h.visibleControllerAs<PLMissionProcessReportUpdateCIFViewController>();
  }

  std::shared_ptr<PLCustomerPortraitPreviewViewController> screen;
  int updates = 0;
  std::vector<std::string> shownAtUpdate;
};

TEST(PLCustomerPortraitPreviewViewController, TheOwnersRecordFillsTheBlocks) {
  Preview s;
  // Covers the ways a tag can be incomplete: most ids are absent, 164 is empty, 168 holds two
  // values and 224 has empty parts between its commas.
  auto screen = s.open(record({{172, "中国"}, {164, ""}, {168, "开朗,随和"}, {224, ",阅读,,"}}));
  const auto sent = s.h.backend.lastRequest(kTags);
  ASSERT_TRUE(sent);
  // The ids go out as a list even for a single owner.
  EXPECT_EQ(nlohmann::json::parse(sent->body), (nlohmann::json{{"objIds", {"C-1"}}}));
  EXPECT_NE(s.h.label("客户画像"), nullptr);
  EXPECT_FALSE(s.loadingShown());

  EXPECT_EQ(s.basicValue(0, 0), "中国");
  EXPECT_EQ(s.basicValue(0, 1), "-") << "an absent province";
  EXPECT_EQ(s.basicValue(0, 5), "-") << "an empty nation";
  // The number is masked for display: only its first three and last three digits stay readable.
  EXPECT_EQ(s.basicValue(1, 0), "110************234");
  EXPECT_EQ(screen->basicView().cardTypeString(), "身份证");
  EXPECT_EQ(screen->traitView().listDatas(), (std::vector<std::string>{"开朗", "随和"}));
  // Splitting ",阅读,,"  gives one value only, since the empty parts are dropped.
  EXPECT_EQ(screen->preferenceView().listDatas().front(), (std::vector<std::string>{"阅读"}));

  struct Block {
    const char* name;
    ui::View* view;
    double height;
  };
  for (const Block& b :
       {Block{"basic", &screen->basicView(), 546}, Block{"vocation", &screen->vocationView(), 514},
        Block{"assets", &screen->assetsView(), 290}, Block{"family", &screen->familyView(), 691},
        Block{"traits", &screen->traitView(), 91},
        Block{"preferences", &screen->preferenceView(), 338}}) {
    SCOPED_TRACE(b.name);
    EXPECT_EQ(b.view->frame().height(), b.height);
  }
  // The last block ends exactly where the page does, so a change in any height above must also
  // reach the content size.
  EXPECT_EQ(screen->preferenceView().frame().maxY(), screen->bgScrollView().contentSize().height);
}

TEST(PLCustomerPortraitPreviewViewController, TheMenuAndThePageFollowEachOther) {
  Preview s;
  auto screen = s.open(record({{172, "中国"}}));
  auto& page = screen->bgScrollView();
  EXPECT_EQ(s.selectedTab(), "基础");

  s.h.tap(s.h.button("偏好"));
  s.h.pump();
  // Tapping an item puts the top of its block at the top of the page. That move also runs the
  // scroll handling, which must not select a neighbour instead.
  EXPECT_EQ(page.contentOffset().y, screen->preferenceView().frame().y());
  EXPECT_EQ(s.selectedTab(), "偏好") << "the last block keeps its own item";
  s.h.tap(s.h.button("基础"));
  s.h.pump();
  EXPECT_EQ(page.contentOffset().y, 0);

  struct Case {
    double y;
    const char* tab;
  };
  // The first block is 546 high, yet the item changes at 541, so the switch comes a little before
  // the next block's top. The sum 1350 is the height of the first three blocks and selects the
  // fourth. An offset far past the end still selects the last item.
  for (const Case& c :
       {Case{540, "基础"}, Case{541, "职业"}, Case{546 + 514 + 290, "家庭"}, Case{1e5, "偏好"}}) {
    SCOPED_TRACE(c.y);
    page.setContentOffset({0, c.y});
    s.h.pump();
    EXPECT_EQ(s.selectedTab(), c.tab);
  }
}

TEST(PLCustomerPortraitPreviewViewController, TheEditButtonTurnsPlainOnceUsed) {
  Preview s;
  s.open(record({}));
  EXPECT_EQ(s.editImage(), "pl_home_property_pockertz_signatue_red");
  auto* form = s.openForm();
  ASSERT_NE(form, nullptr);
  // The form is told to go back to this screen when done, and it gets just the one owner shown
  // here.
  EXPECT_TRUE(form->isPopLast());
  ASSERT_EQ(form->customers().size(), 1u);
  EXPECT_EQ(form->customers().front().customerId, "C-1");

  // Leaving the form without saving asks for nothing again.
  const auto asked = s.h.backend.requests(kTags).size();
  s.h.tap(s.h.button("关闭"));
  s.h.advance(1);
  s.settle();
  EXPECT_EQ(s.h.visibleController(), s.screen.get());
  EXPECT_EQ(s.h.backend.requests(kTags).size(), asked);
  // Opening the form is enough to change the picture; nothing was saved. The flag is kept in the
  // user defaults, so it is not tied to this one screen object.
  EXPECT_EQ(s.editImage(), "pl_home_property_pockertz_signatue_red.select");
  EXPECT_TRUE(
      os::UserDefaults::standard().boolForKey(PLCustomerPortraitPreviewViewController::kEditedKey));
}

TEST(PLCustomerPortraitPreviewViewController, AnUpdateAsksAgainTellsTheOpenerAndKeepsTraits) {
  Preview s;
  auto screen = s.open(record({{168, "开朗"}, {224, "阅读"}}));
  auto* form = s.openForm();
  ASSERT_NE(form, nullptr);

  FakeBackend::Reply later;
  later.body = record({{224, "旅游"}});
  // The reload's answer is held back so that the order can be observed: the opener is told and the
  // form has closed while the old preferences are still shown.
  const auto held = s.h.backend.holdOnce(kTags, later);
  // Counted before the submit; a later count would miss a request that went out at once.
  const auto asked = s.h.backend.requests(kTags).size();
  s.h.backend.reply("app/base/visitCust/setObjTagsByCustomerId", R"({"success":1,"result":null})");
  s.h.tap(form->submitButton());
  EXPECT_TRUE(
      os::MainQueue::runUntil([&] { return s.h.backend.requests(kTags).size() > asked; }, 10));
  s.h.advance(1);
  EXPECT_EQ(s.updates, 1);
  EXPECT_EQ(s.shownAtUpdate, (std::vector<std::string>{"阅读"})) << "told before the answer";
  EXPECT_EQ(s.h.visibleController(), screen.get());
  s.h.backend.release(held);
  s.settle();
  s.waitFor([&] { return screen->preferenceView().listDatas().front().front() == "旅游"; });
  EXPECT_EQ(screen->preferenceView().listDatas().front(), (std::vector<std::string>{"旅游"}));
  // The new answer has no tag 168. The traits keep their earlier value in that case, while the
  // preferences are replaced.
  EXPECT_EQ(screen->traitView().listDatas(), (std::vector<std::string>{"开朗"}));
  EXPECT_FALSE(s.loadingShown());
}

TEST(PLCustomerPortraitPreviewViewController, AFailureHidesThePageAndItsRetryLoadsAgain) {
  Preview s;
  s.h.backend.reply(kTags, R"({"success":0,"error":"查询失败"})");
  // Does not use open(), whose wait for the preference height would never be met after a failed
  // load.
  s.screen = std::make_shared<PLCustomerPortraitPreviewViewController>();
  s.screen->setUserId("C-1");
  s.push(s.screen);
  s.settle();
  EXPECT_EQ(s.h.toast(), "查询失败");
  // On failure both the menu and the page are hidden, and the empty view takes their place as the
  // retry control.
  EXPECT_FALSE(s.h.isVisible(s.screen->navigationBarTopView().get()));
  EXPECT_FALSE(s.h.isVisible(&s.screen->bgScrollView()));
  ASSERT_TRUE(s.h.isVisible(s.screen->noContentView().get()));
  s.h.advance(3);

  // The good reply must be in place before the tap, since the tap sends the request.
  s.h.backend.reply(kTags, record({{172, "中国"}}));
  s.h.tap(s.screen->noContentView().get());
  s.settle();
  s.waitForPreferences();
  // One failed request and one retry: the screen must not ask again by itself.
  EXPECT_EQ(s.h.backend.requests(kTags).size(), 2u);
  EXPECT_TRUE(s.h.isVisible(&s.screen->bgScrollView()));
  EXPECT_FALSE(s.h.isVisible(s.screen->noContentView().get()));
  EXPECT_EQ(s.basicValue(0, 0), "中国");
}

TEST(PLCustomerPortraitPreviewViewController, AnArchiveMakesItWithTheSameDefaults) {
  auto made = os::ClassRegistry::shared().create<PLCustomerPortraitPreviewViewController>(
      "PLCustomerPortraitPreviewViewController");
  // Created by its registered name and without any setter called, so the defaults have to come
  // from the class itself.
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->userId(), "");
  EXPECT_FALSE(made->updateSuccessBlock());
}

}  // namespace
