// The mission process service against the fake back-end: what each kind's answer leaves in the
// service, the per-account caches, and the direct operations' requests.
#include "missions/process/PLMissionProcessHandle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "foundation/session/PLHistorySearchFileManager.h"
#include "missions/process/PLMissionProgressREportRequestModel.h"
#include "missions/process/PLMissonRequestModel.h"
#include "platform/device/ObjectStorageSigning.h"
#include "platform/os/DispatchQueue.h"
#include "tests/missions/process/ProcessTest.h"
#include "ui/base/PLToast.h"

namespace {

// Paths that several places below share, so that the reply scripted for an endpoint and the
// request looked up afterwards name the same one.
constexpr const char* kMaintener = "app/task/queryMaintener";
constexpr const char* kCloseReasons = "yqxbase/base/dic/query";
constexpr const char* kProcessList = "cs/task/setProcessList";
constexpr const char* kCloseApproval = "cs/task/closeApproval";

// Goes through JSON text, so checks compare parsed content and the order of an object's keys does
// not matter. Text that is not JSON would throw here and fail the test.
nlohmann::json plain(const os::Value& v) {
  return nlohmann::json::parse(os::toJSON(v));
}

// An entry without an id shows as "-" and keeps its place, so a missing id makes the comparison
// fail visibly instead of shortening the list.
std::vector<std::string> ids(const PLMissionProcessHandle::Workers& workers) {
  std::vector<std::string> out;
  for (const auto& w : workers) out.push_back(w->id.value_or("-"));
  return out;
}

// Collects each entry's id, not its jcplCode or pgplCode; an entry without an id shows as "-".
std::vector<std::string> codes(const PLMissionProcessHandle::Categories& categories) {
  std::vector<std::string> out;
  for (const auto& c : categories) out.push_back(c->id.value_or("-"));
  return out;
}

// The service writes its caches on the global queue, so the queue is drained first; without that
// the read could come before the write and find nothing. The account is a parameter, which lets a
// test look into the files of an account that is not signed in.
std::optional<os::Value> cached(std::int64_t type, const std::string& account) {
  os::DispatchQueue::global()->drain();
  return PLHistorySearchFileManager::readHistorySearchDataWithSearchType(type, account);
}

// The query's name-value pairs, decoded.
std::vector<std::pair<std::string, std::string>> queryPairs(const std::string& query) {
  std::vector<std::pair<std::string, std::string>> pairs;
  size_t start = 0;
  // An empty query gives no pairs. After the last item start is one past the end, which stops the
  // loop: for "id=7" the size is 4, end is 4 and start becomes 5. A query ending in "&" gives one
  // more pair of empty strings.
  while (start <= query.size() && !query.empty()) {
    // find returns npos when no "&" is left, and min turns that into the end of the query.
    const size_t end = std::min(query.find('&', start), query.size());
    const std::string item = query.substr(start, end - start);
    // An item without "=" becomes a name with an empty value, because equals is then the item's
    // size and the value starts at its end.
    const size_t equals = std::min(item.find('='), item.size());
    // Each half is decoded only after the split, so an escaped "&" or "=" stays inside its value:
    // "id=7%26x%3D1" gives the one pair id and "7&x=1". A half that cannot be decoded shows as
    // "?".
    pairs.emplace_back(
        os::objectstorage::percentDecode(item.substr(0, equals)).value_or("?"),
        os::objectstorage::percentDecode(item.substr(std::min(equals + 1, item.size())))
            .value_or("?"));
    start = end + 1;
  }
  return pairs;
}

// Builds the reply object that holdOnce takes, with the remaining fields left at their defaults.
FakeBackend::Reply reply(const std::string& body) {
  FakeBackend::Reply r;
  r.body = body;
  return r;
}

// The toast is one shared instance, so its label can still hold an earlier text. Loops that expect
// the same toast on each pass clear the label first, or the text of the previous pass would
// satisfy the check.
std::string toastText() {
  return PLToast::shareInstance().label()->text();
}

}  // namespace

