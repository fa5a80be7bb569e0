/*
 * Runs the album photo picker on a simulated screen and checks what it shows and what it hands
 * back. Tests seed photos and albums into the library, push the picker onto a navigation stack,
 * then tap cells, the album title or the confirm button. Answers reach the scene through the
 * picker's callback, which appends to a list that the tests read. The library also logs its image
 * requests and can hold them back, so tests can check what was fetched, when and at what size.
 * Library behaviour has to be scripted before the picker opens, because opening it already asks
 * for permission and thumbnails.
 */
#include "ui/photos/PLChoosePhotosFromAlbumController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "foundation/media/PLColor.h"
#include "foundation/media/PLImageScale.h"
#include "platform/device/PhotoLibrary.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Screen.h"
#include "tests/support/platform/TestImages.h"
#include "tests/ui/widgets/WidgetScene.h"
#include "ui/photos/PLAlbumImageCell.h"
#include "ui/photos/PLChooseAlbumPoperView.h"
#include "ui/photos/PLChoosePhorosCollectionViewCell.h"
#include "ui/photos/PLShowImageCoverView.h"

namespace {

using Picker = PLChoosePhotosFromAlbumController;
using os::PhotoLibrary;

// Red alone tells indices below 256 apart, and from 256 on the colours repeat. Index 40 gives red
// 40 and green 280 % 256 = 24.
ui::Color colorOf(int i) {
  return ui::Color::rgba255(i % 256, (i * 7) % 256, 100);
}

// A photo of one colour, stored losslessly so its colour can be read back exactly.
std::string seed(ui::Color color, double width = 40, double height = 40) {
  // The returned identifier is the one the picker lists in imagesAssetArray, so rowOf can find the
  // photo again.
  return PhotoLibrary::seedAsset(ui::Image::filled(color, {width, height})->pngData());
}

// One picker session on its own navigation stack. The helpers act through taps, as a user would,
// and leave the grid scrolled to the row they last touched.
struct PickerScene {
  PickerScene() {
    // A plain controller lies under the picker, so a stack of one controller later means that the
    // picker has gone.
    nav = std::make_shared<ui::NavigationController>(std::make_shared<ui::ViewController>());
    h.setRoot(nav);
  }

  // Type 1 gives select buttons and a confirm button, while type 0 answers as soon as a photo is
  // tapped. The options are set before the push, so the picker has them when it comes on screen,
  // and the time advanced afterwards lets the push finish.
  std::shared_ptr<Picker> open(uint64_t type, int64_t haveSelectNum = 0, int64_t imgCount = 0,
                               bool needCutImg = false) {
    auto picker =
        Picker::initWithSelectResult([this](const std::vector<std::shared_ptr<ui::Image>>& images) {
          answers.push_back(images);
        });
    picker->setType(type);
    picker->setHaveSelectNum(haveSelectNum);
    picker->setImgCount(imgCount);
    picker->setNeedCutImg(needCutImg);
    nav->pushViewController(picker, true);
    h.advance(0.5);
    return picker;
  }
  // The row's cell, scrolled into view first.
  PLChoosePhorosCollectionViewCell* cell(Picker& picker, int64_t row) {
    auto* grid = picker.collectionView();
    grid->scrollToItemAtIndexPath({0, row}, ui::ScrollPositionNone, false);
    // The grid needs a turn to lay out the cells at its new position before one is looked up. A
    // missing cell, or one of another class, comes back as null.
    h.pump();
    return dynamic_cast<PLChoosePhorosCollectionViewCell*>(grid->cellForItemAtIndexPath({0, row}));
  }
  // Gives the row within the album on show, or -1 when that album lacks the photo. A row found
  // before switching albums may belong to another photo afterwards.
  int64_t rowOf(Picker& picker, const std::string& identifier) {
    const auto& assets = picker.imagesAssetArray();
    auto it = std::find(assets.begin(), assets.end(), identifier);
    return it == assets.end() ? -1 : it - assets.begin();
  }
  // Toggles the photo: a second call on the same row takes the choice back. A failed ASSERT
  // returns from this helper alone, and the test carries on after it.
  void select(Picker& picker, int64_t row) {
    auto* c = cell(picker, row);
    ASSERT_NE(c, nullptr) << "row " << row;
    h.tap(&c->selectButton());
  }
  // A visible mark view is not enough; it has to carry the image of a chosen photo.
  bool marked(Picker& picker, int64_t row) {
    auto* c = cell(picker, row);
    return c && h.isVisible(&c->selectImgView()) && c->selectImgView().image() &&
           c->selectImgView().image()->name() == "house_batchselect";
  }
  void confirm(Picker& picker) {
    // Counted before the tap, so an answer that arrives during the tap also ends the wait.
    // Comparing with the earlier count lets the helper work when answers are already recorded.
    const size_t before = answers.size();
    h.tap(picker.bottomBtn());
    ASSERT_TRUE(os::MainQueue::runUntil([&] { return answers.size() > before; }, 30));
    h.advance(0.5);
  }
  // Opens the list from the title and taps the row whose index equals the album's position in
  // albumNameArray. If two albums shared a name, the first would be taken.
  void chooseAlbum(Picker& picker, const std::string& name) {
    h.tap(picker.albumTitleView());
    h.advance(0.3);
    auto* list = picker.poperView();
    ASSERT_TRUE(list && h.isVisible(list));
    const auto& albums = list->albumNameArray();
    auto it = std::find_if(albums.begin(), albums.end(),
                           [&](const os::PhotoCollection& a) { return a.name == name; });
    ASSERT_NE(it, albums.end()) << name;
    h.tapRow(list->tableView(), {0, it - albums.begin()});
    h.advance(0.3);
  }

