#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <thread>

#include "foundation/session/PLSingleton.h"
#include "foundation/session/PLUtilities.h"
#include "platform/os/Keychain.h"
#include "platform/os/UserDefaults.h"
#include "tests/foundation/session/SessionFixture.h"

namespace {

const os::Value kUser = {
    {"accountId", "A1"}, {"account_number__c", "13800000000"}, {"companyCode", "C9"}};

class Session : public SessionFixture {
 protected:
  PLSingleton& session() { return PLSingleton::shareInstance(); }
  // Signs in as the sign-in screen does and waits for the stores.
  void signIn(const os::Value& user, const std::string& token) {
    session().saveUserInfo(user);
    session().saveUserToken({{"usertoken", token}});
    session().setUserToken(token);
    session().infoQueue()->drain();
  }
  static std::string fileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
};

TEST_F(Session, SignInIsReadBackAfterARestartWithTheTokenOnlyInTheKeychain) {
  std::atomic<int> outcome{-1};
  session().saveUserInfo(kUser, [&](bool ok) { outcome = ok; });
  signIn(kUser, "tok-secret");
  EXPECT_EQ(outcome, 1);
  ASSERT_TRUE(session().user());
  EXPECT_EQ(session().user()->accountId, "A1");

  restart();
  EXPECT_FALSE(session().user());  // start-up sets it from the stored info
  os::Value info;
  session().userInfo([&](const os::Value& v) { info = v; });
  EXPECT_EQ(info, kUser);
  session().setUser(PLUserModel::fromDictionary(info));

  EXPECT_EQ(session().userToken(), "tok-secret");
  EXPECT_EQ(session().user()->token, "tok-secret");
  // The second read comes from memory: the keychain is not asked again.
  os::Keychain::standard().remove(PLUtilities::getKeychainQuery("com.keychain.utilities.pelor"));
  EXPECT_EQ(session().userToken(), "tok-secret");

  // The token and the password never reach user defaults, not even when a caller hands them over.
  session().saveUserInfo({{"accountId", "A1"}, {"token", "tok-secret"}, {"password", "pw-secret"}});
  EXPECT_FALSE(
      session().saveInfoFromDefault({{"usertoken", "tok-secret"}}, "com.usersession.const.pelor"));
  session().infoQueue()->drain();
  EXPECT_EQ(session().user()->token, "tok-secret");  // the in-memory record keeps it
  for (const char* secret : {"tok-secret", "pw-secret"}) {
    SCOPED_TRACE(secret);
    EXPECT_EQ(fileText(os::UserDefaults::standard().path()).find(secret), std::string::npos);
    EXPECT_EQ(os::toJSON(os::UserDefaults::standard().dictionaryRepresentation()).find(secret),
              std::string::npos);
  }
}

TEST_F(Session, SignOutClearsTokenAndInfoForThisRunAndTheNext) {
  signIn(kUser, "tok");
  session().saveUserSettings({{"sound", true}});
  session().removeTokens();
  session().removeInfos();

  EXPECT_EQ(session().userToken(), "");
  EXPECT_TRUE(session().userInfos().empty());
  os::Value info = 1, settings = 1;
  session().userInfo([&](const os::Value& v) { info = v; });
  session().userSettings([&](const os::Value& v) { settings = v; });
  EXPECT_TRUE(info.is_null());
  EXPECT_TRUE(settings.is_null());
  EXPECT_TRUE(session().user());  // kept until the next sign-in replaces it

  restart();
  EXPECT_EQ(session().userToken(), "");
  EXPECT_TRUE(PLUtilities::readFromKeyChain("com.usersession.const.pelor").is_null());
  EXPECT_FALSE(os::UserDefaults::standard().hasKey("com.userinfos.const.pelor"));
  EXPECT_FALSE(os::UserDefaults::standard().hasKey("com.usersettings.const.pelor"));
}

TEST_F(Session, RemovedTokenStaysRemovedEvenWhenASaveWasStillQueued) {
  session().saveUserToken({{"usertoken", "late"}});  // threaded queue: may not have run yet
  session().removeTokens();
  EXPECT_EQ(session().userToken(), "");
  session().infoQueue()->drain();
  EXPECT_EQ(session().userToken(), "");
}

TEST_F(Session, SavingSettingsLeavesTheSignedInUserAlone) {
  signIn(kUser, "tok");
  auto before = session().user();
  std::atomic<int> outcome{-1};
  session().saveUserSettings({{"sound", true}, {"accountId", "other"}},
                             [&](bool ok) { outcome = ok; });
  session().infoQueue()->drain();
  EXPECT_EQ(outcome, 1);
  EXPECT_EQ(session().user(), before);
  EXPECT_EQ(session().user()->accountId, "A1");
  EXPECT_EQ(session().user()->companyCode(), "C9");
  EXPECT_EQ(PLCurrentUserRootPath(), os::fs::join(PLDocumentsPath(), "A1"));
}

TEST_F(Session, StoreOutcomes) {
  struct Case {
    const char* name;
    os::Value dictionary;
    std::string key;
    bool expected;
    bool synchronous;
  } cases[] = {
      {"user info", kUser, "com.userinfos.const.pelor", true, false},
      {"session is always NO", {{"usertoken", "t"}}, "com.usersession.const.pelor", false, false},
      {"no dictionary", os::Value(), "com.userinfos.const.pelor", false, true},
      {"not a dictionary", os::Value::array({1}), "com.userinfos.const.pelor", false, true},
      {"no key", kUser, "", false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::atomic<int> outcome{-1};
    std::string thread;
    session().setInfo(c.dictionary, c.key, [&](bool ok) {
      thread = os::DispatchQueue::currentName();
      outcome = ok;
    });
    if (c.synchronous) {
      EXPECT_EQ(outcome, 0);  // at once, on the calling thread
    }
    session().infoQueue()->drain();
    EXPECT_EQ(outcome, c.expected ? 1 : 0);
    EXPECT_EQ(thread, c.synchronous ? "main" : "plSingletonQueue");
  }
}

TEST_F(Session, ConcurrentWritersAndReadersSeeEveryWrite) {
  constexpr int kThreads = 6, kEach = 20;
  std::vector<std::thread> threads;
  std::atomic<int> stored{0};
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      for (int i = 0; i < kEach; ++i) {
        std::string key = "k" + std::to_string(t) + "-" + std::to_string(i);
        session().setInfo({{"n", i}}, key, [&](bool) { ++stored; });
        // A write queued before a read is visible to it.
        os::Value seen;
        session().getInfo(key, [&](const os::Value& v) { seen = v; });
        EXPECT_EQ(seen, (os::Value{{"n", i}}));
        session().userToken();
      }
    });
  }
  for (auto& t : threads) t.join();
  session().infoQueue()->drain();
  EXPECT_EQ(stored, kThreads * kEach);
  EXPECT_EQ(session().userInfos().size(), static_cast<size_t>(kThreads * kEach));
}

