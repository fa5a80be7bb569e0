// The mission detail screen against the fake back-end: what it loads when, how a failed load and
// a late answer show, the reloads after changes elsewhere, the prompt to complete a robot-made
// repair, and the reports of the same room.
#include "missions/detail/screen/PLMissionDetailViewController.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "missions/detail/views/PLMissonSendOrderRepairCell.h"
#include "missions/list/edit/PLMissionToEditViewController.h"
#include "platform/os/NotificationCenter.h"
#include "platform/ui/TextLayout.h"
#include "property_files/PLPropertyAllReportsController.h"
#include "tests/missions/detail/screen/DetailScreenScene.h"

namespace {

using namespace detail_paths;

// Holding an answer takes a whole Reply, while setting a standing one takes the body alone; the
// other members keep their defaults.
FakeBackend::Reply reply(const std::string& body) {
  FakeBackend::Reply r;
  r.body = body;
  return r;
}

bool prompting(DetailScreenScene& s) {
  return s.shows("请完善报修信息");
}

// A repair of the daily kind whose position, part and problem the robot left out.
void robotMade(DetailScreenScene& s) {
  s.info.erase("positionId");
  s.info.erase("posProductionId");
  // Set to "0" and not erased: a problem of "0" counts as left out, whereas one such as PR1 counts
  // as known.
  s.info["problemId"] = "0";
}

}  // namespace

TEST(PLMissionDetailViewController, OpeningShowsTheIndicatorLoadsTheDetailAndTheContactsOnly) {
  DetailScreenScene s;
  // Both answers have to be held, because the quotes' answer alone already takes the indicator
  // away.
  const auto offers = s.h.backend.holdOnce(kOffers, reply(ok("[]")));
  const auto detail = s.h.backend.holdOnce(kInfo, reply(s.detailAnswer()));
  s.open(false);
  ASSERT_TRUE(s.waitFor([&] { return s.sent(kInfo) == 1 && s.sent(kContacts) == 1; }));
  EXPECT_TRUE(s.loadingShown());
  s.h.backend.release(offers);
  s.h.backend.release(detail);
  s.settle();
  // Gives the indicator time to go before it is checked.
  s.h.advance(0.5);
  EXPECT_FALSE(s.loadingShown());
  EXPECT_EQ(s.sent(kOffers), 1u);
  // Dispatches and plans are not part of the opening; they wait until their tab is paged to.
  EXPECT_EQ(s.sent(kDispatches), 0u);
  EXPECT_EQ(s.sent(kPlans), 0u);
  EXPECT_NE(s.h.backend.lastRequest(kContacts)->query.find("orderId=1001"), std::string::npos);
}

TEST(PLMissionDetailViewController, APullDuringASlowLoadKeepsThePullsAnswer) {
  DetailScreenScene s;
  s.info["orderCode"] = "OLD";
  // The answer is built here, while the code is still OLD, and keeps that content although info
  // changes later.
  const auto slow = s.h.backend.holdOnce(kInfo, reply(s.detailAnswer()));
  s.open(false);
  // The quotes' answer takes the indicator away while the detail is still out.
  ASSERT_TRUE(s.waitFor([&] { return s.sent(kInfo) == 1 && !s.loadingShown(); }));
  s.info["orderCode"] = "NEW";
  // Serves the requests after the held one, so the pull gets NEW while the first load is still
  // waiting.
  s.h.backend.reply(kInfo, s.detailAnswer());
  s.h.pullToRefresh(&s.screen->scrollView());
  // NEW has to be on the screen before the old answer is let go; otherwise the order under test,
  // new first and old last, would not be certain.
  ASSERT_TRUE(s.waitFor([&] { return s.shows("NEW"); }));
  s.h.backend.release(slow);
  s.settle();
  // The first load's answer arrives last and must be dropped, or the user would see older data
  // after a pull.
  EXPECT_TRUE(s.shows("NEW"));
  EXPECT_FALSE(s.shows("OLD"));
}

TEST(PLMissionDetailViewController, PagingLoadsDispatchesAndPlansOnceAndNothingForLetters) {
  {
    DetailScreenScene s;
    s.open();
    s.page("方案");
    s.page("联系");
    s.page("方案");
    // Two visits and one request: coming back to a tab uses what it has already loaded.
    EXPECT_EQ(s.sent(kPlans), 1u);
    s.page("派单");
    s.page("方案");
    s.page("派单");
    EXPECT_EQ(s.sent(kDispatches), 1u);
    // The one request is the opening's; paging back to 联系 adds none.
    EXPECT_EQ(s.sent(kContacts), 1u);
  }
  {
    DetailScreenScene s;
    s.open();
    auto& dispatches = s.screen->scrollView().actionScrollView().senderOrderView();
    // The switch to the letters comes before the page is shown, so the 派单 tab opens on them and
    // has no dispatches to ask for.
    dispatches.repairBuilderChangedToShow(dispatches.builderButton());  // the letters
    s.page("派单");
    EXPECT_EQ(s.sent(kDispatches), 0u);
  }
}

