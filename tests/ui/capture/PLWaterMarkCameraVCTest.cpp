/*
 * Runs the watermark camera against simulated capture devices and checks the live controls and the
 * photos it delivers. CameraScene installs two cameras that see a prepared image, signs in a user
 * and collects what the delegate receives. Devices, user and texts are changed before open(),
 * since the camera reads them from shared lists and objects. Gestures and shots follow, and timed
 * effects appear when the harness clock is advanced.
 */
#include "ui/capture/PLWaterMarkCameraVC.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/session/PLSingleton.h"
#include "foundation/session/PLUserModel.h"
#include "foundation/text/PLStringDate.h"
#include "platform/ui/Device.h"
#include "platform/ui/GraphicsContext.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Transaction.h"
#include "tests/support/platform/GlyphInk.h"
#include "tests/support/platform/KeptPictures.h"
#include "tests/ui/widgets/WidgetScene.h"

namespace {

constexpr double W = 375, H = 812;
// Height left above and below the 3:4 preview: (812 - 500) / 2 = 156 points.
constexpr double B = (H - 4 * W / 3) / 2;

// Tells the bare scene from the stamped panel in a photo. The margins allow for small colour
// shifts from scaling and drawing.
bool isGreen(ui::Color c) {
  return c.green() > 0.8 && c.red() < 0.2 && c.blue() < 0.2;
}

// A scene without a delegate makes the photo wait on the camera screen. The delegate's block
// captures this, so the scene must not be moved.
struct CameraScene {
  explicit CameraScene(std::optional<std::string> house = "1栋101",
                       std::optional<std::string> remark = std::nullopt, bool withDelegate = true) {
    // 300 by 400 has the preview's own 3:4 shape, so the scene fills a 375 by 500 photo without
    // bars or distortion.
    back->scene = ui::Image::filled(ui::Color::greenColor(), {300, 400}, 1);
    front->scene = back->scene;
    front->hasFlash_ = false;
    // The device list is global. Each scene replaces it whole, and a test that needs other cameras
    // changes it again between construction and open().
    os::CaptureDevice::all() = {back, front};
    auto user = std::make_shared<PLUserModel>();
    user->name = "张三";
    PLSingleton::shareInstance().setUser(user);
    h.setRoot(host);
    camera->setHouseInformationStr(house);
    camera->setRemarkStr(remark);
    owner->markCameraController = [this](PLWaterMarkCameraVC&, const ui::ImagePtr& image) {
      photos.push_back(image);
    };
    if (withDelegate) camera->setDelegate(owner);
  }
  // Lets a dismissal under way finish before the process ends.
  ~CameraScene() { h.advance(0.5); }
  // Matches the whole text of a view, so part of a longer label does not count.
  bool shows(const std::string& text) {
    auto texts = h.visibleTexts();
    return std::find(texts.begin(), texts.end(), text) != texts.end();
  }
  void open() {
    host->present(camera, false);
    h.pump();
  }
  ui::View& root() { return *camera->view(); }
  // The photo arrives after the tap, so the pump is needed before photos or the waiting view can
  // be checked.
  void shoot() {
    h.tap(camera->shutterButton());
    h.pump();
  }
  std::string now() { return PLString::getCurrentTimeWithFormatterString("yyyy.MM.dd HH:mm:ss"); }

