// The income-change application driven as an engineer fills it in, against the fake back-end and
// object storage: the checks before anything is sent, the approver chooser, what the application
// carries with and without photos, where a success leads, voiding, and what failures leave.
#include "order_centre/PLOrderIncomeVaryAppleforViewController.h"

#include <gtest/gtest.h>

#include <regex>

#include "missions/detail/dispatch/PLMissionEnginnerSelectionViewController.h"
#include "missions/detail/screen/PLMissionDetailViewController.h"
#include "platform/device/Capture.h"
#include "platform/os/ClassRegistry.h"
#include "tests/missions/list/search/MissionScreenScene.h"
#include "tests/support/foundation/StorageCredential.h"
#include "tests/support/platform/FakeObjectStorage.h"
#include "ui/capture/PLWaterMarkCameraVC.h"

namespace {

constexpr const char* kApply = "app/task/insertGrabSheetProceedsModify";
// The same path serves voiding here and revoking on the result screen; the invalid parameter tells
// them apart, 0 here and 1 there.
constexpr const char* kRevoke = "app/scramble/revocationEarningsChange";
constexpr const char* kApprovers = "cs/task/queryAddressBook";
constexpr const char* kNoApproverWarning = "请选择审批人";
constexpr const char* kNoReasonWarning = "请填写变更原因";

std::string ok(const std::string& result) {
  return R"({"success":1,"result":)" + result + "}";
}

// A mission detail that stays still in the stack: the way back is what is tested, not its data.
class StillMissionDetail : public PLMissionDetailViewController {
 public:
  // Both overrides call ui::ViewController directly and so skip PLMissionDetailViewController's
  // own versions. The object still is a mission detail by type, which is what the way back looks
  // for.
  void viewDidLoad() override { ui::ViewController::viewDidLoad(); }
  void viewWillAppear(bool animated) override { ui::ViewController::viewWillAppear(animated); }
};

// The constructor puts camera, storage and back-end answers in place, so a test can go straight to
// open() and then fill the form with the helpers. Replies can be replaced before or after opening,
// as long as it happens before the request they answer.
struct ApplicationScene : MissionScreenScene {
  ApplicationScene() {
    camera = std::make_shared<os::CaptureDevice>(os::CaptureDevicePosition::Back);
    // Replaces the whole device list, so a camera left by an earlier scene is not picked up.
    os::CaptureDevice::all() = {camera};
    os::CameraAuthorization::shared().setStatus(os::CameraAuthorizationStatus::Authorized);
    grantObjectStorage(h.backend, storage);
    h.backend.reply(kApply, ok("true"));
    h.backend.reply(kRevoke, ok("true"));
    // The order matters to the tests: row 0 of the chooser is 王经理 and row 1 is 李主管, whose e-mail
    // gives the account li.si.
    h.backend.reply(kApprovers, ok(R"({"approverList":[)"
                                   R"({"name":"王经理","email":"wang.jl@corp.com"},)"
                                   R"({"name":"李主管","email":"li.si@corp.com"}]})"));
  }
  // Lets pending timed work finish while the storage, camera and form still exist, as members are
  // destroyed after this body.
  ~ApplicationScene() { h.advance(1); }

  // Opens the form over the given screens, as the mission screens push it.
  void open(std::vector<std::shared_ptr<ui::ViewController>> below = {}) {
    // Keeps the scene's own root at the bottom. With two details given, the stack is root, detail,
    // detail and then the form, four in all. The list is taken by value, so the caller's copy does
    // not gain the root.
    below.insert(below.begin(), nav->viewControllers().front());
    nav->setViewControllers(below, false);
    screen = std::make_shared<PLOrderIncomeVaryAppleforViewController>();
    // Has to be there before the form is used: it becomes orderId in the chooser's query, in the
    // application and in voiding.
    screen->setTaskId(std::string("T77"));
    push(screen);
  }
  ui::ViewController* top() { return nav->topViewController(); }

