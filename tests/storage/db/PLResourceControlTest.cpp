/*
 * Checks that clearing files by prefix removes a folder or a single file from both the Files
 * folder and its temp counterpart, and that a prefix that is empty, missing or leads elsewhere
 * removes nothing.
 */
#include "storage/db/PLResourceControl.h"

#include "tests/storage/transfer/TransferFixture.h"

namespace {

using ResourceTest = TransferTest;

TEST_F(ResourceTest, RemovesPrefixesInBothFoldersAndRefusesUnsafeOnes) {
  for (const char* file : {"Problem_Log_PRE/12_345/T/IM_1.png", "db/b1.db", "keep/a.png"}) {
    writeFile(filesPath(file));
    writeFile(tempFilesPath(file));
  }
  const std::string outside = os::fs::join(os::fs::parent(PLCurrentUserFilesPath()), "DBs/list.db");
  writeFile(outside);

  // The explicit length 5 keeps the NUL inside the last prefix; a plain literal would arrive as
  // "keep" and name a real folder.
  PLResourceControl::modelControl()->clearFilesWithPrefixs(
      {"Problem_Log_PRE/12_345", "/db/b1.db", "missing/folder", "", "/", ".", "../DBs",
       "keep/../../DBs", std::string("keep\0", 5)});

  EXPECT_FALSE(os::fs::exists(filesPath("Problem_Log_PRE/12_345")));
  EXPECT_FALSE(os::fs::exists(tempFilesPath("Problem_Log_PRE/12_345")));
  EXPECT_FALSE(os::fs::exists(filesPath("db/b1.db")));
  EXPECT_FALSE(os::fs::exists(tempFilesPath("db/b1.db")));
  // The refused prefixes named the Files folder itself, a folder beside it, or hid a NUL.
  EXPECT_TRUE(os::fs::exists(filesPath("keep/a.png")));
  EXPECT_TRUE(os::fs::exists(tempFilesPath("keep/a.png")));
  EXPECT_TRUE(os::fs::exists(outside));
}

}  // namespace
