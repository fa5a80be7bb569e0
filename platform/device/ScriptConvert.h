#pragma once
// The runtime's conversions of script values: colours ("#RGB", "#RRGGBB", "#RRGGBBAA",
// "rgb(r,g,b)", "rgba(r,g,b,a)" and a few names), truth values and texts. Any thread.
#include <optional>
#include <string>

#include "platform/os/Value.h"
#include "platform/ui/Color.h"

namespace os {

// nullopt for a value that names no colour.
std::optional<ui::Color> scriptColor(const Value& value);
// A truth value as is; a number: non-zero; a text: anything but "", "0" and "false" (any case);
// anything else false.
bool scriptBool(const Value& value);
// A text as is, a number as its decimal text, a truth value as "true"/"false"; "" otherwise.
std::string scriptString(const Value& value);

}  // namespace os
