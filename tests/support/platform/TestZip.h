#pragma once
// Zip archives for tests, made with minizip: plain files and folders, Unix modes (links and
// devices too), names holding a NUL, and damaged archives.
#include <optional>
#include <string>
#include <vector>

struct TestZipEntry {
  std::string name;  // a "\0" in the name is written as a real NUL byte
  std::string content;
  std::optional<unsigned> mode;  // Unix mode with its file-type bits; none: made on DOS
};

// Writes the archive (stored, no compression, so tests can damage its bytes); true on success.
bool writeTestZip(const std::string& path, const std::vector<TestZipEntry>& entries);
// The archive's bytes.
std::string testZipBytes(const std::vector<TestZipEntry>& entries);
// The archive with one byte of the first entry's data changed, so its checksum fails.
std::string damagedTestZipBytes(const std::vector<TestZipEntry>& entries);
