/*
 * Checks the general string helpers: empty tests and fallbacks, trimming, character classes,
 * validation, masking, phone lists, identifiers, dictionary lookup and bundle information. Most
 * tests run a table of inputs, several with a function pointer in the row so that helpers of the
 * same signature share one loop. The tables also pin down where similar helpers differ, such as
 * which blanks they remove or how they treat "(null)". The bundle test is the one that needs a
 * fixture, as it writes a property list into a sandbox.
 */
#include <gtest/gtest.h>

#include <set>

#include "foundation/text/PLString.h"
#include "platform/os/Bundle.h"
#include "platform/os/FileSystem.h"
#include "platform/os/Process.h"
#include "platform/os/PropertyList.h"
#include "platform/os/Sandbox.h"
#include "platform/os/Utf16.h"
#include "tests/support/platform/TestFixture.h"

using namespace PLString;

TEST(PLString, EmptyTestsOnNilNullAndTexts) {
  struct Case {
    Nullable value;
    bool nilOrEmpty;
    bool idEmpty;
  };
  // Absent, JSON null, empty and "(null)" are empty for both functions. An ID is also empty when
  // it is 0, as text or as number, but "00" and " 0" are compared as written and count as IDs. A
  // blank is content, and so is an empty array.
  const Case cases[] = {
      {std::nullopt, true, true},  {os::Value(), true, true},    {"", true, true},
      {"(null)", true, true},      {" ", false, false},          {"null", false, false},
      {"0", false, true},          {"00", false, false},         {" 0", false, false},
      {os::Value(0), false, true}, {os::Value(7), false, false}, {os::Value::array(), false, false},
  };
  for (const auto& c : cases) {
    // Called for the absent and the null value too, so text() has to cope with both.
    SCOPED_TRACE(c.value.text());
    EXPECT_EQ(isNilOrEmpty(c.value), c.nilOrEmpty);
    EXPECT_EQ(isIDEmpty(c.value), c.idEmpty);
  }
}

TEST(PLString, Fallbacks) {
  // With no fallback given, the result is an empty text, so the caller gets a string either way.
  EXPECT_EQ(PLStringOrDefault("(null)", std::nullopt), "");
  EXPECT_EQ(PLStringOrDefault(os::Value(), "无"), "无");
  EXPECT_EQ(PLStringOrDefault(" ", "无"), " ");
  EXPECT_EQ(PLStringOrDefault(os::Value(12), "无"), "12");
  EXPECT_EQ(PLStringOrEmpty(std::optional<std::string>()), "");
  // Unlike PLStringOrDefault, this function does not treat "(null)" as missing and passes it
  // through.
  EXPECT_EQ(PLStringOrEmpty("(null)"), "(null)");
  // For an os::Value a null stays null, while the overload for an optional string turns a missing
  // text into an empty one.
  EXPECT_TRUE(PLStringOrEmpty(os::Value()).is_null());
  // The fallback is handed back as it is, so a missing fallback leaves the result missing.
  EXPECT_EQ(exchangeNilString("", std::nullopt), std::nullopt);
  EXPECT_EQ(exchangeNilString("(null)", "x"), "x");
  EXPECT_EQ(exchangeNilString("a", "x"), "a");
}

// The flag picks the part before the first separator or the one after the last, and the middle "b"
// is never returned. Without a separator the whole text comes back, and after a trailing separator
// the tail is empty. "(null)" counts as missing.
TEST(PLString, CompentStringPicksHeadOrTail) {
  EXPECT_EQ(compentString("a-b-c", "-", true), "a");
  EXPECT_EQ(compentString("a-b-c", "-", false), "c");
  EXPECT_EQ(compentString("abc", "-", false), "abc");
  EXPECT_EQ(compentString("a-", "-", false), "");
  EXPECT_EQ(compentString(std::nullopt, "-", true), std::nullopt);
  EXPECT_EQ(compentString("(null)", "-", true), std::nullopt);
}