// ---- folders ----

TEST_F(Session, FoldersFollowTheStoredAccountId) {
  std::string docs = os::Sandbox::documents(), tmp = os::Sandbox::tmp();
  EXPECT_EQ(PLDocumentsPath(), docs);
  EXPECT_EQ(PLCurrentUserRootPath(), docs + "/test");
  EXPECT_EQ(PLCurrentUserDBPath(), docs + "/test/DBs");
  EXPECT_EQ(PLCurrentUserFilesPath(), docs + "/test/Files");
  EXPECT_EQ(PLCurrentUserTempRootPath(), tmp + "/test");
  EXPECT_EQ(PLCurrentUserTempFilesPath(), tmp + "/test/Files");
  EXPECT_FALSE(os::fs::exists(PLCurrentUserDBPath()));  // named, not created

  signIn({{"accountId", ""}}, "t");
  EXPECT_EQ(PLCurrentUserDBPath(), docs + "/test/DBs");

  signIn(kUser, "t");
  EXPECT_EQ(PLCurrentUserDBPath(), docs + "/A1/DBs");
  EXPECT_EQ(PLCurrentUserTempFilesPath(), tmp + "/A1/Files");
  restart();  // read back from user defaults
  EXPECT_EQ(PLCurrentUserFilesPath(), docs + "/A1/Files");
}

TEST_F(Session, OddAccountIdsStayInsideDocumentsAndApart) {
  struct Case {
    os::Value id;
    std::string folder;
  } cases[] = {
      {"A1", "A1"},
      {"张三-01.x", "张三-01.x"},
      {42, "42"},
      {"", "test"},
      {".", "%2E"},
      {"..", "%2E%2E"},
      {"a/b", "a%2Fb"},
      {"a\\b", "a%5Cb"},
      {"../..", "%2E%2E%2F%2E%2E"},
      {"/", "%2F"},
      {std::string("a\0b", 3), "a%00b"},
      // An id holding "%" is escaped too, so it never meets an escaped one.
      {"a%2Fb", "a%252Fb"},
      {"%2E%2E", "%252E%252E"},
      {"50%", "50%25"},
  };
  std::set<std::string> roots;
  for (const auto& c : cases) {
    SCOPED_TRACE(os::toJSON(c.id));
    signIn({{"accountId", c.id}}, "t");
    std::string rootPath = PLCurrentUserRootPath();
    EXPECT_EQ(rootPath, os::fs::join(PLDocumentsPath(), c.folder));
    EXPECT_TRUE(os::fs::isInside(PLDocumentsPath(), rootPath));
    EXPECT_NE(std::filesystem::path(rootPath).lexically_normal(),
              std::filesystem::path(PLDocumentsPath()).lexically_normal());
    EXPECT_TRUE(os::fs::isInside(os::Sandbox::tmp(), PLCurrentUserTempRootPath()));
    ASSERT_TRUE(PLCreateDirectory(PLCurrentUserDBPath()));
    EXPECT_TRUE(os::fs::isDirectory(os::fs::join(rootPath, "DBs")));
    roots.insert(rootPath);
  }
  EXPECT_EQ(roots.size(), std::size(cases));
}

