/*
 * Sets a four-column grid's sizes once from the main screen's width; at 375 wide, each item gets
 * (375 - 75) / 4 = 75.
 */
#include "workbench/report_forms/PLSwitchCityFlowLayout.h"

#include "platform/ui/Screen.h"

PLSwitchCityFlowLayout::PLSwitchCityFlowLayout() {
  const double width = ui::Screen::main().bounds().width();
  minimumLineSpacing = 15;
  minimumInteritemSpacing = 15;
  sectionInset = ui::EdgeInsets{0, 15, 40, 15};
  // Three gaps and both insets take 75.
  itemSize = ui::Size{(width - 75) * 0.25, 32};
  headerReferenceSize = ui::Size{width, 56};
}
