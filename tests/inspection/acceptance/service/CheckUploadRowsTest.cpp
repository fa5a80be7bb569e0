// What a check-acceptance upload collects, sends and puts into object storage when the flags of
// problems, reviews and photos do not line up, and how answers of the wrong shape count.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/os/Format.h"
#include "tests/inspection/acceptance/service/CheckSyncFixture.h"

namespace {

constexpr int kBatch = 6;

class CheckUploadRowsTest : public CheckSyncTest {
 protected:
  using Step = PLUploadStep;

  // A picture in the user's Files folder under its object key.
  void putFile(const std::string& key) {
    const os::Data png = testPicture(4, 4, false)->pngData();
    const std::string file = os::fs::join(filesFolder(), key);
    os::fs::createDirectories(os::fs::parent(file));
    os::fs::writeFileAtomically(file, std::string(png.begin(), png.end()));
  }

  // Runs one upload of the batch answered with `result`; its outcome.
  std::uint64_t upload(const std::string& result) {
    backend.reply(kind().insertPath, R"({"success":1,"result":)" + result + "}");
    auto task = PLUploadTask::modelControl();
    startUpload(*task, listRow(kBatch, 4), [this](bool finished, std::uint64_t progress, Step) {
      std::lock_guard<std::mutex> lock(mutex_);
      reports_.emplace_back(finished, progress);
    });
    waitForEnd();
    const auto r = reports();
    return r.empty() ? 0 : r.back().second;
  }

  // The unids of each list of the upload body, e.g. {"cka_order": "o61 "}.
  std::map<std::string, std::string> sentLists() const {
    std::map<std::string, std::string> lists;
    const auto sent = backend.lastRequest(kind().insertPath);
    if (!sent) return lists;
    const os::Value body = sent->json();
    for (const auto& [key, rows] : body.items()) {
      if (!rows.is_array()) continue;
      std::string& unids = lists[key];
      for (const auto& row : rows) unids += os::stringOr(os::member(row, "unid")) + " ";
    }
    return lists;
  }
};

TEST_P(CheckUploadRowsTest, OnlyFlaggedOwnersTakeTheirPhotosAlong) {
  const std::string review = "outer/cka/problem/i6.png";
  const std::string stray = "outer/cka/problem/p6.png";
  struct Case {
    const char* name;
    std::string rows;
    const char* result;
    std::map<std::string, std::string> sent;
    std::vector<std::string> stored;  // object keys
    std::size_t credentials;
  };
  const Case cases[] = {
      // The problem is not flagged: the review goes alone with its photo, and the problem's own
      // flagged photo stays home.
      {"a flagged review of an unflagged problem",
       os::format("INSERT INTO cka_order VALUES (61, 'o61', 'a', 6, 0, 100, 0);"
                  "INSERT INTO cka_order_checklog VALUES (63, 'c63', 'o61', 'ok', 2, 100, 0);"
                  "INSERT INTO cka_order_checklog_img VALUES (0, 'i6', 'c63', '%s', 2, 100, 0);"
                  "INSERT INTO cka_order_imgs VALUES (0, 'p6', 'o61', '%s', 2, 100, 0);",
                  review.c_str(), stray.c_str()),
       R"({"cka_order_checklog":[{"id":63,"result_code":1}],"cka_order_checklog_img":[{}]})",
       {{"cka_order", ""},
        {"cka_order_checklog", "c63 "},
        {"cka_order_checklog_img", "i6 "},
        {"cka_order_imgs", ""}},
       {review},
       1},
      // Nothing to put into object storage, so no credential is asked for.
      {"a photo without a file path",
       "INSERT INTO cka_order VALUES (61, 'o61', 'a', 6, 2, 100, 0);"
       "INSERT INTO cka_order_imgs VALUES (0, 'p6', 'o61', '', 2, 100, 0);",
       R"({"cka_order":[{"id":61,"result_code":1}],"cka_order_imgs":[{}]})",
       {{"cka_order", "o61 "},
        {"cka_order_checklog", ""},
        {"cka_order_checklog_img", ""},
        {"cka_order_imgs", "p6 "}},
       {},
       0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    clearRecords();
    backend.reset();
    replyCredential();
    server.removeAll();
    PLSingleton::shareInstance().setOssToken(nullptr);
    putFile(review);
    putFile(stray);
    os::fs::removeItem(os::fs::join(filesFolder(), keyOf(kBatch)));
    makeBatch(keyOf(kBatch), schema() + c.rows);
    EXPECT_EQ(upload(c.result), 100u);
    EXPECT_EQ(sentLists(), c.sent);
    EXPECT_EQ(credentialRequests(), c.credentials);
    EXPECT_EQ(server.keys(), c.stored);
  }
}

// A member that is not a list answers for none of its rows, so the upload is partial.
TEST_P(CheckUploadRowsTest, AnAnswerMemberThatIsNoListCountsAsEmpty) {
  struct Case {
    const char* name;
    const char* result;
    std::set<std::string> pending;
  };
  const Case cases[] = {
      {"problems as one object",
       R"({"cka_order":{"id":61,"result_code":1},"cka_order_checklog":[{"id":63,"result_code":1}]})",
       {"o61", "o62"}},
      {"reviews as a text",
       R"({"cka_order":[{"id":61,"result_code":1},{"id":62,"result_code":1}],)"
       R"("cka_order_checklog":"c63"})",
       {"c63"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    clearRecords();
    const std::string path = localBatch(kBatch, false);
    EXPECT_EQ(upload(c.result), 99u);
    EXPECT_EQ(pendingOf(path), c.pending);
    EXPECT_TRUE(toasts().empty());
  }
}

INSTANTIATE_TEST_SUITE_P(Kinds, CheckUploadRowsTest, ::testing::Values(&kCheckAcceptanceKind),
                         [](const auto& info) { return std::string(info.param->name); });

}  // namespace
