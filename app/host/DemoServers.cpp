#include "app/host/DemoServers.h"

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <map>
#include <mutex>
#include <set>
#include <sstream>
#include <stdexcept>

#include "app/host/DemoAnswers.h"
#include "app/host/DemoIds.h"
#include "app/host/DemoKept.h"
#include "app/host/DemoMissionDetails.h"
#include "app/host/DemoWebPages.h"
#include "foundation/text/PLStringCrypto.h"
#include "foundation/text/PLStringDate.h"
#include "platform/os/Clock.h"
#include "platform/os/FileSystem.h"

namespace fs = std::filesystem;

namespace {

struct Rule {
  os::Value when;  // object or null
  int status = 200;
  os::Value body;
  os::Value answerRows;  // object or null
  os::Value rowsBy;      // object or null
  std::vector<std::string> uploadedRows;
  std::string uploadedRowsSameAs;  // the row member that must equal the request's own
  std::optional<DemoKept::Keep> keep;
  os::Value names;  // object or null
  // The details of the missions the lists show (no body of its own: passes on other ids).
  std::shared_ptr<const DemoMissionDetails::ListedMissions> listedMissions;
};

// What the demo back-end remembers of the requests it answered. Shared by the server's threads.
struct State {
  explicit State(const std::string& idsFile)
      : ids(idsFile, DemoIds::kFirstRowId),
        numbers(idsFile.empty() ? "" : idsFile + "-kept", 1),
        requests([this] { return numbers.next(); }) {}

  std::mutex mutex;
  DemoIds ids;                                // the ids of new rows (problems, reviews)
  DemoIds numbers;                            // the numbers of kept requests (a new task's id)
  std::map<std::string, os::Value> uploaded;  // table to the rows kept, as the server has them
  DemoKept requests;                          // the requests kept by a reply's "keep"

  // Keeps a row as the server now has it, in place of an earlier copy of the same unid.
  void keep(const std::string& table, os::Value row) {
    std::lock_guard<std::mutex> lock(mutex);
    os::Value& rows = uploaded[table];
    if (!rows.is_array()) rows = os::Value::array();
    for (auto& kept : rows) {
      if (row.contains("unid") && kept.contains("unid") && kept["unid"] == row["unid"]) {
        kept = std::move(row);
        return;
      }
    }
    rows.push_back(std::move(row));
  }
  os::Value kept(const std::string& table) {
    std::lock_guard<std::mutex> lock(mutex);
    auto it = uploaded.find(table);
    return it == uploaded.end() ? os::Value::array() : it->second;
  }

  std::int64_t newId() { return ids.next(); }
};

// The upload answer of an offline batch: a verdict for every row sent. Each array member of the
// request's JSON body ("hi_order_list" or "cka_order") gets, under its table's name (without
// "_list") in the body's "result", one accepted verdict per row with the row's "id" and "unid";
// a row of a table named in "newIds" that comes without an id gets a new one, as the server
// gives a new problem its id. Rows of the tables named in "keep" are kept as the server now has
// them (with that id, uploaded), for a later refresh to hand back.
void addVerdicts(os::Value& body, const os::Value& spec, const os::Value& request, State& state) {
  if (!request.is_object() || !body.is_object()) return;
  const std::string code = os::stringOr(os::member(spec, "code"));
  std::set<std::string> newIds, keep;
  for (const auto& table : os::member(spec, "newIds"))
    if (table.is_string()) newIds.insert(table.get<std::string>());
  for (const auto& table : os::member(spec, "keep"))
    if (table.is_string()) keep.insert(table.get<std::string>());
  if (!body.contains("result") || !body["result"].is_object()) body["result"] = os::Value::object();
  for (const auto& [key, rows] : request.items()) {
    if (!rows.is_array()) continue;
    std::string table = key;
    if (table.size() > 5 && table.compare(table.size() - 5, 5, "_list") == 0)
      table.erase(table.size() - 5);
    os::Value verdicts = os::Value::array();
    for (const auto& row : rows) {
      if (!row.is_object()) continue;
      os::Value verdict = os::Value::object();
      std::int64_t id = os::integerValue(os::member(row, "id"));
      if (id == 0 && newIds.count(table)) id = state.newId();
      verdict["id"] = id;
      if (row.contains("unid")) verdict["unid"] = row["unid"];
      verdict[code.empty() ? "resultCode" : code] = 1;
      verdicts.push_back(std::move(verdict));
      if (keep.count(table)) {
        os::Value kept = row;
        kept["id"] = id;
        kept["upFlag"] = 0;
        if (kept.contains("upflag")) kept["upflag"] = 0;
        // The server's copy is no longer the device's own new row.
        if (kept.contains("newflag")) kept["newflag"] = 0;
        state.keep(table, std::move(kept));
      }
    }
    body["result"][table] = std::move(verdicts);
  }
}

// The rows of a table kept from uploads that a refresh hands back: with `sameAs` ("batch_info_id")
// only those whose member equals the one the request sends for the table (its entry's member, else
// its own), so each batch gets its own rows.
os::Value uploadedRowsAsked(os::Value rows, const std::string& table, const std::string& sameAs,
                            const os::Value& request) {
  if (sameAs.empty()) return rows;
  std::optional<std::string> asked =
      os::stringValue(os::member(os::member(request, table), sameAs));
  if (!asked) asked = os::stringValue(os::member(request, sameAs));
  os::Value own = os::Value::array();
  for (auto& row : rows)
    if (asked && os::stringValue(os::member(row, sameAs)) == asked) own.push_back(std::move(row));
  return own;
}

// The whole file; empty when it cannot be read.
std::string readFile(const fs::path& path) {
  return os::fs::readFile(path.string()).value_or("");
}

std::string percentDecode(const std::string& s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '+') {
      out += ' ';
    } else if (s[i] == '%' && i + 2 < s.size() &&
               std::isxdigit(static_cast<unsigned char>(s[i + 1])) &&
               std::isxdigit(static_cast<unsigned char>(s[i + 2]))) {
      out += static_cast<char>(std::stoi(s.substr(i + 1, 2), nullptr, 16));
      i += 2;
    } else {
      out += s[i];
    }
  }
  return out;
}

