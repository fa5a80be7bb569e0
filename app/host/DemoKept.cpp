#include "app/host/DemoKept.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>

#include "foundation/text/PLStringDate.h"
#include "platform/os/Clock.h"

namespace {

// The ids a member lists: "1,2,3" or a single number.
std::set<std::string> idsOf(const os::Value& v) {
  std::set<std::string> out;
  std::istringstream in(os::stringOr(v));
  std::string id;
  while (std::getline(in, id, ','))
    if (!id.empty()) out.insert(id);
  return out;
}

std::vector<std::string> listedIds(const os::Value& v) {
  std::vector<std::string> out;
  if (v.is_array()) {
    for (const auto& id : v) out.push_back(os::stringOr(id));
  } else {
    out.push_back(os::stringOr(v));
  }
  return out;
}

std::string textOf(const os::Value& v) {
  if (v.is_null()) return "";
  if (v.is_structured()) return os::toJSON(v);
  return os::stringOr(v);
}

// In the device's time zone, as the application shows its own times.
std::string localMinute(std::int64_t millis) {
  return millis > 0 ? PLString::dateStringFromTimeStamp(static_cast<uint64_t>(millis)) : "";
}

bool isMarker(const std::string& key) {
  return key == "demoIfKept" || key == "demoUnlessKept" || key == "demoIfSent";
}

}  // namespace

std::optional<DemoKept::Keep> DemoKept::parseKeep(const os::Value& keep) {
  if (keep.is_null()) return std::nullopt;
  Keep how;
  how.as = os::stringOr(os::member(keep, "as"));
  how.ids = os::stringOr(os::member(keep, "ids"));
  how.idsBut = os::stringOr(os::member(keep, "idsBut"));
  if (how.as.empty() || (!how.ids.empty() && !how.idsBut.empty()))
    throw std::runtime_error("\"keep\" needs \"as\" and at most one of \"ids\", \"idsBut\"");
  const os::Value& among = os::member(keep, "among");
  if (!among.is_null() && (how.idsBut.empty() || !among.is_array()))
    throw std::runtime_error("\"among\" is a list of ids beside \"idsBut\"");
  for (const auto& id : among) how.among.insert(os::stringOr(id));
  return how;
}

DemoKept::DemoKept(std::function<std::int64_t()> newId) : newId_(std::move(newId)) {}

std::int64_t DemoKept::keep(const Keep& how, const os::Value& sent) {
  Entry entry;
  entry.sent = sent.is_object() ? sent : os::Value::object();
  entry.millis = static_cast<std::int64_t>(std::llround(os::Clock::now() * 1000));
  if (!how.ids.empty()) entry.ids = idsOf(os::member(sent, how.ids));
  if (!how.idsBut.empty()) {
    entry.allBut = true;
    entry.ids = idsOf(os::member(sent, how.idsBut));
    entry.among = how.among;
  }
  const std::int64_t id = newId_ ? newId_() : 0;
  std::lock_guard<std::mutex> lock(mutex_);
  entry.id = newId_ ? id : ++lastId_;
  const std::int64_t number = entry.id;
  kept_[how.as].push_back(std::move(entry));
  return number;
}

bool DemoKept::isKept(const std::string& name, const std::string& id) {
  if (const size_t bar = name.find('|'); bar != std::string::npos)
    return isKept(name.substr(0, bar), id) || isKept(name.substr(bar + 1), id);
  std::lock_guard<std::mutex> lock(mutex_);
  auto it = kept_.find(name);
  if (it == kept_.end()) return false;
  for (const auto& entry : it->second) {
    const bool listed = entry.ids.count(id) > 0;
    const bool among = entry.among.empty() || entry.among.count(id) > 0;
    if (entry.allBut ? !listed && among : listed) return true;
  }
  return false;
}

std::optional<DemoKept::Entry> DemoKept::latestKept(const os::Value& marker) {
  if (!marker.is_object() || marker.empty()) return std::nullopt;
  const auto first = marker.begin();
  const std::string names = first.key();
  const std::vector<std::string> listed = listedIds(first.value());
  if (listed.empty()) return std::nullopt;
  std::optional<Entry> latest;
  std::istringstream alternatives(names);
  std::lock_guard<std::mutex> lock(mutex_);
  for (std::string name; std::getline(alternatives, name, '|');) {
    auto it = kept_.find(name);
    if (it == kept_.end()) continue;
    for (const auto& entry : it->second) {
      const bool listedHere = entry.ids.count(listed.front()) > 0;
      const bool among = entry.among.empty() || entry.among.count(listed.front()) > 0;
      if ((entry.allBut ? !listedHere && among : listedHere) &&
          (!latest || entry.millis >= latest->millis))
        latest = entry;
    }
  }
  return latest;
}

