// Signing a row of the system detail with an SMS code: the code entry, the token that spares the
// code on later signatures, the picture upload, the local row and the sign request, and what a
// refusal or a failed upload leaves behind.
#include "inspection/acceptance/batches/PLSignCodeViewController.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/session/PLUtilities.h"
#include "inspection/acceptance/PLTaskViewController.h"
#include "platform/os/FileSystem.h"
#include "platform/os/MainQueue.h"
#include "platform/os/UrlSession.h"
#include "tests/inspection/acceptance/batches/SysDetailScene.h"
#include "tests/support/foundation/StorageCredential.h"
#include "tests/support/platform/FakeObjectStorage.h"
#include "tests/support/platform/Quiet.h"
#include "tests/support/storage/FullDisk.h"
#include "ui/capture/PLSignatureViewController.h"
#include "ui/widgets/PLCountDownButton.h"

namespace {

constexpr const char* kSmsCode = "yqxcka/cka/app/sign/getSmsCode";
constexpr const char* kVerify = "yqxcka/cka/app/sign/verifyCode";
constexpr const char* kEngineer = "yqxcka/cka/app/sign/engineer";

// A "UI01" user signs the property side's rows (李物业 row 0, 赵物业 row 1) on the engineers'
// behalf once the developer side has signed.
struct SignScene : SysDetailScene {
  SignScene()
      : SysDetailScene(1, "CBZT03",
                       assign(1, 1, 601, "李物业") + assign(2, 1, 602, "赵物业") +
                           assign(3, 1, 701, "王地产", true)) {
    identity("UI01");
    grantObjectStorage(h.backend, storage);
    h.backend.reply(kSmsCode, R"({"success":1,"result":"验证码已发送"})");
    h.backend.reply(kVerify, R"({"success":1,"result":"tok-1"})");
    h.backend.reply(kEngineer, R"({"success":1,"result":{}})");
    open(1);
  }

  // Taps the row and confirms the signing on the engineer's behalf.
  void startSigning(int64_t row) {
    tapRow(row);
    h.advance(1);
    h.tapAlert("继续");
    h.advance(1);
  }
  void enterCode(const std::string& code) {
    if (!code.empty()) h.type(h.field("请输入"), code);
    h.tap(h.button("确定"));
    h.pump();
  }
  void settle() {
    ASSERT_TRUE(os::MainQueue::runUntil(
        [] { return os::UrlSession::shared().transfersInFlight() == 0; }, 10));
    waitUntilQuiet(h.backend);
    h.advance(1);
  }
  // Draws on the open pad and finishes it.
  void draw() {
    auto* pad = h.visibleControllerAs<PLSignatureViewController>();
    ASSERT_NE(pad, nullptr);
    auto* area = pad->signatureView();
    std::vector<ui::Point> finger;
    for (ui::Point p : {ui::Point{40, 40}, ui::Point{60, 50}, ui::Point{100, 60},
                        ui::Point{140, 50}, ui::Point{140, 50}})
      finger.push_back(area->convertPointTo(p, nullptr));
    h.strokes({finger});
    h.tap(h.button("完成"));
    h.advance(1);
  }
  // The stored signature of an engineer-system row; "" when none.
  std::string signPath(int id) {
    return os::stringValue(
               rows(os::format("SELECT sign_path FROM cka_batch_engineer_sys WHERE id = %d", id))
                   .at(0)["sign_path"])
        .value_or("");
  }

