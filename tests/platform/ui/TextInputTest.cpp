#include <gtest/gtest.h>

#include "platform/os/NotificationCenter.h"
#include "platform/os/Utf16.h"
#include "platform/ui/MenuController.h"
#include "platform/ui/TextField.h"
#include "platform/ui/TextView.h"
#include "tests/support/platform/ScreenHarness.h"

namespace {

using ui::Rect;

// Records every delegate call of a field and a text view, the field's editing events and the
// text-input and keyboard notifications, in one list.
struct Log : ui::TextFieldDelegate, ui::TextViewDelegate {
  std::vector<std::string> calls;
  bool refuseChanges = false;
  bool refuseEnd = false;
  bool refuseLineFeed = false;

  bool textFieldShouldBeginEditing(ui::TextField&) override { return note("shouldBegin"), true; }
  void textFieldDidBeginEditing(ui::TextField&) override { note("didBegin"); }
  bool textFieldShouldEndEditing(ui::TextField&) override { return note("shouldEnd"), !refuseEnd; }
  void textFieldDidEndEditing(ui::TextField&) override { note("didEnd"); }
  bool shouldChangeCharactersInRange(ui::TextField& f, os::Range r, const std::string& s) override {
    note("shouldChange " + std::to_string(r.location) + "," + std::to_string(r.length) + " \"" + s +
         "\" over \"" + f.text() + "\"");
    return !refuseChanges;
  }
  bool textFieldShouldReturn(ui::TextField&) override { return note("shouldReturn"), true; }

  bool textViewShouldBeginEditing(ui::TextView&) override { return note("shouldBegin"), true; }
  void textViewDidBeginEditing(ui::TextView&) override { note("didBegin"); }
  bool textViewShouldEndEditing(ui::TextView&) override { return note("shouldEnd"), !refuseEnd; }
  void textViewDidEndEditing(ui::TextView&) override { note("didEnd"); }
  bool shouldChangeTextInRange(ui::TextView& v, os::Range r, const std::string& s) override {
    note("shouldChange " + std::to_string(r.location) + "," + std::to_string(r.length) + " \"" + s +
         "\" over \"" + v.text() + "\"");
    return !refuseChanges && !(refuseLineFeed && s == "\n");
  }
  void textViewDidChange(ui::TextView& v) override { note("didChange \"" + v.text() + "\""); }

