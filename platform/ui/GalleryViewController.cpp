/*
 * Shows a data source's items as full-screen pages side by side in a paging scroll view, with
 * optional buttons, header, footer and a thumbnail grid on top. reload reads the item count and
 * empties the page slots; the layout pass then places everything and makes pages only for the
 * current index and its two neighbours, each asking for its item as it is made. Arriving at a page
 * goes through land, which makes the next neighbours, settles video playback and tells the owner.
 * Images may arrive late and on another thread, so each delivery is checked against a generation
 * number that reload raises.
 */
#include "platform/ui/GalleryViewController.h"

#include <algorithm>
#include <cmath>

#include "platform/os/MainQueue.h"

namespace ui {

namespace {
// The corner buttons are wider than this side: 1.5 times for close and delete (66), 2.5 times for
// thumbnails (110).
constexpr double kCornerButtonSide = 44;
constexpr double kCornerMargin = 10;
constexpr double kPlaySide = 64;
constexpr double kThumbnailSide = 60;
constexpr double kThumbnailSpacing = 4;
}  // namespace

// What one slot of pageList_ holds. A slot is null until makePagesNear fills it, and a page once
// made stays until the next reload.
struct GalleryViewController::Page {
  std::shared_ptr<View> view = std::make_shared<View>();
  std::shared_ptr<ImageView> imageView = std::make_shared<ImageView>();
  std::shared_ptr<ActivityIndicatorView> spinner =
      std::make_shared<ActivityIndicatorView>(ActivityIndicatorStyle::WhiteLarge);
  // Null unless the item is a video.
  std::shared_ptr<Button> play;
  bool filled = false;
  // True from the start of the image fetch until its delivery, even if that delivers null.
  bool waiting = false;
  bool video = false;
  bool playing = false;
  std::string url;
};

// A negative start index becomes 0. The upper end cannot be checked before the item count is
// known, so reload clamps it.
GalleryViewController::GalleryViewController(std::int64_t startIndex,
                                             std::weak_ptr<GalleryItemsDataSource> dataSource,
                                             GalleryConfiguration configuration,
                                             std::weak_ptr<GalleryItemsDelegate> itemsDelegate)
    : startIndex_(std::max<std::int64_t>(0, startIndex)),
      currentIndex_(startIndex_),
      dataSource_(std::move(dataSource)),
      itemsDelegate_(std::move(itemsDelegate)),
      configuration_(std::move(configuration)) {
  setModalPresentationStyle(ModalPresentationStyle::FullScreen);
}

GalleryViewController::~GalleryViewController() = default;

// Before the view is loaded the header is only stored, and viewDidLoad adds it. A null view just
// removes the old one.
void GalleryViewController::setHeaderView(std::shared_ptr<View> view) {
  if (header_) header_->removeFromSuperview();
  header_ = std::move(view);
  if (isViewLoaded() && header_) this->view()->addSubview(header_);
  if (isViewLoaded()) layoutDecorations();
}

void GalleryViewController::setFooterView(std::shared_ptr<View> view) {
  if (footer_) footer_->removeFromSuperview();
  footer_ = std::move(view);
  if (isViewLoaded() && footer_) this->view()->addSubview(footer_);
  if (isViewLoaded()) layoutDecorations();
}

void GalleryViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  ViewController::viewDidLoad();
  auto root = view();
  root->setBackgroundColor(Color::black());
  pages_ = std::make_shared<ScrollView>();
  pages_->setPagingEnabled(true);
  pages_->setShowsHorizontalScrollIndicator(false);
  pages_->setShowsVerticalScrollIndicator(false);
  pages_->setContentInsetAdjustmentBehavior(ScrollViewContentInsetAdjustmentBehavior::Never);
  pages_->setDelegate(weakSelf<GalleryViewController>());
  root->addSubview(pages_);