TEST_F(Session, CreateDirectoryLeavesTheFileNameUncreated) {
  auto& s = session();
  std::string docs = PLDocumentsPath();
  ASSERT_TRUE(s.createDirectoryWithPath(docs + "/A1/Files/x.db"));
  EXPECT_TRUE(os::fs::isDirectory(docs + "/A1/Files"));
  EXPECT_FALSE(os::fs::exists(docs + "/A1/Files/x.db"));
  os::fs::writeFileAtomically(docs + "/A1/Files/keep", "k");
  EXPECT_TRUE(s.createDirectoryWithPath(docs + "/A1/Files"));
  EXPECT_TRUE(os::fs::exists(docs + "/A1/Files/keep"));
  EXPECT_TRUE(s.createDirectoryWithPath(docs + "/B//C/"));
  EXPECT_TRUE(os::fs::isDirectory(docs + "/B/C"));
  // A file in the way makes the creation fail.
  EXPECT_FALSE(s.createDirectoryWithPath(docs + "/A1/Files/keep/sub/dir"));
}

TEST_F(Session, SizesListingsAndRemoval) {
  auto& s = session();
  std::string base = PLDocumentsPath() + "/size";
  os::fs::writeFileAtomically(base + "/big.bin", std::string(2 * 1048576, 'x'));
  EXPECT_DOUBLE_EQ(s.filesSizeAtPath(base), 2.0);
  EXPECT_DOUBLE_EQ(s.filesSizeAtPath(base + "/big.bin"), 2.0);
  os::fs::writeFileAtomically(base + "/sub/note.txt", "abc");
  uint64_t subEntry = s.fileSizeAtPath(base + "/sub");
  EXPECT_GT(subEntry, 0u);
  EXPECT_DOUBLE_EQ(PLFilesSizeAtPath(base), (2.0 * 1048576 + 3 + subEntry) / 1048576);
  EXPECT_EQ(s.fileSizeAtPath(base + "/missing"), 0u);
  EXPECT_EQ(s.filesSizeAtPath(base + "/missing"), 0.0);

  EXPECT_EQ(s.contentNamesAtDirectory(base), (std::vector<std::string>{"big.bin", "sub/note.txt"}));
  EXPECT_EQ(
      s.contentNamesAtDirectory(base, [](const std::string& p) { return p.starts_with("sub"); }),
      (std::vector<std::string>{"sub", "sub/note.txt"}));

  EXPECT_FALSE(s.filePathWithType(4));
  EXPECT_EQ(s.filePathWithType(2), os::Sandbox::caches());
  EXPECT_EQ(s.plMaterialPath(), PLDocumentsPath() + "/materials");
  EXPECT_TRUE(os::fs::isDirectory(PLDocumentsPath() + "/materials"));

  EXPECT_TRUE(PLRemoveFiles(base));
  EXPECT_FALSE(s.fileExistAtPath(base));
}

TEST_F(Session, RemovingTheCurrentUsersFilesStaysInsideTheirFolder) {
  signIn(kUser, "t");
  std::string docs = PLDocumentsPath();
  os::fs::writeFileAtomically(docs + "/A1/Files/APPDB", "db");
  os::fs::writeFileAtomically(docs + "/A1/Files/other", "o");
  os::fs::writeFileAtomically(docs + "/A12/x", "neighbour");
  os::fs::writeFileAtomically(docs + "/B2/y", "other user");

  EXPECT_TRUE(PLRemoveCurrentUserFile("/Files/APPDB"));
  EXPECT_FALSE(os::fs::exists(docs + "/A1/Files/APPDB"));
  EXPECT_TRUE(os::fs::exists(docs + "/A1/Files/other"));
  EXPECT_FALSE(PLRemoveCurrentUserFile("/../B2"));
  EXPECT_TRUE(os::fs::exists(docs + "/B2/y"));
  PLRemoveCurrentUserFile("2/x");  // a path below A1, never the neighbour "A12"
  EXPECT_TRUE(os::fs::exists(docs + "/A12/x"));

  EXPECT_TRUE(PLRemoveCurrentUserFiles());
  EXPECT_FALSE(os::fs::exists(docs + "/A1"));
  EXPECT_TRUE(os::fs::exists(docs + "/A12/x"));
}

}  // namespace
