// The letter send screen and its form against the fake back-end: the leader, recipients and mail
// text a loaded letter shows, the save rule, choosing copy-to persons and adding one, sending and
// resending, and the way back to the mission detail.
#include "missions/process/PLMissionProcessSubmitLetterViewController.h"

#include <gtest/gtest.h>

#include "foundation/media/PLColor.h"
#include "missions/detail/PLSelectionWithOutNetViewController.h"
#include "missions/list/contacts/PLMissionAddContacterViewController.h"
#include "platform/os/NotificationCenter.h"
#include "platform/os/Utf16.h"
#include "tests/missions/detail/screen/DetailScreenScene.h"
#include "tests/missions/process/LetterScene.h"

namespace {

using Form = PLMissionProcessSubmitLetterScrollView;

// A stored letter: number MN01, candidate leaders 12 and 13, two possible copy-to persons.
os::Value letter(const os::Value& changes = os::Value::object()) {
  os::Value base = os::Value::parse(R"({
    "id":"L1","mnCode":"MN01","projectId":88,"companyId":"C1","stageName":"一期",
    "limitDateStr":"2026-12-20","limitTimeStr":"2026-12-30","predictFee":"300",
    "emailRecipient":"box@b.cn","maintenanceLeaderId":"12","subject":"通知",
    "ispWebUrl":"https://portal.example.cn","maintenanceContent":"漏水","pelorPartner":"孙七",
    "contactList":[{"id":12,"name":"王工","email":"w@b.cn"},{"id":13,"name":"陈工","email":"c@b.cn"}],
    "contacterCcList":[{"id":21,"name":"甲","email":"a@x.cn"},{"id":22,"name":"乙","email":"b@x.cn"}]
  })");
  for (const auto& [key, value] : changes.items()) {
    if (value.is_null())
      base.erase(key);
    else
      base[key] = value;
  }
  return base;
}

template <typename Scene>
std::shared_ptr<PLMissionProcessSubmitLetterViewController> openSend(Scene& s,
                                                                     const os::Value& loaded,
                                                                     bool again = false) {
  s.h.backend.reply(LetterScene::kGetEmail, LetterScene::ok(loaded.dump()));
  if (s.nav->viewControllers().size() < 2) s.push(std::make_shared<ui::ViewController>());
  auto screen = LetterScene::make<PLMissionProcessSubmitLetterViewController>(
      "MissonProcess", "PLMissionProcessSubmitLetterViewController");
  screen->setMnCode("MN01");
  screen->setIsSendLetterAgain(again);
  s.push(screen);
  s.settle();
  return screen;
}

struct SendScene : LetterScene {
  void open(const os::Value& loaded, bool again = false) {
    screen = openSend(*this, loaded, again);
  }
  Form& form() { return screen->scrollView(); }
  // Opens the copy-to chooser, ticks the rows and confirms.
  void chooseCopyTo(const std::vector<int64_t>& rows) {
    h.tap(&form().copyToButton());
    h.advance(0.6);
    auto* chooser = dynamic_cast<PLSelectionWithOutNetViewController*>(top());
    ASSERT_NE(chooser, nullptr);
    for (auto row : rows) {
      h.tapRow(&chooser->tableView()->tableView(), ui::IndexPath::forRow(row, 0));
      h.pump();
    }
    h.tap(&chooser->tableView()->confirmButton());
    h.advance(0.6);
  }
  // Sends and waits for the request to be answered.
  void save() {
    h.tap(&form().saveButton());
    settle();
  }
  std::shared_ptr<PLMissionProcessSubmitLetterViewController> screen;
};

}  // namespace

