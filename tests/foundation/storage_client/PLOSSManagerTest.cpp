/*
 * Puts objects, faults and credentials into a simulated storage server and checks what the client
 * makes of them: listings, downloads, uploads, deletions, signed links and JPEG shrinking.
 * Completions write into locals of the test, so a test waits until its counter moves and then
 * pumps the main queue, which lets a surplus second completion show up in the count. Where a test
 * checks its reports without waiting, it also fixes that the call finishes before it returns. The
 * server's request log proves the other half: what was sent, in which order, and that refused
 * input sent nothing.
 */
#include <gtest/gtest.h>

#include "foundation/session/PLSingleton.h"
#include "foundation/storage_client/PLOSSManager.h"
#include "platform/device/ObjectStorageSigning.h"
#include "platform/os/Clock.h"
#include "platform/os/FileSystem.h"
#include "platform/os/Format.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Image.h"
#include "tests/support/foundation/ObjectStorageSession.h"
#include "tests/support/platform/TestImages.h"

namespace {

// Adds a download helper to the shared session, which supplies the server, the temporary root,
// manager() and waitFor.
class OSSManager : public ObjectStorageSession {
 protected:
  struct Download {
    int calls = 0;
    std::optional<std::string> path;
    std::optional<PLOSSError> error;
  };
  // Downloads one key and returns the outcome after the completion has run. The callback holds a
  // reference to the local d, so returning before the wait ends would leave it dangling.
  // otherObject picks which of the two download methods runs; both take the same callback.
  Download fetch(const std::string& key, bool otherObject = true) {
    Download d;
    auto m = manager();
    auto record = [&](const std::optional<os::Data>&, const std::optional<std::string>& path,
                      const std::optional<PLOSSError>& error) {
      ++d.calls;
      d.path = path;
      d.error = error;
    };
    otherObject ? m->getOtherObject(key, record) : m->getObject(key, record);
    waitFor([&] { return d.calls > 0; });
    // Runs whatever is still queued, so that a completion delivered twice gives calls == 2 instead
    // of passing unnoticed.
    os::MainQueue::pump();
    return d;
  }
  std::string local(const std::string& relative) { return os::fs::join(filesFolder(), relative); }
};

TEST_F(OSSManager, ListingOfManyPagesArrivesInOneCompletion) {
  // Four-digit padding makes the key order equal the number order, which the index-by-index
  // comparison below depends on.
  for (int i = 0; i < 2500; ++i) server.putObject(os::format("rank/head/%04d.png", i), "x");
  // Digits sort before letters, so this key follows the 2500 images and lands on the third page,
  // which then holds 503 entries. The result must still have 2500.
  server.putObject("rank/head/folder/", "");  // a folder placeholder: size 0
  server.putObject("rank/other.png", "y");    // outside the prefix below
  server.putObject("rankings.png", "z");

  auto m = manager();
  m->setPrefix("rank/head/");
  int calls = 0;
  std::vector<os::Value> got;
  m->getList([&](const std::optional<std::vector<os::Value>>& list,
                 const std::optional<PLOSSError>& error) {
    ++calls;
    EXPECT_FALSE(error);
    got = list.value_or(std::vector<os::Value>{});
  });
  waitFor([&] { return calls > 0; });
  os::MainQueue::pump();
  EXPECT_EQ(calls, 1);
  ASSERT_EQ(got.size(), 2500u);
  for (int i = 0; i < 2500; ++i)
    ASSERT_EQ(got[static_cast<size_t>(i)]["Key"], os::format("rank/head/%04d.png", i));
  EXPECT_EQ(got[0]["Size"], "1");
  EXPECT_EQ(got[0]["Owner"]["ID"], "1000");
  EXPECT_EQ(server.requests("GET").size(), 3u);  // 999 + 999 + 502 (and the placeholder)
  // Page one ends at 0998 and page two at 1997. The marker stays at the last key of page two
  // because no further page follows the third.
  EXPECT_EQ(m->marker(), "rank/head/1997.png");
  // The pages gathered along the way must not stay behind in the manager once the completion has
  // the list.
  EXPECT_TRUE(m->ossDataArray().empty());
  // Sizes arrive as text in the listing ("1"); the typed object turns them into a number.
  auto info = PLOSSObjectInfo::fromDictionary(got[7]);
  EXPECT_EQ(info->Key, "rank/head/0007.png");
  EXPECT_EQ(info->Size, 1.0);
}

TEST_F(OSSManager, ListingThatFailsOnALaterPageGivesOnlyTheError) {
  for (int i = 0; i < 1200; ++i) server.putObject(os::format("p/%04d.jpg", i), "x");
  // With 999 keys to a page, 1200 objects need two pages. The first succeeds, and its 999 entries
  // must not reach the caller as a partial list.
  server.failListPage(2, 500);
  auto m = manager();
  m->setPrefix("p/");
  int calls = 0;
  std::optional<std::vector<os::Value>> list;
  std::optional<PLOSSError> error;
  m->getList([&](const auto& l, const auto& e) {
    ++calls;
    list = l;
    error = e;
  });
  waitFor([&] { return calls > 0; });
  os::MainQueue::pump();
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(list);
  ASSERT_TRUE(error);
  EXPECT_EQ(error->code, 500);

  // The image-key listing turns a failure into an empty list.
  server.failListPage(1, 500);
  // Uses a new manager for each prefix and returns the keys. The optional tells "not answered yet"
  // from "answered with an empty list", which the failure case needs.
  auto keysOf = [&](const std::string& prefix) {
    auto km = manager();
    km->setPrefix(prefix);
    std::optional<std::vector<std::string>> keys;
    km->getObjectKeysResult(
        [&](const std::vector<std::string>& k, const std::optional<PLOSSError>& e) {
          EXPECT_FALSE(e);
          keys = k;
        });
    waitFor([&] { return keys.has_value(); });
    return *keys;
  };
  // This listing meets the fault set above, yet the callback sees no error, so callers of this
  // method cannot tell a failed listing from an empty folder.
  EXPECT_TRUE(keysOf("p/").empty());
  server.putObject("mix/a.png", "1");
  server.putObject("mix/b.txt", "1");
  server.putObject("mix/c.jpeg", "1");
  server.putObject("mix/d.JPG", "1");
  // The text file is dropped, and so is d.JPG: the extension match is case-sensitive.
  EXPECT_EQ(keysOf("mix/"), (std::vector<std::string>{"mix/a.png", "mix/c.jpeg"}));
}

TEST_F(OSSManager, DownloadsLandUnderTheKeyAndRefusedKeysTouchNothing) {
  server.putObject("new/snatch/a.png", "A");
  server.putObject("plain/README", "R");  // no extension: still a file, not a folder

  auto d = fetch("new/snatch/a.png");
  EXPECT_EQ(d.calls, 1);
  ASSERT_FALSE(d.error);
  EXPECT_EQ(d.path, local("new/snatch/a.png"));
  EXPECT_EQ(os::fs::readFile(local("new/snatch/a.png")), "A");

  // New content under the same key shows that the second download replaces the local file. The key
  // now starts with a slash, and one leading slash is ignored, so the path is the same.
  server.putObject("new/snatch/a.png", "A2");
  auto slash = fetch("/new/snatch/a.png");
  ASSERT_FALSE(slash.error);
  EXPECT_EQ(slash.path, local("new/snatch/a.png"));
  EXPECT_EQ(os::fs::readFile(local("new/snatch/a.png")), "A2");

  EXPECT_EQ(fetch("plain/README").path, local("plain/README"));
  EXPECT_EQ(os::fs::readFile(local("plain/README")), "R");

  // Empties the log, so that the check after the loop counts requests from the refused keys alone.
  server.clearRequests();
  auto before = os::fs::listRecursive(root);
  // Two keys climb out with "..", one is still absolute after its first slash is dropped, and one
  // contains a NUL. The explicit length 4 matters there: without it the string would end at the
  // NUL and become the plain key "a/".
  for (const std::string& key : {std::string("../escape.png"), std::string("new/../../escape.png"),
                                 std::string("//etc/passwd"), std::string("a/\0b", 4)}) {
    SCOPED_TRACE(key);
    auto refused = fetch(key);
    EXPECT_EQ(refused.calls, 1);
    ASSERT_TRUE(refused.error);
    EXPECT_EQ(refused.error->code, kPLOSSKeyRefused);
  }
  EXPECT_TRUE(server.requests().empty());
  // Comparing the whole tree before and after also catches stray folders or part files that a
  // refused key might leave.
  EXPECT_EQ(os::fs::listRecursive(root), before);
}

TEST_F(OSSManager, AFailedRedownloadKeepsTheOldFileAndLeavesNoPart) {
  server.putObject("hi/photo.jpg", "OLD");
  ASSERT_FALSE(fetch("hi/photo.jpg").error);
  server.putObject("hi/photo.jpg", "NEW");
  // One pass per download method: 500 goes through getOtherObject and 404 through getObject, so
  // both have to keep the old file when a download fails.
  for (int status : {500, 404}) {
    SCOPED_TRACE(status);
    server.failKey("hi/photo.jpg", status);
    auto d = fetch("hi/photo.jpg", status == 500);
    EXPECT_EQ(d.calls, 1);
    ASSERT_TRUE(d.error);
    EXPECT_EQ(d.error->code, status);
    EXPECT_FALSE(d.path);
    EXPECT_EQ(os::fs::readFile(local("hi/photo.jpg")), "OLD");
    // The part file has to go as well, not just stay out of the way of the finished file.
    EXPECT_FALSE(os::fs::exists(local("hi/photo.jpg.part")));
    server.clearFaults();
  }
}

// An empty key is answered with an error, without contacting the server, by the download, memory
// fetch, recording and delete methods alike.
TEST_F(OSSManager, EmptyKeysAreAnsweredOnce) {
  auto m = manager();
  int calls = 0;
  std::optional<PLOSSError> error;
  auto result = [&](const std::optional<os::Data>&, const std::optional<std::string>&,
                    const std::optional<PLOSSError>& e) {
    ++calls;
    error = e;
  };
  m->getObject("", result);  // at once, on the calling thread
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(error->code, -101);
  EXPECT_EQ(error->domain, "");
  m->getOtherObject("", result);
  EXPECT_EQ(calls, 2);

  // Counts the answers of the three methods below together; the total is read after the pump, so
  // these may answer through the main queue.
  int others = 0;
  m->asyncGetObjectWithKey("", [&](const auto&, const auto&, const std::optional<PLOSSError>& e) {
    ++others;
    EXPECT_TRUE(e);
  });
  m->asyncGetVidioWithKey(
      "", [&](const auto&, const std::string&, const auto&, const std::optional<PLOSSError>& e) {
        ++others;
        EXPECT_TRUE(e);
      });
  m->deleteProfileWithObjectKey("", [&](const std::optional<PLOSSError>& e) {
    ++others;
    EXPECT_TRUE(e);
  });
  os::MainQueue::pump();
  EXPECT_EQ(others, 3);
  EXPECT_FALSE(m->checkObjectExistInBucket(""));
  EXPECT_TRUE(server.requests().empty());
}

TEST_F(OSSManager, MemoryFetchSendsTheResizeProcess) {
  server.putObject("new/engineer/head/x.png", "IMG");
  auto m = manager();
  std::optional<os::Data> data;
  std::optional<std::string> key;
  int calls = 0;
  m->asyncGetObjectWithKey("new/engineer/head/x.png",
                           [&](const auto& d, const auto& k, const auto& e) {
                             ++calls;
                             EXPECT_FALSE(e);
                             data = d;
                             key = k;
                           });
  waitFor([&] { return calls > 0; });
  EXPECT_EQ(std::string(data->begin(), data->end()), "IMG");
  EXPECT_EQ(key, "new/engineer/head/x.png");
  // The resize is asked of the service through a query parameter, so the bytes kept in memory are
  // already scaled to fit 600 x 600.
  EXPECT_EQ(server.requests("GET").back().query["x-oss-process"], "image/resize,w_600,h_600");

  std::optional<PLOSSError> error;
  // Reuses the counter, hence the wait for calls > 1. On failure both data and key are absent, so
  // the callback cannot learn from its arguments which key failed.
  m->asyncGetObjectWithKey("missing.png", [&](const auto& d, const auto& k, const auto& e) {
    ++calls;
    EXPECT_FALSE(d);
    EXPECT_FALSE(k);
    error = e;
  });
  waitFor([&] { return calls > 1; });
  EXPECT_EQ(error->code, 404);
}

TEST_F(OSSManager, RecordingHeadAndSignedLink) {
  // 1572864 bytes is 1.5 MiB, checked later through the Content-Length text.
  server.putObject("new/customerService/progressReport/audio/r1.mp3", std::string(1572864, 'a'));
  auto m = manager();
  // Holds one completion's arguments. The key is a plain string because it is passed on failure
  // too, which lets a caller match an error to its recording.
  struct Answer {
    std::optional<std::string> url;
    std::string key;
    std::optional<os::Value> meta;
    std::optional<PLOSSError> error;
  };
  std::vector<Answer> answers;
  auto record = [&](const std::optional<std::string>& url, const std::string& key,
                    const std::optional<os::Value>& meta, const std::optional<PLOSSError>& error) {
    answers.push_back({url, key, meta, error});
  };
  m->asyncGetVidioWithKey("new/customerService/progressReport/audio/r1.mp3", record);
  m->asyncGetVidioWithKey("new/customerService/progressReport/audio/gone.mp3", record);
  waitFor([&] { return answers.size() == 2; });
  os::MainQueue::pump();
  ASSERT_EQ(answers.size(), 2u);
  // The two requests run side by side and may answer in either order, so the results are told
  // apart by their error and not by position.
  const Answer& ok = answers[0].error ? answers[1] : answers[0];
  const Answer& bad = answers[0].error ? answers[0] : answers[1];
  ASSERT_FALSE(ok.error);
  EXPECT_EQ((*ok.meta)["Content-Length"], "1572864");
  EXPECT_TRUE(os::objectstorage::parseHttpDate((*ok.meta)["Last-Modified"].get<std::string>()));
  // Opens the link the way an outside client would, which proves that the signature is accepted
  // and not merely present.
  EXPECT_EQ(server.fetch(*ok.url).status, 200);
  // The link lives for two hours (7200 s). The match is exact to the second, so it needs the clock
  // to read the same here as when the link was signed.
  EXPECT_NE(
      ok.url->find(os::format("Expires=%lld", static_cast<long long>(os::Clock::now() + 7200))),
      std::string::npos);
  EXPECT_EQ(bad.key, "new/customerService/progressReport/audio/gone.mp3");
  EXPECT_FALSE(bad.url);
  EXPECT_EQ(bad.error->code, 404);
}

TEST_F(OSSManager, FileUploadsGoOneAtATimeWithOneClosingCall) {
  // Files 2.jpg and 5.jpg are deliberately never written, which makes them the missing local files
  // of the two batches.
  std::string dir = os::fs::join(root, "up");
  os::fs::writeFileAtomically(os::fs::join(dir, "1.jpg"), "ONE");
  os::fs::writeFileAtomically(os::fs::join(dir, "3.jpg"), "THREE");
  os::fs::writeFileAtomically(os::fs::join(dir, "4.jpg"), "FOUR");
  auto m = manager();
  std::vector<std::string> reports;
  // Flattens each report to text: an error becomes its domain and code, and a call without an
  // error becomes "done".
  auto report = [&](const std::optional<PLOSSError>& e) {
    reports.push_back(e ? os::format("%s %lld", e->domain.c_str(), static_cast<long long>(e->code))
                        : "done");
  };
  m->uploadFiles(
      {os::fs::join(dir, "1.jpg"), os::fs::join(dir, "2.jpg"), os::fs::join(dir, "3.jpg")},
      {"k/1.jpg", "k/2.jpg", "k/3.jpg"}, report);
  m->asyncUploadFiles({os::fs::join(dir, "4.jpg"), os::fs::join(dir, "5.jpg")},
                      {"k/4.jpg", "k/5.jpg"}, report);
  // A missing file is reported as 404 and the batch goes on. Successful files give no report of
  // their own; a single "done" closes each batch. Nothing waits before this line, so both calls
  // return after their last report.
  EXPECT_EQ(reports, (std::vector<std::string>{"error 404", "done", "error 404", "done"}));
  std::vector<std::string> order;
  for (const auto& r : server.requests("PUT")) order.push_back(r.key);
  // Neither missing file produced a PUT, and 3.jpg still went up after 2.jpg failed.
  EXPECT_EQ(order, (std::vector<std::string>{"k/1.jpg", "k/3.jpg", "k/4.jpg"}));
  EXPECT_EQ(server.object("k/3.jpg")->bytes, "THREE");

  server.failKey("k/6.jpg", 500);
  reports.clear();
  m->asyncUploadFile(os::fs::join(dir, "4.jpg"), "k/6.jpg", report);
  // The closing call without an error comes even after a failure, so it means "finished" and not
  // "succeeded". The domain separates a server's refusal from the local "error 404" above.
  EXPECT_EQ(reports, (std::vector<std::string>{
                         os::format("%s 500", os::kObjectStorageServerErrorDomain), "done"}));
}

TEST_F(OSSManager, ExistenceAndDeletion) {
  server.putObject("del/a.png", "A");
  auto m = manager();
  EXPECT_TRUE(m->checkObjectExistInBucket("del/a.png"));
  EXPECT_FALSE(m->checkObjectExistInBucket("del/none.png"));
  server.failKey("del/broken.png", 500);
  // A server failure also reads as "does not exist", so false is no proof that the key is free.
  EXPECT_FALSE(m->checkObjectExistInBucket("del/broken.png"));

  struct Case {
    const char* key;
    bool failsWith500;
  };
  // Deleting a key that is not there counts as success; of the three cases, the 500 alone yields
  // an error.
  for (Case c :
       {Case{"del/a.png", false}, Case{"del/none.png", false}, Case{"del/broken.png", true}}) {
    SCOPED_TRACE(c.key);
    int calls = 0;
    std::optional<PLOSSError> error;
    m->deleteProfileWithObjectKey(c.key, [&](const std::optional<PLOSSError>& e) {
      ++calls;
      error = e;
    });
    // Checked straight after the call, so the delete has to answer before it returns.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(error.has_value(), c.failsWith500);
  }
  EXPECT_FALSE(server.object("del/a.png"));
}

TEST_F(OSSManager, ProgressReachesTheDelegate) {
  // Keeps the last total reported in each direction. The fields are atomic because progress may be
  // reported from a thread other than the one reading them here.
  struct Delegate : PLOSSManagerDelegate {
    std::atomic<std::uint64_t> got{0}, sent{0};
    void ossManagerGetObjectName(PLOSSManager&, const std::string&, std::uint64_t,
                                 std::uint64_t total, std::uint64_t) override {
      got = total;
    }
    void ossManagerPutObjectPath(PLOSSManager&, const std::string&, std::uint64_t,
                                 std::uint64_t total, std::uint64_t) override {
      sent = total;
    }
  };
  auto delegate = std::make_shared<Delegate>();
  auto m = manager();
  m->setDelegate(delegate);
  server.putObject("big/a.bin", std::string(200000, 'b'));
  int calls = 0;
  m->getOtherObject("big/a.bin", [&](const auto&, const auto&, const auto&) { ++calls; });
  waitFor([&] { return calls > 0; });
  // Read once the completion has run, so the download's progress must have been reported by then.
  EXPECT_EQ(delegate->got.load(), 200000u);
  std::string file = os::fs::join(root, "big.bin");
  os::fs::writeFileAtomically(file, std::string(150000, 'c'));
  m->asyncUploadFile(file, "big/b.bin", [](const auto&) {});
  // There is no wait here: the upload has reported its progress by the time asyncUploadFile
  // returns.
  EXPECT_EQ(delegate->sent.load(), 150000u);
}

TEST_F(OSSManager, JpegCapSearchesTheQuality) {
  auto small = testPicture(40, 40, false);
  // An image that already fits under the cap comes back at full quality, byte for byte the same as
  // an encoding at 1.0.
  EXPECT_EQ(PLOSSManager::compressQualityWithOldData(*small, 307200), small->jpegData(1.0));

  auto noisy = testPicture(700, 700, true);
  // Guards the test itself: if the picture already fitted at quality 1.0, the check below would
  // pass without any search.
  ASSERT_GT(noisy->jpegData(1.0).size(), 307200u);
  os::Data capped = PLOSSManager::compressQualityWithOldData(*noisy, 307200);
  EXPECT_LE(capped.size(), 307200u);
  EXPECT_TRUE(ui::Image::fromData(capped));
  // A cap no quality reaches: the sixth try (quality 1/64) is taken as it is.
  EXPECT_EQ(PLOSSManager::compressQualityWithOldData(*noisy, 100), noisy->jpegData(1.0 / 64));
}

TEST_F(OSSManager, SinglePutIsCappedJpegAndRefusesWhatIsNoImage) {
  auto m = manager();
  std::vector<std::optional<PLOSSError>> answers;
  // Every answer must arrive on the main thread. They are later looked up by index, so they also
  // have to come in the order of the calls.
  auto record = [&](const std::optional<PLOSSError>& e) {
    EXPECT_TRUE(os::MainQueue::isMainThread());
    answers.push_back(e);
  };
  os::Data png = testPicture(700, 700, true)->pngData();
  m->putObject(png, "new/engineer/feedback/A.png", record);
  m->putObject(os::Data{'n', 'o', 'p', 'e'}, "new/engineer/feedback/B.png", record);
  m->putObject(std::nullopt, "new/engineer/feedback/C.png", record);
  m->putObject(png, "", record);
  os::MainQueue::pump();
  ASSERT_EQ(answers.size(), 4u);
  EXPECT_FALSE(answers[0]);
  auto stored = server.object("new/engineer/feedback/A.png");
  ASSERT_TRUE(stored);
  // The key ends in .png and PNG bytes went in, but what is stored is JPEG with a matching content
  // type; the key's extension does not decide the format.
  EXPECT_TRUE(isJpegData(stored->bytes));
  EXPECT_LE(stored->bytes.size(), 307200u);
  EXPECT_EQ(stored->contentType, "image/jpeg");
  EXPECT_EQ(answers[1]->code, kPLOSSInvalidInput);
  EXPECT_TRUE(answers[2] && answers[3]);
  // One PUT for four calls: the bytes that are no image, the absent data and the empty key are
  // turned away before any request.
  EXPECT_EQ(server.requests("PUT").size(), 1u);
}

TEST_F(OSSManager, ImageBatchReportsEachFailureThenEnds) {
  auto m = manager();
  server.failKey("batch/2.png", 500);
  std::vector<std::string> reports;
  auto record = [&](const std::optional<PLOSSError>& e) {
    reports.push_back(e ? os::format("error %lld", static_cast<long long>(e->code)) : "done");
  };
  // The first picture is large enough to need shrinking, the second meets the server fault, and
  // the third shows that the batch continues after it.
  m->asyncUploadImages(
      {testPicture(900, 900, true), testPicture(50, 50, false), testPicture(60, 60, false)},
      {"batch/1.png", "batch/2.png", "batch/3.png"}, record);
  EXPECT_EQ(reports, (std::vector<std::string>{"error 500", "done"}));
  // The batch cap is 512000 bytes (500 x 1024), against 307200 (300 x 1024) for a single put.
  EXPECT_LE(server.object("batch/1.png")->bytes.size(), 512000u);
  EXPECT_GT(server.object("batch/1.png")->bytes.size(),
            307200u);  // the batch cap, not the single one
  EXPECT_TRUE(server.object("batch/3.png"));
  std::vector<std::string> order;
  for (const auto& r : server.requests("PUT")) order.push_back(r.key);
  // The failed key is in the log too: its PUT was sent and refused, unlike a missing local file,
  // which never gets that far.
  EXPECT_EQ(order, (std::vector<std::string>{"batch/1.png", "batch/2.png", "batch/3.png"}));

  reports.clear();
  m->asyncUploadImage(testPicture(10, 10, false), "batch/4.png", record);  // waits, then answers
  EXPECT_EQ(reports, (std::vector<std::string>{"done"}));
  reports.clear();
  m->asyncUploadImages({testPicture(10, 10, false)}, {}, record);
  // One image without a key is rejected as a whole: a single error and no closing "done", unlike a
  // batch that was started.
  EXPECT_EQ(reports, (std::vector<std::string>{
                         os::format("error %lld", static_cast<long long>(kPLOSSInvalidInput))}));
}

TEST_F(OSSManager, FetchingSeveralImagesAnswersErrorsThenTheLists) {
  auto big = testPicture(1200, 800, false)->jpegData(0.8);
  server.putObject("img/a.jpg", std::string(big.begin(), big.end()));
  auto png = testPicture(30, 30, false)->pngData();
  server.putObject("img/c.png", std::string(png.begin(), png.end()));
  server.putObject("img/not-an-image.png", "text");
  // A complete signed link, used below in place of a key. It comes back in the key list unchanged.
  std::string address = manager()->client()->presignedGetUrl("img/c.png", 60).url;

  struct Call {
    std::vector<ui::ImagePtr> images;
    std::vector<std::string> keys;
    std::optional<PLOSSError> error;
  };
  std::vector<Call> calls;
  // The handle from manager() is gone at the end of this statement, so the work in progress has to
  // finish without the caller keeping a manager.
  manager()->asyncGetObjectsWithKey(
      {"img/a.jpg", "img/missing.jpg", "img/not-an-image.png", address},
      [&](const auto& images, const auto& keys, const auto& error) {
        calls.push_back({images, keys, error});
      });
  // Four inputs give two calls: one error for the missing object, then the lists. The text file
  // that does not decode is left out without an error, so a caller finds such losses by comparing
  // keys.
  waitFor([&] { return calls.size() == 2; });
  os::MainQueue::pump();
  ASSERT_EQ(calls.size(), 2u);
  ASSERT_TRUE(calls[0].error);
  EXPECT_EQ(calls[0].error->code, 404);
  EXPECT_TRUE(calls[0].images.empty());
  const Call& last = calls[1];
  EXPECT_FALSE(last.error);
  ASSERT_EQ(last.images.size(), 2u);
  ASSERT_EQ(last.keys.size(), 2u);
  // images[i] belongs to keys[i], but the order of the pairs is not fixed, so each is recognised
  // by its key.
  for (size_t i = 0; i < 2; ++i) {
    if (last.keys[i] == "img/a.jpg") {
      // 1200 x 800 is scaled by 600/1200 = 0.5, which keeps the proportions and gives 600 x 400.
      EXPECT_EQ(last.images[i]->pixelWidth(), 600);  // resized by the service to fit 600 x 600
      EXPECT_EQ(last.images[i]->pixelHeight(), 400);
    } else {
      EXPECT_EQ(last.keys[i], address);
      EXPECT_EQ(last.images[i]->pixelWidth(), 30);
    }
  }
}

TEST_F(OSSManager, AReleasedManagerSignsNothing) {
  auto m = manager();
  // The provider hands out the manager's current credential whenever a request has to be signed.
  auto provider = m->refreshToken();
  ASSERT_TRUE(provider());
  EXPECT_EQ(provider()->securityToken, server.securityToken());
  // The provider outlives the manager here and must come back empty. If it owned the manager, this
  // reset would not release it and the credential would remain usable.
  m.reset();
  EXPECT_FALSE(provider());
}

}  // namespace
