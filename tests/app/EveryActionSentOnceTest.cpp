// Every action that sends a request or starts an upload without covering the screen first,
// double-tapped as a person does on a slow network: the second tap lands while the first tap's
// request (or the upload before it) is still on its way. The action is sent once, and the screen
// moves on once when its answer comes.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "account/PLPersonalUpdateVersionViewController.h"
#include "account/PLUpdateUserPhoneViewController.h"
#include "foundation/session/PLSingleton.h"
#include "foundation/storage_client/PLTokenRequest.h"
#include "inspection/acceptance/batches/PLShareSignatureViewController.h"
#include "inspection/acceptance/batches/PLSignCodeViewController.h"
#include "order_centre/PLOrderCenterIncomeApproveResultViewController.h"
#include "order_centre/PLOrderIncomeVaryAppleforViewController.h"
#include "platform/device/Capture.h"
#include "platform/os/MainQueue.h"
#include "platform/os/UrlSession.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Storyboard.h"
#include "quotes/PLApprovalResultsViewController.h"
#include "rectification/PLMakeRecheckListViewController.h"
#include "shell/upgrade/PLVersionUpgradeManager.h"
#include "tests/account/SignInResources.h"
#include "tests/inspection/acceptance/batches/BatchDetailScene.h"
#include "tests/inspection/acceptance/batches/SysDetailScene.h"
#include "tests/missions/detail/screen/DetailScreenScene.h"
#include "tests/missions/list/search/MissionScreenScene.h"
#include "tests/quotes/QuoteScreenScene.h"
#include "tests/rectification/SendOrderScene.h"
#include "tests/support/foundation/StorageCredential.h"
#include "tests/support/platform/FakeObjectStorage.h"
#include "tests/support/platform/Quiet.h"
#include "tests/support/platform/TestFixture.h"
#include "tests/support/ui/SignaturePad.h"
#include "ui/capture/PLSignatureViewController.h"
#include "ui/capture/PLWaterMarkCameraVC.h"
#include "workbench/PLMessageCenterListViewController.h"

