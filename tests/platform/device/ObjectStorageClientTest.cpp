/*
 * Checks the object storage client at two levels: the signing functions against fixed answers, and
 * the whole client against a fake server that records requests and can be told to fail or hold
 * them. The fixture builds a client whose credential comes from a callback. Most tests start a
 * request, run the main queue until its completion arrives, then compare the reply with what the
 * server saw. Timeouts and link expiry follow os::Clock, which the tests move by hand.
 */
#include <gtest/gtest.h>

#include <atomic>

#include "platform/device/ObjectStorageClient.h"
#include "platform/device/ObjectStorageSigning.h"
#include "platform/os/Clock.h"
#include "platform/os/FileSystem.h"
#include "platform/os/Log.h"
#include "platform/os/MainQueue.h"
#include "platform/os/Process.h"
#include "platform/os/Sandbox.h"
#include "tests/support/platform/FakeObjectStorage.h"
#include "tests/support/platform/TestFixture.h"

namespace sig = os::objectstorage;

namespace {

// ---- signing rules, independent of any server --------------------------------------------------

TEST(ObjectStorageSigning, HmacSha1AndMd5MatchKnownAnswers) {
  // RFC 2202, test case 2.
  EXPECT_EQ(sig::sign("Jefe", "what do ya want for nothing?"), "7/zfauXrL6LSdBbV8YTfnCWafHk=");
  // The value is the Base64 text of the raw 16 byte digest, not of its hexadecimal form.
  EXPECT_EQ(sig::contentMd5("hello"), "XUFAKrxLKna5cZ2REBfFkg==");
}

TEST(ObjectStorageSigning, StringToSignCanonicalisesHeadersAndResource) {
  // The list is out of order, in mixed case and padded. Signing keeps the x-oss- headers alone,
  // lower-cases their names, trims their values and sorts them. Content-Type and Date count only
  // through their own arguments, and X-Other must vanish.
  std::vector<std::pair<std::string, std::string>> headers{
      {"X-OSS-Meta-Name", "  TaoBao "}, {"x-oss-security-token", "tok"},
      {"Content-Type", "text/html"},    {"Date", "Thu, 01 Jan 2026 00:00:00 GMT"},
      {"X-Other", "ignored"},           {"x-oss-date", "d"}};
  std::map<std::string, std::string> query{{"x-oss-process", "image/resize,w_600,h_600"},
                                           {"prefix", "a/"},
                                           {"marker", "m"},
                                           {"acl", ""}};
  // Only some query parameters belong to the signed resource: acl and x-oss-process stay, prefix
  // and marker go. An empty value is written without an equals sign, and the space in the key
  // stays unencoded.
  std::string resource = sig::canonicalResource("bucket", "dir/a b.png", query);
  EXPECT_EQ(resource, "/bucket/dir/a b.png?acl&x-oss-process=image/resize,w_600,h_600");
  EXPECT_EQ(sig::stringToSign("PUT", "md5==", "text/html", "Thu, 01 Jan 2026 00:00:00 GMT", headers,
                              resource),
            "PUT\nmd5==\ntext/html\nThu, 01 Jan 2026 00:00:00 GMT\n"
            "x-oss-date:d\nx-oss-meta-name:TaoBao\nx-oss-security-token:tok\n"
            "/bucket/dir/a b.png?acl&x-oss-process=image/resize,w_600,h_600");
  // A bucket-level request (a listing) keeps the trailing slash and drops its paging parameters.
  EXPECT_EQ(sig::canonicalResource("bucket", "", {{"prefix", "p"}, {"max-keys", "999"}}),
            "/bucket/");
}

TEST(ObjectStorageSigning, DatesAndEncoding) {
  EXPECT_EQ(sig::httpDate(1767225600), "Thu, 01 Jan 2026 00:00:00 GMT");
  EXPECT_EQ(sig::parseHttpDate("Thu, 01 Jan 2026 00:00:00 GMT"), 1767225600.0);
  // A date in another format gives no value, so a caller can tell it from a real time.
  EXPECT_FALSE(sig::parseHttpDate("2026-01-01").has_value());
  // The flag keeps slashes, so a key can serve as a path; without it, below, a slash becomes %2F.
  // The plus sign must be escaped, the tilde stays, and é becomes its two UTF-8 bytes.
  EXPECT_EQ(sig::percentEncode("a b/c+d~é", true), "a%20b/c%2Bd~%C3%A9");
  EXPECT_EQ(sig::percentEncode("a/b", false), "a%2Fb");
  EXPECT_EQ(sig::percentDecode("a%20b/c%2Bd~%C3%A9"), "a b/c+d~é");
  // An escape cut off after one digit makes the whole text invalid instead of passing through as
  // it stands.
  EXPECT_FALSE(sig::percentDecode("bad%2").has_value());
}

// ---- against the fake service -------------------------------------------------------------------

class ObjectStorageClientTest : public TestFixture {
 protected:
  // The base set-up has to come first, since the sandbox root is read from it.
  void SetUp() override {
    TestFixture::SetUp();
    root = sandboxRoot();
    client = makeClient(server.secret());
  }
  void TearDown() override {
    server.clearFaults();
    TestFixture::TearDown();
  }

