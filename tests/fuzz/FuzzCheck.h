#pragma once
// Shared by the fuzz targets: a check that stops the process, so that both the fuzzing engine and
// the corpus replay in CI report a broken promise as a crash with its input.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>

#define FUZZ_CHECK(condition, what)                                                      \
  do {                                                                                   \
    if (!(condition)) {                                                                  \
      std::fprintf(stderr, "%s:%d: broken promise: %s (%s)\n", __FILE__, __LINE__, what, \
                   #condition);                                                          \
      std::abort();                                                                      \
    }                                                                                    \
  } while (false)

namespace fuzz {

inline std::string bytes(const std::uint8_t* data, std::size_t size) {
  return std::string(reinterpret_cast<const char*>(data), size);
}

// Two arguments from one input: the text before the first line break and the text after it.
inline std::pair<std::string, std::string> splitOnce(const std::string& input,
                                                     char separator = '\n') {
  const auto at = input.find(separator);
  if (at == std::string::npos) return {input, ""};
  return {input.substr(0, at), input.substr(at + 1)};
}

// Whether `path` names something strictly inside `folder` (lexically: no ".." leaves it).
inline bool strictlyInside(const std::string& folder, const std::string& path) {
  namespace fs = std::filesystem;
  const fs::path base = fs::path(folder).lexically_normal();
  const fs::path full = fs::path(path).lexically_normal();
  const fs::path relative = full.lexically_relative(base);
  if (relative.empty() || relative == ".") return false;
  for (const auto& part : relative)
    if (part == "..") return false;
  return true;
}

}  // namespace fuzz
