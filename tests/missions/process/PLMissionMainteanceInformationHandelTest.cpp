// The maintenance letter service against the fake back-end: each kind's method, path and body,
// and what its answer leaves in the service.
#include "missions/process/PLMissionMainteanceInformationHandel.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "missions/list/records/PLMissionUpdateCopierRequestModel.h"
#include "tests/missions/process/ProcessTest.h"

namespace {

using Handel = PLMissionMainteanceInformationHandel;
using Letter = std::shared_ptr<PLMissionPNewLetterRequestModel>;

const std::string kRoot = "app/fee/maintenanceNotification/";

// Goes through JSON text so that bodies are compared as nlohmann values: key order does not
// matter, while a number and a text with the same digits stay different.
nlohmann::json plain(const os::Value& v) {
  return nlohmann::json::parse(os::toJSON(v));
}

// The smallest useful body: only mnCode is set, so a POST carries one key and a GET one query
// item. It is the default body of answer(), whose default argument is evaluated anew at each call,
// so requests do not share a letter.
Letter letterWithCode(const std::string& code) {
  auto letter = PLMissionPNewLetterRequestModel::model();
  letter->mnCode = code;
  return letter;
}

}  // namespace

// Drives one service object per test. answer() prepares the back-end's reply for a path and then
// sends the request through send(), which gives back the counted callbacks and the failure text.
// What one request stores stays in handel for the next one, and several tests build on that.
class PLMissionMainteanceInformationHandelTest : public ProcessTest {
 protected:
  // Hands the service the two callbacks that run() supplies and returns what they recorded, so a
  // test can check that exactly one of them came, and how often.
  Outcome send(std::uint64_t kind, std::shared_ptr<PLRequestRootModel> body) {
    return run([&](Done done, Failure failed) {
      handel->missionMaintenancesInformaiton(std::move(body), kind, done, failed);
    });
  }
  Outcome answer(std::uint64_t kind, const std::string& path, const std::string& reply,
                 std::shared_ptr<PLRequestRootModel> body = letterWithCode("MN-1")) {
    // The reply has to be in place before the request goes out. The same path below kRoot is later
    // used to look the request up.
    backend.reply(kRoot + path, reply);
    return send(kind, std::move(body));
  }

  std::shared_ptr<Handel> handel = std::make_shared<Handel>();
};

// Runs the kinds one after another on the same service. GetEmailMes and InitEmailMes fill the same
// property, so their subjects differ ("主题", then "初始"): a second answer that was not stored would
// leave the first text and fail.
TEST_F(PLMissionMainteanceInformationHandelTest, EachKindSendsItsRequestAndStoresItsAnswer) {
  struct Case {
    std::uint64_t kind;
    const char* path;
    const char* method;
    const char* result;
    // Looks at the service after the answer. It is null for kinds where only the request and the
    // success are checked, and calling an empty std::function would throw, hence the test before
    // its use.
    std::function<bool(const Handel&)> stored;
  };
  // The View row also covers a conversion: the JSON value true is read into hasSign as the text
  // "1".
  const Case cases[] = {
      {Handel::UpdateEmailMes, "updateEmailMes", "POST", "{}", nullptr},
      {Handel::View, "view", "GET", R"({"viewUrl": "https://x.cn/l", "hasSign": true})",
       [](const Handel& h) { return h.previewUrlStr() == "https://x.cn/l" && h.hasSign() == "1"; }},
      {Handel::GetBaseMes, "getBaseMes", "GET", R"({"mnCode": "MN-1", "builderId": 5})",
       [](const Handel& h) { return h.editModel() && h.editModel()->builderId == 5; }},
      {Handel::GetEmailMes, "getEmailMes", "GET", R"({"subject": "主题"})",
       [](const Handel& h) {
         return h.prewiwEmailModel() && h.prewiwEmailModel()->subject == "主题";
       }},
      {Handel::InitEmailMes, "initEmailMes", "GET", R"({"subject": "初始"})",
       [](const Handel& h) {
         return h.prewiwEmailModel() && h.prewiwEmailModel()->subject == "初始";
       }},
      {Handel::ReSendWxNotification, "reSendWxNotification", "POST", "null", nullptr},
      {Handel::UpsertCopier, "contacter/upsert", "POST", R"({"id": 12, "email": "c@x.cn"})",
       [](const Handel& h) { return h.copier() && h.copier()->id == 12; }},
  };
  for (const auto& c : cases) {
    auto outcome = answer(c.kind, c.path, ok(c.result));
    EXPECT_EQ(outcome.successes, 1) << c.path;
    auto sent = backend.lastRequest(kRoot + c.path);
    // A fatal check, because the next lines dereference the request. It ends the whole test, so
    // later kinds are not tried after a missing request.
    ASSERT_TRUE(sent) << c.path;
    EXPECT_EQ(sent->method, c.method) << c.path;
    // The same letter travels in two forms: as the JSON body {"mnCode": "MN-1"} for a POST and as
    // the query mnCode=MN-1 for a GET.
    if (std::string(c.method) == "POST") {
      EXPECT_EQ(plain(sent->json()), nlohmann::json({{"mnCode", "MN-1"}})) << c.path;
    } else {
      EXPECT_EQ(sent->query, "mnCode=MN-1") << c.path;
    }
    if (c.stored) {
      EXPECT_TRUE(c.stored(*handel)) << c.path;
    }
  }
}

