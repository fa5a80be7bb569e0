#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/GestureRecognizer.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/ViewController.h"
#include "tests/support/platform/ScreenHarness.h"

namespace {

using ui::Rect;

// A view that writes down every touch it is told of.
struct TouchLog : ui::View {
  explicit TouchLog(std::vector<std::string>& log) : log_(log) {}
  void touchesBegan(const ui::Touches&, const ui::Event&) override { log_.push_back("began"); }
  void touchesMoved(const ui::Touches&, const ui::Event&) override { log_.push_back("moved"); }
  void touchesEnded(const ui::Touches&, const ui::Event&) override { log_.push_back("ended"); }
  void touchesCancelled(const ui::Touches&, const ui::Event&) override {
    log_.push_back("cancelled");
  }
  std::vector<std::string>& log_;
};

// A scroll view (its drag) holding a panel with a tap and a pan of its own, and in it the view a
// finger is put on.
struct Viewer {
  Viewer() {
    h.setRoot(screen);
    scroll->setContentSize({375, 2000});
    screen->view()->addSubview(scroll);
    scroll->addSubview(panel);
    panel->addSubview(photo);
    auto note = [this](const std::string& what) {
      return [this, what](ui::GestureRecognizer& g) {
        if (g.state() != ui::GestureState::Failed) log.push_back(what);
      };
    };
    panel->addGestureRecognizer(std::make_shared<ui::TapGestureRecognizer>(note("tap")));
    panel->addGestureRecognizer(std::make_shared<ui::PanGestureRecognizer>(note("pan")));
    h.pump();
  }
  ScreenHarness h;
  std::vector<std::string> log;
  std::shared_ptr<ui::ViewController> screen = std::make_shared<ui::ViewController>();
  std::shared_ptr<ui::ScrollView> scroll = std::make_shared<ui::ScrollView>(Rect(0, 0, 375, 812));
  std::shared_ptr<ui::View> panel = std::make_shared<ui::View>(Rect(0, 100, 375, 500));
  std::shared_ptr<ui::View> photo = std::make_shared<TouchLog>(log);
};

TEST(TouchesOutlivingTheirViews, AViewFreedUnderAFingerCancelsItsTouchAndLaterMovesReachNothing) {
  // What leaves the window and is freed while the finger is down: the touched view itself, the
  // panel whose recognisers saw the touch, or the scroll view around them.
  enum class Gone { Photo, Panel, ScrollView };
  for (Gone gone : {Gone::Photo, Gone::Panel, Gone::ScrollView}) {
    SCOPED_TRACE(static_cast<int>(gone));
    Viewer v;
    v.photo->setFrame(Rect(50, 50, 200, 200));
    auto finger = v.h.window->touchDown({150, 250});
    v.h.advance(ui::ScrollView::kContentTouchDelay);
    ASSERT_EQ(v.log, (std::vector<std::string>{"began"}));

    std::weak_ptr<ui::View> photo = v.photo, panel = v.panel, scroll = v.scroll;
    std::shared_ptr<ui::View> leaving = gone == Gone::Photo   ? v.photo
                                        : gone == Gone::Panel ? v.panel
                                                              : v.scroll;
    v.photo.reset();
    if (gone != Gone::Photo) v.panel.reset();
    if (gone == Gone::ScrollView) v.scroll.reset();
    leaving->removeFromSuperview();
    leaving.reset();
    EXPECT_EQ(v.log, (std::vector<std::string>{"began", "cancelled"}));
    EXPECT_TRUE(photo.expired());
    if (gone != Gone::Photo) EXPECT_TRUE(panel.expired());
    if (gone == Gone::ScrollView) EXPECT_TRUE(scroll.expired());

    // The finger goes on as if to scroll, then lifts: nothing is told of it any more.
    for (int i = 1; i <= 5; ++i) {
      v.h.advance(0.02);
      v.h.window->touchMove(finger, {150, 250.0 - 30 * i});
    }
    v.h.window->touchUp(finger);
    v.h.pump();
    EXPECT_EQ(v.log, (std::vector<std::string>{"began", "cancelled"}));
    EXPECT_EQ(finger->phase(), ui::TouchPhase::Cancelled);
    EXPECT_TRUE(finger->gestureRecognizers().empty());
  }
}

TEST(TouchesOutlivingTheirViews, ATouchOutlivingItsWindowReachesNothing) {
  std::vector<std::string> log;
  std::shared_ptr<ui::Touch> finger;
  {
    Viewer v;
    v.photo->setFrame(Rect(50, 50, 200, 200));
    finger = v.h.window->touchDown({150, 250});
    v.h.advance(ui::ScrollView::kContentTouchDelay);
    log = v.log;
  }
  EXPECT_EQ(log, (std::vector<std::string>{"began"}));
  EXPECT_EQ(finger->window(), nullptr);
  EXPECT_EQ(finger->view(), nullptr);
  EXPECT_TRUE(finger->gestureRecognizers().empty());
}

}  // namespace
