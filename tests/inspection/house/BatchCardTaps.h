#pragma once
// Taps on a batch card (a house-inspection building or a check-acceptance batch) where a person
// makes them: on the action's word, which starts the card's task, and on the name, which selects
// the row; and leaving the list by its back item until the list is gone.
#include <gtest/gtest.h>

#include <memory>

#include "platform/ui/NavigationController.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/View.h"
#include "tests/support/platform/ScreenHarness.h"

template <typename Card>
void tapActionWord(ScreenHarness& h, Card& card) {
  h.pump();
  ui::View& word = card.btnLabel();
  ui::View& column = card.actionArea();
  h.tapAt(&column,
          word.convertPointTo(ui::Point{word.bounds().midX(), word.bounds().midY()}, &column));
}

template <typename Card>
void tapName(ScreenHarness& h, Card& card) {
  h.tap(&card.propertyLabel());
}

// Leaves the scene's list by its back item, then lets the navigation and the list go, so the
// list is released as it is after a person's back: the scene's `list` and `nav` end empty.
template <typename Scene>
void leaveListUntilGone(Scene& s) {
  std::weak_ptr<typename decltype(s.list)::element_type> gone = s.list;
  s.h.tap(s.list->navigationItem().leftBarButtonItems().at(0)->view());
  s.h.advance(1);
  ASSERT_NE(s.nav->topViewController(), s.list.get());
  s.h.setRoot(std::make_shared<ui::ViewController>());  // the navigation keeps the last popped
  s.nav.reset();
  s.list.reset();
  s.h.advance(1);
  ASSERT_TRUE(gone.expired());
}