  // Sets the fixture's credential as well as making the client. The callback reads that member
  // whenever it is asked, so a test can change the credential of a client it already has. An empty
  // endpoint stands for the fake server's. The callback holds a pointer to the fixture, so the
  // client must not ask for credentials after the fixture is gone.
  std::shared_ptr<os::ObjectStorageClient> makeClient(const std::string& secret,
                                                      std::string endpoint = "") {
    os::ObjectStorageClient::Configuration c;
    c.endpoint = endpoint.empty() ? server.endpoint() : endpoint;
    c.bucket = server.bucket();
    credential = {server.accessKeyId(), secret, server.securityToken()};
    return std::make_shared<os::ObjectStorageClient>(c, [this] { return credential; });
  }

  // Waits on the main queue for a completion, as the application's callers do.
  template <typename Result>
  Result await(const std::function<void(os::ObjectStorageClient::Completion<Result>)>& start) {
    std::optional<Result> got;
    int calls = 0;
    start([&](const Result& r) {
      // Completions are promised on the main thread, and this holds for each test that goes
      // through await.
      EXPECT_TRUE(os::MainQueue::isMainThread());
      got = r;
      ++calls;
    });
    EXPECT_TRUE(os::MainQueue::runUntil([&] { return got.has_value(); }));
    // The wait above ends at the first completion. Pumping once more gives a second one the chance
    // to run, so that the count below would catch it.
    os::MainQueue::pump();
    EXPECT_EQ(calls, 1);
    // If nothing arrived, the expectations above have already failed; an empty result lets the
    // test end normally instead of reading an empty optional.
    return got.value_or(Result{});
  }

  os::ObjectStorageReply get(const std::string& key, os::ObjectStorageGetOptions options = {}) {
    return await<os::ObjectStorageReply>([&](auto done) { client->getObject(key, options, done); });
  }

