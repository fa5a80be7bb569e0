// The settlement quote's approval: what each mode asks for and lets a person touch, the opinion,
// the decisions and where they lead, a failed load, the orientation, the filled labels, and the
// grid: re-pricing by a tax rate, edited values, taps that open nothing, row heights and the
// scrolling of the header, the top view and the bottom bar.
#include "approvals/quote/PLApprovalQuoteViewController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "approvals/PLApproveResultInfomationViewController.h"
#include "approvals/PLHomeApproveViewController.h"
#include "approvals/quote/PLApproveQuoteContentCell.h"
#include "approvals/quote/PLApproveQuotePopView.h"
#include "approvals/quote/PLSelectTaxRateView.h"
#include "foundation/media/PLColor.h"
#include "platform/os/ClassRegistry.h"
#include "platform/os/Utf16.h"
#include "platform/ui/Device.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/Screen.h"
#include "platform/ui/TextLayout.h"
#include "tests/approvals/ApproveScene.h"
#include "ui/base/PLNoContentInfromationView.h"
#include "ui/style/PLConstants.h"

namespace {

// The first two addresses load the quote, one for approving and one for viewing only. All three
// decisions post to the save address and differ in their body; the last one feeds the trail screen
// the quote is opened from.
constexpr const char* kDetail = "app/fee/quote/approve/detail";
constexpr const char* kView = "app/fee/quote/approve/view";
constexpr const char* kSave = "app/fee/quote/approve/save";
constexpr const char* kTrail = "app/fee/quote/approve/order/detail";

// The result need not be an object: a plain string such as 操作成功 goes through the same envelope,
// and the tests expect it as the toast after a decision.
std::string ok(const os::Value& result) {
  return os::Value{{"success", 1}, {"result", result}}.dump();
}

// One line of a quote; money in fen.
os::Value line(int id, const std::string& standard, const os::Value& priceExcludeTax,
               const os::Value& approvePrice, const std::string& approveNum,
               const std::string& name = "防水") {
  // The price with tax and the amount are fixed whatever the arguments, and the approved amount
  // starts at 0. A total that differs from 0.00元 after an edit therefore comes from the screen's
  // own calculation. Prices are JSON values so that a case can pass a fraction such as 1234.5.
  return {{"quoteDetailId", id},
          {"itemName", name},
          {"num", "1"},
          {"unit", "米"},
          {"isStandard", standard},
          {"priceExcludeTax", priceExcludeTax},
          {"priceIncludeTax", 10900},
          {"amount", 21800},
          {"approveNum", approveNum},
          {"approvePriceIncludeTax", approvePrice},
          {"approveAmount", 0}};
}

// The approved total is 0 like those of the lines. The modification time has to come back
// unchanged in the body of a save, next to the quote's id.
os::Value quote(const os::Value& lines) {
  return {{"quoteId", 31},
          {"taxRate", 0.09},
          {"amount", 150},
          {"approveAmount", 0},
          {"projectCompanyName", "阳光物业"},
          {"lastModifiedTime", "2026-12-01 10:00:00"},
          {"quoterName", "某某建设"},
          {"quoteRemark", "按合同结算"},
          {"quoteTime", "2026-12-01 09:30"},
          {"feeQuoteDetails", lines}};
}

// Two lines: a standard one and a non-standard one (with a price of half a fen).
os::Value twoLines() {
  return os::Value::array({line(88, "1", 10000, 10900, "2"), line(89, "0", 800, 1234.5, "3")});
}

// The message of this one step is what the quote opened from the trail starts with as its opinion;
// it turns up again as "message" in the saved body.
os::Value trailOf(const std::string& message) {
  return {
      {"quoteStatus", "A"},
      {"feeQuoteApproves",
       os::Value::array(
           {{{"dataType", "A"}, {"status", "1"}, {"approverId", "A1"}, {"message", message}}})}};
}

// Drives the screen through its whole life: the answer is prepared, the screen pushed and loaded,
// then values are tapped, edited and saved. The helpers work on the screen kept by open or
// openFromHome, so one of these must run first.
struct QuoteScene : ApproveScene {
  QuoteScene() {
    // The screen runs in landscape: 44 left and right, 21 at the bottom.
    ui::Screen::main().setSize({812, 375});
    h.pump();
  }

  // Makes the screen by name as its opener would, pushes it and waits for the grid.
  PLApprovalQuoteViewController& open(const os::Value& shown, bool viewOnly = false,
                                      std::optional<std::string> message = std::nullopt) {
    // The answer is set before the push, since the screen asks for it on opening. A view-only
    // screen asks a different address, so the reply has to be given to the one that will be used.
    h.backend.reply(viewOnly ? kView : kDetail, ok(shown));
    auto made = std::dynamic_pointer_cast<PLApprovalQuoteViewController>(
        os::ClassRegistry::shared().create<ui::ViewController>("PLApprovalQuoteViewController"));
    EXPECT_NE(made, nullptr);
    // True means viewing only here: with true the screen asks the view address and hides the
    // decisions. The three inputs are set before the push because the load depends on them.
    made->setIsApprove(viewOnly);
    made->setOrderId(70);
    made->setMessage(std::move(message));
    screen = push(made);
    loaded();
    return *screen;
  }
  // The load's answer handled and the value block measured.
  void loaded() {
    // Settling handles the answer, but the grid reloads after a delay of its own. Without moving
    // the clock past it, cells and heights would be read too early.
    settle();
    h.advance(PLApprovalQuoteViewController::kFirstReloadDelay);
    h.pump();
  }
  // The way a person gets there: the approval home, the trail, its approve button.
  PLApprovalQuoteViewController& openFromHome(const os::Value& shown) {
    // Each reply is in place before the step that asks for it. The resulting stack holds the home,
    // the trail and the quote, which is what a decision needs to have somewhere to return to.
    h.backend.reply(kTransferPage, page(1, 1));
    home = push(std::make_shared<PLHomeApproveViewController>());
    settle();
    h.backend.reply(kTrail, ok(trailOf("请审批")));
    auto trail =
        os::ClassRegistry::shared().create<ui::ViewController>(QuoteTrailInputs::kTrailClassName);
    dynamic_cast<QuoteTrailInputs&>(*trail).setOrderId(70);
    push(trail);
    settle();
    h.backend.reply(kDetail, ok(shown));
    h.tap(dynamic_cast<PLApproveResultInfomationViewController&>(*trail).bottomButton().get());
    // The quote is taken from the top of the stack below, so the approve button's push must have
    // happened by then.
    h.advance(0.6);
    screen =
        std::dynamic_pointer_cast<PLApprovalQuoteViewController>(nav->viewControllers().back());
    EXPECT_NE(screen, nullptr);
    loaded();
    return *screen;
  }