os::Value DemoKept::keptRowOver(const os::Value& element) {
  const os::Value spec = element["demoKeptRows"];
  os::Value row = element;
  row.erase("demoKeptRows");
  const std::string by = os::stringOr(os::member(spec, "by"));
  const os::Value& lists = os::member(spec, "lists");
  std::vector<Entry> entries;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = kept_.find(os::stringOr(os::member(spec, "as")));
    if (it != kept_.end()) entries = it->second;
  }
  // Oldest first, so the last kept value of a member wins.
  for (const auto& entry : entries)
    for (const auto& sentRow : os::member(entry.sent, os::stringOr(os::member(spec, "rows")))) {
      if (!sentRow.is_object() || by.empty() ||
          textOf(os::member(sentRow, by)) != textOf(os::member(row, by)))
        continue;
      for (const auto& [member, value] : sentRow.items()) {
        const std::string key = os::stringOr(os::member(lists, member));
        if (key.empty() || !value.is_array() || !os::member(row, member).is_array()) {
          row[member] = value;
          continue;
        }
        // A list of items keyed by a member: each item sent replaces the one of its key.
        os::Value& items = row[member];
        for (const auto& item : value) {
          auto same = std::find_if(items.begin(), items.end(), [&](const os::Value& have) {
            return textOf(os::member(have, key)) == textOf(os::member(item, key));
          });
          if (same == items.end())
            items.push_back(item);
          else
            *same = item;
        }
      }
    }
  return row;
}

bool DemoKept::sentAll(const os::Value& wanted, const os::Value& sent) {
  if (!wanted.is_object()) return false;
  for (const auto& [member, value] : wanted.items())
    if (textOf(os::member(sent, member)) != textOf(value)) return false;
  return true;
}

bool DemoKept::allKept(const os::Value& marker) {
  if (!marker.is_object()) return false;
  for (const auto& [name, ids] : marker.items())
    for (const auto& id : listedIds(ids))
      if (!isKept(name, id)) return false;
  return true;
}

std::int64_t DemoKept::count(const os::Value& spec) {
  std::int64_t n = os::integerValue(spec["demoCount"]);
  auto kept = [this](const os::Value& lists) {
    std::int64_t k = 0;
    if (!lists.is_object()) return k;
    for (const auto& [name, ids] : lists.items())
      for (const auto& id : listedIds(ids))
        if (isKept(name, id)) ++k;
    return k;
  };
  n += kept(os::member(spec, "plusKept"));
  n -= kept(os::member(spec, "minusKept"));
  if (auto name = os::stringValue(os::member(spec, "plusEachKept"))) {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = kept_.find(*name);
    if (it != kept_.end()) n += static_cast<std::int64_t>(it->second.size());
  }
  return n;
}

os::Value DemoKept::keptAt(const os::Value& spec) {
  std::optional<std::int64_t> latest;
  if (spec.is_object())
    for (const auto& [name, id] : spec.items()) {
      const std::string wanted = os::stringOr(id);
      std::lock_guard<std::mutex> lock(mutex_);
      auto it = kept_.find(name);
      if (it == kept_.end()) continue;
      for (const auto& entry : it->second) {
        const bool listed = entry.ids.count(wanted) > 0;
        const bool among = entry.among.empty() || entry.among.count(wanted) > 0;
        if (entry.allBut ? !listed && among : listed) latest = entry.millis;
      }
    }
  return latest ? os::Value(std::to_string(*latest)) : os::Value();
}

os::Value DemoKept::fill(const std::string& text, const Context& c) {
  // The value of one placeholder; nullopt for a name this does not know (left as written).
  auto valueOf = [&](const std::string& token) -> std::optional<os::Value> {
    if (token == "now") return c.millis;
    if (token == "keptId") return c.keptId;
    if (token == "item" && c.item) return os::Value(*c.item);
    const auto dot = token.find('.');
    if (dot == std::string::npos) return std::nullopt;
    const std::string kind = token.substr(0, dot), name = token.substr(dot + 1);
    const os::Value& sent = os::member(c.sent, name);
    if (kind == "sent") return sent;
    if (kind == "name") {
      const os::Value& named = os::member(os::member(c.names, name), textOf(sent));
      return named.is_null() ? os::Value(textOf(sent)) : named;
    }
    if (kind == "date" && name == "now") return os::Value(localMinute(c.millis));
    if (kind == "date") return os::Value(sent.is_null() ? "" : localMinute(os::integerValue(sent)));
    if (kind == "json") return os::parseJSON(textOf(sent)).value_or(os::Value());
    if (kind == "list") {
      os::Value list = os::Value::array();
      std::istringstream in(textOf(sent));
      std::string part;
      while (std::getline(in, part, ','))
        if (!part.empty()) list.push_back(part);
      return list;
    }
    return std::nullopt;
  };
  if (text.size() > 3 && text.compare(0, 2, "${") == 0 && text.back() == '}' &&
      text.find('}') == text.size() - 1) {
    if (auto v = valueOf(text.substr(2, text.size() - 3))) return *v;
    return text;
  }
  std::string out;
  size_t at = 0;
  for (size_t open; (open = text.find("${", at)) != std::string::npos;) {
    const size_t close = text.find('}', open);
    if (close == std::string::npos) break;
    out += text.substr(at, open - at);
    const auto v = valueOf(text.substr(open + 2, close - open - 2));
    out += v ? textOf(*v) : text.substr(open, close + 1 - open);
    at = close + 1;
  }
  return out + text.substr(at);
}

