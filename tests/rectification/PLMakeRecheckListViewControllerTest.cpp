// The recheck list sheet: the pictures its save button stores in the album, the list it registers
// on the server, when it closes, and the header's height; and the recheck-list row's button.
#include "rectification/PLMakeRecheckListViewController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/media/PLAlbumManager.h"
#include "foundation/text/PLStringLayout.h"
#include "platform/device/PhotoLibrary.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Storyboard.h"
#include "rectification/PLCheckRelistTableViewCell.h"
#include "rectification/PLSendOrderOverlookCell.h"
#include "tests/rectification/OnlineScreenScene.h"
#include "ui/style/PLConstants.h"

namespace {

constexpr const char* kMakeListRegister = "app/hi/adjust/createRecheckList";
constexpr const char* kMakeListProblems = "app/hi/adjust/getRecheckOrderList";

std::string makeListRows(int n) {
  std::string rows;
  for (int i = 1; i <= n; ++i)
    rows += (i > 1 ? "," : "") + std::string(R"({"problemId":)") + std::to_string(100 + i) +
            R"(,"problemTitel":"问题)" + std::to_string(i) +
            R"(","roomName":"1-101","reportedTime":1764547200000})";
  return "[" + rows + "]";
}

struct MakeListScene : OnlineScreenScene {
  MakeListScene() {
    // Sizes are in points; one pixel per point keeps the drawing cheap.
    ui::Screen::main().setScale(1);
    h.backend.reply(kMakeListRegister, R"({"success":1,"result":{}})");
  }
  std::shared_ptr<PLMakeRecheckListViewController> make(const std::string& batchName = "一期") {
    auto made = std::dynamic_pointer_cast<PLMakeRecheckListViewController>(
        ui::Storyboard::storyboardWithName("Main")->instantiateViewControllerWithIdentifier(
            "PLMakeRecheckListViewController"));
    made->batchId = 9;
    made->titleDic = {{"batchName", batchName},
                      {"floorName", "项目-B-1单元-5楼层"},
                      {"companyName", "演示物业"},
                      {"builderName", "甲建设"}};
    return made;
  }
  void open(int problems, const std::string& batchName = "一期") {
    screen = make(batchName);
    screen->dataArray =
        PLFetchCommonModel::fromArray(os::parseJSON(makeListRows(problems)).value());
    push(screen);
    settle();
  }
  void save() {
    h.tap(&screen->saveButton());
    settle();
  }
  // The stored pictures' heights, in the album's order.
  std::vector<double> pictureHeights() {
    std::vector<double> heights;
    for (const auto& asset : os::PhotoLibrary::assets())
      if (auto image = ui::Image::fromData(asset.data)) heights.push_back(image->size().height);
    return heights;
  }
  bool stillShown() { return nav->topViewController() == screen.get(); }

  std::shared_ptr<PLMakeRecheckListViewController> screen;
};

}  // namespace

TEST(PLMakeRecheckListViewController, ProblemsAreCutIntoPicturesOfTwentyUnderTheHeader) {
  struct Case {
    int problems;
    std::vector<std::pair<int64_t, int64_t>> firstAndLast;  // per picture, after the header
  };
  const Case cases[] = {
      {20, {{1, 20}}},
      {45, {{1, 20}, {21, 40}, {41, 45}}},
      {21, {{1, 20}, {21, 21}}},
      {0, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.problems);
    const auto pictures = PLMakeRecheckListViewController::pictureRows(c.problems);
    ASSERT_EQ(pictures.size(), c.firstAndLast.size());
    for (size_t i = 0; i < pictures.size(); ++i) {
      EXPECT_EQ(pictures[i].front(), 0);
      EXPECT_EQ(pictures[i][1], c.firstAndLast[i].first);
      EXPECT_EQ(pictures[i].back(), c.firstAndLast[i].second);
      EXPECT_EQ(static_cast<int64_t>(pictures[i].size()),
                c.firstAndLast[i].second - c.firstAndLast[i].first + 2);
    }
  }
}