// name=value&... pairs of a query or a form body.
std::map<std::string, std::string> formFields(const std::string& text) {
  std::map<std::string, std::string> out;
  std::istringstream in(text);
  std::string pair;
  while (std::getline(in, pair, '&')) {
    auto eq = pair.find('=');
    if (eq == std::string::npos) continue;
    out.emplace(percentDecode(pair.substr(0, eq)), percentDecode(pair.substr(eq + 1)));
  }
  return out;
}

// A request's members as one object: its JSON body members, then form fields, then query
// parameters, the first of a name winning (as `when` compares them).
os::Value requestFields(const FakeBackend::Request& request) {
  os::Value fields = request.json();
  if (!fields.is_object()) fields = os::Value::object();
  for (const auto& source : {formFields(request.body), formFields(request.query)})
    for (const auto& [key, value] : source)
      if (!fields.contains(key)) fields[key] = value;
  return fields;
}

// Whether every member of `when` equals, as text, the request's member of that name. A wanted
// {"encryptedDigestOf": text} matches a password as the sign-in screens send it: the MD5 digest
// of the text, encrypted with the demo deployment's public key (decrypted here with its private
// half); a wanted {"keptAs": name, "shownAs": text} matches the id of a request kept under the
// name, written as the text (a mission made while the host runs), and gives that request back in
// `matchedKept`.
bool matches(const os::Value& when, const FakeBackend::Request& request,
             const std::string& loginPrivateKey, DemoKept& kept,
             std::optional<DemoKept::Matched>& matchedKept) {
  matchedKept.reset();
  if (!when.is_object()) return true;
  const os::Value json = request.json();
  const auto form = formFields(request.body);
  const auto query = formFields(request.query);
  for (const auto& [key, wanted] : when.items()) {
    std::optional<std::string> have;
    if (json.is_object() && json.contains(key)) have = os::stringValue(json[key]);
    if (!have && form.count(key)) have = form.at(key);
    if (!have && query.count(key)) have = query.at(key);
    // null: the request does not send the member.
    if (wanted.is_null()) {
      if (have) return false;
      continue;
    }
    if (wanted.is_object() && wanted.contains("encryptedDigestOf")) {
      const auto plain = PLString::rsaDecryptString(have, loginPrivateKey, true);
      if (!have || !plain ||
          *plain != PLString::md5String(os::stringOr(wanted["encryptedDigestOf"])))
        return false;
      continue;
    }
    if (wanted.is_object() && wanted.contains("keptAs")) {
      if (!have) return false;
      matchedKept = kept.matchedAs(os::stringOr(wanted["keptAs"]),
                                   os::stringOr(os::member(wanted, "shownAs")), *have);
      if (!matchedKept) return false;
      continue;
    }
    const std::string want = wanted.is_string() ? wanted.get<std::string>() : os::toJSON(wanted);
    if (have != want) return false;
  }
  return true;
}

// A JSON member as text; a list of ids ["a", "b"] as "a,b", as a form sends it.
std::optional<std::string> askedText(const os::Value& v) {
  if (!v.is_array()) return os::stringValue(v);
  std::string joined;
  for (const auto& item : v) {
    if (!joined.empty()) joined += ',';
    joined += os::stringValue(item).value_or("");
  }
  return joined;
}

