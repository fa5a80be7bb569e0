#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/GestureRecognizer.h"
#include "platform/ui/GraphicsContext.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/Screen.h"
#include "platform/ui/TextLayout.h"
#include "tests/support/platform/ScreenHarness.h"

namespace {

using ui::Rect;

TEST(TextLayout, LaysTextOutInLinesOfItsMeasuredWidth) {
  const auto w = [](const char* text, double size = 10) {
    return ui::textWidth(text, ui::Font::systemFont(size));
  };
  struct Case {
    const char* text;
    double fontSize;
    double width;  // 0: unbounded
    int lines;
    double expectWidth;
    double expectHeight;
  } cases[] = {
      {"中文", 10, 0, 0, 20, 14},  // CJK characters: a whole em each
      {"a中", 20, 0, 0, w("a", 20) + 20, 28},
      {"ab cd", 10, w("ab c"), 0, w("ab"), 28},  // word wrap after the space; the space hangs
      {"abcdef", 10, w("abc"), 0, w("abc"),
       28},                             // a word longer than the line breaks by characters
      {"中文中文", 10, 25, 0, 20, 28},  // Chinese breaks between any two characters
      {"中文中文", 10, 25, 1, 25, 14},  // one line only: cut, shown up to the width
      {"a\nb", 10, 0, 0, std::max(w("a"), w("b")), 28},  // a line feed ends a line
      {"", 10, 0, 0, 0, 0},
      {"😀", 10, 0, 0, 10, 14},  // one composed character the font lacks: a whole em
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    auto r = ui::layoutText(ui::AttributedString(c.text), ui::Font::systemFont(c.fontSize),
                            c.width > 0 ? c.width : ui::kGreatestFiniteMagnitude, c.lines);
    EXPECT_DOUBLE_EQ(r.size.width, c.expectWidth);
    EXPECT_DOUBLE_EQ(r.size.height, c.expectHeight);
  }
}

TEST(TextLayout, EachCharacterTakesTheFontAndKernOfItsOwnRun) {
  // "ab" in the default 10 pt, "中" in 20 pt with a kern of 2, "cd" with a kern of 1 only (the
  // default font), then an attachment 30 wide and 40 tall.
  ui::AttributedString text("ab");
  ui::TextAttributes big;
  big.font = ui::Font::systemFont(20);
  big.kern = 2;
  text.append("中", big);
  ui::TextAttributes kerned;
  kerned.kern = 1;
  text.append("cd", kerned);
  ui::TextAttachment attachment;
  attachment.bounds = Rect(0, 0, 30, 40);
  text.append(ui::AttributedString::withAttachment(attachment));
  const ui::Font f10 = ui::Font::systemFont(10);
  const double ab = ui::textWidth("ab", f10), c = ui::textWidth("c", f10),
               d = ui::textWidth("d", f10);
  auto r = ui::layoutText(text, f10, ui::kGreatestFiniteMagnitude);
  ASSERT_EQ(r.lines.size(), 1u);
  EXPECT_DOUBLE_EQ(r.size.width, ab + (20 + 2) + (c + 1) + (d + 1) + 30);
  EXPECT_DOUBLE_EQ(r.size.height, 40);  // the attachment is taller than 1.4 x 20
  // Without the attachment the line is as tall as its largest font.
  auto plain = ui::layoutText(text.substring({0, 5}), f10, ui::kGreatestFiniteMagnitude);
  EXPECT_DOUBLE_EQ(plain.size.width, ab + (20 + 2) + (c + 1) + (d + 1));
  EXPECT_DOUBLE_EQ(plain.size.height, 28);
}

TEST(TextLayout, BoundingRectKeepsOnlyWholeLinesWhenTruncating) {
  ui::TextAttributes attrs;
  attrs.font = ui::Font::named("PingFangSC-Regular", 10);
  // Six characters of 10 in lines of 25: three lines of 14 points.
  Rect all = ui::boundingRect("中文中文中文", {25, 10000}, ui::UsesLineFragmentOrigin, attrs);
  EXPECT_EQ(all, Rect(0, 0, 20, 42));
  Rect cut = ui::boundingRect("中文中文中文", {25, 30},
                              ui::UsesLineFragmentOrigin | ui::TruncatesLastVisibleLine, attrs);
  EXPECT_DOUBLE_EQ(cut.height(), 28);
  // Without the line-fragment option the text stays on one line.
  EXPECT_EQ(ui::boundingRect("中文中文中文", {25, 10000}, 0, attrs), Rect(0, 0, 60, 14));
}

TEST(Font, UnknownNamesFallBackToTheSystemFont) {
  EXPECT_EQ(ui::Font::named("PingFangSC-Semibold", 14).name(), "PingFangSC-Semibold");
  EXPECT_FALSE(ui::Font::exists("NoSuchFont"));
  ui::Font f = ui::Font::named("NoSuchFont", 14);
  EXPECT_TRUE(f.isSystemFont());
  EXPECT_EQ(f.pointSize(), 14);
}

// A label's size is its text's measured size rounded up to whole points.
ui::Size fitted(const char* text, double size) {
  const ui::Font font = ui::Font::systemFont(size);
  return {std::ceil(ui::textWidth(text, font)), std::ceil(font.lineHeight())};
}

TEST(Label, SizesItselfFromItsText) {
  auto label = std::make_shared<ui::Label>();
  label->setFont(ui::Font::systemFont(14));
  label->setText("登录 ok");
  EXPECT_EQ(label->intrinsicContentSize(), fitted("登录 ok", 14));  // 19.6 high rounds up to 20
  EXPECT_EQ(label->intrinsicContentSize().height, 20);
  label->setNumberOfLines(0);
  EXPECT_EQ(label->sizeThatFits({30, 1000}), (ui::Size{28, 40}));
  label->setFrame(Rect(0, 0, 30, 20));
  label->setNumberOfLines(1);
  EXPECT_EQ(label->displayedText(), "登…");
  // A trailing space is drawn, so one line counts it: sized to fit, the text shows whole.
  label->setText("展开详情 ");
  const ui::Size whole = fitted("展开详情 ", 14);
  EXPECT_GT(whole.width, 4 * 14);
  EXPECT_EQ(label->intrinsicContentSize(), whole);
  label->setFrame(Rect(0, 0, whole.width, 20));
  EXPECT_EQ(label->displayedText(), "展开详情 ");
}

// A label keeps its measured size between layouts; every change that moves the text is measured
// anew, and a new width is measured for a label of many lines.
TEST(Label, MeasuresAnewWhenItsTextFontLinesOrWidthChange) {
  auto label = std::make_shared<ui::Label>();
  label->setFont(ui::Font::systemFont(14));
  label->setText("登录 ok");
  EXPECT_EQ(label->intrinsicContentSize(), fitted("登录 ok", 14));
  EXPECT_EQ(label->intrinsicContentSize(), fitted("登录 ok", 14));
  label->setText("登录 okay");
  EXPECT_EQ(label->intrinsicContentSize(), fitted("登录 okay", 14));
  label->setFont(ui::Font::systemFont(20));
  const ui::Size whole = fitted("登录 okay", 20);  // 28 high
  EXPECT_EQ(label->intrinsicContentSize(), whole);
  label->setTextColor(ui::Color::gray());  // colour does not move the text
  EXPECT_EQ(label->intrinsicContentSize(), whole);
  // 50 wide holds "登录 " and "okay" but not both: two lines, the wider being "okay".
  const ui::Size two = {std::ceil(ui::textWidth("okay", ui::Font::systemFont(20))), 56};
  label->setNumberOfLines(0);
  EXPECT_EQ(label->sizeThatFits({50, 1000}), two);
  EXPECT_EQ(label->sizeThatFits({1000, 1000}), whole);
  EXPECT_EQ(label->sizeThatFits({50, 1000}), two);
  label->setNumberOfLines(1);
  EXPECT_EQ(label->sizeThatFits({50, 1000}), whole);
  label->setLineBreakMode(ui::LineBreakMode::CharWrap);
  label->setNumberOfLines(0);
  EXPECT_EQ(label->sizeThatFits({50, 1000}).height, 56);
  ui::TextAttributes big;
  big.font = ui::Font::systemFont(10);
  label->setNumberOfLines(1);
  label->setAttributedText(ui::AttributedString("ok", big));
  EXPECT_EQ(label->intrinsicContentSize(), fitted("ok", 10));
  label->setText("ok");  // back to the label's own font, 20
  EXPECT_EQ(label->intrinsicContentSize(), fitted("ok", 20));
}

// Where a label draws its text: centred on the label; one line is drawn whole even in a label
// shorter than the line (a 22-pt figure in a 20-high label reaches above and below it), while a
// label of many lines keeps only what fits.
TEST(Label, DrawsItsTextCentredAndAWholeLineEvenWhenTheLabelIsShorter) {
  struct Case {
    const char* text;
    double fontSize;
    Rect frame;
    int lines;
    Rect expect;
  } cases[] = {
      {"20.0%", 22, Rect(0, 0, 80, 20), 1, Rect(0, -5.4, 80, 30.8)},  // taller line: whole
      {"1520", 10, Rect(5, 5, 40, 40), 1, Rect(0, 13, 40, 14)},       // shorter line: centred
      {"1520", 10, Rect(0, 0, 40, 14), 1, Rect(0, 0, 40, 14)},        // exact
      {"ab cd", 10, Rect(0, 0, 12, 20), 0, Rect(0, 3, 12, 14)},       // room for one line: centred
      {"ab cd", 10, Rect(0, 0, 12, 40), 0, Rect(0, 6, 12, 28)},
      {"1520", 10, Rect(0, 0, 40, 0), 1, Rect(0, 0, 40, 0)},  // no height: nothing
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " in a label " + std::to_string(c.frame.height()) + " high");
    ui::Label label(c.frame);
    label.setFont(ui::Font::systemFont(c.fontSize));
    label.setNumberOfLines(c.lines);
    label.setText(c.text);
    const Rect r = label.textRect();
    EXPECT_DOUBLE_EQ(r.minX(), c.expect.minX());
    EXPECT_NEAR(r.minY(), c.expect.minY(), 1e-9);
    EXPECT_DOUBLE_EQ(r.width(), c.expect.width());
    EXPECT_NEAR(r.height(), c.expect.height(), 1e-9);
  }
}

