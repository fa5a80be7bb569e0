/*
 * Talks to object storage through one client made from the manager's token, and covers listings,
 * downloads to disk or memory, signed links, uploads and deletion. Work started on the client or
 * on a queue captures a shared pointer to the manager, so the manager lives until that work has
 * answered. A download to disk goes through a temporary file and an install step, which for a
 * database runs the hooks set by the database layer. Uploads run one after another on serial
 * queues: a fresh one for each image batch, and one kept by the manager for files. One mutex
 * guards the request slots, the file queue and the generation number by which queued file uploads
 * are cancelled.
 */
#include "foundation/storage_client/PLOSSManager.h"

#include <cctype>

#include "foundation/media/PLImage.h"
#include "foundation/session/PLSingleton.h"
#include "foundation/storage_client/PLInstalledHook.h"
#include "foundation/storage_client/PLLocalObjectFiles.h"
#include "platform/os/FileSystem.h"
#include "platform/os/Log.h"
#include "platform/os/MainQueue.h"
#include "platform/os/Sandbox.h"
#include "platform/os/UrlSession.h"

namespace {

// A function-local static is built on first use, so the hooks can be set or read at any point of
// start-up whatever the order in which other statics are made. They belong to the program, not to
// one manager.
PLInstalledHook<PLOSSManager::DatabaseHooks>& databaseHooks() {
  static PLInstalledHook<PLOSSManager::DatabaseHooks> hooks;
  return hooks;
}

PLOSSError ownError(std::int64_t code, const std::string& message) {
  return PLOSSError{kPLOSSManagerErrorDomain, code, message, "", ""};
}

bool endsWith(const std::string& text, const std::string& suffix) {
  // The length test comes first because the subtraction below is unsigned and would wrap for a
  // text shorter than the suffix: "db" against ".jpeg" stops here with 2 < 5.
  return text.size() >= suffix.size() &&
         text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// "content-length" -> "Content-Length", as the platform presents head fields.
std::string canonicalHeaderName(const std::string& name) {
  std::string out = name;
  bool start = true;
  for (auto& c : out) {
    // The casts to unsigned char matter: toupper and tolower are undefined for negative values,
    // which a plain char above 127 may have. Letters inside a word are lowered as well, so "ETAG"
    // and "etag" both become "Etag".
    c = static_cast<char>(start ? std::toupper(static_cast<unsigned char>(c))
                                : std::tolower(static_cast<unsigned char>(c)));
    // A dash makes the next character a capital, whatever it is; other characters end the start of
    // a word.
    start = c == '-';
  }
  return out;
}

os::Value entryOf(const os::ObjectSummary& o) {
  os::Value entry = os::Value::object();
  entry["Key"] = o.key;
  entry["LastModified"] = o.lastModified;
  entry["ETag"] = o.eTag;
  // The size is stored as text, so readers of an entry must convert it, as the predicate made in
  // the constructor does.
  entry["Size"] = std::to_string(o.size);
  entry["Owner"] = os::Value{{"DisplayName", o.ownerDisplayName}, {"ID", o.ownerId}};
  return entry;
}

// Removes the three files SQLite may keep beside a database. The callback gets the path of the
// database, not of the side file, and runs after each of the three removals, whether or not there
// was a file to remove.
void removeDatabaseSidecars(const std::string& path,
                            const std::function<void(const std::string&)>& removed = nullptr) {
  for (const char* suffix : {"-journal", "-wal", "-shm"}) {
    os::fs::removeItem(path + suffix);
    if (removed) removed(path);
  }
}

}  // namespace

PLOSSError PLOSSMissingKeyError() {
  return PLOSSError{"", -101, "the object key is missing", "", ""};
}

void PLOSSManager::setDatabaseHooks(DatabaseHooks hooks) {
  databaseHooks().set(std::move(hooks));
}

std::shared_ptr<PLOSSManager> PLOSSManager::managerWithFederationToken(
    std::shared_ptr<PLTokenModel> token) {
  // The manager must be owned by a shared pointer before setupClient runs: refreshToken takes
  // weak_from_this, which is empty inside a constructor, and the provider would then never give a
  // credential.
  auto manager = std::make_shared<PLOSSManager>();
  manager->aToken_ = std::move(token);
  manager->setupClient();
  return manager;
}

PLOSSManager::PLOSSManager() {
  // Drops zero-byte objects, such as those that only stand for a folder, from listings.
  predicate_ = [](const os::Value& entry) {
    return os::integerValue(os::member(entry, "Size")) > 0;
  };
}

PLOSSManager::~PLOSSManager() = default;

// The bucket is fixed when the client is made, while the provider reads the token each time it is
// asked. After setAToken with a token for another bucket this has to be called again.
void PLOSSManager::setupClient() {
  client_.reset();
  auto configuration =
      os::ObjectStorageClient::defaultConfiguration(aToken_ ? aToken_->OSSBucketName : "");
  client_ = std::make_shared<os::ObjectStorageClient>(configuration, refreshToken());
}

os::ObjectStorageClient::CredentialProvider PLOSSManager::refreshToken() const {
  // The manager owns the client and the client holds this provider, so a strong pointer here would
  // form a cycle and neither would be freed.
  std::weak_ptr<const os::Object> weak = weak_from_this();
  return [weak]() -> std::optional<os::ObjectStorageCredential> {
    auto self = std::static_pointer_cast<const PLOSSManager>(weak.lock());
    // With the manager gone or no token set, the provider gives no credential instead of failing.
    if (!self || !self->aToken_) return std::nullopt;
    return self->aToken_->credential();
  };
}

// ---- held requests ------------------------------------------------------------------------------

void PLOSSManager::hold(os::ObjectStorageClient::ReplyTask& slot,
                        const os::ObjectStorageClient::ReplyTask& task) {
  std::lock_guard<std::mutex> lock(mutex_);
  // The reply can come before the caller gets here, and its release has then already run. Storing
  // a finished task would leave it in the slot with nothing to clear it.
  if (!task->isFinished()) slot = task;
}

void PLOSSManager::release(os::ObjectStorageClient::ReplyTask& slot,
                           const os::ObjectStorageClient::ReplyTask& task) {
  std::lock_guard<std::mutex> lock(mutex_);
  // A newer request may have taken the slot in the meantime; only the task that is still in it may
  // empty it, so an older one that ends late leaves the newer one in place.
  if (slot == task) slot.reset();
}

os::ObjectStorageClient::ReplyTask PLOSSManager::getRequest() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return getRequest_;
}
os::ObjectStorageClient::ReplyTask PLOSSManager::headRequest() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return headRequest_;
}
os::ObjectStorageClient::ReplyTask PLOSSManager::putRequest() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return putRequest_;
}