  // Members are destroyed in reverse order, so the fixture lets go of its client while the server
  // and the credential still exist.
  FakeObjectStorage server;
  std::string root;
  os::ObjectStorageCredential credential;
  std::shared_ptr<os::ObjectStorageClient> client;
};

TEST_F(ObjectStorageClientTest, PutGetHeadDeleteRoundTripWithSignedRequests) {
  std::vector<std::uint64_t> sent;
  os::ObjectStoragePutOptions put;
  put.contentType = "image/jpeg";
  // The middle argument is the running total, so the last value recorded must equal the size of
  // the body.
  put.progress = [&](std::uint64_t, std::uint64_t total, std::uint64_t) { sent.push_back(total); };
  std::string bytes(70000, 'x');
  // The key contains a space, a plus sign and a letter outside ASCII. The round trip works only if
  // the key is encoded for sending and the object is still stored under the plain name.
  auto putReply = await<os::ObjectStorageReply>(
      [&](auto done) { client->putObject("new/engineer/head/A B+é.png", bytes, put, done); });
  ASSERT_FALSE(putReply.error) << putReply.error->message;
  ASSERT_TRUE(server.object("new/engineer/head/A B+é.png"));
  EXPECT_EQ(server.object("new/engineer/head/A B+é.png")->contentType, "image/jpeg");
  ASSERT_FALSE(sent.empty());
  EXPECT_EQ(sent.back(), bytes.size());

  auto got = get("new/engineer/head/A B+é.png");
  ASSERT_FALSE(got.error);
  EXPECT_EQ(got.data, bytes);
  EXPECT_EQ(got.statusCode, 200);

  auto head = await<os::ObjectStorageReply>(
      [&](auto done) { client->headObject("new/engineer/head/A B+é.png", done); });
  ASSERT_FALSE(head.error);
  EXPECT_EQ(head.headers["content-length"], "70000");
  // HTTP dates carry whole seconds, hence the floor. This check and the Date check below rely on
  // the clock standing still during the test.
  EXPECT_EQ(sig::parseHttpDate(head.headers["last-modified"]), std::floor(os::Clock::now()));

  auto deleted = await<os::ObjectStorageReply>(
      [&](auto done) { client->deleteObject("new/engineer/head/A B+é.png", done); });
  EXPECT_FALSE(deleted.error);
  EXPECT_FALSE(server.object("new/engineer/head/A B+é.png"));

  // Goes through the put, get, head and delete alike, so a method that signed its request
  // differently would show up here by name.
  for (const auto& r : server.requests()) {
    EXPECT_TRUE(r.authorised) << r.method << " " << r.key;
    EXPECT_EQ(r.header("x-oss-security-token"), server.securityToken());
    EXPECT_EQ(r.header("Date"), sig::httpDate(os::Clock::now()));
  }
}

TEST_F(ObjectStorageClientTest, RefusedCredentialsAndMissingObjectsAreServerErrors) {
  struct Case {
    const char* name;
    std::function<void()> arrange;
    int status;
    const char* code;
  };
  server.putObject("a.txt", "A");
  // The first case swaps the client for one with another secret. The others keep the client and
  // change the shared credential, which its callback hands over at the next request.
  std::vector<Case> cases{
      {"wrong secret", [&] { client = makeClient("not-the-secret"); }, 403,
       "SignatureDoesNotMatch"},
      {"wrong token", [&] { credential.securityToken = "stale"; }, 403, "InvalidSecurityToken"},
      {"no token", [&] { credential.securityToken = ""; }, 403, "InvalidSecurityToken"},
      {"unknown key id", [&] { credential.accessKeyId = "someone"; }, 403, "InvalidAccessKeyId"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Restores both the client and the credential, so that one case's damage does not reach the
    // next.
    client = makeClient(server.secret());
    c.arrange();
    auto reply = get("a.txt");
    ASSERT_TRUE(reply.error);
    // In the server's domain the code is the HTTP status, and the service's own word for the error
    // is in serverCode.
    EXPECT_EQ(reply.error->domain, os::kObjectStorageServerErrorDomain);
    EXPECT_EQ(reply.error->code, c.status);
    EXPECT_EQ(reply.error->serverCode, c.code);
    EXPECT_TRUE(reply.data.empty());
  }
  // The last case left an unknown key id behind. Without this reset the missing object would be
  // answered with 403 instead of 404.
  client = makeClient(server.secret());
  auto missing = get("nothing-here.txt");
  ASSERT_TRUE(missing.error);
  EXPECT_EQ(missing.error->code, 404);
  EXPECT_EQ(missing.error->serverCode, "NoSuchKey");
  EXPECT_FALSE(missing.error->requestId.empty());
}

TEST_F(ObjectStorageClientTest, RequestsThatCannotBeMadeAreAnsweredOnceWithoutSending) {
  struct Case {
    const char* name;
    std::function<void()> arrange;
    std::string key;
    std::int64_t code;
  };
  std::vector<Case> cases{
      {"empty key", [] {}, "", os::ObjectStorageErrorCode::InvalidArgument},
      {"no credential",
       [&] {
         // The new client keeps the old one's configuration, so the missing credential is the only
         // difference.
         client = std::make_shared<os::ObjectStorageClient>(client->configuration(),
                                                            [] { return std::nullopt; });
       },
       "a.txt", os::ObjectStorageErrorCode::CredentialMissing},
      {"plain http off loopback",
       [&] { client = makeClient(server.secret(), "http://example.com"); }, "a.txt",
       os::ObjectStorageErrorCode::SecureConnectionRequired},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    client = makeClient(server.secret());
    c.arrange();
    auto reply = get(c.key);
    ASSERT_TRUE(reply.error);
    // Failures found before sending belong to the client's domain, with codes of its own in place
    // of HTTP statuses.
    EXPECT_EQ(reply.error->domain, os::kObjectStorageClientErrorDomain);
    EXPECT_EQ(reply.error->code, c.code);
  }
  // Checked after the loop, so it covers all the cases together: none of them reached the server.
  EXPECT_TRUE(server.requests().empty());
}

TEST_F(ObjectStorageClientTest, DownloadToFileLeavesNoPartialFileOnFailure) {
  std::string path = os::fs::join(root, "dl.bin");
  server.putObject("ok.bin", std::string(300000, 'z'));
  server.putObject("broken.bin", "whatever");
  server.failKey("broken.bin", 500);

  os::ObjectStorageGetOptions options;
  // With a target file the body goes to disk and the reply's data stays empty, as checked below.
  options.toFile = path;
  std::uint64_t lastProgress = 0;
  options.progress = [&](std::uint64_t, std::uint64_t total, std::uint64_t) {
    lastProgress = total;
  };
  auto ok = get("ok.bin", options);
  ASSERT_FALSE(ok.error);
  EXPECT_TRUE(ok.data.empty());
  EXPECT_EQ(os::fs::readFile(path), std::string(300000, 'z'));
  EXPECT_EQ(lastProgress, 300000u);

  for (const char* key : {"broken.bin", "absent.bin"}) {
    SCOPED_TRACE(key);
    // The file from the successful download, or from the round before, must be gone first;
    // otherwise a leftover could not be told from what the failed download wrote.
    os::fs::removeItem(path);
    options.progress = nullptr;
    auto failed = get(key, options);
    ASSERT_TRUE(failed.error);
    EXPECT_FALSE(os::fs::exists(path));
  }
}

TEST_F(ObjectStorageClientTest, ImageProcessIsSentAndSigned) {
  server.putObject("img/a.png", "PNG");
  os::ObjectStorageGetOptions options;
  options.process = "image/resize,w_600,h_600";
  auto reply = get("img/a.png", options);
  ASSERT_FALSE(reply.error);
  auto seen = server.requests("GET");
  ASSERT_EQ(seen.size(), 1u);
  // The parameter must be sent and also be part of the signature. One without the other would fail
  // here, either in the query or in authorised.
  EXPECT_EQ(seen[0].query["x-oss-process"], "image/resize,w_600,h_600");
  EXPECT_TRUE(seen[0].authorised);
}

TEST_F(ObjectStorageClientTest, ListingPagesWithMarkers) {
  // Three digits make text order equal number order: p/002 comes before p/010, where p/2 would
  // follow p/10. The checks on the first and last key rest on that.
  for (int i = 0; i < 250; ++i) server.putObject(os::format("p/%03d.png", i), "x");
  // Lies outside the prefix, so it must not turn up among the 250 keys.
  server.putObject("other/1.png", "x");

  std::vector<std::string> keys;
  std::string marker;
  int pages = 0;
  for (;;) {
    os::ObjectStorageListOptions options;
    options.prefix = "p/";
    options.marker = marker;
    // At most 100 keys to a page split the 250 objects into 100, 100 and 50, which makes three
    // pages, the last one not truncated.
    options.maxKeys = 100;
    auto page = await<os::ObjectListing>([&](auto done) { client->listObjects(options, done); });
    ASSERT_FALSE(page.error);
    ++pages;
    for (const auto& o : page.objects) {
      keys.push_back(o.key);
      EXPECT_EQ(o.size, 1);
    }
    if (!page.isTruncated) break;
    // The marker is the last key already received and the next page starts after it. Were that key
    // included again, the total would exceed 250.
    EXPECT_EQ(page.nextMarker, keys.back());
    marker = page.nextMarker;
  }
  EXPECT_EQ(pages, 3);
  ASSERT_EQ(keys.size(), 250u);
  EXPECT_EQ(keys.front(), "p/000.png");
  EXPECT_EQ(keys.back(), "p/249.png");
  EXPECT_TRUE(std::is_sorted(keys.begin(), keys.end()));

  // A failing page yields an error and no objects, so a caller cannot take it for an empty folder.
  server.failListPage(1, 500);
  auto failed = await<os::ObjectListing>([&](auto done) {
    client->listObjects({"p/", "", 100}, done);
  });
  ASSERT_TRUE(failed.error);
  EXPECT_EQ(failed.error->code, 500);
  EXPECT_TRUE(failed.objects.empty());
}

// Hostile listing and error bodies: a reply nested far deeper than the service ever nests is a
// failed request, not a stack overflow while its node tree is built or freed.
TEST_F(ObjectStorageClientTest, DeeplyNestedRepliesAreRefused) {
  // Builds depth nested elements inside one outer element. They carry no listing fields, so even
  // an accepted reply lists no objects.
  auto nested = [](const std::string& outer, int depth) {
    std::string body = "<" + outer + ">";
    for (int i = 0; i < depth; ++i) body += "<a>";
    for (int i = 0; i < depth; ++i) body += "</a>";
    return body + "</" + outer + ">";
  };
  struct Case {
    int status;
    int depth;
    bool listed;  // the page is read as a listing
  };
  // Depth 8 is read and depth 100 refused, so the limit lies between them. A refused body under
  // status 200 is an invalid response, while a 500 keeps its status as the code even though its
  // body cannot be read.
  for (const Case& c : {Case{200, 300000, false}, Case{200, 100, false}, Case{200, 8, true},
                        Case{500, 300000, false}}) {
    SCOPED_TRACE(testing::Message() << c.status << " depth " << c.depth);
    server.answerListPage(1, c.status,
                          nested(c.status == 200 ? "ListBucketResult" : "Error", c.depth));
    auto page = await<os::ObjectListing>([&](auto done) {
      client->listObjects({"p/", "", 100}, done);
    });
    EXPECT_EQ(page.error.has_value(), !c.listed);
    if (page.error) {
      EXPECT_EQ(page.error->code,
                c.status == 200 ? os::ObjectStorageErrorCode::InvalidResponse : c.status);
    }
    EXPECT_TRUE(page.objects.empty());
  }
}

TEST_F(ObjectStorageClientTest, SignedUrlOpensUntilItExpires) {
  server.putObject("audio/a.mp3", "MP3DATA");
  auto link = client->presignedGetUrl("audio/a.mp3", 7200);
  ASSERT_FALSE(link.error);
  EXPECT_EQ(link.url.find(server.secret()), std::string::npos);
  // The fetch is given nothing but the address, so all it needs to be let in must be in the link.
  auto opened = server.fetch(link.url);
  EXPECT_EQ(opened.status, 200);
  EXPECT_EQ(opened.body, "MP3DATA");

  std::string tampered = link.url;
  // "Signature=" is 10 characters long, so the four characters replaced are the first of the
  // signature itself.
  tampered.replace(tampered.find("Signature=") + 10, 4, "AAAA");
  EXPECT_EQ(server.fetch(tampered).status, 403);

  // One second past the 7200 granted. The link is the same one that opened before, so the time
  // alone closes it.
  os::Clock::setVirtualNow(os::Clock::now() + 7201);
  EXPECT_EQ(server.fetch(link.url).status, 403);
}

TEST_F(ObjectStorageClientTest, HeldRequestTimesOutOnTheClockAndCanBeCancelled) {
  os::ObjectStorageClient::Configuration c = client->configuration();
  c.requestTimeout = 100;
  c.resourceTimeout = 100;
  client = std::make_shared<os::ObjectStorageClient>(c, [this] { return credential; });
  server.putObject("slow.bin", "S");
  server.holdKey("slow.bin");

  auto task = client->getObject("slow.bin");
  // The request must have reached the server before the clock moves. Otherwise its 100 seconds
  // might start after the advance, and the exact count below would not hold.
  server.waitUntilWaiting(1);
  os::Clock::advance(99);
  EXPECT_FALSE(task->isFinished());
  // 99 seconds were not enough; this one makes it exactly 100, so the limit itself already counts
  // as timed out.
  os::Clock::advance(1);
  task->waitUntilFinished();
  ASSERT_TRUE(task->result().error);
  EXPECT_EQ(task->result().error->code, os::ObjectStorageErrorCode::TimedOut);

  auto cancelled = client->getObject("slow.bin");
  // The count includes the first request, which timed out on the client's side but was never
  // released by the server.
  server.waitUntilWaiting(2);
  cancelled->cancel();
  cancelled->waitUntilFinished();
  EXPECT_EQ(cancelled->result().error->code, os::ObjectStorageErrorCode::Cancelled);
  // Releases what is still held under the key before the fixture is torn down.
  server.releaseKey("slow.bin");
}

TEST_F(ObjectStorageClientTest, BlockingCallersNeedNoMainQueue) {
  server.putObject("a.txt", "A");
  std::optional<os::ObjectStorageReply> fromThread;
  std::thread worker([&] {
    // No completion is passed: the thread blocks on the task and takes the result from it, so
    // nothing has to run on the main queue.
    auto task = client->getObject("a.txt");
    task->waitUntilFinished();
    fromThread = task->result();
  });
  worker.join();  // the main queue is never pumped while the worker waits
  // The worker wrote this variable, and the join before it makes reading it here free of a race.
  ASSERT_TRUE(fromThread);
  EXPECT_EQ(fromThread->data, "A");
}

// A file sent in parts and broken off: the next call sends only the parts still missing, the
// object comes out whole and its record is gone; an upload the service forgot starts over.
TEST_F(ObjectStorageClientTest, ResumableUploadGoesOnWhereItStopped) {
  const std::string file = os::fs::join(root, "movie.mp4");
  const std::string records = os::fs::join(root, "records");
  ASSERT_TRUE(os::fs::writeFileAtomically(file, "0123456789"));
  // Reads the server's whole record, so the numbers add up over several calls. A PUT without a
  // part number makes at() throw.
  auto partNumbers = [&] {
    std::vector<std::string> out;
    for (const auto& r : server.requests("PUT")) out.push_back(r.query.at("partNumber"));
    return out;
  };
  // Counts the POST requests that open an upload, told by their "uploads" parameter; other POST
  // requests are left out.
  auto begun = [&] {
    int n = 0;
    for (const auto& r : server.requests("POST")) n += r.query.count("uploads") ? 1 : 0;
    return n;
  };

  server.failPut(2, 500);
  // With parts of 4 bytes the 10 byte file splits into "0123", "4567" and "89". Part 2 fails, so
  // part 1 is the only one the service holds.
  auto first = client->putObjectFromFileResumably("v/m.mp4", file, records, {}, 4);
  ASSERT_TRUE(first.error);
  EXPECT_FALSE(server.object("v/m.mp4"));
  // The record left on disk is what the next call resumes from, so a failed upload must keep it.
  EXPECT_EQ(os::fs::listRecursive(records).size(), 1u);

  std::vector<std::uint64_t> sent;
  os::ObjectStoragePutOptions options;
  options.progress = [&](std::uint64_t, std::uint64_t total, std::uint64_t expected) {
    // The expected size is that of the whole file, not of the 6 bytes still to send, and the total
    // also ends at 10, so the part sent earlier is counted.
    EXPECT_EQ(expected, 10u);
    sent.push_back(total);
  };
  auto second = client->putObjectFromFileResumably("v/m.mp4", file, records, options, 4);
  EXPECT_FALSE(second.error);
  ASSERT_TRUE(server.object("v/m.mp4"));
  EXPECT_EQ(server.object("v/m.mp4")->bytes, "0123456789");
  // Still one upload opened: the second call continued the first one's.
  EXPECT_EQ(begun(), 1);
  // The first call sent part 1 and the failing part 2, the second sent 2 and 3. Part 1 does not
  // appear twice.
  EXPECT_EQ(partNumbers(), (std::vector<std::string>{"1", "2", "2", "3"}));
  ASSERT_FALSE(sent.empty());
  EXPECT_EQ(sent.back(), 10u);
  EXPECT_TRUE(os::fs::listRecursive(records).empty());

  // A record of an upload the service no longer knows is dropped: the call after starts over.
  server.failPut(2, 500);
  ASSERT_TRUE(client->putObjectFromFileResumably("v/n.mp4", file, records, {}, 4).error);
  server.removeAll();
  auto forgotten = client->putObjectFromFileResumably("v/n.mp4", file, records, {}, 4);
  ASSERT_TRUE(forgotten.error);
  EXPECT_EQ(forgotten.error->serverCode, "NoSuchUpload");
  EXPECT_TRUE(os::fs::listRecursive(records).empty());
  EXPECT_FALSE(client->putObjectFromFileResumably("v/n.mp4", file, records, {}, 4).error);
  EXPECT_EQ(server.object("v/n.mp4")->bytes, "0123456789");
  // One upload was opened for m.mp4 and two for n.mp4, its first and its fresh start. The call
  // that met the forgotten upload opened none.
  EXPECT_EQ(begun(), 3);

  // A file that cannot be read sends nothing.
  server.clearRequests();
  auto missing = client->putObjectFromFileResumably("v/o.mp4", file + ".none", records, {}, 4);
  ASSERT_TRUE(missing.error);
  EXPECT_EQ(missing.error->code, os::ObjectStorageErrorCode::FileError);
  EXPECT_TRUE(server.requests().empty());
}

TEST_F(ObjectStorageClientTest, LogsCarryNoSecrets) {
  std::vector<std::string> lines;
  // At the most talkative level used here the log has the most chances to give something away; the
  // level is set back to Info below.
  os::setLogLevel(os::LogLevel::Debug);
  os::setLogSink([&](os::LogLevel, const std::string& line) { lines.push_back(line); });
  server.putObject("a.txt", "A");
  get("a.txt");
  // A refused request is logged along another path than a successful one, so both are tried.
  client = makeClient("wrong-secret");
  get("a.txt");
  client->presignedGetUrl("a.txt", 60);
  // The sink writes into a local vector, so it must be removed before the test ends, and before
  // the assertion below, which can return early.
  os::setLogSink(nullptr);
  os::setLogLevel(os::LogLevel::Info);
  // Without any lines the loop would pass without having checked anything.
  ASSERT_FALSE(lines.empty());
  for (const auto& line : lines) {
    // Signatures differ from request to request, so they are looked for by the text that goes with
    // them. This also bars the code SignatureDoesNotMatch, which the wrong secret brings back,
    // from the log.
    for (const std::string& secret :
         {server.secret(), std::string("wrong-secret"), server.securityToken(), std::string("OSS "),
          std::string("Signature")}) {
      EXPECT_EQ(line.find(secret), std::string::npos) << line;
    }
  }
}

}  // namespace
