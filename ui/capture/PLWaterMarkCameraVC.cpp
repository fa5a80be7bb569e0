/*
 * Runs a camera screen that takes a photo, stamps a panel of time and text on it and gives the
 * result to the delegate. viewDidLoad builds the capture session first and the controls second,
 * because the controls place the session's preview layer. The screen has a live state and a review
 * state: the shutter moves to review, and the left button either closes the screen or returns to
 * live. The zoom factor in effectiveScale_ ties the parts together, since the pinch, the preview,
 * the capture connection and the stamping all use it. A one-second timer keeps the panel's time
 * current until the screen closes.
 */
#include "ui/capture/PLWaterMarkCameraVC.h"

#include <algorithm>

#include "foundation/session/PLSingleton.h"
#include "foundation/session/PLUserModel.h"
#include "foundation/text/PLString.h"
#include "foundation/text/PLStringDate.h"
#include "foundation/text/PLStringLayout.h"
#include "platform/os/Format.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Animation.h"
#include "platform/ui/Device.h"
#include "platform/ui/GraphicsContext.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Transaction.h"
#include "ui/capture/PLCaptureFocus.h"
#include "ui/style/PLConstants.h"

namespace {

constexpr double kMaxZoom = 5.0;
// Taps in these bands at the top and bottom of the screen do not focus. On a screen 800 points
// high, only taps with y from 50 to 675 count.
constexpr double kFocusTopDeadBand = 50;
constexpr double kFocusBottomDeadBand = 125;
constexpr double kPanelCorner = 5;

double screenWidth() {
  return ui::Screen::main().bounds().width();
}
double screenHeight() {
  return ui::Screen::main().bounds().height();
}
// The height of each black bar around the 3 : 4 preview.
double barHeight() {
  // On a 375 by 812 screen the preview is 500 high, so each bar gets (812 - 500) / 2 = 156. The
  // layout counts on a screen taller than 4/3 of its width; otherwise the result is zero or
  // negative.
  return (screenHeight() - 4 * screenWidth() / 3) / 2;
}

std::shared_ptr<PLUserModel> signedInUser() {
  return PLSingleton::shareInstance().user();
}

// A mask that rounds only the given corners of a view.
void roundCorners(ui::View& view, unsigned corners) {
  // The mask copies the bounds the view has now, so the view needs its frame before this call and
  // a new mask after any change of size.
  auto mask = ui::ShapeLayer::make();
  mask->setFrame(view.bounds());
  mask->path = ui::BezierPath::roundedRect(view.bounds(), corners, {kPanelCorner, kPanelCorner});
  view.layer().setMask(mask);
}

}  // namespace

PLWaterMarkCameraVC::PLWaterMarkCameraVC() = default;

PLWaterMarkCameraVC::~PLWaterMarkCameraVC() {
  // The timer's block holds the screen only weakly, so the timer does not keep it alive; it is
  // stopped here for the ways out that did not call stopTimer.
  if (timer_) timer_->invalidate();
}

// ---- building the view ----

void PLWaterMarkCameraVC::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  ui::ViewController::viewDidLoad();
  view()->setBackgroundColor(ui::Color::black());
  setUpSession();
  buildControls();
}

void PLWaterMarkCameraVC::setUpSession() {
  session_ = std::make_shared<os::CaptureSession>();
  device_ = os::CaptureDevice::defaultVideoDevice();
  input_ = os::CaptureDeviceInput::make(device_);
  photoOutput_ = std::make_shared<os::CapturePhotoOutput>();
  // An input or output that the session refuses is left out, and the rest of the screen is still
  // built.
  if (session_->canAddInput(input_)) session_->addInput(input_);
  if (session_->canAddOutput(photoOutput_)) session_->addOutput(photoOutput_);
  previewLayer_ = ui::VideoPreviewLayer::make(session_);
}

