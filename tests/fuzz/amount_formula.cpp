// Amounts and formulas typed by people or sent by the server: capital numerals, rounding,
// currency style, spell-out, counts, the four operations and the formula evaluators.
#include <cctype>
#include <string>

#include "FuzzCheck.h"
#include "foundation/text/PLStringAmount.h"

namespace {

// The operations answer "%.2f" of a double: a sign, digits, a point and two decimals, or the
// words printf gives for what is not a finite number.
bool twoDecimals(const std::string& text) {
  if (text == "inf" || text == "-inf" || text == "nan" || text == "-nan") return true;
  std::size_t at = text.size() >= 1 && text[0] == '-' ? 1 : 0;
  const std::size_t point = text.find('.');
  if (point == std::string::npos || point == at || text.size() != point + 3) return false;
  for (std::size_t i = at; i < text.size(); ++i)
    if (i != point && !std::isdigit(static_cast<unsigned char>(text[i]))) return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input = fuzz::bytes(data, size);
  const auto [first, second] = fuzz::splitOnce(input);

  (void)PLString::convertAmount(input);
  (void)PLString::round(input);
  (void)PLString::formatCurrency(input);
  (void)PLString::chineseNumString(input);
  (void)PLString::getShowNumberFromCnt(os::Value(input));
  if (const auto number = os::parseJSON(input); number && number->is_primitive())
    (void)PLString::getShowNumberFromCnt(*number);

  FUZZ_CHECK(twoDecimals(PLString::addV1(first, second)), "a sum has two decimals");
  FUZZ_CHECK(twoDecimals(PLString::subV1(first, second)), "a difference has two decimals");
  FUZZ_CHECK(twoDecimals(PLString::mulV1(first, second)), "a product has two decimals");
  if (const auto quotient = PLString::divV1(first, second))
    FUZZ_CHECK(twoDecimals(*quotient), "a quotient has two decimals");

  (void)PLString::lastNumberWithString(input);
  (void)PLString::firstNumberWithString(input);
  for (const auto& result : {PLString::calcSimpleFormula(input), PLString::calcNormalFormula(input),
                             PLString::calcComplexFormulaString(input)}) {
    if (result) FUZZ_CHECK(twoDecimals(*result), "a formula's value has two decimals");
  }
  return 0;
}
