#pragma once
// The room of RoomScene opened from a site-opening, delivery or acceptance batch for the record
// screens: the notifications they post, the online notice queues answered by the fake back-end,
// the network kind, and single values read back from the batch file.
#include <memory>
#include <string>
#include <vector>

#include "platform/device/Reachability.h"
#include "platform/os/NotificationCenter.h"
#include "storage/db/PLDatabase.h"
#include "tests/inspection/house/RoomScene.h"
#include "tests/support/platform/Quiet.h"
#include "ui/capture/PLSignatureViewController.h"

struct RecordScene : RoomScene {
  static constexpr const char* kRoomState =
      "com.relRoomStatusChangeNotificationKey.notification.pelor";
  static constexpr const char* kVisitTime = "com.UpdateDeliveryVisitTime.notification.pelor";
  static constexpr const char* kDeliveryNotices = "app/hi/recordOnline/delivery";
  static constexpr const char* kReceptionNotices = "app/hi/recordOnline/reception";

  RecordScene() {
    for (const char* name : {kRoomState, kVisitTime})
      os::NotificationCenter::defaultCenter().addObserver(
          this, name, [this, name](const auto&) { posted.push_back(name); });
    h.backend.reply(kDeliveryNotices, R"({"success":1})");
    h.backend.reply(kReceptionNotices, R"({"success":1})");
  }
  ~RecordScene() { os::NotificationCenter::defaultCenter().removeObserver(this); }

  void company(const char* code) { PLSingleton::shareInstance().user()->setCompanyCode(code); }
  // "wifi", "4G" or "3G".
  void network(const std::string& kind) {
    auto& reachability = os::Reachability::shared();
    if (kind == "wifi") {
      reachability.setFlags(os::ReachabilityReachable);
      return;
    }
    reachability.setFlags(os::ReachabilityReachable | os::ReachabilityIsWWAN);
    reachability.setRadioAccessTechnology(kind == "4G" ? os::RadioAccessTechnology::LTE
                                                       : os::RadioAccessTechnology::WCDMA);
  }
  // The room detail of a batch of that record type with the room's work still to do (1) or done.
  std::shared_ptr<PLHouseDetailViewController> openRoom(std::int64_t recordType,
                                                        std::int64_t operateType, bool t0 = false) {
    openBatch(recordType);
    PLSingleton::shareInstance().setIsT0Company(t0);
    PLSingleton::shareInstance().currentInfoModel()->operateType = operateType;
    return openDetail(recordType);
  }
  // The online notices sent to a queue's path, newest last: "action:id" of the last send.
  std::vector<std::string> lastNotices(const char* path) {
    std::vector<std::string> out;
    const auto sent = h.backend.requests(path);
    if (sent.empty()) return out;
    const auto body = sent.back().json();
    if (!body.is_array()) return out;
    for (const auto& n : body)
      out.push_back(n["action"].get<std::string>() + ":" + n["id"].get<std::string>());
    return out;
  }
  // Whether a label with exactly that text is on screen.
  bool shows(const std::string& text) {
    return h.find<ui::Label>([&](const ui::Label& l) { return l.text() == text; }) != nullptr;
  }
  bool hasButton(const std::string& title) {
    return h.find<ui::Button>([&](const ui::Button& b) { return b.currentTitle() == title; }) !=
           nullptr;
  }
  // Signs on the signature pad the screen just presented and confirms.
  void sign() {
    h.advance(0.5);
    auto* pad = h.visibleControllerAs<PLSignatureViewController>();
    ASSERT_NE(pad, nullptr);
    auto* area = pad->signatureView();
    std::vector<ui::Point> finger{area->convertPointTo(ui::Point{55, 40}, nullptr)};
    for (auto p : {ui::Point{40, 40}, ui::Point{80, 60}, ui::Point{120, 70}, ui::Point{120, 70}})
      finger.push_back(area->convertPointTo(p, nullptr));
    h.strokes({finger});
    h.tap(h.button("完成"));
    h.advance(1);
  }
  std::string value(const std::string& sql) {
    PLDatabase db(path);
    EXPECT_TRUE(db.open());
    auto rows = db.executeQuery(sql);
    if (!rows.next()) return "(none)";
    const auto v = rows.resultDictionary().begin().value();
    return v.is_string() ? v.get<std::string>() : v.dump();
  }

  std::vector<std::string> posted;
};
