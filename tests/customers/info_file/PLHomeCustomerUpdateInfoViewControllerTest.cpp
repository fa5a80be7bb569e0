// The customer-update detail as a person sees it: one foldable section per customer, the changed
// values under their groups in the table's order, the marks as one row, and the empty screen.
#include "customers/info_file/PLHomeCustomerUpdateInfoViewController.h"

#include <gtest/gtest.h>

#include "customers/portrait/PLHomeUserPortraitUpdateHeaderView.h"
#include "platform/ui/Storyboard.h"
#include "tests/missions/list/search/MissionScreenScene.h"

namespace {

using Screen = PLHomeCustomerUpdateInfoViewController;
using Header = PLHomeUserPortraitUpdateHeaderView;
using Row = PLHomeUserProtraitUpdateTableViewCell;

// Builds an entry through the same dictionary reading as real data, so a test leaves a field out
// simply by omitting its key.
std::shared_ptr<PLCustomerVisitUpdateModel> entry(const char* json) {
  return PLCustomerVisitUpdateModel::fromDictionary(os::Value::parse(json));
}

struct UpdateDetailScene : MissionScreenScene {
  // The entries go in before push(), because the screen chooses between the table and the empty
  // view by them.
  std::shared_ptr<Screen> open(Screen::Entries entries) {
    screen = std::make_shared<Screen>();
    screen->setTagArray(std::move(entries));
    return push(screen);
  }
  // A header is known by its button's tag, which equals its section number. Look it up again after
  // each tap instead of keeping the pointer, as folding may replace the view.
  Header* header(long section) {
    return h.find<Header>([&](const Header& v) { return v.headerButton().tag() == section; });
  }
  // The titles and values the first section's row shows, group by group.
  std::vector<std::vector<std::pair<std::string, std::string>>> shownGroups() {
    auto* row = h.find<Row>();
    EXPECT_NE(row, nullptr);
    std::vector<std::vector<std::pair<std::string, std::string>>> groups;
    // Without a row the result has no groups, so the callers' check for seven groups stops them
    // before they index into it.
    if (!row) return groups;
    for (const auto& group : row->listDatas()) {
      groups.emplace_back();
      for (const auto& r : group)
        groups.back().emplace_back(r.tagName.value_or(""), r.tagValue.value_or(""));
    }
    return groups;
  }
  std::shared_ptr<Screen> screen;
};

TEST(PLHomeCustomerUpdateInfoViewController, HeadersFoldAndUnfoldTheirSection) {
  UpdateDetailScene s;
  // The second entry has neither a name nor changes: it still gets a header, with an empty name,
  // and one row.
  s.open({entry(R"({"objName":"张三","changeData":[{"tagId":201,"tagValue":"教师"}]})"),
          entry(R"({"changeData":[]})")});
  auto& table = *s.screen->listView();
  ASSERT_EQ(table.numberOfSections(), 2);
  EXPECT_EQ(table.numberOfRowsInSection(0), 1);
  EXPECT_EQ(table.numberOfRowsInSection(1), 1);
  EXPECT_NE(s.h.label("更新详情"), nullptr);
  ASSERT_NE(s.header(0), nullptr);
  ASSERT_NE(s.header(1), nullptr);
  EXPECT_EQ(s.header(0)->headerNameLab().text(), "张三");
  EXPECT_EQ(s.header(1)->headerNameLab().text(), "");

  struct Step {
    std::int64_t rows;
    const char* arrow;
  };
  // Sections start unfolded, so the first tap leaves 0 rows with the plain arrow and the second
  // brings back 1 row with the "_gn" arrow.
  for (const Step& step : {Step{0, "mission_trangle_9x6.5"}, Step{1, "mission_trangle_9x6.5_gn"}}) {
    s.h.tap(&s.header(0)->headerButton());
    // Gives the folding animation time to end before rows and headers are read.
    s.h.advance(0.5);
    EXPECT_EQ(table.numberOfRowsInSection(0), step.rows);
    EXPECT_EQ(table.numberOfRowsInSection(1), 1);
    ASSERT_NE(s.header(0), nullptr);
    ASSERT_NE(s.header(0)->arrowImgView().image(), nullptr);
    EXPECT_EQ(s.header(0)->arrowImgView().image()->name(), step.arrow);
  }
}

TEST(PLHomeCustomerUpdateInfoViewController, ChangesLandInTheirGroupsHighestPlaceFirst) {
  using Shown = std::vector<std::pair<std::string, std::string>>;
  // The group field is an index into the row's seven groups, and the rows are that group's whole
  // expected content, in order.
  struct Case {
    const char* name;
    const char* changes;
    size_t group;
    Shown rows;
  };
  // Input order does not decide the display order: tag 238 comes after 201 in the data but is
  // shown above it. In the marks case 197 gives "同" and 234 gives "领", 198 with "非关系户" adds
  // nothing, and the joined "同,领" stands above 164 although 164 came first. Order of arrival
  // counts just between rows of the same tag, as with 224.
  for (const Case& c : {
           Case{"work address before job",
                R"([{"tagId":201,"tagValue":"教师"},{"tagId":238,"tagValue":"科技园1号"}])",
                1,
                {{"工作详细地址", "科技园1号"}, {"职业", "教师"}}},
           Case{"the marks as one row first",
                R"([{"tagId":164,"tagValue":"汉族"},{"tagId":197,"tagValue":"同行"},
                    {"tagId":198,"tagValue":"非关系户"},{"tagId":234,"tagValue":"意见领袖"},
                    {"tagId":172,"tagValue":"中国大陆"}])",
                0,
                {{"点亮标签", "同,领"}, {"民族", "汉族"}, {"现居住国", "中国大陆"}}},
           Case{"street, marital status and empty values are not shown",
                R"([{"tagId":176,"tagValue":"中山路"},{"tagId":166,"tagValue":"已婚"},
                    {"tagId":164,"tagValue":""},{"tagId":199}])",
                0,
                {}},
           Case{"a tag twice gives two rows in order",
                R"([{"tagId":224,"tagValue":"读书"},{"tagId":224,"tagValue":"旅游"}])",
                6,
                {{"兴趣爱好", "读书"}, {"兴趣爱好", "旅游"}}},
       }) {
    SCOPED_TRACE(c.name);
    UpdateDetailScene s;
    s.open({entry((std::string(R"({"objName":"张三","changeData":)") + c.changes + "}").c_str())});
    const auto groups = s.shownGroups();
    ASSERT_EQ(groups.size(), 7u);
    EXPECT_EQ(groups[c.group], c.rows);
    // The other six groups must stay empty, which catches a change that lands in the wrong group
    // or in two.
    for (size_t g = 0; g < groups.size(); ++g)
      if (g != c.group) EXPECT_TRUE(groups[g].empty()) << g;
  }
}

