// The satisfaction survey against the fake back-end, used as a person would: the template, the
// stars, the reason chips, the remark, anonymity and the answer that is sent.
#include "account/PLPersonalSatisfactionViewController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "account/PLPersonalSatisfiedReasonCell.h"
#include "foundation/media/PLColor.h"
#include "foundation/text/PLStringLayout.h"
#include "platform/ui/NavigationController.h"
#include "tests/account/PersonalFixture.h"
#include "ui/style/PLConstants.h"

namespace {

constexpr const char* kTemplate = "pc/cc/app/datacenter/api/evaluateTemplate";
constexpr const char* kEvaluate = "pc/cc/app/datacenter/api/evaluate";

// Ids and names carry the rating and the position, so reasons("2", 3) yields 2-1, 2-2 and 2-3. An
// id found in a request therefore tells which list and which chip it came from.
os::Value reasons(const std::string& rating, int count) {
  os::Value list = os::Value::array();
  for (int i = 1; i <= count; ++i)
    list.push_back({{"labelId", rating + "-" + std::to_string(i)},
                    {"labelName", "原因" + rating + "-" + std::to_string(i)}});
  return list;
}

// A usable template: one list for each rating from 1 to 4. The lists differ in content, and partly
// in length, so that a list left over from another rating shows.
os::Value fullTemplate() {
  return {{"1", reasons("1", 2)},
          {"2", reasons("2", 3)},
          {"3", reasons("3", 3)},
          {"4", reasons("4", 2)}};
}

class Survey : public PersonalFixture {
 protected:
  // Sending succeeds by default. A test that wants a refusal replaces this reply before it
  // submits.
  void SetUp() override {
    PersonalFixture::SetUp();
    signIn(staffMember());
    h->backend.reply(kEvaluate, R"({"success":1,"result":null})");
  }

  // Pushes the survey over a first screen, as the invitation's hosts do, with the template reply.
  void open(const std::string& templateReply) {
    // The reply has to be in place before the push, because the screen asks for its template as it
    // opens. The plain first controller gives the survey something to go back to after a
    // successful answer.
    h->backend.reply(kTemplate, templateReply);
    nav = std::make_shared<ui::NavigationController>(std::make_shared<ui::ViewController>());
    h->setRoot(nav);
    screen = std::make_shared<PLPersonalSatisfactionViewController>();
    nav->pushViewController(screen, false);
    settle();
  }
  // Wraps the result in the success envelope. A test that needs a failure or a reply without a
  // result passes the whole text to the other overload.
  void open(const os::Value& result = fullTemplate()) {
    open(os::Value{{"success", 1}, {"result", result}}.dump());
  }

  // A touch on the stars: whole stars left of it, and the rest of the star it lands in.
  void rate(int wholeStars) {
    // A star is 56 wide and the touch lands 20 into the one after the last whole star. rate(2)
    // touches x = 132, inside the third star, and scores 2. For five the formula would give 300,
    // past the fifth star's edge at 280, so that edge is used.
    const double x = wholeStars >= 5 ? 280 : wholeStars * 56 + 20;
    h->tapAt(screen->rankView(), {x, 24});
    h->pump();
  }
  // A tap toggles the chip, so a second call for the same item takes the choice back.
  void chip(int item) {
    h->tapItem(screen->reasonCollectionView(), ui::IndexPath::forItem(item, 0));
    h->pump();
  }
  PLPersonalSatisfiedReasonCell* chipCell(int item) {
    return dynamic_cast<PLPersonalSatisfiedReasonCell*>(
        screen->reasonCollectionView()->cellForItemAtIndexPath(ui::IndexPath::forItem(item, 0)));
  }
  std::vector<std::string> chipTexts() {
    std::vector<std::string> texts;
    const auto n = screen->reasonCollectionView()->numberOfItemsInSection(0);
    // Reads the cells on screen, so each chip must be laid out; chipCell would give null for one
    // that is not.
    for (int i = 0; i < n; ++i) texts.push_back(chipCell(i)->lable()->text());
    return texts;
  }
  // The choice is read from what the person sees, the green text, and not from the screen's own
  // state.
  bool chosen(int item) {
    return chipCell(item)->lable()->textColor() == PLColorFromHex(PLMainGreenHex);
  }
  // Typing adds to what the field already holds. Editing is ended because the submit button is
  // judged again only then.
  void remark(const std::string& text) {
    h->type(&screen->remarkView()->textView(), text);
    h->endEditing();
    h->pump();
  }
  // Taps submit (fails the test when it takes no touches) and waits for the answer.
  os::Value submit() {
    h->tap(screen->submitButton());
    settle();
    // Gives the body of the last answer sent, or a null value when none was. After a successful
    // answer the survey has already left the screen, so its views should be checked before this
    // call.
    auto sent = h->backend.lastRequest(kEvaluate);
    return sent ? sent->json() : os::Value();
  }
  // Both must agree: the button that takes touches and the flag the screen keeps.
  bool submitEnabled() {
    return screen->submitButton()->isUserInteractionEnabled() && screen->submitEnabled();
  }
  bool showsSurvey() { return h->visibleController() == screen.get(); }