  ApplicationResources resources;
  Harness h;
  std::shared_ptr<os::CaptureDevice> back =
      std::make_shared<os::CaptureDevice>(os::CaptureDevicePosition::Back);
  std::shared_ptr<os::CaptureDevice> front =
      std::make_shared<os::CaptureDevice>(os::CaptureDevicePosition::Front);
  std::shared_ptr<ui::ViewController> host = std::make_shared<ui::ViewController>();
  std::shared_ptr<PLWaterMarkCameraVC> camera = std::make_shared<PLWaterMarkCameraVC>();
  std::shared_ptr<PLWaterMarkCameraVCDelegate> owner =
      std::make_shared<PLWaterMarkCameraVCDelegate>();
  std::vector<ui::ImagePtr> photos;
};

TEST(PLWaterMarkCameraVC, ThePanelShowsTheHouseOrTheRemark) {
  struct Case {
    std::optional<std::string> house;
    std::optional<std::string> remark;
    std::optional<std::string> after;  // what follows the time; nullopt: no panel
  };
  // A remark wins over the house and stands alone, while the house gets the user's name on a line
  // below it. An empty remark and the text "(null)" count as missing, so the fourth case has no
  // panel.
  const Case cases[] = {
      {"1栋101\n主卧", std::nullopt, "1栋101\n主卧\n录入人：张三"},
      {"", "墙面开裂", "墙面开裂"},
      {"1栋101", "墙面开裂", "墙面开裂"},
      {"(null)", "", std::nullopt},
      {std::nullopt, std::nullopt, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.after.value_or("no panel"));
    CameraScene s(c.house, c.remark);
    s.open();
    // Read before the shot and compared after it: the panel must still show the same second.
    const std::string shown = s.now();
    s.shoot();
    ASSERT_EQ(s.photos.size(), 1u);
    if (!c.after) {
      EXPECT_EQ(s.camera->waterMarkLb(), nullptr);
      EXPECT_FALSE(s.shows("工程记录"));
      // Unstamped: the fitted photo itself, one pixel per point.
      EXPECT_EQ(s.photos[0]->scale(), 1);
      EXPECT_EQ(s.photos[0]->size(), (ui::Size{W, 4 * W / 3}));
      continue;
    }
    ASSERT_NE(s.camera->waterMarkLb(), nullptr);
    EXPECT_EQ(s.camera->waterMarkLb()->text(), shown + "\n" + *c.after);
    // Stamping redraws the photo at the screen's density. Its size in points stays 375 by 500, but
    // it holds more pixels than an unstamped one.
    EXPECT_EQ(s.photos[0]->scale(), ui::Screen::main().scale());
    EXPECT_EQ(s.photos[0]->size(), (ui::Size{W, 4 * W / 3}));
  }
}

TEST(PLWaterMarkCameraVC, TheTimeAdvancesEverySecondWhileOpen) {
  CameraScene s;
  s.open();
  const std::string first = s.camera->waterMarkLb()->text();
  // One second is one tick of the timer that rebuilds the whole text, so the house and user lines
  // must survive the update.
  s.h.advance(1);
  EXPECT_NE(s.camera->waterMarkLb()->text(), first);
  EXPECT_EQ(s.camera->waterMarkLb()->text(), s.now() + "\n1栋101\n录入人：张三");
}

TEST(PLWaterMarkCameraVC, ALongTextWrapsByCharacterInABoxTwoThirdsWide) {
  // Sixty Latin letters without a space offer no word break, so only wrapping by character keeps
  // them inside the box.
  CameraScene s(std::string(60, 'a') + "一二三四五六七八九十一二三四五六七八九十");
  s.open();
  auto* label = s.camera->waterMarkLb();
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->lineBreakMode(), ui::LineBreakMode::CharWrap);
  // Two thirds of 375 is 250, which gives a box of 270 and a label of 260 points.
  EXPECT_EQ(label->superview()->frame().width(), 2 * W / 3 + 20);
  EXPECT_EQ(label->frame().width(), 2 * W / 3 + 10);
  // More than 54.6 points, which a text left on a single line would not reach.
  EXPECT_GT(label->frame().height(), 13 * 1.4 * 3);
  // The panel sits on the bottom bar.
  auto* panel = s.camera->waterMarkImageView();
  // The lower bar starts at 812 - 156 = 656. The panel grows upwards from there, always 30 points
  // taller than its label.
  EXPECT_EQ(panel->frame().maxY(), H - B);
  EXPECT_EQ(panel->frame().height(), label->frame().height() + 30);
}

TEST(PLWaterMarkCameraVC, AShortTextGetsABoxJustWiderThanIt) {
  CameraScene s(std::nullopt, "ok");
  s.open();
  auto* box = s.camera->waterMarkLb()->superview();
  // Under 250 points, so the width follows the text here instead of the wrapping limit.
  EXPECT_LT(box->frame().width(), 2 * W / 3);
}

