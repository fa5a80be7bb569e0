// The report download of a system: which stages and documents can be chosen, the address check,
// the request, and the answer shown as a message or opened as an address.
#include "inspection/acceptance/batches/PLUIdownloadTableViewController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/os/MainQueue.h"
#include "tests/inspection/acceptance/batches/SysDetailScene.h"
#include "tests/support/platform/Quiet.h"

namespace {

using Rows = std::vector<std::string>;
constexpr const char* kReport = "yqxcka/cka/app/report-download";

// The stored check status is 9, but the stage list does not take it from here: openStages sets the
// status on the controller itself, so a test can try any value.
struct DownloadScene : SysDetailScene {
  DownloadScene() : SysDetailScene(9, "CBZT05") {}

  PLUIdownloadTableViewController* openStages(int checkStatus) {
    auto stages = std::make_shared<PLUIdownloadTableViewController>();
    stages->setTitle(std::string(PLUIdownloadTableViewController::kStageTitle));
    stages->sys_id = 100;
    stages->checkStatus = checkStatus;
    nav->pushViewController(stages, true);
    // The push is animated, so time has to pass before the list counts as shown. The raw pointer
    // stays valid while the navigation stack holds the controller.
    h.advance(1);
    return stages.get();
  }
  // Stages and documents are both lists of this one class, so after a stage is tapped this returns
  // the document list, not the controller that openStages returned.
  PLUIdownloadTableViewController* shown() {
    return h.visibleControllerAs<PLUIdownloadTableViewController>();
  }
  // The rows that can be chosen, by their titles.
  Rows usable() {
    Rows titles;
    // A row can be chosen when its type is "1" and its code is anything but "1"; both conditions
    // are needed.
    for (const auto& m : shown()->dataArray())
      if (m->type == "1" && m->code != "1") titles.push_back(m->baseTitle.value_or(""));
    return titles;
  }
  void tapRow(int64_t row) {
    h.tapRow(shown()->tableView().get(), ui::IndexPath{0, row});
    h.advance(1);
  }
  // Chooses the stage and the document, and sends the report to `mail`.
  void order(int64_t stage, int64_t document, const std::string& mail) {
    // Status 9 opens all three stages, so any stage row from 0 to 2 can be tapped.
    openStages(9);
    tapRow(stage);
    tapRow(document);
    // A failed assertion leaves this helper but not the calling test, which goes on and reports
    // its own failures as well.
    ASSERT_EQ(h.alertMessage(), "请输入接收邮箱");
    h.type(h.field("请输入接收邮箱"), mail);
    h.tapAlert("确定");
  }
};

TEST(PLUIdownloadTableViewController, StagesOpenAsTheSystemReachesThem) {
  struct Case {
    int checkStatus;
    Rows usable;
  };
  // The status is not a simple threshold. Stages build up through 3, 6 and 9, but 10 closes them
  // all again and 11 opens just the first, so a "greater or equal" check would fail the last two
  // cases.
  const Case cases[] = {
      {2, {}},  {3, {"初验"}}, {6, {"初验", "复验"}}, {9, {"初验", "复验", "备忘销项"}},
      {10, {}}, {11, {"初验"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.checkStatus);
    DownloadScene s;
    auto* stages = s.openStages(c.checkStatus);
    EXPECT_EQ(stages->dataArray().size(), 3u);
    EXPECT_EQ(s.usable(), c.usable);
    // With no stage open, tapping a row must leave the same controller on top.
    if (c.usable.empty()) {
      s.tapRow(0);
      EXPECT_EQ(s.shown(), stages);
    }
  }
}

TEST(PLUIdownloadTableViewController, TheMemoIsOrderedFromItsOwnStageOnly) {
  DownloadScene s;
  s.openStages(9);
  s.tapRow(0);
  EXPECT_EQ(s.shown()->title(), "请选择文档");
  EXPECT_EQ(s.shown()->dataArray().size(), 3u);
  EXPECT_EQ(s.usable(), (Rows{"问题跟踪记录表", "工程查验表"}));
  // Row 2 is the memo, listed here but not open from the first stage, so the tap must not bring up
  // the address prompt.
  s.tapRow(2);
  EXPECT_FALSE(s.h.alertTitle() || s.h.alertMessage());

  s.h.backend.reply(kReport, R"({"success":1,"result":{"downloadUrl":"","asyncNews":"已发送"}})");
  // Going back from the documents reveals the stage list again, so the next tap on row 2 picks the
  // third stage.
  s.nav->popViewController(false);
  s.h.advance(1);
  s.tapRow(2);
  EXPECT_EQ(s.usable(), (Rows{"备忘文档"}));
  s.tapRow(0);
  s.h.type(s.h.field("请输入接收邮箱"), "li@demo.cn");
  s.h.tapAlert("确定");
  ASSERT_TRUE(os::MainQueue::runUntil([&] { return !s.h.backend.requests(kReport).empty(); }, 10));
  waitUntilQuiet(s.h.backend);
  const os::Value body = s.h.backend.lastRequest(kReport)->json();
  // The whole body is compared, so an extra or missing key fails too, and numbers travel as text.
  // The third stage gives step "3". The memo sends file type "3" although it was tapped at row 0,
  // so the type does not follow from the row.
  EXPECT_EQ(body, (os::Value{{"batch_info_id", "9"},
                             {"sys_id", "100"},
                             {"step", "3"},
                             {"file_type", "3"},
                             {"mail", "li@demo.cn"}}));
}

TEST(PLUIdownloadTableViewController, OnlyAWellFormedAddressIsSent) {
  struct Case {
    const char* mail;
    bool sent;
  };
  // The dot before the last part stands for any character.
  const Case cases[] = {{"li.demo.cn", false},
                        {"li@demo.c", false},
                        {"li@demo.cn ", false},
                        {"li@democn", true},
                        {"li@demo.cn", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mail);
    DownloadScene s;
    s.h.backend.reply(kReport, R"({"success":1,"result":{"downloadUrl":"","asyncNews":"已发送"}})");
    s.order(1, 1, c.mail);
    if (c.sent) {
      ASSERT_TRUE(
          os::MainQueue::runUntil([&] { return !s.h.backend.requests(kReport).empty(); }, 10));
      waitUntilQuiet(s.h.backend);
      const os::Value body = s.h.backend.lastRequest(kReport)->json();
      EXPECT_EQ(body["step"], "2");
      EXPECT_EQ(body["file_type"], "2");
    } else {
      EXPECT_EQ(s.h.toast(), "请输入正确的接收邮箱");
      // The wait gives a wrongly sent request time to arrive; checking for an empty list at once
      // could miss it.
      waitUntilQuiet(s.h.backend);
      EXPECT_TRUE(s.h.backend.requests(kReport).empty());
    }
    EXPECT_FALSE(s.h.alertMessage());
  }
}

TEST(PLUIdownloadTableViewController, TheAnswerIsShownOrItsAddressOpened) {
  struct Case {
    const char* reply;
    const char* toast;
    Rows opened;
  };
  // An empty address and the literal text "(null)" both count as no address, so the message is
  // shown instead. That second reply needs the j delimiter because its text contains a closing
  // bracket followed by a quote, which would end a plain raw string early.
  const Case cases[] = {
      {R"({"success":1,"result":{"downloadUrl":"","asyncNews":"报告将发送至您的邮箱"}})",
       "报告将发送至您的邮箱",
       {}},
      {R"j({"success":1,"result":{"downloadUrl":"(null)","asyncNews":"稍后发送"}})j",
       "稍后发送",
       {}},
      {R"({"success":1,"result":{"downloadUrl":"https://files.demo.invalid/r.pdf"}})",
       "",
       {"https://files.demo.invalid/r.pdf"}},
      {R"({"success":0,"error":"报告生成中"})", "报告生成中", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reply);
    DownloadScene s;
    s.h.backend.reply(kReport, c.reply);
    s.order(0, 0, "li@demo.cn");
    ASSERT_TRUE(
        os::MainQueue::runUntil([&] { return !s.h.backend.requests(kReport).empty(); }, 10));
    waitUntilQuiet(s.h.backend);
    // The answer has arrived, but its effect on the screen may still be queued, so the loop is
    // pumped before the toast and opened addresses are read.
    s.h.pump();
    EXPECT_EQ(s.h.toast(), c.toast);
    EXPECT_EQ(s.h.openedURLs(), c.opened);
    EXPECT_EQ(s.h.backend.lastRequest(kReport)->json()["file_type"], "1");
  }
}

}  // namespace
