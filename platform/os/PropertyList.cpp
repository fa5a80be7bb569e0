#include "platform/os/PropertyList.h"

#include <plist/plist.h>

#include <cmath>
#include <cstdlib>
#include <memory>

#include "platform/os/FileSystem.h"

namespace os::plist {

namespace {

constexpr double kEpoch2001 = 978307200.0;

plist_t fromValue(const Value& v) {
  if (isDate(v)) {
    double rel = dateOf(v) - kEpoch2001;
    double sec = std::floor(rel);
    return plist_new_date(static_cast<int32_t>(sec), static_cast<int32_t>(std::lround((rel - sec) * 1e6)));
  }
  switch (v.type()) {
    case Value::value_t::object: {
      plist_t dict = plist_new_dict();
      for (auto it = v.begin(); it != v.end(); ++it) {
        if (it.value().is_null()) continue;
        plist_dict_set_item(dict, it.key().c_str(), fromValue(it.value()));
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
      return plist_new_string(v.get_ref<const std::string&>().c_str());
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
        obj[key ? key : ""] = toValue(item);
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
      char* s = nullptr;
      plist_get_string_val(node, &s);
      Value out = std::string(s ? s : "");
      free(s);
      return out;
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
  if (bytes.empty()) return std::nullopt;
  plist_t root = nullptr;
  auto len = static_cast<uint32_t>(bytes.size());
  if (plist_is_binary(bytes.data(), len)) {
    plist_from_bin(bytes.data(), len, &root);
  } else {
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
  return fs::writeFileAtomically(path, binary ? toBinary(value) : toXML(value));
}

}  // namespace os::plist
