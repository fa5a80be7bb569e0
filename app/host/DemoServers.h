#pragma once
// The demo back-end and the demo object storage the host runs when no back-end is given: the
// fake servers (tools/servers) answering from the fixture files of a demo folder (app/demo):
//
//   backend/*.json   {"replies":[{"path", "when"?, "status"?, "body"}...]}, files in name order.
//                    A request gets the first reply of its path whose "when" members all equal
//                    the request's own (JSON body members, form fields or query parameters, as
//                    text; a wanted {"encryptedDigestOf": "secret"} matches a password sent
//                    as the sign-in screens send "secret", with the key login-private-key.txt;
//                    a wanted null matches a request that does not send the member; a
//                    wanted {"keptAs": "name", "shownAs": "T${keptId}"} matches the id of a
//                    request kept under the name, written as "shownAs", DemoKept.h, and the
//                    texts of that reply then name what the matched request sent);
//                    "body" is sent as JSON (a text is sent as it is). What the back-end
//                    remembers is what replies keep: a reply's "keep" keeps the requests it
//                    answers, and a body shows them (rows leaving or joining a list, counts,
//                    a decision's opinion and time in its trail, rows made from what was sent):
//                    app/host/DemoKept.h. "answerRows":
//                    {"code": "resultCode", "newIds": ["hi_order"]} adds to the body's
//                    "result" an accepted verdict (with "id", "unid" and the code 1) for
//                    every row of every array sent in the JSON body ("x_list" answers as
//                    "x"), a new id for rows of the tables named without one; "keep":
//                    ["cka_order"] keeps those rows, and a reply with "uploadedRows":
//                    {"tables": ["cka_order"], "sameAs": "batch_info_id"} hands them back
//                    under its "result", those of the batch asked for only (the row member
//                    equal to the request's entry of the table, or its own member; a plain
//                    list of tables hands back every row). "rowsBy" keeps the rows the
//                    request asks for (DemoAnswers.h). In texts,
//                    ${storage.endpoint}, ${storage.bucket}, ${storage.accessKeyId},
//                    ${storage.accessKeySecret}, ${storage.securityToken} name the demo object
//                    storage, ${expires} a time one day ahead ("2026-01-02T00:00:00+0000"),
//                    ${web.root} the demo server's root and ${ageOn:yyyy-MM-dd} an age on the
//                    day of the answer. Every listed mission gets a detail of its own
//                    (DemoMissionDetails.h).
//   storage/...      objects of the demo bucket, keyed by their path below storage/.
//   web/...          pages of the demo back-end, served at their path below web/.
//
// Construct on the main thread; the servers answer from their own threads.
#include <memory>
#include <string>
#include <vector>

#include "tools/servers/FakeBackend.h"
#include "tools/servers/FakeObjectStorage.h"

class DemoServers final {
 public:
  // Starts both servers and loads the folder's fixtures; throws std::runtime_error when a
  // fixture file is not valid. The ids the back-end gives go on from those of the earlier runs
  // that kept theirs in `idsFile` and, for kept requests, `idsFile`-kept (empty: not kept,
  // DemoIds.h).
  explicit DemoServers(const std::string& demoDir, const std::string& idsFile = "");
  ~DemoServers();
  DemoServers(const DemoServers&) = delete;
  DemoServers& operator=(const DemoServers&) = delete;

  FakeBackend& backend() { return backend_; }
  FakeObjectStorage& storage() { return storage_; }
  // The demo server's root ("http://127.0.0.1:<port>"): the host of the demo's web pages.
  std::string webRoot() const;
  // How many replies and objects were loaded.
  size_t replyCount() const { return replyCount_; }
  size_t objectCount() const { return objectCount_; }

 private:
  FakeObjectStorage storage_{"pl-demo-bucket"};
  FakeBackend backend_;
  size_t replyCount_ = 0;
  size_t objectCount_ = 0;
};