  bool note(const std::string& s) {
    calls.push_back(s);
    return true;
  }
  std::vector<std::string> take() { return std::exchange(calls, {}); }
};

// A screen with a field and a text view, both reporting to one log.
struct InputScene {
  InputScene() {
    auto vc = std::make_shared<ui::ViewController>();
    h.setRoot(vc);
    field = std::make_shared<ui::TextField>(Rect(20, 100, 300, 40));
    field->setPlaceholder("请输入账号");
    field->setDelegate(log);
    field->addAction(
        [this](ui::Control& c) {
          log->note("editingChanged \"" + static_cast<ui::TextField&>(c).text() + "\"");
        },
        ui::EditingChanged);
    other = std::make_shared<ui::TextField>(Rect(20, 160, 300, 40));
    other->setPlaceholder("请输入密码");
    textView = std::make_shared<ui::TextView>(Rect(20, 220, 300, 120));
    textView->setDelegate(log);
    for (auto& v : std::vector<std::shared_ptr<ui::View>>{field, other, textView})
      vc->view()->addSubview(v);
    for (const char* name :
         {ui::kTextFieldTextDidChangeNotification, ui::kTextViewTextDidChangeNotification,
          ui::kKeyboardWillShowNotification, ui::kKeyboardWillHideNotification}) {
      std::string n = name;
      observers.observe(name, [this, n](const os::Notification&) { log->note(n); });
    }
    h.pump();
  }
  ScreenHarness h;
  std::shared_ptr<Log> log = std::make_shared<Log>();
  os::ObserverBag observers;
  std::shared_ptr<ui::TextField> field;
  std::shared_ptr<ui::TextField> other;
  std::shared_ptr<ui::TextView> textView;
};

TEST(TextInput, EachTypedCharacterIsOneRoundInThePlatformsOrder) {
  InputScene s;
  s.h.type(s.h.field("请输入账号"), "ab");
  EXPECT_EQ(s.log->take(),
            (std::vector<std::string>{"shouldBegin", "didBegin", "UIKeyboardWillShowNotification",
                                      "shouldChange 0,0 \"a\" over \"\"", "editingChanged \"a\"",
                                      "UITextFieldTextDidChangeNotification",
                                      "shouldChange 1,0 \"b\" over \"a\"", "editingChanged \"ab\"",
                                      "UITextFieldTextDidChangeNotification"}));
  EXPECT_EQ(s.field->text(), "ab");
  EXPECT_EQ(s.field->selectedRange(), (os::Range{2, 0}));

  s.h.type(s.textView.get(), "ab");
  // The new input is asked first; the one it takes the focus from ends before it begins.
  EXPECT_EQ(s.log->take(),
            (std::vector<std::string>{
                "shouldBegin", "shouldEnd", "didEnd", "didBegin", "UIKeyboardWillShowNotification",
                "shouldChange 0,0 \"a\" over \"\"", "didChange \"a\"",
                "UITextViewTextDidChangeNotification", "shouldChange 1,0 \"b\" over \"a\"",
                "didChange \"ab\"", "UITextViewTextDidChangeNotification"}));
}

TEST(TextInput, ARefusedChangeLeavesTheTextAsItWas) {
  InputScene s;
  s.h.type(s.field.get(), "ab");
  s.h.type(s.textView.get(), "ab");
  s.log->take();
  s.log->refuseChanges = true;
  for (ui::View* v :
       {static_cast<ui::View*>(s.field.get()), static_cast<ui::View*>(s.textView.get())}) {
    s.h.type(v, "c");
    s.h.deleteBackward(v);
    s.h.paste(v, "xyz");
    auto* input = dynamic_cast<ui::TextInput*>(v);
    EXPECT_EQ(input->text(), "ab");
    EXPECT_EQ(input->selectedRange(), (os::Range{2, 0}));
  }
  auto calls = s.log->take();
  EXPECT_EQ(std::count_if(calls.begin(), calls.end(),
                          [](auto& c) {
                            return c.find("Change") != std::string::npos && c.find("should") != 0;
                          }),
            0);
}

TEST(TextInput, ACompositionKeepsItsMarkedTextUntilCommitted) {
  InputScene s;
  s.h.type(s.textView.get(), "备注");
  s.log->take();
  s.h.compose(s.textView.get(), "nih");
  EXPECT_EQ(s.textView->text(), "备注nih");
  EXPECT_EQ(s.textView->markedTextRange(), (os::Range{2, 3}));
  EXPECT_EQ(s.textView->markedText(), "nih");
  EXPECT_EQ(s.textView->textInputMode()->primaryLanguage(), "zh-Hans");
  // Each keystroke of the composition is a round of its own over the marked range.
  EXPECT_EQ(s.log->take(),
            (std::vector<std::string>{
                "shouldChange 2,0 \"n\" over \"备注\"", "didChange \"备注n\"",
                "UITextViewTextDidChangeNotification", "shouldChange 2,1 \"ni\" over \"备注n\"",
                "didChange \"备注ni\"", "UITextViewTextDidChangeNotification",
                "shouldChange 2,2 \"nih\" over \"备注ni\"", "didChange \"备注nih\"",
                "UITextViewTextDidChangeNotification"}));
  // Deleting inside the composition shortens it and keeps it marked.
  s.h.deleteBackward(s.textView.get());
  EXPECT_EQ(s.textView->markedText(), "ni");
  s.log->take();
  s.h.commitComposition(s.textView.get(), "你");
  EXPECT_EQ(s.textView->text(), "备注你");
  EXPECT_FALSE(s.textView->markedTextRange());
  EXPECT_EQ(s.textView->selectedRange(), (os::Range{3, 0}));
  EXPECT_EQ(s.log->take(), (std::vector<std::string>{"shouldChange 2,2 \"你\" over \"备注ni\"",
                                                     "didChange \"备注你\"",
                                                     "UITextViewTextDidChangeNotification"}));

  // Ending editing keeps a pending composition as it is.
  s.h.compose(s.field.get(), "abc");
  ASSERT_TRUE(s.field->markedTextRange());
  s.h.endEditing();
  EXPECT_EQ(s.field->text(), "abc");
  EXPECT_FALSE(s.field->markedTextRange());
}

TEST(TextInput, PasteDeleteAndReturn) {
  InputScene s;
  s.h.type(s.field.get(), "a😀");
  s.log->take();
  s.h.deleteBackward(s.field.get());  // the whole emoji, two UTF-16 units
  s.h.paste(s.field.get(), "粘贴");
  EXPECT_EQ(s.field->text(), "a粘贴");
  EXPECT_EQ(s.log->take(),
            (std::vector<std::string>{
                "shouldChange 1,2 \"\" over \"a😀\"", "editingChanged \"a\"",
                "UITextFieldTextDidChangeNotification", "shouldChange 1,0 \"粘贴\" over \"a\"",
                "editingChanged \"a粘贴\"", "UITextFieldTextDidChangeNotification"}));

  // Return on a field asks the delegate; it ends editing only when an action waits for it.
  s.h.pressReturn(s.field.get());
  EXPECT_TRUE(s.field->isEditing());
  s.field->addAction([](ui::Control&) {}, ui::EditingDidEndOnExit);
  s.h.pressReturn(s.field.get());
  EXPECT_FALSE(s.field->isEditing());
  EXPECT_EQ(s.log->take(), (std::vector<std::string>{"shouldReturn", "shouldReturn", "shouldEnd",
                                                     "didEnd", "UIKeyboardWillHideNotification"}));

  // Return in a text view is a line feed, which the delegate may refuse.
  s.log->refuseLineFeed = true;
  s.h.type(s.textView.get(), "x");
  s.h.pressReturn(s.textView.get());
  EXPECT_EQ(s.textView->text(), "x");
  s.log->refuseLineFeed = false;
  s.h.pressReturn(s.textView.get());
  EXPECT_EQ(s.textView->text(), "x\n");
}

TEST(TextInput, TheKeyboardShowsPerFocusedInputAndHidesWhenNoneIsLeft) {
  InputScene s;
  s.h.tap(s.field);
  s.h.tap(s.other);
  EXPECT_TRUE(ui::Keyboard::shared().isVisible());
  // The keys and the toolbar over them.
  EXPECT_EQ(ui::Keyboard::shared().frame(), Rect(0, 812 - 336 - 44, 375, 336 + 44));
  s.log->refuseEnd = true;
  s.field->resignFirstResponder();  // not editing: nothing to refuse
  s.h.tap(s.field);
  EXPECT_TRUE(s.field->isEditing());
  // A field that refuses to end keeps the focus unless the end is forced.
  EXPECT_FALSE(s.field->resignFirstResponder());
  EXPECT_TRUE(s.field->isEditing());
  s.h.endEditing();
  EXPECT_FALSE(s.field->isEditing());
  EXPECT_FALSE(ui::Keyboard::shared().isVisible());
  auto calls = s.log->take();
  std::vector<std::string> keyboard;
  for (auto& c : calls)
    if (c.rfind("UIKeyboard", 0) == 0) keyboard.push_back(c);
  EXPECT_EQ(keyboard, (std::vector<std::string>{
                          "UIKeyboardWillShowNotification", "UIKeyboardWillShowNotification",
                          "UIKeyboardWillShowNotification", "UIKeyboardWillHideNotification"}));
}

// A field that offers no edit menu at all.
struct NoMenuField : ui::TextField {
  bool canPerformAction(const std::string&, os::Object*) override {
    ui::MenuController::shared().hideMenu();
    return false;
  }
};

TEST(TextInput, ALongPressShowsTheActionsTheInputAllows) {
  InputScene s;
  ui::Pasteboard::general().setString("x");
  s.h.longPress(s.field.get());
  EXPECT_TRUE(ui::MenuController::shared().isMenuVisible());
  EXPECT_EQ(ui::MenuController::shared().actions(), (std::vector<std::string>{ui::kActionPaste}));
  s.h.endEditing();
  EXPECT_FALSE(ui::MenuController::shared().isMenuVisible());

  auto plain = std::make_shared<NoMenuField>();
  plain->setFrame(Rect(20, 400, 300, 40));
  s.field->superview()->addSubview(plain);
  s.h.longPress(plain.get());
  EXPECT_FALSE(ui::MenuController::shared().isMenuVisible());
}

TEST(TextInput, TextViewsGrowWithTheirTextWhenTheyDoNotScroll) {
  InputScene s;
  s.textView->setFont(ui::Font::systemFont(10));
  s.textView->setScrollEnabled(false);
  // 300 wide less twice the padding of 5: 290 points, a line of as many "a" as fit.
  const double a = ui::textWidth("a", ui::Font::systemFont(10));
  const size_t perLine = static_cast<size_t>(290 / a);
  EXPECT_DOUBLE_EQ(s.textView->intrinsicContentSizeForWidth(300).height, 14 + 16);
  s.textView->setText(std::string(perLine + 2, 'a'));
  EXPECT_DOUBLE_EQ(s.textView->intrinsicContentSizeForWidth(300).height, 28 + 16);
  // One character into the second line.
  const Rect caret = s.textView->caretRectForPosition(perLine + 1);
  EXPECT_DOUBLE_EQ(caret.minX(), 5 + a);
  EXPECT_EQ(caret.minY(), 8 + 14);
  EXPECT_EQ(caret.width(), 2);
  EXPECT_EQ(caret.height(), 14);
  s.h.pump();
  EXPECT_EQ(s.textView->contentSize(), (ui::Size{300, 44}));
}

// The caret follows the text's alignment: it stands after the typed text where that text is drawn,
// on its line and on the empty line after a line feed.
TEST(TextInput, ATextViewsCaretFollowsItsAlignment) {
  const ui::Font font = ui::Font::systemFont(10);
  const double ab = ui::textWidth("ab", font);
  struct Case {
    ui::TextAlignment alignment;
    double afterText;  // caret x after "ab" in a 290-point line starting at 5
    double emptyLine;
  } cases[] = {{ui::TextAlignment::Left, 5 + ab, 5},
               {ui::TextAlignment::Natural, 5 + ab, 5},
               {ui::TextAlignment::Center, 5 + (290 - ab) / 2 + ab, 5 + 145},
               {ui::TextAlignment::Right, 5 + 290, 5 + 290}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.alignment));
    InputScene s;
    s.textView->setFont(font);
    s.textView->setTextAlignment(c.alignment);
    EXPECT_DOUBLE_EQ(s.textView->caretRectForPosition(0).minX(), c.emptyLine);
    s.h.type(s.textView.get(), "ab");
    EXPECT_DOUBLE_EQ(s.textView->caretRectForPosition(2).minX(), c.afterText);
    s.h.type(s.textView.get(), "\n");
    EXPECT_DOUBLE_EQ(s.textView->caretRectForPosition(3).minX(), c.emptyLine);
  }
}

}  // namespace