void PLWaterMarkCameraVC::buildControls() {
  const double W = screenWidth(), H = screenHeight(), B = barHeight();
  auto& root = *view();
  std::weak_ptr<PLWaterMarkCameraVC> weak = weakSelf<PLWaterMarkCameraVC>();
  // Wraps a method in a closure that holds the screen weakly. The screen holds its buttons, so a
  // strong capture would be a cycle.
  auto act = [weak](void (PLWaterMarkCameraVC::*method)()) {
    return [weak, method] {
      if (auto self = weak.lock()) ((*self).*method)();
    };
  };

  previewLayer_->setVideoGravity(ui::kLayerVideoGravityResizeAspectFill);
  previewLayer_->setFrame({0, B, W, 4 * W / 3});
  root.layer().addSublayer(previewLayer_);
  root.layer().setMasksToBounds(true);

  // The bars are added after the preview layer and so lie above it. A pinch enlarges that layer
  // beyond its 3 : 4 area, and the bars cover what spills over.
  topBar_ = makeBlackView({0, 0, W, B});
  flashButton_ = makeButton("", "flashLight", nullptr);
  flashButton_->setFrame({20, 12.5, 13, 21});
  topBar_->addSubview(flashButton_);
  flashLb_ = makeLabel("自动", 14, ui::TextAlignment::Left);
  flashLb_->setFrame({36, 12.5, 50, 21});
  topBar_->addSubview(flashLb_);
  // The icon and the label have no action of their own. This clear button, added last and
  // therefore on top, gives them one touch area of 65 by 50 points; editArea_ does the same for
  // the edit switch.
  auto flashArea = makeButton("", "", act(&PLWaterMarkCameraVC::flashButtonClick));
  flashArea->setFrame({20, 0, 65, 50});
  topBar_->addSubview(flashArea);

  const auto user = signedInUser();
  const bool editing = user && user->isCameraEdit;
  editButton_ = makeButton("", "camera_setting", nullptr);
  editButton_->setFrame({W - 75, 12.5, 25, 25});
  topBar_->addSubview(editButton_);
  editLb_ = makeLabel(editing ? "开启" : "关闭", 14, ui::TextAlignment::Left);
  editLb_->setFrame({W - 47, 12.5, 50, 25});
  topBar_->addSubview(editLb_);
  editArea_ = makeButton("", "", act(&PLWaterMarkCameraVC::editButtonClick));
  editArea_->setFrame({W - 75, 0, 75, 50});
  editArea_->setSelected(editing);
  topBar_->addSubview(editArea_);

  bottomBar_ = makeBlackView({0, H - B, W, B});
  shutterButton_ = makeButton("", "cameraPress", act(&PLWaterMarkCameraVC::takePhotoButtonClick));
  shutterButton_->setFrame({W / 2 - 34, 23, 68, 68});
  bottomBar_->addSubview(shutterButton_);
  leftButton_ = makeButton("取消", "", act(&PLWaterMarkCameraVC::cancle));
  leftButton_->setFrame({5, 32.5, 60, 60});
  bottomBar_->addSubview(leftButton_);
  // This button and useButton_ share the same corner. setLiveControlsHidden shows one and hides
  // the other, so they must change together.
  switchButton_ =
      makeButton("", "cameraBack", act(&PLWaterMarkCameraVC::switchCameraSegmentedControlClick));
  switchButton_->setFrame({W - 65, 32.5, 60, 60});
  bottomBar_->addSubview(switchButton_);
  useButton_ = makeButton("使用", "", act(&PLWaterMarkCameraVC::userImage));
  useButton_->setFrame({W - 65, 32.5, 50, 50});
  useButton_->setHidden(true);
  bottomBar_->addSubview(useButton_);

  buildPanel();

  focusView_ = std::make_shared<ui::View>(ui::Rect{0, 0, 50, 50});
  focusView_->setBackgroundColor(ui::Color::clear());
  focusView_->layer().setBorderWidth(1);
  focusView_->layer().setBorderColor(ui::Color::rgba255(255, 165, 0));
  focusView_->setHidden(true);
  // The focus frame must not take touches, or a tap on it would miss the view underneath.
  focusView_->setUserInteractionEnabled(false);
  root.addSubview(focusView_);
  root.addGestureRecognizer(
      std::make_shared<ui::TapGestureRecognizer>([weak](ui::GestureRecognizer& g) {
        if (auto self = weak.lock()) self->focusGesture(g);
      }));
  auto pinch = std::make_shared<ui::PinchGestureRecognizer>([weak](ui::GestureRecognizer& g) {
    if (auto self = weak.lock())
      self->handlePinchGesture(static_cast<ui::PinchGestureRecognizer&>(g));
  });
  // As the delegate, the screen is asked before a pinch begins, and that is where the starting
  // zoom is recorded.
  pinch->setDelegate(std::dynamic_pointer_cast<ui::GestureRecognizerDelegate>(shared_from_this()));
  root.addGestureRecognizer(pinch);

  timer_ = os::Timer::scheduled(1.0, true, [weak](os::Timer&) {
    if (auto self = weak.lock()) self->timeChange();
  });
}

