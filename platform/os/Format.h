#pragma once
// printf-style formatting with the platform's "%@" object conversion: "%@" prints a text, a
// number or a value's description, and "(null)" for nil (an empty optional or nullptr).
// Integer conversions accept any integer argument whatever the length modifier (%d, %ld, %lld);
// an argument of the wrong kind is converted rather than read as garbage.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "platform/os/Value.h"

namespace os {

struct FormatArg {
  std::variant<std::monostate, std::int64_t, std::uint64_t, double, std::string> v;

  FormatArg(std::nullptr_t) {}
  FormatArg(std::nullopt_t) {}
  FormatArg(const char* s) {
    if (s) v = std::string(s);
  }
  FormatArg(std::string s) : v(std::move(s)) {}
  FormatArg(std::string_view s) : v(std::string(s)) {}
  FormatArg(const std::optional<std::string>& s) {
    if (s) v = *s;
  }
  FormatArg(bool b) : v(std::int64_t(b ? 1 : 0)) {}
  FormatArg(char c) : v(std::int64_t(c)) {}
  template <typename T, std::enable_if_t<std::is_integral_v<T> && std::is_signed_v<T>, int> = 0>
  FormatArg(T n) : v(std::int64_t(n)) {}
  template <typename T, std::enable_if_t<std::is_integral_v<T> && std::is_unsigned_v<T>, int> = 0>
  FormatArg(T n) : v(std::uint64_t(n)) {}
  FormatArg(float d) : v(double(d)) {}
  FormatArg(double d) : v(d) {}
  FormatArg(const Value& value);
};

std::string formatArgs(std::string_view fmt, const std::vector<FormatArg>& args);

template <typename... Args>
std::string format(std::string_view fmt, Args&&... args) {
  return formatArgs(fmt, std::vector<FormatArg>{FormatArg(std::forward<Args>(args))...});
}

}  // namespace os
