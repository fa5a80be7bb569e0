/*
 * Tests the photo block that joins a title row, the photo grid, the album button, the camera and
 * the preview. BlockScene stands in for the owning screen: it puts the block under a navigation
 * controller, records reported heights and holds back remote images until a test delivers them
 * through refresh. A test configures the block with withPhotos or withPaths, which also place it
 * on screen, and then taps or deletes. The checks follow the photo list, the remote paths beside
 * it, the height and the controller that opens.
 */
#include "ui/photos/PLhandleImageView.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/session/PLSingleton.h"
#include "foundation/session/PLUserModel.h"
#include "platform/device/Capture.h"
#include "platform/device/PhotoLibrary.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Screen.h"
#include "tests/ui/widgets/WidgetScene.h"
#include "ui/capture/PLWaterMarkCameraVC.h"
#include "ui/photos/PLCameraOrAlbumStylePopView.h"
#include "ui/photos/PLChoosePhotosFromAlbumController.h"
#include "ui/photos/PLShowImageCoverView.h"
#include "ui/photos/PLUploadImageCollectionViewCell.h"

namespace {

using Refresh =
    std::function<void(const ui::ImagePtr&, int64_t, const std::optional<std::string>&)>;

// Separate image objects, so comparing two lists also proves that they hold the same photos in the
// same order.
std::vector<ui::ImagePtr> photos(int n) {
  std::vector<ui::ImagePtr> out;
  for (int i = 0; i < n; ++i)
    out.push_back(ui::Image::filled(ui::Color::rgba255(10 * i, 100, 200), {60, 40}));
  return out;
}

// Plays an owner that does its own capturing; the counter shows whether the block handed the
// request over.
struct Interceptor final : PLhandleImageViewDelegate {
  void interceptCameraMethod() override { ++calls; }
  int calls = 0;
};

struct BlockScene {
  BlockScene() {
    // Remote images wait here until the test lets them arrive.
    PLhandleImageView::setImageLoader([this](const std::vector<std::string>& paths, Refresh r) {
      requested = paths;
      refresh = std::move(r);
    });
    auto device = std::make_shared<os::CaptureDevice>(os::CaptureDevicePosition::Back);
    // The simulated camera needs a picture to deliver, or pressing the shutter in a test would
    // have nothing to capture.
    device->scene = ui::Image::filled(ui::Color::greenColor(), {300, 400}, 1);
    os::CaptureDevice::all() = {device};
    // Granted beforehand, so that opening the camera does not depend on a permission answer.
    os::CameraAuthorization::shared().setStatus(os::CameraAuthorizationStatus::Authorized);
    PLSingleton::shareInstance().setUser(std::make_shared<PLUserModel>());
    h.setRoot(nav);
    h.pump();
  }
  // Running animations get time to end while the scene is still whole. Clearing the loader then
  // drops the lambda that points at this scene, before its members are destroyed.
  ~BlockScene() {
    h.advance(0.6);
    PLhandleImageView::setImageLoader(nullptr);
  }
  // Puts the block on the screen at the height it reports.
  void place() {
    // Uses the height worked out during configuration, so this has to come after
    // canfigSelfViewController.
    view->setFrame(ui::Rect(0, 80, W(), view->oldHeight()));
    screen->view()->addSubview(view);
    h.pump();
  }
  void withPhotos(bool canEdit, bool shouldUp, int n, int64_t imgCount = 0) {
    // The limit and the height block are set first because configuring already computes and
    // reports a height; set later, that first report would be lost.
    view->setImgCount(imgCount);
    view->setHeigtBlcok([this](double height) { heights.push_back(height); });
    view->canfigSelfViewController(screen, canEdit, shouldUp, "现场照片", 15, true, photos(n));
    place();
  }
  void withPaths(std::vector<std::string> paths, bool shouldUp = true) {
    // The path form takes the height block as an argument, whereas withPhotos sets it beforehand.
    // The limit stays at its default.
    view->canfigSelfViewController(screen, true, shouldUp, "现场照片", 15, false, std::move(paths),
                                   [this](double height) { heights.push_back(height); });
    place();
  }
  PLUploadImageCollectionViewCell* cell(int64_t item) {
    return dynamic_cast<PLUploadImageCollectionViewCell*>(
        view->colletionView().cellForItemAtIndexPath({0, item}));
  }
  int64_t items() { return view->colletionView().numberOfItemsInSection(0); }
  // Picks the last item, which is the add cell only while the grid is editable and below its
  // limit; otherwise this would tap a photo.
  void tapAdd() {
    h.tapItem(&view->colletionView(), {0, items() - 1});
    h.advance(0.6);
  }
  void deleteAt(int64_t item) {
    // A failed ASSERT leaves just this helper, not the test that called it, so the calling test
    // runs on.
    ASSERT_NE(cell(item), nullptr);
    h.tap(&cell(item)->deleteButton());
    h.pump();
  }
  static double W() { return ui::Screen::main().bounds().width(); }
  // The 19 is the left inset 11, the right inset 5 and three gaps of 1; a width of 375 gives 89.
  static double side() { return (W() - 19) / 4; }