// The remark wins over the house information: with both set, the text is the time and the remark
// only. With neither it is empty, which means that no panel is wanted.
std::string PLWaterMarkCameraVC::panelText() const {
  const std::string now = PLString::getCurrentTimeWithFormatterString("yyyy.MM.dd HH:mm:ss");
  std::string text;
  if (!PLString::isNilOrEmpty(houseInformationStr_)) {
    const auto user = signedInUser();
    text = os::format("%@\n%@\n录入人：%@", now, *houseInformationStr_,
                      user ? user->name : std::nullopt);
  }
  if (remarkStr_ && !remarkStr_->empty()) text = os::format("%@\n%@", now, *remarkStr_);
  return text;
}

void PLWaterMarkCameraVC::buildPanel() {
  const std::string text = panelText();
  // Without text, waterMarkLb_ and waterMarkImageView_ stay null. timeChange and photoArrived test
  // the label before they touch either, so the two must be made together.
  if (text.empty()) return;
  const double W = screenWidth(), H = screenHeight(), B = barHeight();
  const double M = 2 * W / 3;
  const ui::Font measure = PLFontNamed("PingFangSC-Regular", 13);
  const double h = PLString::calculateHeightWithText(text, measure, M);
  const double w = PLString::calculateWidthWithText(text, measure, h);
  // The box is the text width plus 20, but once that exceeds M it jumps to M + 20. With M = 250, a
  // text 180 wide gives 200 and one 240 wide gives 270.
  const double boxWidth = w + 20 > M ? M + 20 : w + 20;

  // The bottom edge rests on the top of the lower bar. A text 54 high gives a view 84 high: 25 for
  // the tab, 54 for the box and 5 left free below. It spans the full screen width, which
  // photoArrived relies on when it scales the snapshot to the photo.
  waterMarkImageView_ = std::make_shared<ui::ImageView>(ui::Rect{0, H - B - h - 30, W, h + 30});
  waterMarkImageView_->setBackgroundColor(ui::Color::clear());
  view()->addSubview(waterMarkImageView_);

  auto tab = makeLabel("工程记录", 14, ui::TextAlignment::Center);
  tab->setFrame({5, 0, boxWidth, 25});
  tab->setBackgroundColor(ui::Color::rgba255(89, 152, 247, 0.7));
  roundCorners(*tab, ui::TopLeft | ui::TopRight);
  waterMarkImageView_->addSubview(tab);

  auto box = std::make_shared<ui::View>(ui::Rect{5, 25, boxWidth, h});
  box->setBackgroundColor(ui::Color::white(1, 0.7));
  roundCorners(*box, ui::BottomLeft | ui::BottomRight);
  waterMarkImageView_->addSubview(box);

  waterMarkLb_ = std::make_shared<ui::Label>(ui::Rect{10, 0, boxWidth - 10, h});
  waterMarkLb_->setText(text);
  waterMarkLb_->setFont(ui::Font::boldSystemFont(13));
  waterMarkLb_->setTextColor(ui::Color::black());
  waterMarkLb_->setNumberOfLines(0);
  waterMarkLb_->setLineBreakMode(ui::LineBreakMode::CharWrap);
  box->addSubview(waterMarkLb_);
}

std::shared_ptr<ui::View> PLWaterMarkCameraVC::makeBlackView(const ui::Rect& frame) {
  auto black = std::make_shared<ui::View>(frame);
  black->setBackgroundColor(ui::Color::black());
  view()->addSubview(black);
  return black;
}

std::shared_ptr<ui::ImageView> PLWaterMarkCameraVC::makeImageView(const std::string& imageName,
                                                                  ui::View& parent,
                                                                  const ui::Rect& frame) {
  auto imageView = std::make_shared<ui::ImageView>(frame);
  imageView->setImage(ui::Image::named(imageName));
  parent.addSubview(imageView);
  return imageView;
}

// An empty title or image name is simply not set, and a null action leaves a button that only
// shows its picture.
std::shared_ptr<ui::Button> PLWaterMarkCameraVC::makeButton(const std::string& title,
                                                            const std::string& imageName,
                                                            std::function<void()> action) {
  auto button = ui::Button::make(ui::ButtonType::Custom);
  if (!title.empty()) button->setTitle(title, ui::StateNormal);
  if (!imageName.empty()) button->setImage(ui::Image::named(imageName), ui::StateNormal);
  if (action)
    button->addAction([action = std::move(action)](ui::Control&) { action(); }, ui::TouchUpInside);
  return button;
}