  ui::CollectionView& values() { return screen->rightCollectionView(); }
  std::string value(std::int64_t row, std::int64_t column) {
    // In the grid a line is the item and a column is the section, so the line comes first in the
    // index path. The header is laid out the other way round: its columns are items of section 0.
    auto* cell = dynamic_cast<PLApproveQuoteContentCell*>(
        values().cellForItemAtIndexPath(ui::IndexPath::forItem(row, column)));
    // A missing cell gives a readable text rather than a crash, so a failed comparison tells that
    // the value had no cell or label.
    return cell && cell->label() ? cell->label()->text() : "<no cell>";
  }
  PLApproveQuotePopView* popUp() { return h.find<PLApproveQuotePopView>(); }
  // Taps a value, re-enters it in the pop-up and confirms.
  void edit(std::int64_t row, std::int64_t column, const std::string& text) {
    h.tapItem(&values(), ui::IndexPath::forItem(row, column));
    h.advance(PLPopupAnimationDuration);
    auto* pop = popUp();
    // A failed assertion leaves only this helper, not the test that called it, so the checks after
    // the call still run.
    ASSERT_NE(pop, nullptr);
    // The field opens holding the current value, so it is emptied first, with one backspace per
    // UTF-16 unit; otherwise the new text would be added to the old.
    h.deleteBackward(pop->textField(), static_cast<int>(os::utf16Length(pop->textField()->text())));
    h.type(pop->textField(), text);
    h.tap(h.button("确定"));
    h.advance(0.5);
  }
  void chooseRate(const std::string& rate) {
    h.tap(&screen->taxRateButton());
    h.advance(PLSelectTaxRateView::kFadeDuration);
    auto* chooser = h.find<PLSelectTaxRateView>();
    ASSERT_NE(chooser, nullptr);
    const auto& rates = chooser->datas();
    // Rates are looked up by their bare number, such as "9" without the percent sign. A rate that
    // is not on offer gives an index one past the last item.
    const auto item = std::find(rates.begin(), rates.end(), rate) - rates.begin();
    h.tapItem(chooser->itemView(), ui::IndexPath::forItem(item, 0));
    h.advance(PLSelectTaxRateView::kFadeDuration);
  }
  // Saves and returns the body the server got; the server refuses it, so the screen stays.
  os::Value saved() {
    // A successful save would leave the screen, so the refusal is what lets a test look at the
    // body and go on. Waiting for the toast makes sure the request has been answered before it is
    // read.
    h.backend.reply(kSave, R"({"success":0,"error":"稍后再试"})");
    EXPECT_EQ(tapForToast(&screen->saveButton()), "稍后再试");
    const auto sent = h.backend.lastRequest(kSave);
    // Without a request the result is a null value, so comparing its members fails instead of
    // reading through an empty optional.
    return sent ? sent->json() : os::Value();
  }
  const PLHomeQuoteApproveDetailsModel& item(size_t row) { return *screen->itemsArray().at(row); }
  ui::View& bar() { return *screen->saveButton().superview(); }
  // Pushes the content up until its end shows, as a person scrolls to the opinion.
  void toTheEnd() {
    // Each drag moves 150 points and the loop stops within 1 point of the end. The limit of 12
    // keeps a page that no longer scrolls from looping for ever. The clock moves on after each
    // drag so that the top view and the bar finish moving before the offset is read again.
    auto& outer = screen->scrollview();
    for (int i = 0; i < 12 && outer.contentOffset().y <
                                  outer.contentSize().height - outer.bounds().height() - 1;
         ++i) {
      h.dragScrollView(&outer, {0, -150});
      h.advance(PLApprovalQuoteViewController::kMoveDuration);
    }
  }

  std::shared_ptr<PLApprovalQuoteViewController> screen;
  // Set by openFromHome alone; after a plain open it is null.
  std::shared_ptr<PLHomeApproveViewController> home;
};

// Parsing from text keeps values such as "1851.75" exact. The result stays optional so it can be
// compared directly with the model's fields, which may be empty.
std::optional<PLDecimal> fen(const char* text) {
  return PLDecimal::parse(text);
}

// ---- modes, opinion and decisions ----

TEST(PLApprovalQuoteViewController, TheModeDecidesWhatIsAskedAndWhatCanBeTouched) {
  // Both modes run with the same quote and an opinion handed in, so the differences come from the
  // mode alone. The other address must not have been asked at all.
  struct Case {
    bool viewOnly;
    const char* asked;
    const char* notAsked;
  };
  for (const Case c : {Case{false, kDetail, kView}, Case{true, kView, kDetail}}) {
    SCOPED_TRACE(c.asked);
    QuoteScene s;
    auto& q = s.open(quote(twoLines()), c.viewOnly, "同意");
    const auto sent = s.h.backend.lastRequest(c.asked);
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->method, "GET");
    EXPECT_EQ(sent->query, "orderId=70");
    EXPECT_FALSE(s.h.backend.lastRequest(c.notAsked));
    EXPECT_FALSE(s.loadingShown());

    const bool approving = !c.viewOnly;
    // The quantity of a line opens the pop-up only while approving.
    s.h.tapItem(&s.values(), ui::IndexPath::forItem(0, 3));
    s.h.advance(PLPopupAnimationDuration);
    EXPECT_EQ(s.popUp() != nullptr, approving);
    // The pop-up has to go before the page is scrolled; it is closed with 取消 so that no value
    // changes.
    if (s.popUp()) s.h.tap(s.h.button("取消"));
    s.h.advance(0.5);

    // The opinion and its title lie at the end of the content. Scrolling there first means that a
    // control not seen while viewing is really hidden and not just out of sight.
    s.toTheEnd();
    for (auto* shown : std::vector<ui::View*>{&q.saveButton(), &q.refuseButton(), &q.passButton(),
                                              &q.approveTitleLabel(), &q.approveTextField(),
                                              &q.approveContentNumLabel()})
      EXPECT_EQ(s.h.isVisible(shown), approving) << s.h.describe(shown);
    EXPECT_EQ(q.taxRateButton().isUserInteractionEnabled(), approving);
    EXPECT_EQ(q.taxRateButton().imageForState(ui::StateNormal) != nullptr, approving);
    // While viewing, the bar gives up its height as well as its buttons, so no empty strip is left
    // at the bottom.
    EXPECT_EQ(q.saveButtonHeight()->constant(),
              approving ? PLApprovalQuoteViewController::kBarHeight : 0);
    EXPECT_EQ(q.approveTexFieldHeight()->constant() > 0, approving);
  }
}

