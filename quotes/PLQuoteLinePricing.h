#pragma once
// The pricing of a quote line: which price applies and the line total, computed exactly from the
// full texts and rounded once to the fen (0.01 yuan). A line whose divisor (defaultCount, or
// rollStep under roll pricing) reads 0 has no total; it shows "--" and keeps totalPrice unset,
// so that nothing sums a made-up 0 or a non-number. Texts are read by their leading number, an
// empty text as 0.
#include <optional>
#include <string>

#include "foundation/text/PLDecimal.h"
#include "quotes/PLSubClassifyModel.h"

enum class PLLinePricing {
  // sumUnitPrice is the price of defaultCount units.
  Plain,
  // sumUnitPrice holds at rollDefaultCount; every rollStep away moves it by rollUnitPrice.
  Roll,
  // laborContainMaterialCost is the price of defaultCount units.
  LabourOnly,
};

namespace PLQuoteLine {

// The shown text of a missing total.
inline constexpr const char* kNoTotal = "--";

// The text's leading number; nullopt when it is out of range.
std::optional<PLDecimal> amount(const std::optional<std::string>& text);
// "%.2f" of the text's number, rounded half away from zero; "--" when out of range.
std::string twoPlaces(const std::optional<std::string>& text);
std::string twoPlaces(const std::optional<PLDecimal>& value);

// rollUnitPrice, rollStep and rollDefaultCount all have text.
bool isRollPriced(const PLSubClassifyModel& line);
// The whole part of sumUnitPrice is 0 (empty, zero, or below one): laborContainMaterialCost is
// the price where that test applies.
bool pricedByLabour(const PLSubClassifyModel& line);

// The line total rounded to the fen; nullopt when the line has none. `current` is the roll
// value (rollAmount, or rollDefaultCount while it is unset) and matters only for Roll.
std::optional<PLDecimal> total(const PLSubClassifyModel& line, PLLinePricing pricing,
                               const std::optional<std::string>& current = std::nullopt);
// Stores the total in the line's totalPrice (unset when none) and answers the text to show.
std::string applyTotal(PLSubClassifyModel& line, const std::optional<PLDecimal>& total);

// The values of a line taken from the agreement list: the price (sumUnitPrice, or
// laborContainMaterialCost when pricedByLabour) in two places as sumUnitPrice and totalPrice,
// laborCost in two places, the roll value at its default and the quantity at defaultCount, so
// that the first total equals the price.
void applyStartingValues(PLSubClassifyModel& line);

}  // namespace PLQuoteLine
