// The likes page driven as a person opens it from the ranking, against the fake back-end and the
// fake object storage: the request, the grid, the empty and failed answers, a page left early,
// and the head images from the files folder and their downloads.
#include "order_centre/PLRankingListLikeViewController.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/session/PLSingleton.h"
#include "foundation/storage_client/PLLocalObjectFiles.h"
#include "order_centre/PLRankingListLikeCollectionViewCell.h"
#include "platform/os/FileSystem.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/NavigationController.h"
#include "tests/support/foundation/StorageCredential.h"
#include "tests/support/platform/FakeObjectStorage.h"
#include "tests/support/platform/Quiet.h"
#include "tests/support/platform/TestFixture.h"
#include "tests/support/platform/TestImages.h"
#include "tests/ui/widgets/WidgetScene.h"
#include "ui/base/PLLoading.h"

namespace {

// The fake back-end files both its scripted answers and its recorded requests under this path, so
// the helpers and the held-answer test have to use the same one.
constexpr const char* kLikes = "app/home/selectEngineerIdByRankId";

// One key plays three parts: the headImg of an entry, the object's name in the storage, and the
// name from which the local file path is worked out. Index i therefore ties a grid item to its
// picture, e.g. item 1 to "new/engineer/head/like1.png".
std::string headKey(int i) {
  return "new/engineer/head/like" + std::to_string(i) + ".png";
}

// Entry i carries both the name ending in i and headKey(i), so a test can check an item's place in
// the grid by its text alone. The result is the serialized body, ready to be handed to the
// back-end as a reply.
std::string likesOf(int count) {
  os::Value list = os::Value::array();
  for (int i = 0; i < count; ++i)
    list.push_back({{"engineerName", "点赞人" + std::to_string(i)}, {"headImg", headKey(i)}});
  return os::Value{{"success", 1}, {"result", {{"engineerList", list}}}}.dump();
}

// The side length works as a mark: tests read pixelWidth() to tell which picture a cell shows, so
// pictures that must be told apart need different sides.
std::string pngOf(int side) {
  const os::Data png = testPicture(side, side, true)->pngData();
  return std::string(png.begin(), png.end());
}

// The resources and the harness sit in optionals so that they come to life after the base set-up
// and end before the base tear-down, the harness first. A test normally calls open(); one that
// needs to act before the answer calls push() and does its own waiting.
class PLRankingListLikePage : public TestFixture {
 protected:
  void SetUp() override {
    TestFixture::SetUp();
    resources.emplace();
    h.emplace();
    // The account id matters beyond the login: the escaping-key test looks in the files folder of
    // this same "A1".
    PLSingleton::shareInstance().saveUserInfo({{"accountId", "A1"}, {"companyName", "演示公司"}});
    h->setRoot(nav);
  }
  void TearDown() override {
    // The head-image downloads the shown cells started.
    EXPECT_TRUE(waitUntilQuiet(h->backend));
    h.reset();
    resources.reset();
    TestFixture::TearDown();
  }

  // Pushes the page as the ranking does and waits for its answer.
  void open(const std::string& answer, std::optional<int64_t> rankId = 42) {
    // The answer is scripted before the push, since the page sends its request without further
    // prompting once it is up.
    h->backend.reply(kLikes, answer);
    push(rankId);
    settle();
  }
  // With no rankId the setter is not called at all, so the page's own default goes into the
  // request.
  void push(std::optional<int64_t> rankId) {
    page = std::make_shared<PLRankingListLikeViewController>();
    if (rankId) page->setRankIdStr(*rankId);
    nav->pushViewController(page, false);
    h->pump();
  }
  // The order counts. A back-end that has not yet been asked is quiet too, so the request is
  // awaited first, then its end, and then the clock moves on for timed work. A request left over
  // from an earlier round would satisfy the first wait, which is why looping tests reset the
  // back-end. A failed ASSERT here leaves only this helper, not the calling test.
  void settle() {
    ASSERT_TRUE(os::MainQueue::runUntil([&] { return !h->backend.requests(kLikes).empty(); }));
    ASSERT_TRUE(waitUntilQuiet(h->backend));
    h->advance(0.5);
  }
  ui::CollectionView& grid() { return *page->likeCollectionView(); }
  // Gives null when the grid has no cell for the item or the cell is of another class, so tests
  // that scroll or loop check the result first.
  PLRankingListLikeCollectionViewCell* cell(int64_t item) {
    return dynamic_cast<PLRankingListLikeCollectionViewCell*>(
        grid().cellForItemAtIndexPath({0, item}));
  }
  // Asks the shared indicator rather than the page, so it still works after the page has been
  // released. A missing back view counts as not shown.
  bool loadingShown() {
    auto back = PLLoading::sharedInstance().backView();
    return back && h->isVisible(back.get());
  }
  bool emptyShown() { return h->isVisible(page->noContentView().get()); }
  // Whether the object storage was asked for the key.
  bool fetched(const std::string& key) {
    for (const auto& r : storage->requests("GET"))
      if (r.key == key) return true;
    return false;
  }
  // Has to run before open(), as the cells start their downloads once the answer is shown, and
  // before fetched(), which dereferences the optional filled here.
  void useStorage() {
    storage.emplace();
    useObjectStorage(*storage);
    grantObjectStorage(h->backend, *storage);
  }
  // Writes the picture to the path worked out for the current user, so the login in SetUp has to
  // come first. The key contains folders, hence the parent is created before the file.
  void storeLocally(const std::string& key, int side) {
    auto path = PLLocalObjectFiles::currentUserPathForKey(key);
    ASSERT_TRUE(path);
    os::fs::createDirectories(os::fs::parent(*path));
    os::fs::writeFileAtomically(*path, pngOf(side));
  }

