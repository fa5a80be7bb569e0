/*
 * Runs the phrase editor inside a navigation stack and compares the phrases it lists with those
 * kept in the user defaults. EditorScene opens the editor, adds phrases through its box and leaves
 * again, while stored() reads the defaults without going through the editor. The tests rest on two
 * different moments of writing: a phrase confirmed in the add box is stored at once, but a
 * deletion in edit mode waits for the save button. Outside edit mode a tapped row sends its text
 * to the back block and closes the editor.
 */
#include "ui/text/PLCommonPhraseEditorViewController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/device/PLBlackContentTableViewCell.h"
#include "foundation/text/PLStringLayout.h"
#include "platform/os/UserDefaults.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Storyboard.h"
#include "tests/ui/widgets/WidgetScene.h"
#include "ui/base/PLNoContentInfromationView.h"
#include "ui/style/PLConstants.h"
#include "ui/text/PLCancelConfirmTextViewPopView.h"

namespace {

// Builds an entry in the stored shape: the text and two row heights, one for each text width the
// row can have. The heights are fixed at 40 here, as the tests that use it do not check them.
os::Value phrase(const std::string& text) {
  return os::Value{{"string", text}, {"width75", 40.0F}, {"width30", 40.0F}};
}

// Gives an empty list when nothing is stored or the value is not an array, so a missing key fails
// a comparison instead of throwing.
std::vector<std::string> stored() {
  std::vector<std::string> out;
  os::Value list = os::UserDefaults::standard().objectForKey("CommonPhraseArray");
  if (list.is_array())
    for (const auto& p : list) out.push_back(p.value("string", ""));
  return out;
}

// The opening screen's stack, with the editor opened as the remark row opens it.
struct EditorScene {
  EditorScene() {
    nav = std::make_shared<ui::NavigationController>(std::make_shared<ui::ViewController>());
    h.setRoot(nav);
  }
  // Uses EXPECT and not ASSERT, because gtest's fatal checks return without a value and this
  // method returns the editor.
  std::shared_ptr<PLCommonPhraseEditorViewController> open() {
    auto board = ui::Storyboard::storyboardWithName("PLCommonPhraseEditorViewController");
    EXPECT_NE(board, nullptr);
    auto editor = std::dynamic_pointer_cast<PLCommonPhraseEditorViewController>(
        board->instantiateViewControllerWithIdentifier("PLCommonPhraseEditorViewController"));
    EXPECT_NE(editor, nullptr);
    // The block captures the scene, so the scene has to outlive any tap that returns a phrase.
    editor->setBackBlock([this](const std::string& text) { returned.push_back(text); });
    nav->pushViewController(editor, true);
    h.advance(0.5);
    return editor;
  }
  void leave() {
    nav->popViewController(false);
    h.advance(0.5);
  }
  // Goes through the same taps as a user. The box has to be gone after confirming, also when the
  // text was empty. A failed ASSERT leaves this helper but not the calling test.
  void add(PLCommonPhraseEditorViewController& editor, const std::string& text) {
    h.tap(&editor.addButton());
    h.advance(0.3);
    auto* box = editor.addBox();
    ASSERT_NE(box, nullptr);
    if (!text.empty()) h.paste(&box->textView().textView(), text);
    h.tap(h.button("确定"));
    h.advance(0.3);
    EXPECT_EQ(editor.addBox(), nullptr);
  }
  // Also checks that the table has as many rows as the data list, so a list changed without a
  // reload is noticed. The pump comes first to let pending updates run.
  std::vector<std::string> rows(PLCommonPhraseEditorViewController& editor) {
    h.pump();
    std::vector<std::string> out;
    for (const auto& p : editor.dataList()) out.push_back(p.value("string", ""));
    EXPECT_EQ(editor.tableView().numberOfRowsInSection(0), static_cast<int64_t>(out.size()));
    return out;
  }