// A label of several lines shows the lines its line limit and its height hold; when text is
// left out, the last one shown ends in "…" as its break mode says (a wrapping mode just stops).
// Five 14-pt characters fit a line of 70.
TEST(Label, EndsItsLastShownLineWithAnEllipsisWhenTextIsLeftOut) {
  struct Case {
    const char* what;
    int lines;
    double height;
    ui::LineBreakMode mode;
    const char* shown;
    size_t rows;
  } cases[] = {
      {"two lines of three", 2, 100, ui::LineBreakMode::TruncatingTail, "本批次查验范围包含\u2026",
       2},
      {"height of two lines", 0, 40, ui::LineBreakMode::TruncatingTail, "本批次查验范围包含\u2026",
       2},
      {"height below the limit", 3, 40, ui::LineBreakMode::TruncatingTail,
       "本批次查验范围包含\u2026", 2},
      {"cut at its head", 2, 100, ui::LineBreakMode::TruncatingHead, "本批次查验\u2026次加压水", 2},
      {"wrapping", 2, 100, ui::LineBreakMode::WordWrap, "本批次查验范围包含二", 2},
      {"room for all", 0, 59, ui::LineBreakMode::TruncatingTail, "本批次查验范围包含二次加压水", 3},
      {"no height yet", 0, 0, ui::LineBreakMode::TruncatingTail, "本批次查验范围包含二次加压水", 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ui::Label label(Rect(0, 0, 70, c.height));
    label.setFont(ui::Font::systemFont(14));
    label.setNumberOfLines(c.lines);
    label.setLineBreakMode(c.mode);
    label.setText("本批次查验范围包含二次加压水");
    EXPECT_EQ(label.displayedText(), c.shown);
    const std::vector<ui::ShownLine> lines = label.displayedLines();
    ASSERT_EQ(lines.size(), c.rows);
    std::string joined;
    for (const auto& line : lines) {
      EXPECT_LE(line.width, 70);
      joined += line.text.string();
    }
    EXPECT_EQ(joined, c.shown);
  }
}

// A screen with one button; counts its taps.
struct ButtonScene {
  ButtonScene() {
    auto vc = std::make_shared<ui::ViewController>();
    h.setRoot(vc);
    root = vc->view();
    button = std::make_shared<ui::Button>(ui::ButtonType::System, Rect(100, 100, 80, 40));
    button->setTitle(std::string("登录"));
    button->addAction([this](ui::Control&) { ++taps; }, ui::TouchUpInside);
    root->addSubview(button);
  }
  ScreenHarness h;
  std::shared_ptr<ui::View> root;
  std::shared_ptr<ui::Button> button;
  int taps = 0;
};

TEST(Taps, ReachAVisibleEnabledUncoveredButton) {
  ButtonScene s;
  s.h.tap(s.h.button("登录"));
  EXPECT_EQ(s.taps, 1);
  // A label over it that takes no touches does not cover it.
  s.root->addSubview(std::make_shared<ui::Label>(Rect(90, 90, 100, 60)));
  s.h.tap(s.button);
  EXPECT_EQ(s.taps, 2);
}

TEST(Taps, FailWhenTheButtonCannotBeTouched) {
  struct Case {
    const char* name;
    std::function<void(ButtonScene&)> setUp;
    const char* message;
  } cases[] = {
      {"hidden", [](ButtonScene& s) { s.button->setHidden(true); }, "is hidden"},
      {"disabled", [](ButtonScene& s) { s.button->setEnabled(false); }, "is disabled"},
      {"covered",
       [](ButtonScene& s) { s.root->addSubview(std::make_shared<ui::View>(Rect(0, 0, 375, 300))); },
       "is covered by ui::View"},
      {"off screen", [](ButtonScene& s) { s.button->setFrame(Rect(400, 100, 80, 40)); },
       "is off screen"},
      {"transparent parent", [](ButtonScene& s) { s.root->setAlpha(0); }, "is transparent"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ButtonScene s;
    c.setUp(s);
    EXPECT_NONFATAL_FAILURE(s.h.tap(s.button), c.message);
    EXPECT_EQ(s.taps, 0);
  }
}

TEST(Taps, ASuperviewTapRecogniserLeavesTheButtonItsTap) {
  ButtonScene s;
  int backgroundTaps = 0;
  s.root->addGestureRecognizer(std::make_shared<ui::TapGestureRecognizer>(
      [&](ui::GestureRecognizer&) { ++backgroundTaps; }));
  s.h.tap(s.button);
  EXPECT_EQ(s.taps, 1);
  EXPECT_EQ(backgroundTaps, 0);
  s.h.tapAt(s.root.get(), {20, 500});
  EXPECT_EQ(backgroundTaps, 1);
}

TEST(Constraints, PinnedViewsFollowTheScreenWhenItRotates) {
  ScreenHarness h;
  auto vc = std::make_shared<ui::ViewController>();
  h.setRoot(vc);
  auto root = vc->view();
  auto content = std::make_shared<ui::View>();
  auto box = std::make_shared<ui::View>();
  auto side = std::make_shared<ui::View>();
  auto title = std::make_shared<ui::Label>();
  title->setFont(ui::Font::systemFont(20));
  title->setText("标题");
  root->addSubview(content);
  root->addSubview(box);
  root->addSubview(side);
  root->addSubview(title);
  content->makeConstraints(
      [&](ui::ConstraintMaker& make) { make.edges().equalTo(root->safeAreaLayoutGuide()); });
  box->makeConstraints([&](ui::ConstraintMaker& make) {
    make.centerX().equalTo(root);
    make.centerY().equalTo(root).offset(-812.0 / 20);
    make.size().equalTo(ui::Size{200, 150});
  });
  side->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().equalTo(box->rightAnchor()).offset(10);
    make.right().equalTo(root).inset(15);
    make.top().bottom().equalTo(box);
  });
  title->makeConstraints([&](ui::ConstraintMaker& make) {
    make.centerX().equalTo(root);
    make.top().equalTo(box->bottomAnchor()).offset(8);
  });
  h.pump();
  EXPECT_EQ(content->frame(), Rect(0, 44, 375, 812 - 44 - 34));
  EXPECT_EQ(box->frame(), Rect(87.5, 406 - 40.6 - 75, 200, 150));
  EXPECT_EQ(side->frame(), Rect(297.5, box->frame().minY(), 375 - 15 - 297.5, 150));
  EXPECT_EQ(title->frame(), Rect(167.5, box->frame().maxY() + 8, 40, 28));

  ui::Screen::main().setSize({812, 375});
  h.pump();
  EXPECT_EQ(root->frame(), Rect(0, 0, 812, 375));
  EXPECT_EQ(content->frame(), Rect(44, 0, 812 - 88, 375 - 21));
  EXPECT_EQ(box->frame(), Rect(306, 187.5 - 40.6 - 75, 200, 150));
  EXPECT_EQ(side->frame(), Rect(516, box->frame().minY(), 812 - 15 - 516, 150));
  EXPECT_EQ(title->frame(), Rect(386, box->frame().maxY() + 8, 40, 28));
}