std::shared_ptr<ui::Label> PLWaterMarkCameraVC::makeLabel(const std::string& text, double fontSize,
                                                          ui::TextAlignment alignment) {
  auto label = std::make_shared<ui::Label>();
  label->setText(text);
  label->setFont(ui::Font::boldSystemFont(fontSize));
  label->setTextAlignment(alignment);
  label->setNumberOfLines(0);
  label->setTextColor(ui::Color::whiteColor());
  label->setBackgroundColor(ui::Color::clear());
  return label;
}

void PLWaterMarkCameraVC::viewWillAppear(bool animated) {
  OS_ASSERT_MAIN_THREAD();
  ui::ViewController::viewWillAppear(animated);
  // Paired with the stop in viewDidDisappear, so the camera does not run while the screen is out
  // of sight.
  session_->startRunning();
}

void PLWaterMarkCameraVC::viewDidDisappear(bool animated) {
  OS_ASSERT_MAIN_THREAD();
  ui::ViewController::viewDidDisappear(animated);
  session_->stopRunning();
}

// ---- reactions ----

void PLWaterMarkCameraVC::timeChange() {
  OS_ASSERT_MAIN_THREAD();
  // Only the text changes and the box keeps the size measured in buildPanel. That works because
  // the time format has a fixed number of characters.
  if (waterMarkLb_) waterMarkLb_->setText(panelText());
}

void PLWaterMarkCameraVC::flashButtonClick() {
  OS_ASSERT_MAIN_THREAD();
  if (!device_ || !device_->hasFlash()) return;
  // Auto matches the "自动" that buildControls puts in the label, so the first tap goes to off, the
  // next to on and the third back to auto.
  if (!settings_) settings_ = os::CapturePhotoSettings{os::FlashMode::Auto};
  switch (settings_->flashMode) {
    case os::FlashMode::Auto:
      settings_->flashMode = os::FlashMode::Off;
      flashLb_->setText("关闭");
      break;
    case os::FlashMode::Off:
      settings_->flashMode = os::FlashMode::On;
      flashLb_->setText("打开");
      break;
    case os::FlashMode::On:
      settings_->flashMode = os::FlashMode::Auto;
      flashLb_->setText("自动");
      break;
  }
}

void PLWaterMarkCameraVC::editButtonClick() {
  OS_ASSERT_MAIN_THREAD();
  const bool selected = !editArea_->isSelected();
  editArea_->setSelected(selected);
  editLb_->setText(selected ? "开启" : "关闭");
  // The choice is kept in the signed-in user's model, where buildControls reads it the next time
  // the screen opens. With nobody signed in, it lasts only as long as this screen.
  if (auto user = signedInUser()) user->isCameraEdit = selected;
}

void PLWaterMarkCameraVC::switchCameraSegmentedControlClick() {
  OS_ASSERT_MAIN_THREAD();
  if (os::CaptureDevice::discover(os::CaptureDevicePosition::Unspecified).size() < 2) return;
  // With no current input this is false, so the front camera is the one looked for.
  const bool toBack = input_ && input_->device()->position() == os::CaptureDevicePosition::Front;
  const auto target = toBack ? os::CaptureDevicePosition::Back : os::CaptureDevicePosition::Front;
  auto flip = std::make_shared<ui::TransitionAnimation>();
  flip->type = "oglFlip";
  flip->duration = 0.3;
  flip->subtype = toBack ? "fromLeft" : "fromRight";
  previewLayer_->addAnimation(flip, "");

  std::shared_ptr<os::CaptureDevice> camera;
  for (auto& d : os::CaptureDevice::discover(target))
    if (d->position() == target) {
      camera = d;
      break;
    }
  auto newInput = os::CaptureDeviceInput::make(camera);
  if (!newInput) return;
  session_->beginConfiguration();
  auto old = input_;
  // The old camera comes out first, so that canAddInput judges the session without it. If the new
  // one is refused the old one goes back, and input_ changes only on success. The begin and commit
  // calls make the swap a single change to the session.
  if (old) session_->removeInput(old);
  if (session_->canAddInput(newInput)) {
    session_->addInput(newInput);
    input_ = newInput;
  } else if (old) {
    session_->addInput(old);
  }
  session_->commitConfiguration();
}

