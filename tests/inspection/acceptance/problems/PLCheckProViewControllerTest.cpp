// The on-site review over the fixture batch: how it opens for the problem's reviews, the save
// rules and what a save writes, including a failing problem write and stored photos that never
// loaded.
#include "inspection/acceptance/problems/PLCheckProViewController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/session/PLSingleton.h"
#include "platform/device/Capture.h"
#include "platform/os/FileSystem.h"
#include "platform/os/NotificationCenter.h"
#include "tests/inspection/acceptance/problems/ProblemScreensScene.h"
#include "tests/support/storage/FullDisk.h"
#include "ui/capture/PLWaterMarkCameraVC.h"

namespace {

using Texts = std::vector<std::string>;

// Seeds the batch database with problems, opens the review screen on one of them and works it
// through its visible controls. Tests add stored reviews and photos before open(), then change the
// choice, take a photo or type a remark, call save(), and judge the outcome by the toast, the
// screen on top, the recorded notifications and the rows read back from the tables. The observers
// capture this scene's address, so the scene has to stay where it was built.
struct ReviewScene : ProblemScreensScene {
  explicit ReviewScene(const std::vector<Problem>& problems = {{.unid = "P", .step = 2}})
      : ProblemScreensScene(problems) {
    // The device list belongs to the whole process and is replaced by one back camera whose
    // picture is a plain green 300 by 400 image. The authorization is set here too, so takePhoto()
    // can go straight to the shutter.
    auto device = std::make_shared<os::CaptureDevice>(os::CaptureDevicePosition::Back);
    device->scene = ui::Image::filled(ui::Color::greenColor(), {300, 400}, 1);
    os::CaptureDevice::all() = {device};
    os::CameraAuthorization::shared().setStatus(os::CameraAuthorizationStatus::Authorized);
    // Both observers append to one vector, so a comparison with posted checks the order of the
    // notifications as well as their presence.
    observers.observe(PLCheckProViewController::kProblemListNotification,
                      [this](const os::Notification&) { posted.push_back("list"); });
    observers.observe(PLCheckProViewController::kChangeProblemListNotification,
                      [this](const os::Notification&) { posted.push_back("change"); });
  }
  // Reads the problem's row at the moment of the call, so changes to that row have to be made
  // earlier to reach the screen's model.
  std::shared_ptr<PLCheckProViewController> open(const std::string& unid = "P") {
    review = std::make_shared<PLCheckProViewController>();
    review->setModel(problem(unid));
    return push(review);
  }
  // The chosen result: the disabled one of the two buttons.
  std::string chosen() {
    for (const auto& b : review->resultButtons())
      if (!b->isEnabled()) return b->currentTitle().value_or("");
    // Reached when both buttons are enabled, which means that no result is chosen yet; a stored
    // check_status of 3 leads here.
    return "";
  }
  void choose(const std::string& result) { h.tap(h.button(result)); }
  // The last item of the photo grid is the one that opens the camera, whatever number of photos
  // stands before it. The two waits of 0.6 s let the camera come up and go away again. The ASSERT
  // ends just this helper on failure, not the test that called it.
  void takePhoto() {
    auto& collection = review->probelmImageView()->colletionView();
    h.tapItem(&collection, {0, collection.numberOfItemsInSection(0) - 1});
    h.advance(0.6);
    auto* camera = h.visibleControllerAs<PLWaterMarkCameraVC>();
    ASSERT_NE(camera, nullptr);
    h.tap(camera->shutterButton());
    h.advance(0.6);
  }
  void save() {
    h.tap(review->checkButton());
    h.pump();
  }
  // Insertion order puts a seeded review at index 0 and one added by the save after it.
  std::vector<os::Value> reviews() {
    return rows("SELECT * FROM cka_order_checklog ORDER BY rowid");
  }
  std::vector<os::Value> photos() {
    return rows("SELECT * FROM cka_order_checklog_img ORDER BY rowid");
  }
  bool stillOpen() { return top<PLCheckProViewController>() == review.get(); }
  // img_url is stored relative to the current user's files directory, so it has to be joined with
  // that directory before the disk is asked.
  std::string file(const os::Value& photo) {
    return os::fs::join(PLCurrentUserFilesPath(), photo["img_url"].get<std::string>());
  }

