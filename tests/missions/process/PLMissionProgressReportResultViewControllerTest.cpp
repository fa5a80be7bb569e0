// The progress-report result against the fake back-end and object storage: the record handed
// over or read by id, the sections each state shows, the close-approval texts, the signature and
// recordings, the workers' evaluation and the customer-information change log.
#include "missions/process/PLMissionProgressReportResultViewController.h"

#include <gtest/gtest.h>

#include "customers/info_file/PLHomeCustomerUpdateInfoViewController.h"
#include "foundation/session/PLSingleton.h"
#include "tests/missions/process/LetterScene.h"
#include "tests/support/foundation/StorageCredential.h"
#include "tests/support/platform/FakeObjectStorage.h"
#include "tests/support/platform/TestImages.h"

namespace {

// The fake back-end finds requests by these paths. A wrong path would make a check for "no
// request" pass unnoticed, which is why kRead and kDimension are also used in cases that expect
// exactly one request.
constexpr const char* kRead = "cs/task/closeApproval";
constexpr const char* kDimension = "app/task/queryDimension";
constexpr const char* kTags = "app/base/visitCust/getTagOperLogByCustomerId";

struct ResultScene : LetterScene {
  explicit ResultScene(const std::string& permission = "AP10",
                       const std::string& company = "0101") {
    // The session is shared by the whole process and outlives a scene, so each scene writes all
    // three values before a screen is made. Permission and company decide later whether workers
    // are rated.
    PLSingleton::shareInstance().saveUserInfo(
        {{"accountId", "A1"}, {"permission", permission}, {"companyCode", company}});
    // Makes the storage reachable for the screen by default. A test that wants a refusal registers
    // its own reply for the token request after this and before opening the screen.
    grantObjectStorage(h.backend, storage);
    const auto png = testPicture(30, 20, false)->pngData();
    storage.putObject("sign/a.png", std::string(png.begin(), png.end()), "image/png");
    for (const char* key : {"voice/a.mp3", "voice/b.mp3"})
      storage.putObject(key, std::string(2048, 'v'), "audio/mpeg");
  }
  // Opens the screen as the mission detail does, with the record, or with a report id.
  void open(const std::string& record, const std::optional<std::string>& reportId = "0") {
    // Puts a plain controller directly below the screen in the navigation stack.
    push(std::make_shared<ui::ViewController>());
    screen = make<PLMissionProgressReportResultViewController>(
        "MissionDetail", "PLMissionProgressReportResultViewController");
    // The record, the ids and the owners are set before the push, because the screen starts
    // reading and laying out as soon as it is pushed. The default report id "0" counts as no id:
    // the record is shown as given and nothing is requested.
    screen->model = PLMissionActionReportModel::fromDictionary(os::Value::parse(record));
    screen->setTaskId("1001");
    screen->setReportId(reportId);
    // The list is set even when there are no owners, so the screen gets an empty list and not an
    // unset one. A test has to fill owners before it calls open, since they are copied here.
    screen->ownerList = std::vector<PLPropertyFileSearchKeywordOwnerListModel>{};
    for (const auto& [id, name] : owners) {
      PLPropertyFileSearchKeywordOwnerListModel owner;
      owner.customerId = id;
      owner.ownerName = name;
      screen->ownerList->push_back(owner);
    }
    push(screen);
    settle();
  }
  PLMissionProgressReportResultScrollView& view() { return screen->scrollView(); }
  bool shown(const ui::View& v) { return h.isVisible(&v); }
  // Object-storage answers come from the client's own thread: waits for them in real time.
  bool waitFor(const std::function<bool()>& done) {
    // Pumps the scene on each round so that an arrived answer also reaches the views before the
    // condition is tested. It gives up after 10 seconds and returns false, so callers wrap it in
    // ASSERT_TRUE.
    return os::MainQueue::runUntil(
        [&] {
          h.pump();
          return done();
        },
        10);
  }

  FakeObjectStorage storage;
  // Pairs of customer id and owner name. Their order is kept, and it shows in the request and in
  // the joined names.
  std::vector<std::pair<std::string, std::string>> owners;
  std::shared_ptr<PLMissionProgressReportResultViewController> screen;
};

}  // namespace

