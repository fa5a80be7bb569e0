// The mission detail's content view: the progress steps lit per role and status, the facts and
// requester buttons it shows, the tab it picks, and its small actions.
#include "missions/detail/views/PLMissionDetailScrollView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <vector>

#include "platform/os/UserDefaults.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLayout.h"
#include "tests/missions/detail/views/DetailViewScene.h"

namespace {

// Counts the lit steps and also checks that picture and caption of a step agree. Titles are read
// at the index of the images, so there must be at least as many. The checks are EXPECTs because an
// ASSERT returns without a value and would not compile in a function returning int.
int litSteps(const PLMissionDetailScrollView& view) {
  int lit = 0;
  for (size_t i = 0; i < view.progressImages().size(); ++i) {
    EXPECT_EQ(view.progressImages()[i]->isSelected(), view.progressTitles()[i]->isSelected());
    if (view.progressImages()[i]->isSelected()) ++lit;
  }
  return lit;
}

TEST(PLMissionDetailScrollView, TheRoleFeeSupportStatusAndReportsLightTheSteps) {
  struct Case {
    bool fee;
    const char* permission;
    const char* orderType;
    const char* status;
    bool reports;
    int lit;
    // The green line's width, written as a share of the 375 wide view. The 200.0 keeps the
    // division in floating point: 7 * 17 / 200.0 * 375 is 223.125, while whole numbers would give
    // 0.
    double line;  // of 375
  };
  // Neighbouring rows mostly change one input. Reports raise the first case from 3 steps to 4, and
  // AP07 in place of AP01 lowers it to 2. Permission codes can be joined: AP02 alone lights 1
  // step, AP02AP10 lights 3. The line does not follow from the count alone: with 4 steps a
  // consultation in progress gets 5 units of 17 (159.375), a repair gets 7 (223.125), and with 6
  // steps they get 286.875 and 318.75.
  const Case cases[] = {
      {false, "AP01", "维修", "实施中", true, 4, 7 * 17 / 200.0 * 375},
      {false, "AP01", "维修", "实施中", false, 3, 5 * 17 / 200.0 * 375},
      {false, "AP07", "维修", "实施中", false, 2, 3 * 17 / 200.0 * 375},
      {false, "AP01", "咨询", "实施中", false, 2, 3 * 17 / 200.0 * 375},
      {false, "AP01", "咨询", "实施中", true, 4, 5 * 17 / 200.0 * 375},
      {false, "AP01", "咨询", "已完成", false, 6, 153 / 200.0 * 375},
      {false, "AP01", "维修", "已完成", false, 6, 17 / 20.0 * 375},
      {false, "AP01", "维修", "待报价", false, 0, 0},
      {true, "AP02", "维修", "待报价", false, 1, 17 / 200.0 * 375},
      {true, "AP02AP10", "维修", "待报价", false, 3, 5 * 17 / 200.0 * 375},
      {true, "AP07", "维修", "报价审批中", false, 2, 3 * 17 / 200.0 * 375},
      {true, "AP10", "维修", "待派单", false, 2, 3 * 17 / 200.0 * 375},
      {true, "AP07", "维修", "待派单", false, 2, 3 * 17 / 200.0 * 375},
      {true, "AP01", "咨询", "维修完成", false, 4, 7 * 17 / 200.0 * 375},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.fee ? "fee " : "") + c.permission + " " + c.orderType + " " +
                 c.status + (c.reports ? " reports" : ""));
    DetailViewScene scene;
    scene.user(c.fee, c.permission);
    scene.data->detailModel->orderType = c.orderType;
    scene.data->detailModel->orderStatus = c.status;
    // Set before fill, because the steps are worked out from the data as it stands at the filling.
    if (c.reports) scene.data->reportArray = MissionDetailScene::rows(100);
    scene.fill();
    EXPECT_EQ(litSteps(*scene.view), c.lit);
    // Compares with a tolerance of a few units in the last place, since the view may multiply and
    // divide in another order than the table does.
    EXPECT_DOUBLE_EQ(scene.view->greenLineWidth(), c.line);
  }
}

TEST(PLMissionDetailScrollView, TheStepsAreNamedByFeeSupportAndRole) {
  struct Case {
    bool fee;
    const char* permission;
    std::vector<std::string> captions;
  };
  // The second and third captions are the ones that vary. They read 报价 and 派工 for AP02 with fee
  // support; taking away the fee support, or having AP10 instead, gives 回复 and 派单.
  const Case cases[] = {
      {true, "AP10", {"接单", "回复", "派单", "实施", "维修完成", "关单"}},
      {true, "AP02", {"接单", "报价", "派工", "实施", "维修完成", "关单"}},
      {false, "AP02", {"接单", "回复", "派单", "实施", "维修完成", "关单"}},
  };
  for (const Case& c : cases) {
    DetailViewScene scene;
    scene.user(c.fee, c.permission);
    scene.fill();
    std::vector<std::string> captions;
    // Reads the caption of the selected state, which can be had whether or not the step is lit. A
    // missing caption becomes an empty string, so it fails the comparison instead of throwing.
    for (const auto& title : scene.view->progressTitles())
      captions.push_back(title->titleForState(ui::StateSelected).value_or(""));
    EXPECT_EQ(captions, c.captions);
  }
}

