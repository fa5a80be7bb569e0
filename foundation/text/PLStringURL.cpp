/*
 * Walks the address byte by byte, copies what a URL allows and writes each other byte as a percent
 * escape.
 */
#include "foundation/text/PLStringURL.h"

#include <cctype>
#include <cstring>

namespace PLString {

namespace {

bool isHex(char c) {
  return std::isxdigit(static_cast<unsigned char>(c)) != 0;
}

bool isAllowed(unsigned char c) {
  // Bytes from 0x80 up are refused first, so isalnum's locale cannot let them in.
  if (c >= 0x80 || c <= 0x20 || c == 0x7f) return false;
  if (std::isalnum(c)) return true;
  return c != 0 && std::strchr("-._~:/?#[]@!$&'()*+,;=", c) != nullptr;
}

}  // namespace

std::string encodeURLDisallowedCharacters(const std::string& address) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(address.size());
  for (size_t i = 0; i < address.size(); ++i) {
    const auto c = static_cast<unsigned char>(address[i]);
    // Only a '%' heading a whole escape passes: "%41" stays, "%4" becomes "%254".
    const bool escape =
        c == '%' && i + 2 < address.size() && isHex(address[i + 1]) && isHex(address[i + 2]);
    if (escape || isAllowed(c)) {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 0xf];
    }
  }
  return out;
}

}  // namespace PLString
