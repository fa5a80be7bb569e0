// The signed approval of a quote as an approver uses it: the code and signature kept for half an
// hour per account (the code only in the keychain), submit and submit-and-next with where each
// returns and what it announces, and the refusals before anything is sent.
#include "quotes/PLApprovalResultsViewController.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/session/PLUtilities.h"
#include "platform/os/Clock.h"
#include "platform/os/NotificationCenter.h"
#include "platform/os/UrlSession.h"
#include "platform/os/UserDefaults.h"
#include "tests/quotes/QuoteScreenScene.h"
#include "tests/support/foundation/StorageCredential.h"
#include "tests/support/platform/FakeObjectStorage.h"
#include "tests/support/platform/TestImages.h"
#include "tests/support/ui/SignaturePad.h"

namespace {

constexpr const char* kApprove = "pc/cs/order/app/csOrderOfferApprove";
constexpr const char* kSmsCode = "pc/cs/order/app/sendOfferSmsCode";
constexpr const char* kOldSign = "new/customerService/progressReport/approveImg/OLD.png";
using Texts = std::vector<std::string>;

// Milliseconds, cut to a whole number, in the unit the kept time entry uses; os::Clock counts in
// seconds. Tests subtract from it to age an entry: nowMillis() - 600000 is ten minutes ago.
int64_t nowMillis() {
  return static_cast<int64_t>(os::Clock::now() * 1000);
}

// Puts the approval screen on a navigation stack over a fake backend and a fake object storage.
// The constructor prepares answers that let a submit succeed, open() builds the stack, draw()
// supplies a signature, and tapSubmit() sends and waits. A test that wants another phone, account,
// answer or kept entry sets it between construction and open().
struct ResultsScene : QuoteScreenScene {
  ResultsScene() {
    grantObjectStorage(h.backend, storage);
    // The tip on the screen ends with the last digits of this phone; the test of the tip replaces
    // it before open().
    PLSingleton::shareInstance().user()->phone = "13812345678";
    const auto png = testPicture(40, 20, false)->pngData();
    // The picture has to exist under the key that keep() writes, or a kept signature would have
    // nothing to download.
    storage.putObject(kOldSign, std::string(png.begin(), png.end()), "image/png");
    // Both requests succeed unless a test gives the same path another reply afterwards, as the
    // refused approval does.
    h.backend.reply(kApprove, success(os::Value()));
    h.backend.reply(kSmsCode, success(os::Value("ok")));
    // Each name is recorded in the order it is posted, and tests compare the whole list, so a
    // missing, repeated or reordered announcement fails them.
    for (const char* name : {PLApprovalResultsViewController::kApproveNextNotification,
                             PLApprovalResultsViewController::kApproveNotification,
                             PLApprovalResultsViewController::kSomethingChangedNotification})
      observers.observe(name, [this, name](const os::Notification&) { posted.push_back(name); });
  }
  // Kept entries of an account as a successful approval at `millis` leaves them.
  static void keep(const std::string& account, const std::string& code, int64_t millis) {
    // The code goes through PLUtilities and the other two entries through the user defaults, the
    // same split that the submit test checks on what the screen itself writes.
    PLUtilities::save(PLApprovalResultsViewController::codeKey(account), os::Value(code));
    auto& defaults = os::UserDefaults::standard();
    defaults.setString(PLApprovalResultsViewController::signImgPathKey(account), kOldSign);
    defaults.setString(PLApprovalResultsViewController::timeKey(account), std::to_string(millis));
  }
  // `loadAt`: the clock's time (seconds) when the screen is built.
  void open(std::vector<std::string> ids = {}, const std::string& status = "0",
            std::optional<double> loadAt = std::nullopt) {
    // The stack holds the opener, a plain controller standing where the detail would be, and the
    // screen on top. Going back one step lands on the detail, going back two on the opener, which
    // is how the tests tell the two submit buttons apart.
    push(opener);
    push(std::make_shared<ui::ViewController>());
    // The clock moves before the screen is pushed, because the age of the kept entries is judged
    // against it when the screen loads.
    if (loadAt) os::Clock::setVirtualNow(*loadAt);
    auto quote = PLMissonOfferDetailModel::model();
    quote->ID = "Q1";
    screen->setModel(quote);
    // The ids are the quotes still waiting after Q1. An empty list makes Q1 the last one, which is
    // what brings up the question on submit-and-next.
    screen->setIDArray(std::make_shared<std::vector<std::string>>(std::move(ids)));
    screen->setApproveStatus(status);
    push(screen);
  }
  // A kept signature counts as present before its picture has been downloaded, so a test that
  // submits with it waits here first. A failed ASSERT leaves this helper, not the test that called
  // it.
  void waitForKeptSignature() {
    ASSERT_TRUE(os::MainQueue::runUntil([&] { return screen->signImgView().image() != nullptr; }));
  }
  void draw() {
    h.tap(h.button("去签字"));
    h.advance(1);
    signOnPad(h);
  }
  // Taps a bottom button and waits for what it sends.
  void tapSubmit(const std::string& title) {
    h.tap(h.button(title));
    settle();
  }
  // The signature is uploaded before the approval is sent, so the wait covers storage transfers
  // first and backend requests second. The last second gives the screen time to act on the answer
  // before a test reads the top controller, the toast or the posted names.
  void settle() {
    ASSERT_TRUE(os::MainQueue::runUntil(
        [] { return os::UrlSession::shared().transfersInFlight() == 0; }, 10));
    ASSERT_TRUE(waitUntilQuiet(h.backend));
    h.advance(1);
  }
  // The body of the latest approval request. It needs at least one to have been sent, so tests
  // that expect none look at requests(kApprove) instead.
  os::Value sent() { return h.backend.requests(kApprove).back().json(); }

