// The ranking's views as a person sees them: a row's name, count and head image (also when the
// row is reused or a download ends late), and the filter strip's tabs: their titles, arrows and
// what each tap reports.
#include "order_centre/PLHomeScambleRankListTableViewCell.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/storage_client/PLLocalObjectFiles.h"
#include "order_centre/PLHomeScrambleListViewController.h"
#include "order_centre/PLScrambleListShiftView.h"
#include "order_centre/PLScrambleListSiftCollectionViewCell.h"
#include "platform/device/ObjectStorageClient.h"
#include "platform/os/FileSystem.h"
#include "platform/os/MainQueue.h"
#include "tests/missions/list/search/MissionScreenScene.h"
#include "tests/support/foundation/StorageCredential.h"
#include "tests/support/platform/FakeObjectStorage.h"
#include "ui/style/PLConstants.h"

namespace {

constexpr const char* kProjects = "app/scramble/queryEngineerProjectId";
constexpr const char* kRanking = "app/scramble/accumulativeRankingSnatchOrders";
constexpr const char* kCredential = "uaa/app/base/auth/getOssAccessToken";
constexpr const char* kHeadKey = "demo/head/engineer-1.png";

std::string nameOf(const ui::ImagePtr& image) {
  return image ? image->name() : "(none)";
}

struct Row {
  const char* name;
  std::optional<std::int64_t> count;
  const char* headImg;
};
std::string ranking(const std::vector<Row>& rows) {
  os::Value result = os::Value::array();
  std::int64_t id = 1;
  for (const auto& r : rows) {
    os::Value o = {{"engineerId", id++}, {"engineerName", r.name}, {"headImg", r.headImg}};
    if (r.count) o["scrambleCount"] = *r.count;
    result.push_back(o);
  }
  return os::Value{{"success", 1}, {"result", result}}.dump();
}
std::string projects(const std::vector<std::string>& names) {
  os::Value result = os::Value::array();
  std::int64_t id = 8101;
  for (const auto& n : names) result.push_back({{"productName", n}, {"productId", id++}});
  return os::Value{{"success", 1}, {"result", result}}.dump();
}

struct RowScene : MissionScreenScene {
  RowScene() {
    os::ObjectStorageClient::setDefaultEndpoint(storage.endpoint());
    const os::Data png = ui::Image::filled(ui::Color::blueColor(), {4, 4}, 1)->pngData();
    storage.putObject(kHeadKey, std::string(png.begin(), png.end()));
  }
  void open(const std::string& firstRanking,
            const std::vector<std::string>& names = {"示例花园", "示例公馆"}) {
    h.backend.reply(kProjects, projects(names));
    h.backend.reply(kRanking, firstRanking);
    pushBelowTheBar();
    settle();
  }
  PLHomeScambleRankListTableViewCell* row(std::int64_t index) {
    h.pump();
    auto& table = screen->listTableView();
    for (auto* c : table.visibleCells())
      if (auto path = table.indexPathForCell(c); path && path->row == index)
        return dynamic_cast<PLHomeScambleRankListTableViewCell*>(c);
    return nullptr;
  }
  // Picks "本月排名" in the kind tab's drop-down.
  void chooseMonth() {
    h.tapItem(&screen->siftNavBar().siftCollectionView(), ui::IndexPath::forItem(0, 0));
    h.pump();
    ASSERT_NE(screen->siftView(), nullptr);
    h.tapRow(&screen->siftView()->siftTableView(), ui::IndexPath::forRow(1, 0));
    h.pump();
  }
  PLScrambleListSiftCollectionViewCell* tab(std::int64_t index) {
    h.pump();
    return dynamic_cast<PLScrambleListSiftCollectionViewCell*>(
        screen->siftNavBar().siftCollectionView().cellForItemAtIndexPath(
            ui::IndexPath::forItem(index, 0)));
  }

  FakeObjectStorage storage;
  // As the order centre shows it: a page below its bar.
  void pushBelowTheBar() {
    screen->setEdgesForExtendedLayout(ui::EdgeNone);
    push(screen);
  }

