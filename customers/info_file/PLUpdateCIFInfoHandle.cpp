#include "customers/info_file/PLUpdateCIFInfoHandle.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>

#include "customers/portrait/PLPortraitPaths.h"
#include "foundation/net/PLRequest.h"
#include "platform/os/Bundle.h"
#include "platform/os/FileSystem.h"
#include "platform/os/MainQueue.h"

namespace {

class PLUpdateCIFRequest final : public PLRequest {
 public:
  PLUpdateCIFRequest(std::shared_ptr<PLRequestRootModel> body, CIFRequestType type)
      : PLRequest(std::move(body)) {
    setupKind(kKinds, static_cast<std::int64_t>(type));
  }
  void send(Success success, Failure failure) { sendKind(std::move(success), std::move(failure)); }

  static const char* pathOf(CIFRequestType type) {
    for (const auto& row : kKinds)
      if (row.kind == static_cast<std::int64_t>(type)) return row.path;
    return "";
  }

 private:
  static constexpr PLRequestKind kKinds[] = {
      {static_cast<std::int64_t>(CIFRequestType::CIFTagValues), PLTagValuesByCustomerIdPath,
       PLRequestVerb::Post, PLBodyStyle::Json},
      {static_cast<std::int64_t>(CIFRequestType::CIFGetObjTags), PLGetObjTagsByCustomerIdPath,
       PLRequestVerb::Post, PLBodyStyle::Json},
      {static_cast<std::int64_t>(CIFRequestType::CIFSetObjTags), PLSetObjTagsByCustomerIdPath,
       PLRequestVerb::Post, PLBodyStyle::Json},
      {static_cast<std::int64_t>(CIFRequestType::SearchTagOperLog), PLSearchTagOperLogPath,
       PLRequestVerb::Post, PLBodyStyle::Json},
  };
};

constexpr std::array<const char*, 23> kCIFAbroadNames = {
    "新加坡", "美国", "英国",   "新西兰", "中国香港", "中国澳门", "中国台湾地区", "澳大利亚",
    "日本",   "韩国", "加拿大", "德国",   "法国",     "西班牙",   "俄罗斯",       "荷兰",
    "瑞典",   "瑞士", "泰国",   "印度",   "意大利",   "希腊",     "印度尼西亚",
};

// Every element an object: a "result" of any other shape is not taken.
bool cifIsListOfObjects(const os::Value& result) {
  if (!result.is_array()) return false;
  for (const auto& item : result)
    if (!item.is_object()) return false;
  return true;
}

std::optional<std::string> cifTextAt(const os::Value& entry, const char* key) {
  const auto it = entry.find(key);
  if (it == entry.end() || !it->is_string()) return std::nullopt;
  return it->get<std::string>();
}

std::shared_ptr<PLAddressModel> cifNoChoice() {
  auto entry = std::make_shared<PLAddressModel>();
  entry->name = PLCIFNoChoiceName;
  entry->code = PLCIFNoChoiceCode;
  return entry;
}

std::optional<std::string> cifAreaText(const std::string& name) {
  const auto path = os::Bundle::main().pathForResource(name, "json");
  if (!path) return std::nullopt;
  return os::fs::readFile(*path);
}

// A reader of the area tables' own layout, {"list": [{"name": "text", ...}, ...]} with texts
// only: the national tables hold thousands of entries, and building a JSON document of them first
// cost several times what the entries themselves do. It reads the entries straight from the
// text, and gives up on anything else (numbers, nesting, escapes, text that is not UTF-8, another
// shape), which is then read as any JSON is.
//
// The national tables are some 350 KB of text, most of it spaces, keys and codes: the byte loops
// keep their place in a local pointer and end on the string's closing NUL, which no step accepts,
// instead of testing for the end at every byte.
class CIFAreaTableReader {
 public:
  using Addresses = PLUpdateCIFInfoHandle::Addresses;

