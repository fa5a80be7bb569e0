#pragma once
// Where objects of the object storage lie on the device: the object with key K is the file K
// below the user's Files folder, so a key prefix names a remote and a local folder alike.
//
// Keys come from the server and from databases downloaded from it, so a key is only ever joined
// as a relative path: exactly one leading "/" is dropped (database rows may carry one), then a key
// that is empty, holds a ".." component or a NUL, or is still absolute, is refused, and the joined
// path must stay inside its folder. Callers treat a refused key as a failed key.
//
// The local image files of downloaded photos (PLImagesUtility) follow the same rule. Callable
// from any thread.
#include <optional>
#include <string>

namespace PLLocalObjectFiles {

// The key as a path relative to a Files folder, or nothing when it is refused.
std::optional<std::string> relativePathForKey(const std::string& key);
// The key's file below `folder`; nothing when the key is refused or the path would leave it.
std::optional<std::string> pathForKey(const std::string& folder, const std::string& key);
// The key's file below the current user's Files folder (PLCurrentUserFilesPath).
std::optional<std::string> currentUserPathForKey(const std::string& key);
// The key's stored file below `folder`: its path when a regular file lies there, nothing
// otherwise. Object storage allows a key that names a folder of another key ("a/b" beside
// "a/b/c.png"); locally only one of them can be stored, and the folder the other makes is no file
// of the key.
std::optional<std::string> storedFileForKey(const std::string& folder, const std::string& key);
std::optional<std::string> currentUserStoredFileForKey(const std::string& key);
// The key's file below `folder` for storing it; nothing when the key is refused, when its path is
// a folder (of other keys' files), or when a folder on its way is a file of another key. The
// first of two such keys stored keeps its place; the second is refused.
std::optional<std::string> storablePathForKey(const std::string& folder, const std::string& key);
std::optional<std::string> currentUserStorablePathForKey(const std::string& key);
// Documents/<user folder>/Files of a user id (the same folder rule as the session's).
std::string filesFolderForUser(const std::string& userId);

}  // namespace PLLocalObjectFiles
