#pragma once
// The user's head image full-screen on black, replaced by a photo from the camera or the album.
// Leaving with a new photo puts it into object storage and saves its key as the user's avatar;
// on success the signed-in user in memory takes the new key (the stored user info keeps the old
// one until the next sign-in) and "com.HeadImgChange.notification.pelor" tells the workbench. A
// failed upload keeps the photo and the screen, so leaving again retries. Made from the
// storyboard "Personal" with the identifier "PLPersonalHeaderImageChangeViewController". Main
// thread only.
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "ui/base/PLRootViewController.h"
#include "ui/photos/PLImagePicker.h"

class PLPersonalHeaderImageChangeViewController : public PLRootViewController {
 public:
  static constexpr const char* kImagePath = "new/engineer/head";
  static constexpr const char* kHeadImgChangeNotification = "com.HeadImgChange.notification.pelor";

  PLPersonalHeaderImageChangeViewController();
  ~PLPersonalHeaderImageChangeViewController() override;

  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;
  void viewDidLayoutSubviews() override;
  ui::StatusBarStyle preferredStatusBarStyle() const override {
    return ui::StatusBarStyle::LightContent;
  }

  // Built in viewDidLoad.
  ui::ImageView& userHeaderImageView() const { return *userHeaderImageView_; }
  ui::Button& changeButton() const { return *changeButton_; }
  ui::Button& backButton() const { return *backButton_; }
  // The pictures of the last pick in this visit.
  const std::vector<ui::ImagePtr>& photosArray() const { return photosArray_; }
  // Made on first use.
  PLImagePicker& imagePicker();

  // The change control: the camera-or-album sheet.
  void nativeCheckImagePhoto();
  void navigateToNewImage();
  void cameraImage();
  void albumUpImage();
  // The back control: uploads and saves a picked picture, or just returns.
  void backViewController();
  void uploadUserHeaderImage();
  void updateUserHeaderImage(const std::string& key);

 private:
  void showCurrentHeadImage();
  void picked(const std::optional<std::vector<ui::ImagePtr>>& images);

  std::shared_ptr<ui::ImageView> userHeaderImageView_;
  std::shared_ptr<ui::Button> changeButton_;
  std::shared_ptr<ui::Button> backButton_;
  std::vector<ui::ImagePtr> photosArray_;
  std::shared_ptr<PLImagePicker> imagePicker_;
};