  // A std::string, for the NUL that ends its text.
  CIFAreaTableReader(const std::string& text, bool isProvince, bool isCity)
      : at_(text.c_str()),
        end_(text.c_str() + text.size()),
        isProvince_(isProvince),
        isCity_(isCity) {}

  // The entries, as addressListOf() makes them from the parsed document; nullopt when the text
  // is not of the layout read here.
  std::optional<Addresses> read() {
    Addresses list;
    if (!take('{')) return std::nullopt;
    bool sawList = false;
    if (!take('}')) {
      do {
        std::string_view key;
        if (!text(key) || !take(':')) return std::nullopt;
        if (key == "list") {
          // A repeated member counts as its last copy, as in a parsed document.
          list.clear();
          if (!entries(list)) return std::nullopt;
          sawList = true;
        } else {
          std::string_view ignored;
          if (!text(ignored)) return std::nullopt;
        }
      } while (take(','));
      if (!take('}')) return std::nullopt;
    }
    at_ = skipSpace(at_);
    if (at_ != end_ || !sawList) return std::nullopt;
    return list;
  }

 private:
  bool entries(Addresses& list) {
    if (!take('[')) return false;
    if (take(']')) return true;
    do {
      if (!take('{')) return false;
      auto entry = std::make_shared<PLAddressModel>();
      if (!take('}')) {
        do {
          std::string_view key, value;
          if (!text(key) || !take(':') || !text(value)) return false;
          if (auto* field = fieldOf(*entry, key)) field->emplace(value);
        } while (take(','));
        if (!take('}')) return false;
      }
      list.push_back(std::move(entry));
    } while (take(','));
    return take(']');
  }

  // The entry's field a key fills at this level; null for keys the level does not take.
  std::optional<std::string>* fieldOf(PLAddressModel& entry, std::string_view key) const {
    if (is(key, "name")) return &entry.name;
    if (is(key, "code")) return &entry.code;
    if (is(key, "provinceCode")) return isProvince_ ? nullptr : &entry.provinceCode;
    if (is(key, "cityCode")) return isProvince_ || isCity_ ? nullptr : &entry.cityCode;
    return nullptr;
  }
  // Compared at the name's own length, which the compiler then does without a call.
  template <size_t N>
  static bool is(std::string_view key, const char (&name)[N]) {
    return key.size() == N - 1 && std::memcmp(key.data(), name, N - 1) == 0;
  }

  static const char* skipSpace(const char* p) {
    while (*p == ' ' || *p == '\n' || *p == '\r' || *p == '\t') ++p;
    return p;
  }

  bool take(char c) {
    const char* p = skipSpace(at_);
    if (*p != c) return false;
    at_ = p + 1;
    return true;
  }

  // A text without escapes, its UTF-8 checked as a parser checks it.
  bool text(std::string_view& out) {
    const char* p = skipSpace(at_);
    if (*p != '"') return false;
    const char* start = ++p;
    for (;;) {
      // Eight bytes at a time while they are plain: no quote, backslash, control or non-ASCII
      // byte. Each word read lies wholly before the closing NUL.
      while (end_ - p >= 8) {
        std::uint64_t word;
        std::memcpy(&word, p, sizeof word);
        if (const auto stops = stopsIn(word)) {
          p += std::countr_zero(stops) / 8;
          break;
        }
        p += 8;
      }
      const auto c = static_cast<unsigned char>(*p);
      if (c >= 0x80) {
        p = utf8Sequence(p);
        if (!p) return false;
      } else if (c == '"') {
        break;
      } else if (c == '\\' || c < 0x20) {
        return false;
      } else {
        ++p;
      }
    }
    out = std::string_view(start, static_cast<size_t>(p - start));
    at_ = p + 1;
    return true;
  }

