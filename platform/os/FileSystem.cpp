#include "platform/os/FileSystem.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <filesystem>
#include <mutex>
#include <set>

#include "platform/os/Process.h"

namespace stdfs = std::filesystem;

namespace os::fs {

bool exists(const std::string& path) {
  std::error_code ec;
  return stdfs::exists(path, ec);
}

bool isDirectory(const std::string& path) {
  std::error_code ec;
  return stdfs::is_directory(path, ec);
}

bool createDirectories(const std::string& path) {
  std::error_code ec;
  stdfs::create_directories(path, ec);
  return stdfs::is_directory(path, ec);
}

bool isRegularFile(const std::string& path) {
  struct stat status {};
  return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

std::optional<std::string> readFile(const std::string& path) {
  // Not blocking, so that opening a pipe does not wait for a writer; a regular file's reads
  // ignore it.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return std::nullopt;
  // The opened file's own status decides, so a path swapped between a check and the open is
  // still judged by what was opened. A folder, a device or a pipe is no file to read: a folder
  // on ext4 reports its end at 2^63 - 1, and a device or a pipe may never end.
  struct stat status {};
  if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
    ::close(fd);
    return std::nullopt;
  }
  // The size is the one the status gives, as a hint: a file that grows or shrinks while read, and
  // those that report no size (those of /proc), are read to their end all the same.
  std::string bytes(status.st_size > 0 ? static_cast<size_t>(status.st_size) : 0, '\0');
  size_t done = 0;
  char more[4096];
  for (;;) {
    // Until the claimed size is filled, straight into the answer; then in small steps, so a
    // file that claims nothing or too little costs no more than it holds.
    const bool filling = done < bytes.size();
    char* into = filling ? bytes.data() + done : more;
    const size_t room = filling ? bytes.size() - done : sizeof more;
    const ssize_t n = ::read(fd, into, room);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      ::close(fd);
      return std::nullopt;
    }
    if (n == 0) break;
    if (filling) {
      done += static_cast<size_t>(n);
    } else {
      bytes.append(more, static_cast<size_t>(n));
      done = bytes.size();
    }
  }
  ::close(fd);
  bytes.resize(done);
  return bytes;
}

namespace {

// Test hooks and the bookkeeping of temporary files, shared by every writing thread.
struct WriteState {
  std::mutex mutex;
  std::vector<std::string> failing;  // failWritesOf
  std::function<void(WriteStep, const std::string&)> observer;
  // Whether `failing` / `observer` hold anything: outside tests they never do, and a write then
  // does not take the lock to look.
  std::atomic<bool> anyFailing{false};
  std::atomic<bool> observed{false};
  std::set<std::string> inFlight;  // temporary files being written now
  std::set<std::string> swept;     // folders cleared of leftovers this run
};

WriteState& writeState() {
  static WriteState* state = [] {
    auto* made = new WriteState;
    onEveryProcessReset([made] {
      std::lock_guard<std::mutex> lock(made->mutex);
      made->failing.clear();
      made->anyFailing = false;
      made->observer = nullptr;
      made->observed = false;
      made->swept.clear();
    });
    return made;
  }();
  return *state;
}

void observe(WriteStep step, const std::string& path) {
  WriteState& state = writeState();
  if (!state.observed) return;
  std::function<void(WriteStep, const std::string&)> observer;
  {
    std::lock_guard<std::mutex> lock(state.mutex);
    observer = state.observer;
  }
  if (observer) observer(step, path);
}

bool writeFails(const std::string& path) {
  WriteState& state = writeState();
  if (!state.anyFailing) return false;
  std::lock_guard<std::mutex> lock(state.mutex);
  return std::any_of(state.failing.begin(), state.failing.end(), [&](const std::string& failing) {
    return failing == path || isInside(failing, path);
  });
}

// Whether `name` is one of our temporary names: "<name>.tmp<pid>.<count>".
bool isTemporaryName(std::string_view name) {
  const auto mark = name.rfind(".tmp");
  if (mark == std::string_view::npos || mark == 0) return false;
  const std::string_view rest = name.substr(mark + 4);
  const auto dot = rest.find('.');
  if (dot == std::string_view::npos || dot == 0 || dot + 1 == rest.size()) return false;
  const auto digits = [](std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
  };
  return digits(rest.substr(0, dot)) && digits(rest.substr(dot + 1));
}

// Removes, once per folder and run, the temporary files that writes interrupted by an ended
// process left in `folder`; those this process is writing now stay. Once is enough: a write of
// this run that fails removes its own temporary file.
void sweepLeftovers(const std::string& folder) {
  WriteState& state = writeState();
  {
    std::lock_guard<std::mutex> lock(state.mutex);
    if (!state.swept.insert(folder).second) return;
  }
  for (const auto& name : listDirectory(folder)) {
    if (!isTemporaryName(name)) continue;
    const std::string path = join(folder, name);
    std::lock_guard<std::mutex> lock(state.mutex);
    if (!state.inFlight.count(path)) ::unlink(path.c_str());
  }
}

// Writes all of `bytes` to a new file at `path`, synced to the disk when `durable`; on failure no
// file is left and the answer is the errno of the step that failed.
int writeNewFile(const std::string& path, std::string_view bytes, bool durable) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) return errno;
  int error = 0;
  for (size_t done = 0; done < bytes.size();) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      error = n < 0 ? errno : EIO;
      break;
    }
    done += static_cast<size_t>(n);
  }
  if (error == 0) observe(WriteStep::TemporaryWritten, path);
  if (error == 0 && durable) {
    if (::fsync(fd) != 0)
      error = errno;
    else
      observe(WriteStep::TemporarySynced, path);
  }
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error != 0) ::unlink(path.c_str());
  return error;
}