  // The gallery owns the buttons and the recognizer, so their actions hold it weakly; a strong
  // pointer would form a cycle and keep it alive.
  auto self = weakSelf<GalleryViewController>();
  // The button switches are read once, here; changing them after the view has loaded adds or
  // removes nothing.
  if (configuration_.closeButton) {
    closeButton_ = Button::make(ButtonType::Custom);
    closeButton_->setTitle(std::string("Close"));
    closeButton_->setTitleColor(Color::whiteColor());
    closeButton_->addAction(
        [self](Control&) {
          auto gallery = self.lock();
          if (!gallery) return;
          // The callback is copied out first, so the report does not depend on the gallery still
          // existing when the dismissal completes.
          auto report = gallery->closedCompletion;
          gallery->close(true, [report] {
            if (report) report();
          });
        },
        TouchUpInside);
    root->addSubview(closeButton_);
  }
  if (configuration_.deleteButton) {
    deleteButton_ = Button::make(ButtonType::Custom);
    deleteButton_->setTitle(std::string("Delete"));
    deleteButton_->setTitleColor(Color::whiteColor());
    deleteButton_->addAction(
        [self](Control&) {
          if (auto gallery = self.lock()) gallery->deleteCurrent();
        },
        TouchUpInside);
    root->addSubview(deleteButton_);
  }
  if (configuration_.thumbnailsButton) {
    thumbnailsButton_ = Button::make(ButtonType::Custom);
    thumbnailsButton_->setTitle(std::string("Thumbnails"));
    thumbnailsButton_->setTitleColor(Color::whiteColor());
    thumbnailsButton_->addAction(
        [self](Control&) {
          if (auto gallery = self.lock()) gallery->toggleThumbnails();
        },
        TouchUpInside);
    root->addSubview(thumbnailsButton_);
  }
  if (configuration_.swipeToDismiss == GallerySwipeToDismiss::Vertical) {
    swipe_ = std::make_shared<SwipeGestureRecognizer>([self](GestureRecognizer& g) {
      auto gallery = self.lock();
      if (gallery && g.state() == GestureState::Ended) gallery->swiped();
    });
    swipe_->direction = SwipeDirectionUp | SwipeDirectionDown;
    root->addGestureRecognizer(swipe_);
  }
  if (header_) root->addSubview(header_);
  if (footer_) root->addSubview(footer_);
  // Comes last because the layout pass that reload starts uses pages_ and places the buttons and
  // decorations added above.
  reload();
}

// Starts over from the data source: every page is dropped and its item asked for again when the
// page is next made. It does not call land itself.
void GalleryViewController::reload() {
  // Fetches begun for the old pages still carry the previous number, so their images are dropped
  // instead of landing on a different item at the same index.
  ++generation_;
  for (auto& page : pageList_)
    if (page) page->view->removeFromSuperview();
  auto source = dataSource_.lock();
  // A data source that is gone, or a negative count, gives an empty gallery.
  count_ = source ? std::max<std::int64_t>(0, source->galleryItemCount(*this)) : 0;
  pageList_.assign(static_cast<std::size_t>(count_), nullptr);
  // The index is kept where possible: with 5 items at index 4, losing one gives min(4, 3) = 3,
  // while index 1 stays 1 and now shows the following item.
  currentIndex_ = count_ == 0 ? 0 : std::min(currentIndex_, count_ - 1);
  // Makes the next layout pass put the offset back on the current page even if the size did not
  // change.
  relayoutPages_ = true;
  // The open grid's cells stand for the old items; with thumbnails_ set this call can only close
  // it.
  if (thumbnails_) toggleThumbnails();
  if (!isViewLoaded()) return;
  view()->setNeedsLayout();
  view()->layoutIfNeeded();
}

void GalleryViewController::viewDidLayoutSubviews() {
  ViewController::viewDidLayoutSubviews();
  const Rect b = view()->bounds();
  // Only a new size moves the pages: a pass while a person drags keeps the offset.
  const bool resized = !(pages_->frame().size == b.size) || pages_->frame().origin.x != b.x() ||
                       pages_->frame().origin.y != b.y();
  if (resized) pages_->setFrame(b);
  // One page width per item: three items at a width of 390 make 1170, and page 2 starts at 780.
  pages_->setContentSize({b.width() * static_cast<double>(count_), b.height()});
  for (std::int64_t i = 0; i < count_; ++i)
    if (auto* page = pageAt(i)) {
      page->view->setFrame({b.width() * static_cast<double>(i), 0, b.width(), b.height()});
      page->imageView->setFrame(page->view->bounds());
      page->spinner->setCenter({b.width() / 2, b.height() / 2});
      if (page->play)
        page->play->setFrame(
            {(b.width() - kPlaySide) / 2, (b.height() - kPlaySide) / 2, kPlaySide, kPlaySide});
    }
  // After a resize the old offset would lie between pages: on page 2, going from a width of 390 to
  // 844 moves it from 780 to 1688.
  const Point resting{b.width() * static_cast<double>(currentIndex_), 0};
  if ((resized || relayoutPages_) && !(pages_->contentOffset() == resting))
    pages_->setContentOffset(resting);
  relayoutPages_ = false;
  makePagesNear(currentIndex_);
  const double top = view()->safeAreaInsets().top;
  if (closeButton_)
    closeButton_->setFrame(
        {kCornerMargin, top + kCornerMargin, kCornerButtonSide * 1.5, kCornerButtonSide});
  if (deleteButton_)
    deleteButton_->setFrame({b.width() - kCornerMargin - kCornerButtonSide * 1.5,
                             top + kCornerMargin, kCornerButtonSide * 1.5, kCornerButtonSide});
  if (thumbnailsButton_)
    thumbnailsButton_->setFrame({b.width() - kCornerMargin - kCornerButtonSide * 2.5,
                                 b.height() - kCornerMargin - kCornerButtonSide,
                                 kCornerButtonSide * 2.5, kCornerButtonSide});
  if (thumbnails_) thumbnails_->setFrame(b);
  layoutDecorations();
}

