#pragma once
// What the demo back-end keeps of the requests it answered, for as long as the host runs, and how
// a reply shows it, so that what a person does (a problem rechecked, an order grabbed, a task or a
// visit made) stays done in the lists that show it. Fixture members:
//
//   "keep": {"as": "name"}                    on a reply: keeps each request it answers (its JSON
//                                             body members, form fields and query parameters)
//                                             under the name, with a new number and the time
//   "keep": {"as": "name", "ids": "member"}   ... and the ids the member lists ("1,2" or 7)
//   "keep": {"as": "name", "idsBut": "member"}  ... every id but those the member lists (a
//                                             selection of all rows with exceptions)
//   "keep": {"as": ..., "idsBut": ..., "among": [ids]}  ... of those ids only: the rows of the
//                                             list the selection was made in
//   "names": {"member": {"value": "text"}}    on a reply: what ${name.member} shows for a value
//
// In a reply body:
//   {"demoIfKept": {"name": id}}, {"demoUnlessKept": {"name": [ids]}} on an array element: shown
//       only while the id (every id of a list) is kept under the name / not; more names: all hold;
//       an id may be a text such as ${sent.orderId} (the mission a detail is made for), here and
//       in "demoKeptAt" and "demoKeptSent";
//       a name "one|other": kept under either. An element shown by "demoIfKept" is a kept row:
//       its texts name the request kept last under its first name with its first id (a
//       decision's opinion, ${date.now} the time it was made)
//   {"demoIfSent": {"member": "value"}}      on an array element: shown only while the request
//       (in a kept row: the kept request) sent the member with that value (as text)
//   {"demoEachListed": "member", "row": {...}}   an array element that stands for one row per item
//       of the member as sent, a text split at "," (${item}: the item): photos sent as a list
//   {"demoValue": v, ...}                     an element sent as v (a text or number in a list)
//   {"demoKeptRows": {"as": "name", "rows": "member", "by": "objId", "lists": {"tagData":
//   "tagId"}},
//    ...}   an array element as the requests kept under the name have made it: each row of their
//       list "member" whose "by" equals the element's sets its members over the element's, in the
//       order kept, a list named in "lists" item by item (the item of the same key replaced or
//       added): a customer's tags as last saved
//   {"demoEachKept": "name", "row": {...}, "sameAs": ["member"]}   an array element that stands
//       for one row per request kept under the name, newest first, made from "row"; with
//       "sameAs", only the kept requests whose members equal the answered request's own
//   {"demoCount": n, "plusKept": {"name": [ids]}, "minusKept": {...}, "plusEachKept": "name"}
//       a number: n, plus or minus one for each listed id kept, plus one per request kept
//   {"demoKeptAt": {"name": id}}             the time the id was last kept under the name
//       (milliseconds since 1970, as text), null while it is not: a grabbed order's grab time
//   {"demoKeptSent": {"name": id}, "member": "m", "otherwise": v}   what the request kept last
//       under the name with the id sent as "m" ("value": w instead: w, its texts naming that
//       request), v while none is kept (a decided quote's status, a postponement's state)
//   texts: ${sent.member} (the member as sent), ${name.member} (its name from "names"),
//       ${date.member} (milliseconds as "yyyy-MM-dd HH:mm", local time; ${date.now} the time
//       itself), ${list.member} (a text split at ","), ${json.member} (a text sent as JSON, as
//       its value: photos sent as a list in a text), ${now} (milliseconds since 1970),
//       ${keptId} (the kept request's number).
//       In a kept row they name the kept request and the time it was kept; elsewhere the request
//       being answered (${keptId}: the number of the request this reply keeps). A text that is
//       one placeholder alone takes its value as sent (a number stays a number; ${list.}: an
//       array).
//
// Thread-safe: the servers answer from their own threads.
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/os/Value.h"

class DemoKept final {
 public:
  struct Keep {
    std::string as;
    std::string ids;              // member listing the ids kept
    std::string idsBut;           // member listing the ids not kept
    std::set<std::string> among;  // with idsBut: the ids it may keep (empty: any)
  };
  // Where the numbers of kept requests come from; nothing: 1, 2, 3...
  explicit DemoKept(std::function<std::int64_t()> newId = nullptr);
  // A reply's "keep" member; nullopt for null. Throws std::runtime_error when it is malformed.
  static std::optional<Keep> parseKeep(const os::Value& keep);

  // Keeps a request's members (an object); returns its number.
  std::int64_t keep(const Keep& how, const os::Value& sent);

  // The members of the request kept under the name whose id, written as `shownAs` (a text of
  // ${keptId} and ${sent.member}, as a list row shows the kept request), reads `id`; nullopt when
  // none does.
  std::optional<os::Value> sentAs(const std::string& name, const std::string& shownAs,
                                  const std::string& id);

  // A kept request as a reply matched it by id: what it sent, its number and when it was kept.
  struct Matched {
    os::Value sent;
    std::int64_t id = 0;
    std::int64_t millis = 0;
  };
  std::optional<Matched> matchedAs(const std::string& name, const std::string& shownAs,
                                   const std::string& id);

  // The body as it shows now, for a request with these members; `keptId` is the number of the
  // request that this reply kept (0: none). `names` is the reply's "names".
  os::Value shown(const os::Value& body, const os::Value& sent, std::int64_t keptId,
                  const os::Value& names);
  // The body of a reply that matched a kept request by id: its texts name that request, its
  // number and the time it was kept; "sameAs" compares with the request being answered.
  os::Value shownFor(const os::Value& body, const Matched& matched, const os::Value& request,
                     const os::Value& names);

 private:
  struct Entry {
    os::Value sent;
    std::int64_t id = 0;
    std::int64_t millis = 0;
    bool allBut = false;
    std::set<std::string> ids;
    std::set<std::string> among;
  };
  struct Context {
    const os::Value& sent;
    std::int64_t keptId;
    std::int64_t millis;
    const os::Value& names;
    const os::Value& request;           // the request being answered
    const std::string* item = nullptr;  // in a "demoEachListed" row: its item
  };

  // `name` may list alternatives, "one|other".
  bool isKept(const std::string& name, const std::string& id);
  // Whether every id an element's marker lists is kept under its name, for every name.
  bool allKept(const os::Value& marker);
  // The request kept last under the marker's first name (or any of its alternatives) with its
  // first id; nullopt when none is.
  std::optional<Entry> latestKept(const os::Value& marker);
  // An element with "demoKeptRows" as the rows kept since have made it.
  os::Value keptRowOver(const os::Value& element);
  // Whether `sent` has every member of `wanted` with its value, compared as text.
  static bool sentAll(const os::Value& wanted, const os::Value& sent);
  std::int64_t count(const os::Value& spec);
  os::Value keptAt(const os::Value& spec);
  // A marker's ids with their texts filled (a mission's own id: ${sent.orderId}).
  os::Value idsIn(const os::Value& marker, const Context& c);
  os::Value walk(const os::Value& v, const Context& c);
  os::Value fill(const std::string& text, const Context& c);

  std::mutex mutex_;
  std::map<std::string, std::vector<Entry>> kept_;
  std::int64_t lastId_ = 0;
  std::function<std::int64_t()> newId_;
};
