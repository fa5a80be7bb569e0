#pragma once
// Button factories, gradients, shadows, a parameter dictionary per button and the placing of a
// button's image around its title. Main thread only.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/os/Value.h"
#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/Label.h"

namespace PLButton {

// A custom button: the title unless empty; title colour, background and font when given; the
// images of the two names unless empty; always the number of lines, the alignment and the tag.
std::shared_ptr<ui::Button> createButtonByFrame(const ui::Rect& frame,
                                                std::optional<ui::Color> backgroundColor,
                                                std::optional<ui::Color> titleColor,
                                                std::optional<ui::Font> font, int64_t numberOfLines,
                                                ui::TextAlignment alignment, int64_t tag,
                                                const std::optional<std::string>& imageForNormal,
                                                const std::optional<std::string>& imgeForSelect,
                                                const std::optional<std::string>& titleLabelText);
// The same with a zero frame.
std::shared_ptr<ui::Button> createButtonByBackgroundColor(
    std::optional<ui::Color> backgroundColor, std::optional<ui::Color> titleColor,
    std::optional<ui::Font> font, int64_t numberOfLines, ui::TextAlignment alignment, int64_t tag,
    const std::optional<std::string>& imageForNormal,
    const std::optional<std::string>& imgeForSelect,
    const std::optional<std::string>& titleLabelText);

// The view gradient, placed directly below the image view's layer (`isSetImage`) or the title
// label's; returns the button.
ui::Button& createChangeColorWithStartColor(ui::Button& button, ui::Color start, ui::Color end,
                                            bool isSetImage);
void setButtonShadowStyleWithShadowColor(ui::Button& button, ui::Color color, ui::Size offset,
                                         double opacity);

// The dictionary a view hands to the button's action; null until set. Held while the button lives.
void setParamDic(const std::shared_ptr<ui::Button>& button, const os::Value& dictionary);
os::Value paramDic(const ui::Button& button);

// Style 0 image above the title, 1 left of it, 2 below, 3 right; any other clears the insets.
// Uses the sizes of the moment.
void layoutButtonWithEdgeInsetsStyle(ui::Button& button, uint64_t style, double imageTitleSpace);

// Puts the image above the title with `spacing` points between them, and leaves room below for
// the title. Reads the frames of the moment, so call it after the button has been laid out.
void pl_layoutImageAboveTitle(ui::Button& button, double spacing);

}  // namespace PLButton
