#include <gtest/gtest.h>

#include <cmath>

#include "platform/ui/Color.h"
#include "platform/ui/View.h"
#include "tests/support/platform/ScreenHarness.h"

namespace {

using ui::Point;
using ui::Rect;

std::shared_ptr<ui::View> makeView(const Rect& frame, long tag = 0) {
  auto view = std::make_shared<ui::View>(frame);
  view->setTag(tag);
  return view;
}

// The tags of the subviews, back to front.
std::vector<long> order(const ui::View& parent) {
  std::vector<long> tags;
  for (const auto& s : parent.subviews()) tags.push_back(s->tag());
  return tags;
}

TEST(ViewGeometry, ATransformMovesTheFrameAroundTheCentreAndConversionsFollowIt) {
  struct Case {
    const char* what;
    ui::AffineTransform transform;
    Rect frame;          // what the frame reads after the transform
    Point topLeftInRoot; // the child's local (0, 0) in the root's coordinates
  } cases[] = {
      {"identity", ui::AffineTransform::identity(), Rect(10, 20, 100, 50), {10, 20}},
      {"scaled twice", ui::AffineTransform::scale(2, 2), Rect(-40, -5, 200, 100), {-40, -5}},
      {"moved", ui::AffineTransform::translation(5, -10), Rect(15, 10, 100, 50), {15, 10}},
      // A quarter turn clockwise: the local top-left corner lands on the top-right.
      {"quarter turn", ui::AffineTransform::rotation(M_PI / 2), Rect(35, -5, 50, 100), {85, -5}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto root = makeView(Rect(0, 0, 300, 300));
    auto child = makeView(Rect(10, 20, 100, 50));
    root->addSubview(child);
    child->setTransform(c.transform);

    const Rect frame = child->frame();
    EXPECT_NEAR(frame.x(), c.frame.x(), 1e-9);
    EXPECT_NEAR(frame.y(), c.frame.y(), 1e-9);
    EXPECT_NEAR(frame.width(), c.frame.width(), 1e-9);
    EXPECT_NEAR(frame.height(), c.frame.height(), 1e-9);
    EXPECT_EQ(child->bounds(), Rect(0, 0, 100, 50));  // the transform leaves the bounds alone
    EXPECT_EQ(child->center(), (Point{60, 45}));

    const Point inRoot = child->convertPointTo({0, 0}, root.get());
    EXPECT_NEAR(inRoot.x, c.topLeftInRoot.x, 1e-9);
    EXPECT_NEAR(inRoot.y, c.topLeftInRoot.y, 1e-9);
    const Point back = child->convertPointFrom(inRoot, root.get());
    EXPECT_NEAR(back.x, 0, 1e-9);
    EXPECT_NEAR(back.y, 0, 1e-9);
  }
}

TEST(ViewGeometry, ABoundsOriginShiftsTheSubviewsAsAScrolledListDoes) {
  auto root = makeView(Rect(0, 0, 300, 600));
  auto list = makeView(Rect(0, 100, 300, 400));
  auto row = makeView(Rect(0, 250, 300, 44));
  root->addSubview(list);
  list->addSubview(row);
  list->setBounds(Rect(0, 200, 300, 400));  // scrolled down by 200
  EXPECT_EQ(row->convertPointTo({0, 0}, root.get()), (Point{0, 150}));
  EXPECT_EQ(row->convertRectTo(row->bounds(), nullptr), Rect(0, 150, 300, 44));
  EXPECT_EQ(root->convertPointTo({10, 160}, row.get()), (Point{10, 10}));
  // Setting a frame keeps the bounds origin.
  list->setFrame(Rect(0, 50, 300, 400));
  EXPECT_EQ(list->bounds().origin, (Point{0, 200}));
  EXPECT_EQ(root->hitTest({5, 110}), row.get());
}

TEST(ViewHitTesting, SkipsHiddenTransparentAndNonInteractiveSubtrees) {
  // A root with a panel that holds a button-sized view partly outside the panel, and a sibling
  // above the panel's right half.
  struct Scene {
    std::shared_ptr<ui::View> root = makeView(Rect(0, 0, 300, 300), 1);
    std::shared_ptr<ui::View> panel = makeView(Rect(0, 0, 200, 200), 2);
    std::shared_ptr<ui::View> inner = makeView(Rect(20, 20, 260, 40), 3);
    std::shared_ptr<ui::View> cover = makeView(Rect(150, 0, 50, 200), 4);
    Scene() {
      root->addSubview(panel);
      panel->addSubview(inner);
      root->addSubview(cover);
    }
  };
  struct Case {
    const char* what;
    std::function<void(Scene&)> change;
    Point point;  // in the root
    long hitTag;
  } cases[] = {
      {"deepest view", [](Scene&) {}, {30, 30}, 3},
      {"front-most sibling", [](Scene&) {}, {160, 30}, 4},
      {"outside its parent's bounds", [](Scene&) {}, {250, 30}, 1},
      {"hidden", [](Scene& s) { s.inner->setHidden(true); }, {30, 30}, 2},
      {"parent hidden", [](Scene& s) { s.panel->setHidden(true); }, {30, 30}, 1},
      {"alpha below 0.01", [](Scene& s) { s.panel->setAlpha(0.009); }, {30, 30}, 1},
      {"alpha of 0.01", [](Scene& s) { s.panel->setAlpha(0.01); }, {30, 30}, 3},
      {"no interaction", [](Scene& s) { s.panel->setUserInteractionEnabled(false); }, {30, 30}, 1},
      {"covering view without interaction",
       [](Scene& s) { s.cover->setUserInteractionEnabled(false); },
       {160, 30},
       3},
      {"clear colour still takes touches",
       [](Scene& s) { s.cover->setBackgroundColor(ui::Color::clear()); },
       {160, 30},
       4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Scene s;
    c.change(s);
    ui::View* hit = s.root->hitTest(c.point);
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->tag(), c.hitTag);
  }
  Scene s;
  EXPECT_EQ(s.root->hitTest({301, 10}), nullptr);  // the max edges are outside
}

TEST(ViewHierarchy, SubviewOrderOperations) {
  auto root = makeView(Rect(0, 0, 100, 100));
  auto a = makeView({}, 1), b = makeView({}, 2), c = makeView({}, 3);
  auto d = makeView({}, 4), e = makeView({}, 5), f = makeView({}, 6);
  root->addSubview(a);
  root->addSubview(b);
  root->addSubview(c);
  root->insertSubview(d, 1);
  EXPECT_EQ(order(*root), (std::vector<long>{1, 4, 2, 3}));
  root->bringSubviewToFront(a.get());
  EXPECT_EQ(order(*root), (std::vector<long>{4, 2, 3, 1}));
  root->sendSubviewToBack(c.get());
  EXPECT_EQ(order(*root), (std::vector<long>{3, 4, 2, 1}));
  root->exchangeSubviews(0, 3);
  EXPECT_EQ(order(*root), (std::vector<long>{1, 4, 2, 3}));
  root->insertSubviewAbove(e, d.get());
  EXPECT_EQ(order(*root), (std::vector<long>{1, 4, 5, 2, 3}));
  root->insertSubviewBelow(f, a.get());
  EXPECT_EQ(order(*root), (std::vector<long>{6, 1, 4, 5, 2, 3}));
  // Adding a subview again moves it to the front instead of holding it twice.
  root->addSubview(f);
  EXPECT_EQ(order(*root), (std::vector<long>{1, 4, 5, 2, 3, 6}));
  // Moving a view to another parent takes it out of the first.
  b->addSubview(c);
  EXPECT_EQ(order(*root), (std::vector<long>{1, 4, 5, 2, 6}));
  EXPECT_EQ(c->superview(), b.get());
  c->removeFromSuperview();
  EXPECT_EQ(c->superview(), nullptr);
  EXPECT_TRUE(b->subviews().empty());
}

TEST(ViewHierarchy, ViewWithTagSearchesDepthFirstInSubviewOrder) {
  auto root = makeView(Rect(0, 0, 100, 100), 9);
  auto first = makeView({}, 1);
  auto nested = makeView({}, 7);
  auto second = makeView({}, 7);
  root->addSubview(first);
  first->addSubview(nested);
  root->addSubview(second);
  EXPECT_EQ(root->viewWithTag(7), nested.get());
  EXPECT_EQ(root->viewWithTag(9), root.get());
  EXPECT_EQ(root->viewWithTag(8), nullptr);
  EXPECT_EQ(second->viewWithTag(1), nullptr);  // only the view and its descendants
}

class CountingView : public ui::View {
 public:
  using ui::View::View;
  void layoutSubviews() override {
    ui::View::layoutSubviews();
    ++passes;
  }
  int passes = 0;
};

TEST(ViewLayout, ChangesAreLaidOutOncePerTurnOrAtOnceWhenAsked) {
  ScreenHarness h;
  auto view = std::make_shared<CountingView>(Rect(0, 0, 100, 100));
  h.window->addSubview(view);
  h.pump();
  const int settled = view->passes;
  EXPECT_FALSE(view->needsLayout());

  // Several requests in one turn give one pass, when the main queue runs.
  view->setNeedsLayout();
  view->setNeedsLayout();
  EXPECT_EQ(view->passes, settled);
  h.pump();
  EXPECT_EQ(view->passes, settled + 1);

  // layoutIfNeeded lays out at once and leaves nothing for the queue.
  view->setNeedsLayout();
  view->layoutIfNeeded();
  EXPECT_EQ(view->passes, settled + 2);
  h.pump();
  EXPECT_EQ(view->passes, settled + 2);
  view->layoutIfNeeded();  // nothing pending: no pass
  EXPECT_EQ(view->passes, settled + 2);

  // A new size needs a pass; the same size does not.
  view->setFrame(Rect(0, 0, 100, 100));
  h.pump();
  EXPECT_EQ(view->passes, settled + 2);
  view->setFrame(Rect(0, 0, 120, 100));
  h.pump();
  EXPECT_EQ(view->passes, settled + 3);
}

TEST(ViewColor, NoColourIsNotClear) {
  EXPECT_TRUE(ui::Color::none().isNone());
  EXPECT_FALSE(ui::Color::clear().isNone());
  EXPECT_NE(ui::Color::none(), ui::Color::clear());
  EXPECT_FALSE(static_cast<bool>(ui::Color::none()));
  EXPECT_TRUE(static_cast<bool>(ui::Color::clear()));
  EXPECT_EQ(ui::Color::none().description(), "none");
  EXPECT_EQ(ui::Color::rgba255(0, 186, 145).description(), "#00BA91FF");
  EXPECT_EQ(ui::Color::clear().description(), "#00000000");
}

}  // namespace
