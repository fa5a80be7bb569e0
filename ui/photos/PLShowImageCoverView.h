#pragma once
// Images shown full screen over the whole application: swipe between them, pinch to zoom, tap
// to close, and save the image on screen into the device's album. A view on the application's
// main window, built anew for every opening; it stays there from showImageViewOut until a tap
// has closed it and the fade-out has ended. Main thread only.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/View.h"

class PLShowImageCoverView final : public ui::View, public ui::ScrollViewDelegate {
 public:
  static constexpr double kFadeDuration = 0.2;
  static constexpr double kShownAlpha = 0.9;
  static constexpr double kMinimumZoom = 0.3;
  static constexpr double kMaximumZoom = 5;

  // The view is the delegate of its scroll views, so it is made through this. Opens at the
  // image of `currentIndex` (the last one when the index lies beyond the list).
  static std::shared_ptr<PLShowImageCoverView> initWithCurrentIndex(
      int64_t currentIndex, std::vector<std::shared_ptr<ui::Image>> lastImagesArray);
  PLShowImageCoverView(int64_t currentIndex, std::vector<std::shared_ptr<ui::Image>> images);

  const std::vector<std::shared_ptr<ui::Image>>& imagesArray() const { return imagesArray_; }
  int64_t currentIndex() const { return currentIndex_; }
  ui::View& bgView() const { return *bgView_; }
  ui::ScrollView& bigScrollView() const { return *bigScrollView_; }
  // The zooming page of an image, and its image view (nullptr beyond the list).
  ui::ScrollView* page(int64_t index) const;
  ui::ImageView* imageView(int64_t index) const;
  ui::Button& saveButton() const { return *saveButton_; }

  // Puts the view on the application's main window and fades the background in.
  void showImageViewOut();
  // The save button's action: the image on screen goes into the album "现场助手".
  void saveToAlbum();
  // Fades the background out, then leaves the window.
  void dismissContactView();

  ui::View* viewForZoomingInScrollView(ui::ScrollView& scrollView) override;
  void scrollViewDidZoom(ui::ScrollView& scrollView) override;
  void scrollViewDidEndDecelerating(ui::ScrollView& scrollView) override;

 private:
  void build();
  // The page the pager rests on.
  int64_t shownPage() const;

  std::vector<std::shared_ptr<ui::Image>> imagesArray_;
  int64_t currentIndex_ = 0;
  std::shared_ptr<ui::View> bgView_;
  std::shared_ptr<ui::ScrollView> bigScrollView_;
  std::vector<std::shared_ptr<ui::ScrollView>> pages_;
  std::vector<std::shared_ptr<ui::ImageView>> imageViews_;
  std::shared_ptr<ui::Button> saveButton_;
  bool closing_ = false;
};
