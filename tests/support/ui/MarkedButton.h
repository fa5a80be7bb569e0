#pragma once
// What a person sees of a save or submit button drawn as a white bar: a small mark just left of
// its title, both inside the button, the title in the given colour while it can be pressed and in
// the disabled colour while not, and no picture stretched under the title in either state.
#include <gtest/gtest.h>

#include <string>

#include "platform/ui/Button.h"
#include "platform/ui/Color.h"

inline void expectMarkBesideTitle(ui::Button& button, ui::Color title, ui::Color disabledTitle,
                                  double gap = -1) {
  const bool wasEnabled = button.isEnabled();
  for (const bool enabled : {true, false}) {
    SCOPED_TRACE(enabled ? "enabled" : "disabled");
    button.setEnabled(enabled);
    button.layoutIfNeeded();
    EXPECT_EQ(button.currentBackgroundImage(), nullptr) << "no picture under the title";
    EXPECT_TRUE(button.backgroundColor() == ui::Color::whiteColor());
    EXPECT_TRUE(button.currentTitleColor() == (enabled ? title : disabledTitle));
    ASSERT_NE(button.currentImage(), nullptr);
    const ui::Rect mark = button.imageView().frame();
    const ui::Rect words = button.titleLabel().frame();
    EXPECT_GT(mark.width(), 0);
    EXPECT_LE(mark.height(), words.height()) << "a mark no taller than the title's line";
    EXPECT_LE(mark.maxX(), words.minX() + 0.001) << "the mark stands left of the title";
    if (gap >= 0) EXPECT_NEAR(words.minX() - mark.maxX(), gap, 0.01);
    EXPECT_NEAR(mark.midY(), words.midY(), 1) << "on the title's line";
    for (const ui::Rect& part : {mark, words}) {
      EXPECT_GE(part.minX(), 0);
      EXPECT_LE(part.maxX(), button.bounds().width());
    }
  }
  button.setEnabled(wasEnabled);
}