  // Opens the chooser from the approver row and taps the row of that index.
  void chooseApprover(int64_t row) {
    h.tap(&screen->approverRowButton());
    // Time for the chooser to slide in; settle() then lets the approver list arrive, without which
    // there is no row to tap.
    h.advance(0.6);
    settle();
    auto* chooser = h.visibleControllerAs<PLMissionEnginnerSelectionViewController>();
    // A failed ASSERT leaves just this helper, not the test that called it, and it compiles only
    // because the helper returns void.
    ASSERT_NE(chooser, nullptr);
    h.tapRow(chooser->tableView().get(), {0, row});
    h.advance(0.6);
    // Picking a row must close the chooser by itself, so the form has to be on top again before
    // the test goes on.
    ASSERT_EQ(top(), screen.get());
  }
  // Hands the form an approver as the chooser would (for e-mails the list does not hold).
  void giveApprover(const std::optional<std::string>& email) {
    // Sets the model directly on the form and so skips the chooser and its request. The email may
    // be nullopt, to try an approver without an address.
    auto approver = PLMissionPropertyInfoModel::model();
    approver->name = "赵六";
    approver->email = email;
    screen->setPropertyInfoModel(approver);
  }
  void writeReason(const std::string& text) {
    h.type(&screen->applyforReasonTextView().textView(), text);
    // Ends the editing as well, so the form has the finished text before a test reads the button
    // or submits.
    h.endEditing();
  }
  // Takes a photo of a scene in that colour with the grid's add cell.
  void takePhoto(ui::Color scene) {
    // One flat colour per photo, so that storedIsOf can later tell which stored object came from
    // which shot.
    camera->scene = ui::Image::filled(scene, {300, 400}, 1);
    auto& grid = screen->applyforPhotoView().colletionView();
    // The add cell is the last item, so its index moves as photos are added: with two photos and
    // the add cell there are three items and it is item 2. A fixed index would hit a photo on the
    // second call.
    h.tapItem(&grid, {0, grid.numberOfItemsInSection(0) - 1});
    h.advance(0.6);
    auto* shooter = h.visibleControllerAs<PLWaterMarkCameraVC>();
    ASSERT_NE(shooter, nullptr);
    h.tap(shooter->shutterButton());
    h.advance(0.6);
  }
  // Returns the toast that follows the tap, so it suits both the warnings and the outcome of
  // sending.
  std::string submit() { return tapForToast(&screen->uploadButton()); }
  std::optional<os::Value> sent() {
    auto request = h.backend.lastRequest(kApply);
    // No request at all gives nullopt, which lets a test tell "nothing was sent" from an
    // application with an empty body.
    if (!request) return std::nullopt;
    return request->json();
  }
  std::vector<std::string> storedKeys() {
    std::vector<std::string> keys;
    // Keys come in the order the uploads reached the storage, which the photo order test compares
    // with the order of the shots.
    for (const auto& r : storage.requests("PUT")) keys.push_back(r.key);
    return keys;
  }
  // Whether the stored photo is mostly of that channel: 0 red, 1 green, 2 blue.
  bool storedIsOf(const std::string& key, int channel) {
    auto object = storage.object(key);
    if (!object) return false;
    auto image = ui::Image::fromData(os::Data(object->bytes.begin(), object->bytes.end()));
    if (!image) return false;
    // One pixel near the top right corner is enough because the scene was a flat colour.
    const ui::Color c = image->pixelAt(image->pixelWidth() - 2, 2);
    const double values[] = {c.red(), c.green(), c.blue()};
    for (int i = 0; i < 3; ++i)
      if ((i == channel) != (values[i] > 0.7)) return false;
    return true;
  }

