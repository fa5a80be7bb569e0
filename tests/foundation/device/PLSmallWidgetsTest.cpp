// The branch list, the phrase row and the system-sound player, shown in the harness' window.
#include <gtest/gtest.h>

#include "foundation/device/PLBlackContentTableViewCell.h"
#include "foundation/device/PLBranchTextTableView.h"
#include "foundation/device/PLMsgPlaySound.h"
#include "foundation/media/PLColor.h"
#include "platform/device/SystemSound.h"
#include "platform/os/FileSystem.h"
#include "platform/ui/Nib.h"
#include "tests/support/platform/ScreenHarness.h"
#include "tests/support/platform/TestFixture.h"

namespace {

std::shared_ptr<ui::ViewController> screenWith(const std::shared_ptr<ui::View>& view) {
  auto screen = std::make_shared<ui::ViewController>();
  screen->view()->addSubview(view);
  return screen;
}

PLBranchTableViewCell* row(PLBranchTextTableView& list, int64_t index) {
  return dynamic_cast<PLBranchTableViewCell*>(
      list.cellForRowAtIndexPath(ui::IndexPath::forRow(index, 0)));
}

TEST(PLBranchTextTableView, FixedListSizedByItsTitlesAndFilledWhenTheScoresCome) {
  ScreenHarness h;
  auto list = std::make_shared<PLBranchTextTableView>(ui::Rect(0, 100, 300, 0));
  h.setRoot(screenWith(list));
  EXPECT_EQ(list->separatorStyle(), ui::TableViewCellSeparatorStyle::None);
  EXPECT_EQ(list->backgroundColor(), PLColorFromHex("#FFFFFF"));
  EXPECT_FALSE(list->isScrollEnabled());
  EXPECT_FALSE(list->bounces());
  EXPECT_EQ(list->rowHeight(), 20);

  list->setTitleArray({"外观", "功能", "安全"});
  EXPECT_EQ(list->frame().size.height, 60);  // at once
  h.pump();
  EXPECT_EQ(row(*list, 0), nullptr);  // the rows wait for the scores
  list->setScoreArray({os::Value(8), os::Value("9.5")});
  h.pump();

  struct Case {
    int64_t index;
    const char* title;
    const char* score;  // nullptr: no score shown
  } cases[] = {{0, "外观", "(8)"}, {1, "功能", "(9.5)"}, {2, "安全", nullptr}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    auto* cell = row(*list, c.index);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->titleLabel()->text(), c.title);
    EXPECT_EQ(cell->titleLabel()->textAlignment(), ui::TextAlignment::Right);
    EXPECT_EQ(cell->titleLabel()->textColor(), PLColorFromHex("#959595"));
    EXPECT_EQ(cell->titleLabel()->font().pointSize(), 14);
    if (c.score) {
      EXPECT_EQ(cell->scoreLabel()->text(), c.score);
      EXPECT_TRUE(h.isVisible(cell->scoreLabel()));
      // The score follows the title: the title ends where the score begins.
      EXPECT_DOUBLE_EQ(cell->titleLabel()->frame().maxX(), cell->scoreLabel()->frame().minX());
    } else {
      EXPECT_FALSE(h.isVisible(cell->scoreLabel()));
    }
  }

  // A tap only deselects.
  h.tapRow(list.get(), ui::IndexPath::forRow(1, 0));
  h.advance(0.5);
  EXPECT_FALSE(list->indexPathForSelectedRow());
}

TEST(PLBranchTextTableView, TitleFontMakesBlackLeftTitlesAndOnlyTitleHidesTheScores) {
  ScreenHarness h;
  auto list = std::make_shared<PLBranchTextTableView>(ui::Rect(0, 100, 300, 0));
  h.setRoot(screenWith(list));
  list->setForFontRowHeight(32);
  list->setIsOnlyTitle(true);
  list->setTitleFont(ui::Font::systemFont(16));
  list->setTitleArray({"一", "二"});
  EXPECT_EQ(list->frame().size.height, 64);
  list->setScoreArray({});
  h.pump();
  auto* cell = row(*list, 1);
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell->frame().size.height, 32);
  EXPECT_EQ(cell->titleLabel()->textAlignment(), ui::TextAlignment::Left);
  EXPECT_EQ(cell->titleLabel()->textColor(), PLColorFromHex("#000000"));
  EXPECT_EQ(cell->titleLabel()->font(), ui::Font::systemFont(16));
  EXPECT_EQ(cell->scoreLabel()->text(), "");
  EXPECT_TRUE(cell->scoreLabel()->isHidden());
}

// The phrase row in a screen, from its interface file, recording its height reports.
class PhraseRow : public TestFixture {
 protected:
  struct Report {
    double height, normal;
    bool changed;
  };
  void SetUp() override {
    TestFixture::SetUp();
    cell = ui::Nib::loadFirst<PLBlackContentTableViewCell>("PLBlackContentTableViewCell");
    ASSERT_TRUE(cell);
    cell->setFrame(ui::Rect(0, 100, 375, 54));
    cell->setIndexPath(ui::IndexPath::forRow(3, 0));
    cell->setHeightBlock([this](double height, double normal, const ui::IndexPath& path, os::Range,
                                const std::string& text, bool changed) {
      EXPECT_EQ(path, ui::IndexPath::forRow(3, 0));
      EXPECT_EQ(text, cell->contentTextView()->text());
      reports.push_back({height, normal, changed});
    });
    h.setRoot(screenWith(cell));
  }
  ui::TextView* text() { return cell->contentTextView(); }

