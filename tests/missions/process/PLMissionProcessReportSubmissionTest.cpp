// The report page's submission on the process screen: which photo groups go into object storage
// for each state, what the body carries, the refusals, a failed request, a changed after photo and
// the late answers of an abandoned attempt.
#include <gtest/gtest.h>

#include <regex>

#include "tests/missions/process/ProcessScreenScene.h"
#include "tests/support/ui/SignaturePad.h"

namespace {

using namespace process_paths;
using Report = PLMissionProcessReportView;

constexpr const char* kSign = "new/customerService/progressReport/sign";
constexpr const char* kImg = "new/customerService/progressReport/img";
constexpr const char* kProof = "new/customerService/progressReport/proofImg";
constexpr const char* kBefore = "new/customerService/progressReport/beforeImg";

std::string joined(const std::vector<std::string>& keys) {
  std::string out;
  for (const auto& key : keys) out += (out.empty() ? "" : ",") + key;
  return out;
}

// A report scene with the type chosen and the note written.
struct ReportScene : ProcessScreenScene {
  using ProcessScreenScene::ProcessScreenScene;
  void fill(const std::string& type, int before, int side, int after) {
    tapType(type);
    typeNote("已处理");
    form().beforeImageView().setPhotosArray(photos(before));
    form().sideStationImageView().setPhotosArray(photos(side, 10));
    form().afterImageView().setPhotosArray(photos(after, 20));
    form().dealButtonSaveEnabled();
    h.pump();
  }
};

std::string png(const ui::ImagePtr& image) {
  const auto data = image->pngData();
  return std::string(data.begin(), data.end());
}

}  // namespace

