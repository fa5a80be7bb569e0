#include "platform/os/PropertyList.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/os/FileSystem.h"
#include "platform/os/Process.h"
#include "platform/os/Sandbox.h"
#include "platform/os/UserDefaults.h"

namespace {

constexpr double kEpoch2001 = 978307200.0;
const std::string kReplacement = "\xEF\xBF\xBD";  // U+FFFD

std::string xmlPlist(const std::string& body) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">" + body + "</plist>";
}

// A binary property list of `value` with the first `from` bytes turned into `to`.
std::string patchedBinary(const os::Value& value, const std::string& from, const std::string& to) {
  std::string bytes = os::plist::toBinary(value);
  const auto at = bytes.find(from);
  EXPECT_NE(at, std::string::npos) << "no " << from.size() << "-byte pattern to patch";
  if (at != std::string::npos) bytes.replace(at, from.size(), to);
  return bytes;
}

class PropertyList : public ::testing::Test {
 protected:
  void SetUp() override { root = os::Sandbox::useTemporaryRoot(); }
  void TearDown() override {
    os::resetProcess();
    os::fs::removeItem(root);
  }
  // Leaves `bytes` as the stored user-defaults file and starts the process again.
  void restartWithDefaultsFile(const std::string& bytes) {
    os::UserDefaults::standard().setObject("kept", "before");
    const std::string path = os::fs::join(os::Sandbox::preferences(), "standard.plist");
    ASSERT_TRUE(os::fs::writeFileAtomically(path, bytes));
    os::resetProcess();
  }
  std::string root;
};