// Add writes the id and number from its answer into the record set through setPrewiwEmailModel,
// not into the letter that was sent. Each request here sends a fresh letter, which keeps the two
// apart.
TEST_F(PLMissionMainteanceInformationHandelTest, AnAddedLetterTakesItsNumberInTheEditedRecord) {
  auto edited = PLMissionPNewLetterRequestModel::model();
  edited->mnCode = "old";
  handel->setPrewiwEmailModel(edited);
  struct Case {
    const char* result;
    std::optional<std::string> id, mnCode;
  };
  // The rows build on each other and must keep their order. The first gives id "31" and "MN-31",
  // the second changes only the id to "32", and the third leaves both. The id is read as text
  // whether it comes as a number or as a string.
  const Case cases[] = {
      {R"({"id": 31, "mnCode": "MN-31"})", "31", "MN-31"},
      {R"({"id": "32"})", "32", "MN-31"},  // without a number the number stays
      {R"("done")", "32", "MN-31"},        // not an object: nothing changes
  };
  for (const auto& c : cases) {
    auto outcome =
        answer(Handel::Add, "add", ok(c.result), PLMissionPNewLetterRequestModel::model());
    EXPECT_EQ(outcome.successes, 1) << c.result;
    // Compares pointers: the record is changed in place, so whoever already holds it sees the new
    // number.
    EXPECT_EQ(handel->prewiwEmailModel(), edited) << "the same record";
    EXPECT_EQ(edited->id, c.id) << c.result;
    EXPECT_EQ(edited->mnCode, c.mnCode) << c.result;
  }
  // A new letter's body: the whole record without the keys it lacks.
  auto letter = PLMissionPNewLetterRequestModel::model();
  letter->taskId = "T1";
  letter->builderId = 9;
  answer(Handel::Add, "add", ok("{}"), letter);
  EXPECT_EQ(plain(backend.lastRequest(kRoot + "add")->json()),
            nlohmann::json({{"builderId", 9}, {"taskId", "T1"}}));
}

// Sends answers that are successful but hold no object. View and UpsertCopier keep what they had,
// GetEmailMes clears its record, and GetBaseMes reports a failure and keeps its record.
TEST_F(PLMissionMainteanceInformationHandelTest, AnswersWithoutAnObjectKeepOrClearAsTheKindSays) {
  answer(Handel::View, "view", ok(R"({"viewUrl": "u1", "hasSign": "0"})"));
  auto outcome = answer(Handel::View, "view", ok(R"(["u2"])"));
  EXPECT_EQ(outcome.successes, 1);
  EXPECT_EQ(handel->previewUrlStr(), "u1");
  EXPECT_EQ(handel->hasSign(), "0");
  // An object is taken as a whole, unlike the array before it: viewUrl becomes "u3", and the
  // missing hasSign replaces the stored "0" with nothing.
  answer(Handel::View, "view", ok(R"({"viewUrl": "u3"})"));
  EXPECT_EQ(handel->previewUrlStr(), "u3");
  EXPECT_EQ(handel->hasSign(), std::nullopt) << "an absent key empties the property";

  answer(Handel::GetEmailMes, "getEmailMes", ok(R"({"mnCode": "MN-1"})"));
  ASSERT_TRUE(handel->prewiwEmailModel());
  outcome = answer(Handel::GetEmailMes, "getEmailMes", ok("null"));
  EXPECT_EQ(outcome.successes, 1);
  EXPECT_EQ(handel->prewiwEmailModel(), nullptr);

  answer(Handel::UpsertCopier, "contacter/upsert", ok(R"({"id": 4})"));
  answer(Handel::UpsertCopier, "contacter/upsert", ok("[]"));
  ASSERT_TRUE(handel->copier());
  EXPECT_EQ(handel->copier()->id, 4);

  // The process screen waits for one block or the other: a base answer without a letter fails.
  answer(Handel::GetBaseMes, "getBaseMes", ok(R"({"mnCode": "MN-1"})"));
  auto kept = handel->editModel();
  outcome = answer(Handel::GetBaseMes, "getBaseMes", ok("null"));
  EXPECT_EQ(outcome.successes, 0);
  EXPECT_EQ(outcome.failureText, Handel::kNoLetterText);
  EXPECT_EQ(handel->editModel(), kept);
}

