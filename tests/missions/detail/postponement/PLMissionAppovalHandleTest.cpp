// The postponement service against the fake back-end: what submitting, the decision query and
// the address book hand over, and the shared reason and state tables.
#include "missions/detail/postponement/PLMissionAppovalHandle.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/missions/detail/DetailTest.h"
#include "tests/ui/widgets/WidgetScene.h"
#include "ui/base/PLLocalizedText.h"

namespace {

// Paths for submitting (kind 0), the decision query (kind 1) and the address book (kind 2), under
// which the fake back-end keeps replies and requests.
constexpr const char* kSubmit = "cs/task/intNewNoProcessingExamine";
constexpr const char* kQuery = "cs/task/query";
constexpr const char* kAddressBook = "cs/task/queryAddressBook";

class PLMissionAppovalHandleTest : public DetailTest {
 protected:
  // Without an argument the type stays unset and must not appear in what is sent; the first test
  // relies on this when it expects orderId alone.
  std::shared_ptr<PLUnhandleApprovalRequestModel> body(const char* type = nullptr) {
    auto b = PLUnhandleApprovalRequestModel::model();
    b->orderId = "1001";
    if (type) b->type = type;
    return b;
  }
};

// Both paths get the same full answer, so the difference in what arrives comes from the kind: 0
// ignores the result and hands over null, 1 reads it into a decision.
TEST_F(PLMissionAppovalHandleTest, SubmittingHandsOverNothingAndTheQueryItsDecision) {
  const std::string answer =
      R"({"success":1,"result":{"approverName":"王经理","approvalStatus":"1",)"
      R"("notDealReason":"ZBY12","imgUrlList":["k/a.png"],"voiceList":["v/a.mp3"]}})";
  backend.reply(kSubmit, answer);
  backend.reply(kQuery, answer);

  // A flag is needed because a successful submission hands over null, which could not be told
  // apart from a callback that never ran.
  bool submitted = false;
  PLMissionAppovalHandle::fetchData(
      0, body(),
      [&](const PLMissionAppovalHandle::Result& r) {
        EXPECT_EQ(r, nullptr);
        submitted = true;
      },
      nullptr);
  // The answer arrives asynchronously, so the test runs the event loop until the callback has been
  // made; the assertion stops the test if it never is.
  ASSERT_TRUE(pumpUntil([&] { return submitted; }));

  PLMissionAppovalHandle::Result decision;
  PLMissionAppovalHandle::fetchData(
      1, body(), [&](const PLMissionAppovalHandle::Result& r) { decision = r; }, nullptr);
  ASSERT_TRUE(pumpUntil([&] { return decision != nullptr; }));
  EXPECT_EQ(decision->approverName, "王经理");
  EXPECT_EQ(decision->approvalStatus, "1");
  EXPECT_EQ(decision->notDealReason, "ZBY12");
  EXPECT_EQ(decision->photoKeys(), (std::vector<std::string>{"k/a.png"}));
  EXPECT_EQ(decision->voiceKeys(), (std::vector<std::string>{"v/a.mp3"}));
  // The whole body is compared, so any field nobody set would fail here.
  for (const char* path : {kSubmit, kQuery})
    EXPECT_EQ(backend.lastRequest(path)->json(), (os::Value{{"orderId", "1001"}})) << path;
}

// A reply with success 0 must go to the failure callback with the server's own text, for the query
// and the address book alike. The success callbacks fail the test if they run.
TEST_F(PLMissionAppovalHandleTest, AFailureReachesTheCallerWithTheServersText) {
  backend.reply(kQuery, R"({"success":0,"error":"任务不存在"})");
  backend.reply(kAddressBook, R"({"success":0,"error":"无权限"})");
  std::vector<std::string> messages;
  PLMissionAppovalHandle::fetchData(
      1, body(), [](const PLMissionAppovalHandle::Result&) { ADD_FAILURE(); },
      [&](const std::optional<std::string>& m) { messages.push_back(m.value_or("")); });
  PLMissionAppovalHandle::fetchApprovalMenbyModel(
      body("0"), 2, [](const PLMissionAppovalHandle::People&) { ADD_FAILURE(); },
      [&](const std::optional<std::string>& m) { messages.push_back(m.value_or("")); });
  ASSERT_TRUE(pumpUntil([&] { return messages.size() == 2; }));
  // Both requests are under way at once and may finish in either order, so the messages are sorted
  // before they are compared.
  std::sort(messages.begin(), messages.end());
  EXPECT_EQ(messages, (std::vector<std::string>{"任务不存在", "无权限"}));
}

// A successful answer without a usable list is no failure: an empty approverList, a missing one
// and a result that is an array all give an empty list.
TEST_F(PLMissionAppovalHandleTest, TheAddressBookGoesAsAQueryAndGivesItsListOrNone) {
  struct Case {
    const char* name;
    const char* result;
    std::vector<std::string> emails;
  };
  const Case cases[] = {
      {"two approvers",
       R"({"approverList":[{"email":"w@x.cn","name":"王"},{"email":"l@x.cn"}]})",
       {"w@x.cn", "l@x.cn"}},
      {"an empty list", R"({"approverList":[]})", {}},
      {"no list", R"({"other":1})", {}},
      {"not an object", R"([])", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears the previous case's traffic, so that lastRequest can only find what this case sent.
    backend.reset();
    backend.reply(kAddressBook, std::string(R"({"success":1,"result":)") + c.result + "}");
    // The optional separates "not answered yet" from "answered with an empty list", which three of
    // the four cases expect.
    std::optional<PLMissionAppovalHandle::People> people;
    PLMissionAppovalHandle::fetchApprovalMenbyModel(
        body("0"), 2, [&](const PLMissionAppovalHandle::People& p) { people = p; }, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return people.has_value(); }));
    std::vector<std::string> emails;
    // An approver without an email would show up as an empty string here instead of being dropped
    // unnoticed.
    for (const auto& p : *people) emails.push_back(p->email.value_or(""));
    EXPECT_EQ(emails, c.emails);
    auto sent = backend.lastRequest(kAddressBook);
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->method, "GET");
    // The fields travel in the address of a GET, and the comparison is exact, so their order
    // counts as well.
    EXPECT_EQ(sent->query, "orderId=1001&type=0");
  }
}