TEST(PLMakeRecheckListViewController, SavingStoresHeadedPicturesRegistersTheListAndCloses) {
  struct Case {
    int problems;
    std::vector<int> rowsPerPicture;
  };
  for (const auto& c : {Case{45, {20, 20, 5}}}) {
    SCOPED_TRACE(c.problems);
    MakeListScene s;
    s.open(c.problems);
    EXPECT_EQ(s.screen->saveButton().titleForState(ui::StateNormal),
              "保存图片到本地(" + std::to_string(c.problems) + ")");
    s.save();
    const double header = s.screen->heightDic().at("cell0");
    const double row = s.screen->heightDic().at("cell1");
    EXPECT_EQ(header, PLMakeRecheckListViewController::kHeaderHeight);
    const auto heights = s.pictureHeights();
    ASSERT_EQ(heights.size(), c.rowsPerPicture.size());
    for (size_t i = 0; i < heights.size(); ++i)
      EXPECT_NEAR(heights[i], header + c.rowsPerPicture[i] * row, 1) << i;
    const auto albums = os::PhotoLibrary::albums();
    ASSERT_EQ(albums.size(), 1u);
    EXPECT_EQ(albums[0].name, "现场助手");
    EXPECT_EQ(albums[0].assetURLs.size(), c.rowsPerPicture.size());

    const auto body = s.h.backend.lastRequest(kMakeListRegister)->json();
    EXPECT_EQ(body["batchId"], 9);
    EXPECT_EQ(body["floorNos"], "项目-B-1单元-5楼层&甲建设");
    std::string ids;
    for (int i = 1; i <= c.problems; ++i) ids += (i > 1 ? "," : "") + std::to_string(100 + i);
    EXPECT_EQ(body["problemIds"], ids);
    EXPECT_EQ(s.h.toast(), "已保存到系统相册");
    s.h.advance(0.6);
    EXPECT_FALSE(s.stillShown());
  }
}

TEST(PLMakeRecheckListViewController, TheNumbersRunOnAcrossPictures) {
  MakeListScene s;
  s.open(45);
  auto& table = s.screen->tableView();
  for (int64_t row : {1, 20, 21, 45}) {
    auto cell = std::dynamic_pointer_cast<PLSendOrderOverlookCell>(
        s.screen->cellForRowAtIndexPath(table, ui::IndexPath::forRow(row, 0)));
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->numLabel().text(), std::to_string(row));
    EXPECT_EQ(cell->problemLabel().text(), "问题" + std::to_string(row));
  }
}