  // Members are destroyed in reverse order, so the block and its controllers go before the harness
  // and the resources. The screen must also stay above nav, whose initializer uses it.
  ApplicationResources resources;
  Harness h;
  std::shared_ptr<ui::ViewController> screen = std::make_shared<ui::ViewController>();
  std::shared_ptr<ui::NavigationController> nav =
      std::make_shared<ui::NavigationController>(screen);
  std::shared_ptr<PLhandleImageView> view =
      PLhandleImageView::initWithFrame(ui::Rect(0, 0, 375, 0));
  std::vector<double> heights;
  std::vector<std::string> requested;
  Refresh refresh;
};

TEST(PLhandleImageView, TheHeightFollowsThePhotoCount) {
  const double s = BlockScene::side();
  // On a 375 wide screen one row makes 42 + 89 + 13 = 144 when editing and 39 + 89 + 13 = 141 for
  // display.
  const double edit = 42 + s + 13, show = 39 + s + 13;
  struct Case {
    bool canEdit, shouldUp;
    int n;
    int64_t imgCount;
    double height;
    bool gridShown, noneShown;
  };
  // Rows are counted from cells, not photos. Four photos and the add cell make five cells, so a
  // second row adds 89 + 1 and 144 becomes 234; with the limit at 4 there is no add cell and 144
  // remains. An empty display-only block is 50 high and shows its label instead of the grid.
  const Case cases[] = {
      // Adding: a second row once four photos leave the add cell below them.
      {true, true, 0, 0, edit, true, false},
      {true, true, 3, 0, edit, true, false},
      {true, true, 4, 0, edit + s + 1, true, false},
      {true, true, 8, 0, edit + s + 1, true, false},
      {true, true, 4, 4, edit, true, false},  // the add cell goes at the limit
      {true, true, 5, 6, edit + s + 1, true, false},
      // Display only.
      {false, false, 0, 0, 50, false, true},
      {false, false, 1, 0, show, true, false},
      {false, false, 4, 0, show, true, false},
      {false, false, 5, 0, show + s + 1, true, false},
      {false, false, 8, 0, show + s + 1, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "edit " << c.canEdit << " up " << c.shouldUp << " n " << c.n
                                    << " limit " << c.imgCount);
    BlockScene b;
    b.withPhotos(c.canEdit, c.shouldUp, c.n, c.imgCount);
    EXPECT_DOUBLE_EQ(b.view->oldHeight(), c.height);
    // Configuring reports once, and placing the block on screen must not report again.
    ASSERT_EQ(b.heights.size(), 1u);
    EXPECT_DOUBLE_EQ(b.heights[0], c.height);
    EXPECT_EQ(b.h.isVisible(&b.view->colletionView()), c.gridShown);
    EXPECT_EQ(b.h.isVisible(&b.view->labalShowNone()), c.noneShown);
    EXPECT_EQ(b.h.isVisible(&b.view->photoUP()), c.shouldUp);
  }
  // A display-only block may keep "无" away.
  BlockScene b;
  b.view->setHiddenNoneLabel(true);
  b.withPhotos(false, false, 0);
  EXPECT_FALSE(b.h.isVisible(&b.view->labalShowNone()));
}

TEST(PLhandleImageView, TheAlbumButtonIsRefusedAtTheLimit) {
  struct Case {
    int64_t imgCount;
    int n;
    const char* toast;
  };
  // A limit of 0 means eight, and the toast names the limit in force rather than the stored 0.
  const Case cases[] = {{0, 8, "亲，已有8张图片了"}, {3, 3, "亲，已有3张图片了"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.toast);
    BlockScene b;
    b.withPhotos(true, true, c.n, c.imgCount);
    EXPECT_EQ(b.items(), c.n);  // no add cell
    b.h.tap(&b.view->photoUP());
    EXPECT_EQ(b.h.toast(), c.toast);
    b.h.advance(0.6);
    // A single controller on the stack shows that the album was not pushed, even after time for a
    // transition.
    EXPECT_EQ(b.nav->viewControllers().size(), 1u);
    EXPECT_EQ(b.view->photosArray().size(), size_t(c.n));
  }
  // Below the limit the album opens, counting the photos already held.
  BlockScene b;
  os::PhotoLibrary::seedAsset(ui::Image::filled(ui::Color::redColor(), {40, 40})->pngData());
  b.withPhotos(true, true, 2, 3);
  b.h.tap(&b.view->photoUP());
  b.h.advance(0.6);
  auto* album = dynamic_cast<PLChoosePhotosFromAlbumController*>(b.nav->topViewController());
  ASSERT_NE(album, nullptr);
  // The album gets both the 2 photos held and the limit of 3, so it can work out that one more
  // fits.
  EXPECT_EQ(album->haveSelectNum(), 2);
  EXPECT_EQ(album->imgCount(), 3);
  EXPECT_EQ(album->type(), 1u);
}

TEST(PLhandleImageView, RemotePhotosLandOnTheirOwnCellsAndDeletionsKeepPathsInStep) {
  BlockScene b;
  b.withPaths({"a.jpg", "b.jpg", "c.jpg"});
  EXPECT_EQ(b.requested, (std::vector<std::string>{"a.jpg", "b.jpg", "c.jpg"}));
  // Placeholders fill the list at once, one for each path, so the count and the height are right
  // before any image arrives.
  ASSERT_EQ(b.view->photosArray().size(), 3u);
  auto placeholder = b.view->photosArray()[1];
  // The first photo goes before its image arrives: its late image is dropped, the others land.
  b.deleteAt(0);
  EXPECT_EQ(b.view->paths(), (std::vector<std::string>{"b.jpg", "c.jpg"}));
  auto imgA = ui::Image::filled(ui::Color::redColor(), {10, 10});
  auto imgC = ui::Image::filled(ui::Color::blueColor(), {10, 10});
  b.refresh(imgA, 0, std::string("a.jpg"));
  // The loader still speaks in the positions it was given. With a.jpg deleted, c.jpg arrives as 2
  // but belongs at 1; using 2 directly would run past a list of two.
  b.refresh(imgC, 2, std::string("c.jpg"));
  b.refresh(nullptr, 1, std::nullopt);  // a failed download keeps its placeholder
  b.h.pump();
  ASSERT_EQ(b.view->photosArray().size(), 2u);
  EXPECT_EQ(b.view->photosArray()[0], placeholder);
  EXPECT_EQ(b.view->photosArray()[1], imgC);
  EXPECT_EQ(b.cell(1)->imageView().image(), imgC);

  // A photo taken on the device comes after the remote ones; deleting it leaves paths alone.
  b.tapAdd();
  auto* camera = b.h.visibleControllerAs<PLWaterMarkCameraVC>();
  ASSERT_NE(camera, nullptr);
  b.h.tap(camera->shutterButton());
  b.h.advance(0.6);
  ASSERT_EQ(b.view->photosArray().size(), 3u);
  // Item 2 lies beyond the two remote photos, so it has no path. Removing a path by that index
  // would go past the end of the list.
  b.deleteAt(2);
  EXPECT_EQ(b.view->photosArray().size(), 2u);
  EXPECT_EQ(b.view->paths(), (std::vector<std::string>{"b.jpg", "c.jpg"}));
  EXPECT_DOUBLE_EQ(b.view->getSelfHeight(), b.view->getImageViewHeightWithNumberOfImages(2));
}

TEST(PLhandleImageView, TheHeightBlockFiresOnlyWhenTheHeightChanges) {
  BlockScene b;
  b.withPaths({"a.jpg", "b.jpg"});
  const double s = BlockScene::side(), one = 42 + s + 13;
  // The first refresh always reports; loaded images change nothing.
  ASSERT_EQ(b.heights, std::vector<double>{one});
  b.refresh(ui::Image::filled(ui::Color::redColor(), {10, 10}), 0, std::string("a.jpg"));
  b.h.pump();
  EXPECT_EQ(b.heights, std::vector<double>{one});
  // A fourth photo makes a second row, three take it away again, two keep one row.
  b.view->setPhotosArray(photos(4));
  EXPECT_EQ(b.heights, (std::vector<double>{one, one + s + 1}));
  b.view->setPhotosArray(photos(3));
  b.view->setPhotosArray(photos(2));
  EXPECT_EQ(b.heights, (std::vector<double>{one, one + s + 1, one}));
  // An empty list of paths shows no photos.
  BlockScene empty;
  // With no paths the loader is not called at all, and without the add cell the block takes its
  // empty height of 50.
  empty.withPaths({}, false);
  EXPECT_TRUE(empty.requested.empty());
  EXPECT_EQ(empty.heights, std::vector<double>{50});
}

TEST(PLhandleImageView, TheAddCellTakesTheCameraTheOwnerOrTheSheet) {
  // Straight to the camera.
  {
    BlockScene b;
    b.withPhotos(true, true, 1);
    b.tapAdd();
    EXPECT_NE(b.h.visibleControllerAs<PLWaterMarkCameraVC>(), nullptr);
  }
  // The owner captures instead.
  {
    BlockScene b;
    auto owner = std::make_shared<Interceptor>();
    b.view->setMyDelegate(owner);
    // Interception takes both the flag and a delegate to receive the call.
    b.view->setInterceptCamera(true);
    b.withPhotos(true, true, 1);
    b.tapAdd();
    EXPECT_EQ(owner->calls, 1);
    EXPECT_EQ(b.h.visibleControllerAs<PLWaterMarkCameraVC>(), nullptr);
  }
  // The sheet, which hides the album button: its camera goes to the owner, its album opens.
  {
    BlockScene b;
    auto owner = std::make_shared<Interceptor>();
    b.view->setMyDelegate(owner);
    b.view->setInterceptCamera(true);
    // Set before configuring, since it also decides whether the album button shows.
    b.view->setPopViewToChooseImage(true);
    os::PhotoLibrary::seedAsset(ui::Image::filled(ui::Color::redColor(), {40, 40})->pngData());
    b.withPhotos(true, true, 1);
    EXPECT_FALSE(b.h.isVisible(&b.view->photoUP()));
    b.tapAdd();
    ASSERT_NE(b.h.find<PLCameraOrAlbumStylePopView>(), nullptr);
    b.h.tap(b.h.button("相机"));
    b.h.advance(0.6);
    EXPECT_EQ(owner->calls, 1);
    // Choosing an entry closes the sheet, so the album choice below needs a fresh tap on the add
    // cell.
    EXPECT_EQ(b.h.find<PLCameraOrAlbumStylePopView>(), nullptr);
    b.tapAdd();
    // Interception covers the camera alone; the album still opens by the block itself.
    b.h.tap(b.h.button("从相册中选择"));
    b.h.advance(0.6);
    EXPECT_NE(dynamic_cast<PLChoosePhotosFromAlbumController*>(b.nav->topViewController()),
              nullptr);
  }
}

// The preview gets the whole list and the tapped index, not just the one photo, so the user can
// swipe on to the others.
TEST(PLhandleImageView, ATapOnAPhotoPreviewsTheListAtThatPhoto) {
  BlockScene b;
  b.withPhotos(true, true, 3);
  b.h.tapItem(&b.view->colletionView(), {0, 1});
  b.h.advance(0.6);
  auto* preview = b.h.find<PLShowImageCoverView>();
  ASSERT_NE(preview, nullptr);
  EXPECT_EQ(preview->currentIndex(), 1);
  EXPECT_EQ(preview->imagesArray(), b.view->photosArray());
}

}  // namespace