namespace {

constexpr const char* kOk = R"({"success":1,"result":{}})";

// A screen opened with everything its action needs, ready for the tap.
struct Stage {
  std::shared_ptr<void> scene;  // keeps the screen's world (harness, fakes, databases) alive
  Harness* h = nullptr;
  ui::NavigationController* nav = nullptr;
  std::function<ui::View*()> control;  // what the person taps
  std::string sent;                    // the request the action sends
  std::string held;                    // the request whose answer waits while the second tap lands
  std::string answer = kOk;            // the answer of `sent`
  std::string heldAnswer;              // the answer of `held` when it is another request
  std::function<void()> confirm;       // what the person answers after each tap (an alert's 继续)
  std::function<bool()> shows;         // what the answer shows once (a chooser), when it shows one
};

struct ActionCase {
  const char* action;
  std::function<Stage()> open;
  int moves;              // how far the stack moves once answered: -1 back, +1 on, 0 stays
  bool presents = false;  // the answer presents a screen instead
};

template <typename Scene>
Stage stageOf(std::shared_ptr<Scene> scene) {
  Stage stage;
  stage.h = &scene->h;
  stage.nav = scene->nav.get();
  stage.scene = scene;
  return stage;
}

// The quote's approval, signed on the pad and its code typed.
Stage quoteApproval() {
  struct Scene : QuoteScreenScene {
    Scene() {
      grantObjectStorage(h.backend, storage);
      h.backend.reply("pc/cs/order/app/sendOfferSmsCode", R"({"success":1,"result":"ok"})");
      push(std::make_shared<ui::ViewController>());
      push(std::make_shared<ui::ViewController>());
      auto quote = PLMissonOfferDetailModel::model();
      quote->ID = "Q1";
      screen->setModel(quote);
      screen->setIDArray(std::make_shared<std::vector<std::string>>());
      screen->setApproveStatus("1");
      push(screen);
      h.tap(h.button("去签字"));
      h.advance(1);
      signOnPad(h);
      h.type(h.field("请输入"), "654321");
      h.endEditing();
    }
    FakeObjectStorage storage;
    std::shared_ptr<PLApprovalResultsViewController> screen =
        std::make_shared<PLApprovalResultsViewController>();
  };
  auto scene = std::make_shared<Scene>();
  Stage stage = stageOf(scene);
  stage.control = [h = &scene->h] { return h->button("提交"); };
  stage.sent = "pc/cs/order/app/csOrderOfferApprove";
  stage.held = PLTokenRequest::kPath;  // the signature's upload: no indicator covers the form yet
  stage.heldAnswer = objectStorageGrant(scene->storage).dump();
  return stage;
}

// The income-change application filled in, with one photo taken.
struct IncomeChangeScene : MissionScreenScene {
  IncomeChangeScene() {
    camera = std::make_shared<os::CaptureDevice>(os::CaptureDevicePosition::Back);
    os::CaptureDevice::all() = {camera};
    os::CameraAuthorization::shared().setStatus(os::CameraAuthorizationStatus::Authorized);
    grantObjectStorage(h.backend, storage);
    push(std::make_shared<ui::ViewController>());
    screen->setTaskId(std::string("T77"));
    push(screen);
  }
  ~IncomeChangeScene() { h.advance(1); }
  void fillIn() {
    auto approver = PLMissionPropertyInfoModel::model();
    approver->name = "王经理";
    approver->email = "wang.jl@corp.com";
    screen->setPropertyInfoModel(approver);
    h.type(&screen->applyforReasonTextView().textView(), "多换了一段水管");
    h.endEditing();
    camera->scene = ui::Image::filled(ui::Color::redColor(), {300, 400}, 1);
    auto& grid = screen->applyforPhotoView().colletionView();
    h.tapItem(&grid, {0, grid.numberOfItemsInSection(0) - 1});
    h.advance(0.6);
    auto* shooter = h.visibleControllerAs<PLWaterMarkCameraVC>();
    ASSERT_NE(shooter, nullptr);
    h.tap(shooter->shutterButton());
    h.advance(0.6);
    // The photo is taken on another queue; the camera goes once it is in the grid.
    ASSERT_TRUE(os::MainQueue::runUntil(
        [&] { return screen->applyforPhotoView().photosArray().size() == 1; }));
    h.advance(0.6);
    ASSERT_EQ(h.visibleController(), screen.get());
  }
  FakeObjectStorage storage;
  std::shared_ptr<os::CaptureDevice> camera;
  std::shared_ptr<PLOrderIncomeVaryAppleforViewController> screen =
      std::make_shared<PLOrderIncomeVaryAppleforViewController>();
};

Stage incomeChangeSubmit() {
  auto scene = std::make_shared<IncomeChangeScene>();
  scene->fillIn();
  Stage stage = stageOf(scene);
  stage.control = [s = scene.get()] { return &s->screen->uploadButton(); };
  stage.sent = "app/task/insertGrabSheetProceedsModify";
  stage.held = PLTokenRequest::kPath;  // the photo's upload: no indicator covers the form yet
  stage.heldAnswer = objectStorageGrant(scene->storage).dump();
  return stage;
}

Stage incomeChangeVoid() {
  auto scene = std::make_shared<IncomeChangeScene>();
  Stage stage = stageOf(scene);
  stage.control = [s = scene.get()] { return &s->screen->blankOutButton(); };
  stage.sent = stage.held = "app/scramble/revocationEarningsChange";
  return stage;
}

Stage incomeChangeRevoke() {
  struct Scene : MissionScreenScene {
    Scene() {
      h.backend.reply("app/scramble/appQueryCsGrabEarningsChangingTasks",
                      R"({"success":1,"result":{"reasonsChange":"多换水管","taskId":"T9",)"
                      R"("approvers":"王经理","imgList":[]}})");
      push(std::make_shared<ui::ViewController>());
      screen->setProgressId(std::string("P6"));
      push(screen);
      settle();
    }
    ~Scene() { h.advance(1); }
    std::shared_ptr<PLOrderCenterIncomeApproveResultViewController> screen =
        std::make_shared<PLOrderCenterIncomeApproveResultViewController>();
  };
  auto scene = std::make_shared<Scene>();
  Stage stage = stageOf(scene);
  stage.control = [s = scene.get()] { return s->screen->repealApplyforBtn().get(); };
  stage.sent = stage.held = "app/scramble/revocationEarningsChange";
  return stage;
}

Stage signingInvitation() {
  auto scene = std::make_shared<SysDetailScene>(0, "CBZT03",
                                                SysDetailScene::assign(20, 1, 601, "李物业") +
                                                    SysDetailScene::assign(21, 1, 602, "赵物业") +
                                                    SysDetailScene::assign(22, 1, 701, "王地产"));
  SysDetailScene::identity("UI01");
  scene->open();
  Stage stage = stageOf(scene);
  stage.control = [h = &scene->h] { return h->button("发起签字邀约"); };
  stage.sent = stage.held = "yqxcka/cka/app/sign/start-sign";
  return stage;
}

Stage recheckStart() {
  auto scene = std::make_shared<BatchDetailScene>("CBZT04");
  BatchDetailScene::manages("P1", "0");
  scene->open();
  Stage stage = stageOf(scene);
  stage.control = [h = &scene->h] { return h->button("开启复验"); };
  stage.sent = stage.held = "yqxcka/cka/app/batch/next-step";
  return stage;
}

// The signing screen of a property engineer's row, its code typed.
Stage signingCode() {
  struct Scene : SysDetailScene {
    Scene()
        : SysDetailScene(1, "CBZT03",
                         assign(1, 1, 601, "李物业") + assign(2, 1, 602, "赵物业") +
                             assign(3, 1, 701, "王地产", true)) {
      identity("UI01");
      grantObjectStorage(h.backend, storage);
      h.backend.reply("yqxcka/cka/app/sign/getSmsCode", R"({"success":1,"result":"验证码已发送"})");
      open(1);
      tapRow(0);
      h.advance(1);
      h.tapAlert("继续");
      h.advance(1);
      h.type(h.field("请输入"), "246810");
    }
    FakeObjectStorage storage;
  };
  auto scene = std::make_shared<Scene>();
  Stage stage = stageOf(scene);
  stage.control = [h = &scene->h] { return h->button("确定"); };
  stage.sent = stage.held = "yqxcka/cka/app/sign/verifyCode";
  stage.answer = R"({"success":1,"result":"tok-1"})";
  return stage;
}

// The message centre with one unread message: its row marks it read, then opens it.
Stage unreadMessage() {
  struct Scene {
    Scene() {
      signInUser("A1");
      h.backend.reply("app/home/queryBaseMsg",
                      R"({"success":1,"result":{"resultList":[{"id":123,"msgType":"5",)"
                      R"("msgStatus":"0","orderTitle":"消息123","information":"内容",)"
                      R"("orderId":"T1","sendTime":"2026-12-01 08:00"}]}})");
      h.setRoot(nav);
      EXPECT_TRUE(os::MainQueue::runUntil(
          [&] { return !h.backend.requests("app/home/queryBaseMsg").empty(); }));
      EXPECT_TRUE(waitUntilQuiet(h.backend));
      h.advance(0.5);
      EXPECT_GE(list->mTableView().numberOfRowsInSection(0), 1);
    }
    ApplicationResources resources;
    Harness h;
    std::shared_ptr<PLMessageCenterListViewController> list =
        std::make_shared<PLMessageCenterListViewController>();
    std::shared_ptr<ui::NavigationController> nav =
        std::make_shared<ui::NavigationController>(list);
  };
  auto scene = std::make_shared<Scene>();
  Stage stage = stageOf(scene);
  stage.control = [s = scene.get()] {
    return s->list->mTableView().cellForRowAtIndexPath(ui::IndexPath::forRow(0, 0));
  };
  stage.sent = stage.held = "app/home/updateMsg";
  stage.answer = R"({"success":1,"result":true})";
  return stage;
}

// The phone change's first step with a new number typed and the slider slid to its end.
Stage phoneChangeCode() {
  struct Scene {
    Scene() {
      signInUser("A1");
      PLSingleton::shareInstance().user()->enterpriseId = "8801";
      screen->setCurrentPhoneNumber("13812345678");
      h.setRoot(nav);
      nav->pushViewController(screen, false);
      h.pump();
      h.type(&screen->inputEmailText(), "13900001111");
      PLCommonSlider& slider = screen->slider();
      const ui::Rect thumb = slider.thumbImageView().frame();
      h.drag(slider.convertPointTo(thumb.center(), nullptr),
             slider.convertPointTo({slider.bounds().width() * 1.2, thumb.center().y}, nullptr));
      h.advance(0.6);
    }
    ApplicationResources resources;
    Harness h;
    std::shared_ptr<PLUpdateUserPhoneViewController> screen =
        std::make_shared<PLUpdateUserPhoneViewController>();
    std::shared_ptr<ui::NavigationController> nav =
        std::make_shared<ui::NavigationController>(std::make_shared<ui::ViewController>());
  };
  auto scene = std::make_shared<Scene>();
  Stage stage = stageOf(scene);
  stage.control = [s = scene.get()] { return &s->screen->nextButton(); };
  stage.sent = stage.held = "uaa/app/base/auth/getNewVerificationCode";
  stage.answer = R"({"success":1,"result":null})";
  return stage;
}

// A mission the user's company has yet to accept.
Stage missionAccept() {
  auto scene = std::make_shared<DetailScreenScene>();
  scene->info["orderStatus"] = "待受理";
  scene->open();
  Stage stage = stageOf(scene);
  stage.control = [h = &scene->h] { return h->button("受理"); };
  stage.sent = stage.held = "cs/task/orderAcceptOrReceive";
  return stage;
}

// The recheck list sheet of batch 9 with three problems, saved to the album and registered.
Stage recheckListSave() {
  struct Scene : OnlineScreenScene {
    Scene() {
      ui::Screen::main().setScale(1);  // one pixel per point keeps the pictures cheap
      screen = std::dynamic_pointer_cast<PLMakeRecheckListViewController>(
          ui::Storyboard::storyboardWithName("Main")->instantiateViewControllerWithIdentifier(
              "PLMakeRecheckListViewController"));
      screen->batchId = 9;
      screen->titleDic = {{"batchName", "一期"},
                          {"floorName", "项目-B-1单元-5楼层"},
                          {"companyName", "演示物业"},
                          {"builderName", "甲建设"}};
      screen->dataArray = PLFetchCommonModel::fromArray(
          os::parseJSON(R"([{"problemId":101,"problemTitel":"问题1","roomName":"1-101"},)"
                        R"({"problemId":102,"problemTitel":"问题2","roomName":"1-102"}])")
              .value());
      push(screen);
      settle();
    }
    std::shared_ptr<PLMakeRecheckListViewController> screen;
  };
  auto scene = std::make_shared<Scene>();
  Stage stage = stageOf(scene);
  stage.control = [s = scene.get()] { return &s->screen->saveButton(); };
  stage.sent = stage.held = "app/hi/adjust/createRecheckList";
  return stage;
}

// The problem dispatch list of batch 9 with three problems.
struct DispatchScene : SendOrderScene {
  explicit DispatchScene(const std::string& permission) : SendOrderScene(permission) {
    reply(page(1, 3, 3));
    open("1");
  }
};

// One problem ticked, then 指派工人: the workers are looked up and their chooser pushed.
Stage problemDispatch() {
  auto scene = std::make_shared<DispatchScene>("AP02");
  scene->toggle(0);
  Stage stage = stageOf(scene);
  stage.control = [s = scene.get()] { return &s->screen->dispatchBtn(); };
  stage.sent = stage.held = "api/hi/hiOrder/queryContractorRepairEngineerId";
  stage.answer = R"({"success":1,"result":[{"name":"王工","accountId":"W7"}]})";
  return stage;
}

// The room filter: the building tree is looked up, then the room chooser opens.
Stage problemRoomChooser() {
  auto scene = std::make_shared<DispatchScene>("AP02");
  Stage stage = stageOf(scene);
  stage.control = [s = scene.get()] { return s->screen->posView(); };
  stage.sent = stage.held = "api/hi/hiOrder/queryBuildingUnitFloors";
  stage.answer = R"({"success":1,"result":{"buildingList":[{"buildingId":"7","buildingName":"B"}],)"
                 R"("unitList":[],"floorList":[],"roomList":[]}})";
  stage.shows = [s = scene.get()] { return s->screen->popView() != nullptr; };
  return stage;
}

// An engineer's builder filter: the builder companies are looked up, then their panel opens.
Stage problemBuilderChooser() {
  auto scene = std::make_shared<DispatchScene>("AP01");
  Stage stage = stageOf(scene);
  stage.control = [s = scene.get()] { return s->screen->dispatchView(); };
  stage.sent = stage.held = "app/hi/adjust/queryBuilderListByBatchId";
  stage.answer = R"({"success":1,"result":{"builderList":[{"builderId":31,"builderName":"甲建设"}]}})";
  stage.shows = [s = scene.get()] {
    return s->screen->popCompanyView() && s->h.isVisible(s->screen->popCompanyView());
  };
  return stage;
}

// The about screen, its version service on the fake back-end.
Stage versionCheck() {
  struct Scene {
    Scene() {
      resources.setConfig("UpgradeServerProd", h.backend.baseUrl());
      PLVersionUpgradeManager::initSDK();
      screen = std::dynamic_pointer_cast<PLPersonalUpdateVersionViewController>(
          ui::Storyboard::storyboardWithName("Personal")
              ->instantiateViewControllerWithIdentifier("PLPersonalUpdateVersionViewController"));
      nav = std::make_shared<ui::NavigationController>(screen);
      h.setRoot(nav);
      h.pump();
    }
    TestFixture::ProcessScope process;
    SignInResources resources{process.sandboxRoot()};  // before the harness reads the bundle
    Harness h;
    std::shared_ptr<PLPersonalUpdateVersionViewController> screen;
    std::shared_ptr<ui::NavigationController> nav;
  };
  auto scene = std::make_shared<Scene>();
  Stage stage = stageOf(scene);
  stage.control = [h = &scene->h] { return h->button("检查新版本"); };
  stage.sent = stage.held = "appservice/appVersion/checkUpdate";
  stage.answer = R"({"ret":"0","data":{"updated":0},"msg":""})";
  return stage;
}

// A system of the initial check whose three engineers have signed, its decision on the bar.
Stage signingDecision(const char* button, const char* path, int checkStatus) {
  auto scene = std::make_shared<SysDetailScene>(checkStatus, "CBZT03",
                                                SysDetailScene::assign(20, 1, 601, "李物业", true) +
                                                    SysDetailScene::assign(21, 1, 602, "赵物业", true) +
                                                    SysDetailScene::assign(22, 1, 701, "王地产", true));
  SysDetailScene::identity("UI01");
  scene->open();
  Stage stage = stageOf(scene);
  stage.control = [h = &scene->h, button] { return h->button(button); };
  stage.confirm = [h = &scene->h] {
    h->advance(1);
    if (!h->alertActions().empty()) h->tapAlert("继续");
  };
  stage.sent = stage.held = path;
  return stage;
}
Stage signingConfirm() { return signingDecision("确认签字", "yqxcka/cka/app/sign/confirm", 2); }
Stage signingCancel() { return signingDecision("撤销签字", "yqxcka/cka/app/sign/reject", 1); }

// Waits until every transfer has ended and each answer was handled, and what moved has rested.
void settle(Harness& h) {
  ASSERT_TRUE(os::MainQueue::runUntil(
      [] { return os::UrlSession::shared().transfersInFlight() == 0; }, 10));
  ASSERT_TRUE(waitUntilQuiet(h.backend));
  h.advance(1);
}

}  // namespace