TEST(PLMissionProcessSubmitLetterViewController, TheLeaderRecipientsAndSaveRuleFollowTheLetter) {
  struct Case {
    const char* name;
    os::Value changes;
    const char* leader;
    const char* recipients;
    const char* textStart;
    bool saveEnabled;
  };
  const Case cases[] = {
      {"no leader",
       {{"maintenanceLeaderId", nullptr}},
       "请选择维保负责人",
       "box@b.cn",
       "xxx，你好",
       false},
      {"leader 0",
       {{"maintenanceLeaderId", "0"}},
       "请选择维保负责人",
       "box@b.cn",
       "xxx，你好",
       false},
      {"leader 12", os::Value::object(), "王工 (w@b.cn)", "box@b.cn,w@b.cn", "王工，你好", true},
      {"no mailbox",
       {{"emailRecipient", nullptr}},
       "王工 (w@b.cn)",
       "请配置维保专用邮箱",
       "王工，你好",
       false},
      {"no such candidate", {{"maintenanceLeaderId", "99"}}, "", "box@b.cn", "xxx，你好", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SendScene s;
    s.open(letter(c.changes));
    EXPECT_EQ(s.screen->title(), "维修通知函发送");
    EXPECT_EQ(s.h.backend.lastRequest(LetterScene::kGetEmail)->query, "mnCode=MN01");
    EXPECT_EQ(s.form().maintenanceMan().text(), c.leader);
    EXPECT_EQ(s.form().letterWhoSend().text(), c.recipients);
    EXPECT_EQ(s.form().mainContent().attributedText().string().rfind(c.textStart, 0), 0u);
    EXPECT_EQ(s.form().saveButton().isEnabled(), c.saveEnabled);
    EXPECT_FALSE(s.loadingShown());
  }
}

TEST(PLMissionProcessSubmitLetterViewController, ChoosingALeaderEnablesSavingWithItsId) {
  SendScene s;
  s.h.backend.reply(LetterScene::kUpdateEmail, LetterScene::ok("null"));
  s.open(letter({{"maintenanceLeaderId", "99"}}));
  ASSERT_FALSE(s.form().saveButton().isEnabled());
  s.h.tap(&s.form().leaderButton());
  s.h.advance(0.6);
  auto* chooser = dynamic_cast<PLSelectionWithOutNetViewController*>(s.top());
  ASSERT_NE(chooser, nullptr);
  EXPECT_FALSE(chooser->isSupportMuiltple());
  EXPECT_EQ(chooser->type(), PLSelectionWithOutNetViewController::Kind::MaintenanceLeader);
  // A single choice is taken on the row's tap.
  s.h.tapRow(&chooser->tableView()->tableView(), ui::IndexPath::forRow(1, 0));
  s.h.advance(0.6);
  EXPECT_EQ(s.form().maintenanceMan().text(), "陈工 (c@b.cn)");
  EXPECT_EQ(s.form().letterWhoSend().text(), "box@b.cn,c@b.cn");
  ASSERT_TRUE(s.form().saveButton().isEnabled());
  s.save();
  EXPECT_EQ(
      s.h.backend.lastRequest(LetterScene::kUpdateEmail)->json().value("maintenanceLeaderId", ""),
      "13");
  s.h.advance(2.5);
}

TEST(PLMissionProcessSubmitLetterViewController, TheMailTextHighlightsItsValuesOrDefaults) {
  struct Case {
    const char* name;
    os::Value changes;
    std::string leader, stage, deadline;
  };
  const Case cases[] = {
      {"stored letter", os::Value::object(), "王工", "一期", "2026-12-20"},
      {"new letter", {{"mnCode", nullptr}}, "王工", "一期", "2026-12-30"},
      {"defaults",
       {{"maintenanceLeaderId", nullptr},
        {"stageName", nullptr},
        {"limitDateStr", nullptr},
        {"limitTimeStr", nullptr}},
       "xxx",
       "xxx",
       "xxxx年x月x日"},
  };
  const ui::Color green = PLColorFromHex("#00BA91");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SendScene s;
    s.open(letter(c.changes));
    const auto text = s.form().mainContent().attributedText();
    const std::string expected = c.leader + "，你好\n\n您有一个来自" + c.stage +
                                 "的维修通知函，请登录供应商门户平台查看明细，需在" + c.deadline +
                                 "之前上门维修，超时未维修视为放弃维修。";
    EXPECT_EQ(text.string(), expected);
    const size_t stageAt = os::utf16Length(c.leader + "，你好\n\n您有一个来自");
    const size_t deadlineAt =
        stageAt + os::utf16Length(c.stage + "的维修通知函，请登录供应商门户平台查看明细，需在");
    const std::pair<size_t, std::string> values[] = {
        {0, c.leader}, {stageAt, c.stage}, {deadlineAt, c.deadline}};
    for (const auto& [at, value] : values) {
      os::Range run;
      EXPECT_EQ(text.attributesAt(at, &run).foregroundColor, green) << value;
      EXPECT_EQ(os::utf16Substring(text.string(), at, os::utf16Length(value)), value);
      EXPECT_LE(run.location, at) << value;
      EXPECT_GE(run.end(), at + os::utf16Length(value)) << value;
    }
    const auto greeting = os::utf16Find(expected, "你好");
    EXPECT_NE(text.attributesAt(greeting.location).foregroundColor, green);
    EXPECT_EQ(s.form().lastestTimeLabel().text(), c.deadline == "xxxx年x月x日" ? "无" : c.deadline);
  }
}