// Gives each test a new service whose request model already holds order 42. The two helpers script
// a successful answer for a path and then run one look-up of the given kind, so the path passed in
// has to be the one that kind requests.
class PLMissionProcessHandleTest : public ProcessTest {
 protected:
  void SetUp() override {
    ProcessTest::SetUp();
    handle = std::make_shared<PLMissionProcessHandle>();
    handle->setRequestModel(PLMissionProcessRequestModel::model());
    // The kinds that look up by mission read this id from the service, not from an argument: kind
    // 10 sends it as {"orderId": "42"} in the body, kind 9 as orderId=42 in the query.
    handle->requestModel()->orderId = "42";
  }
  // These look-ups take no body; their parameters come from the models set on the service
  // beforehand, requestModel or, for kind 4, workersModel.
  Outcome workers(std::int64_t kind, const char* path, const std::string& result) {
    backend.reply(path, ok(result));
    return run([&](Done done, Failure failed) { handle->fetchWorkersByType(kind, done, failed); });
  }
  // The body may stay null for the tests that do not care what is sent; the service then still
  // makes the request.
  Outcome list(std::int64_t kind, const char* path, const std::string& result,
               std::shared_ptr<PLRequestRootModel> body = nullptr) {
    backend.reply(path, ok(result));
    return run([&](Done done, Failure failed) { handle->getListType(kind, body, done, failed); });
  }

  std::shared_ptr<PLMissionProcessHandle> handle;
};

// ---- submissions ----

TEST_F(PLMissionProcessHandleTest, ASubmissionKeepsTheAnswersIdAsTheReportId) {
  struct Case {
    const char* result;
    std::optional<std::string> reportID;
  };
  // The rows run in order on one service, so each starts from the id the row before it left. The
  // "8" expected in the third and fourth rows is the second row's id, and the last row, a
  // dictionary with entries but no id, clears it. A number is kept as text.
  const Case cases[] = {
      {R"({"id": "R7"})", "R7"},
      {R"({"id": 8})", "8"},
      {R"({})", "8"},      // an empty dictionary leaves it
      {R"(["R9"])", "8"},  // so does a list
      {R"({"x": 1})", std::nullopt},
  };
  for (const auto& c : cases) {
    backend.reply("cs/task/intNewReport", ok(c.result));
    auto body = PLMissionProcessRequestModel::model();
    body->progressStatus = "JZ12";
    auto outcome =
        run([&](Done done, Failure failed) { handle->submitByType(3, body, done, failed); });
    EXPECT_EQ(outcome.successes, 1);
    EXPECT_EQ(handle->reportID(), c.reportID) << c.result;
  }
  // Only the property that was set is in the body; the unset ones are left out instead of being
  // sent as null.
  EXPECT_EQ(plain(backend.lastRequest("cs/task/intNewReport")->json()),
            nlohmann::json({{"progressStatus", "JZ12"}}));

  // Kind 0 posts to another path than kind 3. The last row above left the report id empty, and a
  // refused submission must not fill it; the server's error text reaches the failure callback.
  backend.reply("cs/task/theNewContact", R"({"success":0,"error":"提交失败"})");
  auto failed = run([&](Done done, Failure fail) {
    handle->submitByType(0, PLMissionProcessRequestModel::model(), done, fail);
  });
  EXPECT_EQ(failed.failureText, "提交失败");
  EXPECT_EQ(handle->reportID(), std::nullopt);
}

// ---- worker and evaluation look-ups ----

TEST_F(PLMissionProcessHandleTest, TheMissionsWorkersAndTheirJoinedIds) {
  struct Case {
    const char* result;
    std::vector<std::string> workers;
    std::optional<std::string> joined;
  };
  // Again the rows build on each other. An empty list sets the joined ids to an empty string, not
  // to no value, and the number 3 joins as text. The last row answers with a dictionary, so "w4"
  // is still the joined text from the row before while the worker list is already empty.
  const Case cases[] = {
      {R"([{"id": "w1", "name": "甲"}, {"id": "w2"}, {"id": 3}])", {"w1", "w2", "3"}, "w1,w2,3"},
      {R"([])", {}, ""},
      {R"([{"id": "w4"}])", {"w4"}, "w4"},
      {R"({"id": "w5"})", {}, "w4"},  // not a list: no workers, the ids stay
  };
  for (const auto& c : cases) {
    auto outcome = workers(10, kMaintener, c.result);
    EXPECT_EQ(outcome.successes, 1);
    EXPECT_EQ(ids(handle->choosedWorkerArray()), c.workers) << c.result;
    EXPECT_EQ(handle->choosedWorkerArrayIDS(), c.joined) << c.result;
  }
  EXPECT_EQ(plain(backend.lastRequest(kMaintener)->json()), nlohmann::json({{"orderId", "42"}}));
}

