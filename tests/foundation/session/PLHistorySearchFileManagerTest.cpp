#include <gtest/gtest.h>

#include "foundation/session/PLHistorySearchFileManager.h"
#include "foundation/session/PLSingleton.h"
#include "tests/foundation/session/SessionFixture.h"

namespace {

using History = PLHistorySearchFileManager;

class HistoryFiles : public SessionFixture {};

TEST_F(HistoryFiles, RoundTripPerUserAndType) {
  os::Value words = {"b", "a"};
  ASSERT_TRUE(History::writeHistorySearchData(words, 10001, "A1"));
  EXPECT_TRUE(os::fs::exists(PLDocumentsPath() + "/A1/SearchFile/10001.plist"));
  EXPECT_EQ(History::readHistorySearchDataWithSearchType(10001, "A1"), words);
  EXPECT_FALSE(History::readHistorySearchDataWithSearchType(10002, "A1"));
  EXPECT_FALSE(History::readHistorySearchDataWithSearchType(10001, "B2"));      // another user
  EXPECT_FALSE(History::readHistoryDictionaryDataWithSearchType(10001, "A1"));  // not a dictionary

  os::Value cached = {{"list", {1, 2}}, {"name", "x"}};
  ASSERT_TRUE(History::writeHistoryDictionaryData(cached, 10005, "B2"));
  EXPECT_EQ(History::readHistoryDictionaryDataWithSearchType(10005, "B2"), cached);
  EXPECT_FALSE(History::readHistoryDictionaryDataWithSearchType(10005, "A1"));

  // A second write replaces the whole content.
  ASSERT_TRUE(History::writeHistorySearchData(os::Value{"c"}, 10001, "A1"));
  EXPECT_EQ(History::readHistorySearchDataWithSearchType(10001, "A1"), os::Value{"c"});

  EXPECT_FALSE(History::writeHistorySearchData(cached, 10001, "A1"));  // wrong shape
  EXPECT_FALSE(History::writeHistoryDictionaryData(words, 10005, "A1"));
  EXPECT_EQ(History::readHistorySearchDataWithSearchType(10001, "A1"), os::Value{"c"});
}

TEST_F(HistoryFiles, DeletingAnswersYesWhetherOrNotAFileWasThere) {
  EXPECT_TRUE(History::deleteAllHistorySearchDataWithSearchType(10009, "A1"));
  History::writeHistorySearchData(os::Value{"plan"}, 10009, "A1");
  EXPECT_TRUE(History::deleteAllHistorySearchDataWithSearchType(10009, "A1"));
  EXPECT_FALSE(History::readHistorySearchDataWithSearchType(10009, "A1"));
}

TEST_F(HistoryFiles, OddUserIdsStayInsideDocumentsAndApart) {
  std::vector<std::string> users = {"", ".", "..", "a/b", "a"};
  for (size_t i = 0; i < users.size(); ++i) {
    ASSERT_TRUE(
        History::writeHistorySearchData(os::Value{static_cast<int64_t>(i)}, 10001, users[i]));
    EXPECT_TRUE(os::fs::isInside(PLDocumentsPath(), History::filePath(10001, users[i])));
  }
  for (size_t i = 0; i < users.size(); ++i) {
    EXPECT_EQ(History::readHistorySearchDataWithSearchType(10001, users[i]),
              os::Value{static_cast<int64_t>(i)})
        << users[i];
  }
  EXPECT_EQ(History::filePath(10001, ""), PLDocumentsPath() + "/test/SearchFile/10001.plist");
}

TEST_F(HistoryFiles, LieInsideTheUsersFolder) {
  PLSingleton::shareInstance().saveUserInfo({{"accountId", "A1"}});
  PLSingleton::shareInstance().infoQueue()->drain();
  History::writeHistorySearchData(os::Value{"w"}, 10001, "A1");
  EXPECT_TRUE(os::fs::isInside(PLCurrentUserRootPath(), History::filePath(10001, "A1")));
  PLRemoveCurrentUserFiles();
  EXPECT_FALSE(History::readHistorySearchDataWithSearchType(10001, "A1"));
}

}  // namespace
