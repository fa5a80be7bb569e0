#pragma once
// The mission process screen opened from its storyboard over a plain screen, as the detail screen
// opens it, for a signed-in user of a chosen role, company and fee support, against the fake
// back-end and object storage. `info` is the mission; the set-up lists answer with one entry each
// unless a test scripts them.
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/session/PLSingleton.h"
#include "missions/process/PLMissionProcessViewController.h"
#include "platform/os/NotificationCenter.h"
#include "platform/ui/Storyboard.h"
#include "tests/missions/list/search/MissionScreenScene.h"
#include "tests/support/foundation/StorageCredential.h"
#include "tests/support/platform/FakeObjectStorage.h"
#include "tests/support/platform/TestImages.h"

namespace process_paths {
constexpr const char* kPlans = "cs/task/setProcessList";
constexpr const char* kCloseReasons = "yqxbase/base/dic/query";
constexpr const char* kCategories = "app/task/queryPgpl";
constexpr const char* kApprovers = "cs/task/queryAddressBook";
constexpr const char* kClassify = "cs/task/getProjectClassify";
constexpr const char* kContact = "cs/task/theNewContact";
constexpr const char* kReport = "cs/task/intNewReport";
constexpr const char* kAcceptance = "yqxbase/orderFlow/queryFlowAndEngineers";
constexpr const char* kTemplate = "app/task/queryTemplate";
constexpr const char* kWorkers = "app/task/queryMaintener";
constexpr const char* kToken = "uaa/app/base/auth/getOssAccessToken";
constexpr const char* kRepairEngineers = "cs/task/getEngineerByStageId";
constexpr const char* kRoomEngineers = "cs/task/getEngineerByRoomId";
constexpr const char* kSiteWorkers = "yqxbase/projectTeam/queryTeamBySelective";
}  // namespace process_paths

inline std::string processOk(const std::string& result) {
  return R"({"success":1,"result":)" + result + "}";
}
inline std::string processFailed(const std::string& error) {
  return R"({"success":0,"error":")" + error + "\"}";
}

// A reply of HTTP 200 with the body, for holding.
inline FakeBackend::Reply processReply(const std::string& body) {
  FakeBackend::Reply reply;
  reply.body = body;
  return reply;
}

struct ProcessScreenScene : MissionScreenScene {
  using Screen = PLMissionProcessViewController;
  using Report = PLMissionProcessReportView;

  explicit ProcessScreenScene(const std::string& permission = "AP10",
                              const std::string& company = "0101", bool fee = false) {
    using namespace process_paths;
    PLSingleton::shareInstance().saveUserInfo({{"accountId", "A1"},
                                               {"permission", permission},
                                               {"companyCode", company},
                                               {"isSupportFee", fee}});
    (void)PLSingleton::shareInstance().user();  // waits for the record's write
    grantObjectStorage(h.backend, storage);
    // A repair in progress, its engineer the user, with its parties known.
    info = {{"orderId", "1001"},         {"orderTitle", "漏水"},      {"orderType", "维修"},
            {"orderStatus", "实施中"},   {"engineerNameId", "A1"},    {"projectId", "J1"},
            {"stageId", "S1"},           {"stageName", "一期"},       {"buildingId", "B1"},
            {"builderId", "BU1"},        {"builderName", "好建公司"}, {"repairBusinessId", "RB1"},
            {"isMnOpen", "1"},           {"positionId", "P1"}};
    h.backend.reply(kPlans, processOk(R"({"maintenanceTypeList":[{"title":"水电"}]})"));
    h.backend.reply(kCloseReasons, processOk(R"([{"dicKey":"R1","dicValue":"业主原因"}])"));
    h.backend.reply(kCategories, processOk(R"({"contractInfo":[]})"));
    h.backend.reply(kApprovers,
                    processOk(R"({"approverList":[{"email":"wang@pl.cn","name":"王经理"}]})"));
    h.backend.reply(kClassify, processOk("[]"));
    h.backend.reply(kContact, processOk("{}"));
    h.backend.reply(kReport, processOk("{}"));
    h.backend.reply(kRepairEngineers, processOk(R"({"engineer":[]})"));
    h.backend.reply(kRoomEngineers, processOk(R"({"engineer":[]})"));
    h.backend.reply(kSiteWorkers, processOk("[]"));
    changes.observe(Screen::kSomethingChanged, [this](const os::Notification&) { ++changed; });
    changes.observe(Screen::kListRequestChanged,
                    [this](const os::Notification& n) { listChanges.push_back(n.object); });
  }
  ~ProcessScreenScene() { h.advance(1); }