  // A high bit in each byte of the (little-endian) word that is not a plain text byte, and
  // perhaps in bytes after the first such: only the lowest is to be trusted.
  static_assert(std::endian::native == std::endian::little, "the lowest byte comes first");
  static std::uint64_t stopsIn(std::uint64_t word) {
    constexpr std::uint64_t ones = 0x0101010101010101, highs = 0x8080808080808080;
    const auto zeroIn = [&](std::uint64_t w) { return (w - ones) & ~w & highs; };
    return (word & highs) | zeroIn(word ^ (ones * '"')) | zeroIn(word ^ (ones * '\\')) |
           ((word - ones * 0x20) & ~word & highs);
  }

  // Past the sequence at p, or null when it is not well-formed UTF-8. The bytes are checked in
  // order, so the closing NUL stops the check before anything beyond it is read.
  static const char* utf8Sequence(const char* p) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(p[i]); };
    const unsigned c = byte(0);
    size_t length = 0;
    unsigned low = 0x80, high = 0xBF;  // the allowed range of the second byte
    if (c >= 0xC2 && c <= 0xDF) {
      length = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
      length = 3;
      if (c == 0xE0) low = 0xA0;
      if (c == 0xED) high = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
      length = 4;
      if (c == 0xF0) low = 0x90;
      if (c == 0xF4) high = 0x8F;
    } else {
      return nullptr;
    }
    if (byte(1) < low || byte(1) > high) return nullptr;
    for (size_t i = 2; i < length; ++i)
      if (byte(i) < 0x80 || byte(i) > 0xBF) return nullptr;
    return p + length;
  }

  const char* at_;
  const char* end_;
  bool isProvince_;
  bool isCity_;
};

}  // namespace

const char* PLUpdateCIFInfoHandle::pathOf(CIFRequestType type) {
  return PLUpdateCIFRequest::pathOf(type);
}

void PLUpdateCIFInfoHandle::requestWithBodyModel(std::shared_ptr<PLRequestRootModel> body,
                                                 CIFRequestType type, Success success,
                                                 Failure failure) {
  OS_ASSERT_MAIN_THREAD();
  auto request = std::make_shared<PLUpdateCIFRequest>(std::move(body), type);
  std::weak_ptr<PLUpdateCIFInfoHandle> weak = self<PLUpdateCIFInfoHandle>();
  request->send(
      [weak, type, success](const os::Value& result) {
        auto handle = weak.lock();
        if (!handle || !handle->takeResult(type, result)) return;
        if (success) success(Records{});
      },
      [weak, failure](const std::optional<std::string>& message) {
        if (!weak.lock()) return;
        if (failure) failure(message.value_or(""));
      });
}

bool PLUpdateCIFInfoHandle::takeResult(CIFRequestType type, const os::Value& result) {
  switch (type) {
    case CIFRequestType::CIFTagValues:
      if (cifIsListOfObjects(result)) totalDataArray_ = PLCIFInfosModel::fromArray(result);
      return true;
    case CIFRequestType::CIFGetObjTags:
      if (!cifIsListOfObjects(result)) return true;
      customerFirstInfos_ = PLDownCIFCustomerInfoModel::fromArray(result);
      // A second answer replaces the edited copy rather than doubling it, so entry i of both
      // lists always belongs to the same customer.
      customerLastInfos_.clear();
      for (const auto& first : customerFirstInfos_) {
        auto last = std::make_shared<PLDownCIFCustomerInfoModel>();
        last->objId = first->objId;
        for (const auto& tag : first->tagData)
          if (tag) last->tagData.push_back(tag->copy());
        customerLastInfos_.push_back(std::move(last));
      }
      return true;
    case CIFRequestType::CIFSetObjTags:
      return true;
    case CIFRequestType::SearchTagOperLog:
      return false;
  }
  return false;
}