// ---- listing ------------------------------------------------------------------------------------

void PLOSSManager::getList(ListBlock completion) {
  OS_ASSERT_MAIN_THREAD();
  // The pages collect in a member, not in a local list, so one manager can run only one listing at
  // a time: a second getList would clear and then share the array of the first. marker_ is not
  // reset here, so the listing starts after whatever it holds.
  ossDataArray_.clear();
  listPage(std::move(completion));
}

// Asks for one page and, from its reply, calls itself for the next until the service reports no
// more. With 1500 matching objects the first page brings 999 entries and sets marker_, and the
// second brings 501 and answers.
void PLOSSManager::listPage(ListBlock completion) {
  os::ObjectStorageListOptions options;
  options.prefix = prefix_;
  options.marker = marker_;
  options.maxKeys = kListPageSize;
  auto self = this->self<PLOSSManager>();
  client_->listObjects(options, [self, completion](const os::ObjectListing& page) {
    if (page.error) {
      // An error on a later page also drops the entries of the pages before it, so a caller gets a
      // whole listing or none.
      self->ossDataArray_.clear();
      if (completion) completion(std::nullopt, page.error);
      return;
    }
    for (const auto& object : page.objects) {
      os::Value entry = entryOf(object);
      if (self->predicate_(entry)) self->ossDataArray_.push_back(std::move(entry));
    }
    // A page marked as truncated but without a marker ends the listing too; going on with an empty
    // marker would ask for the first page again, without end.
    if (!page.isTruncated || page.nextMarker.empty()) {
      std::vector<os::Value> all;
      // The array is emptied before the answer, so the callback may start a new listing on this
      // manager at once.
      all.swap(self->ossDataArray_);
      if (completion) completion(all, std::nullopt);
      return;
    }
    self->marker_ = page.nextMarker;
    self->listPage(completion);
  });
}