  // Members are built in this order and destroyed in reverse, so the resources are there before
  // the harness and outlast it and the navigation stack.
  ApplicationResources resources;
  Harness h;
  std::shared_ptr<ui::NavigationController> nav;
  std::vector<std::string> returned;
};

TEST(PLCommonPhraseEditor, FirstOpeningShowsTheEmptyState) {
  EditorScene s;
  auto editor = s.open();
  EXPECT_TRUE(s.h.isVisible(s.h.label("还没有常用语，添加一个吧")));
  EXPECT_TRUE(s.rows(*editor).empty());
}

TEST(PLCommonPhraseEditor, AddedPhrasesAreStoredAtOnceAndListedEachTime) {
  EditorScene s;
  auto editor = s.open();
  s.add(*editor, "请尽快处理");
  s.add(*editor, "");  // an empty box adds nothing
  // The same text a second time makes a second entry; duplicates are not merged.
  s.add(*editor, "请尽快处理");
  s.leave();
  EXPECT_EQ(stored(), (std::vector<std::string>{"请尽快处理", "请尽快处理"}));

  auto again = s.open();
  EXPECT_EQ(s.rows(*again), (std::vector<std::string>{"请尽快处理", "请尽快处理"}));
  EXPECT_TRUE(again->noContentView()->isHidden());
  // The row keeps the cell's 17 points above and below the text, as an edited phrase does.
  const double width = ui::Screen::main().bounds().size.width;
  const os::Value& first = again->dataList().at(0);
  for (const auto& [key, inset] :
       std::vector<std::pair<std::string, double>>{{"width30", 30}, {"width75", 75}}) {
    // On a screen 375 points wide, width30 is measured at 345 points and width75 at 300. The 34
    // added below is the two margins of 17.
    const double text =
        PLString::calculateHeightWithText("请尽快处理", PLRegularFont(14), width - inset);
    EXPECT_FLOAT_EQ(first.value(key, 0.0), static_cast<float>(text + 34)) << key;
  }
}

// A phrase of several lines, saved through the add box, shows whole in its row: the cell's text
// area is as tall as the text it lays out.
TEST(PLCommonPhraseEditor, ASavedPhraseShowsWholeInItsRow) {
  EditorScene s;
  auto editor = s.open();
  const std::string text =
      "请尽快联系施工单位处理卫生间墙面空鼓开裂问题，并在处理完成后拍照上传复查";
  s.add(*editor, text);
  // Lets the table take in the new row before its cell is asked for.
  s.h.pump();
  auto* cell =
      dynamic_cast<PLBlackContentTableViewCell*>(editor->tableView().cellForRowAtIndexPath({0, 0}));
  ASSERT_NE(cell, nullptr);
  auto* area = cell->contentTextView();
  ASSERT_NE(area, nullptr);
  EXPECT_EQ(area->text(), text);
  const double needed =
      PLString::calculateHeightWithText(text, PLRegularFont(14), area->bounds().width());
  ASSERT_GT(needed, 20);  // more than one line
  EXPECT_GE(area->bounds().height(), needed);
}

TEST(PLCommonPhraseEditor, EditModeChangesAreStoredOnlyOnSave) {
  EditorScene s;
  // The phrases are stored before the editor opens, so that it has two rows to start with.
  os::UserDefaults::standard().setObject("CommonPhraseArray",
                                         os::Value::array({phrase("第一条"), phrase("第二条")}));
  {
    auto editor = s.open();
    s.h.tap(s.h.button("编辑"));
    EXPECT_TRUE(editor->isEditMode());
    // A tap on a row in edit mode neither returns the phrase nor closes the editor.
    s.h.tapRow(&editor->tableView(), ui::IndexPath::forRow(0, 0));
    s.h.endEditing();
    EXPECT_TRUE(s.returned.empty());
    EXPECT_EQ(s.nav->topViewController(), editor.get());
    auto* cell = dynamic_cast<PLBlackContentTableViewCell*>(
        editor->tableView().cellForRowAtIndexPath(ui::IndexPath::forRow(0, 0)));
    ASSERT_NE(cell, nullptr);
    // The deletion shows in the list at once, yet leaving without saving keeps both phrases in the
    // defaults.
    s.h.tap(cell->deleteButton());
    EXPECT_EQ(s.rows(*editor), std::vector<std::string>{"第二条"});
    s.leave();
  }
  EXPECT_EQ(stored(), (std::vector<std::string>{"第一条", "第二条"}));
  {
    // A new editor starts from the stored list again, so row 0 is once more the first phrase.
    auto editor = s.open();
    s.h.tap(s.h.button("编辑"));
    auto* cell = dynamic_cast<PLBlackContentTableViewCell*>(
        editor->tableView().cellForRowAtIndexPath(ui::IndexPath::forRow(0, 0)));
    ASSERT_NE(cell, nullptr);
    s.h.tap(cell->deleteButton());
    // Saving writes the remaining phrase and ends edit mode, which the row tap below depends on.
    s.h.tap(s.h.button("保存"));
    EXPECT_FALSE(editor->isEditMode());
    EXPECT_EQ(stored(), std::vector<std::string>{"第二条"});
    // In normal mode a tap hands the phrase back and closes the editor.
    s.h.tapRow(&editor->tableView(), ui::IndexPath::forRow(0, 0));
    s.h.advance(0.5);
    EXPECT_EQ(s.returned, std::vector<std::string>{"第二条"});
    EXPECT_NE(s.nav->topViewController(), editor.get());
  }
}

}  // namespace