  std::shared_ptr<PLCheckProViewController> review;
  os::ObserverBag observers;
  Texts posted;
};

// No result is tapped here: a problem without a local review opens with 已完成 already chosen, and
// that default is stored as check_status 2 and as the problem's status "2". Review and problem
// both get upflag 2, the mark of a change that still has to be uploaded.
TEST(PLCheckProViewController, AFirstReviewWritesTheReviewItsPhotoAndTheProblemsStatus) {
  ReviewScene s;
  s.open();
  EXPECT_EQ(s.chosen(), "已完成");
  EXPECT_TRUE(s.review->probelmImageView()->photosArray().empty());
  EXPECT_EQ(s.review->titleTextView()->remarks().value_or(""), "");
  s.takePhoto();
  s.h.type(&s.review->titleTextView()->textView(), "已整改");
  s.h.endEditing();
  s.save();
  EXPECT_EQ(s.h.toast(), "保存成功");
  EXPECT_EQ(s.posted, (Texts{"list", "change"}));
  EXPECT_FALSE(s.stillOpen());

  const auto reviews = s.reviews();
  ASSERT_EQ(reviews.size(), 1u);
  EXPECT_EQ(reviews[0]["check_status"], 2);
  EXPECT_EQ(reviews[0]["upflag"], 2);
  EXPECT_EQ(reviews[0]["order_unid"], "P");
  EXPECT_EQ(reviews[0]["remark"], "已整改");
  EXPECT_EQ(reviews[0]["enginner_name"], "张工");
  // The unid is made during the save, so its length can be checked but not its value; the photo's
  // row must then point to that same unid.
  EXPECT_EQ(reviews[0]["unid"].get<std::string>().size(), 32u);
  const auto photos = s.photos();
  ASSERT_EQ(photos.size(), 1u);
  EXPECT_EQ(photos[0]["checklog_unid"], reviews[0]["unid"]);
  EXPECT_TRUE(os::fs::exists(s.file(photos[0])));
  const auto problem = s.problem("P");
  EXPECT_EQ(problem->status, "2");
  EXPECT_EQ(problem->upFlag(), 2);
}

TEST(PLCheckProViewController, AProblemWhoseReviewWasUploadedGetsANewReview) {
  ReviewScene s;
  // The fourth argument is the upflag. With 0 the review counts as uploaded: its 未完成 (check_status
  // 1) is not taken over, logModel() stays null, and the save adds a second row instead of
  // touching this one.
  s.addReview("OLD", "P", 1, 0, 1709262000000, "上次");
  s.open();
  EXPECT_EQ(s.chosen(), "已完成");
  EXPECT_EQ(s.review->logModel(), nullptr);
  s.takePhoto();
  s.save();
  const auto reviews = s.reviews();
  ASSERT_EQ(reviews.size(), 2u);
  EXPECT_EQ(reviews[0]["unid"], "OLD");
  EXPECT_EQ(reviews[0]["upflag"], 0);
  EXPECT_NE(reviews[1]["unid"], "OLD");
  EXPECT_EQ(reviews[1]["upflag"], 2);
}

TEST(PLCheckProViewController, ALocalReviewOpensWithItsChoiceAndIsUpdatedInPlace) {
  ReviewScene s;
  // With upflag 2 the review is still local, so the screen takes over its result and remark. Its
  // stored photo F1 satisfies the photo rule, which is why the save succeeds without takePhoto().
  s.addReview("R1", "P", 1, 2, 0, "还差一点");
  s.addReviewPhoto("F1", "R1");
  s.open();
  EXPECT_EQ(s.chosen(), "未完成");
  EXPECT_EQ(s.review->titleTextView()->remarks(), "还差一点");
  EXPECT_EQ(s.review->activePaths(), (Texts{"outer/cka/problem/F1.png"}));
  s.save();
  EXPECT_EQ(s.h.toast(), "保存成功");
  const auto reviews = s.reviews();
  // A single row still named R1 shows an update in place; a fresh insert would have made it two.
  ASSERT_EQ(reviews.size(), 1u);
  EXPECT_EQ(reviews[0]["unid"], "R1");
  EXPECT_EQ(reviews[0]["check_status"], 1);
  EXPECT_EQ(s.problem("P")->status, "1");
}

// Follows 未完成 through both directions: the button is stored as 1 in the review and "1" in the
// problem, and problemStatus() turns "1" back into the same words.
TEST(PLCheckProViewController, ChoosingNotCompletedSetsTheProblemToOne) {
  ReviewScene s;
  s.open();
  s.choose("未完成");
  EXPECT_EQ(s.chosen(), "未完成");
  s.takePhoto();
  s.save();
  EXPECT_EQ(s.reviews().at(0)["check_status"], 1);
  EXPECT_EQ(s.problem("P")->status, "1");
  EXPECT_EQ(PLCkaOrderModel::problemStatus(s.problem("P")->status), "未完成");
}

TEST(PLCheckProViewController, SavingWithoutAResultOrAPhotoWritesNothing) {
  struct Case {
    std::int64_t storedStatus;  // -1: no stored review
    bool photo;
    const char* toast;
  };
  // Each case breaks one save rule. A stored status of 3 matches neither button, and the photo is
  // taken there so that the missing result is the sole obstacle. The other two have a result, by
  // default or from the stored 1, but no photo.
  for (const auto& c : {Case{3, true, "请选择复核结果"}, Case{-1, false, "请上传图片"},
                        Case{1, false, "请上传图片"}}) {
    ReviewScene s;
    if (c.storedStatus >= 0) s.addReview("R1", "P", c.storedStatus, 2, 0);
    s.open();
    if (c.storedStatus == 3) EXPECT_EQ(s.chosen(), "") << c.toast;
    if (c.photo) s.takePhoto();
    s.save();
    EXPECT_EQ(s.h.toast(), c.toast);
    EXPECT_TRUE(s.stillOpen());
    EXPECT_TRUE(s.posted.empty());
    // The count equals what was seeded: one row if a review was stored, none otherwise. The
    // problem's status likewise stays at "0".
    EXPECT_EQ(s.reviews().size(), c.storedStatus >= 0 ? 1u : 0u);
    EXPECT_TRUE(s.photos().empty());
    EXPECT_EQ(s.problem("P")->status, "0");
  }
}

// The rename comes after open(), which still has to read the problem from cka_order. At the save
// the review tables accept rows while the problem's update fails, so empty review tables prove
// that the writes stand or fall together.
TEST(PLCheckProViewController, AFailingProblemWriteShowsTheFailureAndStays) {
  ReviewScene s;
  s.open();
  s.takePhoto();
  // The problem's row can no longer be written; the review's tables still can.
  s.run("ALTER TABLE cka_order RENAME TO cka_order_gone");
  s.save();
  EXPECT_EQ(s.h.toast(), "保存失败");
  EXPECT_TRUE(s.stillOpen());
  EXPECT_TRUE(s.posted.empty());
  // Nothing of the review is left: it is stored with the problem's status or not at all.
  EXPECT_TRUE(s.reviews().empty());
  EXPECT_TRUE(s.photos().empty());
}

TEST(PLCheckProViewController, AStoredPhotoThatNeverLoadedKeepsItsRowAndFile) {
  ReviewScene s;
  s.addReview("R1", "P", 2, 2, 0);
  s.addReviewPhoto("F1", "R1");
  // F2 belongs to the review but is not among the paths the screen shows, so the save drops its
  // row, whereas the shown F1 is kept.
  s.addReviewPhoto("F2", "R1", 1);
  s.open();
  ASSERT_EQ(s.review->probelmImageView()->paths(), (Texts{"outer/cka/problem/F1.png"}));
  s.takePhoto();
  s.save();
  EXPECT_EQ(s.h.toast(), "保存成功");
  // F1 stays as it was, the review's other row goes, the new photo comes.
  const auto photos = s.photos();
  ASSERT_EQ(photos.size(), 2u);
  EXPECT_EQ(photos[0]["unid"], "F1");
  EXPECT_EQ(photos[0]["upflag"], 0);
  EXPECT_EQ(photos[1]["checklog_unid"], "R1");
  EXPECT_EQ(photos[1]["upflag"], 2);
  // F1 never had a file on this device. Its row survives with upflag 0, so it is not marked for
  // upload, and the new photo alone has a file behind its row.
  EXPECT_FALSE(os::fs::exists(s.file(photos[0])));
  EXPECT_TRUE(os::fs::exists(s.file(photos[1])));
}

// A batch file that cannot be written (a full disk): the review, its photos and the problem's
// status are stored together or not at all, and the screen says so and stays.
TEST(PLCheckProViewController, AReviewThatCannotBeStoredSaysSoAndLeavesNothing) {
  // Declared before the scene, so it is destroyed after it and still exists while the scene shuts
  // down.
  FullDisk disk;
  ReviewScene s;
  s.open();
  s.takePhoto();
  // Joins the full contents of the three tables into one text, so a changed value, a lost row or
  // an extra row in one of them makes the comparison fail.
  const auto stored = [&s] {
    std::string out;
    for (const char* table : {"cka_order", "cka_order_checklog", "cka_order_checklog_img"})
      out += os::toJSON(os::Value(s.rows(std::string("SELECT * FROM ") + table)));
    return out;
  };
  const std::string before = stored();
  // The disk is filled last, once the screen is open and the photo taken, so the save is the step
  // that meets the failure.
  disk.fill(PLCurrentUserFilesPath());
  s.save();
  EXPECT_EQ(s.h.toast(), "保存失败");
  EXPECT_TRUE(s.stillOpen());
  EXPECT_TRUE(s.posted.empty());
  EXPECT_EQ(stored(), before);
  // The picture must not stay behind on disk either, since no row would refer to it.
  EXPECT_TRUE(
      os::fs::listRecursive(os::fs::join(PLCurrentUserFilesPath(), "outer/cka/problem")).empty());
}

}  // namespace