void PLOSSManager::getObjectKeysResult(KeysBlock completion) {
  OS_ASSERT_MAIN_THREAD();
  getList([completion](const std::optional<std::vector<os::Value>>& list,
                       const std::optional<PLOSSError>&) {
    std::vector<std::string> keys;
    for (const auto& entry : list.value_or(std::vector<os::Value>{})) {
      if (!entry.is_object()) continue;
      std::string key = os::stringOr(os::member(entry, "Key"));
      // The comparison heeds case, so "a.PNG" is left out.
      if (endsWith(key, ".png") || endsWith(key, ".jpg") || endsWith(key, ".jpeg"))
        keys.push_back(key);
    }
    if (completion) completion(keys, std::nullopt);
  });
}

// ---- downloads into the user's folder -----------------------------------------------------------

void PLOSSManager::getObject(const std::string& key, ResultBlock result) {
  download(key, true, std::move(result));
}

void PLOSSManager::getOtherObject(const std::string& key, ResultBlock result) {
  download(key, false, std::move(result));
}

// Refuses bad keys, fetches into the temporary file, then lets install put it in place. From the
// key check on, each outcome goes through the answer function, which moves it to the main queue,
// since install runs on another one.
void PLOSSManager::download(const std::string& key, bool isDatabaseAware, ResultBlock result) {
  if (key.empty()) {
    if (result) result(std::nullopt, std::nullopt, PLOSSMissingKeyError());
    return;
  }
  auto answer = [result](std::optional<std::string> path, std::optional<PLOSSError> error) {
    os::MainQueue::async([result, path = std::move(path), error = std::move(error)] {
      if (result) result(std::nullopt, path, error);
    });
  };
  // The service names no object with a leading "/"; such a key (from a database row) means the
  // object without it, locally and remotely.
  auto relative = PLLocalObjectFiles::relativePathForKey(key);
  // A key naming a folder of another stored key, or one below another's file, is refused too.
  auto final = PLLocalObjectFiles::currentUserStorablePathForKey(key);
  if (!relative || !final) {
    os::logWarning("object storage: refused the key \"%s\"", key.c_str());
    answer(std::nullopt,
           ownError(kPLOSSKeyRefused, "the object key names no place in the user's files"));
    return;
  }
  // The key's own folders (not PLCreateDirectory, which would make a key without an extension
  // into a folder).
  os::fs::createDirectories(os::fs::parent(*final));
  std::string temporary = *final + ".part";
  // Clears what an earlier run that was killed may have left under the same name.
  os::fs::removeItem(temporary);

  auto self = this->self<PLOSSManager>();
  os::ObjectStorageGetOptions options;
  options.toFile = temporary;
  options.progress = [self, key](std::uint64_t step, std::uint64_t total, std::uint64_t expected) {
    // The delegate is held weakly and locked for each step, so one that has gone away in the
    // middle of a transfer is skipped.
    if (auto delegate = self->delegate())
      delegate->ossManagerGetObjectName(*self, key, step, total, expected);
  };
  // The test has no dot: "user.db" and "userdb" both count as databases, and "user.sqlite" does
  // not.
  bool database = isDatabaseAware && endsWith(key, "db");
  // The reply has to release its own task, but the task is known only once getObject returns. The
  // callback therefore captures this shared holder, which is filled by the assignment.
  auto task = std::make_shared<os::ObjectStorageClient::ReplyTask>();
  *task = client_->getObject(
      *relative, options,
      [self, task, key, temporary, final = *final, database,
       answer](const os::ObjectStorageReply& reply) {
        self->release(self->getRequest_, *task);
        if (reply.error) {
          os::fs::removeItem(temporary);
          answer(std::nullopt, reply.error);
          return;
        }
        // Checking and upgrading a large database can take long, so the install leaves the thread
        // of the reply.
        os::DispatchQueue::global()->async([self, key, temporary, final, database, answer] {
          auto error = self->install(key, temporary, final, database);
          if (error) {
            answer(std::nullopt, error);
          } else {
            answer(final, std::nullopt);
          }
        });
      });
  hold(getRequest_, *task);
}

