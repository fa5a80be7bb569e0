#include <gtest/gtest.h>

#include "platform/ui/Application.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/KeyboardManager.h"
#include "platform/ui/KeyboardToolbar.h"
#include "platform/ui/PopupPresenter.h"
#include "platform/ui/Screen.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TextField.h"
#include "platform/ui/TextView.h"
#include "tests/support/platform/ScreenHarness.h"

namespace {

using ui::Rect;

struct EndLog : ui::TextFieldDelegate, ui::TextViewDelegate {
  std::vector<std::string> ended;
  void textFieldDidEndEditing(ui::TextField& f) override { ended.push_back(f.placeholder()); }
  void textViewDidEndEditing(ui::TextView&) override { ended.push_back("text view"); }
};

// A screen of three fields: two at the top, one near the bottom that the keyboard would cover,
// and, when asked, a long scroll view holding a field at its visible bottom.
struct FormScene {
  explicit FormScene(bool inScrollView = false) {
    h.setRoot(vc);
    top = addField("请输入账号", Rect(20, 100, 300, 40), *vc->view());
    beside = addField("请输入密码", Rect(20, 160, 300, 40), *vc->view());
    if (inScrollView) {
      scroll = std::make_shared<ui::ScrollView>(Rect(0, 300, 375, 512));
      scroll->setContentSize({375, 1200});
      vc->view()->addSubview(scroll);
      bottom = addField("请输入备注", Rect(20, 450, 300, 40), *scroll);
    } else {
      bottom = addField("请输入备注", Rect(20, 740, 300, 40), *vc->view());
    }
    h.pump();
  }
  std::shared_ptr<ui::TextField> addField(const std::string& placeholder, Rect frame,
                                          ui::View& in) {
    auto f = std::make_shared<ui::TextField>(frame);
    f->setPlaceholder(placeholder);
    f->setDelegate(log);
    in.addSubview(f);
    return f;
  }
  static Rect inWindow(const ui::View& v) { return v.convertRectTo(v.bounds(), nullptr); }
  static double keyboardTop() { return ui::Keyboard::shared().frame().minY(); }
  ui::KeyboardToolbar& toolbar() { return ui::KeyboardManager::shared().toolbar(); }

