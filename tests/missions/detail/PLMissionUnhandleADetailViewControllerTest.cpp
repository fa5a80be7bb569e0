// The decision on a postponement as its openers show it, against the fake back-end and object
// storage: the texts for each kind of decision, the photos and clips it fetches, the clip list
// sizing the screen, and leaving it.
#include "missions/detail/PLMissionUnhandleADetailViewController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "foundation/text/PLStringLayout.h"
#include "missions/process/PLMissionProgressAudiosCell.h"
#include "platform/ui/Storyboard.h"
#include "tests/missions/list/search/MissionScreenScene.h"
#include "tests/support/foundation/StorageCredential.h"
#include "tests/support/platform/FakeObjectStorage.h"
#include "tests/support/platform/TestImages.h"

namespace {

constexpr const char* kQuery = "cs/task/query";

std::string ok(const std::string& result) {
  return R"({"success":1,"result":)" + result + "}";
}

struct DecisionScene : MissionScreenScene {
  DecisionScene() {
    grantObjectStorage(h.backend, storage);
    const auto png = testPicture(30, 20, false)->pngData();
    for (const char* key : {"notDeal/a.png", "notDeal/b.png"})
      storage.putObject(key, std::string(png.begin(), png.end()), "image/png");
    for (const char* key : {"voice/a.mp3", "voice/b.mp3"})
      storage.putObject(key, std::string(2048, 'v'), "audio/mpeg");
  }
  std::shared_ptr<PLMissionUnhandleADetailViewController> make() {
    auto made = std::dynamic_pointer_cast<PLMissionUnhandleADetailViewController>(
        ui::Storyboard::storyboardWithName("MissionDetail")
            ->instantiateViewControllerWithIdentifier("PLMissionUnhandleADetailViewController"));
    made->setTaskID("1001");
    return made;
  }
  void open(const std::string& answer, bool wait = true) {
    h.backend.reply(kQuery, answer);
    push(std::make_shared<ui::ViewController>());
    screen = make();
    push(screen);
    if (wait) settle();
  }
  ui::ViewController* top() { return nav->topViewController(); }
  // Object-storage answers come from the client's own thread: waits for them in real time.
  bool waitFor(const std::function<bool()>& done) {
    return os::MainQueue::runUntil(
        [&] {
          h.pump();
          return done();
        },
        10);
  }
  void back() {
    h.tap(screen->navigationItem().leftBarButtonItems().at(0)->view());
    h.advance(0.6);
  }