// The order of steps protects the old database: everything that can refuse the new one happens on
// the temporary file, before anything beside the final path is touched. For a database the reached
// hook runs six times: before closing, after the rollback, after each of the three side files, and
// after the move.
std::optional<PLOSSError> PLOSSManager::install(const std::string& key,
                                                const std::string& temporary,
                                                const std::string& final, bool database) {
  auto refuse = [&](const char* why) {
    os::logWarning("object storage: the downloaded database \"%s\" was refused: %s", key.c_str(),
                   why);
    os::fs::removeItem(temporary);
    removeDatabaseSidecars(temporary);
    return ownError(kPLOSSDatabaseRefused, "the downloaded database could not be opened");
  };
  // One copy of the hooks serves the whole install, so a change made meanwhile cannot mix two
  // sets.
  DatabaseHooks hooks = databaseHooks().get();
  if (database) {
    // These two hooks are required, as without them nothing vouches for the file; the other three
    // are skipped when not set.
    if (!hooks.passesQuickCheck || !hooks.openAndUpgrade)
      return refuse("no database checks are installed");
    if (!hooks.passesQuickCheck(temporary)) return refuse("it failed the integrity check");
    // Upgraded under the temporary name, which keeps the whole key, so the chain is the key's.
    if (!hooks.openAndUpgrade(temporary)) return refuse("it did not open");
    // Opening the file may have left side files under the temporary name. The move takes only the
    // main file, so they would stay behind in the user's folder.
    removeDatabaseSidecars(temporary);
    if (hooks.reached) hooks.reached(final);
    // Connections have to be closed first, because the rollback, the removal of the side files and
    // the move all act on files an open connection would still be using.
    if (hooks.closeConnections) hooks.closeConnections(final);
    // A hot journal from an earlier killed write is rolled back into the old file first: removed
    // unapplied, it would leave the old file torn should the process die before the move.
    if (hooks.rollBack) hooks.rollBack(final);
    if (hooks.reached) hooks.reached(final);
    // Then the old file's journal, write-ahead log and shared memory go before the move: left
    // beside the new file by a process killed in between, SQLite would replay them into it.
    removeDatabaseSidecars(final, hooks.reached);
  }
  if (!os::fs::moveItem(temporary, final)) {
    os::fs::removeItem(temporary);
    return PLOSSError{os::kObjectStorageClientErrorDomain, os::ObjectStorageErrorCode::FileError,
                      "the downloaded file could not be put in place", "", ""};
  }
  // This last call comes only after a successful move, so it shows the new file in place.
  if (database && hooks.reached) hooks.reached(final);
  return std::nullopt;
}

// ---- into memory --------------------------------------------------------------------------------

void PLOSSManager::asyncGetObjectWithKey(const std::string& key, const std::string& ossProcess,
                                         DataBlock complete) {
  if (key.empty()) {
    // Unlike a download to disk, an empty key is answered through the main queue here, so the
    // callback never runs before this method returns.
    os::MainQueue::async([complete] {
      if (complete) complete(std::nullopt, std::nullopt, PLOSSMissingKeyError());
    });
    return;
  }
  auto self = this->self<PLOSSManager>();
  os::ObjectStorageGetOptions options;
  options.process = ossProcess;
  auto task = std::make_shared<os::ObjectStorageClient::ReplyTask>();
  *task = client_->getObject(
      key, options, [self, task, key, complete](const os::ObjectStorageReply& reply) {
        // The slot is freed even when there is no callback to answer.
        self->release(self->getRequest_, *task);
        if (!complete) return;
        if (reply.error) {
          complete(std::nullopt, std::nullopt, reply.error);
        } else {
          complete(os::Data(reply.data.begin(), reply.data.end()), key, std::nullopt);
        }
      });
  hold(getRequest_, *task);
}

void PLOSSManager::asyncGetObjectWithKey(const std::string& key, DataBlock complete) {
  asyncGetObjectWithKey(key, kImageProcess, std::move(complete));
}

