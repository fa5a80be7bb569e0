/*
 * Runs a table of addresses through the encoder and compares each result with the expected text:
 * delimiters and existing escapes stay, while spaces, control bytes and non-ASCII bytes turn into
 * %XX.
 */
#include "foundation/text/PLStringURL.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(PLStringURL, EncodesOnlyWhatAUrlDoesNotAllow) {
  struct Case {
    std::string address;
    std::string encoded;
  };
  // The explicit length 22 covers 19 printable characters plus the three control bytes.
  const std::vector<Case> cases = {
      {"https://h.example/a/b.zip?x=1&y=a+b#top", "https://h.example/a/b.zip?x=1&y=a+b#top"},
      {"https://h.example/a b.zip", "https://h.example/a%20b.zip"},
      {"https://h.example/%E8%A1%A5.zip", "https://h.example/%E8%A1%A5.zip"},  // already encoded
      {"https://h.example/补.zip", "https://h.example/%E8%A1%A5.zip"},
      {"https://h.example/100%.zip", "https://h.example/100%25.zip"},
      {"https://h.example/%zz%4", "https://h.example/%25zz%254"},
      {"https://u:p@[::1]:8080/~a-b_c.d;e,f=g!$'()*",
       "https://u:p@[::1]:8080/~a-b_c.d;e,f=g!$'()*"},
      {"https://h.example/\"<>\\^`{|}", "https://h.example/%22%3C%3E%5C%5E%60%7B%7C%7D"},
      {std::string("https://h.example/a\x01\x7f\n", 22), "https://h.example/a%01%7F%0A"},
      {"", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PLString::encodeURLDisallowedCharacters(c.address), c.encoded) << c.address;
    // %25 must count as an escape on this second pass, or 100%25.zip would grow into 100%2525.zip.
    EXPECT_EQ(PLString::encodeURLDisallowedCharacters(c.encoded), c.encoded)
        << "encoding again changes nothing: " << c.encoded;
  }
}

}  // namespace