// The repair party's list fills the maintenance fields, the mission's lists the plain ones; the
// selection tick stays on the device.
TEST_F(PLMissionProcessHandleTest, EachWorkerListFillsItsOwnFields) {
  // Each list as the server sends it; the tick is never read.
  const char* partyEntry =
      R"({"maintenanceId": "m1", "maintenanceName": "张", "maintenancePhone": "1", "isSelect": true})";
  // The tick is a boolean in the party's entry and text in this one; neither form may reach
  // isSelect.
  const char* missionEntry = R"({"id": "i1", "name": "李", "phone": "2", "isSelect": "1"})";
  // Kind 4 sends this model and not the one with the order id, so the request checked below holds
  // only builderId and projectId.
  auto body = PLMissionAddNewWorkerRequestModel::model();
  body->builderId = 5;
  body->projectId = 6;
  handle->setWorkersModel(body);
  // The party's workers come wrapped in a dictionary under maintenanceList and go into
  // workerArray. Kind 10 below gets a bare list and fills choosedWorkerArray, so each result is
  // checked in its own array.
  workers(4, "cs/task/maintenanceWorker",
          std::string(R"({"maintenanceList": [)") + partyEntry + "]}");
  EXPECT_EQ(plain(backend.lastRequest("cs/task/maintenanceWorker")->json()),
            nlohmann::json({{"builderId", 5}, {"projectId", 6}}));
  ASSERT_EQ(handle->workerArray().size(), 1u);
  auto& fromParty = *handle->workerArray()[0];
  EXPECT_EQ(fromParty.maintenanceId, "m1");
  EXPECT_EQ(fromParty.maintenanceName, "张");
  EXPECT_EQ(fromParty.maintenancePhone, "1");
  EXPECT_EQ(fromParty.id, std::nullopt);
  EXPECT_EQ(fromParty.name, std::nullopt);
  EXPECT_EQ(fromParty.phone, std::nullopt);
  EXPECT_FALSE(fromParty.isSelect);

  workers(10, kMaintener, std::string("[") + missionEntry + "]");
  ASSERT_EQ(handle->choosedWorkerArray().size(), 1u);
  auto& chosen = *handle->choosedWorkerArray()[0];
  EXPECT_EQ(chosen.id, "i1");
  EXPECT_EQ(chosen.name, "李");
  EXPECT_EQ(chosen.phone, "2");
  EXPECT_EQ(chosen.maintenanceId, std::nullopt);
  EXPECT_EQ(chosen.maintenanceName, std::nullopt);
  EXPECT_EQ(chosen.maintenancePhone, std::nullopt);
  EXPECT_FALSE(chosen.isSelect);

  // The tick is kept off the wire in the other direction too: even when set, it is missing from
  // the dictionary a request would be built from.
  chosen.isSelect = true;
  EXPECT_FALSE(chosen.toDictionary().contains("isSelect"));
}

TEST_F(PLMissionProcessHandleTest, EvaluatedWorkersCarryTheirScores) {
  // The two scores arrive once as a number and once as text, and both are kept as text. The second
  // worker's detail is not a list; that worker still counts, with an empty star list and not a
  // null one.
  auto outcome = workers(11, "app/task/queryDimension", R"([
    {"name": "甲", "phone": "1", "evaluateResultDetail": [
      {"dimensionName": "态度", "scoreValue": 5}, {"dimensionName": "质量", "scoreValue": "3"}]},
    {"name": "乙", "evaluateResultDetail": "none"}])");
  EXPECT_EQ(outcome.successes, 1);
  const auto& chosen = handle->choosedWorkerArray();
  ASSERT_EQ(chosen.size(), 2u);
  EXPECT_EQ(chosen[0]->name, "甲");
  EXPECT_EQ(chosen[0]->phone, "1");
  ASSERT_TRUE(chosen[0]->starArray);
  ASSERT_EQ(chosen[0]->starArray->size(), 2u);
  EXPECT_EQ((*chosen[0]->starArray)[0]->name, "态度");
  EXPECT_EQ((*chosen[0]->starArray)[0]->scoreValue, "5");
  EXPECT_EQ((*chosen[0]->starArray)[1]->name, "质量");
  EXPECT_EQ((*chosen[0]->starArray)[1]->scoreValue, "3");
  EXPECT_TRUE(chosen[1]->starArray && chosen[1]->starArray->empty());

  // An answer that is not a list empties the workers kept from the answer before.
  workers(11, "app/task/queryDimension", R"({"name": "甲"})");
  EXPECT_TRUE(handle->choosedWorkerArray().empty());
}

