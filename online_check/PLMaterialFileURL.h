#pragma once
// Where a material file lives: the device's one materials folder (<Documents>/materials, made on
// demand) and the file name a material row keeps in `localUrl`.
#include <optional>
#include <string>

// The path of the material file `fileName`; nothing when the name is not a plain file name (empty,
// ".", "..", or holding "/", "\" or NUL): such a name, which may come with a batch from the
// server, has no file, so it can never reach outside the folder.
std::optional<std::string> PLMaterialFileURL(const std::optional<std::string>& fileName);
// Whether `fileName` may name a material file.
bool PLIsMaterialFileName(const std::string& fileName);
