#pragma once
// File helpers over std::filesystem that answer instead of throwing.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace os::fs {

bool exists(const std::string& path);
bool isDirectory(const std::string& path);
bool createDirectories(const std::string& path);
// Whether `path` names a regular file (after links): no folder, device or pipe.
bool isRegularFile(const std::string& path);
// The bytes of the regular file at `path`; nothing for a folder, a device, a pipe or a failed
// read. Files that report no size (those of /proc) are read to their end.
std::optional<std::string> readFile(const std::string& path);
// Writes through a temporary file in the same folder and renames it over the target, so a reader
// never sees half a file. Creates the folder when missing. The first write into a folder in a run
// removes the temporary files that interrupted writes left there.
bool writeFileAtomically(const std::string& path, std::string_view bytes);
// The same, and the bytes and the name are on the disk when it answers YES: the temporary file is
// synced before the rename and the folder after it. For files holding the user's work (photos,
// signatures, materials) that a committed row names: the databases sync their commits, so a file
// they name must not be lost to a power cut that keeps the row.
bool writeFileDurably(const std::string& path, std::string_view bytes);
// For tests: writes of `path`, or of a file below it, fail from now on and leave nothing, as on a
// full or read-only disk (running as root ignores permissions, so tests cannot make a folder one
// may not write). Cleared by clearFailingWrites() and by a process reset.
void failWritesOf(const std::string& path);
void clearFailingWrites();
// For tests: told of each step that changes the disk during an atomic write, after the step, with
// the path it acted on (the temporary file, the target, or the folder). Set to nothing to stop;
// cleared by a process reset. Called on the writing thread.
enum class WriteStep { TemporaryWritten, TemporarySynced, Renamed, FolderSynced };
void setWriteObserver(std::function<void(WriteStep, const std::string& path)> observer);
bool removeItem(const std::string& path);  // file or folder, recursively; true when gone
// For tests: removeItem() of `path`, or of a folder holding it, removes nothing and answers false
// from now on, as a file the process may not delete would (running as root ignores permissions,
// so tests cannot make such a file). Cleared by clearFailingRemovals() and by a process reset.
void failRemovalOf(const std::string& path);
void clearFailingRemovals();
bool moveItem(const std::string& from, const std::string& to);  // replaces `to`
bool copyItem(const std::string& from, const std::string& to);
std::vector<std::string> listDirectory(const std::string& path);  // names, sorted
std::vector<std::string> listRecursive(
    const std::string& path);  // paths relative to `path`, files only, sorted
std::optional<std::uint64_t> fileSize(const std::string& path);
std::uint64_t totalSize(const std::string& path);  // a file's size or a folder's files summed
std::string join(std::string_view a, std::string_view b);
std::string lastComponent(std::string_view path);
std::string parent(std::string_view path);
std::string extension(std::string_view path);  // without the dot

// Joins a relative path from outside (an object key, a server file name, a zip entry) under
// `base`. Empty and "." components are dropped; a component "..", a NUL, a backslash-free
// absolute form or a path that resolves outside `base` is refused (nullopt). An empty relative
// path is refused too: it would name `base` itself.
std::optional<std::string> confinedJoin(const std::string& base, std::string_view relative);
// Whether `path` lies inside `base` (both made absolute and normalised lexically).
bool isInside(const std::string& base, const std::string& path);

}  // namespace os::fs
