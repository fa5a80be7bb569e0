#pragma once
// The problem list of batch 9 for a signed-in user of the given roles, with helpers to answer its
// list request, read what it asked for and use its rows and filters.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/session/PLSingleton.h"
#include "foundation/session/PLUserModel.h"
#include "platform/os/ClassRegistry.h"
#include "platform/os/MainQueue.h"
#include "platform/os/UserDefaults.h"
#include "platform/ui/Storyboard.h"
#include "rectification/PLProblemSendOrderViewController.h"
#include "tests/rectification/OnlineScreenScene.h"

inline constexpr const char* kSendOrderList = "app/hi/adjust/queryRectificationProblem";

struct SendOrderScene : OnlineScreenScene {
  explicit SendOrderScene(const std::string& permission) {
    PLSingleton::shareInstance().user()->setPermission(permission);
    // The guides are seen unless a test asks for them.
    for (const char* key : {PLProblemSendOrderViewController::kBuilderGuideKey,
                            PLProblemSendOrderViewController::kWorkerGuideKey,
                            PLProblemSendOrderViewController::kEngineerGuideKey})
      os::UserDefaults::standard().setString(key, "1");
  }
  void guidesUnseen() {
    for (const char* key : {PLProblemSendOrderViewController::kBuilderGuideKey,
                            PLProblemSendOrderViewController::kWorkerGuideKey,
                            PLProblemSendOrderViewController::kEngineerGuideKey})
      os::UserDefaults::standard().setObject(key, os::Value());
  }

  // n rows with ids from firstId on, and every count key at total.
  static std::string page(int firstId, int n, int total) {
    std::string rows;
    for (int i = 0; i < n; ++i)
      rows += (i ? "," : "") + std::string(R"({"problemId":)") + std::to_string(firstId + i) +
              R"(,"batchId":9,"building":3,"problemTitel":"问题)" + std::to_string(firstId + i) +
              R"(","roomName":"1-101","reportedTime":1764547200000})";
    const std::string sum = std::to_string(total);
    return R"({"success":1,"result":{"orderList":[)" + rows + R"(],"notCorrectedProblemNum":)" +
           sum + R"(,"isTheRectificationProblemNum":)" + sum +
           R"(,"hasTheRectificationProblemNum":)" + sum + "}}";
  }
  void reply(const std::string& body) { h.backend.reply(kSendOrderList, body); }

  // Where open() makes the list: the scene of the rectification home's pages, the scene of its
  // dispatch segue ("Main", "PLProblemSendOrderViewController"), or by class name (storyboard "").
  std::string storyboard = "HouseOnline";
  std::string scene = "OnlineSendOrder";

  void open(const std::optional<std::string>& status, std::uint64_t vcType = 0, bool wait = true) {
    screen = std::dynamic_pointer_cast<PLProblemSendOrderViewController>(
        storyboard.empty()
            ? os::ClassRegistry::shared().create<ui::ViewController>(
                  "PLProblemSendOrderViewController")
            : ui::Storyboard::storyboardWithName(storyboard)
                  ->instantiateViewControllerWithIdentifier(scene));
    ASSERT_NE(screen, nullptr);
    screen->status = status;
    screen->vcType = vcType;
    push(screen);
    screen->setBatchId(9);
    if (wait) settle();
  }
  // The paging of each list request, in order.
  std::vector<std::string> pages() {
    std::vector<std::string> out;
    for (const auto& request : h.backend.requests(kSendOrderList)) out.push_back(request.query);
    return out;
  }
  os::Value lastBody() {
    auto request = h.backend.lastRequest(kSendOrderList);
    return request ? os::parseJSON(request->body).value_or(os::Value()) : os::Value();
  }
  // Taps the check-mark strip of a row.
  void toggle(int64_t section) {
    auto* cell = screen->tableView().cellForRowAtIndexPath(ui::IndexPath::forRow(0, section));
    ASSERT_NE(cell, nullptr) << section;
    h.tap(cell->contentView().viewWithTag(PLProblemSendOrderViewController::kSelectAllTag));
    h.pump();
  }
  std::string countLabel() {
    return h.isVisible(&screen->selectNumLb()) ? screen->selectNumLb().text() : "";
  }
  void chooseAssignment(const std::string& item) {
    h.tap(screen->dispatchView());
    h.pump();
    auto* menu = screen->synthesizePopView();
    ASSERT_NE(menu, nullptr);
    const auto& items = menu->dataArray();
    const auto it = std::find(items.begin(), items.end(), item);
    ASSERT_NE(it, items.end());
    h.tapRow(&menu->tableView(), ui::IndexPath::forRow(it - items.begin(), 0));
    settle();
  }
  // Waits until the list shows n rows (while another answer is held).
  void settle_until(size_t n) {
    EXPECT_TRUE(os::MainQueue::runUntil([&] { return screen->dataArray().size() == n; }, 10));
    h.pump();
  }

  std::shared_ptr<PLProblemSendOrderViewController> screen;
};