TEST(PLWaterMarkCameraVC, AtZoomTwoThePhotoAndThePanelAreTwiceTheirSize) {
  CameraScene s;
  s.open();
  s.h.pinch(&s.root(), 2.0);
  ASSERT_DOUBLE_EQ(s.camera->effectiveScale(), 2.0);
  // The preview's scale changes in a very short transaction of its own, so that it keeps up with
  // the fingers.
  EXPECT_EQ(ui::Transaction::committedDurations().back(), 0.025);
  s.shoot();
  ASSERT_EQ(s.photos.size(), 1u);
  const auto& photo = *s.photos[0];
  EXPECT_EQ(photo.size(), (ui::Size{2 * W, 8 * W / 3}));
  // The device allows far more than 2, so its limit plays no part in the sizes checked here.
  EXPECT_DOUBLE_EQ(s.back->maxScaleAndCropFactor, 16);

  const double k = photo.scale();
  const ui::Rect panel = s.camera->waterMarkImageView()->frame();
  const double tabWidth = s.camera->waterMarkLb()->superview()->frame().width();
  // The zoomed photo is 1000 points high and the panel is doubled from the lower-left corner. A
  // panel 100 points high would therefore begin at 1000 - 200 = 800.
  const double top = 8 * W / 3 - 2 * panel.height();  // the panel's top in the photo
  // Positions are given in points of the photo, and k turns them into pixels.
  auto at = [&](double x, double y) { return photo.pixelAt(int(x * k), int(y * k)); };
  // Inside the blue tab, drawn twice as large from the lower-left corner.
  EXPECT_FALSE(isGreen(at(2 * 8, top + 2 * 12)));
  EXPECT_GT(at(2 * 8, top + 2 * 12).blue(), 0.5);
  // Just right of the tab and just above the panel the photo shows through.
  EXPECT_TRUE(isGreen(at(2 * (5 + tabWidth) + 6, top + 2 * 12)));
  EXPECT_TRUE(isGreen(at(2 * 8, top - 6)));
}

TEST(PLWaterMarkCameraVC, TheStampedPhotoCarriesLegibleTextAndIsKept) {
  CameraScene s;
  // A sky over the ground rather than a flat colour, so the kept picture looks like a photo.
  ui::GraphicsContext scene({300, 400}, true, 1);
  scene.drawLinearGradient({ui::Color::rgba255(120, 170, 230), ui::Color::rgba255(110, 90, 60)},
                           {0.3, 0.8}, {0, 0}, {0, 400});
  // Replaces the plain green scene before the camera opens, so the shot is taken from the
  // gradient.
  s.back->scene = scene.image();
  s.open();
  s.shoot();
  ASSERT_EQ(s.photos.size(), 1u);
  const ui::Image& photo = *s.photos[0];
  const std::string path = keepPicture(photo, "watermark-camera-photo");
  EXPECT_FALSE(path.empty());

  // The record's text (13 points, bold, black on the panel's white box): glyph strokes, not a
  // block per character. A row of blocks crosses one run per character at most; glyphs cross
  // more (both sides of 0, 8, 录...).
  const double k = photo.scale();
  const ui::Label& label = *s.camera->waterMarkLb();
  const ui::Rect panel = s.camera->waterMarkImageView()->frame();
  // The label's frame is relative to its box. It is moved into the photo with its left edge at 15
  // and shifted down by the panel's top plus 25.
  const ui::Rect area =
      label.frame().offsetBy(15 - label.frame().minX(), 4 * W / 3 - panel.height() + 25);
  const GlyphInk ink = glyphInk(
      photo, int(area.minX() * k), int(area.minY() * k), int(area.maxX() * k), int(area.maxY() * k),
      [](ui::Color c) { return c.red() < 0.3 && c.green() < 0.3 && c.blue() < 0.3; });
  size_t longest = 0;
  std::string line;
  for (std::istringstream lines(label.text()); std::getline(lines, line);)
    longest = std::max(longest, os::toUtf32(line).size());
  EXPECT_GT(ink.pixels, 0);
  // A solid block in place of a character would hold a dark square near 13 points wide. Strokes
  // must stay under a quarter of that, 3.25 points.
  EXPECT_LT(ink.largestSquare, 0.25 * 13 * k);
  EXPECT_GT(ink.rowRuns, static_cast<int>(longest));
}

TEST(PLWaterMarkCameraVC, ZoomStaysBetweenOneAndTheLimit) {
  struct Case {
    std::vector<double> pinches;
    double deviceMax;
    double zoom;
  };
  // Pinches multiply: 4 then 2 asks for 8 and is held at 5, while 2 then 0.25 asks for 0.5 and is
  // held at 1. When the device allows only 3, that smaller limit applies.
  const Case cases[] = {
      {{4, 2}, 16, 5},  // the screen's own limit
      {{4}, 3, 3},      // the camera's smaller limit
      {{0.5}, 16, 1},
      {{2, 0.25}, 16, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.zoom);
    CameraScene s;
    s.back->maxScaleAndCropFactor = c.deviceMax;
    s.open();
    for (double p : c.pinches) s.h.pinch(&s.root(), p);
    EXPECT_DOUBLE_EQ(s.camera->effectiveScale(), c.zoom);
    // The preview must be scaled by the same factor as the photo, or the user would frame one
    // picture and get another.
    EXPECT_DOUBLE_EQ(s.camera->previewLayer()->affineTransform().a, c.zoom);
  }
}