  // Opens the screen as the detail screen does and lets its set-up run and its answers arrive,
  // all but `held` of them (replies a test holds).
  void open(const std::optional<std::string>& typeTitle = std::nullopt, size_t held = 0) {
    push(std::make_shared<ui::ViewController>());
    screen = std::dynamic_pointer_cast<Screen>(
        ui::Storyboard::storyboardWithName("MissonProcess")
            ->instantiateViewControllerWithIdentifier("PLMissionProcessViewController"));
    mission = PLMissionDetailInfoModel::fromDictionary(info);
    screen->taskInfoModel = mission;
    screen->typeTitle = typeTitle;
    screen->onlySendOrder = onlySendOrder;
    screen->isTherePlanList = true;
    screen->signImageUrl = signImageUrl;
    push(screen);
    h.advance(0.05);
    // The held requests must have reached the server: a test reads what they sent.
    if (held != 0) EXPECT_TRUE(waitFor([&] { return h.backend.holding() == held; }));
    settle();
    // A toast of the set-up (none is expected) would pass for the outcome of a later tap.
    h.advance(3);
  }

  PLMissionProcessScrollView& pages() { return screen->progressShowScrollView(); }
  PLMissionProcessScrollView::Page page() { return pages().currentPage(); }
  // The tabs the shown page's strip offers.
  const std::vector<std::string>& tabs() { return pages().strip(page()).dataArray(); }
  Report& form() { return *pages().reportView().lock(); }
  PLMissionProcessRequestModel& body() { return *form().processRequestModel(); }
  ui::ViewController* top() { return nav->topViewController(); }
  size_t sent(const std::string& path) { return h.backend.requests(path).size(); }
  // Whether a visible label or button shows the text.
  bool shows(const std::string& text) {
    auto all = h.visibleTexts();
    return std::find(all.begin(), all.end(), text) != all.end();
  }
  os::Value lastBody(const std::string& path) {
    auto r = h.backend.lastRequest(path);
    return r ? r->json() : os::Value();
  }

  // Scrolls the form so that the view is on screen, as a person would.
  void reveal(ui::View& view) {
    h.pump();
    auto& scroll = form().scrollView();
    const ui::Rect r = view.convertRectTo(view.bounds(), &scroll);
    const double most = std::max(0.0, scroll.contentSize().height - scroll.bounds().height());
    scroll.setContentOffset({0, std::clamp(r.y() - 20, 0.0, most)});
    h.pump();
  }
  void showReportPage() {
    pages().showPage(PLMissionProcessScrollView::ReportPage);
    h.pump();
  }
  void tapType(const std::string& type) {
    showReportPage();
    const auto& shown = form().reportType().dataArray();
    const auto it = std::find(shown.begin(), shown.end(), type);
    ASSERT_NE(it, shown.end()) << type;
    reveal(form().reportType());
    h.tapItem(&form().reportType(), {0, static_cast<int64_t>(it - shown.begin())});
    h.pump();
  }
  void typeNote(const std::string& text) {
    reveal(form().markTextView());
    h.type(&form().markTextView().textView(), text);
    h.endEditing();
  }
  static std::vector<ui::ImagePtr> photos(int n, int seed = 0) {
    std::vector<ui::ImagePtr> out;
    for (int i = 0; i < n; ++i) out.push_back(testPicture(20 + 10 * (i + seed), 20, false));
    return out;
  }
  // Taps save and waits for the outcome's toast; returns it.
  std::string save() {
    showReportPage();
    reveal(form().btnSureSave());
    return tapForToast(&form().btnSureSave());
  }
  // The keys put into object storage under a folder, in order.
  std::vector<std::string> putKeys(const std::string& folder) {
    std::vector<std::string> out;
    for (const auto& put : storage.requests("PUT"))
      if (put.key.rfind(folder + "/", 0) == 0) out.push_back(put.key);
    return out;
  }

  FakeObjectStorage storage;
  os::Value info;
  bool onlySendOrder = false;
  std::string signImageUrl;
  std::shared_ptr<PLMissionDetailInfoModel> mission;
  std::shared_ptr<Screen> screen;
  os::ObserverBag changes;
  int changed = 0;
  std::vector<os::Value> listChanges;
};
