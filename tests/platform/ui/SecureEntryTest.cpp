/*
 * Types a mixed Latin and Chinese string into a masked text field and checks that the stored text
 * stays whole, the caret is laid out over dots, and copy and cut change neither the pasteboard nor
 * the text. One field goes through all the steps, so the later checks rely on the text typed at
 * the start.
 */
#include <gtest/gtest.h>

#include "platform/ui/MenuController.h"
#include "platform/ui/TextField.h"
#include "platform/ui/TextLayout.h"
#include "tests/support/platform/ScreenHarness.h"

namespace {

TEST(TextInput, ASecureFieldKeepsItsTextButShowsAndGivesAwayNoneOfIt) {
  ScreenHarness h;
  auto screen = std::make_shared<ui::ViewController>();
  h.setRoot(screen);
  auto password = std::make_shared<ui::TextField>(ui::Rect(20, 100, 300, 40));
  password->setPlaceholder("请输入密码");
  password->setSecureTextEntry(true);
  password->setFont(ui::Font::systemFont(10));
  screen->view()->addSubview(password);
  h.pump();

  h.type(password.get(), "ab密1");
  EXPECT_EQ(password->text(), "ab密1");
  // Drawn as one dot per character: the caret stands after four dots, not after the narrower
  // text itself.
  auto caretAdvance = [&] {
    // Positions count characters, not UTF-8 bytes: the text is six bytes long, but its end is
    // position 4.
    return password->caretRectForPosition(4).x() - password->caretRectForPosition(0).x();
  };
  const ui::Font font = ui::Font::systemFont(10);
  const double clear = ui::textWidth("ab密1", font);
  EXPECT_DOUBLE_EQ(caretAdvance(), 4 * ui::textWidth("\u2022", font));
  EXPECT_GT(caretAdvance(), clear);

  // A known string makes an unwanted copy show up, and the selection matters because without one
  // copy and cut could be refused merely for having nothing to take.
  ui::Pasteboard::general().setString("earlier");
  password->selectAll();
  EXPECT_FALSE(password->canPerformAction(ui::kActionCopy, nullptr));
  EXPECT_FALSE(password->canPerformAction(ui::kActionCut, nullptr));
  EXPECT_TRUE(password->canPerformAction(ui::kActionPaste, nullptr));
  password->copy();
  password->cut();
  EXPECT_EQ(ui::Pasteboard::general().string(), "earlier");
  EXPECT_EQ(password->text(), "ab密1");

  // Shown again in clear once the flag is off.
  password->setSecureTextEntry(false);
  EXPECT_DOUBLE_EQ(caretAdvance(), clear);
}

}  // namespace
