// The settlement-quote records of the approval centre: the quote's lines read twice, the decision
// body filled from the quote, and the decision as the server receives it.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "platform/os/MainQueue.h"
#include "quotes/PLHomeQuoteApproveDetailsModel.h"
#include "quotes/PLHomeQuoteApproveModel.h"
#include "quotes/PLHomeQuoteApprovelRequestModel.h"
#include "rectification/PLOnlineHandle.h"
#include "tests/support/foundation/Session.h"
#include "tests/support/platform/FakeBackend.h"
#include "tests/support/platform/Quiet.h"
#include "tests/support/platform/TestFixture.h"

namespace {

// A quote as the detail answer gives it: money in fen, a line id as text, one as a number.
constexpr const char* kQuote = R"({
  "quoteId": 31, "taxRate": 0.09, "amount": 150, "approveAmount": 1234.5,
  "projectCompanyName": "阳光物业", "lastModifiedTime": "2026-12-01 10:00:00",
  "feeQuoteImages": [{"downloadUrl": "a.png"}],
  "feeQuoteDetails": [
    {"quoteDetailId": "88", "approveNum": "2", "approvePriceIncludeTax": 10900,
     "priceIncludeTax": 10900, "isStandard": "1", "itemName": "防水"},
    {"quoteDetailId": 89, "approveNum": "1.5", "approvePriceIncludeTax": 1234.5}
  ]})";

// The same lines are read into two kinds of records. For display an id is text, so the number 89
// becomes "89"; in the body it is an integer, so the text "88" becomes 88. Neither reading may
// drop a line because its id came in the other form.
TEST(PLHomeQuoteApproveModel, ALineIdAsTextFillsTheDisplayTextAndTheBodyInteger) {
  const auto quote = PLHomeQuoteApproveModel::fromDictionary(*os::parseJSON(kQuote));
  EXPECT_EQ(quote->amount, PLDecimal(150));
  EXPECT_EQ(quote->approveAmount->toString(), "1234.5");
  EXPECT_EQ(quote->feeQuoteImages, *os::parseJSON(R"([{"downloadUrl": "a.png"}])"));

  const auto display = PLHomeQuoteApproveDetailsModel::fromArray(quote->feeQuoteDetails);
  ASSERT_EQ(display.size(), 2u);
  EXPECT_EQ(display[0]->quoteDetailId, "88");
  EXPECT_EQ(display[1]->quoteDetailId, "89");
  EXPECT_EQ(display[0]->approvePriceIncludeTax, PLDecimal(10900));
  EXPECT_EQ(display[1]->approvePriceIncludeTax->toString(), "1234.5");

  auto body = PLHomeQuoteApprovelRequestModel::model();
  body->fillFromQuote(*quote);
  ASSERT_TRUE(body->quoteDetails);
  ASSERT_EQ(body->quoteDetails->size(), 2u);
  EXPECT_EQ((*body->quoteDetails)[0]->quoteDetailId, 88);
  EXPECT_EQ((*body->quoteDetails)[1]->quoteDetailId, 89);
  EXPECT_EQ(body->quoteId, 31);
  // The rate arrives as the number 0.09 and leaves as text.
  EXPECT_EQ(body->taxRate, "0.09");
  EXPECT_EQ(body->projectCompanyName, "阳光物业");
  EXPECT_EQ(body->lastModifiedTime, "2026-12-01 10:00:00");

  // A quote without its texts or rate fills them as empty texts.
  body = PLHomeQuoteApprovelRequestModel::model();
  body->fillFromQuote(*PLHomeQuoteApproveModel::model());
  EXPECT_EQ(body->taxRate, "");
  EXPECT_EQ(body->lastModifiedTime, "");
  EXPECT_EQ(body->projectCompanyName, "");
  EXPECT_EQ(body->quoteId, 0);
  EXPECT_EQ(body->quoteDetails, PLHomeQuoteApprovelRequestModel::Lines{});
}

TEST(PLHomeQuoteApprovelRequestModel, TheRateTravelsAsTheShortestTextOfItsNumber) {
  struct Case {
    double rate;
    const char* text;
  };
  // Each number must give the shortest text that reads back as the same double, so 0.1 may not
  // grow a tail of digits, and zero is "0" rather than an empty text.
  const Case cases[] = {{0.09, "0.09"}, {0.1, "0.1"}, {0.13, "0.13"}, {0.065, "0.065"}, {0, "0"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(PLHomeQuoteApprovelRequestModel::taxRateText(c.rate), c.text);
  }
  // A rate the approver picks: 9 % is 9 / 100.
  EXPECT_EQ(PLHomeQuoteApprovelRequestModel::taxRateText(9 / 100.0), "0.09");
}

class PLHomeQuoteDecisionTest : public TestFixture {
 protected:
  // The backend is connected before the user signs in, so whatever signing in sends would already
  // meet the fake one.
  void SetUp() override {
    TestFixture::SetUp();
    connectBackend(backend);
    signInUser();
  }
  FakeBackend backend;
};

TEST_F(PLHomeQuoteDecisionTest, TheDecisionCarriesBooleansAndThePricesWithTheirOwnDigits) {
  const char* path = "app/fee/quote/approve/save";
  backend.reply(path, R"({"success":1,"result":"ok"})");
  auto body = PLHomeQuoteApprovelRequestModel::model();
  body->fillFromQuote(*PLHomeQuoteApproveModel::fromDictionary(*os::parseJSON(kQuote)));
  // The message and the two flags are the approver's own and do not come from the quote, so they
  // are set after the fill.
  body->message = "同意";
  body->pass = true;
  body->commit = false;

  std::optional<std::string> saved;
  // No failure callback is passed: a refused save leaves `saved` empty, and the wait below then
  // reports it.
  PLOnlineHandle::fetchSaveApproveQuoteDetailByModel(
      body, [&](const std::string& text) { saved = text; }, nullptr);
  ASSERT_TRUE(os::MainQueue::runUntil([&] { return saved.has_value(); }));
  EXPECT_TRUE(waitUntilQuiet(backend));
  EXPECT_EQ(saved, "ok");

  const auto sent = backend.lastRequest(path);
  ASSERT_TRUE(sent);
  EXPECT_EQ(sent->method, "POST");
  // Compared as text so that 10900 must stay an integer and 1234.5 keep its digits.
  EXPECT_EQ(sent->body, os::toJSON(*os::parseJSON(R"({
    "message": "同意", "projectCompanyName": "阳光物业", "pass": true, "commit": false,
    "quoteDetails": [
      {"quoteDetailId": 88, "approveNum": "2", "approvePriceIncludeTax": 10900},
      {"quoteDetailId": 89, "approveNum": "1.5", "approvePriceIncludeTax": 1234.5}],
    "quoteId": 31, "taxRate": "0.09", "lastModifiedTime": "2026-12-01 10:00:00"})")));
}

}  // namespace