  FakeObjectStorage storage;
  os::ObserverBag observers;
  Texts posted;
  // Kept as a member so that tests can compare its address with the top of the stack after a
  // submit.
  std::shared_ptr<ui::ViewController> opener = std::make_shared<ui::ViewController>();
  std::shared_ptr<PLApprovalResultsViewController> screen =
      std::make_shared<PLApprovalResultsViewController>();
};

}  // namespace

// An entry lasts while the difference in whole seconds is at most 1800, with both times cut to
// seconds before they are subtracted.
TEST(PLApprovalResultsViewController, KeptEntriesLastEighteenHundredWholeSeconds) {
  struct Case {
    std::optional<int64_t> stored;
    double now;
    bool kept;
  };
  // In the first row 1000001800.999 becomes 1000001800, exactly 1800 after 1000000000, so the
  // entry is kept; one millisecond later it is 1801 and gone. The third row is only 1800.001
  // seconds old, but its stored time is cut to 1000000000, which again gives 1801. Cutting the
  // difference instead would keep it. The last row has no stored time at all.
  const std::vector<Case> cases = {
      {1000000000000, 1000001800.999, true},
      {1000000000000, 1000001801.000, false},
      {1000000000999, 1000001801.000, false},
      {std::nullopt, 1000000000.0, false},
  };
  for (const auto& c : cases) {
    ResultsScene s;
    if (c.stored) {
      ResultsScene::keep("A1", "123456", *c.stored);
    } else {
      // A code alone, without its time entry, counts as expired: it must neither fill the field
      // nor be returned by keptCode().
      PLUtilities::save(PLApprovalResultsViewController::codeKey("A1"), os::Value("123456"));
    }
    s.open({}, "0", c.now);
    EXPECT_EQ(s.screen->codeText().text(), c.kept ? "123456" : "") << c.now;
    EXPECT_EQ(s.screen->haveSignImg(), c.kept) << c.now;
    EXPECT_EQ(PLApprovalResultsViewController::keptCode("A1").has_value(), c.kept) << c.now;
    // A kept signature starts a download; it is left to finish before the next case builds a new
    // scene.
    s.settle();
  }
}

TEST(PLApprovalResultsViewController, TheTipShowsThePhonesEnd) {
  struct Case {
    const char* phone;
    const char* tail;
  };
  // The last four digits are shown: "1234567" gives "4567". A number shorter than four digits is
  // shown whole, so "123" must not fail on the missing digit.
  for (const Case c : {Case{"13812345678", "5678"}, Case{"1234567", "4567"}, Case{"123", "123"}}) {
    ResultsScene s;
    PLSingleton::shareInstance().user()->phone = c.phone;
    s.open();
    EXPECT_EQ(s.screen->tipLabel().text(), std::string("获取验证码将向您的手机尾号 ") + c.tail +
                                               " 发送短信，验证码和签字30分钟内可重复使用");
  }
}