TEST(PLMissionProcessReportSubmission, GroupsGoUpByStateAndTheBodyCarriesTheirKeys) {
  struct Case {
    const char* name;
    // Foremen cannot choose "已完成"; in progress only builders have the customer sign.
    const char* permission;
    const char* type;
    bool newSignature;
    bool earlierSignature;
    int before;
    int side;
    int after;
    size_t signs;  // signatures put up
    bool sideSent;
  };
  const Case cases[] = {
      {"in progress with everything", "AP07", Report::kDoing, true, false, 2, 1, 1, 1, true},
      {"in progress re-uploads an earlier signature", "AP07", Report::kDoing, false, true, 1, 0,
       0, 1, false},
      {"in progress unsigned for a foreman", "AP10", Report::kDoing, true, false, 1, 0, 0, 0,
       false},
      {"stocking with photos", "AP10", Report::kPreparing, false, false, 1, 1, 2, 0, true},
      {"finished keeps an earlier signature", "AP01", Report::kFinished, false, true, 0, 1, 1, 0,
       true},
      {"finished with a new signature", "AP01", Report::kFinished, true, false, 0, 0, 1, 1,
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ReportScene s(c.permission);
    if (c.earlierSignature) {
      s.signImageUrl = "new/customerService/progressReport/sign/OLD.png";
      s.storage.putObject(s.signImageUrl, png(testPicture(10, 10, false)),
                          "image/png");
    }
    s.open("汇报");
    s.fill(c.type, c.before, c.side, c.after);
    if (c.newSignature) s.form().setSignImage(testPicture(30, 10, false));
    ASSERT_TRUE(s.form().btnSureSave().isEnabled());
    EXPECT_EQ(s.save(), "提交成功");

    const auto signs = s.putKeys(kSign);
    EXPECT_EQ(signs.size(), c.signs);
    // The before grid is offered in progress only.
    const std::string type = c.type;
    EXPECT_EQ(s.putKeys(kBefore).size(), type == Report::kFinished ? 0u : size_t(c.before));
    EXPECT_EQ(s.putKeys(kProof).size(), c.sideSent ? size_t(c.side) : 0u);
    EXPECT_EQ(s.putKeys(kImg).size(), size_t(c.after));

    const auto body = s.lastBody(kReport);
    EXPECT_EQ(body.value("progressStatus", ""),
              PLMissionProcessRequestModel::progressStatusCode(c.type));
    EXPECT_EQ(body.value("imgUrl", "?"), joined(s.putKeys(kImg)));
    EXPECT_EQ(body.value("proofImgUrl", "?"), joined(s.putKeys(kProof)));
    EXPECT_EQ(body.value("maintainBeforeUrl", "?"), joined(s.putKeys(kBefore)));
    const std::string signature = c.earlierSignature ? s.signImageUrl
                                  : signs.empty()    ? std::string()
                                                     : signs.front();
    EXPECT_EQ(body.value("signatureUrl", ""), signature);
    EXPECT_EQ(body.value("approverEmail", "?"), "");
    EXPECT_EQ(s.changed, 1);
    EXPECT_TRUE(s.listChanges.empty());
    EXPECT_NE(s.top(), s.screen.get());
  }
}

// The customer's signature goes up as a JPEG, which keeps no transparency: the pad's clear ground
// must reach storage light, or the strokes vanish into a black box.
TEST(PLMissionProcessReportSubmission, TheCustomersSignatureIsStoredDarkOnLight) {
  ReportScene s("AP01");
  s.open("汇报");
  s.fill(Report::kFinished, 0, 0, 1);
  s.reveal(s.form().signatureView());
  s.h.tap(s.h.button("客户签字"));
  s.reveal(s.form().toSignButton());
  s.h.tap(&s.form().toSignButton());
  s.h.advance(1);
  signOnPad(s.h);
  ASSERT_NE(s.form().signImage(), nullptr);
  EXPECT_EQ(s.save(), "提交成功");

  const auto signs = s.putKeys(kSign);
  ASSERT_EQ(signs.size(), 1u);
  const auto stored = s.storage.object(signs.front());
  ASSERT_TRUE(stored.has_value());
  ASSERT_TRUE(isJpegData(stored->bytes));
  const auto picture = ui::Image::fromData(os::Data(stored->bytes.begin(), stored->bytes.end()));
  ASSERT_NE(picture, nullptr);
  const Tones tones = tonesOf(*picture);
  EXPECT_GT(tones.light, 0.5) << "the ground is light";
  EXPECT_GT(tones.dark, 0.0) << "the strokes are dark";
  EXPECT_LT(tones.dark, 0.5);
  EXPECT_EQ(s.lastBody(kReport).value("signatureUrl", ""), signs.front());
}

TEST(PLMissionProcessReportSubmission, StockingWithNothingSendsAtOnce) {
  ReportScene s;
  s.open("汇报");
  s.fill(Report::kPreparing, 0, 0, 0);
  EXPECT_EQ(s.save(), "提交成功");
  EXPECT_TRUE(s.storage.requests("PUT").empty());
  EXPECT_EQ(s.sent(kReport), 1u);
  const auto body = s.lastBody(kReport);
  EXPECT_EQ(body.value("orderId", ""), "1001");
  EXPECT_EQ(body.value("builderId", ""), "BU1");
  EXPECT_EQ(body.value("maintenancePartyId", ""), "RB1");
  EXPECT_EQ(body.value("imgUrl", "?"), "");
}

TEST(PLMissionProcessReportSubmission, MissingPhotosAreRefusedAfterTheOtherUploads) {
  struct Case {
    const char* type;
    int before;
    int side;
    const char* toast;
  };
  const Case cases[] = {
      {Report::kDoing, 0, 1, "请上传维修前图片"},
      {Report::kRepairFinished, 0, 0, "请上传维修前图片"},
      {Report::kRepairFinished, 1, 1, "请上传维修完成图片"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.type) + " " + c.toast);
    ReportScene s;
    s.h.backend.reply(kAcceptance, processOk(R"({"projectTeamId":"T1","engineers":[]})"));
    s.open("汇报");
    s.fill(c.type, c.before, c.side, 0);
    EXPECT_EQ(s.save(), c.toast);
    EXPECT_EQ(s.putKeys(kProof).size(), size_t(c.side));
    EXPECT_EQ(s.sent(kReport), 0u);
    EXPECT_EQ(s.top(), s.screen.get());
  }
}