TEST(EveryAction, ADoubleTapSendsItOnceAndMovesOnOnce) {
  const std::vector<ActionCase> cases = {
      {"报价审批 提交", quoteApproval, -2},
      {"收益变更 提交", incomeChangeSubmit, -1},
      {"收益变更 作废", incomeChangeVoid, -1},
      {"收益变更结果 撤销申请", incomeChangeRevoke, -1},
      {"系统详情 发起签字邀约", signingInvitation, +1},
      {"批次详情 开启复验", recheckStart, 0},
      {"短信签字 确定", signingCode, 0, true},
      {"消息中心 未读消息", unreadMessage, +1},
      {"修改手机号 下一步", phoneChangeCode, +1},
      {"工单详情 受理", missionAccept, 0},
      {"复查清单 保存", recheckListSave, -1},
      {"问题派单 指派工人", problemDispatch, +1},
      {"问题派单 房间筛选", problemRoomChooser, 0},
      {"问题派单 承建商筛选", problemBuilderChooser, 0},
      {"版本信息 检查新版本", versionCheck, 0},
      {"系统详情 确认签字", signingConfirm, -1},
      {"系统详情 撤销签字", signingCancel, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.action);
    Stage stage = c.open();
    Harness& h = *stage.h;
    h.backend.reply(stage.sent, stage.answer);
    FakeBackend::Reply late;
    late.body = stage.heldAnswer.empty() ? stage.answer : stage.heldAnswer;
    const std::uint64_t hold = h.backend.holdOnce(stage.held, late);
    ui::View* control = stage.control();
    ASSERT_NE(control, nullptr);
    const size_t depth = stage.nav->viewControllers().size();

    h.tap(control);
    const ui::Point again = control->convertPointTo(control->bounds().center(), nullptr);
    if (stage.confirm) stage.confirm();
    ASSERT_TRUE(os::MainQueue::runUntil([&] { return h.backend.holding() == 1; }));
    h.tapNow(again);
    h.pump();
    if (stage.confirm) stage.confirm();
    ASSERT_TRUE(waitUntilQuiet(h.backend));
    h.backend.release(hold);
    settle(h);

    EXPECT_EQ(h.backend.requests(stage.sent).size(), 1u);
    EXPECT_EQ(stage.nav->viewControllers().size(), depth + c.moves);
    if (c.presents) EXPECT_NE(h.visibleControllerAs<PLSignatureViewController>(), nullptr);
    if (stage.shows) EXPECT_TRUE(stage.shows());
  }
}
