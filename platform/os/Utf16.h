#pragma once
// Text is UTF-8 in std::string; where the platform counts characters it counts UTF-16 code
// units. These helpers convert lengths, offsets and ranges between the two.
#include <cstddef>
#include <string>
#include <string_view>

namespace os {

struct Range {
  size_t location = 0;
  size_t length = 0;
  size_t end() const { return location + length; }
  bool operator==(const Range&) const = default;
};
inline constexpr size_t NotFound = static_cast<size_t>(-1);

std::u16string toUtf16(std::string_view utf8);
std::string fromUtf16(std::u16string_view utf16);

size_t utf16Length(std::string_view utf8);
// Substring by UTF-16 range, clamped to the text. A range that splits a surrogate pair drops
// the half character.
std::string utf16Substring(std::string_view utf8, size_t location, size_t length);
std::string utf16Substring(std::string_view utf8, size_t location);  // to the end
// UTF-16 offset of the byte offset, and back (clamped).
size_t utf16OffsetOfByte(std::string_view utf8, size_t byteOffset);
size_t byteOffsetOfUtf16(std::string_view utf8, size_t utf16Offset);
// Range (UTF-16) of the first occurrence of needle, location NotFound when absent.
Range utf16Find(std::string_view haystack, std::string_view needle, size_t fromUtf16 = 0);
// Replaces the UTF-16 range with the replacement.
std::string utf16Replace(std::string_view utf8, Range range, std::string_view replacement);

// The range of the composed character sequence (surrogate pairs, combining marks, variation
// selectors, zero-width-joiner sequences, regional-indicator pairs, keycaps) holding index.
Range composedCharacterRange(std::string_view utf8, size_t utf16Index);
// Number of composed character sequences (what a person counts as characters).
size_t composedCharacterCount(std::string_view utf8);

// Code points of a UTF-8 text (invalid bytes become U+FFFD).
std::u32string toUtf32(std::string_view utf8);
std::string fromUtf32(std::u32string_view utf32);

}  // namespace os