TEST_F(PLMissionProcessHandleTest, TheEvaluationTemplateIsKeptAsSentAndCached) {
  // The extra key tells the two forms apart: the service and the cache keep the entry exactly as
  // sent, extra included, while entries read back from the cache hold only the rating record's own
  // properties.
  const char* dimensions = R"([{"dimensionId": "d1", "name": "态度", "extra": 1}])";
  workers(9, "app/task/queryTemplate",
          std::string(R"({"id": 77, "dimensions": )") + dimensions + "}");
  EXPECT_EQ(backend.lastRequest("app/task/queryTemplate")->query, "orderId=42");
  EXPECT_EQ(plain(handle->evaluateInfos()), nlohmann::json::parse(dimensions));
  EXPECT_EQ(handle->mouldID(), "77");
  auto stored = cached(PLMissionProcessHandle::EvaluateHistory, "A");
  ASSERT_TRUE(stored);
  EXPECT_EQ(plain(*stored), nlohmann::json::parse(dimensions));

  // Another shape changes nothing.
  workers(9, "app/task/queryTemplate", R"([{"id": 78}])");
  EXPECT_EQ(handle->mouldID(), "77");
  EXPECT_EQ(plain(handle->evaluateInfos()), nlohmann::json::parse(dimensions));

  // Read back from the cache, each entry is a rating record.
  auto fresh = std::make_shared<PLMissionProcessHandle>();
  // A second service has no answer of its own, so what it shows can only come from the cache file
  // written above for account A.
  fresh->readEvaluateHistorySuccess();
  EXPECT_EQ(plain(fresh->evaluateInfos()),
            nlohmann::json::parse(R"([{"dimensionId": "d1", "name": "态度"}])"));
}

// ---- list look-ups ----

TEST_F(PLMissionProcessHandleTest, EstimateCategoriesSplitByCode) {
  // One entry for each combination of the two codes. An entry with a jcplCode goes to the JC list
  // even if it has a pgplCode as well, so "both" is missing from the PG list. An empty code counts
  // the same as an absent one, and "neither" appears only in the basic list, which keeps all four
  // in the answer's order.
  auto outcome = list(13, "app/task/queryPgpl", R"({"contractInfo": [
      {"id": "both", "jcplCode": "J1", "pgplCode": "P1"},
      {"id": "pg", "jcplCode": "", "pgplCode": "P2"},
      {"id": "jc", "jcplCode": "J3"},
      {"id": "neither", "jcplCode": "", "pgplCode": ""}]})");
  EXPECT_EQ(outcome.successes, 1);
  EXPECT_EQ(codes(handle->categoryJCModels()), (std::vector<std::string>{"both", "jc"}));
  EXPECT_EQ(codes(handle->categoryPGModels()), (std::vector<std::string>{"pg"}));
  EXPECT_EQ(codes(handle->basicPGJCModels()),
            (std::vector<std::string>{"both", "pg", "jc", "neither"}));
  EXPECT_EQ(handle->categoryJCModels()[0]->pgplCode, "P1");  // the record keeps both codes

  // A dictionary without contractInfo empties all three lists, so no category of an earlier answer
  // stays selectable.
  list(13, "app/task/queryPgpl", R"({"other": []})");
  EXPECT_TRUE(handle->basicPGJCModels().empty());
  EXPECT_TRUE(handle->categoryPGModels().empty());
  EXPECT_TRUE(handle->categoryJCModels().empty());
}

TEST_F(PLMissionProcessHandleTest, ResponsibilityParties) {
  const char* path = "app/task/queryContractResponsibilityParty";
  list(14, path, R"({"builderInfo": [{"id": "b1", "name": "甲方"}]})");
  ASSERT_EQ(handle->buildersArray().size(), 1u);
  EXPECT_EQ(handle->buildersArray()[0]->name, "甲方");
  // A bare list is not the expected dictionary, so the parties of the answer before are cleared
  // instead of kept.
  list(14, path, R"([{"id": "b1"}])");
  EXPECT_TRUE(handle->buildersArray().empty());
}