// A dispatch naming its responsible engineer, in the 派单 tab: every caption of its card shows
// whole, the long 责任单位工程师 too, and each value starts after its caption.
TEST(PLMissionDetailViewController, ADispatchsValuesStartAfterTheirCaptions) {
  DetailScreenScene s;
  s.h.backend.reply(kDispatches, ok(R"({"dispatchList":[{"builderEngineerName":"李工",
      "responsibilityParty":"一建","maintenanceParty":"维修队","remark":"补漆",
      "orderBillDateStr":"2025-06-01 10:00","finishedTime":"2025-06-02"}]})"));
  s.open();
  s.page("派单");
  s.settle();
  s.h.advance(0.5);
  // Only a card that is really on the screen counts, since the check is about what the user sees.
  auto* card = s.h.find<PLMissonSendOrderRepairCell>(
      [&](const PLMissonSendOrderRepairCell& c) { return s.h.isVisible(&c); });
  ASSERT_NE(card, nullptr);
  auto onCard = [&](const std::string& text) {
    // Limited to the card, because the same caption or value may stand elsewhere on the screen.
    return s.h.find<ui::Label>([&](const ui::Label& l) {
      return l.text() == text && l.isDescendantOf(card) && s.h.isVisible(&l);
    });
  };
  // Converts to window coordinates, so that labels in different parent views can be compared.
  auto frame = [](const ui::View& v) { return v.convertRectTo(v.bounds(), nullptr); };
  for (const auto& [title, value] : std::vector<std::pair<std::string, std::string>>{
           {"责任单位", "一建"}, {"维修单位", "维修队"}, {"责任单位工程师", "李工"}}) {
    SCOPED_TRACE(title);
    auto* caption = onCard(title);
    auto* shown = onCard(value);
    ASSERT_NE(caption, nullptr);
    ASSERT_NE(shown, nullptr);
    // The width the text needs in the caption's font, whatever width the label was given.
    const double textWidth = ui::textWidth(caption->text(), caption->font());
    EXPECT_LE(textWidth, frame(*caption).width()) << "cut";
    // Measured from the end of the text and not of the label's frame: a caption at 10 whose text
    // is 60 wide needs its value at 76 or further right.
    EXPECT_GE(frame(*shown).minX(), frame(*caption).minX() + textWidth + 6)
        << "runs into its value";
  }
}

TEST(PLMissionDetailViewController, AFailedLoadShowsTheNoDataViewUntilAReloadSucceeds) {
  DetailScreenScene s;
  s.firstAnswer = failed("服务器开小差");
  s.open();
  EXPECT_EQ(s.h.toast(), "服务器开小差");
  EXPECT_EQ(s.screen->errorString(), "服务器开小差");
  EXPECT_TRUE(s.h.isVisible(&s.screen->noDateView()));

  // Its button reloads with the indicator; a failure again keeps it.
  const auto offers = s.h.backend.holdOnce(kOffers, reply(ok("[]")));
  const auto detail = s.h.backend.holdOnce(kInfo, reply(failed("服务器开小差")));
  s.h.tap(&s.screen->noDateView());
  ASSERT_TRUE(s.waitFor([&] { return s.sent(kInfo) == 2; }));
  EXPECT_TRUE(s.loadingShown());
  s.h.backend.release(offers);
  s.h.backend.release(detail);
  s.settle();
  // Still two after settling: a failed reload does not try again by itself.
  EXPECT_EQ(s.sent(kInfo), 2u);
  EXPECT_TRUE(s.h.isVisible(&s.screen->noDateView()));

  // A pull reloads too, and success hides it.
  s.reload();
  EXPECT_EQ(s.sent(kInfo), 3u);
  EXPECT_FALSE(s.h.isVisible(&s.screen->noDateView()));
  // The message goes together with the view; a leftover one would still mark the load as failed.
  EXPECT_FALSE(s.screen->errorString());
}

// A list's answer refreshes the screen too; only the detail's own answer may clear its failure.
TEST(PLMissionDetailViewController, AListAnsweringAfterAFailedLoadKeepsTheNoDataView) {
  DetailScreenScene s;
  s.firstAnswer = failed("服务器开小差");
  // Held back so that it arrives after the detail has failed, which is the order that could wipe
  // out the failure.
  const auto contacts = s.h.backend.holdOnce(kContacts, reply(ok(R"({"contactRecordList":[]})")));
  s.open(false);  // settling would wait for the held answer
  // Waits for the error as well as for the request, so that the release below surely comes after
  // the failure.
  ASSERT_TRUE(
      s.waitFor([&] { return s.sent(kContacts) == 1 && s.screen->errorString().has_value(); }));
  ASSERT_TRUE(s.h.isVisible(&s.screen->noDateView()));
  s.h.backend.release(contacts);
  s.settle();
  EXPECT_EQ(s.screen->errorString(), "服务器开小差");
  EXPECT_TRUE(s.h.isVisible(&s.screen->noDateView()));
}