  std::optional<ApplicationResources> resources;
  std::optional<Harness> h;
  // TearDown does not reset this, so downloads still running during its wait keep a storage to
  // talk to.
  std::optional<FakeObjectStorage> storage;
  std::shared_ptr<ui::NavigationController> nav =
      std::make_shared<ui::NavigationController>(std::make_shared<ui::ViewController>());
  std::shared_ptr<PLRankingListLikeViewController> page;
};

// ---- the request ----

TEST_F(PLRankingListLikePage, AsksOnceForTheEntrysLikesOrEntryOneWhenNoneWasGiven) {
  struct Case {
    std::optional<int64_t> rankId;
    int64_t sent;
  };
  // The second case passes no id and expects 1 in the body, which pins the page's default.
  for (const auto& c : {Case{42, 42}, Case{std::nullopt, 1}}) {
    SCOPED_TRACE(c.sent);
    h->backend.reset();
    open(likesOf(1), c.rankId);
    ASSERT_EQ(h->backend.requests(kLikes).size(), 1u);
    const auto request = *h->backend.lastRequest(kLikes);
    EXPECT_EQ(request.method, "POST");
    EXPECT_NE(request.header("Content-Type").value_or("").find("application/json"),
              std::string::npos);
    // Comparing the whole serialized body also catches an extra field, not just a wrong id.
    EXPECT_EQ(request.body, os::Value({{"bRankId", c.sent}}).dump());
    EXPECT_TRUE(request.query.empty());
    EXPECT_NE(h->label("谁给我点赞了"), nullptr);
    nav->popViewController(false);
    h->advance(0.5);
  }
}

// ---- the grid ----

TEST_F(PLRankingListLikePage, TenLikesFillRowsOfFourFromEdgeToEdge) {
  open(likesOf(10));
  EXPECT_FALSE(loadingShown());
  EXPECT_FALSE(emptyShown());
  ASSERT_EQ(grid().numberOfItemsInSection(0), 10);
  const ui::Rect frame = grid().convertRectTo(grid().bounds(), nullptr);
  EXPECT_DOUBLE_EQ(frame.minX(), 15);
  EXPECT_DOUBLE_EQ(frame.maxX(), 375 - 15);
  EXPECT_EQ(grid().backgroundColor(), ui::Color::whiteColor());
  std::vector<int> perRow(3, 0);
  for (int64_t i = 0; i < 10; ++i) {
    SCOPED_TRACE(i);
    auto* item = cell(i);
    ASSERT_NE(item, nullptr);
    // The grid is 375 - 30 = 345 wide, and 345 / 4 = 86.25. That number is exact in binary, so
    // frames can be compared with plain equality. Item 5, for example, lies at x 86.25, y 86.25.
    const double side = 86.25;
    EXPECT_EQ(item->frame().size, (ui::Size{side, side}));
    EXPECT_EQ(item->frame().y(), (i / 4) * side);
    // Full rows leave no gaps (the short last row is spread by the flow layout).
    if (i < 8) EXPECT_EQ(item->frame().x(), (i % 4) * side);
    // Counts items by the row their frame really lies in: item 9 has y 172.5, and 172.5 / 86.25
    // gives row 2. A fourth row would make at() throw.
    ++perRow.at(static_cast<size_t>(item->frame().y() / side));
    EXPECT_EQ(item->userNameLab().text(), "点赞人" + std::to_string(i));
    EXPECT_TRUE(h->isVisible(&item->userNameLab()));
    // A round avatar 0.48 of the item wide, 20 from the top, with the name 8 under it.
    const ui::Rect avatar = item->userHeaderImgView().frame();
    EXPECT_DOUBLE_EQ(avatar.width(), side * 0.48);
    EXPECT_DOUBLE_EQ(avatar.height(), avatar.width());
    EXPECT_DOUBLE_EQ(avatar.midX(), side / 2);
    EXPECT_DOUBLE_EQ(avatar.minY(), 20);
    EXPECT_DOUBLE_EQ(item->userHeaderImgView().layer().cornerRadius(), avatar.height() / 2);
    const ui::Rect name = item->userNameLab().frame();
    // The avatar is 86.25 * 0.48 = 41.4 high and ends at 61.4, so the name starts at 69.4. These
    // sums are not exact in binary, hence the tolerance.
    EXPECT_NEAR(name.minY(), avatar.maxY() + 8, 1e-9);
    EXPECT_EQ(name.x(), 0);
    EXPECT_EQ(name.width(), side);
    EXPECT_EQ(name.height(), 17);
  }
  EXPECT_EQ(perRow, (std::vector<int>{4, 4, 2}));
}

TEST_F(PLRankingListLikePage, NoLikesShowTheInvitationToLike) {
  // Besides an empty list, a missing list and a result of the wrong type (an array or a string)
  // must all count as a success without likes.
  const char* answers[] = {
      R"({"success":1,"result":{"engineerList":[]}})",
      R"({"success":1,"result":{}})",
      R"({"success":1,"result":[{"engineerName":"x"}]})",
      R"({"success":1,"result":"none"})",
  };
  for (const char* answer : answers) {
    SCOPED_TRACE(answer);
    h->backend.reset();
    open(answer);
    EXPECT_FALSE(loadingShown());
    EXPECT_EQ(grid().numberOfItemsInSection(0), 0);
    ASSERT_TRUE(emptyShown());
    EXPECT_EQ(page->noContentView()->noContentImgView()->image(),
              ui::Image::named("no_rankingLike"));
    EXPECT_EQ(page->noContentView()->noContentRemark()->text(), "去点赞吧，说不定TA会回赞呢～");
    nav->popViewController(false);
    h->advance(0.5);
  }
}

// The grid is empty here as well, so this separates a failed request from a successful one without
// likes: only the latter may show the invitation.
TEST_F(PLRankingListLikePage, AFailureToastsItsTextAndShowsNoEmptyState) {
  open(R"({"success":0,"error":"点赞列表获取失败"})");
  EXPECT_EQ(h->toast(), "点赞列表获取失败");
  EXPECT_FALSE(loadingShown());
  EXPECT_FALSE(emptyShown());
  EXPECT_EQ(grid().numberOfItemsInSection(0), 0);
}

TEST_F(PLRankingListLikePage, APageLeftBeforeTheAnswerOnlyLosesTheIndicator) {
  FakeBackend::Reply late;
  late.body = likesOf(3);
  const auto held = h->backend.holdOnce(kLikes, late);
  push(42);
  // Waits until the back-end really holds the request; otherwise the page could be gone before it
  // had asked.
  ASSERT_TRUE(os::MainQueue::runUntil([&] { return h->backend.holding() == 1; }));
  EXPECT_TRUE(loadingShown());
  nav->popViewController(false);
  // Drops the fixture's own reference, which would otherwise keep the popped page alive until the
  // answer came.
  page.reset();
  h->advance(0.5);
  h->backend.release(held);
  ASSERT_TRUE(waitUntilQuiet(h->backend));
  h->advance(0.5);
  EXPECT_FALSE(loadingShown());
  EXPECT_FALSE(h->toastVisible());
  EXPECT_EQ(h->visibleController(), nav->viewControllers().front().get());
}

// ---- head images ----

TEST_F(PLRankingListLikePage, AStoredHeadShowsAtOnceAndADownloadedOneAtTheNextConfiguration) {
  useStorage();
  // Item 0 exists only as a local file of side 8 and item 1 only in the storage with side 6, so
  // the width of a shown picture also tells where it came from.
  storeLocally(headKey(0), 8);
  storage->putObject(headKey(1), pngOf(6));
  open(likesOf(2));
  EXPECT_EQ(cell(0)->userHeaderImgView().image()->pixelWidth(), 8);
  EXPECT_EQ(cell(1)->userHeaderImgView().image(), ui::Image::named("home_engineer"));

  // The shown cell's download ran once the answer was on screen; a stored head is not fetched.
  ASSERT_TRUE(os::MainQueue::runUntil([&] { return fetched(headKey(1)); }));
  ASSERT_TRUE(waitUntilQuiet(h->backend));
  h->advance(0.5);
  // This means something only after the waits above, since an unwanted request might otherwise
  // still be on its way.
  EXPECT_FALSE(fetched(headKey(0)));
  EXPECT_TRUE(os::fs::exists(*PLLocalObjectFiles::currentUserPathForKey(headKey(1))));
  EXPECT_EQ(cell(1)->userHeaderImgView().image(), ui::Image::named("home_engineer"));
  // The file is already on disk, but the cell keeps its placeholder until it is configured again,
  // which the reload brings about.
  grid().reloadData();
  h->pump();
  EXPECT_EQ(cell(1)->userHeaderImgView().image()->pixelWidth(), 6);
}

TEST_F(PLRankingListLikePage, ADraggedInCellsDownloadWaitsForTheDragToEndAPrefetchDoesNot) {
  useStorage();
  constexpr int kCount = 100;  // 25 rows
  for (int i = 0; i < kCount; ++i) storage->putObject(headKey(i), pngOf(4));
  open(likesOf(kCount));
  ASSERT_TRUE(os::MainQueue::runUntil([&] { return fetched(headKey(0)); }));
  ASSERT_TRUE(waitUntilQuiet(h->backend));
  // Forgets the first screen's downloads, so that fetched() below speaks only of what the drag set
  // off.
  storage->clearRequests();

  // One long move of the finger, which stays down.
  const ui::Rect area = grid().convertRectTo(grid().bounds(), nullptr);
  const ui::Point from{area.midX(), area.maxY() - 20};
  auto finger = h->drag(from, {from.x, from.y - 500}, 0.1, 1, false);
  h->pump();
  const auto shown = grid().indexPathsForVisibleItems();
  ASSERT_FALSE(shown.empty());
  const int64_t lastShown = shown.back().item();
  // Item 40 opens row 10, at y 862.5, and must lie inside the dragged-in area. The item checked as
  // prefetched is lastShown + 8, two rows further on, so it must still be below 100 to have a
  // stored object.
  ASSERT_GT(lastShown, 40);
  ASSERT_LT(lastShown + 8, kCount);
  ASSERT_NE(cell(40), nullptr);
  // An item a row or two ahead was prefetched at once; the cells that came into view wait.
  ASSERT_TRUE(os::MainQueue::runUntil([&] { return fetched(headKey(lastShown + 8)); }));
  // The prefetch has been seen by now, and a little more time passes, so the missing request for
  // item 40 is not just a matter of looking too early.
  h->advance(0.05);
  EXPECT_FALSE(fetched(headKey(40)));

  h->release(finger);
  // The grid may coast after the finger lifts, so the waiting download is given the full
  // deceleration time.
  h->advance(ui::ScrollView::kDecelerationDuration);
  EXPECT_TRUE(os::MainQueue::runUntil([&] { return fetched(headKey(40)); }));
  EXPECT_TRUE(waitUntilQuiet(h->backend));
}

TEST_F(PLRankingListLikePage, AnEscapingHeadKeyShowsThePlaceholderAndWritesNothing) {
  useStorage();
  // Two folders down and three up: the key ends one level above the folder it is resolved against.
  const std::string escaping = "new/engineer/../../../escape.png";
  // The object really exists, so the placeholder cannot be put down to a failed lookup in the
  // storage.
  storage->putObject(escaping, pngOf(4));
  const std::string answer =
      os::Value{
          {"success", 1},
          {"result",
           {{"engineerList", os::Value::array({{{"engineerName", "甲"}, {"headImg", escaping}}})}}}}
          .dump();
  open(answer);
  EXPECT_EQ(cell(0)->userHeaderImgView().image(), ui::Image::named("home_engineer"));
  EXPECT_TRUE(waitUntilQuiet(h->backend));
  h->advance(0.5);
  const std::string files = PLLocalObjectFiles::filesFolderForUser("A1");
  // Looks in the user's files folder and three levels above it, so the check does not hang on
  // which folder the key is resolved against.
  for (const auto& folder : {files, os::fs::parent(files), os::fs::parent(os::fs::parent(files)),
                             os::fs::parent(os::fs::parent(os::fs::parent(files)))}) {
    SCOPED_TRACE(folder);
    EXPECT_FALSE(os::fs::exists(folder + "/escape.png"));
  }
}

}  // namespace