TEST(PLApprovalResultsViewController, AKeptCodeAndSignatureSubmitAgainUnderANewKeyPerAccount) {
  ResultsScene s;
  // Ten minutes old, well inside the half hour, so the code and signature are offered without a
  // new SMS or a new drawing.
  ResultsScene::keep("A1", "123456", nowMillis() - 600000);
  s.open({"Q2"}, "1");
  s.waitForKeptSignature();
  // Taken before the tap, so that the stored time can be bounded from both sides: not before this
  // moment and not after the check.
  const int64_t submitted = nowMillis();
  s.tapSubmit("提交");
  const os::Value body = s.sent();
  EXPECT_EQ(body["offerId"], "Q1");
  EXPECT_EQ(body["approveStatus"], "1");
  EXPECT_EQ(body["smsCode"], "123456");
  const std::string signPath = body["signPath"].get<std::string>();
  // The kept picture is uploaded again under a key of its own. The next check, rfind with position
  // 0, asks that the key starts with the folder.
  EXPECT_NE(signPath, kOldSign);
  EXPECT_EQ(signPath.rfind("new/customerService/progressReport/approveImg/", 0), 0u);
  EXPECT_TRUE(s.storage.object(signPath).has_value());
  EXPECT_TRUE(s.h.backend.requests(kSmsCode).empty());

  // "提交" returns to the opener of the detail although quotes remain.
  EXPECT_EQ(s.top(), s.opener.get());
  EXPECT_EQ(s.posted, (Texts{PLApprovalResultsViewController::kApproveNotification,
                             PLApprovalResultsViewController::kSomethingChangedNotification}));
  auto& defaults = os::UserDefaults::standard();
  // A successful submit replaces the kept path and renews the time, so the half hour starts again
  // from this approval and not from the first one.
  EXPECT_EQ(defaults.stringForKey("A1-signImgPath"), signPath);
  const int64_t stored = std::stoll(defaults.stringForKey("A1-time").value_or("0"));
  EXPECT_GE(stored, submitted);
  EXPECT_LE(stored, nowMillis());
  // The code lives in the keychain only.
  EXPECT_EQ(PLApprovalResultsViewController::keptCode("A1"), "123456");
  // The whole defaults are searched as text, so the code is found under whatever key it might be
  // written. The scene's phone, 13812345678, contains the same digits, so the check also depends
  // on the phone staying out of the defaults.
  const std::string everything = defaults.dictionaryRepresentation().dump();
  EXPECT_EQ(everything.find("123456"), std::string::npos);
  EXPECT_TRUE(defaults.objectForKey("A1-code").is_null());

  // Another account on the device starts with nothing kept.
  ResultsScene t;
  PLSingleton::shareInstance().setUser(
      PLUserModel::fromDictionary({{"companyCode", "C9"}, {"accountId", "B2"}}));
  t.open();
  EXPECT_EQ(t.screen->codeText().text(), "");
  EXPECT_FALSE(t.screen->haveSignImg());
  EXPECT_EQ(PLApprovalResultsViewController::keptCode("A1"), "123456");
}

// A signature goes up as a JPEG, which keeps no transparency: the pad's clear ground must reach
// storage light, or the approver's strokes vanish into a black box, here and on the next quote.
TEST(PLApprovalResultsViewController, TheSignatureIsStoredAndOfferedAgainDarkOnLight) {
  ResultsScene s;
  s.open();
  s.draw();
  s.h.type(s.h.field("请输入"), "654321");
  s.tapSubmit("提交");
  const std::string key = s.sent()["signPath"].get<std::string>();
  const auto stored = s.storage.object(key);
  ASSERT_TRUE(stored.has_value()) << key;
  ASSERT_TRUE(isJpegData(stored->bytes));
  const auto picture = ui::Image::fromData(os::Data(stored->bytes.begin(), stored->bytes.end()));
  ASSERT_NE(picture, nullptr);
  const Tones tones = tonesOf(*picture);
  // Dark strokes cover a small part of a light ground. If the clear ground turned black in the
  // JPEG, the dark share would pass one half and the light share would fall below it.
  EXPECT_GT(tones.light, 0.5) << "the ground is light";
  EXPECT_GT(tones.dark, 0.0) << "the strokes are dark";
  EXPECT_LT(tones.dark, 0.5);

  // The next quote offers the kept signature as it was signed.
  auto next = std::make_shared<PLApprovalResultsViewController>();
  auto quote = PLMissonOfferDetailModel::model();
  quote->ID = "Q2";
  next->setModel(quote);
  next->setIDArray(std::make_shared<std::vector<std::string>>());
  next->setApproveStatus("0");
  s.push(next);
  ASSERT_TRUE(next->haveSignImg());
  ASSERT_TRUE(os::MainQueue::runUntil([&] { return next->signImgView().image() != nullptr; }));
  const Tones offered = tonesOf(*next->signImgView().image());
  EXPECT_GT(offered.light, 0.5);
  EXPECT_GT(offered.dark, 0.0);
  EXPECT_LT(offered.dark, 0.5);
}

