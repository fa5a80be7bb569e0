#pragma once
// Finding a text inside another the way a person searching a list expects: letters compare
// without regard to case or diacritics ("ab" finds "XAbY" and "xäb"). Any thread.
#include <string>

namespace PLString {

// Whether `text` contains `search`, ignoring case and diacritics. An empty search is found in
// every text.
bool containsIgnoringCaseAndDiacritics(const std::string& text, const std::string& search);

}  // namespace PLString