  ScreenHarness h;
  std::shared_ptr<EndLog> log = std::make_shared<EndLog>();
  std::shared_ptr<ui::ViewController> vc = std::make_shared<ui::ViewController>();
  std::shared_ptr<ui::TextField> top, beside, bottom;
  std::shared_ptr<ui::ScrollView> scroll;
};

TEST(KeyboardManager, DoneOnTheToolbarEndsEditingAndTheKeyboardGoes) {
  FormScene s;
  s.h.type(s.top.get(), "zhang");
  auto keyboard = ui::Keyboard::shared().window();
  ASSERT_TRUE(keyboard);
  EXPECT_FALSE(keyboard->isHidden());
  // The keyboard is a window in front: a touch on its area reaches it, not the screen.
  EXPECT_EQ(ui::Application::shared().windowAt({187, 700}), keyboard);
  ui::Button* done = s.h.button("完成");
  ASSERT_TRUE(done);
  EXPECT_EQ(done->window(), keyboard.get());
  s.h.tap(done);
  EXPECT_FALSE(s.top->isEditing());
  EXPECT_EQ(s.log->ended, (std::vector<std::string>{"请输入账号"}));
  EXPECT_FALSE(ui::Keyboard::shared().isVisible());
  EXPECT_TRUE(keyboard->isHidden());
  EXPECT_EQ(ui::Application::shared().windowAt({187, 700}), s.h.window);
}

TEST(KeyboardManager, TheFocusedInputIsKeptAboveTheKeyboard) {
  struct Case {
    const char* what;
    bool inScrollView;
  } cases[] = {{"the screen moves up", false}, {"its scroll view scrolls", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    FormScene s(c.inScrollView);
    ui::View* screen = s.vc->view().get();
    const Rect screenFrame = screen->frame();
    s.h.type(s.bottom.get(), "x");
    EXPECT_LE(FormScene::inWindow(*s.bottom).maxY() + 10, FormScene::keyboardTop() + 0.001);
    EXPECT_GE(FormScene::inWindow(*s.bottom).minY(), 0);
    if (c.inScrollView) {
      EXPECT_EQ(screen->frame(), screenFrame);
      EXPECT_GT(s.scroll->contentOffset().y, 0);
    } else {
      EXPECT_LT(screen->frame().minY(), screenFrame.minY());
    }
    // The screen's top is out of reach now: previous brings the focus back up, and a field
    // already above the keyboard moves nothing.
    s.h.tap(&s.toolbar().previousButton());
    s.h.tap(&s.toolbar().previousButton());
    EXPECT_TRUE(s.top->isEditing());
    EXPECT_EQ(screen->frame(), screenFrame);
    s.h.tap(s.h.button("完成"));
    EXPECT_EQ(screen->frame(), screenFrame);
    if (c.inScrollView) EXPECT_EQ(s.scroll->contentInset().bottom, 0);
  }
}

// A header stands above a short scroll view scrolled to its end, a field at the end of its
// content: scrolling the whole way would take the field above the scroll view's top, where the
// scroll view clips it away. The scroll view brings it up to its top and the screen moves up the
// rest.
TEST(KeyboardManager, AnInputIsNotScrolledPastItsScrollViewsTop) {
  FormScene s;
  auto header = std::make_shared<ui::View>(Rect(0, 0, 375, 500));
  s.vc->view()->addSubview(header);
  auto scroll = std::make_shared<ui::ScrollView>(Rect(0, 500, 375, 250));
  scroll->setContentSize({375, 400});
  s.vc->view()->addSubview(scroll);
  auto field = s.addField("请输入审批意见", Rect(20, 340, 300, 40), *scroll);
  s.h.wheel({187, 600}, {0, 400});
  ASSERT_EQ(scroll->contentOffset().y, 150);
  const Rect screenFrame = s.vc->view()->frame();
  s.h.type(field.get(), "x");
  const Rect shown = FormScene::inWindow(*field), port = FormScene::inWindow(*scroll);
  EXPECT_GE(shown.minY(), port.minY() - 0.001)
      << ui::toString(shown) << " in " << ui::toString(port);
  EXPECT_LE(shown.maxY() + 10, FormScene::keyboardTop() + 0.001);
  EXPECT_GE(shown.minY(), 0);
  EXPECT_LT(s.vc->view()->frame().minY(), screenFrame.minY());
  s.h.tap(s.h.button("完成"));
  EXPECT_EQ(s.vc->view()->frame(), screenFrame);
  EXPECT_EQ(scroll->contentInset().bottom, 0);
  EXPECT_EQ(scroll->contentOffset().y, 150);
}

TEST(KeyboardManager, PreviousAndNextMoveTheFocusInReadingOrder) {
  FormScene s;
  s.h.tap(s.top);
  EXPECT_FALSE(s.toolbar().previousButton().isEnabled());
  EXPECT_TRUE(s.toolbar().nextButton().isEnabled());
  s.h.tap(&s.toolbar().nextButton());
  EXPECT_TRUE(s.beside->isEditing());
  s.h.tap(&s.toolbar().nextButton());
  EXPECT_TRUE(s.bottom->isEditing());
  EXPECT_TRUE(s.toolbar().previousButton().isEnabled());
  EXPECT_FALSE(s.toolbar().nextButton().isEnabled());
  s.h.tap(&s.toolbar().previousButton());
  EXPECT_TRUE(s.beside->isEditing());
  EXPECT_EQ(s.log->ended, (std::vector<std::string>{"请输入账号", "请输入密码", "请输入备注"}));
  EXPECT_TRUE(ui::Keyboard::shared().isVisible());
}

TEST(KeyboardManager, TheSwitchesAreHonouredEachTimeTheKeyboardShows) {
  struct Case {
    const char* what;
    bool enable, toolbar, placeholder;
    bool moved;
    std::optional<std::string> title;  // nullopt: no toolbar shown
  } cases[] = {
      {"all on", true, true, true, true, "请输入备注"},
      {"no placeholder", true, true, false, true, ""},
      {"no toolbar", true, false, true, true, std::nullopt},
      {"avoidance off", false, true, true, false, "请输入备注"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    FormScene s;
    auto& manager = ui::KeyboardManager::shared();
    manager.enable = c.enable;
    manager.enableAutoToolbar = c.toolbar;
    manager.shouldShowToolbarPlaceholder = c.placeholder;
    const Rect screenFrame = s.vc->view()->frame();
    s.h.tap(s.bottom);
    ASSERT_TRUE(s.bottom->isEditing());
    EXPECT_EQ(s.vc->view()->frame() != screenFrame, c.moved);
    const auto done =
        s.h.findAll<ui::Button>([](const ui::Button& b) { return b.currentTitle() == "完成"; });
    EXPECT_EQ(!done.empty(), c.title.has_value());
    EXPECT_DOUBLE_EQ(ui::Keyboard::shared().frame().height(), c.toolbar ? 336 + 44 : 336);
    if (c.title) EXPECT_EQ(s.toolbar().titleLabel().text(), *c.title);
    s.h.endEditing();
    EXPECT_EQ(s.vc->view()->frame(), screenFrame);
  }
}

// A pop-up whose field takes the focus as the pop-up is built, before it is shown: the keyboard
// shows for a field in no window, and the field is kept above it once the pop-up is in place, in
// either orientation; the keyboard's going gives the move back.
TEST(KeyboardManager, AFieldFocusedBeforeItsPopUpShowsIsKeptAboveTheKeyboard) {
  const ui::Size screens[] = {{812, 375}, {375, 812}};
  for (const ui::Size screenSize : screens) {
    SCOPED_TRACE(ui::toString(screenSize));
    FormScene s;
    ui::Screen::main().setSize(screenSize);
    s.h.pump();
    std::shared_ptr<ui::PopupPresenter> presenter;
    std::shared_ptr<ui::TextField> field;
    auto open = std::make_shared<ui::Button>(ui::ButtonType::Custom, Rect(20, 20, 80, 40));
    open->setTitle(std::string("修改"));
    open->addAction(
        [&](ui::Control&) {
          auto pop = std::make_shared<ui::View>(Rect(0, 0, 300, 136));
          field = std::make_shared<ui::TextField>(Rect(17, 43, 250, 40));
          field->setPlaceholder("小数点后保留两位");
          pop->addSubview(field);
          field->becomeFirstResponder();
          presenter = ui::PopupPresenter::make(pop);
          presenter->slideStyle = ui::PopupSlideStyle::Shrink;
          presenter->show(s.vc->view().get(), 0.3, true);
        },
        ui::TouchUpInside);
    s.vc->view()->addSubview(open);
    s.h.pump();
    const Rect screenFrame = s.vc->view()->frame();
    s.h.tap(open);
    s.h.advance(0.3);
    ASSERT_TRUE(field && field->isEditing());
    const Rect shown = FormScene::inWindow(*field);
    EXPECT_LE(shown.maxY() + 10, FormScene::keyboardTop() + 0.001) << ui::toString(shown);
    EXPECT_GE(shown.minY(), 0);
    s.h.type(field.get(), "1.5");
    EXPECT_EQ(field->text(), "1.5");
    s.h.tap(s.h.button("完成"));
    EXPECT_EQ(s.vc->view()->frame(), screenFrame);
    presenter->dismiss();
    s.h.advance(0.5);
  }
}

// An input's own accessory view stands over the keys instead of the toolbar, and its input view
// instead of the keys.
TEST(KeyboardManager, AnInputsOwnViewsTakeTheToolbarsAndTheKeysPlace) {
  FormScene s;
  auto accessory = std::make_shared<ui::View>(Rect(0, 0, 375, 30));
  auto picker = std::make_shared<ui::View>(Rect(0, 0, 375, 200));
  s.top->setInputAccessoryView(accessory);
  s.top->setInputView(picker);
  s.h.tap(s.top);
  EXPECT_EQ(ui::Keyboard::shared().frame(), Rect(0, 812 - 230, 375, 230));
  EXPECT_EQ(accessory->window(), ui::Keyboard::shared().window().get());
  EXPECT_EQ(FormScene::inWindow(*picker), Rect(0, 30, 375, 200));
  EXPECT_TRUE(
      s.h.findAll<ui::Button>([](const ui::Button& b) { return b.currentTitle() == "完成"; })
          .empty());
  s.h.endEditing();
  EXPECT_FALSE(accessory->window());
}

}  // namespace

namespace {

// Three readings, each in its own row; a typed character reloads the table (the rows grow with
// their text) and the input takes the focus again, as a form of meter readings does.
struct Readings : ui::ViewController, ui::TableViewDataSource {
  std::shared_ptr<ui::TableView> table;
  std::vector<std::shared_ptr<ui::TableViewCell>> rows;
  std::vector<std::shared_ptr<ui::TextField>> fields;

  void viewDidLoad() override {
    table = std::make_shared<ui::TableView>(Rect(0, 100, 375, 600));
    for (const char* placeholder : {"输入电表底数", "输入水表底数", "输入气表底数"}) {
      auto row = std::make_shared<ui::TableViewCell>(ui::TableViewCellStyle::Default, "reading");
      auto field = std::make_shared<ui::TextField>(Rect(15, 5, 300, 34));
      field->setPlaceholder(placeholder);
      field->addAction(
          [this, input = field.get()](ui::Control&) {
            table->reloadData();
            input->becomeFirstResponder();
          },
          ui::EditingChanged);
      row->contentView().addSubview(field);
      rows.push_back(row);
      fields.push_back(field);
    }
    table->setDataSource(self<Readings>());
    view()->addSubview(table);
  }
  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override {
    return static_cast<int64_t>(rows.size());
  }
  std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView&,
                                                           const ui::IndexPath& p) override {
    return rows[static_cast<size_t>(p.row)];
  }
};

TEST(KeyboardManager, NextFindsTheNextInputOfATableReloadedUnderTheFocusedOne) {
  ScreenHarness h;
  auto screen = std::make_shared<Readings>();
  h.setRoot(screen);
  h.pump();
  auto& bar = ui::KeyboardManager::shared().toolbar();
  h.tap(screen->fields[0]);
  for (size_t i = 0; i < screen->fields.size(); ++i) {
    SCOPED_TRACE(i);
    ASSERT_TRUE(screen->fields[i]->isEditing());
    h.type(screen->fields[i].get(), std::to_string(100 + i));
    h.pump();
    EXPECT_EQ(bar.previousButton().isEnabled(), i > 0);
    EXPECT_EQ(bar.nextButton().isEnabled(), i + 1 < screen->fields.size());
    if (i + 1 < screen->fields.size()) h.tap(&bar.nextButton());
  }
  h.tap(&bar.previousButton());
  EXPECT_TRUE(screen->fields[1]->isEditing());
  std::vector<std::string> texts;
  for (auto& f : screen->fields) texts.push_back(f->text());
  EXPECT_EQ(texts, (std::vector<std::string>{"100", "101", "102"}));
}

}  // namespace
