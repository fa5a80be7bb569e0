// The detail of a passed problem as a person opens it from the problem lists, against the fake
// back-end: what each part shows, the activation box, the empty and failure states, a late answer,
// the history button, and the spread caption.
#include "rectification/PLProblemPastDetailViewController.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "foundation/text/PLStringLayout.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Storyboard.h"
#include "platform/ui/TextLayout.h"
#include "rectification/PLProblemRepairHistoryViewController.h"
#include "tests/rectification/OnlineScreenScene.h"
#include "ui/style/PLConstants.h"

namespace {

// Opens the detail screen of a passed problem against a fake back-end and checks what it shows for
// full, sparse, empty, failed and late answers. DetailScene makes the screen from a storyboard,
// sets its inputs and pushes it, which sends the request; most tests then wait for the answer.
// Tests of the time before the answer hold the reply and release it by hand. The last test checks
// on its own how a caption is spread over its width.
constexpr const char* kDetail = "app/hi/adjust/getHiOrderDetail";

std::string ok(const std::string& result) {
  return R"({"success":1,"result":)" + result + "}";
}

// photos("after/", 2) gives two objects with the imgUrl values "after/0" and "after/1"; keys()
// builds the same names as a plain list to compare with. With n = 0 the list is empty.
std::string photos(const std::string& prefix, int n) {
  std::string list = "[";
  for (int i = 0; i < n; ++i)
    list += (i ? "," : "") + std::string(R"({"imgUrl":")") + prefix + std::to_string(i) + "\"}";
  return list + "]";
}

std::vector<std::string> keys(const std::string& prefix, int n) {
  std::vector<std::string> out;
  for (int i = 0; i < n; ++i) out.push_back(prefix + std::to_string(i));
  return out;
}

// A test sets activation before open() or make(), because make() copies it into the new screen and
// later changes do not reach it.
struct DetailScene : OnlineScreenScene {
  std::shared_ptr<PLProblemPastDetailViewController> make(
      const std::string& storyboard = "HouseOnline") {
    auto made = std::dynamic_pointer_cast<PLProblemPastDetailViewController>(
        ui::Storyboard::storyboardWithName(storyboard)
            ->instantiateViewControllerWithIdentifier("PLProblemPastDetailViewController"));
    // Must be set before the push, since the request sent on opening names this id.
    made->problemId = 77;
    made->isActivateOrder = activation;
    return made;
  }
  // With wait false the request is left open, so that a test can act before the answer arrives.
  void open(const std::string& answer, bool wait = true) {
    h.backend.reply(kDetail, answer);
    screen = push(make());
    if (wait) settle();
  }
  // The error view may not exist yet; that counts as not shown.
  bool showsError() { return screen->errorView() && h.isVisible(screen->errorView().get()); }

