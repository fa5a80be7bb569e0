// The signature invitation on the fixture batch: the developer side's people, the QR text for
// the back-end in use, and the share of the card alone.
#include "inspection/acceptance/batches/PLShareSignatureViewController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "foundation/net/PLHTTPManager.h"
#include "platform/os/Bundle.h"
#include "platform/ui/ActivityViewController.h"
#include "tests/inspection/acceptance/batches/BatchDetailScene.h"

namespace {

// Pushes the invitation directly, without going through the batch detail, on the scene's
// navigation stack.
struct ShareScene : BatchDetailScene {
  using BatchDetailScene::BatchDetailScene;

  std::shared_ptr<PLShareSignatureViewController> openShare() {
    // The model is built by hand and complete before the push. Its ID of 9 is what ties it to the
    // people the tests insert for that batch.
    share = std::make_shared<PLShareSignatureViewController>();
    share->model = PLCkaBatchInfoModel::model();
    share->model->ID = 9;
    share->model->name = std::string("一期批次");
    share->model->delivery_date = day("2026-03-10");
    nav->pushViewController(share, true);
    h.advance(1);
    return share;
  }
  std::shared_ptr<PLShareSignatureViewController> share;
};

// Managers and developer-side engineers are two separate lists, and each shows its own placeholder
// when empty, hence two labels in the bare scene.
TEST(PLShareSignatureViewController, ListsTheDeveloperSidePeopleOrNone) {
  {
    // The block ends this scene before the second one is built.
    ShareScene s;
    s.openShare();
    EXPECT_EQ(s.h.findAll<ui::Label>([](const ui::Label& l) { return l.text() == "无"; }).size(),
              2u);
  }
  ShareScene s("CBZT03",
               "INSERT INTO cka_batch_manager VALUES (1, '9', '701', '陈经理', '13900000001', 0,"
               " 0);"
               "INSERT INTO cka_batch_engineer VALUES (1, '9', '601', '王地产', '13800000001', '1',"
               " 1, 0, 0), (2, '9', '601', '王地产', '13800000001', '1', 2, 0, 0),"
               " (3, '9', '602', '李物业', '13800000002', '0', 1, 0, 0);");
  s.openShare();
  // Each person ends with a line break, the last one too, so the expected texts carry it.
  EXPECT_NE(s.h.label("陈经理(13900000001)\n"), nullptr);
  // An engineer is listed once per row; the property side is not listed.
  EXPECT_NE(s.h.label("王地产(13800000001)\n王地产(13800000001)\n"), nullptr);
  // With both lists filled, neither placeholder may be left.
  EXPECT_EQ(s.h.find<ui::Label>([](const ui::Label& l) { return l.text() == "无"; }), nullptr);
  EXPECT_NE(s.h.label("交付日期:2026-03-10"), nullptr);
}

// Only the host depends on the environment; path and parameters are the same in both cases.
TEST(PLShareSignatureViewController, TheCodeOpensTheWebLoginOfTheEnvironmentInUse) {
  struct Case {
    bool production;
    const char* host;
  };
  for (const Case& c :
       {Case{true, "https://backend.invalid"}, Case{false, "https://test.backend.invalid"}}) {
    ShareScene s;
    // Enterprise and company code end up in the link next to the batch ID, so they are set before
    // the screen opens.
    BatchDetailScene::user()->enterpriseId = std::string("8801");
    BatchDetailScene::user()->setCompanyCode(std::string("DEMO01"));
    os::Value config = os::Bundle::main().config();
    config["PackageEnv"] = c.production ? "prod" : "test";
    // The base URL is derived from the changed configuration and given to the shared manager, from
    // which the link has to take its host.
    PLHTTPManager::shareManager().setBaseUrl(PLHTTPManager::baseUrlForConfig(config));
    s.openShare();
    EXPECT_EQ(s.share->codeText(),
              std::string(c.host) +
                  "/h5/login?from=app&batchId=9&enterpriseId=8801&currCompanyId=DEMO01");
  }
}

// One sheet with one item is expected, and that item is an image.
TEST(PLShareSignatureViewController, OnlyTheCardIsShared) {
  ShareScene s;
  s.openShare();
  s.h.tap(s.h.button("分享"));
  s.h.advance(1);
  const auto& shared = ui::ActivityViewController::presentedItems();
  ASSERT_EQ(shared.size(), 1u);
  ASSERT_EQ(shared[0].size(), 1u);
  ASSERT_NE(shared[0][0].image, nullptr);
  // The image has to match the card's frame in both directions; a picture of the whole screen
  // would differ in size.
  const ui::Rect card = s.share->codeView()->frame();
  EXPECT_DOUBLE_EQ(shared[0][0].image->size().width, card.width());
  EXPECT_DOUBLE_EQ(shared[0][0].image->size().height, card.height());
  auto* sheet = dynamic_cast<ui::ActivityViewController*>(s.h.visibleController());
  ASSERT_NE(sheet, nullptr);
  EXPECT_TRUE(sheet->applicationActivities().empty());
}

}  // namespace