bool syncFolder(const std::string& folder) {
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool synced = ::fsync(fd) == 0;
  ::close(fd);
  if (synced) observe(WriteStep::FolderSynced, folder);
  return synced;
}

bool writeFile(const std::string& path, std::string_view bytes, bool durable) {
  if (writeFails(path)) return false;
  static std::atomic<unsigned> counter{0};
  const std::string tmp =
      path + ".tmp" + std::to_string(::getpid()) + "." + std::to_string(counter++);
  const std::string dir = parent(path);
  WriteState& state = writeState();
  {
    std::lock_guard<std::mutex> lock(state.mutex);
    state.inFlight.insert(tmp);
  }
  struct Done {
    WriteState& state;
    const std::string& tmp;
    ~Done() {
      std::lock_guard<std::mutex> lock(state.mutex);
      state.inFlight.erase(tmp);
    }
  } done{state, tmp};
  // Small files are replaced often (logs, defaults): the folder is made only when it is missing,
  // not looked up before every write.
  int error = writeNewFile(tmp, bytes, durable);
  if (error == ENOENT) {
    if (dir.empty() || !createDirectories(dir)) return false;
    error = writeNewFile(tmp, bytes, durable);
  }
  if (error != 0) return false;
  if (::rename(tmp.c_str(), path.c_str()) != 0) {
    ::unlink(tmp.c_str());
    return false;
  }
  observe(WriteStep::Renamed, path);
  // Without the folder's sync the new name may not survive a power cut.
  const bool synced = !durable || syncFolder(dir);
  sweepLeftovers(dir.empty() ? "." : dir);
  return synced;
}

}  // namespace

bool writeFileAtomically(const std::string& path, std::string_view bytes) {
  return writeFile(path, bytes, false);
}

bool writeFileDurably(const std::string& path, std::string_view bytes) {
  return writeFile(path, bytes, true);
}

void failWritesOf(const std::string& path) {
  WriteState& state = writeState();
  std::lock_guard<std::mutex> lock(state.mutex);
  state.failing.push_back(path);
  state.anyFailing = true;
}

void clearFailingWrites() {
  WriteState& state = writeState();
  std::lock_guard<std::mutex> lock(state.mutex);
  state.failing.clear();
  state.anyFailing = false;
}

void setWriteObserver(std::function<void(WriteStep, const std::string& path)> observer) {
  WriteState& state = writeState();
  std::lock_guard<std::mutex> lock(state.mutex);
  state.observer = std::move(observer);
  state.observed = static_cast<bool>(state.observer);
}

namespace {

std::mutex gFailingMutex;
std::vector<std::string>& failingRemovals() {
  static std::vector<std::string> paths;
  return paths;
}

// Whether a removal of `path` would reach a path marked as failing.
bool removalFails(const std::string& path) {
  std::lock_guard<std::mutex> lock(gFailingMutex);
  const auto& paths = failingRemovals();
  return std::any_of(paths.begin(), paths.end(),
                     [&](const std::string& failing) { return isInside(path, failing); });
}

}  // namespace

void failRemovalOf(const std::string& path) {
  static const bool registered = [] {
    onEveryProcessReset([] { clearFailingRemovals(); });
    return true;
  }();
  (void)registered;
  std::lock_guard<std::mutex> lock(gFailingMutex);
  failingRemovals().push_back(path);
}

void clearFailingRemovals() {
  std::lock_guard<std::mutex> lock(gFailingMutex);
  failingRemovals().clear();
}

bool removeItem(const std::string& path) {
  std::error_code ec;
  if (removalFails(path)) return !stdfs::exists(path, ec);
  stdfs::remove_all(path, ec);
  return !stdfs::exists(path, ec);
}

bool moveItem(const std::string& from, const std::string& to) {
  std::error_code ec;
  stdfs::rename(from, to, ec);
  return !ec;
}

bool copyItem(const std::string& from, const std::string& to) {
  std::error_code ec;
  stdfs::copy(from, to, stdfs::copy_options::recursive | stdfs::copy_options::overwrite_existing,
              ec);
  return !ec;
}