// A field being edited scrolls its one line to keep the caret in view: typing at the end shows the
// end. The beginning (and "…") is for a field not being edited, or a caret at the start.
TEST(TextInput, AnEditedFieldScrollsItsLineToTheCaret) {
  InputScene s;
  const std::string text = "本批次查验范围包含二次加压水泵房及地下室消防管道的全部阀门";
  s.h.type(s.field.get(), text);
  ASSERT_TRUE(s.field->isEditing());
  const Rect line = s.field->editingRectForBounds(s.field->bounds());
  struct Case {
    const char* what;
    size_t caret;
    bool scrolled;
  } cases[] = {{"at the end", os::utf16Length(text), true}, {"at the start", 0, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    s.h.placeCaret(s.field.get(), c.caret);
    const Rect caret = s.field->caretRectForPosition(c.caret);
    EXPECT_EQ(s.field->textScrollOffset() > 0, c.scrolled);
    EXPECT_GE(caret.minX(), line.minX());
    EXPECT_LE(caret.maxX(), line.maxX());
  }
  s.h.placeCaret(s.field.get(), os::utf16Length(text));
  s.field->resignFirstResponder();
  EXPECT_EQ(s.field->textScrollOffset(), 0);
}

TEST(TextInput, APlacedCaretTakesTheNextEditsThere) {
  InputScene s;
  s.h.type(s.field.get(), "1😀34");
  s.h.placeCaret(s.field.get(), 3);  // after the emoji's two units
  s.h.type(s.field.get(), "2");
  s.h.deleteBackward(s.field.get(), 2);  // the new digit, then the whole emoji
  s.h.type(s.field.get(), "9");
  EXPECT_EQ(s.field->text(), "1934");
  EXPECT_EQ(s.field->selectedRange(), (os::Range{2, 0}));
}
