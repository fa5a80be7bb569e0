// Saving a new mission through its two buttons: the photos go to the fake object storage first,
// the create body carries their keys, the lists are told, and the form is either cleared for
// another order or left. Failures keep the form and never leave the loading indicator up.
#include <gtest/gtest.h>

#include <regex>

#include "platform/os/Clock.h"
#include "platform/os/MainQueue.h"
#include "tests/missions/list/NewMissionScene.h"
#include "tests/support/foundation/StorageCredential.h"
#include "tests/support/platform/FakeObjectStorage.h"
#include "tests/support/platform/TestImages.h"
#include "ui/style/PLConstants.h"

namespace {

using namespace new_mission;

// A form ready to save: a detail's room with its contact, a problem and an engineer; the
// object storage answers with a credential it accepts.
struct SavingScene : NewMissionScene {
  // Order matters here: the storage grant, the create reply and the observer are in place before
  // the form opens, so nothing the screen does finds an unprepared server. The record of kind "2"
  // gives the room and its contact, then the problem and the engineer complete the required
  // fields, and settle() lets the outcome show before a test taps.
  SavingScene() {
    grantObjectStorage(h.backend, storage);
    h.backend.reply(kCreate, ok(os::Value("ok")));
    // The callback holds `this`, so a scene has to stay where it was built. Tests read the count
    // to prove that a save tells the lists once, and a failed one not at all.
    changes.observe(PLMissionSomethingChangedNotification,
                    [this](const os::Notification&) { ++changed; });
    open(detailRoom(), detailRecord("2"));
    screen->problemHasCompletedSelectionResultsDictionary(problem());
    chooseEngineer();
    settle();
  }
  // Puts the pictures straight into the grid, without the camera or a picker. The first argument
  // of each picture grows with its index, so three photos get 20, 30 and 40 and are not identical.
  void addPhotos(int n) {
    std::vector<ui::ImagePtr> photos;
    for (int i = 0; i < n; ++i) photos.push_back(testPicture(20 + 10 * i, 20, false));
    form().probelmImageView().setPhotosArray(photos);
  }
  // Taps a save button and waits for the outcome; returns the toast that tells it.
  std::string save(PLShadowButton& button) {
    // EXPECT and not ASSERT, because a fatal assertion can't be used in a function that returns a
    // value. A button that is still closed is then reported here, ahead of a puzzling toast.
    EXPECT_TRUE(button.isUserInteractionEnabled());
    return tapForToast(&button);
  }
  // A null value stands for "no create request yet", so a test that expected one fails on its
  // comparison instead of reading through an empty request.
  os::Value sent() {
    auto request = h.backend.lastRequest(kCreate);
    return request ? request->json() : os::Value();
  }