TEST(PLHomeCustomerUpdateInfoViewController, WithoutEntriesShowsTheEmptyViewAndNoTable) {
  UpdateDetailScene s;
  s.open({});
  EXPECT_EQ(s.screen->listView(), nullptr);
  // Searching the whole window as well shows that no table was created, not just that the screen
  // holds no pointer to one.
  EXPECT_EQ(s.h.find<ui::TableView>(), nullptr);
  auto* empty = s.h.label("暂无内容");
  ASSERT_NE(empty, nullptr);
  EXPECT_TRUE(s.h.isVisible(empty));
}

TEST(PLHomeCustomerUpdateInfoViewController, AnEntryWithoutChangesGetsEmptyGroups) {
  UpdateDetailScene s;
  // The changeData key is missing altogether here, and the row still has its seven groups, each
  // empty.
  s.open({entry(R"({"objName":"李四"})")});
  const auto groups = s.shownGroups();
  ASSERT_EQ(groups.size(), 7u);
  for (const auto& group : groups) EXPECT_TRUE(group.empty());
}

TEST(PLHomeCustomerUpdateInfoViewController, ComesFromItsStoryboardReadyToUse) {
  UpdateDetailScene s;
  // The cast yields null if the storyboard's identifier creates some other class, so the check
  // below covers the class as well as the lookup.
  auto made = std::dynamic_pointer_cast<Screen>(
      ui::Storyboard::storyboardWithName("CustomerInfoFile")
          ->instantiateViewControllerWithIdentifier("PLHomeCustomerUpdateInfoViewController"));
  ASSERT_NE(made, nullptr);
  // As in open(), the entries must be set before the screen is pushed.
  made->setTagArray({entry(R"({"objName":"王五","changeData":[]})")});
  s.screen = s.push(made);
  EXPECT_EQ(s.screen->listView()->numberOfSections(), 1);
  EXPECT_EQ(s.header(0)->headerNameLab().text(), "王五");
}

}  // namespace
