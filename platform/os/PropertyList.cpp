#include "platform/os/PropertyList.h"

#include <plist/plist.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/os/FileSystem.h"
#include "platform/os/Utf16.h"

namespace os::plist {

namespace {

constexpr double kEpoch2001 = 978307200.0;

// Text as the property-list library can hold it: invalid UTF-8, lone surrogates and NUL become
// U+FFFD. The library cuts text at a NUL and writes invalid UTF-8 into binary files that it
// cannot read back, so text is repaired both when it is read and before it is written.
std::string repairedText(const std::string& text) {
  bool plain = true;
  for (char c : text) {
    if (c == '\0' || static_cast<unsigned char>(c) >= 0x80) {
      plain = false;
      break;
    }
  }
  if (plain) return text;
  std::u32string points = toUtf32(text);
  for (char32_t& cp : points) {
    if (cp == 0 || (cp >= 0xD800 && cp <= 0xDFFF)) cp = 0xFFFD;
  }
  return fromUtf32(points);
}

std::uint64_t bigEndian(const unsigned char* p, std::size_t width) {
  std::uint64_t v = 0;
  for (std::size_t i = 0; i < width; ++i) v = (v << 8) | p[i];
  return v;
}

// Whether a binary property list may be handed to the library. It is refused when a text or key
// holds NUL (the library aborts the process on reading one), when containers nest deeper than
// kMaxNestingDepth or refer back to themselves (reading and freeing recurse per level), and when
// its tables do not fit the file (the library would refuse it too).
bool binaryIsSafe(const std::string& bytes) {
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
  const std::size_t size = bytes.size();
  constexpr std::size_t kHeader = 8, kTrailer = 32;
  if (size < kHeader + kTrailer) return false;
  const unsigned char* trailer = data + size - kTrailer;
  const std::size_t offsetWidth = trailer[6];
  const std::size_t refWidth = trailer[7];
  const std::uint64_t count = bigEndian(trailer + 8, 8);
  const std::uint64_t top = bigEndian(trailer + 16, 8);
  const std::uint64_t tableOffset = bigEndian(trailer + 24, 8);
  const std::size_t end = size - kTrailer;
  if (offsetWidth < 1 || offsetWidth > 8 || refWidth < 1 || refWidth > 8 || tableOffset > end ||
      count > (end - tableOffset) / offsetWidth || top >= count)
    return false;

  // Each object's marker, and where its length-prefixed contents start and how many units long.
  struct Object {
    unsigned kind = 0;
    std::uint64_t start = 0;
    std::uint64_t length = 0;
  };
  auto objectAt = [&](std::uint64_t index) -> std::optional<Object> {
    const std::uint64_t at = bigEndian(data + tableOffset + index * offsetWidth, offsetWidth);
    if (at < kHeader || at >= end) return std::nullopt;
    Object o{static_cast<unsigned>(data[at] >> 4), at + 1, data[at] & 0x0Fu};
    const bool sized = o.kind == 0x5 || o.kind == 0x6 || o.kind == 0x7 || o.kind == 0xA ||
                       o.kind == 0xC || o.kind == 0xD;
    if (sized && o.length == 0x0F) {  // the length follows as an integer object
      if (o.start >= end || (data[o.start] >> 4) != 0x1) return std::nullopt;
      const std::size_t width = std::size_t{1} << (data[o.start] & 0x0F);
      if (width > 8 || o.start + 1 + width > end) return std::nullopt;
      o.length = bigEndian(data + o.start + 1, width);
      o.start += 1 + width;
    }
    return o;
  };

  std::vector<std::uint8_t> state(count, 0);  // 0 unseen, 1 on the path, 2 done
  for (std::uint64_t i = 0; i < count; ++i) {
    auto o = objectAt(i);
    if (!o) return false;
    if (o->kind == 0x5 || o->kind == 0x6 || o->kind == 0x7) {  // ASCII, UTF-16, UTF-8 text
      const std::uint64_t unit = o->kind == 0x6 ? 2 : 1;
      if (o->length > (end - o->start) / unit) return false;
      for (std::uint64_t k = 0; k < o->length; ++k) {
        const unsigned char* c = data + o->start + k * unit;
        if (c[0] == 0 && (unit == 1 || c[1] == 0)) return false;
      }
    }
  }

  // Depth from the top object, walked with an explicit stack.
  struct Frame {
    std::uint64_t index;
    std::uint64_t next;  // the next reference to follow
    std::uint64_t refs;
    std::uint64_t start;
  };
  std::vector<Frame> path;
  auto enter = [&](std::uint64_t index) {
    if (index >= count || state[index] == 1) return false;  // out of range or a cycle
    if (state[index] == 2) return true;
    auto o = objectAt(index);
    if (!o) return false;
    std::uint64_t refs = 0;
    if (o->kind == 0xA || o->kind == 0xC) refs = o->length;
    if (o->kind == 0xD) {
      if (o->length > std::numeric_limits<std::uint64_t>::max() / 2) return false;
      refs = o->length * 2;
    }
    if (refs > (end - o->start) / refWidth) return false;
    if (refs == 0) {
      state[index] = 2;
      return true;
    }
    if (path.size() >= kMaxNestingDepth) return false;
    state[index] = 1;
    path.push_back({index, 0, refs, o->start});
    return true;
  };
  if (!enter(top)) return false;
  while (!path.empty()) {
    Frame& f = path.back();
    if (f.next == f.refs) {
      state[f.index] = 2;
      path.pop_back();
      continue;
    }
    const std::uint64_t ref = bigEndian(data + f.start + f.next * refWidth, refWidth);
    ++f.next;
    if (!enter(ref)) return false;
  }
  return true;
}

// Whether XML nests dict and array elements deeper than kMaxNestingDepth. Texts cannot hold a
// raw "<", so every tag seen is markup.
bool xmlNestsTooDeep(const std::string& bytes) {
  std::size_t depth = 0;
  for (std::size_t at = bytes.find('<'); at != std::string::npos; at = bytes.find('<', at + 1)) {
    const std::string_view rest = std::string_view(bytes).substr(at + 1);
    const bool closing = !rest.empty() && rest.front() == '/';
    const std::string_view name = closing ? rest.substr(1) : rest;
    const bool container = name.starts_with("dict") || name.starts_with("array");
    if (!container) continue;
    const std::size_t close = bytes.find('>', at);
    if (close == std::string::npos) return false;  // malformed: the library refuses it
    if (closing) {
      if (depth > 0) --depth;
    } else if (bytes[close - 1] != '/' && ++depth > kMaxNestingDepth) {
      return true;
    }
  }
  return false;
}

plist_t fromValue(const Value& v) {
  if (isDate(v)) {
    // The format keeps 32-bit seconds: a date outside that range is clamped to its ends and NaN
    // is the reference date, since casting either to 32 bits is undefined.
    double rel = dateOf(v) - kEpoch2001;
    if (std::isnan(rel)) rel = 0;
    rel = std::clamp(rel, static_cast<double>(std::numeric_limits<int32_t>::min()),
                     static_cast<double>(std::numeric_limits<int32_t>::max()));
    double sec = std::floor(rel);
    return plist_new_date(static_cast<int32_t>(sec),
                          static_cast<int32_t>(std::lround((rel - sec) * 1e6)));
  }
  switch (v.type()) {
    case Value::value_t::object: {
      plist_t dict = plist_new_dict();
      for (auto it = v.begin(); it != v.end(); ++it) {
        if (it.value().is_null()) continue;
        plist_dict_set_item(dict, repairedText(it.key()).c_str(), fromValue(it.value()));
      }
      return dict;
    }
    case Value::value_t::array: {
      plist_t arr = plist_new_array();
      for (const auto& e : v) {
        if (e.is_null()) continue;
        plist_array_append_item(arr, fromValue(e));
      }
      return arr;
    }
    case Value::value_t::string:
      return plist_new_string(repairedText(v.get_ref<const std::string&>()).c_str());
    case Value::value_t::boolean:
      return plist_new_bool(v.get<bool>() ? 1 : 0);
    case Value::value_t::number_integer:
      return plist_new_uint(static_cast<uint64_t>(v.get<int64_t>()));
    case Value::value_t::number_unsigned:
      return plist_new_uint(v.get<uint64_t>());
    case Value::value_t::number_float:
      return plist_new_real(v.get<double>());
    case Value::value_t::binary: {
      const auto& b = v.get_binary();
      return plist_new_data(reinterpret_cast<const char*>(b.data()), b.size());
    }
    default:
      return plist_new_string("");
  }
}

Value toValue(plist_t node) {
  switch (plist_get_node_type(node)) {
    case PLIST_DICT: {
      Value obj = Value::object();
      plist_dict_iter iter = nullptr;
      plist_dict_new_iter(node, &iter);
      for (;;) {
        char* key = nullptr;
        plist_t item = nullptr;
        plist_dict_next_item(node, iter, &key, &item);
        if (!item) {
          free(key);
          break;
        }
        obj[repairedText(key ? key : "")] = toValue(item);
        free(key);
      }
      free(iter);
      return obj;
    }
    case PLIST_ARRAY: {
      Value arr = Value::array();
      uint32_t n = plist_array_get_size(node);
      for (uint32_t i = 0; i < n; ++i) arr.push_back(toValue(plist_array_get_item(node, i)));
      return arr;
    }
    case PLIST_STRING: {
      uint64_t length = 0;
      const char* s = plist_get_string_ptr(node, &length);
      return Value(repairedText(s ? std::string(s, length) : std::string()));
    }
    case PLIST_BOOLEAN: {
      uint8_t b = 0;
      plist_get_bool_val(node, &b);
      return Value(b != 0);
    }
    case PLIST_UINT: {
      uint64_t u = 0;
      plist_get_uint_val(node, &u);
      return Value(static_cast<int64_t>(u));
    }
    case PLIST_REAL: {
      double d = 0;
      plist_get_real_val(node, &d);
      return Value(d);
    }
    case PLIST_DATA: {
      char* bytes = nullptr;
      uint64_t len = 0;
      plist_get_data_val(node, &bytes, &len);
      Value out = makeData(std::string(bytes ? bytes : "", bytes ? len : 0));
      free(bytes);
      return out;
    }
    case PLIST_DATE: {
      int32_t sec = 0, usec = 0;
      plist_get_date_val(node, &sec, &usec);
      return makeDate(kEpoch2001 + sec + usec / 1e6);
    }
    default:
      return Value();
  }
}

struct PlistFree {
  void operator()(plist_t p) const { plist_free(p); }
};
using Owned = std::unique_ptr<void, PlistFree>;

}  // namespace

std::optional<Value> parse(const std::string& bytes) {
  if (bytes.empty() || bytes.size() > std::numeric_limits<uint32_t>::max()) return std::nullopt;
  plist_t root = nullptr;
  auto len = static_cast<uint32_t>(bytes.size());
  if (plist_is_binary(bytes.data(), len)) {
    if (!binaryIsSafe(bytes)) return std::nullopt;
    plist_from_bin(bytes.data(), len, &root);
  } else {
    // A raw NUL anywhere in XML ends up inside a text or key, where the library aborts on it
    // (escaped NULs it refuses itself); reading deep nesting back into a value would recurse.
    if (bytes.find('\0') != std::string::npos || xmlNestsTooDeep(bytes)) return std::nullopt;
    plist_from_xml(bytes.data(), len, &root);
  }
  if (!root) return std::nullopt;
  Owned owned(root);
  return toValue(root);
}

std::string toXML(const Value& value) {
  Owned root(fromValue(value));
  char* xml = nullptr;
  uint32_t len = 0;
  plist_to_xml(root.get(), &xml, &len);
  std::string out(xml ? xml : "", xml ? len : 0);
  plist_to_xml_free(xml);
  return out;
}

std::string toBinary(const Value& value) {
  Owned root(fromValue(value));
  char* bin = nullptr;
  uint32_t len = 0;
  plist_to_bin(root.get(), &bin, &len);
  std::string out(bin ? bin : "", bin ? len : 0);
  plist_to_bin_free(bin);
  return out;
}

std::optional<Value> readFile(const std::string& path) {
  auto bytes = fs::readFile(path);
  if (!bytes) return std::nullopt;
  return parse(*bytes);
}

bool writeFile(const std::string& path, const Value& value, bool binary) {
  // A file that could not be read back would lose everything it holds at the next read, so it
  // never replaces the last good one.
  const std::string bytes = binary ? toBinary(value) : toXML(value);
  if (!parse(bytes)) return false;
  return fs::writeFileAtomically(path, bytes);
}

}  // namespace os::plist
