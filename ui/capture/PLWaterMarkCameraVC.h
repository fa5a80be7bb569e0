#pragma once
// A full-screen camera that takes one photo and stamps a record panel into its lower-left corner
// (a blue "工程记录" tab over a white box with the capture time and either the house information
// and recorder or a remark), then hands the photo to its delegate. The caller sets the delegate
// and the texts, then presents it full screen. Tap to focus, pinch to zoom (up to 5 or the
// camera's maximum), flash and camera switches, and an edit switch that writes the signed-in
// user's isCameraEdit. Main thread only.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/device/Capture.h"
#include "platform/os/Timer.h"
#include "platform/ui/Button.h"
#include "platform/ui/GestureRecognizer.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/VideoPreviewLayer.h"
#include "platform/ui/ViewController.h"

class PLWaterMarkCameraVC;

// What the camera's owner receives. The operation is optional: leave it unset and the camera
// never hands a photo over.
class PLWaterMarkCameraVCDelegate {
 public:
  virtual ~PLWaterMarkCameraVCDelegate() = default;
  std::function<void(PLWaterMarkCameraVC& camera, const ui::ImagePtr& image)> markCameraController;
};

class PLWaterMarkCameraVC : public ui::ViewController, public ui::GestureRecognizerDelegate {
 public:
  PLWaterMarkCameraVC();
  ~PLWaterMarkCameraVC() override;

  std::weak_ptr<PLWaterMarkCameraVCDelegate> delegate() const { return delegate_; }
  void setDelegate(std::weak_ptr<PLWaterMarkCameraVCDelegate> delegate) {
    delegate_ = std::move(delegate);
  }
  const std::optional<std::string>& houseInformationStr() const { return houseInformationStr_; }
  void setHouseInformationStr(std::optional<std::string> text) {
    houseInformationStr_ = std::move(text);
  }
  const std::optional<std::string>& remarkStr() const { return remarkStr_; }
  void setRemarkStr(std::optional<std::string> text) { remarkStr_ = std::move(text); }

  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void viewDidDisappear(bool animated) override;
  bool prefersStatusBarHidden() const override { return true; }
  bool shouldAutorotate() const override { return false; }
  unsigned supportedInterfaceOrientations() const override { return ui::OrientationMaskPortrait; }

  // Screen actions.
  void takePhotoButtonClick();
  void cancle();
  void userImage();
  void flashButtonClick();
  void editButtonClick();
  void switchCameraSegmentedControlClick();
  void focusGesture(ui::GestureRecognizer& gesture);
  void handlePinchGesture(ui::PinchGestureRecognizer& gesture);
  void timeChange();
  bool gestureRecognizerShouldBegin(ui::GestureRecognizer& recognizer) override;

  // What the screen shows and holds.
  double beginGestureScale() const { return beginGestureScale_; }
  double effectiveScale() const { return effectiveScale_; }
  const ui::ImagePtr& image() const { return image_; }
  const std::shared_ptr<os::CaptureSession>& session() const { return session_; }
  const std::shared_ptr<os::CaptureDevice>& device() const { return device_; }
  const std::shared_ptr<os::CaptureDeviceInput>& input() const { return input_; }
  const std::shared_ptr<os::CapturePhotoOutput>& photoOutput() const { return photoOutput_; }
  const std::shared_ptr<ui::VideoPreviewLayer>& previewLayer() const { return previewLayer_; }
  // The record panel and its text (nullptr when there is no panel text).
  ui::ImageView* waterMarkImageView() const { return waterMarkImageView_.get(); }
  ui::Label* waterMarkLb() const { return waterMarkLb_.get(); }
  ui::View* focusView() const { return focusView_.get(); }
  ui::Button* shutterButton() const { return shutterButton_.get(); }
  ui::Button* switchButton() const { return switchButton_.get(); }
  ui::Label* flashLabel() const { return flashLb_.get(); }
  ui::Label* editLabel() const { return editLb_.get(); }
  ui::Button* editArea() const { return editArea_.get(); }
  // The captured photo's view (nullptr while live).
  ui::ImageView* photoView() const { return photoView_.get(); }
  bool timerRunning() const { return timer_ && timer_->isValid(); }

 protected:
  // The screen's factories.
  std::shared_ptr<ui::View> makeBlackView(const ui::Rect& frame);
  std::shared_ptr<ui::ImageView> makeImageView(const std::string& imageName, ui::View& parent,
                                               const ui::Rect& frame);
  std::shared_ptr<ui::Button> makeButton(const std::string& title, const std::string& imageName,
                                         std::function<void()> action);
  std::shared_ptr<ui::Label> makeLabel(const std::string& text, double fontSize,
                                       ui::TextAlignment alignment);

 private:
  void setUpSession();
  void buildControls();
  void buildPanel();
  // The panel's text by the rule of the texts given; "" for no panel.
  std::string panelText() const;
  void setLiveControlsHidden(bool hidden);
  void photoArrived(const std::optional<os::Data>& jpeg);
  void handOver();
  void stopTimer();

  std::weak_ptr<PLWaterMarkCameraVCDelegate> delegate_;
  std::optional<std::string> houseInformationStr_;
  std::optional<std::string> remarkStr_;

  std::shared_ptr<os::CaptureSession> session_;
  std::shared_ptr<os::CaptureDevice> device_;
  std::shared_ptr<os::CaptureDeviceInput> input_;
  std::shared_ptr<os::CapturePhotoOutput> photoOutput_;
  std::optional<os::CapturePhotoSettings> settings_;
  std::shared_ptr<ui::VideoPreviewLayer> previewLayer_;
  double beginGestureScale_ = 1.0;
  double effectiveScale_ = 1.0;
  ui::ImagePtr image_;

  std::shared_ptr<ui::View> topBar_;
  std::shared_ptr<ui::View> bottomBar_;
  std::shared_ptr<ui::Button> flashButton_;
  std::shared_ptr<ui::Label> flashLb_;
  std::shared_ptr<ui::Button> editButton_;
  std::shared_ptr<ui::Label> editLb_;
  std::shared_ptr<ui::Button> editArea_;
  std::shared_ptr<ui::Button> shutterButton_;
  std::shared_ptr<ui::Button> leftButton_;
  std::shared_ptr<ui::Button> switchButton_;
  std::shared_ptr<ui::Button> useButton_;
  std::shared_ptr<ui::View> focusView_;
  std::shared_ptr<ui::ImageView> photoView_;
  std::shared_ptr<ui::ImageView> waterMarkImageView_;
  std::shared_ptr<ui::Label> waterMarkLb_;
  std::shared_ptr<os::Timer> timer_;
};
