/*
 * Seeds a pretend photo library and checks what its queries, image requests, authorisation,
 * deletions and picker sources give back. Static calls on PhotoLibrary set the scene by seeding,
 * scripting, holding and answering, while the fixture's instance makes most of the queries, so
 * both work on one shared store. Answers to requests that are not synchronous come through the
 * main queue: a test has to pump it, or run it until a condition holds, before reading what a
 * callback stored. Expected orders and sizes follow from the order, dates and dimensions of the
 * seeded pictures.
 */
#include "platform/device/PhotoLibrary.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "platform/device/Capture.h"
#include "platform/device/MovieFile.h"
#include "platform/os/MainQueue.h"
#include "platform/os/Process.h"
#include "tests/support/platform/Quiet.h"
#include "tests/support/platform/TestFixture.h"

namespace {

using os::PhotoLibrary;

// The dimensions given here come back as the pixel size of the stored asset, so the scaled sizes
// expected below can be worked out from them.
os::Data jpeg(ui::Color color, double width, double height) {
  return ui::Image::filled(color, {width, height})->jpegData(1.0);
}

class PhotoLibraryFacility : public TestFixture {
 protected:
  // A new instance for each test, as the test framework builds a new fixture each time. Assets
  // seeded through the static calls are visible through it.
  std::shared_ptr<PhotoLibrary> library = PhotoLibrary::make();
};

TEST_F(PhotoLibraryFacility, CollectionsComeInTheLibrarysOrderWithCountAndPoster) {
  // The three assets carry no explicit date, so their seeding order makes a the oldest and c the
  // newest.
  auto a = PhotoLibrary::seedAsset(jpeg(ui::Color::redColor(), 40, 20));
  auto b = PhotoLibrary::seedAsset(jpeg(ui::Color::blueColor(), 20, 40));
  auto c = PhotoLibrary::seedAsset(jpeg(ui::Color::greenColor(), 30, 30));
  // Seeded out of order: the library still lists camera roll, smart, user, stream.
  PhotoLibrary::seedCollection(os::PhotoCollectionKind::PhotoStream, "我的照片流", {b});
  PhotoLibrary::seedCollection(os::PhotoCollectionKind::UserAlbum, "现场", {a, c});
  // An album with no assets is still listed, with count 0 and no poster.
  PhotoLibrary::seedCollection(os::PhotoCollectionKind::SmartAlbum, "个人收藏", {});
  PhotoLibrary::seedCollection(os::PhotoCollectionKind::SmartAlbum, "截屏", {c, a});

  auto all = library->fetchCollections();
  std::vector<std::string> names;
  for (const auto& collection : all) names.push_back(collection.name);
  // The two smart albums keep their seeding order between themselves; only the kinds are
  // rearranged.
  EXPECT_EQ(names,
            (std::vector<std::string>{"相机胶卷", "个人收藏", "截屏", "现场", "我的照片流"}));
  EXPECT_EQ(all[0].kind, os::PhotoCollectionKind::CameraRoll);
  EXPECT_EQ(all[0].count, 3);
  EXPECT_EQ(all[0].posterIdentifier, c);
  EXPECT_EQ(all[1].count, 0);
  EXPECT_EQ(all[1].posterIdentifier, "");
  EXPECT_EQ(library->posterImage(all[1].id, 56), nullptr);
  // The poster is the newest asset of the collection in its own order.
  EXPECT_EQ(all[2].posterIdentifier, a);
  auto poster = library->posterImage(all[2].id, 10);
  ASSERT_NE(poster, nullptr);
  // The 40 x 20 picture is scaled by the larger of 10/40 and 10/20, which is 0.5, giving 20 x 10.
  // The short side meets the target and the long side runs over it.
  EXPECT_EQ(poster->pixelWidth(), 20);  // covers 10 x 10
  EXPECT_EQ(poster->pixelHeight(), 10);

  EXPECT_EQ(library->assetIdentifiers(all[0].id), (std::vector<std::string>{c, b, a}));
  // Seeded as {a, c} and read back last entry first. An unknown album id gives an empty list, not
  // an error.
  EXPECT_EQ(library->assetIdentifiers(all[3].id), (std::vector<std::string>{c, a}));
  EXPECT_TRUE(library->assetIdentifiers("no-such-album").empty());

  // A deleted asset leaves every collection.
  ASSERT_TRUE(library->deleteAsset(PhotoLibrary::assets()[0].url));
  all = library->fetchCollections();
  EXPECT_EQ(all[0].count, 2);
  EXPECT_EQ(library->assetIdentifiers(all[2].id), (std::vector<std::string>{c}));
}

TEST_F(PhotoLibraryFacility, AssetDescriptionsFollowTheCollectionsOrderWithoutTheirBytes) {
  // The second argument is the creation date, which comes back as 50 below. It also makes this the
  // oldest asset, hence the last one in the camera roll.
  auto a = PhotoLibrary::seedAsset(jpeg(ui::Color::redColor(), 40, 20), 50);
  // The duration is written into real movie bytes, because the library is expected to read it back
  // out of the file.
  os::MovieFile movie;
  movie.duration = 42;
  const std::string movieBytes = movie.data();
  auto v = PhotoLibrary::seedVideoAsset(os::Data(movieBytes.begin(), movieBytes.end()));
  // One byte cannot be parsed as a movie. The asset still counts as a video, only without a
  // duration.
  auto broken = PhotoLibrary::seedVideoAsset(os::Data{'x'});
  auto live = PhotoLibrary::seedLivePhoto(jpeg(ui::Color::blueColor(), 20, 20));
  auto album = PhotoLibrary::seedCollection(os::PhotoCollectionKind::UserAlbum, "现场", {a, v});
  // The camera roll comes first among the collections, so front() finds it without a search by
  // kind.
  const std::string roll = library->fetchCollections().front().id;

  auto infos = library->assetInfos(roll);
  std::vector<std::string> ids;
  for (const auto& info : infos) ids.push_back(info.identifier);
  // Both queries must agree on the order, so that an index into one list is valid in the other.
  EXPECT_EQ(ids, library->assetIdentifiers(roll));
  // Stops the test here if the count is off, since entries 0 to 3 are read next. Newest first they
  // are the live photo, the broken video, the movie and the dated photo.
  ASSERT_EQ(infos.size(), 4u);
  EXPECT_TRUE(infos[0].livePhoto);
  EXPECT_FALSE(infos[0].video);
  EXPECT_TRUE(infos[1].video);
  EXPECT_EQ(infos[1].duration, std::nullopt) << "a video whose file is no movie";
  EXPECT_EQ(infos[2].duration, std::optional<double>(42));
  EXPECT_EQ(infos[3].creationDate, 50);
  EXPECT_EQ(infos[3].duration, std::nullopt);
  ids.clear();
  for (const auto& info : library->assetInfos(album)) ids.push_back(info.identifier);
  // The album was seeded as {a, v}, so the video comes first when read newest first.
  EXPECT_EQ(ids, (std::vector<std::string>{v, a}));
  EXPECT_TRUE(library->assetInfos("no-such-album").empty());
  (void)broken;
  (void)live;

  // The bytes are reached by looking up one identifier. The same result also supplies the url
  // needed for the deletion below.
  auto found = PhotoLibrary::assetWithIdentifier(v);
  ASSERT_TRUE(found);
  EXPECT_EQ(found->data, os::Data(movieBytes.begin(), movieBytes.end()));
  EXPECT_FALSE(PhotoLibrary::assetWithIdentifier("404/L0/001"));

  // The album's newest asset gone, its poster is the next one's.
  EXPECT_EQ(library->posterImage(album, 10), nullptr) << "a video gives no poster";
  ASSERT_TRUE(library->deleteAsset(found->url));
  auto poster = library->posterImage(album, 10);
  ASSERT_NE(poster, nullptr);
  // With the video gone the 40 x 20 photo is the newest, and covering 10 x 10 scales it by 0.5 to
  // 20 x 10.
  EXPECT_EQ(poster->pixelWidth(), 20);
  EXPECT_EQ(poster->pixelHeight(), 10);
}

// One row of the table below: the request's options, the state the asset is scripted into, and the
// outcome. answersAtOnce means the callback ran before the main queue was pumped; givesImage means
// it received something other than null.
struct RequestCase {
  const char* name;
  os::ImageRequestOptions options;
  bool fullSizeAvailable, inCloud, quickThumbnail;
  bool answersAtOnce, givesImage;
};

TEST_F(PhotoLibraryFacility, WhatAnImageRequestGetsAndWhen) {
  os::ImageRequestOptions sync;
  sync.synchronous = true;
  sync.deliveryMode = os::ImageDeliveryMode::HighQualityFormat;
  // Differs from the plain synchronous options in network access alone, so the two cloud rows
  // isolate the effect of that flag.
  os::ImageRequestOptions syncNetwork = sync;
  syncNetwork.networkAccessAllowed = true;
  os::ImageRequestOptions quality;
  quality.deliveryMode = os::ImageDeliveryMode::HighQualityFormat;
  os::ImageRequestOptions fast;
  fast.deliveryMode = os::ImageDeliveryMode::FastFormat;
  // Left untouched, so the rows using it exercise the default delivery mode.
  os::ImageRequestOptions opportunistic;

  // A small version does not rescue a synchronous high quality request: with the full size missing
  // it answers null at once. The fast format accepts the small version but answers only after a
  // pump. The default mode answers at once when a small version exists, and otherwise waits for
  // the queue to bring the full size.
  const RequestCase cases[] = {
      {"synchronous", sync, true, false, true, true, true},
      {"synchronous, full size missing", sync, false, false, true, true, false},
      {"synchronous, in the cloud", sync, true, true, true, true, false},
      {"synchronous, in the cloud, network allowed", syncNetwork, true, true, true, true, true},
      {"high quality", quality, true, false, true, false, true},
      {"high quality, full size missing", quality, false, false, true, false, false},
      {"fast thumbnail, full size missing", fast, false, false, true, false, true},
      {"opportunistic with a small version", opportunistic, false, false, true, true, true},
      {"opportunistic without one", opportunistic, true, false, false, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Assets pile up over the rounds, so each round works with the identifier it has just seeded.
    auto id = PhotoLibrary::seedAsset(jpeg(ui::Color::redColor(), 400, 200));
    PhotoLibrary::scriptAsset(id, c.fullSizeAvailable, c.inCloud, c.quickThumbnail);
    bool answered = false;
    std::shared_ptr<ui::Image> got;
    // The callback writes to locals of this round by reference, so its answer has to arrive before
    // the round ends. The pump below sees to that.
    library->requestImage(id, {100, 100}, c.options, [&](std::shared_ptr<ui::Image> image) {
      answered = true;
      got = std::move(image);
    });
    EXPECT_EQ(answered, c.answersAtOnce);
    os::MainQueue::pump();
    // A request that cannot be met must still answer, with a null image, and not stay silent.
    ASSERT_TRUE(answered);
    EXPECT_EQ(got != nullptr, c.givesImage);
    // Null is the expected result in some rows, so the size is checked only when there is an
    // image. Covering the square scales 400 x 200 by the larger of 0.25 and 0.5, giving 200 x 100.
    if (got) {
      // Aspect fill by default: covers 100 x 100.
      EXPECT_EQ(got->pixelWidth(), 200);
      EXPECT_EQ(got->pixelHeight(), 100);
    }
    // Requests are logged whether or not they produced an image, and the latest is at the back.
    auto last = PhotoLibrary::imageRequests().back();
    EXPECT_EQ(last.identifier, id);
    EXPECT_EQ(last.targetSize, (ui::Size{100, 100}));
  }
}

TEST_F(PhotoLibraryFacility, AspectFitStaysInsideTheTargetAndNeverEnlarges) {
  auto wide = PhotoLibrary::seedAsset(jpeg(ui::Color::redColor(), 3000, 1000));
  auto small = PhotoLibrary::seedAsset(jpeg(ui::Color::redColor(), 300, 100));
  os::ImageRequestOptions options;
  options.synchronous = true;
  options.contentMode = os::ImageContentMode::AspectFit;
  options.resizeMode = os::ImageResizeMode::Exact;
  std::shared_ptr<ui::Image> got;
  library->requestImage(wide, {1080, 1920}, options, [&](auto image) { got = image; });
  // No pump is needed, as the synchronous option makes the callback run before requestImage
  // returns. Fitting uses the smaller of 1080/3000 and 1920/1000, which is 0.36, so the result is
  // 1080 x 360.
  ASSERT_NE(got, nullptr);
  EXPECT_EQ(got->pixelWidth(), 1080);
  EXPECT_EQ(got->pixelHeight(), 360);
  library->requestImage(small, {1080, 1920}, options, [&](auto image) { got = image; });
  ASSERT_NE(got, nullptr);
  // Fitting 300 x 100 would allow a factor of 3.6, but the size stays as it is. The variable still
  // held the 1080 wide image before this call, so 300 also proves that the second callback ran.
  EXPECT_EQ(got->pixelWidth(), 300);
}

TEST_F(PhotoLibraryFacility, ASynchronousRequestAnswersOnTheCallingThread) {
  auto id = PhotoLibrary::seedAsset(jpeg(ui::Color::blueColor(), 64, 64));
  os::ImageRequestOptions options;
  options.synchronous = true;
  std::shared_ptr<ui::Image> got;
  std::thread::id answeredOn;
  std::thread worker([&] {
    library->requestImage(id, {32, 32}, options, [&](auto image) {
      got = image;
      answeredOn = std::this_thread::get_id();
    });
  });
  // Has to be read before join(): a joined thread object no longer reports the id of the thread it
  // ran.
  const auto workerId = worker.get_id();
  // Joining also makes the worker's writes to got and answeredOn visible here, so they need no
  // lock.
  worker.join();
  EXPECT_EQ(answeredOn, workerId);
  ASSERT_NE(got, nullptr);
  EXPECT_EQ(got->pixelWidth(), 32);
}

TEST_F(PhotoLibraryFacility, HeldAnswersWaitAndThenComeInRequestOrder) {
  auto a = PhotoLibrary::seedAsset(jpeg(ui::Color::redColor(), 8, 8));
  auto b = PhotoLibrary::seedAsset(jpeg(ui::Color::blueColor(), 8, 8));
  os::ImageRequestOptions fast;
  fast.deliveryMode = os::ImageDeliveryMode::FastFormat;
  std::vector<std::string> order;
  PhotoLibrary::holdImageAnswers(true);
  library->requestImage(a, {8, 8}, fast, [&](auto) { order.push_back("a"); });
  library->requestImage(b, {8, 8}, fast, [&](auto) { order.push_back("b"); });
  // Pumping during the hold shows that the answers are really kept back and not merely waiting for
  // the queue.
  os::MainQueue::pump();
  EXPECT_TRUE(order.empty());
  PhotoLibrary::holdImageAnswers(false);
  os::MainQueue::pump();
  EXPECT_EQ(order, (std::vector<std::string>{"a", "b"}));

  // Released newest first, while the hold stays.
  order.clear();
  PhotoLibrary::holdImageAnswers(true);
  library->requestImage(a, {8, 8}, fast, [&](auto) { order.push_back("a"); });
  library->requestImage(b, {8, 8}, fast, [&](auto) { order.push_back("b"); });
  // Releases the two answers held so far, in reverse order, without lifting the hold. The request
  // made after it is held again, which is why "a again" is absent from the result.
  PhotoLibrary::releaseHeldImageAnswers(true);
  library->requestImage(a, {8, 8}, fast, [&](auto) { order.push_back("a again"); });
  os::MainQueue::pump();
  EXPECT_EQ(order, (std::vector<std::string>{"b", "a"}));
}

TEST_F(PhotoLibraryFacility, AuthorisationIsAskedOnlyWhileNotDetermined) {
  struct Case {
    os::PhotoAuthorization before, answer, after;
    int asked;
  };
  using A = os::PhotoAuthorization;
  // The scripted answer matters only in the first two rows. Once a status is decided it stands:
  // Denied with a scripted Authorized remains Denied, and nobody is asked.
  const Case cases[] = {
      {A::NotDetermined, A::Authorized, A::Authorized, 1},
      {A::NotDetermined, A::Denied, A::Denied, 1},
      {A::Denied, A::Authorized, A::Denied, 0},
      {A::Authorized, A::Denied, A::Authorized, 0},
  };
  for (const auto& c : cases) {
    // Resetting in each round brings the request counter back to zero, so asked counts the prompts
    // of one case.
    os::resetProcess();
    PhotoLibrary::setAuthorizationStatus(c.before);
    PhotoLibrary::setAuthorizationAnswer(c.answer);
    std::optional<A> got;
    PhotoLibrary::requestAuthorization([&](A status) { got = status; });
    // Holds for a status that was already decided as well: the callback is not run from inside the
    // call.
    EXPECT_FALSE(got) << "the answer comes on the main queue";
    os::MainQueue::pump();
    EXPECT_EQ(got, c.after);
    EXPECT_EQ(PhotoLibrary::authorizationStatus(), c.after);
    EXPECT_EQ(PhotoLibrary::authorizationRequests(), c.asked);
  }
}

TEST_F(PhotoLibraryFacility, ImagesComeNewestFirstAndDeletionsWaitForTheirAnswer) {
  const auto old = PhotoLibrary::seedAsset(jpeg(ui::Color::black(), 4, 4), 100);
  // Seeded without a date, it ranks ahead of the assets dated 100 and 50. The result follows the
  // dates, not the seeding order.
  const auto now = PhotoLibrary::seedAsset(jpeg(ui::Color::black(), 4, 4));
  const auto older = PhotoLibrary::seedAsset(jpeg(ui::Color::black(), 4, 4), 50);
  std::vector<std::string> order;
  for (const auto& asset : library->fetchImageAssets()) order.push_back(asset.identifier);
  EXPECT_EQ(order, (std::vector<std::string>{now, old, older}));

  struct Case {
    bool done;
    size_t left;
    std::optional<std::string> error;
  };
  size_t index = 0;
  // The refusal has to come first: it leaves the asset in place for the second round to delete.
  // The counts go from 3 to 3 and then to 2.
  for (const Case& c : {Case{false, 3, "refused"}, Case{true, 2, std::nullopt}}) {
    SCOPED_TRACE(c.done);
    std::atomic<int> answers{0};
    std::optional<std::string> error;
    library->performDeleteAssets({old}, [&](bool success, PhotoLibrary::ErrorText e) {
      EXPECT_EQ(success, c.done);
      error = e;
      ++answers;
    });
    // The request is on record before anyone answers it, and answered ones keep their place, so
    // the second round finds its own at index 1.
    EXPECT_EQ(PhotoLibrary::deleteRequests().at(index), std::vector<std::string>{old});
    EXPECT_EQ(PhotoLibrary::assets().size(), 3u) << "nothing goes before the answer";
    PhotoLibrary::answerDeleteRequest(index, c.done);
    // Answered twice on purpose; the repeat must have no effect.
    PhotoLibrary::answerDeleteRequest(index, c.done);
    ASSERT_TRUE(os::MainQueue::runUntil([&] { return answers > 0; }));
    // Lets outstanding work finish, so that a second callback would have arrived before the
    // answers are counted.
    EXPECT_TRUE(waitUntilQuiet());
    EXPECT_EQ(answers, 1) << "one answer per request";
    EXPECT_EQ(error, c.error);
    EXPECT_EQ(PhotoLibrary::assets().size(), c.left);
    ++index;
  }
}

// The camera follows the phone's cameras, either side; the albums are always there. A test may
// take a source away until the process is reset.
TEST_F(PhotoLibraryFacility, SourcesAreAvailableUntilATestRemovesOne) {
  using os::CaptureDevice;
  using os::CaptureDevicePosition;
  EXPECT_FALSE(os::isSourceTypeAvailable(os::ImageSourceType::Camera)) << "no camera";
  EXPECT_TRUE(os::isSourceTypeAvailable(os::ImageSourceType::PhotoLibrary));
  EXPECT_TRUE(os::isSourceTypeAvailable(os::ImageSourceType::SavedPhotosAlbum));
  for (auto position : {CaptureDevicePosition::Back, CaptureDevicePosition::Front}) {
    // Assigning to the list replaces it whole, so each round has exactly one camera, on the side
    // being tested.
    CaptureDevice::all() = {std::make_shared<CaptureDevice>(position)};
    EXPECT_TRUE(os::isSourceTypeAvailable(os::ImageSourceType::Camera))
        << "camera at " << static_cast<int>(position);
  }
  // A camera is still listed from the loop, so the false below comes from this override, and it
  // touches no other source.
  os::setSourceTypeAvailable(os::ImageSourceType::Camera, false);
  EXPECT_FALSE(os::isSourceTypeAvailable(os::ImageSourceType::Camera));
  EXPECT_TRUE(os::isSourceTypeAvailable(os::ImageSourceType::PhotoLibrary));
  os::resetProcess();
  // The list is set again after the reset, so the check depends on the override being gone and not
  // on what the reset leaves in the list.
  CaptureDevice::all() = {std::make_shared<CaptureDevice>(CaptureDevicePosition::Back)};
  EXPECT_TRUE(os::isSourceTypeAvailable(os::ImageSourceType::Camera));
}

// Assets left to the library's first use are made once, by the first use from any thread, and
// come after none seeded before them; left after the first use, they are made at once.
TEST_F(PhotoLibraryFacility, AssetsLeftToTheFirstUseAreMadeOnceThen) {
  std::atomic<int> made = 0;
  PhotoLibrary::seedAssetsOnFirstUse([&] {
    ++made;
    return std::vector<os::Data>{jpeg(ui::Color::redColor(), 40, 20),
                                 jpeg(ui::Color::blueColor(), 20, 40)};
  });
  // Handing over the function must not run it.
  EXPECT_EQ(made, 0);
  std::vector<std::thread> readers;
  std::atomic<size_t> seen = 0;
  for (int i = 0; i < 4; ++i) readers.emplace_back([&] { seen += PhotoLibrary::assets().size(); });
  for (auto& reader : readers) reader.join();
  EXPECT_EQ(made, 1);
  // Four threads each see both assets, 4 x 2 = 8. A reader that got in before the assets were made
  // would lower the sum.
  EXPECT_EQ(seen, 8u);

  PhotoLibrary::seedAssetsOnFirstUse(
      [] { return std::vector<os::Data>{jpeg(ui::Color::greenColor(), 30, 30)}; });
  // The two assets made earlier plus this one.
  EXPECT_EQ(PhotoLibrary::assets().size(), 3u);
}

}  // namespace
