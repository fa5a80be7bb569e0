// The common-functions row: which tiles a role sees and in which order, their badges and the "新"
// mark, and what a tap reports.
#include "manager_home/PLHomeCommonFunctionTableViewCell.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "foundation/session/PLSingleton.h"
#include "platform/os/UserDefaults.h"
#include "platform/ui/CollectionViewLayout.h"
#include "tests/ui/widgets/WidgetScene.h"

namespace {

struct Recorder : PLHomeCommonFunctionTableViewCellDelegate {
  void homeCommonDidSelectTableViewIndexPathRowOfItemWithItemIndex(int64_t index) override {
    taps.push_back(index);
  }
  std::vector<int64_t> taps;
};

// The user is signed in before the cell is built and configured, because the tiles depend on the
// permission. The constructor always ends with the engineer configuration, so a test of
// administrator data switches a row that has already been configured once.
struct Row : WidgetScene {
  // A user with the permission text (none: nobody signed in) and the engineer home data.
  Row(std::optional<std::string> permission, const char* engineer) {
    // Without a permission the singleton is left untouched, so that case needs it to hold no user
    // beforehand.
    if (permission) {
      auto user = PLUserModel::model();
      user->accountId = "A1";
      user->setPermission(*permission);
      PLSingleton::shareInstance().setUser(user);
    }
    cell = std::make_shared<PLHomeCommonFunctionTableViewCell>(
        ui::TableViewCellStyle::Default, PLHomeCommonFunctionTableViewCell::kReuseIdentifier);
    cell->setFrame({0, 100, 375, 215});
    show(cell);
    cell->setDelegate(recorder);
    configure(engineer);
  }
  // A null text is passed on as a null model. The layout and the pump must come before the tiles
  // are read, since tile() only finds cells that have been laid out.
  void administrator(const char* result) {
    cell->configAdministractorModel(
        result ? PLHomeResultModel::fromDictionary(*os::parseJSON(result)) : nullptr);
    cell->layoutIfNeeded();
    h.pump();
  }
  // In a flow layout that scrolls sideways the lines are columns, so the line spacing is the gap
  // between them.
  double columnGap() {
    return static_cast<ui::CollectionViewFlowLayout&>(
               cell->cellCollectionView().collectionViewLayout())
        .minimumLineSpacing;
  }
  void configure(const char* engineer) {
    cell->configEngneerModelWithEngneerModel(
        engineer ? PLHomeOtherModel::fromDictionary(*os::parseJSON(engineer)) : nullptr);
    cell->layoutIfNeeded();
    h.pump();
  }
  // Gives null for a tile that has no cell at the moment, which callers have to check.
  PLHomeCommonFunctionCollectionViewCell* tile(int64_t i) {
    return dynamic_cast<PLHomeCommonFunctionCollectionViewCell*>(
        cell->cellCollectionView().cellForItemAtIndexPath(ui::IndexPath::forItem(i, 0)));
  }
  // Each tile's title, with its badge's text in brackets while the badge shows.
  std::vector<std::string> tiles() {
    std::vector<std::string> out;
    for (int64_t i = 0; i < cell->cellCollectionView().numberOfItemsInSection(0); ++i) {
      auto* t = tile(i);
      // A missing cell becomes an entry of its own, so a comparison fails with a readable list
      // rather than a crash.
      if (!t) {
        out.push_back("(not laid out)");
        continue;
      }
      std::string text = t->cellTitleLab().text();
      if (!t->iconView().isHidden()) text += "[" + t->iconView().contentLab().text() + "]";
      out.push_back(text);
    }
    return out;
  }

