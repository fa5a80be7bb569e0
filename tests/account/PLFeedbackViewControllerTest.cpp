// The feedback form driven as a person uses it, against the fake back-end and object storage: what
// the submission sends with and without photos, the phone row and its input rule, the empty-text
// warning, and what a failed upload or request leaves behind.
#include "account/PLFeedbackViewController.h"

#include <gtest/gtest.h>

#include <regex>

#include "account/PLFeedbackRecordViewController.h"
#include "account/PLPersionaFeedbackResultView.h"
#include "platform/device/Capture.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Storyboard.h"
#include "tests/account/PersonalFixture.h"
#include "ui/capture/PLWaterMarkCameraVC.h"
#include "ui/photos/PLUploadImageCollectionView.h"

namespace {

constexpr const char* kFeedback = "app/home/feedback";
// Asked for when there is a photo to upload; a submission without photos must not reach it.
constexpr const char* kCredential = "uaa/app/base/auth/getOssAccessToken";

class FeedbackForm : public PersonalFixture {
 protected:
  void SetUp() override {
    PersonalFixture::SetUp();
    camera_ = std::make_shared<os::CaptureDevice>(os::CaptureDevicePosition::Back);
    // Replaces the list of devices with one fake camera, whose scene takePhoto() changes before
    // each shot.
    os::CaptureDevice::all() = {camera_};
    os::CameraAuthorization::shared().setStatus(os::CameraAuthorizationStatus::Authorized);
    // The default answer. A test that resets the back-end loses it and has to script its own.
    h->backend.reply(kFeedback, R"({"success":1,"result":true})");
    addImage("online_history");
  }

  // Permission and phone are the two values that change the form: the first decides the company id
  // sent, the second whether the phone row is shown.
  static os::Value userWith(const std::string& permission, const std::string& phone) {
    return {{"accountId", "A1"},   {"name", "张三"},          {"permission", permission},
            {"companyCode", "C9"}, {"companyName", "甲物业"}, {"phone", phone}};
  }
  // Signs the user in and pushes the form over a plain screen, as the settings list does.
  PLFeedbackViewController& open(const os::Value& user) {
    // Comes before the form is built, because the form's phone row depends on the user.
    signIn(user);
    nav = std::make_shared<ui::NavigationController>(std::make_shared<ui::ViewController>());
    h->setRoot(nav);
    screen = std::dynamic_pointer_cast<PLFeedbackViewController>(
        ui::Storyboard::storyboardWithName("Personal")
            ->instantiateViewControllerWithIdentifier("PLFeedbackViewController"));
    nav->pushViewController(screen, false);
    h->pump();
    return *screen;
  }
  void write(const std::string& text) {
    h->type(&screen->feedbackContentTextView().textView(), text);
    h->endEditing();
  }
  // Takes a photo of a scene in that colour with the grid's add cell.
  void takePhoto(ui::Color scene) {
    // One flat colour, so that a single pixel of the stored file tells which photo it is.
    camera_->scene = ui::Image::filled(scene, {300, 400}, 1);
    auto& grid = screen->feedbackUploadImageView().colletionView();
    // The add cell is the last item: with one photo in the grid there are two items, and item 1 is
    // tapped.
    h->tapItem(&grid, {0, grid.numberOfItemsInSection(0) - 1});
    h->advance(0.6);
    auto* shooter = h->visibleControllerAs<PLWaterMarkCameraVC>();
    // A failure here ends only this helper, so a test should check the number of photos itself.
    ASSERT_NE(shooter, nullptr);
    h->tap(shooter->shutterButton());
    h->advance(0.6);
  }
  void submit() {
    h->tap(&screen->btnUpload());
    h->pump();
  }
  // Waits for the feedback request, or for the upload to have failed.
  std::optional<FakeBackend::Request> sent() {
    // A toast ends the wait too, so that a failed upload doesn't use up the whole time. A toast
    // still showing from an earlier step would end it at once, so let that fade first. Without a
    // request the result is empty.
    os::MainQueue::runUntil(
        [&] { return !h->backend.requests(kFeedback).empty() || !h->toast().empty(); }, 10);
    settle();
    return h->backend.lastRequest(kFeedback);
  }
  // The keys in the order in which the storage received the uploads.
  std::vector<std::string> storedKeys() {
    std::vector<std::string> keys;
    for (const auto& r : storage.requests("PUT")) keys.push_back(r.key);
    return keys;
  }
  // Whether the stored photo is mostly of that channel: 0 red, 2 blue.
  bool storedIsOf(const std::string& key, int channel) {
    auto object = storage.object(key);
    if (!object) return false;
    auto image = ui::Image::fromData(os::Data(object->bytes.begin(), object->bytes.end()));
    if (!image) return false;
    const ui::Color c = image->pixelAt(image->pixelWidth() - 2, 2);
    const double values[] = {c.red(), c.green(), c.blue()};
    // Compares a channel with its opposite: for red, red must be above 0.7 and blue below 0.3.
    // Green is not looked at, and channel 1 would be compared with itself and never match, so pass
    // 0 or 2. The limits leave room for small colour changes on the way.
    return values[channel] > 0.7 && values[2 - channel] < 0.3;
  }

