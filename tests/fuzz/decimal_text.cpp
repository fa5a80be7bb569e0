// Amount texts typed by people or sent by the server, read into the exact decimal: whatever reads
// prints back to a text that reads as the same value, exact arithmetic agrees with itself, and a
// quotient rounds to at most the places asked for.
#include <string>

#include "FuzzCheck.h"
#include "foundation/text/PLDecimal.h"

namespace {

void roundTrip(const PLDecimal& d) {
  FUZZ_CHECK(PLDecimal::parse(d.toString()) == d, "the shortest text reads back the same");
  for (int places : {0, 2, PLDecimal::kMaxPlaces}) {
    const auto rounded = d.rounded(places);
    if (!rounded) continue;
    FUZZ_CHECK(rounded->places() <= places, "rounding keeps to the places asked for");
    FUZZ_CHECK(PLDecimal::parse(d.toString(places)) == rounded,
               "the printed places read as the rounded value");
  }
  if (const auto json = d.toJSON())
    FUZZ_CHECK(PLDecimal::fromJSON(*json) == d, "a written JSON number reads back the same");
  if (const auto text = os::parseJSON(d.toString()))
    FUZZ_CHECK(PLDecimal::fromJSON(*text) == d || !d.toJSON(),
               "the text as JSON reads as the value");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input = fuzz::bytes(data, size);
  const auto [first, second] = fuzz::splitOnce(input);
  const auto a = PLDecimal::leading(first);
  const auto b = PLDecimal::leading(second);
  if (const auto strict = PLDecimal::parse(first))
    FUZZ_CHECK(a == strict, "a strictly read text reads the same leading");
  if (a) roundTrip(*a);
  if (b) roundTrip(*b);
  if (!a || !b) return 0;
  const auto sum = a + b;
  if (sum) {
    roundTrip(*sum);
    FUZZ_CHECK(sum - b == a, "a sum less its term gives the other");
  }
  if (const auto product = a * b) {
    roundTrip(*product);
    if (!b->isZero()) {
      const auto back = PLDecimal::divide(*product, *b, PLDecimal::kMaxPlaces);
      FUZZ_CHECK(!back || back == a, "a product divided by its factor gives the other");
    }
  }
  if (const auto quotient = PLDecimal::divide(*a, *b, 2)) {
    roundTrip(*quotient);
    FUZZ_CHECK(quotient->places() <= 2, "a quotient keeps to its places");
  }
  return 0;
}
