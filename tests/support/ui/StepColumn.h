#pragma once
// What every hierarchical chooser's step column must show after a choice: each step's icon and
// title centred on its button, whatever title the choice wrote into it.
#include <gtest/gtest.h>

#include "ui/widgets/PLFloorButoonView.h"

inline void expectIconsCentredOverTitles(const PLFloorButoonView& column) {
  for (const auto& button : column.buttonArray()) {
    SCOPED_TRACE(button->titleForState(ui::StateNormal).value_or(""));
    const double middle = button->bounds().midX();
    EXPECT_NEAR(button->imageView().frame().midX(), middle, 0.5);
    EXPECT_NEAR(button->titleLabel().frame().midX(), middle, 0.5);
  }
}
