#include <gtest/gtest.h>

#include "foundation/storage_client/PLLocalObjectFiles.h"

namespace {

TEST(PLLocalObjectFilesKeys, OneLeadingSlashIsDroppedAndEscapesAreRefused) {
  struct Case {
    std::string key;
    std::optional<std::string> relative;
  };
  const Case cases[] = {
      {"new/a/b.png", "new/a/b.png"},
      {"/new/a/b.png", "new/a/b.png"},
      {"//new/a/b.png", std::nullopt},
      {"../b.png", std::nullopt},
      {"new/../../b.png", std::nullopt},
      {"new/..", std::nullopt},
      {std::string("new/\0b.png", 10), std::nullopt},
      {"", std::nullopt},
      {"/", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(PLLocalObjectFiles::relativePathForKey(c.key), c.relative);
    auto joined = PLLocalObjectFiles::pathForKey("/base/Files", c.key);
    EXPECT_EQ(joined.has_value(), c.relative.has_value());
    if (joined) {
      EXPECT_EQ(*joined, "/base/Files/" + *c.relative);
    }
  }
}

}  // namespace
