// The builders' shares editor as a person uses it: stored shares, the steppers at their limits,
// typing and clearing a share, and finishing at and below 100 in all.
#include "missions/detail/dispatch/PLSelectionEidtBuilderProportionViewController.h"

#include <gtest/gtest.h>

#include "tests/missions/list/search/MissionScreenScene.h"

namespace {

using Records = PLSelectionEidtBuilderProportionViewController::Records;

// The name also serves as the key by which the scene finds a cell, so names must differ within a
// test. A share is text with its percent sign, and no value means that none was stored.
std::shared_ptr<PLMissionCompanysDBModel> builder(const std::string& name,
                                                  std::optional<std::string> share) {
  auto record = PLMissionCompanysDBModel::model();
  record->builderId = "ID-" + name;
  record->builderName = name;
  record->orgRatio = std::move(share);
  return record;
}

struct SharesScene : MissionScreenScene {
  // The editor over the builder chooser, as the chooser opens it.
  explicit SharesScene(Records records) {
    // A plain controller takes the chooser's place, which makes the stack three deep: opener,
    // chooser, editor. The finishing test counts on this.
    push(std::make_shared<ui::ViewController>());
    screen = std::make_shared<PLSelectionEidtBuilderProportionViewController>();
    screen->setData(std::move(records),
                    [this](const Records& edited) { handedBack.push_back(edited); });
    push(screen);
  }
  // Looks the cell up anew by the builder's name at each call, so the helpers below don't depend
  // on the order of the rows.
  PLBuilderProportionCell& cell(const std::string& name) {
    auto* found = h.find<PLBuilderProportionCell>(
        [&](const PLBuilderProportionCell& c) { return c.orgName().text() == name; });
    EXPECT_NE(found, nullptr) << name;
    return *found;
  }
  std::string share(const std::string& name) { return cell(name).ratioTF().text(); }
  void plus(const std::string& name) { h.tap(&cell(name).plusSign()); }
  void minus(const std::string& name) { h.tap(&cell(name).minusSign()); }

  std::shared_ptr<PLSelectionEidtBuilderProportionViewController> screen;
  std::vector<Records> handedBack;
};

}  // namespace

TEST(PLSelectionEidtBuilderProportionViewController,
     StoredSharesShowAsStoredAndStepWithinTheirLimits) {
  // The shares add up to 100 from the start, so no plus can act until another builder gives
  // something up. The builder without a stored share counts as 0%.
  SharesScene s({builder("甲", "30%"), builder("乙", "70%"), builder("丙", std::nullopt)});
  EXPECT_EQ(s.share("甲"), "30%");
  EXPECT_EQ(s.share("乙"), "70%");
  EXPECT_EQ(s.share("丙"), "0%");
  EXPECT_NE(s.h.label("编辑责任占比"), nullptr);

  s.plus("甲");  // the others leave exactly 30
  // Zero is the lower limit, so this tap changes nothing.
  s.minus("丙");
  EXPECT_EQ(s.share("甲"), "30%");
  EXPECT_EQ(s.share("丙"), "0%");
  // Taking 乙 to 69 leaves one point free, which 丙 takes: 30 + 69 + 1 = 100. The next plus on 丙 is
  // then refused.
  s.minus("乙");
  s.plus("丙");
  EXPECT_EQ(s.share("乙"), "69%");
  EXPECT_EQ(s.share("丙"), "1%");
  s.plus("丙");
  EXPECT_EQ(s.share("丙"), "1%");
  EXPECT_EQ(s.screen->dataArray()[2]->orgRatio, "1%") << "the record follows the field";
}

TEST(PLSelectionEidtBuilderProportionViewController, TypingIsLimitedAndClearingShowsZero) {
  SharesScene s({builder("甲", "30%"), builder("乙", "70%")});
  auto* field = &s.cell("甲").ratioTF();
  // Deletes all three characters of "30%". The field falls back to "0%" instead of staying empty,
  // and the record follows.
  s.h.deleteBackward(field, 3);
  EXPECT_EQ(field->text(), "0%");
  EXPECT_EQ(s.screen->dataArray()[0]->orgRatio, "0%");
  // The other builder holds 70, so 95 is cut to the 30 that remain.
  s.h.type(field, "95");
  EXPECT_EQ(field->text(), "30%");
  s.h.pressReturn(field);
  EXPECT_FALSE(field->isFirstResponder());
}

TEST(PLSelectionEidtBuilderProportionViewController,
     OnlyAFullHundredFinishesAndReturnsPastTheChooser) {
  SharesScene s({builder("甲", "30%"), builder("乙", "70%")});
  // Brings the total to 99, so 完成 shows the message, hands nothing back and leaves all three
  // controllers in place.
  s.minus("乙");
  s.h.tap(s.h.button("完成"));
  EXPECT_EQ(s.h.toast(), "总额不足100%，请重新分配");
  EXPECT_TRUE(s.handedBack.empty());
  EXPECT_EQ(s.nav->viewControllers().size(), 3u);

  s.plus("乙");
  s.h.tap(s.h.button("完成"));
  // Time for the pop to finish. It removes the editor and the chooser together, so the stack goes
  // from three to one.
  s.h.advance(0.5);
  ASSERT_EQ(s.handedBack.size(), 1u);
  EXPECT_EQ(s.handedBack[0][0]->orgRatio, "30%");
  EXPECT_EQ(s.handedBack[0][1]->orgRatio, "70%");
  EXPECT_EQ(s.nav->viewControllers().size(), 1u);
}
