/*
 * Feeds JSON text through the null-replacing helpers and compares the result with expected JSON,
 * covering nested containers, bare scalars and input of the wrong outer shape.
 */
#include <gtest/gtest.h>

#include "foundation/net/PLDictionary.h"

namespace {
// The parse result is dereferenced unchecked, so the text must be valid JSON.
os::Value json(const char* text) {
  return *os::parseJSON(text);
}
}  // namespace

TEST(PLDictionary, ChangeTypeReplacesEveryNullAndKeepsTheShape) {
  struct Case {
    const char* input;
    const char* expected;
  };
  const Case cases[] = {
      {R"({"a":null,"b":[null,1,{"c":null}],"d":"text"})",
       R"({"a":"","b":["",1,{"c":""}],"d":"text"})"},
      {"null", R"("")"},
      {"5", "5"},
      {"2.5", "2.5"},
      {"true", "true"},
      {"[]", "[]"},
      {"{}", "{}"},
      {R"([[null],{"x":[{"y":null}]}])", R"([[""],{"x":[{"y":""}]}])"},
      // Member order is kept, including the order of keys whose value was null.
      {R"({"z":null,"a":1,"m":null})", R"({"z":"","a":1,"m":""})"},
  };
  for (const auto& c : cases) {
    os::Value out = PLDictionary::changeType(json(c.input));
    EXPECT_EQ(out, json(c.expected)) << c.input;
    // Comparing the serialised text as well makes a changed member order visible, such as z, a, m
    // coming back sorted.
    EXPECT_EQ(os::toJSON(out), os::toJSON(json(c.expected))) << c.input;
  }
}

TEST(PLDictionary, CompanionsOnTheirOwnShapes) {
  EXPECT_EQ(PLDictionary::nullDic(json(R"({"a":null})")), json(R"({"a":""})"));
  // The wrong outer type yields an empty container of the helper's own kind, so the 1 is dropped.
  EXPECT_EQ(PLDictionary::nullDic(json("[1]")), os::Value::object());
  EXPECT_EQ(PLDictionary::nullArr(json("[null,2]")), json(R"(["",2])"));
  EXPECT_EQ(PLDictionary::nullArr(json("{}")), os::Value::array());
  // Only a real null is replaced; text that spells "(null)" stays.
  EXPECT_EQ(PLDictionary::stringToString("(null)"), "(null)");
  EXPECT_EQ(PLDictionary::nullToString(), "");
}
