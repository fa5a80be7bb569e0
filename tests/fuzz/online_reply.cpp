// Online rectification and settlement-quote replies: the facade's result rules, the list rows, and
// the quote with the decision body filled from it.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzCheck.h"
#include "RecordRoundTrip.h"
#include "platform/os/Value.h"
#include "quotes/PLHomeApproveCommonModel.h"
#include "quotes/PLHomeQuoteApproveDetailsModel.h"
#include "quotes/PLHomeQuoteApproveHistorysModel.h"
#include "quotes/PLHomeQuoteApproveModel.h"
#include "quotes/PLHomeQuoteApprovelRequestModel.h"
#include "rectification/PLFetchCommonModel.h"
#include "rectification/PLFloorModel.h"
#include "rectification/PLOnilineSiftCommonModel.h"
#include "rectification/PLOnlineHandle.h"
#include "rectification/PLProblemActivateModel.h"

namespace {

using Kind = PLOnlineHandle::ResultKind;

// The parsed reply takes two ways: resultRules compares the facade's answers with the JSON kind of
// the value, and records reads the value into each record type and fills a decision body from the
// quote. When the reply is an object with a "result" member, that member goes through the result
// rules as well, as a second value. The rules are mostly equalities, so both a wrong refusal and a
// wrong acceptance fail.
void resultRules(const os::Value& result) {
  for (Kind kind : {Kind::Dictionary, Kind::Array, Kind::Any}) {
    const auto accepted = PLOnlineHandle::acceptedResult(kind, result);
    if (accepted) FUZZ_CHECK(*accepted == result, "a fitting result is passed unchanged");
    // [1] fits Array and Any but not Dictionary, and null fits none of the three.
    const bool fits = kind == Kind::Dictionary ? result.is_object()
                      : kind == Kind::Array    ? result.is_array()
                                               : !result.is_null();
    FUZZ_CHECK(accepted.has_value() == fits, "only a result of the expected kind fits");
  }
  const auto page = PLOnlineHandle::approvalPage(result);
  FUZZ_CHECK(page.has_value() == result.is_object(), "only an object gives a page");
  if (page) {
    FUZZ_CHECK(page->response == result, "the page carries the whole result");
    const os::Value& list = os::member(result, "dataList");
    // An empty array must still give rows, only with no entries, while a missing or differently
    // shaped "dataList" must give none. The two cases stay distinct.
    FUZZ_CHECK(page->rows.has_value() == list.is_array(), "rows exactly for an array");
    if (page->rows) {
      FUZZ_CHECK(page->rows->size() == fuzz::objectsIn(list), "one row per object");
      for (const auto& row : *page->rows) FUZZ_CHECK(row != nullptr, "no empty rows");
    }
  }
  const std::string saved = PLOnlineHandle::savedText(result);
  // The text "ok" comes back as "ok", while the number 5, an object or null comes back as the
  // empty text.
  FUZZ_CHECK(result.is_string() ? saved == result.get<std::string>() : saved.empty(),
             "the save passes a text, else the empty text");
}

// Runs the round trip for eight record types on the same value, then follows one quote from its
// parsed form through the request body to the dictionary that is sent, and back.
void records(const os::Value& reply) {
  fuzz::roundTrip<PLFetchCommonModel>(reply);
  fuzz::roundTrip<PLFloorModel>(reply);
  fuzz::roundTrip<PLOnilineSiftCommonModel>(reply);
  fuzz::roundTrip<PLProblemActivateModel>(reply);
  fuzz::roundTrip<PLHomeApproveCommonModel>(reply);
  fuzz::roundTrip<PLHomeQuoteApproveModel>(reply);
  fuzz::roundTrip<PLHomeQuoteApproveDetailsModel>(reply);
  fuzz::roundTrip<PLHomeQuoteApproveHistorysModel>(reply);

  // The result is dropped here: the call is made only to run the text lookup on whatever record
  // type the input produced.
  PLFetchCommonModel::recordTypeText(PLFetchCommonModel::fromDictionary(reply)->recordType);
  PLFetchCommonModel::fromDictionary(reply)->isAssigned();
  const auto activation = PLProblemActivateModel::fromDictionary(reply);
  FUZZ_CHECK(activation->imageKeys().size() <= activation->activateImg.size(),
             "at most one key per photo");

  const auto quote = PLHomeQuoteApproveModel::fromDictionary(reply);
  // The body starts from the class's own model and takes its lines from the quote, so the counts
  // below compare two readings of the same feeQuoteDetails.
  auto body = PLHomeQuoteApprovelRequestModel::model();
  body->fillFromQuote(*quote);
  // Elements that are not objects produce no line: [{}, 3, {}] must give two.
  FUZZ_CHECK(
      body->quoteDetails && body->quoteDetails->size() == fuzz::objectsIn(quote->feeQuoteDetails),
      "one body line per line object");
  // Display lines and body lines are built separately from the same list. If one of them skipped
  // an element the other kept, their indexes would no longer refer to the same line.
  FUZZ_CHECK(PLHomeQuoteApproveDetailsModel::fromArray(quote->feeQuoteDetails).size() ==
                 body->quoteDetails->size(),
             "display lines and body lines pair up");
  const os::Value sent = body->bodyDictionary();
  FUZZ_CHECK(sent.is_object() && sent.contains("taxRate"), "the body carries its rate");
  // The sent dictionary is read into a new body and written again; a member lost or changed on the
  // way makes the two differ.
  FUZZ_CHECK(fuzz::sameMembers(
                 PLHomeQuoteApprovelRequestModel::fromDictionary(sent)->bodyDictionary(), sent),
             "the decision body reads back to itself");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto reply = os::parseJSON(fuzz::bytes(data, size));
  if (!reply) return 0;
  resultRules(*reply);
  records(*reply);
  // The result as the request layer hands it on: the envelope's "result".
  if (reply->is_object() && reply->contains("result")) resultRules((*reply)["result"]);
  return 0;
}
