#pragma once
// A full-screen gallery of pictures and videos, paged sideways over black. The items come from a
// data source, one at a time as their pages come near the screen: a picture item is a block that
// delivers its image when it has it (a spinner turns until then), a video item a block that
// delivers its preview picture and the address of the movie. A video page plays on landing when
// autoplay is on, else on its play button. The owner may put a header view and a footer view over
// the pages; the settings add a close button, a delete button (the items delegate removes the
// item) and a thumbnails button, and may let a vertical swipe close the gallery.
//
// Reports: every page that lands (the start page included), and the close a person made (close
// button or swipe). A close made by the program (close()) reports nothing. Main thread only; an
// image block may deliver on any thread, the image is shown on the main queue.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/ActivityIndicatorView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/SwipeGestureRecognizer.h"
#include "platform/ui/ViewController.h"

namespace ui {

class GalleryViewController;

using GalleryImageCompletion = std::function<void(ImagePtr)>;
using GalleryFetchImage = std::function<void(GalleryImageCompletion)>;

struct GalleryItem {
  enum class Kind { Image, Video };
  Kind kind = Kind::Image;
  GalleryFetchImage fetchImage;  // the picture, or the video's preview
  std::string videoURL;          // videos only

  static GalleryItem image(GalleryFetchImage fetch) {
    return {Kind::Image, std::move(fetch), std::string()};
  }
  static GalleryItem video(GalleryFetchImage fetchPreview, std::string url) {
    return {Kind::Video, std::move(fetchPreview), std::move(url)};
  }
};

class GalleryItemsDataSource {
 public:
  virtual ~GalleryItemsDataSource() = default;
  virtual std::int64_t galleryItemCount(GalleryViewController& gallery) = 0;
  virtual GalleryItem galleryItem(GalleryViewController& gallery, std::int64_t index) = 0;
};

class GalleryItemsDelegate {
 public:
  virtual ~GalleryItemsDelegate() = default;
  // The delete button removed the item at `index`; the data source already counts without it.
  virtual void galleryRemoveItem(GalleryViewController& gallery, std::int64_t index) = 0;
};

enum class GallerySwipeToDismiss { Never, Vertical };
enum class GalleryHorizontalAlignment { Left, Center, Right };

// Where a header (from the top) or a footer (from the bottom) sits.
struct GalleryDecorationLayout {
  GalleryHorizontalAlignment alignment = GalleryHorizontalAlignment::Center;
  double margin = 0;
};

struct GalleryConfiguration {
  GallerySwipeToDismiss swipeToDismiss = GallerySwipeToDismiss::Vertical;
  bool thumbnailsButton = true;
  bool statusBarHidden = false;
  bool videoAutoPlay = false;
  Color videoControlsColor = Color::whiteColor();
  bool closeButton = true;
  bool deleteButton = false;
  GalleryDecorationLayout headerLayout{GalleryHorizontalAlignment::Center, 20};
  GalleryDecorationLayout footerLayout{GalleryHorizontalAlignment::Center, 20};
};

class GalleryViewController : public ViewController, public ScrollViewDelegate {
 public:
  GalleryViewController(std::int64_t startIndex, std::weak_ptr<GalleryItemsDataSource> dataSource,
                        GalleryConfiguration configuration = {},
                        std::weak_ptr<GalleryItemsDelegate> itemsDelegate = {});
  ~GalleryViewController() override;

  const GalleryConfiguration& configuration() const { return configuration_; }
  std::int64_t currentIndex() const { return currentIndex_; }
  std::int64_t itemCount() const { return count_; }

  // Placed over the pages by the configuration's layouts; a view without a size gets the size
  // it fits.
  const std::shared_ptr<View>& headerView() const { return header_; }
  void setHeaderView(std::shared_ptr<View> view);
  const std::shared_ptr<View>& footerView() const { return footer_; }
  void setFooterView(std::shared_ptr<View> view);

  std::function<void(std::int64_t index)> landedPageAtIndex;
  std::function<void()> closedCompletion;           // the close button
  std::function<void()> swipedToDismissCompletion;  // a vertical swipe

  // Closes without a report.
  void close(bool animated = false, std::function<void()> completion = nullptr);
  // Pages to the item (a landing follows).
  void page(std::int64_t index, bool animated = false);
  // Asks the data source again (after the items changed) and stays on the page when it is left.
  void reload();

  // What the pages show.
  ScrollView* pagesView() const { return pages_.get(); }
  // The picture of the page (a video's preview), nullptr before its block delivered or when the
  // page is not made (only pages next to the shown one are).
  ImagePtr pageImage(std::int64_t index) const;
  bool isWaitingForImage(std::int64_t index) const;
  bool isVideoPage(std::int64_t index) const;
  std::string videoURL(std::int64_t index) const;
  bool isPlaying(std::int64_t index) const;
  Button* playButton(std::int64_t index) const;
  Button* closeButton() const { return closeButton_.get(); }
  Button* deleteButton() const { return deleteButton_.get(); }
  Button* thumbnailsButton() const { return thumbnailsButton_.get(); }
  // The thumbnails grid while it is shown (the thumbnails button toggles it); tapping a cell
  // pages there and hides the grid.
  ScrollView* thumbnailsView() const { return thumbnails_.get(); }
  Button* thumbnailCell(std::int64_t index) const;

  bool prefersStatusBarHidden() const override { return configuration_.statusBarHidden; }
  void viewDidLoad() override;
  void viewDidLayoutSubviews() override;
  void viewDidAppear(bool animated) override;

  void scrollViewDidEndDecelerating(ScrollView& scrollView) override;
  void scrollViewDidEndScrollingAnimation(ScrollView& scrollView) override;

 private:
  struct Page;
  Page* pageAt(std::int64_t index) const;
  void makePagesNear(std::int64_t index);
  void fill(Page& page, std::int64_t index);
  void land(std::int64_t index);
  void landAtOffset();
  void play(std::int64_t index);
  void deleteCurrent();
  void toggleThumbnails();
  void layoutDecorations();
  void swiped();

  std::int64_t startIndex_;
  std::int64_t currentIndex_;
  std::int64_t count_ = 0;
  std::int64_t landed_ = -1;
  std::weak_ptr<GalleryItemsDataSource> dataSource_;
  std::weak_ptr<GalleryItemsDelegate> itemsDelegate_;
  GalleryConfiguration configuration_;
  std::shared_ptr<ScrollView> pages_;
  std::vector<std::shared_ptr<Page>> pageList_;
  std::shared_ptr<View> header_;
  std::shared_ptr<View> footer_;
  std::shared_ptr<Button> closeButton_;
  std::shared_ptr<Button> deleteButton_;
  std::shared_ptr<Button> thumbnailsButton_;
  std::shared_ptr<ScrollView> thumbnails_;
  std::vector<std::shared_ptr<Button>> thumbnailCells_;
  std::shared_ptr<SwipeGestureRecognizer> swipe_;
  std::uint64_t generation_ = 0;
  bool relayoutPages_ = true;  // the offset follows the current index at the next pass  // a reload
                               // makes the pages' pending deliveries stale
};

}  // namespace ui
