// The photo-library picker as a person uses it: what it lists under its settings, selecting and
// its limits, done and cancel, library access, switching albums, the empty-album view, and the
// files it gives for the picked assets.
#include "platform/ui/PhotoPickerViewController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/device/MovieFile.h"
#include "platform/device/PhotoLibrary.h"
#include "platform/os/FileSystem.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Screen.h"
#include "tests/support/platform/ScreenHarness.h"

namespace {

using Ids = std::vector<std::string>;

// Stands in for the app: it logs the picker's calls by name in the order they come, so a test can
// compare the whole log and catch extra calls. The fields mayClose and refused are the answers it
// gives when the picker asks.
struct Receiver : ui::PhotoPickerDelegate {
  void photoPickerDidFinishPicking(ui::PhotoPickerViewController&,
                                   const std::vector<ui::PhotoPickerAsset>& assets) override {
    events.push_back("finish");
    // Emptied first, so picked holds what the latest finish handed over and not a sum of several.
    picked.clear();
    for (const auto& a : assets) picked.push_back(a.identifier);
  }
  bool photoPickerShouldClose(ui::PhotoPickerViewController&) override { return mayClose; }
  void photoPickerDidCancel(ui::PhotoPickerViewController&) override { events.push_back("cancel"); }
  bool photoPickerShouldSelect(ui::PhotoPickerViewController&,
                               const ui::PhotoPickerAsset& asset) override {
    return asset.identifier != refused;
  }
  void photoPickerDidExceedMaximumSelection(ui::PhotoPickerViewController&) override {
    events.push_back("exceeded");
  }
  void photoPickerPhotoLibraryAccessDenied(ui::PhotoPickerViewController&) override {
    events.push_back("denied");
  }
  std::vector<std::string> events;
  Ids picked;
  bool mayClose = true;
  std::string refused;
};

// The 20 by 10 size is what the full-size image test expects to read back.
os::Data picture(ui::Color colour) {
  return ui::Image::filled(colour, {20, 10})->jpegData(0.9);
}

// Builds the bytes of a movie from its length alone; that length is what the picker's duration
// limit is tested against.
os::Data movie(double seconds) {
  os::MovieFile file;
  file.duration = seconds;
  const std::string bytes = file.data();
  return os::Data(bytes.begin(), bytes.end());
}

// A library seeded oldest first, and the screen the picker is presented on.
struct PickerScene {
  // Access is granted up front so that most tests reach the grid without a question. A test about
  // access sets another status after building the scene and before presenting.
  PickerScene() {
    os::PhotoLibrary::setAuthorizationStatus(os::PhotoAuthorization::Authorized);
    h.setRoot(screen);
  }
  // The delegate is set before the picker is presented, because a refusal of access can be
  // reported while it appears. A second passes so that the presentation can finish before a test
  // looks at cells. The returned pointer stays valid as long as the scene holds this picker.
  ui::PhotoPickerViewController* present(ui::PhotoPickerConfiguration configuration = {}) {
    picker = std::make_shared<ui::PhotoPickerViewController>(std::move(configuration));
    picker->setDelegate(receiver);
    screen->present(picker, true);
    h.advance(1);
    return picker.get();
  }
  // The scene keeps the picker alive after it closes, so whether it is shown is judged by what the
  // harness sees in front, not by the pointer.
  bool pickerShown() { return h.visibleController() == picker.get(); }
  bool shows(const std::string& text) {
    const auto texts = h.visibleTexts();
    return std::find(texts.begin(), texts.end(), text) != texts.end();
  }
  // Goes through the listed assets in their order and keeps those that have a cell now. Assets
  // scrolled out of sight can be absent, so this equals the full list only when everything fits on
  // the screen.
  Ids cells() {
    Ids out;
    for (const auto& a : picker->listedAssets())
      if (picker->cellForAsset(a.identifier)) out.push_back(a.identifier);
    return out;
  }
  void tapCell(const std::string& id) {
    auto* cell = picker->cellForAsset(id);
    // A fatal assertion leaves just this helper, not the test that called it: the failure is
    // recorded, the tap is skipped and the test goes on.
    ASSERT_NE(cell, nullptr) << id;
    h.tap(cell);
  }

