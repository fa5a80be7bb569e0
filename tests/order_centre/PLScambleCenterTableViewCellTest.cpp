// A grab-pool row as the pool shows it: the texts an order gives, the countdown pill and what a
// tap on it or beside it does, and where the pill and the income badge sit.
#include "order_centre/PLScambleCenterTableViewCell.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/os/Clock.h"
#include "tests/ui/widgets/WidgetScene.h"
#include "ui/style/PLConstants.h"

namespace {

// Sets a row up with a screen-wide frame and a block that records each grabbed order. The block
// captures this, so a scene must stay where it was built. The row is a default member initializer
// and so exists before the constructor body uses it.
struct RowScene : WidgetScene {
  RowScene() {
    // Visit times are expected as Shanghai local time; without this the texts would depend on the
    // zone in force on the machine.
    os::Clock::setTimeZone("Asia/Shanghai");
    row->setFrame(ui::Rect(0, 0, PLScreenWidth(), 147));
    row->setDidSelectScambleBlock(
        [this](const std::shared_ptr<PLOrderCenterListResultModel>& order) {
          grabbed.push_back(order);
        });
    show(row);
  }
  // Goes through the dictionary parser, so the tests also cover the field names and the missing
  // fields. The pump lets layout catch up before frames or visibility are read.
  void setOrder(const os::Value& json) {
    row->setOrderModel(PLOrderCenterListResultModel::fromDictionary(json));
    h.pump();
  }
  std::string pill() { return row->cellOrderTimeView().timeLab().text(); }

  std::shared_ptr<PLScambleCenterTableViewCell> row =
      std::make_shared<PLScambleCenterTableViewCell>();
  std::vector<std::shared_ptr<PLOrderCenterListResultModel>> grabbed;
};

TEST(PLScambleCenterTableViewCell, TheIncomeBadgeShowsHundredthsAsYuan) {
  struct Case {
    os::Value money;  // null: absent
    const char* text;
  };
  // The amount is in hundredths and loses its trailing zeros: 1250 gives 12.5 and 100 gives 1. The
  // limit lies at one hundredth: 1 still shows as 0.01, while 0.99 hides the badge just as an
  // absent amount does.
  const Case cases[] = {{1250, "好评收益12.5元"},
                        {100, "好评收益1元"},
                        {1, "好评收益0.01元"},
                        {0.99, ""},
                        {nullptr, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.money.dump());
    RowScene s;
    os::Value order = {{"orderTitle", "换水龙头"}};
    // A null in the table means the key is left out altogether, not sent as a JSON null.
    if (!c.money.is_null()) order["appraisalMoney"] = c.money;
    s.setOrder(order);
    EXPECT_EQ(s.row->cellGoodReputationLab().text(), c.text);
    // The expected text also decides visibility: an empty one means the badge's background must be
    // hidden, not merely blank.
    EXPECT_EQ(s.h.isVisible(&s.row->cellGoodReputationBgView()), *c.text != '\0');
    EXPECT_EQ(s.row->cellTitleNameLab().text(), "换水龙头");
  }
}

TEST(PLScambleCenterTableViewCell, TheVisitLineReadsSecondsAndMillisecondsAlike) {
  struct Case {
    os::Value stamp;  // null: absent
    const char* text;
  };
  // 1700000000 seconds is 22:13:20 UTC on 14 November 2023, which is 06:13:20 the next day at
  // UTC+8. The same moment in milliseconds must read the same. Zero counts as no time, leaving
  // only the caption.
  const Case cases[] = {
      {1700000000, "期待上门时间：2023-11-15 06:13:20"},
      {int64_t{1700000000000}, "期待上门时间：2023-11-15 06:13:20"},
      {0, "期待上门时间："},
      {nullptr, "期待上门时间："},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stamp.dump());
    RowScene s;
    os::Value order = os::Value::object();
    if (!c.stamp.is_null()) order["expectVisitTimeStamp"] = c.stamp;
    s.setOrder(order);
    EXPECT_EQ(s.row->cellVisitTimeLab().text(), c.text);
  }
}

TEST(PLScambleCenterTableViewCell, ThePillShowsTheCapUntilTheTimeLeftIsBelowIt) {
  struct Case {
    os::Value cap, left;  // null: absent
    const char* text;
    bool whole;  // the pill's 91 points show it without "…"
  };
  // The smaller of cap and time left is shown: 600 against 900 gives 10:00. Hours appear only when
  // needed, as 3725 = 1 h 2 min 5 s. With -3 left, the value is below the cap and shows without
  // its sign as 00:03. Two absent values give 00:00.
  const Case cases[] = {
      {600, 900, "剩余10:00 | 抢单", true},         {60, 60, "剩余01:00 | 抢单", true},
      {3725, 4000, "剩余01:02:05 | 抢单", false},   {60, -3, "剩余00:03 | 抢单", true},
      {nullptr, nullptr, "剩余00:00 | 抢单", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text));
    RowScene s;
    os::Value order = os::Value::object();
    if (!c.cap.is_null()) order["singleTime"] = c.cap;
    if (!c.left.is_null()) order["orderRemainTime"] = c.left;
    s.setOrder(order);
    EXPECT_EQ(s.pill(), c.text);
    // text() is the full string and displayedText() what fits in the label. The form with hours is
    // too wide, so only its full string is checked.
    if (c.whole) EXPECT_EQ(s.row->cellOrderTimeView().timeLab().displayedText(), c.text);
  }
}

