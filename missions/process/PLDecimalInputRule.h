#pragma once
// The keyboard rule of the number fields of the process forms (the predicted fee, the hours of a
// plan): only digits and one point, a point into an empty field turns it into "0.", and a limited
// number of places after the point. Only the first character of an insertion is judged, so a
// pasted "7a" passes whole. The caller handles the return key and any length limit first.
//
// The amount fields of the quote screens judge more strictly (PLJudgeAmountInput): at most ten
// characters, every inserted character a digit or the point, no digit after a lone "0", and at
// most two places after the point judged by the result. They show no message.
#include <cstddef>
#include <string>

#include "platform/os/Utf16.h"

struct PLDecimalInputVerdict {
  bool accept = true;
  // Shown as a toast when not empty.
  std::string message;
  // The field must read "0" before the insertion is made.
  bool zeroFirst = false;
};

// How the places after the point are counted.
enum class PLDecimalPlaces {
  // A digit is refused when it lands at or beyond `places` + 1 positions after the point
  // (the fee: at most two places after the point, judged by where the digit goes).
  ByPosition,
  // A digit is refused when the resulting text has more than `places` digits after the point
  // (the hours: judged by the result).
  ByResult,
};

PLDecimalInputVerdict PLJudgeDecimalInput(const std::string& text, os::Range range,
                                          const std::string& replacement, size_t places,
                                          PLDecimalPlaces counting);

// The amount rule of the quote screens (quantities and totals), on top of the rule above.
PLDecimalInputVerdict PLJudgeAmountInput(const std::string& text, os::Range range,
                                         const std::string& replacement);
