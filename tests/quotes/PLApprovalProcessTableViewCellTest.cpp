// The flow node row in both forms: the approver shown while a flow is assembled, and a stored
// node's decision, marker and signature.
#include "quotes/PLApprovalProcessTableViewCell.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "foundation/media/PLColor.h"
#include "platform/ui/Image.h"
#include "tests/quotes/QuoteScreenScene.h"
#include "tests/support/foundation/StorageCredential.h"
#include "tests/support/platform/FakeObjectStorage.h"
#include "tests/support/platform/TestImages.h"
#include "ui/photos/PLShowImageCoverView.h"

namespace {

// A node with two candidates, A1 and A2. The first argument is the chosen approver's id, the
// second a name already stored on the node; nullopt leaves either one unset.
std::shared_ptr<PLApproveRecordModel> editing(std::optional<std::string> chosen,
                                              std::optional<std::string> name = std::nullopt) {
  auto node = PLApproveRecordModel::fromDictionary(
      {{"nodeName", "初审"},
       {"approveRoleName", "经理"},
       {"approvePeopleNameList",
        os::Value::array({os::Value{{"accountId", "A1"}, {"name", "甲"}},
                          os::Value{{"accountId", "A2"}, {"name", "乙"}}})}});
  node->approvePeople = std::move(chosen);
  node->approvePeopleName = std::move(name);
  return node;
}

}  // namespace

TEST(PLApprovalProcessTableViewCell, TheEditingFormNamesTheChosenApproverOrInvitesAChoice) {
  struct Case {
    const char* what;
    std::shared_ptr<PLApproveRecordModel> node;
    const char* shown;
    bool grey;
  };
  // A stored name is shown as it is and in the normal colour. Without one, the chosen id is looked
  // up in the candidates, so "A2" gives 乙, while "Z9" matches nobody and counts as no choice.
  const Case cases[] = {
      {"no approver", editing(std::nullopt), "请选择审批人", true},
      // The name comes from the list; the invitation's grey stays.
      {"chosen from the list", editing("A2"), "乙", true},
      {"an id not in the list", editing("Z9"), "请选择审批人", true},
      {"a stored name", editing(std::nullopt, "丙"), "丙", false},
  };
  ApplicationResources resources;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto cell = std::make_shared<PLApprovalProcessTableViewCell>();
    // isDetailModel is left alone here, which gives the editing form.
    cell->setModel(c.node);
    EXPECT_EQ(cell->titleLab().text(), "初审-经理");
    EXPECT_EQ(cell->nameLab().text(), "审批人:");
    EXPECT_EQ(cell->engineerLab().text(), c.shown);
    EXPECT_EQ(cell->engineerLab().textColor() == PLColorFromHex("#999999"), c.grey);
    EXPECT_EQ(cell->rightImgView().image()->name(), "icon_next");
    EXPECT_TRUE(cell->signImgView().isHidden());
  }
}

TEST(PLApprovalProcessTableViewCell, TheDetailFormShowsTheDecisionAndFetchesOnlyADecidedSignature) {
  struct Case {
    const char* status;
    const char* title;
    const char* marker;
    bool signature;
  };
  // Only the decided states, "0" and "1", show an opinion and a signature. States "0" and "2"
  // share a marker, so the title is what tells them apart.
  const Case cases[] = {
      {"0", "初审(同意)", "mission_gn_flag", true},
      {"1", "初审(不同意)", "house_repairlist", true},
      {"2", "初审(进行中)", "mission_gn_flag", false},
      {"3", "初审(未开始)", "house_invaliddot", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.status);
    QuoteScreenScene s;
    FakeObjectStorage storage;
    grantObjectStorage(s.h.backend, storage);
    const std::string key = std::string("sign/") + c.status + ".png";
    const auto bytes = testPicture(20, 10, false)->jpegData(0.9);
    // The picture is stored for undecided nodes too, so a missing signature there is the cell's
    // decision and not a failed download.
    storage.putObject(key, std::string(bytes.begin(), bytes.end()));
    // Every status gets the same remark and signature path; whatever stays empty in the row does
    // so because of the status.
    auto record = PLApproveRecordManModel::fromDictionary({{"nodeName", "初审"},
                                                           {"approveStatus", c.status},
                                                           {"approveRoleName", "经理"},
                                                           {"approvePeopleName", "甲"},
                                                           {"approveTime", "2026-12-01 10:00"},
                                                           {"remark", "可以"},
                                                           {"signPath", key}});
    auto cell = std::make_shared<PLApprovalProcessTableViewCell>();
    // The form is chosen before the record is set, since setModel fills the row according to it.
    cell->isDetailModel = true;
    cell->setModel(record);
    EXPECT_EQ(cell->titleLab().text(), c.title);
    EXPECT_EQ(cell->nameLab().text(), "经理:甲");
    EXPECT_EQ(cell->timeLb().text(), "2026-12-01 10:00");
    EXPECT_EQ(cell->pointImgView().image()->name(), c.marker);
    EXPECT_EQ(cell->opinionLb().text(), c.signature ? "审批意见:可以" : "");
    EXPECT_EQ(cell->signLb().text(), c.signature ? "审批签字:" : "");
    if (c.signature) {
      // The signature arrives later than setModel returns, so the test runs the main queue until
      // the picture is there.
      ASSERT_TRUE(os::MainQueue::runUntil([&] { return cell->signImgView().image() != nullptr; }));
    } else {
      // That no picture came can only be judged once the requests have died down; checking at once
      // would pass even if a download were on its way.
      ASSERT_TRUE(waitUntilQuiet(s.h.backend));
      s.h.pump();
      EXPECT_FALSE(cell->signImgView().image());
    }
    bool fetched = false;
    // Looks in the storage's own log, because an empty image view alone wouldn't rule out a
    // request. Matching the key leaves other downloads out of the answer.
    for (const auto& r : storage.requests("GET")) fetched = fetched || r.key == key;
    EXPECT_EQ(fetched, c.signature);
  }
}

TEST(PLApprovalProcessTableViewCell, ATapOnASignatureNotYetArrivedDoesNothing) {
  QuoteScreenScene s;
  auto cell = std::make_shared<PLApprovalProcessTableViewCell>();
  cell->isDetailModel = true;
  // The record is decided but has no signature path, so the image view stays empty and the tap has
  // nothing to enlarge.
  cell->setModel(PLApproveRecordManModel::fromDictionary({{"approveStatus", "0"}}));
  cell->imageClick();
  s.h.pump();
  EXPECT_FALSE(s.h.find<PLShowImageCoverView>());
  // Puts the picture in by hand in place of a download; the same tap now opens the cover view, so
  // the image alone makes the difference.
  cell->signImgView().setImage(testPicture(20, 10, false));
  cell->imageClick();
  s.h.pump();
  EXPECT_TRUE(s.h.find<PLShowImageCoverView>());
}