TEST(PLMissionAppovalTables, StatesAndReasonsReadTheirTexts) {
  WidgetScene s;  // the application's own strings
  struct State {
    std::optional<std::string> status;
    const char* key;
  };
  // A missing and an empty status both read as still to be approved. Of the others, "1" alone
  // reads as passed; "0" and "2" share the rejected text.
  const State states[] = {{std::nullopt, "pl_mission_approval_state_needToApproval"},
                          {"", "pl_mission_approval_state_needToApproval"},
                          {"1", "pl_common_pass"},
                          {"2", "pl_message_center_applyfor_result_eject"},
                          {"0", "pl_message_center_applyfor_result_eject"}};
  for (const auto& s : states)
    EXPECT_EQ(PLMissionAppovalHandle::approvalStateText(s.status), PLLocalizedText(s.key))
        << s.status.value_or("(none)");

  struct Reason {
    std::string formText;
    const char* code;
    const char* decisionKey;
  };
  // The text offered in the form and the text shown for a decision are the same in three rows. In
  // the second, the form uses the fixed "备货" while the decision reads a localized text, so the two
  // directions need separate columns.
  const Reason reasons[] = {
      {PLLocalizedText("pl_mission_approval_notDealReason_compensation"), "ZBY11",
       "pl_mission_approval_notDealReason_compensation"},
      {"备货", "ZBY12", "pl_mission_approval_notDealReason_inventory"},
      {PLLocalizedText("pl_mission_approval_notDealReason_weather"), "ZBY13",
       "pl_mission_approval_notDealReason_weather"},
      {PLLocalizedText("pl_mission_approval_notDealReason_customer"), "ZBY14",
       "pl_mission_approval_notDealReason_customer"},
  };
  std::vector<std::string> offered;
  for (const auto& r : reasons) {
    offered.push_back(r.formText);
    EXPECT_EQ(PLMissionAppovalHandle::reasonCodeForFormText(r.formText), r.code);
    EXPECT_EQ(PLMissionAppovalHandle::reasonTextForCode(std::string(r.code)),
              PLLocalizedText(r.decisionKey));
  }
  // The offered texts were collected in table order, so this also pins the order in which the form
  // lists its reasons.
  EXPECT_EQ(PLMissionAppovalHandle::reasonFormTexts(), offered);
  // A text outside the table passes through unchanged as its own code. The other direction is
  // stricter: an unknown, empty or missing code gives no text.
  EXPECT_EQ(PLMissionAppovalHandle::reasonCodeForFormText("其他"), "其他");
  for (const auto& code : {std::optional<std::string>("ZBY15"), std::optional<std::string>(""),
                           std::optional<std::string>()})
    EXPECT_EQ(PLMissionAppovalHandle::reasonTextForCode(code), std::nullopt);
}

TEST_F(PLMissionAppovalHandleTest, TheBodyCarriesOnlyWhatWasSetAndTheDecisionItsKeys) {
  auto b = PLUnhandleApprovalRequestModel::model();
  b->orderId = "1001";
  b->notDealReason = "ZBY12";
  const os::Value written = b->toDictionary();
  EXPECT_EQ(written.value("orderId", ""), "1001");
  EXPECT_EQ(written.value("notDealReason", ""), "ZBY12");
  // Unset fields must be absent altogether, not written as null or as empty text.
  for (const char* key : {"approverId", "approverEmail", "approverName", "sponsor", "imgUrl",
                          "notDealExplain", "autoActiveDate", "approvalMan", "type"})
    EXPECT_FALSE(written.contains(key)) << key;

  // Both lists mix plain keys, objects with imgUrl and entries of other kinds, because the two
  // readers treat the odd ones differently.
  auto decision = PLMissionApprovalUnhandleResultModel::fromDictionary(os::Value::parse(
      R"({"imgUrlList":["a.png",{"imgUrl":"b.png"},{"x":1},5],)"
      R"("voiceList":["v1.mp3",{"imgUrl":"v2.mp3"},{"imgUrl":""},{"name":"n"},7,null]})"));
  EXPECT_EQ(decision->photoKeys(), (std::vector<std::string>{"a.png", "b.png"}));
  // Objects whose imgUrl is empty or missing become ".." here, whereas photoKeys drops the object
  // without one. The number and the null are skipped, so six entries give four keys.
  EXPECT_EQ(decision->voiceKeys(), (std::vector<std::string>{"v1.mp3", "v2.mp3", "..", ".."}));
  auto bare = PLMissionApprovalUnhandleResultModel::fromDictionary(os::Value::object());
  // Without any lists the photo keys are absent while the voice keys are an empty list, so a
  // caller has to test the first before using it.
  EXPECT_EQ(bare->photoKeys(), std::nullopt);
  EXPECT_TRUE(bare->voiceKeys().empty());
}

}  // namespace