TEST_F(PLMissionProcessHandleTest, AReportReadCopiesItsCloseApproval) {
  auto body = PLMissionProgressREportRequestModel::model();
  body->progressReportId = "R1";
  // Several fields change name on the way in: approverName becomes approvalName, imgUrlList
  // maintenanceList, voiceList voice, repairList beforeMaintenanceList and timeOutRemark
  // timeoutRemark. The single signedFileUrl becomes a list of one, and the state code JZ13 is
  // replaced by its display text. Keys the report does not have, such as unknown, do no harm.
  list(7, kCloseApproval, R"({"closeAproval": {
      "approvalNote": "同意", "closeReasonVal": "业主取消", "approvalStatus": "1",
      "approverName": "王", "id": "R1", "imgUrlList": ["a.png"], "progressDescrible": "已修",
      "voiceList": ["v.mp3"], "orderTitle": "漏水", "signedFileUrl": "sign.png",
      "repairList": ["b.png"], "timeOutRemark": "迟到", "progressStatus": "JZ13",
      "businessLink": "x", "unknown": 1}})",
       body);
  EXPECT_EQ(plain(backend.lastRequest(kCloseApproval)->json()),
            nlohmann::json({{"progressReportId", "R1"}}));
  auto report = handle->reportModel();
  ASSERT_TRUE(report);
  EXPECT_EQ(report->approvalNote, "同意");
  EXPECT_EQ(report->closeReasonVal, "业主取消");
  EXPECT_EQ(report->approvalStatus, "1");
  EXPECT_EQ(report->approvalName, "王");
  EXPECT_EQ(report->id, "R1");
  // The braces around one string build a JSON array, so the expected value is a list with one
  // entry and not the bare string.
  EXPECT_EQ(plain(report->maintenanceList), nlohmann::json({"a.png"}));
  EXPECT_EQ(report->progressDescrible, "已修");
  EXPECT_EQ(plain(report->voice), nlohmann::json({"v.mp3"}));
  EXPECT_EQ(report->orderTitle, "漏水");
  EXPECT_EQ(plain(report->signedResourceId), nlohmann::json({"sign.png"}));
  EXPECT_EQ(plain(report->beforeMaintenanceList), nlohmann::json({"b.png"}));
  EXPECT_EQ(report->timeoutRemark, "迟到");
  EXPECT_EQ(report->progressStatus, "已完成");

  // An answer that is not a dictionary keeps the report.
  list(7, kCloseApproval, R"(["R2"])", body);
  // This compares the pointers, so the very same report object has to be still in place, not an
  // equal copy.
  EXPECT_EQ(handle->reportModel(), report);
}

TEST_F(PLMissionProcessHandleTest, AReportsStateAndSignatureReadBack) {
  struct Case {
    const char* entry;
    const char* state;
    bool signedList;
  };
  // JZ14, the unknown code JZ42 and a missing code all read as the same closed state. An empty,
  // absent or null signature address leaves the signature null, not an empty list. The last row
  // follows the one with a signature, so it also shows that each answer starts a new report and
  // nothing carries over.
  const Case cases[] = {
      {R"({"progressStatus": "JZ14", "signedFileUrl": ""})", "非正常关闭", false},
      {R"({"progressStatus": "JZ42"})", "非正常关闭", false},
      {R"({"signedFileUrl": "s.png"})", "非正常关闭", true},
      {R"({"progressStatus": "JZ18", "signedFileUrl": null})", "验收通过", false},
  };
  for (const auto& c : cases) {
    list(7, kCloseApproval, std::string(R"({"closeAproval": )") + c.entry + "}");
    ASSERT_TRUE(handle->reportModel());
    EXPECT_EQ(handle->reportModel()->progressStatus, c.state) << c.entry;
    if (c.signedList) {
      EXPECT_EQ(plain(handle->reportModel()->signedResourceId), nlohmann::json({"s.png"}));
    } else {
      EXPECT_TRUE(handle->reportModel()->signedResourceId.is_null()) << c.entry;
    }
  }
}

TEST_F(PLMissionProcessHandleTest, CloseReasonsAreCachedAndAnEmptyListIsToasted) {
  auto body = PLMissionProcessRequestModel::model();
  body->orderId = "42";  // never sent
  const char* reasons = R"([{"dicValue": "业主取消"}, {"dicValue": "重复"}])";
  list(8, kCloseReasons, reasons, body);
  auto sent = backend.lastRequest(kCloseReasons);
  EXPECT_EQ(sent->method, "GET");
  // The type code is set by the service itself, and the order id in the body does not show up next
  // to it.
  EXPECT_EQ(sent->query, "typeCode=OPCR");
  EXPECT_EQ(plain(handle->closeResons()), nlohmann::json::parse(reasons));
  auto stored = cached(PLMissionProcessHandle::CloseReasonHistory, "A");
  ASSERT_TRUE(stored);
  EXPECT_EQ(plain(*stored), nlohmann::json::parse(reasons));
  // A list with entries must not raise the toast.
  EXPECT_EQ(toastText(), "");

  // A dictionary is treated like an empty list: the reasons kept from the first answer are dropped
  // and the user is told.
  for (const char* empty : {"[]", R"({"list": []})"}) {
    // Without this the second pass would find the first pass's text and succeed even if no toast
    // was shown.
    PLToast::shareInstance().label()->setText("");
    list(8, kCloseReasons, empty);
    EXPECT_TRUE(handle->closeResons().empty()) << empty;
    EXPECT_EQ(toastText(), "非正常关闭原因数据无") << empty;
  }
}

