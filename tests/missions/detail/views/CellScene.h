#pragma once
// A cell of the action lists from its interface file, as the lists load it, on the screen.
#include <memory>

#include "platform/ui/Nib.h"
#include "tests/ui/widgets/WidgetScene.h"

template <typename Cell>
struct CellScene : WidgetScene {
  explicit CellScene(const char* file) {
    cell = ui::Nib::loadFirst<Cell>(file);
    cell->setFrame(ui::Rect(0, 0, 375, 320));
    show(cell);
  }
  std::shared_ptr<Cell> cell;
};