TEST(PLApprovalQuoteViewController, PassAndRefuseWaitForAnOpinionOfAtMostThirtyCharacters) {
  QuoteScene s;
  auto& q = s.open(quote(twoLines()));
  // Both buttons must be enabled and accept touches. The opposite is therefore true as soon as one
  // of the four flags is off.
  auto decisionsOn = [&] {
    return q.passButton().isEnabled() && q.refuseButton().isEnabled() &&
           q.passButton().isUserInteractionEnabled() && q.refuseButton().isUserInteractionEnabled();
  };
  EXPECT_FALSE(decisionsOn());
  EXPECT_EQ(q.passButton().backgroundColor(), PLColorFromHex("#DCDCDC"));
  EXPECT_EQ(q.approveContentNumLabel().attributedText().string(), "0/30");
  s.toTheEnd();
  EXPECT_NE(s.h.field("请输入审批意见..."), nullptr);

  // Save needs no opinion.
  EXPECT_FALSE(s.saved().contains("message"));

  // Thirty characters are taken, the 31st and a paste that would make 35 are not.
  const std::string thirty = "尽快完成施工并提交验收材料谢谢配合请尽快完成施工并提交验收材";
  ASSERT_EQ(os::composedCharacterCount(thirty), 30u);
  // Each of these characters takes three bytes in UTF-8, so cutting three bytes drops exactly the
  // last one and leaves 29.
  s.h.type(&q.approveTextField(), thirty.substr(0, thirty.size() - 3));
  EXPECT_EQ(q.approveContentNumLabel().attributedText().string(), "29/30");
  EXPECT_FALSE(decisionsOn()) << "the opinion counts once editing ends";
  s.h.type(&q.approveTextField(), "材");
  // Input that would pass the limit is refused and the text stays as it was, with the counter at
  // 30/30.
  s.h.type(&q.approveTextField(), "多");
  EXPECT_EQ(q.approveTextField().text(), thirty);
  EXPECT_EQ(q.approveContentNumLabel().attributedText().string(), "30/30");
  s.h.deleteBackward(&q.approveTextField(), 5);
  EXPECT_EQ(q.approveContentNumLabel().attributedText().string(), "25/30");
  // At 25 characters, ten more would make 35. The paste is refused whole: taking just the first
  // five would have given 30/30, not the 25/30 expected here.
  s.h.paste(&q.approveTextField(), "一二三四五六七八九十");
  EXPECT_EQ(os::composedCharacterCount(q.approveTextField().text()), 25u);
  EXPECT_EQ(q.approveContentNumLabel().attributedText().string(), "25/30");
  // Ending the edit is the step that makes the typed text the opinion; until then the decisions
  // stay off, however long the text.
  s.h.endEditing();
  EXPECT_TRUE(decisionsOn());
  EXPECT_EQ(q.passButton().backgroundColor(), PLColorFromHex(PLMainGreenHex));

  // Cleared, pass and refuse are off again; a save still carries the last opinion.
  s.h.deleteBackward(&q.approveTextField(), 25);
  s.h.endEditing();
  EXPECT_FALSE(decisionsOn());
  // Fifteen bytes are five characters, so this is the text of 25 that was last taken as the
  // opinion. Clearing the field turns the decisions off but doesn't erase that opinion from the
  // body.
  EXPECT_EQ(s.saved().value("message", ""), thirty.substr(0, thirty.size() - 15));
}

// As a person passes a quote: the opinion typed, the keyboard's 完成 tapped where it is drawn,
// then 通过, which the keyboard covered while it showed.
TEST(PLApprovalQuoteViewController, AnOpinionEndedWithTheKeyboardsDoneLetsTheQuotePass) {
  QuoteScene s;
  auto& q = s.open(quote(twoLines()));
  s.toTheEnd();
  // The field is found by its placeholder and 完成 by its title, so the steps use what is drawn on
  // screen and not the screen's accessors.
  s.h.type(s.h.field("请输入审批意见..."), "同意结算");
  s.h.advance(1);
  // The text is already complete here, but the field is still being edited, so the quote cannot be
  // passed yet.
  EXPECT_FALSE(q.passButton().isEnabled());
  // The opinion stays in sight above the keyboard.
  const ui::Rect opinion =
      q.approveTextField().convertRectTo(q.approveTextField().bounds(), nullptr);
  EXPECT_GE(opinion.minY(), 0);
  EXPECT_LE(opinion.maxY(), ui::Keyboard::shared().frame().minY());
  s.h.tap(s.h.button("完成"));
  EXPECT_FALSE(q.approveTextField().isEditing());
  EXPECT_TRUE(q.passButton().isEnabled());
  EXPECT_TRUE(q.refuseButton().isEnabled());
  s.h.backend.reply(kSave, ok("操作成功"));
  EXPECT_EQ(s.tapForToast(s.h.button("通过")), "操作成功");
  const auto sent = s.h.backend.lastRequest(kSave);
  ASSERT_TRUE(sent);
  EXPECT_EQ(sent->json().value("message", ""), "同意结算");
  EXPECT_EQ(sent->json().value("pass", false), true);
  EXPECT_EQ(sent->json().value("commit", false), true);
}

// However the person reached the opinion, it shows above the keyboard while typed: a drag moves
// the amounts above the grid away, the page's wheel leaves them standing over the outer scroll
// view, which then cannot bring the opinion up past its own top.
TEST(PLApprovalQuoteViewController, TheOpinionShowsAboveTheKeyboardHoweverItWasReached) {
  for (const bool wheel : {false, true}) {
    SCOPED_TRACE(wheel ? "wheel" : "drag");
    QuoteScene s;
    auto& q = s.open(quote(twoLines()));
    auto& outer = q.scrollview();
    if (wheel) {
      // The wheel is turned at the middle of the outer scroll view, in window coordinates. The
      // loop ends at the largest offset, or after eight turns if that is not reached.
      const ui::Rect area = outer.convertRectTo(outer.bounds(), nullptr);
      for (int i = 0; i < 8 && outer.contentOffset().y < outer.maximumContentOffset().y; ++i)
        s.h.wheel({area.midX(), area.midY()}, {0, 200});
    } else {
      s.toTheEnd();
    }
    s.h.type(s.h.field("请输入审批意见..."), "同意");
    s.h.advance(1);
    const ui::Rect opinion =
        q.approveTextField().convertRectTo(q.approveTextField().bounds(), nullptr);
    // The port is read after the keyboard has come up, since that can change what the scroll view
    // shows. The opinion must lie inside it: being above the keyboard is not enough if the totals
    // cover the field. The 0.001 allows for rounding in the conversion.
    const ui::Rect port = outer.convertRectTo(outer.bounds(), nullptr);
    EXPECT_GE(opinion.minY(), port.minY() - 0.001)
        << ui::toString(opinion) << " in " << ui::toString(port);
    EXPECT_LE(opinion.maxY(), ui::Keyboard::shared().frame().minY());
    EXPECT_GE(opinion.minY(), 0);
    EXPECT_TRUE(s.h.isVisible(&q.approveTextField()));
    s.h.tap(s.h.button("完成"));
  }
}