  std::shared_ptr<PLHomeScrambleListViewController> screen =
      std::make_shared<PLHomeScrambleListViewController>();
};

TEST(PLHomeScambleRankListTableViewCell, ARowShowsTheNameAndTheCountWithZeroForNone) {
  RowScene s;
  s.open(ranking({{"甲", 12, ""}, {"乙", std::nullopt, ""}, {"丙", 0, ""}}));
  struct Case {
    std::int64_t row;
    const char* name;
    const char* count;
  };
  for (const auto& c : {Case{0, "甲", "12单"}, Case{1, "乙", "0单"}, Case{2, "丙", "0单"}}) {
    SCOPED_TRACE(c.row);
    auto* row = s.row(c.row);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->cellUserNameLab().text(), c.name);
    EXPECT_EQ(row->cellUserOrderLab().text(), c.count);
  }
}

TEST(PLHomeScambleRankListTableViewCell,
     AFreshRowWithoutAHeadImageShowsTheStartImageAndLoadsNothing) {
  RowScene s;
  grantObjectStorage(s.h.backend, s.storage);
  s.open(ranking({{"甲", 3, ""}, {"乙", 2, ""}}));
  for (std::int64_t i = 0; i < 2; ++i)
    EXPECT_EQ(nameOf(s.row(i)->cellImgView().image()), "pl_user_header_admin");
  EXPECT_TRUE(s.h.backend.requests(kCredential).empty());
}

TEST(PLHomeScambleRankListTableViewCell, AReusedRowNeverShowsItsEarlierRecordsFace) {
  struct Case {
    const char* name;
    bool lateDownload;  // the first record's download ends after the row got the next record
  };
  for (const auto& c : {Case{"download done first", false}, Case{"download ends late", true}}) {
    SCOPED_TRACE(c.name);
    RowScene s;
    grantObjectStorage(s.h.backend, s.storage);
    std::uint64_t held = 0;
    if (c.lateDownload) {
      FakeBackend::Reply grant;
      grant.body = objectStorageGrant(s.storage).dump();
      held = s.h.backend.holdOnce(kCredential, grant);
    }
    s.open(ranking({{"甲", 3, kHeadKey}}));
    if (c.lateDownload) {
      ASSERT_TRUE(os::MainQueue::runUntil([&] { return s.h.backend.holding() == 1; }, 10));
      EXPECT_EQ(nameOf(s.row(0)->cellImgView().image()), "pl_user_header_admin");
    } else {
      EXPECT_EQ(nameOf(s.row(0)->cellImgView().image()), "");  // the downloaded photo
    }
    auto* first = s.row(0);
    s.h.backend.reply(kRanking, ranking({{"乙", 1, ""}}));
    s.chooseMonth();
    ASSERT_TRUE(os::MainQueue::runUntil(
        [&] {
          s.h.pump();
          return s.screen->listDataArray().size() == 1 &&
                 s.screen->listDataArray()[0]->engineerName == "乙";
        },
        10));
    if (c.lateDownload) s.h.backend.release(held);
    s.settle();
    auto* row = s.row(0);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row, first);  // the same row, reused
    EXPECT_EQ(row->cellUserNameLab().text(), "乙");
    EXPECT_EQ(nameOf(row->cellImgView().image()), "pl_user_header_admin");
  }
}

