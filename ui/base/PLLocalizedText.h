#pragma once
// The application's localised text of a key; "" when the strings table has none, so a missing
// text shows an empty label instead of the key.
#include <string>

std::string PLLocalizedText(const std::string& key);
