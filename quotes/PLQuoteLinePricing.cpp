/*
 * Turns the text amounts of a quote line into decimals, picks the price that applies and writes
 * totals back as text with two places. A missing amount travels through the sums as an empty
 * optional, ending as no total.
 */
#include "quotes/PLQuoteLinePricing.h"

namespace PLQuoteLine {

namespace {
bool hasText(const std::optional<std::string>& text) {
  return text && !text->empty();
}
}  // namespace

std::optional<PLDecimal> amount(const std::optional<std::string>& text) {
  return PLDecimal::leading(text.value_or(""));
}

std::string twoPlaces(const std::optional<PLDecimal>& value) {
  return value ? value->toString(2) : kNoTotal;
}

std::string twoPlaces(const std::optional<std::string>& text) {
  return twoPlaces(amount(text));
}

// All three roll fields must be filled; one missing or empty makes this an ordinary line.
bool isRollPriced(const PLSubClassifyModel& line) {
  return hasText(line.rollUnitPrice) && hasText(line.rollStep) && hasText(line.rollDefaultCount);
}

// A missing sum price answers false, so such a line is not switched to its labour price.
bool pricedByLabour(const PLSubClassifyModel& line) {
  const auto price = amount(line.sumUnitPrice);
  return price && price->isBelowOne();
}

std::optional<PLDecimal> total(const PLSubClassifyModel& line, PLLinePricing pricing,
                               const std::optional<std::string>& current) {
  const auto quantity = amount(line.engineeringAmount);
  const auto count = amount(line.defaultCount);
  if (pricing == PLLinePricing::Roll) {
    // price = sum + rollPrice × (current − default) ÷ step, so the whole total is
    // (sum × step + rollPrice × (current − default)) × quantity ÷ (step × count): one division,
    // one rounding.
    const auto step = amount(line.rollStep);
    const auto moved = amount(current) - amount(line.rollDefaultCount);
    // With sum 100, roll price 5, step 10, default 50, current 70, quantity 3 and count 1: (100 ×
    // 10 + 5 × 20) × 3 ÷ 10 = 330.
    const auto numerator =
        (amount(line.sumUnitPrice) * step + amount(line.rollUnitPrice) * moved) * quantity;
    const auto denominator = step * count;
    if (!numerator || !denominator) return std::nullopt;
    return PLDecimal::divide(*numerator, *denominator, 2);
  }
  // The price covers count units, so 20 for a count of 4 at quantity 6 gives 30.
  const auto price = amount(pricing == PLLinePricing::LabourOnly ? line.laborContainMaterialCost
                                                                 : line.sumUnitPrice);
  const auto numerator = price * quantity;
  if (!numerator || !count) return std::nullopt;
  return PLDecimal::divide(*numerator, *count, 2);
}

std::string applyTotal(PLSubClassifyModel& line, const std::optional<PLDecimal>& total) {
  if (!total) {
    // The placeholder is only returned for display; the record itself holds no total.
    line.totalPrice.reset();
    return kNoTotal;
  }
  line.totalPrice = total->toString(2);
  return *line.totalPrice;
}

void applyStartingValues(PLSubClassifyModel& line) {
  // The choice must be made before sumUnitPrice is overwritten below. A sum of 0 with labour at 45
  // stores 45 as both the total and the sum price.
  const auto price =
      amount(pricedByLabour(line) ? line.laborContainMaterialCost : line.sumUnitPrice);
  if (price) {
    line.totalPrice = price->toString(2);
    line.sumUnitPrice = price->toString(2);
  } else {
    line.totalPrice.reset();
  }
  if (const auto labour = amount(line.laborCost)) line.laborCost = labour->toString(2);
  line.rollAmount = line.rollDefaultCount;
  // Quantity equal to the default count makes their ratio 1, which is why the total above is
  // simply the price.
  line.engineeringAmount = line.defaultCount;
}

}  // namespace PLQuoteLine