  std::shared_ptr<ui::NavigationController> nav;
  std::shared_ptr<PLPersonalSatisfactionViewController> screen;
};

TEST_F(Survey, TheTemplateIsAskedForWithItsCodeAloneAndTheFormWaitsForARating) {
  open();
  auto sent = h->backend.lastRequest(kTemplate);
  ASSERT_TRUE(sent);
  EXPECT_EQ(sent->method, "GET");
  // The whole query is compared, so any further parameter would fail the test.
  EXPECT_EQ(sent->query, "templateCode=YQX_ASI");
  EXPECT_TRUE(shows(*h, "产品满意度调研"));
  EXPECT_FALSE(nav->isNavigationBarHidden());
  // No rating yet: no level text, no reasons, nothing to send.
  EXPECT_EQ(screen->rankLabel()->text(), "");
  EXPECT_FALSE(h->isVisible(screen->notSatisfiedView()));
  EXPECT_FALSE(submitEnabled());
  EXPECT_TRUE(shows(*h, "补充说明（必填）"));
}

TEST_F(Survey, AnUnusableOrFailedTemplateLeavesTheEmptyState) {
  struct Case {
    const char* name;
    std::string reply;
    const char* toast;
  };
  // One missing rating makes the whole template unusable, even though the other three lists are
  // good.
  os::Value withoutThree = fullTemplate();
  withoutThree.erase("3");
  os::Value threeNotAList = fullTemplate();
  threeNotAList["3"] = "原因";
  // The list of four numbers shows that having four entries is not enough; the result must be
  // keyed by rating. Only the reply that reports a failure brings a toast, with the server's own
  // text, while the unusable ones leave the empty state silently.
  const Case cases[] = {
      {"without 3", os::Value{{"success", 1}, {"result", withoutThree}}.dump(), ""},
      {"3 not a list", os::Value{{"success", 1}, {"result", threeNotAList}}.dump(), ""},
      {"a list", R"({"success":1,"result":[1,2,3,4]})", ""},
      {"no result", R"({"success":1})", ""},
      {"failure", R"({"success":0,"error":"模板不存在"})", "模板不存在"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    open(c.reply);
    EXPECT_EQ(h->toast(), c.toast);
    EXPECT_TRUE(shows(*h, "暂无内容"));
    EXPECT_FALSE(h->isVisible(screen->submitButton()));
    EXPECT_FALSE(h->isVisible(screen->satisfactionScrollView()));
    // Lets a toast run out, so the next case does not read this one's text.
    h->advance(2.5);
  }
}

TEST_F(Survey, TheTopRatingSendsAtOnceWithoutReasonsOrRemark) {
  os::Value noFive = fullTemplate();  // "5" is never read
  open(noFive);
  rate(5);
  EXPECT_EQ(screen->rankLabel()->text(), "非常不错，值得肯定");
  EXPECT_TRUE(shows(*h, "补充说明（选填）"));
  EXPECT_FALSE(h->isVisible(screen->notSatisfiedView()));
  // With the reasons hidden the line keeps a distance of 42.5; once they show it drops to 8, as
  // the test of the lower ratings checks.
  EXPECT_DOUBLE_EQ(screen->lineTop()->constant(), 42.5);
  ASSERT_TRUE(submitEnabled());

  const os::Value body = submit();
  EXPECT_EQ(body["scoreValue"], 5);
  EXPECT_EQ(body["contentValue"], "非常不错，值得肯定");
  // The key is left out altogether, not sent as an empty string.
  EXPECT_FALSE(body.contains("labelIds"));
  EXPECT_FALSE(body.contains("templateCode"));
  // The score travels as a number but the anonymity flag as a string, "0" or "1".
  EXPECT_EQ(body["isAnonymous"], "0");
  EXPECT_EQ(body["companyCode"], "C7");
  EXPECT_EQ(body["evaluateBy"], "13812345678");
  // The remark sent is more than the person's text: phone model, system version and app version
  // come first and the typed words last. With nothing typed it ends right after the final label.
  const std::string text = body["remark"].get<std::string>();
  EXPECT_EQ(text.rfind("手机型号:", 0), 0u) << text;
  EXPECT_NE(text.find("，ios系统版本:"), std::string::npos);
  EXPECT_NE(text.find("，APP版本:"), std::string::npos);
  EXPECT_TRUE(text.ends_with("，补充说明:")) << text;
  EXPECT_EQ(h->toast(), "提交成功");
  EXPECT_FALSE(showsSurvey());
}

TEST_F(Survey, ARatingBelowFiveNeedsAReasonAndTenCharactersCountedAsAPersonCountsThem) {
  struct Case {
    const char* name;
    std::string remark;
    bool enabled;
  };
  // The limit is ten characters after trimming, counted as they are seen. Nine characters and a
  // thumb make ten and pass; ten spaces trim down to nothing and fail.
  const Case cases[] = {
      {"nine", "一二三四五六七八九", false},
      {"ten", "一二三四五六七八九十", true},
      {"ten spaces, trimmed away", "          ", false},
      {"nine and an emoji", "一二三四五六七八九👍", true},
      // Ten UTF-16 units, but nine characters.
      {"eight and an emoji", "一二三四五六七八👍", false},
      {"nine and a family of one character", "一二三四五六七八九👨‍👩‍👧", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Opened anew for each case, because typing would otherwise add to the remark of the case
    // before.
    open();
    rate(2);
    EXPECT_EQ(screen->rankLabel()->text(), "不满意，比较差");
    chip(0);
    EXPECT_FALSE(submitEnabled());  // a reason without a remark
    remark(c.remark);
    EXPECT_EQ(submitEnabled(), c.enabled);
  }
}

TEST_F(Survey, TheTenthCharacterCountsOnceEditingEnds) {
  open();
  rate(2);
  chip(1);
  remark("一二三四五六七八九");
  EXPECT_FALSE(submitEnabled());
  // Joins the nine characters already there. The text is now long enough, but the button stays off
  // until editing ends.
  h->type(&screen->remarkView()->textView(), "十");
  EXPECT_FALSE(submitEnabled());
  h->endEditing();
  EXPECT_TRUE(submitEnabled());

  const os::Value body = submit();
  EXPECT_EQ(body["scoreValue"], 2);
  EXPECT_EQ(body["contentValue"], "不满意，比较差");
  // Chip 1 is the second reason of rating 2, hence 2-2.
  EXPECT_EQ(body["labelIds"], "2-2");
  EXPECT_TRUE(body["remark"].get<std::string>().ends_with("，补充说明:一二三四五六七八九十"));
}

TEST_F(Survey, EachRatingShowsItsOwnReasonsAndAChangeClearsTheChoice) {
  open();
  rate(3);
  EXPECT_EQ(screen->rankLabel()->text(), "不太满意，急需改善");
  EXPECT_EQ(screen->rankLabel()->textColor(), ui::Color::black());
  EXPECT_TRUE(h->isVisible(screen->notSatisfiedView()));
  EXPECT_DOUBLE_EQ(screen->notSatisfiedViewHeight()->constant(), 116);
  EXPECT_DOUBLE_EQ(screen->lineTop()->constant(), 8);
  EXPECT_EQ(chipTexts(), (std::vector<std::string>{"原因3-1", "原因3-2", "原因3-3"}));
  chip(0);
  chip(2);
  remark("这次服务还有很多可以改进的地方");
  EXPECT_TRUE(submitEnabled());
  EXPECT_TRUE(chosen(0));
  EXPECT_FALSE(chosen(1));

  rate(4);
  EXPECT_EQ(screen->rankLabel()->text(), "比较满意，还需改善");
  EXPECT_EQ(chipTexts(), (std::vector<std::string>{"原因4-1", "原因4-2"}));
  // Chip 0 was chosen under rating 3. A choice kept by position would light up 原因4-1 here.
  EXPECT_FALSE(chosen(0));
  EXPECT_FALSE(chosen(1));
  // A reason is needed again, so submit goes off whatever the remark holds.
  EXPECT_FALSE(submitEnabled());

  rate(1);
  EXPECT_EQ(screen->rankLabel()->text(), "非常不满意，各方面都很差");
  EXPECT_EQ(chipTexts(), (std::vector<std::string>{"原因1-1", "原因1-2"}));
}

TEST_F(Survey, UnchoosingTheOnlyReasonDisablesSubmitAgain) {
  open();
  rate(2);
  // The remark comes before the reason here, so the chip tap itself has to judge the button again.
  remark("一二三四五六七八九十");
  chip(1);
  EXPECT_TRUE(submitEnabled());
  EXPECT_TRUE(chosen(1));
  chip(1);
  EXPECT_FALSE(chosen(1));
  EXPECT_FALSE(submitEnabled());
}

TEST_F(Survey, ChosenReasonsTravelInListOrder) {
  open();
  rate(3);
  chip(2);
  chip(0);
  remark("一二三四五六七八九十");
  // Tapped as third, then first, yet sent in the order of the list and joined by a comma.
  EXPECT_EQ(submit()["labelIds"], "3-1,3-3");
}

TEST_F(Survey, ATouchInsideTheFirstStarIsNoRating) {
  open();
  rate(2);
  chip(0);
  // Touches x = 20, which holds no whole star. The score falls from 2 back to 0 and the form
  // returns to its unrated look.
  rate(0);
  EXPECT_EQ(screen->score(), 0);
  EXPECT_EQ(screen->rankLabel()->text(), "");
  EXPECT_FALSE(h->isVisible(screen->notSatisfiedView()));
  remark("一二三四五六七八九十");
  // Ten characters are not enough without a rating.
  EXPECT_FALSE(submitEnabled());
}

TEST_F(Survey, AnonymityShowsItsNoticeAndTogglesWhatIsSent) {
  struct Case {
    int taps;
    const char* sent;
    bool notice;
  };
  // One tap turns anonymity on and a second turns it off again, so the notice and the sent flag
  // must both follow the current state.
  for (const Case& c : {Case{1, "1", true}, Case{2, "0", false}}) {
    SCOPED_TRACE(c.taps);
    open();
    EXPECT_FALSE(h->isVisible(screen->anonymousLabel()));
    for (int i = 0; i < c.taps; ++i) h->tap(h->button("匿名评价"));
    EXPECT_EQ(h->isVisible(screen->anonymousLabel()), c.notice);
    // The top rating needs neither reason nor remark, which makes it the shortest way to an answer
    // that can be sent.
    rate(5);
    EXPECT_EQ(submit()["isAnonymous"], c.sent);
  }
}

TEST_F(Survey, ChipsAreAsWideAsTheirTextAndLieSixApart) {
  os::Value result = fullTemplate();
  // The second reason has no labelName and is shown as 无, so its chip must be as wide as that
  // substitute.
  result["2"] = os::Value::array({{{"labelId", "a"}, {"labelName", "太慢"}},
                                  {{"labelId", "b"}},
                                  {{"labelId", "c"}, {"labelName", "Wait too long"}}});
  open(result);
  rate(2);
  EXPECT_EQ(chipTexts(), (std::vector<std::string>{"太慢", "无", "Wait too long"}));
  auto* view = screen->reasonCollectionView();
  // Below zero means there is no chip to the left yet, so the gap is checked from the second chip
  // on. The check needs all three chips to lie on one line.
  double right = -1;
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const ui::Rect frame =
        view->layoutAttributesForItemAtIndexPath(ui::IndexPath::forItem(i, 0))->frame;
    const std::string text = chipTexts()[static_cast<size_t>(i)];
    // The text's width in the chip's font plus 24 for both sides together.
    EXPECT_DOUBLE_EQ(frame.width(),
                     PLString::calculateWidthWithText(text, PLRegularFont(12), 16.5) + 24);
    EXPECT_DOUBLE_EQ(frame.height(), 32);
    if (right >= 0) {
      EXPECT_DOUBLE_EQ(frame.x() - right, 6);
    }
    right = frame.maxX();
  }
}

TEST_F(Survey, AFailedAnswerToastsAndKeepsTheFormForAnotherTry) {
  open();
  rate(2);
  chip(0);
  remark("一二三四五六七八九十");
  // Replaces the success reply from SetUp for this first try only; the second try sets it back.
  h->backend.reply(kEvaluate, R"({"success":0,"error":"提交失败，请重试"})");
  submit();
  EXPECT_EQ(h->toast(), "提交失败，请重试");
  EXPECT_TRUE(showsSurvey());
  // A refusal must not cost the person anything: the reason and the remark are still there, so
  // submit stays on.
  EXPECT_TRUE(chosen(0));
  EXPECT_TRUE(submitEnabled());

  // Rated anew at the top, the answer leaves the earlier attempt's reasons behind.
  h->advance(2.5);
  h->backend.reply(kEvaluate, R"({"success":1,"result":null})");
  // The chosen reason belongs to rating 2, so the new answer must carry no labelIds even though
  // one was sent a moment ago.
  rate(5);
  const os::Value body = submit();
  EXPECT_EQ(body["scoreValue"], 5);
  EXPECT_FALSE(body.contains("labelIds"));
  EXPECT_FALSE(showsSurvey());
}

}  // namespace
