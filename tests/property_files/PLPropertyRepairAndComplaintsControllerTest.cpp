// The repair and complaint orders of a room or of a visit as a person uses them: choosing up to
// five orders across both pages, viewing a visit's orders, and each page's requests kept apart.
#include "property_files/PLPropertyRepairAndComplaintsController.h"

#include <atomic>

#include <gtest/gtest.h>

#include <algorithm>

#include "foundation/media/PLColor.h"
#include "tests/property_files/PropertyOrdersScene.h"

namespace {

// Drives the two-page order screen against a fake backend and reads the outcome from the lists,
// the confirm button, the toast and the recorded request bodies. byKind makes ids from a kind
// prefix and a running number, so a row that lands in the wrong list or on the wrong page shows by
// its id. Visit registers those answers before it pushes the screen, because opening the screen
// already sends requests, and it keeps what the confirm callback hands over as one string. The
// last test builds its scene by hand, since it must hold one answer back while the other arrives.
constexpr const char* kRoom = "cs/task/getRoomOrder";
constexpr const char* kVisit = "app/task/getVisitOrder";

// Answers repairs ("RL13") with `repairs` rows and complaints with `complaints` rows.
FakeBackend::Responder byKind(int repairs, int complaints) {
  // Captures by copy, so the responder outlives this call. The kind is read from the body and the
  // page from the query, which lets one responder serve both lists. Any orderType other than RL13,
  // a missing one included, is answered with complaints.
  return [=](const FakeBackend::Request& r) {
    const bool repair = r.json().value("orderType", "") == "RL13";
    const auto at = r.query.find("pageNo=");
    const int pageNo = at == std::string::npos ? 1 : std::stoi(r.query.substr(at + 7));
    // Ids run on by a fixed step of 20 whatever the row count: page 2 starts at (2 - 1) * 20 + 1 =
    // 21, so its first complaint is "com21".
    return PropertyOrdersScene::page(repair ? "rep" : "com", repair ? repairs : complaints,
                                     (pageNo - 1) * 20 + 1);
  };
}

struct Visit : PropertyOrdersScene {
  explicit Visit(std::uint64_t showState = 0, int repairs = 4, int complaints = 3) {
    // Both paths give the same rows, so which path was asked can only be told from the recorded
    // requests.
    h.backend.respond(kRoom, byKind(repairs, complaints));
    h.backend.respond(kVisit, byKind(repairs, complaints));
    screen = std::make_shared<PLPropertyRepairAndComplaintsController>();
    // Both ids are set in either mode, so an exact match of the bodies also proves that the id of
    // the other mode is not sent.
    screen->roomId = "77";
    screen->visitCustId = "V9";
    screen->showState = showState;
    // Joins ids and count into one string so that a single comparison checks both. The callback
    // captures this, so a Visit must stay where it was built while the screen can call back.
    screen->confirmChoiceClickedBlock = [this](const std::string& ids, std::uint64_t count) {
      handed = ids + "|" + std::to_string(count);
    };
    push(screen);
    settle();
  }
  PLMissionListTableView& repairs() { return *screen->repairListTableView(); }
  PLMissionListTableView& complaints() { return *screen->complaintsListTableView(); }
  // cell() scrolls the row to the middle of its own table but does not turn the page, so
  // complaints are chosen after showComplaints. A tap on a row already chosen takes the choice
  // back.
  void choose(PLMissionListTableView& table, int row) {
    h.tap(&cell(table, row).checkboxBtn());
    h.pump();
  }
  // Drags 300 to the left, then gives the page turn half a second to come to rest.
  void showComplaints() {
    h.dragScrollView(screen->scrollView().get(), {-300, 0}, true);
    h.advance(0.5);
  }
  std::string confirmTitle() { return screen->confirmChoiceBtn()->currentTitle().value_or(""); }
  std::shared_ptr<PLPropertyRepairAndComplaintsController> screen;
  std::string handed;
};

TEST(PLPropertyRepairAndComplaintsController, ChoosingAndViewingAskAndShowTheirOwn) {
  struct Case {
    std::uint64_t showState;
    const char* path;
    const char* idKey;
    const char* id;
  };
  for (const Case& c : {Case{0, kRoom, "roomId", "77"}, Case{1, kVisit, "visitCustId", "V9"}}) {
    SCOPED_TRACE(c.showState);
    Visit s(c.showState);
    std::vector<nlohmann::json> expected;
    for (const char* type : {"RL13", "RL12"})
      expected.push_back({{c.idKey, c.id}, {"orderType", type}, {"permission", "AP10"}});
    auto sent = s.bodies(c.path);
    // The two pages ask at once; their answers may arrive in either order.
    std::sort(sent.begin(), sent.end(),
              [](const auto& a, const auto& b) { return a["orderType"] > b["orderType"]; });
    EXPECT_EQ(sent, expected);
    EXPECT_EQ(s.ids(s.repairs()), (std::vector<std::string>{"rep1", "rep2", "rep3", "rep4"}));
    EXPECT_EQ(s.ids(s.complaints()), (std::vector<std::string>{"com1", "com2", "com3"}));
    const bool choosing = c.showState == 0;
    EXPECT_EQ(s.h.isVisible(&s.cell(s.repairs(), 0).checkboxBtn()), choosing);
    // When viewing, the button must not be in the view tree at all, so its title and state are
    // checked only when choosing.
    EXPECT_EQ(s.screen->confirmChoiceBtn()->superview() != nullptr, choosing);
    if (choosing) {
      EXPECT_EQ(s.confirmTitle(), "确认已选（0）");
      EXPECT_FALSE(s.screen->confirmChoiceBtn()->isEnabled());
    }
  }
}

// The confirm button lies over the lists' lower end: scrolled to its end, each list shows its
// last row above the button.
TEST(PLPropertyRepairAndComplaintsController, TheLastRowsScrollClearOfTheConfirmButton) {
  Visit s(0, 20, 20);
  auto& button = *s.screen->confirmChoiceBtn();
  // Converting to nullptr gives window coordinates, which makes the button comparable with rows
  // that have other parent views.
  const double buttonTop = button.convertRectTo(button.bounds(), nullptr).minY();
  for (PLMissionListTableView* table : {&s.repairs(), &s.complaints()}) {
    ASSERT_EQ(table->numberOfRowsInSection(0), 20);
    table->setContentOffset(table->maximumContentOffset());
    s.h.pump();
    const ui::Rect last = table->convertRectTo(table->rectForRowAtIndexPath({0, 19}), nullptr);
    // Half a point of tolerance absorbs layout rounding.
    EXPECT_LE(last.maxY(), buttonTop + 0.5);
  }
}

TEST(PLPropertyRepairAndComplaintsController, FiveOrdersAtMostAreHandedBackRepairsFirst) {
  Visit s;
  // Chosen out of row order on purpose: within a kind the ids come back in the order of the taps,
  // so rows 2, 0, 3 give rep3, rep1, rep4.
  s.choose(s.repairs(), 2);
  s.choose(s.repairs(), 0);
  s.choose(s.repairs(), 3);
  s.showComplaints();
  s.choose(s.complaints(), 1);
  s.choose(s.complaints(), 0);
  EXPECT_EQ(s.confirmTitle(), "确认已选（5）");
  EXPECT_TRUE(s.screen->confirmChoiceBtn()->isEnabled());

  // The sixth choice is refused as a whole: the toast appears, the count stays at 5 and the row's
  // box keeps its unselected image.
  s.choose(s.complaints(), 2);
  EXPECT_EQ(s.h.toast(), "最多选择5条工单");
  EXPECT_EQ(s.confirmTitle(), "确认已选（5）");
  EXPECT_EQ(s.cell(s.complaints(), 2).checkboxBtn().currentImage()->name(), "mission_unSelected");
  s.h.advance(3);

  s.h.tap(s.screen->confirmChoiceBtn());
  EXPECT_EQ(s.handed, "rep3,rep1,rep4,com2,com1|5");

  // The refused row chooses with its next tap once there is room.
  s.choose(s.complaints(), 0);
  s.choose(s.complaints(), 2);
  EXPECT_EQ(s.confirmTitle(), "确认已选（5）");
  // Taking com1 back brings the count from 5 to 4 and com3 fills it up again; com2 keeps its place
  // in front.
  EXPECT_EQ(s.complaints().selectedOrderArr(), (std::vector<std::string>{"com2", "com3"}));
}

TEST(PLPropertyRepairAndComplaintsController, ClearingEveryChoiceDisablesTheButton) {
  Visit s;
  s.choose(s.repairs(), 1);
  EXPECT_EQ(s.confirmTitle(), "确认已选（1）");
  s.choose(s.repairs(), 1);
  EXPECT_EQ(s.confirmTitle(), "确认已选（0）");
  EXPECT_FALSE(s.screen->confirmChoiceBtn()->isEnabled());
  EXPECT_EQ(s.screen->confirmChoiceBtn()->backgroundColor(), PLColorFromHex("#F0F0F0"));
}

TEST(PLPropertyRepairAndComplaintsController, EachPageKeepsItsOwnRowsAndNumbers) {
  // The complaint answer comes first: neither list takes the other's rows.
  PropertyOrdersScene s;
  // The first repair request is held whichever of the two reaches the server first.
  const auto held = s.h.backend.newHold();
  s.h.backend.respond(
      kRoom, [held, answer = byKind(20, 20),
              first = std::make_shared<std::atomic<bool>>(true)](const FakeBackend::Request& r) {
        auto reply = answer(r);
        // The kind is tested first, so a complaint request never uses up the flag. exchange
        // returns the old value, so exactly one repair request is held. The flag is shared because
        // an atomic cannot be copied along with the lambda.
        if (r.json().value("orderType", "") == "RL13" && first->exchange(false)) reply.held = held;
        return reply;
      });
  auto screen = std::make_shared<PLPropertyRepairAndComplaintsController>();
  screen->roomId = "77";
  s.push(screen);
  s.settle();
  // An assertion rather than an expectation, because front() on an empty vector is undefined.
  ASSERT_FALSE(s.ids(*screen->complaintsListTableView()).empty());
  EXPECT_EQ(s.ids(*screen->complaintsListTableView()).front(), "com1");
  EXPECT_TRUE(screen->repairListTableView()->dataArray().empty());
  s.h.backend.release(held);
  s.settle();
  ASSERT_FALSE(s.ids(*screen->repairListTableView()).empty());
  EXPECT_EQ(s.ids(*screen->repairListTableView()).front(), "rep1");
  EXPECT_EQ(s.ids(*screen->complaintsListTableView()).front(), "com1");

  s.h.dragScrollView(screen->scrollView().get(), {-300, 0}, true);
  s.h.advance(0.5);
  s.h.loadMore(screen->complaintsListTableView().get());
  s.settle();
  EXPECT_EQ(screen->pageNumber(PLPropertyRepairAndComplaintsController::kComplaintPage), 2);
  EXPECT_EQ(screen->pageNumber(PLPropertyRepairAndComplaintsController::kRepairPage), 1);
  ASSERT_EQ(s.ids(*screen->complaintsListTableView()).size(), 40u);
  // Index 20 is the first row of the second page, appended after com1 to com20.
  EXPECT_EQ(s.ids(*screen->complaintsListTableView())[20], "com21");
  // A full second page keeps the footer, which the next load-more below still needs.
  EXPECT_NE(screen->complaintsListTableView()->mj_footer(), nullptr);
  EXPECT_EQ(s.ids(*screen->repairListTableView()).size(), 20u);

  // A failed complaint request lowers only its own number, and its retry reloads only it.
  s.h.backend.replyOnce(kRoom, PropertyOrdersScene::failure("忙"));
  s.h.dragScrollView(screen->scrollView().get(), {-300, 0}, true);
  s.h.advance(0.5);
  s.h.loadMore(screen->complaintsListTableView().get());
  s.settle();
  EXPECT_EQ(screen->pageNumber(PLPropertyRepairAndComplaintsController::kComplaintPage), 2);
  // Counted before the retry, so that exactly one further request can be attributed to it.
  const size_t sent = s.h.backend.requests(kRoom).size();
  s.h.advance(3);
  s.tapRetry(*screen->scrollView(), PLPropertyRepairAndComplaintsController::kComplaintPage);
  s.settle();
  ASSERT_EQ(s.h.backend.requests(kRoom).size(), sent + 1);
  EXPECT_EQ(s.bodies(kRoom).back().value("orderType", ""), "RL12");
  // The retry starts over at page 1, although the page number stood at 2 after the failure.
  EXPECT_EQ(s.pageAsked(kRoom), 1);
}

}  // namespace