// Unlike typed text, an opinion handed in needs no end of editing: the counter starts at 2/30 and
// both decisions are on from the start.
TEST(PLApprovalQuoteViewController, AnOpinionHandedInCountsAtOnce) {
  QuoteScene s;
  auto& q = s.open(quote(twoLines()), false, "同意");
  EXPECT_EQ(q.approveTextField().text(), "同意");
  EXPECT_EQ(q.approveContentNumLabel().attributedText().string(), "2/30");
  EXPECT_TRUE(q.passButton().isEnabled());
  EXPECT_TRUE(q.refuseButton().isEnabled());
  // An empty input is held to the limit too.
  s.toTheEnd();
  s.h.deleteBackward(&q.approveTextField(), 2);
  // The field is empty at this point, so a paste of 35 shows that too long a text is refused here
  // as well and not cut to its first 30 characters.
  s.h.paste(&q.approveTextField(), std::string(35, 'a'));
  EXPECT_EQ(q.approveTextField().text(), "");
}

TEST(PLApprovalQuoteViewController, EachDecisionSendsItsBodyAndReturnsWhereItBelongs) {
  struct Case {
    const char* button;
    bool pass;
    bool commit;
    bool toHome;  // else back to the trail, reloaded
  };
  // 保存 and 通过 both send pass as true and differ in commit; 拒绝 sends both as false. Only 通过 goes
  // all the way back to the home, the other two stop at the trail.
  for (const Case c : {Case{"保存", true, false, false}, Case{"拒绝", false, false, false},
                       Case{"通过", true, true, true}}) {
    SCOPED_TRACE(c.button);
    QuoteScene s;
    s.openFromHome(quote(twoLines()));
    // The counts are taken after the screens have loaded, so whatever is added later was asked for
    // because of the decision.
    const size_t pages = s.asked(s.kTransferPage);
    const size_t trails = s.asked(kTrail);
    s.h.backend.reply(kSave, ok("操作成功"));
    EXPECT_EQ(s.tapForToast(s.h.button(c.button)), "操作成功");
    s.h.advance(1);
    s.settle();

    const auto sent = s.h.backend.lastRequest(kSave);
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->method, "POST");
    // The whole body is compared, so a member too many fails as well as one missing. The rate
    // arrives as a number and goes back as the text "0.09", while the price of 1234.5 keeps its
    // half fen.
    EXPECT_EQ(sent->json(),
              (os::Value{{"message", "请审批"},
                         {"projectCompanyName", "阳光物业"},
                         {"pass", c.pass},
                         {"commit", c.commit},
                         {"quoteDetails", os::Value::array({{{"quoteDetailId", 88},
                                                             {"approveNum", "2"},
                                                             {"approvePriceIncludeTax", 10900}},
                                                            {{"quoteDetailId", 89},
                                                             {"approveNum", "3"},
                                                             {"approvePriceIncludeTax", 1234.5}}})},
                         {"quoteId", 31},
                         {"taxRate", "0.09"},
                         {"lastModifiedTime", "2026-12-01 10:00:00"}}));
    if (c.toHome) {
      EXPECT_EQ(s.h.visibleController(), s.home.get());
      // The home is on top with one controller below it: both the quote and the trail have been
      // taken off the stack.
      EXPECT_EQ(s.nav->viewControllers().size(), 2u) << "the trail left with the quote";
      // Exactly one more page is asked for, and it is the first, so the list starts over instead
      // of loading further.
      EXPECT_EQ(s.asked(s.kTransferPage), pages + 1);
      EXPECT_EQ(s.pageNoOf(*s.h.backend.lastRequest(s.kTransferPage)), "1");
    } else {
      EXPECT_NE(s.h.visibleControllerAs<PLApproveResultInfomationViewController>(), nullptr);
      EXPECT_GT(s.asked(kTrail), trails);
      // Going back to the trail must refresh the trail only; the home below it is not asked to
      // load.
      EXPECT_EQ(s.asked(s.kTransferPage), pages);
    }
  }
}

TEST(PLApprovalQuoteViewController, AFailedDecisionKeepsTheScreenAndItsEdits) {
  QuoteScene s;
  auto& q = s.open(quote(twoLines()));
  // The edit comes before the refused save, so the last check can tell a kept value from a
  // reloaded one: 19.99 yuan is 1999 fen, while the server's value was 1234.5.
  s.edit(1, 4, "19.99");
  s.h.backend.reply(kSave, R"({"success":0,"error":"报价已变更"})");
  EXPECT_EQ(s.tapForToast(&q.saveButton()), "报价已变更");
  EXPECT_EQ(s.h.visibleController(), &q);
  EXPECT_EQ(s.item(1).approvePriceIncludeTax, PLDecimal(1999));
}

TEST(PLApprovalQuoteViewController, AFailedLoadShowsThePlaceholderAndATapLoadsAgain) {
  QuoteScene s;
  s.h.backend.reply(kDetail, R"({"success":0,"error":"报价单不存在"})");
  // The screen is pushed directly because the scene's open waits for a grid, which a failed load
  // doesn't bring.
  auto made = std::make_shared<PLApprovalQuoteViewController>();
  made->setOrderId(70);
  s.push(made);
  std::string told;
  // The toast's text is caught as soon as it appears and compared later, because it may be gone
  // once everything has settled.
  ASSERT_TRUE(s.waitFor([&] {
    told = s.h.toast();
    return !told.empty();
  }));
  s.settle();
  EXPECT_EQ(told, "报价单不存在");
  EXPECT_FALSE(s.loadingShown());
  auto* placeholder = s.h.find<PLNoContentInfromationView>();
  ASSERT_NE(placeholder, nullptr);
  EXPECT_EQ(placeholder->frame(), made->view()->bounds());

  // A reply that is not a quote fails the same way.
  s.h.backend.reply(kDetail, ok("忙"));
  s.h.tap(placeholder);
  s.settle();
  // Two requests show that the tap on the placeholder really loaded again, and that the
  // placeholder seen next belongs to the second failure.
  EXPECT_EQ(s.asked(kDetail), 2u);
  EXPECT_NE(s.h.find<PLNoContentInfromationView>(), nullptr);

  s.h.backend.reply(kDetail, ok(quote(twoLines())));
  s.h.tap(s.h.find<PLNoContentInfromationView>());
  s.loaded();
  EXPECT_EQ(s.h.find<PLNoContentInfromationView>(), nullptr);
  EXPECT_EQ(made->approveCostPriceLabel().text(), "0.00元");
}