std::vector<std::string> listDirectory(const std::string& path) {
  std::vector<std::string> names;
  std::error_code ec;
  for (auto it = stdfs::directory_iterator(path, ec); !ec && it != stdfs::directory_iterator();
       it.increment(ec))
    names.push_back(it->path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

namespace {

// Adds the regular files below the open folder `dir` to `names`, each as `rel` and its name; a
// link counts as what it names, and a linked folder is not entered (as a plain listing would not).
// Reads the folder's entries as the system gives them, with their kinds: a start indexes every
// resource this way, and taking each path apart (or asking for each file's status) cost more
// than a millisecond for a bundle's thousand files.
void listInto(int dir, const std::string& rel, std::vector<std::string>& names) {
  DIR* d = fdopendir(dir);
  if (!d) {
    ::close(dir);
    return;
  }
  while (const dirent* e = ::readdir(d)) {
    const char* name = e->d_name;
    if (name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'))) continue;
    unsigned char type = e->d_type;
    if (type == DT_UNKNOWN || type == DT_LNK) {
      struct stat st {};
      if (::fstatat(::dirfd(d), name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
      if (S_ISLNK(st.st_mode)) {
        type = ::fstatat(::dirfd(d), name, &st, 0) == 0 && S_ISREG(st.st_mode) ? DT_REG : DT_LNK;
      } else {
        type = S_ISREG(st.st_mode) ? DT_REG : S_ISDIR(st.st_mode) ? DT_DIR : DT_UNKNOWN;
      }
    }
    if (type == DT_REG) {
      names.push_back(rel + name);
    } else if (type == DT_DIR) {
      const int sub = ::openat(::dirfd(d), name, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
      if (sub >= 0) listInto(sub, rel + name + "/", names);
    }
  }
  ::closedir(d);
}

}  // namespace

std::vector<std::string> listRecursive(const std::string& path) {
  std::vector<std::string> names;
  const int dir = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) listInto(dir, "", names);
  std::sort(names.begin(), names.end());
  return names;
}

std::optional<std::uint64_t> fileSize(const std::string& path) {
  std::error_code ec;
  auto n = stdfs::file_size(path, ec);
  if (ec) return std::nullopt;
  return n;
}

std::uint64_t totalSize(const std::string& path) {
  std::error_code ec;
  if (stdfs::is_regular_file(path, ec)) return fileSize(path).value_or(0);
  std::uint64_t sum = 0;
  for (auto it = stdfs::recursive_directory_iterator(path, ec);
       !ec && it != stdfs::recursive_directory_iterator(); it.increment(ec)) {
    if (it->is_regular_file(ec)) sum += it->file_size(ec);
  }
  return sum;
}

std::string join(std::string_view a, std::string_view b) {
  if (a.empty()) return std::string(b);
  if (b.empty()) return std::string(a);
  std::string out(a);
  if (out.back() != '/') out += '/';
  while (!b.empty() && b.front() == '/') b.remove_prefix(1);
  out += b;
  return out;
}

std::string lastComponent(std::string_view path) {
  while (path.size() > 1 && path.back() == '/') path.remove_suffix(1);
  auto pos = path.rfind('/');
  return std::string(pos == std::string_view::npos ? path : path.substr(pos + 1));
}

std::string parent(std::string_view path) {
  auto pos = path.rfind('/');
  if (pos == std::string_view::npos) return {};
  if (pos == 0) return "/";
  return std::string(path.substr(0, pos));
}

std::string extension(std::string_view path) {
  std::string name = lastComponent(path);
  auto pos = name.rfind('.');
  if (pos == std::string::npos || pos == 0) return {};
  return name.substr(pos + 1);
}

bool isInside(const std::string& base, const std::string& path) {
  std::error_code ec;
  auto b = stdfs::absolute(base, ec).lexically_normal();
  auto p = stdfs::absolute(path, ec).lexically_normal();
  auto rel = p.lexically_relative(b);
  if (rel.empty()) return false;
  auto first = *rel.begin();
  return first != ".." && !rel.is_absolute();
}

std::optional<std::string> confinedJoin(const std::string& base, std::string_view relative) {
  if (relative.find('\0') != std::string_view::npos) return std::nullopt;
  if (!relative.empty() && relative.front() == '/') return std::nullopt;
  std::string out = base;
  bool any = false;
  size_t start = 0;
  while (start <= relative.size()) {
    size_t end = relative.find('/', start);
    if (end == std::string_view::npos) end = relative.size();
    std::string_view part = relative.substr(start, end - start);
    if (part == "..") return std::nullopt;
    if (!part.empty() && part != ".") {
      out = join(out, part);
      any = true;
    }
    start = end + 1;
  }
  if (!any || !isInside(base, out)) return std::nullopt;
  return out;
}

}  // namespace os::fs