TEST(PLMissionDetailScrollView, TheWarrantyRowShowsOnlyWithATag) {
  struct Case {
    std::optional<std::string> tag;
    bool shown;
    const char* text;
    double top;
  };
  // A missing tag and a tag without a warranty are different things: "2" still shows the row, with
  // 无, while no tag hides both labels and takes the 18 points above the row down to 0.
  for (const Case& c : {Case{"0", true, "质保期内", 18}, Case{"1", true, "质保期外", 18},
                        Case{"2", true, "无", 18}, Case{std::nullopt, false, "", 0}}) {
    DetailViewScene scene;
    scene.data->detailModel->tag = c.tag;
    scene.fill();
    EXPECT_EQ(!scene.view->moneyType().isHidden(), c.shown);
    EXPECT_EQ(!scene.view->moneyTietle().isHidden(), c.shown);
    if (c.shown) {
      EXPECT_EQ(scene.view->moneyType().text(), c.text);
    }
    EXPECT_EQ(scene.view->moneyTopConst(), c.top);
  }
}

TEST(PLMissionDetailScrollView, ASpecialRepairHidesEditAndSameRoomUnlessTheForemansRuleShowsEdit) {
  struct Case {
    const char* maintenance;
    bool fee;
    const char* permission;
    const char* status;
    bool edit, sameRoom;
  };
  // The special repair 专项维修 takes away the same-room button in all three of its rows. The edit
  // button returns for it with fee support, AP10 and status 待回复 together; the next row changes the
  // status alone and loses it. In the last row an ordinary repair keeps the same-room button and
  // has no edit button.
  const Case cases[] = {
      {"日常维修", false, "AP01", "实施中", true, true},
      {"专项维修", false, "AP01", "实施中", false, false},
      {"专项维修", true, "AP10", "待回复", true, false},
      {"专项维修", true, "AP10", "实施中", false, false},
      {"日常维修", true, "AP01", "待回复", false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.maintenance) + " " + c.permission + " " + c.status);
    DetailViewScene scene;
    scene.user(c.fee, c.permission);
    auto& detail = *scene.data->detailModel;
    detail.maintenanceType = c.maintenance;
    detail.orderStatus = c.status;
    // Proprietor and room are the same in every case, so whether the same-room button shows can be
    // put down to the maintenance type alone.
    detail.isProprietor = "2";
    detail.roomArray = std::vector<std::string>{"1-101"};
    scene.fill();
    scene.view->setMessageAndCallViewHidden(false, false);
    EXPECT_EQ(!scene.view->editButton().isHidden(), c.edit);
    EXPECT_EQ(!scene.view->sameTaskButton().isHidden(), c.sameRoom);
    // The message button stays hidden although the call just above asked for the message and call
    // views to be shown.
    EXPECT_TRUE(scene.view->messageButton().isHidden());
  }
}

TEST(PLMissionDetailScrollView, TheRequesterButtonsLeaveRoomBesideTheNames) {
  struct Case {
    bool hidden, pushedIn;
    double trailing;
  };
  // The space is a fixed value for each combination and not a sum of button widths: the customer
  // button adds 38 when the call button is hidden (15 to 53) but 42 when it shows (103 to 145).
  // Changing one button therefore means checking all four values.
  for (const Case& c : {Case{true, true, 15}, Case{true, false, 53}, Case{false, true, 103},
                        Case{false, false, 145}}) {
    DetailViewScene scene;
    scene.fill();
    scene.view->setMessageAndCallViewHidden(c.hidden, c.pushedIn);
    EXPECT_EQ(scene.view->callButton().isHidden(), c.hidden);
    EXPECT_EQ(scene.view->customerInfoButton().isHidden(), c.pushedIn);
    EXPECT_EQ(scene.view->serManTrailingConst(), c.trailing);
  }
}