TEST(PLApprovalQuoteViewController, ItShowsInLandscapeAndLeavesInPortrait) {
  QuoteScene s;
  auto& q = s.open(quote(twoLines()));
  EXPECT_EQ(static_cast<int>(ui::Device::current().orientation), 4);
  EXPECT_EQ(q.supportedInterfaceOrientations(), 8u);
  EXPECT_TRUE(q.prefersStatusBarHidden());
  // The counter is read before leaving, so the later increase shows that the orientation was
  // evaluated again on the way out and not on opening.
  const int rotations = ui::ViewController::rotationReevaluations();
  // A chooser still open goes with the screen.
  s.h.tap(&q.taxRateButton());
  s.h.advance(PLSelectTaxRateView::kFadeDuration);
  ASSERT_NE(s.h.find<PLSelectTaxRateView>(), nullptr);
  s.nav->popViewController(false);
  s.h.advance(1);
  EXPECT_EQ(ui::Device::current().orientation, ui::InterfaceOrientation::Portrait);
  EXPECT_GT(ui::ViewController::rotationReevaluations(), rotations);
  // The chooser must not outlive the screen it belongs to, even though nobody picked a rate or
  // closed it.
  EXPECT_EQ(s.h.find<PLSelectTaxRateView>(), nullptr);
}