void PLWaterMarkCameraVC::focusGesture(ui::GestureRecognizer& gesture) {
  OS_ASSERT_MAIN_THREAD();
  const ui::Point p = gesture.locationIn(view().get());
  const double H = screenHeight();
  if (p.y < kFocusTopDeadBand || p.y > H - kFocusBottomDeadBand) return;
  PLCaptureFocus::focusAt(device_, view()->bounds().size, p, focusView_);
}

bool PLWaterMarkCameraVC::gestureRecognizerShouldBegin(ui::GestureRecognizer& recognizer) {
  // A recognizer's scale counts from 1 at the start of each pinch, so the zoom reached so far is
  // saved as the base. From 2.0, a pinch of 1.5 gives 3.0; without the saved base it would give
  // 1.5.
  if (dynamic_cast<ui::PinchGestureRecognizer*>(&recognizer)) beginGestureScale_ = effectiveScale_;
  return true;
}

void PLWaterMarkCameraVC::handlePinchGesture(ui::PinchGestureRecognizer& gesture) {
  OS_ASSERT_MAIN_THREAD();
  if (gesture.state() != ui::GestureState::Changed) return;
  // Only a pinch whose fingers all rest on the preview zooms.
  ui::View& root = *view();
  for (size_t i = 0; i < gesture.numberOfTouches(); ++i) {
    const ui::Point inRoot = gesture.locationOfTouch(i, &root);
    // The conversion takes the layer's zoom transform into account, so the point can be compared
    // with the layer's own unscaled bounds. One finger outside drops this update and leaves the
    // zoom as it is.
    const ui::Point inPreview = previewLayer_->pointFromSuperlayer(inRoot);
    if (!previewLayer_->bounds().contains(inPreview)) return;
  }
  double maxScale = kMaxZoom;
  if (auto connection = photoOutput_->connectionWithMediaTypeVideo())
    maxScale = std::min(maxScale, connection->videoMaxScaleAndCropFactor());
  // The inner max keeps the upper limit from falling below 1, which std::clamp requires. With a
  // limit of 3, a base of 2 and a pinch of 2 ask for 4 and get 3.
  effectiveScale_ = std::clamp(beginGestureScale_ * gesture.scale, 1.0, std::max(1.0, maxScale));
  ui::Transaction::begin();
  // A layer animates a changed transform by itself; the very short duration lets the preview keep
  // up with the fingers.
  ui::Transaction::setAnimationDuration(0.025);
  previewLayer_->setAffineTransform(ui::AffineTransform::scale(effectiveScale_, effectiveScale_));
  ui::Transaction::commit();
}

// True selects the review state and false the live one. The left button stays visible in both, and
// the callers change its title themselves.
void PLWaterMarkCameraVC::setLiveControlsHidden(bool hidden) {
  flashLb_->setHidden(hidden);
  flashButton_->setHidden(hidden);
  switchButton_->setHidden(hidden);
  editLb_->setHidden(hidden);
  editButton_->setHidden(hidden);
  shutterButton_->setHidden(hidden);
  useButton_->setHidden(!hidden);
}

void PLWaterMarkCameraVC::takePhotoButtonClick() {
  OS_ASSERT_MAIN_THREAD();
  // The switch to review comes before the capture request, so the shutter cannot be pressed again
  // while a photo is on its way. If the method returns early below, "重拍" still leads back to the
  // live state.
  setLiveControlsHidden(true);
  leftButton_->setTitle("重拍", ui::StateNormal);

  auto connection = photoOutput_->connectionWithMediaTypeVideo();
  if (!connection) return;
  // Held flat or unknown, the picture is taken upright.
  const int orientation = static_cast<int>(ui::Device::current().orientation);
  connection->setVideoOrientation(orientation >= 1 && orientation <= 4 ? orientation : 1);
  // The preview is zoomed only by its layer transform, so the capture needs the same factor to
  // show the same section.
  connection->setVideoScaleAndCropFactor(effectiveScale_);
  if (!connection->isActive()) return;

  if (!settings_) settings_ = os::CapturePhotoSettings{os::FlashMode::Auto};
  // A copy is changed, so switching the flash off for one shot leaves the user's choice and its
  // label as they were.
  os::CapturePhotoSettings settings = *settings_;
  // A camera without that flash mode would refuse the request: take it without the flash.
  const auto modes = photoOutput_->supportedFlashModes();
  if (std::find(modes.begin(), modes.end(), settings.flashMode) == modes.end())
    settings.flashMode = os::FlashMode::Off;
  std::weak_ptr<PLWaterMarkCameraVC> weak = weakSelf<PLWaterMarkCameraVC>();
  photoOutput_->capturePhoto(settings,
                             [weak](std::optional<os::Data> jpeg, std::optional<std::string>) {
                               if (auto self = weak.lock()) self->photoArrived(jpeg);
                             });
}