TEST(PLScambleCenterTableViewCell, TheRoomLineShowsTheFirstRoom) {
  struct Case {
    os::Value rooms;
    const char* text;
  };
  // Later rooms are ignored, and an empty list reads the same as a missing one.
  const Case cases[] = {
      {os::Value::array({{{"roomName", "1栋101"}}, {{"roomName", "2栋202"}}}), "1栋101"},
      {os::Value::array(), ""},
      {nullptr, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rooms.dump());
    RowScene s;
    os::Value order = os::Value::object();
    if (!c.rooms.is_null()) order["roomList"] = c.rooms;
    s.setOrder(order);
    EXPECT_EQ(s.row->cellRoomNameLab().text(), c.text);
  }
}

TEST(PLScambleCenterTableViewCell, OnlyThePillGrabsAndItHandsOverTheOrder) {
  RowScene s;
  s.setOrder({{"orderId", 7}, {"orderTitle", "换灯"}, {"singleTime", 60}, {"orderRemainTime", 90}});
  // Taps on two labels beside the pill come first, so that a grab set off by the row as a whole
  // would show up in the list.
  s.h.tap(&s.row->cellTitleNameLab());
  s.h.tap(&s.row->cellVisitTimeLab());
  EXPECT_TRUE(s.grabbed.empty());
  s.h.tap(&s.row->cellOrderTimeView());
  ASSERT_EQ(s.grabbed.size(), 1u);
  // Compares the pointers: the block must receive the very order the row holds, not an equal copy.
  EXPECT_EQ(s.grabbed[0], s.row->orderModel());
  EXPECT_EQ(s.grabbed[0]->orderId, 7);
  // The row keeps its look after a grab.
  EXPECT_EQ(s.pill(), "剩余01:00 | 抢单");
}

// The block is set by the scene but no order ever is, so this pins that the pill stays silent
// instead of handing over a null order.
TEST(PLScambleCenterTableViewCell, APillOnARowWithoutAnOrderDoesNothing) {
  RowScene s;
  s.h.tap(&s.row->cellOrderTimeView());
  EXPECT_TRUE(s.grabbed.empty());
}

TEST(PLScambleCenterTableViewCell, ThePillAndTheBadgeSitWhereTheRowPutsThem) {
  RowScene s;
  // Sixty wide letters make the title fill all the room it has, so its right edge lies at the
  // row's margin and the badge has to overlap it.
  s.setOrder({{"orderTitle", std::string(60, 'W')}, {"appraisalMoney", 1250}});
  const double w = PLScreenWidth();
  auto& pill = s.row->cellOrderTimeView();
  // The pill keeps 15 points from the right edge: on a screen 375 wide it starts at 375 - 15 - 130
  // = 230.
  EXPECT_EQ(pill.frame(), ui::Rect(w - 15 - 130, 91, 130, 36));
  EXPECT_EQ(pill.bgLayer().frame(), ui::Rect(0, 0, 130, 36));
  EXPECT_EQ(pill.bgLayer().cornerRadius(), 18);
  ASSERT_TRUE(pill.bgLayer().shadowPath().has_value());
  // The shadow path has the pill's size but lies 7 points lower, so the shadow shows below the
  // pill.
  EXPECT_EQ(pill.bgLayer().shadowPath()->bounds(), ui::Rect(0, 7, 130, 36));
  EXPECT_EQ(pill.bgLayer().shadowOpacity(), 0.18);

  // The badge ends where the long title ends and lies over it.
  auto& title = s.row->cellTitleNameLab();
  auto& badge = s.row->cellGoodReputationBgView();
  EXPECT_EQ(title.frame().maxX(), w - 15);
  EXPECT_EQ(badge.frame().maxX(), w - 15);
  EXPECT_EQ(badge.frame().midY(), 27);
  EXPECT_EQ(title.frame().midY(), 27);
  // Later subviews are drawn over earlier ones, so the badge must come after the title in this
  // list to be seen.
  const auto& order = s.row->contentView().subviews();
  const auto at = [&](const ui::View& v) {
    return std::find_if(order.begin(), order.end(), [&](const auto& p) { return p.get() == &v; });
  };
  EXPECT_GT(at(badge), at(title));
  EXPECT_TRUE(s.h.isVisible(&badge)) << ui::toString(badge.frame());
  // Text 10 high (14 per line) and 7 + width + 7 wide.
  const auto& text = s.row->cellGoodReputationLab();
  EXPECT_EQ(badge.frame().height(), text.frame().height() + 8);
  EXPECT_EQ(badge.frame().width(), text.frame().width() + 14);
  EXPECT_EQ(text.frame().origin, (ui::Point{7, 4}));
}

}  // namespace
