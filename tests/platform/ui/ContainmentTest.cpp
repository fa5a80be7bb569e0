/*
 * Checks the order in which screens are told that they appear and disappear when they are embedded
 * in a parent, pushed, popped or pulled out again, and that an alert's text field can be read in
 * its handler. Logging screens of one test share a log, so its entries show the order between
 * screens as well as within one. Each test clears the log before the step it is about, then pumps
 * or advances the harness where a transition has to run before comparing.
 */
#include <gtest/gtest.h>

#include "platform/ui/AlertController.h"
#include "platform/ui/NavigationController.h"
#include "support/Harness.h"

namespace {

using Log = std::vector<std::string>;

class Logged : public ui::ViewController {
 public:
  Logged(std::string name, Log& log) : name_(std::move(name)), log_(log) {}
  void viewWillAppear(bool) override { log_.push_back(name_ + ".willAppear"); }
  void viewDidAppear(bool) override { log_.push_back(name_ + ".didAppear"); }
  void viewWillDisappear(bool) override { log_.push_back(name_ + ".willDisappear"); }
  void viewDidDisappear(bool) override { log_.push_back(name_ + ".didDisappear"); }

 private:
  std::string name_;
  // A reference, so that several screens write into the one list the test compares.
  Log& log_;
};

// Puts a child screen's view into its parent's view, the way a screen embeds a panel.
void embed(ui::ViewController& parent, const std::shared_ptr<ui::ViewController>& child) {
  // The parent link comes first, so that when the view enters a parent on display the child is
  // already known and gets its appearance calls.
  parent.addChildViewController(child);
  parent.view()->addSubview(child->view());
  child->didMoveToParentViewController(&parent);
}

void unembed(ui::ViewController& child) {
  // The reverse order: the view leaves while the parent link still stands, so a child on display
  // gets its disappearance calls before it is detached.
  child.willMoveToParentViewController(nullptr);
  child.view()->removeFromSuperview();
  child.removeFromParentViewController();
}

TEST(Containment, AChildEmbeddedBeforeItsParentAppearsFollowsTheParent) {
  Harness h;
  Log log;
  auto parent = std::make_shared<Logged>("P", log);
  auto child = std::make_shared<Logged>("C", log);
  embed(*parent, child);
  auto nav = std::make_shared<ui::NavigationController>(parent);
  h.setRoot(nav);
  // Each phase goes through parent and child before the next begins: both hear willAppear before
  // either hears didAppear.
  EXPECT_EQ(log, (Log{"P.willAppear", "C.willAppear", "P.didAppear", "C.didAppear"}));
  log.clear();

  nav->pushViewController(std::make_shared<ui::ViewController>(), false);
  h.pump();
  EXPECT_EQ(log, (Log{"P.willDisappear", "C.willDisappear", "P.didDisappear", "C.didDisappear"}));
  log.clear();
  nav->popViewController(false);
  h.pump();
  EXPECT_EQ(log, (Log{"P.willAppear", "C.willAppear", "P.didAppear", "C.didAppear"}));
}

TEST(Containment, AChildEmbeddedIntoAScreenOnDisplayAppearsAndDisappearsWithItsView) {
  Harness h;
  Log log;
  auto parent = std::make_shared<Logged>("P", log);
  auto nav = std::make_shared<ui::NavigationController>(parent);
  h.setRoot(nav);
  log.clear();

  // A filter panel shown over a list after a tap.
  auto child = std::make_shared<Logged>("C", log);
  embed(*parent, child);
  // The parent is already on display, so both calls come within embed itself, without a pump.
  EXPECT_EQ(log, (Log{"C.willAppear", "C.didAppear"}));
  EXPECT_TRUE(child->isAppeared());
  log.clear();

  // Moving the panel inside the parent's view is no new appearance.
  auto holder = std::make_shared<ui::View>(ui::Rect(0, 0, 375, 400));
  parent->view()->addSubview(holder);
  // Adding the view to the holder takes it out of the parent's view, but it ends up inside the
  // same parent on the same screen.
  holder->addSubview(child->view());
  EXPECT_TRUE(log.empty());

  unembed(*child);
  EXPECT_EQ(log, (Log{"C.willDisappear", "C.didDisappear"}));
  EXPECT_FALSE(child->isAppeared());
  EXPECT_TRUE(parent->childViewControllers().empty());
  log.clear();

  // A parent that is not on screen passes nothing on until it appears.
  nav->pushViewController(std::make_shared<ui::ViewController>(), false);
  h.pump();
  // Drops the parent's own disappearance, so the check after embed sees the child's calls alone.
  log.clear();
  embed(*parent, child);
  EXPECT_TRUE(log.empty());
  nav->popViewController(false);
  h.pump();
  EXPECT_EQ(log, (Log{"P.willAppear", "C.willAppear", "P.didAppear", "C.didAppear"}));
}

TEST(Navigation, PopToAScreenSkipsTheAppearanceOfTheScreensBetween) {
  Harness h;
  Log log;
  auto a = std::make_shared<Logged>("A", log);
  auto b = std::make_shared<Logged>("B", log);
  auto c = std::make_shared<Logged>("C", log);
  auto d = std::make_shared<Logged>("D", log);
  auto nav = std::make_shared<ui::NavigationController>(a);
  h.setRoot(nav);
  nav->setViewControllers({a, b, c, d}, false);
  h.pump();
  log.clear();

  auto popped = nav->popToViewController(b.get(), true);
  // An animated pop sends its did-calls when the transition ends, so the full duration has to
  // pass.
  h.advance(ui::NavigationController::kTransitionDuration);
  // The popped screens come back in stack order, the lowest first.
  EXPECT_EQ(popped, (std::vector<std::shared_ptr<ui::ViewController>>{c, d}));
  // C was covered by D and never comes into view, so it is missing here; only the old top and the
  // new one are told.
  EXPECT_EQ(log, (Log{"D.willDisappear", "B.willAppear", "D.didDisappear", "B.didAppear"}));
  EXPECT_EQ(nav->viewControllers(), (std::vector<std::shared_ptr<ui::ViewController>>{a, b}));
  // A popped screen is detached from the stack even when it was passed over.
  EXPECT_EQ(c->parentViewController(), nullptr);
  EXPECT_EQ(h.visibleController(), b.get());

  // A screen not on the stack, or the top itself, pops nothing.
  EXPECT_TRUE(nav->popToViewController(d.get(), false).empty());
  EXPECT_TRUE(nav->popToViewController(b.get(), false).empty());
  EXPECT_EQ(nav->viewControllers().size(), 2u);

  log.clear();
  EXPECT_EQ(nav->popToRootViewController(false), (std::vector<std::shared_ptr<ui::ViewController>>{b}));
  h.pump();
  EXPECT_EQ(log, (Log{"B.willDisappear", "A.willAppear", "B.didDisappear", "A.didAppear"}));
}

TEST(Alerts, TextFieldsAreTypedIntoAndReadInTheHandler) {
  Harness h;
  auto root = std::make_shared<ui::ViewController>();
  h.setRoot(root);
  auto alert = ui::AlertController::make(std::string("修改备注"), std::nullopt);
  alert->addTextField([](ui::TextField& field) { field.setPlaceholder("请输入备注"); });
  std::string entered;
  alert->addAction(ui::AlertAction::make("取消", ui::AlertActionStyle::Cancel));
  alert->addAction(ui::AlertAction::make("确定", ui::AlertActionStyle::Default, [&](ui::AlertAction&) {
    // Captured by reference: a copied shared pointer in the handler would let the alert, through
    // its action, keep itself alive.
    entered = alert->textFields().at(0)->text();
  }));
  root->present(alert, true);
  h.pump();
  ASSERT_EQ(alert->textFields().size(), 1u);
  // The field is found by the placeholder set in its configuration block, which shows that the
  // block ran.
  ui::TextField* field = h.field("请输入备注");
  ASSERT_NE(field, nullptr);
  h.type(field, "二楼");
  h.tapAlert("确定");
  EXPECT_EQ(entered, "二楼");
  // No title means that no alert is on display any more.
  EXPECT_EQ(h.alertTitle(), std::nullopt);
}

}  // namespace