TEST(PLMissionDetailViewController, NotificationsReloadWhatTheyNameWhenTheScreenComesBack) {
  DetailScreenScene s;
  s.open();
  ASSERT_EQ(s.sent(kContacts), 1u);

  // A plan was submitted on a screen above: the plans reload on return, nothing else.
  s.nav->pushViewController(std::make_shared<ui::ViewController>(), false);
  s.h.pump();
  // The type names the list to reload; plan must not touch the contacts or the detail.
  os::NotificationCenter::defaultCenter().post(PLMissionDetailViewController::kListRequestChanged,
                                               os::Value{{"type", "plan"}});
  s.nav->popViewController(false);
  s.settle();
  // A moment more and a second settling, to catch a request that starts only after the return has
  // finished.
  s.h.advance(0.1);
  s.settle();
  EXPECT_EQ(s.sent(kPlans), 1u);
  EXPECT_EQ(s.sent(kContacts), 1u);
  EXPECT_EQ(s.sent(kInfo), 1u);

  // A mission changed elsewhere: the detail reloads with the clear indicator.
  s.nav->pushViewController(std::make_shared<ui::ViewController>(), false);
  s.h.pump();
  // Posted without naming a list, unlike the one above: this one reloads the detail itself.
  os::NotificationCenter::defaultCenter().post(PLMissionDetailViewController::kSomethingChanged);
  const auto offers = s.h.backend.holdOnce(kOffers, reply(ok("[]")));
  const auto held = s.h.backend.holdOnce(kInfo, reply(s.detailAnswer()));
  s.nav->popViewController(false);
  s.h.advance(0.02);
  ASSERT_TRUE(s.waitFor([&] { return s.sent(kInfo) == 2; }));
  EXPECT_TRUE(s.loadingShown());
  EXPECT_TRUE(s.shows("奋力加载中..."));
  s.h.backend.release(offers);
  s.h.backend.release(held);
  s.settle();
  s.h.advance(0.5);
  // The mark of a change is cleared by the reload; if it stayed, the next return would load again
  // for nothing.
  EXPECT_FALSE(s.screen->infoChanged());
  // The detail's reload does not fetch the plans again.
  EXPECT_EQ(s.sent(kPlans), 1u);
}

TEST(PLMissionDetailViewController, TheRobotMadePromptFollowsWhoMayCompleteTheRepair) {
  struct Case {
    const char* name;
    std::string permission;
    std::string company;
    std::function<void(os::Value&)> change;
    bool asked;
  };
  auto none = [](os::Value&) {};
  // Each case starts from the same incomplete repair and differs by user or by one field. The
  // engineer of the mission is asked, and so is the acting company on another engineer's mission,
  // while an AP10 user of 0101 on that same mission is not.
  const Case cases[] = {
      {"its engineer", "AP10", "0101", none, true},
      {"a builder", "AP02", "0101", none, false},
      {"a builder's worker", "AP07", "0101", none, false},
      {"someone else", "AP10", "0101", [](auto& i) { i["engineerNameId"] = "E9"; }, false},
      {"the acting company", "AP10", "01020488", [](auto& i) { i["engineerNameId"] = "E9"; }, true},
      {"a closed repair", "AP10", "0101", [](auto& i) { i["orderStatus"] = "非正常关闭"; }, false},
      {"a known problem", "AP10", "0101", [](auto& i) { i["problemId"] = "PR1"; }, false},
      {"a special repair", "AP10", "0101", [](auto& i) { i["maintenanceType"] = "专项维修"; },
       false},
      {"a complaint", "AP10", "0101", [](auto& i) { i["orderType"] = "投诉"; }, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    DetailScreenScene s(c.permission, c.company);
    // Has to come before the case's own change; the other way round it would reset the known
    // problem PR1 to "0" and the prompt would show.
    robotMade(s);
    c.change(s.info);
    s.open();
    EXPECT_EQ(prompting(s), c.asked);
  }
}

TEST(PLMissionDetailViewController, TheRobotMadePromptCancelLeavesTheScreen) {
  DetailScreenScene s;
  robotMade(s);
  s.open();
  ASSERT_TRUE(prompting(s));
  s.h.tap(s.h.button("取消"));
  s.h.advance(1);
  EXPECT_FALSE(prompting(s));
  // The same count as after a returned mission: the detail screen has left the stack.
  EXPECT_EQ(s.nav->viewControllers().size(), 2u);
}

TEST(PLMissionDetailViewController, CompletingOpensTheEditScreenOnACopyAndThePromptComesBack) {
  struct Case {
    const char* company;
    const char* engineer;
    bool robotSource;
  };
  // The mission's own engineer edits as a robot source; the acting company, on a mission of E9,
  // reaches the same screen without that mark.
  for (const Case& c : {Case{"0101", "A1", true}, Case{"01020488", "E9", false}}) {
    SCOPED_TRACE(c.company);
    DetailScreenScene s("AP10", c.company);
    robotMade(s);
    s.info["engineerNameId"] = c.engineer;
    s.open();
    ASSERT_TRUE(prompting(s));
    s.h.tap(s.h.button("去完善"));
    s.h.advance(0.5);
    auto* edit = dynamic_cast<PLMissionToEditViewController*>(s.top());
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->isRobotSource, c.robotSource);
    ASSERT_TRUE(edit->modle());
    EXPECT_EQ(edit->modle()->orderId, "1001");
    // Compares the pointers: the edit screen must work on its own object, or unsaved changes would
    // show in the detail behind it.
    EXPECT_NE(edit->modle(), s.screen->handel()->dataModel()->detailModel);
    s.settle();

    s.nav->popViewController(false);
    s.h.advance(0.5);
    s.settle();
    // Returning alone does not ask again; the reload below does, since the answer still lacks the
    // position, the part and the problem.
    EXPECT_FALSE(prompting(s));
    s.reload();
    EXPECT_TRUE(prompting(s));
  }
}