// Each case replaces or adds members of the same base quote. The first has two attachments and
// shows the first one's name. An attachment without a name, like none at all, leaves the button
// without touches. A null quoter reads 无 and a null rate 0%. An approved amount of 2998.5 fen is
// 29.985 yuan and shows as 29.99, in figures and in capital numerals alike.
TEST(PLApprovalQuoteViewController, TheQuoteFillsTheTotalsTextsAttachmentAndImages) {
  struct Case {
    const char* name;
    os::Value changes;
    const char* rate;
    const char* approved;
    const char* approvedBig;
    const char* quoter;
    const char* attachment;  // nullptr: the button keeps its own state
  };
  const Case cases[] = {
      {"a full quote",
       {{"feeQuoteAttachments", os::Value::array({{{"attachmentName", "报价单.pdf"}},
                                                  {{"attachmentName", "第二份.pdf"}}})}},
       "税率 9%",
       "0.00元",
       "零元整",
       "(盖章）某某建设",
       "报价单.pdf"},
      {"no quoter, attachment without a name",
       {{"quoterName", nullptr},
        {"taxRate", 0.53},
        {"approveAmount", 123456},
        {"feeQuoteAttachments", os::Value::array({{{"size", 3}}})}},
       "税率 52%",
       "1234.56元",
       "壹仟贰佰叁拾肆元伍角陆分",
       "(盖章）无",
       nullptr},
      {"no rate",
       {{"taxRate", nullptr}, {"approveAmount", 2998.5}},
       "税率 0%",
       "29.99元",
       "贰拾玖元玖角玖分",
       "(盖章）某某建设",
       nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QuoteScene s;
    os::Value shown = quote(twoLines());
    // Members of the same name are overwritten, so a null in the changes replaces the base value
    // and doesn't remove the member.
    for (auto it = c.changes.begin(); it != c.changes.end(); ++it) shown[it.key()] = it.value();
    auto& q = s.open(shown);
    EXPECT_EQ(q.taxRateButton().titleForState(ui::StateNormal), c.rate);
    EXPECT_EQ(q.applyCostPriceLabel().text(), "1.50元");
    EXPECT_EQ(q.applyCostBigLabel().text(), "壹元伍角");
    EXPECT_EQ(q.approveCostPriceLabel().text(), c.approved);
    EXPECT_EQ(q.approveCostBigLabel().text(), c.approvedBig);
    EXPECT_EQ(q.remarkLabel().text(), "按合同结算");
    EXPECT_EQ(q.submitTimeLabel().text(), "2026-12-01 09:30");
    EXPECT_EQ(q.constructionUnitTextField().text(), c.quoter);
    if (c.attachment) {
      // Scrolled into view first, as a person would.
      s.h.dragScrollView(&q.scrollview(), {0, -150});
      s.h.advance(PLApprovalQuoteViewController::kMoveDuration);
      EXPECT_EQ(q.accessoryButton().titleForState(ui::StateNormal), c.attachment);
      // Tapping the attachment only shows a tip; the check after it makes sure no other screen was
      // opened.
      EXPECT_EQ(s.tapForToast(&q.accessoryButton()), PLApprovalQuoteViewController::kAttachmentTip);
      EXPECT_EQ(s.h.visibleController(), &q);
    } else {
      EXPECT_FALSE(q.accessoryButton().isUserInteractionEnabled());
    }
  }
}

// The totals show whole in the landscape the screen asks for and in portrait, where the page
// shows it: the amounts in capital numerals take their own line under caption and yuan, clear of
// the tax rate.
TEST(PLApprovalQuoteViewController, TheTotalsShowWholeInEitherOrientation) {
  for (const ui::Size screen : {ui::Size{812, 375}, ui::Size{375, 812}}) {
    SCOPED_TRACE(screen.width);
    QuoteScene s;
    // The scene's constructor has already set the landscape size, so the size under test must be
    // set after it and before the screen opens.
    ui::Screen::main().setSize(screen);
    s.h.pump();
    os::Value shown = quote(twoLines());
    // 123456789 fen are 1234567.89 yuan, which gives a long line of capital numerals to find room
    // for.
    shown["amount"] = 123456789;
    auto& q = s.open(shown);
    ASSERT_EQ(q.applyCostBigLabel().text(), "壹佰贰拾叁万肆仟伍佰陆拾柒元捌角玖分");
    const ui::Rect tax = q.taxRateButton().frame();
    std::vector<ui::Rect> texts;
    for (ui::Label* label : {&q.applyCostPriceLabel(), &q.applyCostBigLabel(),
                             &q.approveCostPriceLabel(), &q.approveCostBigLabel()}) {
      // A label narrower than its text would cut it off, even where its frame is clear of the
      // others.
      EXPECT_GE(label->bounds().width(), ui::textWidth(label->text(), label->font()))
          << label->text();
      // The drawn text is compared and not the label's frame, and all are brought into the top
      // view's coordinates so they can be set against each other and the rate button.
      const ui::Rect box = label->convertRectTo(label->textRect(), &q.topView());
      EXPECT_LE(box.maxX(), tax.minX()) << label->text();
      EXPECT_GE(box.minY(), -0.5) << label->text();
      EXPECT_LE(box.maxY(), q.topView().bounds().height() + 0.5) << label->text();
      for (const ui::Rect& other : texts) {
        // Each text is checked against those collected before it, so every pair is compared once.
        // Touching or sharing up to 1 point in either direction is not counted as an overlap.
        const ui::Rect both = box.intersection(other);
        EXPECT_TRUE(both.isNull() || both.width() <= 1 || both.height() <= 1) << label->text();
      }
      texts.push_back(box);
    }
  }
}

TEST(PLApprovalQuoteViewController, ImagesWithoutAnAddressAreSkipped) {
  QuoteScene s;
  os::Value shown = quote(twoLines());
  // The entry without an address stands between two good ones, so skipping it must neither end the
  // list nor change the order.
  shown["feeQuoteImages"] = os::Value::array(
      {{{"downloadUrl", "quote/a.png"}}, {{"name", "x"}}, {{"downloadUrl", "quote/b.png"}}});
  // The text "(null)" is treated like a missing remark and shown as 无.
  shown["quoteRemark"] = "(null)";
  auto& q = s.open(shown);
  EXPECT_EQ(q.imgView().paths(), (std::vector<std::string>{"quote/a.png", "quote/b.png"}));
  EXPECT_GT(q.imgViewHeight()->constant(), 0);
  EXPECT_EQ(q.remarkLabel().text(), "无");
}

// ---- the grid: money ----

TEST(PLApprovalQuoteViewController, ANewTaxRateRepricesStandardLinesToWholeFen) {
  struct Case {
    const char* name;
    const char* standard;
    os::Value priceExcludeTax;
    os::Value approvePrice;
    const char* approveNum;
    const char* rate;
    const char* price;   // the line's approved price afterwards, fen
    const char* amount;  // its approved amount, fen
  };
  // A standard line's price is the price without tax times 1 plus the rate, rounded to a whole fen
  // with halves going up: 333 × 1.13 = 376.29 gives 376, 250 × 1.13 = 282.5 gives 283. The
  // non-standard line keeps 1234.5, but its amount is rounded: 1234.5 × 1.5 = 1851.75 gives 1852.
  // The quantity "2 " has a trailing space, which is enough for it not to be a number. 33554433
  // doesn't fit a single-precision float exactly.
  const Case cases[] = {
      {"9 %", "1", 10000, 0, "2", "9", "10900", "21800"},
      {"376.29 rounds down", "1", 333, 0, "1", "13", "376", "376"},
      {"282.5 rounds up", "1", 250, 0, "1", "13", "283", "283"},
      {"56.5, not 56.4999…", "1", 50, 0, "1", "13", "57", "57"},
      {"above 2^24 no fen is lost", "1", 33554433, 0, "1", "0", "33554433", "33554433"},
      {"a non-standard line keeps its price", "0", 10000, 1234.5, "1.5", "13", "1234.5", "1852"},
      {"a quantity that is not a number counts 0", "1", 10000, 0, "2 ", "9", "10900", "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QuoteScene s;
    // The second line is non-standard and no case changes it: 500 fen for a quantity of 1. Its
    // amount starts at 0 from the server and must become 500 once a rate is chosen.
    auto& q = s.open(quote(
        os::Value::array({line(88, c.standard, c.priceExcludeTax, c.approvePrice, c.approveNum),
                          line(89, "0", 100, 500, "1")})));
    // In the cases with rate 9 the quote already has that rate; choosing it again still prices the
    // lines, which takes the approved price from 0 to 10900.
    s.chooseRate(c.rate);
    EXPECT_EQ(s.h.find<PLSelectTaxRateView>(), nullptr);
    EXPECT_EQ(q.taxRateButton().titleForState(ui::StateNormal),
              std::string("税率 ") + c.rate + "%");
    EXPECT_EQ(s.item(0).approvePriceIncludeTax, fen(c.price));
    EXPECT_EQ(s.item(0).approveAmount, fen(c.amount));
    EXPECT_EQ(s.item(1).approveAmount, PLDecimal(500)) << "every line's amount is recomputed";
    // In the first case the total is 21800 + 500 = 22300 fen, shown as 223.00元.
    const auto total = *fen(c.amount) + PLDecimal(500);
    EXPECT_EQ(q.approveCostPriceLabel().text(),
              PLDecimal::divide(*total, PLDecimal(100), 2)->toString(2) + "元");
    EXPECT_EQ(s.value(0, 5), PLDecimal::divide(*fen(c.amount), PLDecimal(100), 2)->toString(2));

    const auto body = s.saved();
    EXPECT_EQ(body["taxRate"],
              PLHomeQuoteApprovelRequestModel::taxRateText(std::stod(c.rate) / 100));
    EXPECT_EQ(body["quoteDetails"][0]["approvePriceIncludeTax"], *fen(c.price)->toJSON());
    // The quantity goes back as the text it came as, even "2 ", which counted as 0 in the amount.
    EXPECT_EQ(body["quoteDetails"][0]["approveNum"], c.approveNum);
  }
}

TEST(PLApprovalQuoteViewController, AnEditedValueChangesItsLineTheTotalAndTheBody) {
  struct Case {
    const char* name;
    std::int64_t column;
    const char* typed;
    const char* price;   // fen
    const char* amount;  // fen, unrounded
    const char* shownPrice;
    const char* shownAmount;
    const char* total;
  };
  // Line 1 starts at 1234.5 fen for 3; the server's approved amounts are 0.
  const Case cases[] = {
      {"a price read exactly", 4, "19.99", "1999", "5997", "19.99", "59.97", "59.97元"},
      {"a price in yuan", 4, "12.5", "1250", "3750", "12.50", "37.50", "37.50元"},
      {"a price that is no number", 4, "1.2.3", "0", "0", "0.00", "0.00", "0.00元"},
      {"a quantity keeps half a fen", 3, "1.5", "1234.5", "1851.75", "12.35", "18.52", "18.52元"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QuoteScene s;
    auto& q = s.open(quote(twoLines()));
    s.edit(1, c.column, c.typed);
    EXPECT_EQ(s.popUp(), nullptr);
    EXPECT_EQ(s.item(1).approvePriceIncludeTax, fen(c.price));
    EXPECT_EQ(s.item(1).approveAmount, fen(c.amount));
    EXPECT_EQ(s.value(1, 4), c.shownPrice);
    EXPECT_EQ(s.value(1, 5), c.shownAmount);
    // The total equals the edited line's amount, because the other line still holds the server's
    // 0: an edit recomputes its own line only, while a new rate recomputes them all.
    EXPECT_EQ(q.approveCostPriceLabel().text(), c.total);
    const auto body = s.saved();
    const auto& sent = body["quoteDetails"];
    EXPECT_EQ(sent[1]["approvePriceIncludeTax"], *fen(c.price)->toJSON());
    // The quantity is sent as typed when it was the value edited; after a price edit it is still
    // the original "3".
    EXPECT_EQ(sent[1]["approveNum"], c.column == 3 ? c.typed : "3");
    EXPECT_EQ(
        sent[0],
        (os::Value{{"quoteDetailId", 88}, {"approveNum", "2"}, {"approvePriceIncludeTax", 10900}}))
        << "an unedited line goes back as it came";
  }
}

TEST(PLApprovalQuoteViewController, HalfAFenShowsRoundedAwayFromZero) {
  QuoteScene s;
  // The line costs 1999 fen, so a quantity of 1.5 gives 2998.5 fen or 29.985 yuan, exactly halfway
  // between two cents. Rounding halves to the even digit would show 29.98.
  auto& q = s.open(quote(os::Value::array({line(88, "0", 0, 1999, "1")})));
  s.edit(0, 3, "1.5");
  EXPECT_EQ(s.item(0).approveAmount, fen("2998.5"));
  EXPECT_EQ(q.approveCostPriceLabel().text(), "29.99元");
  // The capital numerals must be made from the same rounded amount as the figures, or the two
  // would disagree by a fen.
  EXPECT_EQ(q.approveCostBigLabel().text(), "贰拾玖元玖角玖分");
  EXPECT_EQ(s.value(0, 5), "29.99");
}

TEST(PLApprovalQuoteViewController, CancellingOrConfirmingNothingChangesNothing) {
  for (const char* button : {"取消", "确定"}) {
    SCOPED_TRACE(button);
    QuoteScene s;
    auto& q = s.open(quote(twoLines()));
    s.h.tapItem(&s.values(), ui::IndexPath::forItem(1, 4));
    s.h.advance(PLPopupAnimationDuration);
    auto* pop = s.popUp();
    ASSERT_NE(pop, nullptr);
    // The field shows 12.35, although the line holds 1234.5 fen. Writing the shown text back on
    // closing would turn it into 1235, which the check on the model further down would catch.
    EXPECT_EQ(pop->textField()->text(), "12.35");
    EXPECT_EQ(pop->typeName(), "的含税单价");
    // Five backspaces empty "12.35". Confirming an empty field counts as no edit; unlike a text
    // that is no number, it doesn't set the price to 0.
    if (std::string(button) == "确定") s.h.deleteBackward(pop->textField(), 5);
    s.h.tap(s.h.button(button));
    s.h.advance(0.5);
    EXPECT_EQ(s.popUp(), nullptr);
    EXPECT_EQ(s.item(1).approvePriceIncludeTax, fen("1234.5"));
    EXPECT_EQ(q.approveCostPriceLabel().text(), "0.00元");
  }
}

TEST(PLApprovalQuoteViewController, TapsOutsideTheEditableValuesOpenNothing) {
  struct Case {
    const char* name;
    std::int64_t row;
    std::int64_t column;
  };
  // The other columns are tapped on the non-standard line, whose price can be edited, so it is the
  // column that keeps the pop-up shut there. Only the price case uses the standard line.
  const Case cases[] = {{"the price of a standard line", 0, 4},
                        {"column 0", 1, 0},
                        {"column 1", 1, 1},
                        {"column 2", 1, 2},
                        {"the amount", 1, 5}};
  QuoteScene s;
  s.open(quote(twoLines()));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    s.h.tapItem(&s.values(), ui::IndexPath::forItem(c.row, c.column));
    s.h.advance(PLPopupAnimationDuration);
    EXPECT_EQ(s.popUp(), nullptr);
  }
  // The header has the same six columns as the grid but is a separate collection view, with the
  // columns as items of one section.
  for (std::int64_t column = 0; column < 6; ++column) {
    s.h.tapItem(&s.screen->topCollectionView(), ui::IndexPath::forItem(column, 0));
    s.h.advance(PLPopupAnimationDuration);
    EXPECT_EQ(s.popUp(), nullptr) << "header " << column;
  }
  // Both editable kinds do open it, named after the line.
  s.h.tapItem(&s.values(), ui::IndexPath::forItem(0, 3));
  s.h.advance(PLPopupAnimationDuration);
  ASSERT_NE(s.popUp(), nullptr);
  EXPECT_EQ(s.popUp()->typeName(), "的工程量");
  EXPECT_EQ(s.popUp()->textField()->text(), "2");
  EXPECT_EQ(s.popUp()->frame().height(), 136.5);
}

// ---- the grid: layout and scrolling ----

TEST(PLApprovalQuoteViewController, ATwoLineItemNameMakesItsWholeRowTaller) {
  QuoteScene s;
  // Only the middle line has a long name. The lines around it stay single, so the test can compare
  // heights and also see that the rows below move down with it.
  auto& q = s.open(quote(os::Value::array(
      {line(1, "1", 100, 100, "1"), line(2, "1", 100, 100, "1", "卫生间墙面防水层拆除后重新铺设"),
       line(3, "1", 100, 100, "1")})));
  auto& table = q.leftTableView();
  const double single = table.rectForRowAtIndexPath({0, 0}).height();
  const double twoLines = table.rectForRowAtIndexPath({0, 1}).height();
  EXPECT_GT(twoLines, single);
  double sum = 0;
  for (std::int64_t row = 0; row < 3; ++row) {
    const double height = table.rectForRowAtIndexPath({0, row}).height();
    sum += height;
    for (std::int64_t column = 0; column < 6; ++column) {
      // The names and the values are separate views, so every cell must take the height of its
      // line's row in the name table, or the two sides would drift apart. The columns are 100
      // wide, which puts column 3 at 300.
      auto attributes =
          s.values().layoutAttributesForItemAtIndexPath(ui::IndexPath::forItem(row, column));
      ASSERT_TRUE(attributes);
      EXPECT_DOUBLE_EQ(attributes->frame.height(), height) << row << ", " << column;
      EXPECT_DOUBLE_EQ(attributes->frame.minX(), 100.0 * column);
    }
  }
  EXPECT_DOUBLE_EQ(q.leftTableViewHeight(), sum);
  // Row heights can be fractional, so the constraint takes their sum rounded up to a whole point
  // and the last row isn't cut off.
  EXPECT_EQ(q.tableViewHeight()->constant(), std::ceil(sum)) << "the grid is as high as its rows";
  EXPECT_EQ(q.leftTableView().frame().height(), std::ceil(sum));
}

TEST(PLApprovalQuoteViewController, TheHeaderAndTheValuesScrollSidewaysTogether) {
  QuoteScene s;
  auto& q = s.open(quote(twoLines()));
  s.h.dragScrollView(&s.values(), {-120, 0});
  EXPECT_GT(s.values().contentOffset().x, 0);
  EXPECT_EQ(q.topCollectionView().contentOffset().x, s.values().contentOffset().x);
  // The second drag starts from the header and goes the other way, so the link between the two
  // views is tested in both directions.
  s.h.dragScrollView(&q.topCollectionView(), {60, 0});
  EXPECT_EQ(s.values().contentOffset().x, q.topCollectionView().contentOffset().x);
  EXPECT_EQ(q.topViewTop()->constant(), 0) << "sideways scrolling leaves the top view";
}

// Enough lines, and a remark long enough, for the content to scroll well past the grid's rows.
os::Value longQuote() {
  // Nine lines with short names keep the rows equally high, while the long remark below them gives
  // the content enough length to scroll beyond the last row.
  os::Value lines = os::Value::array();
  for (int id = 1; id <= 9; ++id) lines.push_back(line(id, "1", 100, 100, "1"));
  os::Value shown = quote(lines);
  std::string remark;
  for (int i = 0; i < 60; ++i) remark += "按合同单价结算并扣除质保金。";
  shown["quoteRemark"] = remark;
  return shown;
}

TEST(PLApprovalQuoteViewController, TheTopViewFollowsTheContentUpAndComesBack) {
  QuoteScene s;
  auto& q = s.open(longQuote());
  auto& outer = q.scrollview();
  const double rows = q.leftTableViewHeight();
  // The two small drags move 60 points together; rows higher than 100 make sure both stay within
  // the grid, where the first limit applies.
  ASSERT_GT(rows, 100);
  // Under the navigation bar.
  const double place = q.topView().frame().minY();
  // Returns the top view's constraint after a drag has come to rest. It also checks that the frame
  // moved by just as much, so the constant really tells where the view is.
  auto topAfter = [&](double by) {
    s.h.dragScrollView(&outer, {0, by});
    s.h.advance(PLApprovalQuoteViewController::kMoveDuration);
    EXPECT_EQ(q.topView().frame().minY() - place, q.topViewTop()->constant());
    return q.topViewTop()->constant();
  };
  // The top view follows point for point at first, but stops at -40 when the content is 60 points
  // up. Once the content has passed the last row it goes on to -80, and a pull back of 60 brings
  // it fully down again.
  EXPECT_EQ(topAfter(-30), -30);
  EXPECT_EQ(topAfter(-30), -40);
  // The distance left to the end of the rows plus 20 carries the content just past them, whatever
  // height the rows turned out to have.
  EXPECT_EQ(topAfter(-(rows - outer.contentOffset().y + 20)), -80);
  ASSERT_GT(outer.contentOffset().y, rows);
  EXPECT_EQ(topAfter(60), 0);
}

// However far the content went, what shows of the totals stands on their own white ground, edged
// by a line, and the rows scroll only below it, never under its words.
TEST(PLApprovalQuoteViewController, TheTotalsStandOnTheirOwnGroundAboveTheScrolledRows) {
  QuoteScene s;
  auto& q = s.open(longQuote());
  auto& outer = q.scrollview();
  auto& totals = q.topView();
  // The first step looks at the screen at rest. Then come two small moves up within the rows, two
  // large ones, and one back down, so each position of the top view is looked at.
  for (const double by : {0.0, -30.0, -30.0, -200.0, -200.0, 60.0}) {
    SCOPED_TRACE(outer.contentOffset().y);
    if (by != 0) s.h.dragScrollView(&outer, {0, by});
    s.h.advance(PLApprovalQuoteViewController::kMoveDuration);
    EXPECT_TRUE(totals.backgroundColor() == PLColorFromHex(PLWhiteHex));
    EXPECT_FALSE(totals.isHidden());
    const ui::Rect ground = totals.convertRectTo(totals.bounds(), nullptr);
    // The rows are white too: a line across the totals' bottom shows where they end.
    const bool edged =
        std::any_of(totals.subviews().begin(), totals.subviews().end(), [&](const auto& line) {
          // The edge must span the full width, be at most 1 point high, end exactly at the bottom
          // and have a colour other than white; a white one couldn't be told from the rows.
          const ui::Rect at = line->frame();
          return !line->isHidden() && at.height() > 0 && at.height() <= 1 && at.minX() <= 0 &&
                 at.maxX() >= totals.bounds().width() && at.maxY() == totals.bounds().height() &&
                 line->backgroundColor() && !(line->backgroundColor() == ui::Color::whiteColor());
        });
    EXPECT_TRUE(edged);
    const ui::Rect rows = outer.convertRectTo(outer.bounds(), nullptr);
    // The scroll view clips its rows to its own bounds, so it is enough that these bounds begin
    // where the totals' ground ends.
    EXPECT_GE(rows.minY(), ground.maxY() - 0.001)
        << ui::toString(rows) << " under " << ui::toString(ground);
    for (const auto& word : totals.subviews())
      EXPECT_LE(word->convertRectTo(word->bounds(), nullptr).maxY(), rows.minY() + 0.001);
  }
}

TEST(PLApprovalQuoteViewController, TheBottomBarLeavesWhilePushingOnAndComesBackAtTheEnd) {
  struct Case {
    const char* name;
    bool inset;
    double away;
  };
  for (const Case c : {Case{"with a bottom inset", true, 68}, Case{"without", false, 48}}) {
    SCOPED_TRACE(c.name);
    QuoteScene s;
    // The insets are cleared before the screen opens, so the bar is laid out without them from the
    // start.
    if (!c.inset) ui::Screen::main().setSafeAreaInsets({});
    auto& q = s.open(longQuote());
    auto& outer = q.scrollview();
    // The bar rests on the inset: its bottom edge is at 354 with the 21 points and at 375 without.
    // Moved away by 68 or 48, it ends at 422 or 423, in both cases below the screen's 375.
    const double bottom = 375 - (c.inset ? 21 : 0);
    auto barAfter = [&](double by) {
      s.h.dragScrollView(&outer, {0, by});
      s.h.advance(PLApprovalQuoteViewController::kMoveDuration);
      return s.bar().frame().maxY();
    };
    EXPECT_EQ(s.bar().frame().maxY(), bottom);
    EXPECT_EQ(barAfter(-60), bottom + c.away);
    EXPECT_EQ(barAfter(30), bottom) << "pulled back";
    // The bar is sent away once more after the pull back, so that its return at the end of the
    // content is caused by reaching the end.
    EXPECT_EQ(barAfter(-60), bottom + c.away);
    // At the end (within 5 points) the bar comes back.
    for (int i = 0; i < 10 && outer.contentOffset().y <
                                  outer.contentSize().height - outer.bounds().height() - 1;
         ++i)
      barAfter(-150);
    EXPECT_EQ(s.bar().frame().maxY(), bottom);
  }
}

}  // namespace
