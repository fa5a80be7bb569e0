// The new repair worker screen as a person uses it: the keystroke rules of the name and phone
// fields, when save is possible, the opening texts, and saving against the fake back-end; and the
// request class behind it.
#include "missions/process/PLMissionAddNewWorkerViewController.h"

#include <gtest/gtest.h>

#include "foundation/media/PLColor.h"
#include "missions/process/PLMissionAddNewWorkerHandel.h"
#include "tests/missions/process/WorkerScene.h"
#include "tests/support/ui/MarkedButton.h"
#include "ui/base/PLLocalizedText.h"
#include "ui/style/PLConstants.h"

namespace {

using Screen = PLMissionAddNewWorkerViewController;

// By default the screen opens with everything that saving needs apart from the typed fields, so a
// test blanks only the value it is about.
struct AddScene : WorkerScene {
  void open(const std::string& stageId = "9", const std::string& companyId = "C1",
            const std::string& repairName = "维修甲", const std::string& stageName = "一期") {
    // All values are handed over before the push, because the screen uses them for its opening
    // texts and its toast as it appears.
    screen->repairID = "7";
    screen->repairName = repairName;
    screen->stageId = stageId;
    screen->stageName = stageName;
    screen->companyId = companyId;
    // Counts the calls, so a test can tell that a failed save reported nothing and a good one
    // reported once.
    screen->addSuccess = [this] { ++added; };
    push(screen);
  }
  ui::TextField& name() { return screen->nameTF(); }
  ui::TextField& phone() { return screen->phoneTF(); }

  std::shared_ptr<Screen> screen = make<Screen>("PLMissionAddNewWorkerViewController");
  int added = 0;
};

// Ten numerals and eight further characters. In UTF-8 they take 54 bytes, so a limit that counted
// bytes would cut this name short.
const std::string kEighteen = "一二三四五六七八九十甲乙丙丁戊己庚辛";

}  // namespace

TEST(PLMissionAddNewWorkerViewController, PhoneKeystrokes) {
  enum Action { Type, Paste, Delete };
  struct Case {
    const char* typedFirst;
    Action action;
    const char* input;
    const char* expected;
  };
  // The eleventh digit is accepted and a twelfth dropped. Pasted text is treated in two ways:
  // thirteen digits are cut to the first eleven, but a text with a space in it is refused whole
  // instead of being stripped.
  const Case cases[] = {
      {"1381234567", Type, "8", "13812345678"},
      {"13812345678", Type, "9", "13812345678"},
      {"", Paste, "1381234567890", "13812345678"},
      {"138", Type, "a", "138"},
      {"138", Type, " ", "138"},
      {"", Paste, "138 1234", ""},
      {"138", Delete, "", "13"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.typedFirst) + " then " + c.input);
    // Each case gets a screen of its own, so no text is carried over from the case before.
    AddScene s;
    s.open();
    s.h.type(&s.phone(), c.typedFirst);
    switch (c.action) {
      case Type:
        s.h.type(&s.phone(), c.input);
        break;
      case Paste:
        s.h.paste(&s.phone(), c.input);
        break;
      case Delete:
        s.h.deleteBackward(&s.phone());
        break;
    }
    EXPECT_EQ(s.phone().text(), c.expected);
  }
}

TEST(PLMissionAddNewWorkerViewController, NameKeepsEighteenCharacters) {
  AddScene s;
  s.open();
  s.h.type(&s.name(), kEighteen);
  EXPECT_EQ(s.name().text(), kEighteen);
  s.h.type(&s.name(), "壬");
  EXPECT_EQ(s.name().text(), kEighteen);
  // Deleting leaves 17 characters and room for one. Of the two pasted, the first is kept and the
  // second cut off.
  s.h.deleteBackward(&s.name());
  s.h.paste(&s.name(), "壬癸");
  EXPECT_EQ(s.name().text(), "一二三四五六七八九十甲乙丙丁戊己庚壬");

  // Replacing exactly one character is allowed even when the replacement is longer.
  std::optional<std::string> instead;
  // The range covers the last character, so the result would have 19 and still passes.
  EXPECT_TRUE(Screen::nameShouldChange(kEighteen, {17, 1}, "壬癸", instead));
  EXPECT_FALSE(instead);
  // An empty range at the end is a plain insertion; with the name already full it is refused, and
  // the unchanged eighteen come back.
  EXPECT_FALSE(Screen::nameShouldChange(kEighteen, {18, 0}, "壬", instead));
  EXPECT_EQ(instead, kEighteen);
}