TEST(PLMissionProgressReportResultViewController, AHandedRecordIsShownAndAnIdIsRead) {
  {
    ResultScene s;
    s.open(R"({"orderTitle":"漏水","progressStatus":"实施中","progressDescrible":"已开工"})");
    EXPECT_TRUE(s.h.backend.requests(kRead).empty());
    EXPECT_EQ(s.screen->title(), "汇报进展详情");
    EXPECT_EQ(s.view().mainTitle().text(), "漏水");
    EXPECT_EQ(s.view().progressState().text(), "实施中");
    EXPECT_EQ(s.view().describleLable().text(), "已开工");
    // The record has no such time, and the label then reads "无" instead of staying blank.
    EXPECT_EQ(s.view().outTimeLabel().text(), "无");
  }
  {
    ResultScene s;
    // The reply must be registered before open, which sends the request. The payload key is
    // spelled closeAproval, unlike the path, and the title reaches the screen only under that
    // spelling.
    s.h.backend.reply(kRead, LetterScene::ok(R"({"closeAproval":{"orderTitle":"堵塞"}})"));
    s.open("{}", std::string("R9"));
    const auto sent = s.h.backend.requests(kRead);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].json().value("progressReportId", ""), "R9");
    ASSERT_TRUE(s.screen->model);
    // Neither the handed record nor the reply contains a task id, so the 1001 must have been put
    // into the new model from the id given to the screen.
    EXPECT_EQ(s.screen->model->taskID, "1001");
    EXPECT_EQ(s.view().mainTitle().text(), "堵塞");
  }
  {
    ResultScene s;
    s.h.backend.reply(kRead, LetterScene::failed("查询失败"));
    // A usable record is handed over together with a report id. The empty title after the failed
    // read shows that the id wins and that the record is not used as a fallback.
    s.open(R"({"orderTitle":"漏水"})", std::string("R9"));
    EXPECT_EQ(s.h.toast(), "查询失败");
    EXPECT_EQ(s.view().mainTitle().text(), "");
  }
}