// A size read from the view's own other size needs the frame of an earlier round; of three
// equal-priority equalities the edge and the size win, and a weaker size gives way to two edges.
TEST(Constraints, ResolveAspectAndPriorityTiesAsBefore) {
  auto parent = std::make_shared<ui::View>(Rect(0, 0, 300, 200));
  auto aspect = std::make_shared<ui::View>();
  parent->addSubview(aspect);
  aspect->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().top().equalTo(*parent);
    make.width().equalTo(aspect->heightAnchor()).multipliedBy(2);
    make.height().equalTo(50);
  });
  auto tie = std::make_shared<ui::View>();
  parent->addSubview(tie);
  tie->makeConstraints([&](ui::ConstraintMaker& make) {
    make.right().equalTo(*parent);
    make.left().equalTo(*parent).offset(10);
    make.width().equalTo(100);
    make.top().height().equalTo(20);
  });
  auto weak = std::make_shared<ui::View>();
  parent->addSubview(weak);
  weak->makeConstraints([&](ui::ConstraintMaker& make) {
    make.width().equalTo(100).priorityHigh();
    make.left().equalTo(*parent).offset(10);
    make.right().equalTo(*parent).offset(-20);
    make.top().height().equalTo(30);
  });
  parent->layoutIfNeeded();
  EXPECT_EQ(aspect->frame(), Rect(0, 0, 100, 50));
  EXPECT_EQ(tie->frame(), Rect(10, 20, 100, 20));
  EXPECT_EQ(weak->frame(), Rect(10, 30, 270, 30));
}