  FakeObjectStorage storage;
};

TEST(PLSignCodeViewController, TheHintShowsThePhonesTail) {
  struct Case {
    const char* phone;
    const char* tail;
  };
  for (const Case& c :
       {Case{"13812345678", "5678"}, Case{"12345678", "8"}, Case{"1234567", ""}, Case{"", ""}})
    EXPECT_EQ(PLSignCodeViewController::phoneTail(c.phone), c.tail) << c.phone;
}

TEST(PLSignCodeViewController, TheCodeEntryAsksForACodeAndCountsDownToAResend) {
  SignScene s;
  s.startSigning(0);
  EXPECT_NE(s.h.label("已向您的手机尾号 5678 发送验证码"), nullptr);
  ASSERT_TRUE(os::MainQueue::runUntil([&] { return !s.h.toast().empty(); }, 10));
  EXPECT_EQ(s.h.toast(), "验证码已发送");
  const os::Value body = s.h.backend.lastRequest(kSmsCode)->json();
  EXPECT_EQ(os::integerValue(body["batch_info_id"]), 9);
  EXPECT_EQ(os::integerValue(body["sys_id"]), 100);
  EXPECT_EQ(os::integerValue(body["step"]), 1);

  auto* screen = s.h.visibleControllerAs<PLSignCodeViewController>();
  ASSERT_NE(screen, nullptr);
  EXPECT_FALSE(screen->codeButton()->isEnabled());
  s.h.advance(60);
  ASSERT_NE(s.h.button("重新发送"), nullptr);
  s.h.tap(s.h.button("重新发送"));
  ASSERT_TRUE(
      os::MainQueue::runUntil([&] { return s.h.backend.requests(kSmsCode).size() == 2; }, 10));
  s.settle();
}

TEST(PLSignCodeViewController, AnEmptyCodeIsNotSent) {
  SignScene s;
  s.startSigning(0);
  s.settle();
  s.enterCode("");
  EXPECT_EQ(s.h.toast(), "短信验证码不能为空");
  s.settle();
  EXPECT_TRUE(s.h.backend.requests(kVerify).empty());
}

TEST(PLSignCodeViewController, ASignatureIsStoredReportedAndItsTokenSparesTheNextCode) {
  SignScene s;
  s.startSigning(0);
  s.enterCode("123456");
  s.settle();
  EXPECT_EQ(s.h.backend.lastRequest(kVerify)->json()["sms_code"], "123456");
  s.draw();
  // The system detail is back at once; the signature goes on behind it.
  EXPECT_EQ(s.nav->topViewController(), s.detail.get());
  ASSERT_TRUE(
      os::MainQueue::runUntil([&] { return !s.h.backend.requests(kEngineer).empty(); }, 10));
  s.settle();

  const std::string key = s.signPath(1);
  ASSERT_EQ(key.rfind("outer/cka/sign/", 0), 0u) << key;
  EXPECT_TRUE(s.storage.object(key).has_value());
  const os::Value row =
      s.rows(
           "SELECT local_sign_path, upflag, sign_by_account_id FROM cka_batch_engineer_sys"
           " WHERE id = 1")
          .at(0);
  EXPECT_EQ(os::stringValue(row["local_sign_path"]), key);
  EXPECT_EQ(os::integerValue(row["upflag"]), 2);
  EXPECT_EQ(os::integerValue(row["sign_by_account_id"]), 501);
  const os::Value body = s.h.backend.lastRequest(kEngineer)->json();
  EXPECT_EQ(body["account_id"], "601");
  EXPECT_EQ(body["sms_token"], "tok-1");
  EXPECT_EQ(body["sign_path"], key);
  EXPECT_EQ(s.shownRows().front(), "物业李物业签字|已签字");

  s.startSigning(1);
  EXPECT_NE(s.h.visibleControllerAs<PLSignatureViewController>(), nullptr);
  EXPECT_EQ(s.h.backend.requests(kSmsCode).size(), 1u);
  s.draw();
  ASSERT_TRUE(
      os::MainQueue::runUntil([&] { return s.h.backend.requests(kEngineer).size() == 2; }, 10));
  s.settle();
  EXPECT_EQ(s.h.backend.lastRequest(kEngineer)->json()["account_id"], "602");
  EXPECT_FALSE(s.signPath(2).empty());
}

TEST(PLSignCodeViewController, ARefusalClearsTheRowAndTheToken) {
  SignScene s;
  s.h.backend.reply(kEngineer, R"({"success":0,"error":"验证码已失效"})");
  s.startSigning(0);
  s.enterCode("123456");
  s.settle();
  s.draw();
  ASSERT_TRUE(
      os::MainQueue::runUntil([&] { return !s.h.backend.requests(kEngineer).empty(); }, 10));
  s.settle();
  EXPECT_EQ(s.h.toast(), "验证码已失效");
  EXPECT_EQ(s.signPath(1), "");
  EXPECT_EQ(PLSignCodeViewController::storedToken(), std::nullopt);
  EXPECT_EQ(s.shownRows().front(), "物业李物业签字|去签字");

  s.startSigning(0);
  EXPECT_NE(s.h.field("请输入"), nullptr);
  ASSERT_TRUE(
      os::MainQueue::runUntil([&] { return s.h.backend.requests(kSmsCode).size() == 2; }, 10));
  s.settle();
}

TEST(PLSignCodeViewController, AFailedUploadLeavesTheRowUnsignedAndKeepsTheToken) {
  SignScene s;
  s.storage.failPut(1, 500);
  s.startSigning(0);
  s.enterCode("123456");
  s.settle();
  s.draw();
  ASSERT_TRUE(os::MainQueue::runUntil([&] { return !s.storage.requests("PUT").empty(); }, 10));
  s.settle();
  EXPECT_EQ(s.signPath(1), "");
  EXPECT_TRUE(s.h.backend.requests(kEngineer).empty());
  EXPECT_EQ(PLSignCodeViewController::storedToken(), "tok-1");
}

TEST(PLSignCodeViewController, LeavingThePadWithoutADrawingReturnsToTheSystemDetail) {
  SignScene s;
  PLUtilities::save(PLTaskViewController::kSmsTokenItem, os::Value("tok-0"));
  s.startSigning(0);
  auto* pad = s.h.visibleControllerAs<PLSignatureViewController>();
  ASSERT_NE(pad, nullptr);
  pad->popWhereFrom();
  s.h.advance(1);
  EXPECT_EQ(s.nav->topViewController(), s.detail.get());
  EXPECT_EQ(s.h.visibleController(), s.detail.get());
  EXPECT_TRUE(s.h.backend.requests(kSmsCode).empty());
}

// A signature that cannot be stored on the device (a full disk) is not reported as signed: the
// toast says the save failed, the row stays unsigned, no new picture is left and the server is
// not told.
TEST(PLSignCodeViewController, ASignatureThatCannotBeStoredIsReportedAndNotSent) {
  FullDisk disk;
  SignScene s;
  s.startSigning(0);
  s.enterCode("123456");
  s.settle();
  const auto filesBefore = os::fs::listRecursive(PLCurrentUserFilesPath());
  disk.fill(PLCurrentUserFilesPath());
  s.draw();
  ASSERT_TRUE(os::MainQueue::runUntil([&] { return !s.storage.requests("PUT").empty(); }, 10));
  s.settle();
  // The failed write is told once the storing queue has answered, which a loaded machine delays.
  os::MainQueue::runUntil([&] { return !s.h.toast().empty(); }, 10);
  EXPECT_EQ(s.h.toast(), "保存失败");
  EXPECT_EQ(s.signPath(1), "");
  EXPECT_TRUE(s.h.backend.requests(kEngineer).empty());
  EXPECT_EQ(os::fs::listRecursive(PLCurrentUserFilesPath()), filesBefore);
  EXPECT_EQ(s.shownRows().front(), "物业李物业签字|去签字");
}

}  // namespace