// The opinion holds at most 100 units: what is sent is what it shows, cut once and never inside
// a character.
TEST(PLApprovalResultsViewController, AnOverLongOpinionIsSentAsShown) {
  auto repeat = [](const std::string& piece, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += piece;
    return out;
  };
  struct Case {
    const char* what;
    bool paste;
    std::string entered;
    std::string shown;
  };
  // The emoji counts as two units. The paste has 2 + 2 + 120 = 124 units and is cut to 2 + 2 + 96
  // = 100, which leaves 48 of the 60 pairs. In the second row 99 units plus the emoji make 101;
  // cutting at 100 would halve the emoji, so it is dropped whole and 99 remain.
  const std::vector<Case> cases = {
      {"a paste past the limit", true, "同意😀" + repeat("意见", 60), "同意😀" + repeat("意见", 48)},
      {"an emoji across the limit", false, repeat("意", 99) + "😀", repeat("意", 99)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ResultsScene s;
    s.open();
    s.draw();
    s.h.type(s.h.field("请输入"), "654321");
    auto* opinion = &s.screen->titleTextView().textView();
    // Pasting and typing reach the text view in different ways, and the limit has to hold for
    // both.
    if (c.paste) {
      s.h.paste(opinion, c.entered);
    } else {
      s.h.type(opinion, c.entered);
    }
    s.h.pump();
    EXPECT_EQ(opinion->text(), c.shown);
    s.tapSubmit("提交");
    EXPECT_EQ(s.sent()["remark"], c.shown);
  }
}

// With no ids left there is no next quote. Cancelling the question must leave both the storage and
// the backend untouched, so the upload may not begin before the answer. Continuing behaves like a
// plain submit: back to the opener, without the announcement of a next quote.
TEST(PLApprovalResultsViewController, SubmitAndNextOnTheLastQuoteAsksFirst) {
  ResultsScene s;
  s.open();
  s.draw();
  s.h.type(s.h.field("请输入"), "654321");
  s.h.tap(s.h.button("提交&下一条"));
  s.h.advance(0.5);
  EXPECT_EQ(s.h.alertTitle(), "注意");
  EXPECT_EQ(s.h.alertMessage(), "当前已是最后一条审批，是否继续");
  s.h.tapAlert("取消");
  s.h.advance(0.5);
  EXPECT_TRUE(s.h.backend.requests(kApprove).empty());
  EXPECT_TRUE(s.storage.requests("PUT").empty());

  s.h.tap(s.h.button("提交&下一条"));
  s.h.advance(0.5);
  s.h.tapAlert("继续");
  s.settle();
  EXPECT_EQ(s.sent()["smsCode"], "654321");
  EXPECT_EQ(s.top(), s.opener.get());
  EXPECT_EQ(s.posted, (Texts{PLApprovalResultsViewController::kApproveNotification,
                             PLApprovalResultsViewController::kSomethingChangedNotification}));
}

TEST(PLApprovalResultsViewController,
     SubmitAndNextWithQuotesLeftReturnsToTheDetailAndAnnouncesNext) {
  ResultsScene s;
  s.open({"Q2"});
  s.draw();
  s.h.type(s.h.field("请输入"), "654321");
  s.tapSubmit("提交&下一条");
  EXPECT_EQ(s.h.backend.requests(kApprove).size(), 1u);
  // Three controllers remain: the root, the opener and the one in the detail's place. With the
  // screen still there it would be four, and after a plain submit two.
  EXPECT_EQ(s.nav->viewControllers().size(), 3u);
  // The announcement of the next quote comes first, before the two that a plain submit also posts.
  EXPECT_EQ(s.posted, (Texts{PLApprovalResultsViewController::kApproveNextNotification,
                             PLApprovalResultsViewController::kApproveNotification,
                             PLApprovalResultsViewController::kSomethingChangedNotification}));
}

TEST(PLApprovalResultsViewController, NothingIsSentWithoutASignatureOrACode) {
  ResultsScene s;
  s.open({"Q2"});
  // The code is filled in, so the missing signature is the one thing that can stop this submit. It
  // is checked before the upload, hence no PUT.
  s.h.type(s.h.field("请输入"), "654321");
  s.h.tap(s.h.button("提交"));
  s.h.pump();
  EXPECT_EQ(s.h.toast(), "请先签名");
  EXPECT_TRUE(s.storage.requests("PUT").empty());

  // An empty code is found only after the signature went up.
  s.h.advance(3);
  s.draw();
  // The field is now found by the text it shows instead of its placeholder, and six deletions
  // remove the six digits.
  s.h.deleteBackward(s.h.field("654321"), 6);
  s.tapSubmit("提交");
  EXPECT_EQ(s.h.toast(), "请填写验证码");
  EXPECT_EQ(s.storage.requests("PUT").size(), 1u);
  EXPECT_TRUE(s.h.backend.requests(kApprove).empty());
}

TEST(PLApprovalResultsViewController, AKeptSignatureThatNeverArrivedIsNoSignature) {
  ResultsScene s;
  ResultsScene::keep("A1", "123456", nowMillis());
  // Overwrites the path that keep() has just written with a key that storage does not hold, while
  // the time stays fresh, so the entry has not expired but its download fails.
  os::UserDefaults::standard().setString("A1-signImgPath", "new/customerService/gone.png");
  s.open();
  // The flag is set from the kept entry alone, before the download has ended. After settle() the
  // failure is known, and the submit must ask for a signature instead of uploading an empty
  // picture.
  EXPECT_TRUE(s.screen->haveSignImg());
  s.settle();
  s.h.tap(s.h.button("提交"));
  s.h.pump();
  EXPECT_EQ(s.h.toast(), "请先签名");
  EXPECT_TRUE(s.storage.requests("PUT").empty());
  EXPECT_TRUE(s.h.backend.requests(kApprove).empty());
}

TEST(PLApprovalResultsViewController, AnExpiredCodeFailureForgetsTheKeptEntries) {
  struct Case {
    const char* error;
    bool forgets;
  };
  // The two refusals differ only in their error text, so that text decides. An expired code clears
  // the code, the field and the signature; a wrong code leaves all three for another try. In both
  // cases the screen stays open.
  for (const Case c : {Case{"验证码已失效，请重新获取", true}, Case{"验证码错误", false}}) {
    ResultsScene s;
    ResultsScene::keep("A1", "123456", nowMillis() - 600000);
    FakeBackend::Reply refused;
    refused.body = os::Value{{"success", 0}, {"error", c.error}}.dump();
    s.h.backend.reply(kApprove, refused);
    s.open();
    s.waitForKeptSignature();
    s.tapSubmit("提交");
    EXPECT_EQ(s.h.toast(), c.error);
    EXPECT_EQ(PLApprovalResultsViewController::keptCode("A1").has_value(), !c.forgets);
    EXPECT_EQ(s.screen->codeText().text(), c.forgets ? "" : "123456");
    EXPECT_EQ(s.screen->haveSignImg(), !c.forgets);
    EXPECT_EQ(s.top(), s.screen.get());
  }
}

TEST(PLApprovalResultsViewController, TheFirstCountdownRunsFromFiftyNineAndLaterOnesFromSixty) {
  ResultsScene s;
  s.open();
  auto& button = s.screen->codeButton();
  EXPECT_EQ(button.currentTitle(), "发送验证码");
  s.h.tap(&button);
  // The first title is read after the request has reached the backend, the second directly after
  // the tap, without waiting for anything. Keep these places when changing the test: the first
  // expects 59s and the second 60s.
  ASSERT_TRUE(os::MainQueue::runUntil([&] { return !s.h.backend.requests(kSmsCode).empty(); }));
  EXPECT_EQ(button.currentTitle(), "59s");
  s.h.advance(60);
  EXPECT_EQ(button.currentTitle(), "重新发送");
  s.h.tap(&button);
  EXPECT_EQ(button.currentTitle(), "60s");
  ASSERT_TRUE(os::MainQueue::runUntil([&] { return s.h.backend.requests(kSmsCode).size() > 1; }));
  ASSERT_TRUE(waitUntilQuiet(s.h.backend));
}