// A request member as the "when" conditions read it: JSON body member, form field, query
// parameter.
DemoAnswers::Asked askedOf(const FakeBackend::Request& request) {
  return [json = request.json(), form = formFields(request.body),
          query = formFields(request.query)](const std::string& key) -> std::optional<std::string> {
    if (json.is_object() && json.contains(key)) return askedText(json[key]);
    if (form.count(key)) return form.at(key);
    if (query.count(key)) return query.at(key);
    return std::nullopt;
  };
}

// The request's members, and those a rowsBy's "fromKept" takes from a kept request
// (DemoAnswers.h).
DemoAnswers::Asked askedOfKept(DemoAnswers::Asked asked, const os::Value& rowsBy, State& state) {
  const os::Value& fromKept = os::member(rowsBy, "fromKept");
  if (!fromKept.is_object() || fromKept.empty()) return asked;
  return [asked = std::move(asked), fromKept,
          &state](const std::string& key) -> std::optional<std::string> {
    if (!fromKept.contains(key)) return asked(key);
    const os::Value& spec = fromKept[key];
    const auto id = asked(os::stringOr(os::member(spec, "by")));
    if (!id || id->empty()) return std::nullopt;
    const auto sent = state.requests.sentAs(os::stringOr(os::member(spec, "as")),
                                            os::stringOr(os::member(spec, "shownAs")), *id);
    if (!sent) return std::nullopt;
    return askedText(os::member(*sent, os::stringOr(os::member(spec, "member"))));
  };
}

void substitute(os::Value& v, const std::map<std::string, std::string>& names) {
  if (v.is_string()) {
    // In place, and only in texts that name anything: most of a fixture's texts name nothing.
    std::string& s = v.get_ref<std::string&>();
    if (s.find("${") == std::string::npos) return;
    for (const auto& [name, value] : names)
      for (size_t at = s.find(name); at != std::string::npos; at = s.find(name, at + value.size()))
        s.replace(at, name.size(), value);
  } else if (v.is_structured()) {
    for (auto& child : v) substitute(child, names);
  }
}

}  // namespace