// Starts all fetches at once and counts the answers in a shared block. With three entries of which
// one key fails, the callback first gets that key's error, and after the third answer a list of
// two images with their two entries.
void PLOSSManager::asyncGetObjectsWithKey(const std::vector<std::string>& keys,
                                          ImagesBlock complete) {
  if (keys.empty()) return;
  struct Shared {
    std::mutex mutex;
    std::vector<ui::ImagePtr> images;
    std::vector<std::string> keys;
    std::size_t finished = 0;
    std::size_t total = 0;
  };
  auto shared = std::make_shared<Shared>();
  // The total is fixed before the first fetch starts, so early answers cannot look like the last
  // one. An entry listed twice is fetched and counted twice.
  shared->total = keys.size();
  // Counts one answered entry; the last one hands over both lists.
  auto finish = [shared, complete](ui::ImagePtr image, const std::string& entry) {
    std::vector<ui::ImagePtr> images;
    std::vector<std::string> names;
    {
      std::lock_guard<std::mutex> lock(shared->mutex);
      if (image) {
        shared->images.push_back(std::move(image));
        // Image and entry are added under one lock, which keeps both lists the same length with
        // matching indexes.
        shared->keys.push_back(entry);
      }
      // Each entry must come through here exactly once, failed or not; a path that skipped it
      // would keep the final answer from ever being given.
      if (++shared->finished != shared->total) return;
      images = shared->images;
      names = shared->keys;
    }
    if (complete) complete(images, names, std::nullopt);
  };
  for (const std::string& entry : keys) {
    // Searching backwards from position 0 can only match at the start, so this is a prefix test
    // that does not scan the whole key.
    if (entry.rfind("http", 0) == 0) {
      os::UrlRequest request;
      request.url = entry;
      request.timeoutInterval = client_->configuration().resourceTimeout;
      os::UrlSession::shared().start(request, [finish, entry](os::UrlResult result) {
        ui::ImagePtr image;
        bool ok = !result.error && result.response && result.response->statusCode >= 200 &&
                  result.response->statusCode < 300;
        // A web address that fails, or whose bytes do not decode, counts with a null image and
        // gives no error answer of its own, unlike a failing key.
        if (ok) image = ui::Image::fromData(os::Data(result.body.begin(), result.body.end()));
        os::MainQueue::async([finish, image, entry] { finish(image, entry); });
      });
      continue;
    }
    asyncGetObjectWithKey(entry, [finish, complete, entry](const std::optional<os::Data>& data,
                                                           const std::optional<std::string>&,
                                                           const std::optional<PLOSSError>& error) {
      // The error goes out before the entry is counted, so it reaches the caller ahead of the
      // closing answer even when this is the last entry.
      if (error && complete) complete({}, {}, error);
      finish(data ? ui::Image::fromData(*data) : nullptr, entry);
    });
  }
}

// ---- recordings ---------------------------------------------------------------------------------

void PLOSSManager::asyncGetVidioWithKey(const std::string& key, VidioBlock complete) {
  if (key.empty()) {
    os::MainQueue::async([complete, key] {
      if (complete) complete(std::nullopt, key, std::nullopt, PLOSSMissingKeyError());
    });
    return;
  }
  auto self = this->self<PLOSSManager>();
  auto task = std::make_shared<os::ObjectStorageClient::ReplyTask>();
  *task =
      client_->headObject(key, [self, task, key, complete](const os::ObjectStorageReply& reply) {
        self->release(self->headRequest_, *task);
        if (reply.error) {
          if (complete) complete(std::nullopt, key, std::nullopt, reply.error);
          return;
        }
        os::Value meta = os::Value::object();
        // Names are brought to one spelling so that callers can look fields up however the service
        // wrote them. Two headers that differ only in case fall together, and the later one stays.
        for (const auto& [name, value] : reply.headers) meta[canonicalHeaderName(name)] = value;
        self->getVidioUrlWithObjectKey(key, meta, complete);
      });
  hold(headRequest_, *task);
}

// The head fields are handed over even when signing fails, whereas a failed head request answers
// without any.
void PLOSSManager::getVidioUrlWithObjectKey(const std::string& key, const os::Value& objectMeta,
                                            VidioBlock complete) {
  auto link = client_->presignedGetUrl(key, kSignedLinkLifetime);
  if (!complete) return;
  if (link.error) {
    complete(std::nullopt, key, objectMeta, link.error);
  } else {
    complete(link.url, key, objectMeta, std::nullopt);
  }
}

// ---- image uploads ------------------------------------------------------------------------------

os::Data PLOSSManager::compressQualityWithOldData(const ui::Image& image, std::size_t maxLength) {
  os::Data data = PLImage::jpegData(image, 1.0);
  if (data.size() < maxLength) return data;
  double low = 0, high = 1;
  // Six tries bound the cost of encoding. If each result is too long the last quality is 1/64, and
  // if each is too short it is 63/64.
  for (int attempt = 0; attempt < 6; ++attempt) {
    double quality = (low + high) / 2;
    data = PLImage::jpegData(image, quality);
    if (static_cast<double>(data.size()) < 0.9 * static_cast<double>(maxLength)) {
      low = quality;
    } else {
      high = quality;
      // Reached only from 90 % of the cap upwards, so a result that also fits is close enough; a
      // longer one goes on with the lower half.
      if (data.size() <= maxLength) break;
    }
  }
  return data;
}

