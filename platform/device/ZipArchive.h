#pragma once
// Zip files: listing their entries and unpacking them into a folder (over minizip).
//
// Unpacking treats the archive as outside input: before anything is written every entry is
// checked, and the whole archive is refused when one name is absolute, holds a NUL, or leaves
// the folder once normalised, or when an entry is a link, a device or anything but a plain file
// or folder. Folders are created as needed and existing files overwritten; files of the folder
// that the archive does not hold stay. Of an entry's Unix mode only the rwx bits are kept, and
// the owner may always read and write (and enter folders), so the tree can be replaced later.
// Any thread; one archive at a time per call.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace os {

struct ZipEntry {
  std::string name;              // as stored (up to a NUL, if the stored name holds one)
  bool nameHasNul = false;       // the stored name is longer than its text
  std::uint64_t size = 0;        // uncompressed bytes
  bool isDirectory = false;      // a name ending in "/", or a folder mode
  std::optional<unsigned> mode;  // the Unix mode bits, when the archive was made on Unix
};

class ZipArchive final {
 public:
  // The entries in archive order; nullopt when the file is missing or not a zip archive.
  static std::optional<std::vector<ZipEntry>> entries(const std::string& zipPath);
  // Unpacks every entry under `folder` (created when missing). False when the archive cannot be
  // read, is refused, or an entry fails (a damaged entry, a failed write); entries written before
  // a failure stay, so a caller that needs all or nothing unpacks into a scratch copy.
  static bool unpack(const std::string& zipPath, const std::string& folder);
};

}  // namespace os