void GalleryViewController::viewDidAppear(bool animated) {
  ViewController::viewDidAppear(animated);
  // landed_ is negative until a first landing, so the starting page is reported once and not again
  // when the view reappears.
  if (landed_ < 0 && count_ > 0) land(currentIndex_);
}

void GalleryViewController::layoutDecorations() {
  const Rect b = view()->bounds();
  auto place = [&](View& v, const GalleryDecorationLayout& layout, bool top) {
    Size size = v.frame().size;
    // A size the owner gave is kept; only an empty one is measured. The measured size is then
    // stored in the frame, so later passes reuse it.
    if (size.width <= 0 || size.height <= 0) size = v.sizeThatFits(b.size);
    double x = (b.width() - size.width) / 2;
    if (layout.alignment == GalleryHorizontalAlignment::Left) x = 0;
    if (layout.alignment == GalleryHorizontalAlignment::Right) x = b.width() - size.width;
    // The margin counts from the view's own edge, not the safe area: a 50 high footer with margin
    // 20 in a height of 844 sits at 774.
    const double y = top ? layout.margin : b.height() - layout.margin - size.height;
    v.setFrame({x, y, size.width, size.height});
  };
  if (header_ && header_->superview()) place(*header_, configuration_.headerLayout, true);
  if (footer_ && footer_->superview()) place(*footer_, configuration_.footerLayout, false);
}

// ---- pages ----

GalleryViewController::Page* GalleryViewController::pageAt(std::int64_t index) const {
  // Null means either an index out of range or a page not made yet, so each caller must check.
  if (index < 0 || index >= static_cast<std::int64_t>(pageList_.size())) return nullptr;
  return pageList_[static_cast<std::size_t>(index)].get();
}

void GalleryViewController::makePagesNear(std::int64_t index) {
  const Rect b = view()->bounds();
  for (std::int64_t i = index - 1; i <= index + 1; ++i) {
    if (i < 0 || i >= count_ || pageAt(i)) continue;
    auto page = std::make_shared<Page>();
    // The page is stored before fill runs, because an image delivered during the fetch call is
    // looked up through pageAt and would otherwise be lost.
    pageList_[static_cast<std::size_t>(i)] = page;
    page->view->setFrame({b.width() * static_cast<double>(i), 0, b.width(), b.height()});
    page->imageView->setFrame(page->view->bounds());
    page->imageView->setContentMode(ContentMode::ScaleAspectFit);
    page->view->addSubview(page->imageView);
    page->spinner->setHidesWhenStopped(true);
    page->spinner->setCenter({b.width() / 2, b.height() / 2});
    page->view->addSubview(page->spinner);
    pages_->addSubview(page->view);
    fill(*page, i);
  }
}