TEST(PLMissionProcessReportSubmission, AFailedRequestKeepsTheStateAndTheEntries) {
  ReportScene s;
  s.open("汇报");
  s.fill(Report::kPreparing, 0, 0, 0);
  s.h.backend.reply(kReport, processFailed("工单已关闭"));
  EXPECT_EQ(s.save(), "工单已关闭");
  EXPECT_EQ(s.lastBody(kReport).value("progressStatus", ""),
            PLMissionProcessRequestModel::progressStatusCode(Report::kPreparing));
  EXPECT_EQ(s.body().progressStatus, Report::kPreparing);
  EXPECT_EQ(s.form().markTextView().remarks(), "已处理");
  EXPECT_EQ(s.changed, 0);
  EXPECT_EQ(s.top(), s.screen.get());
  EXPECT_EQ(s.screen->uploadType(), 0u);
}

TEST(PLMissionProcessReportSubmission, AReplacedAfterPhotoGoesUpAndOnlyCurrentKeysAreSent) {
  ReportScene s;
  s.open("汇报");
  s.fill(Report::kDoing, 1, 1, 1);
  s.h.backend.reply(kReport, processFailed("网络繁忙"));
  EXPECT_EQ(s.save(), "网络繁忙");
  const auto firstAfter = s.putKeys(kImg);
  ASSERT_EQ(firstAfter.size(), 1u);

  // The same after photo again goes out by its key, without a new upload.
  s.storage.clearRequests();
  EXPECT_EQ(s.save(), "网络繁忙");
  EXPECT_TRUE(s.putKeys(kImg).empty());
  EXPECT_EQ(s.lastBody(kReport).value("imgUrl", ""), firstAfter.front());

  // A different photo of the same count goes up; the site photo removed sends no key.
  s.storage.clearRequests();
  s.form().afterImageView().setPhotosArray(ReportScene::photos(1, 30));
  s.form().sideStationImageView().setPhotosArray({});
  s.h.backend.reply(kReport, processOk("{}"));
  EXPECT_EQ(s.save(), "提交成功");
  const auto secondAfter = s.putKeys(kImg);
  ASSERT_EQ(secondAfter.size(), 1u);
  EXPECT_NE(secondAfter.front(), firstAfter.front());
  const auto body = s.lastBody(kReport);
  EXPECT_EQ(body.value("imgUrl", ""), secondAfter.front());
  EXPECT_EQ(body.value("proofImgUrl", "?"), "");
  EXPECT_EQ(body.value("maintainBeforeUrl", ""), joined(s.putKeys(kBefore)));
}

TEST(PLMissionProcessReportSubmission, ALateAnswerOfAnAbandonedAttemptSendsNothing) {
  ReportScene s;
  s.open("汇报");
  s.fill(Report::kDoing, 1, 1, 0);
  // The before group waits for its credential; the site group fails.
  const auto held =
      s.h.backend.holdOnce(kToken, processReply(objectStorageGrant(s.storage).dump()));
  s.storage.failPut(1, 500);
  s.showReportPage();
  s.reveal(s.form().btnSureSave());
  s.h.tap(&s.form().btnSureSave());
  ASSERT_TRUE(s.waitFor([&] { return !s.loadingShown(); }));
  EXPECT_EQ(s.sent(kReport), 0u);

  // The retry goes through once both of its groups are up.
  s.storage.clearFaults();
  EXPECT_EQ(s.save(), "提交成功");
  EXPECT_EQ(s.sent(kReport), 1u);

  // The first attempt's credential arrives now: its upload finishes and changes nothing.
  s.h.backend.release(held);
  s.settle();
  s.h.advance(1);
  EXPECT_EQ(s.sent(kReport), 1u);
}

TEST(PLMissionProcessReportSubmission, ABuilderWithFeeCannotReportWhileTheQuoteIsOpen) {
  ReportScene s("AP02", "0101", true);
  s.info["orderStatus"] = "报价审批中";
  s.open("汇报");
  s.h.tap(s.h.button("知道了"));
  s.h.advance(0.5);
  s.fill(Report::kDoing, 0, 1, 0);
  EXPECT_EQ(s.save(), "发起报价并审批通过之后，才能进行跟迸汇报");
  EXPECT_EQ(s.putKeys(kProof).size(), 1u);
  EXPECT_EQ(s.sent(kReport), 0u);
}