TEST(PLMakeRecheckListViewController,
     TheScreenStaysUnlessTheListIsRegisteredAndEveryPictureStored) {
  struct Case {
    const char* name;
    int problems;
    const char* registration;  // the server's answer
    const char* failingStep;   // an album step that fails once, or nullptr
    std::string toast;
    size_t stored;
  };
  const Case cases[] = {
      {"registration refused", 1, R"({"success":0,"error":"清单保存失败"})", nullptr,
       "清单保存失败", 1},
      // The last picture is stored all the same.
      {"first picture refused", 21, R"({"success":1,"result":{}})", "writeImage", "", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    MakeListScene s;
    s.open(c.problems);
    s.h.backend.reply(kMakeListRegister, c.registration);
    if (c.failingStep) os::PhotoLibrary::failNext(c.failingStep, 1, "写入失败");
    s.save();
    EXPECT_EQ(s.h.toast(), c.toast);
    EXPECT_EQ(os::PhotoLibrary::assets().size(), c.stored);
    s.h.advance(0.6);
    EXPECT_TRUE(s.stillShown());
  }
}

TEST(PLMakeRecheckListViewController, TwentyProblemsMakeOnePictureThatWaitsForALateRegistration) {
  MakeListScene s;
  s.open(20);
  FakeBackend::Reply ok;
  ok.body = R"({"success":1,"result":{}})";
  const auto held = s.h.backend.holdOnce(kMakeListRegister, ok);
  s.h.tap(&s.screen->saveButton());
  EXPECT_TRUE(os::MainQueue::runUntil([&] { return s.h.backend.holding() > 0; }, 10));
  EXPECT_TRUE(waitUntilQuiet(s.h.backend));
  const auto heights = s.pictureHeights();
  ASSERT_EQ(heights.size(), 1u);
  EXPECT_NEAR(heights[0],
              s.screen->heightDic().at("cell0") + 20 * s.screen->heightDic().at("cell1"), 1);
  EXPECT_EQ(s.h.toast(), "");
  EXPECT_TRUE(s.stillShown());
  s.h.backend.release(held);
  s.settle();
  EXPECT_EQ(s.h.toast(), "已保存到系统相册");
}

TEST(PLMakeRecheckListViewController, WithoutProblemsSavingDoesNothing) {
  MakeListScene s;
  s.h.backend.reply(kMakeListProblems, R"({"success":1,"result":{"proLogList":[]}})");
  s.screen = s.make();
  s.push(s.screen);
  s.settle();
  s.save();
  EXPECT_TRUE(s.h.backend.requests(kMakeListRegister).empty());
  EXPECT_TRUE(os::PhotoLibrary::assets().empty());
  EXPECT_TRUE(s.stillShown());
}

TEST(PLMakeRecheckListViewController, WithoutHandedProblemsTheFilterFetchesThem) {
  MakeListScene s;
  s.h.backend.reply(kMakeListProblems,
                    R"({"success":1,"result":{"proLogList":)" + makeListRows(2) + "}}");
  s.screen = s.make();
  s.screen->buildingId = 7;
  s.screen->responsibilityPartyIds = "3,4";
  s.screen->exceptId = "11";
  s.push(s.screen);
  s.settle();
  const auto request = s.h.backend.lastRequest(kMakeListProblems);
  ASSERT_TRUE(request.has_value());
  EXPECT_EQ(request->query, "");
  const auto body = request->json();
  EXPECT_EQ(body["batchId"], 9);
  EXPECT_EQ(body["buildingId"], 7);
  EXPECT_EQ(body["responsibilityPartyIds"], "3,4");
  EXPECT_EQ(body["exceptId"], "11");
  EXPECT_FALSE(body.contains("unit"));
  EXPECT_EQ(s.screen->saveButton().titleForState(ui::StateNormal), "保存图片到本地(2)");
  EXPECT_EQ(s.screen->tableView().numberOfRowsInSection(0), 3);

  MakeListScene failed;
  failed.h.backend.reply(kMakeListProblems, R"({"success":0,"error":"获取失败"})");
  failed.screen = failed.make();
  failed.push(failed.screen);
  failed.settle();
  EXPECT_EQ(failed.h.toast(), "获取失败");
  EXPECT_EQ(failed.screen->tableView().numberOfRowsInSection(0), 1);
}

TEST(PLMakeRecheckListViewController, ALongBatchTitleMakesTheHeaderTaller) {
  const auto font = PLFontNamed("PingFangSC-Semibold", 14);
  const double width = ui::Screen::main().bounds().width() - 30;
  std::string name = "一期";
  while (PLString::calculateHeightWithText("复验清单 | " + name, font, width) <= 21)
    name += "交付批次名称";
  const double t = PLString::calculateHeightWithText("复验清单 | " + name, font, width);
  MakeListScene s;
  s.open(1, name);
  EXPECT_EQ(s.screen->heightDic().at("cell0"), t - 20 + 150);
}

TEST(PLCheckRelistTableViewCell, OnlyTheRecheckButtonReportsTheListsMenuId) {
  struct Recorder : PLCheckRelistCellDelegate {
    std::vector<std::int64_t> menuIds;
    void toRecheckClickWithMenuId(std::int64_t menuId) override { menuIds.push_back(menuId); }
  };
  auto recorder = std::make_shared<Recorder>();
  auto cell = std::make_shared<PLCheckRelistTableViewCell>();
  cell->menuId = 42;
  cell->delegate = recorder;
  auto other = ui::Button::make(ui::ButtonType::Custom);
  other->setTag(11);
  cell->btnClick(*other);
  EXPECT_TRUE(recorder->menuIds.empty());
  cell->btnClick(cell->toRecheckButton());
  EXPECT_EQ(recorder->menuIds, std::vector<std::int64_t>{42});
}