TEST(PLString, TrimmingAndRemoval) {
  struct Case {
    std::string (*op)(const std::string&);
    const char* name;
    const char* input;
    const char* expected;
  };
  // The helpers differ in what they remove. trim stops at a newline, so blanks inside the newlines
  // stay. fliterSpace also strips newlines and then upper-cases, which can lengthen the text: "ß"
  // becomes "SS". removeAllSpaceAndNewline leaves tabs alone, and removeBracketsFromString takes
  // only ASCII brackets. handleString pairs the first "(" with the next ")" after it, so "(a(b)c)"
  // loses "(a(b)" and keeps "c)".
  const Case cases[] = {
      {trim, "trim", " \t a b \t", "a b"},
      {trim, "trim", "\n a \n", "\n a \n"},
      {trim, "trim", "\u3000中\u3000", "中"},  // the ideographic space is a blank too
      {fliterSpace, "fliterSpace", " \n ab12c\r\n", "AB12C"},
      {fliterSpace, "fliterSpace", "straße", "STRASSE"},
      {replaceSpace, "replaceSpace", " 1 3 8 ", "138"},
      {removeSpaceAndNewline, "removeSpaceAndNewline", " \n a\nb \n ", "a\nb"},
      {removeAllSpaceAndNewline, "removeAllSpaceAndNewline", " a\r\nb c\t", "abc\t"},
      {phonesReplaceNotNumCharacters, "phonesReplaceNotNumCharacters", "138；139，140",
       "138139140"},
      {phonesReplaceNotNumCharacters, "phonesReplaceNotNumCharacters", "", ""},
      {removeBracketsFromString, "removeBracketsFromString", "(a)（b）", "a（b）"},
      {handleString, "handleString", "张三(经理)李四(工程师)", "张三李四"},
      {handleString, "handleString", "a(b)c(d", "ac(d"},  // no ")" after the last "(": stop
      {handleString, "handleString", "a)b(c", "a)b(c"},   // ")" before "(" is no pair
      {handleString, "handleString", "a)b(c)d", "a)bd"},
      {handleString, "handleString", "(a(b)c)", "c)"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.op(c.input), c.expected) << c.name << " of " << c.input;
}

TEST(PLString, CharacterClasses) {
  struct Case {
    const char* text;
    bool pureInt, num, containsNumber, chinese, includesChinese;
  };
  // pureInt needs a digit but allows a sign and surrounding blanks, so " -42\n" passes it and
  // fails num. num takes decimal digits only, yet accepts an empty text, so callers must test for
  // emptiness themselves. containsNumber looks for ASCII digits, which is why full-width ones pass
  // the first two and fail here.
  const Case cases[] = {
      {"", false, true, false, false, false},
      {"123", true, true, true, false, false},
      {" -42\n", true, false, true, false, false},
      {"+", false, false, false, false, false},
      {"12a", false, false, true, false, false},
      {"１２３", true, true, false, false, false},  // full-width digits are decimal digits
      {"٣٤", true, true, false, false, false},
      {"1.5", false, false, true, false, false},
      {"中文", false, false, false, true, true},
      {"中文a", false, false, false, false, true},
      {"\u4E00", false, false, false, true, false},  // U+4E00 itself is not counted as included
      {"\u4E8C", false, false, false, true, true},
      {"\u9FA6", false, false, false, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(isPureInt(c.text), c.pureInt);
    EXPECT_EQ(isNum(c.text), c.num);
    // Despite its name this gives the same answer as isNum in every row, so letters are refused.
    EXPECT_EQ(isPureNumandCharacters(c.text), c.num);
    EXPECT_EQ(isStringContainNumberWith(c.text), c.containsNumber);
    // The two Chinese tests use different bounds: U+4E00 passes this one but not includeChinese,
    // and U+9FA6 the other way round. Neither can stand in for the other.
    EXPECT_EQ(isChinese(c.text), c.chinese);
    EXPECT_EQ(includeChinese(c.text), c.includesChinese);
  }
}

TEST(PLString, EmojiTests) {
  struct Case {
    const char* text;
    bool including;
  };
  // The check goes by code point, not by whether a character needs a surrogate pair: the
  // supplementary ideograph needs one as the smiley does, yet is no emoji. The trademark sign is
  // U+2122 and so falls in the same range as U+263A.
  const Case cases[] = {
      {"😀", true},
      {"abc", false},
      {"中文", false},
      {"a☺b", true},            // U+263A in U+2100..U+27BF
      {"1\uFE0F\u20E3", true},  // keycap carries a variation selector
      {"🇨🇳", true},
      {"™", true},
      {"", false},
      {"𠀀", false},  // a supplementary ideograph is no emoji
  };
  for (const auto& c : cases) EXPECT_EQ(isIncludingEmoji(c.text), c.including) << c.text;
  EXPECT_TRUE(isEmoji("😀"));
  EXPECT_FALSE(isEmoji("a"));
}

TEST(PLString, PhoneAndEmailValidation) {
  struct Case {
    Nullable text;
    bool valid;
  };
  // A valid number is exactly eleven ASCII digits starting with 1. Nothing is cleaned up first, so
  // inner blanks or one full-width digit make it invalid, and missing values are simply invalid.
  const Case phones[] = {
      {"13812345678", true},
      {"23812345678", false},
      {"1381234567", false},
      {"138 1234 5678", false},
      {"", false},
      {os::Value(), false},
      {std::nullopt, false},
      {"138123456789", false},
      {"1381234567８", false},
  };
  for (const auto& c : phones)
    EXPECT_EQ(isElevenDigitPhoneNumber(c.text), c.valid) << c.text.text();

  const std::pair<const char*, bool> emails[] = {
      {"a.b@example.com", true}, {"a@bcom", true},  // the dot before the last group is any
                                                    // character
      {"a@b.c", false},          {"@b.com", false},  {"a@b.comcom", true},
      {"a b@c.com", false},      {"a@b.c0m", false},
  };
  for (const auto& [text, valid] : emails) EXPECT_EQ(isValidateEmail(text), valid) << text;
}

TEST(PLString, IdentityCardCheck) {
  // Two checks must both pass: digits 7 to 14 have to be a real date, and the last character has
  // to match the weighted sum of the first 17 digits modulo 11. For the first number the sum is
  // 167, the remainder is 2, and 12 - 2 = 10 is written as X, in either case.
  const std::pair<const char*, bool> cases[] = {
      {"11010519491231002X", true},
      {"11010519491231002x", true},
      {"440304199003070018", true},
      {"110105200002291235", true},   // 29 February of a leap year
      {"110105199002301231", false},  // 30 February: right check digit, no such day
      {"110105190002291234", false},  // 1900 is no leap year
      {"320102198801010030", true},
      {"32010219880101003X", false},  // expected check character is 0
      {"440304199003070019", false},
      {"440304900307001", false},  // 15-character numbers are refused
      {"4403041990030700181", false},
      {"", false},
  };
  for (const auto& [text, valid] : cases) EXPECT_EQ(checkIsIdentityCard(text), valid) << text;
}

TEST(PLString, Masking) {
  struct Case {
    std::string (*op)(const std::string&);
    const char* input;
    const char* expected;
  };
  // nameOrPhoneEncryption keeps the first three characters of a digit string, and the last four as
  // well when there are eleven. Other texts keep their first and last character, or just the first
  // when there are two. phoneEncryption changes nothing but eleven-digit texts. emailEncryption
  // writes three asterisks however many characters it hides, keeping three of the local part or
  // one when it is as short as "ab".
  const Case cases[] = {
      {nameOrPhoneEncryption, "13812345678", "138****5678"},
      {nameOrPhoneEncryption, "12345678", "123*****"},
      {nameOrPhoneEncryption, "12", "12"},
      {nameOrPhoneEncryption, "123", "123"},
      {nameOrPhoneEncryption, "a", "a"},
      {nameOrPhoneEncryption, "张三", "张*"},
      {nameOrPhoneEncryption, "欧阳娜", "欧*娜"},
      {nameOrPhoneEncryption, "Anna", "A**a"},
      {nameOrPhoneEncryption, "", ""},
      {phoneEncryption, "13812345678", "138****5678"},
      {phoneEncryption, "1381234567a", "1381234567a"},
      {phoneEncryption, "138123456789", "138123456789"},
      {emailEncryption, "zhangsan@example.com", "zha***@example.com"},
      {emailEncryption, "ab@example.com", "a***@example.com"},
      {emailEncryption, "abcd@x", "abc***@x"},
      {emailEncryption, "@example.com", "@example.com"},
      {emailEncryption, "no-at-sign", "no-at-sign"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.op(c.input), c.expected) << c.input;

  // A zero or negative length, or a start past the end, returns the text unchanged instead of
  // failing.
  EXPECT_EQ(replaceStringWithAsterisk("abcdef", 2, 0), "abcdef");
  EXPECT_EQ(replaceStringWithAsterisk("abcdef", 2, -1), "abcdef");
  EXPECT_EQ(replaceStringWithAsterisk("abcdef", 4, 10), "abcd**");  // clamped to the text
  EXPECT_EQ(replaceStringWithAsterisk("abcdef", 9, 2), "abcdef");
  // Positions count UTF-16 units: the emoji fills units 1 and 2, so a length of 2 replaces it
  // whole and leaves two asterisks.
  EXPECT_EQ(replaceStringWithAsterisk("a😀b", 1, 2), "a**b");  // an emoji is two code units
}

TEST(PLString, PhoneNumbersInFreeText) {
  EXPECT_EQ(getSeparatedPhoneNumberWithString("tel: 138-1234-5678"), "13812345678");
  // Digits are gathered first and then cut into groups of eleven, so the separators do not decide
  // where a number ends: 22 digits give two numbers.
  EXPECT_EQ(getPhoneArrayWithString("138-1234-5678/139-8765-4321"),
            (std::vector<std::string>{"13812345678", "13987654321"}));
  // The two digits left after the first eleven are kept as an entry of their own, so an entry need
  // not be a full number.
  EXPECT_EQ(getPhoneArrayWithString("1381234567812"),
            (std::vector<std::string>{"13812345678", "12"}));
  EXPECT_TRUE(getPhoneArrayWithString("无").empty());
  // Short texts lose their blanks before splitting; longer ones split at them.
  EXPECT_EQ(getSeparatedPhoneNumberArrayWithString(" 138 1234 5678 "),
            (std::vector<std::string>{"13812345678"}));
  // This variant splits at the slash and keeps the hyphen inside a number.
  EXPECT_EQ(getSeparatedPhoneNumberArrayWithString("0571-8888/13812345678"),
            (std::vector<std::string>{"0571-8888", "13812345678"}));
  // With 16 characters this text is split at its blanks, while the 15-character one above is
  // joined into a single number.
  EXPECT_EQ(getSeparatedPhoneNumberArrayWithString("138 1234 5678 12"),
            (std::vector<std::string>{"138", "1234", "5678", "12"}));
  // Neighboring separators leave an empty entry in between, which callers have to expect.
  EXPECT_EQ(getSeparatedPhoneNumberArrayWithString("1,,2"),
            (std::vector<std::string>{"1", "", "2"}));
}

TEST(PLString, Identifiers) {
  std::string uuid = generateUuidStringNeedRemovePartition(false);
  // Fatal, since the loop below indexes up to 23. The hyphens sit between groups of 8, 4, 4, 4 and
  // 12 hex digits.
  ASSERT_EQ(uuid.size(), 36u);
  for (size_t dash : {8u, 13u, 18u, 23u}) EXPECT_EQ(uuid[dash], '-');
  EXPECT_EQ(uuid.find_first_not_of("0123456789ABCDEF-"), std::string::npos);
  std::string bare = generateUuidStringNeedRemovePartition(true);
  EXPECT_EQ(bare.size(), 32u);
  EXPECT_EQ(bare.find_first_not_of("0123456789ABCDEF"), std::string::npos);
  EXPECT_NE(bare, generateUuidStringNeedRemovePartition(true));

  std::set<std::string> ids;
  for (int i = 0; i < 50; ++i) {
    std::string id = randomStringWithLength(8);
    // The length includes the leading "i", so 8 asks for seven random characters.
    ASSERT_EQ(id.size(), 8u);
    EXPECT_EQ(id[0], 'i');
    EXPECT_EQ(
        id.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"),
        std::string::npos);
    ids.insert(id);
  }
  // Seven characters out of 62 make a repeat among fifty IDs very unlikely. The limit of 45 still
  // leaves room for a few, so chance does not fail the test.
  EXPECT_GT(ids.size(), 45u);
  // The leading "i" is written even for a length of zero or less, so the result is never empty.
  EXPECT_EQ(randomStringWithLength(0), "i");
  EXPECT_EQ(randomStringWithLength(-3), "i");
  EXPECT_EQ(randomStringWithLength(1), "i");

  // Each byte gives two lower-case digits, so the zero byte shows as "00" and is not dropped.
  EXPECT_EQ(stringFromDeviceToken(os::Data{0x0A, 0xFF, 0x00, 0x12}), "0aff0012");
  EXPECT_EQ(stringFromDeviceToken(std::nullopt), std::nullopt);
}

TEST(PLString, ValueFromSubDictionary) {
  // The list mixes text and number codes with an entry that is no dictionary. Codes are compared
  // as text, so "2" matches both the number and the string, and the plain "x" is passed over.
  os::Value list = *os::parseJSON(
      R"([{"code":"1","name":"甲"},{"code":2,"name":"乙"},"x",{"code":"2","name":3}])");
  EXPECT_EQ(getValueFromSubDictionaryWithKeyIndex("code", "2", "name", list),
            "3");  // the last match wins
  EXPECT_EQ(getValueFromSubDictionaryWithKeyIndex("code", 1, "name", list), "甲");
  // A matching entry without the wanted field gives the text "(null)", while no match at all gives
  // no value.
  EXPECT_EQ(getValueFromSubDictionaryWithKeyIndex("code", 1, "missing", list), "(null)");
  EXPECT_EQ(getValueFromSubDictionaryWithKeyIndex("code", 9, "name", list), std::nullopt);
  EXPECT_EQ(getValueFromSubDictionaryWithKeyIndex("code", 1, "name", os::Value::array()),
            std::nullopt);
}

namespace {

class PLStringBundle : public TestFixture {
 protected:
  void SetUp() override {
    TestFixture::SetUp();
    // Read after the base class has set up, so the path belongs to the current test.
    root = sandboxRoot();
  }
  std::string root;
};

}  // namespace

TEST_F(PLStringBundle, ApplicationInformationComesFromTheBundle) {
  std::string res = os::fs::join(root, "res");
  os::plist::writeFile(os::fs::join(res, "Info.plist"), {{"CFBundleShortVersionString", "1.0.6"},
                                                         {"CFBundleVersion", "106"},
                                                         {"CFBundleName", "Helper"}});
  // The property list is already written at this point, so the bundle finds it whether it reads
  // the file now or on first use.
  os::Bundle::setResourcesPath(res);
  EXPECT_EQ(versionString(), "1.0.6");
  EXPECT_EQ(buildString(), "106");
  EXPECT_EQ(displayName(), "");  // only the display name key counts
}