// Repair types hold their processes, processes their crafts, each in the answer's order; a
// craft's hours start as its template's.
TEST_F(PLMissionProcessHandleTest, PlanTemplatesBecomeAThreeLevelTree) {
  // The sample leaves out the child list of "P2" and of "T2", which must give empty arrays and not
  // drop the entry. The template hours in extra are text once and a number once; "1.5" and 2 end
  // up as "1.5" and "2" in repairStagesTime.
  const char* templates = R"([
    {"title": "水", "key": "T1", "maintenanceProcessList": [
      {"title": "管", "key": "P1", "maintenanceCraftList": [
        {"title": "换管", "key": "C1", "extra": "1.5"}, {"title": "补漏", "key": "C2", "extra": 2}]},
      {"title": "阀", "key": "P2"}]},
    {"title": "电", "key": "T2"}])";
  auto outcome =
      list(5, kProcessList, std::string(R"({"maintenanceTypeList": )") + templates + "}");
  EXPECT_EQ(outcome.successes, 1);
  const auto& tree = handle->planDataArrary();
  ASSERT_EQ(tree.size(), 2u);
  EXPECT_EQ(tree[0]->key, "T1");
  EXPECT_EQ(tree[1]->key, "T2");
  EXPECT_TRUE(tree[1]->array.empty());
  ASSERT_EQ(tree[0]->array.size(), 2u);
  EXPECT_EQ(tree[0]->array[0]->key, "P1");
  EXPECT_EQ(tree[0]->array[1]->key, "P2");
  EXPECT_TRUE(tree[0]->array[1]->array.empty());
  const auto& crafts = tree[0]->array[0]->array;
  ASSERT_EQ(crafts.size(), 2u);
  EXPECT_EQ(crafts[0]->key, "C1");
  EXPECT_EQ(crafts[0]->repairStagesTime, "1.5");
  EXPECT_EQ(crafts[1]->key, "C2");
  EXPECT_EQ(crafts[1]->repairStagesTime, "2");
  EXPECT_EQ(toastText(), "");
  // The cache holds the template list as the server sent it, not the tree built from it, so
  // reading it back has to build the tree again.
  auto stored = cached(PLMissionProcessHandle::PlanHistory, "A");
  ASSERT_TRUE(stored);
  EXPECT_EQ(plain(*stored), nlohmann::json::parse(templates));

  // A missing list, an empty one and an answer of the wrong shape are handled alike: the earlier
  // tree is cleared and the toast appears.
  for (const char* empty : {R"({"other": 1})", R"({"maintenanceTypeList": []})", "[1]"}) {
    PLToast::shareInstance().label()->setText("");
    list(5, kProcessList, empty);
    EXPECT_TRUE(handle->planDataArrary().empty()) << empty;
    EXPECT_EQ(toastText(), "方案工序数据无") << empty;
  }
}

TEST_F(PLMissionProcessHandleTest, AFailedLookUpChangesNothing) {
  // The first answer gives the service something to lose. The second reply for the same path is a
  // refusal, after which "c1" must still be there; only a successful answer may clear the list.
  list(13, "app/task/queryPgpl", R"({"contractInfo": [{"id": "c1", "pgplCode": "P"}]})");
  backend.reply("app/task/queryPgpl", R"({"success":0,"error":"无权限"})");
  auto outcome = run([&](Done done, Failure failed) {
    handle->getListType(13, PLMissionProcessRequestModel::model(), done, failed);
  });
  EXPECT_EQ(outcome.successes, 0);
  EXPECT_EQ(outcome.failureText, "无权限");
  EXPECT_EQ(codes(handle->categoryPGModels()), (std::vector<std::string>{"c1"}));
}

TEST_F(PLMissionProcessHandleTest, AListKindItDoesNotHandleSendsNothing) {
  bool called = false;
  // Kind 9 exists, but as a worker look-up through fetchWorkersByType; getListType has to ignore
  // it like the other three. Neither callback runs, so a caller that waits for one would wait
  // forever.
  for (std::int64_t kind : {0, 6, 9, 16})
    handle->getListType(
        kind, PLMissionProcessRequestModel::model(), [&] { called = true; },
        [&](const std::optional<std::string>&) { called = true; });
  // Waits first, because a request still on its way would otherwise be missed by the checks below.
  ASSERT_TRUE(requestsSettled());
  EXPECT_FALSE(called);
  EXPECT_TRUE(backend.requests().empty());
}

// ---- caches ----

