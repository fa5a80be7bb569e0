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
// Documents/<user folder>/Files of a user id (the same folder rule as the session's).
std::string filesFolderForUser(const std::string& userId);

}  // namespace PLLocalObjectFiles
