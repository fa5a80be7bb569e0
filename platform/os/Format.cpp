#include "platform/os/Format.h"

#include <cstdio>

namespace os {

FormatArg::FormatArg(const Value& value) {
  if (value.is_null()) return;
  if (value.is_string()) {
    v = value.get<std::string>();
  } else if (value.is_boolean()) {
    v = std::int64_t(value.get<bool>() ? 1 : 0);
  } else if (value.is_number_unsigned()) {  // before the signed test, which holds for it too
    v = value.get<std::uint64_t>();
  } else if (value.is_number_integer()) {
    v = value.get<std::int64_t>();
  } else if (value.is_number_float()) {
    v = value.get<double>();
  } else {
    v = toJSON(value);
  }
}

namespace {

std::string describe(const FormatArg& a) {
  struct {
    std::string operator()(std::monostate) const { return "(null)"; }
    std::string operator()(std::int64_t n) const { return std::to_string(n); }
    std::string operator()(std::uint64_t n) const { return std::to_string(n); }
    std::string operator()(double d) const {
      char buf[64];
      snprintf(buf, sizeof buf, "%.15g", d);
      return buf;
    }
    std::string operator()(const std::string& s) const { return s; }
  } visitor;
  return std::visit(visitor, a.v);
}

std::int64_t asInt(const FormatArg& a) {
  if (auto p = std::get_if<std::int64_t>(&a.v)) return *p;
  if (auto p = std::get_if<std::uint64_t>(&a.v)) return static_cast<std::int64_t>(*p);
  if (auto p = std::get_if<double>(&a.v)) return clampedInteger(*p);
  if (auto p = std::get_if<std::string>(&a.v)) return std::strtoll(p->c_str(), nullptr, 10);
  return 0;
}

double asDouble(const FormatArg& a) {
  if (auto p = std::get_if<double>(&a.v)) return *p;
  if (auto p = std::get_if<std::int64_t>(&a.v)) return static_cast<double>(*p);
  if (auto p = std::get_if<std::uint64_t>(&a.v)) return static_cast<double>(*p);
  if (auto p = std::get_if<std::string>(&a.v)) return std::strtod(p->c_str(), nullptr);
  return 0.0;
}

std::string render(const std::string& spec, auto value) {
  int n = std::snprintf(nullptr, 0, spec.c_str(), value);
  if (n < 0) return {};
  std::string out(static_cast<size_t>(n) + 1, '\0');
  std::snprintf(out.data(), out.size(), spec.c_str(), value);
  out.resize(static_cast<size_t>(n));
  return out;
}

}  // namespace

std::string formatArgs(std::string_view fmt, const std::vector<FormatArg>& args) {
  std::string out;
  size_t next = 0;
  auto take = [&]() -> const FormatArg* { return next < args.size() ? &args[next++] : nullptr; };
  static const FormatArg nil(nullptr);
  for (size_t i = 0; i < fmt.size(); ++i) {
    char c = fmt[i];
    if (c != '%') {
      out += c;
      continue;
    }
    if (i + 1 < fmt.size() && fmt[i + 1] == '%') {
      out += '%';
      ++i;
      continue;
    }
    // %[flags][width][.precision][length]conversion
    size_t j = i + 1;
    std::string flags;
    while (j < fmt.size() && std::string_view("-+ #0'").find(fmt[j]) != std::string_view::npos)
      flags += fmt[j++];
    std::string width;
    if (j < fmt.size() && fmt[j] == '*') {
      const FormatArg* a = take();
      width = std::to_string(a ? asInt(*a) : 0);
      ++j;
    }
    while (j < fmt.size() && isdigit(static_cast<unsigned char>(fmt[j]))) width += fmt[j++];
    std::string precision;
    if (j < fmt.size() && fmt[j] == '.') {
      precision = ".";
      ++j;
      if (j < fmt.size() && fmt[j] == '*') {
        const FormatArg* a = take();
        precision += std::to_string(a ? asInt(*a) : 0);
        ++j;
      }
      while (j < fmt.size() && isdigit(static_cast<unsigned char>(fmt[j]))) precision += fmt[j++];
    }
    while (j < fmt.size() && std::string_view("hlLqjzt").find(fmt[j]) != std::string_view::npos) ++j;
    if (j >= fmt.size()) {
      out.append(fmt.substr(i));
      break;
    }
    char conv = fmt[j];
    const FormatArg* a = take();
    const FormatArg& arg = a ? *a : nil;
    std::string base = "%" + flags + width + precision;
    switch (conv) {
      case '@':
      case 's': {
        std::string text = describe(arg);
        if (!precision.empty() && conv == 's') {
          size_t p = static_cast<size_t>(std::atoi(precision.c_str() + 1));
          if (text.size() > p) text.resize(p);
        }
        out += render("%" + flags + width + "s", text.c_str());
        break;
      }
      case 'd':
      case 'i':
        out += render(base + "lld", static_cast<long long>(asInt(arg)));
        break;
      case 'u':
      case 'x':
      case 'X':
      case 'o':
        out += render(base + "ll" + conv, static_cast<unsigned long long>(asInt(arg)));
        break;
      case 'c':
        out += render(base + "c", static_cast<int>(asInt(arg)));
        break;
      case 'f':
      case 'F':
      case 'e':
      case 'E':
      case 'g':
      case 'G':
      case 'a':
      case 'A':
        out += render(base + conv, asDouble(arg));
        break;
      default:
        out.append(fmt.substr(i, j - i + 1));
        break;
    }
    i = j;
  }
  return out;
}

}  // namespace os