TEST_F(PLMissionProcessHandleTest, CachedListsBelongToTheirAccount) {
  list(8, kCloseReasons, R"([{"dicValue": "A的原因"}])");
  // The write for A has to be finished before the account changes; otherwise the empty result for
  // B would prove nothing and the later read for A could come too early.
  os::DispatchQueue::global()->drain();
  signInUser("B");
  auto other = std::make_shared<PLMissionProcessHandle>();
  other->readColseReasons();
  EXPECT_TRUE(other->closeResons().empty());
  signInUser("A");
  // The same object is asked again, which shows that the account is looked up at each read and not
  // fixed when the service is made.
  other->readColseReasons();
  EXPECT_EQ(plain(other->closeResons()), nlohmann::json::parse(R"([{"dicValue": "A的原因"}])"));
}

// The write runs later on the global queue, but for the account signed in when it was asked for.
TEST_F(PLMissionProcessHandleTest, ALateWriteLandsInTheFilesOfItsAccount) {
  auto global = os::DispatchQueue::global();
  // Holding the queue keeps the write waiting until B is signed in, so the order under test does
  // not depend on timing. The queue is resumed before cached drains it.
  global->suspend();
  list(8, kCloseReasons, R"(["A的原因"])");
  signInUser("B");
  ASSERT_EQ(PLSingleton::shareInstance().user()->accountId, "B");
  global->resume();
  auto forA = cached(PLMissionProcessHandle::CloseReasonHistory, "A");
  ASSERT_TRUE(forA);
  EXPECT_EQ(plain(*forA), nlohmann::json({"A的原因"}));
  // No value at all is expected here, which differs from an empty list: nothing was ever written
  // for B.
  EXPECT_EQ(cached(PLMissionProcessHandle::CloseReasonHistory, "B"), std::nullopt);
}

TEST_F(PLMissionProcessHandleTest, ReadingThePlanCacheSetsTheTreeWithOrWithoutABlock) {
  PLHistorySearchFileManager::writeHistorySearchData(
      os::Value::parse(R"([{"key": "T1", "maintenanceProcessList": [{"key": "P1"}]}])"),
      PLMissionProcessHandle::PlanHistory, "A");
  // The null block must be accepted; the tree is set all the same.
  handle->readHistoryType(PLMissionProcessHandle::PlanHistory, nullptr);
  ASSERT_EQ(handle->planDataArrary().size(), 1u);
  EXPECT_EQ(handle->planDataArrary()[0]->array[0]->key, "P1");

  auto other = std::make_shared<PLMissionProcessHandle>();
  int calls = 0;
  // The block runs before readPlanHistorySuccess returns, as the count is checked without any
  // waiting, and it runs after the tree is set, so a caller may use the plan inside it.
  other->readPlanHistorySuccess([&] {
    ++calls;
    EXPECT_EQ(other->planDataArrary().size(), 1u);
  });
  EXPECT_EQ(calls, 1);
}

// The screen and its service may be gone before the answer: nothing is kept, nothing cached, and
// the caller still hears of the answer once.
TEST_F(PLMissionProcessHandleTest, AReleasedServiceStoresNothingButStillCallsBack) {
  // The fake back-end keeps this one answer back until release is called, which leaves room to
  // drop the service while its request is still open.
  const auto held = backend.holdOnce(kCloseReasons, reply(ok(R"(["原因"])")));
  int successes = 0;
  // Both the body and the failure callback are null here, which a caller may pass.
  handle->getListType(
      8, nullptr, [&] { ++successes; }, nullptr);
  // The weak pointer expires as soon as the fixture lets go, so the open request does not keep the
  // service alive. A strong reference held by a callback would make this check fail.
  std::weak_ptr<PLMissionProcessHandle> gone = handle;
  handle.reset();
  EXPECT_TRUE(gone.expired());
  backend.release(held);
  ASSERT_TRUE(pumpUntil([&] { return successes > 0; }));
  // Waits on after the first callback, so that a second one would still be counted and a late
  // cache write would have been asked for.
  ASSERT_TRUE(requestsSettled());
  EXPECT_EQ(successes, 1);
  EXPECT_EQ(cached(PLMissionProcessHandle::CloseReasonHistory, "A"), std::nullopt);
}

// ---- direct operations ----