  // Members are built from the top down and destroyed in reverse, so the resources exist before
  // the harness and outlast it.
  ApplicationResources resources;
  Harness h;
  std::shared_ptr<ui::NavigationController> nav;
  // One entry for each call of the callback, so the size tells how often the picker answered.
  std::vector<std::vector<std::shared_ptr<ui::Image>>> answers;
};

TEST(PLChoosePhotosFromAlbumController, ThePhotosAlreadyHeldCountAgainstTheMaximum) {
  PickerScene s;
  for (int i = 0; i < 5; ++i) seed(colorOf(i));
  // Six photos are held and the limit stays 0, which means the default of 8. Two more make 8 and
  // fit; a third would make 9 and is refused.
  auto picker = s.open(1, 6);
  s.select(*picker, 0);
  s.select(*picker, 1);
  EXPECT_FALSE(s.h.toastVisible());
  s.select(*picker, 2);
  EXPECT_EQ(s.h.toast(), "最多选择8张图片");
  EXPECT_EQ(picker->chooseImgArray().size(), 2u);
  EXPECT_FALSE(s.marked(*picker, 2));
  // The title counts the photos chosen here, 2, and leaves out the six already held.
  EXPECT_EQ(picker->bottomBtn()->titleForState(ui::StateNormal), "确定(2)");

  // Taking one away makes room again; a set limit replaces the default.
  s.select(*picker, 1);
  s.select(*picker, 2);
  EXPECT_TRUE(s.marked(*picker, 2));
  EXPECT_FALSE(s.marked(*picker, 1));

  PickerScene limited;
  for (int i = 0; i < 3; ++i) seed(colorOf(i));
  // One held and a limit of 3: two choices fill it, so the third tap brings the toast.
  auto three = limited.open(1, 1, 3);
  limited.select(*three, 0);
  limited.select(*three, 1);
  limited.select(*three, 2);
  EXPECT_EQ(limited.h.toast(), "最多选择3张图片");
  EXPECT_EQ(three->chooseImgArray().size(), 2u);
}

TEST(PLChoosePhotosFromAlbumController, TheConfirmButtonWaitsForAChoice) {
  PickerScene s;
  seed(colorOf(1));
  auto picker = s.open(1);
  auto* button = picker->bottomBtn();
  ASSERT_NE(button, nullptr);
  // Checked before the first choice and again after it is undone, so the button has to return to
  // its grey look completely, not just become disabled.
  auto expectIdle = [&] {
    EXPECT_FALSE(button->isEnabled());
    EXPECT_EQ(button->titleForState(ui::StateNormal), "确定");
    EXPECT_EQ(button->titleColorForState(ui::StateNormal), PLColorFromHex("#C8C8C8"));
    EXPECT_EQ(button->imageForState(ui::StateNormal)->name(), "online_confirmgrey");
  };
  expectIdle();
  // The button ends at the bottom of the picker's view and the grid ends where the button begins,
  // so the button covers no photos.
  EXPECT_EQ(button->frame().height(), 56);
  EXPECT_EQ(button->frame().maxY(), picker->plView()->bounds().height());
  EXPECT_EQ(picker->collectionView()->frame().maxY(), button->frame().minY());
  s.select(*picker, 0);
  EXPECT_TRUE(button->isEnabled());
  EXPECT_EQ(button->titleColorForState(ui::StateNormal), PLColorFromHex("#00BA91"));
  EXPECT_EQ(button->imageForState(ui::StateNormal)->name(), "online_confirmgreen");
  s.select(*picker, 0);
  expectIdle();
  EXPECT_TRUE(s.answers.empty());
}

TEST(PLChoosePhotosFromAlbumController, AChoiceInOneAlbumShowsInAnotherAndCanBeUndoneThere) {
  PickerScene s;
  auto older = seed(colorOf(1));
  auto chosen = seed(colorOf(2));
  seed(colorOf(3));
  PhotoLibrary::seedCollection(os::PhotoCollectionKind::SmartAlbum, "个人收藏", {chosen, older});
  auto picker = s.open(1);
  ASSERT_EQ(picker->assetsGroup()->name, "相机胶卷");
  s.select(*picker, s.rowOf(*picker, chosen));
  ASSERT_EQ(picker->chooseImgArray(), std::vector<std::string>{chosen});

  s.chooseAlbum(*picker, "个人收藏");
  EXPECT_EQ(picker->albumLb()->text(), "个人收藏");
  // The album was seeded as chosen, older and is expected the other way round: the picker shows a
  // collection from its end to its start.
  EXPECT_EQ(picker->imagesAssetArray(), (std::vector<std::string>{older, chosen}));
  const int64_t row = s.rowOf(*picker, chosen);
  EXPECT_TRUE(s.marked(*picker, row));
  EXPECT_FALSE(s.marked(*picker, s.rowOf(*picker, older)));
  // The photo was chosen in the camera roll, yet the same tap undoes it here, because choices are
  // kept by identifier and not by album or row.
  s.select(*picker, row);
  EXPECT_TRUE(picker->chooseImgArray().empty());
  EXPECT_FALSE(s.marked(*picker, row));
  EXPECT_FALSE(picker->bottomBtn()->isEnabled());
}

TEST(PLChoosePhotosFromAlbumController,
     APhotoWithoutItsFullSizeIsAnsweredByWhatTheLibraryHasAtHand) {
  struct Case {
    const char* name;
    bool quickThumbnail;
    int pixelSide;  // of the answer in place of the full-size image; 0: the placeholder's
  };
  const Case cases[] = {
      {"the small thumbnail", true, 100},
      {"the placeholder when not even that comes at once", false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PickerScene s;
    auto good = seed(ui::Color::redColor(), 300, 300);
    auto missing = seed(ui::Color::blueColor(), 300, 300);
    // The last flag decides whether the small thumbnail comes at once, which separates the two
    // cases.
    PhotoLibrary::scriptAsset(missing, false, false, c.quickThumbnail);
    auto picker = s.open(1);
    s.select(*picker, s.rowOf(*picker, missing));
    s.select(*picker, s.rowOf(*picker, good));
    s.confirm(*picker);
    ASSERT_EQ(s.answers.size(), 1u);
    const auto& images = s.answers[0];
    // A photo without its full size still takes its place in the answer, so the images line up
    // with the choices.
    ASSERT_EQ(images.size(), 2u);
    // In the order chosen; the screen has gone.
    const auto placeholder = ui::Image::named("占位图");
    ASSERT_TRUE(placeholder);
    EXPECT_EQ(images[0]->pixelWidth(), c.pixelSide ? c.pixelSide : placeholder->pixelWidth());
    EXPECT_EQ(images[1]->pixelWidth(), 300);
    // The size alone could belong to another picture. The blue centre shows that the 100 pixel
    // thumbnail is of the right photo, with some tolerance for lossy JPEG colours.
    if (c.quickThumbnail) {
      const ui::Color centre = images[0]->pixelAt(50, 50);
      EXPECT_NEAR(centre.blue(), 1.0, 0.05);
    }
    EXPECT_EQ(s.nav->viewControllers().size(), 1u);
  }
}

TEST(PLChoosePhotosFromAlbumController, AnsweredImagesComeFromJpegDataWithinTheLimit) {
  PickerScene s;
  auto noisy = PhotoLibrary::seedAsset(testPicture(1200, 900, true)->pngData());
  auto picker = s.open(1);
  s.select(*picker, 0);
  s.confirm(*picker);
  ASSERT_EQ(s.answers.size(), 1u);
  ASSERT_EQ(s.answers[0].size(), 1u);
  const auto& answer = s.answers[0][0];

  // What the photo is at the size full-size requests ask for, and that size as JPEG data.
  os::ImageRequestOptions options;
  // A synchronous request fills the variable before requestImage returns, so it can be checked
  // right after the call.
  options.synchronous = true;
  options.contentMode = os::ImageContentMode::AspectFit;
  std::shared_ptr<ui::Image> full;
  // Fitting 1200 x 900 into 1080 x 1920 scales by the smaller of 1080 / 1200 = 0.9 and 1920 / 900
  // = 2.13, which gives 1080 x 810.
  PhotoLibrary::make()->requestImage(noisy, {1080, 1920}, options,
                                     [&](auto image) { full = image; });
  ASSERT_NE(full, nullptr);
  // Guards the test itself: a photo already below the limit at full quality would pass without any
  // compression being put to the test.
  EXPECT_GT(full->jpegData(1.0).size(), 409600u) << "the photo needs compressing";
  const os::Data bounded = PLImageScale::compressOriginalImage(*full, 409600);
  EXPECT_LE(bounded.size(), 409600u);
  auto expected = ui::Image::fromData(bounded);
  ASSERT_NE(expected, nullptr);
  EXPECT_EQ(answer->pixelWidth(), 1080);
  // Equal pixels mean that the answer went through the same compression with the same limit, not
  // merely that it has the right size.
  EXPECT_EQ(answer->pixels(), expected->pixels());
}

TEST(PLChoosePhotosFromAlbumController, APanoramaIsFittedIntoThePortraitCanvas) {
  PickerScene s;
  seed(ui::Color::redColor(), 3000, 1000);
  // The last argument turns on the canvas; with it off, the photo would keep its own proportions.
  auto picker = s.open(1, 0, 0, true);
  s.select(*picker, 0);
  s.confirm(*picker);
  ASSERT_EQ(s.answers.size(), 1u);
  const auto& canvas = s.answers[0][0];
  // 375 x 500 points at the screen's scale of 3.
  ASSERT_EQ(canvas->pixelWidth(), 1125);
  ASSERT_EQ(canvas->pixelHeight(), 1500);
  // Fetched at 1080 x 360, drawn 375 wide and 125 high in the vertical middle: pixel rows
  // 562.5 to 937.5. The rest was transparent and is white in the JPEG data, never black.
  auto isRed = [](ui::Color c) { return c.red() > 0.9 && c.green() < 0.1 && c.blue() < 0.1; };
  // Red is high in both colours, so green and blue have to tell them apart. Bounds are used
  // because JPEG does not keep colours exactly.
  auto isWhite = [](ui::Color c) { return c.red() > 0.9 && c.green() > 0.9 && c.blue() > 0.9; };
  // The columns lie near the left edge, in the middle and near the right edge. Rows 575 and 925
  // are 12.5 pixels inside the band, and 540 and 960 are 22.5 outside it, clear of the blurred
  // border.
  for (int x : {5, 562, 1119}) {
    EXPECT_TRUE(isRed(canvas->pixelAt(x, 750))) << x;
    EXPECT_TRUE(isRed(canvas->pixelAt(x, 575))) << x;
    EXPECT_TRUE(isRed(canvas->pixelAt(x, 925))) << x;
    EXPECT_TRUE(isWhite(canvas->pixelAt(x, 540))) << x;
    EXPECT_TRUE(isWhite(canvas->pixelAt(x, 960))) << x;
    EXPECT_TRUE(isWhite(canvas->pixelAt(x, 10))) << x;
  }
}

TEST(PLChoosePhotosFromAlbumController, TheCanvasKeepsProportionsOnlyForImagesLargerThanIt) {
  struct Case {
    const char* name;
    double width, height;
    ui::Rect drawn;  // in points of the 375 x 500 canvas
  };
  // The wide image shrinks by 375 / 1500 = 0.25 to 375 x 125, with (500 - 125) / 2 = 187.5 above
  // it. The tall one shrinks by 500 / 2000 = 0.25 to 125 x 500, with (375 - 125) / 2 = 125 on its
  // left.
  const Case cases[] = {
      {"wide", 1500, 500, ui::Rect(0, 187.5, 375, 125)},
      {"tall", 500, 2000, ui::Rect(125, 0, 125, 500)},
      {"small, stretched over the canvas", 100, 100, ui::Rect(0, 0, 375, 500)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PickerScene s;
    auto image = ui::Image::filled(ui::Color::redColor(), {c.width, c.height});
    // At a scale of 1 a point is a pixel, so the rectangles above can be sampled directly. The
    // height follows from the width: 375 * 4 / 3 = 500.
    auto canvas = Picker::createImageWithRatio(*image, 375, 1);
    ASSERT_EQ(canvas->size(), (ui::Size{375, 500}));
    // The canvas stays transparent where nothing is drawn, so alpha separates the image from the
    // rest. The casts cut fractions off: for the wide case 188.5 reads row 188 and 186.5 reads row
    // 186, which skips the half-covered row 187.
    auto at = [&](double x, double y) {
      return canvas->pixelAt(static_cast<int>(x), static_cast<int>(y)).alpha() > 0.5;
    };
    EXPECT_TRUE(at(c.drawn.midX(), c.drawn.midY()));
    EXPECT_TRUE(at(c.drawn.minX() + 1, c.drawn.minY() + 1));
    EXPECT_TRUE(at(c.drawn.maxX() - 1, c.drawn.maxY() - 1));
    // An image that touches the canvas edge has nothing outside it on that side, and the sample
    // would fall at -1.
    if (c.drawn.minY() > 0) {
      EXPECT_FALSE(at(c.drawn.midX(), c.drawn.minY() - 1));
    }
    if (c.drawn.minX() > 0) {
      EXPECT_FALSE(at(c.drawn.minX() - 1, c.drawn.midY()));
    }
  }
}

TEST(PLChoosePhotosFromAlbumController,
     OnlyShownPhotosGetCellsAndThumbnailsAndOnlyChosenOnesFullSize) {
  PickerScene s;
  for (int i = 0; i < 1500; ++i) seed(colorOf(i), 8, 8);
  auto picker = s.open(1);
  ASSERT_EQ(picker->imagesAssetArray().size(), 1500u);
  auto* grid = picker->collectionView();

  // The cast to a reference throws if a cell has another class, so a wrong cell cannot slip by as
  // null.
  auto shown = [&] {
    std::set<std::string> ids;
    for (auto* c : grid->visibleCells())
      ids.insert(dynamic_cast<PLChoosePhorosCollectionViewCell&>(*c).assetIdentifier());
    return ids;
  };
  // Reads the request log from a given index on. Being a set, the result tells which photos were
  // asked for, not how often. Each entry is also checked to be an asynchronous request of
  // thumbnail size.
  auto requested = [](size_t from) {
    std::set<std::string> ids;
    auto all = PhotoLibrary::imageRequests();
    for (size_t i = from; i < all.size(); ++i) {
      EXPECT_FALSE(all[i].options.synchronous);
      EXPECT_EQ(all[i].targetSize, (ui::Size{93.75, 93.75}));
      ids.insert(all[i].identifier);
    }
    return ids;
  };
  auto first = shown();
  EXPECT_LT(first.size(), 100u);
  EXPECT_EQ(requested(0), first);

  // The log keeps growing, so its length before the drag marks where the new requests begin.
  const size_t before = PhotoLibrary::imageRequests().size();
  s.h.dragScrollView(grid, {0, -600});
  auto second = shown();
  std::set<std::string> added;
  for (const auto& id : second)
    if (!first.count(id)) added.insert(id);
  EXPECT_FALSE(added.empty());
  // Photos that stayed on screen through the drag must not be requested again; just the newly
  // shown ones are.
  EXPECT_EQ(requested(before), added);

  // Confirming fetches the full size of the chosen photos alone, in the order chosen.
  const int64_t rowA = s.rowOf(*picker, *second.rbegin());
  // The two photos are chosen from the last identifier to the first, so a fetch in sorted
  // identifier order would fail the comparison at the end.
  const int64_t rowB = s.rowOf(*picker, *second.begin());
  s.select(*picker, rowA);
  s.select(*picker, rowB);
  // Taken after both selections, since scrolling to their rows may request thumbnails. Later
  // thumbnail requests are told apart by not being synchronous.
  const size_t beforeConfirm = PhotoLibrary::imageRequests().size();
  s.confirm(*picker);
  std::vector<std::string> full;
  auto all = PhotoLibrary::imageRequests();
  for (size_t i = beforeConfirm; i < all.size(); ++i)
    if (all[i].options.synchronous) {
      full.push_back(all[i].identifier);
      EXPECT_TRUE(all[i].options.networkAccessAllowed);
      EXPECT_EQ(all[i].targetSize, (ui::Size{1080, 1920}));
    }
  EXPECT_EQ(full, (std::vector<std::string>{*second.rbegin(), *second.begin()}));
}

TEST(PLChoosePhotosFromAlbumController, ALateThumbnailNeverShowsOnACellReusedMeanwhile) {
  PickerScene s;
  std::map<std::string, ui::Color> colours;
  for (int i = 0; i < 300; ++i) colours[seed(colorOf(i), 8, 8)] = colorOf(i);
  // Set before the picker opens, so the requests of the first rows are held too.
  PhotoLibrary::holdImageAnswers(true);
  auto picker = s.open(1);
  // The drag hands the first cells to other photos while their own requests are still unanswered.
  s.h.dragScrollView(picker->collectionView(), {0, -300});
  // The answers for the rows shown first come last, after those of the reused cells.
  PhotoLibrary::releaseHeldImageAnswers(true);
  s.h.pump();
  auto cells = picker->collectionView()->visibleCells();
  ASSERT_FALSE(cells.empty());
  for (auto* c : cells) {
    auto& cell = dynamic_cast<PLChoosePhorosCollectionViewCell&>(*c);
    auto image = cell.imageView().image();
    ASSERT_NE(image, nullptr) << cell.assetIdentifier();
    // The picture has to match the photo the cell stands for now, whichever photo it had when a
    // request was sent.
    EXPECT_EQ(image->pixelAt(2, 2), colours[cell.assetIdentifier()]) << cell.assetIdentifier();
  }
}

TEST(PLChoosePhotosFromAlbumController, TappingAPhoto) {
  // Single pick: the tapped photo is the answer; the opener closes the screen.
  {
    PickerScene s;
    seed(ui::Color::redColor());
    auto blue = seed(ui::Color::blueColor(), 50, 30);
    auto picker = s.open(0);
    auto* c = s.cell(*picker, s.rowOf(*picker, blue));
    EXPECT_FALSE(s.h.isVisible(&c->selectImgView()));
    EXPECT_FALSE(s.h.isVisible(&c->selectButton()));
    EXPECT_EQ(picker->bottomBtn(), nullptr);
    s.h.tapItem(picker->collectionView(), {0, s.rowOf(*picker, blue)});
    ASSERT_TRUE(os::MainQueue::runUntil([&] { return !s.answers.empty(); }, 30));
    ASSERT_EQ(s.answers[0].size(), 1u);
    // The other photo is 40 wide, so a width of 50 identifies the tapped one.
    EXPECT_EQ(s.answers[0][0]->pixelWidth(), 50);
    EXPECT_EQ(s.nav->topViewController(), picker.get());
  }
  // Multiple pick: a closer look at the thumbnail, nothing chosen.
  {
    PickerScene s;
    seed(ui::Color::redColor());
    auto picker = s.open(1);
    s.h.tapItem(picker->collectionView(), {0, 0});
    s.h.advance(0.5);
    auto* preview = s.h.find<PLShowImageCoverView>();
    ASSERT_NE(preview, nullptr);
    ASSERT_EQ(preview->imagesArray().size(), 1u);
    // The pointers are compared: the preview shows the very image the cell already holds.
    EXPECT_EQ(preview->imagesArray()[0], s.cell(*picker, 0)->imageView().image());
    EXPECT_TRUE(picker->chooseImgArray().empty());
    EXPECT_TRUE(s.answers.empty());
  }
}

TEST(PLChoosePhotosFromAlbumController, GoingBackAnswersNothing) {
  PickerScene s;
  seed(ui::Color::redColor());
  auto picker = s.open(1);
  s.select(*picker, 0);
  // Leaves with a photo still chosen, so the empty answer list shows that the choice is dropped
  // and not delivered.
  picker->popWhereFrom();
  s.h.advance(0.5);
  EXPECT_EQ(s.nav->viewControllers().size(), 1u);
  EXPECT_TRUE(s.answers.empty());
}

TEST(PLChoosePhotosFromAlbumController, WithoutPermissionTheAlertLeadsToTheSettings) {
  for (auto status : {os::PhotoAuthorization::Denied, os::PhotoAuthorization::Restricted}) {
    PickerScene s;
    seed(ui::Color::redColor());
    PhotoLibrary::setAuthorizationStatus(status);
    auto picker = s.open(1);
    EXPECT_EQ(s.h.alertTitle(), std::nullopt);
    EXPECT_EQ(s.h.alertMessage(),
              "此应用程序没有权限访问您的相册\n在“设置-隐私-相册”中开启即可查看");
    EXPECT_EQ(s.h.alertActions(), (std::vector<std::string>{"取消", "前往"}));
    s.h.tapAlert("前往");
    EXPECT_EQ(s.h.openedURLs(), std::vector<std::string>{"app-settings:"});
    // A photo was seeded, so the grid is empty because of the permission and not for lack of
    // photos.
    EXPECT_EQ(picker->collectionView()->numberOfItemsInSection(0), 0);
  }
}

TEST(PLChoosePhotosFromAlbumController, AnUndeterminedPermissionIsAskedFor) {
  for (auto answer : {os::PhotoAuthorization::Authorized, os::PhotoAuthorization::Denied}) {
    PickerScene s;
    seed(ui::Color::redColor());
    PhotoLibrary::setAuthorizationStatus(os::PhotoAuthorization::NotDetermined);
    // The reply is prepared first because the picker asks while it is opening.
    PhotoLibrary::setAuthorizationAnswer(answer);
    auto picker = s.open(1);
    EXPECT_EQ(PhotoLibrary::authorizationRequests(), 1);
    const bool granted = answer == os::PhotoAuthorization::Authorized;
    EXPECT_EQ(picker->collectionView()->numberOfItemsInSection(0), granted ? 1 : 0);
    // A refusal given just now brings no alert, unlike a permission already denied when the picker
    // opens.
    EXPECT_EQ(s.h.alertMessage(), std::nullopt);
  }
}

TEST(PLChoosePhotosFromAlbumController, TheAlbumListDropsFromTheTitle) {
  PickerScene s;
  std::vector<std::string> ids;
  for (int i = 0; i < 12; ++i) ids.push_back(seed(colorOf(i)));
  PhotoLibrary::seedCollection(os::PhotoCollectionKind::SmartAlbum, "空相册", {});
  // Album number i gets the first i photos, so its name also tells the count its row should show.
  for (int i = 1; i <= 8; ++i)
    PhotoLibrary::seedCollection(os::PhotoCollectionKind::UserAlbum, "相册" + std::to_string(i),
                                 std::vector<std::string>(ids.begin(), ids.begin() + i));
  const std::string longName = "一个名字长得放不进标题栏的相册用来看看宽度";
  PhotoLibrary::seedCollection(os::PhotoCollectionKind::PhotoStream, longName, {ids[0]});
  // Of the eleven albums ten remain: the camera roll, eight user albums and the photo stream.
  auto picker = s.open(1);
  // Empty albums are left out; the camera roll comes first and is shown.
  ASSERT_EQ(picker->albumsArray().size(), 10u);
  EXPECT_EQ(picker->albumLb()->text(), "相机胶卷");
  // As wide as the name (four characters of 16) plus 14 for the arrow and its gap.
  EXPECT_EQ(picker->albumTitleView()->frame().size, (ui::Size{78, 22.5}));
  // The arrow is 9 wide and ends at the right edge, so it starts at 69. The name takes 64, which
  // leaves a gap of 5. Vertically it is centred at (22.5 - 6.5) / 2 = 8.
  EXPECT_EQ(picker->arrowImgView()->frame(), ui::Rect(78 - 9, (22.5 - 6.5) / 2, 9, 6.5));
  EXPECT_EQ(picker->collectionView()->numberOfItemsInSection(0), 12);

  s.h.tap(picker->albumTitleView());
  s.h.advance(0.3);
  auto* list = picker->poperView();
  ASSERT_NE(list, nullptr);
  EXPECT_TRUE(s.h.isVisible(list));
  EXPECT_EQ(picker->arrowImgView()->transform(), ui::AffineTransform::rotation(M_PI));
  // Four rows high; the rest scrolls.
  EXPECT_EQ(list->tableView()->frame().height(), 320);
  // Ten albums at 80 a row make 800, of which 320 / 80 = 4 rows show at a time.
  EXPECT_EQ(list->tableView()->contentSize().height, 800);
  // Both rectangles are converted to window coordinates, so the tops compare correctly even if the
  // two views have different parents.
  EXPECT_EQ(list->convertRectTo(list->bounds(), nullptr).minY(),
            picker->plView()->convertRectTo(picker->plView()->bounds(), nullptr).minY());
  // Row 0 is the camera roll and row 1 the first user album, so row 2 is the second one, with two
  // photos.
  auto* row = dynamic_cast<PLAlbumImageCell*>(list->tableView()->cellForRowAtIndexPath({0, 2}));
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->albumNameLb().text(), "相册2");
  EXPECT_EQ(row->numLabel().text(), "2");
  ASSERT_NE(row->imgView().image(), nullptr);
  EXPECT_EQ(row->imgView().frame().size, (ui::Size{56, 56}));

  // The dimmed rest closes the list and keeps the album.
  s.h.tap(list->shadowView());
  s.h.advance(0.3);
  EXPECT_FALSE(s.h.isVisible(list));
  EXPECT_EQ(picker->arrowImgView()->transform(), ui::AffineTransform());
  EXPECT_EQ(picker->albumLb()->text(), "相机胶卷");

  s.chooseAlbum(*picker, "相册8");
  EXPECT_FALSE(s.h.isVisible(picker->poperView()));
  EXPECT_EQ(picker->arrowImgView()->transform(), ui::AffineTransform());
  EXPECT_EQ(picker->albumLb()->text(), "相册8");
  EXPECT_EQ(picker->collectionView()->numberOfItemsInSection(0), 8);
  EXPECT_EQ(picker->imagesAssetArray().front(), ids[7]);

  // The photo stream comes last; a long name is held to the room the bar leaves.
  EXPECT_EQ(picker->albumsArray().back().name, longName);
  s.chooseAlbum(*picker, longName);
  // The name's 21 characters would need 21 * 16 + 14 = 350, so the width is cut to 255.
  EXPECT_EQ(picker->albumTitleView()->frame().width(), 375 - 120);
}

}  // namespace

// Four photos a row across the whole screen: the first against the left edge, the last against the
// right one, the room left over spread evenly between them.
TEST(PLChoosePhotosFromAlbumController, TheGridRowsSpanTheScreen) {
  PickerScene s;
  for (int i = 0; i < 6; ++i) seed(colorOf(i));
  auto picker = s.open(1);
  EXPECT_EQ(picker->collectionView()->contentOffset(), (ui::Point{0, 0}));
  const double width = ui::Screen::main().bounds().width();
  // On a screen 375 wide the gap is (375 - 350) / 3 = 8.33. The cells then start at 0, 95.83,
  // 191.67 and 287.5, and the last one ends at 375.
  const double gap = (width - 4 * 87.5) / 3;
  for (int64_t i = 0; i < 4; ++i) {
    auto* c = s.cell(*picker, i);
    ASSERT_NE(c, nullptr) << i;
    const ui::Rect r = c->convertRectTo(c->bounds(), nullptr);
    // The gap is a third that binary fractions cannot hold exactly, hence the small tolerance.
    EXPECT_NEAR(r.minX(), static_cast<double>(i) * (87.5 + gap), 1e-6) << i;
    EXPECT_NEAR(r.width(), 87.5, 1e-6) << i;
    EXPECT_NEAR(r.height(), 87.5, 1e-6) << i;
  }
}
