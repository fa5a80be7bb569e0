/*
 * Builds a dimmed background, a horizontal pager with one zooming scroll view per image, and a
 * save button on top. The object is the delegate of the pager and of the pages alike, so the
 * scroll callbacks first work out which of them is calling. Pages, image views and images share
 * one index, which zooming, saving and opening at an image rely on. The order of use is
 * initWithCurrentIndex, showImageViewOut, then dismissContactView, which works once per object.
 */
#include "ui/photos/PLShowImageCoverView.h"

#include <algorithm>
#include <cmath>

#include "foundation/media/PLAlbumManager.h"
#include "foundation/media/PLColor.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Application.h"
#include "platform/ui/GestureRecognizer.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Window.h"
#include "ui/base/PLLocalizedText.h"
#include "ui/base/PLToast.h"
#include "ui/style/PLConstants.h"

namespace {

// The image's frame on a page of the screen's size: as large as fits, keeping its proportions,
// centred on the axis with room to spare.
ui::Rect fittedFrame(const ui::Image* image, double w, double h) {
  // On a page of 400 by 800, an image of 1000 by 1000 would be 400 high at full width, so it gets
  // (0, 200, 400, 400). One of 500 by 2000 would be 1600 high, so the height limits it and it gets
  // (100, 0, 200, 800).
  const ui::Rect screen(0, 0, w, h);
  // A missing image or one without a size takes the whole page, which also keeps the divisions
  // below from dividing by zero.
  if (!image || image->size().width <= 0 || image->size().height <= 0) return screen;
  const ui::Size s = image->size();
  const double heightAtWidth = s.height * w / s.width;
  if (heightAtWidth > h) {
    const double width = s.width * h / s.height;
    return ui::Rect((w - width) / 2, 0, width, h);
  }
  if (heightAtWidth < h) return ui::Rect(0, (h - heightAtWidth) / 2, w, heightAtWidth);
  return screen;
}

}  // namespace

std::shared_ptr<PLShowImageCoverView> PLShowImageCoverView::initWithCurrentIndex(
    int64_t currentIndex, std::vector<std::shared_ptr<ui::Image>> lastImagesArray) {
  OS_ASSERT_MAIN_THREAD();
  auto view = std::make_shared<PLShowImageCoverView>(currentIndex, std::move(lastImagesArray));
  // build hands out weak references to the view, so it runs after make_shared and not in the
  // constructor, where no shared_ptr owns the object yet.
  view->build();
  return view;
}

// The subviews stay null until build has run, and accessors such as bgView dereference them
// unchecked.
PLShowImageCoverView::PLShowImageCoverView(int64_t currentIndex,
                                           std::vector<std::shared_ptr<ui::Image>> images)
    : ui::View(ui::Screen::main().bounds()),
      imagesArray_(std::move(images)),
      currentIndex_(currentIndex) {}

void PLShowImageCoverView::build() {
  const double w = ui::Screen::main().bounds().width();
  const double h = ui::Screen::main().bounds().height();
  std::weak_ptr<PLShowImageCoverView> weak = weakSelf<PLShowImageCoverView>();
  // Gives a new recognizer at each call. The pages lie over the background, so each page gets its
  // own beside the background's.
  auto closeOnTap = [weak] {
    return std::make_shared<ui::TapGestureRecognizer>([weak](ui::GestureRecognizer&) {
      if (auto self = weak.lock()) self->dismissContactView();
    });
  };

  bgView_ = std::make_shared<ui::View>(ui::Rect(0, 0, w, h));
  bgView_->setBackgroundColor(ui::Color::black());
  // Starts transparent, so that showImageViewOut has something to fade in from.
  bgView_->setAlpha(0);
  bgView_->addGestureRecognizer(closeOnTap());
  addSubview(bgView_);

  const auto count = static_cast<int64_t>(imagesArray_.size());
  bigScrollView_ = std::make_shared<ui::ScrollView>(ui::Rect(0, 0, w, h));
  bigScrollView_->setBackgroundColor(ui::Color::clear());
  bigScrollView_->setPagingEnabled(true);
  bigScrollView_->setShowsHorizontalScrollIndicator(false);
  // One screen width per image: three images on a screen 400 wide make a content width of 1200.
  bigScrollView_->setContentSize({w * static_cast<double>(count), h});
  bigScrollView_->setDelegate(weak);
  addSubview(bigScrollView_);

  for (int64_t i = 0; i < count; ++i) {
    auto page = std::make_shared<ui::ScrollView>(ui::Rect(static_cast<double>(i) * w, 0, w, h));
    page->setBackgroundColor(ui::Color::clear());
    page->setContentSize({w, h});
    page->setDelegate(weak);
    page->setMinimumZoomScale(kMinimumZoom);
    page->setMaximumZoomScale(kMaximumZoom);
    page->setZoomScale(1);
    page->addGestureRecognizer(closeOnTap());
    const auto& image = imagesArray_[static_cast<size_t>(i)];
    auto imageView = std::make_shared<ui::ImageView>(fittedFrame(image.get(), w, h));
    imageView->setImage(image);
    imageView->setContentMode(ui::ContentMode::ScaleAspectFit);
    imageView->setUserInteractionEnabled(true);
    imageView->setTag(static_cast<long>(i + 1));
    page->addSubview(imageView);
    bigScrollView_->addSubview(page);
    // Both lists grow together, so entry i of each belongs to image i; viewForZoomingInScrollView
    // depends on this.
    pages_.push_back(page);
    imageViews_.push_back(imageView);
  }
  if (count > 0) {
    // With three images, index 7 opens page 2 and index -1 opens page 0. The check on count
    // matters because std::clamp needs an upper bound that is not below the lower one.
    // currentIndex_ itself keeps the value it was given.
    const int64_t first = std::clamp<int64_t>(currentIndex_, 0, count - 1);
    bigScrollView_->setContentOffset({static_cast<double>(first) * w, 0}, true);
  }

  saveButton_ = ui::Button::make();
  // Leaves 15 points to the right and bottom edges (50 minus the side of 35). The button is added
  // after the pager so that it lies above it.
  saveButton_->setFrame(ui::Rect(w - 50, h - 50, 35, 35));
  saveButton_->layer().setCornerRadius(5);
  saveButton_->setBackgroundImage(ui::Image::named("savePic"));
  saveButton_->titleLabel().setFont(PLRegularFont(14));
  saveButton_->setTitleColor(PLColorFromHex("#00BA91"));
  saveButton_->addTarget(
      this,
      [weak](ui::Control&) {
        if (auto self = weak.lock()) self->saveToAlbum();
      },
      ui::TouchUpInside);
  addSubview(saveButton_);
}