TEST(PLMissionProcessSubmitLetterViewController, LabelsShowTheLetterOrTheirFallbacks) {
  struct Case {
    const char* name;
    os::Value changes;
    bool again;
    const char* number;
    const char* fee;
    const char* copyTo;
  };
  const Case cases[] = {
      {"stored", {{"emailCc", "old@x.cn"}}, false, "MN01", "300", "old@x.cn"},
      {"no fee", {{"predictFee", "0"}}, false, "MN01", "", "请选择抄送人"},
      {"no number", {{"mnCode", nullptr}}, false, "xxxxxx", "300", "请选择抄送人"},
      {"resent", {{"emailCc", "old@x.cn"}}, true, "xxxxxx", "300", "请选择抄送人"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SendScene s;
    s.open(letter(c.changes), c.again);
    EXPECT_EQ(s.form().mncodeLabel().text(), c.number);
    EXPECT_EQ(s.form().feeLabel().text(), c.fee);
    EXPECT_EQ(s.form().letterWhoSholdBeCopyTo().text(), c.copyTo);
    EXPECT_EQ(s.form().supplyChainUrl().text(), "https://portal.example.cn");
    EXPECT_EQ(s.form().contentRemarkLabel().text(), "漏水");
    EXPECT_EQ(s.form().pelorManLabel().text(), "孙七");
    EXPECT_EQ(s.form().mainTitle().remarks(), "通知");
  }
}

TEST(PLMissionProcessSubmitLetterViewController, SavingSendsTheFormsRecordByItsKind) {
  struct Case {
    const char* name;
    bool again;
    std::vector<int64_t> copyTo;
    const char* path;
    std::optional<std::string> emailCc;
    std::optional<std::string> leader;
  };
  const Case cases[] = {
      {"two copiers", false, {0, 1}, LetterScene::kUpdateEmail, "a@x.cn,b@x.cn", "12"},
      {"loaded copy-to", false, {}, LetterScene::kUpdateEmail, "old@x.cn", "12"},
      {"resent", true, {1}, LetterScene::kResend, "b@x.cn", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SendScene s;
    s.h.backend.reply(c.path, LetterScene::ok("null"));
    s.open(letter({{"emailCc", "old@x.cn"}}), c.again);
    if (c.again) {
      EXPECT_EQ(s.form().maintenanceMan().text(), "请选择维保负责人");
      EXPECT_FALSE(s.form().saveButton().isEnabled());
      s.h.tap(&s.form().leaderButton());
      s.h.advance(0.6);
      auto* chooser = dynamic_cast<PLSelectionWithOutNetViewController*>(s.top());
      ASSERT_NE(chooser, nullptr);
      s.h.tapRow(&chooser->tableView()->tableView(), ui::IndexPath::forRow(0, 0));
      s.h.advance(0.6);
    }
    if (!c.copyTo.empty()) s.chooseCopyTo(c.copyTo);
    s.h.tap(&s.form().editTitleButton());
    s.h.type(&s.form().mainTitle().textView(), "新");
    s.save();
    const auto sent = s.h.backend.lastRequest(c.path);
    ASSERT_TRUE(sent);
    const auto body = sent->json();
    EXPECT_EQ(body.value("id", ""), "L1");
    EXPECT_EQ(body.value("mnCode", ""), "MN01");
    EXPECT_EQ(body.value("maintenanceLeaderId", ""), "12");
    EXPECT_EQ(body.value("subject", ""), "通知新");
    EXPECT_EQ(body.value("emailRecipient", ""), "box@b.cn,w@b.cn");
    EXPECT_EQ(body.value("conent", "").rfind("王工，你好", 0), 0u);
    if (c.emailCc) {
      EXPECT_EQ(body.value("emailCc", ""), *c.emailCc);
    } else {
      EXPECT_FALSE(body.contains("emailCc"));
    }
    s.h.advance(2.5);
  }
}

TEST(PLMissionProcessSubmitLetterViewController, AFailedSendKeepsTheScreenForAnotherTry) {
  SendScene s;
  s.h.backend.reply(LetterScene::kUpdateEmail, LetterScene::failed("发送失败"));
  s.open(letter());
  s.save();
  EXPECT_EQ(s.waitForToast(), "发送失败");
  EXPECT_FALSE(s.loadingShown());
  EXPECT_EQ(s.top(), s.screen.get());
  s.h.advance(3);
  EXPECT_EQ(s.top(), s.screen.get());
  s.save();
  EXPECT_EQ(s.h.backend.requests(LetterScene::kUpdateEmail).size(), 2u);
  EXPECT_EQ(s.form().maintenanceMan().text(), "王工 (w@b.cn)");
}

TEST(PLMissionProcessSubmitLetterViewController, ASuccessReturnsToTheMissionDetailTwoSecondsLater) {
  for (bool overDetail : {true, false}) {
    SCOPED_TRACE(overDetail);
    DetailScreenScene s;
    if (overDetail) s.open();
    int posted = 0;
    os::ObserverBag bag;
    bag.observe(PLMissionDetailViewController::kSomethingChanged,
                [&](const os::Notification&) { ++posted; });
    s.h.backend.reply(LetterScene::kUpdateEmail, LetterScene::ok("null"));
    auto screen = openSend(s, letter());
    s.h.tap(&screen->scrollView().saveButton());
    s.settle();
    s.h.advance(1.9);
    EXPECT_EQ(s.nav->topViewController(), screen.get());
    EXPECT_EQ(posted, 0);
    s.h.advance(0.2);
    EXPECT_EQ(s.h.toast(), "短信发送成功");
    EXPECT_EQ(posted, overDetail ? 1 : 0);
    s.h.advance(0.6);
    EXPECT_EQ(s.nav->topViewController(),
              overDetail ? static_cast<ui::ViewController*>(s.screen.get()) : screen.get());
    s.settle();
  }
}

TEST(PLMissionProcessSubmitLetterViewController, ANewCopierComesFirstAndUnticked) {
  SendScene s;
  s.h.backend.reply(LetterScene::kUpsertCopier,
                    LetterScene::ok(R"({"id":30,"name":"丙工","email":"c@x.cn"})"));
  s.open(letter());
  s.chooseCopyTo({1});
  s.h.tap(&s.form().copyToButton());
  s.h.advance(0.6);
  auto chooser = std::dynamic_pointer_cast<PLSelectionWithOutNetViewController>(
      s.nav->viewControllers().back());
  ASSERT_NE(chooser, nullptr);
  EXPECT_TRUE(chooser->isSupportMuiltple());
  auto* add = s.h.label("没有找到，手动添加");
  ASSERT_NE(add, nullptr);
  s.h.tap(add);
  s.h.advance(0.6);
  auto* contact = dynamic_cast<PLMissionAddContacterViewController*>(s.top());
  ASSERT_NE(contact, nullptr);
  EXPECT_TRUE(contact->addNewCopier);
  EXPECT_EQ(contact->projectId, "88");
  EXPECT_EQ(contact->companyId, "C1");
  s.h.type(&contact->personTextField(), "丙工");  // a real name has two characters or more
  s.h.type(&contact->phoneTextField(), "13800001111");
  s.h.type(&contact->emailTextField(), "c@x.cn");
  s.h.tap(&contact->saveBtn());
  s.settle();
  s.h.advance(1);
  ASSERT_EQ(s.top(), chooser.get());
  const auto& rows = chooser->dataArray();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0]->email, "c@x.cn");
  EXPECT_FALSE(rows[0]->isSelect);
  EXPECT_TRUE(rows[2]->isSelect);  // "b@x.cn", ticked before
  EXPECT_EQ(s.screen->scrollView().requestEmailModel()->contacterCcList->size(), 3u);
}
