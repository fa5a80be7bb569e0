// The problem chooser's service against the fake back-end: each list's path and query, what a
// reply does to its list, failures and superseded answers.
#include "missions/list/choosers/PLMissionProblemDescribeHandel.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/foundation/net/NetTest.h"
#include "tests/missions/list/choosers/ChooserReplies.h"

namespace {

using chooser_replies::ok;
using chooser_replies::reply;

using Handel = PLMissionProblemDescribeHandel;
using Op = void (Handel::*)(std::shared_ptr<PLMissionProblemDescribleRequestModel>, Handel::Done,
                            Handel::Failure);
using List = const Handel::Rows& (Handel::*)() const;

// The operation and its list are held as member pointers, so one test body can run all three
// services. A new list needs a row in kLists and its fields in bodyFor.
struct ListCase {
  const char* name;
  Op op;
  List list;
  const char* path;
  const char* query;  // as sent by the body below, keys in order
};

const ListCase kLists[] = {
    {"positions", &Handel::missionProblemPostionDescribe, &Handel::positionArray,
     "yqxbase/pc/base/provide/queryProblemListByRepair", "projectId=p1&roomId=r1&type=PT02"},
    {"parts", &Handel::missionProblemPosproductionDescribe, &Handel::posproductionArray,
     "yqxbase/pc/base/provide/queryPosProductionListByRepair", "positionId=s1&roomId=r1&type=PT02"},
    {"problems", &Handel::missionProblemProblemDescribe, &Handel::problemArray,
     "yqxbase/pc/base/provide/queryProblemList", "posProductionId=q1&projectId=p1"},
};

// Only the fields named in the case's query are filled. The query is compared as a whole, so an
// extra field here would show up in it and fail the test.
std::shared_ptr<PLMissionProblemDescribleRequestModel> bodyFor(const ListCase& c) {
  auto body = PLMissionProblemDescribleRequestModel::model();
  // Copying into a string makes the comparisons below compare text. Comparing the char pointers
  // would compare addresses.
  const std::string name = c.name;
  if (name != "problems") {
    body->roomId = "r1";
    body->type = "PT02";
  }
  if (name == "positions" || name == "problems") body->projectId = "p1";
  if (name == "parts") body->positionId = "s1";
  if (name == "problems") body->posProductionId = "q1";
  return body;
}

}  // namespace

class PLMissionProblemDescribeHandelTest : public NetTest {
 protected:
  void SetUp() override {
    NetTest::SetUp();
    signIn("token", "010101");
    handel = std::make_shared<Handel>();
  }
  // Runs the operation; the failure text, or nullopt on success.
  std::optional<std::optional<std::string>> run(const ListCase& c) {
    bool done = false;
    // The outer optional says whether the operation failed, the inner one whether the failure had
    // a text. A failure without a message is therefore still told apart from success.
    std::optional<std::optional<std::string>> failed;
    ((*handel).*c.op)(
        bodyFor(c), [&] { done = true; },
        [&](const std::optional<std::string>& m) {
          failed = m;
          done = true;
        });
    // A timeout also returns nullopt, which reads as success to the caller, so this expectation is
    // what reports it.
    EXPECT_TRUE(pumpUntil([&] { return done; }));
    return failed;
  }
  std::shared_ptr<Handel> handel;
};

// The three replies build on each other: the two rows from the first must still be there after the
// other two, so their order matters.
TEST_F(PLMissionProblemDescribeHandelTest, EachListAsksItsPathAndKeepsOnlyArrayReplies) {
  for (const auto& c : kLists) {
    SCOPED_TRACE(c.name);
    backend.reply(c.path, ok(R"([{"title":"墙面","value":"1"},{"title":"地面","value":"2"}])"));
    EXPECT_FALSE(run(c).has_value());
    const auto sent = backend.lastRequest(c.path);
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->method, "GET");
    EXPECT_EQ(sent->query, c.query);
    ASSERT_EQ(((*handel).*c.list)().size(), 2u);
    EXPECT_EQ(((*handel).*c.list)()[1]->title, "地面");

    // The reply succeeds but its result is an object, not an array. The operation reports success
    // and leaves the two earlier rows in place instead of emptying the list.
    backend.reply(c.path, ok(R"({"rows":[]})"));
    EXPECT_FALSE(run(c).has_value());
    EXPECT_EQ(((*handel).*c.list)().size(), 2u);

    // On a failure the server's text reaches the failure block unchanged, and the list again keeps
    // its rows.
    backend.reply(c.path, R"({"success":0,"error":"无权限"})");
    EXPECT_EQ(run(c), std::optional<std::optional<std::string>>(std::string("无权限")));
    EXPECT_EQ(((*handel).*c.list)().size(), 2u);
  }
}

TEST_F(PLMissionProblemDescribeHandelTest, ASupersededAnswerOfAListChangesNothing) {
  const auto& parts = kLists[1];
  // The first answer is held back and released only after a newer one has been taken. Its rows
  // must not replace the newer ones.
  const auto held = backend.holdOnce(parts.path, reply(ok(R"([{"title":"旧"}])")));
  int firstAnswers = 0;
  handel->missionProblemPosproductionDescribe(
      bodyFor(parts), [&] { ++firstAnswers; }, [&](auto&) { ++firstAnswers; });
  ASSERT_TRUE(pumpUntil([&] { return backend.requests(parts.path).size() == 1; }));
  backend.reply(parts.path, ok(R"([{"title":"新"}])"));
  EXPECT_FALSE(run(parts).has_value());
  backend.release(held);
  ASSERT_TRUE(requestsSettled());
  // Neither block of the first call runs, so a caller must not count on every call being answered.
  EXPECT_EQ(firstAnswers, 0);
  ASSERT_EQ(handel->posproductionArray().size(), 1u);
  EXPECT_EQ(handel->posproductionArray()[0]->title, "新");
}
