/*
 * Builds a capture chain of input, session, still output and preview layer in setUp, but only when
 * camera use is not refused, so the other methods test those members for null. Gestures act on the
 * live preview, while motion updates keep deviceOrientation_ current for the next photo. takePhoto
 * stops the session once a picture has decoded, cuts it to effectiveRect_ and hands it over on the
 * main queue; restart brings the preview back. The result view then shows a picture and reports
 * which of its two buttons was pressed.
 */
#include "ui/capture/PLCustomHeaderCameraView.h"

#include <algorithm>
#include <cmath>

#include "platform/os/MainQueue.h"
#include "platform/ui/GraphicsContext.h"
#include "platform/ui/Transaction.h"
#include "ui/capture/PLCaptureFocus.h"

namespace {

ui::Color orange() {
  return ui::Color::rgba255(255, 165, 0);
}

}  // namespace

// The pinch's delegate: the view itself, reached through a plain pointer it owns.
class PLCustomHeaderCameraView::PinchDelegate : public ui::GestureRecognizerDelegate {
 public:
  explicit PinchDelegate(PLCustomHeaderCameraView* view) : view_(view) {}
  // A pinch's scale starts again at 1 each time, so the scale reached so far is noted here and
  // handlePinchGesture multiplies from it: a pinch of 1.5 followed by one of 2 asks for 3, not 2.
  bool gestureRecognizerShouldBegin(ui::GestureRecognizer&) override {
    view_->beginGestureScale_ = view_->effectiveScale_;
    return true;
  }

 private:
  PLCustomHeaderCameraView* view_;
};

PLCustomHeaderCameraView::PLCustomHeaderCameraView() {
  setUp();
}

PLCustomHeaderCameraView::PLCustomHeaderCameraView(const ui::Rect& frame) : ui::View(frame) {
  setUp();
}

PLCustomHeaderCameraView::~PLCustomHeaderCameraView() {
  // The motion handler holds a plain pointer to this view, so the updates have to end before the
  // view is gone.
  if (motionManager_) motionManager_->stopDeviceMotionUpdates();
  if (session_) session_->stopRunning();
}

// An unanswered permission counts as usable, so setUp builds the session before the user has
// decided.
bool PLCustomHeaderCameraView::canUseCamear() {
  const auto status = os::CameraAuthorization::shared().status();
  return status == os::CameraAuthorizationStatus::NotDetermined ||
         status == os::CameraAuthorizationStatus::Authorized;
}

void PLCustomHeaderCameraView::setUp() {
  // Read once: a view made while access is refused gets no session later on, even if access is
  // then granted.
  isAuthorized_ = canUseCamear();

  motionManager_ = std::make_shared<os::MotionManager>();
  motionManager_->deviceMotionUpdateInterval = 1.0 / 15;
  if (!motionManager_->isDeviceMotionAvailable()) {
    motionManager_.reset();
  } else {
    // The axis with the stronger pull decides, and y wins a tie: gravity (0.3, -0.9) gives 1 and
    // (0.8, 0.1) gives 4. The value stays 0 until the first reading, which takePhoto has to allow
    // for.
    motionManager_->startDeviceMotionUpdates([this](const os::MotionManager::Gravity& g) {
      if (std::fabs(g.y) >= std::fabs(g.x))
        deviceOrientation_ = g.y >= 0 ? 2 : 1;
      else
        deviceOrientation_ = g.x >= 0 ? 4 : 3;
    });
  }

  if (isAuthorized_) {
    device_ = os::CaptureDevice::defaultVideoDevice();
    input_ = os::CaptureDeviceInput::make(device_);
    ImageOutPut_ = std::make_shared<os::CaptureStillImageOutput>();
    session_ = std::make_shared<os::CaptureSession>();
    if (session_->canAddInput(input_)) session_->addInput(input_);
    if (session_->canAddOutput(ImageOutPut_)) session_->addOutput(ImageOutPut_);
    previewLayer_ = ui::VideoPreviewLayer::make(session_);
    // The preview fills the view and loses what overflows; cutImage repeats this geometry, so the
    // two must change together.
    previewLayer_->setVideoGravity(ui::kLayerVideoGravityResizeAspectFill);
    previewLayer_->setFrame(bounds());
    // Index 0 puts the preview beneath the view's other layers, such as the focus square and the
    // cover.
    layer().insertSublayer(previewLayer_, 0);
    session_->startRunning();
    if (device_ && device_->lockForConfiguration()) {
      if (device_->isFlashModeSupported(os::FlashMode::Auto))
        device_->setFlashMode(os::FlashMode::Auto);
      if (device_->isWhiteBalanceModeSupported(os::WhiteBalanceMode::AutoWhiteBalance))
        device_->setWhiteBalanceMode(os::WhiteBalanceMode::AutoWhiteBalance);
      device_->unlockForConfiguration();
    }
    addGestureRecognizer(std::make_shared<ui::TapGestureRecognizer>(
        [this](ui::GestureRecognizer& g) { focusGesture(g); }));
  }

  effectiveRectBorderColor_ = orange();
  maskColor_ = ui::Color(0, 0, 0, 1);
  focusView_ = std::make_shared<ui::View>(ui::Rect{0, 0, 60, 60});
  focusView_->layer().setBorderWidth(1);
  focusView_->layer().setBorderColor(orange());
  focusView_->setBackgroundColor(ui::Color::clear());
  // Without this the square would take the touches that land on it while it shows.
  focusView_->setUserInteractionEnabled(false);
  focusView_->setHidden(true);
  addSubview(focusView_);
  effectiveScale_ = 1.0;
  // The member keeps the delegate alive as long as the view, which its plain pointer relies on.
  pinchDelegate_ = std::make_shared<PinchDelegate>(this);
  auto pinch = std::make_shared<ui::PinchGestureRecognizer>([this](ui::GestureRecognizer& g) {
    handlePinchGesture(static_cast<ui::PinchGestureRecognizer&>(g));
  });
  pinch->setDelegate(pinchDelegate_);
  addGestureRecognizer(pinch);
}

