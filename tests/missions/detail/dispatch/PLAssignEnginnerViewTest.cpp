// The builder-worker assignment form as its host shows it: the price keystroke rule, the worker
// row handing its taps to the host, the message row, and the bodies of the assignment and the
// worker query.
#include "missions/detail/dispatch/PLAssignEnginnerView.h"

#include <gtest/gtest.h>

#include "foundation/media/PLColor.h"
#include "tests/ui/widgets/WidgetScene.h"

namespace {

struct FormScene : WidgetScene {
  FormScene() {
    form->setFrame({0, 100, 375, 400});
    form->setBasicUI();
    form->setEngineerTapped([this] { ++workerTaps; });
    form->setHeightChanged([this](double height) { reportedHeight = height; });
    show(form);
  }
  ui::TextField* price() { return h.field("请输入"); }

  std::shared_ptr<PLAssignEnginnerView> form = std::make_shared<PLAssignEnginnerView>();
  int workerTaps = 0;
  double reportedHeight = 0;
};

}  // namespace

TEST(PLAssignEnginnerView, PriceKeystrokes) {
  enum Action { Type, Paste, Delete };
  struct Case {
    const char* typedFirst;
    Action action;
    const char* input;
    const char* expected;
  };
  const Case cases[] = {
      {"", Type, ".", "0."},
      {"", Type, "12.5", "12.5"},
      {"12.34", Type, "5", "12.34"},
      {"12.3", Type, ".", "12.3"},
      {"0", Type, "5", "0"},
      {"0", Type, ".5", "0.5"},
      {"0", Delete, "", ""},
      {"", Type, "1234567.89", "1234567.89"},
      {"1234567890", Type, "1", "1234567890"},
      {"", Paste, "12a", ""},
      {"3", Paste, "12a", "3"},
      {"", Type, "-", ""},
      {"", Paste, "45.6", "45.6"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.typedFirst) + " then " + c.input);
    FormScene s;
    s.h.type(s.price(), c.typedFirst);
    ASSERT_EQ(s.form->prideTF().text(), c.typedFirst);
    switch (c.action) {
      case Type:
        s.h.type(&s.form->prideTF(), c.input);
        break;
      case Paste:
        s.h.paste(&s.form->prideTF(), c.input);
        break;
      case Delete:
        s.h.deleteBackward(&s.form->prideTF());
        break;
    }
    EXPECT_EQ(s.form->prideTF().text(), c.expected);
  }
}

TEST(PLAssignEnginnerView, PriceRuleRefusesEditsOutsideTheText) {
  std::optional<std::string> instead;
  EXPECT_FALSE(PLAssignEnginnerView::priceShouldChange("12", {3, 0}, "1", instead));
  EXPECT_FALSE(PLAssignEnginnerView::priceShouldChange("12", {1, 5}, "", instead));
  EXPECT_FALSE(instead);
}

TEST(PLAssignEnginnerView, RowsAndWorkerChoice) {
  FormScene s;
  EXPECT_TRUE(s.shows("施工员"));
  EXPECT_TRUE(s.shows("派工价格"));
  EXPECT_TRUE(s.shows("元"));
  EXPECT_EQ(s.form->engineerLabel().text(), "请选择");
  EXPECT_EQ(s.form->engineerLabel().textColor(), PLColorFromHex("#999999"));
  EXPECT_EQ(s.form->builderWorkId(), "");
  EXPECT_EQ(s.form->prideTF().keyboardType(), ui::KeyboardType::DecimalPad);

  s.h.tap(&s.form->engineerView());
  EXPECT_EQ(s.workerTaps, 1);

  s.form->setChosenWorker("W7", "李四");
  EXPECT_EQ(s.form->builderWorkId(), "W7");
  EXPECT_EQ(s.form->engineerLabel().text(), "李四");
  EXPECT_EQ(s.form->engineerLabel().textColor(), PLColorFromHex("#666666"));
}

TEST(PLAssignEnginnerView, AssignmentBodyNeedsAPrice) {
  FormScene s;
  s.form->setChosenWorker("W7", "李四");
  EXPECT_EQ(s.form->assignmentBody("O1"), nullptr);

  s.h.type(s.price(), "300.5");
  s.h.type(&s.form->contactMark().textView(), "周末上门");
  auto body = s.form->assignmentBody("O1");
  ASSERT_NE(body, nullptr);
  EXPECT_EQ(body->bodyDictionary(), (os::Value{{"orderId", "O1"},
                                               {"builderWorkId", "W7"},
                                               {"builderRepairPrice", "300.5"},
                                               {"builderRemark", "周末上门"}}));
}

TEST(PLAssignEnginnerView, MessageRowTakesTwoHundredCharactersAndGrows) {
  FormScene s;
  s.h.type(&s.form->contactMark().textView(), std::string(201, '8'));
  EXPECT_EQ(s.form->contactMark().remarks(), std::string(200, '8'));

  // The row's report of the height it needs.
  s.form->plTextViewHeightChanged(160, 0);
  s.h.pump();
  EXPECT_EQ(s.form->contentHeight(), 2 * 56 + 10 + 160);
  EXPECT_EQ(s.reportedHeight, s.form->contentHeight());
  EXPECT_EQ(s.form->contactMark().frame().height(), 160);
}

TEST(PLBuilderEngineerModel, WorkerQuerySendsTheBuildingOnlyWhenThereIsOne) {
  struct Case {
    std::optional<std::string> building;
    os::Value expected;
  };
  const Case cases[] = {
      {"BD1",
       {{"projectId", "P1"},
        {"workGroup", "TEAM07"},
        {"stageId", "S1"},
        {"buildingId", "BD1"},
        {"builderId", "R1"}}},
      {std::nullopt,
       {{"projectId", "P1"}, {"workGroup", "TEAM07"}, {"stageId", "S1"}, {"builderId", "R1"}}},
      {"", {{"projectId", "P1"}, {"workGroup", "TEAM07"}, {"stageId", "S1"}, {"builderId", "R1"}}},
  };
  for (const auto& c : cases) {
    auto body = PLBuilderEngineerModel::workerQuery("P1", "S1", c.building, "R1");
    EXPECT_EQ(body->bodyDictionary(), c.expected) << c.building.value_or("(none)");
  }
}