TEST(Constraints, UpdateChangesConstantsAndRemakeReplaces) {
  ScreenHarness h;
  auto vc = std::make_shared<ui::ViewController>();
  h.setRoot(vc);
  auto root = vc->view();
  auto v = std::make_shared<ui::View>();
  root->addSubview(v);
  v->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().left().equalTo(root).offset(10);
    make.width().equalTo(root).multipliedBy(0.5);
    make.height().equalTo(40);
  });
  h.pump();
  EXPECT_EQ(v->frame(), Rect(10, 10, 187.5, 40));
  v->updateConstraints([&](ui::ConstraintMaker& make) { make.height().equalTo(60); });
  h.pump();
  EXPECT_EQ(v->frame(), Rect(10, 10, 187.5, 60));
  EXPECT_EQ(v->constraints().size(), 4u);
  v->remakeConstraints([&](ui::ConstraintMaker& make) {
    make.bottom().right().equalTo(root).inset(20);
    make.size().equalTo(ui::Size{50, 50});
  });
  h.pump();
  EXPECT_EQ(v->frame(), Rect(305, 742, 50, 50));
  // A lower-priority width gives way to a required inequality.
  v->remakeConstraints([&](ui::ConstraintMaker& make) {
    make.left().top().equalTo(root);
    make.width().equalTo(500).priorityLow();
    make.width().lessThanOrEqualTo(root);
    make.height().equalTo(10);
  });
  h.pump();
  EXPECT_EQ(v->frame(), Rect(0, 0, 375, 10));
}