  std::shared_ptr<Recorder> recorder = std::make_shared<Recorder>();
  std::shared_ptr<PLHomeCommonFunctionTableViewCell> cell;
};

using Tiles = std::vector<std::string>;

TEST(PLHomeCommonFunctionTableViewCell, TilesFollowTheWholeRoleAndTheGrabSheet) {
  struct Case {
    const char* what;
    std::optional<std::string> permission;
    const char* engineer;
    Tiles tiles;
  };
  // Both texts carry three orders to grab, so that without the grab sheet the count must vanish
  // along with its tile.
  const char* withGrab = R"({"showGrabSheet":true,"stayRobCount":3,"unreadMessage":150})";
  const char* noGrab = R"({"showGrabSheet":false,"stayRobCount":3,"unreadMessage":2})";
  // The permission is matched as a whole: "AP01AP03" contains the engineer's code and still gets
  // the three fallback tiles, with no badges even though the data has counts. An unread count of
  // 150 is shown in full, not capped.
  const Case cases[] = {
      {"engineer with the grab sheet",
       "AP01",
       withGrab,
       {"接单中心[3]", "房产档案[新]", "排行榜", "消息中心[150]"}},
      {"engineer without it", "AP01", noGrab, {"房产档案[新]", "排行榜", "消息中心[2]"}},
      {"engineer before the data", "AP01", nullptr, {"房产档案[新]", "排行榜", "消息中心"}},
      {"two tiles", "AP07", withGrab, {"排行榜", "消息中心[150]"}},
      {"two tiles, AP02", "AP02", noGrab, {"排行榜", "消息中心[2]"}},
      {"several codes are another role", "AP01AP03", withGrab, {"接单中心", "房产档案", "排行榜"}},
      {"nobody signed in", std::nullopt, withGrab, {"接单中心", "房产档案", "排行榜"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Row r(c.permission, c.engineer);
    EXPECT_EQ(r.tiles(), c.tiles);
    EXPECT_EQ(r.h.label("常用功能") != nullptr, true);
  }
}

TEST(PLHomeCommonFunctionTableViewCell, BadgesComeAndGoWithTheDataAndTheOpenedPropertyFile) {
  Row r("AP01", R"({"showGrabSheet":true,"stayRobCount":1,"unreadMessage":4})");
  EXPECT_EQ(r.tiles(), (Tiles{"接单中心[1]", "房产档案[新]", "排行榜", "消息中心[4]"}));
  // Counts below one show no badge; a stored flag, whatever its value, drops the mark.
  os::UserDefaults::standard().setBool(PLHomeCommonFunctionTableViewCell::kPropertyFileNewKey,
                                       false);
  // Configuring again makes the row take up the stored flag along with the new counts. Zero and -2
  // both hide their badges, while all four tiles stay.
  r.configure(R"({"showGrabSheet":true,"stayRobCount":0,"unreadMessage":-2})");
  EXPECT_EQ(r.tiles(), (Tiles{"接单中心", "房产档案", "排行榜", "消息中心"}));
}

TEST(PLHomeCommonFunctionTableViewCell, ATapReportsTheTilesPositionNotItsFunction) {
  Row r("AP01", R"({"showGrabSheet":false})");
  for (int64_t i = 0; i < 3; ++i)
    r.h.tapItem(&r.cell->cellCollectionView(), ui::IndexPath::forItem(i, 0));
  EXPECT_EQ(r.recorder->taps, (std::vector<int64_t>{0, 1, 2}));
  // Without the grab sheet the property file moves up to position 0, so a receiver of the tap has
  // to ask functionAt what the position means.
  EXPECT_EQ(r.cell->functionAt(0), PLHomeCommonFunctionTableViewCell::PropertyFile);
}

TEST(PLHomeCommonFunctionTableViewCell, TheAdministratorGridCountsUnreadMessagesOnly) {
  struct Case {
    const char* what;
    std::optional<std::string> permission;
    const char* result;
    Tiles tiles;
  };
  // Only AP03, AP04 and AP05 get the unread badge here. AP02 and AP07 show none for a count of 5,
  // although the engineer data does give them one.
  const Case cases[] = {
      {"region head", "AP03", R"({"unreadMessage":5})", {"房产档案", "排行榜", "消息中心[5]"}},
      {"city head", "AP04", R"({"unreadMessage":150})", {"房产档案", "排行榜", "消息中心[150]"}},
      {"company head", "AP05", R"({"unreadMessage":1})", {"房产档案", "排行榜", "消息中心[1]"}},
      {"no unread", "AP03", R"({"unreadMessage":0})", {"房产档案", "排行榜", "消息中心"}},
      {"a negative count", "AP04", R"({"unreadMessage":-1})", {"房产档案", "排行榜", "消息中心"}},
      {"no count", "AP05", R"({})", {"房产档案", "排行榜", "消息中心"}},
      {"before the data", "AP05", nullptr, {"房产档案", "排行榜", "消息中心"}},
      {"two tiles", "AP02", R"({"unreadMessage":5})", {"排行榜", "消息中心"}},
      {"two tiles, AP06", "AP06", R"({"unreadMessage":5})", {"排行榜", "消息中心"}},
      {"two tiles, AP07", "AP07", R"({"unreadMessage":5})", {"排行榜", "消息中心"}},
      {"several codes", "AP01AP03", R"({"unreadMessage":5})", {"接单中心", "房产档案", "排行榜"}},
      {"nobody signed in",
       std::nullopt,
       R"({"unreadMessage":5})",
       {"接单中心", "房产档案", "排行榜"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The row is first configured without engineer data, so the badges checked below can come only
    // from the administrator's result.
    Row r(c.permission, nullptr);
    r.administrator(c.result);
    EXPECT_TRUE(r.cell->isAdmim());
    EXPECT_EQ(r.tiles(), c.tiles);
  }
}

TEST(PLHomeCommonFunctionTableViewCell, AnAdministratorRowReusesTilesWithoutTheirOldBadges) {
  // The tiles first show an engineer's badges, then the same row takes administrator data for a
  // user who became a company head: no "新" and no order count survive, the gap stays.
  Row r("AP01", R"({"showGrabSheet":true,"stayRobCount":3,"unreadMessage":2})");
  EXPECT_EQ(r.tiles(), (Tiles{"接单中心[3]", "房产档案[新]", "排行榜", "消息中心[2]"}));
  EXPECT_EQ(r.columnGap(), 1);
  auto user = PLSingleton::shareInstance().user();
  // The signed-in user is changed in place, and the row shows the new role's tiles once it is next
  // configured.
  user->setPermission("AP05");
  r.administrator(R"({"unreadMessage":0})");
  EXPECT_EQ(r.tiles(), (Tiles{"房产档案", "排行榜", "消息中心"}));
  EXPECT_EQ(r.columnGap(), 1);
  r.administrator(R"({"unreadMessage":8})");
  // The message badge goes from 2 to none and then to 8, so a hidden badge must come back on a
  // reused tile.
  EXPECT_EQ(r.tiles(), (Tiles{"房产档案", "排行榜", "消息中心[8]"}));
  // A tap reports the position, not the function.
  r.h.tapItem(&r.cell->cellCollectionView(), ui::IndexPath::forItem(1, 0));
  EXPECT_EQ(r.recorder->taps, std::vector<int64_t>{1});
  // With the order tile gone the ranking sits at position 1; in the engineer's four tiles it was
  // at 2.
  EXPECT_EQ(r.cell->functionAt(1), PLHomeCommonFunctionTableViewCell::Ranking);
}

}  // namespace
