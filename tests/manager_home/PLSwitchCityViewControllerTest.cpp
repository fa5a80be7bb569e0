// The city and company switch against the fake back-end: the entries of the user's level, how
// they are labelled and highlighted, what a choice reports, the grid's geometry and a failure.
#include "manager_home/PLSwitchCityViewController.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "foundation/session/PLSingleton.h"
#include "manager_home/PLSwitchCityCollectionHeaderView.h"
#include "manager_home/PLSwitchCityCollectionViewCell.h"
#include "platform/os/ClassRegistry.h"
#include "platform/os/DispatchQueue.h"
#include "tests/missions/list/search/MissionScreenScene.h"
#include "ui/style/PLConstants.h"

namespace {

constexpr const char* kRegions = "app/home/queryRegionCode";
using Texts = std::vector<std::string>;

const std::string kList = R"({"success":1,"result":{"regionList":[
  {"title":"服务器的区","value":"r0","companyList":[{"title":"一号公司","value":"c1"}]},
  {"title":"华北区","value":"r2","companyList":[{"title":"X公司","value":"c2"},
    {"title":"公司","value":"c3"},{"title":"A","value":"c4"},{"title":"无编号公司"}]},
  {"value":"r3"},
  {"title":"西区","value":"r4","companyList":[]}]}})";

struct Switch : MissionScreenScene {
  // `lastId` / `lastName`: the opener's current choice; `withBlock`: whether it listens.
  explicit Switch(const std::string& permission, const os::Value& user = os::Value::object(),
                  const std::string& reply = kList,
                  std::optional<std::string> lastId = std::nullopt,
                  std::optional<std::string> lastName = std::nullopt, bool withBlock = true) {
    PLSingleton::shareInstance().user();
    os::DispatchQueue::setInline(true);
    os::Value info = user;
    info["accountId"] = "A1";
    info["permission"] = permission;
    PLSingleton::shareInstance().saveUserInfo(info);
    h.backend.reply(kRegions, reply);
    // The first answer waits, so the indicator is read while the request is out.
    FakeBackend::Reply first;
    first.body = reply;
    const auto held = h.backend.holdOnce(kRegions, first);
    screen = std::make_shared<PLSwitchCityViewController>();
    screen->setLastCityId(lastId);
    screen->setLastCityName(lastName);
    if (withBlock)
      screen->setDidSelectCityInfo([this](const os::Value& city) {
        chosen.push_back(city);
        stillShownWhenChosen = h.visibleController() == screen.get();
      });
    nav->pushViewController(screen, false);
    EXPECT_TRUE(waitFor([&] { return h.backend.holding() == 1; }));
    h.pump();
    loadingWhileAsked = loadingShown();
    h.backend.release(held);
    settle();
    h.advance(0.5);
  }
  ui::CollectionView& grid() { return *screen->cityCollectionView(); }
  PLSwitchCityCollectionHeaderView* header(int64_t section) {
    return dynamic_cast<PLSwitchCityCollectionHeaderView*>(grid().supplementaryViewForElementKind(
        ui::kCollectionElementKindSectionHeader, ui::IndexPath::forItem(0, section)));
  }
  PLSwitchCityCollectionViewCell* cell(int64_t section, int64_t item) {
    grid().scrollToItemAtIndexPath(ui::IndexPath::forItem(item, section), 0, false);
    h.pump();
    return dynamic_cast<PLSwitchCityCollectionViewCell*>(
        grid().cellForItemAtIndexPath(ui::IndexPath::forItem(item, section)));
  }
  Texts titles() {
    Texts out;
    for (int64_t s = 0; s < grid().numberOfSections(); ++s)
      out.push_back(header(s)->cityNameLab().text());
    return out;
  }
  std::string requestCode() { return h.backend.lastRequest(kRegions)->json()["code"]; }
  void tapHeader(int64_t section) {
    h.tap(&header(section)->cityInfoButton());
    h.advance(0.5);
  }
  void tapCompany(int64_t section, int64_t item) {
    cell(section, item);
    h.tapItem(&grid(), ui::IndexPath::forItem(item, section));
    h.advance(0.5);
  }
  bool popped() { return h.visibleController() != screen.get(); }

  std::shared_ptr<PLSwitchCityViewController> screen;
  std::vector<os::Value> chosen;
  bool stillShownWhenChosen = false;
  bool loadingWhileAsked = false;
};

const os::Value kRegionUser = os::Value{{"regionName", "华东区"}, {"regionCode", "0105"}};