  ScreenHarness h;
  std::shared_ptr<PLBlackContentTableViewCell> cell;
  std::vector<Report> reports;
};

TEST_F(PhraseRow, TextViewIsSetUpFromTheInterfaceFile) {
  EXPECT_EQ(text()->textContainer().lineFragmentPadding, 0);
  EXPECT_EQ(text()->textContainerInset(), (ui::EdgeInsets{0, 0, 0, 0}));
  EXPECT_EQ(text()->font().pointSize(), 14);
  EXPECT_EQ(text()->delegate().lock().get(), static_cast<ui::TextViewDelegate*>(cell.get()));
}

TEST_F(PhraseRow, ReportsHeightChangesOfMoreThanFivePoints) {
  // Beside the button the text has 375 - 75 = 300 points (21 characters of 14) per line, over the
  // full width 345 (24 characters).
  std::string twenty;
  for (int i = 0; i < 20; ++i) twenty += "好";
  h.type(text(), "好");    // 0 -> 54: reported
  h.type(text(), twenty);  // 21 characters, still one line: nothing
  h.type(text(), "好");    // 22 characters: two lines beside the button, one over the full width
  ASSERT_EQ(reports.size(), 2u);
  EXPECT_EQ(reports[0].height, 54);
  EXPECT_EQ(reports[0].normal, 54);
  EXPECT_EQ(reports[1].height, 74);  // 40 (two lines of 19.6, rounded up) + 34
  EXPECT_EQ(reports[1].normal, 54);
  EXPECT_TRUE(reports[1].changed);

  // The change while typing stands for the end of this editing.
  h.endEditing();
  EXPECT_EQ(reports.size(), 2u);
  EXPECT_FALSE(cell->isRefresh());
  // The next end without a change reports the stored heights as unchanged.
  h.type(text(), "");
  h.endEditing();
  ASSERT_EQ(reports.size(), 3u);
  EXPECT_EQ(reports[2].height, 74);
  EXPECT_FALSE(reports[2].changed);
}

TEST_F(PhraseRow, FivePointsAreNoChangeAndAnEmptyPhraseReportsOnlyAtTheEnd) {
  struct Case {
    const char* name;
    double oldHeight;
    std::string typed;
    size_t whileTyping;
    Report atEnd;
  } cases[] = {
      {"empty phrase", 0, "", 0, {54, 54, true}},
      {"exactly five", 49, "好", 0, {49, 30, false}},
      {"six", 48, "好", 1, {0, 0, false}},  // the typing report stands for the end
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    reports.clear();
    text()->setText("");
    cell->setOldHeight(c.oldHeight);
    cell->setNormalHeight(30);
    h.type(text(), c.typed);
    EXPECT_EQ(reports.size(), c.whileTyping);
    h.endEditing();
    if (c.whileTyping) {
      EXPECT_EQ(reports.size(), c.whileTyping);
      continue;
    }
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].height, c.atEnd.height);
    EXPECT_EQ(reports[0].normal, c.atEnd.normal);
    EXPECT_EQ(reports[0].changed, c.atEnd.changed);
  }
}

TEST_F(PhraseRow, ReturnGivesUpTheKeyboardAndDeleteRunsTheBlock) {
  h.type(text(), "好");
  h.pressReturn(text());
  EXPECT_EQ(text()->text(), "好");
  EXPECT_FALSE(text()->isFirstResponder());

  int deleted = 0;
  cell->deleteClicked(*cell->deleteButton());  // no block yet: nothing
  cell->setDeleteBlock([&] { ++deleted; });
  cell->deleteButton()->sendActionsForControlEvents(ui::TouchUpInside);
  EXPECT_EQ(deleted, 1);
}

TEST(PLMsgPlaySound, VibrationSystemFilesAndTheFallbackSound) {
  ScreenHarness h;
  const std::string root = os::fs::join(h.sandboxRoot, "platform");
  ASSERT_TRUE(os::fs::writeFileAtomically(
      os::fs::join(root, "System/Library/Audio/UISounds/sms-received1.caf"), "caf"));
  // A file beside the platform's folder, which a name with ".." would reach.
  ASSERT_TRUE(os::fs::writeFileAtomically(os::fs::join(h.sandboxRoot, "secret.caf"), "caf"));
  os::SystemSound::shared().setSystemFilesRoot(root);

  auto shake = PLMsgPlaySound::initSystemShake();
  auto known = PLMsgPlaySound::initSystemSoundWithName("sms-received1", "caf");
  auto missing = PLMsgPlaySound::initSystemSoundWithName("no-such-sound", "caf");
  auto outside = PLMsgPlaySound::initSystemSoundWithName("../../../../../secret", "caf");
  EXPECT_EQ(shake->sound(), os::kSystemSoundVibrate);
  EXPECT_EQ(os::SystemSound::shared().pathOf(known->sound()),
            "/System/Library/Audio/UISounds/sms-received1.caf");
  EXPECT_EQ(missing->sound(), PLMsgPlaySound::kFallbackSound);
  EXPECT_EQ(outside->sound(), PLMsgPlaySound::kFallbackSound);
  missing->play();
  known->play();
  EXPECT_EQ(os::SystemSound::shared().played(),
            (std::vector<std::uint32_t>{PLMsgPlaySound::kFallbackSound, known->sound()}));
}

}  // namespace