void GalleryViewController::fill(Page& page, std::int64_t index) {
  auto source = dataSource_.lock();
  // The page stays blank in this case. Its slot is taken, so it is not filled again until a
  // reload.
  if (!source) return;
  GalleryItem item = source->galleryItem(*this, index);
  page.filled = true;
  page.video = item.kind == GalleryItem::Kind::Video;
  page.url = item.videoURL;
  if (page.video) {
    page.play = Button::make(ButtonType::Custom);
    page.play->setTitle(std::string("▶"));
    page.play->setTitleColor(configuration_.videoControlsColor);
    page.play->setTintColor(configuration_.videoControlsColor);
    const Rect b = page.view->bounds();
    page.play->setFrame(
        {(b.width() - kPlaySide) / 2, (b.height() - kPlaySide) / 2, kPlaySide, kPlaySide});
    auto self = weakSelf<GalleryViewController>();
    page.play->addAction(
        [self, index](Control&) {
          if (auto gallery = self.lock()) gallery->play(index);
        },
        TouchUpInside);
    page.view->addSubview(page.play);
  }
  // Without a fetcher the page shows no spinner and never counts as waiting.
  if (!item.fetchImage) return;
  // Set before the fetch starts, since a fetcher may answer at once and the delivery must be what
  // ends the waiting.
  page.waiting = true;
  page.spinner->startAnimating();
  auto self = weakSelf<GalleryViewController>();
  const std::uint64_t generation = generation_;
  // Captures the index rather than the page, which a reload may destroy before the image comes. A
  // gallery that is gone, a newer generation or an empty slot drops the image.
  auto deliver = [self, index, generation](ImagePtr image) {
    auto gallery = self.lock();
    if (!gallery || gallery->generation_ != generation) return;
    Page* shown = gallery->pageAt(index);
    if (!shown) return;
    shown->waiting = false;
    shown->spinner->stopAnimating();
    shown->imageView->setImage(std::move(image));
  };
  item.fetchImage([deliver](ImagePtr image) {
    // On the main thread the image is set within the fetcher's call; from another thread it is
    // queued, since views are touched on the main thread only.
    if (os::MainQueue::isMainThread()) {
      deliver(std::move(image));
    } else {
      os::MainQueue::async([deliver, image] { deliver(image); });
    }
  });
}

// Null for a page not made yet, so the thumbnail grid has pictures only for pages already visited
// or next to one.
ImagePtr GalleryViewController::pageImage(std::int64_t index) const {
  auto* page = pageAt(index);
  return page ? page->imageView->image() : nullptr;
}

bool GalleryViewController::isWaitingForImage(std::int64_t index) const {
  auto* page = pageAt(index);
  return page && page->waiting;
}

bool GalleryViewController::isVideoPage(std::int64_t index) const {
  auto* page = pageAt(index);
  return page && page->video;
}

std::string GalleryViewController::videoURL(std::int64_t index) const {
  auto* page = pageAt(index);
  return page ? page->url : std::string();
}

bool GalleryViewController::isPlaying(std::int64_t index) const {
  auto* page = pageAt(index);
  return page && page->playing;
}

Button* GalleryViewController::playButton(std::int64_t index) const {
  auto* page = pageAt(index);
  return page ? page->play.get() : nullptr;
}

void GalleryViewController::play(std::int64_t index) {
  // All flags are cleared first, so at most one page plays; an index that is no video page leaves
  // none playing.
  for (std::int64_t i = 0; i < count_; ++i)
    if (auto* page = pageAt(i)) page->playing = false;
  auto* page = pageAt(index);
  if (!page || !page->video) return;
  page->playing = true;
  if (page->play) page->play->setHidden(true);
}

// ---- landing ----

void GalleryViewController::land(std::int64_t index) {
  // Finger paging, page(), the first appearance and a deletion all arrive here. An index outside
  // the items is ignored, which also covers an empty gallery.
  if (index < 0 || index >= count_) return;
  currentIndex_ = index;
  makePagesNear(index);
  // Leaving a playing video stops it and brings its play button back.
  for (std::int64_t i = 0; i < count_; ++i)
    if (auto* page = pageAt(i); page && i != index && page->playing) {
      page->playing = false;
      if (page->play) page->play->setHidden(false);
    }
  // Must follow the loop above: play clears the playing flags by which the loop finds the buttons
  // to show again.
  if (configuration_.videoAutoPlay && isVideoPage(index)) play(index);
  landed_ = index;
  // Told last, when the index, the pages and the playback already have their new state.
  if (landedPageAtIndex) landedPageAtIndex(index);
}

void GalleryViewController::landAtOffset() {
  const double width = pages_->bounds().width();
  // Before the first layout the width is 0 and the division below would have no meaning.
  if (width <= 0) return;
  // Rounds to the nearest page: an offset of 785 at a width of 390 is 2.01, so page 2.
  land(static_cast<std::int64_t>(std::lround(pages_->contentOffset().x / width)));
}

void GalleryViewController::scrollViewDidEndDecelerating(ScrollView&) {
  landAtOffset();
}

// An animated page() lands here, once the scrolling has stopped.
void GalleryViewController::scrollViewDidEndScrollingAnimation(ScrollView&) {
  landAtOffset();
}