// Beside the requester's names every shown button reads its title whole (同房工单 among them), and
// the names end before the leftmost button.
TEST(PLMissionDetailScrollView, TheRequesterButtonsShowTheirTitlesWholeBesideTheNames) {
  for (const bool pushedIn : {false, true}) {
    SCOPED_TRACE(pushedIn);
    DetailViewScene scene;
    auto& detail = *scene.data->detailModel;
    detail.isProprietor = "2";
    detail.roomArray = std::vector<std::string>{"1-101"};
    // Sixteen characters, long enough that the names press against the buttons and the check on
    // their right edge has something to catch.
    detail.serviceRequester = "示例业主示例业主示例业主示例业主";
    scene.fill();
    scene.view->setMessageAndCallViewHidden(false, pushedIn);
    // Frames are read below, so the constraints changed by the call above have to be resolved
    // first.
    scene.view->layoutIfNeeded();
    // An ASSERT, because the loop skips hidden buttons: if this one were hidden, its width would
    // go unchecked and the test would still pass.
    ASSERT_FALSE(scene.view->sameTaskButton().isHidden());
    // Starts at the view's right edge, so the minimum is right whichever buttons turn out to be
    // shown.
    double leftmost = scene.view->bounds().width();
    for (ui::Button* button : {&scene.view->sameTaskButton(), &scene.view->editButton(),
                               &scene.view->customerInfoButton(), &scene.view->callButton()}) {
      if (button->isHidden()) continue;
      const std::string title = button->titleForState(ui::StateNormal).value_or("");
      SCOPED_TRACE(title);
      // Text widths are fractional, so the button must be at least the next whole point wide: a
      // title of 48.3 needs 49.
      EXPECT_GE(button->frame().width(),
                std::ceil(button->titleLabel().intrinsicContentSize().width));
      leftmost = std::min(leftmost, button->frame().minX());
    }
    EXPECT_LE(scene.view->serMan().frame().maxX(), leftmost);
  }
}

TEST(PLMissionDetailScrollView, TheTypeShownPicksTheTabOfThePageLayout) {
  struct Case {
    const char* orderType;
    bool fee;
    const char* permission;
    std::uint64_t type;
    size_t tabs;
    std::int64_t tab;
  };
  // The type names a list and the tab is its place in the current layout. With four tabs, type 3
  // is tab 2 and type 4 is tab 3. With AP07 there are three tabs, so type 2 falls on tab 1 and
  // type 3 on tab 2. A consultation has two, and type 2 lands on the last.
  const Case cases[] = {
      {"维修", false, "AP01", 3, 4, 2}, {"维修", false, "AP01", 4, 4, 3},
      {"维修", true, "AP07", 2, 3, 1},  {"维修", true, "AP07", 3, 3, 2},
      {"维修", true, "AP02", 4, 4, 3},  {"维修", true, "AP02", 1, 4, 1},
      {"咨询", false, "AP01", 0, 2, 0}, {"咨询", false, "AP01", 2, 2, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.orderType) + " " + c.permission + " type " + std::to_string(c.type));
    DetailViewScene scene;
    scene.user(c.fee, c.permission);
    scene.data->detailModel->orderType = c.orderType;
    scene.fill(c.type);
    const auto& tabs = scene.view->menuView().buttons();
    // Has to stop the case here on a mismatch, as the loop below judges tabs by position and would
    // report misleading failures for another layout.
    ASSERT_EQ(tabs.size(), c.tabs);
    for (size_t i = 0; i < tabs.size(); ++i)
      EXPECT_EQ(tabs[i]->isSelected(), static_cast<std::int64_t>(i) == c.tab) << "tab " << i;
    // The view keeps the type it was given, not the tab found for it: the first case has tab 2
    // selected while showIndex stays 3.
    EXPECT_EQ(scene.view->showIndex(), c.type);
    EXPECT_TRUE(scene.shownIndexes.empty());  // a filling does not notify
  }
}

TEST(PLMissionDetailScrollView, TappingATabPagesTheListsAndTheScreenHearsTheNewType) {
  DetailViewScene scene;
  scene.user(true, "AP07");
  scene.fill(0);
  // The tabs have to be on screen before a touch can reach them.
  scene.scrollToLists();
  scene.h.tap(scene.view->menuView().buttons()[2]);
  // The lists move with an animation, and the new type is looked at after it has ended.
  scene.h.advance(0.5);
  EXPECT_EQ(scene.view->actionScrollView().contentOffset().x, 750);
  // The third tab of this three-tab layout stands at offset 750 and means type 4, the reports. A
  // single entry shows that the page passed on the way is not announced.
  EXPECT_EQ(scene.shownIndexes, std::vector<std::uint64_t>{4});
  EXPECT_EQ(scene.view->showIndex(), 4u);
}

TEST(PLMissionDetailScrollView, CopyingTheCodePutsItOnThePasteboard) {
  DetailViewScene scene;
  scene.data->detailModel->orderCode = "RX2024001";
  scene.fill();
  scene.h.tap(&scene.view->copyCodeButton());
  EXPECT_EQ(ui::Pasteboard::general().string(), "RX2024001");
  EXPECT_EQ(scene.h.toast(), "复制成功");
}