TEST(Constraints, TheBuilderInstallsEveryStatementInOrderWithItsOwnModifiers) {
  auto root = std::make_shared<ui::View>(Rect(0, 0, 300, 200));
  auto v = std::make_shared<ui::View>();
  root->addSubview(v);
  std::vector<ui::ConstraintPtr> chained;
  std::vector<ui::ConstraintPtr> all;
  v->makeConstraints([&](ui::ConstraintMaker& make) {
    // One statement of six attributes, then five more statements: more of each than a short
    // builder holds.
    chained = make.edges().width().height().equalTo(root).inset(10).constraints();
    make.centerX().equalTo(root).offset(1);
    make.centerY().equalTo(root).offset(2);
    make.width().lessThanOrEqualTo(280).priorityHigh();
    make.height().greaterThanOrEqualTo(5);
    make.left().equalTo(root->leftAnchor()).offset(3);
    all = make.allConstraints();
  });
  using A = ui::LayoutAttribute;
  using R = ui::LayoutRelation;
  struct Expect {
    A attribute;
    R relation;
    double constant;
    double priority;
  } expected[] = {
      {A::Top, R::Equal, 10, ui::kPriorityRequired},
      {A::Left, R::Equal, 10, ui::kPriorityRequired},
      {A::Bottom, R::Equal, -10, ui::kPriorityRequired},
      {A::Right, R::Equal, -10, ui::kPriorityRequired},
      {A::Width, R::Equal, 0, ui::kPriorityRequired},
      {A::Height, R::Equal, 0, ui::kPriorityRequired},
      {A::CenterX, R::Equal, 1, ui::kPriorityRequired},
      {A::CenterY, R::Equal, 2, ui::kPriorityRequired},
      {A::Width, R::LessThanOrEqual, 280, ui::kPriorityHigh},
      {A::Height, R::GreaterThanOrEqual, 5, ui::kPriorityRequired},
      {A::Left, R::Equal, 3, ui::kPriorityRequired},
  };
  const auto& installed = v->constraints();
  ASSERT_EQ(installed.size(), std::size(expected));
  ASSERT_EQ(all.size(), std::size(expected));
  ASSERT_EQ(chained.size(), 6u);
  for (size_t i = 0; i < installed.size(); ++i) {
    SCOPED_TRACE(i);
    const auto& c = *installed[i];
    EXPECT_EQ(installed[i], all[i]);
    if (i < chained.size()) EXPECT_EQ(installed[i], chained[i]);
    EXPECT_EQ(c.firstItem().get(), v.get());
    EXPECT_EQ(c.firstAttribute(), expected[i].attribute);
    EXPECT_EQ(c.relation(), expected[i].relation);
    EXPECT_EQ(c.constant(), expected[i].constant);
    EXPECT_EQ(c.priority(), expected[i].priority);
    EXPECT_TRUE(c.isActive());
    EXPECT_TRUE(c.madeByBuilder());
    const bool toAConstant = i == 8 || i == 9;
    EXPECT_EQ(c.secondItem().get(), toAConstant ? nullptr : root.get());
  }
  EXPECT_TRUE(v->needsLayout());
  EXPECT_FALSE(v->translatesAutoresizingMaskIntoConstraints());

  // A second builder adds after the first; an update finds the statement it changes among many.
  v->makeConstraints([&](ui::ConstraintMaker& make) { make.top().equalTo(root).offset(4); });
  ASSERT_EQ(installed.size(), std::size(expected) + 1);
  EXPECT_EQ(installed.back()->constant(), 4);
  v->updateConstraints([&](ui::ConstraintMaker& make) {
    make.centerY().equalTo(root).offset(7);
    make.width().lessThanOrEqualTo(250).priorityHigh();
    make.centerX().equalTo(root).offset(8).priorityLow();  // no match: added
  });
  ASSERT_EQ(installed.size(), std::size(expected) + 2);
  EXPECT_EQ(installed[7]->constant(), 7);
  EXPECT_EQ(installed[8]->constant(), 250);
  EXPECT_EQ(installed[6]->constant(), 1);
  EXPECT_EQ(installed.back()->firstAttribute(), A::CenterX);
  EXPECT_EQ(installed.back()->priority(), ui::kPriorityLow);
}

