#pragma once
// Shows the camera's photo full screen. Back returns to the camera; "确认" closes the camera and
// writes the photo as a new JPEG material file, then hands its name back. Pushed by the camera
// only. Main thread only.
#include <memory>

#include "online_check/camera/CaptureType.h"
#include "online_check/camera/PLCameraPreviewButtons.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/ViewController.h"

class PLCameraPhotoPreviewViewController : public ui::ViewController {
 public:
  PLCaptureBlock captureBlock;  // empty: the file is still written
  ui::ImagePtr image;

  void backPressed();
  void okPressed();

  void viewDidLoad() override;
  void viewDidLayoutSubviews() override;

 private:
  std::shared_ptr<ui::ImageView> imageView_;
  PLCameraPreviewButtons buttons_;
};
