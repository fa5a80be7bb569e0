#pragma once
// Where the object keys of batch files lie on the device. Keys come from the server and from
// downloaded batch databases, so each is joined only as a relative path: one leading "/" dropped,
// then an empty key, a ".." component, a NUL or a path leaving the folder is refused (nothing).
// Callable from any thread.
#include <optional>
#include <string>

namespace PLBatchFileKeys {

// The key's file below the current user's Files folder.
std::optional<std::string> localPath(const std::string& key);
// The key's file below the current user's temporary Files folder.
std::optional<std::string> temporaryPath(const std::string& key);

}  // namespace PLBatchFileKeys