ui::ScrollView* PLShowImageCoverView::page(int64_t index) const {
  if (index < 0 || index >= static_cast<int64_t>(pages_.size())) return nullptr;
  return pages_[static_cast<size_t>(index)].get();
}

ui::ImageView* PLShowImageCoverView::imageView(int64_t index) const {
  if (index < 0 || index >= static_cast<int64_t>(imageViews_.size())) return nullptr;
  return imageViews_[static_cast<size_t>(index)].get();
}

void PLShowImageCoverView::showImageViewOut() {
  OS_ASSERT_MAIN_THREAD();
  auto window = ui::Application::shared().mainWindow();
  // Without a main window nothing is added, and only the caller's reference keeps the view.
  if (!window) return;
  window->addSubview(self<PLShowImageCoverView>());
  ui::View::animate(kFadeDuration, [this] { bgView_->setAlpha(kShownAlpha); });
}

void PLShowImageCoverView::dismissContactView() {
  OS_ASSERT_MAIN_THREAD();
  // A second tap during the fade is ignored. The flag is never reset, so a closed view cannot be
  // closed again after another showing.
  if (closing_) return;
  closing_ = true;
  // The window holds the last reference: the fade's completion keeps the view until it leaves.
  auto keep = self<PLShowImageCoverView>();
  ui::View::animate(
      kFadeDuration, [this] { bgView_->setAlpha(0); },
      [keep](bool) { keep->removeFromSuperview(); });
}

int64_t PLShowImageCoverView::shownPage() const {
  const double w = ui::Screen::main().bounds().width();
  if (w <= 0 || imagesArray_.empty()) return 0;
  // On a width of 400, offset 800 gives page 2 and offset 790, still short of it, gives page 1.
  // Pulling past the left edge to -30 gives -1, which the clamp turns into 0.
  const auto page = static_cast<int64_t>(std::floor(bigScrollView_->contentOffset().x / w));
  return std::clamp<int64_t>(page, 0, static_cast<int64_t>(imagesArray_.size()) - 1);
}

void PLShowImageCoverView::saveToAlbum() {
  OS_ASSERT_MAIN_THREAD();
  // shownPage returns 0 for an empty list too, so the list is checked before it is indexed.
  if (imagesArray_.empty()) return;
  auto image = imagesArray_[static_cast<size_t>(shownPage())];
  PLAlbumManager::sharedManager().saveImage(
      image, kPLAlbumName,
      [](const std::shared_ptr<ui::Image>&, const std::optional<std::string>& error) {
        if (error) return;
        PLToast::shareInstance().showMessage(
            PLLocalizedText("pl_mission_detail_toast_submitSuccess"));
      });
}

// Finds the page by identity. The pager is not in pages_, so it gets nullptr and has nothing to
// zoom.
ui::View* PLShowImageCoverView::viewForZoomingInScrollView(ui::ScrollView& scrollView) {
  for (size_t i = 0; i < pages_.size(); ++i)
    if (pages_[i].get() == &scrollView) return imageViews_[i].get();
  return nullptr;
}

void PLShowImageCoverView::scrollViewDidZoom(ui::ScrollView& scrollView) {
  ui::View* imageView = viewForZoomingInScrollView(scrollView);
  if (!imageView) return;
  // Keeps the image centred while it is smaller than the page.
  const ui::Size page = scrollView.bounds().size;
  const ui::Size content = scrollView.contentSize();
  // On a page of 400 by 800, content of 200 by 400 gives slack of 100 and 200, so the centre is
  // (200, 400), the middle of the page. Content larger than the page has no slack and the centre
  // is the content's own.
  const double slackX = page.width > content.width ? (page.width - content.width) / 2 : 0;
  const double slackY = page.height > content.height ? (page.height - content.height) / 2 : 0;
  imageView->setCenter({content.width / 2 + slackX, content.height / 2 + slackY});
}

void PLShowImageCoverView::scrollViewDidEndDecelerating(ui::ScrollView& scrollView) {
  // The pages report here as well after a drag inside a zoomed image; resetting then would undo
  // the user's zoom. Only when the pager comes to rest do all pages return to scale 1.
  if (&scrollView != bigScrollView_.get()) return;
  for (const auto& page : pages_) page->setZoomScale(1);
}
