#pragma once
// A signed-in user with the fake back-end and the fake object-storage server
// (RecordingStorageSession), a stored storage credential, toasts recorded, and helpers to make a
// batch database in the user's Files folder and to record what a task reports.
#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <tuple>
#include <vector>

#include "foundation/hooks/PLUIServices.h"
#include "foundation/session/PLSingleton.h"
#include "platform/os/FileSystem.h"
#include "platform/os/MainQueue.h"
#include "storage/db/PLDatabase.h"
#include "storage/sync/PLSyncTask.h"
#include "tests/support/foundation/RecordingStorageSession.h"
#include "tests/support/platform/Quiet.h"

// The database may not grow from now on, as on a device whose storage is full: a write that needs
// a new page fails with SQLITE_FULL. Holds for this connection only.
inline void fillStorage(PLDatabase& db) {
  auto pages = db.queryRows("PRAGMA page_count");
  ASSERT_TRUE(pages && !pages->empty());
  ASSERT_TRUE(db.executeStatements("PRAGMA max_page_count = " +
                                   std::to_string(os::integerValue(pages->front()["page_count"]))));
}

class SyncTaskTest : public RecordingStorageSession {
 protected:
  static constexpr const char* kInsertPath = "app/hi/hiManage/hiDataInsert";
  static constexpr const char* kUpdatePath = "app/hi/hiManage/hiDataUpdate";
  static constexpr const char* kCredentialPath = "uaa/app/base/auth/getOssAccessToken";

  void SetUp() override {
    RecordingStorageSession::SetUp();
    replyCredential();
  }

  // A scripted back-end reply.
  static FakeBackend::Reply answer(std::string body, int status = 200) {
    FakeBackend::Reply reply;
    reply.status = status;
    reply.body = std::move(body);
    return reply;
  }

  // The batch database of an object key, made with `sql`; its local path.
  std::string makeBatch(const std::string& key, const std::string& sql) {
    const std::string path = os::fs::join(filesFolder(), key);
    os::fs::createDirectories(os::fs::parent(path));
    PLDatabase db(path);
    EXPECT_TRUE(db.open());
    EXPECT_TRUE(db.executeStatements(sql));
    return path;
  }
  // One value of a query on a database file, as text ("" for none).
  static std::string scalar(const std::string& path, const std::string& sql) {
    PLDatabase db(path);
    EXPECT_TRUE(db.open());
    auto rows = db.executeQuery(sql);
    std::string out;
    if (rows.next()) {
      const os::Value row = rows.resultDictionary();
      if (!row.empty()) out = os::stringValue(row.begin().value()).value_or("");
    }
    rows.close();
    return out;
  }

  // Pumps until a finished report came, then until nothing is on its way, so that a second one
  // would show.
  void waitForEnd() {
    waitFor([this] {
      for (const auto& r : reports())
        if (r.first) return true;
      return false;
    });
    ASSERT_TRUE(waitUntilQuiet());
  }
};