TEST(Constraints, SiblingsPlacedAfterTheViewsTheyReadFollowThemToTheEnd) {
  // Subview order: c reads b, b reads a, a reads only the parent. Each pass moves the next one
  // along the chain until nothing moves.
  auto root = std::make_shared<ui::View>(Rect(0, 0, 300, 200));
  auto c = std::make_shared<ui::View>();
  auto b = std::make_shared<ui::View>();
  auto a = std::make_shared<ui::View>();
  root->addSubview(c);
  root->addSubview(b);
  root->addSubview(a);
  c->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().equalTo(b->rightAnchor()).offset(5);
    make.top().equalTo(b->bottomAnchor());
    make.size().equalTo(ui::Size{30, 10});
  });
  b->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().equalTo(a->rightAnchor()).offset(10);
    make.centerY().equalTo(root);
    make.size().equalTo(ui::Size{30, 10});
  });
  a->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().equalTo(root).offset(20);
    make.top().equalTo(root).offset(5);
    make.width().equalTo(root).multipliedBy(0.25);
    make.height().equalTo(root).offset(-180);
  });
  root->layoutIfNeeded();
  EXPECT_EQ(a->frame(), Rect(20, 5, 75, 20));
  EXPECT_EQ(b->frame(), Rect(105, 95, 30, 10));
  EXPECT_EQ(c->frame(), Rect(140, 105, 30, 10));
  // The parent grows: the one that reads it moves, and the others follow it again.
  root->setFrame(Rect(0, 0, 400, 300));
  root->layoutIfNeeded();
  EXPECT_EQ(a->frame(), Rect(20, 5, 100, 120));
  EXPECT_EQ(b->frame(), Rect(130, 145, 30, 10));
  EXPECT_EQ(c->frame(), Rect(165, 155, 30, 10));
}

// A centred label whose width a "<=" caps keeps its centre: the cut takes the same from either
// side, so a long title reads from its start, not from the middle of a word.
// Rows stacked in a column, each as tall as its value (12 above and below) but at least 44: a row
// whose value is empty keeps its minimum although its top and its bottom (the value's) are both
// required equalities, so its caption stays inside it, above the next row; a weaker minimum gives
// way to them.
TEST(Constraints, ARequiredMinimumHoldsAgainstEqualitiesThatFixTheSize) {
  struct Case {
    const char* what;
    const char* value;
    double minimumPriority;
    double height;  // 0: the value's and its margins
  };
  const Case cases[] = {
      {"an empty value", "", ui::kPriorityRequired, 44},
      {"one line, a little short", "张三", ui::kPriorityRequired, 44},
      {"three lines, as tall as they are", "一\n二\n三", ui::kPriorityRequired, 0},
      {"a weaker minimum", "", ui::kPriorityHigh, 24},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto column = std::make_shared<ui::View>(Rect(0, 0, 375, 400));
    auto row = std::make_shared<ui::View>();
    auto caption = std::make_shared<ui::Label>();
    caption->setText("整改时间");
    caption->setFont(ui::Font::systemFont(14));
    auto value = std::make_shared<ui::Label>();
    value->setText(c.value);
    value->setFont(ui::Font::systemFont(14));
    value->setNumberOfLines(0);
    auto next = std::make_shared<ui::View>();
    column->addSubview(row);
    column->addSubview(next);
    row->addSubview(caption);
    row->addSubview(value);
    caption->makeConstraints([&](ui::ConstraintMaker& make) {
      make.top().equalTo(row).offset(12);
      make.left().equalTo(row).offset(15);
    });
    value->makeConstraints([&](ui::ConstraintMaker& make) {
      make.top().equalTo(row).offset(12);
      make.left().equalTo(row).offset(100);
      make.right().equalTo(row).offset(-15);
    });
    row->makeConstraints([&](ui::ConstraintMaker& make) {
      make.top().left().right().equalTo(column);
      make.bottom().equalTo(value->bottomAnchor()).offset(12);
      make.height().greaterThanOrEqualTo(44).priority(c.minimumPriority);
    });
    next->makeConstraints([&](ui::ConstraintMaker& make) {
      make.top().equalTo(row->bottomAnchor());
      make.left().right().equalTo(column);
      make.height().equalTo(44);
    });
    column->layoutIfNeeded();
    EXPECT_NEAR(row->frame().height(), c.height > 0 ? c.height : value->frame().height() + 24,
                1e-9);
    if (c.height == 0) EXPECT_GT(value->frame().height(), 44);
    EXPECT_NEAR(next->frame().minY(), row->frame().maxY(), 1e-9);
    if (c.minimumPriority == ui::kPriorityRequired)
      EXPECT_LE(caption->frame().maxY(), row->bounds().maxY());
  }
}

