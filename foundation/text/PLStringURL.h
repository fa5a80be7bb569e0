#pragma once
// Addresses taken from outside (a server's answer, a page) made fit to request.
#include <string>

namespace PLString {

// Percent-encodes (as %XX, upper case) only the bytes a URL does not allow: spaces, controls,
// non-ASCII bytes, '"', '<', '>', '\\', '^', '`', '{', '|', '}', and a '%' not followed by two
// hexadecimal digits. Letters, digits, "-._~", the delimiters ":/?#[]@!$&'()*+,;=" and existing
// "%xx" escapes are kept, so an address that is already encoded comes back unchanged.
std::string encodeURLDisallowedCharacters(const std::string& address);

}  // namespace PLString
