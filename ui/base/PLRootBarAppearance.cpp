/*
 * Fills one appearance and hands it to the bar for both states, so they cannot differ.
 */
#include "ui/base/PLRootBarAppearance.h"

void PLApplyRootBarAppearance(ui::NavigationBar& bar) {
  ui::NavigationBarAppearance appearance;
  appearance.backgroundColor = ui::Color::whiteColor();
  appearance.shadowColor = ui::Color::clear();
  bar.setScrollEdgeAppearance(appearance);
  bar.setStandardAppearance(appearance);
}
