#pragma once
// Where a downloaded batch database lies on the device: the current user's Files folder joined
// with the object key of the file (one leading "/" dropped). Nothing without a key, and nothing
// for a key that would leave the Files folder ("..", NUL, an empty key).
#include <optional>
#include <string>

std::optional<std::string> PLBatchDatabasePath(const std::optional<std::string>& objectKey);