  FakeObjectStorage storage;
  std::shared_ptr<os::CaptureDevice> camera;
  std::shared_ptr<PLOrderIncomeVaryAppleforViewController> screen;
};

TEST(PLOrderIncomeVaryAppleforViewController, AnIncompleteFormWarnsAndSendsNothing) {
  struct Case {
    const char* name;
    bool approver;
    std::string reason;
    const char* warning;
  };
  // The first case shows that the approver is asked for even with a reason and a photo in place.
  // The last shows that blanks do not count as a reason.
  const Case cases[] = {
      {"nothing chosen, reason and photo given", false, "多换了一段水管", kNoApproverWarning},
      {"approver, no reason", true, "", kNoReasonWarning},
      {"approver, only blanks as reason", true, "   ", kNoReasonWarning},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ApplicationScene s;
    s.open();
    if (c.approver) s.chooseApprover(0);
    if (!c.reason.empty()) s.writeReason(c.reason);
    // A photo is taken in each case so that the empty PUT list below means something: the checks
    // must run before the upload, not just before the application.
    s.takePhoto(ui::Color::redColor());
    // The grey button still checks.
    EXPECT_FALSE(s.screen->uploadButton().isSelected());
    EXPECT_EQ(s.submit(), c.warning);
    EXPECT_TRUE(s.storage.requests("PUT").empty());
    EXPECT_FALSE(s.sent());
    EXPECT_EQ(s.top(), s.screen.get());
  }
}

TEST(PLOrderIncomeVaryAppleforViewController, TheSubmitButtonTurnsGreenWithApproverAndReason) {
  struct Case {
    const char* name;
    bool approver;
    const char* reason;
    bool reasonFirst;
    bool green;
  };
  // The button must be worked out again from both sides, whichever of the two is filled in last.
  // No case takes a photo, so a photo is not needed for green.
  const Case cases[] = {
      {"approver then reason", true, "原因", false, true},
      {"reason then approver", true, "原因", true, true},
      {"approver alone", true, "", false, false},
      {"reason alone", false, "原因", false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ApplicationScene s;
    s.open();
    if (c.reasonFirst) s.writeReason(c.reason);
    if (c.approver) s.chooseApprover(1);
    // With an empty reason nothing is typed at all, so "approver alone" leaves the text view
    // untouched.
    if (!c.reasonFirst && *c.reason) s.writeReason(c.reason);
    EXPECT_EQ(s.screen->uploadButton().isSelected(), c.green);
    // The title is the same in both states; being selected is what changes the look.
    EXPECT_EQ(s.screen->uploadButton().currentTitle(), " 提交");
  }
}

TEST(PLOrderIncomeVaryAppleforViewController, TheChooserListsTheOrdersApproversAndATapFillsTheRow) {
  ApplicationScene s;
  s.open();
  EXPECT_EQ(s.screen->applyforApproverLab().text(), "");
  s.h.tap(&s.screen->approverRowButton());
  s.h.advance(0.6);
  s.settle();
  auto* chooser = s.h.visibleControllerAs<PLMissionEnginnerSelectionViewController>();
  ASSERT_NE(chooser, nullptr);
  // The chooser's type 3 is the screen's own mode and is not what goes to the server, where the
  // query below says type=1.
  EXPECT_EQ(chooser->type, 3);
  EXPECT_EQ(chooser->orderId, "T77");
  const auto asked = s.h.backend.lastRequest(kApprovers);
  ASSERT_TRUE(asked);
  EXPECT_EQ(asked->query, "orderId=T77&type=1");
  EXPECT_EQ(chooser->sendDataArray().size(), 2u);
  // The bar is hidden while the chooser is up and has to be back once the form is on top again,
  // which is checked after the tap.
  EXPECT_TRUE(s.nav->isNavigationBarHidden());

  s.h.tapRow(chooser->tableView().get(), {0, 1});
  s.h.advance(0.6);
  EXPECT_EQ(s.top(), s.screen.get());
  EXPECT_FALSE(s.nav->isNavigationBarHidden());
  EXPECT_EQ(s.screen->applyforApproverLab().text(), "李主管");
  ASSERT_TRUE(s.screen->propertyInfoModel());
  // The label shows just the name, so the model is checked too: the e-mail in it is what the
  // application sends.
  EXPECT_EQ(s.screen->propertyInfoModel()->email, "li.si@corp.com");
}

TEST(PLOrderIncomeVaryAppleforViewController, WithoutPhotosTheApplicationGoesStraightOut) {
  ApplicationScene s;
  s.open();
  s.chooseApprover(1);
  // Blanks at both ends on purpose; the body below must carry the reason without them.
  s.writeReason("  多换了一段水管 ");
  EXPECT_TRUE(s.screen->uploadButton().isSelected());
  EXPECT_EQ(s.submit(), "提交成功");
  EXPECT_TRUE(s.storage.requests("PUT").empty());
  const auto request = s.h.backend.lastRequest(kApply);
  ASSERT_TRUE(request);
  EXPECT_EQ(request->method, "POST");
  // Compares the whole body, so an extra member fails as well. In particular imgUrl must be
  // absent, not empty, when there are no photos.
  EXPECT_EQ(request->json(), (os::Value{{"orderId", "T77"},
                                        {"approverEmail", "li.si@corp.com"},
                                        {"approverName", "李主管"},
                                        {"sponsor", "A1"},
                                        {"notDealReason", "多换了一段水管"},
                                        {"adAccount", "li.si"}}));
  // No mission detail below: one screen back.
  EXPECT_EQ(s.nav->viewControllers().size(), 1u);
}

TEST(PLOrderIncomeVaryAppleforViewController, TheApproversAccountIsTheEmailsFirstPiece) {
  struct Case {
    std::optional<std::string> email;
    std::string approverEmail;
    std::string adAccount;
  };
  // The e-mail is split at "@" and the first piece that is not empty is the account. "@a@b"
  // therefore gives "a", not "", and an address without "@" is used whole. The approverEmail
  // member keeps the address as it was.
  const Case cases[] = {
      {std::string("li.si@corp.com"), "li.si@corp.com", "li.si"},
      {std::string("lisi"), "lisi", "lisi"},
      {std::string("@a@b"), "@a@b", "a"},
      {std::nullopt, "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.email.value_or("(none)"));
    ApplicationScene s;
    s.open();
    s.giveApprover(c.email);
    s.writeReason("原因");
    EXPECT_EQ(s.submit(), "提交成功");
    const auto body = s.sent();
    ASSERT_TRUE(body);
    // The fallback "?" shows up if the member is absent. Without an e-mail both members must still
    // be sent, as empty strings.
    EXPECT_EQ(body->value("approverEmail", "?"), c.approverEmail);
    EXPECT_EQ(body->value("adAccount", "?"), c.adAccount);
    EXPECT_EQ(body->value("approverName", "?"), "赵六");
    EXPECT_EQ(body->value("sponsor", "?"), "A1");
  }
}

TEST(PLOrderIncomeVaryAppleforViewController, PhotosGoUpFirstAndTheirKeysTravelInPhotoOrder) {
  ApplicationScene s;
  s.open();
  s.chooseApprover(0);
  s.writeReason("原因");
  // Red, green, blue match the channels 0, 1, 2 of storedIsOf, so the loop below can use the
  // photo's index as its channel.
  s.takePhoto(ui::Color::redColor());
  s.takePhoto(ui::Color::greenColor());
  s.takePhoto(ui::Color::blueColor());
  ASSERT_EQ(s.screen->applyforPhotoView().photosArray().size(), 3u);
  EXPECT_EQ(s.submit(), "提交成功");

  const auto keys = s.storedKeys();
  ASSERT_EQ(keys.size(), 3u);
  // The key is a folder, 32 upper-case hex digits and .png; the pattern has to match the whole
  // key.
  const std::regex shape("new/snatch/[0-9A-F]{32}\\.png");
  for (const auto& key : keys) EXPECT_TRUE(std::regex_match(key, shape)) << key;
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(s.storedIsOf(keys[i], i)) << i;
  const auto body = s.sent();
  ASSERT_TRUE(body);
  // The keys are joined with commas, without blanks or a trailing comma, in the order the photos
  // were taken.
  EXPECT_EQ(body->value("imgUrl", ""), keys[0] + "," + keys[1] + "," + keys[2]);
}

TEST(PLOrderIncomeVaryAppleforViewController, FailuresKeepTheFormAsItWas) {
  struct Case {
    const char* name;
    bool uploadFails;
    std::string answer;
    std::string toast;
    size_t applications;
  };
  // The last column counts the applications that reached the server: a failed upload must hold the
  // application back (0), while a refusal comes after it was sent (1).
  const Case cases[] = {
      {"the upload fails", true, ok("true"), "图片上传失败", 0},
      {"the server refuses", false, R"({"success":0,"error":"审批人不存在"})", "审批人不存在", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ApplicationScene s;
    s.h.backend.reply(kApply, c.answer);
    s.open();
    s.chooseApprover(0);
    s.writeReason("原因");
    s.takePhoto(ui::Color::redColor());
    // Arranged after the form is filled and before the first submit, so that the upload is what
    // fails. The later attempt has to get its photo through.
    if (c.uploadFails) s.storage.failPut(1, 500);
    EXPECT_EQ(s.submit(), c.toast);
    EXPECT_EQ(s.h.backend.requests(kApply).size(), c.applications);
    EXPECT_EQ(s.top(), s.screen.get());
    // Approver, reason and photo must each survive the failure, so the engineer can submit again
    // without filling anything in.
    EXPECT_EQ(s.screen->applyforApproverLab().text(), "王经理");
    EXPECT_EQ(s.screen->applyforReasonTextView().remarks(), "原因");
    EXPECT_EQ(s.screen->applyforPhotoView().photosArray().size(), 1u);

    // A later attempt goes through from the same form.
    s.h.backend.reply(kApply, ok("true"));
    EXPECT_EQ(s.submit(), "提交成功");
    // One more than before: 1 after the failed upload, 2 after the refusal.
    EXPECT_EQ(s.h.backend.requests(kApply).size(), c.applications + 1);
  }
}

TEST(PLOrderIncomeVaryAppleforViewController, ASuccessReturnsToTheFirstMissionDetailFromTheRoot) {
  enum Way { Apply, Void };
  struct Case {
    const char* name;
    Way way;
    int details;  // mission details between the root and the form
    size_t left;  // screens left on the stack
  };
  // With two details the stack is root, first detail, second detail, form, and going back to the
  // first detail leaves 2. With none there is no detail to find, so the form alone is popped and
  // the root is left.
  const Case cases[] = {
      {"applying over two details", Apply, 2, 2},
      {"applying over none", Apply, 0, 1},
      {"voiding over two details", Void, 2, 2},
      {"voiding over one", Void, 1, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ApplicationScene s;
    std::vector<std::shared_ptr<ui::ViewController>> below;
    for (int i = 0; i < c.details; ++i) below.push_back(std::make_shared<StillMissionDetail>());
    s.open(below);
    if (c.way == Apply) {
      s.giveApprover(std::string("a@b.cn"));
      s.writeReason("原因");
      EXPECT_EQ(s.submit(), "提交成功");
    } else {
      // A successful voiding shows no toast, so this taps and waits by hand in place of
      // tapForToast. The last 0.6 seconds let the way back finish.
      s.h.tap(&s.screen->blankOutButton());
      s.settle();
      s.h.advance(0.6);
    }
    ASSERT_EQ(s.nav->viewControllers().size(), c.left);
    // The first entry is the detail nearest the root. Comparing the object itself matters, because
    // a return to the second detail would also show a mission detail.
    if (c.details > 0) EXPECT_EQ(s.top(), below.front().get());
  }
}

// Voiding goes out on the first tap, with no alert to confirm it. A refusal shows the server's
// text and stays on the form; a success just leaves the screen.
TEST(PLOrderIncomeVaryAppleforViewController, VoidingAsksNothingAndTellsOnlyAFailure) {
  ApplicationScene s;
  s.open();
  s.h.backend.reply(kRevoke, R"({"success":0,"error":"已审批，不能作废"})");
  EXPECT_EQ(s.tapForToast(&s.screen->blankOutButton()), "已审批，不能作废");
  EXPECT_FALSE(s.h.alertTitle());
  EXPECT_EQ(s.top(), s.screen.get());

  s.h.backend.reply(kRevoke, ok("true"));
  s.h.tap(&s.screen->blankOutButton());
  s.settle();
  EXPECT_FALSE(s.h.alertTitle());
  EXPECT_EQ(s.h.toast(), "");
  EXPECT_EQ(s.top(), s.nav->viewControllers().front().get());
  const auto requests = s.h.backend.requests(kRevoke);
  ASSERT_EQ(requests.size(), 2u);
  // The refused and the accepted attempt are both on record and must be alike, so the failure has
  // not altered what the form sends.
  for (const auto& r : requests) {
    EXPECT_EQ(r.method, "GET");
    EXPECT_EQ(r.query, "invalid=0&orderId=T77");
  }
}

TEST(PLOrderIncomeVaryAppleforViewController, TheReasonStopsAtAHundredCharacters) {
  ApplicationScene s;
  s.open();
  std::string typed;
  for (int i = 0; i < 120; ++i) typed += "因";
  s.writeReason(typed);
  const auto reason = s.screen->applyforReasonTextView().remarks().value_or("");
  // The limit counts characters while substr counts bytes, hence the multiplication: at three
  // bytes per character in UTF-8, the 120 typed characters are cut at byte 300.
  EXPECT_EQ(reason, typed.substr(0, 100 * std::string("因").size()));
}

TEST(PLOrderIncomeVaryAppleforViewController, IsMadeByNameAndLaysOutItsParts) {
  ApplicationScene s;
  auto made = os::ClassRegistry::shared().create<PLOrderIncomeVaryAppleforViewController>(
      "PLOrderIncomeVaryAppleforViewController");
  ASSERT_NE(made, nullptr);
  // Nothing sets the task id when the form is made by name; that is left to whoever opens it.
  EXPECT_FALSE(made->taskId());
  s.open();
  auto& form = *s.screen;
  const ui::Rect area = form.plView()->bounds();
  EXPECT_EQ(form.headerImageView().frame(), ui::Rect(0, 0, area.width(), 68));
  // The scroll view fills what the 68 high header and the 56 high button row leave. With an area
  // 700 high it starts at 68 and is 576 high, ending at 644.
  EXPECT_EQ(form.bgScrollView().frame(), ui::Rect(0, 68, area.width(), area.height() - 68 - 56));
  EXPECT_EQ(form.bgScrollView().keyboardDismissMode(), ui::ScrollViewKeyboardDismissMode::OnDrag);
  EXPECT_EQ(form.blankOutButton().currentTitle(), " 作废");
  EXPECT_TRUE(s.h.isVisible(&form.blankOutButton()));
  EXPECT_TRUE(s.h.isVisible(&form.uploadButton()));
  EXPECT_EQ(form.uploadButton().frame().width(), form.blankOutButton().frame().width());
  // The reason row grows with a long text and the photo grid moves down with it.
  const double gridTop = form.applyforPhotoView().frame().y();
  std::string lines;
  // Ninety characters stay under the limit of a hundred, so the text is kept whole while still
  // being long enough to wrap.
  for (int i = 0; i < 90; ++i) lines += "长";
  s.writeReason(lines);
  // The new row height reaches the grid through a layout pass, so the frame is read after it has
  // run.
  s.h.pump();
  EXPECT_GT(form.applyforPhotoView().frame().y(), gridTop);
}

}  // namespace