std::optional<PLOSSError> PLOSSManager::putAndWait(const std::string& key, const os::Data& jpeg) {
  os::ObjectStoragePutOptions options;
  options.contentType = "image/jpeg";
  auto task = client_->putObject(key, std::string(jpeg.begin(), jpeg.end()), options);
  // The put is placed in its slot before the wait so that putRequest can show it to other threads
  // while this one is blocked.
  hold(putRequest_, task);
  task->waitUntilFinished();
  release(putRequest_, task);
  return task->result().error;
}

void PLOSSManager::putObject(const std::optional<os::Data>& data, const std::string& key,
                             ErrorBlock result) {
  std::optional<PLOSSError> error;
  // Bytes are decoded only when both inputs are there, so a null image further down can only mean
  // that decoding failed. A missing key and missing bytes share one error.
  ui::ImagePtr image = data && !key.empty() ? ui::Image::fromData(*data) : nullptr;
  if (!data || key.empty()) {
    error = PLOSSMissingKeyError();
  } else if (!image) {
    error = ownError(kPLOSSInvalidInput, "the bytes are not an image");
  } else {
    error = putAndWait(key, compressQualityWithOldData(*image, kSinglePutCap));
  }
  os::MainQueue::async([result, error] {
    if (result) result(error);
  });
}

// Each call makes its own serial queue, so order holds within a batch but not between two batches.
// Errors are answered from that queue's thread even when the caller waits, and a failed image does
// not stop the ones after it.
void PLOSSManager::uploadImages(const std::vector<ui::ImagePtr>& images,
                                const std::vector<std::string>& paths, bool isAsync,
                                ErrorBlock complete) {
  auto queue = os::DispatchQueue::serial("PLOSSManager.imageBatch");
  if (images.size() != paths.size()) {
    auto error = ownError(kPLOSSInvalidInput, "the images and keys do not pair up");
    if (isAsync) {
      queue->async([queue, complete, error] {
        if (complete) complete(error);
      });
    } else if (complete) {
      complete(error);
    }
    return;
  }
  auto self = this->self<PLOSSManager>();
  for (std::size_t i = 0; i < images.size(); ++i) {
    bool last = i + 1 == images.size();
    // Each block holds the queue so that it outlives this call.
    queue->async([queue, self, image = images[i], key = paths[i], last, isAsync, complete] {
      std::optional<PLOSSError> error;
      if (!image) {
        error = ownError(kPLOSSInvalidInput, "there is no image to upload");
      } else {
        error = self->putAndWait(key, compressQualityWithOldData(*image, kBatchPutCap));
      }
      if (error && complete) complete(error);
      // If the last image fails, the callback gets its error first and then this closing answer.
      if (isAsync && last && complete) complete(std::nullopt);
    });
  }
  if (!isAsync) {
    // Blocks until the queued images are done, so the closing answer follows all their errors.
    queue->drain();
    if (complete) complete(std::nullopt);
  }
}

void PLOSSManager::asyncUploadImages(const std::vector<ui::ImagePtr>& images,
                                     const std::vector<std::string>& paths, ErrorBlock complete) {
  uploadImages(images, paths, true, std::move(complete));
}

// Runs as a waiting batch of one. A failed upload therefore answers twice, the error first and
// then the closing answer without one, so a caller must remember the error and not take the last
// answer as success.
void PLOSSManager::asyncUploadImage(const ui::ImagePtr& image, const std::string& path,
                                    ErrorBlock complete) {
  uploadImages({image}, {path}, false, std::move(complete));
}

// ---- file uploads -------------------------------------------------------------------------------

std::shared_ptr<os::DispatchQueue> PLOSSManager::fileQueue() {
  // The mutex is not recursive, so this must not be called with it already held; uploadFiles
  // fetches the queue before it locks for the generation.
  std::lock_guard<std::mutex> lock(mutex_);
  if (!fileUploadQueue_)
    fileUploadQueue_ = os::DispatchQueue::serial("PLOSSManager.fileUploadQueue");
  return fileUploadQueue_;
}

