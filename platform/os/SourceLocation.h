#pragma once
// Where a call was made, for the debug reports of completions and main-thread checks.
// std::source_location wherever the standard library offers it. libstdc++ 12 offers it only to
// compilers with __builtin_source_location, which clang 14 lacks; there a stand-in with the same
// members is built on the older per-item builtins.
#include <version>

#if defined(__cpp_lib_source_location)
#include <source_location>

namespace os {
using SourceLocation = std::source_location;
}  // namespace os

// The place of the code that names it, with the function's full signature.
#define OS_SOURCE_LOCATION() ::os::SourceLocation::current()

#else
#include <cstdint>

namespace os {

class SourceLocation final {
 public:
  constexpr SourceLocation() noexcept = default;
  // Default arguments are evaluated at the caller, so this names the caller's place.
  static constexpr SourceLocation current(
      const char* file = __builtin_FILE(), const char* function = __builtin_FUNCTION(),
      std::uint_least32_t line = __builtin_LINE(),
      std::uint_least32_t column = __builtin_COLUMN()) noexcept {
    SourceLocation here;
    here.file_ = file;
    here.function_ = function;
    here.line_ = line;
    here.column_ = column;
    return here;
  }
  constexpr const char* file_name() const noexcept { return file_; }
  constexpr const char* function_name() const noexcept { return function_; }
  constexpr std::uint_least32_t line() const noexcept { return line_; }
  constexpr std::uint_least32_t column() const noexcept { return column_; }

 private:
  const char* file_ = "";
  const char* function_ = "";
  std::uint_least32_t line_ = 0;
  std::uint_least32_t column_ = 0;
};

}  // namespace os

// The place of the code that names it. The builtin names a function by its bare name; reports
// name it as std::source_location does, by its full signature.
#define OS_SOURCE_LOCATION() ::os::SourceLocation::current(__FILE__, __PRETTY_FUNCTION__, __LINE__)
#endif
