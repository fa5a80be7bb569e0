// Check-acceptance service replies: the batch list's rows, the code check's SMS token as the
// signature carries it back, the report's address and message, and the board's overview and
// dashboard dictionaries as their stored slot reads them back and as the board reads them.
#include <cstdint>
#include <string>

#include "FuzzCheck.h"
#include "RecordRoundTrip.h"
#include "inspection/acceptance/board/PLUIHomeDashModel.h"
#include "inspection/acceptance/board/PLUIHomeOverviewModel.h"
#include "inspection/acceptance/board/PLUIHomeViewController.h"
#include "inspection/acceptance/service/PLUIHandle.h"
#include "inspection/acceptance/service/PLUISignModel.h"
#include "platform/os/PropertyList.h"
#include "platform/os/Value.h"

// Parses the fuzzer's bytes as JSON once and hands that one value to each reader in turn, so a
// shape meant for one reader also reaches the others. Input that is not JSON ends the run before
// any check. The batch, token, address and period readers take any shape, while the overview,
// dashboard and property-list steps run for objects only.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto result = os::parseJSON(fuzz::bytes(data, size));
  if (!result) return 0;

  const auto rows = PLUIHandle::batchRowsOf(*result);
  FUZZ_CHECK(rows.has_value() == result->is_array(), "rows exactly for a list");
  if (rows) {
    // Elements that are not objects are skipped, not turned into blank rows: [{}, 5, {}] must give
    // two rows.
    FUZZ_CHECK(rows->size() == fuzz::objectsIn(*result), "one row per object of the list");
    for (const auto& row : *rows) {
      FUZZ_CHECK(row != nullptr, "no empty rows");
      fuzz::roundTrip<PLUIBaseInfoModel>(row->toDictionary());
    }
  }

  const auto token = PLUIHandle::smsTokenOf(*result);
  // The type test comes first because get_ref throws on a value that is not a string. An empty
  // text is left out, since a token that is present may not be empty.
  if (result->is_string() && !result->get_ref<const std::string&>().empty())
    FUZZ_CHECK(token == result->get<std::string>(), "a text token is kept as it is");
  if (token) {
    FUZZ_CHECK(!token->empty(), "no empty token");
    auto body = PLUISignModel::model();
    body->requestStep = 6;
    body->sms_token = token;
    FUZZ_CHECK(os::stringOr(body->bodyDictionary()["sms_token"]) == *token,
               "the signature carries the token back unchanged");
  }

  const auto address = PLUIHandle::reportAddressOf(*result);
  // "(null)" is what Foundation formatting prints for nil, so it would pass a plain emptiness
  // test.
  if (address) FUZZ_CHECK(!address->empty() && *address != "(null)", "an address to open");
  (void)PLUIHandle::reportNewsOf(*result);

  const auto period = PLUIHomeViewController::periodRowsOf(*result);
  FUZZ_CHECK(period.size() == 4, "four rows for every period");
  // On the first pass row is front() itself, so its null test covers the front() that later passes
  // dereference.
  for (const auto& row : period)
    FUZZ_CHECK(row && row->totalNum == period.front()->totalNum, "one total for the period");
  if (result->is_object()) {
    fuzz::roundTrip<PLUIHomeOverviewModel>(*result);
    fuzz::roundTrip<PLUIHomeDashModel>(*result);
    const auto counts =
        PLUIHomeViewController::overviewCountsOf(*PLUIHomeOverviewModel::fromDictionary(*result));
    FUZZ_CHECK(counts.size() == 4, "four tiles");
    for (const auto& count : counts)
      FUZZ_CHECK(!count.empty(), "a tile never shows an empty count");
  }

  if (result->is_object()) {
    // Only the outermost type is compared, not the members: JSON has null, and property lists have
    // no such type.
    const auto stored = os::plist::parse(os::plist::toXML(*result));
    FUZZ_CHECK(stored && stored->is_object(), "a stored dictionary reads back as one");
  }
  return 0;
}
