// The room detail as a person uses it: the position tiles with their icons and problem counts,
// recording a problem from a tile through the chooser, the first-use guide, and a problem change
// reported by another screen.
#include "inspection/house/PLHouseDetailViewController.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "inspection/house/PLHouseDetailGuideView.h"
#include "inspection/house/PLHouseNewProblemViewController.h"
#include "inspection/house/PLHousePositionCollectionViewCell.h"
#include "inspection/house/PLProblemDescribeViewController.h"
#include "tests/inspection/house/RecordScene.h"
#include "ui/widgets/PLBatchListTableViewCell.h"

namespace {

struct DetailScene : RoomScene {
  PLHousePositionCollectionViewCell* tile(const std::string& name) {
    auto& grid = *detail->positionCollectionView();
    const auto& positions = detail->positionDataSource();
    for (std::size_t i = 0; i < positions.size(); ++i) {
      if (positions[i]->name.value_or("") != name) continue;
      grid.scrollToItemAtIndexPath(ui::IndexPath::forItem(static_cast<int64_t>(i), 0),
                                   ui::ScrollPositionTop, false);
      h.pump();
      return static_cast<PLHousePositionCollectionViewCell*>(
          grid.cellForItemAtIndexPath(ui::IndexPath::forItem(static_cast<int64_t>(i), 0)));
    }
    return nullptr;
  }
  std::string look(const std::string& name) {
    auto* cell = tile(name);
    return cell ? cell->lookInfoButton()->currentTitle().value_or("") : "(no tile)";
  }
  void chooseRow(PLProblemDescribeViewController& chooser, const std::string& name,
                 double settle = 0.5) {
    for (auto* cell : chooser.tableView()->visibleCells()) {
      if (static_cast<PLBatchListTableViewCell*>(cell)->batchLabel().text() != name) continue;
      h.tapRow(chooser.tableView().get(), chooser.tableView()->indexPathForCell(cell).value());
      h.advance(settle);
      return;
    }
    ADD_FAILURE() << "no row " << name;
  }
  std::vector<ui::ViewController*> stack() {
    std::vector<ui::ViewController*> out;
    for (const auto& c : nav->viewControllers()) out.push_back(c.get());
    return out;
  }
};

TEST(PLHouseDetailViewController, SpacesFindTheirIconsByTheFirstContainingName) {
  struct Case {
    std::optional<std::string> productType;
    std::optional<std::string> name;
    std::optional<std::string> icon;
  };
  for (const auto& c : std::vector<Case>{
           {"住宅", "阳台", "lutai_yangtai"},
           {"住宅", "电梯厅", "diantiting"},
           {"住宅", "公共区域", "gonggongquyu"},
           {"别墅", "卧室", "woshi"},
           {std::nullopt, "厨房", "chufang"},
           {"车位", "车位", "chewei"},
           {"商业", "卧室", std::nullopt},
           {"住宅", "", std::nullopt},
           {"住宅", std::nullopt, std::nullopt},
       })
    EXPECT_EQ(PLHouseDetailViewController::iconForPosition(c.productType, c.name), c.icon)
        << c.productType.value_or("nil") << " " << c.name.value_or("nil");
}

TEST(PLHouseDetailViewController, TilesShowIconNameAndTheirProblemCount) {
  DetailScene s;
  s.execute(
      "INSERT INTO base_position (id, name, classify, status, is_deleted) VALUES"
      " (6, '', 'PT02', '1', 0)");
  for (const char* unid : {"A", "B", "C"}) s.problem(unid, "1");
  s.problem("D", "99");  // at a position without a tile
  s.openDetail();
  EXPECT_EQ(s.detail->roomLabel().text(), "3栋-1单元-101");
  EXPECT_EQ(s.detail->personNameLabel().text(), "张三");
  EXPECT_EQ(s.look("卧室"), "查看(3)");
  EXPECT_EQ(s.look("阳台"), "查看");
  auto* balcony = s.tile("阳台");
  ASSERT_NE(balcony, nullptr);
  EXPECT_EQ(balcony->positionImageView().image()->name(), "lutai_yangtai");
  auto* nameless = s.tile("");
  ASSERT_NE(nameless, nullptr);
  EXPECT_EQ(nameless->positionName().text(), "无");
  EXPECT_EQ(nameless->positionImageView().image()->name(), "qitabuwei");
  EXPECT_EQ(s.detail->positionInfo().at("99"), "1");
}

TEST(PLHouseDetailViewController, ATilesAddButtonOpensTheChooserOverTheNewProblemForm) {
  DetailScene s;
  s.openDetail();
  auto* detail = s.detail.get();
  s.h.tap(s.tile("卧室")->addButtion());
  s.h.advance(1);
  auto stack = s.stack();
  ASSERT_EQ(stack.size(), 4u);
  auto* form = dynamic_cast<PLHouseNewProblemViewController*>(stack[2]);
  auto* chooser = dynamic_cast<PLProblemDescribeViewController*>(stack[3]);
  ASSERT_NE(form, nullptr);
  ASSERT_NE(chooser, nullptr);
  EXPECT_EQ(form->aProblemlogModel->position_id, "1");
  EXPECT_EQ(form->aProblemlogModel->coordinate_x, "0");
  EXPECT_EQ(form->aProblemlogModel->coordinate_y, "0");
  EXPECT_EQ(form->houseInformationStr, "3栋-1单元-101");
  EXPECT_EQ(chooser->type, 1u);
  ASSERT_NE(chooser->aPosition, nullptr);
  EXPECT_EQ(chooser->aPosition->ID, 1);

  s.chooseRow(*chooser, "墙面");
  // The choice arrives a moment after the chooser reported it.
  s.chooseRow(*chooser, "开裂", 0);
  EXPECT_EQ(form->aProblem(), nullptr);
  s.h.advance(0.01);
  ASSERT_NE(form->aProblem(), nullptr);
  EXPECT_EQ(form->problemLabel().text(), "卧室(主)-墙面-开裂");
  s.h.advance(0.5);
  EXPECT_EQ(s.nav->topViewController(), form);

  // Back from another chooser lands on the room detail; the form beneath is gone.
  s.nav->popViewController(false);
  s.h.advance(1);
  ASSERT_EQ(s.nav->topViewController(), detail);
  s.h.tap(s.tile("卫生间")->addButtion());
  s.h.advance(1);
  auto* second = dynamic_cast<PLProblemDescribeViewController*>(s.nav->topViewController());
  ASSERT_NE(second, nullptr);
  second->popWhereFrom();
  s.h.advance(1);
  EXPECT_EQ(s.stack(), (std::vector<ui::ViewController*>{stack[0], detail}));
}

TEST(PLHouseDetailViewController, TheNavigationAddButtonOpensTheFormWithoutPosition) {
  DetailScene s;
  s.openDetail();
  s.h.tap(s.detail->addProblemButton());
  s.h.advance(1);
  auto* form = s.top<PLHouseNewProblemViewController>();
  ASSERT_NE(form, nullptr);
  EXPECT_FALSE(form->withPostion);
  EXPECT_FALSE(form->aProblemlogModel->position_id.has_value());
  EXPECT_FALSE(form->aProblemlogModel->coordinate_x.has_value());
  EXPECT_EQ(form->relRoom, s.detail->realRoomModel);
}

TEST(PLHouseDetailViewController, TheGuideShowsOnceInSimulatedAcceptance) {
  DetailScene s;
  os::UserDefaults::standard().removeObjectForKey(PLHouseDetailViewController::kGuideKey);
  s.openDetail(2);
  s.h.advance(1);
  ASSERT_NE(s.detail->guidePresenter(), nullptr);
  ASSERT_TRUE(s.detail->guidePresenter()->isPresenting());
  auto& guide = static_cast<PLHouseDetailGuideView&>(s.detail->guidePresenter()->contentView());
  for (const char* title : {"下一步", "下一步", "我知道了"}) {
    EXPECT_EQ(guide.nextButton()->currentTitle(), title);
    if (guide.step() == 2) {
      // The last step's "+" lies on the bar's real add button, its bubble just below it.
      ASSERT_TRUE(s.h.isVisible(&guide.addImageView()));
      const ui::Button& add = *s.detail->addProblemButton();
      const ui::Rect button = add.convertRectTo(add.bounds(), nullptr);
      const ui::Rect mark =
          guide.addImageView().convertRectTo(guide.addImageView().bounds(), nullptr);
      EXPECT_DOUBLE_EQ(mark.midX(), button.midX());
      EXPECT_DOUBLE_EQ(mark.midY(), button.midY());
      const ui::Rect bubble =
          guide.guideImageView().convertRectTo(guide.guideImageView().bounds(), nullptr);
      EXPECT_DOUBLE_EQ(bubble.minY(), mark.maxY() + 8);
      EXPECT_LE(bubble.maxX(), s.h.window->bounds().width());
    }
    s.h.tap(guide.nextButton());
    s.h.advance(0.5);
  }
  EXPECT_FALSE(s.detail->guidePresenter()->isPresenting());
  EXPECT_EQ(os::UserDefaults::standard().stringForKey(PLHouseDetailViewController::kGuideKey), "1");

  s.nav->popViewController(false);
  s.openDetail(2);
  s.h.advance(1);
  EXPECT_EQ(s.detail->guidePresenter(), nullptr);
}

TEST(PLHouseDetailViewController, AProblemChangeRecountsAndRefreshesTheProblemList) {
  DetailScene s;
  s.problem("A", "1");
  s.openDetail();
  s.h.tap(s.detail->missionListButton());
  s.h.advance(1);
  auto list = s.detail->problemListVC();
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(s.nav->topViewController(), list.get());
  EXPECT_EQ(list->positionId, 0);
  EXPECT_EQ(list->originalArray.size(), 1u);

  s.problem("B", "1");
  s.detail->haveChangeProblemStatus();
  EXPECT_EQ(list->originalArray.size(), 2u);
  EXPECT_EQ(s.detail->positionInfo().at("1"), "2");
}

struct BarScene : RecordScene {
  bool gridReachesBottom() {
    auto& grid = *detail->positionCollectionView();
    return grid.frame().maxY() == grid.superview()->bounds().size.height;
  }
  bool barShown() { return !detail->bottomView().isHidden(); }
  std::string title(const std::shared_ptr<ui::Button>& b) {
    return b->isHidden() ? "-" : b->currentTitle().value_or("");
  }
};

TEST(PLHouseDetailViewController, TheBarFollowsTheBatchTheWorkAndTheRoomState) {
  struct Case {
    std::int64_t recordType;
    std::int64_t operateType;
    const char* state;
    std::vector<std::string> buttons;  // record, not received, hand-over ("-" hidden)
    bool bar;
    bool flag;  // hadRecepted / hadDelivered
  };
  for (const auto& c : std::vector<Case>{{1, 1, "YZ10", {"接待", "-", "-"}, true, false},
                                         {1, 0, "YZ10", {"查看接待记录", "-", "-"}, true, true},
                                         {3, 1, "YZ10", {"-", "暂不收楼", "交付"}, true, false},
                                         {3, 0, "YZ10", {"交付记录", "-", "-"}, true, true},
                                         {2, 1, "YZ10", {"验收通过", "-", "-"}, true, false},
                                         {2, 0, "YZ10", {"验收通过", "-", "-"}, true, false},
                                         {2, 0, "YZ20", {"验收通过", "-", "-"}, false, false}}) {
    BarScene s;
    s.execute(std::string("UPDATE hi_inspection_room SET status_code = '") + c.state + "'");
    s.openRoom(c.recordType, c.operateType);
    const auto& d = *s.detail;
    EXPECT_EQ((std::vector<std::string>{s.title(d.lookRecordBtn()), s.title(d.notReceiveBtn()),
                                        s.title(d.receiveBtn())}),
              c.buttons)
        << c.recordType << "/" << c.operateType << "/" << c.state;
    EXPECT_EQ(s.barShown(), c.bar);
    EXPECT_EQ(s.gridReachesBottom(), !c.bar);
    EXPECT_EQ(c.recordType == 1 ? d.realRoomModel->hadRecepted : d.realRoomModel->hadDelivered,
              c.flag);
  }
}

TEST(PLHouseDetailViewController, TheRoomNumberIsConfirmedOncePerScreen) {
  struct Case {
    bool row;
    const char* notice;
  };
  for (const auto& c : std::vector<Case>{{true, "doing:41"}, {false, "doing:0"}}) {
    BarScene s;
    os::UserDefaults::standard().setString(PLHouseDetailViewController::kGuideKey, "");
    if (c.row)
      s.execute(
          "INSERT INTO hi_delivery_record (id, inspection_room_id, status_code, is_deleted)"
          " VALUES (41, 2, 'JT10', 0)");
    s.openRoom(3, 1);
    s.h.advance(1);
    EXPECT_TRUE(s.shows("房间号：101"));
    EXPECT_TRUE(s.shows("请再次确认房间号，开始验房"));
    s.h.tap(s.h.button("确定"));
    s.h.advance(1);
    EXPECT_FALSE(s.shows("房间号：101"));
    os::MainQueue::runUntil([&] { return !s.lastNotices(RecordScene::kDeliveryNotices).empty(); },
                            10);
    EXPECT_EQ(s.lastNotices(RecordScene::kDeliveryNotices), std::vector<std::string>{c.notice});
    ASSERT_NE(s.detail->guidePresenter(), nullptr);
    EXPECT_TRUE(s.detail->guidePresenter()->isPresenting());

    // Back from a screen above it: no second confirmation.
    auto presenter = s.detail->roomNumberPresenter();
    s.nav->pushViewController(std::make_shared<ui::ViewController>(), false);
    s.h.pump();
    s.nav->popViewController(false);
    s.h.advance(1);
    EXPECT_EQ(s.detail->roomNumberPresenter(), presenter);
    EXPECT_FALSE(s.shows("房间号：101"));
  }
}

TEST(PLHouseDetailViewController, CancellingTheRoomNumberLeavesTheRoom) {
  BarScene s;
  s.openRoom(1, 1);
  s.h.advance(1);
  s.h.tap(s.h.button("取消"));
  s.h.advance(1);
  EXPECT_NE(s.nav->topViewController(), s.detail.get());
  EXPECT_TRUE(s.h.backend.requests(RecordScene::kReceptionNotices).empty());
}

TEST(PLHouseDetailViewController, InAcceptanceAProblemOutOfYZ10HidesTheBar) {
  BarScene s;
  s.openRoom(2, 1);
  ASSERT_TRUE(s.barShown());
  auto problem = s.detail->realRoomModel->createAProblemlogModel();
  problem->position_id = "1";
  ASSERT_TRUE(s.control->insertProblemlog(*problem, {}, *s.detail->realRoomModel));
  ASSERT_NE(s.detail->realRoomModel->status_code, "YZ10");
  s.detail->haveChangeProblemStatus();
  os::NotificationCenter::defaultCenter().post(RecordScene::kVisitTime);
  s.h.pump();
  EXPECT_FALSE(s.barShown());
  EXPECT_TRUE(s.gridReachesBottom());

  s.detail->realRoomModel->status_code = "YZ10";
  os::NotificationCenter::defaultCenter().post(RecordScene::kVisitTime);
  s.h.pump();
  EXPECT_TRUE(s.barShown());
  EXPECT_EQ(s.detail->lookRecordBtn()->currentTitle(), "验收通过");
}

TEST(PLHouseDetailViewController, PassingTheRoomStoresYZ40AndLeaves) {
  BarScene s;
  s.openRoom(2, 1);
  s.h.tap(s.detail->lookRecordBtn());
  s.h.pump();
  EXPECT_EQ(s.h.alertMessage(), "确认当前房间无任何问题，验证通过？");
  EXPECT_EQ(s.h.alertActions(), (std::vector<std::string>{"取消", "继续"}));
  s.h.tapAlert("取消");
  s.h.pump();
  EXPECT_EQ(s.value("SELECT status_code FROM hi_inspection_room WHERE id = 2"), "YZ10");
  s.h.tap(s.detail->lookRecordBtn());
  s.h.pump();
  s.h.tapAlert("继续");
  s.h.advance(1);
  EXPECT_EQ(s.value("SELECT status_code FROM hi_inspection_room WHERE id = 2"), "YZ40");
  EXPECT_EQ(s.posted, std::vector<std::string>{RecordScene::kRoomState});
  EXPECT_NE(s.nav->topViewController(), s.detail.get());
}

TEST(PLHouseDetailViewController, TheVisitTimeNoticeSetsTheFirstVisitOnce) {
  BarScene s;
  s.execute(
      "INSERT INTO hi_delivery_record (id, inspection_room_id, status_code, visit_time,"
      " is_deleted) VALUES (41, 2, 'JT10', 0, 0)");
  s.openRoom(3, 0);
  os::NotificationCenter::defaultCenter().post(RecordScene::kVisitTime);
  const std::string first = s.value("SELECT visit_time FROM hi_delivery_record");
  EXPECT_NE(first, "0");
  s.h.advance(60);
  os::NotificationCenter::defaultCenter().post(RecordScene::kVisitTime);
  EXPECT_EQ(s.value("SELECT visit_time FROM hi_delivery_record"), first);
  EXPECT_EQ(s.detail->deliveryRow()->visit_time, std::stoull(first));
}

}  // namespace