  FakeObjectStorage storage;
  os::ObserverBag changes;
  int changed = 0;
};

TEST(PLMissionAddNewOneSaving, WithoutPhotosNothingIsUploadedAndSaveLeaves) {
  SavingScene s;
  // Written to the remark view and not to the body. The text has to come out of the save as
  // orderDescription.
  s.form().markView().setRemarks(std::string("请尽快"));
  EXPECT_EQ(s.save(s.screen->saveBtn()), "任务创建成功！");
  EXPECT_TRUE(s.storage.requests("PUT").empty());
  // The whole body is compared, so a surplus field shows up as well as a lost one. With no photos
  // imgJsonStr has to be absent, not an empty list.
  EXPECT_EQ(members(s.sent()), members(os::Value{{"companyId", "0101"},
                                                 {"permission", "AP10"},
                                                 {"requestSourceTypeId", "QL14"},
                                                 {"reportRange", "2"},
                                                 {"projectId", "11"},
                                                 {"stageId", "22"},
                                                 {"buildingId", "33"},
                                                 {"roomId", "R1"},
                                                 {"serviceRequester", "张三"},
                                                 {"contactPhone", "13800001111"},
                                                 {"positionId", "PO"},
                                                 {"posProductionId", "PP"},
                                                 {"problemId", "PR"},
                                                 {"followUpPersonId", "E1"},
                                                 {"orderTitle", "厨房-水管-漏水"},
                                                 {"orderDescription", "请尽快"}}));
  EXPECT_EQ(s.changed, 1);
  EXPECT_NE(s.top(), s.screen.get());
}

TEST(PLMissionAddNewOneSaving, PhotosGoUpFirstAndSaveAndAddClearsTheProblemForTheNext) {
  SavingScene s;
  s.addPhotos(3);
  // Replaces the subject that the chosen problem wrote: "厨房-水管-漏水" would be the title otherwise,
  // and the create body has to carry this text instead.
  s.form().subjectView().setRemarks(std::string("水管漏水"));
  EXPECT_EQ(s.save(s.screen->saveAndAddBtn()), "任务创建成功！");

  const auto puts = s.storage.requests("PUT");
  // Fatal, because the loop below indexes puts by the position of each image.
  ASSERT_EQ(puts.size(), 3u);
  // imgJsonStr is a string that holds JSON, not a nested array, so it needs a parse of its own
  // after the body's.
  const auto images = os::Value::parse(s.sent().value("imgJsonStr", ""));
  ASSERT_TRUE(images.is_array());
  ASSERT_EQ(images.size(), 3u);
  // regex_match covers the whole key: the fixed folder, 32 upper-case hex digits and the
  // extension. A lower-case digit or a leading slash would fail.
  const std::regex key("new/customerService/info/[0-9A-F]{32}\\.png");
  // The expected text is rebuilt by hand because its exact form is checked too: no spaces, and
  // imgType before imgUrl. Two keys a and b give
  // [{"imgType":"10","imgUrl":"a"},{"imgType":"10","imgUrl":"b"}].
  std::string compact = "[";
  for (size_t i = 0; i < images.size(); ++i) {
    const std::string k = images[i].value("imgUrl", "");
    EXPECT_TRUE(std::regex_match(k, key)) << k;
    EXPECT_TRUE(s.storage.object(k)) << k;
    // In the order the grid holds them, which is the order they went up.
    EXPECT_EQ(puts[i].key, k);
    compact += std::string(i ? "," : "") + R"({"imgType":"10","imgUrl":")" + k + R"("})";
  }
  EXPECT_EQ(s.sent()["imgJsonStr"], compact + "]");
  EXPECT_EQ(s.sent()["orderTitle"], "水管漏水");

  // Save-and-add tells the lists just as save does, but the screen stays on top for the next
  // order.
  EXPECT_EQ(s.changed, 1);
  EXPECT_EQ(s.top(), s.screen.get());
  // Kept for the next order.
  EXPECT_EQ(s.body().roomId, "R1");
  EXPECT_EQ(s.body().serviceRequester, "张三");
  EXPECT_EQ(s.body().requestSourceTypeId, "QL14");
  EXPECT_EQ(s.body().followUpPersonId, "E1");
  EXPECT_EQ(s.form().houseName().text(), "花园-一期-1栋-2单元-3层-301");
  EXPECT_EQ(s.form().pelorEngineer().text(), "工程师");
  // Cleared.
  for (ui::Label* label :
       {&s.form().problemDetail(), &s.form().builderCompany(), &s.form().repairCompany(),
        &s.form().builderEngineer(), &s.form().maintenanceWorker()})
    EXPECT_EQ(label->text(), "请选择");
  // The body is checked as well as the labels: a label reset on its own would let the next order
  // go out with the previous part, title or photos.
  EXPECT_FALSE(s.body().posProductionId.has_value());
  EXPECT_FALSE(s.body().orderTitle.has_value());
  EXPECT_FALSE(s.body().imgJsonStr.has_value());
  EXPECT_FALSE(s.body().orderHandleTime.has_value());
  EXPECT_TRUE(s.form().subjectView().textView().text().empty());
  EXPECT_TRUE(s.form().probelmImageView().photosArray().empty());
  // With the problem gone the camera is intercepted again, as on a form where no problem has been
  // chosen.
  EXPECT_TRUE(s.form().probelmImageView().interceptCamera());
  // The kept room, contact and engineer are not enough: the part and the subject are required and
  // were just cleared.
  EXPECT_FALSE(s.screen->saveBtn().isUserInteractionEnabled());
  EXPECT_FALSE(s.screen->saveAndAddBtn().isUserInteractionEnabled());
}

TEST(PLMissionAddNewOneSaving, AFailedUploadSendsNothingAndTheNextTapUsesNewKeys) {
  SavingScene s;
  s.addPhotos(2);
  // The failure covers the first attempt. The second save succeeds without any further word to the
  // storage.
  s.storage.failPut(1, 500);
  EXPECT_EQ(s.save(s.screen->saveBtn()), "图片上传失败");
  // The create request waits for the uploads, so a failed photo means that no mission reaches the
  // server with a picture missing.
  EXPECT_TRUE(s.h.backend.requests(kCreate).empty());
  EXPECT_EQ(s.form().probelmImageView().photosArray().size(), 2u);
  EXPECT_EQ(s.top(), s.screen.get());
  const auto failed = s.storage.requests("PUT");
  // Without this the comparison of keys below would run over an empty list and pass without
  // checking anything.
  ASSERT_FALSE(failed.empty());

  EXPECT_EQ(s.save(s.screen->saveBtn()), "任务创建成功！");
  const auto images = os::Value::parse(s.sent().value("imgJsonStr", ""));
  ASSERT_EQ(images.size(), 2u);
  // Each key of the failed attempt is compared with each key sent, so a retry that reuses even
  // one, in any position, is caught.
  for (const auto& image : images)
    for (const auto& put : failed) EXPECT_NE(put.key, image.value("imgUrl", ""));
  // Two taps but one created mission, hence one notification.
  EXPECT_EQ(s.changed, 1);
}

TEST(PLMissionAddNewOneSaving, AFailedCreateKeepsTheForm) {
  // Both buttons are tried through pointers to their accessors, since save-and-add has a clearing
  // step that must not run when the create fails.
  for (auto save : {&PLMissionAddNewOneViewController::saveBtn,
                    &PLMissionAddNewOneViewController::saveAndAddBtn}) {
    SavingScene s;
    // Replaces the accepting reply set by the scene's constructor, so it has to come after the
    // scene is built.
    s.h.backend.reply(kCreate, os::Value{{"success", 0}, {"error", "创建失败"}});
    EXPECT_EQ(s.save(((*s.screen).*save)()), "创建失败");
    EXPECT_EQ(s.changed, 0);
    EXPECT_EQ(s.top(), s.screen.get());
    EXPECT_EQ(s.body().posProductionId, "PP");
    EXPECT_EQ(s.form().problemDetail().text(), "厨房-水管-漏水");
    // The button is open again, so the user can retry without touching a field.
    EXPECT_TRUE(s.screen->saveBtn().isUserInteractionEnabled());
  }
}

// The photos' keys of a failed attempt stay in the body; once the user removes every photo, the
// next attempt must not send them.
TEST(PLMissionAddNewOneSaving, PhotosRemovedAfterAFailedCreateDoNotGoOut) {
  SavingScene s;
  s.addPhotos(2);
  s.h.backend.reply(kCreate, os::Value{{"success", 0}, {"error", "创建失败"}});
  EXPECT_EQ(s.save(s.screen->saveBtn()), "创建失败");
  // Proves that the first attempt did carry the keys. Without it, their absence later would say
  // nothing about stale ones.
  EXPECT_TRUE(s.sent().contains("imgJsonStr"));

  s.form().probelmImageView().setPhotosArray({});
  s.h.backend.reply(kCreate, ok(os::Value("ok")));
  EXPECT_EQ(s.save(s.screen->saveBtn()), "任务创建成功！");
  EXPECT_FALSE(s.sent().contains("imgJsonStr"));
  // Still the two uploads of the first attempt: the second had no photo to send.
  EXPECT_EQ(s.storage.requests("PUT").size(), 2u);
}

}  // namespace