// Object storage holds "demo/head/1" beside "demo/head/1/head.png"; the user's Files folder can
// hold only one of them. With one stored, the other key (the folder of the stored one, or a key
// below its file) is no stored file: the rows and the own-place card show the placeholder, the
// screen keeps running, and the stored file stays as it was.
TEST(PLHomeScambleRankListTableViewCell, AKeyNamingAFolderOfAStoredKeyShowsThePlaceholder) {
  struct Case {
    const char* name;
    const char* storedKey;
    const char* shownKey;
  } cases[] = {
      {"the folder of a stored key", "demo/head/1/head.png", "demo/head/1"},
      {"a key below a stored key's file", "demo/head/1", "demo/head/1/head.png"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RowScene s;
    grantObjectStorage(s.h.backend, s.storage);
    signInUser("1");  // engineer 1: the first row and the own-place card
    const os::Data png = ui::Image::filled(ui::Color::redColor(), {4, 4}, 1)->pngData();
    const std::string bytes(png.begin(), png.end());
    s.storage.putObject(c.shownKey, bytes);  // the object is there to fetch
    const auto stored = PLLocalObjectFiles::currentUserPathForKey(c.storedKey);
    ASSERT_TRUE(stored);
    ASSERT_TRUE(os::fs::writeFileAtomically(*stored, bytes));
    s.open(ranking({{"甲", 3, c.shownKey}, {"乙", 2, c.shownKey}}));
    ASSERT_TRUE(s.waitFor([&] {
      return nameOf(s.screen->listHeaderView().headerUserImageView().image()) == "占位图";
    }));
    for (std::int64_t i = 0; i < 2; ++i) {
      ASSERT_NE(s.row(i), nullptr);
      EXPECT_EQ(nameOf(s.row(i)->cellImgView().image()), "占位图") << i;
    }
    EXPECT_EQ(os::fs::readFile(*stored), bytes);
    EXPECT_FALSE(PLLocalObjectFiles::currentUserStoredFileForKey(c.shownKey));
  }
}

TEST(PLScrambleListSiftCollectionViewCell, ALongTitleIsCutInTheMiddle) {
  RowScene s;
  const std::string longName = "开头示例超长名称的项目甲乙丙丁戊己庚辛壬癸子丑寅卯结尾";
  s.open(ranking({{"甲", 1, ""}}), {longName, "示例公馆"});
  auto* tab = s.tab(1);
  ASSERT_NE(tab, nullptr);
  EXPECT_EQ(tab->contentLab().text(), longName);
  const std::string shown = tab->contentLab().displayedText();
  EXPECT_NE(shown, longName);
  EXPECT_EQ(shown.rfind("开头", 0), 0u) << shown;
  EXPECT_EQ(shown.substr(shown.size() - std::string("结尾").size()), "结尾") << shown;
  EXPECT_NE(shown.find("…"), std::string::npos) << shown;
}

TEST(PLScrambleListShiftView, OnlyTheOpenTabShowsTheGreenArrow) {
  RowScene s;
  s.open(ranking({{"甲", 1, ""}}));
  struct Step {
    std::int64_t tapped;
    std::vector<const char*> arrows;
  };
  const Step steps[] = {
      {1, {"mission_trangle_9x6.5", "ranklist_arrowgreen"}},
      {1, {"mission_trangle_9x6.5", "mission_trangle_9x6.5"}},
      {0, {"ranklist_arrowgreen", "mission_trangle_9x6.5"}},
  };
  for (const auto& step : steps) {
    s.h.tapItem(&s.screen->siftNavBar().siftCollectionView(),
                ui::IndexPath::forItem(step.tapped, 0));
    for (std::int64_t i = 0; i < 2; ++i) {
      auto* tab = s.tab(i);
      ASSERT_NE(tab, nullptr);
      EXPECT_EQ(nameOf(tab->rightImgView().image()), step.arrows[static_cast<size_t>(i)]);
    }
  }
}

TEST(PLScrambleListShiftView, EachTapReportsTheTabAndWhetherItIsNowOpen) {
  WidgetScene s;
  auto& h = s.h;
  auto strip = std::make_shared<PLScrambleListShiftView>(ui::Rect(0, 100, PLScreenWidth(), 40), 2);
  struct Report {
    std::int64_t index;
    bool open;
    std::int64_t markSeen;  // the strip's open tab while the owner is told
    bool operator==(const Report&) const = default;
  };
  std::vector<Report> reports;
  strip->setDidSelectItemBlock([&](std::int64_t index, bool open) {
    reports.push_back({index, open, strip->siftDidSelectIndex()});
  });
  strip->setSiftDataArrary({"累计排名", "示例花园"});
  s.show(strip);
  for (std::int64_t tapped : {0, 1, 1, 1}) {
    h.tapItem(&strip->siftCollectionView(), ui::IndexPath::forItem(tapped, 0));
    h.pump();
  }
  const std::vector<Report> expected = {{0, true, 0}, {1, true, 1}, {1, false, 1}, {1, true, 1}};
  EXPECT_EQ(reports, expected);
  strip->setSiftDidSelectIndex(-1);  // the owner closes its list: no report
  EXPECT_EQ(reports.size(), expected.size());
  EXPECT_EQ(strip->siftDidSelectIndex(), -1);
}

}  // namespace
