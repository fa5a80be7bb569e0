// The satisfaction invitation as its hosts show it: where its parts lie, and what each button
// tells the delegate.
#include "account/PLPersonalSatisfiedPopView.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/ui/widgets/WidgetScene.h"

namespace {

// Keeps the answers in the order they come, so a test sees a doubled or missing call as well as a
// wrong value.
struct Answers : PLSatisfiedPopViewDelegate {
  void popViewClickToDetail(bool toDetail) override { answers.push_back(toDetail); }
  std::vector<bool> answers;
};

// Shows the pop view through a presenter and keeps that presenter, so a test can ask whether the
// card is still up. inPop brings nested views into the pop view's coordinates, where their frames
// can be compared.
struct InvitationScene : PopScene {
  InvitationScene() { presenter = present(pop); }
  ui::Rect inPop(const ui::View& view) { return view.convertRectTo(view.bounds(), pop.get()); }

  std::shared_ptr<PLPersonalSatisfiedPopView> pop =
      std::make_shared<PLPersonalSatisfiedPopView>(ui::Rect(0, 0, 280, 352.5));
  std::shared_ptr<ui::PopupPresenter> presenter;
};

TEST(PLPersonalSatisfiedPopView, TheCloseButtonLiesBelowTheCardInTheLowestPart) {
  InvitationScene s;
  const ui::Rect card = s.inPop(s.pop->cardView());
  const ui::Rect close = s.inPop(s.pop->closeButton());
  EXPECT_EQ(card, ui::Rect(0, 41, 280, 260));
  // The lowest part starts at 301, exactly where the card ends: 41 + 260.
  EXPECT_GE(close.y(), 352.5 - 51.5);
  EXPECT_DOUBLE_EQ(close.maxY(), 352.5);
  EXPECT_FALSE(close.intersects(card));
  EXPECT_DOUBLE_EQ(close.midX(), 140);
  // The invitation and the accept button sit inside the card.
  const ui::Rect accept = s.inPop(s.pop->toButton());
  EXPECT_TRUE(card.contains(accept));
  EXPECT_EQ(accept.size, (ui::Size{240, 44}));
  EXPECT_DOUBLE_EQ(accept.midX(), 140);
  EXPECT_TRUE(s.shows("现场助手诚邀您参加产品满意度调研"));
  const ui::Rect invite = s.inPop(*s.h.label("现场助手诚邀您参加产品满意度调研"));
  // Card top plus the label's offset inside the card, 188.5 in all.
  EXPECT_DOUBLE_EQ(invite.y(), 41 + 147.5);
  EXPECT_DOUBLE_EQ(accept.y(), invite.maxY() + 24);
}

TEST(PLPersonalSatisfiedPopView, EachButtonTellsTheDelegateItsAnswer) {
  InvitationScene s;
  auto delegate = std::make_shared<Answers>();
  s.pop->setDelegate(delegate);
  s.h.tap(s.h.button("立即前往"));
  s.h.tap(&s.pop->closeButton());
  EXPECT_EQ(delegate->answers, (std::vector<bool>{true, false}));
}

TEST(PLPersonalSatisfiedPopView, WithoutADelegateTheButtonsDoNothingAndTheCardStays) {
  InvitationScene s;
  {
    auto gone = std::make_shared<Answers>();
    // The test's only reference to the delegate ends with this block, so the taps below happen
    // after it is gone. They must neither call it nor dismiss the card.
    s.pop->setDelegate(gone);
  }
  s.h.tap(s.h.button("立即前往"));
  s.h.tap(&s.pop->closeButton());
  s.h.pump();
  EXPECT_TRUE(s.presenter->isPresenting());
  EXPECT_TRUE(s.shows("立即前往"));
}

}  // namespace