TEST_F(PLMissionProcessHandleTest, DirectOperationsHandOverTheResult) {
  using Call =
      void (PLMissionProcessHandle::*)(PLMissionProcessHandle::Body, PLMissionProcessHandle::Result,
                                       PLMissionProcessHandle::Failure);
  // All these operations share one signature, so a table of member pointers can drive them.
  // sendsBody is false where the operation takes a body but sends none of it.
  struct Case {
    Call call;
    const char* path;
    const char* method;
    bool sendsBody;
  };
  using H = PLMissionProcessHandle;
  const Case cases[] = {
      {&H::fetchReportProgressDetailTagsInfoByModel, "app/base/visitCust/getTagOperLogByCustomerId",
       "POST", true},
      {&H::fetchMissionConfirmPlanWithModel,
       "yqxbase/api/base/confirm/relation/isExistConfirmRelationByProblemId", "GET", true},
      {&H::fetchMissionQueryFlowsByProjectWithModel, "pc/cs/order/app/queryFlowsByProject", "POST",
       true},
      {&H::fetchMissionOrderOfferAdd, "pc/cs/order/app/csOrderOfferAdd", "POST", true},
      {&H::fetchMissionOrderOfferApproveRecord, "pc/cs/order/app/csOrderOfferApproveRecord", "POST",
       true},
      {&H::fetchMissionOrderOfferApprove, "pc/cs/order/app/csOrderOfferApprove", "POST", true},
      {&H::fetchMissionOfferSmsCode, "pc/cs/order/app/sendOfferSmsCode", "GET", false},
      {&H::fetchMissionuQeryTeamBySelective, "yqxbase/projectTeam/queryTeamBySelective", "POST",
       true},
      {&H::fetchMissionAssignBuilderEngineer, "pc/cs/order/app/assignBuilderEngineer", "POST",
       true},
      {&H::fetchMissionGetClassify, "cs/repair_material/getClassify", "GET", true},
      {&H::fetchMissionSearchMaterial, "cs/repair_material/search", "GET", true},
      {&H::fetchMissionGetProjectClassify, "cs/task/getProjectClassify", "POST", true},
      {&H::fetchMissionGetAgreementDetailList, "cs/task/getAgreementDetailList", "POST", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    // Clears the requests and replies of the row before, so lastRequest can only find what this
    // row sent.
    backend.reset();
    backend.reply(c.path, ok(R"({"answer": [1]})"));
    auto body = PLMissonRequestModel::model();
    body->projectId = "p1";
    std::optional<os::Value> result;
    run([&](Done done, Failure failed) {
      ((*handle).*c.call)(
          body,
          [&result, done](const os::Value& value) {
            // The result is stored before done is called, since done is what lets run finish.
            result = value;
            done();
          },
          failed);
    });
    ASSERT_TRUE(result);
    EXPECT_EQ(plain(*result), nlohmann::json::parse(R"({"answer": [1]})"));
    auto sent = backend.lastRequest(c.path);
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->method, c.method);
    // A POST carries the model as JSON in its body, a GET as name-value pairs in the query; the
    // one operation that sends nothing must have an empty query.
    if (std::string(c.method) == "POST") {
      EXPECT_EQ(plain(sent->json()), nlohmann::json({{"projectId", "p1"}}));
    } else {
      EXPECT_EQ(sent->query, c.sendsBody ? "projectId=p1" : "");
    }
  }
}

TEST_F(PLMissionProcessHandleTest, TheMaterialSearchPagesInTheAddress) {
  auto body = PLMissonRequestModel::model();
  body->name = "管";
  // The flag itself is not part of the expected query; only the page size and number are, ahead of
  // the name. The name is escaped byte by byte in UTF-8, so one character becomes three escapes.
  body->isPage = true;
  body->pageSize = 50;
  body->pageNo = 3;
  run([&](Done done, Failure failed) {
    handle->fetchMissionSearchMaterial(
        body, [done](const os::Value&) { done(); }, failed);
  });
  EXPECT_EQ(backend.lastRequest("cs/repair_material/search")->query,
            "pageSize=50&pageNo=3&name=%E7%AE%A1");
}

// A quote id is one query value, whatever characters it holds.
TEST_F(PLMissionProcessHandleTest, AQuoteIdTravelsAsOneValue) {
  const char* path = "pc/cs/order/app/csOrderOfferDetail";
  backend.reply(path, ok(R"({"offerId": "7"})"));
  // The second id would fall apart into id=7 and x=1 if it were put into the address unescaped,
  // and the "?" in the third could be taken for the start of a query.
  for (const char* id : {"7", "7&x=1", "a b/c?"}) {
    run([&](Done done, Failure failed) {
      handle->fetchMissionOrderOfferDetail(
          id, [done](const os::Value&) { done(); }, failed);
    });
    auto sent = backend.lastRequest(path);
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->method, "GET");
    EXPECT_EQ(sent->path, path);
    EXPECT_EQ(sent->body, "");
    using Pairs = std::vector<std::pair<std::string, std::string>>;
    // Compares decoded pairs and not the raw query, so the check is about one name with one value
    // and not about which characters get escaped.
    EXPECT_EQ(queryPairs(sent->query), (Pairs{{"id", id}})) << sent->query;
  }
}
