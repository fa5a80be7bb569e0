/*
 * Checks buttons, the small controls, gestures, popups, the HUD and the pasteboard by driving them
 * and comparing frames, states and callback counts. Tests that need layout, touches or time build
 * a Screen, add their view to its root, and use the harness to pump layout, send touches and
 * advance the clock. Callbacks write into locals captured by reference, so what a control reported
 * can be compared after each step. Expected frames are exact numbers that rest on the harness's
 * screen size and on text measuring 14 points per character at font size 14. Steps within a test
 * build on each other, so their order matters.
 */
#include <gtest/gtest.h>

#include "platform/ui/ActivityIndicatorView.h"
#include "platform/ui/Animation.h"
#include "platform/ui/Button.h"
#include "platform/ui/GestureRecognizer.h"
#include "platform/ui/PopupPresenter.h"
#include "platform/ui/ProgressHUD.h"
#include "platform/ui/ProgressView.h"
#include "platform/ui/SegmentedControl.h"
#include "platform/ui/Switch.h"
#include "tests/support/platform/ScreenHarness.h"

namespace {

using ui::Rect;

struct Screen {
  Screen() {
    vc = std::make_shared<ui::ViewController>();
    h.setRoot(vc);
    root = vc->view();
  }
  // Members are destroyed in reverse order, so root and vc drop their references before the
  // harness goes.
  ScreenHarness h;
  std::shared_ptr<ui::ViewController> vc;
  std::shared_ptr<ui::View> root;
};

TEST(Button, ShowsTheValuesOfItsState) {
  ui::Button b(ui::ButtonType::Custom);
  b.setTitle(std::string("全选"));
  b.setTitle(std::string("取消全选"), ui::StateSelected);
  b.setTitleColor(ui::Color::rgba255(0, 186, 145));
  EXPECT_EQ(b.currentTitle(), "全选");
  // Selecting changes the displayed title without another setTitle call, and the label has to
  // follow along with currentTitle().
  b.setSelected(true);
  EXPECT_EQ(b.currentTitle(), "取消全选");
  EXPECT_EQ(b.titleLabel().text(), "取消全选");
  // Without a selected colour, the normal one applies; highlighted-and-selected falls back to selected.
  EXPECT_EQ(b.currentTitleColor(), ui::Color::rgba255(0, 186, 145));
  b.setHighlighted(true);
  EXPECT_EQ(b.currentTitle(), "取消全选");
  b.setSelected(false);
  b.setHighlighted(false);
  // Both flags are cleared first, because the selected title is still stored and would be shown in
  // place of the removed normal one.
  b.setTitle(std::nullopt);
  EXPECT_EQ(b.currentTitle(), std::nullopt);
  EXPECT_TRUE(b.titleLabel().isHidden());
}

// A picture larger than its button is squeezed into the button's content rather than drawn past
// its edges; one that fits keeps its own size.
TEST(Button, SqueezesAPictureLargerThanItselfIntoItsContent) {
  struct Case {
    const char* what;
    ui::Size picture;
    Rect imageFrame;
  };
  // Each axis is limited on its own, without keeping proportions: 60 x 10 becomes 32 x 10, centred
  // at y = (32 - 10) / 2 = 11.
  const Case cases[] = {
      {"wider and taller", {375, 150}, Rect(0, 0, 32, 32)},
      {"wider only", {60, 10}, Rect(0, 11, 32, 10)},
      {"fits", {20, 20}, Rect(6, 6, 20, 20)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Screen s;
    auto b = std::make_shared<ui::Button>(ui::ButtonType::Custom, Rect(0, 0, 32, 32));
    b->setImage(ui::Image::filled(ui::Color::redColor(), c.picture, 2));
    s.root->addSubview(b);
    s.h.pump();
    EXPECT_EQ(b->imageView().frame(), c.imageFrame);
  }
}

TEST(Button, LaysImageThenTitleOutInsideItsInsets) {
  Screen s;
  auto b = std::make_shared<ui::Button>();
  b->setImage(ui::Image::filled(ui::Color::redColor(), {20, 20}, 2));
  b->setTitle(std::string("复制"));
  b->titleLabel().setFont(ui::Font::systemFont(14));
  b->setContentEdgeInsets({0, 10, 0, 10});
  // Width is the image's 20, two characters of 14, and 10 of inset on each side. Height is 20,
  // since the vertical insets are zero.
  EXPECT_EQ(b->intrinsicContentSize(), (ui::Size{20 + 28 + 20, 20}));
  b->setFrame(Rect(0, 0, 100, 44));
  s.root->addSubview(b);
  s.h.pump();
  // The insets leave 80 of the 100 points. Image and title together take 48, so they start at 10 +
  // (80 - 48) / 2 = 26, and the title follows at 26 + 20 = 46.
  EXPECT_EQ(b->imageView().frame(), Rect(26, 12, 20, 20));
  EXPECT_EQ(b->titleLabel().frame(), Rect(46, 12, 28, 20));
}

// A title inset takes room beside the title: a title that fits with it stays whole, one that
// does not is cut to what is left, and insets that only move the title keep its width.
TEST(Button, ATitleInsetTakesRoomBesideTheTitle) {
  struct Case {
    const char* what;
    double width;
    ui::EdgeInsets insets;
    Rect title;
  };
  // A 16-point image and a 126-point title (nine characters of 14), centred.
  for (const auto& c : {Case{"room for both", 150, {0, 4, 0, 0}, Rect(22, 0, 126, 20)},
                        Case{"room for the title only", 140, {0, 4, 0, 0}, Rect(20, 0, 120, 20)},
                        Case{"a move", 150, {0, 6, 0, -6}, Rect(26, 0, 126, 20)}}) {
    SCOPED_TRACE(c.what);
    Screen s;
    auto b = std::make_shared<ui::Button>(ui::ButtonType::Custom, Rect(0, 0, c.width, 20));
    b->setImage(ui::Image::filled(ui::Color::redColor(), {16, 16}, 2));
    b->setTitle(std::string("检查不合格，不通过"));
    b->titleLabel().setFont(ui::Font::systemFont(14));
    b->setTitleEdgeInsets(c.insets);
    s.root->addSubview(b);
    s.h.pump();
    // At width 150 the 142 points of content start at 4, so the title would sit at 20, and half of
    // the 4-point inset moves it to 22. At width 140 the image leaves 124, and the inset cuts that
    // to 120. Insets of 6 and -6 cancel in width and shift the title by the full 6.
    EXPECT_EQ(b->titleLabel().frame(), c.title);
  }
}

// Edge insets move the image and the title, as on a phone: each keeps its size and is aligned as
// the content is, inside its own rectangle moved in by the insets (centred, an inset on one side
// moves it by half). Read back and applied again, they give the same frames.
TEST(Button, EdgeInsetsMoveTheImageAndTitleWithoutResizingThem) {
  // For the stacked case, the image moves right by 28 / 2 = 14 and up by 20 / 2 = 10, from (26,
  // 12) to (40, 2). The title moves left and down by 10, from (46, 12) to (36, 22). When
  // left-aligned, the inset counts in full, so the image starts at 10 instead of 5.
  struct Case {
    const char* what;
    ui::ContentHorizontalAlignment alignment;
    ui::EdgeInsets image, title;
    Rect imageFrame, titleFrame;
  } cases[] = {
      {"no insets",
       ui::ContentHorizontalAlignment::Center,
       {},
       {},
       {26, 12, 20, 20},
       {46, 12, 28, 20}},
      {"an image inset on one side",
       ui::ContentHorizontalAlignment::Center,
       {0, 10, 0, 0},
       {},
       {31, 12, 20, 20},
       {46, 12, 28, 20}},
      {"the image above the title",
       ui::ContentHorizontalAlignment::Center,
       {-20, 0, 0, -28},
       {0, -20, -20, 0},
       {40, 2, 20, 20},
       {36, 22, 28, 20}},
      {"left-aligned",
       ui::ContentHorizontalAlignment::Left,
       {0, 10, 0, 0},
       {},
       {10, 12, 20, 20},
       {20, 12, 28, 20}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Screen s;
    auto b = std::make_shared<ui::Button>(ui::ButtonType::Custom, Rect(0, 0, 100, 44));
    b->setImage(ui::Image::filled(ui::Color::redColor(), {20, 20}, 2));
    b->setTitle(std::string("复制"));
    b->titleLabel().setFont(ui::Font::systemFont(14));
    b->setContentHorizontalAlignment(c.alignment);
    b->setImageEdgeInsets(c.image);
    b->setTitleEdgeInsets(c.title);
    s.root->addSubview(b);
    // The second pass lays out again after a title is set for a state the button is not in. Insets
    // that piled up on the previous frames would show here.
    for (int pass = 0; pass < 2; ++pass) {
      s.h.pump();
      EXPECT_EQ(b->imageView().frame(), c.imageFrame);
      EXPECT_EQ(b->titleLabel().frame(), c.titleFrame);
      b->setTitle(std::string("复制"), ui::StateSelected);
      b->setNeedsLayout();
    }
  }
}

TEST(Controls, SwitchSegmentsProgressAndIndicator) {
  Screen s;
  auto sw = std::make_shared<ui::Switch>();
  int changes = 0;
  sw->addAction([&](ui::Control&) { ++changes; }, ui::ValueChanged);
  s.root->addSubview(sw);
  s.h.tap(sw);
  EXPECT_TRUE(sw->isOn());
  EXPECT_EQ(changes, 1);
  sw->setOn(false);
  EXPECT_EQ(changes, 1);  // setting it sends nothing

  auto seg = std::make_shared<ui::SegmentedControl>(std::vector<std::string>{"全部", "待办", "已办"});
  seg->setFrame(Rect(0, 200, 300, 32));
  s.root->addSubview(seg);
  long chosen = -1;
  // The cast holds because this action is added to the segmented control alone. Starting chosen at
  // -1 tells a missing callback from a choice of segment 0.
  seg->addAction([&](ui::Control& c) { chosen = static_cast<ui::SegmentedControl&>(c).selectedSegmentIndex(); },
                 ui::ValueChanged);
  s.h.tap(s.h.label("已办"));
  EXPECT_EQ(chosen, 2);
  // A disabled segment ignores the tap, so the earlier choice of 2 stays.
  seg->setEnabled(false, 1);
  s.h.tap(seg->labelForSegment(1));
  EXPECT_EQ(seg->selectedSegmentIndex(), 2);

  ui::ProgressView progress;
  // Progress above 1 is clamped when read back.
  progress.setProgress(1.5);
  EXPECT_EQ(progress.progress(), 1.0);

  ui::ActivityIndicatorView spinner;
  // The spinner is hidden whenever it is not animating, including before its first start.
  EXPECT_TRUE(spinner.isHidden());
  spinner.startAnimating();
  EXPECT_FALSE(spinner.isHidden());
  EXPECT_TRUE(spinner.layer().animationForKey("rotation"));
  spinner.stopAnimating();
  EXPECT_TRUE(spinner.isHidden());
}

TEST(Gestures, LongPressPanAndPinch) {
  Screen s;
  auto target = std::make_shared<ui::View>(Rect(50, 300, 200, 200));
  s.root->addSubview(target);
  std::vector<ui::GestureState> pressStates;
  target->addGestureRecognizer(std::make_shared<ui::LongPressGestureRecognizer>(
      [&](ui::GestureRecognizer& g) { pressStates.push_back(g.state()); }));
  s.h.longPress(target.get(), 0.4);
  EXPECT_TRUE(pressStates.empty());  // released before half a second
  s.h.longPress(target.get(), 0.6);
  EXPECT_EQ(pressStates, (std::vector<ui::GestureState>{ui::GestureState::Began, ui::GestureState::Ended}));

  ui::Point moved;
  auto pan = std::make_shared<ui::PanGestureRecognizer>();
  // Each callback overwrites moved, so the last translation is what remains: (160 - 100, 430 -
  // 350) = (60, 80).
  pan->addTarget([&](ui::GestureRecognizer& g) { moved = static_cast<ui::PanGestureRecognizer&>(g).translationIn(target.get()); });
  target->addGestureRecognizer(pan);
  s.h.drag({100, 350}, {160, 430}, 0.2);
  EXPECT_EQ(moved, (ui::Point{60, 80}));

  double scale = 1;
  target->addGestureRecognizer(std::make_shared<ui::PinchGestureRecognizer>(
      [&](ui::GestureRecognizer& g) { scale = static_cast<ui::PinchGestureRecognizer&>(g).scale; }));
  s.h.pinch(target.get(), 2.0);
  EXPECT_DOUBLE_EQ(scale, 2.0);
}

TEST(Popup, ShowsCentredOrAtTheBottomAndGoesOnAMaskTap) {
  Screen s;
  auto content = std::make_shared<ui::View>(Rect(0, 0, 300, 200));
  auto popup = ui::PopupPresenter::make(content);
  int dismissed = 0;
  popup->didDismiss = [&] { ++dismissed; };
  popup->show(nullptr, 0.25, true);
  // The frame is already final while the animation runs. Centring gives (375 - 300) / 2 = 37.5 and
  // (812 - 200) / 2 = 306.
  EXPECT_EQ(content->frame(), Rect(37.5, 306, 300, 200));
  s.h.tapAt(&popup->maskView(), {10, 10});
  // isPresenting() turns false at the tap itself, while didDismiss and the removal from the window
  // are checked once the clock has moved on.
  EXPECT_FALSE(popup->isPresenting());
  s.h.advance(0.25);
  EXPECT_EQ(dismissed, 1);
  EXPECT_FALSE(content->window());

  popup->layout = ui::PopupLayout::Bottom;
  popup->slideStyle = ui::PopupSlideStyle::FromBottom;
  popup->dismissOnMaskTouched = false;
  // The same presenter is shown a second time with new settings. At the bottom, y is 812 - 200 =
  // 612.
  popup->show();
  EXPECT_EQ(content->frame(), Rect(37.5, 612, 300, 200));
  s.h.tapAt(&popup->maskView(), {10, 10});
  EXPECT_TRUE(popup->isPresenting());
  s.h.tapAt(content.get(), {10, 10});  // a tap on the content is not a mask tap
  EXPECT_TRUE(popup->isPresenting());
  popup->dismiss(0);
  s.h.pump();
  // One call per dismissal, with the refused mask tap adding none.
  EXPECT_EQ(dismissed, 2);
}

TEST(Popup, TheShrinkStyleGrowsFromATenthOfItsSizeAboutItsCentreAndShrinksBack) {
  Screen s;
  auto content = std::make_shared<ui::View>(Rect(0, 0, 300, 200));
  auto popup = ui::PopupPresenter::make(content);
  popup->slideStyle = ui::PopupSlideStyle::Shrink;
  // The animation's starting bounds, as its record keeps them.
  auto boundsFrom = [&] {
    auto animation =
        std::dynamic_pointer_cast<ui::BasicAnimation>(content->layer().animationForKey("bounds"));
    // Without a bounds animation this yields a zero size, so the comparison fails instead of
    // dereferencing null.
    return animation ? std::get<Rect>(animation->fromValue).size : ui::Size{};
  };
  popup->show(nullptr, 0.28, true);
  EXPECT_EQ(content->frame(), Rect(37.5, 306, 300, 200));
  // The frame is at full size already, and only the animation starts from a tenth of 300 x 200.
  EXPECT_EQ(boundsFrom(), (ui::Size{30, 20}));
  s.h.advance(0.3);
  popup->dismiss(0.25);
  // The shrunken frame keeps the centre (187.5, 406): 172.5 + 15 and 396 + 10.
  EXPECT_EQ(content->frame(), Rect(172.5, 396, 30, 20));
  EXPECT_EQ(boundsFrom(), (ui::Size{300, 200}));
  s.h.advance(0.3);
  EXPECT_FALSE(content->window());
}

TEST(Popup, OneStillShownWhenTheProcessEndsIsReleased) {
  std::weak_ptr<ui::PopupPresenter> weak;
  {
    // The popup is never dismissed. Leaving this block destroys the local pointer and then the
    // screen, after which no owner may remain, such as a callback holding the presenter itself.
    Screen s;
    auto popup = ui::PopupPresenter::make(std::make_shared<ui::View>(Rect(0, 0, 100, 100)));
    weak = popup;
    popup->show();
  }
  EXPECT_TRUE(weak.expired());
}

TEST(HUD, ShowsOverAViewAndHidesAfterADelay) {
  Screen s;
  auto hud = ui::ProgressHUD::showOn(*s.root, true);
  hud->setMode(ui::HUDMode::Text);
  hud->label().setText("保存成功");
  bool completed = false;
  hud->completionBlock = [&] { completed = true; };
  EXPECT_EQ(ui::ProgressHUD::hudFor(*s.root), hud.get());
  EXPECT_NE(s.h.label("保存成功"), nullptr);
  // The delay runs first and the animated fade after it, so completion needs more than 1.5
  // seconds.
  hud->hide(true, 1.5);
  s.h.advance(1.5);
  EXPECT_FALSE(completed);  // the fade is still running
  s.h.advance(0.3);
  EXPECT_TRUE(completed);
  EXPECT_EQ(hud->superview(), nullptr);
  // With the HUD already gone from the view, hideFor finds nothing to hide and returns false.
  EXPECT_FALSE(ui::ProgressHUD::hideFor(*s.root, false));
}

TEST(Pasteboard, KeepsTheLastText) {
  ScreenHarness h;
  auto& board = ui::Pasteboard::general();
  // These expectations hold only when the shared pasteboard starts without text, and a single
  // setString must leave the count at exactly 1.
  EXPECT_EQ(board.string(), std::nullopt);
  board.setString("REQ-42");
  EXPECT_EQ(board.string(), "REQ-42");
  EXPECT_EQ(board.changeCount(), 1);
}

}  // namespace
