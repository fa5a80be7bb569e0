#pragma once
// The top of the phone and e-mail editors: a full-width header image carrying the current value
// and a hint, then an icon, a short divider, the input field with its clear button and a line
// below. Both editors lay it out the same way; the caller adds what goes under the line.
#include <functional>
#include <memory>
#include <string>

#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextInput.h"
#include "ui/base/PLRootBackViewController.h"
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
};

// The editors' screen: a white view whose content view sits below the navigation bar, which the
// editor shows when it appears. Subclasses lay out from the top of content().
class PLContactEditorViewController : public PLRootBackViewController {
 public:
  void viewDidLoad() override;
  void viewDidLayoutSubviews() override;
  void viewWillAppear(bool animated) override;

 protected:
  ui::View& content() const { return *content_; }

 private:
  std::shared_ptr<ui::View> content_;
};

// "house_updata_gn" stretched with cap insets 15, 50, 15, 50: the green background of the
// editors' main buttons; null when the image is missing.
ui::ImagePtr PLGreenButtonBackgroundImage();

// An editor's main button: green background image, white "PingFangSC-Regular" 16 title, corner
// radius 22, clipped; `action` on touch up inside.
std::shared_ptr<ui::Button> PLGreenMainButton(const std::string& title, const ui::Rect& frame,
                                              std::function<void()> action);