// The side bands take the full height and the other two just the inner width, so no area is
// covered twice. An outer 300 by 400 with an inner {50, 100, 200, 200} gives {0, 0, 50, 400}, {50,
// 0, 200, 100}, {250, 0, 50, 400} and {50, 300, 200, 100}.
std::optional<ui::BezierPath> PLCustomHeaderCameraView::coverPath(const ui::Rect& R,
                                                                  const ui::Rect& E) {
  if (R == ui::Rect() || !R.contains(E)) return std::nullopt;
  ui::BezierPath path;
  path.append(ui::BezierPath::rect({R.minX(), R.minY(), E.minX() - R.minX(), R.height()}));
  path.append(ui::BezierPath::rect({E.minX(), R.minY(), E.width(), E.minY() - R.minY()}));
  path.append(ui::BezierPath::rect({E.maxX(), R.minY(), R.maxX() - E.maxX(), R.height()}));
  path.append(ui::BezierPath::rect({E.minX(), E.maxY(), E.width(), R.maxY() - E.maxY()}));
  return path;
}

void PLCustomHeaderCameraView::setEffectiveRect(const ui::Rect& rect) {
  OS_ASSERT_MAIN_THREAD();
  // Stored even when it has no width, because takePhoto reads it and then hands over the whole
  // picture.
  effectiveRect_ = rect;
  if (rect.width() <= 0) return;
  if (!maskLayer_) {
    maskLayer_ = ui::ShapeLayer::make();
    maskLayer_->fillColor = maskColor_;
    maskLayer_->setOpacity(0.5);
  }
  if (!effectiveRectLayer_) {
    effectiveRectLayer_ = ui::ShapeLayer::make();
    effectiveRectLayer_->fillColor = ui::Color::clear();
    effectiveRectLayer_->strokeColor = effectiveRectBorderColor_;
    effectiveRectLayer_->lineWidth = 1;
  }
  maskLayer_->path = coverPath(bounds(), rect);
  effectiveRectLayer_->path = ui::BezierPath::rect(rect);
  // Taking both layers out and adding them again brings them above whatever was added since, with
  // the border over the cover.
  maskLayer_->removeFromSuperlayer();
  effectiveRectLayer_->removeFromSuperlayer();
  layer().addSublayer(maskLayer_);
  layer().addSublayer(effectiveRectLayer_);
}

void PLCustomHeaderCameraView::layoutSubviews() {
  ui::View::layoutSubviews();
  // The cover depends on the bounds as well as the rectangle, so it is worked out again here; it
  // becomes empty if the rectangle no longer fits.
  if (maskLayer_) maskLayer_->path = coverPath(bounds(), effectiveRect_);
  if (previewLayer_) previewLayer_->setFrame({0, 0, bounds().width(), bounds().height()});
}

void PLCustomHeaderCameraView::focusGesture(ui::GestureRecognizer& gesture) {
  OS_ASSERT_MAIN_THREAD();
  const ui::Point p = gesture.locationIn(this);
  PLCaptureFocus::focusAt(device_, bounds().size, p, focusView_);
}