void GalleryViewController::page(std::int64_t index, bool animated) {
  if (index < 0 || index >= count_) return;
  // Set at once, even for an animated move, so a layout pass on the way already aims at the new
  // page. Before the view is loaded this is all that happens, and the first layout scrolls there.
  currentIndex_ = index;
  if (!isViewLoaded()) return;
  makePagesNear(index);
  const double width = pages_->bounds().width();
  pages_->setContentOffset({width * static_cast<double>(index), 0}, animated);
  if (!animated) land(index);
}

// ---- closing, deleting, thumbnails ----

void GalleryViewController::close(bool animated, std::function<void()> completion) {
  // When nothing presents the gallery there is nothing to dismiss, but the completion still runs,
  // so callers can rely on it for their reports.
  if (!presentingViewController()) {
    if (completion) completion();
    return;
  }
  dismiss(animated, std::move(completion));
}

// A swipe reports to swipedToDismissCompletion only; closedCompletion belongs to the close button.
void GalleryViewController::swiped() {
  auto report = swipedToDismissCompletion;
  close(true, [report] {
    if (report) report();
  });
}

void GalleryViewController::deleteCurrent() {
  if (count_ == 0) return;
  const std::int64_t removed = currentIndex_;
  // The delegate may let go of the last reference to the gallery during its call; this one keeps
  // it alive to the end of the method.
  auto keep = weakSelf<GalleryViewController>().lock();
  // The delegate has to take the item out of the data before it returns, because reload reads the
  // count right after.
  if (auto delegate = itemsDelegate_.lock()) delegate->galleryRemoveItem(*this, removed);
  reload();
  if (count_ == 0) {
    // Closing because the last item went calls neither of the owner's two closing callbacks.
    close(true);
    return;
  }
  // Another item may now stand at the same index, so it is landed and reported like any other
  // arrival.
  land(currentIndex_);
}

Button* GalleryViewController::thumbnailCell(std::int64_t index) const {
  if (!thumbnails_ || index < 0 || index >= static_cast<std::int64_t>(thumbnailCells_.size()))
    return nullptr;
  return thumbnailCells_[static_cast<std::size_t>(index)].get();
}

void GalleryViewController::toggleThumbnails() {
  // The grid is built anew at each opening and thrown away at closing, so it shows the images
  // known when it was opened.
  if (thumbnails_) {
    thumbnails_->removeFromSuperview();
    thumbnails_.reset();
    thumbnailCells_.clear();
    return;
  }
  if (!isViewLoaded()) return;
  const Rect b = view()->bounds();
  thumbnails_ = std::make_shared<ScrollView>(b);
  thumbnails_->setBackgroundColor(Color::black());
  // A width of 390 gives 390 / 64, so 6 columns. At least one is kept, as the column count is a
  // divisor below.
  const int columns =
      std::max(1, static_cast<int>(b.width() / (kThumbnailSide + kThumbnailSpacing)));
  auto self = weakSelf<GalleryViewController>();
  auto source = dataSource_.lock();
  for (std::int64_t i = 0; i < count_; ++i) {
    auto cell = Button::make(ButtonType::Custom);
    // With 6 columns, cell 7 is in column 1 of row 1: x = 4 + 64 = 68, and y = 68 below the safe
    // area's top.
    const double x =
        kThumbnailSpacing + static_cast<double>(i % columns) * (kThumbnailSide + kThumbnailSpacing);
    const double y = kThumbnailSpacing + view()->safeAreaInsets().top +
                     static_cast<double>(i / columns) * (kThumbnailSide + kThumbnailSpacing);
    cell->setFrame({x, y, kThumbnailSide, kThumbnailSide});
    cell->setTitle(std::to_string(i + 1));
    cell->setTitleColor(Color::whiteColor());
    if (auto image = pageImage(i)) cell->setImage(image);
    cell->addAction(
        [self, i](Control&) {
          auto gallery = self.lock();
          if (!gallery) return;
          gallery->toggleThumbnails();
          gallery->page(i);
        },
        TouchUpInside);
    thumbnails_->addSubview(cell);
    thumbnailCells_.push_back(cell);
  }
  // Rounds up so that a part-filled row counts: 13 items in 6 columns make (13 + 5) / 6 = 3 rows.
  const std::int64_t rows = (count_ + columns - 1) / columns;
  thumbnails_->setContentSize(
      {b.width(), static_cast<double>(rows) * (kThumbnailSide + kThumbnailSpacing) +
                      kThumbnailSpacing + view()->safeAreaInsets().top});
  view()->addSubview(thumbnails_);
  // The grid covers the whole view, so the button must be raised above it to be tapped again and
  // close it.
  if (thumbnailsButton_) view()->bringSubviewToFront(thumbnailsButton_.get());
}

}  // namespace ui
