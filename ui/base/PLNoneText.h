#pragma once
// The localised "none" text shown for a value that is missing.
#include <optional>
#include <string>

std::string PLNoneText();
// The text, or the "none" text when it is nil or empty.
std::string PLTextOrNone(const std::optional<std::string>& text);