  FakeObjectStorage storage;
  std::shared_ptr<os::CaptureDevice> camera_;
  std::shared_ptr<ui::NavigationController> nav;
  std::shared_ptr<PLFeedbackViewController> screen;
};

TEST_F(FeedbackForm, PhotosGoUpFirstAndTheirKeysTravelInPhotoOrder) {
  grantObjectStorage(storage);
  open(userWith("AP01", ""));
  write("门禁坏了");
  h->type(&screen->feedbackPhone(), "13912345678");
  takePhoto(ui::Color::redColor());
  takePhoto(ui::Color::blueColor());
  // Confirms that both shots reached the grid before anything is submitted.
  ASSERT_EQ(screen->feedbackUploadImageView().photosArray().size(), 2u);
  submit();
  auto request = sent();
  ASSERT_TRUE(request);

  const auto keys = storedKeys();
  ASSERT_EQ(keys.size(), 2u);
  // The name is 32 upper-case hex digits, so nothing from the user or the device shows in the key.
  const std::regex shape("new/engineer/feedback/[0-9A-F]{32}\\.png");
  for (const auto& key : keys) EXPECT_TRUE(std::regex_match(key, shape)) << key;
  // Red was taken first. Finding it under the first key ties the order of the keys to the order of
  // the photos.
  EXPECT_TRUE(storedIsOf(keys[0], 0));
  EXPECT_TRUE(storedIsOf(keys[1], 2));
  // The whole body is compared, so an extra or missing field fails as well. The keys are joined by
  // a comma without a space.
  EXPECT_EQ(request->json(), (os::Value{{"phoneNum", "13912345678"},
                                        {"content", "门禁坏了"},
                                        {"imgUrl", keys[0] + "," + keys[1]},
                                        {"type", 2},
                                        {"companyId", "C9"}}));

  // The thank-you view replaces the form; its close button leaves.
  ASSERT_NE(screen->resultView(), nullptr);
  EXPECT_TRUE(shows(*h, "反馈成功"));
  EXPECT_FALSE(h->isVisible(&screen->btnUpload()));
  h->tap(h->button("关闭"));
  h->advance(0.6);
  // Only the plain screen below the form is left.
  EXPECT_EQ(nav->viewControllers().size(), 1u);
}

TEST_F(FeedbackForm, WithoutPhotosNothingGoesToStorageAndTheAccountDecidesPhoneAndCompany) {
  struct Case {
    const char* name;
    const char* permission;
    const char* accountPhone;
    bool phoneRow;
    const char* companyId;
  };
  // The group-level user sends company 01 in place of the account's own C9. An account with a
  // phone has no row to fill in, and its number is sent instead; with neither, the phone goes out
  // as an empty string.
  const Case cases[] = {
      {"no phone typed", "AP01", "", true, "C9"},
      {"group-level user", "AP02AP03", "", true, "01"},
      {"account with a phone", "AP01", "13800001111", false, "C9"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Drops the requests of the previous case, which sent() would otherwise take for this one's.
    // The reply is dropped too and is scripted again.
    h->backend.reset();
    h->backend.reply(kFeedback, R"({"success":1,"result":true})");
    open(userWith(c.permission, c.accountPhone));
    EXPECT_EQ(h->isVisible(&screen->feedbackPhone()), c.phoneRow);
    EXPECT_EQ(h->isVisible(&screen->phoneTitleName()), c.phoneRow);
    EXPECT_EQ(h->isVisible(&screen->phoneBotomLine()), c.phoneRow);
    write("建议");
    submit();
    auto request = sent();
    ASSERT_TRUE(request);
    EXPECT_EQ(request->json(), (os::Value{{"phoneNum", c.accountPhone},
                                          {"content", "建议"},
                                          {"imgUrl", ""},
                                          {"type", 2},
                                          {"companyId", c.companyId}}));
    // Not even a credential is requested when there is nothing to upload.
    EXPECT_TRUE(h->backend.requests(kCredential).empty());
    EXPECT_TRUE(storage.requests().empty());
  }
}

TEST_F(FeedbackForm, ThePhoneFieldTakesDigitsOnlyAndAtMostEleven) {
  struct Case {
    const char* name;
    std::function<void(ui::TextField*, Harness&)> edit;
    const char* text;
  };
  // A change with any non-digit is refused as a whole, not stripped: a pasted 138-0000-1111 leaves
  // the field empty, and a letter leaves the earlier 138 alone. Too many digits are cut instead:
  // 13 pasted digits keep their first 11.
  const Case cases[] = {
      {"typed digits", [](ui::TextField* f, Harness& h) { h.type(f, "1381"); }, "1381"},
      {"hyphens pasted", [](ui::TextField* f, Harness& h) { h.paste(f, "138-0000-1111"); }, ""},
      {"spaces pasted", [](ui::TextField* f, Harness& h) { h.paste(f, "138 0000 1111"); }, ""},
      {"a letter after digits",
       [](ui::TextField* f, Harness& h) {
         h.type(f, "138");
         h.type(f, "a");
       },
       "138"},
      {"13 digits pasted", [](ui::TextField* f, Harness& h) { h.paste(f, "1380000111122"); },
       "13800001111"},
      {"typing past eleven", [](ui::TextField* f, Harness& h) { h.type(f, "139123456789"); },
       "13912345678"},
      {"deleting",
       [](ui::TextField* f, Harness& h) {
         // Starts from a full field, so that the limit is shown not to block deleting: 11 digits
         // less 3 leave 8.
         h.paste(f, "13800001111");
         h.deleteBackward(f, 3);
       },
       "13800001"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new form for each case, so the field starts empty.
    open(userWith("AP01", ""));
    c.edit(&screen->feedbackPhone(), *h);
    EXPECT_EQ(screen->feedbackPhone().text(), c.text);
  }
}

TEST_F(FeedbackForm, EmptyTextWarnsInEitherLookAndTheLookFollowsTheText) {
  open(userWith("AP01", ""));
  // Selected is only a look here: the button still takes the tap and answers it with the warning.
  EXPECT_FALSE(screen->btnUpload().isSelected());
  submit();
  EXPECT_EQ(h->toast(), "请填写反馈内容");
  write("有");
  EXPECT_TRUE(screen->btnUpload().isSelected());
  // Removes the single character, which takes the form back to empty.
  h->deleteBackward(&screen->feedbackContentTextView().textView());
  h->endEditing();
  EXPECT_FALSE(screen->btnUpload().isSelected());
  // The first toast has to be gone, or the check after the second tap could pass on the old one.
  h->advance(3);
  submit();
  EXPECT_EQ(h->toast(), "请填写反馈内容");
  settle();
  EXPECT_TRUE(h->backend.requests(kFeedback).empty());
}

TEST_F(FeedbackForm, AFailedUploadSendsNothingAndKeepsTheForm) {
  struct Case {
    const char* name;
    bool credential;
    const char* toast;
  };
  // Two places to fail: the storage refuses the file, or no credential is given. In the second
  // case the toast also carries the reason from the back-end.
  const Case cases[] = {
      {"upload refused", true, "图片上传失败"},
      {"no credential", false, "图片上传失败，原因无凭证"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    h->backend.reset();
    storage.clearRequests();
    // A credential kept from the case before would let the upload skip the request that is meant
    // to fail.
    PLSingleton::shareInstance().setOssToken(nullptr);
    if (c.credential) {
      grantObjectStorage(storage);
      storage.failPut(1, 500);
    } else {
      useObjectStorage(storage);
      h->backend.reply(kCredential, R"({"success":0,"error":"无凭证"})");
    }
    open(userWith("AP01", ""));
    write("门禁坏了");
    h->type(&screen->feedbackPhone(), "139");
    takePhoto(ui::Color::redColor());
    submit();
    ASSERT_TRUE(os::MainQueue::runUntil([&] { return !h->toast().empty(); }, 10));
    EXPECT_EQ(h->toast(), c.toast);
    // The toast is already up, so the wait inside returns at once; the settling after it still
    // gives a late request time to appear.
    EXPECT_FALSE(sent());
    EXPECT_EQ(screen->feedbackContentTextView().remarks(), "门禁坏了");
    EXPECT_EQ(screen->feedbackPhone().text(), "139");
    // Text, phone and photo all stay, so the user can submit again without entering anything
    // twice.
    EXPECT_EQ(screen->feedbackUploadImageView().photosArray().size(), 1u);
    EXPECT_EQ(screen->resultView(), nullptr);
    h->advance(3);
  }
}

TEST_F(FeedbackForm, ARequestFailureToastsOnlyWhileTheFormIsShown) {
  for (bool stillShown : {true, false}) {
    SCOPED_TRACE(stillShown ? "shown" : "covered");
    h->backend.reset();
    FakeBackend::Reply failure;
    failure.body = R"({"success":0,"error":"反馈提交失败"})";
    // Holding the answer back keeps the request open while the test decides whether to cover the
    // form.
    const auto held = h->backend.holdOnce(kFeedback, failure);
    open(userWith("AP01", ""));
    write("门禁坏了");
    submit();
    // The request must have arrived before the form is covered; otherwise the second round would
    // not test an answer that comes late.
    ASSERT_TRUE(
        os::MainQueue::runUntil([&] { return !h->backend.requests(kFeedback).empty(); }, 10));
    if (!stillShown) {
      nav->pushViewController(std::make_shared<ui::ViewController>(), false);
      h->pump();
    }
    h->backend.release(held);
    settle();
    // A covered form stays silent, so the error does not appear over another screen. In both
    // rounds the text is kept and no thank-you view is made.
    EXPECT_EQ(h->toast(), stillShown ? "反馈提交失败" : "");
    EXPECT_EQ(screen->resultView(), nullptr);
    EXPECT_EQ(screen->feedbackContentTextView().remarks(), "门禁坏了");
    // Clears the toast of the first round, as the second expects none.
    h->advance(3);
  }
}

TEST_F(FeedbackForm, TheBarButtonOpensTheEarlierFeedback) {
  // The earlier feedback loads as soon as it opens, so its answer is scripted beforehand.
  h->backend.reply("app/home/queryFeedback", R"({"success":1,"result":{"feedbackList":[]}})");
  open(userWith("AP01", ""));
  auto item = screen->navigationItem().rightBarButtonItem();
  ASSERT_NE(item, nullptr);
  h->tap(item->view());
  h->advance(0.6);
  EXPECT_NE(dynamic_cast<PLFeedbackRecordViewController*>(nav->topViewController()), nullptr);
  // Lets that load finish before the fixture is taken down.
  settle();
}

}  // namespace