  // Declared first and so destroyed last, after the picker and the screen it shows.
  ScreenHarness h;
  std::shared_ptr<ui::ViewController> screen = std::make_shared<ui::ViewController>();
  std::shared_ptr<Receiver> receiver = std::make_shared<Receiver>();
  std::shared_ptr<ui::PhotoPickerViewController> picker;
};

TEST(PhotoPickerViewController, ListsWhatItsSettingsAllowNewestFirst) {
  // The settings and the names expected under them. A maxDuration of 0 sets no limit, as the
  // 90-second movie is still listed; 60 drops it and keeps the one of 12 seconds. Turning live
  // photos off does not hide one: it stays listed as a plain picture.
  struct Case {
    const char* name;
    bool pictures, videos, livePhotos;
    double maxDuration;
    std::vector<const char*> listed;  // newest first
  } cases[] = {
      {"everything", true, true, true, 0, {"live", "long", "short", "picture"}},
      {"no videos", true, false, true, 0, {"live", "picture"}},
      {"videos only", false, true, true, 0, {"long", "short"}},
      {"at most a minute", true, true, true, 60, {"live", "short", "picture"}},
      {"live photos as pictures", true, true, false, 0, {"live", "long", "short", "picture"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PickerScene s;
    // Identifiers are handed out at seeding, so the cases use names and this map turns them into
    // identifiers.
    std::map<std::string, std::string> ids;
    ids["picture"] = os::PhotoLibrary::seedAsset(picture(ui::Color::redColor()));
    ids["short"] = os::PhotoLibrary::seedVideoAsset(movie(12));
    os::PhotoLibrary::seedVideoAsset(os::Data{'x', 'y'});  // no movie: never listed
    ids["long"] = os::PhotoLibrary::seedVideoAsset(movie(90));
    ids["live"] = os::PhotoLibrary::seedLivePhoto(picture(ui::Color::blueColor()));
    ui::PhotoPickerConfiguration config;
    config.allowPickingImage = c.pictures;
    config.allowPickingVideo = c.videos;
    config.allowPickingLivePhoto = c.livePhotos;
    config.maxVideoDuration = c.maxDuration;
    auto* picker = s.present(config);
    Ids expected;
    for (const char* name : c.listed) expected.push_back(ids[name]);
    EXPECT_EQ(s.cells(), expected);
    for (const auto& a : picker->listedAssets()) {
      EXPECT_EQ(a.video, a.identifier == ids["short"] || a.identifier == ids["long"]);
      // With live photos off the same asset must lose its mark, so the flag depends on the setting
      // as well as on the asset.
      EXPECT_EQ(a.livePhoto, a.identifier == ids["live"] && c.livePhotos);
    }
  }
}

TEST(PhotoPickerViewController, ListsByCreationDateWhereItDiffersFromTheLibrarysOrder) {
  PickerScene s;
  // The second argument is the creation date. By order of adding alone, newest first would give d,
  // c, b, a; the dates 100, 50, 200 and 100 move c to the front and b to the end.
  const auto a = os::PhotoLibrary::seedAsset(picture(ui::Color::redColor()), 100);
  const auto b = os::PhotoLibrary::seedAsset(picture(ui::Color::blueColor()), 50);
  const auto c = os::PhotoLibrary::seedAsset(picture(ui::Color::greenColor()), 200);
  const auto d = os::PhotoLibrary::seedAsset(picture(ui::Color::redColor()), 100);
  auto* picker = s.present();
  Ids listed;
  for (const auto& asset : picker->listedAssets()) listed.push_back(asset.identifier);
  // Of equal dates the one the library added later comes first.
  EXPECT_EQ(listed, (Ids{c, d, a, b}));
  EXPECT_EQ(s.cells(), listed);
}

// Follows one pick through a full trip: the newest asset is tapped, scrolled away and scrolled
// back, with another pick at the far end in between.
TEST(PhotoPickerViewController, TheGridMakesCellsAndPicturesOnlyForWhatIsOnScreen) {
  PickerScene s;
  Ids seeded;
  for (int i = 0; i < 80; ++i)
    seeded.push_back(os::PhotoLibrary::seedAsset(picture(ui::Color::redColor())));
  const std::string newest = seeded.back(), oldest = seeded.front();
  auto* picker = s.present();
  ASSERT_EQ(picker->listedAssets().size(), 80u);
  EXPECT_LT(s.cells().size(), 80u);
  // Picture requests are counted as well as cells, since a grid could make few cells and still ask
  // the library for each picture.
  EXPECT_LT(os::PhotoLibrary::imageRequests().size(), 80u);
  EXPECT_EQ(picker->cellForAsset(oldest), nullptr);
  s.tapCell(newest);

  // Far more than the content needs: 80 pictures in four columns are 20 lines of about 93 points,
  // some 1,860 in all, so the drag ends at the oldest.
  s.h.dragScrollView(s.h.find<ui::CollectionView>(), {0, -5000});
  ASSERT_NE(picker->cellForAsset(oldest), nullptr);
  auto pictures = s.h.findAll<ui::ImageView>([&](const ui::ImageView& v) {
    return v.isDescendantOf(picker->cellForAsset(oldest)) && v.image() != nullptr;
  });
  // Being asked for late, the picture could be missing from a cell that scrolled in; exactly one
  // filled image view inside this cell rules that out.
  EXPECT_EQ(pictures.size(), 1u) << "the cell shows the asset's picture";
  s.tapCell(oldest);

  s.h.dragScrollView(s.h.find<ui::CollectionView>(), {0, 5000});
  ASSERT_NE(picker->cellForAsset(newest), nullptr);
  EXPECT_TRUE(picker->cellForAsset(newest)->isSelected()) << "a pick scrolled away stays picked";
  EXPECT_EQ(picker->selectedAssets().size(), 2u);
}

// The pictures keep a small gap from the screen's edges and from each other, as many columns as
// fit the width sharing it, and a line that is not full starts at the left.
TEST(PhotoPickerViewController, ThePicturesStandApartFromTheEdgesAndEachOther) {
  struct Case {
    ui::Size screen;
    size_t columns;
  };
  // With gaps of 4 points, four columns on 375 give squares of (375 - 5 * 4) / 4 = 88.75, and
  // eight on 812 give (812 - 9 * 4) / 8 = 97.
  const Case cases[] = {{{375, 812}, 4}, {{812, 375}, 8}};
  for (const Case& c : cases) {
    SCOPED_TRACE(ui::toString(c.screen));
    PickerScene s;
    // The size is changed before the picker is presented, so its first layout already uses this
    // width.
    ui::Screen::main().setSize(c.screen);
    // Two more than a full line, so the second line is partly filled and shows where such a line
    // starts.
    for (size_t i = 0; i < c.columns + 2; ++i)
      os::PhotoLibrary::seedAsset(picture(ui::Color::redColor()));
    auto* picker = s.present();
    auto* grid = s.h.find<ui::CollectionView>();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->frame().width(), c.screen.width);
    std::vector<ui::Rect> frames;
    for (const auto& a : picker->listedAssets()) {
      auto* cell = picker->cellForAsset(a.identifier);
      ASSERT_NE(cell, nullptr);
      frames.push_back(cell->frame());
    }
    ASSERT_EQ(frames.size(), c.columns + 2);
    const double gap = 4;
    for (size_t i = 0; i < frames.size(); ++i) {
      SCOPED_TRACE(i);
      const ui::Rect& f = frames[i];
      EXPECT_DOUBLE_EQ(f.width(), f.height());
      const size_t column = i % c.columns, line = i / c.columns;
      EXPECT_NEAR(f.minX(), gap + static_cast<double>(column) * (f.width() + gap), 1e-6);
      EXPECT_NEAR(f.minY(), gap + static_cast<double>(line) * (f.height() + gap), 1e-6);
    }
    // The full line ends a gap (rounded down to the hundredth) short of the right edge.
    EXPECT_NEAR(frames[c.columns - 1].maxX(), c.screen.width - gap, 0.1);
  }
}

TEST(PhotoPickerViewController, ShowsItsOwnTexts) {
  PickerScene s;
  os::PhotoLibrary::seedAsset(picture(ui::Color::redColor()));
  ui::PhotoPickerConfiguration config;
  config.albumSwitchHint = "点击切换相册";
  config.cancelTitle = "取消";
  config.doneTitle = "确定";
  s.present(config);
  EXPECT_NE(s.h.button("取消"), nullptr);
  EXPECT_NE(s.h.button("确定"), nullptr);
  EXPECT_NE(s.h.label("点击切换相册"), nullptr);
  // No setting supplies this text: it is the name the library gives the album.
  EXPECT_NE(s.h.button("相机胶卷"), nullptr) << "the album button names the album shown";
}

TEST(PhotoPickerViewController, SelectingTogglesUpToTheLimitAndDoneHandsOverInPickingOrder) {
  PickerScene s;
  const auto a = os::PhotoLibrary::seedAsset(picture(ui::Color::redColor()));
  const auto b = os::PhotoLibrary::seedAsset(picture(ui::Color::blueColor()));
  const auto c = os::PhotoLibrary::seedVideoAsset(movie(5));
  const auto d = os::PhotoLibrary::seedAsset(picture(ui::Color::greenColor()));
  ui::PhotoPickerConfiguration config;
  config.maxSelectCount = 2;
  auto* picker = s.present(config);
  // The identifier to refuse is known only after seeding; the delegate is asked at each tap, so
  // setting it after presenting is early enough.
  s.receiver->refused = d;

  s.tapCell(c);
  s.tapCell(a);
  EXPECT_TRUE(picker->cellForAsset(c)->isSelected());
  s.tapCell(b);  // a third one
  // The limit of 2 is reached with c and a, so b is reported and left out while the two earlier
  // picks stay.
  EXPECT_EQ(s.receiver->events, std::vector<std::string>{"exceeded"});
  EXPECT_FALSE(picker->cellForAsset(b)->isSelected());
  s.tapCell(c);  // taken back
  EXPECT_FALSE(picker->cellForAsset(c)->isSelected());
  // One place is free at this moment, so the limit cannot be what keeps d out.
  s.tapCell(d);  // the delegate refuses it: no selection, no limit message
  EXPECT_FALSE(picker->cellForAsset(d)->isSelected());
  EXPECT_EQ(s.receiver->events.size(), 1u);
  s.tapCell(b);
  ASSERT_EQ(picker->selectedAssets().size(), 2u);

  s.h.tap(picker->doneButton());
  s.h.advance(1);
  EXPECT_EQ(s.receiver->events.back(), "finish");
  // The grid lists newest first, b before a; a before b can only come from the order of the taps,
  // and c is gone because it was taken back.
  EXPECT_EQ(s.receiver->picked, (Ids{a, b}));
  EXPECT_FALSE(s.pickerShown());
}

// The delegate's answer matters for done alone. When it says no, the picker stays open and no
// finish is sent; cancel closes the picker and is reported whatever the answer would be.
TEST(PhotoPickerViewController, DoneAndCancelCloseThePickerUnlessTheDelegateKeepsIt) {
  struct Case {
    const char* name;
    bool done, mayClose;
    std::vector<std::string> events;
    bool closes;
  } cases[] = {
      {"done", true, true, {"finish"}, true},
      {"done, kept open", true, false, {}, false},
      {"cancel", false, true, {"cancel"}, true},
      {"cancel, never kept", false, false, {"cancel"}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PickerScene s;
    const auto a = os::PhotoLibrary::seedAsset(picture(ui::Color::redColor()));
    auto* picker = s.present();
    s.receiver->mayClose = c.mayClose;
    s.tapCell(a);
    s.h.tap(c.done ? picker->doneButton() : picker->cancelButton());
    s.h.advance(1);
    EXPECT_EQ(s.receiver->events, c.events);
    EXPECT_EQ(s.pickerShown(), !c.closes);
    // The picks are checked only where a finish was sent, as nothing fills the receiver's list
    // otherwise.
    if (c.done && c.closes) EXPECT_EQ(s.receiver->picked, Ids{a});
  }
}

TEST(PhotoPickerViewController, ASingleSelectionFinishesWithTheTappedAsset) {
  PickerScene s;
  os::PhotoLibrary::seedAsset(picture(ui::Color::redColor()));
  const auto b = os::PhotoLibrary::seedAsset(picture(ui::Color::blueColor()));
  ui::PhotoPickerConfiguration config;
  config.singleSelection = true;
  config.doneTitle = "确定";
  s.present(config);
  // Checked before the tap, while the picker is still open: afterwards the text would be gone in
  // any case.
  EXPECT_FALSE(s.shows("确定")) << "no done button";
  s.tapCell(b);
  s.h.advance(1);
  // The tap on the cell is the whole interaction, so this finish comes from the selection itself.
  EXPECT_EQ(s.receiver->events, std::vector<std::string>{"finish"});
  EXPECT_EQ(s.receiver->picked, Ids{b});
  EXPECT_FALSE(s.pickerShown());
}

TEST(PhotoPickerViewController, LibraryAccessIsAskedOnceAndARefusalIsReported) {
  struct Case {
    const char* name;
    // The answer is what the library replies if asked. Where the status is already settled the
    // answer is its opposite, so a picker that asked needlessly would end in the wrong result as
    // well as the wrong count.
    os::PhotoAuthorization status, answer;
    int asked;
    bool listed;
  } cases[] = {
      {"authorised", os::PhotoAuthorization::Authorized, os::PhotoAuthorization::Denied, 0, true},
      {"asked, granted", os::PhotoAuthorization::NotDetermined, os::PhotoAuthorization::Authorized,
       1, true},
      {"asked, refused", os::PhotoAuthorization::NotDetermined, os::PhotoAuthorization::Denied, 1,
       false},
      {"denied", os::PhotoAuthorization::Denied, os::PhotoAuthorization::Authorized, 0, false},
      {"restricted", os::PhotoAuthorization::Restricted, os::PhotoAuthorization::Authorized, 0,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PickerScene s;
    // An asset exists in each case, so an empty grid is due to the missing access and not to an
    // empty library.
    const auto a = os::PhotoLibrary::seedAsset(picture(ui::Color::redColor()));
    os::PhotoLibrary::setAuthorizationStatus(c.status);
    os::PhotoLibrary::setAuthorizationAnswer(c.answer);
    ui::PhotoPickerConfiguration config;
    config.emptyAlbumMessage = "暂无可选相册";
    s.present(config);
    EXPECT_EQ(os::PhotoLibrary::authorizationRequests(), c.asked);
    EXPECT_EQ(s.cells(), c.listed ? Ids{a} : Ids{});
    EXPECT_EQ(s.receiver->events,
              c.listed ? std::vector<std::string>{} : std::vector<std::string>{"denied"});
    // Without access there is nothing to list, so the empty-album message appears together with
    // the report to the delegate.
    EXPECT_EQ(s.shows("暂无可选相册"), !c.listed);
    // Appearing again asks nothing more.
    s.picker->viewDidAppear(false);
    s.h.pump();
    // A refusal is still in the log once: appearing again must not report it a second time.
    EXPECT_EQ(s.receiver->events.size(), c.listed ? 0u : 1u);
  }
}

TEST(PhotoPickerViewController, SwitchingAlbumsShowsTheirAssetsAndKeepsTheSelection) {
  PickerScene s;
  const auto a = os::PhotoLibrary::seedAsset(picture(ui::Color::redColor()));
  const auto b = os::PhotoLibrary::seedAsset(picture(ui::Color::blueColor()));
  const auto v = os::PhotoLibrary::seedVideoAsset(movie(5));
  const auto c = os::PhotoLibrary::seedAsset(picture(ui::Color::greenColor()));
  // One asset can be in several albums: b is in the camera roll and here, which is what lets its
  // pick be followed from one album to another.
  const auto screenshots =
      os::PhotoLibrary::seedCollection(os::PhotoCollectionKind::SmartAlbum, "截屏", {b});
  // Holds three assets, but one is a video and videos are off below, so it is offered with a count
  // of 2.
  const auto home =
      os::PhotoLibrary::seedCollection(os::PhotoCollectionKind::UserAlbum, "家", {a, v, c});
  const auto empty = os::PhotoLibrary::seedCollection(os::PhotoCollectionKind::UserAlbum, "空", {});
  const auto films =
      os::PhotoLibrary::seedCollection(os::PhotoCollectionKind::UserAlbum, "影片", {v});
  ui::PhotoPickerConfiguration config;
  config.allowPickingVideo = false;
  auto* picker = s.present(config);

  // Only albums with something listed, the camera roll first, each with what it lists.
  std::vector<std::pair<std::string, std::int64_t>> offered;
  // The album with no assets and the one with just a video both come to 0 under these settings and
  // are left out.
  for (const auto& album : picker->albums()) offered.emplace_back(album.name, album.count);
  EXPECT_EQ(offered, (std::vector<std::pair<std::string, std::int64_t>>{
                         {"相机胶卷", 3}, {"截屏", 1}, {"家", 2}}));
  EXPECT_EQ(s.cells(), (Ids{c, b, a}));
  s.tapCell(b);

  EXPECT_FALSE(picker->isAlbumListShown());
  s.h.tap(s.h.button("相机胶卷"));
  ASSERT_TRUE(picker->isAlbumListShown());
  // Albums that were not offered have no row either, so the list on screen agrees with albums().
  EXPECT_EQ(picker->albumRow(empty), nullptr);
  EXPECT_EQ(picker->albumRow(films), nullptr);
  ASSERT_NE(picker->albumRow(home), nullptr);
  EXPECT_EQ(picker->albumRow(home)->currentTitle(), "家 (2)");
  EXPECT_NE(picker->albumRow(screenshots)->currentImage(), nullptr) << "the album's poster";
  s.h.tap(picker->albumRow(home));
  EXPECT_FALSE(picker->isAlbumListShown());
  EXPECT_EQ(picker->currentAlbum()->id, home);
  EXPECT_EQ(picker->albumButton()->currentTitle(), "家");
  EXPECT_EQ(s.cells(), (Ids{c, a}));
  // b is still selected at this point; it has no cell because the album shown does not contain it.
  EXPECT_EQ(picker->cellForAsset(b), nullptr);
  s.tapCell(a);

  // Back in an album that holds an earlier pick, its cell still shows it.
  s.h.tap(picker->albumButton());
  s.h.tap(picker->albumRow(screenshots));
  EXPECT_EQ(s.cells(), Ids{b});
  EXPECT_TRUE(picker->cellForAsset(b)->isSelected());

  // The album button closes the list it opened.
  s.h.tap(picker->albumButton());
  s.h.tap(picker->albumButton());
  EXPECT_FALSE(picker->isAlbumListShown());
  EXPECT_EQ(picker->currentAlbum()->id, screenshots);

  s.h.tap(picker->doneButton());
  s.h.advance(1);
  // The picks were made in two albums, and the one open at the end lists b alone: the selection
  // belongs to the picker, not to the album shown.
  EXPECT_EQ(s.receiver->picked, (Ids{b, a}));
}

// Covers two ways to have nothing to show: no assets at all, and one video that the settings
// exclude. Both must look the same to the user.
TEST(PhotoPickerViewController, WithNothingToListTheEmptyAlbumViewStandsInForTheGrid) {
  struct Case {
    const char* name;
    bool seedVideo;
  } cases[] = {{"an empty library", false}, {"only what the settings leave out", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PickerScene s;
    if (c.seedVideo) os::PhotoLibrary::seedVideoAsset(movie(5));
    ui::PhotoPickerConfiguration config;
    config.allowPickingVideo = false;
    config.emptyAlbumMessage = "暂无可选相册";
    config.albumSwitchHint = "点击切换相册";
    config.emptyAlbumImage = ui::Image::filled(ui::Color::gray(), {100, 80});
    config.cancelTitle = "取消";
    auto* picker = s.present(config);
    EXPECT_TRUE(picker->albums().empty());
    // With no album offered there is none to be current, so callers of currentAlbum must expect an
    // empty result.
    EXPECT_FALSE(picker->currentAlbum());
    EXPECT_NE(s.h.label("暂无可选相册"), nullptr);
    EXPECT_FALSE(s.shows("点击切换相册"));
    EXPECT_FALSE(s.h.isVisible(picker->albumButton()));
    // The image view is found by comparing image pointers: the copied configuration shares this
    // image, so one match means the given picture itself is shown.
    auto pictures = s.h.findAll<ui::ImageView>(
        [&](const ui::ImageView& v) { return v.image() == config.emptyAlbumImage; });
    ASSERT_EQ(pictures.size(), 1u);
    // The image is shown at its own size, not stretched over the space of the grid.
    EXPECT_EQ(pictures[0]->frame().size, (ui::Size{100, 80}));
    EXPECT_TRUE(s.receiver->events.empty()) << "an empty library is no refusal";
    s.h.tap(s.h.button("取消"));
    s.h.advance(1);
    EXPECT_FALSE(s.pickerShown());
  }
}

TEST(PhotoPickerViewController, GivesAPicturesFullSizeImageAndWritesAVideosFile) {
  PickerScene s;
  const auto still = os::PhotoLibrary::seedAsset(picture(ui::Color::redColor()));
  const auto live = os::PhotoLibrary::seedLivePhoto(picture(ui::Color::blueColor()));
  const auto cloudOnly = os::PhotoLibrary::seedAsset(picture(ui::Color::greenColor()));
  // Scripted so that the library yields no full-size image for it; the check below expects null
  // although the asset exists.
  os::PhotoLibrary::scriptAsset(cloudOnly, false, true, true);
  const os::Data bytes = movie(7);
  const auto video = os::PhotoLibrary::seedVideoAsset(bytes);

  // The asset is written out as identifier, video flag and live photo flag. The function is
  // static, so no picker has to be open.
  auto image = ui::PhotoPickerViewController::fullSizeImage({still, false, false});
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->size(), (ui::Size{20, 10}));
  EXPECT_NE(ui::PhotoPickerViewController::fullSizeImage({live, false, true}), nullptr);
  EXPECT_EQ(ui::PhotoPickerViewController::fullSizeImage({cloudOnly, false, false}), nullptr);
  // A video has no full-size image here, and an identifier the library never gave out is answered
  // with null as well.
  EXPECT_EQ(ui::PhotoPickerViewController::fullSizeImage({video, true, false}), nullptr);
  EXPECT_EQ(ui::PhotoPickerViewController::fullSizeImage({"404/L0/001", false, false}), nullptr);

  struct Export {
    // Guards the progress list, as the progress callback makes no promise about its thread,
    // whereas the result callback checks that it runs on the main one.
    std::mutex mutex;
    std::vector<double> progress;
    // Two levels tell three states apart: the outer one empty means no answer yet, the inner one
    // empty means the export failed, and a string is the URL of the written file.
    std::optional<std::optional<std::string>> result;
  };
  auto run = [&](const ui::PhotoPickerAsset& asset, const std::string& target) {
    // Shared with both callbacks, so the record lives on even if one of them is called after run
    // has returned.
    auto e = std::make_shared<Export>();
    ui::PhotoPickerViewController::exportVideo(
        asset, target,
        [e](double fraction) {
          std::lock_guard<std::mutex> lock(e->mutex);
          e->progress.push_back(fraction);
        },
        [e](std::optional<std::string> url) {
          EXPECT_TRUE(os::MainQueue::isMainThread());
          e->result = std::move(url);
        });
    // The result arrives through the main queue, so this thread has to keep running the queue
    // while it waits; simply blocking would keep the result from arriving.
    EXPECT_TRUE(os::MainQueue::runUntil([&] { return e->result.has_value(); }));
    return e;
  };

  const std::string target = os::fs::join(s.h.sandboxRoot, "movie.mp4");
  auto written = run({video, true, false}, target);
  EXPECT_EQ(*written->result, "file://" + target);
  const auto file = os::fs::readFile(target);
  ASSERT_TRUE(file);
  // The file must match the seeded bytes exactly: the video is copied, not encoded again.
  EXPECT_EQ(os::Data(file->begin(), file->end()), bytes);
  ASSERT_FALSE(written->progress.empty());
  EXPECT_EQ(written->progress.back(), 1.0);

  EXPECT_EQ(*run({still, false, false}, os::fs::join(s.h.sandboxRoot, "still.mp4"))->result,
            std::nullopt)
      << "a picture is no video";
  // A plain file used where a directory is needed: nothing can be created beneath it, so the write
  // fails and the result is empty.
  const std::string blocker = os::fs::join(s.h.sandboxRoot, "a-file");
  ASSERT_TRUE(os::fs::writeFileAtomically(blocker, "x"));
  EXPECT_EQ(*run({video, true, false}, os::fs::join(blocker, "x.mp4"))->result, std::nullopt)
      << "a target that cannot be written";
}

}  // namespace