TEST(Constraints, ACentredViewCutByAMaximumWidthStaysCentred) {
  struct Case {
    const char* text;
    double offset;  // of the centre from the parent's
  };
  const Case cases[] = {
      {"示范小区1栋1单元101室的问题", 0},
      {"示范小区1栋1单元101室的问题", -6},
      {"短", -6},
  };
  ScreenHarness h;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " offset " + std::to_string(c.offset));
    auto parent = std::make_shared<ui::View>(Rect(0, 0, 100, 40));
    auto label = std::make_shared<ui::Label>();
    label->setText(c.text);
    parent->addSubview(label);
    label->makeConstraints([&](ui::ConstraintMaker& make) {
      make.centerX().equalTo(*parent).offset(c.offset);
      make.centerY().equalTo(*parent);
      make.width().lessThanOrEqualTo(*parent).offset(-12);
    });
    parent->layoutIfNeeded();
    const double natural = label->intrinsicContentSize().width;
    EXPECT_DOUBLE_EQ(label->frame().width(), std::min(natural, 88.0));
    EXPECT_DOUBLE_EQ(label->frame().midX(), 50 + c.offset);
  }
}

// Two buttons of equal widths between the parent's edges, the second after the first: each
// gets half of what the edges and the gap leave, whatever their titles' sizes and in either
// order among the parent's subviews.
TEST(Constraints, TwoEqualWidthsBetweenTwoEdgesShareTheRoom) {
  struct Case {
    double inset;
    double gap;
    bool secondAddedFirst;
  };
  const Case cases[] = {{0, 0, false}, {0, 0, true}, {15, 10, false}, {15, 10, true}};
  ScreenHarness h;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.inset) + "/" + std::to_string(c.gap) +
                 (c.secondAddedFirst ? " second added first" : ""));
    auto parent = std::make_shared<ui::View>(Rect(0, 0, 375, 300));
    auto reset = std::make_shared<ui::Button>(ui::ButtonType::Custom);
    reset->setTitle(std::string("重置"));
    auto confirm = std::make_shared<ui::Button>(ui::ButtonType::Custom);
    confirm->setTitle(std::string("确定(12)"));
    if (c.secondAddedFirst) parent->addSubview(confirm);
    parent->addSubview(reset);
    if (!c.secondAddedFirst) parent->addSubview(confirm);
    reset->makeConstraints([&](ui::ConstraintMaker& make) {
      make.left().equalTo(*parent).offset(c.inset);
      make.bottom().equalTo(*parent);
      make.height().equalTo(45);
    });
    confirm->makeConstraints([&](ui::ConstraintMaker& make) {
      make.right().equalTo(*parent).offset(-c.inset);
      make.bottom().equalTo(*parent);
      make.left().equalTo(reset->rightAnchor()).offset(c.gap);
      make.width().equalTo(reset->widthAnchor());
      make.height().equalTo(45);
    });
    parent->layoutIfNeeded();
    const double half = (375 - 2 * c.inset - c.gap) / 2;
    EXPECT_EQ(reset->frame(), Rect(c.inset, 255, half, 45));
    EXPECT_EQ(confirm->frame(), Rect(c.inset + half + c.gap, 255, half, 45));
    // The parent narrows: both follow.
    parent->setFrame(Rect(0, 0, 320, 300));
    parent->layoutIfNeeded();
    EXPECT_DOUBLE_EQ(reset->frame().width(), (320 - 2 * c.inset - c.gap) / 2);
    EXPECT_DOUBLE_EQ(confirm->frame().width(), reset->frame().width());
    EXPECT_DOUBLE_EQ(confirm->frame().maxX(), 320 - c.inset);
  }
}

// Equal widths with nothing else to decide them: the larger content wins, so neither title is
// squeezed.
TEST(Constraints, EqualWidthsLeftOpenTakeTheLargerContent) {
  ScreenHarness h;
  auto parent = std::make_shared<ui::View>(Rect(0, 0, 375, 100));
  auto small = std::make_shared<ui::Label>();
  small->setText("短");
  auto large = std::make_shared<ui::Label>();
  large->setText("一个长得多的标题");
  parent->addSubview(small);
  parent->addSubview(large);
  small->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().top().equalTo(*parent);
    make.width().equalTo(large->widthAnchor());
  });
  large->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().equalTo(small->rightAnchor());
    make.top().equalTo(*parent);
  });
  parent->layoutIfNeeded();
  EXPECT_DOUBLE_EQ(large->frame().width(), large->intrinsicContentSize().width);
  EXPECT_DOUBLE_EQ(small->frame().width(), large->frame().width());
  EXPECT_DOUBLE_EQ(large->frame().minX(), small->frame().maxX());
}

