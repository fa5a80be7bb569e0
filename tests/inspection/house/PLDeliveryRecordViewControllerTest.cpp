// The recorded delivery as the room detail's record button opens it: the values with their
// fallbacks, the visit time of a T0 delivery without date, the hidden customer rows, and the
// panel without a signature.
#include "inspection/house/PLDeliveryRecordViewController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "foundation/text/PLStringDate.h"
#include "tests/inspection/house/RecordScene.h"

namespace {

struct DeliveryRecordScene : RecordScene {
  PLDeliveryRecordViewController& open(bool t0 = false) {
    openRoom(3, 0, t0);
    h.tap(detail->lookRecordBtn());
    h.advance(1);
    auto* screen = top<PLDeliveryRecordViewController>();
    EXPECT_NE(screen, nullptr);
    return *screen;
  }
};

TEST(PLDeliveryRecordViewController, ShowsTheRecordedDelivery) {
  struct Case {
    bool t0;
    std::int64_t deliveryTime;
    const char* signKey;
    const char* timeTitle;
    std::string time;
  };
  for (const auto& c :
       std::vector<Case>{{false, 1700000000000, "", "交付日期",
                          PLString::formatSeconds(1700000000, "yyyy-MM-dd")},
                         {true, 0, "../x.png", "到访日期",
                          PLString::formatSeconds(1700050000, "yyyy-MM-dd HH:mm:ss")},
                         {true, 1700000000000, "", "交付日期",
                          PLString::formatSeconds(1700000000, "yyyy-MM-dd")}}) {
    DeliveryRecordScene s;
    s.execute(std::string("INSERT INTO hi_delivery_record (id, inspection_room_id, status_code,"
                          " delivery_time, visit_time, ammeter_degree, gas_meter_degree,"
                          " watermeter_degree, key_info, signed_file_url, description, is_deleted)"
                          " VALUES (41, 2, 'JT30', ") +
              std::to_string(c.deliveryTime) + ", 1700050000000, '12', '', '3', '两把', '" +
              c.signKey + "', NULL, 0)");
    auto& screen = s.open(c.t0);
    auto& panel = *screen.panel();
    EXPECT_EQ(panel.titleTimeLabel().text(), c.timeTitle);
    EXPECT_EQ(panel.timeLabel().text(), c.time);
    EXPECT_EQ((std::vector<std::string>{panel.propertyLabel().text(), panel.nameLabel().text(),
                                        panel.amaterLabel().text(), panel.gasLabel().text(),
                                        panel.waterLabel().text(), panel.keyLabel().text(),
                                        panel.remarkLabel().text()}),
              (std::vector<std::string>{"3栋-1单元-101", "张三", "12", "无", "3", "两把", "无"}));
    const bool signedRecord = *c.signKey != 0;
    EXPECT_EQ(panel.signLabel().isHidden(), signedRecord);
    EXPECT_EQ(panel.remarkTop(), signedRecord ? -102 : -3);
    EXPECT_EQ(panel.frame().size.height,
              PLDeliveryRecordViewController::panelHeight(screen.deliveryModel.get()));
    if (signedRecord) {
      os::MainQueue::runUntil([&] { return panel.signImageVIew().image() != nullptr; }, 10);
      ASSERT_NE(panel.signImageVIew().image(), nullptr);
      EXPECT_EQ(panel.signImageVIew().image()->name(), "占位图");
    }
  }
}

TEST(PLDeliveryRecordViewController, WithoutSignatureThePanelIsShorter) {
  auto row = PLDeliveryModel::model();
  const double without = PLDeliveryRecordViewController::panelHeight(row.get());
  row->signed_file_url = "new/houseInspection/sign/a.png";
  EXPECT_EQ(PLDeliveryRecordViewController::panelHeight(row.get()) - without, 100);
}

TEST(PLDeliveryRecordViewController, NoCustomerNameHidesTheNameAndPhoneRows) {
  DeliveryRecordScene s;
  s.execute("UPDATE hi_inspection_room SET customer_name = NULL");
  s.execute(
      "INSERT INTO hi_delivery_record (id, inspection_room_id, status_code, delivery_time,"
      " is_deleted) VALUES (41, 2, 'JT30', 1700000000000, 0)");
  auto& panel = *s.open().panel();
  for (auto* v :
       {&panel.titlePhoneLb(), &panel.phoneLabel(), &panel.titleNameLb(), &panel.nameLabel()})
    EXPECT_TRUE(v->isHidden());
  EXPECT_EQ(panel.linviewTop(), -60);
}

// The rows fit the panel the screen sized: each value level with its caption, every row below
// the one before it, and the remark's lines inside the panel, signed or not, short or long.
TEST(PLDeliveryRecordViewController, TheRowsStandInOrderInsideThePanel) {
  const std::string longRemark(150, 'x');
  struct Case {
    const char* signKey;
    std::string remark;
    bool named;
  };
  for (const auto& c : std::vector<Case>{{"", "", true},
                                         {"", "钥匙两把已交", true},
                                         {"", longRemark, true},
                                         {"", "钥匙两把已交", false},
                                         {"new/sign/a.png", longRemark, true},
                                         {"new/sign/a.png", "", false}}) {
    const std::string what = std::string(c.signKey) + " / " + c.remark + (c.named ? "" : " / -");
    DeliveryRecordScene s;
    if (!c.named) s.execute("UPDATE hi_inspection_room SET customer_name = NULL");
    s.execute(
        "INSERT INTO hi_delivery_record (id, inspection_room_id, status_code, delivery_time,"
        " signed_file_url, description, is_deleted) VALUES (41, 2, 'JT30', 1700000000000, '" +
        std::string(c.signKey) + "', '" + c.remark + "', 0)");
    auto& panel = *s.open().panel();
    if (*c.signKey)
      os::MainQueue::runUntil([&] { return panel.signImageVIew().image() != nullptr; }, 10);
    panel.layoutIfNeeded();
    std::vector<std::pair<ui::Label*, ui::Label*>> rows = {
        {s.h.label("房产信息"), &panel.propertyLabel()}};
    if (c.named)
      rows.insert(rows.end(), {{s.h.label("客户姓名"), &panel.nameLabel()},
                               {s.h.label("联系电话"), &panel.phoneLabel()}});
    rows.insert(rows.end(), {{s.h.label("交付日期"), &panel.timeLabel()},
                             {s.h.label("电表底数"), &panel.amaterLabel()},
                             {s.h.label("水表底数"), &panel.waterLabel()},
                             {s.h.label("气表底数"), &panel.gasLabel()},
                             {s.h.label("钥匙留底"), &panel.keyLabel()},
                             {s.h.label("客户签字"), &panel.signLabel()},
                             {s.h.label("补充说明"), &panel.remarkLabel()}});
    double below = 0;
    for (const auto& [caption, value] : rows) {
      ASSERT_NE(caption, nullptr) << what;
      const ui::Rect t = caption->frame(), v = value->frame();
      EXPECT_GT(t.height(), 0) << what << ": " << caption->text();
      EXPECT_GT(v.height(), 0) << what << ": " << caption->text();
      EXPECT_EQ(v.minY(), t.minY()) << what << ": " << caption->text();
      // A one-line value is drawn in the middle of its frame: level with its caption.
      if (value != &panel.remarkLabel())
        EXPECT_EQ(v.midY(), t.midY()) << what << ": " << caption->text();
      EXPECT_GE(t.minY(), below) << what << ": " << caption->text();
      below = std::max(
          {t.maxY(), v.maxY(),
           caption == rows[rows.size() - 2].first ? panel.signImageVIew().frame().maxY() : 0.0});
    }
    const ui::Label& remark = panel.remarkLabel();
    EXPECT_GE(remark.frame().height(), remark.sizeThatFits({remark.frame().width(), 1e6}).height)
        << what;
    EXPECT_LE(remark.frame().maxY(), panel.frame().height()) << what;
  }
}

}  // namespace