TEST(PLSwitchCityViewController, TheEntriesFollowTheUsersLevel) {
  struct Case {
    const char* what;
    std::string permission;
    os::Value user;
    std::string code;
    Texts titles;
  };
  const Case cases[] = {
      {"group", "AP03", kRegionUser, "01", {"集团", "服务器的区", "华北区", "", "西区"}},
      {"region", "AP04", kRegionUser, "0105", {"华东区", "华北区", "", "西区"}},
      {"region without a code", "AP04", os::Value::object(), "0102", {"", "华北区", "", "西区"}},
      {"several codes", "AP03AP07", kRegionUser, "01", {"华东区", "华北区", "", "西区"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Switch s(c.permission, c.user);
    EXPECT_TRUE(s.loadingWhileAsked);
    EXPECT_FALSE(s.loadingShown());
    EXPECT_EQ(s.requestCode(), c.code);
    EXPECT_EQ(s.h.backend.lastRequest(kRegions)->json().size(), 1u);
    EXPECT_EQ(s.titles(), c.titles);
    EXPECT_NE(s.h.label("切换城市"), nullptr);
  }
}

TEST(PLSwitchCityViewController, TheGroupEntryHasNoPillsAndReportsTheWholeGroup) {
  Switch s("AP03", kRegionUser);
  EXPECT_EQ(s.grid().numberOfItemsInSection(0), 0);
  EXPECT_EQ(s.screen->insetForSectionAtIndex(s.grid(), s.grid().collectionViewLayout(), 0),
            (ui::EdgeInsets{0, 15, 0, 15}));
  EXPECT_EQ(s.screen->insetForSectionAtIndex(s.grid(), s.grid().collectionViewLayout(), 1),
            (ui::EdgeInsets{0, 15, 40, 15}));
  // Only the link's part of a header reacts.
  s.h.tap(&s.header(0)->cityNameLab());
  s.h.advance(0.5);
  EXPECT_TRUE(s.chosen.empty());
  s.tapHeader(0);
  EXPECT_EQ(
      s.chosen,
      (std::vector<os::Value>{os::Value{{"cityId", "01"}, {"cityName", "集团"}, {"cityType", 2}}}));
  EXPECT_TRUE(s.stillShownWhenChosen);
  EXPECT_TRUE(s.popped());
}

TEST(PLSwitchCityViewController, ARegionUserSeesAndReportsItsOwnRegionFirst) {
  Switch s("AP04", kRegionUser, kList, std::nullopt, std::string("上次"));
  // The first entry keeps its companies.
  EXPECT_EQ(s.cell(0, 0)->cellContentLab().text(), "一号");
  s.tapHeader(0);
  ASSERT_EQ(s.chosen.size(), 1u);
  EXPECT_EQ(s.chosen[0], (os::Value{{"cityId", "0105"}, {"cityName", "华东区"}, {"cityType", 2}}));

  // An entry without a title reports the opener's name; one without companies has no pills.
  Switch t("AP04", kRegionUser, kList, std::nullopt, std::string("上次"));
  EXPECT_EQ(t.grid().numberOfItemsInSection(2), 0);
  t.tapHeader(2);
  ASSERT_EQ(t.chosen.size(), 1u);
  EXPECT_EQ(t.chosen[0], (os::Value{{"cityId", "r3"}, {"cityName", "上次"}, {"cityType", 2}}));
}

TEST(PLSwitchCityViewController, ACompanyIsShownAndReportedWithoutAFinalGongSi) {
  struct Case {
    int64_t item;
    std::string name;
    std::string id;
  };
  for (const auto& c :
       {Case{0, "X", "c2"}, Case{1, "", "c3"}, Case{2, "A", "c4"}, Case{3, "无编号", ""}}) {
    SCOPED_TRACE(c.item);
    Switch s("AP04", kRegionUser);
    EXPECT_EQ(s.cell(1, c.item)->cellContentLab().text(), c.name);
    s.tapCompany(1, c.item);
    ASSERT_EQ(s.chosen.size(), 1u);
    EXPECT_EQ(s.chosen[0], (os::Value{{"cityId", c.id}, {"cityName", c.name}, {"cityType", 3}}));
    EXPECT_TRUE(s.stillShownWhenChosen);
    EXPECT_TRUE(s.popped());
  }
  // Nobody listening: the choice still closes the screen.
  Switch s("AP04", kRegionUser, kList, std::nullopt, std::nullopt, false);
  s.tapCompany(1, 0);
  EXPECT_TRUE(s.popped());
}

TEST(PLSwitchCityViewController, OnlyTheCurrentCompanyIsHighlighted) {
  struct Case {
    const char* what;
    std::optional<std::string> lastId;
    std::vector<bool> current;  // the pills of the second entry
  };
  const Case cases[] = {
      {"a company", std::string("c3"), {false, true, false, false}},
      {"an entry's id", std::string("r2"), {false, false, false, false}},
      {"no id", std::nullopt, {false, false, false, true}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Switch s("AP04", kRegionUser, kList, c.lastId);
    for (int64_t i = 0; i < 4; ++i) {
      auto* pill = s.cell(1, i);
      ASSERT_NE(pill, nullptr);
      const bool current = c.current[static_cast<size_t>(i)];
      EXPECT_EQ(pill->cellContentLab().textColor(),
                current ? PLThemeGreenColor() : PLRGBColor(102, 102, 102))
          << i;
      EXPECT_EQ(pill->contentView().layer().borderColor(),
                current ? PLThemeGreenColor() : PLRGBColor(240, 240, 240))
          << i;
      EXPECT_EQ(pill->contentView().backgroundColor(),
                current ? PLRGBColor(0, 186, 145, 0.1) : ui::Color::whiteColor())
          << i;
    }
  }
}

TEST(PLSwitchCityViewController, FourPillsToARowUnderHeadersAcrossTheView) {
  Switch s("AP04", kRegionUser);
  auto* pill = s.cell(1, 0);
  ASSERT_NE(pill, nullptr);
  EXPECT_EQ(pill->frame().size, (ui::Size{75, 32}));
  EXPECT_EQ(pill->frame().minX(), 15);
  EXPECT_EQ(s.cell(1, 3)->frame().minX(), 15 + 3 * 90);
  EXPECT_EQ(s.header(1)->frame().size, (ui::Size{375, 56}));
}

TEST(PLSwitchCityViewController, AFailureIsToldAndLeavesTheGridEmpty) {
  Switch s("AP03", kRegionUser, R"({"success":0,"error":"区域加载失败"})");
  EXPECT_EQ(s.h.toast(), "区域加载失败");
  EXPECT_FALSE(s.loadingShown());
  EXPECT_EQ(s.grid().numberOfSections(), 0);
  EXPECT_TRUE(s.screen->citiInfoArrary().empty());
}

TEST(PLSwitchCityViewController, IsMadeByItsClassName) {
  EXPECT_TRUE(
      os::ClassRegistry::shared().create<PLSwitchCityViewController>("PLSwitchCityViewController"));
}

}  // namespace