PLUpdateCIFInfoHandle::Customers PLUpdateCIFInfoHandle::updateChangedInfo() const {
  Customers changed;
  for (size_t i = 0; i < customerFirstInfos_.size(); ++i) {
    const auto& first = customerFirstInfos_[i];
    auto entry = std::make_shared<PLDownCIFCustomerInfoModel>();
    entry->objId = first->objId;
    if (i < customerLastInfos_.size() && customerLastInfos_[i]) {
      for (const auto& edited : customerLastInfos_[i]->tagData) {
        if (!edited) continue;
        bool isChanged = true;
        for (const auto& downloaded : first->tagData)
          if (downloaded && downloaded->tagId == edited->tagId)
            isChanged = downloaded->tagValue != edited->tagValue;
        if (isChanged) entry->tagData.push_back(edited);
      }
    }
    changed.push_back(std::move(entry));
  }
  return changed;
}

void PLUpdateCIFInfoHandle::dealLocalDataArray() {
  const auto resource = [](const std::string& name) { return localAddressListWithName(name); };
  buildTables(resource("province"), resource("cities"), resource("areas"));
}

void PLUpdateCIFInfoHandle::dealLocalDataArray(const std::optional<os::Value>& province,
                                               const std::optional<os::Value>& cities,
                                               const std::optional<os::Value>& areas) {
  buildTables(addressListOf("province", province), addressListOf("cities", cities),
              addressListOf("areas", areas));
}

void PLUpdateCIFInfoHandle::buildTables(Addresses provinces, Addresses cities, Addresses areas) {
  Addresses cityList;
  cityList.reserve(provinces.size() + cities.size());
  for (const auto& parent : provinces) {
    auto entry = cifNoChoice();
    entry->provinceCode = parent->code;
    cityList.push_back(std::move(entry));
  }
  for (auto& city : cities) cityList.push_back(std::move(city));

  Addresses areaList;
  areaList.reserve(cityList.size() + areas.size());
  for (const auto& parent : cityList) {
    auto entry = cifNoChoice();
    entry->cityCode = parent->code;
    entry->provinceCode = parent->provinceCode;
    areaList.push_back(std::move(entry));
  }
  for (auto& area : areas) areaList.push_back(std::move(area));

  provincesArray_ = PLShareAddressTable(std::move(provinces));
  citiesArray_ = PLShareAddressTable(std::move(cityList));
  areasArray_ = PLShareAddressTable(std::move(areaList));
  abroadArray_ = PLShareAddressTable(abroadList());
}

PLUpdateCIFInfoHandle::Addresses PLUpdateCIFInfoHandle::localAddressListWithName(
    const std::string& name) {
  const auto text = cifAreaText(name);
  if (!text) return {};
  if (auto list = CIFAreaTableReader(*text, name == "province", name == "cities").read())
    return std::move(*list);
  return addressListOf(name, os::parseJSON(*text));
}

PLUpdateCIFInfoHandle::Addresses PLUpdateCIFInfoHandle::addressListOf(
    const std::string& name, const std::optional<os::Value>& document) {
  Addresses list;
  if (!document || !document->is_object()) return list;
  const auto it = document->find("list");
  if (it == document->end() || !it->is_array()) return list;
  const bool isProvince = name == "province";
  const bool isCity = name == "cities";
  for (const auto& item : *it) {
    if (!item.is_object()) continue;
    auto entry = std::make_shared<PLAddressModel>();
    entry->name = cifTextAt(item, "name");
    entry->code = cifTextAt(item, "code");
    if (!isProvince) entry->provinceCode = cifTextAt(item, "provinceCode");
    if (!isProvince && !isCity) entry->cityCode = cifTextAt(item, "cityCode");
    list.push_back(std::move(entry));
  }
  return list;
}

PLUpdateCIFInfoHandle::Addresses PLUpdateCIFInfoHandle::abroadList() {
  Addresses list;
  for (const char* name : kCIFAbroadNames) {
    auto entry = std::make_shared<PLAddressModel>();
    entry->name = name;
    list.push_back(std::move(entry));
  }
  return list;
}