void PLWaterMarkCameraVC::photoArrived(const std::optional<os::Data>& jpeg) {
  OS_ASSERT_MAIN_THREAD();
  if (!jpeg) return;
  auto photo = ui::Image::fromData(*jpeg);
  if (!photo) return;

  // Fill the zoomed preview's size and keep what it shows, one pixel per point.
  const ui::Size size = previewLayer_->frame().size;
  const ui::Size from = photo->size();
  // The larger ratio fills both sides and the excess is cut off evenly. For a 375 by 500 preview
  // and a 3000 by 3000 photo, k is 1/6: the photo is drawn 500 by 500 at x = -62.5.
  const double k = std::max(size.width / from.width, size.height / from.height);
  ui::GraphicsContext fill(size, false, 1);
  fill.drawImage(*photo, {(size.width - from.width * k) / 2, (size.height - from.height * k) / 2,
                          from.width * k, from.height * k});
  auto shot = fill.image();

  // Without a panel, the plain shot is the result.
  image_ = shot;
  if (waterMarkLb_ && !waterMarkLb_->text().empty()) {
    const double z = effectiveScale_;
    const double W = screenWidth();
    ui::GraphicsContext stamp(size, false, 0);
    stamp.drawImage(*shot, {0, 0, size.width, size.height});
    auto panel = waterMarkImageView_->snapshotImage();
    const ui::Size p = panel->size();
    // Puts the panel in the lower left corner, enlarged by the zoom like the picture area. With z
    // = 2, W = 375 and a panel 84 high, the picture is 1000 high and the panel starts at 1000 -
    // 168 = 832.
    stamp.drawImage(*panel, {0, z * 4 * W / 3 - p.height * z, p.width * z, p.height * z});
    image_ = stamp.image();
  }

  session_->stopRunning();
  photoView_ = std::make_shared<ui::ImageView>(previewLayer_->frame());
  // The review view gets the unstamped shot, because the live panel still lies above it and a
  // stamped one would show the text twice.
  photoView_->setImage(shot);
  // Placing it below the top bar, which was added before the lower bar and the panel, keeps all
  // three visible over a zoomed photo.
  view()->insertSubviewBelow(photoView_, topBar_.get());
  handOver();
}

// Runs when a photo arrives and again from "使用". Without a live delegate that has its callback set
// it does nothing, and the screen stays open.
void PLWaterMarkCameraVC::handOver() {
  auto owner = delegate_.lock();
  if (!owner || !owner->markCameraController) return;
  // Dismissal or the callback may release the screen, yet image_ and the timer are still needed
  // after them.
  auto keep = self<PLWaterMarkCameraVC>();
  dismiss(true);
  owner->markCameraController(*this, image_);
  stopTimer();
}

void PLWaterMarkCameraVC::stopTimer() {
  if (timer_) timer_->invalidate();
}

void PLWaterMarkCameraVC::cancle() {
  OS_ASSERT_MAIN_THREAD();
  // The button's title is the record of the state: "取消" means live and closes the screen, anything
  // else returns from review. A changed wording must therefore also be changed in buildControls,
  // in takePhotoButtonClick and below.
  if (leftButton_->titleForState(ui::StateNormal).value_or("") == "取消") {
    stopTimer();
    dismiss(true);
    return;
  }
  leftButton_->setTitle("取消", ui::StateNormal);
  // There is no photo view if the capture failed or has not arrived yet.
  if (photoView_) photoView_->removeFromSuperview();
  photoView_.reset();
  setLiveControlsHidden(false);
  // photoArrived stopped the session, so it has to be started again for the preview to move.
  session_->startRunning();
}

void PLWaterMarkCameraVC::userImage() {
  OS_ASSERT_MAIN_THREAD();
  handOver();
}