TEST(PLMissionAddNewWorkerViewController, SaveNeedsElevenDigitsANameAStageAndACompany) {
  struct Case {
    const char* what;
    const char* name;
    const char* phone;
    const char* stageId;
    const char* companyId;
    bool enabled;
  };
  // Each failing row lacks exactly one of the four conditions, so the case that breaks names the
  // condition that is no longer checked.
  const Case cases[] = {
      {"complete", "张三", "13812345678", "9", "C1", true},
      {"ten digits", "张三", "1381234567", "9", "C1", false},
      {"no name", "", "13812345678", "9", "C1", false},
      {"no stage", "张三", "13812345678", "", "C1", false},
      {"no company", "张三", "13812345678", "9", "", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    AddScene s;
    // Stage and company come from the caller and can't be typed, so without them the button stays
    // disabled whatever the user enters.
    s.open(c.stageId, c.companyId);
    s.h.type(&s.name(), c.name);
    s.h.type(&s.phone(), c.phone);
    EXPECT_EQ(s.screen->buttonSaved().isEnabled(), c.enabled);
  }
}

// The eleventh digit is set by the screen rather than typed; it still completes the form.
TEST(PLMissionAddNewWorkerViewController, TheEleventhDigitEnablesSaveAfterTheName) {
  AddScene s;
  s.open();
  s.h.type(&s.name(), "张三");
  // Ten digits leave the form one short, so only the keystroke after this can enable the button.
  // With the name already in place, no later edit of another field could do it instead.
  s.h.type(&s.phone(), "1381234567");
  EXPECT_FALSE(s.screen->buttonSaved().isEnabled());
  s.h.type(&s.phone(), "8");
  EXPECT_TRUE(s.screen->buttonSaved().isEnabled());
  expectMarkBesideTitle(s.screen->buttonSaved(), PLColorFromHex(PLMainGreenHex),
                        PLColorFromHex(PLGrayC8Hex));
}

TEST(PLMissionAddNewWorkerViewController, OpeningTexts) {
  {
    AddScene s;
    // The two labels depend on the names and the toast on the stage id: here both names are empty
    // but the ids are present, so substitutes are shown and nothing is announced.
    s.open("9", "C1", "", "");
    EXPECT_EQ(s.screen->repairNameLab().text(), "请先添加维修方");
    EXPECT_EQ(s.screen->projectNameLab().text(), PLLocalizedText("pl_common_None"));
    EXPECT_EQ(s.h.toast(), "");
  }
  {
    AddScene s;
    // The reverse case: the labels are filled, and the missing stage id alone brings up the
    // message.
    s.open("", "C1");
    EXPECT_EQ(s.screen->repairNameLab().text(), "维修甲");
    EXPECT_EQ(s.screen->projectNameLab().text(), "一期");
    EXPECT_EQ(s.h.toast(), "项目的分期标识符为空,不能新增");
  }
}

TEST(PLMissionAddNewWorkerViewController, SavingSendsTheWorkerAndPopsOnSuccess) {
  AddScene s;
  s.open();
  s.h.type(&s.name(), "张三");
  s.h.type(&s.phone(), "13812345678");

  // The failure comes first on purpose: the screen must stay open with its texts and without
  // calling back, so that the second tap can send the same worker again.
  s.h.backend.reply(WorkerScene::kNewWorkerPath, WorkerScene::failed("手机号已存在"));
  EXPECT_EQ(s.tapForToast(&s.screen->buttonSaved()), "手机号已存在");
  EXPECT_EQ(s.top(), s.screen.get());
  EXPECT_EQ(s.added, 0);
  EXPECT_EQ(s.name().text(), "张三");
  EXPECT_EQ(s.phone().text(), "13812345678");

  s.h.backend.reply(WorkerScene::kNewWorkerPath, WorkerScene::ok("{}"));
  s.h.tap(&s.screen->buttonSaved());
  s.settle();
  // The screen is looked for only after the answer has been handled and another second has passed.
  s.h.advance(1);
  EXPECT_EQ(s.added, 1);
  EXPECT_NE(s.top(), s.screen.get());
  EXPECT_FALSE(s.loadingShown());
  const auto sent = s.h.backend.requests(WorkerScene::kNewWorkerPath);
  // Both attempts are recorded, the refused one included, and the last is read below, so the count
  // must be right first.
  ASSERT_EQ(sent.size(), 2u);
  // The repair id was given as the text "7" and is sent as a number, while the stage id stays text
  // and travels as projectIds.
  EXPECT_EQ(sent.back().json(), (os::Value{{"builderId", 7},
                                           {"engineerName", "张三"},
                                           {"engineerPhone", "13812345678"},
                                           {"projectIds", "9"},
                                           {"companyId", "C1"}}));
}

TEST(PLMissionAddNewWorkerHandel, StagesOfTheAnswerCarryTheirProjectNames) {
  WorkerScene s;
  s.h.backend.reply("app/task/setBuilderScope",
                    WorkerScene::ok(R"({"stageList":[{"stageId":"S1","stageName":"一期"},
                                                     {"stageId":"S2","stageName":"二期"}]})"));
  auto request = std::make_shared<PLMissionAddNewWorkerHandel>(
      PLMissionAddNewWorkerRequestModel::model(), PLMissionAddNewWorkerHandel::BuilderScope);
  // Empty until the callback has run, so an answer that never came can be told from one without
  // rows.
  std::optional<PLMissionAddNewWorkerHandel::Rows> rows;
  request->missionAddNewWorkProject(
      [&](const PLMissionAddNewWorkerHandel::Rows& got) { rows = got; }, nullptr);
  s.settle();
  ASSERT_TRUE(rows);
  ASSERT_EQ(rows->size(), 2u);
  // The stage's id and name arrive in the project fields of the row. Checking the second row also
  // shows that the order of the answer is kept.
  EXPECT_EQ((*rows)[1]->projectId, "S2");
  EXPECT_EQ((*rows)[1]->projectName, "二期");
}