TEST(PLMissionProgressReportResultViewController, EachStateShowsItsSections) {
  struct Case {
    const char* state;
    bool endState;
    const char* during;
    bool sideStation;
    bool approval;
    bool acceptance;
  };
  // Only the first two states are end states. The caption of the middle pictures changes with the
  // state, and the last two states share one caption while differing in the side-station pictures.
  const Case cases[] = {
      {"非正常关闭", true, "图片凭证", false, true, false},
      {"已完成", true, "维修后图片", true, false, false},
      {"维修完成", false, "维修完成图片", true, false, true},
      {"实施中", false, "维修中图片", true, false, false},
      {"备货中", false, "维修中图片", false, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.state);
    ResultScene s;
    // The accepting person is in the record for every state, so the name staying out of sight in
    // four of the five cases is decided by the state and not by a missing field.
    s.open(std::string(R"({"progressStatus":")") + c.state + R"(","acceptPeopleName":"周八"})");
    auto& v = s.view();
    EXPECT_EQ(s.shown(v.endOrderStateView()), c.endState);
    EXPECT_EQ(v.rightNowImages().leftBoldLabel().text(), c.during);
    // Reads the view's own hidden flag, where the neighbouring checks ask the scene whether the
    // view can be seen.
    EXPECT_EQ(!v.sideStationImages().isHidden(), c.sideStation);
    EXPECT_EQ(s.shown(v.appvoalContentLabel()), c.approval);
    EXPECT_EQ(s.shown(v.closeReasonContentLabel()), c.approval);
    EXPECT_EQ(s.shown(v.acceptedMan()), c.acceptance);
    if (c.acceptance) {
      EXPECT_EQ(v.acceptedMan().text(), "周八");
    }
  }
}

TEST(PLMissionProgressReportResultViewController, AnAbnormalCloseShowsItsApproval) {
  struct Case {
    const char* name;
    const char* fields;
    const char* approver;
    const char* state;
  };
  // Status "1" reads as passed, "2" as refused, and a missing status as still waiting. A missing
  // approver overrides the status: the last case has "1" and still shows "无" in both labels.
  const Case cases[] = {
      {"passed", R"("approvalStatus":"1","approvalName":"王经理")", "王经理", "通过"},
      {"refused", R"("approvalStatus":"2","approvalName":"王经理")", "王经理", "拒绝"},
      {"waiting", R"("approvalName":"王经理")", "王经理", "待审批"},
      {"no approver", R"("approvalStatus":"1")", "无", "无"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ResultScene s;
    // The fixed part ends with a comma, so the fields of a case must be a non-empty fragment
    // without braces. The waiting case, for example, adds only the approver's name before the
    // closing brace.
    s.open(std::string(R"({"progressStatus":"非正常关闭","closeReasonVal":"重复报修",)") +
           c.fields + "}");
    EXPECT_EQ(s.view().closeReasonContentLabel().text(), "重复报修");
    EXPECT_EQ(s.view().appvoalManContent().text(), c.approver);
    EXPECT_EQ(s.view().appvoalContentLabel().text(), c.state);
  }
}

TEST(PLMissionProgressReportResultViewController, TheSignatureReplacesThePlaceholderOrToasts) {
  // Without a storage grant the signature cannot be fetched.
  for (bool granted : {true, false}) {
    SCOPED_TRACE(granted);
    ResultScene s;
    if (!granted)
      s.h.backend.reply("uaa/app/base/auth/getOssAccessToken", LetterScene::failed("无权访问"));
    s.open(R"({"progressStatus":"已完成","signedResourceId":["sign/a.png"]})");
    auto& v = s.view();
    EXPECT_TRUE(s.shown(v.endOrderStateView()));
    if (granted) {
      // The picture is fetched in the background, so the test waits for it before comparing. The
      // image view must then hold the very same image object, and the "none" text must be gone.
      ASSERT_TRUE(s.waitFor([&] { return v.images_sign() != nullptr; }));
      EXPECT_EQ(v.signImage().image(), v.images_sign());
      EXPECT_FALSE(s.shown(v.signNone()));
    } else {
      // The toast is the only sign that the fetch has ended, so the checks for the missing
      // signature come after it.
      ASSERT_TRUE(s.waitFor([&] { return s.h.toast() == "签名图片获取失败"; }));
      EXPECT_EQ(v.images_sign(), nullptr);
      EXPECT_NE(v.signImage().image(), nullptr);  // the placeholder stays
    }
  }
}

TEST(PLMissionProgressReportResultViewController, RecordingsSizeTheirSection) {
  ResultScene s;
  // The two recordings use the two forms a record may have, a plain key and an object with the key
  // under imgUrl. Both must end up in the list.
  s.open(R"({"progressStatus":"已完成","voice":["voice/a.mp3",{"imgUrl":"voice/b.mp3"}]})");
  auto& v = s.view();
  // Waits for the clips and for the list's height together, because the sums below are only
  // meaningful once the height has been set.
  ASSERT_TRUE(s.waitFor([&] { return v.audios().size() == 2 && v.audioTableHeightConst > 0; }));
  EXPECT_FALSE(s.shown(v.audioNone()));
  // Both values follow the list's height by a fixed amount. With a list 160 high they would be 358
  // and 210; the 148 between them stays the same for any height.
  EXPECT_EQ(v.signAndAudioViewHeight, v.audioTableHeightConst + 198);
  EXPECT_EQ(v.signTitleLabelTopConst, v.audioTableHeightConst + 50);
}

TEST(PLMissionProgressReportResultViewController, WorkersAreRatedOnlyForRatingCompanies) {
  struct Case {
    const char* name;
    const char* permission;
    const char* company;
    const char* state;
    bool asked;
  };
  // The first case meets all the conditions. The second changes the permission, the fourth the
  // state, and the third the company together with the state; each of them must keep the request
  // from being sent.
  const Case cases[] = {
      {"rating company", "AP10", "01040501", "已完成", true},
      {"builder side", "AP07", "01040501", "已完成", false},
      {"other company", "AP10", "0101", "非正常关闭", false},
      {"unfinished", "AP10", "01040501", "维修完成", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ResultScene s(c.permission, c.company);
    // The reply has no dimensions at all, so the evaluation view is expected to show even with
    // nothing to rate.
    s.h.backend.reply(kDimension, LetterScene::ok("[]"));
    s.open(std::string(R"({"progressStatus":")") + c.state + R"("})");
    const auto sent = s.h.backend.requests(kDimension);
    EXPECT_EQ(sent.size(), c.asked ? 1u : 0u);
    if (c.asked) {
      EXPECT_EQ(sent[0].json().value("orderId", ""), "1001");
      EXPECT_FALSE(s.view().engineerView().isHidden());
    }
  }
}

TEST(PLMissionProgressReportResultViewController, TheChangeLogNamesOwnersAndTagsOnce) {
  ResultScene s;
  // Has to come before open, which copies the owners into the screen.
  s.owners = {{"C1", "张三"}, {"C2", "李四"}};
  // Both entries carry the same tag and only the first has a time, which sets up the merging of
  // tags and the single update time checked below.
  s.h.backend.reply(kTags, LetterScene::ok(R"([
      {"objName":"张三","operTime":"1765929600000","changeData":[{"tagName":"养宠物"}]},
      {"objName":"李四","changeData":[{"tagName":"养宠物"}]}])"));
  s.open(R"({"progressStatus":"实施中","progressReportId":"R5","couldUpdateCustomerInfo":"1"})");
  const auto sent = s.h.backend.lastRequest(kTags);
  ASSERT_TRUE(sent);
  // The id comes from the record's progressReportId; the screen's own report id is still the
  // default "0".
  EXPECT_EQ(sent->json().value("progressId", ""), "R5");
  EXPECT_EQ(
      sent->json().at("objData"),
      os::Value::parse(R"([{"objId":"C1","objName":"张三"},{"objId":"C2","objName":"李四"}])"));
  EXPECT_FALSE(s.loadingShown());
  auto& v = s.view();
  EXPECT_EQ(v.updateCustomerLabel().text(), "张三、李四");
  EXPECT_EQ(v.customerInfoView().remarks(), "养宠物");
  // 1765929600000 is in milliseconds and falls on midnight UTC, so the expected 08:00 is local
  // time eight hours ahead. The result depends on that time zone.
  EXPECT_EQ(v.updateTimeLabel().text(), "2025-12-17 08:00:00");
  // Only the shown text drops the repeated tag. The array keeps one entry per owner, and that full
  // array goes on to the update screen.
  ASSERT_EQ(s.screen->tagArray().size(), 2u);

  // The customer section is brought into view first so that its button can be tapped; the time
  // advanced after the tap lets the push finish before the top controller is read.
  v.scrollRectToVisible(v.customerView().frame(), false);
  s.h.pump();
  s.h.tap(&v.customerInfoView().rightButton());
  s.h.advance(0.6);
  auto* update = dynamic_cast<PLHomeCustomerUpdateInfoViewController*>(s.top());
  ASSERT_NE(update, nullptr);
  EXPECT_EQ(update->tagArray().size(), 2u);
}