TEST(Images, AViewRenderedIntoAContextHasRectTimesScalePixels) {
  ScreenHarness h;
  auto v = std::make_shared<ui::View>(Rect(0, 0, 100, 50));
  v->setBackgroundColor(ui::Color::redColor());
  auto inner = std::make_shared<ui::View>(Rect(50, 0, 50, 50));
  inner->setBackgroundColor(ui::Color::blueColor());
  v->addSubview(inner);
  for (double scale : {1.0, 2.0, 3.0}) {
    ui::beginImageContext(v->bounds().size, false, scale);
    ui::currentContext()->renderLayer(v->layer());
    auto image = ui::imageFromCurrentContext();
    ui::endImageContext();
    ASSERT_TRUE(image);
    EXPECT_EQ(image->pixelWidth(), static_cast<int>(100 * scale));
    EXPECT_EQ(image->pixelHeight(), static_cast<int>(50 * scale));
    EXPECT_EQ(image->size(), (ui::Size{100, 50}));
    EXPECT_EQ(image->pixelAt(0, 0), ui::Color::redColor());
    EXPECT_EQ(image->pixelAt(static_cast<int>(75 * scale), 10), ui::Color::blueColor());
  }
  // A snapshot takes the screen's scale.
  EXPECT_EQ(v->snapshotImage()->pixelWidth(), 300);
}

TEST(Images, JpegAtLowerQualityIsSmallerAndPngRoundTrips) {
  ScreenHarness h;
  // Some detail, so that quality matters.
  ui::GraphicsContext ctx({120, 80}, true, 1);
  for (int i = 0; i < 12; ++i) {
    ctx.setFillColor(ui::Color::rgba255(20 * i, 255 - 20 * i, (i * 70) % 255));
    ctx.fillPath(ui::BezierPath::oval(Rect(i * 9, (i % 4) * 18, 30, 25)));
  }
  auto image = ctx.image();
  os::Data high = image->jpegData(0.9);
  auto decoded = ui::Image::fromData(high);
  ASSERT_TRUE(decoded);
  os::Data low = decoded->jpegData(0.2);
  EXPECT_LT(low.size(), high.size());
  EXPECT_EQ(ui::Image::fromData(low)->pixelWidth(), 120);

  os::Data png = image->pngData();
  auto back = ui::Image::fromData(png, 2);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->pixels(), image->pixels());
  EXPECT_EQ(back->size(), (ui::Size{60, 40}));
  EXPECT_EQ(ui::Image::fromData(os::Data{'n', 'o', 'p', 'e'}), nullptr);
}

TEST(Animations, AFadeCompletesAtItsDurationInVirtualTime) {
  ScreenHarness h;
  auto v = std::make_shared<ui::View>(Rect(0, 0, 10, 10));
  bool done = false;
  ui::View::animate(
      0.3, [&] { v->setAlpha(0); }, [&](bool finished) { done = finished; });
  EXPECT_EQ(v->alpha(), 0);  // the value is final at once
  EXPECT_TRUE(v->layer().animationForKey("opacity"));
  h.advance(0.29);
  EXPECT_FALSE(done);
  h.advance(0.01);
  EXPECT_TRUE(done);
  EXPECT_FALSE(v->layer().animationForKey("opacity"));
}

TEST(Animations, LayerAnimationsAreRecordedUntilTheyEnd) {
  ScreenHarness h;
  auto layer = ui::Layer::make();
  auto spin = ui::BasicAnimation::make("transform.rotation");
  spin->duration = 1;
  spin->repeatCount = 2;
  bool stopped = false;
  spin->didStop = [&](bool finished) { stopped = finished; };
  layer->addAnimation(spin, "spin");
  EXPECT_EQ(layer->animationKeys(), std::vector<std::string>{"spin"});
  h.advance(1.5);
  EXPECT_TRUE(layer->animationForKey("spin"));
  h.advance(0.5);
  EXPECT_TRUE(stopped);
  EXPECT_TRUE(layer->animationKeys().empty());
}

TEST(Animations, AnImageViewShowsItsFramesByTheClock) {
  ScreenHarness h;
  std::vector<ui::ImagePtr> frames;
  for (int i = 0; i < 4; ++i)
    frames.push_back(ui::Image::filled(ui::Color::white(i / 4.0), {2, 2}));
  struct Case {
    const char* what;
    int repeats;
    double at;
    std::optional<size_t> frame;
  };
  // Four frames in 2 s: half a second each.
  const Case cases[] = {
      {"first frame at the start", 0, 0, 0},
      {"second frame from 0.5 s", 0, 0.5, 1},
      {"last frame just before the loop ends", 0, 1.99, 3},
      {"endless loops start again", 0, 2.5, 1},
      {"a single run plays its last frame", 1, 1.99, 3},
      {"a single run stops at its end", 1, 2.0, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ui::ImageView view;
    view.setImage(frames[0]);
    view.setAnimationImages(frames);
    view.setAnimationDuration(2);
    view.setAnimationRepeatCount(c.repeats);
    view.startAnimating();
    h.advance(c.at);
    EXPECT_EQ(view.animationFrameIndex(), c.frame);
    EXPECT_EQ(view.isAnimating(), c.frame.has_value());
    EXPECT_EQ(view.displayedImage(), c.frame ? frames[*c.frame] : frames[0]);
    view.stopAnimating();
    EXPECT_FALSE(view.animationFrameIndex());
  }
}

}  // namespace