TEST(PLMissionDetailViewController, SameRoomLeavesOneReportsScreenOnTop) {
  DetailScreenScene s;
  s.info["roomList"] =
      os::Value::parse(R"([{"roomId":"77","roomName":"1-101","contactPhone":"13800001111"}])");
  // A reports screen already lies below the detail, as when the user came from there. Opening
  // another on top would leave two in the stack.
  s.push(std::make_shared<PLPropertyAllReportsController>());
  s.open();
  s.h.tap(&s.screen->scrollView().sameTaskButton());
  s.h.advance(1);
  // Counts through the whole stack, because a look at the top alone would miss an old one below.
  int reports = 0;
  for (const auto& screen : s.nav->viewControllers())
    reports += dynamic_cast<PLPropertyAllReportsController*>(screen.get()) ? 1 : 0;
  EXPECT_EQ(reports, 1);
  auto* top = dynamic_cast<PLPropertyAllReportsController*>(s.top());
  ASSERT_NE(top, nullptr);
  EXPECT_TRUE(top->ismissionSameRoom);
  // The room's id comes as the string "77" and is handed over as a number.
  EXPECT_EQ(top->roomID, 77);
  EXPECT_EQ(top->phoneNumber, "13800001111");
}

TEST(PLMissionDetailViewController, EveryTimeOfTheDetailShowsNoneForAStampOfNoTime) {
  struct Case {
    const char* stamp;  // as the answer carries it; nullptr leaves the member out
    const char* shown;
  };
  // The stamps are JSON texts, so 0 and "0" are a number and a string, and both mean no time, as
  // do an empty string and a missing member. 1767196800000 is in milliseconds: 16:00 UTC on the
  // last day of 2025, which is midnight in Shanghai.
  const Case cases[] = {
      {nullptr, "无"},
      {R"("")", "无"},
      {"0", "无"},
      {R"("0")", "无"},
      {"1767196800000", "2026-01-01 00:00:00"},
      {R"("1767196800000")", "2026-01-01 00:00:00"},
  };
  // Paired by position with the labels below: the fourth field, acceptTimeStamp, belongs to the
  // fourth label. A new field needs its label at the same place.
  const char* fields[] = {"createdTimeStamp", "expectVisitTimeStamp",     "handleTimeStamp",
                          "acceptTimeStamp",  "orderAssignmentTimeStamp", "foremanReceiveTimeStamp",
                          "replyDeadline"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stamp ? c.stamp : "absent");
    DetailScreenScene s;
    // For nullptr nothing is set, so the case relies on the scene's mission not carrying these
    // members itself.
    if (c.stamp)
      for (const char* field : fields) s.info[field] = os::Value::parse(c.stamp);
    s.open();
    auto& view = s.screen->scrollView();
    const ui::Label* labels[] = {&view.acceptTime(),
                                 &view.suitAbleTime(),
                                 &view.lastestTime(),
                                 &view.acceptTimeStamp(),
                                 &view.orderAssignmentTimeStamp(),
                                 &view.foremanReceiveTimeStamp(),
                                 &view.replyDeadline()};
    for (size_t i = 0; i < std::size(labels); ++i)
      EXPECT_EQ(labels[i]->text(), c.shown) << fields[i];
  }
}
