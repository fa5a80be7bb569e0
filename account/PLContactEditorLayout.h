#pragma once
// The top of the phone and e-mail editors: a full-width header image carrying the current value
// and a hint, then an icon, a short divider, the input field with its clear button and a line
// below. Both editors lay it out the same way; the caller adds what goes under the line.
#include <memory>
#include <string>

#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextInput.h"
#include "ui/text/PLTintText.h"

struct PLContactEditorLayout {
  struct Options {
    std::string headerImage;
    double headerRatio = 0;  // height / width
    std::string tip;
    std::string hint;
    int hintLines = 1;
    std::string placeholder;
    ui::KeyboardType keyboard = ui::KeyboardType::Default;
  };

  std::shared_ptr<ui::Label> tipEmalLab;
  std::shared_ptr<PLTintTextField> inputEmailText;
  std::shared_ptr<ui::Button> clearButton;  // starts hidden
  std::shared_ptr<ui::View> botomLine;

  // Adds the views to `root` (as wide as the screen).
  static PLContactEditorLayout build(ui::View& root, const Options& options);

  // The editors lay out from the top of a content view that sits under the navigation bar:
  // makeContent adds it to the screen's view, placeBelowBars (from viewDidLayoutSubviews) moves
  // it below the bars.
  static std::shared_ptr<ui::View> makeContent(ui::View& screenView);
  static void placeBelowBars(ui::View& screenView, ui::View& content);
};

// "house_updata_gn" stretched with cap insets 15, 50, 15, 50: the green background of the
// editors' main buttons; null when the image is missing.
ui::ImagePtr PLGreenButtonBackgroundImage();
