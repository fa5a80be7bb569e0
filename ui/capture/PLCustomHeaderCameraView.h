#pragma once
// A camera view to embed in any screen: a live preview filling the view, tap to focus, pinch to
// zoom the preview, front and back cameras, flash and torch, the way the device is held (from
// its motion sensor), and a still capture cut down to the effective rectangle marked on the view
// (the rest of the preview covered, the rectangle bordered). PLHeaderCameraResultView shows a
// captured photo with "重拍" and "使用". Main thread only.
#include <functional>
#include <memory>
#include <optional>

#include "platform/device/Capture.h"
#include "platform/ui/BezierPath.h"
#include "platform/ui/Button.h"
#include "platform/ui/GestureRecognizer.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Layer.h"
#include "platform/ui/VideoPreviewLayer.h"
#include "platform/ui/View.h"

class PLCustomHeaderCameraView : public ui::View {
 public:
  PLCustomHeaderCameraView();
  explicit PLCustomHeaderCameraView(const ui::Rect& frame);
  ~PLCustomHeaderCameraView() override;

  ui::Rect effectiveRect() const { return effectiveRect_; }
  // With a width above 0 the cover and border layers go on top of the view's layer.
  void setEffectiveRect(const ui::Rect& rect);
  ui::Color effectiveRectBorderColor() const { return effectiveRectBorderColor_; }
  ui::Color maskColor() const { return maskColor_; }

  void takePhoto(std::function<void(const ui::ImagePtr&)> block);
  void switchCamera(bool front);
  // 0 off, 1 on, 2 auto: flash and torch together.
  void switchLight(int flashMode);
  int getCaptureFlashMode() const;
  bool isCameraFront() const { return isFront_; }
  void restart();
  // Camera use is allowed or not yet asked.
  static bool canUseCamear();

  // The cover around the effective rectangle: nothing when the outer rectangle is zero or does
  // not hold the effective one; else the four bands left, above, right and below it.
  static std::optional<ui::BezierPath> coverPath(const ui::Rect& outer, const ui::Rect& effective);
  // The part of a photo under the effective rectangle of a view of size `frame`.
  static ui::ImagePtr cutImage(const ui::Image& image, ui::Size frame, const ui::Rect& effective);

  bool isAuthorized() const { return isAuthorized_; }
  int deviceOrientation() const { return deviceOrientation_; }
  double effectiveScale() const { return effectiveScale_; }
  double beginGestureScale() const { return beginGestureScale_; }
  const std::shared_ptr<os::CaptureSession>& session() const { return session_; }
  const std::shared_ptr<os::CaptureDevice>& device() const { return device_; }
  const std::shared_ptr<os::CaptureStillImageOutput>& imageOutput() const { return ImageOutPut_; }
  const std::shared_ptr<ui::VideoPreviewLayer>& previewLayer() const { return previewLayer_; }
  const std::shared_ptr<os::MotionManager>& motionManager() const { return motionManager_; }
  const std::shared_ptr<ui::ShapeLayer>& maskLayer() const { return maskLayer_; }
  const std::shared_ptr<ui::ShapeLayer>& effectiveRectLayer() const { return effectiveRectLayer_; }
  ui::View* focusView() const { return focusView_.get(); }

  void layoutSubviews() override;

 private:
  class PinchDelegate;
  void setUp();
  void focusGesture(ui::GestureRecognizer& gesture);
  void handlePinchGesture(ui::PinchGestureRecognizer& gesture);

  ui::Rect effectiveRect_;
  ui::Color effectiveRectBorderColor_;
  ui::Color maskColor_;
  std::shared_ptr<ui::ShapeLayer> maskLayer_;
  std::shared_ptr<ui::ShapeLayer> effectiveRectLayer_;
  std::shared_ptr<ui::View> focusView_;
  std::shared_ptr<os::CaptureDevice> device_;
  std::shared_ptr<os::CaptureDeviceInput> input_;
  std::shared_ptr<os::CaptureStillImageOutput> ImageOutPut_;
  std::shared_ptr<os::CaptureSession> session_;
  std::shared_ptr<ui::VideoPreviewLayer> previewLayer_;
  double beginGestureScale_ = 1.0;
  double effectiveScale_ = 1.0;
  std::shared_ptr<os::MotionManager> motionManager_;
  int deviceOrientation_ = 0;
  bool isAuthorized_ = false;
  bool isFront_ = false;
  std::shared_ptr<PinchDelegate> pinchDelegate_;
};

class PLHeaderCameraResultView : public ui::View {
 public:
  explicit PLHeaderCameraResultView(const ui::Rect& frame);

  ui::ImageView& resultImageView() const { return *resultImageView_; }
  ui::Button& btnRePhontgraph() const { return *btnRePhontgraph_; }
  ui::Button& btnUsePhoto() const { return *btnUsePhoto_; }
  // YES: use the photo; NO: take it again. The view leaves its superview either way.
  void setUserPhotoOrRePlay(std::function<void(bool use, const ui::ImagePtr& image)> block) {
    userPhotoOrRePlay_ = std::move(block);
  }

 private:
  void choose(bool use);

  std::shared_ptr<ui::ImageView> resultImageView_;
  std::shared_ptr<ui::Button> btnRePhontgraph_;
  std::shared_ptr<ui::Button> btnUsePhoto_;
  std::function<void(bool, const ui::ImagePtr&)> userPhotoOrRePlay_;
};
