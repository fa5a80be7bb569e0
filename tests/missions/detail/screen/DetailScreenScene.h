#pragma once
// The mission detail screen opened from the storyboard over a plain screen, for a signed-in user
// of a chosen role and company, against the fake back-end. The detail answer is made from `info`
// (and the other members of `extra`) when the screen opens; the quote and action lists answer
// empty unless a test scripts them.
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "foundation/session/PLSingleton.h"
#include "missions/detail/screen/PLMissionDetailViewController.h"
#include "platform/os/UserDefaults.h"
#include "platform/ui/Storyboard.h"
#include "tests/missions/list/search/MissionScreenScene.h"
#include "tests/support/platform/Quiet.h"

namespace detail_paths {
constexpr const char* kInfo = "cs/task/getTaskInfo";
constexpr const char* kOffers = "pc/cs/order/app/csOrderOfferList";
constexpr const char* kContacts = "cs/task/queryContactCstInfo";
constexpr const char* kDispatches = "cs/task/queryAssignmentInfo";
constexpr const char* kPlans = "cs/task/querySchemeConfirm";
constexpr const char* kNewContact = "cs/task/theNewContact";
}  // namespace detail_paths

inline std::string ok(const std::string& result) {
  return R"({"success":1,"result":)" + result + "}";
}
inline std::string failed(const std::string& error) {
  return R"({"success":0,"error":")" + error + "\"}";
}

struct DetailScreenScene : MissionScreenScene {
  explicit DetailScreenScene(const std::string& permission = "AP10",
                             const std::string& company = "0101",
                             const std::string& account = "A1") {
    using namespace detail_paths;
    PLSingleton::shareInstance().saveUserInfo(
        {{"accountId", account}, {"permission", permission}, {"companyCode", company}});
    // A one-room repair in progress, its engineer the user, with its problem known.
    info = {{"orderId", "1001"},       {"orderTitle", "漏水"},
            {"orderType", "维修"},     {"maintenanceType", "日常维修"},
            {"orderStatus", "实施中"}, {"engineerNameId", "A1"},
            {"positionId", "P1"},      {"posProductionId", "PP1"},
            {"problemId", "PR1"},      {"projectId", "J1"},
            {"buildingId", "B1"},      {"roomList", os::Value::parse(R"([{"roomId":"77"}])")}};
    h.backend.reply(kOffers, ok("[]"));
    h.backend.reply(kContacts, ok(R"({"contactRecordList":[]})"));
    h.backend.reply(kDispatches, ok(R"({"dispatchList":[]})"));
    h.backend.reply(kPlans, ok(R"({"repairPlanList":[]})"));
  }
  ~DetailScreenScene() { h.advance(1); }

  std::string detailAnswer() {
    os::Value result = extra;
    result["InfoMap"] = info;
    return ok(result.dump());
  }
  // Opens the screen as its openers do, over a plain screen, and waits for its answers.
  void open(bool wait = true) {
    h.backend.reply(detail_paths::kInfo, firstAnswer.value_or(detailAnswer()));
    push(std::make_shared<ui::ViewController>());
    auto board = ui::Storyboard::storyboardWithName("MissionDetail");
    screen = std::dynamic_pointer_cast<PLMissionDetailViewController>(
        board->instantiateViewControllerWithIdentifier("PLMissionDetailViewController"));
    screen->setTaskID("1001");
    nav->pushViewController(screen, false);
    h.pump();
    if (wait) settle();
  }
  // Reloads the detail as a pull does and waits for the answer.
  void reload() {
    h.backend.reply(detail_paths::kInfo, detailAnswer());
    h.pullToRefresh(&screen->scrollView());
    settle();
  }
  // Brings the action lists' tabs into view and taps the tab of that title.
  void page(const std::string& tab) {
    auto& content = screen->scrollView();
    auto& menu = content.menuView();
    ui::Button* target = nullptr;
    // Late answers lay the content out again: once they have landed, put the tabs at the top of
    // the content (the pages below them can be taller than the screen).
    for (int i = 0; i < 50 && !target; ++i) {
      ASSERT_TRUE(waitUntilQuiet());
      const double end = std::max(0.0, content.contentSize().height - content.bounds().height());
      const double top = content.convertPointFrom(ui::Point{0, 0}, &menu).y;
      content.setContentOffset(ui::Point{0, std::clamp(top - 10, 0.0, end)});
      h.pump();
      for (const auto& button : menu.buttons())
        if (button->currentTitle() == tab && h.isVisible(button.get())) target = button.get();
    }
    ASSERT_NE(target, nullptr) << "no tab " << tab;
    h.tap(target);
    h.advance(0.5);
    settle();
  }
  // Whether a visible label or button shows the text.
  bool shows(const std::string& text) {
    auto all = h.visibleTexts();
    return std::find(all.begin(), all.end(), text) != all.end();
  }
  size_t sent(const std::string& path) { return h.backend.requests(path).size(); }
  os::Value lastBody(const std::string& path) {
    auto r = h.backend.lastRequest(path);
    return r ? r->json() : os::Value();
  }
  ui::ViewController* top() { return nav->topViewController(); }

  os::Value info;
  std::optional<std::string> firstAnswer;
  os::Value extra = os::Value::object();
  std::shared_ptr<PLMissionDetailViewController> screen;
};
