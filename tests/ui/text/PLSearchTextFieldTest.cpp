/*
 * Drives the search header by keyboard and taps and compares the order of the calls its owner
 * hears. HeaderScene turns each callback into a short text in one list, so a missing, extra or
 * misplaced call shows up in a single comparison. Tests clear that list after their setup steps to
 * look at the next action alone. The last test covers the section head, which turns its image and
 * reports its section number as it opens and closes.
 */
#include "ui/text/PLSearchTextField.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/ui/widgets/WidgetScene.h"

namespace {

// A search header at the top of a screen, with an owner that records what it hears.
struct HeaderScene : WidgetScene {
  // The default initialisers of the header and the owner have run before this body, so both exist
  // when they are connected here.
  HeaderScene() {
    owner->searchStringChanged = [this](const std::string& t) { events.push_back("change:" + t); };
    owner->searchButtonDidClickedWithInfo = [this](const std::string& t) {
      events.push_back("search:" + t);
    };
    owner->showSearchKeyHistoryView = [this] { events.push_back("history"); };
    owner->popClicked = [this] { events.push_back("pop"); };
    header->setPlDelegate(owner);
    header->setPlaceHolder("请输入项目名称");
    show(header);
  }
  ui::View* field() { return &header->searchBar().textFeild(); }

  std::shared_ptr<PLNavSearchFiledView> header =
      std::make_shared<PLNavSearchFiledView>(ui::Rect(0, 44, 375, 66));
  std::shared_ptr<PLNavSearchFiledDelegate> owner = std::make_shared<PLNavSearchFiledDelegate>();
  std::vector<std::string> events;
};

TEST(PLNavSearchFiledView, ReportsEveryTypedCharacterAtOnce) {
  HeaderScene s;
  s.h.type(s.field(), "abc");
  // The history request comes first because the box is still empty when editing starts; then every
  // letter reports the whole text so far.
  EXPECT_EQ(s.events, (std::vector<std::string>{"history", "change:a", "change:ab", "change:abc"}));
  EXPECT_EQ(s.header->remarks(), "abc");
  EXPECT_FALSE(s.header->searchBar().clearImage().isHidden());
}

TEST(PLNavSearchFiledView, TheSearchKeySendsTheUntrimmedTextThenEndsEditingTrimmed) {
  HeaderScene s;
  s.h.type(s.field(), " ab ");
  s.events.clear();
  s.h.pressReturn(s.field());
  // The trim that follows is silent: the text becomes "ab" without another change event.
  EXPECT_EQ(s.events, std::vector<std::string>{"search: ab "});
  EXPECT_FALSE(s.header->searchBar().textFeild().isFirstResponder());
  EXPECT_EQ(s.header->searchBar().textFeild().text(), "ab");
  EXPECT_EQ(s.header->searchBar().remarks(), "ab");
  EXPECT_TRUE(s.header->searchBar().clearImage().isHidden());
}

TEST(PLNavSearchFiledView, AsksForTheHistoryOnlyOnAnEmptyBox) {
  HeaderScene s;
  s.h.tap(s.field());
  EXPECT_EQ(s.events, std::vector<std::string>{"history"});
  s.h.type(s.field(), "x");
  // Ends editing so that the next tap starts it afresh, this time on a box holding "x".
  s.h.endEditing();
  s.events.clear();
  s.h.tap(s.field());
  EXPECT_TRUE(s.events.empty());
  // A text the owner puts in shows no clear icon and reports nothing, and the box is not empty.
  s.header->setRemarks("历史记录");
  EXPECT_EQ(s.header->searchBar().textFeild().text(), "历史记录");
  EXPECT_TRUE(s.header->searchBar().clearImage().isHidden());
  s.h.tap(s.field());
  EXPECT_TRUE(s.events.empty());
  EXPECT_FALSE(s.header->searchBar().clearImage().isHidden());
}

TEST(PLNavSearchFiledView, ClearingEmptiesTheBoxOnlyWhenItHoldsText) {
  HeaderScene s;
  s.h.type(s.field(), "ab");
  s.events.clear();
  auto& box = s.header->searchBar();
  // Emptying the box reports one change with an empty text and keeps the keyboard focus.
  box.cleanClick();
  EXPECT_EQ(s.events, std::vector<std::string>{"change:"});
  EXPECT_EQ(box.textFeild().text(), "");
  EXPECT_TRUE(box.textFeild().isFirstResponder());
  EXPECT_FALSE(box.clearButton().isEnabled());
  // Called directly, since the button is disabled by now. On an empty box it adds no event, so the
  // count stays at 1.
  box.cleanClick();
  EXPECT_EQ(s.events.size(), 1u);
  s.h.tap(&s.header->popButton());
  EXPECT_EQ(s.events.back(), "pop");
}

TEST(PLSearchHeadView, EachTapFlipsTheSectionOnce) {
  WidgetScene s;
  // The last argument starts the head open, which is why the first tap closes it.
  auto head = s.show(std::make_shared<PLSearchHeadView>(ui::Rect(0, 100, 375, 40), true));
  head->setSection(3);
  std::vector<std::string> calls;
  head->setOpenblock([&](long section) { calls.push_back("open" + std::to_string(section)); });
  head->setCloseblock([&](long section) { calls.push_back("close" + std::to_string(section)); });
  s.h.tap(head);
  s.h.advance(0.5);
  EXPECT_FALSE(head->isOpen());
  // In a rotation, b is the sine of the angle: 0 without a turn and 1 at 90 degrees. The time
  // advanced before lets the turn finish.
  EXPECT_NEAR(head->imageView().transform().b, 0, 1e-9);
  s.h.tap(head);
  s.h.advance(0.5);
  EXPECT_TRUE(head->isOpen());
  EXPECT_EQ(calls, (std::vector<std::string>{"close3", "open3"}));
  EXPECT_NEAR(head->imageView().transform().b, 1, 1e-9);  // a quarter turn on
}

}  // namespace
