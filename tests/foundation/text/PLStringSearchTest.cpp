// Searching a list by name: case and diacritics are ignored, nothing else is.
#include "foundation/text/PLStringSearch.h"

#include <gtest/gtest.h>

TEST(PLStringSearch, IgnoresCaseAndDiacriticsOnly) {
  struct Case {
    const char* text;
    const char* search;
    bool found;
  };
  const Case cases[] = {
      {"XAbY", "ab", true},
      {"xäb", "ab", true},
      {"XÄBY", "äb", true},
      {"Crème", "CREME", true},
      {"a\xCC\x88"
       "b",
       "äb", true},  // a decomposed ä
      {"阳光花园", "花园", true},
      {"阳光花园", "花苑", false},
      {"a b", "ab", false},
      {"", "a", false},
      {"abc", "", true},
      {"", "", true},
      {"ab", "abc", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PLString::containsIgnoringCaseAndDiacritics(c.text, c.search), c.found)
        << c.text << " / " << c.search;
  }
}