void PLCustomHeaderCameraView::handlePinchGesture(ui::PinchGestureRecognizer& gesture) {
  OS_ASSERT_MAIN_THREAD();
  if (gesture.state() != ui::GestureState::Changed || !previewLayer_) return;
  // One finger outside the preview drops the whole step. The points are converted to the layer's
  // own coordinates, so the test takes the current zoom into account.
  for (size_t i = 0; i < gesture.numberOfTouches(); ++i) {
    const ui::Point inPreview =
        previewLayer_->pointFromSuperlayer(gesture.locationOfTouch(i, this));
    if (!previewLayer_->bounds().contains(inPreview)) return;
  }
  auto connection = ImageOutPut_ ? ImageOutPut_->connectionWithMediaTypeVideo() : nullptr;
  const double maxScale = connection ? connection->videoMaxScaleAndCropFactor() : 1.0;
  // The inner max keeps the upper limit from falling below 1, as std::clamp is undefined when its
  // limits cross. Starting at 2 with a pinch of 1.5 and a limit of 2.5, the product 3 becomes 2.5.
  // With no connection the scale stays at 1.
  effectiveScale_ = std::clamp(beginGestureScale_ * gesture.scale, 1.0, std::max(1.0, maxScale));
  ui::Transaction::begin();
  ui::Transaction::setAnimationDuration(0.025);
  previewLayer_->setAffineTransform(ui::AffineTransform::scale(effectiveScale_, effectiveScale_));
  ui::Transaction::commit();
}

void PLCustomHeaderCameraView::switchCamera(bool front) {
  OS_ASSERT_MAIN_THREAD();
  if (!session_) return;
  for (const auto& old : session_->inputs()) {
    if (!old->device()) continue;
    const auto position =
        front ? os::CaptureDevicePosition::Front : os::CaptureDevicePosition::Back;
    auto cameras = os::CaptureDevice::discover(position);
    auto fresh = os::CaptureDeviceInput::make(cameras.empty() ? nullptr : cameras.front());
    // Without a camera there the session keeps the one it has.
    if (!fresh) return;
    // A copy of the pointer holds the old input through its removal, independent of the list being
    // walked. The return below ends the walk once that list has changed.
    auto keep = old;
    // The removal and the addition are committed as one change, so the session does not run in
    // between without a camera.
    session_->beginConfiguration();
    session_->removeInput(keep);
    session_->addInput(fresh);
    session_->commitConfiguration();
    input_ = fresh;
    isFront_ = front;
    return;
  }
}

void PLCustomHeaderCameraView::switchLight(int flashMode) {
  OS_ASSERT_MAIN_THREAD();
  if (!device_ || !device_->hasFlash() || static_cast<int>(device_->flashMode()) == flashMode)
    return;
  // The range is tested before the lock is asked for, so a bad number never leaves the device
  // locked.
  if (flashMode < 0 || flashMode > 2 || !device_->lockForConfiguration()) return;
  device_->setFlashMode(static_cast<os::FlashMode>(flashMode));
  device_->setTorchMode(static_cast<os::TorchMode>(flashMode));
  device_->unlockForConfiguration();
}

// Reads the torch, to which switchLight gives the same number as the flash; 0 also stands for no
// device.
int PLCustomHeaderCameraView::getCaptureFlashMode() const {
  return device_ ? static_cast<int>(device_->torchMode()) : 0;
}

// Needed after each successful takePhoto, which leaves the session stopped.
void PLCustomHeaderCameraView::restart() {
  OS_ASSERT_MAIN_THREAD();
  if (session_) session_->startRunning();
}

void PLCustomHeaderCameraView::takePhoto(std::function<void(const ui::ImagePtr&)> block) {
  OS_ASSERT_MAIN_THREAD();
  auto connection = ImageOutPut_ ? ImageOutPut_->connectionWithMediaTypeVideo() : nullptr;
  if (!connection) return;
  // With no motion reading yet, deviceOrientation_ is 0, outside the accepted 1 to 4, and 3 is
  // used instead.
  if (connection->isVideoOrientationSupported())
    connection->setVideoOrientation(
        deviceOrientation_ >= 1 && deviceOrientation_ <= 4 ? deviceOrientation_ : 3);
  if (isFront_) connection->setVideoMirrored(true);
  std::weak_ptr<PLCustomHeaderCameraView> weak = weakSelf<PLCustomHeaderCameraView>();
  ImageOutPut_->captureStillImageAsynchronously(
      connection,
      [weak, block = std::move(block)](std::optional<os::Data> jpeg, std::optional<std::string>) {
        auto self = weak.lock();
        if (!self || !jpeg) return;
        auto image = ui::Image::fromData(*jpeg);
        if (!image) return;
        // Reached only with a decoded picture, so a failed capture leaves the preview running, and
        // block is not called.
        self->session_->stopRunning();
        // The cut and the hand-over run on the main queue, after the capture's own queue.
        os::MainQueue::async([weak, block, image] {
          auto view = weak.lock();
          if (!view) return;
          ui::ImagePtr result = image;
          if (view->effectiveRect_.width() > 0)
            result = cutImage(*image, view->frame().size, view->effectiveRect_);
          if (block) block(result);
        });
      });
}