TEST(PLMissionDetailScrollView, TheCustomerButtonCarriesARedDotUntilItsFirstTap) {
  DetailViewScene scene;
  scene.fill();
  // Holds while no earlier tap is remembered, so this test depends on the scene starting from a
  // clean store.
  EXPECT_EQ(scene.view->customerInfoButton().currentImage()->name(), "mission_customerInfo_red");
  scene.h.tap(&scene.view->customerInfoButton());
  // The tap does two things: it reaches the delegate and it takes the dot away at once, without
  // another filling.
  EXPECT_EQ(scene.recorder->customerTaps, 1);
  EXPECT_EQ(scene.view->customerInfoButton().currentImage()->name(), "mission_customerInfo");
  // For good: the next detail opened has no dot.
  auto next = PLMissionDetailScrollView::create();
  EXPECT_EQ(next->customerInfoButton().currentImage()->name(), "mission_customerInfo");
}

}  // namespace

namespace {

// Every value has its caption whole in the column at its left, on its line; no text, mark or
// button of the content covers another, whether the grab button, the warranty and the
// evaluation show or not.
TEST(PLMissionDetailScrollView, CaptionsStandInTheirOwnColumnAndNothingOverlaps) {
  for (const bool full : {false, true}) {
    SCOPED_TRACE(full ? "grabbed, warranty, evaluated" : "plain");
    DetailViewScene scene;
    auto& detail = *scene.data->detailModel;
    detail.orderCode = "WX20250101000123456";
    detail.orderDescrible = "卫生间墙面空鼓，面积约两平方米，需要铲除后重新批灰";
    // These values bring in the optional rows and the grab button, which shifts the rows around
    // them; the plain pass checks the same layout with those places closed up.
    if (full) {
      detail.progressId = "9";
      detail.tag = "0";
      detail.orderWayStr = "抢单";
      detail.orderStatus = "已评价";
      detail.allEvaluate = "满意";
      detail.repurchase = "是";
      detail.additionalExplanation = "师傅很专业";
    }
    scene.fill();
    scene.view->setMessageAndCallViewHidden(false, false);
    scene.view->layoutIfNeeded();

    // Plain pointers into the view's subviews, valid as long as nothing is added or removed before
    // the pairs are compared.
    std::vector<const ui::View*> shown;
    for (const auto& sub : scene.view->subviews()) {
      // A hidden or zero-sized view cannot cover anything, and counting it would report overlaps
      // that nobody sees.
      if (sub->isHidden() || sub->frame().isEmpty()) continue;
      const auto* label = dynamic_cast<const ui::Label*>(sub.get());
      const auto* button = dynamic_cast<const ui::Button*>(sub.get());
      // Labels with text and buttons go into the overlap check; a subview that is neither, or a
      // label without text, stays out of it.
      if ((label && !label->text().empty()) || button) shown.push_back(sub.get());
      if (!label || label->text().empty()) continue;
      // The title spans its row without a caption, so it leaves here, after it has already been
      // added for the overlap check.
      if (label == &scene.view->objectTitle()) continue;
      // A label without a caption yields null and is passed over, captions themselves among them.
      // Because a lost caption would slip through here unnoticed, the last loop of the test asks
      // for the captions of the main values by name.
      if (ui::Label* caption = scene.view->captionOf(*label)) {
        EXPECT_FALSE(caption->isHidden()) << label->text();
        // Measures the caption in its own font against its frame, so a caption that would be cut
        // off fails even though its label is in the right place.
        EXPECT_LE(ui::textWidth(caption->text(), caption->font()), caption->frame().width())
            << caption->text();
        EXPECT_LE(caption->frame().maxX(), label->frame().minX()) << caption->text();
        // Compares the top edges exactly, so caption and value must be pinned to the same line,
        // not merely near each other.
        EXPECT_EQ(caption->frame().minY(), label->frame().minY()) << caption->text();
      }
    }
    // Starting j after i compares every pair once and never a view with itself.
    for (size_t i = 0; i < shown.size(); ++i)
      for (size_t j = i + 1; j < shown.size(); ++j) {
        // Frames that merely touch are allowed: a row ending at 40 and another beginning at 40
        // meet in a rectangle of height 0, whose area is 0. Views that are apart give a null
        // rectangle, which is tested first.
        const ui::Rect overlap = shown[i]->frame().intersection(shown[j]->frame());
        EXPECT_TRUE(overlap.isNull() || overlap.width() * overlap.height() == 0)
            << ScreenHarness::describe(shown[i]) << " over " << ScreenHarness::describe(shown[j]);
      }
    // Every value row but the title has a caption.
    for (const ui::Label* value : {&scene.view->serMan(), &scene.view->taskCode(),
                                   &scene.view->contentDetail(), &scene.view->ROPContent()})
      EXPECT_NE(scene.view->captionOf(*value), nullptr) << value->text();
  }
}

}  // namespace
