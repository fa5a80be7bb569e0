// The recorded delivery as the room detail's record button opens it: the values with their
// fallbacks, the visit time of a T0 delivery without date, the hidden customer rows, and the
// panel without a signature.
#include "inspection/house/PLDeliveryRecordViewController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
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

}  // namespace