  FakeObjectStorage storage;
  std::shared_ptr<PLMissionUnhandleADetailViewController> screen;
};

TEST(PLMissionUnhandleADetailViewController, TheDecisionShowsItsTextsOrNone) {
  struct Case {
    const char* name;
    const char* result;
    const char* time;
    const char* reason;
    const char* approver;
    const char* state;
    const char* explanation;
  };
  const Case cases[] = {
      {"waiting",
       R"({"autoActiveDate":"2026-12-20 09:00:00","notDealReason":"ZBY12",)"
       R"("approverName":"王经理","approvalStatus":"","notDealExplain":"业主出差"})",
       "2026-12-20 09:00:00", "备货中", "王经理", "待审批", "业主出差"},
      {"passed", R"({"notDealReason":"ZBY13","approverName":"王经理","approvalStatus":"1"})", "无",
       "天气原因", "王经理", "通过", "无"},
      {"refused", R"({"notDealReason":"ZBY14","approverName":"王经理","approvalStatus":"2"})", "无",
       "客户原因", "王经理", "拒绝", "无"},
      {"no approver", R"({"notDealReason":"ZBY99","approvalStatus":"1"})", "无", "", "无", "无",
       "无"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    DecisionScene s;
    s.open(ok(c.result));
    EXPECT_EQ(s.screen->title(), "暂不处理审批结果");
    EXPECT_EQ(s.h.backend.lastRequest(kQuery)->json(), (os::Value{{"orderId", "1001"}}));
    EXPECT_EQ(s.screen->willActiveTime().text(), c.time);
    EXPECT_EQ(s.screen->reasonLabel().text(), c.reason);
    EXPECT_EQ(s.screen->approvalMan().text(), c.approver);
    EXPECT_EQ(s.screen->approvalState().text(), c.state);
    EXPECT_EQ(s.screen->markTextView().remarks(), c.explanation);
    EXPECT_EQ(s.screen->markTextView().leftLabel().text(), "说明");
    EXPECT_FALSE(s.screen->markTextView().editAble());
    EXPECT_TRUE(s.h.isVisible(&s.screen->audioNone()));
    EXPECT_EQ(s.screen->audioNone().text(), "无");
    EXPECT_FALSE(s.loadingShown());
  }
}

TEST(PLMissionUnhandleADetailViewController, TheExplanationShowsAboveThePhotos) {
  for (const std::string explanation :
       {"业主出差",
        "业主出差一周，回来后再约上门时间，钥匙已交物业前台保管，请联系前台领取后处理"}) {
    SCOPED_TRACE(explanation);
    DecisionScene s;
    s.open(ok(R"({"approverName":"王经理","approvalStatus":"1","notDealExplain":")" + explanation +
              R"("})"));
    s.h.pump();
    auto& mark = s.screen->markTextView();
    auto& text = mark.textView();
    EXPECT_EQ(text.text(), explanation);
    EXPECT_TRUE(s.h.isVisible(&text));
    EXPECT_GE(text.frame().height(),
              PLString::calculateHeightWithText(explanation, text.font(), mark.tvWidth()));
    EXPECT_LE(mark.frame().maxY(), s.screen->problemImages().frame().minY());
    EXPECT_NE(s.h.label("说明"), nullptr);
  }
}

TEST(PLMissionUnhandleADetailViewController, AFailedQueryKeepsTheFirstTexts) {
  DecisionScene s;
  s.open(R"({"success":0,"error":"查询失败"})");
  EXPECT_EQ(s.h.toast(), "查询失败");
  EXPECT_EQ(s.screen->approvalMan().text(), "");
  EXPECT_EQ(s.screen->approvalState().text(), "");
  EXPECT_FALSE(s.loadingShown());
  EXPECT_TRUE(s.storage.requests().empty());
}

TEST(PLMissionUnhandleADetailViewController, PhotosAreFetchedByTheirListOnly) {
  struct Case {
    const char* name;
    const char* list;
    size_t shown;  // photos in the grid afterwards; it held one before the answer
    size_t fetched;
  };
  const Case cases[] = {
      {"two keys", R"(,"imgUrlList":["notDeal/a.png",{"imgUrl":"notDeal/b.png"}])", 2, 2},
      {"an empty list", R"(,"imgUrlList":[])", 0, 0},
      {"no list", "", 1, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    DecisionScene s;
    FakeBackend::Reply answer;
    answer.body = ok(std::string(R"({"approverName":"王经理")") + c.list + "}");
    const auto held = s.h.backend.holdOnce(kQuery, answer);
    s.open(ok("{}"), false);
    s.screen->problemImages().setPhotosArray({testPicture(10, 10, false)});
    s.h.backend.release(held);
    s.settle();
    s.waitFor([&] { return s.screen->problemImages().photosArray().size() == c.shown; });
    EXPECT_EQ(s.screen->problemImages().photosArray().size(), c.shown);
    EXPECT_EQ(s.storage.requests("GET").size(), c.fetched);
  }
}

TEST(PLMissionUnhandleADetailViewController, ClipsAreAskedForByKeyAndSizeTheirList) {
  DecisionScene s;
  s.open(ok(R"({"approverName":"王经理","voiceList":["voice/a.mp3",{"imgUrl":"voice/b.mp3"},)"
            R"({"name":"lost"},5]})"));
  ASSERT_TRUE(s.waitFor([&] { return s.screen->audios().size() == 3; }));
  std::vector<std::string> keys;
  for (const auto& clip : s.screen->audios()) keys.push_back(clip->Key);
  std::sort(keys.begin(), keys.end());
  EXPECT_EQ(keys, (std::vector<std::string>{"..", "voice/a.mp3", "voice/b.mp3"}));
  EXPECT_EQ(s.h.toast(), "音频获取失败");  // the clip without a key
  EXPECT_FALSE(s.h.isVisible(&s.screen->audioNone()));
  EXPECT_EQ(s.screen->audioTableHeightConst(), 240);
  EXPECT_EQ(s.screen->audioTable().frame().height(), 240);

  auto* row = dynamic_cast<PLMissionProgressAudiosCell*>(
      s.screen->audioTable().cellForRowAtIndexPath({0, 0}));
  ASSERT_NE(row, nullptr);
  s.h.tap(&row->playBtn());
  EXPECT_EQ(s.screen->audioTableHeightConst(), 286);
  s.h.pump();
  EXPECT_EQ(s.screen->audioTable().frame().height(), 286);
}

TEST(PLMissionUnhandleADetailViewController, BackPopsOrDismissesWhatAPushPresented) {
  {
    DecisionScene s;
    s.open(ok("{}"));
    s.back();
    EXPECT_NE(s.top(), s.screen.get());
    EXPECT_TRUE(s.screen->hasPopViewController());
  }
  {
    DecisionScene s;
    s.h.backend.reply(kQuery, ok("{}"));
    s.screen = s.make();
    s.screen->isJPushComing = true;
    auto presented = std::make_shared<ui::NavigationController>(s.screen);
    s.nav->present(presented, false);
    s.settle();
    EXPECT_EQ(s.h.visibleController(), s.screen.get());
    s.back();
    EXPECT_EQ(s.nav->presentedViewController(), nullptr);
    EXPECT_TRUE(s.screen->hasPopViewController());
  }
}

}  // namespace