  std::optional<std::string> activation;
  std::shared_ptr<PLProblemPastDetailViewController> screen;
};

TEST(PLProblemPastDetailViewController, ARecordFillsEveryPart) {
  DetailScene s;
  s.open(ok(R"({"problemTitel":"墙面空鼓","roomInfo":"1栋1单元101","reportedTime":1764547200000,)"
            R"("fixedTime":1764642600000,"fixedPerson":"李四","beforeRemarks":"业主反映",)"
            R"("afterRemarks":"已修补","recheckRemarks":"合格","creatorName":"王五",)"
            R"("repairEngineerName":"张工","beforeImg":)" +
            photos("before/", 10) + R"(,"afterImg":)" + photos("after/", 2) +
            R"(,"recheckPerson":[{"recheckPersonId":3,"recheckPersonName":"赵六"},)"
            R"({"recheckPersonId":4,"recheckPersonName":"钱七"}]})"));
  const auto request = s.h.backend.lastRequest(kDetail);
  ASSERT_TRUE(request);
  EXPECT_EQ(request->method, "POST");
  // This request sends its id as a form field, not as JSON.
  EXPECT_EQ(request->body, "problemId=77");
  EXPECT_NE(s.h.label("整改详情"), nullptr);

  auto& d = *s.screen;
  EXPECT_TRUE(d.plView()->isHidden());
  EXPECT_TRUE(s.h.isVisible(&d.descriptLabel()));
  // The times are milliseconds since 1970. 1764642600000 is 02:30 UTC on 2 December 2025, shown as
  // 10:30, which is UTC+8; the registration time shows its date only. Of the two recheck people
  // the first one is shown.
  const std::vector<std::pair<ui::Label*, std::string>> shown = {
      {&d.descriptLabel(), "墙面空鼓"},
      {&d.roomInfo(), "1栋1单元101"},
      {&d.registerInfoLabel(), "王五"},
      {&d.registerTimeLabel(), "2025-12-01"},
      {&d.remarkLabel(), "业主反映"},
      {&d.workerLabel(), "张工"},
      {&d.repairTime(), "2025-12-02 10:30:00"},
      {&d.repairMan(), "李四"},
      {&d.repairRemark(), "已修补"},
      {&d.recheckMan(), "赵六"},
      {&d.reckeckMark(), "合格"},
  };
  for (const auto& [label, text] : shown) EXPECT_EQ(label->text(), text);

  // Ten photos before rectification: the grid gets the first eight.
  EXPECT_EQ(d.showPreImagesView().paths(), keys("before/", 8));
  EXPECT_EQ(d.afterImagesView().paths(), keys("after/", 2));
  // The record has no recheck photos, so this grid is empty but still has its caption and its
  // height.
  EXPECT_TRUE(d.recheckImagesView().paths().empty());
  EXPECT_EQ(d.showPreImagesView().leftBoldLabel().text(), "整改前图片");
  EXPECT_EQ(d.afterImagesView().leftBoldLabel().text(), "整改后图片");
  EXPECT_EQ(d.recheckImagesView().leftBoldLabel().text(), "复验图片");
  // Each grid's height goes to its constraint.
  EXPECT_GT(d.preImagesHeightConst()->constant(), 0);
  EXPECT_EQ(d.preImagesHeightConst()->constant(), d.showPreImagesView().oldHeight());
  EXPECT_EQ(d.recheckImageHeightConst()->constant(), d.recheckImagesView().oldHeight());
  EXPECT_FALSE(s.loadingShown());
  EXPECT_FALSE(s.showsError());
}

TEST(PLProblemPastDetailViewController, MissingValuesShowTheirStandIns) {
  struct Case {
    const char* name;
    const char* record;
    const char* recheckMan;
  };
  // Only the first recheck person counts: in the second case "钱七" has a name, yet the label shows
  // "无" because the person before has none.
  const Case cases[] = {
      {"no recheck person", R"({"problemTitel":""})", "无"},
      {"a first person without a name",
       R"({"recheckPerson":[{"recheckPersonId":3},{"recheckPersonName":"钱七"}]})", "无"},
      {"a first person with an empty name", R"({"recheckPerson":[{"recheckPersonName":""}]})",
       "无"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    DetailScene s;
    s.open(ok(c.record));
    auto& d = *s.screen;
    EXPECT_EQ(d.recheckMan().text(), c.recheckMan);
    for (ui::Label* none : {&d.descriptLabel(), &d.roomInfo(), &d.registerInfoLabel(),
                            &d.workerLabel(), &d.repairMan()})
      EXPECT_EQ(none->text(), "无");
    for (ui::Label* unfilled : {&d.remarkLabel(), &d.repairRemark(), &d.reckeckMark()})
      EXPECT_EQ(unfilled->text(), "未填写");
    EXPECT_EQ(d.registerTimeLabel().text(), "");
    EXPECT_EQ(d.repairTime().text(), "");
    EXPECT_TRUE(d.showPreImagesView().paths().empty());
    // A row over an empty time keeps its height: its caption ends above the next row.
    for (const auto& [caption, next] :
         {std::pair{"登记时间", "登记备注"}, std::pair{"整改时间", "整改人"}}) {
      ui::Label* shown = s.h.label(caption);
      ui::Label* below = s.h.label(next);
      ASSERT_TRUE(shown && below) << caption;
      // The caption and the next row lie in different parent views, so both frames are converted
      // to window coordinates before they are compared.
      const ui::Rect own = shown->convertRectTo(shown->bounds(), nullptr);
      const ui::View* nextRow = below->superview();
      EXPECT_LE(own.maxY(), nextRow->convertRectTo(nextRow->bounds(), nullptr).minY()) << caption;
    }
  }
}

TEST(PLProblemPastDetailViewController, TheActivationBoxOpensOnlyForAnActivationOrder) {
  struct Case {
    const char* name;
    std::optional<std::string> activation;
    bool opens;
  };
  // The answer holds the activation details in all three cases, so the mark given to the screen
  // decides, not the data. Only "1" opens the box.
  const Case cases[] = {
      {"not an activation order", std::string("0"), false},
      {"no mark", std::nullopt, false},
      {"an activation order", std::string("1"), true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    DetailScene s;
    s.activation = c.activation;
    s.open(
        ok(R"({"problemTitel":"门框松动","activateOrderInfo":{"activateTime":"2025-12-05 09:00",)"
           R"("reason":"","remark":"","activateImg":["act/a.jpg",{"imgUrl":"act/b.jpg"},)"
           R"({"name":"none"},3]}})"));
    auto& d = *s.screen;
    if (!c.opens) {
      // A closed box gives up its height and its top margin too, so it leaves no gap in the
      // layout.
      EXPECT_EQ(d.activeInfoViewHeight()->constant(), 0);
      EXPECT_EQ(d.activeInfoViewTop()->constant(), 0);
      EXPECT_EQ(d.activeInfoView().frame().height(), 0);
      EXPECT_FALSE(s.h.isVisible(&d.activeTipView()));
      continue;
    }
    EXPECT_EQ(d.activeTipViewHeight()->constant(), 32);
    EXPECT_TRUE(s.h.isVisible(&d.activeTipView()));
    EXPECT_TRUE(s.h.isVisible(&d.activeInfoView()));
    EXPECT_EQ(d.activeReasonLabel().text(), "无");
    EXPECT_EQ(d.activeRemarkLabel().text(), "无");
    EXPECT_EQ(d.activeTimeLabel().text(), "2025-12-05 09:00");
    EXPECT_EQ(d.convenientTimeLabel().text(), "无");
    // Photos as keys and as objects with their key; anything else is no photo.
    EXPECT_EQ(d.activeImageView().paths(), (std::vector<std::string>{"act/a.jpg", "act/b.jpg"}));
    EXPECT_TRUE(d.activeImageView().hiddenNoneLabel());
    const double width = ui::Screen::main().bounds().width() - 133;
    // Reason and remark both show "无", so one measured line serves for both in the sum below.
    // Longer texts in the record would each need their own measurement.
    const double line = PLString::calculateHeightWithText("无", PLRegularFont(14), width);
    EXPECT_EQ(d.activeInfoViewHeight()->constant(),
              line + 99 + line + d.activeImageView().oldHeight() - 30);
    EXPECT_GT(d.activeInfoView().frame().height(), 0);
  }
}

TEST(PLProblemPastDetailViewController, AnEmptyAnswerShowsTheEmptyViewNotTheError) {
  DetailScene s;
  // A successful answer with an empty record means that there is nothing to show; it is not a
  // failure, so neither the error view nor a locked history button may remain.
  s.open(ok("{}"));
  EXPECT_TRUE(s.h.isVisible(s.screen->plView().get()));
  EXPECT_TRUE(s.h.isVisible(s.screen->noDataView().get()));
  EXPECT_NE(s.h.label("暂无详情数据"), nullptr);
  EXPECT_FALSE(s.showsError());
  EXPECT_FALSE(s.loadingShown());
  EXPECT_TRUE(s.screen->rightButton()->isUserInteractionEnabled());
}

TEST(PLProblemPastDetailViewController, AFailureShowsTheErrorViewAndATapLoadsAgain) {
  DetailScene s;
  s.open(R"({"success":0,"error":"查询失败"})");
  EXPECT_EQ(s.h.toast(), "查询失败");
  EXPECT_TRUE(s.showsError());
  EXPECT_FALSE(s.loadingShown());
  EXPECT_TRUE(s.screen->rightButton()->isUserInteractionEnabled());
  EXPECT_EQ(s.screen->descriptLabel().text(), "");

  s.h.advance(3);
  s.h.backend.reply(kDetail, ok(R"({"problemTitel":"墙面空鼓"})"));
  s.h.tap(s.screen->errorView());
  s.settle();
  // One request from opening the screen and one from the tap.
  EXPECT_EQ(s.h.backend.requests(kDetail).size(), 2u);
  EXPECT_EQ(s.screen->descriptLabel().text(), "墙面空鼓");
  EXPECT_TRUE(s.screen->plView()->isHidden());
  EXPECT_TRUE(s.screen->errorView()->isHidden());
  EXPECT_TRUE(s.h.isVisible(&s.screen->descriptLabel()));
}

TEST(PLProblemPastDetailViewController, AnAnswerAfterBackIsDropped) {
  struct Case {
    const char* name;
    const char* body;
  };
  // Both outcomes are tried, since a late record would fill the labels and a late failure would
  // raise a toast.
  const Case cases[] = {
      {"a record", R"({"success":1,"result":{"problemTitel":"墙面空鼓"}})"},
      {"a failure", R"({"success":0,"error":"查询失败"})"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    DetailScene s;
    FakeBackend::Reply late;
    late.body = c.body;
    const auto held = s.h.backend.holdOnce(kDetail, late);
    s.open(ok("{}"), false);
    // Going back only makes sense once the request is held; otherwise the screen might leave
    // before it had asked, and no late answer would exist.
    ASSERT_TRUE(os::MainQueue::runUntil([&] { return s.h.backend.holding() == 1; }, 10));
    s.back(*s.screen);
    EXPECT_NE(s.nav->topViewController(), s.screen.get());
    s.h.backend.release(held);
    s.settle();
    EXPECT_EQ(s.screen->descriptLabel().text(), "");
    // An empty toast shows that even the failure's message was dropped after the screen had left.
    EXPECT_EQ(s.h.toast(), "");
    EXPECT_FALSE(s.loadingShown());
  }
}

TEST(PLProblemPastDetailViewController, TheHistoryButtonWaitsForTheRecordThenOpensTheHistory) {
  // Both storyboards hold this screen, and the button has to be wired in each.
  for (const char* storyboard : {"HouseOnline", "Main"}) {
    SCOPED_TRACE(storyboard);
    DetailScene s;
    FakeBackend::Reply answer;
    answer.body = ok(R"({"problemTitel":"墙面空鼓"})");
    const auto held = s.h.backend.holdOnce(kDetail, answer);
    // Pushed without open(), which takes neither a storyboard nor an answer that is already held.
    s.screen = s.push(s.make(storyboard));
    ASSERT_TRUE(os::MainQueue::runUntil([&] { return s.h.backend.holding() == 1; }, 10));
    // Locked while the request runs, so the history cannot be opened before the record is there.
    EXPECT_FALSE(s.screen->rightButton()->isUserInteractionEnabled());
    s.h.backend.release(held);
    s.settle();
    ASSERT_TRUE(s.screen->rightButton()->isUserInteractionEnabled());
    s.h.tap(s.screen->rightButton());
    s.h.advance(0.6);
    auto* history = dynamic_cast<PLProblemRepairHistoryViewController*>(s.nav->topViewController());
    ASSERT_NE(history, nullptr);
    EXPECT_EQ(history->problemId, 77);
  }
}

TEST(PLProblemPastDetailViewController, ACaptionIsSpreadOverItsWidth) {
  struct Case {
    const char* text;
    std::optional<double> kern;  // on all characters but the last; none: plain text
  };
  // A caption is spread over 57 points and a Chinese character takes 14. The rest is divided by
  // the gaps, one fewer than the characters, and cut towards zero: -3.25 becomes -3, not -4. A
  // single character or an empty text has no gap and stays plain.
  const Case cases[] = {
      {"登记人", 7},  // 42 wide: (57 - 42) / 2 = 7.5, cut to 7
      {"复验", 29},   // 28 wide: 29 on the first
      // Latin letters by their semibold advances, rounded up: the rest of the 57 on the first.
      {"ab", 57 - std::ceil(ui::textWidth("ab", PLSemiboldFont(14)))},
      {"登记人员名", -3},  // 70 wide: (57 - 70) / 4 = -3.25, cut to -3
      {"人", std::nullopt},
      {"", std::nullopt},
  };
  DetailScene s;
  // The answer does not matter here; the screen is needed only to call its method on a label that
  // is not part of it.
  s.open(ok("{}"));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    ui::Label label;
    s.screen->wordAlignment(c.text, label);
    EXPECT_EQ(label.text(), c.text);
    const auto spread = label.attributedText();
    const size_t n = spread.length();
    for (size_t i = 0; i < n; ++i) {
      const auto kern = spread.attributesAt(i).kern;
      // The last character carries no kern, because space after it would push the caption past its
      // width.
      if (c.kern && i + 1 < n) {
        EXPECT_EQ(kern, c.kern) << i;
      } else {
        EXPECT_FALSE(kern.has_value()) << i;
      }
    }
  }
  // The screen's own caption comes spread.
  EXPECT_EQ(s.screen->registerLable().attributedText().attributesAt(0).kern, 7);
}

}  // namespace