void PLOSSManager::uploadFiles(const std::vector<std::string>& files,
                               const std::vector<std::string>& remotePaths, ErrorBlock complete) {
  auto queue = fileQueue();
  if (files.size() != remotePaths.size()) {
    queue->async([complete] {
      if (complete) complete(ownError(kPLOSSInvalidInput, "the files and keys do not pair up"));
    });
    return;
  }
  std::uint64_t generation;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // Every pair of this call carries the number valid now. If five files are queued under 0 and
    // cancelFileUploadTasks raises it to 1 while the second is sent, the last three find 0 against
    // 1 and return, while a later call starts with 1 and runs.
    generation = fileGeneration_;
  }
  auto self = this->self<PLOSSManager>();
  if (files.empty()) {
    // Nothing to send still ends the run, so a waiting caller goes on.
    queue->async([complete] {
      if (complete) complete(std::nullopt);
    });
    return;
  }
  for (std::size_t i = 0; i < files.size(); ++i) {
    bool last = i + 1 == files.size();
    // The block holds the manager, and the manager owns the queue, so the queue need not be
    // captured on its own as the image batch does.
    queue->async([self, file = files[i], key = remotePaths[i], last, generation, complete] {
      self->uploadFile(file, key, last, generation, complete);
    });
  }
}

void PLOSSManager::uploadFile(const std::string& file, const std::string& key, bool last,
                              std::uint64_t generation, const ErrorBlock& complete) {
  {
    // The lock covers only the comparison; held through the upload, it would block
    // cancelFileUploadTasks and the request slots for as long as the file takes. A dropped pair
    // gives no answer, nor the closing one if it was the last.
    std::lock_guard<std::mutex> lock(mutex_);
    if (generation != fileGeneration_) return;  // cancelled before it started
  }
  if (!PLSingleton::shareInstance().fileExistAtPath(file)) {
    if (complete) complete(PLOSSError{"error", 404, "the local file is missing", "", ""});
  } else {
    auto self = this->self<PLOSSManager>();
    os::ObjectStoragePutOptions options;
    options.progress = [self, key](std::uint64_t step, std::uint64_t total,
                                   std::uint64_t expected) {
      if (auto delegate = self->delegate())
        delegate->ossManagerPutObjectPath(*self, key, step, total, expected);
    };
    // Resumable: a large video broken off goes on where it stopped the next time it is sent.
    auto reply = client_->putObjectFromFileResumably(
        key, file, os::fs::join(os::Sandbox::caches(), "oss-uploads"), options);
    if (reply.error && complete) complete(reply.error);
  }
  // Sent after a failed last pair as well, so it marks the end of the run and not its success.
  if (last && complete) complete(std::nullopt);
}

void PLOSSManager::asyncUploadFiles(const std::vector<std::string>& files,
                                    const std::vector<std::string>& remotePaths,
                                    ErrorBlock complete) {
  uploadFiles(files, remotePaths, std::move(complete));
}

void PLOSSManager::asyncUploadFile(const std::string& file, const std::string& remotePath,
                                   ErrorBlock complete) {
  uploadFiles({file}, {remotePath}, std::move(complete));
}

void PLOSSManager::cancelFileUploadTasks() {
  std::lock_guard<std::mutex> lock(mutex_);
  // Nothing is taken out of the queue: the blocks still run, but see an outdated number and
  // return.
  ++fileGeneration_;
}

// ---- other --------------------------------------------------------------------------------------

bool PLOSSManager::checkObjectExistInBucket(const std::string& key) {
  if (key.empty()) return false;
  auto task = client_->headObject(key);
  hold(headRequest_, task);
  task->waitUntilFinished();
  release(headRequest_, task);
  auto reply = task->result();
  // A time-out or a refused request gives false just like an absent object, so false alone does
  // not prove that the key is free.
  return !reply.error && reply.statusCode == 200;
}

void PLOSSManager::deleteProfileWithObjectKey(const std::string& key, ErrorBlock complete) {
  if (key.empty()) {
    if (complete) complete(PLOSSMissingKeyError());
    return;
  }
  // Asks first whether the object exists, so that an absent one can be answered as already deleted
  // without sending a deletion.
  auto head = client_->headObject(key);
  head->waitUntilFinished();
  auto exists = head->result();
  if (exists.error) {
    // Both the domain and the code must match, since only the server's own 404 says the object is
    // absent; any other error leaves that open and is passed on.
    bool absent =
        exists.error->domain == os::kObjectStorageServerErrorDomain && exists.error->code == 404;
    if (complete) complete(absent ? std::nullopt : exists.error);
    return;
  }
  auto removal = client_->deleteObject(key);
  removal->waitUntilFinished();
  if (complete) complete(removal->result().error);
}
