#pragma once
// How a screen gets photos: from the watermark camera (after the camera permission check),
// optionally followed by the image editor, or from the album picker. Every request hands its
// images back through one result block; leaving a screen without choosing answers nothing.
// One picker per owner, kept between requests; its settings stay until changed. Main thread
// only.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/os/Object.h"
#include "platform/os/Value.h"
#include "platform/ui/Image.h"
#include "platform/ui/ViewController.h"
#include "ui/capture/PLWaterMarkCameraVC.h"

class PLImagePicker final : public os::Object, public PLWaterMarkCameraVCDelegate {
 public:
  // The images (or nothing), a second value that is always empty, and whether the image
  // editor produced them.
  using ResultCallback = std::function<void(const std::optional<std::vector<ui::ImagePtr>>& images,
                                            const os::Value& other, bool edited)>;
  static constexpr double kMaxImageBytes = 409600;

  // The picker is the camera's delegate, so it is made through this.
  static std::shared_ptr<PLImagePicker> make();
  PLImagePicker();

  ui::ViewController* viewController() const { return viewController_.lock().get(); }
  bool canAddFlags() const { return canAddFlags_; }
  bool notToEditImage() const { return notToEditImage_; }
  void setNotToEditImage(bool on) { notToEditImage_ = on; }
  const std::optional<std::string>& houseInformationStr() const { return houseInformationStr_; }
  void setHouseInformationStr(std::optional<std::string> text) {
    houseInformationStr_ = std::move(text);
  }
  const std::optional<std::string>& remarkStr() const { return remarkStr_; }
  void setRemarkStr(std::optional<std::string> text) { remarkStr_ = std::move(text); }
  int64_t imgCount() const { return imgCount_; }
  void setImgCount(int64_t n) { imgCount_ = n; }
  bool needCutImg() const { return needCutImg_; }
  void setNeedCutImg(bool on) { needCutImg_ = on; }
  // Carried for the callers; no step reads them.
  bool editMenuHidden() const { return editMenuHidden_; }
  void setEditMenuHidden(bool on) { editMenuHidden_ = on; }
  bool cameraDeviceFront() const { return cameraDeviceFront_; }
  void setCameraDeviceFront(bool on) { cameraDeviceFront_ = on; }

  // The camera: an alert when the permission is denied, else the watermark camera when the
  // device has one.
  void choseImageFromCameraForController(const std::shared_ptr<ui::ViewController>& controller,
                                         bool canAddFlags, ResultCallback resultCallback);
  // The album picker: multi-select with a confirm button when canAddFlags is NO, a single pick
  // followed by the edit step (unless notToEditImage) when YES. `number` is how many photos the
  // caller already holds.
  void choseImageFromPhotoForController(const std::shared_ptr<ui::ViewController>& controller,
                                        bool canAddFlags, int64_t number,
                                        ResultCallback resultCallback);
  // The edit step on the photo data; the editor answers through `resultImage`.
  void pushToEditViewControllerImage(os::Data image, ResultCallback resultImage);

 private:
  void choseImageFromCamera();
  void showNoCameraPermissionAlert();
  void cameraAnswered(const ui::ImagePtr& image);
  void selectPhotosWithNumber(int64_t number, bool canAddFlags);
  void albumAnswered(const std::vector<ui::ImagePtr>& images);
  void answer(const std::optional<std::vector<ui::ImagePtr>>& images, bool edited);

  std::weak_ptr<ui::ViewController> viewController_;
  ResultCallback resultCallback_;
  bool canAddFlags_ = false;
  bool notToEditImage_ = false;
  std::optional<std::string> houseInformationStr_;
  std::optional<std::string> remarkStr_;
  int64_t imgCount_ = 0;
  bool needCutImg_ = false;
  bool editMenuHidden_ = false;
  bool cameraDeviceFront_ = false;
};