os::Value DemoKept::idsIn(const os::Value& marker, const Context& c) {
  if (!marker.is_object()) return marker;
  os::Value out = os::Value::object();
  for (const auto& [name, ids] : marker.items()) out[name] = walk(ids, c);
  return out;
}

os::Value DemoKept::walk(const os::Value& v, const Context& c) {
  if (v.is_string()) {
    const std::string& s = v.get_ref<const std::string&>();
    return s.find("${") == std::string::npos ? v : fill(s, c);
  }
  if (v.is_array()) {
    os::Value out = os::Value::array();
    for (const auto& element : v) {
      if (element.is_object() && element.contains("demoEachKept")) {
        const std::string name = os::stringOr(element["demoEachKept"]);
        std::vector<Entry> entries;
        {
          std::lock_guard<std::mutex> lock(mutex_);
          auto it = kept_.find(name);
          if (it != kept_.end()) entries = it->second;
        }
        for (auto e = entries.rbegin(); e != entries.rend(); ++e) {
          bool same = true;
          for (const auto& m : os::member(element, "sameAs"))
            same = same && os::stringValue(os::member(e->sent, os::stringOr(m))) ==
                               os::stringValue(os::member(c.request, os::stringOr(m)));
          if (!same) continue;
          const Context row{e->sent, e->id, e->millis, c.names, c.request};
          out.push_back(walk(os::member(element, "row"), row));
        }
        continue;
      }
      if (element.is_object() && element.contains("demoEachListed")) {
        std::istringstream items(
            textOf(os::member(c.sent, os::stringOr(element["demoEachListed"]))));
        for (std::string item; std::getline(items, item, ',');) {
          if (item.empty()) continue;
          Context one = c;
          one.item = &item;
          out.push_back(walk(os::member(element, "row"), one));
        }
        continue;
      }
      if (element.is_object() && element.contains("demoKeptRows")) {
        out.push_back(walk(keptRowOver(element), c));
        continue;
      }
      if (element.is_object()) {
        if (element.contains("demoIfSent") && !sentAll(element["demoIfSent"], c.sent)) continue;
        if (element.contains("demoUnlessKept") && allKept(idsIn(element["demoUnlessKept"], c)))
          continue;
        if (element.contains("demoIfKept")) {
          const os::Value marker = idsIn(element["demoIfKept"], c);
          if (!allKept(marker)) continue;
          // A row shown because a request was kept tells what that request sent, and when.
          if (const auto entry = latestKept(marker)) {
            const Context row{entry->sent, entry->id, entry->millis, c.names, c.request};
            out.push_back(walk(element, row));
            continue;
          }
        }
      }
      out.push_back(walk(element, c));
    }
    return out;
  }
  if (v.is_object()) {
    if (v.contains("demoCount")) return count(v);
    if (v.contains("demoKeptAt")) return keptAt(idsIn(v["demoKeptAt"], c));
    if (v.contains("demoKeptSent")) {
      const auto entry = latestKept(idsIn(v["demoKeptSent"], c));
      // The value shown for a kept request names what that request sent.
      if (entry && v.contains("value"))
        return walk(v["value"], Context{entry->sent, entry->id, entry->millis, c.names, c.request});
      const os::Value& sent = entry ? os::member(entry->sent, os::stringOr(os::member(v, "member")))
                                    : os::member(v, "otherwise");
      return entry && !sent.is_null() ? sent : walk(os::member(v, "otherwise"), c);
    }
    if (v.contains("demoValue")) return walk(v["demoValue"], c);
    os::Value out = os::Value::object();
    for (const auto& [key, child] : v.items())
      if (!isMarker(key)) out[key] = walk(child, c);
    return out;
  }
  return v;
}

std::optional<os::Value> DemoKept::sentAs(const std::string& name, const std::string& shownAs,
                                          const std::string& id) {
  const auto found = matchedAs(name, shownAs, id);
  return found ? std::optional<os::Value>(found->sent) : std::nullopt;
}

std::optional<DemoKept::Matched> DemoKept::matchedAs(const std::string& name,
                                                     const std::string& shownAs,
                                                     const std::string& id) {
  std::vector<Entry> entries;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = kept_.find(name);
    if (it != kept_.end()) entries = it->second;
  }
  const os::Value none;
  for (const auto& e : entries) {
    const Context c{e.sent, e.id, e.millis, none, e.sent};
    if (textOf(fill(shownAs, c)) == id) return Matched{e.sent, e.id, e.millis};
  }
  return std::nullopt;
}

os::Value DemoKept::shown(const os::Value& body, const os::Value& sent, std::int64_t keptId,
                          const os::Value& names) {
  const Context c{sent, keptId, static_cast<std::int64_t>(std::llround(os::Clock::now() * 1000)),
                  names, sent};
  return walk(body, c);
}

os::Value DemoKept::shownFor(const os::Value& body, const Matched& matched,
                             const os::Value& request, const os::Value& names) {
  const Context c{matched.sent, matched.id, matched.millis, names, request};
  return walk(body, c);
}