// Undoes the preview's fill: s is view points per photo unit, half the overflow is skipped on each
// axis, and the rectangle's offset is divided by s. A 3000 by 4000 photo in a 300 by 600 view
// gives s = 600 / 4000 = 0.15 and a visible width of 2000, so {30, 90, 240, 300} starts at x = 500
// + 200 = 700 and y = 600.
ui::ImagePtr PLCustomHeaderCameraView::cutImage(const ui::Image& image, ui::Size frame,
                                                const ui::Rect& e) {
  const float iw = static_cast<float>(image.size().width),
              ih = static_cast<float>(image.size().height);
  const float fw = static_cast<float>(frame.width), fh = static_cast<float>(frame.height);
  const float ex = static_cast<float>(e.x()), ey = static_cast<float>(e.y());
  const float ew = static_cast<float>(e.width()), eh = static_cast<float>(e.height());
  float s, x, y;
  if (ih > iw) {
    s = fh / fw < ih / iw ? fw / iw : fh / ih;
    x = (iw - fw / s) / 2 + ex / s;
    y = (ih - fh / s) / 2 + ey / s;
  } else {
    // In a photo at least as wide as it is high, the view's height runs along the photo's width,
    // so the two sides swap roles in the scale and offsets.
    s = fh / fw < iw / ih ? fw / ih : fh / iw;
    const auto o = image.imageOrientation();
    // These orientations count x from the view's bottom edge and y from its left; the others count
    // x from the top and y from the right. For a 4000 by 3000 photo and the rectangle above, x is
    // 1400 here and 600 otherwise.
    if (o == ui::ImageOrientation::Down || o == ui::ImageOrientation::UpMirrored) {
      x = (iw - fh / s) / 2 + (fh - ey - eh) / s;
      y = (ih - fw / s) / 2 + ex / s;
    } else {
      x = (iw - fh / s) / 2 + ey / s;
      y = (ih - fw / s) / 2 + (fw - ex - ew) / s;
    }
  }
  // The pixels are turned upright before the cut; scale 1 keeps the context in the photo's own
  // units, in which the rectangle was worked out.
  ui::GraphicsContext upright({iw, ih}, false, 1);
  upright.drawImage(*image.upright(), {0, 0, iw, ih});
  return upright.image()->cropped({x, y, ew / s, eh / s});
}

// ---- result view ----

PLHeaderCameraResultView::PLHeaderCameraResultView(const ui::Rect& frame) : ui::View(frame) {
  const double W = frame.width(), H = frame.height();
  resultImageView_ = std::make_shared<ui::ImageView>(bounds());
  resultImageView_->setBackgroundColor(ui::Color::black());
  resultImageView_->setContentMode(ui::ContentMode::ScaleAspectFit);
  addSubview(resultImageView_);
  // Both buttons end in choose and differ just in the flag they pass. They are added after the
  // image view and so lie above it.
  auto button = [this](const std::string& title, const ui::Rect& rect, bool use) {
    auto b = ui::Button::make(ui::ButtonType::Custom);
    b->setTitle(title, ui::StateNormal);
    b->setTitleColor(ui::Color::whiteColor(), ui::StateNormal);
    b->setFrame(rect);
    b->addAction([this, use](ui::Control&) { choose(use); }, ui::TouchUpInside);
    addSubview(b);
    return b;
  };
  btnRePhontgraph_ = button("重拍", {20, H - 40, 60, 40}, false);
  btnUsePhoto_ = button("使用", {W - 80, H - 40, 60, 40}, true);
}

void PLHeaderCameraResultView::choose(bool use) {
  OS_ASSERT_MAIN_THREAD();
  // The callback may drop the last outside owner of this view, which still has to remove itself
  // afterwards.
  auto keep = shared_from_this();
  auto image = resultImageView_->image();
  if (userPhotoOrRePlay_) userPhotoOrRePlay_(use, image);
  removeFromSuperview();
}
