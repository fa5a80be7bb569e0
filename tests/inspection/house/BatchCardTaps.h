#pragma once
// Taps on a batch card (a house-inspection building or a check-acceptance batch) where a person
// makes them: on the action's word, which starts the card's task, and on the name, which selects
// the row.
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