// Fills the service first, then lets three kinds be refused. The refusal's error text must reach
// the failure callback, and the stored values must survive.
TEST_F(PLMissionMainteanceInformationHandelTest, AFailureStoresNothing) {
  answer(Handel::GetEmailMes, "getEmailMes", ok(R"({"subject": "主题"})"));
  auto kept = handel->prewiwEmailModel();
  answer(Handel::View, "view", ok(R"({"viewUrl": "u1"})"));
  const char* refusal = R"({"success": 0, "error": "通知函不存在"})";
  // Add is among the refused kinds because it writes into the same record that GetEmailMes filled;
  // the check on kept->id below would show such a write.
  for (auto [kind, path] : {std::pair{Handel::GetEmailMes, "getEmailMes"},
                            std::pair{Handel::View, "view"}, std::pair{Handel::Add, "add"}}) {
    auto outcome = answer(kind, path, refusal);
    EXPECT_EQ(outcome.successes, 0) << path;
    EXPECT_EQ(outcome.failureText, "通知函不存在") << path;
  }
  // The pointer alone would not reveal a change made inside the record, so its subject and id are
  // checked as well.
  EXPECT_EQ(handel->prewiwEmailModel(), kept);
  EXPECT_EQ(kept->subject, "主题");
  EXPECT_EQ(kept->id, std::nullopt);
  EXPECT_EQ(handel->previewUrlStr(), "u1");

  // A kind outside the table sends nothing and fails.
  const auto before = backend.requests().size();
  // Uses send() directly, since this kind has no path to prepare a reply for. The unchanged
  // request count shows that the failure came without asking the back-end.
  auto outcome = send(7, letterWithCode("MN-1"));
  EXPECT_EQ(outcome.failures, 1);
  EXPECT_EQ(backend.requests().size(), before);
}

// Separates unset from empty: emailCc was set to "" and travels as an empty text, while fields
// that were not touched leave no key.
TEST_F(PLMissionMainteanceInformationHandelTest, TheMailInformationTravelsWithoutUnsetKeys) {
  auto letter = letterWithCode("MN-1");
  letter->id = "L1";
  letter->emailRecipient = "box@x.cn,leader@x.cn";
  letter->emailCc = "";
  letter->subject = "主题";
  letter->conent = "正文";
  answer(Handel::UpdateEmailMes, "updateEmailMes", ok("{}"), letter);
  EXPECT_EQ(plain(backend.lastRequest(kRoot + "updateEmailMes")->json()),
            nlohmann::json({{"emailCc", ""},
                            {"emailRecipient", "box@x.cn,leader@x.cn"},
                            {"subject", "主题"},
                            {"conent", "正文"},
                            {"id", "L1"},
                            {"mnCode", "MN-1"}}));

  // The copier body of the add-contact screen.
  auto copier = PLMissionUpdateCopierRequestModel::model();
  // A different model class goes through the same call, as the service takes the common base
  // PLRequestRootModel. It carries no mnCode.
  copier->name = "甲";
  copier->email = "a@x.cn";
  copier->type = "1";
  answer(Handel::UpsertCopier, "contacter/upsert", ok("{}"), copier);
  EXPECT_EQ(plain(backend.lastRequest(kRoot + "contacter/upsert")->json()),
            nlohmann::json({{"name", "甲"}, {"email", "a@x.cn"}, {"type", "1"}}));

  auto init = PLMissionPNewLetterRequestModel::model();
  init->builderId = 5;
  init->projectId = 6;
  init->companyId = "C1";
  answer(Handel::InitEmailMes, "initEmailMes", ok("{}"), init);
  // The whole query string is compared, so the order counts too: the keys come out alphabetically,
  // although projectId was set before companyId.
  EXPECT_EQ(backend.lastRequest(kRoot + "initEmailMes")->query,
            "builderId=5&companyId=C1&projectId=6");
}
