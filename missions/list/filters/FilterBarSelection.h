#pragma once
// The open item of a filter bar: at most one item is open, selected, with its triangle selected
// and turned half a turn; a tap on the open item closes it, a tap on another moves the opening
// there. The bar owns the buttons; this keeps plain pointers to them. Main thread only.
#include "platform/ui/Button.h"

class FilterBarSelection {
 public:
  ui::Button* item() const { return item_; }
  ui::Button* triangle() const { return triangle_; }

  // Closes the open item, then opens `item` (selected unless `select` is false) with its
  // triangle, unless it was the open one. Answers whether `item` is open afterwards.
  bool toggle(ui::Button& item, ui::Button* triangle, bool select = true);
  // Turns the open triangle back and forgets the open item; selection states are the caller's.
  void forget();

 private:
  ui::Button* item_ = nullptr;
  ui::Button* triangle_ = nullptr;
};
