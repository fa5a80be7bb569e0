// The customer portrait against the fake back-end: the two requests of each owner, switching
// owners through the title, the list's rows, the header's texts, the order of the tags whichever
// reply comes first, and that a reply of an earlier round changes nothing.
#include "customers/portrait/PLPropertyFileUserPortraitViewController.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "customers/portrait/PLCustomerPortraitPreviewViewController.h"
#include "customers/portrait/PLMoreContactViewController.h"
#include "customers/portrait/PLUserPortraitListtrendsTableViewCell.h"
#include "foundation/text/PLString.h"
#include "missions/detail/screen/PLMissionDetailViewController.h"
#include "order_centre/PLHomeScambleRankListSiftView.h"
#include "platform/os/UserDefaults.h"
#include "tests/missions/list/search/MissionScreenScene.h"

namespace {

constexpr const char* kTags = "app/base/visitCust/getObjTagsByCustomerId";
constexpr const char* kProfile = "app/base/visitCust/queryCustProfile";

std::string tagsAnswer(const std::vector<std::pair<int, std::string>>& tags) {
  os::Value list = os::Value::array();
  for (const auto& [id, value] : tags) list.push_back({{"tagId", id}, {"tagValue", value}});
  return os::Value{{"success", 1}, {"result", os::Value::array({os::Value{{"tagData", list}}})}}
      .dump();
}

std::string profileAnswer(const os::Value& profile) {
  return os::Value{{"success", 1}, {"result", profile}}.dump();
}

os::Value contacts(int n) {
  os::Value list = os::Value::array();
  for (int i = 1; i <= n; ++i)
    list.push_back({{"contactName", "触点" + std::to_string(i)}, {"receDate", "2025-06-01"}});
  return list;
}

PLPropertyFileSearchKeywordOwnerListModel owner(const char* id, const char* name) {
  PLPropertyFileSearchKeywordOwnerListModel o;
  o.customerId = id;
  o.ownerName = name;
  return o;
}

FakeBackend::Reply replyOf(std::string body) {
  FakeBackend::Reply r;
  r.body = std::move(body);
  return r;
}

struct Portrait : MissionScreenScene {
  Portrait() {
    h.backend.reply(kTags, tagsAnswer({}));
    h.backend.reply(kProfile, profileAnswer(os::Value::object()));
  }
  std::shared_ptr<PLPropertyFileUserPortraitViewController> open(
      std::vector<PLPropertyFileSearchKeywordOwnerListModel> owners = {owner("C-1", "张三")},
      std::vector<std::string> rooms = {"R-1"}) {
    screen = std::make_shared<PLPropertyFileUserPortraitViewController>();
    screen->setPersonLists(std::move(owners));
    screen->setRoomIds(std::move(rooms));
    push(screen);
    settle();
    return screen;
  }
  PLHomeScambleRankListSiftView* dropDown() { return h.find<PLHomeScambleRankListSiftView>(); }
  std::string headerText(long tag) {
    auto* label = dynamic_cast<ui::Label*>(screen->headerView().viewWithTag(tag));
    return label ? label->text() : "?";
  }
  double rowHeight(int64_t section, int64_t row = 0) {
    auto* cell = screen->listTableView().cellForRowAtIndexPath({section, row});
    return cell ? cell->frame().height() : -1;
  }
  std::shared_ptr<PLPropertyFileUserPortraitViewController> screen;
};

TEST(PLPropertyFileUserPortraitViewController, OneOwnerAsksBothRequestsAndHasNoSwitch) {
  Portrait s;
  auto screen = s.open();
  EXPECT_EQ(screen->titleButton(), nullptr);
  EXPECT_NE(s.h.label("客户画像"), nullptr);
  EXPECT_EQ(nlohmann::json::parse(s.h.backend.lastRequest(kTags)->body),
            (nlohmann::json{{"objIds", {"C-1"}}}));
  EXPECT_EQ(nlohmann::json::parse(s.h.backend.lastRequest(kProfile)->body),
            (nlohmann::json{{"id", "R-1"}, {"customerId", "C-1"}}));
  EXPECT_EQ(screen->headerView().userNameLab().text(), PLString::nameOrPhoneEncryption("张三"));
  EXPECT_FALSE(s.loadingShown());
}

TEST(PLPropertyFileUserPortraitViewController, TheTitleSwitchesToAnotherOwner) {
  struct Case {
    const char* name;
    std::vector<std::string> rooms;
    std::optional<std::string> sentRoom;
  };
  const Case cases[] = {{"a room per owner", {"R-1", "R-2"}, "R-2"},
                        {"one room", {"R-1"}, "R-1"},
                        {"no room id for the owner", {}, std::nullopt}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Portrait s;
    auto screen = s.open({owner("C-1", "张三"), owner("C-2", "李四")}, c.rooms);
    ASSERT_NE(screen->titleButton(), nullptr);
    const size_t asked = s.h.backend.requests().size();

    // The shown owner, then a dismissal: nothing is asked.
    s.h.tap(screen->titleButton());
    ASSERT_NE(s.dropDown(), nullptr);
    s.h.tapRow(&s.dropDown()->siftTableView(), {0, 0});
    s.h.pump();
    EXPECT_EQ(s.dropDown(), nullptr);
    s.h.tap(screen->titleButton());
    ASSERT_NE(s.dropDown(), nullptr);
    s.h.tapAt(s.dropDown(), {10, s.dropDown()->bounds().height() - 10});
    s.h.pump();
    EXPECT_EQ(s.dropDown(), nullptr);
    EXPECT_EQ(s.h.backend.requests().size(), asked);

    s.h.tap(screen->titleButton());
    s.h.tapRow(&s.dropDown()->siftTableView(), {0, 1});
    s.settle();
    EXPECT_EQ(screen->lastSelectIndex(), 1);
    EXPECT_EQ(s.h.backend.requests().size(), asked + 2);
    EXPECT_EQ(nlohmann::json::parse(s.h.backend.lastRequest(kTags)->body),
              (nlohmann::json{{"objIds", {"C-2"}}}));
    nlohmann::json profile{{"customerId", "C-2"}};
    if (c.sentRoom) profile["id"] = *c.sentRoom;
    EXPECT_EQ(nlohmann::json::parse(s.h.backend.lastRequest(kProfile)->body), profile);
    EXPECT_EQ(screen->headerView().userNameLab().text(), PLString::nameOrPhoneEncryption("李四"));
  }
}

TEST(PLPropertyFileUserPortraitViewController, ContactRowsShowAtMostFourAndTheRestOnRequest) {
  struct Case {
    int contacts;
    int64_t rows;
    double height;
    bool more;
  };
  for (const Case& c : {Case{0, 1, 173, false}, Case{3, 3, 60, false}, Case{4, 4, 60, false},
                        Case{5, 4, 60, true}}) {
    SCOPED_TRACE(c.contacts);
    Portrait s;
    s.h.backend.reply(kProfile,
                      profileAnswer({{"portrait", {{"qbiPelorContact", contacts(c.contacts)}}}}));
    auto screen = s.open();
    EXPECT_EQ(screen->listTableView().numberOfRowsInSection(1), c.rows);
    EXPECT_EQ(s.rowHeight(1), c.height);
    auto* more = s.h.find<ui::Button>([](const ui::Button& b) {
      return b.currentTitle() == std::optional<std::string>("查看更多触点");
    });
    EXPECT_EQ(more != nullptr, c.more);
    if (!more) continue;
    s.h.tap(more);
    s.h.advance(1);
    auto* all = s.h.visibleControllerAs<PLMoreContactViewController>();
    ASSERT_NE(all, nullptr);
    EXPECT_EQ(all->listDatas().size(), 5u);
  }
}

TEST(PLPropertyFileUserPortraitViewController, TrendsOpenTheirMissionOrSayItHasNoId) {
  struct Case {
    const char* name;
    os::Value profile;
    double height;
    std::vector<std::string> titles;
  };
  const Case cases[] = {
      {"none", os::Value::object(), 173, {}},
      {"a complaint alone", {{"complaint", {{"taskNo", "C1"}, {"taskId", ""}}}}, 125, {"投诉"}},
      {"both, the repair first",
       {{"complaint", {{"taskNo", "C1"}, {"taskId", ""}}},
        {"cuse", {{"taskNo", "R1"}, {"taskId", "T-9"}}}},
       125,
       {"报修", "投诉"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Portrait s;
    s.h.backend.reply(kProfile, profileAnswer(c.profile));
    auto screen = s.open();
    EXPECT_EQ(s.rowHeight(2), c.height);
    std::vector<std::string> titles;
    for (const auto& t : screen->trends()) titles.push_back(t.taskName);
    EXPECT_EQ(titles, c.titles);
    if (titles.empty()) continue;
    auto* row = dynamic_cast<PLUserPortraitListtrendsTableViewCell*>(
        screen->listTableView().cellForRowAtIndexPath({2, 0}));
    ASSERT_NE(row, nullptr);
    // The complaint has no task id.
    row->selectIndexItem()(static_cast<int64_t>(titles.size()) - 1);
    s.h.pump();
    EXPECT_EQ(s.h.toast(), "该任务ID不存在");
    EXPECT_EQ(s.h.visibleController(), screen.get());
    if (titles.size() < 2) continue;
    row->selectIndexItem()(0);
    s.h.advance(1);
    auto* detail = s.h.visibleControllerAs<PLMissionDetailViewController>();
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->taskID(), "T-9");
    s.settle();
  }
}

// Switching from a person with orders to one without: the trends row shows its placeholder
// alone, with none of the first person's cards under it.
TEST(PLPropertyFileUserPortraitViewController, APersonWithoutTrendsShowsOnlyThePlaceholder) {
  Portrait s;
  s.h.backend.reply(kProfile, profileAnswer({{"cuse", {{"taskNo", "R1"}, {"taskId", "T-9"}}}}));
  auto screen = s.open({owner("C-1", "张三"), owner("C-2", "李四")}, {"R-1", "R-2"});
  auto shows = [&](const std::string& text) {
    const auto texts = s.h.visibleTexts();
    return std::find(texts.begin(), texts.end(), text) != texts.end();
  };
  ASSERT_TRUE(shows("单据编号：R1"));
  s.h.backend.reply(kProfile, profileAnswer(os::Value::object()));
  s.h.tap(screen->titleButton());
  ASSERT_NE(s.dropDown(), nullptr);
  s.h.tapRow(&s.dropDown()->siftTableView(), {0, 1});
  s.settle();
  auto* row = dynamic_cast<PLUserPortraitListtrendsTableViewCell*>(
      screen->listTableView().cellForRowAtIndexPath({2, 0}));
  ASSERT_NE(row, nullptr);
  EXPECT_TRUE(s.h.isVisible(&row->noContentView()));
  EXPECT_FALSE(shows("单据编号：R1"));
  EXPECT_FALSE(shows("报修"));
}

TEST(PLPropertyFileUserPortraitViewController, TheHeaderSaysWhatIsUnknown) {
  struct Case {
    const char* name;
    std::string tags;
    os::Value profile;
    const char* address;
    const char* birthday;
    const char* age;
    const char* sign;
    const char* marriage;
    bool typeShown;
  };
  const Case cases[] = {
      {"nothing known", tagsAnswer({}), os::Value::object(), "地址未知", "生日未知", "年龄未知",
       "星座未知", "婚姻未知", false},
      {"country and city",
       tagsAnswer({{172, "中国"},
                   {174, "深圳"},
                   {100, "1990-01-01"},
                   {114, "白羊座"},
                   {166, "已婚"},
                   {200, "企业客户"}}),
       {{"portrait", {{"qbiPocketzTag", os::Value::array({os::Value{{"custAge", "35"}}})}}}},
       "中国-深圳",
       "1990-01-01",
       "35岁",
       "白羊座",
       "已婚",
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Portrait s;
    s.h.backend.reply(kTags, c.tags);
    s.h.backend.reply(kProfile, profileAnswer(c.profile));
    auto screen = s.open();
    EXPECT_EQ(screen->headerView().userAddressLab().text(), c.address);
    EXPECT_EQ(s.headerText(5), c.birthday);
    EXPECT_EQ(s.headerText(6), c.age);
    EXPECT_EQ(s.headerText(7), c.sign);
    EXPECT_EQ(s.headerText(8), c.marriage);
    EXPECT_EQ(s.h.isVisible(&screen->headerView().userTypeLab()), c.typeShown);
  }
}

TEST(PLPropertyFileUserPortraitViewController, TagsKeepTheirOrderWhicheverReplyComesFirst) {
  for (const char* late : {kTags, kProfile}) {
    SCOPED_TRACE(late);
    Portrait s;
    s.h.backend.reply(kTags, tagsAnswer({{197, "同行"}}));
    s.h.backend.reply(
        kProfile,
        profileAnswer({{"portrait",
                        {{"qbiPocketzTag", os::Value::array({os::Value{{"isEmployee", "1"}}})}}}}));
    const auto held = s.h.backend.holdOnce(
        late,
        replyOf(late == kTags
                    ? tagsAnswer({{197, "同行"}})
                    : profileAnswer({{"portrait",
                                      {{"qbiPocketzTag",
                                        os::Value::array({os::Value{{"isEmployee", "1"}}})}}}})));
    s.screen = std::make_shared<PLPropertyFileUserPortraitViewController>();
    s.screen->setPersonLists({owner("C-1", "张三")});
    s.screen->setRoomIds({"R-1"});
    s.push(s.screen);
    EXPECT_TRUE(os::MainQueue::runUntil([&] { return s.h.backend.holding() > 0; }, 10));
    EXPECT_TRUE(s.waitFor([&] { return s.screen->userInforModel().tags.size() == 1; }));
    s.h.backend.release(held);
    s.settle();
    EXPECT_TRUE(s.waitFor([&] { return s.screen->userInforModel().tags.size() == 2; }));
    EXPECT_EQ(s.screen->userInforModel().tags, (std::vector<std::string>{"同行", "佩洛员工"}));
    EXPECT_EQ(s.rowHeight(0), 40);
  }
}

TEST(PLPropertyFileUserPortraitViewController, ARoundAnsweredLateChangesNothing) {
  Portrait s;
  s.h.backend.reply(kTags, tagsAnswer({{172, "美国"}, {197, "同行"}}));
  const auto lateTags =
      s.h.backend.holdOnce(kTags, replyOf(tagsAnswer({{172, "中国"}, {234, "意见领袖"}})));
  const auto lateProfile =
      s.h.backend.holdOnce(kProfile, replyOf(R"({"success":0,"error":"超时"})"));
  s.screen = std::make_shared<PLPropertyFileUserPortraitViewController>();
  s.screen->setPersonLists({owner("C-1", "张三"), owner("C-2", "李四")});
  s.push(s.screen);
  ASSERT_TRUE(os::MainQueue::runUntil([&] { return s.h.backend.holding() == 2; }, 10));

  // The drop-down's choice, while the first owner's answers are still out.
  s.screen->selectPerson(1);
  s.settle();
  EXPECT_TRUE(s.waitFor([&] { return !s.screen->userInforModel().tags.empty(); }));
  s.h.backend.release(lateTags);
  s.h.backend.release(lateProfile);
  s.settle();
  s.h.advance(1);
  EXPECT_EQ(s.screen->userInforModel().tags, (std::vector<std::string>{"同行"}));
  EXPECT_EQ(s.screen->headerView().userAddressLab().text(), "美国");
  EXPECT_EQ(s.screen->headerView().userNameLab().text(), PLString::nameOrPhoneEncryption("李四"));
  EXPECT_EQ(s.h.toast(), "");
  EXPECT_FALSE(s.loadingShown());
}

TEST(PLPropertyFileUserPortraitViewController, OpeningThePreviewHidesTheUpdatePointForGood) {
  Portrait s;
  auto screen = s.open({owner("C-1", "张三")});
  ASSERT_TRUE(screen->headerView().pointUpdatePoint());
  s.h.tap(&screen->headerView().tapButton());
  s.h.advance(1);
  auto* preview = s.h.visibleControllerAs<PLCustomerPortraitPreviewViewController>();
  ASSERT_NE(preview, nullptr);
  EXPECT_EQ(preview->userId(), "C-1");
  EXPECT_EQ(preview->personLists().ownerName, "张三");
  s.settle();

  // The preview's update asks both again for the same owner, with the tags started afresh.
  const size_t asked = s.h.backend.requests(kProfile).size();
  preview->updateSuccessBlock()();
  s.settle();
  EXPECT_EQ(s.h.backend.requests(kProfile).size(), asked + 1);

  auto again = std::make_shared<PLPropertyFileUserPortraitViewController>();
  again->setPersonLists({owner("C-1", "张三")});
  s.push(again);
  s.settle();
  s.h.advance(1);
  EXPECT_TRUE(os::UserDefaults::standard().boolForKey(
      PLPropertyFileUserPortraitViewController::kPreviewOpenedKey));
  EXPECT_TRUE(again->headerView().pointUpdatePoint()->isHidden());
}

TEST(PLPropertyFileUserPortraitViewController, ARoomWithoutOwnersAsksNothing) {
  Portrait s;
  PLPropertyFileSearchKeywordModel room;
  room.roomId = 42;
  auto screen = PLPropertyFileUserPortraitViewController::forRoom(room);
  EXPECT_EQ(screen->roomIds(), (std::vector<std::string>{"42"}));
  s.push(screen);
  s.settle();
  EXPECT_TRUE(s.h.backend.requests().empty());
  EXPECT_EQ(s.h.visibleController(), screen.get());
}

}  // namespace
