/*
 * Reads a zip's directory into a list of entries and, when unpacking, writes them out in a second
 * walk. The first walk settles a target path for every entry, and one refusal ends the call before
 * the disk is touched. The second walk pairs the archive's current entry with the list by index,
 * so both walks must visit entries in the same order. The open archive carries the cursor that the
 * helpers share.
 */
#include "platform/device/ZipArchive.h"

#include <sys/stat.h>
#include <unzip.h>

#include <cstdio>
#include <memory>

#include "platform/os/FileSystem.h"

namespace os {

namespace {

// Lets unique_ptr close the archive on every early return; it skips the call when opening gave
// null.
struct Closer {
  void operator()(void* zip) const { unzClose(zip); }
};
using Archive = std::unique_ptr<void, Closer>;

constexpr unsigned kMadeOnUnix = 3;

// The current entry of an open archive.
bool readEntry(unzFile zip, ZipEntry& entry) {
  // Asked twice: the first call gives the name's length, the second fills a string of that size.
  unz_file_info64 info{};
  if (unzGetCurrentFileInfo64(zip, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK)
    return false;
  std::string name(info.size_filename, '\0');
  if (info.size_filename > 0 && unzGetCurrentFileInfo64(zip, &info, name.data(), name.size(),
                                                        nullptr, 0, nullptr, 0) != UNZ_OK)
    return false;
  // The flag must be set before the name is cut. A stored "a.txt", NUL, "x" becomes "a.txt" with
  // nameHasNul true, which targetOf refuses.
  auto nul = name.find('\0');
  entry.nameHasNul = nul != std::string::npos;
  if (entry.nameHasNul) name.resize(nul);
  entry.name = name;
  entry.size = info.uncompressed_size;
  // The high byte of version tells the system the archive was made on, and the upper 16 bits of
  // external_fa then hold the Unix mode: 0x81A40000 gives 0x81A4, octal 0100644, a regular file. A
  // zero mode counts as none.
  if ((info.version >> 8) == kMadeOnUnix && (info.external_fa >> 16) != 0)
    entry.mode = static_cast<unsigned>(info.external_fa >> 16);
  entry.isDirectory = (!name.empty() && name.back() == '/') ||
                      (entry.mode && S_ISDIR(static_cast<mode_t>(*entry.mode)));
  return true;
}

// The entries of an open archive; nullopt on a damaged directory.
std::optional<std::vector<ZipEntry>> readEntries(unzFile zip) {
  std::vector<ZipEntry> out;
  int status = unzGoToFirstFile(zip);
  while (status == UNZ_OK) {
    ZipEntry entry;
    if (!readEntry(zip, entry)) return std::nullopt;
    out.push_back(std::move(entry));
    status = unzGoToNextFile(zip);
  }
  // Only the end-of-list status means the walk was complete; any other one discards the entries
  // read so far.
  if (status != UNZ_END_OF_LIST_OF_FILE) return std::nullopt;
  return out;
}

// A mode with no type bits, such as 0644, passes as plain, while a symbolic link's 0120777 does
// not.
bool isPlainKind(const ZipEntry& entry) {
  if (!entry.mode) return true;
  const auto mode = static_cast<mode_t>(*entry.mode);
  const mode_t kind = mode & S_IFMT;
  return kind == 0 || S_ISREG(mode) || S_ISDIR(mode);
}

// Where the entry goes under the folder; nullopt when the entry must not be unpacked.
std::optional<std::string> targetOf(const std::string& folder, const ZipEntry& entry) {
  if (entry.nameHasNul || entry.name.empty() || !isPlainKind(entry)) return std::nullopt;
  if (entry.name.front() == '/' || entry.name.front() == '\\') return std::nullopt;
  if (entry.name.find('\\') != std::string::npos) return std::nullopt;
  std::string relative = entry.name;
  while (!relative.empty() && relative.back() == '/') relative.pop_back();
  if (relative.empty()) return std::nullopt;
  auto target = fs::confinedJoin(folder, relative);
  if (!target || !fs::isInside(folder, *target)) return std::nullopt;
  return target;
}

// Masking with 0777 drops setuid, setgid and sticky bits. A file stored as 0444 becomes 0644 and a
// folder stored as 0555 becomes 0755, so later entries can still be written into that folder.
mode_t keptMode(const ZipEntry& entry) {
  if (!entry.mode) return entry.isDirectory ? 0755 : 0644;
  const mode_t rwx = static_cast<mode_t>(*entry.mode) & 0777;
  return entry.isDirectory ? (rwx | 0700) : (rwx | 0600);
}

bool writeCurrent(unzFile zip, const std::string& path) {
  if (unzOpenCurrentFile(zip) != UNZ_OK) return false;
  std::unique_ptr<FILE, int (*)(FILE*)> out(std::fopen(path.c_str(), "wb"), &std::fclose);
  bool ok = static_cast<bool>(out);
  char buffer[16384];
  while (ok) {
    int n = unzReadCurrentFile(zip, buffer, sizeof buffer);
    if (n < 0) ok = false;
    if (n <= 0) break;
    ok = std::fwrite(buffer, 1, static_cast<size_t>(n), out.get()) == static_cast<size_t>(n);
  }
  // Closing checks the entry's CRC once it was read to its end.
  if (unzCloseCurrentFile(zip) != UNZ_OK) ok = false;
  // Buffered bytes may reach the disk only at fclose, so its result counts as a write result.
  // release() keeps the unique_ptr from closing the file a second time.
  if (out && std::fclose(out.release()) != 0) ok = false;
  return ok;
}

}  // namespace

std::optional<std::vector<ZipEntry>> ZipArchive::entries(const std::string& zipPath) {
  Archive zip(unzOpen64(zipPath.c_str()));
  if (!zip) return std::nullopt;
  return readEntries(zip.get());
}

bool ZipArchive::unpack(const std::string& zipPath, const std::string& folder) {
  Archive zip(unzOpen64(zipPath.c_str()));
  if (!zip) return false;
  auto list = readEntries(zip.get());
  if (!list) return false;
  std::vector<std::string> targets;
  for (const auto& entry : *list) {
    auto target = targetOf(folder, entry);
    if (!target) return false;
    targets.push_back(*target);
  }
  // The folder is created only after every target has been accepted, so a refused archive does not
  // even leave an empty one.
  if (!fs::createDirectories(folder)) return false;

  size_t index = 0;
  int status = unzGoToFirstFile(zip.get());
  for (; status == UNZ_OK && index < list->size(); ++index) {
    const ZipEntry& entry = (*list)[index];
    const std::string& target = targets[index];
    if (entry.isDirectory) {
      if (!fs::createDirectories(target)) return false;
    } else {
      // An archive may hold "docs/a.txt" without an entry for "docs/", so the parent is made here
      // too.
      if (!fs::createDirectories(fs::parent(target))) return false;
      if (fs::isDirectory(target)) return false;
      if (!writeCurrent(zip.get(), target)) return false;
    }
    ::chmod(target.c_str(), keptMode(entry));
    status = unzGoToNextFile(zip.get());
  }
  // A walk that stops early leaves index short of the list, which reports failure.
  return index == list->size();
}

}  // namespace os
