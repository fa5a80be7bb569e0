#pragma once
// How the owner lists read a room's owners: the server sends the names and the phone numbers as
// "," lists in the same order. Any thread.
#include <optional>
#include <string>
#include <vector>

// The pieces of a "," list, empty pieces dropped (so "a,,b" is two pieces).
std::vector<std::string> PLPocketZSplitList(const std::optional<std::string>& list);

// The owner lines of a room: one "name | phone" line for each of the first three names, the
// phone at the same position (empty when there is none); lines joined by line feeds, the last
// one also ending in a line feed when `endLastLine`.
std::string PLPocketZOwnerText(const std::optional<std::string>& custName,
                               const std::optional<std::string>& custPhone, bool endLastLine);

// A room row's height from its phone count alone: 87 for none or one, 103 for two, 119 for
// three or more.
double PLPocketZOwnerRowHeight(const std::optional<std::string>& custPhone);