TEST(PLWaterMarkCameraVC, TapsFocusOutsideTheBarsOnly) {
  struct Case {
    ui::Point tap;
    bool lockFails;
    bool focuses;
  };
  const Case cases[] = {
      {{200, 30}, false, false},   // top 50 points
      {{100, 700}, false, false},  // lowest 125 points
      {{100, 300}, false, true},
      {{100, 300}, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(ui::toString(c.tap));
    CameraScene s;
    // Focus can be changed only while the device is locked for configuration. A failed lock must
    // leave the focus point alone and show no focus mark.
    s.back->lockFails = c.lockFails;
    s.open();
    s.h.tapAt(&s.root(), c.tap);
    if (!c.focuses) {
      EXPECT_EQ(s.back->focusPointOfInterest(), (ui::Point{0.5, 0.5}));
      EXPECT_TRUE(s.camera->focusView()->isHidden());
      continue;
    }
    // The camera's focus point uses the sensor's landscape axes from 0 to 1, so x and y change
    // places and one is reversed. A tap at (100, 300) becomes (300 / 812, 1 - 100 / 375), about
    // (0.37, 0.73).
    EXPECT_EQ(s.back->focusPointOfInterest(), (ui::Point{c.tap.y / H, 1 - c.tap.x / W}));
    EXPECT_EQ(s.back->focusMode(), os::FocusMode::AutoFocus);
    EXPECT_EQ(s.back->exposurePointOfInterest(), (ui::Point{c.tap.y / H, 1 - c.tap.x / W}));
    // The lock has to be given back after the change.
    EXPECT_FALSE(s.back->isLocked());
    EXPECT_TRUE(s.h.isVisible(s.camera->focusView()));
    EXPECT_EQ(s.camera->focusView()->center(), c.tap);
    s.h.advance(0.9);
    EXPECT_TRUE(s.camera->focusView()->isHidden());
  }
}

TEST(PLWaterMarkCameraVC, TheFlashCyclesAndACameraWithoutOneShootsWithItOff) {
  CameraScene s;
  s.open();
  std::vector<std::string> labels;
  for (int i = 0; i < 3; ++i) {
    s.h.tapAt(&s.root(), {50, 25});
    labels.push_back(s.camera->flashLabel()->text());
  }
  // The cycle starts at automatic, so the first tap gives off, the second on and the third
  // automatic again.
  EXPECT_EQ(labels, (std::vector<std::string>{"关闭", "打开", "自动"}));
  s.h.tapAt(&s.root(), {50, 25});
  s.h.tapAt(&s.root(), {50, 25});
  s.shoot();
  // Two further taps lead through off to on, and the single shot records that mode.
  EXPECT_EQ(s.camera->photoOutput()->capturedFlashModes(),
            (std::vector<os::FlashMode>{os::FlashMode::On}));

  CameraScene flashless;
  flashless.back->hasFlash_ = false;
  flashless.open();
  flashless.h.tapAt(&flashless.root(), {50, 25});
  // Without a flash the tap leaves the label at automatic. The shot must then ask for off, a mode
  // this camera can carry out.
  EXPECT_EQ(flashless.camera->flashLabel()->text(), "自动");
  flashless.shoot();
  EXPECT_EQ(flashless.camera->photoOutput()->capturedFlashModes(),
            (std::vector<os::FlashMode>{os::FlashMode::Off}));
  EXPECT_EQ(flashless.photos.size(), 1u);
}

TEST(PLWaterMarkCameraVC, TheEditSwitchWritesTheUsersChoice) {
  CameraScene s;
  // The switch reads the signed-in user when the screen opens, so the flag is set first. Taps
  // write straight to that shared object.
  PLSingleton::shareInstance().user()->isCameraEdit = true;
  s.open();
  EXPECT_EQ(s.camera->editLabel()->text(), "开启");
  s.h.tapAt(&s.root(), {W - 30, 25});
  EXPECT_EQ(s.camera->editLabel()->text(), "关闭");
  EXPECT_FALSE(PLSingleton::shareInstance().user()->isCameraEdit);
  s.h.tapAt(&s.root(), {W - 30, 25});
  EXPECT_TRUE(PLSingleton::shareInstance().user()->isCameraEdit);
}

TEST(PLWaterMarkCameraVC, SwitchingFlipsBetweenTheCameras) {
  CameraScene s;
  s.open();
  s.h.tap(s.camera->switchButton());
  EXPECT_EQ(s.camera->input()->device(), s.front);
  // The old input has to leave the session when the new one joins, so exactly one remains after
  // the switch.
  ASSERT_EQ(s.camera->session()->inputs().size(), 1u);
  auto keys = s.camera->previewLayer()->animationKeys();
  ASSERT_EQ(keys.size(), 1u);
  auto flip = std::dynamic_pointer_cast<ui::TransitionAnimation>(
      s.camera->previewLayer()->animationForKey(keys[0]));
  ASSERT_NE(flip, nullptr);
  EXPECT_EQ(flip->type, "oglFlip");
  EXPECT_EQ(flip->subtype, "fromRight");
  // Lets the flip finish before the next tap on the switch.
  s.h.advance(0.3);
  s.h.tap(s.camera->switchButton());
  EXPECT_EQ(s.camera->input()->device(), s.back);

  CameraScene single;
  os::CaptureDevice::all() = {single.back};
  single.open();
  single.h.tap(single.camera->switchButton());
  EXPECT_EQ(single.camera->input()->device(), single.back);
  // With a single camera there is nothing to switch to, so the input stays and no flip is started.
  EXPECT_TRUE(single.camera->previewLayer()->animationKeys().empty());
}

TEST(PLWaterMarkCameraVC, WithoutTheOperationThePhotoWaitsAndRetakeGoesLive) {
  CameraScene s("1栋101", std::nullopt, false);
  s.open();
  s.shoot();
  EXPECT_TRUE(s.photos.empty());
  // The session stops after the shot, so the picture waits over a preview that no longer runs.
  EXPECT_FALSE(s.camera->session()->isRunning());
  EXPECT_TRUE(s.h.isVisible(s.camera->photoView()));
  EXPECT_FALSE(s.h.isVisible(s.camera->shutterButton()));
  s.h.tap(s.h.button("使用"));
  // With no delegate to receive the photo, the use button leaves the camera on screen.
  EXPECT_EQ(s.h.visibleController(), s.camera.get());

  s.h.tap(s.h.button("重拍"));
  EXPECT_EQ(s.camera->photoView(), nullptr);
  EXPECT_TRUE(s.h.isVisible(s.camera->shutterButton()));
  EXPECT_FALSE(s.shows("使用"));
  // Retake has to restart both the session and the clock's timer, not just swap the buttons back.
  EXPECT_TRUE(s.camera->session()->isRunning());
  EXPECT_TRUE(s.camera->timerRunning());
}

TEST(PLWaterMarkCameraVC, WithoutACameraTheShutterOnlyChangesTheControls) {
  CameraScene s;
  // Emptied after the scene has filled the list and before the camera looks for a device, so the
  // session gets no input.
  os::CaptureDevice::all().clear();
  s.open();
  EXPECT_TRUE(s.camera->session()->inputs().empty());
  s.shoot();
  EXPECT_TRUE(s.photos.empty());
  // No photo view exists, yet the retake button is there, which gives the user a way back to the
  // shutter.
  EXPECT_EQ(s.camera->photoView(), nullptr);
  EXPECT_NE(s.h.button("重拍"), nullptr);
  s.h.tap(s.h.button("重拍"));
  EXPECT_TRUE(s.h.isVisible(s.camera->shutterButton()));
}

TEST(PLWaterMarkCameraVC, CaptureOrientationFollowsTheDeviceAndFlatIsPortrait) {
  struct Case {
    ui::InterfaceOrientation device;
    int captured;
  };
  // The captured value is the video orientation as a number: 4 for landscape left and 1 for
  // portrait. A device that lies flat reports no usable direction and falls back to portrait.
  for (const auto& c : {Case{ui::InterfaceOrientation::LandscapeLeft, 4},
                        Case{ui::InterfaceOrientation::Unknown, 1}}) {
    CameraScene s;
    ui::Device::current().orientation = c.device;
    s.open();
    s.shoot();
    EXPECT_EQ(s.camera->photoOutput()->connectionWithMediaTypeVideo()->videoOrientation(),
              c.captured);
  }
}

TEST(PLWaterMarkCameraVC, CancelLeavesWithoutAPhotoAndTheSessionStops) {
  CameraScene s;
  s.open();
  EXPECT_TRUE(s.camera->session()->isRunning());
  s.h.tap(s.h.button("取消"));
  // The dismissal is animated. The timer and the session are checked after it ends, as neither may
  // go on once the screen has gone.
  s.h.advance(0.5);
  EXPECT_TRUE(s.photos.empty());
  EXPECT_EQ(s.host->presentedViewController(), nullptr);
  EXPECT_FALSE(s.camera->timerRunning());
  EXPECT_FALSE(s.camera->session()->isRunning());
}

}  // namespace