// The library aborts on a text or key holding NUL: such files must be refused before it sees
// them, and a damaged user-defaults file then reads like any unreadable one.
TEST_F(PropertyList, TextsAndKeysHoldingNulAreUnreadableFiles) {
  using namespace std::string_literals;
  struct Case {
    const char* name;
    std::string bytes;
  };
  const Case cases[] = {
      {"XML text", xmlPlist("<dict><key>a</key><string>x\0y</string></dict>"s)},
      {"XML key", xmlPlist("<dict><key>a\0b</key><string>xy</string></dict>"s)},
      {"XML escaped", xmlPlist("<dict><key>a</key><string>x&#0;y</string></dict>")},
      {"binary text", patchedBinary({{"k", "aXb"}}, "aXb", "a\0b"s)},
      {"binary key", patchedBinary({{"kXy", "v"}}, "kXy", "k\0y"s)},
      {"binary UTF-16 text", patchedBinary({{"k", "中X"}}, "\x4e\x2d\0X"s, "\x4e\x2d\0\0"s)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(os::plist::parse(c.bytes));
    restartWithDefaultsFile(c.bytes);
    EXPECT_FALSE(os::UserDefaults::standard().hasKey("kept"));
    EXPECT_TRUE(os::UserDefaults::standard().dictionaryRepresentation().empty());
  }
}

TEST_F(PropertyList, DamagedBinaryTablesAreRefused) {
  using namespace std::string_literals;
  const std::string good = os::plist::toBinary({{"k", "text"}, {"n", 7}});
  ASSERT_TRUE(os::plist::parse(good));
  for (size_t cut : {size_t{1}, size_t{9}, good.size() - 9}) {
    SCOPED_TRACE(cut);
    EXPECT_FALSE(os::plist::parse(good.substr(0, good.size() - cut)));
  }
  // An offset table that points past the objects.
  std::string wild = good;
  wild[wild.size() - 1] = '\x7f';
  EXPECT_FALSE(os::plist::parse(wild));
  // An array holding itself.
  EXPECT_FALSE(os::plist::parse(
      patchedBinary(os::Value::array({os::Value::array()}), "\xa1\x01"s, "\xa1\x00"s)));
}

// Reading a value back recurses per level (and the library's binary reader does too), so files
// nested deeper than any of ours are unreadable rather than a stack overflow at every start.
TEST_F(PropertyList, NestingBeyondTheLimitIsRefused) {
  auto nested = [](size_t depth, bool inDictionaries) {
    os::Value v = "leaf";
    for (size_t i = 0; i < depth; ++i)
      v = inDictionaries ? os::Value{{"a", std::move(v)}} : os::Value::array({std::move(v)});
    return v;
  };
  auto xmlArrays = [](size_t depth) {
    std::string body;
    for (size_t i = 0; i < depth; ++i) body += "<array>";
    body += "<string>leaf</string>";
    for (size_t i = 0; i < depth; ++i) body += "</array>";
    return xmlPlist(body);
  };
  struct Case {
    const char* name;
    std::string bytes;
    bool readable;
  };
  const Case cases[] = {
      {"binary at the limit", os::plist::toBinary(nested(os::kMaxNestingDepth, false)), true},
      {"binary beyond", os::plist::toBinary(nested(os::kMaxNestingDepth + 1, false)), false},
      {"binary dictionaries beyond", os::plist::toBinary(nested(os::kMaxNestingDepth + 1, true)),
       false},
      {"XML at the limit", xmlArrays(os::kMaxNestingDepth), true},
      {"XML beyond", xmlArrays(os::kMaxNestingDepth + 1), false},
      {"XML far beyond", xmlArrays(200000), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(os::plist::parse(c.bytes).has_value(), c.readable);
  }
}

// Invalid UTF-8 written to a binary file used to come back unreadable, emptying the defaults
// at the next launch. Text is repaired on the way in and out, so every file reads back.
TEST_F(PropertyList, InvalidUtf8IsRepairedSoEveryWrittenFileReadsBack) {
  const auto read =
      os::plist::parse(xmlPlist("<dict><key>k\xE2</key><string>\xE2</string></dict>"));
  ASSERT_TRUE(read);
  EXPECT_EQ(*read, (os::Value{{"k" + kReplacement, kReplacement}}));

  struct Case {
    const char* name;
    std::string text;
    std::string stored;
  };
  const Case cases[] = {
      {"lone lead byte", "\xE2", kReplacement},
      {"cut sequence", "a\xE4\xB8", "a" + kReplacement + kReplacement},
      {"lone surrogate", "\xED\xA0\x80", kReplacement},
      {"NUL", std::string("a\0b", 3), "a" + kReplacement + "b"},
      {"valid", "中文😀", "中文😀"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    os::Value value = {{"text", c.text}, {"list", os::Value::array({c.text})}};
    value[c.text] = 1;
    for (bool binary : {true, false}) {
      const std::string path = os::fs::join(root, "file.plist");
      ASSERT_TRUE(os::plist::writeFile(path, value, binary));
      const auto back = os::plist::readFile(path);
      ASSERT_TRUE(back) << (binary ? "binary" : "XML");
      EXPECT_EQ((*back)["text"], c.stored);
      EXPECT_EQ((*back)["list"][0], c.stored);
      EXPECT_EQ((*back)[c.stored], 1);
    }
    os::UserDefaults::standard().setObject("name", c.text);
    os::UserDefaults::standard().setObject("other", "kept");
    os::resetProcess();
    EXPECT_EQ(os::UserDefaults::standard().stringForKey("name"), c.stored);
    EXPECT_EQ(os::UserDefaults::standard().stringForKey("other"), "kept");
  }
}

// The format holds 32-bit seconds: dates beyond are clamped, NaN is the reference date.
TEST_F(PropertyList, DatesOutsideTheFormatsRangeAreClamped) {
  const double max = kEpoch2001 + std::numeric_limits<int32_t>::max();
  const double min = kEpoch2001 + std::numeric_limits<int32_t>::min();
  struct Case {
    double date;
    double stored;
  };
  const Case cases[] = {
      {1e300, max},
      {-1e300, min},
      {std::numeric_limits<double>::infinity(), max},
      {std::numeric_limits<double>::quiet_NaN(), kEpoch2001},
      {1767225600.5, 1767225600.5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.date);
    const auto back = os::plist::parse(os::plist::toBinary({{"when", os::makeDate(c.date)}}));
    ASSERT_TRUE(back);
    ASSERT_TRUE(os::isDate((*back)["when"]));
    EXPECT_DOUBLE_EQ(os::dateOf((*back)["when"]), c.stored);
  }
}

}  // namespace
