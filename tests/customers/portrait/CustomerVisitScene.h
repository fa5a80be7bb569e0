#pragma once
// A signed-in visitor on a navigation stack, with the visit list of room 77 open and the replies
// the visit screens read.
#include <memory>
#include <string>

#include "customers/portrait/PLCreateCustomerVisitController.h"
#include "customers/portrait/PLCustomerVisitListViewController.h"
#include "foundation/session/PLSingleton.h"
#include "platform/ui/Application.h"
#include "tests/missions/list/search/MissionScreenScene.h"

struct CustomerVisitScene : MissionScreenScene {
  static constexpr const char* kAdd = "app/base/visitCust/insertVisitCust";
  static constexpr const char* kList = "app/base/visitCust/queryVisitCustList";
  static constexpr const char* kLog = "app/base/visitCust/getTagOperLogByCustomerId";

  explicit CustomerVisitScene(const std::string& visitor = "王五") {
    os::Value user = {{"accountId", "A1"}, {"permission", "AP10"}};
    if (!visitor.empty()) user["name"] = visitor;
    PLSingleton::shareInstance().saveUserInfo(user);
  }
  static std::string ok(const std::string& result) {
    return R"({"success":1,"result":)" + result + "}";
  }
  static FakeBackend::Reply answer(std::string body) {
    FakeBackend::Reply reply;
    reply.body = std::move(body);
    return reply;
  }
  static PLCustomerVisitListViewController::Owners owners() {
    PLPropertyFileSearchKeywordOwnerListModel a;
    a.customerId = "C1";
    a.ownerName = "张三";
    PLPropertyFileSearchKeywordOwnerListModel b;
    b.customerId = "C2";
    return {a, b};
  }
  // Opens the list as the property file does, with the reply given.
  void openList(const std::string& visits = "[]") {
    h.backend.reply(kList, ok(visits));
    list = std::make_shared<PLCustomerVisitListViewController>();
    list->roomId = "77";
    list->ownerList = owners();
    push(list);
    settle();
  }
  // The form, opened by the list's add button.
  PLCreateCustomerVisitController& openForm() {
    h.tap(list->navigationItem().rightBarButtonItem()->view());
    h.advance(0.5);
    auto* form = h.visibleControllerAs<PLCreateCustomerVisitController>();
    EXPECT_NE(form, nullptr);
    return *form;
  }

  std::shared_ptr<PLCustomerVisitListViewController> list;
};