DemoServers::DemoServers(const std::string& demoDir, const std::string& idsFile) {
  std::time_t when = static_cast<std::time_t>(os::Clock::now() + 86400);
  std::tm tm{};
  gmtime_r(&when, &tm);
  char expires[40];
  std::strftime(expires, sizeof expires, "%Y-%m-%dT%H:%M:%S+0000", &tm);
  const std::map<std::string, std::string> names = {
      {"${storage.endpoint}", storage_.endpoint()},
      {"${storage.bucket}", storage_.bucket()},
      {"${storage.accessKeyId}", storage_.accessKeyId()},
      {"${storage.accessKeySecret}", storage_.secret()},
      {"${storage.securityToken}", storage_.securityToken()},
      {"${expires}", expires},
      {"${web.root}", webRoot()},
  };

  // The private half of the demo deployment's sign-in key ("LoginPublicKey" of the resources).
  std::string loginKey = readFile(fs::path(demoDir) / "login-private-key.txt");
  while (!loginKey.empty() && std::isspace(static_cast<unsigned char>(loginKey.back())))
    loginKey.pop_back();

  std::map<std::string, std::vector<Rule>> rules;  // path without leading "/" to its rules
  std::vector<fs::path> files;
  if (fs::is_directory(demoDir + "/backend"))
    for (const auto& entry : fs::directory_iterator(demoDir + "/backend"))
      if (entry.path().extension() == ".json") files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  std::vector<std::pair<std::string, os::Value>> fixtures;  // file name, its replies
  for (const auto& file : files) {
    auto parsed = os::parseJSON(readFile(file));
    if (!parsed || !os::member(*parsed, "replies").is_array())
      throw std::runtime_error("demo fixture " + file.string() + ": not {\"replies\": [...]}");
    fixtures.emplace_back(file.string(), std::move((*parsed)["replies"]));
  }
  // Replies made from the fixtures go first, ahead of the general replies of their paths; only
  // the fixtures' own replies are counted.
  std::vector<os::Value> all;
  for (const auto& [name, replies] : fixtures)
    for (const auto& r : replies) all.push_back(r);
  os::Value madeReplies = os::Value::array(
      {os::Value{{"path", DemoMissionDetails::kDetailPath}, {"listedMissions", true}}});
  fixtures.emplace(fixtures.begin(), "", std::move(madeReplies));
  const auto listedMissions = std::make_shared<const DemoMissionDetails::ListedMissions>(all);
  all.clear();
  for (auto& [fileName, replies] : fixtures) {
    const fs::path file(fileName);
    const bool made = fileName.empty();
    // The parsed file is dropped afterwards: its conditions and bodies move into the rules.
    for (auto& r : replies) {
      std::string path = os::stringOr(os::member(r, "path"));
      if (path.empty())
        throw std::runtime_error("demo fixture " + file.string() + ": a reply without \"path\"");
      path.erase(0, path.find_first_not_of('/'));
      Rule rule;
      if (r.contains("when")) rule.when = std::move(r["when"]);
      if (r.contains("answerRows")) rule.answerRows = std::move(r["answerRows"]);
      if (r.contains("rowsBy")) rule.rowsBy = std::move(r["rowsBy"]);
      const os::Value& uploaded = os::member(r, "uploadedRows");
      for (const auto& table : uploaded.is_object() ? os::member(uploaded, "tables") : uploaded)
        if (table.is_string()) rule.uploadedRows.push_back(table.get<std::string>());
      rule.uploadedRowsSameAs = os::stringOr(os::member(uploaded, "sameAs"));
      rule.status = r.contains("status") ? static_cast<int>(os::integerValue(r["status"])) : 200;
      if (r.contains("body")) rule.body = std::move(r["body"]);
      substitute(rule.body, names);
      try {
        rule.keep = DemoKept::parseKeep(os::member(r, "keep"));
      } catch (const std::runtime_error& e) {
        throw std::runtime_error("demo fixture " + file.string() + ": " + e.what());
      }
      if (r.contains("names")) rule.names = std::move(r["names"]);
      if (made && r.contains("listedMissions")) rule.listedMissions = listedMissions;
      rules[path].push_back(std::move(rule));
      if (!made) ++replyCount_;
    }
  }
  auto state = std::make_shared<State>(idsFile);
  for (auto& [path, pathRules] : rules) {
    backend_.respond(path, [list = std::move(pathRules), loginKey,
                            state](const FakeBackend::Request& request) {
      FakeBackend::Reply reply;
      reply.status = 404;
      reply.contentType = "text/plain";
      reply.body = "no demo reply matches this request";
      for (const auto& rule : list) {
        std::optional<DemoKept::Matched> matchedKept;
        if (!matches(rule.when, request, loginKey, state->requests, matchedKept)) continue;
        if (rule.listedMissions) {
          const auto id = askedOf(request)("id");
          auto body = id ? rule.listedMissions->detail(*id, requestFields(request), state->requests)
                         : std::nullopt;
          if (!body) continue;
          reply.status = 200;
          reply.body = os::toJSON(*body);
          reply.contentType = "application/json";
          break;
        }
        const os::Value sent = requestFields(request);
        const std::int64_t keptId = rule.keep ? state->requests.keep(*rule.keep, sent) : 0;
        reply.status = rule.status;
        if (rule.body.is_string()) {
          reply.body = rule.body.get<std::string>();
        } else {
          os::Value body = matchedKept
                               ? state->requests.shownFor(rule.body, *matchedKept, sent, rule.names)
                               : state->requests.shown(rule.body, sent, keptId, rule.names);
          if (rule.rowsBy.is_object())
            DemoAnswers::keepAskedRows(body, rule.rowsBy,
                                       askedOfKept(askedOf(request), rule.rowsBy, *state));
          DemoAnswers::fillAges(body, PLString::getCurrentTimeWithFormatterString("yyyy-MM-dd"));
          if (rule.answerRows.is_object())
            addVerdicts(body, rule.answerRows, request.json(), *state);
          for (const auto& table : rule.uploadedRows) {
            os::Value rows = uploadedRowsAsked(state->kept(table), table, rule.uploadedRowsSameAs,
                                               request.json());
            if (rows.empty() || !body.is_object()) continue;
            if (!body.contains("result") || !body["result"].is_object())
              body["result"] = os::Value::object();
            body["result"][table] = std::move(rows);
          }
          reply.body = os::toJSON(body);
          reply.contentType = "application/json";
        }
        break;
      }
      return reply;
    });
  }

  DemoWebPages::serve(backend_, demoDir + "/web");

  // Each file's key is its path below the storage folder.
  const std::string objects = demoDir + "/storage";
  for (const std::string& key : os::fs::listRecursive(objects)) {
    storage_.putObject(key, readFile(fs::path(objects) / key));
    ++objectCount_;
  }
}

DemoServers::~DemoServers() = default;

std::string DemoServers::webRoot() const {
  const std::string root = backend_.baseUrl();  // "http://127.0.0.1:<port>/api/v1/"
  return root.substr(0, root.find('/', root.find("//") + 2));
}
