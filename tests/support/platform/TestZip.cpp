/*
 * Writes archives to a file with minizip and, for callers that want bytes, reads them back from a
 * temporary folder that is then removed. The damaging function starts from those bytes and flips
 * bits in one of them.
 */
#include "tests/support/platform/TestZip.h"

#include <unistd.h>
#include <zip.h>

#include <cstdlib>

#include "platform/os/FileSystem.h"

namespace {

// minizip takes names as C strings: a NUL is written as this marker and patched afterwards.
const char kNulMarker = '\x01';

}  // namespace

bool writeTestZip(const std::string& path, const std::vector<TestZipEntry>& entries) {
  zipFile zip = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
  if (!zip) return false;
  bool ok = true;
  bool patchNul = false;
  for (const auto& entry : entries) {
    std::string name = entry.name;
    for (char& c : name) {
      if (c == '\0') {
        c = kNulMarker;
        patchNul = true;
      }
    }
    zip_fileinfo info{};
    uLong madeBy = 20;  // DOS
    if (entry.mode) {
      // The upper 16 bits of the external attributes hold the Unix mode: 0100644 becomes
      // 0x81A40000.
      info.external_fa = static_cast<uLong>(*entry.mode) << 16;
      madeBy = (3u << 8) | 20;  // Unix
    }
    // After one failure the && chain skips the remaining minizip calls, but the loop still runs on
    // to the close below.
    ok = ok && zipOpenNewFileInZip4_64(zip, name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, 0,
                                       0, 0, -MAX_WBITS, DEF_MEM_LEVEL, Z_DEFAULT_STRATEGY, nullptr,
                                       0, madeBy, 0, 0) == ZIP_OK;
    ok = ok && zipWriteInFileInZip(zip, entry.content.data(),
                                   static_cast<unsigned>(entry.content.size())) == ZIP_OK;
    ok = ok && zipCloseFileInZip(zip) == ZIP_OK;
  }
  // zipClose comes before the && so that it runs, and releases the handle, even when an entry
  // failed.
  ok = zipClose(zip, nullptr) == ZIP_OK && ok;
  if (ok && patchNul) {
    auto bytes = os::fs::readFile(path);
    if (!bytes) return false;
    for (char& c : *bytes)
      if (c == kNulMarker) c = '\0';
    ok = os::fs::writeFileAtomically(path, *bytes);
  }
  return ok;
}

std::string testZipBytes(const std::vector<TestZipEntry>& entries) {
  // A writable array, because mkdtemp replaces the X's in place.
  char folder[] = "/tmp/testzip-XXXXXX";
  if (!::mkdtemp(folder)) return "";
  const std::string path = std::string(folder) + "/a.zip";
  std::string bytes;
  if (writeTestZip(path, entries)) bytes = os::fs::readFile(path).value_or("");
  os::fs::removeItem(folder);
  return bytes;
}

std::string damagedTestZipBytes(const std::vector<TestZipEntry>& entries) {
  std::string bytes = testZipBytes(entries);
  // Without content there is no data byte to change, so the archive comes back as it was.
  if (entries.empty() || entries.front().content.empty()) return bytes;
  // Stored data follows the first local header: 30 bytes and the name.
  const size_t at = 30 + entries.front().name.size();
  // XOR with a non-zero value is sure to change the byte. For an entry named a.txt it is the one
  // at 35.
  if (at < bytes.size()) bytes[at] = static_cast<char>(bytes[at] ^ 0x5a);
  return bytes;
}
